// The pickers: types, tags, behaviors with their target, entities in the view, targets, filters
// and pivots. Each is driven by taps and read back by what it hands to its handler.
#include <algorithm>

#include <gtest/gtest.h>

#include "barStage.h"
#include "game/GameScripts.h"
#include "game/objects/PlayerObject.h"
#include "panels/pickers/EntityPickerGUI.h"
#include "panels/pickers/FilterGUI.h"
#include "panels/pickers/NewBehaviorGUI.h"
#include "panels/pickers/PivotGUI.h"
#include "panels/pickers/TagPickerGUI.h"
#include "panels/pickers/TargetGUI.h"
#include "panels/pickers/TypePickerGUI.h"
#include "panels/properties/PropertiesGUI.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"

namespace zx::testing {
namespace {

using Entities = std::vector<std::shared_ptr<Entity>>;

// Opens each picker on a test stage, taps it as a user would and compares what its handler
// received with what is expected. A test sets the picker's public fields right after opening it,
// runs frames so that the controls it looks up are drawn with those settings, and only then taps.
// Handlers write into locals captured by reference, so these locals have to outlive the picker.
// The lookup below yields null once a component has left the GUI object, which is how the tests
// tell that a picker has closed or that another one has taken over.
template <class T>
T* Find() {
    return GUIPanel::GUIObject()->GetComponent<T>();
}

// Keeps the order of the types, so a whole tab can be compared with a list of strings. Each
// pointer is dereferenced, so the list must hold no null.
std::vector<std::string> Names(const std::vector<const PropertiesObjectType*>& types) {
    std::vector<std::string> names;
    for (const auto* t : types) names.push_back(t->fullName);
    return names;
}

TEST(TypePicker, HelpUnfoldsWithoutPickingAndAnEntryPicksAndCloses) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    auto& picker = s.Open<TypePickerGUI>();
    const PropertiesObjectType* picked = nullptr;
    picker.categoryNames = {"Only"};
    // One inner list per caption: a single category holding two types, of which just the first is
    // expected to have a long description.
    picker.categories = {{&Substance::objectType, &Entity::objectType}};
    // Keeps the address and not a copy, so the check after the pick proves that the very same type
    // object was handed over.
    picker.handler = [&](const PropertiesObjectType& type) { picked = &type; };
    s.Frame(2);
    EXPECT_FALSE(s.Shows("Only")) << "one caption draws no tabs";
    const std::string longText = Substance::objectType.LongDescription(t);
    // An empty description would make the checks for shown and hidden text meaningless, so the
    // test stops here if there is none.
    ASSERT_FALSE(longText.empty());
    EXPECT_FALSE(s.ShowsText(longText));
    EXPECT_EQ(s.Count(BarIcon(GUIPanel::IconSet().helpCircle)), 1) << "only the type with a long description has help";

    // The help icon sits within an entry that is itself tappable. The null check after this tap
    // shows that asking for help does not count as choosing the type.
    s.TapControl(BarIcon(GUIPanel::IconSet().helpCircle));
    EXPECT_TRUE(s.ShowsText(longText));
    EXPECT_EQ(picked, nullptr);
    s.TapControl(BarIcon(GUIPanel::IconSet().helpCircle));
    EXPECT_FALSE(s.ShowsText(longText)) << "folds again";

