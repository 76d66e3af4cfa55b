// The immediate-mode GUI: panels describe their controls in code, every time the GUI asks, and
// read back what the user did from the controls' return values. Nothing is retained between
// calls except what the caller holds (values, scroll offsets) and a little state of the GUI's own
// (which control is pressed, which text field has the keyboard, the windows' order).
//
// A frame is a series of events, each of which runs every panel's drawing code once:
//   Layout     measures: the groups and rectangles the controls ask for are recorded and sized;
//   TouchDown, TouchDrag, TouchUp, ScrollWheel, Keys
//              one each for what happened this frame; the first control that takes an event
//              marks it used, so a control drawn later (or lower) does not get it;
//   Repaint    draws, into one list of batched triangles, windows in their own order.
// The controls may differ from one event to the next; a control that the measuring pass did not
// see is given an empty rectangle for that frame.
//
// Coordinates are GUI units, with the origin at the top left, mapped to screen pixels by
// `matrix`. A window, a scroll view and a matrix scope each give their content coordinates of
// its own; hits are tested by mapping the touch back through the matrix, so they are exact at any
// scale and rotation. Text is shaped and rasterised at the pixel size the matrix gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "engine/gui/Color.h"
#include "engine/gui/DrawList.h"
#include "engine/gui/Fonts.h"
#include "engine/gui/GlyphAtlas.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Style.h"
#include "engine/gui/TextLayout.h"
#include "engine/gui/Texture.h"
#include "engine/input/Input.h"

namespace zx::gui {

class Painter;

enum class EventType { Layout, TouchDown, TouchDrag, TouchUp, ScrollWheel, Keys, Repaint, Used };

struct Event {
    EventType type = EventType::Layout;
    Vec2 pointer{0};  // screen pixels
    int tapCount = 1;
    float wheel = 0;        // notches, positive away from the user
    bool canceled = false;  // a touch that the system took away: it clicks nothing
    std::string text;       // typed: "\b" deletes backwards, "\n" is Return
    std::vector<std::string> keys;
    bool shift = false, control = false;

    void Use() { type = EventType::Used; }
};

/// What the GUI reads of one frame's input. Touches are followed one finger at a time: the
/// first that lands while none is followed.
struct FrameInput {
    Vec2 screenSize{1280, 720};  // pixels
    std::vector<Touch> touches;
    float wheel = 0;
    std::optional<Vec2> mouse;  // where the mouse is, when there is one
    std::string text;
    std::vector<std::string> keysDown;
    bool shift = false, control = false;
    float deltaTime = 0;

    static FrameInput From(const Input& input, Vec2 screenSize, float deltaTime);
};

/// A picture for a control: a texture, or an icon of the icon font named like "play".
struct Image {
    TexturePtr texture;
    std::string icon;
    bool Empty() const { return !texture && icon.empty(); }
};
inline Image Icon(std::string name) {
    return {nullptr, std::move(name)};
}

/// What a control shows: a text (with markup), an image, or both.
struct Content {
    std::string text;
    Image image;

    Content() = default;
    Content(const char* t) : text(t) {}
    Content(std::string t) : text(std::move(t)) {}
    Content(std::string_view t) : text(t) {}
    Content(Image i) : image(std::move(i)) {}
    Content(std::string t, Image i) : text(std::move(t)), image(std::move(i)) {}
    /// The name a control goes by: its caption without markup or blanks around it, else its icon.
    std::string Name() const;
};

/// A text legible on screen, and a control, as a frame's report gives them (screen pixels).
struct TextInfo {
    std::string text;
    Rect rect;
};
struct ControlInfo {
    std::string name;
    Rect rect;
    bool enabled = true;
    /// For a control scrolled out of sight: the scroll view to scroll, on screen.
    std::optional<Rect> scrollView;
};

enum class ScaleMode { Stretch, Fit, Crop };

class Gui {
public:
    explicit Gui(FontSet& fonts = FontSet::Shared());
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // State that drawing code sets; each event starts with a plain white, enabled GUI and the
    // identity matrix.
    Skin skin;
    bool enabled = true;
    Color color, backgroundColor, contentColor;  // overall, backgrounds only, content only
    Mat4 matrix{1};
    std::function<std::string()> getClipboard;
    std::function<void(const std::string&)> setClipboard;

