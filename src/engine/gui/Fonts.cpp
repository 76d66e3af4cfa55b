/*
 * Finds font files on the system, opens them with FreeType, shapes text with HarfBuzz and renders
 * glyphs to coverage bitmaps. Shape chooses a face for each character and puts its number into the
 * glyphs, and Rasterize takes that number back. A face has one current size, shared by shaping and
 * rendering, so both call SetSize first. A font that is missing leaves its face null, which the
 * methods check before use. Only the file search takes a lock; the faces, the buffer and the icon
 * cache are changed without one.
 */
#include "engine/gui/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include <fmt/format.h>
#include <hb-ft.h>
#include <hb.h>

#include "base/Log.h"
#include "engine/gui/Utf8.h"

namespace zx::gui {

namespace fs = std::filesystem;

namespace {

// Face numbers: four Roboto faces, the four matching DejaVu faces, then the icons.
constexpr int kFallbackOffset = 4;
constexpr int kIconFace = 8;
constexpr int kFaceCount = 9;
// The order matters: FaceFor uses the style's value as an index and adds kFallbackOffset for the
// matching face, so 1 (Roboto-Bold.ttf) falls back to 5 (DejaVuSans-Bold.ttf).
constexpr const char* kFaceFiles[kFaceCount] = {
    "Roboto-Regular.ttf",
    "Roboto-Bold.ttf",
    "Roboto-Italic.ttf",
    "Roboto-BoldItalic.ttf",
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSans-Oblique.ttf",
    "DejaVuSans-BoldOblique.ttf",
    "materialdesignicons-webfont.ttf",
};

// The order is the precedence, the user's folders before the system's, because FindFontFile keeps
// the first file of a given name.
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders;
    auto add = [&](const char* base, const char* suffix) {
        if (base && *base) folders.push_back(fs::path(base) / suffix);
    };
    add(std::getenv("XDG_DATA_HOME"), "fonts");
    add(std::getenv("HOME"), ".local/share/fonts");
    add(std::getenv("HOME"), ".fonts");
    std::string dirs = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    // Empty entries are skipped: "/a::/b" gives /a/fonts and /b/fonts. After the last entry
    // `start` is one past the size, which ends the loop.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        if (end > start) folders.push_back(fs::path(dirs.substr(start, end - start)) / "fonts");
        start = end + 1;
    }
    return folders;
}

}  // namespace

// The folders are walked once per process, on the first call, and later calls only look in the
// map. A font installed afterwards is not seen until the program restarts. An unknown name gives
// an empty path.
fs::path FindFontFile(std::string_view fileName) {
    static std::mutex mutex;
    static std::map<std::string, fs::path, std::less<>> found;
    static bool scanned = false;
    std::lock_guard lock(mutex);
    if (!scanned) {
        scanned = true;
        for (const fs::path& folder : FontFolders()) {
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) continue;
            // With an error code the iterator does not throw; an error ends the walk of this
            // folder and the next one is tried.
            for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                std::string name = it->path().filename().string();
                if (!found.contains(name)) found[name] = it->path();
            }
        }
    }
    auto it = found.find(fileName);
    return it == found.end() ? fs::path() : it->second;
}

struct FontSet::Impl {
    FT_Library library = nullptr;
    struct Face {
        FT_Face face = nullptr;
        hb_font_t* font = nullptr;
        float size = 0;  // the pixel size the face is set to
    };
    Face faces[kFaceCount];
    hb_buffer_t* buffer = nullptr;
    std::map<std::string, uint32_t, std::less<>> icons;

    // If FreeType does not start, the faces and the buffer all stay null. SetSize then refuses
    // every face, which keeps Shape away from the null buffer.
    Impl() {
        if (FT_Init_FreeType(&library)) {
            LogError("GUI text: FreeType does not start");
            library = nullptr;
            return;
        }
        for (int i = 0; i < kFaceCount; i++) {
            fs::path path = FindFontFile(kFaceFiles[i]);
            if (path.empty() || FT_New_Face(library, path.c_str(), 0, &faces[i].face)) {
                LogWarning("GUI text: font {} not found", kFaceFiles[i]);
                faces[i].face = nullptr;
                continue;
            }
            // The HarfBuzz font holds its own reference to the face, so the destructor releases
            // both, and the library only after all faces.
            faces[i].font = hb_ft_font_create_referenced(faces[i].face);
            // Advances must not depend on hinting, so that text measures the same at any scale.
            hb_ft_font_set_load_flags(faces[i].font, FT_LOAD_NO_HINTING);
        }
        buffer = hb_buffer_create();
    }
    ~Impl() {
        if (buffer) hb_buffer_destroy(buffer);
        for (Face& f : faces) {
            if (f.font) hb_font_destroy(f.font);
            if (f.face) FT_Done_Face(f.face);
        }
        if (library) FT_Done_FreeType(library);
    }