    s.TapText(Entity::objectType.DisplayName(t));
    EXPECT_EQ(picked, &Entity::objectType);
    EXPECT_EQ(Find<TypePickerGUI>(), nullptr);
}

TEST(TagPicker, SingleModePicksOneAndMultipleModeAnswersWhenClosed) {
    BarStage s;
    const GUIIconSet& icons = GUIPanel::IconSet();
    std::vector<int> answers;
    auto& single = s.Open<TagPickerGUI>();
    // In single mode the answer is the tag's index, not a bit mask: tapping icon 5 answers 5,
    // where a mask would be 32. The list of int widens the uint8_t so that it compares directly
    // with the expected numbers.
    single.handler = [&](uint8_t tag) { answers.push_back(tag); };
    s.Frame(2);
    s.TapControl(BarIcon(icons.tagIcons[5]));
    EXPECT_EQ(answers, std::vector<int>{5});
    EXPECT_EQ(Find<TagPickerGUI>(), nullptr);

    // One round in multiple mode: the bits set at the start, the icons tapped in order, and the
    // mask expected on closing.
    struct Case {
        uint8_t preset;
        std::vector<int> taps;
        int answer;
    };
    // Without taps the preset comes back unchanged, and an empty mask is still reported. In the
    // last case bit 0 starts set, so tapping 0 clears it, 7 adds 128 and 2 adds 4, which gives
    // 0b10000100, or 132.
    for (const Case& c : {Case{0b100, {}, 0b100}, Case{0, {}, 0}, Case{0b1, {0, 7, 2}, 0b10000100}}) {
        answers.clear();
        auto& multi = s.Open<TagPickerGUI>();
        multi.multiple = true;
        multi.multiSelection = c.preset;
        multi.handler = [&](uint8_t bits) { answers.push_back(bits); };
        s.Frame(2);
        EXPECT_TRUE(s.Shows(std::string(GUIPanel::StringSet().Done()))) << "a title row with Done";
        for (int tag : c.taps) s.TapControl(BarIcon(icons.tagIcons[size_t(tag)]));
        EXPECT_TRUE(answers.empty()) << "nothing before it closes";
        // Escape counts as an answer in this mode, not as a cancel: the handler gets the mask
        // exactly once, when the picker goes.
        s.PressKey("Escape");
        EXPECT_EQ(answers, std::vector<int>{c.answer});
    }
}

TEST(EntityPicker, PutsTheSelectionAsideAndGivesItBack) {
    BarStage s;
    const GUIIconSet& icons = GUIPanel::IconSet();
    // The entity picker changes this panel while it is open, so the panel has to exist before the
    // first pick; its two flags are checked during and after.
    auto& properties = s.Open<PropertiesGUI>();
    auto a = s.PutBall({0.5f, 0.5f, 0.5f}), b = s.PutBall({3.5f, 0.5f, 0.5f});
    s.Block({6, 0, 0});
    // Fills both layers of the selection: the face is selected and then stored, and the tap that
    // follows puts ball a in the current layer. The restore is thus tested on two things held in
    // different places.
    s.editor->SelectFace({6, 0, 0}, 3);
    s.editor->StoreSelection();
    s.TapThing(EditorSelectable::Marker(a));
    const auto before = s.editor->GetSelectionState();

    std::vector<Entities> answers;
    // Opens a picker with the given permissions and lets one frame pass so that it takes over the
    // selection. All rounds append to the same list of answers, so the expected size grows from
    // round to round.
    auto open = [&](bool allowNone, bool allowMultiple, bool allowNull) -> EntityPickerGUI& {
        auto& picker = s.OpenBar<EntityPickerGUI>();
        picker.allowNone = allowNone, picker.allowMultiple = allowMultiple, picker.allowNull = allowNull;
        picker.handler = [&](const Entities& e) { answers.push_back(e); };
        s.Frame();
        return picker;
    };
    open(false, false, false);
    EXPECT_FALSE(s.editor->SomethingIsSelected()) << "picking starts from nothing";
    EXPECT_FALSE(properties.normallyOpen);
    EXPECT_TRUE(properties.freezeUpdates);
    EXPECT_TRUE(s.ShowsText(std::string(GUIPanel::StringSet().PickObjectInstruction())));
    EXPECT_FALSE(s.Shows(BarIcon(icons.done))) << "none is not allowed";
    // Selects through the editor directly, because the picker reads its candidates from the
    // editor's selection. Two are selected here although one is the limit: the count is still
    // displayed, but there is no button to confirm it.
    s.editor->SelectThing(EditorSelectable::Marker(a));
    s.editor->SelectThing(EditorSelectable::Marker(b));
    s.Frame();
    EXPECT_TRUE(s.ShowsText(GUIPanel::StringSet().PickObjectCount(2)));
    EXPECT_FALSE(s.Shows(BarIcon(icons.done))) << "one at most";
    // Closing is a cancel: the handler stays silent, the panel's flags go back and the earlier
    // selection returns.
    s.TapControl(BarIcon(icons.close));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(properties.normallyOpen);
    EXPECT_FALSE(properties.freezeUpdates);
    // Giving the selection back must not leave a pending change behind, or the properties panel
    // would take it for a new selection by the user.
    EXPECT_FALSE(s.editor->selectionChanged);
    auto after = s.editor->GetSelectionState();
    EXPECT_EQ(after.selectMode, before.selectMode);
    // The two are ball a in the current layer and the face in the stored one; ball b, selected
    // only during the pick, is not among them.
    EXPECT_EQ(s.editor->IterateSelected().size(), 2u);
    EXPECT_TRUE(s.editor->IsAddSelected(EditorSelectable::Marker(a)));
    EXPECT_TRUE(s.editor->IsStoredSelected(EditorSelectable::Face({6, 0, 0}, 3)));

    open(true, true, true);
    EXPECT_TRUE(s.Shows(BarIcon(icons.done))) << "an empty pick is allowed";
    // Choosing none answers with a list of one null pointer. Handlers can therefore tell this
    // choice from confirming with nothing selected, which is why size and content are checked
    // separately.
    s.TapControl(std::string(GUIPanel::StringSet().EntityPickNone()));
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_EQ(answers[0].size(), 1u) << "one empty entry, not an empty collection";
    EXPECT_EQ(answers[0][0], nullptr);

    open(true, true, false);
    s.editor->SelectThing(EditorSelectable::Marker(a));
    s.editor->SelectThing(EditorSelectable::Marker(b));
    s.Frame();
    s.TapControl(BarIcon(icons.done));
    ASSERT_EQ(answers.size(), 2u);
    // The comparison is ordered, so the answer has to list the entities in the order in which they
    // were selected.
    EXPECT_EQ(answers[1], (Entities{a, b}));
    EXPECT_TRUE(s.editor->IsAddSelected(EditorSelectable::Marker(a)));
    EXPECT_FALSE(s.editor->IsAddSelected(EditorSelectable::Marker(b))) << "the user's own selection is back";
}

TEST(NewBehavior, OffersWhatTheTargetMayCarryAndMakesBehaviorsWithIt) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    const GUIIconSet& icons = GUIPanel::IconSet();
    s.Open<PropertiesGUI>();
    auto ball = s.PutBall({0.5f, 0.5f, 0.5f});
    auto player = s.PutBall<PlayerObject>({3.5f, 0.5f, 0.5f});
    const auto& tabs = GameScripts::BehaviorTabs();

