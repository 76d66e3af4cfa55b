/*
 * Wraps the engine's after-render callback so that the earlier callback runs first and then one
 * GUI frame: input is gathered, the current scene's OnGUI runs for each event, and the drawing's
 * signature is taken for painting if there is a painter.
 */
#include "engine/gui/GuiSystem.h"

#include "engine/render/FramePicture.h"
#include "engine/scene/Engine.h"

namespace zx::gui {

GuiSystem::GuiSystem(Engine& engine, std::function<Vec2i()> screenSize, std::unique_ptr<Painter> painter)
    : engine_(engine), screenSize_(std::move(screenSize)), painter_(std::move(painter)) {
    previous_ = std::move(engine.onAfterRender);
    engine.onAfterRender = [this] {
        if (previous_) previous_();
        Frame();
    };
}

GuiSystem::~GuiSystem() {
    engine_.onAfterRender = std::move(previous_);
}

void GuiSystem::Frame() {
    Scene* scene = engine_.CurrentScene();
    Vec2i size = screenSize_ ? screenSize_() : Vec2i(1280, 720);
    FrameInput input = FrameInput::From(engine_.input, Vec2(size), engine_.time.unscaledDeltaTime);
    gui.RunFrame(input, [scene] {
        if (scene) scene->OnGUI();
    });
    if (!painter_) return;
    uint64_t signature = gui.DrawingSignature();
    // Packs width and height into one value, so that a resize alters the signature even when the
    // drawing stays the same.
    render::HashInto(signature, uint64_t(uint32_t(size.x)) << 32 | uint32_t(size.y));
    render::FramePicture::DrawLayer(signature, painted_, [this, size] { gui.Paint(*painter_, size); });
}

}  // namespace zx::gui
