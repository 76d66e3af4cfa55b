// Picks a sensor's activator filter: anything, tags, a type or behavior, or one entity.
#pragma once

#include <functional>
#include <memory>

#include "base/Handle.h"
#include "game/sensors/ActivatedSensor.h"
#include "ui/GUIPanel.h"

namespace zx {

class VoxelArrayEditor;

class FilterGUI final : public GUIPanel {
public:
    std::shared_ptr<ActivatedSensor::Filter> current;
    std::function<void(std::shared_ptr<ActivatedSensor::Filter>)> handler;
    Handle<VoxelArrayEditor> voxelArray;

protected:
    Rect GetRect(Rect safeRect, Rect screenRect) override;
    void WindowGUI() override;
};

}  // namespace zx