    // No entity being edited and no target are set, so this first panel starts on the caption for
    // the own entity and with an unfiltered type list.
    auto& panel = s.Open<NewBehaviorGUI>();
    panel.voxelArray = s.editor;
    std::vector<std::shared_ptr<PropertiesObject>> made;
    // Calls Create on the type it is handed. The target chosen in the panel must already be built
    // into what that type creates, since nothing in this handler sets it.
    panel.handler = [&](const PropertiesObjectType& type) { made.push_back(type.Create()); };
    s.Frame(2);
    ASSERT_NE(panel.typePicker.Get(), nullptr);
    ASSERT_EQ(panel.typePicker->categories.size(), tabs.size());
    for (size_t i = 0; i < tabs.size(); i++)
        EXPECT_EQ(panel.typePicker->categories[i].size(), tabs[i].size()) << "several selected: everything";
    EXPECT_TRUE(s.ShowsText(t.TargetEntity(t.EntityRefSelf())));

    // The player, picked in the view.
    auto pick = [&](const std::function<void()>& choose) {
        // Rebuilds the caption of the target row from the panel's present state, with activators
        // before a named target and the own entity as the fallback. The same helper thus works for
        // each pick in turn, whatever the previous one left behind.
        s.TapText(t.TargetEntity(panel.targetEntityIsActivator ? std::string(t.EntityActivators())
                                 : panel.targetEntity          ? panel.targetEntity->ToString(t)
                                                               : std::string(t.EntityRefSelf())));
        ASSERT_NE(panel.entityPicker.Get(), nullptr);
        EXPECT_TRUE(panel.holdOpen);
        // The panel stays alive during the pick, since it has to receive the answer. It is moved
        // past the right edge of the screen instead of being closed.
        EXPECT_GE(panel.panelRect.x, GUIPanel::scaledScreenArea.width) << "out of sight while picking";
        choose();
    };
    pick([&] {
        s.TapThing(EditorSelectable::Marker(player));
        s.TapControl(BarIcon(icons.done));
    });
    EXPECT_EQ(panel.targetEntity.Get(), player.get());
    // The hold is released when the panel next runs, so a frame has to pass before the flag is
    // checked.
    s.Frame();
    EXPECT_FALSE(panel.holdOpen);
    const auto& offered = panel.typePicker->categories;
    // Types are filtered within their tabs and no tab is dropped, so index 3 means the same tab
    // here as in the full list it is compared with below.
    ASSERT_EQ(offered.size(), 5u) << "every tab keeps its place";
    auto motion = Names(offered[0]);
    EXPECT_EQ(std::count(motion.begin(), motion.end(), "Scale"), 0);
    // Without this check, a tab that had lost all its types would also pass the test for the
    // missing one.
    EXPECT_FALSE(motion.empty());
    EXPECT_EQ(Names(offered[3]), std::vector<std::string>{"Force"});

