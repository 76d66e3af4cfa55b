// The one-line text field. Only the field that has the keyboard keeps state (caret, selection
// anchor, horizontal scroll), in the GUI; every other field is just its text.
#include "engine/gui/Controls.h"
#include "engine/gui/Utf8.h"

namespace zx::gui {

namespace {

// Applies one Keys event to the text: first the typed characters in e.text, then the named keys in
// e.keys. Caret and anchor are byte offsets into the text and must lie on character boundaries
// when this is called, which TextField sees to by snapping them first. The selection is the span
// between the two, in either order, and is empty when they are equal.
void EditWithKeys(Gui& gui, const Event& e, std::string& text) {
    Gui::Edit& ed = gui.edit;
    auto low = [&] { return std::min(ed.caret, ed.anchor); };
    auto high = [&] { return std::max(ed.caret, ed.anchor); };
    auto eraseSelection = [&] {
        size_t from = low();
        text.erase(from, high() - from);
        ed.caret = ed.anchor = from;
    };
    // Replaces the selection, if there is one. With "abcd", anchor 1 and caret 3, inserting "X"
    // gives "aXd" with both ends at 2.
    auto insert = [&](std::string_view s) {
        if (ed.caret != ed.anchor) eraseSelection();
        text.insert(ed.caret, s);
        ed.caret = ed.anchor = ed.caret + s.size();
    };

    // Printable characters gather here and go in as one piece. They must be flushed before a
    // backspace or a line break is handled, or the order of typing would be lost: "ab\b" inserts
    // "ab", then removes the "b".
    std::string typed;
    auto flushTyped = [&] {
        if (!typed.empty()) insert(typed);
        typed.clear();
    };
    for (size_t i = 0; i < e.text.size();) {
        size_t start = i;
        uint32_t c = DecodeUtf8(e.text, i);
        if (c == '\b') {
            flushTyped();
            if (ed.caret != ed.anchor)
                eraseSelection();
            else if (ed.caret > 0) {
                size_t p = PreviousBoundary(text, ed.caret);
                text.erase(p, ed.caret - p);
                ed.caret = ed.anchor = p;
            }
        } else if (c == '\n' || c == '\r') {
            flushTyped();
            // Enter ends the editing. What was typed before it is kept, while the rest of e.text
            // and all of e.keys are dropped.
            gui.ReleaseKeyboard();
            return;
        } else if (c >= 0x20 && c != 0x7f) {
            typed.append(e.text, start, i - start);
        }
    }
    flushTyped();

    for (const std::string& key : e.keys) {
        bool selection = ed.caret != ed.anchor;
        if (key == "Left" || key == "Right") {
            bool left = key == "Left";
            // Without shift, an arrow collapses the selection to the edge on its side instead of
            // stepping: from 2 to 5, Left goes to 2 and Right to 5.
            if (selection && !e.shift)
                ed.caret = left ? low() : high();
            else
                ed.caret = left ? PreviousBoundary(text, ed.caret) : NextBoundary(text, ed.caret);
            if (!e.shift) ed.anchor = ed.caret;
        } else if (key == "Home" || key == "End") {
            ed.caret = key == "Home" ? 0 : text.size();
            if (!e.shift) ed.anchor = ed.caret;
        } else if (key == "Delete") {
            if (selection)
                eraseSelection();
            else
                text.erase(ed.caret, NextBoundary(text, ed.caret) - ed.caret);
        } else if (e.control && key == "A") {
            ed.anchor = 0, ed.caret = text.size();
        } else if (e.control && (key == "C" || key == "X") && selection) {
            if (gui.setClipboard) gui.setClipboard(text.substr(low(), high() - low()));
            if (key == "X") eraseSelection();
        } else if (e.control && key == "V" && gui.getClipboard) {
            std::string pasted = gui.getClipboard();
            // One line only: breaks become blanks.
            for (char& ch : pasted)
                if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
            insert(pasted);
        }
    }
}

}  // namespace

// Runs one pass of the field and returns the text after any edit; `value` stays unchanged, so the
// caller has to store the result. Focus and the caret are settled first, then the event is
// handled, and painting comes last so that it shows the edited text.
std::string TextField(Rect rect, const std::string& value, const Style& style) {
    Gui& gui = Gui::Current();
    uint64_t id = gui.NextControlId();
    Event& e = gui.CurrentEvent();
    Gui::Edit& ed = gui.edit;
    if (gui.TakeFocusRequest() && gui.enabled) {
        gui.keyboardControl = id;
        // Focus given by request selects the whole text, so typing replaces it.
        ed.anchor = 0, ed.caret = value.size(), ed.scroll = 0;
    }
    if (!gui.enabled && gui.keyboardControl == id) gui.ReleaseKeyboard();
    if (!gui.enabled && gui.hotControl == id) gui.hotControl = 0;
    bool focused = gui.keyboardControl == id;
    std::string text = value;
    if (focused) {
        // The caller may have changed the text: keep both ends on character boundaries in it.
        auto snap = [&](size_t at) {
            // Limiting to the size comes first, since the loop reads text[at]. An offset of 1 in a
            // text that is one two-byte character goes back to 0.
            at = std::min(at, text.size());
            while (at > 0 && at < text.size() && (uint8_t(text[at]) & 0xc0) == 0x80) at--;
            return at;
        };
        ed.caret = snap(ed.caret);
        ed.anchor = snap(ed.anchor);
    }

    Rect inner{rect.x + style.padding.left, rect.y + style.padding.top, rect.width - style.padding.Horizontal(),
               rect.height - style.padding.Vertical()};
    float scale = gui.PixelScale();
    // Turns a pointer position into a byte offset. With local.x 110, inner.x 10, a scroll of 50
    // and a scale of 2, it looks up block pixel (110 - 10 + 50) * 2 = 300. An unfocused field
    // counts no scroll, as ed.scroll then belongs to another field.
    auto offsetAt = [&](Vec2 pixel) {
        const TextBlock& block = gui.Layout(text, style, 0, false);
        Vec2 local = gui.ToLocal(pixel);
        return block.OffsetAt({(local.x - inner.x + (focused ? ed.scroll : 0)) * scale, 0});
    };

    switch (e.type) {
        case EventType::TouchDown:
            if (gui.enabled && gui.Hit(rect, e.pointer)) {
                // Must be worked out before `focused` and the scroll change below, since the text
                // was last painted with the old ones.
                size_t at = offsetAt(e.pointer);
                // The old anchor was not set in this field, so even a touch with shift starts with
                // an empty selection.
                if (!focused) ed.scroll = 0, ed.anchor = at;
                gui.keyboardControl = id;
                gui.hotControl = id;
                focused = true;
                if (e.tapCount >= 2) {
                    ed.anchor = 0, ed.caret = text.size();
                } else {
                    ed.caret = at;
                    if (!e.shift) ed.anchor = at;
                }
                e.Use();
            }
            break;
        case EventType::TouchDrag:
            if (gui.hotControl == id) {
                // Only the caret follows the finger; the anchor stays where the touch began, and
                // the selection spans the two.
                ed.caret = offsetAt(e.pointer);
                e.Use();
            }
            break;
        case EventType::TouchUp:
            if (gui.hotControl == id) {
                gui.hotControl = 0;
                e.Use();
            }
            break;
        case EventType::Keys:
            if (focused) {
                EditWithKeys(gui, e, text);
                e.Use();
            }
            break;
        default: break;
    }
    // A touch anywhere else takes the keyboard away, even one that another control used.
    if (focused && gui.OriginalType() == EventType::TouchDown && gui.hotControl != id) {
        // A touch on this field has just set hotControl to its id, so only other touches get here.
        gui.ReleaseKeyboard();
        focused = false;
    }
    // Read again because Enter may have released the keyboard inside EditWithKeys.
    focused = gui.keyboardControl == id;

    if (gui.Painting()) {
        const TextBlock& block = gui.Layout(text, style, 0, false);
        const StyleState& state = style.StateFor(false, false, gui.enabled && gui.Hovered(rect), focused);
        gui.DrawBackground(rect, style, state);
        float textWidth = block.width / scale;
        float scroll = 0;
        if (focused) {
            // Keep the caret in view.
            float caretX = block.CaretX(ed.caret) / scale;
            // The 2 spare units leave room for the caret after the last character. With an inner
            // width of 100 and the caret at 250, a scroll of 0 becomes 152.
            ed.scroll = std::clamp(ed.scroll, std::max(0.0f, caretX - inner.width + 2), caretX);
            // After a deletion, this pulls the text back so that no gap opens at its right: a text
            // 180 wide in 100 scrolls by at most 82.
            ed.scroll = std::min(ed.scroll, std::max(0.0f, textWidth - inner.width + 2));
            scroll = ed.scroll;
        }
        float textHeight = block.lineHeight / scale;
        Vec2 at(inner.x - scroll, inner.y + (inner.height - textHeight) / 2);
        // Two units wider on each side, so that a caret at either edge is not cut.
        gui.PushClip({inner.x - 2, rect.y, inner.width + 4, rect.height});
        if (focused && ed.caret != ed.anchor) {
            float x0 = block.CaretX(std::min(ed.caret, ed.anchor)) / scale;
            float x1 = block.CaretX(std::max(ed.caret, ed.anchor)) / scale;
            gui.DrawShape({at.x + x0, at.y, x1 - x0, textHeight}, gui.skin.selectionColor * gui.BackgroundTint(),
                          Color::Clear(), 3, 0);
        }
        gui.DrawTextBlock(block, at, scale, state.text * gui.ContentTint(), Anchor::UpperLeft, textWidth);
        // The caret blinks: it shows for the first 0.6 of each whole unit of gui.Time().
        if (focused && std::fmod(gui.Time(), 1.0f) < 0.6f) {
            float x = block.CaretX(ed.caret) / scale;
            gui.DrawShape({at.x + x - 1, at.y + textHeight * 0.1f, 2.5f, textHeight * 0.8f},
                          gui.skin.caretColor * gui.ContentTint(), Color::Clear(), 1, 0);
        }
        gui.ReportText(text, {at.x, at.y, textWidth, textHeight});
        gui.PopClip();
    }
    return text;
}

std::string TextField(const std::string& text, const Style& style, const Options& options) {
    Gui& gui = Gui::Current();
    // Measures the text as passed in, so an edit made in this pass changes the requested size only
    // on the next one. The height is that of one line.
    const TextBlock& block = gui.Layout(text, style, 0, false);
    float scale = gui.PixelScale();
    Vec2 size(block.width / scale + style.padding.Horizontal(), block.lineHeight / scale + style.padding.Vertical());
    return TextField(gui.LayoutRect(size, style, options), text, style);
}

}  // namespace zx::gui
