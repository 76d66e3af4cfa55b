// The tutorials followed from their first page to their last by gestures alone: taps, drags and
// double taps on what the screen shows, as a person would, with the driver answering what the
// tutorial bar says.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Driver.h"
#include "app_journey.h"
#include "editor/file/EditorFile.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tutorials/TutorialGUI.h"
#include "tutorials/Tutorials.h"
#include "ui/FadeGUI.h"
#include "ui/texts/Language.h"

namespace zx {
namespace {

using nlohmann::json;

class TutorialJourney : public AppJourney {
protected:
    void SetUp() override {
        AppJourney::SetUp();
        Do("frames 2");
    }

    /// The text of the tutorial bar along the bottom of the screen: what stands on the row of its
    /// exit button. Empty without the bar.
    std::string Bar() {
        json state = Do("state");
        float top = -1, bottom = -1, left = 0;
        for (const json& c : state["controls"])
            if (c["name"] == "close" && c["rect"][1].get<float>() > 600) {
                left = c["rect"][0], top = c["rect"][1], bottom = top + c["rect"][3].get<float>();
            }
        std::string text;
        for (const json& t : state["texts"]) {
            float middle = t["rect"][1].get<float>() + t["rect"][3].get<float>() / 2;
            if (t["rect"][0].get<float>() > left && top <= middle && middle <= bottom) text += t["text"];
        }
        return text;
    }
    /// The bar's page number: the index of the page being shown.
    int Page() const { return TutorialGUI::pageI; }

    /// Starts a tutorial from the help screen of the main menu or of the editor.
    void StartFromHelp(const std::string& caption) {
        Do("tap dots-vertical");
        Do("tap Help");
        Do("tap \"" + caption + "\"");
        for (int i = 0; i < 300 && !(EditorFile::instance && EditorFile::instance->LoadEnded()); i++) Do("frames 1");
        ASSERT_TRUE(EditorFile::instance && EditorFile::instance->Loaded());
        Do("frames 3");
        ASSERT_EQ(Page(), 0);
    }

    /// Where a point of the world is on screen, as "X Y".
    std::string Pixel(Vec3 world) {
        render::Camera* camera = EditorFile::instance->GetScene().FindComponent<render::Camera>();
        Vec3 p = camera->WorldToScreenPoint(world);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    void Drag(Vec3 from, Vec3 to, int fingers = 1) {
        Do("drag " + Pixel(from) + " " + Pixel(to) + " " + std::to_string(fingers));
    }
    void TapWorld(Vec3 at, int count = 1) {
        Do("tap-world " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z) + " " +
           std::to_string(count));
    }

    /// Taps the `n`th control of that name on screen, in the order the screen lists them; a
    /// negative `n` counts from the last.
    void TapNth(const std::string& name, int n) {
        json state = Do("state");
        std::vector<json> found;
        for (const json& c : state["controls"])
            if (c["name"] == name) found.push_back(c["rect"]);
        int i = n < 0 ? int(found.size()) + n : n;
        ASSERT_TRUE(i >= 0 && i < int(found.size())) << "no " << name << " number " << n;
        const json& r = found[size_t(i)];
        Do("tap-at " + std::to_string(r[0].get<float>() + r[2].get<float>() / 2) + " " +
           std::to_string(r[1].get<float>() + r[3].get<float>() / 2));
    }
    /// Types a number into the field of the `n`th control showing `value`.
    void Enter(const std::string& value, int n, const std::string& typed) {
        TapNth(value, n);
        Do("type " + typed);
        Do("press Return");
        Do("frames 2");
    }

