/*
 * Implements the text page with a full-screen picture. The picture is decoded into a texture when
 * the page is constructed, Start hands it to a backdrop component on the GUI object, and End
 * destroys that backdrop through the handle kept from Start.
 */
#include "tutorials/TutorialPage.h"

#include "base/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "ui/FadeGUI.h"

namespace zx {

namespace {

/// The picture resource of that name (with or without ".png"), as a GUI texture; null when the
/// app has none or it cannot be read.
gui::TexturePtr LoadPicture(const std::string& name) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    // The bare name is tried first: "sky" falls through to "sky.png" if absent, while "sky.png" is
    // found at once.
    for (const std::string& path : {name, name + ".png"}) {
        if (!engine->resources.Exists(path)) continue;
        try {
            Bytes bytes = engine->resources.Read(path);
            Image image = DecodeImage(bytes);
            auto texture = std::make_shared<gui::Texture>(image.Width(), image.Height());
            for (int y = 0; y < image.Height(); y++)
                for (int x = 0; x < image.Width(); x++) {
                    // Channels are scaled from 0..255 to 0..1, so 51 becomes 0.2.
                    Color32 c = image.At(x, y);
                    texture->SetPixel(x, y, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
                }
            texture->Apply();
            return texture;
        } catch (const std::exception& e) {
            LogWarning("Cannot read the picture {}: {}", path, e.what());
            // A picture that exists but fails to decode ends the search; the other name is not
            // tried.
            return nullptr;
        }
    }
    LogWarning("No picture {}", name);
    return nullptr;
}

}  // namespace

FullScreenTutorialPage::FullScreenTutorialPage(std::string text, const std::string& imageResourceName, float width,
                                               float height)
    : SimpleTutorialPage(std::move(text)),
      image(LoadPicture(imageResourceName)),
      backgroundWidth(width),
      backgroundHeight(height) {}

void FullScreenTutorialPage::Start(const TutorialContext& context) {
    // Without a GUI object the handle stays empty, and End then has nothing to destroy.
    if (!context.guiObject) return;
    auto& fade = context.guiObject->AddComponent<FadeGUI>();
    fade.background = image;
    fade.backgroundWidth = backgroundWidth;
    fade.backgroundHeight = backgroundHeight;
    fade_ = Handle<FadeGUI>(fade);
}

void FullScreenTutorialPage::End(const TutorialContext&) {
    if (FadeGUI* fade = fade_.Get()) fade->Destroy();
    fade_ = {};
}

}  // namespace zx
