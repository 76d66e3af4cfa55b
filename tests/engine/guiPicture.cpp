// Draws a sample window offscreen and writes it to a PNG, to look at the GUI's rendering: the
// dark skin, rounded corners, text at a fractional scale, icons, a slider, a text field and a
// scrolled list. Skipped where no offscreen OpenGL ES 3 context can be made.
#include <cstdlib>
#include <filesystem>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <png.h>

#include "engine/gui/Painter.h"
#include "engine/render/GpuContext.h"
#include "guiHarness.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZX_GUI_TEST_ASAN 1
#endif
#endif

namespace zx::gui::testing {
namespace {

namespace fs = std::filesystem;

// Owns an EGL display and an OpenGL ES 3 context that has no window surface, and draws into a
// renderbuffer of the given size. The constructor reports no error itself: a failed step returns
// early with ready_ still false, so Ready() has to be checked before any GL call is made.
class OffscreenContext {
public:
    OffscreenContext(int width, int height) : width_(width), height_(height) {
        // The function belongs to an EGL extension and is looked up at run time. On a null result
        // display_ stays EGL_NO_DISPLAY, and the destructor then has nothing to undo.
        auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) return;
        display_ = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) return;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // No config is needed, as the context is never paired with an EGL surface.
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return;
        // Comes after the context is made current; the destructor repeats the call once the
        // context is destroyed.
        render::ContextChanged();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        // Storage goes to the bound renderbuffer and the attachment to the bound framebuffer, so
        // each bind has to come before the call that relies on it. The framebuffer stays bound
        // afterwards, which is why the tests can clear, paint and read without binding anything.
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    ~OffscreenContext() {
        if (context_ != EGL_NO_CONTEXT) {
            // GL objects are deleted while their context is still current; only then is it
            // released and destroyed, and the display goes last. Names that are still 0 are
            // ignored by the delete calls.
            glDeleteRenderbuffers(1, &color_);
            glDeleteFramebuffers(1, &framebuffer_);
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(display_, context_);
            render::ContextChanged();
        }
        if (display_ != EGL_NO_DISPLAY) eglTerminate(display_);
    }
    bool Ready() const { return ready_; }

