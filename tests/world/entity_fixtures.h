// Small entity, sensor and behavior classes for the tests of the entity and property model, and
// a fixture that starts each test in the editor with an empty table of entity ids.
#pragma once

#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/scene/SceneObject.h"
#include "world/entities/DynamicEntity.h"
#include "world/entities/EditedEntity.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/EntityReference.h"
#include "world/entities/ObjectEntity.h"
#include "world/entities/Sensor.h"
#include "world/entities/Target.h"

namespace zx::test {

/// A dynamic entity whose editor marker is a flag.
class Crate : public DynamicEntity {
public:
    static const PropertiesObjectType objectType;

    bool alive = true;
    int editorUpdates = 0;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
    Vec3 PositionInEditor() const override { return {}; }
    bool AliveInEditor() const override { return alive; }
    void SetHighlight(Vec4) override {}
    void UpdateEntityEditor() override { editorUpdates++; }
};
inline const PropertiesObjectType Crate::objectType = [] {
    PropertiesObjectType t("Crate", ObjectClass::Of<Crate>());
    t.displayName = [](const GUIStringSet&) { return std::string("Wooden crate"); };
    return t;
}();

/// An entity that is not dynamic, for the rules.
class Marker : public Entity {
public:
    static const PropertiesObjectType objectType;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
    Vec3 PositionInEditor() const override { return {}; }
    bool AliveInEditor() const override { return true; }
    void SetHighlight(Vec4) override {}
};
inline const PropertiesObjectType Marker::objectType("Marker", ObjectClass::Of<Marker>());

/// The smallest placeable object.
class Pebble : public ObjectEntity {
public:
    EntityPlayComponent* InitEntitySceneObject(VoxelArray&, bool) override { return nullptr; }
};

/// An editor marker that counts its redraws.
class CountingMarker : public ObjectMarkerBase {
public:
    int updates = 0;
    void UpdateMarker() override { updates++; }
};

/// A behavior shaped like a mover: a speed, a direction target and a second entity. It counts
/// the calls of its speed setter and keeps one deprecated property.
class Mover : public EntityBehavior {
public:
    static const BehaviorType objectType;

    float speed = 1;
    Target toward{Target::NORTH};
    EntityReference other;
    int speedSets = 0;
    int otherSets = 0;
    float oldScale = 0;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override {
        return Property::JoinProperties(EntityBehavior::Properties(),
                                        {
                                            Computed<Mover>(
                                                "vel", {}, [](Mover& m) { return m.speed; },
                                                [](Mover& m, float v) {
                                                    m.speed = v;
                                                    m.speedSets++;
                                                },
                                                PropertyGUIs::Float),
                                            Field("dir", {}, &Mover::toward, PropertyGUIs::Target),
                                            Computed<Mover>(
                                                "oth", {}, [](Mover& m) { return m.other; },
                                                [](Mover& m, const EntityReference& r) {
                                                    m.other = r;
                                                    m.otherSets++;
                                                },
                                                PropertyGUIs::EntityReference),
                                        });
    }
    PropertyList DeprecatedProperties() override { return {Field("old", {}, &Mover::oldScale, PropertyGUIs::Float)}; }
    Component& MakeComponent(SceneObject& object) override { return object.AddComponent<Component>(); }
};
inline const BehaviorType Mover::objectType("Mover", ObjectClass::Of<Mover>());

/// A sensor with a reference to an entity and a number.
class Watcher : public Sensor {
public:
    static const PropertiesObjectType objectType;

    EntityReference watched;
    int threshold = 1;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override {
        return {
            Field("ent", {}, &Watcher::watched, PropertyGUIs::EntityReference),
            Field("thr", {}, &Watcher::threshold, PropertyGUIs::Int),
        };
    }
    Component& MakeComponent(SceneObject& object) override { return object.AddComponent<Component>(); }
};
inline const PropertiesObjectType Watcher::objectType("Watcher", ObjectClass::Of<Watcher>());

/// Each test starts as in the editor after a world has loaded: an empty id table, references
/// resolving, no entity in the panel, and GUIDs from a seeded source.
class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        EntityReference::ResetEntityIds();
        EntityReference::DoneLoadingEntities();
        EntityReference::SetGuidSource(&guids);
        EditedEntity::Set(nullptr);
    }
    void TearDown() override {
        EntityReference::SetGuidSource(nullptr);
        EditedEntity::Set(nullptr);
    }

    Random guids{42};
};

}  // namespace zx::test
