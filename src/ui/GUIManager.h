// The GUI's scale and skin for one scene. It keeps panels at one physical size: 400 GUI units to
// the inch on screens taller than 2.7 inches, 1080 units high on smaller ones. Driven by a mouse
// (no touch screen) the GUI is 1440 units high, and never under 1640 wide, so that what a finger
// needs on a phone is not huge on a monitor.
#pragma once

#include <functional>
#include <optional>

#include "engine/gui/Style.h"
#include "engine/scene/Component.h"
#include "platform/Platform.h"
#include "ui/GUIIconSet.h"
#include "ui/GUISkin.h"
#include "ui/GUIStyleSet.h"

namespace zx {

/// The scale of one screen: pixels per GUI unit, and the screen and safe area in GUI units.
struct GUIScale {
    float scaleFactor = 1;
    Rect screenArea, safeArea;
};

/// Computes the scale; `touch` is whether the GUI is driven by touch. A screen of height 0 gives
/// `previous` back.
GUIScale ComputeGUIScale(const platform::ScreenMetrics& screen, bool touch, float targetHeightOverride,
                         const GUIScale& previous = {});

class GUIManager : public Component {
public:
    static constexpr int MIN_TARGET_HEIGHT = 1080;
    static constexpr float MAX_PHONE_HEIGHT_INCHES = 2.7f;
    static constexpr float MOUSE_TARGET_HEIGHT = 1440, MOUSE_MIN_WIDTH = 1640;

    /// The scene's manager; none when the scene has none.
    static GUIManager* Instance();

    gui::Skin guiSkin = MakeZumbrixSkin();
    /// The screen to fit; the platform's window by default.
    std::function<platform::ScreenMetrics()> screen;
    float targetHeightOverride = 0;  // above 500: the screen's height in GUI units, whatever it is
    GUIIconSet iconSet = GUIIconSet::Standard();

    /// Built the first time it is asked for, from the panels' skin at that moment.
    const GUIStyleSet& StyleSet();

    /// Sets the panels' scale from the screen now; done at start and every frame.
    void UpdateScale();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<GUIStyleSet> styleSet_;
};

}  // namespace zx
