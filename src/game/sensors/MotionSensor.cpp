/*
 * Tests the speed, spin and direction of the entity's Rigidbody in each Update and adds or removes
 * the empty activator to match. Nothing is remembered between updates, so the sensor goes off in
 * the first one where a test fails.
 */
#include "game/sensors/MotionSensor.h"

#include <glm/gtc/constants.hpp>

#include "engine/physics/Rigidbody.h"

namespace zx {

const PropertiesObjectType MotionSensor::objectType = [] {
    PropertiesObjectType t("Motion", ObjectClass::Of<MotionSensor>());
    t.displayName = &GUIStringSet::MotionName;
    t.description = &GUIStringSet::MotionDesc;
    t.longDescription = &GUIStringSet::MotionLongDesc;
    t.iconName = "speedometer";
    return t;
}();

PropertyList MotionSensor::Properties() {
    return Property::JoinProperties(
        {
            Field("vel", &GUIStringSet::PropMinVelocity, &MotionSensor::minVelocity, PropertyGUIs::Float),
            Field("ang", &GUIStringSet::PropMinAngularVelocity, &MotionSensor::minAngularVelocity, PropertyGUIs::Float),
            Field("dir", &GUIStringSet::PropDirection, &MotionSensor::direction, PropertyGUIs::TargetDirectionFilter),
        },
        Sensor::Properties());
}

void MotionSensorComponent::Update() {
    const Rigidbody* body = Object().GetComponent<Rigidbody>();
    if (!body) {
        RemoveActivator(kEmptyActivator);
        return;
    }
    Vec3 velocity = body->Velocity();
    // The angular velocity is in radians per second and the setting in degrees: a spin of 2
    // becomes about 114.6.
    float degrees = glm::length(body->AngularVelocity()) * glm::degrees(1.0f);
    // Both minimums are inclusive, so a minimum of 0 lets a body at rest pass that test.
    bool moving = glm::length(velocity) >= sensor->minVelocity && degrees >= sensor->minAngularVelocity &&
                  sensor->direction.MatchesDirection(Object(), velocity);
    if (moving)
        AddActivator(kEmptyActivator);
    else
        RemoveActivator(kEmptyActivator);
}

}  // namespace zx