    /// The framebuffer, top row first.
    std::vector<uint8_t> Read() const {
        std::vector<uint8_t> pixels(size_t(width_) * size_t(height_) * 4);
        // GL returns the bottom row first. A row of four-byte pixels is always a multiple of four
        // bytes long, so the default pack alignment adds no gaps between rows.
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<uint8_t> flipped(pixels.size());
        size_t row = size_t(width_) * 4;
        // With a height of 960, output row 0 is copied from input row 959.
        for (int y = 0; y < height_; y++)
            std::copy_n(pixels.begin() + ptrdiff_t(size_t(height_ - 1 - y) * row), row,
                        flipped.begin() + ptrdiff_t(size_t(y) * row));
        return flipped;
    }

private:
    int width_, height_;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    GLuint framebuffer_ = 0, color_ = 0;
    bool ready_ = false;
};

// Expects tightly packed rows of width * 4 bytes, top row first, as Read returns them. It returns
// void because ASSERT_NE needs that; a file that cannot be opened marks the test as failed but
// ends only this function, and the caller carries on.
void WritePng(const fs::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; y++) png_write_row(png, rgba.data() + size_t(y) * size_t(width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// An unset or empty variable falls back to the system's temporary folder. The folder is created if
// it does not exist yet, and a failure to do so throws.
fs::path OutputFolder() {
    const char* tmp = std::getenv("ZUMBRIX_TEST_TMP");
    fs::path folder = tmp && *tmp ? fs::path(tmp) : fs::temp_directory_path();
    fs::create_directories(folder);
    return folder;
}

// Holds the values that the controls edit. Draw passes each value in and stores the result back,
// so one Sample has to live across all the frames of a test for an edit to last.
struct Sample {
    bool music = true, shadows = false, grid = true;
    int tab = 0;
    float volume = 0.65f;
    std::string name = "Crystal caverns";
    Vec2 scroll{0, 90};

    void Draw(Gui& gui) {
        const Skin& skin = gui.skin;
        // The styles here are copies, so changing them leaves the skin as it was.
        Style title = skin.label;
        title.fontSize = 40;
        title.bold = true;
        Style dim = skin.label;
        dim.fontSize = 26;
        dim.normal.text = Color::Hex(0x9aa0a6);
        Style iconButton = skin.button;
        iconButton.padding = Edges::All(14);
        iconButton.stretchWidth = false;
        Style row = skin.button;
        row.alignment = Anchor::MiddleLeft;
        row.radius = 10;
        row.normal.background = Color::Hex(0x262a31);

        // At the test's scale of 0.8 the window runs from pixel 48 to 848 across. The height of 0
        // lets it fit its content.
        Window window(1, {60, 50, 1000, 0}, skin.window);
        {
            Row top;
            // The stretching title takes the spare width and so pushes the two icon buttons to the
            // right edge.
            Label("World settings", title, {.expandWidth = true});
            Button(Icon("help-circle-outline"), iconButton);
            Button(Icon("close"), iconButton);
        }
        Label("Everything you change is saved with the world. <i>Tap a name to rename it.</i>", [&] {
            // Wraps a copy, because dim itself is used again for the volume figure, which should
            // stay on one line.
            Style wrapped = dim;
            wrapped.wordWrap = true;
            return wrapped;
        }());
        Space(8);
        {
            Row tabs;
            std::vector<Content> cells{Content("  Look", Icon("palette")), Content("  Sound", Icon("music-note")),
                                       Content("  Play", Icon("play"))};
            tab = SelectionGrid(tab, cells, 3);
        }
        Space(8);
        name = TextField(name);
        {
            Row r;
            // Both labels keep their natural width, which leaves the rest of the row to the
            // slider.
            Label(Content("  Volume", Icon("volume-high")), skin.label, {.expandWidth = false});
            volume = Slider(volume, 0, 1);
            // Fixed text that matches the starting volume of 0.65.
            Label("65 %", dim, {.expandWidth = false});
        }
        {
            Row r;
            music = Toggle(music, Content("  Music", Icon("music-note")), skin.toggle);
            shadows = Toggle(shadows, Content("  Shadows", Icon("weather-sunny")), skin.toggle);
            grid = CheckBox(grid, "Show grid");
        }
        Space(8);
        {
            ScrollView list(scroll, {}, {.height = 330}, skin.box);
            const char* names[] = {"Ball", "Box", "Door", "Light", "Player", "Sound", "Trigger", "Water"};
            const char* icons[] = {"checkbox-blank-circle-outline",
                                   "cube-outline",
                                   "exit-to-app",
                                   "lightbulb-outline",
                                   "account",
                                   "volume-high",
                                   "target",
                                   "water"};
            // Names and icons are paired by index, so both arrays and the loop bound have to
            // change together.
            for (int i = 0; i < 8; i++) Button(Content("  " + std::string(names[i]), Icon(icons[i])), row);
        }
        Space(8);
        {
            Row bottom;
            Button(Content("  Revert", Icon("undo")), skin.button, {.expandWidth = false});
            FlexibleSpace();
            Style primary = skin.button;
            // Borrows the skin's look for a switched-on button, so that Done stands out from
            // Revert.
            primary.normal = skin.button.onNormal;
            primary.hover = skin.button.onHover;
            Button(Content("  Done", Icon("check")), primary, {.expandWidth = false});
        }
    }
};

TEST(GuiPicture, SampleWindowDrawsInAFewBatchedCalls) {
    constexpr int kWidth = 960, kHeight = 960;
    OffscreenContext context(kWidth, kHeight);
    if (!context.Ready()) GTEST_SKIP() << "no offscreen OpenGL ES 3";
    // Needs the current context, and being declared after it, is destroyed before it.
    auto painter = MakeGlPainter();
    GuiHarness h;
    h.screen = {kWidth, kHeight};
    // Below the 960-pixel screen, so nothing is hovered at first.
    h.mouse = Vec2(560, 1000);
    Sample sample;
    // 0.8 pixels a unit: text is rasterised at 25.6 pixels, not scaled down from 32.
    auto draw = [&] {
        h.gui.matrix = glm::scale(Mat4(1), Vec3(0.8f, 0.8f, 1));
        sample.Draw(h.gui);
    };
    h.Frame(draw);
    h.Frame(draw);
    // Show the states: the name selected in its field (a double tap) and a list row under the
    // mouse.
    auto find = [&](const std::string& name) {
        // Searches the latest frame's report; an unknown name gives a default Rect instead of a
        // failure.
        for (const ControlInfo& c : h.gui.Controls())
            if (c.name == name) return c.rect;
        return Rect{};
    };
    for (const TextInfo& t : h.gui.Texts())
        if (t.text == sample.name) h.Tap(t.rect.Center(), draw, 2);
    // Reported rectangles are already in pixels, so the centre serves as a mouse position without
    // applying the 0.8 scale.
    h.mouse = find("Light").Center();
    h.Frame(draw);
    EXPECT_TRUE(h.gui.HasKeyboard());

    glClearColor(0.33f, 0.39f, 0.45f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    h.gui.Paint(*painter, {kWidth, kHeight});
    // GL keeps an error until it is read, so this also catches one raised while the context was
    // set up.
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    std::vector<uint8_t> pixels = context.Read();
    WritePng(OutputFolder() / "gui-sample.png", kWidth, kHeight, pixels);

    EXPECT_EQ(h.gui.Drawing().DrawCalls(), 1u) << "without pictures, the whole GUI is one call";
    auto at = [&](int x, int y) {
        // Rows count from the top because Read flipped them. Pixel (10, 10) starts at byte (10 *
        // 960 + 10) * 4 = 38440; channels come back as 0 to 255 and alpha is dropped.
        const uint8_t* p = &pixels[(size_t(y) * kWidth + size_t(x)) * 4];
        return Vec3(p[0], p[1], p[2]);
    };
    // Outside the window the clear colour shows; inside, the window's dark surface.
    EXPECT_NEAR(at(10, 10).r, 0.33f * 255, 2);
    // Unlike the reported controls, the window's rectangle is in GUI units, hence the factor 0.8.
    // A point 12 units in from the left edge lies in the padding, clear of any control: (60 + 12)
    // * 0.8 gives pixel 57.
    Rect window = *h.gui.WindowRect(1);
    Vec2 inside = Vec2(window.x + 12, window.y + window.height / 2) * 0.8f;
    EXPECT_LT(at(int(inside.x), int(inside.y)).r, 60);
}

TEST(GuiPicture, FilledTexturesAndTurnedTextAtOneAndAHalf) {
    constexpr int kWidth = 900, kHeight = 680;
    OffscreenContext context(kWidth, kHeight);
    if (!context.Ready()) GTEST_SKIP() << "no offscreen OpenGL ES 3";
    auto painter = MakeGlPainter();
    GuiHarness h;
    h.screen = {kWidth, kHeight};

    // A strip of 256 hues and a 2 x 2 checker, both filled pixel by pixel.
    auto hues = std::make_shared<Texture>(256, 1);
    for (int i = 0; i < 256; i++) {
        // Maps the strip onto six hue sectors. At i = 0, t is 0 and the ramps give 1, 0, 0, which
        // is red; at i = 128, t is 3 and they give 0, 1, 1, which is cyan. The colour checks at
        // the end rely on these two points.
        float t = float(i) / 256 * 6;
        auto ramp = [&](float offset) { return std::clamp(std::abs(std::fmod(t + offset, 6.0f) - 3) - 1, 0.0f, 1.0f); };
        hues->SetPixel(i, 0, Color(ramp(0), ramp(4), ramp(2)));
    }
    hues->Apply();
    // Point filtering keeps the four texels as flat blocks when enlarged, so a sample near a
    // corner reads one pure colour.
    auto checker = std::make_shared<Texture>(2, 2, Texture::Filter::Point);
    checker->Fill(Color::Hex(0xf1f3f4));
    checker->SetPixel(1, 0, Color::Hex(0x3d8bfd));
    checker->SetPixel(0, 1, Color::Hex(0x3d8bfd));
    checker->Apply();

    Style hueTrack = h.gui.skin.horizontalSlider;
    hueTrack.normal.picture = hues;
    float hueValue = 0.3f;
    Rect mirroredRect;
    auto draw = [&] {
        const Mat4 scale = glm::scale(Mat4(1), Vec3(1.5f, 1.5f, 1));
        h.gui.matrix = scale;
        Window window(1, {20, 20, 540, 0}, h.gui.skin.window);
        Label("<b>Hue</b>");
        DrawTexture(GetRect({500, 40}, Style::None(), {.expandWidth = true}), hues);
        {
            Row row;
            DrawTexture(GetRect({120, 120}), checker, ScaleMode::Stretch);
            DrawTexture(GetRect({160, 120}), checker, ScaleMode::Fit);
            // Mirrored through its corners: the blue texel (1, 0) lands top-left.
            const Vec2 mirrored[4] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
            DrawTexture(GetRect({60, 60}), checker, mirrored);
            // Has to be read before the next GetRect replaces it. The value is relative to the
            // window.
            mirroredRect = LastRect();
            // Layout reserves the upright rectangle; the turn affects only what is drawn in it, so
            // the corners may reach past it.
            Rect turned = GetRect({150, 120});
            Vec2 pivot = turned.Center();
            // Read from the right: the pivot moves to the origin, the content turns, the pivot
            // moves back, and the matrix already in force applies last. With y growing downwards,
            // -20 degrees turns anticlockwise on screen. The scope ends with the row, so the
            // slider below is drawn upright.
            MatrixScope turn(h.gui.matrix * glm::translate(Mat4(1), Vec3(pivot, 0)) *
                             glm::rotate(Mat4(1), -20 * kDeg2Rad, Vec3(0, 0, 1)) *
                             glm::translate(Mat4(1), Vec3(-pivot, 0)));
            Button(turned, Content("  Turned", Icon("rotate-left")));
        }
        hueValue = Slider(hueValue, 0, 1, {}, hueTrack);
    };
    h.Frame(draw);
    h.Frame(draw);
    glClearColor(0.33f, 0.39f, 0.45f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    h.gui.Paint(*painter, {kWidth, kHeight});
    std::vector<uint8_t> pixels = context.Read();
    WritePng(OutputFolder() / "gui-pictures.png", kWidth, kHeight, pixels);

    // Two pictures, hence separate calls; one more for what follows them.
    EXPECT_LE(h.gui.Drawing().DrawCalls(), 4u);
    auto at = [&](Vec2 p) {
        const uint8_t* c = &pixels[(size_t(p.y) * kWidth + size_t(p.x)) * 4];
        return Vec3(c[0], c[1], c[2]);
    };
    const TextInfo* hue = nullptr;
    for (const TextInfo& t : h.gui.Texts())
        if (t.text == "Hue") hue = &t;
    // Stops here, since the pointer is dereferenced next.
    ASSERT_NE(hue, nullptr);
    // The strip starts red and is cyan half way along.
    Rect window = *h.gui.WindowRect(1);
    // Text rectangles are in pixels too. The strip is 40 * 1.5 = 60 pixels high, so 30 below the
    // title falls well inside it.
    float stripY = hue->rect.YMax() + 30;
    // The skin's window padding is 20 units, so the strip starts at (20 + 20) * 1.5 = 60, and 4
    // more pixels step off its edge. The middle is (20 + 270) * 1.5 = 435.
    float stripLeft = (window.x + 20) * 1.5f + 4, stripMiddle = (window.x + window.width / 2) * 1.5f;
    EXPECT_GT(at({stripLeft, stripY}).r, 200);
    EXPECT_LT(at({stripLeft, stripY}).b, 60);
    EXPECT_LT(at({stripMiddle, stripY}).r, 60);
    EXPECT_GT(at({stripMiddle, stripY}).g, 200);
    // Adds the window's position to the window-relative rectangle, steps 5 units in from the
    // corner and converts to pixels.
    Vec2 topLeft = (Vec2(window.x, window.y) + Vec2(mirroredRect.x, mirroredRect.y) + Vec2(5)) * 1.5f;
    EXPECT_GT(at(topLeft).b, 200);
    // Red is what tells the texels apart: 61 in the blue one against 241 in the light one, while
    // both have blue above 200.
    EXPECT_LT(at(topLeft).r, 100);
}

}  // namespace
}  // namespace zx::gui::testing