    /// Taps a point of the world and expects the selection to take in that point.
    void Pick(Vec3 at) {
        TapWorld(at);
        Do("frames 3");
        json bounds = Do("state")["selected"]["bounds"];
        ASSERT_FALSE(bounds.is_null()) << "nothing picked at " << at.x << " " << at.y << " " << at.z;
        for (int i = 0; i < 3; i++) {
            EXPECT_GE(at[i], bounds["min"][i].get<float>() - 0.01f) << "picked beside " << at.y;
            EXPECT_LE(at[i], bounds["max"][i].get<float>() + 0.01f) << "picked beside " << at.y;
        }
    }
    /// Taps a spot of the view where only the sky is, which selects nothing.
    void Deselect(const std::string& skyPixel) {
        Do("tap-world " + skyPixel);
        Do("frames 3");
        ASSERT_EQ(Do("state")["selected"]["count"], 0) << "not the sky at " << skyPixel;
    }

    /// In the entity picker: the player of the indoor template, and the check mark.
    void PickPlayer() {
        TapWorld({0, 0.9f, 0});
        Do("tap check");
        Do("frames 5");
    }

    /// From play back to the editor by the pause menu, once the world has loaded there.
    void BackToTheEditor() {
        Do("tap pause");
        Do("tap Editor");
        for (int i = 0; i < 300 && !(EditorFile::instance && EditorFile::instance->LoadEnded()); i++) Do("frames 1");
        Do("frames 3");
    }

