// zumbrix-make-pictures RESOURCES: draws the pictures of the editor that the introduction shows,
// from the app itself: the real editor is run offscreen on the indoor template, and its action bar
// is drawn once with nothing selected and once with a face selected and the overflow menu open,
// in each language, into Tutorials/toolbar_buttons.png and Tutorials/toolbar_buttons_portuguese.png.
// The driver's fixed clock and seed make the pictures the same at every build.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Driver.h"
#include "base/File.h"
#include "engine/image/ImageCodecs.h"
#include "ui/texts/Language.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace zx {
namespace {

/// The editor's screen in pixels. The picture is half as wide and high: the page shows it at 1536
/// by 798, the same shape, so its buttons come out at twice the size they have on the screen.
constexpr int kWidth = 1536, kHeight = 798;
constexpr Color32 kBackdrop{24, 26, 30, 255};
struct PixelRect {
    int x, y, width, height;
};
constexpr int kMargin = 8;  // pixels above each bar

class Editor {
public:
    Editor(const fs::path& resources, const fs::path& data) {
        fs::create_directories(data);
        fs::copy_file(resources / "Templates/indoor.zumbrix", data / "Room.zumbrix",
                      fs::copy_options::overwrite_existing);
        drive::DriverOptions options;
        options.resources = resources;
        options.dataFolder = data;
        options.width = kWidth;
        options.height = kHeight;
        driver_ = std::make_unique<drive::Driver>(options);
        Do("frames 2");
        Do("edit Room");
        Do("frames 10");
    }

    json Do(const std::string& command) {
        json answer = json::parse(driver_->Execute(command));
        if (!answer["ok"].get<bool>()) throw std::runtime_error(command + ": " + answer.dump());
        return answer;
    }

    /// The whole screen as drawn now.
    Image Shot(const fs::path& file) {
        Do("shot \"" + file.string() + "\"");
        return ReadImageFile(file);
    }

    /// The rectangles in pixels of the controls on screen whose tops lie above `below`.
    std::vector<PixelRect> Controls(int below) {
        std::vector<PixelRect> found;
        const json state = Do("state");
        for (const json& c : state["controls"]) {
            const json& r = c["rect"];
            PixelRect rect{int(r[0].get<float>()), int(r[1].get<float>()), int(std::ceil(r[2].get<float>())),
                           int(std::ceil(r[3].get<float>()))};
            if (rect.y < below) found.push_back(rect);
        }
        return found;
    }

private:
    std::unique_ptr<drive::Driver> driver_;
};

/// Copies each control of the shot into the picture, `down` pixels lower than on screen; those on
/// the right half of the screen keep their distance from its right edge.
void PasteControls(const Image& shot, const std::vector<PixelRect>& controls, int down, Image& picture) {
    const int shift = shot.Width() - picture.Width();
    for (const PixelRect& r : controls) {
        const int left = r.x >= shot.Width() / 2 ? shift : 0;
        for (int y = std::max(0, r.y); y < std::min(shot.Height(), r.y + r.height); y++)
            for (int x = std::max(0, r.x); x < std::min(shot.Width(), r.x + r.width); x++)
                if (y + down >= 0 && y + down < picture.Height() && x - left < picture.Width())
                    picture.Set(x - left, y + down, shot.At(x, y));
    }
}

/// The lowest pixel row that the controls take.
int Bottom(const std::vector<PixelRect>& controls) {
    int bottom = 0;
    for (const PixelRect& r : controls) bottom = std::max(bottom, r.y + r.height);
    return bottom;
}

void MakePicture(const fs::path& resources, Language language, const fs::path& out) {
    UpdateLanguage(language);
    const fs::path work = fs::temp_directory_path() / ("zumbrix-pictures-" + std::to_string(getpid()));
    // The app's preferences and cache go to the work folder too, not to those of whoever builds.
    setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (work / "cache").c_str(), 1);
    Editor editor(resources, work / "worlds");
    Image picture(kWidth / 2, kHeight / 2, kBackdrop);

    // The bar as a world opens, with only the buttons that need no selection.
    Image bare = editor.Shot(work / "bare.png");
    const std::vector<PixelRect> bar = editor.Controls(kHeight / 4);
    PasteControls(bare, bar, kMargin, picture);

    // With a face of the floor selected the buttons that act on it join the bar, and the
    // overflow menu holds the rest.
    editor.Do("tap-world 1.5 0 -1.5");
    editor.Do("frames 3");
    editor.Do("tap dots-vertical");
    editor.Do("frames 3");
    Image selected = editor.Shot(work / "selected.png");
    PasteControls(selected, editor.Controls(kHeight / 2), Bottom(bar) + 2 * kMargin, picture);

    fs::create_directories(out.parent_path());
    WritePngFile(out, picture);
    fs::remove_all(work);
}

}  // namespace
}  // namespace zx

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zumbrix-make-pictures RESOURCES\n");
        return 2;
    }
    try {
        const fs::path resources = argv[1];
        zx::MakePicture(resources, zx::Language::English, resources / "Tutorials/toolbar_buttons.png");
        zx::MakePicture(resources, zx::Language::Portuguese, resources / "Tutorials/toolbar_buttons_portuguese.png");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zumbrix-make-pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
