#include "desktop/EntryBox.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/render/FramePicture.h"

namespace zx::desktop {

namespace {

constexpr uint64_t kBackdrop = 1, kBox = 2;
constexpr float kBoxWidth = 1200, kBoxPadding = 32;
// Every letter and digit key is as wide as the others, so that the rows line up; ten of them
// fill the box, with a button's margin at either end and between two keys.
constexpr float kKeyGap = 6, kKeyWidth = (kBoxWidth - 2 * kBoxPadding - 11 * kKeyGap) / 10, kKeyHeight = 96;
constexpr const char* kKeyRows[] = {"1234567890", "qwertyuiop", "asdfghjkl", "zxcvbnm"};

bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

EntryBox::EntryBox(std::function<Vec2i()> screenSize, bool touch, std::unique_ptr<gui::Painter> painter)
    : screenSize_(std::move(screenSize)), touch_(touch), painter_(std::move(painter)) {}

EntryBox::~EntryBox() = default;

void EntryBox::Open(const std::string& text, const std::string& prompt, bool) {
    text_ = text;
    prompt_ = prompt;
    anchor_ = 0;
    caret_ = text_.size();
    status_ = Status::Visible;
    visible_ = true;
    touches_.clear();
}

void EntryBox::SetText(const std::string& text) {
    text_ = text;
    anchor_ = caret_ = text_.size();
}

void EntryBox::Finish(Status status) {
    status_ = status;
    visible_ = false;
}

void EntryBox::Insert(const std::string& typed) {
    size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    text_.replace(from, to - from, typed);
    caret_ = anchor_ = from + typed.size();
}

void EntryBox::Erase(bool forward) {
    if (caret_ == anchor_) {
        if (forward) {
            if (caret_ >= text_.size()) return;
            do caret_++;
            while (caret_ < text_.size() && Continuation(text_[caret_]));
        } else {
            if (caret_ == 0) return;
            do caret_--;
            while (caret_ > 0 && Continuation(text_[caret_]));
        }
    }
    Insert("");
}

bool EntryBox::TakeKey(const std::string& key, bool down) {
    if (!down) return heldKeys_.erase(key) > 0;
    if (!visible_) return false;
    heldKeys_.insert(key);
    auto step = [&](bool right) {
        if (caret_ != anchor_) {
            caret_ = anchor_ = right ? std::max(caret_, anchor_) : std::min(caret_, anchor_);
            return;
        }
        if (right && caret_ < text_.size()) do
                caret_++;
            while (caret_ < text_.size() && Continuation(text_[caret_]));
        if (!right && caret_ > 0) do
                caret_--;
            while (caret_ > 0 && Continuation(text_[caret_]));
        anchor_ = caret_;
    };
    if (key == "Return" || key == "Keypad Enter")
        Finish(Status::Done);
    else if (key == "Escape")
        Finish(Status::Canceled);
    else if (key == "Backspace")
        Erase(false);
    else if (key == "Delete")
        Erase(true);
    else if (key == "Left")
        step(false);
    else if (key == "Right")
        step(true);
    else if (key == "Home")
        caret_ = anchor_ = 0;
    else if (key == "End")
        caret_ = anchor_ = text_.size();
    return true;
}

bool EntryBox::TakeText(const std::string& text) {
    if (!visible_) return false;
    // Return and Backspace arrive as keys; as characters they are not text.
    std::string typed;
    for (char c : text)
        if (c != '\n' && c != '\b' && c != '\r') typed += c;
    if (!typed.empty()) Insert(typed);
    return true;
}

bool EntryBox::TakePointer(Vec2 pixel, bool down) {
    if (!down) {
        if (!pointerHeld_) return false;
        pointerHeld_ = false;
        if (!touches_.empty() || visible_) {
            Touch t;
            t.position = pixel;
            t.phase = TouchPhase::Ended;
            touches_.push_back(t);
        }
        return true;
    }
    if (!visible_) return false;
    pointerHeld_ = true;
    // The box as it was last laid out; before its first frame, where it will be.
    Rect box = gui_.WindowRect(kBox).value_or(BoxRect());
    float s = Scale();
    Rect pixels{box.x * s, box.y * s, box.width * s, box.height * s};
    if (!pixels.Contains(pixel)) {
        Finish(Status::LostFocus);
        return true;
    }
    Touch t;
    t.position = pixel;
    t.phase = TouchPhase::Began;
    touches_.push_back(t);
    return true;
}

float EntryBox::Scale() const {
    Vec2i size = screenSize_();
    // The app's own unit: 1440 high with a mouse, never under 1640 wide; 1080 high by touch.
    if (touch_) return float(size.y) / 1080;
    return std::min(float(size.y) / 1440, float(size.x) / 1640);
}

Rect EntryBox::BoxRect() const {
    Vec2i size = screenSize_();
    float s = Scale();
    Vec2 units = Vec2(size) / s;
    // With keys it sits at the bottom, where a thumb reaches; its height fits its content.
    float height = touch_ ? 760 : 220;
    return {(units.x - kBoxWidth) / 2, touch_ ? units.y - height - 40 : units.y * 0.3f, kBoxWidth, 0};
}

void EntryBox::Frame(float deltaTime) {
    if (!visible_) {
        touches_.clear();
        // Closing the box shows again what lay under it.
        if (painter_) render::FramePicture::DrawLayer(0, painted_, [] {});
        return;
    }
    Vec2i size = screenSize_();
    gui::FrameInput input;
    input.screenSize = Vec2(size);
    input.deltaTime = deltaTime;
    // One press or release a frame, as the app's own input has them.
    if (!touches_.empty()) {
        input.touches.push_back(touches_.front());
        touches_.erase(touches_.begin());
    }
    gui_.RunFrame(input, [this] { DrawBox(); });
    if (!painter_) return;
    uint64_t signature = gui_.DrawingSignature();
    render::HashInto(signature, uint64_t(uint32_t(size.x)) << 32 | uint32_t(size.y));
    render::FramePicture::DrawLayer(signature, painted_, [this, size] { gui_.Paint(*painter_, size); });
}

void EntryBox::DrawBox() {
    gui::Gui& gui = gui_;
    gui.matrix = glm::scale(Mat4(1), Vec3(Scale(), Scale(), 1));
    Vec2 units = Vec2(screenSize_()) / Scale();
    {
        gui::Style backdrop = gui::Style::None();
        backdrop.normal.background = gui::Color(0, 0, 0, 0.55f);
        // Wider than the screen, so that the edge of its shadow stays out of sight.
        gui::Window shade(kBackdrop, {-100, -100, units.x + 200, units.y + 200}, backdrop);
    }
    gui::Style frame = gui.skin.window;
    frame.padding = gui::Edges::All(kBoxPadding);
    gui::Window box(kBox, BoxRect(), frame);
    gui::Label(prompt_);
    // The text, with the selection or the caret.
    const gui::Style& field = gui.skin.textField;
    // The field keeps the box's width whatever the text: a longer text scrolls, the caret in view.
    Rect r = gui::GetRect(Vec2(0, 76), field, {.height = 76, .expandWidth = true});
    if (gui.Painting()) {
        gui.DrawBackground(r, field, field.focused);
        auto widthOf = [&](size_t bytes) {
            return bytes == 0
                       ? 0.0f
                       : gui.ContentSize(gui::Content(text_.substr(0, bytes)), field).x - field.padding.Horizontal();
        };
        Rect inner{r.x + field.padding.left, r.y, r.width - field.padding.Horizontal(), r.height};
        float scroll = std::max(0.0f, widthOf(caret_) + 3 - inner.width);
        float left = inner.x - scroll;
        float a = left + widthOf(std::min(caret_, anchor_)), b = left + widthOf(std::max(caret_, anchor_));
        float lineTop = r.y + 14, lineHeight = r.height - 28;
        gui.PushClip({inner.x - 2, r.y, inner.width + 4, r.height});
        if (caret_ != anchor_)
            gui.DrawShape({a, lineTop, b - a, lineHeight}, gui.skin.selectionColor, gui::Color::Clear(), 4, 0);
        else
            gui.DrawShape({a, lineTop, 3, lineHeight}, gui.skin.caretColor, gui::Color::Clear(), 1, 0);
        gui::Style plain = field;
        plain.normal.background = plain.normal.border = gui::Color::Clear();
        plain.alignment = gui::Anchor::MiddleLeft;
        gui.DrawContent({r.x - scroll, r.y, r.width + scroll, r.height}, plain, field.focused, gui::Content(text_));
        gui.PopClip();
    }
    if (!touch_) return;
    // The keys; a shorter row is centred under the one above.
    for (const char* row : kKeyRows) {
        gui::Row keys;
        gui::FlexibleSpace();
        for (const char* k = row; *k; k++)
            if (gui::Button(std::string(1, *k), gui.skin.button,
                            {.width = kKeyWidth, .height = kKeyHeight, .expandWidth = false}))
                Insert(std::string(1, *k));
        gui::FlexibleSpace();
    }
    gui::Row last;
    const gui::Options wide{.height = kKeyHeight};
    if (gui::Button(gui::Content(gui::Icon("keyboard-backspace")), gui.skin.button, wide)) Erase(false);
    if (gui::Button(" ", gui.skin.button, wide)) Insert(" ");
    if (gui::Button(gui::Content(gui::Icon("keyboard-return")), gui.skin.button, wide)) Finish(Status::Done);
}

}  // namespace zx::desktop