    // Must succeed before a face is shaped or rendered with, since the last user may have left
    // another size. False means that the face is missing or refuses the size.
    bool SetSize(int face, float pixelSize) {
        Face& f = faces[face];
        if (!f.face) return false;
        if (f.size != pixelSize) {
            // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 13.5 pixels
            // becomes 864.
            auto size = FT_F26Dot6(std::lround(double(pixelSize) * 64));
            if (FT_Set_Char_Size(f.face, 0, std::max<FT_F26Dot6>(size, 1), 72, 72)) return false;
            f.size = pixelSize;
            // HarfBuzz keeps the scale it read from the face; without this call it would go on
            // giving advances for the old size.
            if (f.font) hb_ft_font_changed(f.font);
        }
        return true;
    }

    // Control characters stay with the primary face, so a tab does not cut a run. A character that
    // neither face has also goes to the primary one, which draws its missing-glyph mark. The
    // result is -1 only when neither the primary face nor the regular fallback is loaded.
    int FaceFor(uint32_t codepoint, FaceStyle style) const {
        int primary = int(style);
        if (faces[primary].face && (codepoint < 0x20 || FT_Get_Char_Index(faces[primary].face, codepoint)))
            return primary;
        int fallback = primary + kFallbackOffset;
        if (faces[fallback].face && FT_Get_Char_Index(faces[fallback].face, codepoint)) return fallback;
        return faces[primary].face ? primary : faces[kFallbackOffset].face ? kFallbackOffset : -1;
    }
};

FontSet::FontSet() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type that can be destroyed.
FontSet::~FontSet() = default;

FontSet::Credits FontSet::GetCredits() const {
    Credits credits;
    for (const Impl::Face& f : impl_->faces) {
        if (!f.face || !f.face->family_name) continue;
        std::string family = f.face->family_name;
        // The version record, read as the plain ASCII that font files keep it in.
        std::string version;
        for (FT_UInt i = 0, n = FT_Get_Sfnt_Name_Count(f.face); i < n && version.empty(); i++) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(f.face, i, &name) || name.name_id != TT_NAME_ID_VERSION_STRING) continue;
            // Dropping unprintable bytes also turns two-byte text into ASCII, as the high byte of
            // each Latin letter is zero. "Version 1.2; extra" is then cut down to "1.2".
            for (FT_UInt k = 0; k < name.string_len; k++)
                if (char c = char(name.string[k]); c >= 0x20 && c < 0x7f) version += c;
        }
        if (version.starts_with("Version ")) version.erase(0, 8);
        if (auto end = version.find(';'); end != std::string::npos) version.erase(end);
        std::string line = family;
        if (!version.empty()) line.append(" ").append(version);
        // Styles of one family usually share a version and so make one line.
        if (std::find(credits.fonts.begin(), credits.fonts.end(), line) == credits.fonts.end())
            credits.fonts.push_back(line);
    }
    FT_Int major = 0, minor = 0, patch = 0;
    if (impl_->library) FT_Library_Version(impl_->library, &major, &minor, &patch);
    credits.libraries.push_back(fmt::format("FreeType {}.{}.{}", major, minor, patch));
    credits.libraries.push_back(std::string("HarfBuzz ") + hb_version_string());
    return credits;
}

bool FontSet::HasText() const {
    return impl_->faces[0].face || impl_->faces[kFallbackOffset].face;
}
bool FontSet::HasIcons() const {
    return impl_->faces[kIconFace].face;
}
int FontSet::IconFace() const {
    return kIconFace;
}

