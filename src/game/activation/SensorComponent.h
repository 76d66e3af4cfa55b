// The play-time side of sensors. Changes of a sensor's activators are staged at any point of a
// frame and committed once, in the late update, so that every reader sees them from the next
// frame's updates on, and the new and removed sets of one commit for exactly one frame.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/activation/Activators.h"

namespace zx {

/// What every sensor's play-time component answers.
class ISensorComponent {
public:
    virtual ~ISensorComponent() = default;
    virtual bool IsOn() const = 0;
    /// Whether the last commit added or removed an activator: the new or the removed set is not empty.
    virtual bool Changed() const = 0;
    virtual const ActivatorSet& GetActivators() const = 0;
    virtual const ActivatorSet& GetNewActivators() const = 0;
    virtual const ActivatorSet& GetRemovedActivators() const = 0;
    /// Stages the removal of every activator.
    virtual void ClearActivators() = 0;
};

/// The staging and commit shared by all sensor components.
class SensorComponentBase : public Component, public ISensorComponent {
public:
    bool IsOn() const final { return on_; }
    bool Changed() const final { return changed_; }
    const ActivatorSet& GetActivators() const final { return activators_; }
    const ActivatorSet& GetNewActivators() const final { return newActivators_; }
    const ActivatorSet& GetRemovedActivators() const final { return removedActivators_; }

    void AddActivator(const Activator& a);
    void RemoveActivator(const Activator& a);
    void ClearActivators() final;
    template <class Range>
    void AddActivators(const Range& activators) {
        for (const Activator& a : activators) AddActivator(a);
    }
    template <class Range>
    void RemoveActivators(const Range& activators) {
        for (const Activator& a : activators) RemoveActivator(a);
    }

    /// The commit: staged changes become the committed set.
    void NewFrame();

protected:
    void LateUpdate() override { NewFrame(); }

private:
    // Whether a commit has anything to do: something is staged, or the last commit's new and
    // removed sets are still to be emptied. Most sensors of a world stay as they are from one
    // frame to the next, and their commit then touches none of the sets.
    bool pending_ = false;
    // The committed sets in brief, beside the flag above, so that an entity's look at its sensor
    // in every frame reads one line of it rather than one for each set.
    bool on_ = false;
    bool changed_ = false;
    ActivatorSet activators_, newActivators_, newActivatorsNext_, removedActivators_, removedActivatorsNext_;
};

/// A sensor component for the sensor data class T.
template <class T>
class SensorComponent : public SensorComponentBase {
public:
    std::shared_ptr<T> sensor;
    virtual void Init(std::shared_ptr<T> s) { sensor = std::move(s); }
};

}  // namespace zx
