#include "engine/gui/Gui.h"

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/Markup.h"
#include "engine/gui/Painter.h"

namespace zx::gui {

namespace {

Gui*& CurrentGui() {
    static Gui* current = nullptr;
    return current;
}

constexpr uint64_t kScreen = 0;

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string Trim(std::string s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

std::string Content::Name() const {
    std::string caption = Trim(StripMarkup(text));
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

void Gui::BeginFrame(const FrameInput& input) {
    CurrentGui() = this;
    frame_++;
    time_ += input.deltaTime;
    screenSize_ = input.screenSize;
    mouse_ = input.mouse;
    atlas_.BeginFrame();
    events_.clear();
    events_.push_back({EventType::Layout});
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

void Gui::RunFrame(const FrameInput& input, const std::function<void()>& onGui) {
    BeginFrame(input);
    while (NextEvent()) onGui();
}

void Gui::StartEvent() {
    event_ = events_[eventIndex_];
    enabled = true;
    color = backgroundColor = contentColor = Color::White();
    matrix = Mat4(1);
    saved_.clear();
    lastRect_ = {};
    switch (event_.type) {
        case EventType::TouchDown:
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
        for (auto& [id, w] : windows_) w->drawing.Clear(), w->texts.clear(), w->controls.clear();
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
    if (original == EventType::TouchUp) hotControl = 0;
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
        w->rect = {w->requested.x, w->requested.y, local.width, local.height};
        w->inverse = glm::inverse(w->matrix);
    }
}

void Gui::ComposeFrame() {
    frameDrawing_.Clear();
    frameDrawing_.Append(screenDrawing_);
    texts_ = screenTexts_;
    controls_ = screenControls_;
    std::erase_if(order_, [&](uint64_t id) { return !windows_.contains(id) || windows_[id]->frame != frame_; });
    std::erase_if(windows_, [&](const auto& w) { return w.second->frame != frame_; });
    for (uint64_t id : order_) {
        WindowState& w = *windows_[id];
        frameDrawing_.Append(w.drawing);
        texts_.insert(texts_.end(), w.texts.begin(), w.texts.end());
        controls_.insert(controls_.end(), w.controls.begin(), w.controls.end());
    }
}

void Gui::Paint(Painter& painter, Vec2i viewport) {
    painter.Paint(frameDrawing_, atlas_, viewport);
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

void Gui::BringToFront(uint64_t id) {
    std::erase(order_, id);
    order_.push_back(id);
}

void Gui::PushToBack(uint64_t id) {
    std::erase(order_, id);
    order_.insert(order_.begin(), id);
}

uint64_t Gui::NextControlId() {
    uint64_t window = context_.window ? context_.window->id : kScreen;
    uint64_t n = ++context_.counter;
    // Mixed so that ids of different windows do not meet; 0 is never an id.
    uint64_t h = window * 0x9e3779b97f4a7c15ull ^ (n + 0x632be59bd9b4e019ull);
    h ^= h >> 31;
    return h ? h : 1;
}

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

Rect Gui::BeginWindow(uint64_t id, Rect rect, const Style& style, bool expandHeight) {
    auto& slot = windows_[id];
    if (!slot) {
        slot = std::make_unique<WindowState>();
        slot->id = id;
        slot->rect = rect;
        order_.push_back(id);
    }
    WindowState& w = *slot;
    saved_.push_back(std::move(context_));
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
    Rect result = w.rect;
    context_.matrix = matrix;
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
    matrix = context_.matrix;
    context_ = std::move(saved_.back());
    saved_.pop_back();
    target_ = context_.target;
    lastRect_ = rect;
    UpdateClip();
}

void Gui::PushClip(Rect rect) {
    ToLocal(Vec2(0));  // refreshes the cached inverse
    Clip c{rect, inverse_, ScreenBounds(rect)};
    if (!context_.clips.empty()) c.pixels = Intersect(c.pixels, context_.clips.back().pixels);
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

// Drawing ---------------------------------------------------------------------------------------

Color Gui::BackgroundTint() const {
    Color c = backgroundColor * color;
    if (!enabled) c.a *= 0.5f;
    return c;
}

Color Gui::ContentTint() const {
    Color c = contentColor * color;
    if (!enabled) c.a *= 0.5f;
    return c;
}

void Gui::DrawShape(Rect rect, Color fill, Color border, float radius, float borderWidth) {
    if (target_) target_->AddShape(matrix, rect, fill, border, radius, borderWidth);
}

void Gui::DrawShadow(Rect rect, Color c, float radius, float blur) {
    if (!target_) return;
    Rect shifted{rect.x, rect.y + blur * 0.35f, rect.width, rect.height};
    target_->AddShadow(matrix, shifted, c * Color(1, 1, 1, BackgroundTint().a), radius, blur);
}

void Gui::DrawBackground(Rect rect, const Style& style, const StyleState& state) {
    if (!target_) return;
    Color tint = BackgroundTint();
    if (state.picture) {
        target_->AddPicture(matrix, rect, {0, 0, 1, 1}, state.picture, tint);
        return;
    }
    target_->AddShape(matrix, rect, state.background * tint, state.border * tint, style.radius, style.borderWidth);
}

float Gui::PixelScale() const {
    return std::max(glm::length(Vec2(matrix[0][0], matrix[0][1])), 1e-3f);
}

TextFormat Gui::FormatFor(const Style& style, bool markup) const {
    TextFormat f;
    // Quantised to 1/64 pixel, the precision the rasteriser takes anyway.
    f.pixelSize = std::round(style.fontSize * PixelScale() * 64) / 64;
    f.bold = style.bold;
    f.italic = style.italic;
    f.markup = markup;
    return f;
}

const TextBlock& Gui::Layout(std::string_view text, const Style& style, float wrapWidthUnits, bool markup) {
    float scale = PixelScale();
    return textCache_.Get(*fonts_, text, FormatFor(style, markup), wrapWidthUnits > 0 ? wrapWidthUnits * scale : 0);
}

static Vec2 ImageSize(const Image& image, const Style& style, float scale) {
    if (!image.icon.empty()) return Vec2(style.IconSize());
    if (image.texture) return Vec2(float(image.texture->Width()), float(image.texture->Height())) / scale;
    return Vec2(0);
}

Vec2 Gui::ContentSize(const Content& content, const Style& style) {
    float scale = PixelScale();
    Vec2 text(0);
    bool hasText = !content.text.empty() || content.image.Empty();
    if (hasText && style.imagePosition != ImagePosition::ImageOnly) {
        const TextBlock& block = Layout(content.text, style);
        text = Vec2(block.width, std::max(block.height, block.lineHeight)) / scale;
    }
    Vec2 image = style.imagePosition == ImagePosition::TextOnly ? Vec2(0) : ImageSize(content.image, style, scale);
    Vec2 size = style.imagePosition == ImagePosition::ImageAbove ? Vec2(std::max(text.x, image.x), text.y + image.y)
                                                                 : Vec2(text.x + image.x, std::max(text.y, image.y));
    return size + Vec2(style.padding.Horizontal(), style.padding.Vertical());
}

static Vec2 Aligned(Rect inner, Vec2 size, Anchor a) {
    int column = int(a) % 3, row = int(a) / 3;
    return {inner.x + (inner.width - size.x) * float(column) / 2, inner.y + (inner.height - size.y) * float(row) / 2};
}

void Gui::DrawContent(Rect rect, const Style& style, const StyleState& state, const Content& content) {
    Rect inner{rect.x + style.padding.left + style.contentOffset.x, rect.y + style.padding.top + style.contentOffset.y,
               rect.width - style.padding.Horizontal(), rect.height - style.padding.Vertical()};
    float scale = PixelScale();
    bool showImage = style.imagePosition != ImagePosition::TextOnly && !content.image.Empty();
    bool showText = style.imagePosition != ImagePosition::ImageOnly && !content.text.empty();
    Color tint = state.text * ContentTint();

    const TextBlock* block = nullptr;
    Vec2 textSize(0), imageSize = showImage ? ImageSize(content.image, style, scale) : Vec2(0);
    if (showText) {
        float wrap =
            style.wordWrap ? inner.width - (style.imagePosition == ImagePosition::ImageLeft ? imageSize.x : 0) : 0;
        block = &Layout(content.text, style, std::max(wrap, 0.0f));
        textSize = Vec2(block->width, block->height) / scale;
    }
    if (showImage && content.image.texture) {
        // A picture shrinks to fit the space beside or above the text.
        float room = style.imagePosition == ImagePosition::ImageAbove ? inner.height - textSize.y : inner.height;
        if (imageSize.y > room && room > 0) imageSize *= room / imageSize.y;
        if (imageSize.x > inner.width && inner.width > 0) imageSize *= inner.width / imageSize.x;
    }
    bool above = style.imagePosition == ImagePosition::ImageAbove;
    Vec2 total = above ? Vec2(std::max(textSize.x, imageSize.x), textSize.y + imageSize.y)
                       : Vec2(textSize.x + imageSize.x, std::max(textSize.y, imageSize.y));
    Vec2 at = Aligned(inner, total, style.alignment);
    if (style.clipContent) PushClip(inner);
    if (showImage) {
        Vec2 pos =
            above ? Vec2(at.x + (total.x - imageSize.x) / 2, at.y) : Vec2(at.x, at.y + (total.y - imageSize.y) / 2);
        Rect r{pos.x, pos.y, imageSize.x, imageSize.y};
        if (content.image.texture)
            DrawPicture(r, content.image.texture, ScaleMode::Fit, ContentTint());
        else
            DrawIcon(r, content.image.icon, style.IconSize(), tint);
    }
    if (block) {
        Vec2 pos = above ? Vec2(at.x + (total.x - textSize.x) / 2, at.y + imageSize.y)
                         : Vec2(at.x + imageSize.x, at.y + (total.y - textSize.y) / 2);
        DrawTextBlock(*block, pos, scale, tint, style.alignment, textSize.x);
        ReportText(content.text, {pos.x, pos.y, textSize.x, textSize.y});
    }
    if (style.clipContent) PopClip();
}

// Glyphs are rasterised at the pixel size they are shown at. Where the matrix only scales and
// moves, each glyph lands on whole pixels, which keeps stems sharp; under a rotation the quads
// follow the matrix.
void Gui::PlaceGlyph(int face, uint32_t glyph, float pixelSize, Vec2 anchorPixel, Vec2 localAnchor, Vec2 pen,
                     bool centred, Color tint) {
    const AtlasGlyph* a = atlas_.Find(*fonts_, face, glyph, pixelSize);
    if (!a || a->width == 0 || a->height == 0) return;
    float inv = 1.0f / float(atlas_.Size());
    Rect uv{float(a->x) * inv, float(a->y) * inv, float(a->width) * inv, float(a->height) * inv};
    Vec2 offset =
        centred ? Vec2(-float(a->width) / 2, -float(a->height) / 2) : pen + Vec2(float(a->left), float(a->top));
    float sx = matrix[0][0], sy = matrix[1][1];
    bool axisAligned = matrix[0][1] == 0 && matrix[1][0] == 0 && sx > 0 && std::abs(sx - sy) < 1e-4f;
    Vec2 corners[4];
    if (axisAligned) {
        Vec2 p = glm::round(anchorPixel + offset);
        corners[0] = p, corners[1] = p + Vec2(a->width, 0), corners[2] = p + Vec2(a->width, a->height),
        corners[3] = p + Vec2(0, a->height);
    } else {
        float scale = PixelScale();
        const Vec2 box[4] = {{0, 0}, {float(a->width), 0}, {float(a->width), float(a->height)}, {0, float(a->height)}};
        for (int i = 0; i < 4; i++) corners[i] = Transform(matrix, localAnchor + (offset + box[i]) / scale);
    }
    target_->AddGlyph(corners, uv, tint);
}

void Gui::DrawTextBlock(const TextBlock& block, Vec2 topLeft, float scale, Color tint, Anchor alignment, float width) {
    if (!target_ || tint.a <= 0) return;
    int column = int(alignment) % 3;
    Vec2 origin = Transform(matrix, topLeft);
    for (const TextLine& line : block.lines) {
        float shift = std::round((width * scale - line.width) * float(column) / 2);
        for (size_t k = line.first; k < line.first + line.count; k++) {
            const ShapedGlyph& g = block.glyphs[k];
            Vec2 pen(std::round(shift + g.x), line.top + block.ascender + g.y);
            PlaceGlyph(g.face, g.glyph, block.pixelSize, origin, topLeft, pen, false, tint);
        }
    }
}

void Gui::DrawIcon(Rect rect, std::string_view name, float size, Color tint) {
    if (!target_ || tint.a <= 0) return;
    uint32_t glyph = fonts_->IconGlyph(name);
    if (!glyph) return;
    float pixelSize = std::round(size * PixelScale() * 64) / 64;
    Vec2 centre = rect.Center();
    PlaceGlyph(fonts_->IconFace(), glyph, pixelSize, Transform(matrix, centre), centre, Vec2(0), true, tint);
}

void Gui::DrawPicture(Rect rect, const TexturePtr& texture, ScaleMode mode, Color tint) {
    if (!target_ || !texture) return;
    Rect uv{0, 0, 1, 1};
    float aspect = float(texture->Width()) / float(std::max(texture->Height(), 1));
    if (mode == ScaleMode::Fit) {
        float w = std::min(rect.width, rect.height * aspect), h = w / aspect;
        rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
    } else if (mode == ScaleMode::Crop && rect.height > 0) {
        float rectAspect = rect.width / rect.height;
        if (rectAspect > aspect)
            uv = {0, (1 - aspect / rectAspect) / 2, 1, aspect / rectAspect};
        else
            uv = {(1 - rectAspect / aspect) / 2, 0, rectAspect / aspect, 1};
    }
    target_->AddPicture(matrix, rect, uv, texture, tint);
}

// The report ------------------------------------------------------------------------------------

std::vector<TextInfo>& Gui::TextSink() {
    return context_.window ? context_.window->texts : screenTexts_;
}
std::vector<ControlInfo>& Gui::ControlSink() {
    return context_.window ? context_.window->controls : screenControls_;
}

void Gui::ReportText(std::string_view text, Rect rect) {
    if (!Painting() || color.a * contentColor.a <= 0) return;
    Rect bounds = ScreenBounds(rect);
    if (!context_.clips.empty()) {
        Rect visible = Intersect(bounds, context_.clips.back().pixels);
        if (visible.width <= 0 || visible.height <= 0) return;
    }
    std::string plain = Trim(StripMarkup(text));
    if (plain.empty()) return;
    TextSink().push_back({std::move(plain), bounds});
}

void Gui::ReportControl(std::string name, Rect rect) {
    if (!Painting() || name.empty()) return;
    Rect bounds = ScreenBounds(rect);
    if (!context_.clips.empty()) {
        Rect visible = Intersect(bounds, context_.clips.back().pixels);
        if (visible.width <= 0 || visible.height <= 0) return;
    }
    ControlSink().push_back({std::move(name), bounds, enabled});
}

}  // namespace zx::gui