    // A frame.
    void BeginFrame(const FrameInput& input);
    /// Moves to the frame's next event; false once the repaint has been handled.
    bool NextEvent();
    /// Runs `onGui` for every event of a frame.
    void RunFrame(const FrameInput& input, const std::function<void()>& onGui);
    Event& CurrentEvent() { return event_; }
    /// The current event's type before any control used it.
    EventType OriginalType() const { return events_.empty() ? EventType::Layout : events_[eventIndex_].type; }
    bool IsLayout() const { return event_.type == EventType::Layout; }
    bool IsRepaint() const { return event_.type == EventType::Repaint; }
    /// The frame's drawing, windows composed in their order; complete after the repaint.
    const DrawList& Drawing() const { return frameDrawing_; }
    void Paint(Painter& painter, Vec2i viewport);
    /// A hash of the frame's drawing and of the pictures it shows: equal from one frame to the
    /// next when the screen would look the same. A picture the renderer fills (External) is
    /// taken to change at every frame.
    uint64_t DrawingSignature() const;

    // Windows, by the id their owner gives them.
    bool IsOverWindow(Vec2 pixel) const;
    std::optional<Rect> WindowRect(uint64_t id) const;
    void BringToFront(uint64_t id);
    void PushToBack(uint64_t id);

    // The last frame's report, in drawing order (the topmost last).
    const std::vector<TextInfo>& Texts() const { return texts_; }
    const std::vector<ControlInfo>& Controls() const { return controls_; }
    /// Controls drawn in a scroll view but scrolled out of it, each with the view to scroll.
    const std::vector<ControlInfo>& HiddenControls() const { return hiddenControls_; }

    /// Drops the keyboard from the text field that has it.
    void ReleaseKeyboard() { keyboardControl = 0; }
    bool HasKeyboard() const { return keyboardControl != 0; }
    /// Gives the keyboard to the next text field drawn, with all of its text selected, as though
    /// it had been double-tapped: for a prompt that takes its text at once.
    void FocusNextTextField() { focusNextField_ = true; }

    static Gui& Current();
    static Gui* CurrentOrNull();

    // The toolkit's own machinery, used by the controls and scopes. -----------------------------
    using Kind = LayoutTree::Kind;
    uint64_t NextControlId();
    /// A rectangle from the layout for content of that natural size.
    Rect LayoutRect(Vec2 size, const Style& style, const Options& options,
                    std::function<float(float)> heightForWidth = nullptr);
    void LayoutSpace(float units);
    Rect BeginGroup(Kind kind, const Style& style, const Options& options, bool scrollX = false, bool scrollY = false,
                    bool drawBackground = true);
    /// The size of the content of the scroll view being closed (after the measuring pass).
    Vec2 ScrollContentSize() const;
    void EndGroup();
    Rect LastRect() const { return lastRect_; }
    void SetLastRect(Rect r) { lastRect_ = r; }

    Rect BeginWindow(uint64_t id, Rect rect, const Style& style, bool expandHeight);
    void EndWindow();

    void PushClip(Rect rect);
    void PopClip();
    /// Marks where a scroll view's content begins and ends, for the report.
    void PushScrollView(Rect view) { context_.scrollViews.push_back(ScreenBounds(view)); }
    void PopScrollView() {
        if (!context_.scrollViews.empty()) context_.scrollViews.pop_back();
    }
    /// Whether a screen point lands in a rectangle of the current coordinates, inside every
    /// clip and in the window that has the pointer.
    bool Hit(Rect rect, Vec2 pixel) const;
    bool PointerOver(Rect rect) const { return pointerKnown_ && Hit(rect, pointer_); }
    bool Hovered(Rect rect) const;
    Vec2 ToLocal(Vec2 pixel) const;
    /// True when a press on `rect` by the control `id` became a click in this event.
    bool ButtonBehavior(uint64_t id, Rect rect);
    /// Whether the text field being drawn is to take the keyboard; true once for each request.
    bool TakeFocusRequest() { return std::exchange(focusNextField_, false); }

