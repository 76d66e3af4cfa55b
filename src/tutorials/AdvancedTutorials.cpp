// The two advanced game-logic tutorials: text pages that walk through an elevator between three
// floors and a pit that hurts whatever falls in. They check nothing; the user moves on.
#include "tutorials/PageFactories.h"
#include "tutorials/Tutorials.h"

namespace zx::Tutorials {

// The pages run in list order, across each row and then down: up movement first, then the stop at
// each floor, the second set of buttons and the way down. Each entry is a factory, not a page, so
// building this constant reads no text; StringSet() is asked only when a page is made.
const Tutorial ADVANCED_GAME_LOGIC_TUTORIAL_1 = {
    Simple<&GUIStringSet::TutorialElevatorIntro>(),        Simple<&GUIStringSet::TutorialElevatorNoChecks>(),
    Simple<&GUIStringSet::TutorialElevatorUpTap>(),        Simple<&GUIStringSet::TutorialElevatorToggle>(),
    Simple<&GUIStringSet::TutorialElevatorMoveOn>(),       Simple<&GUIStringSet::TutorialElevatorHelpButtons>(),
    Simple<&GUIStringSet::TutorialElevatorPlayMoveUp>(),   Simple<&GUIStringSet::TutorialElevatorNextFloor>(),
    Simple<&GUIStringSet::TutorialElevatorPulse>(),        Simple<&GUIStringSet::TutorialElevatorPlayFloorStop>(),
    Simple<&GUIStringSet::TutorialElevatorMoreButtons>(),  Simple<&GUIStringSet::TutorialElevatorTooManyButtons>(),
    Simple<&GUIStringSet::TutorialElevatorHiddenRoom>(),   Simple<&GUIStringSet::TutorialElevatorUpCube>(),
    Simple<&GUIStringSet::TutorialElevatorUpInput>(),      Simple<&GUIStringSet::TutorialElevatorPlayBothUpButtons>(),
    Simple<&GUIStringSet::TutorialElevatorDownIntro>(),    Simple<&GUIStringSet::TutorialElevatorTargetedExplain>(),
    Simple<&GUIStringSet::TutorialElevatorDownCube>(),     Simple<&GUIStringSet::TutorialElevatorRedBall>(),
    Simple<&GUIStringSet::TutorialElevatorMoveTarget>(),   Simple<&GUIStringSet::TutorialElevatorMoveDown>(),
    Simple<&GUIStringSet::TutorialElevatorPlayMoveDown>(), Simple<&GUIStringSet::TutorialElevatorNext>(),
};

// Nine pages in the same form, read across the rows. The pit and its trigger come before the hurt
// behavior, and the play test comes after the hurt points are set. As no entry names a highlight
// or checks the world, pages can be reordered without touching code, but the texts build on each
// other.
const Tutorial ADVANCED_GAME_LOGIC_TUTORIAL_2 = {
    Simple<&GUIStringSet::TutorialPitIntro>(),        Simple<&GUIStringSet::TutorialPitBuild>(),
    Simple<&GUIStringSet::TutorialPitTrigger>(),      Simple<&GUIStringSet::TutorialPitNoEscape>(),
    Simple<&GUIStringSet::TutorialPitHurtBehavior>(), Simple<&GUIStringSet::TutorialPitActivatorsExplain>(),
    Simple<&GUIStringSet::TutorialPitHurtPoints>(),   Simple<&GUIStringSet::TutorialPitPlay>(),
    Simple<&GUIStringSet::TutorialPitObjects>(),
};

}  // namespace zx::Tutorials
