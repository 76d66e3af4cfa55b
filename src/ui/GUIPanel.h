// The base of every on-screen panel: a component that draws one window of the immediate-mode GUI
// on every GUI event, and the machinery that all panels share.
//
// Opening a panel is adding it to a scene object (usually GUIPanel::GUIObject()) and setting its
// fields at once; they are set before its first GUI event. Closing it is destroying it, which the
// panel does itself on a tap outside, on the back key ("Cancel") and on Done, unless it is held
// open. Results come back through handler fields that the opener sets; a handler that outlives
// the call holds handles, never a bare pointer.
//
//     auto& dialog = GUIPanel::GUIObject()->AddComponent<DialogGUI>();
//     dialog.message = "Delete it?";
//     dialog.yesButtonText = strings.Yes(), dialog.noButtonText = strings.No();
//     dialog.yesButtonHandler = [world = Handle<World>(world)] { if (world) world->Delete(); };
//
// A subclass says where it sits (GetRect), how its frame looks (GetStyle) and what it holds
// (WindowGUI). Geometry is in GUI units with the origin at the top left; the GUI manager sets the
// scale each frame. The open panels form a stack, bottom first: a tap outside closes the panels
// above the one it lands on, and the back key closes the focused ones, which are the panels
// above the topmost panel that takes the focus, and that one.
#pragma once

#include <vector>

#include "engine/gui/Gui.h"
#include "engine/scene/Component.h"
#include "ui/GUIIconSet.h"
#include "ui/GUIStyleSet.h"
#include "ui/texts/GUIStringSet.h"

namespace zx {

class GUIPanel : public Component {
public:
    /// How far (GUI units) a one-finger drag travels before it counts as a slide.
    static constexpr float SCROLL_THRESHOLD = 32;
    /// The fling keeps this much of its speed from one frame to the next.
    static constexpr float FLING_DECAY = 0.92f;

    // Shared by all panels; the GUI manager sets them every frame.
    static float scaleFactor;  // screen pixels per GUI unit
    static Mat4 guiMatrix;
    static Rect scaledSafeArea;    // GUI units, top-left origin
    static Rect scaledScreenArea;  // (0, 0, width, height) in GUI units
    static gui::Skin guiSkin;
    // The docked bars; handles, so that a bar that is gone reads as none.
    static Handle<GUIPanel> leftPanel, topPanel, bottomPanel;

    static const GUIStringSet& StringSet();
    /// The scene's icons; an empty set when the scene has no GUI manager.
    static const GUIIconSet& IconSet();
    /// The named styles of the panels' skin, made the first time they are asked for.
    static const GUIStyleSet& StyleSet();
    /// The object that carries the scene's GUI manager, to which panels are added; null when none.
    static SceneObject* GUIObject();

    std::string title;
    bool showCloseButton = false;  // a Done button in the title row closes the panel
    Vec2 scroll{0};                // GUI units; pass it to the panel's scroll view
    Vec2 scrollVelocity{0};        // the fling, GUI units a second
    Vec2 touchStartPos{0};         // screen pixels where the current touch began
    bool panelSlide = false;       // the current touch began in this panel
    bool horizontalSlide = false, verticalSlide = false;
    bool holdOpen = false;   // neither a tap outside nor the back key closes it
    bool stealFocus = true;  // it takes the focus from the panels below it
    Rect panelRect;          // as laid out on the last GUI event

    /// Whether a screen pixel (top-left origin) lies in the panel.
    bool PanelContainsPoint(Vec2 pixel) const;
    /// The topmost open panel containing a screen pixel; null when none does.
    static GUIPanel* PanelContainingPoint(Vec2 pixel);
    /// Whether no focus-stealing panel stands above this one.
    bool IsFocused() const;
    void BringToFront();
    /// Moves the panel to the bottom of the stack; its window keeps its place.
    void PushToBack();
    /// Multiplies the GUI matrix so that what is drawn next is scaled and turned by `degrees`
    /// about a point given relative to the panel's top-left corner. Called inside the panel's
    /// window; the caller keeps the matrix to restore (a gui::MatrixScope).
    static void RotateAboutPoint(Vec2 point, float degrees, Vec2 scale);

    /// The open panels, bottom first.
    static std::vector<GUIPanel*> OpenPanels();
    uint64_t WindowId() const;

    int TeardownOrder() const override { return -1; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

    /// The window's rectangle from the safe area and the screen (GUI units); a width or a height
    /// of 0 fits that side to the content.
    virtual Rect GetRect(Rect safeRect, Rect screenRect) = 0;
    virtual const gui::Style& GetStyle();
    /// The panel's content, inside its window, below the title row.
    virtual void WindowGUI() = 0;

private:
    /// Once a frame, before any panel draws: follows the touch and applies the closings of a tap
    /// outside and of the back key, all judged on the stack as it stood when the frame began.
    static void FrameInputStep();
    void WindowContent();
    void DragScroll();

    float touchVelocity_ = 0;
};

/// A bar docked on the left, or at the top right of the left bar. Opening one hides the bar
/// that was docked there; closing it brings that one back, at the bottom of the stack.
class LeftPanelGUI : public GUIPanel {
protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Handle<GUIPanel> prevLeftPanel_;
};

class TopPanelGUI : public GUIPanel {
protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    /// From the left bar's right edge (the safe area's left edge without one) to the safe
    /// area's right edge, at its top; the height fits the content.
    Rect GetRect(Rect safeRect, Rect screenRect) override;

private:
    Handle<GUIPanel> prevTopPanel_;
};

}  // namespace zx