    pick([&] { s.TapControl(std::string(t.EntityActivators())); });
    EXPECT_TRUE(panel.targetEntityIsActivator);
    EXPECT_EQ(panel.typePicker->categories[3].size(), tabs[3].size()) << "activators may be anything";

    // A behavior made now acts on the activators.
    s.Frame();
    // The first type of the first tab can be relied on here because activators leave the list
    // unfiltered.
    s.TapText(tabs[0][0]->DisplayName(t));
    ASSERT_EQ(made.size(), 1u);
    auto behavior = std::dynamic_pointer_cast<EntityBehavior>(made[0]);
    ASSERT_NE(behavior, nullptr);
    EXPECT_TRUE(behavior->targetEntityIsActivator);
    EXPECT_EQ(Find<NewBehaviorGUI>(), nullptr);
    EXPECT_EQ(Find<TypePickerGUI>(), nullptr) << "the embedded picker goes with it";

    // Picking the edited entity itself is no target.
    auto& own = s.Open<NewBehaviorGUI>();
    own.voxelArray = s.editor;
    own.self = ball;
    // Starts from a target other than the own entity, so that the reset to null after picking the
    // ball is a visible change.
    own.targetEntity = player.get();
    own.handler = [&](const PropertiesObjectType& type) { made.push_back(type.Create()); };
    s.Frame(2);
    s.TapText(t.TargetEntity(player->ToString(t)));
    s.TapThing(EditorSelectable::Marker(ball));
    s.TapControl(BarIcon(icons.done));
    s.Frame();
    EXPECT_EQ(own.targetEntity.Get(), nullptr);
    EXPECT_FALSE(own.targetEntityIsActivator);
    EXPECT_TRUE(s.ShowsText(t.TargetEntity(t.EntityRefSelf())));
    s.TapText(tabs[0][0]->DisplayName(t));
    ASSERT_EQ(made.size(), 2u);
    auto plain = std::dynamic_pointer_cast<EntityBehavior>(made[1]);
    ASSERT_NE(plain, nullptr);
    // Null together with a cleared activator flag is how a behavior says that it acts on its own
    // entity.
    EXPECT_EQ(plain->targetEntity.GetEntity(), nullptr);
    EXPECT_FALSE(plain->targetEntityIsActivator);
}

