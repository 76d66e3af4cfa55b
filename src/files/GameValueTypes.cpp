// The values the game's sensors and behaviors store, registered with the stored value types, and
// the catalogue's types as world files name them.
#include "files/ValueXml.h"
#include "files/WorldTypes.h"
#include "game/GameScripts.h"
#include "game/behaviors/ForceBehavior.h"
#include "game/behaviors/JoystickBehavior.h"
#include "game/behaviors/SoundBehavior.h"
#include "game/objects/PropObject.h"
#include "game/sensors/ActivatedSensor.h"
#include "game/sensors/CheckScoreSensor.h"
#include "game/sensors/InputThresholdSensor.h"
#include "world/pack/CustomTexture.h"

namespace zx {

// The member names belong to the file format: Write and Read must use the same ones, or saved
// inputs no longer read back.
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

// Filters are read into a shared_ptr, not a plain value as Input is, because they are registered
// below as kinds of the base S::Filter. The same holds for the three filters that follow.
template <>
struct XmlContent<ActivatedSensor::EntityFilter> {
    static void Write(const ActivatedSensor::EntityFilter& f, XmlElement& e) {
        WriteMember(e, "entityRef", f.entityRef);
    }
    static std::shared_ptr<ActivatedSensor::EntityFilter> Read(const XmlElement& e) {
        auto f = std::make_shared<ActivatedSensor::EntityFilter>();
        ReadMember(e, "entityRef", f->entityRef);
        return f;
    }
};

template <>
struct XmlContent<ActivatedSensor::EntityTypeFilter> {
    static void Write(const ActivatedSensor::EntityTypeFilter& f, XmlElement& e) {
        const PropertiesObjectType* type = f.EntityType();
        // A filter without a type is written as one for Entity, so the member always names a type
        // and the file needs no special case for none.
        WriteMember(e, "_entityType", type ? type : &Entity::objectType);
    }
    // Older files named the member without its underscore. The type is kept by name and found
    // when the filter is first used; a filter without one passes anything.
    static std::shared_ptr<ActivatedSensor::EntityTypeFilter> Read(const XmlElement& e) {
        // Starting from Entity's name covers a file with neither member. The current spelling is
        // looked at after the old one, so its name is the one that stays when a file has both.
        std::string name = Entity::objectType.fullName;
        for (const char* member : {"entityType", "_entityType"})
            if (const XmlElement* t = e.Child(member)) ReadMember(*t, "fullName", name);
        auto f = std::make_shared<ActivatedSensor::EntityTypeFilter>();
        // An empty name in the file also falls back to Entity. Just the name is stored here; no
        // type is looked up, so an unknown name raises no error at this point.
        f->SetStoredName(name.empty() ? Entity::objectType.fullName : name);
        return f;
    }
};

template <>
struct XmlContent<ActivatedSensor::TagFilter> {
    static void Write(const ActivatedSensor::TagFilter& f, XmlElement& e) { WriteMember(e, "tag", f.tag); }
    static std::shared_ptr<ActivatedSensor::TagFilter> Read(const XmlElement& e) {
        auto f = std::make_shared<ActivatedSensor::TagFilter>();
        ReadMember(e, "tag", f->tag);
        // Refused while reading, so a tag of NUM_TAGS or more never leaves this function in a
        // filter. The largest tag accepted is NUM_TAGS - 1.
        if (f->tag >= NUM_TAGS) throw ValueFormatError("a tag above 7");
        return f;
    }
};

template <>
struct XmlContent<ActivatedSensor::MultipleTagFilter> {
    static void Write(const ActivatedSensor::MultipleTagFilter& f, XmlElement& e) {
        WriteMember(e, "tagBits", f.tagBits);
    }
    static std::shared_ptr<ActivatedSensor::MultipleTagFilter> Read(const XmlElement& e) {
        auto f = std::make_shared<ActivatedSensor::MultipleTagFilter>();
        ReadMember(e, "tagBits", f->tagBits);
        return f;
    }
};

// Teaches `codecs` the game's own value types. It has to run before values of these types are read
// or written through the same `codecs`. A new filter needs both an XmlContent specialization above
// and a line here.
void RegisterGameValueTypes(ValueCodecs& codecs) {
    using S = ActivatedSensor;
    // Each filter is registered with its base and two names, while the plain values below take
    // one. These strings must stay as they are for existing files to be understood.
    codecs.RegisterExplicit<S::Filter, S::EntityFilter>("ActivatedSensor+EntityFilter", "EntityFilter");
    codecs.RegisterExplicit<S::Filter, S::EntityTypeFilter>("ActivatedSensor+EntityTypeFilter", "EntityTypeFilter");
    codecs.RegisterExplicit<S::Filter, S::TagFilter>("ActivatedSensor+TagFilter", "TagFilter");
    codecs.RegisterExplicit<S::Filter, S::MultipleTagFilter>("ActivatedSensor+MultipleTagFilter", "MultipleTagFilter");
    codecs.Register<ForceBehavior::ForceBehaviorMode>("ForceBehaviorMode");
    codecs.Register<InputThresholdSensor::Input>("Input");
    codecs.Register<InputThresholdSensor::Inputs>("ArrayOfInput");
    codecs.Register<JoystickBehavior::JoystickAlignment>("JoystickAlignment");
    codecs.Register<CheckScoreSensor::AboveOrBelow>("AboveOrBelow");
    codecs.Register<CustomTexture::CustomFilter>("CustomFilter");
    codecs.Register<ObjectAlignment>("ObjectAlignment");
    codecs.Register<PlayMode>("PlayMode");
    codecs.Register<SpatialSoundMode>("SpatialSoundMode");
    // A filter names its entity type among those a filter may name.
    codecs.typeNames = [](std::string_view name) -> const PropertiesObjectType* {
        // The lookup runs at each call, not at registration, and searches just the entity filter
        // types, so a type that exists elsewhere in the catalogue is not found by this function.
        return GameScripts::FindTypeWithName(GameScripts::EntityFilterTypes(), name);
    };
}

// Builds a new value at each call, with objects, sensors and behaviors taken from GameScripts, so
// a type added to those lists needs no change here.
WorldTypes WorldTypes::FromCatalogue() {
    WorldTypes types;
    types.objects = GameScripts::Objects();
    types.sensors = GameScripts::Sensors();
    types.behaviors = GameScripts::AllBehaviors();
    return types;
}

}  // namespace zx
