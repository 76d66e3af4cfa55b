// The English help texts of the types: what a type does, its properties by the words of their
// labels in bold, and for sensors which objects are their activators. Paragraphs are separated
// by an empty line; bullet lines by a line break.
#include "ui/texts/GUIStringSet.h"

namespace zx {

// The same macro is defined again here because TEXT is undefined at the end of each file that uses
// it, which keeps so short a name from leaking into other code. The view's length is measured up
// to the first null character, so a text can't contain one. Line breaks must be written out as
// \r\n, since starting a new literal adds nothing: a piece ending in \r\n followed by a piece
// holding just \r\n gives four characters, which makes one empty line between paragraphs. The
// length counts bytes, not visible characters, and in UTF-8 each bullet sign takes three.
#define TEXT(name, text)                          \
    std::string_view GUIStringSet::name() const { \
        return text;                              \
    }

// This text is a single paragraph, so it holds no \r\n, and the literal sits on its own source
// line without adding a break to the result. It is the one place in these help texts that uses the
// word Pivot; the later ones speak of the center of the object, as in the In Range, Halo and Light
// texts, or of its position, as in Teleport and Clone. Check those wordings too when the
// description of the pivot changes, so that a reader who goes from one help text to another isn't
// told different things.
TEXT(SubstanceLongDesc,
     "The Pivot point is used as the center of rotation/scaling, and as a target point for other behaviors.")

TEXT(BallLongDesc, "Use the Paint button to change color/material")

// Sensors.

TEXT(DelayLongDesc,
     "Follows the <b>Input</b> object, but late. The sensor turns on once the input has been on for "
     "<b>On time</b> seconds, and turns off once the input has been off for <b>Off time</b> seconds. "
     "If the input changes back before the time is up, nothing happens.\r\n"
     "\r\n"
     "<b>Start on?</b> makes the sensor start the game on; it turns off after <b>Off time</b> unless the "
     "input turns on.\r\n"
     "\r\n"
     "Activators: the activators of the input, each one added and removed with the same delays")

TEXT(InCameraLongDesc,
     "Turns on while the object is on the player's screen and no farther away than <b>Max distance</b>. "
     "Being hidden behind a wall doesn't matter, only being in view.\r\n"
     "\r\n"
     "The object must have an active Visible behavior, or it can never be seen.\r\n"
     "\r\n"
     "Activator: the player")

TEXT(ThresholdLongDesc,
     "Counts how many of its <b>Inputs</b> are on. Each input counts +1, or -1 when it is set to negative. "
     "The sensor is on while the total is at least <b>Threshold</b>.\r\n"
     "\r\n"
     "With a threshold of 1 it turns on when any input is on; with a threshold equal to the number of "
     "inputs, only when all of them are. Negative inputs hold it off.\r\n"
     "\r\n"
     "Activators: the activators of the positive inputs, minus those of the negative inputs")

TEXT(InRangeLongDesc,
     "Turns on while an object that matches the <b>Filter</b> is within <b>Distance</b> of the center of "
     "this object. It never detects itself.\r\n"
     "\r\n"
     "Activators: all objects in range")

TEXT(MotionLongDesc,
     "Turns on while the object moves at least <b>Min velocity</b> (units per second) and turns at least "
     "<b>Min angular vel.</b> (degrees per second).\r\n"
     "\r\n"
     "<b>Direction</b> only counts motion within 45 degrees of that direction. Leave it at Any to count "
     "motion in every direction.")

TEXT(PulseLongDesc,
     "Turns on and off over and over: on for <b>On time</b> seconds, then off for <b>Off time</b> seconds. "
     "Without <b>Start on?</b> each cycle begins with the off part.\r\n"
     "\r\n"
     "With an <b>Input</b>, the pulse waits, off, until the input turns on. It starts another cycle only if "
     "the input is still on when a cycle ends, so a short tap on the input gives exactly one pulse.")

TEXT(RandomPulseLongDesc,
     "Turns on and off at random. Each time, it stays off for a random time within the <b>Off time</b> range "
     "and on for a random time within the <b>On time</b> range, in seconds.\r\n"
     "\r\n"
     "Short times are picked as often as long ones, so even a wide range like 1 to 100 gives plenty of "
     "quick changes.")

TEXT(TapLongDesc,
     "Turns on while the player taps and holds the object, from no farther away than <b>Max distance</b>.\r\n"
     "\r\n"
     "Object has to be Solid to detect a tap, but it doesn't have to be Visible.\r\n"
     "\r\n"
     "Activator: the player")

TEXT(ToggleLongDesc,
     "Remembers its state. It turns on when the <b>On input</b> turns on, turns off when the <b>Off input</b> "
     "turns on, and otherwise stays as it is. When both inputs turn on together, it switches to the "
     "opposite state.\r\n"
     "\r\n"
     "<b>Start on?</b> makes it start the game on.\r\n"
     "\r\n"
     "Activators: the activators of the On input at the moment the sensor turned on")

TEXT(TouchLongDesc,
     "Turns on while the object touches another object that matches the <b>Filter</b>.\r\n"
     "\r\n"
     "•  <b>Min velocity:</b> only counts a touch that begins at least this fast.\r\n"
     "•  <b>Direction:</b> only counts a touch from an object moving within 45 degrees of this direction.\r\n"
     "\r\n"
     "A solid object detects the objects that bump into it; an object that isn't Solid detects everything "
     "that passes through it.\r\n"
     "\r\n"
     "Activators: all objects that are touching it")

// Behaviors.

TEXT(CarryableLongDesc,
     "Tap the object in the game to pick it up and carry it in front of you. Tap it again to let go.\r\n"
     "\r\n"
     "•  <b>Throw speed</b>: when it is above 0, the second tap throws the object at this speed instead of "
     "dropping it.\r\n"
     "•  <b>Throw angle</b>: how many degrees above straight ahead the object is thrown.")

TEXT(CharacterLongDesc,
     "Like Physics, the object falls with gravity and collides with other objects, but it always stays "
     "upright and can't be knocked over. A Move behavior walks it along the ground, while gravity keeps "
     "it there.\r\n"
     "\r\n"
     "<b>Density</b> sets how heavy each block of it is, and so whether it floats in water.")

TEXT(CloneLongDesc,
     "Each time the behavior activates, it makes a copy of the object, with all of its sensors and "
     "behaviors.\r\n"
     "\r\n"
     "The copy appears where the object is, or at the position of the <b>To</b> object when that is set. "
     "With <b>Relative to</b>, the copy keeps the same distance from <b>To</b> as the object has from "
     "<b>Relative to</b>.")

TEXT(ForceLongDesc,
     "Only works for objects with a Physics behavior.\r\n"
     "\r\n"
     "•  <b>Impulse</b> mode will cause an instant impulse to be applied when the behavior activates.\r\n"
     "•  <b>Continuous</b> mode will cause the force to be continuously applied while the behavior is "
     "active.\r\n"
     "•  <b>Ignore mass</b> scales the force to compensate for the mass of the object.\r\n"
     "•  <b>Stop object first</b> will stop any existing motion before applying the force.")

TEXT(HaloLongDesc,
     "Adds a soft glow around the center of the object, like the haze around a lamp at night.\r\n"
     "\r\n"
     "<b>Size</b> sets how far the glow reaches and <b>Color</b> its color. For a lamp that also lights up "
     "the room around it, add a Light behavior as well.")

TEXT(HurtHealLongDesc,
     "Changes the health of the object by <b>Amount</b> when it activates: a negative amount hurts, a "
     "positive amount heals. When health drops to 0, the object dies.\r\n"
     "\r\n"
     "•  <b>Rate</b>: repeats every this many seconds while the behavior is active. At 0 it acts once each "
     "time it activates.\r\n"
     "•  <b>Keep within</b>: only acts while health is inside this range, and never takes it outside. A "
     "minimum above 0 hurts without killing.")

TEXT(LightLongDesc,
     "A light that shines in every direction from the center of the object.\r\n"
     "\r\n"
     "•  <b>Size</b>: how far the light reaches.\r\n"
     "•  <b>Color</b> and <b>Intensity</b>: the color and brightness of the light.\r\n"
     "•  <b>Shadows?</b>: objects cast shadows in this light. Shadows take extra work, so keep them to a "
     "few lights.")

TEXT(LookAtLongDesc,
     "Turns the object to face a direction or another object.\r\n"
     "\r\n"
     "•  <b>Toward</b>: the direction or object to face.\r\n"
     "•  <b>Front</b>: the side of the object that should face it.\r\n"
     "•  <b>Speed</b>: how fast the object turns, in degrees per second.\r\n"
     "•  <b>Yaw</b> turns it left and right, <b>Pitch</b> tilts it up and down. Switch off Pitch to keep the "
     "object level.")

TEXT(MoveLongDesc,
     "Moves the object at <b>Speed</b> units per second, in a direction or toward another object.\r\n"
     "\r\n"
     "<b>Toward</b> can be a direction of the world, a Local direction (the object's own, which turns with "
     "it), Random (a new direction each time the behavior activates), or an object, which it follows and "
     "stops on.")

TEXT(MoveWithLongDesc,
     "Carries the object along with the <b>Parent</b> object, as if the two were glued together. The "
     "distance between them stays as it was when the behavior activated.\r\n"
     "\r\n"
     "With <b>Follow rotation?</b> the object also turns when the parent turns, swinging around it.")

TEXT(PhysicsLongDesc,
     "Moves the object by the laws of physics: it falls, collides with other objects, and can be pushed "
     "around by them, by the player and by Force behaviors.\r\n"
     "\r\n"
     "•  <b>Density</b>: how heavy each block of the object is. It floats in water that is denser than it, "
     "and sinks in water that is lighter.\r\n"
     "•  <b>Gravity?</b>: switch off to let the object float in the air.")

TEXT(ReflectorLongDesc,
     "Adds reflections of the surroundings to shiny surfaces nearby, for more realistic metal, glass and "
     "water. The reflections are seen from the center of the object, so place it in the middle of the "
     "area.\r\n"
     "\r\n"
     "•  <b>Range</b>: the size of the area it covers.\r\n"
     "•  <b>Intensity</b>: how strong the reflections are.\r\n"
     "•  <b>Real-time?</b>: updates the reflections every frame, so that they show things that move. This "
     "is expensive and can make the game slow!\r\n"
     "\r\n"
     "Without Real-time, the reflections are taken once each time the behavior activates.")

TEXT(ScaleLongDesc,
     "Changes the size of the object while the behavior is active, and gives it back its old size when it "
     "turns off.\r\n"
     "\r\n"
     "<b>Factor</b> is the size along each of the three axes: 1 is normal size, 2 twice as large, 0.5 half.")

TEXT(SoundLongDesc,
     "Plays a sound that is heard the same everywhere in the world.\r\n"
     "\r\n"
     "•  <b>Once</b> plays the sound from the start each time the behavior activates, and stops it when the "
     "behavior turns off.\r\n"
     "•  <b>1shot</b> plays the sound to its end each time the behavior activates, even over itself.\r\n"
     "•  <b>Loop</b> repeats the sound from the start while the behavior is active.\r\n"
     "•  <b>Bkgnd</b> keeps the sound going through the whole game, but it is heard only while the behavior "
     "is active.\r\n"
     "\r\n"
     "<b>Volume</b> is in percent. <b>Fade in</b> and <b>Fade out</b> are in seconds.\r\n"
     "\r\n"
     "Supported formats: MP3, WAV, OGG, AIF, XM, IT")

TEXT(Sound3DLongDesc,
     "Plays a sound from the position of the object: it is louder close by, and comes from the object's "
     "side.\r\n"
     "\r\n"
     "•  <b>Point</b> mode plays the sound from a single point.\r\n"
     "•  <b>Ambient</b> mode spreads the sound all around you, for rain, wind or a crowd.\r\n"
     "•  <b>Fade distance</b>: the sound fades from full volume at the minimum distance, and is silent "
     "beyond the maximum.\r\n"
     "\r\n"
     "<b>Play mode</b> works as in the Sound behavior.")

TEXT(SpinLongDesc,
     "Turns the object around the <b>Axis</b> without stopping, at <b>Speed</b> degrees per second. A "
     "negative speed spins the other way, and a Local axis turns with the object.")

TEXT(TeleportLongDesc,
     "Instantly moves the object to the position of the <b>To</b> object each time the behavior "
     "activates.\r\n"
     "\r\n"
     "With <b>Relative to</b>, the object keeps its distance from that object instead: it moves as far as "
     "<b>To</b> is from <b>Relative to</b>. Empty objects make good markers for both.")

TEXT(WaterLongDesc,
     "Makes a substance behave like water: the player can swim in it, and objects with a Physics or "
     "Character behavior float or sink in it.\r\n"
     "\r\n"
     "<b>Density</b>: objects that are less dense than the water float, denser ones sink.")

#undef TEXT

}  // namespace zx
