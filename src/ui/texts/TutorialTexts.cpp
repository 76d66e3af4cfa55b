// The English pages of the tutorials and the tips page. What the user is asked to do is in
// italics; explanations are plain. A page that repeats an instruction after a panel was closed
// gives the way back in parentheses.
#include "ui/texts/GUIStringSet.h"

namespace zx {

// Each use defines one const member function of GUIStringSet, so the name must already be declared
// in that class with the same signature. The view returned points straight at the text, which must
// therefore be a string literal: it lives as long as the program, while a view of a temporary
// std::string would dangle on return. Adjacent literals join with nothing between them, so each
// piece that continues a sentence ends with its own space. Commas inside the quotes don't split
// the macro's arguments. The elevator pages share an On time of 5 seconds, so a change to one must
// reach the others.
#define TEXT(name, text)                          \
    std::string_view GUIStringSet::name() const { \
        return text;                              \
    }

// Introduction.
TEXT(TutorialWelcome, "Welcome to Zumbrix! This tutorial shows you the basics of building a world.")
TEXT(TutorialRoom,
     "You are looking into a room, with two of its walls hidden so that you can see inside. The player "
     "stands in the middle.")
TEXT(TutorialOrbit,
     "Navigation: Use two fingers to rotate, and pinch to zoom. <i>Try looking around the room.</i> (tutorial "
     "will advance when you have completed this)")
TEXT(TutorialPan,
     "To pan, use three fingers, or tap the highlighted button and then use two. <i>Try moving around the "
     "room.</i>")
TEXT(TutorialSelectFace, "<i>Tap a face of a block to select it.</i>")
TEXT(TutorialAxisX, "Red")
TEXT(TutorialAxisY, "Green")
TEXT(TutorialAxisZ, "Blue")
TEXT(TutorialPush, "<i>Now select a different face and push it away from the center of the room.</i>")
TEXT(TutorialColumn, "<i>Make a column: select a face of the floor and pull it up until it reaches the ceiling.</i>")
TEXT(TutorialBox, "<i>Tap and drag to select a rectangle of faces. Do this three times.</i>")
TEXT(TutorialWall, "<i>Double tap to select an entire wall.</i>")
TEXT(TutorialSculpt, "By selecting faces and pushing/pulling them, you can sculpt the world.")
TEXT(TutorialButtons, "These are the buttons of the editor. Some of them appear only when something is selected.")
TEXT(TutorialButtonsResource, "Tutorials/toolbar_buttons")
TEXT(TutorialHelpMenu,
     "You can start any tutorial again, or open one of the demo worlds, from the Help menu of the main "
     "menu.")
TEXT(TutorialLinks,
     "Also check out the video tutorials on YouTube and the subreddit. There are links in the main menu.")

// Painting.
TEXT(TutorialPaintButton, "<i>Select some faces, then tap the paint roller icon to paint them.</i>")
TEXT(TutorialPaintReopen, "<i>Reopen the paint panel. (Select some faces and tap the paint roller icon)</i>")
TEXT(TutorialPaintPanel,
     "This is the paint panel. <i>Pick a material from the list to paint the selected faces with it.</i>")
TEXT(TutorialPaintCategories,
     "Materials are sorted into categories. Use the highlighted button to change the color of a material.")
TEXT(TutorialPaintLayers,
     "A paint has two layers: a Material, and an Overlay drawn over it, with see-through parts. Switch "
     "between them here.")
TEXT(TutorialPaintTransform, "Use these buttons to turn and mirror the paint.")
TEXT(TutorialPaintSky,
     "The Sky material lets you see the sky through a face. Use it for windows and openings to the "
     "outside.")

// Bevels.
TEXT(TutorialBevelButton, "<i>Open the menu and choose \"Bevel\".</i>")
TEXT(TutorialBevelReopen, "<i>Return to bevel mode. (Open the menu and choose \"Bevel\")</i>")
TEXT(TutorialBevelSelect, "<i>Tap and drag along the edges of some blocks to select them.</i>")
TEXT(TutorialBevelShape, "Choose a shape for the bevel of the selected edges here.")
TEXT(TutorialBevelSize, "And choose its size here.")
TEXT(TutorialBevelDoubleTap, "<i>Double tap an edge to select the whole line of edges it belongs to.</i>")
TEXT(TutorialBevelExit, "When you are finished, tap the check mark to leave bevel mode.")

// Substances.
TEXT(TutorialSubstanceIntro,
     "Substances are groups of blocks that act as one object. They can move, disappear and react to the "
     "player.")
TEXT(TutorialSubstancePit,
     "Let's make a moving platform. <i>First push part of the floor down to make a pit, then tap the next button.</i>")
TEXT(TutorialSubstanceCreateButton, "<i>Tap the highlighted button to create something.</i>")
TEXT(TutorialSubstanceSolid, "<i>Choose \"Solid Substance\".</i>")
TEXT(TutorialSubstancePull, "<i>Pull a face on the side of the pit out to make the first block of the platform.</i>")
TEXT(TutorialSubstanceBehaviors,
     "The panel on the left shows the substance's properties, its sensor and its behaviors. Behaviors make "
     "it do things in the game.")
TEXT(TutorialSubstanceReselect, "<i>Select the substance to continue. (Tap one of its faces)</i>")
TEXT(TutorialSubstanceMoveBehavior, "<i>Give the substance a Move behavior.</i>")
TEXT(TutorialSubstanceEditDirection,
     "The platform moves North at first. <i>Tap the Toward property to change its direction.</i>")
TEXT(TutorialSubstanceSetDirection, "<i>Choose a direction that points across the pit.</i>")
TEXT(TutorialSubstancePlayTest,
     "<i>Play your game to try it.</i> The platform moves in one direction forever, which isn't very useful "
     "yet.")
TEXT(TutorialSubstanceOnOff,
     "A behavior can be active only while the sensor is On, only while it is Off, or always. This is the "
     "behavior's condition.")
TEXT(TutorialSubstanceMoveOpposite,
     "<i>Add a second Move behavior that moves the platform in the opposite direction.</i>")
TEXT(TutorialSubstanceBehaviorConditions, "<i>Set the condition of one Move behavior to On, and the other to Off.</i>")
TEXT(TutorialSubstanceSensor,
     "Now the platform needs a sensor that turns on and off. <i>Give the substance a Pulse sensor.</i>")
TEXT(TutorialSubstanceTime,
     "<i>Set both the Off time and the On time of the Pulse sensor to more than 1 second,</i> so that the "
     "platform goes farther.")
TEXT(TutorialSubstancePlayFinal, "<i>Play your game again.</i> Now the platform moves back and forth.")
TEXT(TutorialSubstanceNext, "Next, try the Objects tutorial to learn about objects and targets.")

// Objects.
TEXT(TutorialObjectSelect, "<i>Tap the highlighted button to create an object.</i>")
TEXT(TutorialObjectCreate, "<i>Choose Ball from the Object tab.</i>")
TEXT(TutorialObjectExplain,
     "Objects aren't made of blocks. Move this ball with the arrows, and turn it with the yellow ring.")
TEXT(TutorialObjectReselect, "<i>Select the ball to continue. (Tap it)</i>")
TEXT(TutorialObjectPaint, "<i>Tap the paint roller icon and give the ball a different material.</i>")
TEXT(TutorialObjectAddMove, "<i>Give the ball a Move behavior.</i>")
TEXT(TutorialObjectFollowPlayer,
     "<i>Make the ball move toward the player: tap Toward, choose \"Pick object...\" and tap the player.</i>")
TEXT(TutorialObjectPlayTest, "<i>Play your game.</i> The ball follows you wherever you go.")
TEXT(TutorialObjectSensor, "<i>Give the ball a Touch sensor.</i>")
TEXT(TutorialObjectTouchPlayer,
     "<i>Tap the sensor's Filter, choose \"Specific object\" and pick the player.</i> Now the sensor turns on "
     "only when the ball touches the player.")
TEXT(TutorialObjectAddTargetedBehavior,
     "<i>Tap \"Add Behavior\", then tap the \"Target\" button and pick the player. Then choose Hurt/Heal from "
     "the \"Life\" tab.</i>")
TEXT(TutorialObjectIncorrectTarget,
     "The Hurt/Heal behavior doesn't target the player. <i>Remove it and add it again, picking the player "
     "with the \"Target\" button first.</i>")
TEXT(TutorialObjectTargetExplain,
     "The behavior belongs to the ball and turns on with the ball's sensor, but it acts on its target: the "
     "player.")
TEXT(TutorialObjectHurtOn,
     "<i>Set the condition of the Hurt/Heal behavior to On,</i> so that it hurts only while the ball touches "
     "the player.")
TEXT(TutorialObjectHurtRate,
     "Right now it hurts once per touch. <i>Set a Rate, so that it keeps hurting every few seconds.</i>")
TEXT(TutorialObjectPlayFinal, "<i>Play your game, and try to get away from the ball!</i>")
TEXT(TutorialObjectCharacterBehavior,
     "The ball flies through the air to follow you. <i>Give it a Character behavior,</i> so that gravity "
     "keeps it on the ground.")
TEXT(TutorialObjectNext,
     "You finished the tutorial! Try the Advanced Game Logic tutorials next, or look at the demo worlds in "
     "Help.")

// Tips and shortcuts.
TEXT(TutorialTipsMessage,
     "•  Double tap to select an entire wall.\r\n"
     "•  Triple tap a face to select all the faces connected to it.\r\n"
     "•  Triple tap a substance to select the whole substance.\r\n"
     "•  The X-Ray property of a substance makes it see-through in the editor, so you can work behind it. "
     "The game isn't affected.\r\n"
     "•  The paint panel keeps your five most recent paints, for quick use.\r\n"
     "•  Slide selected faces along a wall with the arrows to move their paint.\r\n"
     "•  The Select section of the menu selects by paint, by tag, and by connections.\r\n"
     "•  Select several objects to change their properties all at once.")

// Advanced game logic 1: the elevator.
TEXT(TutorialElevatorIntro,
     "This world has three floors joined by an elevator. In this tutorial you'll make it move with the "
     "buttons on the floors.")
TEXT(TutorialElevatorNoChecks,
     "This tutorial doesn't check whether you have done each step, so read each page carefully before "
     "going on.")
TEXT(TutorialElevatorUpTap, "<i>Give the Up button on the first floor a Tap sensor.</i>")
TEXT(TutorialElevatorToggle, "<i>Give the elevator a Toggle sensor, and set its On input to the Up button.</i>")
TEXT(TutorialElevatorMoveOn,
     "<i>Add a Move behavior to the elevator that moves it Up, and set its condition to On.</i> It will move "
     "only while the sensor is On.")
TEXT(TutorialElevatorHelpButtons,
     "If you forget what a sensor or behavior does, tap its icon in the panel on the left to read about it.")
TEXT(TutorialElevatorPlayMoveUp, "<i>Play the game and tap the Up button.</i> The elevator should go up.")
TEXT(TutorialElevatorNextFloor,
     "But the elevator keeps going forever. It should stop at the next floor, for example by turning off "
     "after 5 seconds.")
TEXT(TutorialElevatorPulse,
     "<i>Replace the elevator's sensor with a Pulse sensor. Set its On time to 5, and its Input to the Up "
     "button.</i>")
TEXT(TutorialElevatorPlayFloorStop,
     "<i>Play again and tap the Up button.</i> This time the elevator stops at the second floor.")
TEXT(TutorialElevatorMoreButtons, "<i>Give the other three buttons Tap sensors too.</i>")
TEXT(TutorialElevatorTooManyButtons,
     "Both Up buttons should move the elevator up, but the Pulse sensor takes only one input. We need some "
     "help.")
TEXT(TutorialElevatorHiddenRoom,
     "<i>Find the hidden room next to the elevator shaft.</i> It's a good place for objects that only do "
     "logic, out of the player's sight.")
TEXT(TutorialElevatorUpCube,
     "<i>Give the Up arrow cube a Threshold sensor, and add both Up buttons to its inputs.</i> It turns on "
     "when either button is tapped.")
TEXT(TutorialElevatorUpInput, "<i>Now set the Input of the elevator's Pulse sensor to the Up arrow cube.</i>")
TEXT(TutorialElevatorPlayBothUpButtons, "<i>Play the game.</i> Both Up buttons should work now.")
TEXT(TutorialElevatorDownIntro,
     "Going down is harder: the elevator would need a third state, but a sensor is only ever On or Off.")
TEXT(TutorialElevatorTargetedExplain,
     "The answer is a targeted behavior. It is switched on and off by the object that has it, but it acts "
     "on its target.")
TEXT(TutorialElevatorDownCube,
     "<i>Connect the Down arrow cube to both Down buttons, the same way as the Up arrow cube.</i>")
TEXT(TutorialElevatorRedBall,
     "<i>Give the red ball a Pulse sensor with an On time of 5, and set its Input to the Down arrow cube.</i>")
TEXT(TutorialElevatorMoveTarget,
     "<i>Add a Move behavior to the red ball, with the elevator as its target.</i> (Tap \"Target\" before "
     "choosing the behavior)")
TEXT(TutorialElevatorMoveDown, "<i>Set that Move behavior to move Down, and its condition to On.</i>")
TEXT(TutorialElevatorPlayMoveDown,
     "<i>Play the game.</i> The Down buttons work now too. You have built a working elevator!")
TEXT(TutorialElevatorNext,
     "Some ideas to make it better: stop the buttons from working while the elevator moves, or light up a "
     "button when it is tapped.")

// Advanced game logic 2: the pit.
TEXT(TutorialPitIntro, "In this tutorial you'll build a pit in which anything that falls dies.")
TEXT(TutorialPitBuild, "<i>Build a large room with a deep pit.</i> Make sure the pit isn't under the player!")
TEXT(TutorialPitTrigger, "<i>Create a Trigger substance that covers the bottom of the pit.</i>")
TEXT(TutorialPitNoEscape,
     "A trigger comes with a Touch sensor whose filter is already Anything, so nothing that falls in can "
     "escape it.")
TEXT(TutorialPitHurtBehavior, "<i>Add a Hurt/Heal behavior to the trigger, and set its target to the Activators.</i>")
TEXT(TutorialPitActivatorsExplain,
     "The activators are the objects that turn the sensor on: here, whatever touches the trigger.")
TEXT(TutorialPitHurtPoints,
     "<i>Set the Amount of the Hurt/Heal behavior to -100,</i> so that it takes 100 points of health from "
     "each activator.")
TEXT(TutorialPitPlay, "<i>Play the game and jump into the pit!</i>")
TEXT(TutorialPitObjects,
     "Other objects can die too. <i>Place some props with Physics behaviors, and push them into the "
     "pit.</i>")

#undef TEXT

}  // namespace zx
