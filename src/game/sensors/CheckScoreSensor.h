// On while the player's score is at or above a threshold (or at or below it). Off when there is
// no player.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/activation/Generic.h"
#include "game/activation/SensorComponent.h"

namespace zx {

class CheckScoreComponent;

class CheckScoreSensor final : public GenericSensor<CheckScoreSensor, CheckScoreComponent> {
public:
    enum class AboveOrBelow : uint8_t { ABOVE = 0, BELOW = 1 };

    static const PropertiesObjectType objectType;

    int32_t threshold = 100;
    AboveOrBelow compare = AboveOrBelow::ABOVE;

    const PropertiesObjectType& ObjectType() const override { return objectType; }
    PropertyList Properties() override;
};

class CheckScoreComponent final : public SensorComponent<CheckScoreSensor> {
protected:
    void Update() override;
};

template <>
struct EnumNames<CheckScoreSensor::AboveOrBelow> {
    static constexpr std::array<std::string_view, 2> names{"ABOVE", "BELOW"};
};

}  // namespace zx
