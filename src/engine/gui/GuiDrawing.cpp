// The GUI's drawing: backgrounds, content, text and pictures into the current window's list,
// and the report of what is legible and which controls are on screen.
#include "engine/gui/Gui.h"
#include "engine/gui/Markup.h"

namespace zx::gui {

// Combines the overall colour with the background one. Disabling halves the alpha alone, so an
// alpha of 0.8 becomes 0.4 and the hue stays as it was.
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

// Takes the colours as given: unlike DrawBackground, it applies no tint of its own, so a caller
// that wants the disabled fade must multiply it in first.
void Gui::DrawShape(Rect rect, Color fill, Color border, float radius, float borderWidth) {
    if (target_) target_->AddShape(matrix, rect, fill, border, radius, borderWidth);
}

void Gui::DrawShadow(Rect rect, Color c, float radius, float blur) {
    if (!target_) return;
    // The shadow falls below its shape by about a third of the blur: a blur of 10 moves it down
    // 3.5 units.
    Rect shifted{rect.x, rect.y + blur * 0.35f, rect.width, rect.height};
    // Only the alpha of the background tint is used, so a shadow fades with its control but does
    // not take on the background's colour.
    target_->AddShadow(matrix, shifted, c * Color(1, 1, 1, BackgroundTint().a), radius, blur);
}

void Gui::DrawBackground(Rect rect, const Style& style, const StyleState& state) {
    if (!target_) return;
    Color tint = BackgroundTint();
    // A picture replaces the whole background: the state's fill and border and the style's radius
    // are then ignored.
    if (state.picture) {
        target_->AddPicture(matrix, rect, {0, 0, 1, 1}, state.picture, tint);
        return;
    }
    target_->AddShape(matrix, rect, state.background * tint, state.border * tint, style.radius, style.borderWidth);
}

float Gui::PixelScale() const {
    // The length of the matrix's first column is the scale along x, whatever the rotation: a scale
    // of 2 turned by 90 degrees gives the column (0, 2), still 2. The lower bound keeps callers
    // that divide by the result from dividing by zero.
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
    // Wrapping is done in pixels, like all of a TextBlock's measures, so the width is scaled here
    // and callers divide the block's sizes by PixelScale to get units. A width of zero or less
    // means no wrapping.
    return textCache_.Get(*fonts_, text, FormatFor(style, markup), wrapWidthUnits > 0 ? wrapWidthUnits * scale : 0);
}

static Vec2 ImageSize(const Image& image, const Style& style, float scale) {
    // An icon takes precedence over a texture and is sized in units by the style. A texture is
    // sized to show one of its pixels per screen pixel, so 64 pixels at scale 2 take 32 units.
    if (!image.icon.empty()) return Vec2(style.IconSize());
    if (image.texture) return Vec2(float(image.texture->Width()), float(image.texture->Height())) / scale;
    return Vec2(0);
}

Vec2 Gui::ContentSize(const Content& content, const Style& style) {
    float scale = PixelScale();
    Vec2 text(0);
    // Content with neither text nor image is still measured as text, so that an empty control
    // keeps the height of one line.
    bool hasText = !content.text.empty() || content.image.Empty();
    if (hasText && style.imagePosition != ImagePosition::ImageOnly) {
        const TextBlock& block = Layout(content.text, style);
        text = Vec2(block.width, std::max(block.height, block.lineHeight)) / scale;
    }
    Vec2 image = style.imagePosition == ImagePosition::TextOnly ? Vec2(0) : ImageSize(content.image, style, scale);
    // With a text of 40 by 16 and an image of 20 by 20, the image above gives 40 by 36, and side
    // by side 60 by 20.
    Vec2 size = style.imagePosition == ImagePosition::ImageAbove ? Vec2(std::max(text.x, image.x), text.y + image.y)
                                                                 : Vec2(text.x + image.x, std::max(text.y, image.y));
    return size + Vec2(style.padding.Horizontal(), style.padding.Vertical());
}

// The anchor's number is read as a cell of a three by three grid, row by row: 4 is column 1, row
// 1, the centre. Content larger than the rectangle has negative slack, so when centred it spills
// equally over both sides.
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
        // Text beside an image wraps in the width the image leaves; text below one has the full
        // width.
        float wrap =
            style.wordWrap ? inner.width - (style.imagePosition == ImagePosition::ImageLeft ? imageSize.x : 0) : 0;
        block = &Layout(content.text, style, std::max(wrap, 0.0f));
        textSize = Vec2(block->width, block->height) / scale;
    }
    if (showImage && content.image.texture) {
        // A picture shrinks to fit the space beside or above the text.
        float room = style.imagePosition == ImagePosition::ImageAbove ? inner.height - textSize.y : inner.height;
        // Both steps scale width and height together, so the proportions hold. A picture of 100 by
        // 50 with room for 25 becomes 50 by 25; the width step can then only shrink it further, so
        // the height still fits.
        if (imageSize.y > room && room > 0) imageSize *= room / imageSize.y;
        if (imageSize.x > inner.width && inner.width > 0) imageSize *= inner.width / imageSize.x;
    }
    bool above = style.imagePosition == ImagePosition::ImageAbove;
    Vec2 total = above ? Vec2(std::max(textSize.x, imageSize.x), textSize.y + imageSize.y)
                       : Vec2(textSize.x + imageSize.x, std::max(textSize.y, imageSize.y));
    // Image and text are aligned as one block, then each is centred within it across the direction
    // they are laid out in.
    Vec2 at = Aligned(inner, total, style.alignment);
    if (style.clipContent) PushClip(inner);
    if (showImage) {
        Vec2 pos =
            above ? Vec2(at.x + (total.x - imageSize.x) / 2, at.y) : Vec2(at.x, at.y + (total.y - imageSize.y) / 2);
        Rect r{pos.x, pos.y, imageSize.x, imageSize.y};
        // A texture keeps its own colours apart from the content tint, while an icon is coloured
        // like the text.
        if (content.image.texture)
            DrawPicture(r, content.image.texture, ScaleMode::Fit, ContentTint());
        else
            DrawIcon(r, content.image.icon, style.IconSize(), tint);
    }
    if (block) {
        Vec2 pos = above ? Vec2(at.x + (total.x - textSize.x) / 2, at.y + imageSize.y)
                         : Vec2(at.x + imageSize.x, at.y + (total.y - textSize.y) / 2);
        // The width passed is the block's own, so the alignment here only shifts shorter lines
        // against the widest; the block itself is already in place.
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
    // Offsets are in pixels. A centred glyph ignores the pen and its bearings and is placed by its
    // bitmap box alone.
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
        // The pixel offsets are divided by the scale because the matrix multiplies it back in: at
        // scale 2 a glyph 10 pixels wide is 5 units here and 10 pixels again on screen.
        float scale = PixelScale();
        const Vec2 box[4] = {{0, 0}, {float(a->width), 0}, {float(a->width), float(a->height)}, {0, float(a->height)}};
        for (int i = 0; i < 4; i++) corners[i] = Transform(matrix, localAnchor + (offset + box[i]) / scale);
    }
    // The target is not tested here; both callers return early when there is none.
    target_->AddGlyph(corners, uv, tint);
}

