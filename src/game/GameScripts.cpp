#include "game/GameScripts.h"

#include "game/behaviors/CarryableBehavior.h"
#include "game/behaviors/CharacterBehavior.h"
#include "game/behaviors/CloneBehavior.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/HurtHealBehavior.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/behaviors/LookAtBehavior.h"
#include "game/behaviors/MoveBehavior.h"
#include "game/behaviors/MoveWithBehavior.h"
#include "game/behaviors/PhysicsBehavior.h"
#include "game/behaviors/RopeBehavior.h"
#include "game/behaviors/ScaleBehavior.h"
#include "game/behaviors/ScoreBehavior.h"
#include "game/behaviors/SolidBehavior.h"
#include "game/behaviors/SpinBehavior.h"
#include "game/behaviors/TeleportBehavior.h"
#include "game/behaviors/WaterBehavior.h"
#include "game/objects/BallObject.h"
#include "game/objects/PlayerObject.h"
#include "game/objects/PropObject.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/DelaySensor.h"
#include "game/sensors/InRangeSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "game/sensors/PulseSensor.h"
#include "game/sensors/RandomPulseSensor.h"
#include "game/sensors/ToggleSensor.h"
#include "game/sensors/TouchSensor.h"
#include "world/entities/Entity.h"
#include "world/store/Substance.h"

namespace zx {

namespace {

enum class SensorTab { Detect, Logic };
enum class BehaviorTab { Motion, Graphics, Life, Physics, Sound, None };
constexpr int kBehaviorTabs = 5;

struct SensorLine {
    const PropertiesObjectType* type;
    SensorTab tab;
};
struct BehaviorLine {
    const BehaviorType* type;
    BehaviorTab tab;
};

// Sensors, in picker and catalogue order.
const SensorLine kSensors[] = {
    {&PropertiesObjectType::NONE, SensorTab::Detect},
    {&TouchSensor::objectType, SensorTab::Detect},
    // Tap and Motion come here.
    {&InRangeSensor::objectType, SensorTab::Detect},
    // In Camera comes here.
    {&CheckScoreSensor::objectType, SensorTab::Detect},
    {&InputThresholdSensor::objectType, SensorTab::Logic},
    {&ToggleSensor::objectType, SensorTab::Logic},
    {&PulseSensor::objectType, SensorTab::Logic},
    {&RandomPulseSensor::objectType, SensorTab::Logic},
    {&DelaySensor::objectType, SensorTab::Logic},
};

// Behaviors, in catalogue order; each tab lists its types in this order.
const BehaviorLine kBehaviors[] = {
    {&MoveBehavior::objectType, BehaviorTab::Motion},
    {&SpinBehavior::objectType, BehaviorTab::Motion},
    {&LookAtBehavior::objectType, BehaviorTab::Motion},
    {&TeleportBehavior::objectType, BehaviorTab::Motion},
    {&MoveWithBehavior::objectType, BehaviorTab::Motion},
    {&ScaleBehavior::objectType, BehaviorTab::Motion},
    {&JoystickBehavior::objectType, BehaviorTab::None},
    // Visible, Light, Halo and Reflector (Graphics) come here.
    {&HurtHealBehavior::objectType, BehaviorTab::Life},
    {&CloneBehavior::objectType, BehaviorTab::Life},
    {&ScoreBehavior::objectType, BehaviorTab::Life},
    {&SolidBehavior::objectType, BehaviorTab::Physics},
    {&PhysicsBehavior::objectType, BehaviorTab::Physics},
    {&CharacterBehavior::objectType, BehaviorTab::Physics},
    {&CarryableBehavior::objectType, BehaviorTab::Physics},
    {&WaterBehavior::objectType, BehaviorTab::Physics},
    {&ForceBehavior::objectType, BehaviorTab::Physics},
    {&RopeBehavior::objectType, BehaviorTab::None},
    // Sound and 3D Sound (Sound) come here.
};

// Entity types a sensor's filter can name; Ball and Prop follow.
const PropertiesObjectType* const kEntityFilterTypes[] = {
    &Entity::objectType,
    &Substance::objectType,
};

// The substance templates follow once Visible, Solid and Water exist, and the objects with
// their templates once the objects do.

template <class T, size_t N>
std::vector<const T*> Column(const auto(&lines)[N]) {
    std::vector<const T*> out;
    for (const auto& line : lines) out.push_back(line.type);
    return out;
}

}  // namespace

const GameScripts::Types& GameScripts::EntityTemplates() {
    static const Types templates;
    return templates;
}

const GameScripts::Types& GameScripts::Sensors() {
    static const Types sensors = Column<PropertiesObjectType>(kSensors);
    return sensors;
}

const std::vector<GameScripts::Types>& GameScripts::SensorTabs() {
    static const std::vector<Types> tabs = [] {
        std::vector<Types> out(2);
        for (const auto& line : kSensors) out[size_t(line.tab)].push_back(line.type);
        return out;
    }();
    return tabs;
}

const GameScripts::Behaviors& GameScripts::AllBehaviors() {
    static const Behaviors behaviors = Column<BehaviorType>(kBehaviors);
    return behaviors;
}

const std::vector<GameScripts::Behaviors>& GameScripts::BehaviorTabs() {
    static const std::vector<Behaviors> tabs = [] {
        std::vector<Behaviors> out(kBehaviorTabs);
        for (const auto& line : kBehaviors)
            if (line.tab != BehaviorTab::None) out[size_t(line.tab)].push_back(line.type);
        return out;
    }();
    return tabs;
}

const GameScripts::Types& GameScripts::Objects() {
    static const Types objects{&PlayerObject::objectType, &BallObject::objectType, &PropObject::objectType};
    return objects;
}

const GameScripts::Types& GameScripts::ObjectTemplates() {
    static const Types templates;
    return templates;
}

const GameScripts::Types& GameScripts::EntityFilterTypes() {
    static const Types types(std::begin(kEntityFilterTypes), std::end(kEntityFilterTypes));
    return types;
}

std::vector<std::string> GameScripts::BehaviorTabNames(const GUIStringSet& strings) {
    return {std::string(strings.BehaviorsMotion()), std::string(strings.BehaviorsGraphics()),
            std::string(strings.BehaviorsLife()), std::string(strings.BehaviorsPhysics()),
            std::string(strings.BehaviorsSound())};
}

std::vector<std::string> GameScripts::SensorTabNames(const GUIStringSet& strings) {
    return {std::string(strings.SensorsDetect()), std::string(strings.SensorsLogic())};
}

}  // namespace zx
