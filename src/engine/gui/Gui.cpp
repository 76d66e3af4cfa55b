/*
 * Runs the caller's GUI code several times a frame, once for each queued event. The first is
 * Layout, in which groups, controls and windows build layout trees; these are resolved when that
 * pass ends. The input passes and the closing Repaint replay the same trees and read rectangles
 * from them, so the caller must make the same layout calls in the same order each time. Repaint
 * fills one draw list for the screen and one per window, which ComposeFrame joins from back to
 * front for Paint. hotControl carries a press from one event to the next.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/Markup.h"
#include "engine/gui/Painter.h"
#include "engine/render/FramePicture.h"

namespace zx::gui {

namespace {

Gui*& CurrentGui() {
    static Gui* current = nullptr;
    return current;
}

// Means "not in a window", both in the ids of controls and as the result of WindowAt, so no window
// may use it.
constexpr uint64_t kScreen = 0;

}  // namespace

std::string Content::Name() const {
    std::string caption = Legible(text);
    return caption.empty() ? image.icon : caption;
}

FrameInput FrameInput::From(const Input& input, Vec2 screenSize, float deltaTime) {
    FrameInput f;
    f.screenSize = screenSize;
    f.touches.assign(input.Touches().begin(), input.Touches().end());
    f.wheel = input.MouseScrollDelta();
    if (input.MousePresent()) f.mouse = input.MousePosition();
    f.text = input.InputString();
    for (const char* key : {"Left", "Right", "Home", "End", "Delete", "A", "C", "V", "X"})
        if (input.GetKeyDown(key)) f.keysDown.push_back(key);
    f.shift = input.GetKey("Left Shift") || input.GetKey("Right Shift");
    f.control = input.GetKey("Left Ctrl") || input.GetKey("Right Ctrl");
    f.deltaTime = deltaTime;
    return f;
}

Gui::Gui(FontSet& fonts) : skin(Skin::Dark()), fonts_(&fonts) {
    CurrentGui() = this;
    // Until the platform offers its clipboard, copies stay inside the app.
    auto clipboard = std::make_shared<std::string>();
    // Both closures share the string, which lives as long as either of them.
    getClipboard = [clipboard] { return *clipboard; };
    setClipboard = [clipboard](const std::string& s) { *clipboard = s; };
}

Gui::~Gui() {
    if (CurrentGui() == this) CurrentGui() = nullptr;
}

Gui& Gui::Current() {
    if (!CurrentGui()) throw std::logic_error("no GUI");
    return *CurrentGui();
}
Gui* Gui::CurrentOrNull() {
    return CurrentGui();
}

// Turns the input into a queue: Layout, then touches, wheel and keys if there are any, then
// Repaint. One finger is followed at a time, and others are ignored until it lifts.
void Gui::BeginFrame(const FrameInput& input) {
    CurrentGui() = this;
    frame_++;
    time_ += input.deltaTime;
    screenSize_ = input.screenSize;
    mouse_ = input.mouse;
    atlas_.BeginFrame();
    events_.clear();
    events_.push_back({EventType::Layout});
    // A finger that vanished without ending (a scene change, a lost window) lets go quietly.
    if (trackedFinger_ >= 0 && std::none_of(input.touches.begin(), input.touches.end(),
                                            [&](const Touch& t) { return t.fingerId == trackedFinger_; })) {
        trackedFinger_ = -1;
        hotControl = 0;
    }
    for (const Touch& t : input.touches) {
        Event e;
        e.pointer = t.position;
        e.tapCount = t.tapCount;
        if (trackedFinger_ < 0 && t.phase == TouchPhase::Began) {
            trackedFinger_ = t.fingerId;
            e.type = EventType::TouchDown;
        } else if (t.fingerId != trackedFinger_) {
            continue;
        } else if (t.phase == TouchPhase::Moved) {
            e.type = EventType::TouchDrag;
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            e.type = EventType::TouchUp;
            e.canceled = t.phase == TouchPhase::Canceled;
            trackedFinger_ = -1;
        } else {
            pointer_ = t.position;
            continue;
        }
        events_.push_back(e);
    }
    if (input.wheel != 0) {
        Event e{EventType::ScrollWheel};
        e.wheel = input.wheel;
        e.pointer = input.mouse.value_or(pointer_);
        events_.push_back(e);
    }
    if (!input.text.empty() || !input.keysDown.empty()) {
        Event e{EventType::Keys};
        e.text = input.text;
        e.keys = input.keysDown;
        e.shift = input.shift;
        e.control = input.control;
        events_.push_back(e);
    }
    Event repaint{EventType::Repaint};
    events_.push_back(repaint);
    for (Event& e : events_) e.shift = input.shift, e.control = input.control;
    eventIndex_ = 0;
    inFrame_ = false;
}

// Each call finishes the pass before it and starts the next. It must be called until it returns
// false: the last call finishes Repaint, and that is where the frame is composed.
bool Gui::NextEvent() {
    if (inFrame_) {
        FinishEvent();
        eventIndex_++;
    }
    if (eventIndex_ >= events_.size()) {
        inFrame_ = false;
        return false;
    }
    inFrame_ = true;
    StartEvent();
    return true;
}

// With a single TouchDown as input, onGui runs three times: Layout, TouchDown, Repaint.
void Gui::RunFrame(const FrameInput& input, const std::function<void()>& onGui) {
    BeginFrame(input);
    while (NextEvent()) onGui();
}

void Gui::StartEvent() {
    // A copy, so that a control using up the event leaves the queue as it was; FinishEvent reads
    // the type from there.
    event_ = events_[eventIndex_];
    enabled = true;
    color = backgroundColor = contentColor = Color::White();
    matrix = Mat4(1);
    saved_.clear();
    lastRect_ = {};
    switch (event_.type) {
        case EventType::TouchDown:
        // Chosen only on a press or the wheel: a drag or release keeps the window where the press
        // began, even when the pointer is over another.
        case EventType::ScrollWheel: pointerWindow_ = WindowAt(event_.pointer); [[fallthrough]];
        case EventType::TouchDrag:
        case EventType::TouchUp:
            pointer_ = event_.pointer;
            pointerKnown_ = true;
            break;
        default: break;
    }
    if (event_.type == EventType::Repaint) {
        screenDrawing_.Clear();
        screenTexts_.clear();
        screenControls_.clear();
        screenHidden_.clear();
        for (auto& [id, w] : windows_) w->drawing.Clear(), w->texts.clear(), w->controls.clear(), w->hidden.clear();
    }
    context_ = Context{};
    context_.tree = &screenTree_;
    context_.target = event_.type == EventType::Repaint ? &screenDrawing_ : nullptr;
    context_.clips.push_back({{0, 0, screenSize_.x, screenSize_.y}, Mat4(1), {0, 0, screenSize_.x, screenSize_.y}});
    target_ = context_.target;
    // Controls outside any window lay out in one column over the whole screen.
    if (IsLayout()) {
        screenTree_.Clear();
        screenTree_.BeginGroup(Kind::Column, Style::None(), {});
    } else {
        screenTree_.BeginReplay();
        screenTree_.EnterGroup(Kind::Column);
    }
    UpdateClip();
}

void Gui::FinishEvent() {
    if (IsLayout()) {
        screenTree_.EndGroup();
        ResolveLayouts();
    }
    EventType original = events_[eventIndex_].type;
    // Also frees the pointer when the pressed control was not drawn in this pass and could not let
    // go itself.
    if (original == EventType::TouchUp) hotControl = 0;
    // A request that no text field met lapses: it is not left for a field drawn later.
    focusNextField_ = false;
    if (original == EventType::Repaint) {
        ComposeFrame();
        textCache_.EndFrame();
    }
}

void Gui::ResolveLayouts() {
    screenTree_.Resolve({0, 0, screenSize_.x, screenSize_.y});
    for (auto& [id, w] : windows_) {
        if (w->frame != frame_) continue;
        Rect local = w->tree.Resolve({0, 0, w->requested.width, w->requested.height}, w->expandHeight);
        // Position as asked, size as resolved: a request at (100, 50) whose tree comes out 300 by
        // 120 gives {100, 50, 300, 120}.
        w->rect = {w->requested.x, w->requested.y, local.width, local.height};
        // w->matrix excludes the window's own offset, so the inverse maps pixels into the space in
        // which rect is given, as WindowAt expects.
        w->inverse = glm::inverse(w->matrix);
    }
}

void Gui::ComposeFrame() {
    frameDrawing_.Clear();
    frameDrawing_.Append(screenDrawing_);
    texts_ = screenTexts_;
    controls_ = screenControls_;
    hiddenControls_ = screenHidden_;
    // BeginWindow stamps a window in the Layout pass. One not stamped this frame counts as closed
    // and leaves both containers, so each id left in order_ has a window to dereference below.
    std::erase_if(order_, [&](uint64_t id) { return !windows_.contains(id) || windows_[id]->frame != frame_; });
    std::erase_if(windows_, [&](const auto& w) { return w.second->frame != frame_; });
    for (uint64_t id : order_) {
        WindowState& w = *windows_[id];
        frameDrawing_.Append(w.drawing);
        texts_.insert(texts_.end(), w.texts.begin(), w.texts.end());
        controls_.insert(controls_.end(), w.controls.begin(), w.controls.end());
        hiddenControls_.insert(hiddenControls_.end(), w.hidden.begin(), w.hidden.end());
    }
}

void Gui::Paint(Painter& painter, Vec2i viewport) {
    painter.Paint(frameDrawing_, atlas_, viewport);
}

uint64_t Gui::DrawingSignature() const {
    uint64_t h = 0xCBF29CE484222325ull;
    auto words = [&h](const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Eight bytes at a time, copied with memcpy because the data need not be aligned as
        // uint64_t. The rest is mixed with the length: 20 bytes make two words and a tail of 4
        // bytes xored with 20.
        for (size_t i = 0; i + 8 <= bytes; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            render::HashInto(h, w);
        }
        uint64_t tail = 0;
        if (bytes % 8) std::memcpy(&tail, p + bytes / 8 * 8, bytes % 8);
        render::HashInto(h, tail ^ bytes);
    };
    const DrawList& d = frameDrawing_;
    words(d.vertices.data(), d.vertices.size() * sizeof(Vertex));
    words(d.indices.data(), d.indices.size() * sizeof(uint32_t));
    for (const DrawCommand& c : d.commands) {
        render::HashInto(h, uint64_t(c.firstIndex) << 32 | c.indexCount);
        if (!c.picture) continue;
        render::HashInto(h, reinterpret_cast<uintptr_t>(c.picture.get()));
        render::HashInto(h, c.picture->Version());
        // The renderer fills its pictures without telling: they count as new at every frame.
        static uint64_t externalFrames = 0;
        if (c.picture->ExternalName()) render::HashInto(h, ++externalFrames);
    }
    return h;
}

uint64_t Gui::WindowAt(Vec2 pixel) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        auto w = windows_.find(*it);
        if (w == windows_.end()) continue;
        Vec2 p = Transform(w->second->inverse, pixel);
        if (w->second->rect.Contains(p)) return *it;
    }
    return kScreen;
}

bool Gui::IsOverWindow(Vec2 pixel) const {
    return WindowAt(pixel) != kScreen;
}

std::optional<Rect> Gui::WindowRect(uint64_t id) const {
    auto it = windows_.find(id);
    if (it == windows_.end()) return std::nullopt;
    return it->second->rect;
}

// The end of order_ is the front: drawn last by ComposeFrame and tried first by WindowAt.
void Gui::BringToFront(uint64_t id) {
    std::erase(order_, id);
    order_.push_back(id);
}

void Gui::PushToBack(uint64_t id) {
    std::erase(order_, id);
    order_.insert(order_.begin(), id);
}

// The id comes from the window and the count of ids taken in it so far. A control keeps its id
// across passes and frames only if the controls before it take as many ids each time; otherwise a
// press held in hotControl would pass to another control.
uint64_t Gui::NextControlId() {
    uint64_t window = context_.window ? context_.window->id : kScreen;
    uint64_t n = ++context_.counter;
    // Mixed so that ids of different windows do not meet; 0 is never an id.
    uint64_t h = window * 0x9e3779b97f4a7c15ull ^ (n + 0x632be59bd9b4e019ull);
    h ^= h >> 31;
    return h ? h : 1;
}

// In the Layout pass the result is a placeholder at (0, 0) with the asked size; the true place is
// known only in later passes.
Rect Gui::LayoutRect(Vec2 size, const Style& style, const Options& options, std::function<float(float)> wrap) {
    Rect r;
    if (IsLayout()) {
        context_.tree->AddLeaf(size, style, options, std::move(wrap));
        r = {0, 0, size.x, size.y};
    } else {
        r = context_.tree->NextLeaf();
    }
    lastRect_ = r;
    return r;
}

// The space is read back even though nothing is drawn in it, since skipping it would give the next
// control the wrong leaf.
void Gui::LayoutSpace(float units) {
    if (IsLayout())
        context_.tree->AddSpace(units);
    else
        lastRect_ = context_.tree->NextLeaf();
}

Rect Gui::BeginGroup(Kind kind, const Style& style, const Options& options, bool scrollX, bool scrollY,
                     bool drawBackground) {
    Rect r;
    if (IsLayout()) {
        context_.tree->BeginGroup(kind, style, options);
        if (kind == Kind::Scroll) {
            // The flags are read when the tree is sized.
            LayoutTree::Node& node = context_.tree->LastOpened();
            node.scrollX = scrollX, node.scrollY = scrollY;
        }
    } else {
        r = context_.tree->EnterGroup(kind).value_or(Rect{});
    }
    context_.groups.push_back(r);
    if (Painting() && drawBackground && kind != Kind::Scroll) DrawBackground(r, style, style.normal);
    return r;
}

// Holds for the last group closed, so it is to be read right after EndGroup. It is zero in the
// Layout pass and after a group that does not scroll.
Vec2 Gui::ScrollContentSize() const {
    return closedScrollContent_;
}

void Gui::EndGroup() {
    Rect r = context_.groups.empty() ? Rect{} : context_.groups.back();
    if (!context_.groups.empty()) context_.groups.pop_back();
    if (IsLayout()) {
        context_.tree->EndGroup();
        closedScrollContent_ = {0, 0};
    } else {
        const LayoutTree::Node* open = context_.tree->Open();
        closedScrollContent_ = {0, 0};
        if (open && open->kind == Kind::Scroll)
            if (const LayoutTree::Node* content = context_.tree->ChildOf(*open))
                closedScrollContent_ = {content->rect.width, content->rect.height};
        context_.tree->ExitGroup();
    }
    lastRect_ = r;
}

// Opens a window and moves the matrix so that its content counts from (0, 0). EndWindow must
// follow, to bring back the outer context and matrix.
Rect Gui::BeginWindow(uint64_t id, Rect rect, const Style& style, bool expandHeight) {
    assert(id != kScreen && "window id 0 stands for the screen");
    auto& slot = windows_[id];
    if (!slot) {
        slot = std::make_unique<WindowState>();
        slot->id = id;
        slot->rect = rect;
        order_.push_back(id);
    }
    WindowState& w = *slot;
    saved_.push_back(std::move(context_));
    // In the fresh context the id counter starts again, and the outer clips do not reach into the
    // window.
    context_ = Context{};
    context_.window = &w;
    context_.tree = &w.tree;
    context_.target = IsRepaint() ? &w.drawing : nullptr;
    target_ = context_.target;
    if (IsLayout()) {
        w.frame = frame_;
        w.requested = rect;
        w.expandHeight = expandHeight;
        w.matrix = matrix;
        w.tree.Clear();
        w.tree.BeginGroup(Kind::Column, style, {});
    } else {
        w.tree.BeginReplay();
        w.tree.EnterGroup(Kind::Column);
    }
    // During Layout this is still the rectangle of an earlier frame, or the asked one for a new
    // window; the tree is resolved only after the pass.
    Rect result = w.rect;
    context_.matrix = matrix;
    // A translation multiplied on the right applies first: under a scale of 2, a window at (10,
    // 20) puts its point (5, 5) at (15, 25) and then at pixel (30, 50).
    matrix = matrix * glm::translate(Mat4(1), Vec3(result.x, result.y, 0));
    Rect local{0, 0, result.width, result.height};
    UpdateClip();
    if (Painting()) {
        // The shadow falls outside the window, so it is drawn before the window clips.
        if (style.normal.background.a > 0) DrawShadow(local, Color(0, 0, 0, 0.45f), style.radius, 28);
        DrawBackground(local, style, style.normal);
    }
    PushClip(local);
    context_.groups.push_back(local);
    return result;
}

void Gui::EndWindow() {
    if (saved_.empty()) return;
    if (IsLayout())
        context_.tree->EndGroup();
    else
        context_.tree->ExitGroup();
    Rect rect = context_.window ? context_.window->rect : Rect{};
    // Read before context_ is replaced on the next line, as the outer matrix was saved in the
    // window's own context.
    matrix = context_.matrix;
    context_ = std::move(saved_.back());
    saved_.pop_back();
    target_ = context_.target;
    lastRect_ = rect;
    UpdateClip();
}

void Gui::PushClip(Rect rect) {
    ToLocal(Vec2(0));  // refreshes the cached inverse
    // The rectangle and inverse let Hit test exactly under rotation; pixels is the upright
    // bounding box used for drawing.
    Clip c{rect, inverse_, ScreenBounds(rect)};
    // Nested clips only shrink: 80 to 150 inside 0 to 100 leaves 80 to 100.
    if (!context_.clips.empty()) c.pixels = Intersection(c.pixels, context_.clips.back().pixels);
    context_.clips.push_back(c);
    UpdateClip();
}

void Gui::PopClip() {
    if (context_.clips.size() > 1) context_.clips.pop_back();
    UpdateClip();
}

void Gui::UpdateClip() {
    if (!target_) return;
    if (context_.clips.empty())
        target_->SetClip(std::nullopt);
    else
        target_->SetClip(context_.clips.back().pixels);
}

Rect Gui::ScreenBounds(Rect r) const {
    // All four corners are needed because the matrix may rotate: 100 by 20 turned a quarter gives
    // 20 by 100.
    Vec2 corners[4] = {Transform(matrix, {r.x, r.y}), Transform(matrix, {r.XMax(), r.y}),
                       Transform(matrix, {r.XMax(), r.YMax()}), Transform(matrix, {r.x, r.YMax()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 Gui::ToLocal(Vec2 pixel) const {
    // Controls ask many times under one matrix; invert it once.
    if (inverseOf_ != matrix) {
        inverseOf_ = matrix;
        inverse_ = glm::inverse(matrix);
    }
    return Transform(inverse_, pixel);
}

// The pointer must belong to this window, then lie inside each open clip, then in the rectangle.
// The window check stops a press from reaching a control beneath another window.
bool Gui::Hit(Rect rect, Vec2 pixel) const {
    uint64_t window = context_.window ? context_.window->id : kScreen;
    if (window != pointerWindow_) return false;
    for (const Clip& c : context_.clips)
        if (!c.rect.Contains(Transform(c.inverse, pixel))) return false;
    return rect.Contains(ToLocal(pixel));
}

bool Gui::Hovered(Rect rect) const {
    if (hotControl != 0) return false;
    if (!mouse_) return false;
    uint64_t window = context_.window ? context_.window->id : kScreen;
    if (window != WindowAt(*mouse_)) return false;
    for (const Clip& c : context_.clips)
        if (!c.rect.Contains(Transform(c.inverse, *mouse_))) return false;
    return rect.Contains(ToLocal(*mouse_));
}

// Returns true once, on the release that ends a press begun on this control, if it falls inside
// the rectangle. The id must be the same in each pass for the press to be recognised.
bool Gui::ButtonBehavior(uint64_t id, Rect rect) {
    // Disabling a control while it is pressed cancels the press: the release clicks nothing.
    if (!enabled && hotControl == id) hotControl = 0;
    switch (event_.type) {
        case EventType::TouchDown:
            if (enabled && Hit(rect, event_.pointer)) {
                hotControl = id;
                event_.Use();
            }
            return false;
        case EventType::TouchDrag:
            // The press survives leaving the rectangle, so a finger may slide out and back before
            // it lifts.
            if (hotControl == id) event_.Use();
            return false;
        case EventType::TouchUp:
            if (hotControl != id) return false;
            hotControl = 0;
            event_.Use();
            return !event_.canceled && Hit(rect, event_.pointer);
        default: return false;
    }
}

}  // namespace zx::gui