TEST(TargetPicker, DirectionsAxesAndTheOtherChoices) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    // The settings of one round, the captions tapped in order, and the direction expected. The
    // handler must fire exactly once however many taps there are.
    struct Case {
        bool alwaysWorld, allowVertical, allowNull;
        std::vector<std::string> taps;
        int direction;  // NO_DIRECTION for an answer without direction
    };
    const std::string world(t.TargetWorld()), local(t.TargetLocal());
    // The switch between world and local only changes what the next direction means. Local then
    // North gives NORTH with LOCAL_BIT added, while local, world, Up gives plain UP because going
    // back to world drops the bit.
    for (const Case& c : {Case{false, true, false, {std::string(t.North())}, Target::NORTH},
                          Case{false, true, false, {local, std::string(t.North())}, Target::NORTH | Target::LOCAL_BIT},
                          Case{false, true, false, {local, world, std::string(t.Up())}, Target::UP},
                          Case{true, true, false, {std::string(t.West())}, Target::WEST},
                          Case{false, false, false, {std::string(t.TargetRandom())}, Target::RANDOM},
                          Case{false, false, true, {std::string(t.TargetAny())}, Target::NO_DIRECTION}}) {
        std::vector<Target> answers;
        auto& picker = s.Open<TargetGUI>();
        picker.voxelArray = s.editor;
        picker.alwaysWorld = c.alwaysWorld, picker.allowVertical = c.allowVertical,
        picker.allowNullTarget = c.allowNull;
        picker.handler = [&](const Target& target) { answers.push_back(target); };
        s.Frame(2);
        // Names the last caption tapped in any failure message, so that the failing round can be
        // recognised.
        SCOPED_TRACE(c.taps.back());
        EXPECT_EQ(s.Shows(world), !c.alwaysWorld);
        EXPECT_EQ(s.Shows(std::string(t.Down())), c.allowVertical);
        EXPECT_EQ(s.Shows(std::string(t.TargetAny())), c.allowNull);
        EXPECT_TRUE(s.ShowsText(std::string(t.NorthLetter()))) << "the compass";
        for (const std::string& tap : c.taps) s.TapControl(tap);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].direction, c.direction);
        EXPECT_EQ(answers[0].entityRef.GetEntity(), nullptr);
        EXPECT_EQ(Find<TargetGUI>(), nullptr);
    }

    // An object: the target picker hands over to an entity picker and closes.
    s.Open<PropertiesGUI>();
    auto ball = s.PutBall({0.5f, 0.5f, 0.5f});
    std::vector<Target> answers;
    auto& picker = s.Open<TargetGUI>();
    picker.voxelArray = s.editor;
    picker.handler = [&](const Target& target) { answers.push_back(target); };
    s.Frame(2);
    s.TapControl(std::string(t.TargetPickObject()));
    // The picker reference is dead from here on. The handler has to travel on to the entity
    // picker, which delivers the answer after the target picker is gone.
    EXPECT_EQ(Find<TargetGUI>(), nullptr);
    ASSERT_NE(Find<EntityPickerGUI>(), nullptr);
    s.Frame();
    s.TapThing(EditorSelectable::Marker(ball));
    s.TapControl(BarIcon(GUIPanel::IconSet().done));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].entityRef.GetEntity(), ball.get());
}

