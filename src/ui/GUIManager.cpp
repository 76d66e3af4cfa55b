/*
 * Turns the screen's pixels, density and input kind into one scale, and publishes it with the skin
 * in GUIPanel's static members, which the panels read as they draw. The scale is recomputed every
 * frame, so a resized window is followed at once.
 */
#include "ui/GUIManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include "base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "ui/GUIPanel.h"

namespace zx {

namespace {
Handle<GUIManager> instance;
}

GUIScale ComputeGUIScale(const platform::ScreenMetrics& screen, bool touch, float targetHeightOverride,
                         const GUIScale& previous) {
    // Keeps the last good scale, and with it a divisor that is not 0.
    if (screen.height <= 0 || screen.width <= 0) return previous;
    float height = float(screen.height), width = float(screen.width);
    GUIScale s;
    if (targetHeightOverride > 500) {
        s.scaleFactor = height / targetHeightOverride;
    } else if (!touch) {
        // The smaller factor wins, so both limits hold: 1920 × 1080 gives 0.75 from the height,
        // 1080 × 1440 about 0.66 from the width.
        s.scaleFactor = std::min(height / GUIManager::MOUSE_TARGET_HEIGHT, width / GUIManager::MOUSE_MIN_WIDTH);
    } else {
        float target = GUIManager::MIN_TARGET_HEIGHT;
        // At 2.7 inches this target is 1080 too, so the two rules meet without a jump. An unknown
        // density keeps 1080.
        if (screen.dpi > 0 && height / screen.dpi >= GUIManager::MAX_PHONE_HEIGHT_INCHES)
            target = 400 * height / screen.dpi;
        s.scaleFactor = height / target;
    }
    s.screenArea = {0, 0, width / s.scaleFactor, height / s.scaleFactor};
    const Rect& safe = screen.safeArea;
    s.safeArea = {safe.x / s.scaleFactor, safe.y / s.scaleFactor, safe.width / s.scaleFactor,
                  safe.height / s.scaleFactor};
    return s;
}

GUIManager* GUIManager::Instance() {
    return instance.Get();
}

const GUIStyleSet& GUIManager::StyleSet() {
    if (!styleSet_) styleSet_.emplace(GUIPanel::guiSkin);
    return *styleSet_;
}

void GUIManager::Awake() {
    instance = Handle<GUIManager>(this);
    GUIPanel::guiSkin = guiSkin;
}

void GUIManager::Start() {
    GUIPanel::guiSkin = guiSkin;
    platform::Platform* p = platform::Platform::CurrentOrNull();
    if (!screen && p && p->window && p->window->Metrics().dpi <= 0) LogMessage("Unknown screen DPI!");
    UpdateScale();
}

void GUIManager::Update() {
    UpdateScale();
}

void GUIManager::OnDestroy() {
    // A later manager may have taken the place already; it must stay.
    if (instance.Get() == this) instance = nullptr;
}

void GUIManager::UpdateScale() {
    platform::ScreenMetrics metrics;
    if (screen) {
        metrics = screen();
    } else if (platform::Platform* p = platform::Platform::CurrentOrNull(); p && p->window) {
        metrics = p->window->Metrics();
    } else {
        // With no screen to measure, the panels keep their present scale.
        return;
    }
    GUIScale previous{GUIPanel::scaleFactor, GUIPanel::scaledScreenArea, GUIPanel::scaledSafeArea};
    GUIScale s = ComputeGUIScale(metrics, GetEngine().input.touchSupported, targetHeightOverride, previous);
    GUIPanel::scaleFactor = s.scaleFactor;
    GUIPanel::scaledScreenArea = s.screenArea;
    GUIPanel::scaledSafeArea = s.safeArea;
    GUIPanel::guiMatrix = glm::scale(Mat4(1), Vec3(s.scaleFactor, s.scaleFactor, 1));
}

}  // namespace zx
