// On while the number of its inputs that are on, each counting +1 or, when negative, -1, reaches
// a threshold. While on, its activators are the empty activator and every activator whose count
// is positive: the number of positive inputs that reported it minus the negative ones.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"
#include "world/entities/EntityReference.h"

namespace zx {

class InputThresholdComponent;

class InputThresholdSensor final : public GenericSensor<InputThresholdSensor, InputThresholdComponent> {
public:
    struct Input {
        EntityReference entityRef;
        bool negative = false;  // counts -1 instead of +1

        Input() = default;
        explicit Input(Entity* entity) : entityRef(entity) {}
        bool operator==(const Input&) const = default;
    };
    /// Arrays of inputs are never edited in place: every change makes a new array.
    using Inputs = std::vector<Input>;

    static const PropertiesObjectType objectType;

    int32_t threshold = 1;
    Inputs inputs;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;

    static Inputs DeleteInput(const Inputs& inputs, size_t index);
    static Inputs CloneInputs(const Inputs& inputs) { return inputs; }
};

class InputThresholdComponent final : public SensorComponent<InputThresholdSensor> {
public:
    /// The input total: +1 for each positive input that is on, -1 for each negative one.
    int CalculateEnergy() const;
    void IncrInputActivator(const Activator& a);
    void DecrInputActivator(const Activator& a);
    int GetInputActivatorCount(const Activator& a) const;

protected:
    void Update() override;

private:
    // In order of first report, so that turning on adds them in a stable order. An activator
    // with count 0 has no entry.
    std::vector<std::pair<Activator, int>> activatorCounts_;
    bool wasOn_ = false;
};

}  // namespace zx
