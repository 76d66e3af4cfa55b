// The catalogue: stored names, their order and tabs, lookups by name, and that every type makes
// objects of itself with its properties in file order.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/gui/Fonts.h"
#include "engine/render/Material.h"
#include "game/GameScripts.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/ReflectorBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "platform/Platform.h"
#include "ui/GUIIconSet.h"
#include "ui/texts/Language.h"
#include "world/entities/Entity.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"
#include "world/pack/CustomTexture.h"
#include "world/store/Substance.h"
#include "world/store/WorldProperties.h"

namespace zx {
namespace {

// Takes any list of pointers to types, plain ones and behavior types alike, and keeps the list's
// order, so a comparison of the result checks order as well as content. The pointers are followed
// unchecked, so a list may hold no null.
std::vector<std::string> Names(const auto& types) {
    std::vector<std::string> out;
    for (const auto* t : types) out.push_back(t->fullName);
    return out;
}

// Keeps the order in which the object hands out its properties, so two objects with the same ids
// in another order give different results.
std::vector<std::string> Ids(PropertiesObject& object) {
    std::vector<std::string> out;
    for (const Property& p : object.Properties()) out.push_back(p.id);
    return out;
}

// An icon tab of an enumeration shows an icon of the panels' icon set, found by its field name.
void ExpectIconTabsInIconSet(PropertiesObject& object, const char* type) {
    for (const Property& p : object.Properties()) {
        // Args gives null for a property whose editor is of another kind, and such a property has
        // no icons to look up.
        const EnumIconsArgs* a = p.gui.Args<EnumIconsArgs>();
        if (!a) continue;
        for (const std::string& icon : a->icons) {
            // An expectation that doesn't stop the loop, so one run names each missing icon with
            // its type and property.
            EXPECT_NE(GUIIconSet::Standard().Find(icon), nullptr) << type << " " << p.id << ": " << icon;
        }
    }
}

TEST(CatalogueTypes, FindsExactNamesOnly) {
    const auto& sensors = GameScripts::Sensors();
    // Compared by address: the lookup has to return the shared NONE itself, not another type of
    // the same name.
    EXPECT_EQ(GameScripts::FindTypeWithName(sensors, "None"), &PropertiesObjectType::NONE);
    EXPECT_EQ(GameScripts::FindTypeWithName(sensors, "Rand. Pulse")->fullName, "Rand. Pulse");
    // Near misses of "Pulse" and "Rand. Pulse": a small first letter, a small letter in the second
    // word, a space at the end. A lookup that ignored case or trimmed its input would find
    // something here.
    for (const char* miss : {"", "pulse", "Rand. pulse", "Pulse "})
        EXPECT_EQ(GameScripts::FindTypeWithName(sensors, miss), nullptr) << miss;
    // Joystick is in no tab, yet worlds that hold it read it.
    const BehaviorType* joystick = GameScripts::FindTypeWithName(GameScripts::AllBehaviors(), "Joystick");
    // Stops here on null, because a null pointer would also be counted zero times in each tab and
    // the next check would pass for nothing.
    ASSERT_NE(joystick, nullptr);
    for (const auto& tab : GameScripts::BehaviorTabs()) EXPECT_EQ(std::ranges::count(tab, joystick), 0);
    EXPECT_EQ(Names(GameScripts::EntityFilterTypes()),
              (std::vector<std::string>{"Anything", "Substance", "Ball", "Prop"}));
    EXPECT_EQ(Names(GameScripts::Objects()), (std::vector<std::string>{"Player", "Ball", "Prop"}));
}

TEST(CatalogueTypes, ListsTypesInOrderAndTabByTab) {
    // Whole lists are compared, so a type that is added, removed or moved fails here until the
    // expected list is changed in the same place.
    EXPECT_EQ(Names(GameScripts::Sensors()),
              (std::vector<std::string>{"None", "Touch", "Tap", "Motion", "In Range", "In Camera", "Check Score",
                                        "Threshold", "Toggle", "Pulse", "Rand. Pulse", "Delay"}));
    // The second tab repeats the last five names of the full list above, in the same order.
    EXPECT_EQ(Names(GameScripts::SensorTabs()[1]),
              (std::vector<std::string>{"Threshold", "Toggle", "Pulse", "Rand. Pulse", "Delay"}));
    EXPECT_EQ(Names(GameScripts::AllBehaviors()),
              (std::vector<std::string>{"Move",     "Spin",    "Look At", "Teleport", "Move With", "Scale",
                                        "Joystick", "Visible", "Light",   "Halo",     "Reflector", "Hurt/Heal",
                                        "Clone",    "Score",   "Solid",   "Physics",  "Character", "Carryable",
                                        "Water",    "Force",   "Rope",    "Sound",    "3D Sound"}));
    const auto& tabs = GameScripts::BehaviorTabs();
    // The tabs are read by index up to 4 below, so a wrong count has to end the test before that.
    ASSERT_EQ(tabs.size(), 5u);
    // Of the first tab only the size is checked. The expected sizes, 6 + 4 + 3 + 6 + 2, make 21
    // against 23 names in the full list, so a behavior can be readable by name without standing in
    // a tab.
    EXPECT_EQ(tabs[0].size(), 6u);
    EXPECT_EQ(Names(tabs[1]), (std::vector<std::string>{"Visible", "Light", "Halo", "Reflector"}));
    EXPECT_EQ(Names(tabs[2]), (std::vector<std::string>{"Hurt/Heal", "Clone", "Score"}));
    EXPECT_EQ(Names(tabs[3]),
              (std::vector<std::string>{"Solid", "Physics", "Character", "Carryable", "Water", "Force"}));
    EXPECT_EQ(Names(tabs[4]), (std::vector<std::string>{"Sound", "3D Sound"}));
    const GUIStringSet& english = ActiveStrings();
    // The names run parallel to the tabs: the second, "Graphics", heads the tab that starts with
    // Visible. They come from the string set passed in, so the expected words hold for the active
    // language.
    EXPECT_EQ(GameScripts::BehaviorTabNames(english),
              (std::vector<std::string>{"Motion", "Graphics", "Life", "Physics", "Sound"}));
}

TEST(CatalogueTypes, EachTypeHasItsIconRuleAndTexts) {
    // Who may carry a behavior: every entity, dynamic ones, dynamic ones but the player, or
    // substances alone. Each is told apart by a substance, a ball and the player.
    enum Rule { Any, Dynamic, NotPlayer, SubstanceOnly };
    // One row per type. The name is the key for the lookup, and longDescription says whether a
    // long text must exist; false means that there must be none.
    struct Case {
        const char* name;
        const char* icon;
        Rule rule;
        bool longDescription;
    } behaviors[] = {
        {"Move", "arrow-right-bold-box-outline", Dynamic, true},
        {"Spin", "format-rotate-90", Dynamic, true},
        {"Look At", "compass", Dynamic, true},
        {"Teleport", "send", Dynamic, true},
        {"Move With", "move-resize-variant", Dynamic, true},
        {"Scale", "resize", NotPlayer, true},
        {"Joystick", "joystick", NotPlayer, false},
        {"Visible", "eye", NotPlayer, false},
        {"Light", "lightbulb-on", Any, true},
        {"Halo", "blur", Any, true},
        {"Reflector", "mirror", Any, true},
        {"Hurt/Heal", "heart", Dynamic, true},
        {"Clone", "content-copy", NotPlayer, true},
        {"Score", "counter", Any, false},
        {"Solid", "wall", NotPlayer, false},
        {"Physics", "soccer", NotPlayer, true},
        {"Character", "human", NotPlayer, true},
        {"Carryable", "coffee", NotPlayer, true},
        {"Water", "water", SubstanceOnly, true},
        {"Force", "rocket", Dynamic, true},
        {"Rope", "lasso", Dynamic, false},
        {"Sound", "volume-high", Any, true},
        {"3D Sound", "headphones", Dynamic, true},
    };
    const GUIStringSet& english = ActiveStrings();
    // The probes are built bare, with no scene or world around them, as a rule looks at nothing
    // but the entity it is given.
    Substance substance;
    BallObject ball;
    PlayerObject player;
    for (const Case& c : behaviors) {
        const BehaviorType* t = GameScripts::FindTypeWithName(GameScripts::AllBehaviors(), c.name);
        // Ends the test at a name that isn't found, since each check below follows the pointer.
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->iconName, c.icon) << c.name;
        // No rule in the table shuts out a substance, so this one holds for each row.
        EXPECT_TRUE(t->rule(substance)) << c.name;
        // Worked through for two rows: Scale is NotPlayer, so the ball may carry it and the player
        // may not. Water is SubstanceOnly, so both are refused.
        EXPECT_EQ(t->rule(ball), c.rule != SubstanceOnly) << c.name;
        EXPECT_EQ(t->rule(player), c.rule == Any || c.rule == Dynamic) << c.name;
        // Compared as two booleans, so a long text that turns up where the table says false fails
        // just like one that is missing.
        EXPECT_EQ(!t->LongDescription(english).empty(), c.longDescription) << c.name;
        EXPECT_FALSE(t->Description(english).empty()) << c.name;
    }
    // The sensors reuse the same row type, but their rule column is only a filler: the loop below
    // never reads it.
    Case sensors[] = {
        {"None", "cancel", Any, false},
        {"Touch", "vector-combine", Any, true},
        {"Tap", "gesture-tap", Any, true},
        {"Motion", "speedometer", Any, true},
        {"In Range", "radar", Any, true},
        {"In Camera", "eye", Any, true},
        {"Check Score", "code-greater-than-or-equal", Any, false},
        {"Threshold", "altimeter", Any, true},
        {"Toggle", "toggle-switch", Any, true},
        {"Pulse", "pulse", Any, true},
        {"Rand. Pulse", "progress-question", Any, true},
        {"Delay", "timer", Any, true},
    };
    for (const Case& c : sensors) {
        const PropertiesObjectType* t = GameScripts::FindTypeWithName(GameScripts::Sensors(), c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_EQ(t->iconName, c.icon) << c.name;
        EXPECT_EQ(!t->LongDescription(english).empty(), c.longDescription) << c.name;
    }
    // The counterpart of Names for icon names. It is generic because the lists below may hold
    // pointers to different kinds of type.
    auto icons = [](const auto& types) {
        std::vector<std::string> out;
        for (const auto* t : types) out.push_back(t->iconName);
        return out;
    };
    EXPECT_EQ(icons(GameScripts::Objects()),
              (std::vector<std::string>{"human-greeting", "circle-outline", "traffic-cone"}));
    // In step with the names Anything, Substance, Ball and Prop. Anything and Ball share one icon,
    // so an icon name alone doesn't identify a filter type.
    EXPECT_EQ(icons(GameScripts::EntityFilterTypes()),
              (std::vector<std::string>{"circle-outline", "cube-outline", "circle-outline", "traffic-cone"}));
    EXPECT_EQ(icons(GameScripts::EntityTemplates()),
              (std::vector<std::string>{"wall", "water", "vector-combine", "window-closed-variant"}));
    EXPECT_EQ(icons(GameScripts::ObjectTemplates()),
              (std::vector<std::string>{"circle-outline", "traffic-cone", "scan-helper", "lightbulb-on", "mirror"}));
    // The indexes used from here on rely on the order of the templates, which the template test
    // below pins by name: entity template 1 is Water, object templates 3 and 4 are Light and
    // Reflector.
    EXPECT_EQ(GameScripts::EntityTemplates()[1]->DisplayName(english), "Water");
    EXPECT_EQ(GameScripts::ObjectTemplates()[3]->DisplayName(english), "Light");
    // The template has no text of its own here: it must give the same description as the behavior
    // it is named after.
    EXPECT_EQ(GameScripts::ObjectTemplates()[4]->Description(english),
              ReflectorBehavior::objectType.Description(english));
    EXPECT_EQ(GameScripts::SensorTabNames(english), (std::vector<std::string>{"Detect", "Logic"}));
}

TEST(CatalogueTypes, EveryTypeMakesItselfWithItsPropertiesInFileOrder) {
    // The ids are listed in the order the object must hand them out. Pulse and Delay hold the same
    // four, but Pulse starts with sta and Delay ends with it, so a swap of the two orders is
    // caught.
    struct Case {
        const char* name;
        std::vector<std::string> ids;
    } sensors[] = {
        {"Check Score", {"cmp", "thr"}},
        {"Threshold", {"thr", "inp"}},
        {"Toggle", {"sta", "ofi", "oni"}},
        {"Pulse", {"sta", "oft", "ont", "inp"}},
        {"Rand. Pulse", {"oft", "ont"}},
        {"Delay", {"inp", "oft", "ont", "sta"}},
        {"Touch", {"fil", "vel", "dir"}},
        {"In Range", {"fil", "dis"}},
        {"Tap", {"dis"}},
        {"Motion", {"vel", "ang", "dir"}},
        {"In Camera", {"dis"}},
    };
    for (const Case& c : sensors) {
        const PropertiesObjectType* t = GameScripts::FindTypeWithName(GameScripts::Sensors(), c.name);
        ASSERT_NE(t, nullptr) << c.name;
        auto sensor = t->CreateAs<Sensor>();
        // An empty result means that the type made nothing or made something that isn't a sensor.
        // Either way there is no object for the checks below.
        ASSERT_TRUE(sensor) << c.name;
        // Compared by address: the new object must report the very catalogue entry that made it,
        // not one that merely has the same name.
        EXPECT_EQ(&sensor->ObjectType(), t);
        EXPECT_EQ(Ids(*sensor), c.ids) << c.name;
        ExpectIconTabsInIconSet(*sensor, c.name);
    }
    // Lists just what a behavior adds to the two properties that all of them share. An empty list,
    // as for Solid and Visible, therefore still expects two ids.
    Case behaviors[] = {
        {"Move", {"vel", "dir"}},
        {"Spin", {"vel", "axi"}},
        {"Look At", {"vel", "dir", "fro", "rot"}},
        {"Teleport", {"loc", "rel"}},
        {"Move With", {"par", "fro"}},
        {"Scale", {"sca"}},
        {"Joystick", {"vel", "dir", "alg"}},
        {"Hurt/Heal", {"num", "rat", "ran"}},
        {"Clone", {"loc", "rel"}},
        {"Score", {"num"}},
        {"Solid", {}},
        {"Physics", {"den", "gra"}},
        {"Character", {"den"}},
        {"Carryable", {"ths", "tha"}},
        {"Water", {"den"}},
        {"Force", {"fmo", "ima", "sto", "mag", "dir"}},
        {"Rope", {"obj", "col", "wid", "len", "phy"}},
        {"Visible", {}},
        {"Light", {"siz", "col", "int", "sha"}},
        {"Halo", {"siz", "col"}},
        {"Reflector", {"siz", "int", "upd"}},
        {"Sound", {"dat", "pmo", "vol", "fin", "fou"}},
        {"3D Sound", {"dat", "pmo", "smo", "vol", "dis"}},
    };
    for (const Case& c : behaviors) {
        const BehaviorType* t = GameScripts::FindTypeWithName(GameScripts::AllBehaviors(), c.name);
        ASSERT_NE(t, nullptr) << c.name;
        auto behavior = t->CreateAs<EntityBehavior>();
        ASSERT_TRUE(behavior) << c.name;
        EXPECT_EQ(&behavior->BehaviorObjectType(), t) << c.name;
        // The shared ids come first and the behavior's own follow: for Move the expected list
        // becomes tar, con, vel, dir.
        std::vector<std::string> ids{"tar", "con"};
        ids.insert(ids.end(), c.ids.begin(), c.ids.end());
        EXPECT_EQ(Ids(*behavior), ids) << c.name;
        ExpectIconTabsInIconSet(*behavior, c.name);
        EXPECT_FALSE(t->iconName.empty());
        EXPECT_FALSE(t->DisplayName(ActiveStrings()).empty());
    }
}

TEST(CatalogueTypes, TemplatesMakeOrdinaryEntitiesWithMaterialsOfTheirOwn) {
    platform::Platform platform;
    platform.folders.resources = ZUMBRIX_RESOURCES;
    // Made current before the first template is asked for an object. What is stored is the address
    // of a local, so the platform has to outlive each use of it in this test.
    platform::Platform::SetCurrent(&platform);
    auto behaviorNames = [](const Entity& e) {
        std::vector<std::string> out;
        for (const auto& b : e.behaviors) out.push_back(b->BehaviorObjectType().fullName);
        return out;
    };

    // Besides the names this fixes the positions, which the rest of the test uses to pick single
    // templates.
    EXPECT_EQ(Names(GameScripts::EntityTemplates()),
              (std::vector<std::string>{"Solid Substance", "Water", "Trigger", "Glass"}));
    EXPECT_EQ(Names(GameScripts::ObjectTemplates()),
              (std::vector<std::string>{"Ball", "Prop", "Empty", "Light", "Reflector"}));
    for (const PropertiesObjectType* t : GameScripts::EntityTemplates()) {
        auto s = t->CreateAs<Substance>();
        ASSERT_TRUE(s) << t->fullName;
        // A template is a recipe rather than a type: what "Glass" makes reports "Substance", and
        // the template's name is not found in it.
        EXPECT_EQ(s->ObjectType().fullName, "Substance") << "stored under the substance's own name";
    }
    auto trigger = GameScripts::EntityTemplates()[2]->CreateAs<Substance>();
    EXPECT_TRUE(trigger->xRay);
    EXPECT_EQ(trigger->sensor->ObjectType().fullName, "Touch");
    EXPECT_TRUE(trigger->defaultPaint.overlay);
    // The entity is a temporary that lives until the end of this statement. That is long enough,
    // because the lambda returns copies of the names.
    EXPECT_EQ(behaviorNames(*GameScripts::EntityTemplates()[1]->CreateAs<Entity>()),
              (std::vector<std::string>{"Visible", "Water"}));

    for (const PropertiesObjectType* t : GameScripts::ObjectTemplates()) {
        auto o = t->CreateAs<ObjectEntity>();
        ASSERT_TRUE(o) << t->fullName;
        // Five templates, but two types of object: Empty, Light and Reflector also come out as a
        // ball or a prop that is set up in a special way.
        EXPECT_TRUE(o->ObjectType().fullName == "Ball" || o->ObjectType().fullName == "Prop") << t->fullName;
    }
    auto light = GameScripts::ObjectTemplates()[3]->CreateAs<BallObject>();
    // The whole list is compared, so a light carries this one behavior and nothing else, not even
    // Visible.
    EXPECT_EQ(behaviorNames(*light), (std::vector<std::string>{"Light"}));
    EXPECT_TRUE(light->xRay);
    EXPECT_EQ(behaviorNames(*GameScripts::ObjectTemplates()[1]->CreateAs<Entity>()),
              (std::vector<std::string>{"Scale", "Visible", "Solid"}));

    auto one = GameScripts::ObjectTemplates()[0]->CreateAs<BallObject>();
    auto two = GameScripts::ObjectTemplates()[0]->CreateAs<BallObject>();
    // Both materials must be there: their addresses are compared next, and the first is then read
    // through its pointer.
    ASSERT_TRUE(one->paint.material && two->paint.material);
    EXPECT_NE(one->paint.material, two->paint.material) << "recolouring one leaves the other alone";
    EXPECT_EQ(one->paint.material->GetColor("_Color"), Color(1, 0, 0, 1));
    // Taken back before the local platform goes out of scope, or later tests would find a dangling
    // pointer.
    platform::Platform::SetCurrent(nullptr);
}

TEST(CatalogueTypes, EveryTypeHasAPictureOfItsOwn) {
    // Each type a picker or the properties panel shows; templates share the picture of the type
    // they are made from, so they are left out.
    std::vector<const PropertiesObjectType*> types = {&Substance::objectType, &WorldProperties::objectType,
                                                      &CustomTexture::objectType, &PropertiesObjectType::NONE};
    for (const PropertiesObjectType* t : GameScripts::Objects()) types.push_back(t);
    for (const PropertiesObjectType* t : GameScripts::Sensors()) types.push_back(t);
    for (const BehaviorType* t : GameScripts::AllBehaviors()) types.push_back(t);
    gui::FontSet& fonts = gui::FontSet::Shared();
    const GUIIconSet& icons = GUIIconSet::Standard();
    std::set<std::string> shown;
    for (const PropertiesObjectType* t : types) {
        // Goes by name, so a type listed twice is checked once. NONE is such a case: it is put in
        // by hand above and comes again with the sensors.
        if (!shown.insert(t->fullName).second) continue;
        gui::Image image = icons.TypeIcon(t->iconName);
        // A type's picture is either a texture drawn for it or the name of a glyph in the icon
        // font. The two need different checks.
        if (image.texture) {
            // Drawn: it has ink and clear space both.
            bool ink = false, clear = false;
            for (int y = 0; y < image.texture->Height(); y += 2)
                for (int x = 0; x < image.texture->Width(); x += 2) {
                    // Alpha is the top byte of the pixel, so 0xFF000000 gives 255 and counts as
                    // ink. Values from 1 to 200, as on soft edges, count as neither ink nor clear.
                    uint32_t alpha = image.texture->Pixel(x, y) >> 24;
                    ink |= alpha > 200, clear |= alpha == 0;
                }
            // A picture filled to its edges fails for want of clear space and a blank one for want
            // of ink. Looking at each second column and row is enough to tell.
            EXPECT_TRUE(ink && clear) << t->fullName;
            continue;
        }
        // An unknown icon name would show up as the generic object icon, so that icon counts as a
        // failure here.
        EXPECT_NE(image.icon, icons.objectType.icon) << t->fullName << " shows the generic icon";
        // Glyphs can be looked up only when the icon font is there; without it the test still
        // checks the names.
        if (fonts.HasIcons()) {
            EXPECT_NE(fonts.IconGlyph(image.icon), 0u) << t->fullName << ": " << image.icon;
        }
    }
    // Types that name one icon share its picture; icons of different names never look alike.
    std::map<std::string, std::string> iconOfPicture;
    for (const PropertiesObjectType* t : types) {
        gui::Image image = icons.TypeIcon(t->iconName);
        // emplace keeps the first entry for a picture. In Camera and Visible both name "eye": the
        // second insert isn't fresh, but the stored name is equal, so it passes. Two different
        // names leading to one picture would fail.
        auto [it, fresh] = iconOfPicture.emplace(image.icon, t->iconName);
        EXPECT_TRUE(fresh || it->second == t->iconName) << t->iconName << " and " << it->second << " look alike";
    }
}

}  // namespace
}  // namespace zx
