// The values the game's sensors and behaviors store, registered with the stored value types, and
// the catalogue's types as world files name them.
#include "files/ValueXml.h"
#include "files/WorldTypes.h"
#include "game/GameScripts.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/InputThresholdSensor.h"

namespace zx {

template <>
struct XmlContent<InputThresholdSensor::Input> {
    static constexpr bool structured = true;
    static void Write(const InputThresholdSensor::Input& v, XmlElement& e) {
        WriteMember(e, "entityRef", v.entityRef);
        WriteMember(e, "negative", v.negative);
    }
    static InputThresholdSensor::Input Read(const XmlElement& e) {
        InputThresholdSensor::Input v;
        ReadMember(e, "entityRef", v.entityRef);
        ReadMember(e, "negative", v.negative);
        return v;
    }
};

void RegisterGameValueTypes(ValueCodecs& codecs) {
    codecs.Register<InputThresholdSensor::Input>("Input");
    codecs.Register<InputThresholdSensor::Inputs>("ArrayOfInput");
    codecs.Register<JoystickBehavior::JoystickAlignment>("JoystickAlignment");
    codecs.Register<CheckScoreSensor::AboveOrBelow>("AboveOrBelow");
    // A filter names its entity type among those a filter may name.
    codecs.typeNames = [](std::string_view name) -> const PropertiesObjectType* {
        return GameScripts::FindTypeWithName(GameScripts::EntityFilterTypes(), name);
    };
}

WorldTypes WorldTypes::FromCatalogue() {
    WorldTypes types;
    types.objects = GameScripts::Objects();
    types.sensors = GameScripts::Sensors();
    types.behaviors = GameScripts::AllBehaviors();
    return types;
}

}  // namespace zx