    uint64_t hotControl = 0;  // the control the pointer is pressing
    uint64_t keyboardControl = 0;
    struct Edit {
        size_t caret = 0, anchor = 0;
        float scroll = 0;
        float dragOffset = 0;
    } edit;
    float Time() const { return time_; }

    // Drawing, during the repaint only.
    bool Painting() const { return target_ != nullptr; }
    void DrawBackground(Rect rect, const Style& style, const StyleState& state);
    void DrawShape(Rect rect, Color fill, Color border, float radius, float borderWidth);
    void DrawShadow(Rect rect, Color color, float radius, float blur);
    void DrawContent(Rect rect, const Style& style, const StyleState& state, const Content& content);
    void DrawTextBlock(const TextBlock& block, Vec2 topLeft, float pixelScale, Color tint, Anchor alignment,
                       float width);
    void DrawIcon(Rect rect, std::string_view name, float size, Color tint);
    void DrawPicture(Rect rect, const TexturePtr& texture, ScaleMode mode, Color tint);
    void DrawPicture(Rect rect, const TexturePtr& texture, const Vec2 (&uv)[4], Color tint);
    /// The tints for backgrounds and for content, with the disabled fade.
    Color BackgroundTint() const;
    Color ContentTint() const;

    // Text.
    float PixelScale() const;
    TextFormat FormatFor(const Style& style, bool markup = true) const;
    const TextBlock& Layout(std::string_view text, const Style& style, float wrapWidthUnits = 0, bool markup = true);
    Vec2 ContentSize(const Content& content, const Style& style);
    FontSet& Fonts() { return *fonts_; }

    void ReportText(std::string_view text, Rect rect);
    void ReportControl(std::string name, Rect rect);

private:
    /// One glyph: at a pen position from a pixel anchor, or centred on it.
    void PlaceGlyph(int face, uint32_t glyph, float pixelSize, Vec2 anchorPixel, Vec2 localAnchor, Vec2 pen,
                    bool centred, Color tint);

    struct Clip {
        Rect rect;
        Mat4 inverse;
        Rect pixels;
    };
    struct WindowState {
        uint64_t id = 0;
        LayoutTree tree;
        Rect requested, rect;
        bool expandHeight = false;
        Mat4 matrix{1}, inverse{1};
        DrawList drawing;
        std::vector<TextInfo> texts;
        std::vector<ControlInfo> controls, hidden;
        uint64_t frame = 0;
    };
    struct Context {
        WindowState* window = nullptr;  // null: the screen
        LayoutTree* tree = nullptr;
        DrawList* target = nullptr;
        uint64_t counter = 0;
        std::vector<Clip> clips;
        Mat4 matrix{1};
        std::vector<Rect> groups;
        std::vector<Rect> scrollViews;  // on screen, innermost last
    };

    void StartEvent();
    void FinishEvent();
    void ResolveLayouts();
    void ComposeFrame();
    uint64_t WindowAt(Vec2 pixel) const;
    void UpdateClip();
    Rect ScreenBounds(Rect rect) const;
    std::vector<TextInfo>& TextSink();
    std::vector<ControlInfo>& ControlSink();

    FontSet* fonts_;
    GlyphAtlas atlas_;
    TextCache textCache_;
    std::vector<Event> events_;
    size_t eventIndex_ = 0;
    bool inFrame_ = false;
    Event event_;
    Vec2 screenSize_{0};
    std::optional<Vec2> mouse_;
    Vec2 pointer_{0};
    bool pointerKnown_ = false;
    int trackedFinger_ = -1;
    uint64_t pointerWindow_ = 0;
    float time_ = 0;
    uint64_t frame_ = 0;

    LayoutTree screenTree_;
    DrawList screenDrawing_, frameDrawing_;
    std::vector<TextInfo> screenTexts_, texts_;
    std::vector<ControlInfo> screenControls_, controls_, screenHidden_, hiddenControls_;
    std::unordered_map<uint64_t, std::unique_ptr<WindowState>> windows_;
    std::vector<uint64_t> order_;  // bottom to top
    Context context_;
    std::vector<Context> saved_;
    DrawList* target_ = nullptr;
    Rect lastRect_;
    bool focusNextField_ = false;
    Vec2 closedScrollContent_{0};
    mutable Mat4 inverseOf_{1}, inverse_{1};
};

}  // namespace zx::gui