void Gui::DrawTextBlock(const TextBlock& block, Vec2 topLeft, float scale, Color tint, Anchor alignment, float width) {
    if (!target_ || tint.a <= 0) return;
    int column = int(alignment) % 3;
    Vec2 origin = Transform(matrix, topLeft);
    for (const TextLine& line : block.lines) {
        // For a width of 50 units at scale 2 and a line of 60 pixels, centring shifts by (100 -
        // 60) / 2 = 20 pixels.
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
    // Rounded to 1/64 pixel as in FormatFor. The size comes from the argument; the rectangle only
    // supplies the centre.
    float pixelSize = std::round(size * PixelScale() * 64) / 64;
    Vec2 centre = rect.Center();
    PlaceGlyph(fonts_->IconFace(), glyph, pixelSize, Transform(matrix, centre), centre, Vec2(0), true, tint);
}

void Gui::DrawPicture(Rect rect, const TexturePtr& texture, ScaleMode mode, Color tint) {
    if (!target_ || !texture) return;
    Rect uv{0, 0, 1, 1};
    float aspect = float(texture->Width()) / float(std::max(texture->Height(), 1));
    if (mode == ScaleMode::Fit) {
        // A picture twice as wide as high in a 100 by 100 rectangle gets w = 100 and h = 50, and
        // is moved down by 25.
        float w = std::min(rect.width, rect.height * aspect), h = w / aspect;
        rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
    } else if (mode == ScaleMode::Crop && rect.height > 0) {
        // Crop fills the rectangle and trims the texture instead: a square picture in a 200 by 100
        // rectangle shows its full width and the middle half of its height, from 0.25 to 0.75.
        float rectAspect = rect.width / rect.height;
        if (rectAspect > aspect)
            uv = {0, (1 - aspect / rectAspect) / 2, 1, aspect / rectAspect};
        else
            uv = {(1 - rectAspect / aspect) / 2, 0, rectAspect / aspect, 1};
    }
    target_->AddPicture(matrix, rect, uv, texture, tint);
}

void Gui::DrawPicture(Rect rect, const TexturePtr& texture, const Vec2 (&uv)[4], Color tint) {
    if (target_ && texture) target_->AddPicture(matrix, rect, uv, texture, tint);
}

// The report ------------------------------------------------------------------------------------

std::vector<TextInfo>& Gui::TextSink() {
    return context_.window ? context_.window->texts : screenTexts_;
}
std::vector<ControlInfo>& Gui::ControlSink() {
    return context_.window ? context_.window->controls : screenControls_;
}

void Gui::ReportText(std::string_view text, Rect rect) {
    // Text made fully transparent counts as not legible. The disabled fade is left out, since
    // halving never reaches zero.
    if (!Painting() || color.a * contentColor.a <= 0) return;
    Rect bounds = ScreenBounds(rect);
    if (!context_.clips.empty()) {
        Rect visible = Intersection(bounds, context_.clips.back().pixels);
        if (visible.width <= 0 || visible.height <= 0) return;
    }
    std::string plain = Legible(text);
    if (plain.empty()) return;
    // The whole bounds are reported, even when a clip hides part of the text.
    TextSink().push_back({std::move(plain), bounds});
}

void Gui::ReportControl(std::string name, Rect rect) {
    if (!Painting() || name.empty()) return;
    Rect bounds = ScreenBounds(rect);
    if (!context_.clips.empty()) {
        Rect visible = Intersection(bounds, context_.clips.back().pixels);
        if (visible.width <= 0 || visible.height <= 0) {
            // A control wholly clipped away is listed as hidden, with the innermost scroll view,
            // when it is inside one; otherwise it is left out of the report. One that is partly
            // visible counts as on screen.
            if (!context_.scrollViews.empty()) {
                auto& hidden = context_.window ? context_.window->hidden : screenHidden_;
                hidden.push_back({std::move(name), bounds, enabled, context_.scrollViews.back()});
            }
            return;
        }
    }
    ControlSink().push_back({std::move(name), bounds, enabled, std::nullopt});
}

}  // namespace zx::gui