void FontSet::Shape(std::string_view text, size_t sourceOffset, FaceStyle style, float pixelSize,
                    std::vector<ShapedGlyph>& out, float& penX) {
    if (text.empty() || pixelSize <= 0) return;
    // Cut the run where the face changes, so that characters Roboto lacks come from DejaVu.
    size_t start = 0;
    // -2 means that no character has been seen yet, as distinct from -1, a character for which
    // there is no face.
    int startFace = -2;
    auto shapeRange = [&](size_t from, size_t to, int face) {
        if (face < 0 || from == to || !impl_->SetSize(face, pixelSize)) return;
        hb_buffer_t* buf = impl_->buffer;
        hb_buffer_clear_contents(buf);
        // HarfBuzz gets the whole text with the range to shape, so it sees the neighbouring
        // characters, and clusters count bytes from the start of `text` rather than of the run.
        // With a sourceOffset of 10, the character at byte 3 gets cluster 13.
        hb_buffer_add_utf8(buf, text.data(), int(text.size()), unsigned(from), int(to - from));
        hb_buffer_guess_segment_properties(buf);
        hb_shape(impl_->faces[face].font, buf, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        for (unsigned k = 0; k < count; k++) {
            ShapedGlyph g;
            g.face = face;
            g.glyph = info[k].codepoint;
            g.cluster = uint32_t(info[k].cluster + sourceOffset);
            // Positions come in 1/64 pixel with y upwards, hence the division and the negated y.
            // The pen belongs to the caller and runs on through face changes and from call to
            // call.
            g.x = penX + float(pos[k].x_offset) / 64;
            g.y = -float(pos[k].y_offset) / 64;
            g.advance = float(pos[k].x_advance) / 64;
            penX += g.advance;
            out.push_back(g);
        }
    };
    // DecodeUtf8 moves `i` past the character, so `at` keeps where it began; a new run starts
    // there.
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        int face = impl_->FaceFor(DecodeUtf8(text, i), style);
        if (startFace == -2) startFace = face;
        if (face != startFace) {
            shapeRange(start, at, startFace);
            start = at, startFace = face;
        }
    }
    // The last run has no face change after it to trigger its shaping.
    shapeRange(start, text.size(), startFace);
}

LineMetrics FontSet::Metrics(float pixelSize) {
    int face = impl_->faces[0].face ? 0 : kFallbackOffset;
    LineMetrics m;
    if (!impl_->SetSize(face, pixelSize)) {
        // Without a text face, fixed proportions keep layouts usable: 20 pixels gives 18.6 up,
        // -4.8 down and a line of 23.4.
        m.ascender = pixelSize * 0.93f, m.descender = -pixelSize * 0.24f, m.lineHeight = pixelSize * 1.17f;
        return m;
    }
    // Design units scaled exactly, so that metrics do not jump with hinting at small sizes.
    FT_Face f = impl_->faces[face].face;
    // With 2048 units to the em, a height of 2400 units at 16 pixels is 18.75 pixels.
    float scale = pixelSize / float(f->units_per_EM);
    m.ascender = float(f->ascender) * scale;
    m.descender = float(f->descender) * scale;
    m.lineHeight = float(f->height) * scale;
    return m;
}

uint32_t FontSet::IconGlyph(std::string_view name) {
    FT_Face face = impl_->faces[kIconFace].face;
    if (!face) return 0;
    auto it = impl_->icons.find(name);
    if (it != impl_->icons.end()) return it->second;
    std::string key(name);
    uint32_t glyph = FT_Get_Name_Index(face, key.c_str());
    if (!glyph) LogWarning("GUI icon {} is not in the icon font", key);
    // A failed lookup is cached too, as 0, so a wrong name is warned about once and not on every
    // frame.
    impl_->icons[key] = glyph;
    return glyph;
}

bool FontSet::Rasterize(int face, uint32_t glyph, float pixelSize, GlyphBitmap& out) {
    if (face < 0 || face >= kFaceCount || !impl_->SetSize(face, pixelSize)) return false;
    FT_Face f = impl_->faces[face].face;
    // Light hinting only snaps vertically: stems stay crisp and advances stay true.
    if (FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT) || FT_Render_Glyph(f->glyph, FT_RENDER_MODE_LIGHT)) return false;
    const FT_Bitmap& bm = f->glyph->bitmap;
    out.width = int(bm.width);
    out.height = int(bm.rows);
    out.left = f->glyph->bitmap_left;
    // FreeType measures the top upwards from the baseline, while here y grows downwards: 12
    // becomes -12.
    out.top = -f->glyph->bitmap_top;
    out.coverage.resize(size_t(out.width) * size_t(out.height));
    // Rows are copied one by one because FreeType's pitch may differ from the width, while the
    // output is packed without gaps. A glyph without pixels, such as a space, gives an empty
    // bitmap and still returns true.
    for (int y = 0; y < out.height; y++)
        for (int x = 0; x < out.width; x++)
            out.coverage[size_t(y) * size_t(out.width) + size_t(x)] = bm.buffer[ptrdiff_t(y) * bm.pitch + x];
    return true;
}

// Built on the first call, which therefore pays for the folder scan and for opening the fonts.
FontSet& FontSet::Shared() {
    static FontSet shared;
    return shared;
}

}  // namespace zx::gui
