/*
 * Holds the catalogue of sensors, behaviors and objects, and the templates from which new entities
 * are made. Constant tables of type pointers give both the order and the tab of each entry; the
 * accessors at the end turn them into vectors once, on first use, and hand out references to those
 * same vectors from then on. Templates are type descriptors built here and owned by function
 * statics, each carrying a constructor that assembles an entity with its behaviors, sensor and
 * paint. Pack materials are looked up only when such a constructor runs, not when the template
 * lists are built.
 */
#include "game/GameScripts.h"

#include "game/behaviors/CarryableBehavior.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/CloneBehavior.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/HaloBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/behaviors/LightBehavior.h"
#include "game/behaviors/LookAtBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/MoveWithBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/ReflectorBehavior.h"
#include "game/behaviors/RopeBehavior.h"
#include "game/behaviors/ScaleBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/behaviors/TeleportBehavior.h"
#include "game/behaviors/VisibleBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/PropObject.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/DelaySensor.h"
#include "game/sensors/InCameraSensor.h"
#include "game/sensors/InRangeSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/MotionSensor.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/RandomPulseSensor.h"
#include "game/sensors/TapSensor.h"
#include "game/sensors/ToggleSensor.h"
#include "game/sensors/TouchSensor.h"
#include "world/entities/Entity.h"
#include "world/pack/AssetPack.h"
#include "world/store/Substance.h"