    /// Taps the bar's next button and expects the following page.
    void Next() {
        int page = Page();
        Do("tap arrow-right");
        Do("frames 2");
        ASSERT_EQ(Page(), page + 1) << Bar();
    }
    /// Taps the done button of the last page and expects the tutorial and its bar to have ended.
    void Done(const Tutorial& tutorial) {
        Do("tap check");
        Do("frames 3");
        EXPECT_EQ(Page(), int(tutorial.size()));
        EXPECT_EQ(Bar(), "");
    }
    /// Expects a page that waits to have moved on by itself.
    void Advanced(int page) { ASSERT_EQ(Page(), page) << "still on: " << Bar(); }
};

TEST_F(TutorialJourney, TheIntroductionFromTheMenu) {
    StartFromHelp("Introduction");
    EXPECT_EQ(Bar(), "Welcome to Zumbrix! This tutorial shows you the basics of building a world.");
    Next();
    Next();
    // Look around with two fingers; the page moves on once it has been up for three seconds.
    Do("drag 300 400 900 380 2");
    Do("wait 3.2");
    Advanced(3);
    // Pan with three fingers.
    Do("drag 400 400 1000 450 3");
    Do("frames 2");
    Advanced(4);
    // A face of the floor, then pulled up a cell with its green arrow.
    TapWorld({1.5f, 0, -1.5f});
    Advanced(5);
    EXPECT_EQ(Bar(), "Pull the Green arrow towards the center of the room to pull the block out.");
    Drag({1.5f, 1.0f, -1.5f}, {1.5f, 2.6f, -1.5f});
    Advanced(6);
    // Another face, pushed down into the floor.
    TapWorld({-1.5f, 0, 1.5f});
    Do("frames 2");
    EXPECT_NE(Bar().find("(hint: use the Green arrow)"), std::string::npos) << Bar();
    Drag({-1.5f, 1.0f, 1.5f}, {-1.5f, -0.6f, 1.5f});
    Advanced(7);
    // A column: a floor face pulled up until it meets the ceiling.
    TapWorld({-2.5f, 0, -2.5f});
    Drag({-2.5f, 1.0f, -2.5f}, {-2.5f, 5.5f, -2.5f});
    Advanced(8);
    // Three rectangles of floor, each dragged out anew.
    Drag({0.5f, 0, 1.5f}, {2.5f, 0, 3.5f});
    Drag({2.5f, 0, -3.5f}, {3.5f, 0, -0.5f});
    EXPECT_EQ(Page(), 8) << "two boxes are not yet three";
    Drag({-3.5f, 0, -0.5f}, {-0.5f, 0, 0.5f});
    Advanced(9);
    // A double tap takes the whole floor.
    TapWorld({0.5f, 0, 0.5f}, 2);
    Do("frames 2");
    Advanced(10);
    Next();
    // The picture of the editor's buttons covers the screen, with the bar above it.
    auto* picture = EditorFile::instance->GetScene().FindComponent<FadeGUI>();
    ASSERT_TRUE(picture && picture->background) << "the picture of the buttons";
    EXPECT_EQ(picture->background->Width() * 798, picture->background->Height() * 1536) << "the page's shape";
    Next();
    EXPECT_EQ(EditorFile::instance->GetScene().FindComponent<FadeGUI>(), nullptr);
    Next();
    Done(Tutorials::INTRO_TUTORIAL);
}

TEST_F(TutorialJourney, PaintingAndBevels) {
    StartFromHelp("Painting");
    // Some faces of the floor, then the paint roller.
    Drag({-2.5f, 0, -2.5f}, {0.5f, 0, 0.5f});
    Do("tap format-paint");
    Do("frames 2");
    Advanced(1);
    Next();
    Next();
    // Closing the panel asks for it again, and hides the next button until it is back.
    Do("tap Done");
    Do("frames 2");
    EXPECT_EQ(Bar(), "Reopen the paint panel. (Select some faces and tap the paint roller icon)");
    EXPECT_EQ(json::parse(driver->Execute("tap arrow-right"))["ok"], false) << "no next button";
    Do("tap format-paint");
    Do("frames 2");
    Next();
    Next();
    // The last page shows the sky as the paint's material.
    Done(Tutorials::PAINT_TUTORIAL);

    Do("tap Done");

    // Bevels, in the editor that is open.
    StartFromHelp("Bevels");
    Do("tap dots-vertical");
    Do("tap Bevel");
    Do("frames 2");
    Advanced(1);
    // Along the foot of a wall.
    Drag({4, 0, -2.5f}, {4, 0, 1.5f});
    Do("frames 2");
    Advanced(2);
    Next();
    Next();
    TapWorld({4, 0, -0.5f}, 2);
    Do("frames 2");
    Advanced(5);
    Done(Tutorials::BEVEL_TUTORIAL);
}

TEST_F(TutorialJourney, SubstancesMakeAMovingPlatform) {
    StartFromHelp("Substances");
    Next();
    // A pit: a rectangle of floor pushed down a cell.
    Drag({1.5f, 0, -1.5f}, {2.5f, 0, -0.5f});
    Drag({2, 1.0f, -1}, {2, -0.8f, -1});
    Next();
    Do("tap plus");
    Do("frames 2");
    Advanced(3);
    Do("tap \"Solid Substance\"");
    Do("frames 2");
    Advanced(4);
    // The platform's first block, pulled up out of the pit's floor.
    Drag({2, 0.0f, -1}, {2, 1.6f, -1});
    Do("frames 30");
    Advanced(5);
    Next();
    Do("tap \"Add Behavior\"");
    Do("tap Move");
    Do("frames 20");
    Advanced(7);
    Do("tap North");
    Do("frames 2");
    Advanced(8);
    Do("tap Up");
    Do("frames 2");
    Advanced(9);
    Next();
    Next();
    // A second Move, the other way.
    Do("tap \"Add Behavior\"");
    Do("tap Move");
    Do("frames 20");
    Do("tap North");
    Do("tap Down");
    Do("frames 2");
    Advanced(12);
    // The first moves while the sensor is on, the second while it is off.
    TapNth("On", -2);
    TapNth("Off", -1);
    Do("frames 2");
    Advanced(13);
    // The sensor is at the top of the properties, scrolled away by now.
    Do("drag 135 120 135 700");
    Do("tap \"Change Sensor\"");
    Do("tap Logic");
    Do("tap Pulse");
    Do("frames 20");
    Advanced(14);
    Enter("1", 0, "2");
    EXPECT_EQ(Page(), 14) << "the on time is still 1";
    Enter("1", 0, "2");
    Advanced(15);
    Next();
    Done(Tutorials::SUBSTANCE_TUTORIAL);

    // In play the platform goes up and down.
    Do("tap play");
    Do("frames 30");
    ASSERT_EQ(Do("state")["scene"], "playScene");
    float low = INFINITY, high = -INFINITY;
    for (int i = 0; i < 10; i++) {
        Do("wait 0.5");
        json state = Do("state");
        for (const json& e : state["entities"])
            if (e["type"] == "Substance") {
                low = std::min(low, e["position"][1].get<float>());
                high = std::max(high, e["position"][1].get<float>());
            }
    }
    EXPECT_GT(high - low, 1.5f) << "the platform did not move";
}

TEST_F(TutorialJourney, ObjectsMakeABallThatChasesAndHurts) {
    StartFromHelp("Objects");
    TapWorld({1.5f, 0, -1.5f});
    Do("tap plus");
    Do("frames 2");
    Advanced(1);
    Do("tap Object");
    Do("tap Ball");
    Do("frames 20");
    Advanced(2);
    Next();
    // A new paint for it.
    Do("tap format-paint");
    Do("frames 5");
    Do("tap Metal");
    Do("frames 2");
    Do("tap-at 395 300");  // the first metal of the grid
    Do("frames 2");
    Advanced(4);
    Do("tap Done");
    // It moves toward the player.
    Do("tap \"Add Behavior\"");
    Do("tap Move");
    Do("frames 20");
    Advanced(5);
    Do("tap North");
    Do("tap \"Pick object...\"");
    Do("frames 3");
    PickPlayer();
    Advanced(6);
    Next();
    // It senses the player touching it.
    Do("drag 135 120 135 700");
    Do("tap \"Change Sensor\"");
    Do("tap Touch");
    Do("frames 20");
    Advanced(8);
    Do("tap Anything");
    Do("tap \"Specific object\"");
    Do("frames 3");
    PickPlayer();
    Advanced(9);
    // A Hurt/Heal behavior aimed at the player: the target is chosen before the behavior.
    Do("tap \"Add Behavior\"");
    Do("tap \"Target:  Self\"");
    Do("frames 3");
    PickPlayer();
    Do("tap Life");
    Do("tap Hurt/Heal");
    Do("frames 20");
    Advanced(10);
    Next();
    // It hurts only while it touches, a point a second.
    TapNth("On", -1);
    Do("frames 2");
    Advanced(12);
    Enter("0", -2, "1");  // the rate; the last 0 is the lower end of the health range
    Advanced(13);
    Next();
    Do("tap \"Add Behavior\"");
    Do("tap Physics");
    Do("tap Character");
    Do("frames 20");
    Advanced(15);
    Done(Tutorials::OBJECT_TUTORIAL);

    // In play the ball comes to the player and hurts.
    Do("tap play");
    Do("frames 30");
    ASSERT_EQ(Do("state")["scene"], "playScene");
    float lowest = 100;
    for (int i = 0; i < 8; i++) {
        Do("wait 0.5");
        if (json health = Do("state")["health"]; health.is_number()) lowest = std::min(lowest, health.get<float>());
    }
    EXPECT_LT(lowest, 100) << "the player was never hurt";
}

TEST_F(TutorialJourney, TheSecondGameLogicTutorialMakesAPitThatKills) {
    StartFromHelp("Advanced Game Logic 2");
    Next();
    // A pit two deep in front of the player.
    Drag({0.5f, 0, 2.5f}, {1.5f, 0, 3.5f});
    Drag({1, 1.0f, 3}, {1, -1.4f, 3});
    Do("frames 2");
    ASSERT_EQ(Do("state")["selected"]["bounds"]["min"][1], -2) << "two deep";
    Next();
    // A trigger across its bottom: the bottom's faces pulled up a cell as a new substance, by the
    // part of the arrow that shows above the pit's near side.
    Do("tap plus");
    Do("tap Trigger");
    Do("frames 2");
    Drag({1, -0.6f, 3}, {1, 1.0f, 3});
    Do("frames 30");
    Next();
    Next();
    // Hurt/Heal on whatever touches it.
    Do("tap \"Add Behavior\"");
    Do("tap \"Target:  Self\"");
    Do("tap Activators");
    Do("frames 3");
    Do("tap Life");
    Do("tap Hurt/Heal");
    Do("frames 20");
    Next();
    Next();
    Enter("-30", 0, "-100");
    Next();
    ASSERT_EQ(Page(), 7);

    // Into the pit the player goes, and dies there.
    Do("tap play");
    Do("frames 30");
    ASSERT_EQ(Do("state")["scene"], "playScene");
    ASSERT_EQ(Do("state")["health"], 100);
    Do("key W down");
    bool died = false;
    for (int i = 0; i < 12 && !died; i++) {
        Do("wait 0.5");
        died = Do("state")["health"].is_null();
    }
    Do("key W up");
    EXPECT_TRUE(died) << "the pit did not kill";

    // Back in the editor the tutorial goes on where it was.
    BackToTheEditor();
    ASSERT_EQ(Page(), 7);
    Next();
    Done(Tutorials::ADVANCED_GAME_LOGIC_TUTORIAL_2);
}

/// The elevator tutorial's world: its call buttons on the shaft's back wall, the elevator's floor,
/// and the hidden room's logic objects behind the shaft.
class ElevatorJourney : public TutorialJourney {
protected:
    const Vec3 up1{1.5f, 1.5f, 3}, up2{2.5f, 6.5f, 3}, down2{0.5f, 6.5f, 3}, down3{1.5f, 11.5f, 3};
    const Vec3 elevator{1.5f, 0, 0.5f}, upCube{0.5f, 0.5f, 5}, downCube{2.5f, 0.5f, 5}, ball{1.5f, 0.5f, 5};