TEST(FilterDialog, EachChoiceMakesItsFilterThroughTheFollowUpPicker) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    s.Open<PropertiesGUI>();
    std::vector<std::shared_ptr<ActivatedSensor::Filter>> answers;
    // Opens the dialog on a given filter, where null means that there is none yet. Each round
    // needs a new dialog because it closes once a choice is made.
    auto open = [&](std::shared_ptr<ActivatedSensor::Filter> current) {
        auto& dialog = s.Open<FilterGUI>();
        dialog.title = t.FilterByTitle();
        dialog.current = std::move(current);
        dialog.voxelArray = s.editor;
        dialog.handler = [&](std::shared_ptr<ActivatedSensor::Filter> f) { answers.push_back(std::move(f)); };
        s.Frame(2);
    };

    // An old single-tag filter presets the tag picker, and closing it gives a multiple-tag one.
    open(std::make_shared<ActivatedSensor::TagFilter>(3));
    s.TapControl(std::string(t.FilterTags()));
    EXPECT_EQ(Find<FilterGUI>(), nullptr);
    auto* tags = Find<TagPickerGUI>();
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->multiSelection, 1 << 3);
    EXPECT_EQ(tags->title, t.FilterTagsTitle());
    s.Frame();
    s.TapControl(std::string(t.Done()));
    ASSERT_EQ(answers.size(), 1u);
    auto* multi = dynamic_cast<ActivatedSensor::MultipleTagFilter*>(answers[0].get());
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->tagBits, 1 << 3);

    open(nullptr);
    s.TapControl(std::string(t.AnythingName()));
    ASSERT_EQ(answers.size(), 2u);
    auto* anything = dynamic_cast<ActivatedSensor::EntityTypeFilter*>(answers[1].get());
    ASSERT_NE(anything, nullptr);
    // There is no separate filter class for anything: it is a type filter on the base entity type,
    // so its text is that type's display name.
    EXPECT_EQ(anything->ToString(t), Entity::objectType.DisplayName(t));

    open(nullptr);
    s.TapControl(std::string(t.FilterSpecificObject()));
    ASSERT_NE(Find<EntityPickerGUI>(), nullptr);
    s.Frame();
    s.TapControl(BarIcon(GUIPanel::IconSet().close));
    // Two answers are left from the earlier rounds, so an unchanged size means that the cancel
    // reported nothing.
    EXPECT_EQ(answers.size(), 2u) << "leaving the entity picker changes nothing";

    open(nullptr);
    s.TapControl(std::string(t.FilterActiveBehavior()));
    auto* types = Find<TypePickerGUI>();
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->title, t.FilterActiveBehaviorTitle());
    EXPECT_EQ(types->categoryNames, GameScripts::BehaviorTabNames(t));
    s.Frame();
    const BehaviorType* first = GameScripts::BehaviorTabs()[0][0];
    s.TapText(first->DisplayName(t));
    ASSERT_EQ(answers.size(), 3u);
    // The filter is recognised by its text alone, which has to match the name of the behavior that
    // was tapped.
    EXPECT_EQ(answers[2]->ToString(t), first->DisplayName(t));
}

TEST(PivotDialog, ReportsEveryChangeAndNoneForTheSelectedCell) {
    BarStage s;
    const GUIStringSet& t = GUIPanel::StringSet();
    std::vector<Pivot> answers;
    auto& dialog = s.Open<PivotGUI>();
    dialog.title = "Pivot";
    dialog.handler = [&](Pivot p) { answers.push_back(p); };
    s.Frame(2);
    // Tapping the cell that is already chosen must not report, so the list stays empty until a
    // real change.
    s.Tap(s.FirstControl(std::string(t.Center())).Center());
    EXPECT_TRUE(answers.empty()) << "already the centre";
    s.TapControl(std::string(t.North()));
    s.TapControl(std::string(t.Bottom()));
    ASSERT_EQ(answers.size(), 2u);
    // The fields run x, y, z: North sets z to Max, and Bottom then sets y to Min while keeping
    // that z. Each report carries the whole pivot, not just the axis that changed.
    EXPECT_EQ(answers[0], (Pivot{Pivot::Pos::Center, Pivot::Pos::Center, Pivot::Pos::Max}));
    EXPECT_EQ(answers[1], (Pivot{Pivot::Pos::Center, Pivot::Pos::Min, Pivot::Pos::Max}));
    s.TapControl(std::string(t.Done()));
    EXPECT_EQ(Find<PivotGUI>(), nullptr);
    EXPECT_EQ(answers.size(), 2u) << "closing reports nothing";
}

}  // namespace
}  // namespace zx::testing
