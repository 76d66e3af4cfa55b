// The English texts of the dialogs, panels and screens, and every text built from arguments.
// Property labels and type texts are in PropertyTexts.cpp, the help texts of the types in
// TypeDescriptions.cpp and the tutorial pages in TutorialTexts.cpp.
#include "ui/texts/GUIStringSet.h"

#include <cstdio>

#include "ui/texts/JoinText.h"
#include "ui/texts/Settings.h"

namespace zx {

// As the first virtual member without an inline body, this definition also makes the Itanium C++
// ABI emit the class's vtable with this source file.
GUIStringSet::~GUIStringSet() = default;

// Each use defines one member that the class must already declare; an undeclared name fails to
// compile here. The text has to be a string literal, because the returned view points straight
// into it: a literal lasts for the whole run, while a local string would be gone before the caller
// reads it. The view's length runs to the first null character, so a null inside the literal would
// cut the text short.
#define TEXT(name, text)                          \
    std::string_view GUIStringSet::name() const { \
        return text;                              \
    }

// TEXT(Yes, "Yes") becomes a member Yes() that returns a view of three characters. A set that does
// not override a member shows the text given here, so an edit can reach other languages too.
// WhenSensorIsOn repeats the word of SensorOn, and the two should change together. The spaces that
// end HealthCounterPrefix and ScoreCounterPrefix are part of the text. Adjacent literals merge
// before the view is made, so a macro placed among them, as in UnknownSaveError, must itself
// expand to a literal.
TEXT(Yes, "Yes")
TEXT(No, "No")
TEXT(Ok, "OK")
TEXT(Done, "Done")
TEXT(Close, "Close")
TEXT(AreYouSure, "Are you sure?")
TEXT(DimensionSeparator, "x")
TEXT(LoadingWorld, "Loading world...")

TEXT(WelcomeMessage, "Welcome to Zumbrix\nFollowing the tutorial is recommended!")
TEXT(StartTutorial, "Tutorial")
TEXT(CreateNewWorld, "New World")
TEXT(IndoorWorld, "Indoor")
TEXT(FloatingWorld, "Floating")
TEXT(PlayWorld, "Play")
TEXT(RenameWorld, "Rename")
TEXT(CopyWorld, "Copy")
TEXT(DeleteWorld, "Delete")
TEXT(ShareWorld, "Share")
TEXT(WorldNamePrompt, "Enter new world name...")
TEXT(ErrorCreatingWorld, "Error creating world file")
TEXT(ErrorSpecialCharacter, "That name contains a special character which is not allowed.")
TEXT(ErrorPeriodName, "Name can't start with a period.")
TEXT(ErrorWorldAlreadyExists, "A world with that name already exists.")
TEXT(ErrorNameTooLong, "That name is too long.")
TEXT(ErrorListingWorlds, "Error reading the world folder")
TEXT(ErrorRenamingWorld, "Error renaming world")
TEXT(ErrorDeletingWorld, "Error deleting world")
TEXT(ErrorSharingWorld, "Error sharing world")

TEXT(OpenHelp, "Help")
TEXT(OpenAbout, "About")
TEXT(OpenWebsite, "Website")
TEXT(OpenSubreddit, "Subreddit")
TEXT(OpenWebPlayer, "Web Player")
TEXT(OpenVideos, "Videos")
TEXT(Donate, "Donate")
TEXT(Language, "Language")
TEXT(LanguageAuto, "<i>Auto</i>")

TEXT(ImportWorldNamePrompt, "Enter name for imported world...")
TEXT(ImportingFile, "Importing file...")
TEXT(ImportWorldError, "Error importing world")

TEXT(CreateObjectTitle, "Create")
TEXT(OpenWorldProperties, "World")
TEXT(SelectSubmenu, "Select...")
TEXT(SelectDraw, "Draw")
TEXT(SelectWithPaint, "With Paint")
TEXT(SelectFillPaint, "Fill Paint")
TEXT(SelectWithTag, "With Tag")
TEXT(SelectOutgoingConnections, "Connections")
TEXT(SelectIncomingConnections, "Reverse Conn.")
TEXT(OpenBevel, "Bevel")
TEXT(RevertChanges, "Revert")
TEXT(ConfirmRevertWorldChanges, "Undo all changes since the world was opened?")
TEXT(SelectWithTagTitle, "Select by tag")
TEXT(SelectWithPaintInstruction, "Tap to pick paint...")
TEXT(SelectFillPaintInstruction, "Tap to fill paint...")
TEXT(CreateSubstanceInstruction, "Push or pull to create a substance")
TEXT(DrawSelectInstruction, "Tap and drag to select")

TEXT(EntityPickNone, "None")
TEXT(PickObjectInstruction, "Pick an object...")

TEXT(SensorsDetect, "Detect")
TEXT(SensorsLogic, "Logic")
TEXT(BehaviorsMotion, "Motion")
TEXT(BehaviorsGraphics, "Graphics")
TEXT(BehaviorsLife, "Life")
TEXT(BehaviorsPhysics, "Physics")
TEXT(BehaviorsSound, "Sound")

TEXT(BevelSelectEdgesInstruction, "Select edges to bevel...")
TEXT(BevelHeader, "Bevel:")
TEXT(BevelNoSelection, "(none selected)")
TEXT(BevelShapeHeader, "Shape:")
TEXT(BevelSizeHeader, "Size:")

TEXT(ImportFile, "Import file")
TEXT(ImportFromWorldHeader, "Or import from a world...")

TEXT(SelectTextureImage, "Select a texture image")
TEXT(ErrorImagePermission, "Please grant Zumbrix permission to access your photo gallery.")
TEXT(ErrorAudioPermission, "Please grant Zumbrix permission to access media on your device.")
TEXT(ErrorImageImport, "Error importing image")
TEXT(ErrorAudioImport, "Error importing audio file")
TEXT(ErrorFileManager, "Error opening file manager. Find an audio file and open it with Zumbrix.")

TEXT(FilterSpecificObject, "Specific object")
TEXT(FilterTags, "Tags")
TEXT(FilterTagsTitle, "Filter by tags")
TEXT(FilterActiveBehavior, "Active behavior")
TEXT(FilterActiveBehaviorTitle, "Filter by active behavior")
TEXT(FilterNothing, "Nothing")

TEXT(TargetAny, "Any")
TEXT(TargetWorld, "World")
TEXT(TargetLocal, "Local")
TEXT(TargetPickObject, "Pick object...")
TEXT(TargetRandom, "Random")
TEXT(Center, "Center")
TEXT(North, "North")
TEXT(South, "South")
TEXT(East, "East")
TEXT(West, "West")
TEXT(Up, "Up")
TEXT(Down, "Down")
TEXT(Top, "Top")
TEXT(Bottom, "Bottom")
TEXT(NorthLetter, "N")
TEXT(SouthLetter, "S")
TEXT(EastLetter, "E")
TEXT(WestLetter, "W")

TEXT(CustomTextureCategory, "CUSTOM")
TEXT(MaterialImportFromWorld, "Import from world...")
TEXT(MaterialColorHeader, "Adjust color")
TEXT(ColorTintMode, "Tint")
TEXT(ColorPaintMode, "Paint")
TEXT(CustomTextureDeleteConfirm, "Are you sure you want to delete this custom texture?")
TEXT(NoCustomMaterialsInWorld, "World contains no custom textures for materials.")
TEXT(NoCustomOverlaysInWorld, "World contains no custom textures for overlays.")
TEXT(PaintMaterial, "Material")
TEXT(PaintOverlay, "Overlay")

TEXT(PropertiesDifferent, "different")
TEXT(CloneEntity, "Clone")
TEXT(CloneInstruction, "Tap to place clone")
TEXT(DeleteEntity, "Delete")
TEXT(ChangeSensor, "Change Sensor")
TEXT(AddBehavior, "Add Behavior")
TEXT(RemoveBehavior, "Remove")
TEXT(OtherBehaviorsPlaceholder, "(other behaviors...)")
TEXT(NoSensor, "No Sensor")
TEXT(EntityActivators, "Activators")
TEXT(EntityRefNone, "None")
TEXT(EntityRefSelf, "Self")
TEXT(EntityRefTarget, "Target")
TEXT(EntityRefActivator, "Activator")
TEXT(RangeSeparator, "to")
TEXT(SensorConditionHeader, "When sensor is:")
TEXT(SensorOn, "On")
TEXT(SensorOff, "Off")
TEXT(SensorBoth, "Both")
TEXT(WhenSensorIsOn, "When sensor is On")
TEXT(FilterByTitle, "Filter by...")
TEXT(Camera, "Camera")
TEXT(InputsHeader, "Inputs:")
TEXT(AddInput, "Add Input")

TEXT(WorldWarningsHeader, "There were some issues with reading the world:")
TEXT(UnknownSaveError,
     "An error occurred while saving the file. Please send me an email about this, and include a screenshot of "
     "this message. " ZUMBRIX_SUPPORT_EMAIL "\n\n")
TEXT(UnknownReadError, "An error occurred while reading the file.")

TEXT(HelpMenuTitle, "Help")
TEXT(HelpTutorials, "Tutorials")
TEXT(HelpDemoWorlds, "Demo Worlds")
TEXT(TutorialIntro, "Introduction")
TEXT(TutorialPainting, "Painting")
TEXT(TutorialBevels, "Bevels")
TEXT(TutorialSubstances, "Substances")
TEXT(TutorialObjects, "Objects")
TEXT(TutorialTips, "Tips and Shortcuts")
TEXT(TutorialAdvancedGameLogic1, "Advanced Game Logic 1")
TEXT(TutorialAdvancedGameLogic2, "Advanced Game Logic 2")
TEXT(DemoDoors, "Doors")
TEXT(DemoHovercraft, "Hovercraft")
TEXT(DemoAI, "Character AI")
TEXT(DemoPlatforms, "Platform Game")
TEXT(DemoShapes, "Shapes")
TEXT(DemoLogic, "Logic")
TEXT(DemoImpossibleHallway, "Impossible Hallway")
TEXT(DemoConveyor, "Conveyor")
TEXT(DemoBallPit, "Ball Pit")

TEXT(HealthCounterPrefix, "Health: ")
TEXT(ScoreCounterPrefix, "Score: ")
TEXT(YouDied, "you died :(")
TEXT(ResumeGame, "Resume")
TEXT(RestartGame, "Restart")
TEXT(OpenEditor, "Editor")
TEXT(CloseGame, "Close")

TEXT(DonateMessage,
     "If you enjoy Zumbrix, please consider supporting its development with a donation. You can use the "
     "Donate link in the menu. Thank you!\r\n\r\n")
TEXT(UpdateMessage_1_4_0,
     "Zumbrix has been updated!\r\n"
     "\r\n"
     "Changes in this update (v1.4.0):\r\n"
     "•  New \"Prop\" object with a built-in selection of 3D models\r\n"
     "•  Objects can be moved by half-steps\r\n"
     "•  Objects show their scale in the editor\r\n"
     "        (this doesn't work for Substances)\r\n"
     "•  Menu options to select all incoming/outgoing connections\r\n"
     "•  Fixed issue with entering decimal separators in certain languages\r\n"
     "•  Fixed starting position of player\r\n"
     "•  Fixed object creation position\r\n"
     "•  Other various bug fixes")

#undef TEXT

std::string GUIStringSet::WorldRenamePrompt(std::string_view oldName) const {
    // The pieces are copied into a string that the caller owns, so oldName need only live until
    // this returns. It goes in as given, without quotes: "Castle" gives "Enter new name for
    // Castle".
    return JoinText({"Enter new name for ", oldName});
}

std::string GUIStringSet::WorldDeleteConfirm(std::string_view name) const {
    // The member holds the whole sentence, so a translation can place the name where its grammar
    // needs it.
    return JoinText({"Are you sure you want to delete ", name, "?"});
}

// Uses the fields as they are, without reading the clock, so equal fields give equal names. They
// run from year to second at fixed width, which is what makes plain text order match age.
std::string GUIStringSet::UntitledWorldName(const std::tm& t) const {
    // Two digits for every field but the year, leading zeros kept. The buffer holds any value of
    // the fields, so a bad date gives a long name rather than a cut one.
    char stamp[72];
    // std::tm counts years from 1900 and months from 0, hence the two additions: tm_mon 2 prints
    // as 03, and the time 9:05:02 as 090502. An int takes at most 11 characters, so six fields,
    // three separators and the null need no more than 70 of the 72 bytes.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return JoinText({"Untitled ", stamp});
}

std::string GUIStringSet::PickObjectCount(int count) const {
    // Without to_string the + would move the literal's pointer by count instead of joining text.
    return std::to_string(count) + " objects selected";
}

std::string GUIStringSet::NoDataInWorld(std::string_view type) const {
    // The type lands mid-sentence and keeps its capitals: "Audio" gives "World contains no Audio
    // files."
    return JoinText({"World contains no ", type, " files."});
}

std::string GUIStringSet::FilterWithTag(std::string_view tag) const {
    return JoinText({"With tag ", tag});
}

std::string GUIStringSet::FilterMultipleTags(std::string_view tags) const {
    // Adds no separators between the tags: "AB" comes out as "Tags AB".
    return JoinText({"Tags ", tags});
}

std::string GUIStringSet::TargetLocalDirection(std::string_view direction) const {
    // Expects a direction already in this set's language: the text of North gives "Local North".
    // Callers should not add the word themselves, since its place depends on the language; the
    // Portuguese form puts it last.
    return JoinText({"Local ", direction});
}

std::string GUIStringSet::ObjectCount(std::string_view title, int count) const {
    // The list holds only a view of the temporary string from to_string. That string lives until
    // the full expression ends, after JoinText has copied its digits; keeping the list in a
    // variable first would leave the view dangling. "Ball" and 3 give "Ball (3)".
    return JoinText({title, " (", std::to_string(count), ")"});
}

std::string GUIStringSet::SensorName(std::string_view name) const {
    return JoinText({name, " Sensor"});
}

std::string GUIStringSet::BehaviorName(std::string_view name) const {
    return JoinText({name, " Behavior"});
}

std::string GUIStringSet::TargetEntity(std::string_view name) const {
    return JoinText({"Target:  ", name});
}

std::string GUIStringSet::ChangeProperty(std::string_view name) const {
    return JoinText({"Change ", name});
}

std::string GUIStringSet::SelectProperty(std::string_view name) const {
    return JoinText({"Select ", name});
}

std::string GUIStringSet::TutorialWorldName(std::string_view name) const {
    // The prefix is more than a label, because the result serves as a world name: "Bevels" opens
    // as "Tutorial - Bevels", and another prefix would put a different name in the world folder.
    return JoinText({"Tutorial - ", name});
}

std::string GUIStringSet::DemoWorldName(std::string_view name) const {
    return JoinText({"Demo - ", name});
}

std::string GUIStringSet::TutorialPull(std::string_view axisName) const {
    // The italic tags open and close within this text, so axisName sits inside them and should
    // bring no unmatched tag.
    return JoinText({"<i>Pull the ", axisName, " arrow towards the center of the room to pull the block out.</i>"});
}

std::string GUIStringSet::TutorialPushHint(std::string_view axisName) const {
    return JoinText({"<i>(hint: use the ", axisName, " arrow)</i>"});
}

// Lays out the page from top to bottom in a single join, with each fixed piece carrying its own
// line breaks. All six parameters have the same type, so swapped arguments still compile; credits
// comes before assetCredits in the parameter list but after it on the page.
std::string GUIStringSet::AboutMessage(std::string_view appVersion, std::string_view engineVersion,
                                       std::string_view donate, std::string_view credits, std::string_view assetCredits,
                                       std::string_view debugInfo) const {
    // Starts with the closing italic tag for the engine version joined just before it, so the two
    // must stay next to each other.
    static constexpr std::string_view notice = "</i>\r\n\r\n" ZUMBRIX_RIGHTS_NOTICE "\r\n\r\n";
    // Ends with the Sources heading and a blank line, so whatever is joined next appears under
    // that heading.
    static constexpr std::string_view links =
        "You can use the other buttons in the menu to access these websites:\r\n"
        "- Zumbrix subreddit (/r/zumbrix) for discussion and sharing your creations\r\n"
        "- Zumbrix website with a link to the source code\r\n"
        "\r\n"
        "If you have any questions, feedback, or suggestions, please send me an email:\r\n"
        "    " ZUMBRIX_SUPPORT_EMAIL "\r\n\r\n<b>Sources:</b>\r\n\r\n";
    static constexpr std::string_view systemInfo = "\r\n----------\r\n\r\n<b>System Info:</b>\r\n";
    // Nothing separates donate from the links, so a non-empty one must end with its own blank
    // line, as DonateMessage does; an empty one leaves no gap.
    return JoinText({"<i>Version ", appVersion, "</i>\r\n<i>Built on the Zumbrix engine ", engineVersion, notice,
                     donate, links, assetCredits, "\r\n", credits, systemInfo, debugInfo});
}

}  // namespace zx