    /// A button's back, as it is seen from the hidden room and the floors behind the shaft.
    static Vec3 Back(Vec3 button) { return button + Vec3(0, 0, 1); }

    /// Gives the arrow cube a Threshold sensor whose inputs are both buttons, picked at once: the
    /// first kept while the second is tapped, after the camera move `toSecond` if there is one,
    /// which `back` undoes once the picker has closed.
    void ThresholdOnButtons(Vec3 cube, Vec3 first, Vec3 second, const std::string& toSecond = "",
                            const std::string& back = "") {
        Pick(cube);
        Do("tap \"Change Sensor\"");
        Do("tap Logic");
        Do("tap Threshold");
        Do("frames 20");
        Do("tap \"Add Input\"");
        Do("frames 20");
        Pick(Back(first));
        Do("tap check-all");
        Do("frames 3");
        if (!toSecond.empty()) Do(toSecond);
        Pick(Back(second));
        ASSERT_EQ(Do("state")["selected"]["count"], 2);
        Do("tap check");
        Do("frames 20");
        if (!back.empty()) Do(back);
    }

    struct Heights {
        float elevator = NAN, player = NAN;
    };
    /// In play: taps the button as the player sees it, waits out the ride and a little more, and
    /// answers where the elevator's middle and the player are then.
    Heights TapInPlay(Vec3 button) {
        Scene* scene = driver->GetApp().GetEngine().CurrentScene();
        Vec3 p = scene->FindComponent<render::Camera>()->WorldToScreenPoint(button);
        Do("tap-at " + std::to_string(p.x) + " " + std::to_string(p.y));
        Do("wait 6.5");
        Heights heights;
        json state = Do("state");
        for (const json& e : state["entities"]) {
            const json& at = e["position"];
            if (e["type"] == "Player") heights.player = at[1];
            // The elevator is the substance under the shaft's middle.
            if (e["type"] == "Substance" && std::abs(at[0].get<float>() - 1.5f) < 0.01f &&
                std::abs(at[2].get<float>() - 1.5f) < 0.01f)
                heights.elevator = at[1];
        }
        return heights;
    }
    /// Starts play and walks the player into the elevator.
    void PlayAndStepIn() {
        Do("tap play");
        Do("frames 30");
        ASSERT_EQ(Do("state")["scene"], "playScene");
        Do("key W down");
        Do("wait 1.6");
        Do("key W up");
        Do("frames 20");
    }
};

TEST_F(ElevatorJourney, TheFirstGameLogicTutorialMakesAWorkingElevator) {
    StartFromHelp("Advanced Game Logic 1");
    Next();
    Next();
    // The first floor's Up button is tapped in play.
    Pick(up1);
    Do("tap \"Change Sensor\"");
    Do("tap Tap");
    Do("frames 20");
    Next();
    // The elevator toggles on at the Up button, and rises while on.
    Pick(elevator);
    Do("frames 20");
    Do("tap \"Change Sensor\"");
    Do("tap Logic");
    Do("tap Toggle");
    Do("frames 20");
    TapNth("None", 0);  // its On input
    Pick(up1);
    Do("tap check");
    Do("frames 5");
    Next();
    Do("tap \"Add Behavior\"");
    Do("tap Move");
    Do("frames 20");
    Do("tap North");
    Do("tap Up");
    TapNth("On", -1);
    Do("frames 2");
    Next();
    Next();
    Next();
    Next();
    // A Pulse in place of the Toggle: on for five seconds from the press, five units up.
    Do("drag 135 120 135 700");
    Do("tap \"Change Sensor\"");
    Do("tap Logic");
    Do("tap Pulse");
    Do("frames 20");
    Enter("1", 1, "5");  // on time; the off time comes first
    TapNth("None", 0);   // its input
    Pick(up1);
    Do("tap check");
    Do("frames 5");
    Next();
    ASSERT_EQ(Page(), 9);

    // Ride it: walk in, tap the Up button, and get out on the second floor.
    PlayAndStepIn();
    Heights ride = TapInPlay(up1);
    EXPECT_NEAR(ride.elevator, 4.5f, 0.1f) << "five units up, and stopped there";
    EXPECT_NEAR(ride.player, 5.9f, 0.3f) << "on the second floor";
    BackToTheEditor();
    ASSERT_EQ(Page(), 9);
    Next();

    // The other three buttons are tapped too: the second floor's two, one of them round the
    // shaft's side wall, and the third floor's, higher up.
    Pick(up2);
    Do("tap \"Change Sensor\"");
    Do("tap Tap");
    Do("frames 20");
    Deselect("1150 450");
    Do("drag 900 300 800 300 2");  // round to the shaft's other side
    Pick(down2);
    Do("tap \"Change Sensor\"");
    Do("tap Tap");
    Do("frames 20");
    Deselect("1150 450");
    Do("drag 700 150 700 450 3");  // up a floor
    Pick(down3);
    Do("tap \"Change Sensor\"");
    Do("tap Tap");
    Do("frames 20");
    Deselect("1150 450");
    Next();
    Next();
    // The hidden room, seen from behind the building, with both floors' buttons above it.
    Do("drag 700 450 700 150 3");
    Do("drag 1000 300 560 300 2");
    Do("pinch 0.7");
    Next();

    // The Up arrow cube is on while either Up button is: both picked at once, the first kept
    // while the second is tapped.
    ThresholdOnButtons(upCube, up1, up2);
    Next();
    // The elevator's Pulse takes the cube for its input, picked round the back again.
    Do("drag 560 300 1000 300 2");
    Pick(elevator);
    Do("frames 20");
    Do("tap \"■ Substance\"");  // its input, the first floor's button
    Do("frames 20");
    Do("drag 1000 300 560 300 2");
    Pick(upCube);
    Do("tap check");
    Do("frames 20");
    Next();
    Next();
    Next();
    Next();

    // The Down arrow cube, on for either Down button; the third floor's is picked higher up.
    ThresholdOnButtons(downCube, down2, down3, "drag 700 150 700 450 3", "drag 700 450 700 150 3");
    Next();
    // The red ball pulses for five seconds at the Down arrow cube.
    Deselect("1150 300");  // the handles of the cube would hide the ball
    Pick(ball);
    Do("tap \"Change Sensor\"");
    Do("tap Logic");
    Do("tap Pulse");
    Do("frames 20");
    Enter("1", 1, "5");
    Do("tap None");
    Do("frames 20");
    Pick(downCube);
    Do("tap check");
    Do("frames 20");
    Next();
    // And moves the elevator down while on: a Move aimed at the elevator, picked from the front.
    Do("tap \"Add Behavior\"");
    Do("frames 5");
    Do("tap \"Target:  Self\"");
    Do("frames 20");
    Do("drag 560 300 1000 300 2");
    Pick(elevator);
    Do("tap check");
    Do("frames 20");
    Do("tap Motion");
    Do("tap Move");
    Do("frames 20");
    Next();
    Do("tap North");
    Do("tap Down");
    TapNth("On", -1);
    Do("frames 2");
    Next();
    ASSERT_EQ(Page(), 22);

    // Ride it to the top and back: each button stops it at the next floor.
    PlayAndStepIn();
    const struct {
        Vec3 button;
        float elevator;
    } stops[] = {{up1, 4.5f}, {up2, 9.5f}, {down3, 4.5f}, {down2, -0.5f}};
    for (const auto& stop : stops) {
        ride = TapInPlay(stop.button);
        EXPECT_NEAR(ride.elevator, stop.elevator, 0.1f) << "at the button " << stop.button.y;
        EXPECT_NEAR(ride.player, stop.elevator + 1.4f, 0.3f) << "riding it, at the button " << stop.button.y;
    }
    BackToTheEditor();
    ASSERT_EQ(Page(), 22);
    Next();
    Done(Tutorials::ADVANCED_GAME_LOGIC_TUTORIAL_1);
}

TEST_F(TutorialJourney, EveryPageFitsTheBarInBothLanguages) {
    // The narrowest bar: beside the properties of a selected ball.
    StartFromHelp("Introduction");
    TapWorld({1.5f, 0, -1.5f});
    Do("tap plus");
    Do("tap Object");
    Do("tap Ball");
    Do("frames 20");
    struct Named {
        const char* name;
        const Tutorial& tutorial;
    } tutorials[] = {
        {"introduction", Tutorials::INTRO_TUTORIAL},
        {"painting", Tutorials::PAINT_TUTORIAL},
        {"bevels", Tutorials::BEVEL_TUTORIAL},
        {"substances", Tutorials::SUBSTANCE_TUTORIAL},
        {"objects", Tutorials::OBJECT_TUTORIAL},
        {"game logic 1", Tutorials::ADVANCED_GAME_LOGIC_TUTORIAL_1},
        {"game logic 2", Tutorials::ADVANCED_GAME_LOGIC_TUTORIAL_2},
    };
    for (Language language : {Language::English, Language::Portuguese}) {
        UpdateLanguage(language);
        for (const Named& t : tutorials) {
            TutorialGUI::currentTutorial = t.tutorial;
            for (int page = 0; page < int(t.tutorial.size()); page++) {
                // The page as the bar shows it when the tutorial resumes on it.
                TutorialGUI::pageI = page;
                TutorialGUI::resetPageFlag = true;
                if (!EditorFile::instance->GetScene().FindComponent<TutorialGUI>())
                    GUIPanel::GUIObject()->AddComponent<TutorialGUI>();
                Do("frames 2");
                json state = Do("state");
                Rect row{};
                for (const json& c : state["controls"])
                    if (c["name"] == "close" && c["rect"][1].get<float>() > 600)
                        row = {c["rect"][0], c["rect"][1], c["rect"][2], c["rect"][3]};
                ASSERT_GT(row.height, 0) << t.name << " page " << page << ": no bar";
                for (const json& text : state["texts"]) {
                    float top = text["rect"][1], height = text["rect"][3];
                    if (text["rect"][0].get<float>() <= row.x || top + height < row.y) continue;
                    EXPECT_GE(top, row.y) << t.name << " page " << page << ": " << text["text"];
                    EXPECT_LE(top + height, row.YMax() + 0.5f) << t.name << " page " << page << ": " << text["text"];
                }
            }
        }
    }
    UpdateLanguage(Language::English);
}

}  // namespace
}  // namespace zx
