// The property editors as a user drives them: numbers typed a character at a time, with and
// without the on-screen keyboard, and the texts that the editors build.
#include <limits>

#include <gtest/gtest.h>

#include "game/GameScripts.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "paintStage.h"
#include "panels/properties/PropertyEditors.h"
#include "platform/Platform.h"
#include "propertiesStage.h"
#include "world/pack/CustomTexture.h"
#include "world/store/WorldProperties.h"

namespace zx::testing {
namespace {

// Each test gets a fresh stage with one ball. The member order matters: `ball` is made by `stage`,
// so `stage` has to be declared first.
class NumberFields : public ::testing::Test {
protected:
    PropertiesStage stage;
    std::shared_ptr<BallObject> ball = stage.Put({0, 0, 0});
};

TEST_F(NumberFields, ANegativeFractionCanBeTypedOneCharacterAtATime) {
    auto spin = std::make_shared<SpinBehavior>();
    ball->behaviors.push_back(spin);
    stage.Select({ball});
    // The second argument is the text the field shows now, here the speed's starting value. Typing
    // then replaces that text and does not add to it.
    stage.FocusNumber("Speed", "50");
    // The frames between characters make the panel handle each unfinished text: "-" is no number
    // yet, and "-0." and "-0.0" are numbers whose usual form is shorter. If the field rewrote its
    // text from the value each time, the rest could not be typed.
    for (char c : std::string("-0.05")) {
        stage.Type(std::string(1, c));
        stage.Frame(2);
    }
    EXPECT_FLOAT_EQ(spin->speed, -0.05f);
    EXPECT_TRUE(stage.ShowsText("-0.05"));

    stage.FocusNumber("Speed", "-0.05");
    stage.Type("abc");
    stage.Frame(2);
    EXPECT_FLOAT_EQ(spin->speed, -0.05f) << "text that is no number changes nothing";
    EXPECT_TRUE(stage.ShowsText("abc")) << "kept while the field has the keyboard";
    // The newline ends the editing, so the field goes back to showing the property's value.
    stage.Type("\n");
    stage.Frame(2);
    EXPECT_TRUE(stage.ShowsText("-0.05")) << "the value comes back once the field lets go";
}

TEST_F(NumberFields, IntegersAreTruncatedTowardZeroAndHeldInRange) {
    auto score = std::make_shared<ScoreBehavior>();
    ball->behaviors.push_back(score);
    stage.Select({ball});
    struct Case {
        std::string typed;
        int32_t expected;
    };
    // What the field shows at present, which `FocusNumber` needs to find it. It begins as the
    // amount's starting value and is brought up to date after every case.
    std::string shown = "10";
    // Truncation gives -7 for "-7.9", where rounding down would give -8. Values beyond the range
    // stop at its ends. The lowest `int32_t` is spelled as a difference because 2147483648 does
    // not fit an `int`, so it cannot simply be negated.
    for (const Case& c : {Case{"7.9", 7}, Case{"-7.9", -7}, Case{"1e20", std::numeric_limits<int32_t>::max()},
                          Case{"-1e20", std::numeric_limits<int32_t>::min()}, Case{"inf", -2147483647 - 1}}) {
        SCOPED_TRACE(c.typed);
        stage.FocusNumber("Amount", shown);
        stage.Type(c.typed);
        stage.Type("\n");
        stage.Frame(2);
        EXPECT_EQ(score->amount, c.expected);
        // Formatted through `float` to match the text the field draws. For the highest `int32_t`
        // this matters, since 2147483647 becomes 2147483648 as a `float`.
        shown = PropertyEditors::FormatNumber(float(score->amount));
    }
}

/// An on-screen keyboard that the test opens and closes.
class FakeKeyboard : public platform::Keyboard {
public:
    // Counts the calls to `Open`, which is how the test sees that a second field did not open the
    // keyboard again.
    int opened = 0;
    std::string text;
    // Visible even before the first `Open`, so the status alone does not tell whether a field has
    // asked for the keyboard.
    Status status = Status::Visible;
    void Open(const std::string& t, const std::string&, bool) override {
        opened++;
        text = t;
        status = Status::Visible;
    }
    bool Available() const override { return true; }
    Status GetStatus() const override { return status; }
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    void Close() override { status = Status::Canceled; }
};

TEST_F(NumberFields, TheNumberKeyboardAppliesItsTextHoweverItClosesAndOpensOnlyOnce) {
    FakeKeyboard keyboard;
    platform::Platform platform;
    platform.keyboard = &keyboard;
    // The current platform is a plain pointer to a local, so it has to be reset before the test
    // returns.
    platform::Platform::SetCurrent(&platform);
    // Health 40 and speed 50 differ, so each field can be found by the number it shows.
    ball->health = 40;
    auto spin = std::make_shared<SpinBehavior>();
    ball->behaviors.push_back(spin);
    stage.Select({ball});

    stage.TapControl("40");
    EXPECT_EQ(keyboard.opened, 1);
    EXPECT_EQ(keyboard.text, "40");
    stage.TapControl("50");
    EXPECT_EQ(keyboard.opened, 1) << "another field does nothing while the keyboard is open";

    // Changes the text and the status directly, as if the user had typed and then dismissed the
    // keyboard. Even a cancelled keyboard applies its text, and only to the field that opened it:
    // the speed stays at 50.
    keyboard.text = "12.5";
    keyboard.status = platform::Keyboard::Status::Canceled;
    stage.Frame(2);
    EXPECT_EQ(ball->health, 12.5f);
    EXPECT_EQ(spin->speed, 50);
    platform::Platform::SetCurrent(nullptr);
}

TEST(PropertyToggle, ItsCheckBoxGoesByTheLabelBesideIt) {
    PropertiesStage stage;
    std::shared_ptr<BallObject> ball = stage.Put({0, 0, 0});
    stage.Select({ball});
    ASSERT_FALSE(ball->xRay);
    stage.TapControl("X-Ray?");
    EXPECT_TRUE(ball->xRay);
    stage.TapControl("X-Ray?");
    EXPECT_FALSE(ball->xRay);
}

/// An object with one text property, as the panel shows in place of the selection.
class Note final : public PropertiesObject {
public:
    std::string text = "hello";
    const PropertiesObjectType& ObjectType() const override {
        // Static because a reference to it is returned; one instance serves every `Note`.
        static const PropertiesObjectType type("Note", ObjectClass());
        return type;
    }
    PropertyList Properties() override {
        Property p;
        p.id = "txt";
        p.name = [](const GUIStringSet&) { return "Words"; };
        // Getter and setter capture `this`, so a property list must not be used after its `Note`
        // is gone.
        p.getter = [this] { return PropertyValue(text); };
        p.setter = [this](const PropertyValue& v) {
            // A value of another type is ignored and the text stays as it was.
            if (const auto* t = v.TryGet<std::string>()) text = *t;
        };
        p.gui = PropertyGUIs::Text;
        return {p};
    }
};

TEST(PropertyText, WhatIsTypedIsWrittenAsItIsTyped) {
    PropertiesStage stage;
    auto note = std::make_shared<Note>();
    stage.panel->specialSelection = note;
    // Enough frames for the panel to slide open before its field is used.
    stage.Frame(20);
    // Cleared so that the check below can only succeed through the typing.
    stage.editor->unsavedChanges = false;
    stage.FocusNumber("Words", "hello");
    stage.Type("b");
    stage.Frame(2);
    EXPECT_EQ(note->text, "b") << "the selected text is replaced";
    EXPECT_TRUE(stage.editor->unsavedChanges);
    // No newline is sent in this test: the field still has the keyboard, and each change reaches
    // the object all the same.
    stage.Type("ye");
    stage.Frame(2);
    EXPECT_EQ(note->text, "bye");
}

TEST(PropertyTexts, NumbersCaptionsAndPivotsReadAsTheUserExpects) {
    // Spaces around the number are ignored, and a comma counts as a decimal mark.
    EXPECT_EQ(PropertyEditors::ParseFloat(" 1.5 "), 1.5f);
    EXPECT_EQ(PropertyEditors::ParseFloat("2,5"), 2.5f);
    EXPECT_EQ(PropertyEditors::ParseFloat("-1e-2"), -0.01f);
    EXPECT_EQ(PropertyEditors::ParseFloat("1."), 1.0f);
    // "1,000.5" is refused because the comma is not taken as a thousands separator. "1e99" is
    // beyond the range of a `float`, and the words for infinity and not-a-number are refused too.
    for (const char* refused : {"", "-", "abc", "1,000.5", "INF", "NaN", "1e99"})
        EXPECT_FALSE(PropertyEditors::ParseFloat(refused)) << refused;
    {
        platform::Platform commaDevice;
        commaDevice.info.decimalMark = ',';
        platform::Platform::SetCurrent(&commaDevice);
        EXPECT_EQ(PropertyEditors::FormatNumber(-2.5f), "-2,5") << "shown as the device writes numbers";
        EXPECT_EQ(PropertyEditors::ParseFloat("3.25"), 3.25f) << "a point is read on every device";
        // `commaDevice` ends with this block, so the pointer to it must be withdrawn first.
        platform::Platform::SetCurrent(nullptr);
    }

    // A leading underscore, which lets a C++ name begin with a digit, is dropped. Of the rest only
    // the first character keeps its case.
    EXPECT_EQ(PropertyEditors::EnumCaption("_1SHOT"), "1shot");
    EXPECT_EQ(PropertyEditors::EnumCaption("BKGND"), "Bkgnd");

    using P = Pivot::Pos;
    const GUIStringSet& s = GUIPanel::StringSet();
    struct Case {
        Pivot pivot;
        const char* text;
    };
    // The three positions are x, y and z: Max is east, top and north, Min is west, bottom and
    // south, and Center adds nothing. A single compass direction is written out ("West") while two
    // are shortened ("SE"). The vertical word brings its own space, so "Top " ends in one when no
    // direction follows.
    for (const Case& c : {Case{{P::Max, P::Max, P::Min}, "Top SE"}, Case{{P::Center, P::Min, P::Max}, "Bottom North"},
                          Case{{P::Min, P::Center, P::Center}, "West"}, Case{{P::Max, P::Center, P::Max}, "NE"},
                          Case{{P::Center, P::Max, P::Center}, "Top "}, Case{{}, "Center"}})
        EXPECT_EQ(PropertyEditors::PivotText(c.pivot, s), c.text);
}

TEST(PropertyEditorsCover, EveryPropertyOfEveryTypeHasAnEditor) {
    // A game is made in the app alone: nothing a world stores may lack a way to change it.
    PaintPlatform platform(PaintTestFolder("editors"));  // some types load from the asset pack
    PropertiesStage stage;
    std::vector<std::shared_ptr<PropertiesObject>> objects{std::make_shared<WorldProperties>(stage.editor->GetScene()),
                                                           std::make_shared<CustomTexture>(nullptr, false),
                                                           std::make_shared<CustomTexture>(nullptr, true)};
    // A type whose `Create` gives null is skipped here. Behaviors get no such allowance: a null
    // one is added below and fails the check in the loop.
    for (const GameScripts::Types* types :
         {&GameScripts::Sensors(), &GameScripts::Objects(), &GameScripts::EntityTemplates()})
        for (const PropertiesObjectType* type : *types)
            if (auto made = type->Create()) objects.push_back(made);
    for (const BehaviorType* type : GameScripts::AllBehaviors()) objects.push_back(type->Create());
    // Guards against empty type lists, with which the loop below would pass without checking much.
    ASSERT_GT(objects.size(), 40u);
    for (const auto& object : objects) {
        ASSERT_NE(object, nullptr);
        // The editor is resolved for each property, since the kind can depend on the property
        // itself. A failure names the type and the property's id.
        for (const Property& p : object->Properties())
            EXPECT_NE(p.gui.Resolve(p).kind, PropertyGUIKind::Empty) << object->ObjectType().fullName << " " << p.id;
    }
}

}  // namespace
}  // namespace zx::testing
