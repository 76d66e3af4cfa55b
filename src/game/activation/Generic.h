// The pairing of a data class with its play-time component class: GenericSensor<S, C> and
// GenericEntityBehavior<B, C> make a C on a scene object and hand it their data.
#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "world/entities/EntityBehavior.h"
#include "world/entities/Sensor.h"

namespace zx {

template <class S, class C>
class GenericSensor : public Sensor, public std::enable_shared_from_this<S> {
public:
    Component& MakeComponent(SceneObject& object) override {
        C& c = object.AddComponent<C>();
        c.Init(std::static_pointer_cast<S>(this->shared_from_this()));
        return c;
    }

private:
    GenericSensor() = default;
    friend S;
};

template <class B, class C>
class GenericEntityBehavior : public EntityBehavior, public std::enable_shared_from_this<B> {
public:
    Component& MakeComponent(SceneObject& object) override {
        C& c = object.AddComponent<C>();
        c.Init(std::static_pointer_cast<B>(this->shared_from_this()));
        return c;
    }

private:
    GenericEntityBehavior() = default;
    friend B;
};

}  // namespace zx