namespace zx {

namespace {

// The values index the vector built in SensorTabs and follow the order of the names in
// SensorTabNames, so all three change together.
enum class SensorTab { Detect, Logic };
// None marks a type that is in the catalogue but on no tab. It must stay last: the values before
// it, 0 to 4, index the tab vectors.
enum class BehaviorTab { Motion, Graphics, Life, Physics, Sound, None };
// Counts the tabs without None, whose own value is also 5 and so lies one past the last tab.
constexpr int kBehaviorTabs = 5;

// A row keeps only the address of its type, so the tables can be set up before the types they
// point at are constructed.
struct SensorLine {
    const PropertiesObjectType* type;
    SensorTab tab;
};
// Keeps the pointer as a BehaviorType, so that AllBehaviors and BehaviorTabs need no cast.
struct BehaviorLine {
    const BehaviorType* type;
    BehaviorTab tab;
};

// Sensors, in picker and catalogue order.
const SensorLine kSensors[] = {
    {&PropertiesObjectType::NONE, SensorTab::Detect},   {&TouchSensor::objectType, SensorTab::Detect},
    {&TapSensor::objectType, SensorTab::Detect},        {&MotionSensor::objectType, SensorTab::Detect},
    {&InRangeSensor::objectType, SensorTab::Detect},    {&InCameraSensor::objectType, SensorTab::Detect},
    {&CheckScoreSensor::objectType, SensorTab::Detect}, {&InputThresholdSensor::objectType, SensorTab::Logic},
    {&ToggleSensor::objectType, SensorTab::Logic},      {&PulseSensor::objectType, SensorTab::Logic},
    {&RandomPulseSensor::objectType, SensorTab::Logic}, {&DelaySensor::objectType, SensorTab::Logic},
};

// Behaviors, in catalogue order; each tab lists its types in this order.
const BehaviorLine kBehaviors[] = {
    {&MoveBehavior::objectType, BehaviorTab::Motion},        {&SpinBehavior::objectType, BehaviorTab::Motion},
    {&LookAtBehavior::objectType, BehaviorTab::Motion},      {&TeleportBehavior::objectType, BehaviorTab::Motion},
    {&MoveWithBehavior::objectType, BehaviorTab::Motion},    {&ScaleBehavior::objectType, BehaviorTab::Motion},
    {&JoystickBehavior::objectType, BehaviorTab::None},      {&VisibleBehavior::objectType, BehaviorTab::Graphics},
    {&LightBehavior::objectType, BehaviorTab::Graphics},     {&HaloBehavior::objectType, BehaviorTab::Graphics},
    {&ReflectorBehavior::objectType, BehaviorTab::Graphics}, {&HurtHealBehavior::objectType, BehaviorTab::Life},
    {&CloneBehavior::objectType, BehaviorTab::Life},         {&ScoreBehavior::objectType, BehaviorTab::Life},
    {&SolidBehavior::objectType, BehaviorTab::Physics},      {&PhysicsBehavior::objectType, BehaviorTab::Physics},
    {&CharacterBehavior::objectType, BehaviorTab::Physics},  {&CarryableBehavior::objectType, BehaviorTab::Physics},
    {&WaterBehavior::objectType, BehaviorTab::Physics},      {&ForceBehavior::objectType, BehaviorTab::Physics},
    {&RopeBehavior::objectType, BehaviorTab::None},          {&SoundBehavior::objectType, BehaviorTab::Sound},
    {&Sound3DBehavior::objectType, BehaviorTab::Sound},
};

// Entity types a sensor's filter can name.
const PropertiesObjectType* const kEntityFilterTypes[] = {
    &Entity::objectType,
    &Substance::objectType,
    &BallObject::objectType,
    &PropObject::objectType,
};

// The object types that world files store.
const PropertiesObjectType* const kObjects[] = {
    &PlayerObject::objectType,
    &BallObject::objectType,
    &PropObject::objectType,
};

// Templates. Pack materials are looked up as the editor shows them; "a copy" is a material of
// the new entity's own, so that recolouring it leaves the pack and other entities alone.

MaterialRef PackMaterial(std::string_view name) {
    return pack::AssetPack::Current().FindMaterial(name, true);
}

MaterialRef ColouredCopy(std::string_view name, Color color) {
    return pack::AssetPack::Current().ColouredCopy(name, color);
}

// Appends without looking for a behavior of the same type already there; the order of the calls is
// the order in the entity's list.
template <class B>
void Add(Entity& entity) {
    entity.behaviors.push_back(std::make_shared<B>());
}

// Fills in a descriptor that has no class of its own: the name is the template's, while `type` is
// the class of entity that `make` builds. `make` is stored here, not run.
PropertiesObjectType Template(std::string name, ObjectClass type, Localizer displayName, Localizer description,
                              std::string icon, PropertiesObjectType::Constructor make) {
    PropertiesObjectType t(std::move(name), type);
    t.displayName = std::move(displayName);
    t.description = std::move(description);
    t.iconName = std::move(icon);
    t.constructor = std::move(make);
    return t;
}

// The common start of the Solid Substance and Glass templates. The default paint is left as
// Substance constructs it; Glass sets its own afterwards.
std::shared_ptr<Substance> SolidSubstance() {
    auto s = std::make_shared<Substance>();
    Add<VisibleBehavior>(*s);
    Add<SolidBehavior>(*s);
    return s;
}

// Some icons and display names are copied out of the behavior and sensor types as the list is
// built, so those types must be constructed before the first call.
std::vector<PropertiesObjectType> MakeEntityTemplates() {
    const ObjectClass substance = ObjectClass::Of<Substance>();
    return {
        Template("Solid Substance", substance, &GUIStringSet::SolidSubstanceName, &GUIStringSet::SolidSubstanceDesc,
                 SolidBehavior::objectType.iconName, [] { return SolidSubstance(); }),
        Template("Water", substance, WaterBehavior::objectType.displayName, &GUIStringSet::WaterSubstanceDesc,
                 WaterBehavior::objectType.iconName,
                 [] {
                     auto s = std::make_shared<Substance>();
                     Add<VisibleBehavior>(*s);
                     Add<WaterBehavior>(*s);
                     // The material goes in as the lookup returns it, not as a coloured copy, so
                     // changing it in place would not be confined to this entity.
                     s->defaultPaint = {nullptr, PackMaterial("WaterBasicDaytime"), 0};
                     return s;
                 }),
        Template("Trigger", substance, &GUIStringSet::TriggerName, &GUIStringSet::TriggerDesc,
                 TouchSensor::objectType.iconName,
                 [] {
                     // Gets a touch sensor but neither VisibleBehavior nor SolidBehavior, unlike
                     // the other substances' visible start.
                     auto s = std::make_shared<Substance>();
                     s->sensor = std::make_shared<TouchSensor>();
                     s->xRay = true;
                     s->defaultPaint = {nullptr, PackMaterial("Invisible"), 0};
                     return s;
                 }),
        Template("Glass", substance, &GUIStringSet::GlassName, &GUIStringSet::GlassDesc, "window-closed-variant",
                 [] {
                     auto s = SolidSubstance();
                     // Alpha 0.25 tints a copy, so each new glass substance can be recoloured by
                     // itself.
                     s->defaultPaint = {nullptr, ColouredCopy("GLASS_overlay", Color(1, 1, 1, 0.25f)), 0};
                     return s;
                 }),
    };
}

// The first two entries start from the stored types and replace only how an object is made. The
// other three are BallObjects under a template name, told apart by their paint, behaviors and
// flags.
std::vector<PropertiesObjectType> MakeObjectTemplates() {
    const ObjectClass ball = ObjectClass::Of<BallObject>();
    return {
        PropertiesObjectType(BallObject::objectType,
                             [] {
                                 auto b = std::make_shared<BallObject>();
                                 // Sets the material alone; the rest of the paint stays as
                                 // BallObject constructs it.
                                 b->paint.material = ColouredCopy("MATTE", Color(1, 0, 0, 1));
                                 Add<VisibleBehavior>(*b);
                                 Add<SolidBehavior>(*b);
                                 return b;
                             }),
        PropertiesObjectType(PropObject::objectType,
                             [] {
                                 auto p = std::make_shared<PropObject>();
                                 p->paint.material = ColouredCopy("GLOSSY", Color::White());
                                 Add<ScaleBehavior>(*p);
                                 Add<VisibleBehavior>(*p);
                                 Add<SolidBehavior>(*p);
                                 return p;
                             }),
        Template("Empty", ball, &GUIStringSet::EmptyName, &GUIStringSet::EmptyDesc, "scan-helper",
                 [] {
                     // No behavior is added here; the half-transparent red paint is all that sets
                     // it up.
                     auto b = std::make_shared<BallObject>();
                     b->paint = {nullptr, ColouredCopy("MATTE_overlay", Color(1, 0, 0, 0.5f)), 0};
                     return b;
                 }),
        Template("Light", ball, LightBehavior::objectType.displayName, &GUIStringSet::LightObjectDesc,
                 LightBehavior::objectType.iconName,
                 [] {
                     auto b = std::make_shared<BallObject>();
                     b->paint = {nullptr, ColouredCopy("GLASS_overlay", Color(1, 1, 1, 0.25f)), 0};
                     b->xRay = true;
                     Add<LightBehavior>(*b);
                     return b;
                 }),
        Template("Reflector", ball, ReflectorBehavior::objectType.displayName,
                 ReflectorBehavior::objectType.description, ReflectorBehavior::objectType.iconName,
                 [] {
                     // Has ReflectorBehavior alone, without the visible and solid behaviors of the
                     // plain ball.
                     auto b = std::make_shared<BallObject>();
                     b->paint.material = ColouredCopy("METAL", Color::White());
                     Add<ReflectorBehavior>(*b);
                     return b;
                 }),
    };
}

// The result points into `owned`, which must outlive it and never grow, since a reallocation would
// leave the pointers dangling. Passing a temporary would compile and dangle at once.
template <class T>
std::vector<const T*> Pointers(const std::vector<T>& owned) {
    std::vector<const T*> out;
    out.reserve(owned.size());
    for (const T& t : owned) out.push_back(&t);
    return out;
}

// T appears only in the result, so callers must name it; the row type and N are deduced from the
// table.
template <class T, size_t N>
std::vector<const T*> Column(const auto(&lines)[N]) {
    std::vector<const T*> out;
    for (const auto& line : lines) out.push_back(line.type);
    return out;
}

}  // namespace

// `owned` comes first because `templates` points into it. Both last for the run, so a template
// pointer may be kept.
const GameScripts::Types& GameScripts::EntityTemplates() {
    static const std::vector<PropertiesObjectType> owned = MakeEntityTemplates();
    static const Types templates = Pointers(owned);
    return templates;
}

// The first entry is PropertiesObjectType::NONE, so the list also offers the choice of no sensor.
const GameScripts::Types& GameScripts::Sensors() {
    static const Types sensors = Column<PropertiesObjectType>(kSensors);
    return sensors;
}

const std::vector<GameScripts::Types>& GameScripts::SensorTabs() {
    static const std::vector<Types> tabs = [] {
        // One list for each SensorTab value; a further tab needs a larger size here, or its index
        // would run past the end.
        std::vector<Types> out(2);
        for (const auto& line : kSensors) out[size_t(line.tab)].push_back(line.type);
        return out;
    }();
    return tabs;
}

// Includes the types whose tab is None, which BehaviorTabs leaves out: 23 here against 21 on the
// tabs.
const GameScripts::Behaviors& GameScripts::AllBehaviors() {
    static const Behaviors behaviors = Column<BehaviorType>(kBehaviors);
    return behaviors;
}

const std::vector<GameScripts::Behaviors>& GameScripts::BehaviorTabs() {
    static const std::vector<Behaviors> tabs = [] {
        std::vector<Behaviors> out(kBehaviorTabs);
        // Skipping None is also what keeps the index in range: its value, 5, equals the size of
        // `out`.
        for (const auto& line : kBehaviors)
            if (line.tab != BehaviorTab::None) out[size_t(line.tab)].push_back(line.type);
        return out;
    }();
    return tabs;
}

// The Empty, Light and Reflector templates need no entry, because the objects they make are
// BallObjects.
const GameScripts::Types& GameScripts::Objects() {
    static const Types objects(std::begin(kObjects), std::end(kObjects));
    return objects;
}

// The same ownership as in EntityTemplates: the descriptors first, then the pointers to them.
const GameScripts::Types& GameScripts::ObjectTemplates() {
    static const std::vector<PropertiesObjectType> owned = MakeObjectTemplates();
    static const Types templates = Pointers(owned);
    return templates;
}

// Differs from Objects: Entity and Substance can be named by a filter, while PlayerObject is not
// offered.
const GameScripts::Types& GameScripts::EntityFilterTypes() {
    static const Types types(std::begin(kEntityFilterTypes), std::end(kEntityFilterTypes));
    return types;
}

// Names stand in the order of BehaviorTab, so that name i belongs to list i of BehaviorTabs; None
// has no name. Built anew on each call, so the result follows the text set passed in.
std::vector<std::string> GameScripts::BehaviorTabNames(const GUIStringSet& strings) {
    return {std::string(strings.BehaviorsMotion()), std::string(strings.BehaviorsGraphics()),
            std::string(strings.BehaviorsLife()), std::string(strings.BehaviorsPhysics()),
            std::string(strings.BehaviorsSound())};
}

// Pairs with SensorTabs by position in the same way, Detect before Logic.
std::vector<std::string> GameScripts::SensorTabNames(const GUIStringSet& strings) {
    return {std::string(strings.SensorsDetect()), std::string(strings.SensorsLogic())};
}

}  // namespace zx
