#include "ui/GUIPanel.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/Controls.h"
#include "engine/gui/Scopes.h"
#include "engine/scene/Engine.h"
#include "ui/GUIManager.h"
#include "ui/GUIUtils.h"
#include "ui/texts/Language.h"

namespace zx {

float GUIPanel::scaleFactor = 1;
Mat4 GUIPanel::guiMatrix{1};
Rect GUIPanel::scaledSafeArea{0, 0, 1280, 720};
Rect GUIPanel::scaledScreenArea{0, 0, 1280, 720};
gui::Skin GUIPanel::guiSkin = MakeZumbrixSkin();
Handle<GUIPanel> GUIPanel::leftPanel, GUIPanel::topPanel, GUIPanel::bottomPanel;

namespace {

// Every enabled panel, bottom first. Handles, so that a panel freed without its disable hook
// (never, but cheaply guarded) reads as none.
std::vector<Handle<GUIPanel>>& Stack() {
    static std::vector<Handle<GUIPanel>> stack;
    return stack;
}

// The frame whose touches and keys the stack has taken; once a frame, before any panel draws.
uint64_t stepFrame = 0;

int IndexIn(const std::vector<GUIPanel*>& panels, const GUIPanel* panel) {
    auto it = std::find(panels.begin(), panels.end(), panel);
    return it == panels.end() ? -1 : int(it - panels.begin());
}

/// The panels that are focused in a stack: from the top down to the first that takes the focus.
std::vector<GUIPanel*> Focused(const std::vector<GUIPanel*>& panels) {
    std::vector<GUIPanel*> focused;
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        focused.push_back(*it);
        if ((*it)->stealFocus) break;
    }
    return focused;
}

}  // namespace

const GUIStringSet& GUIPanel::StringSet() {
    return ActiveStrings();
}

const GUIIconSet& GUIPanel::IconSet() {
    static const GUIIconSet empty;
    GUIManager* manager = GUIManager::Instance();
    return manager ? manager->iconSet : empty;
}

const GUIStyleSet& GUIPanel::StyleSet() {
    // Without a manager the set still comes from the panels' skin, so that nothing draws with
    // missing styles.
    static std::optional<GUIStyleSet> fallback;
    if (GUIManager* manager = GUIManager::Instance()) return manager->StyleSet();
    if (!fallback) fallback.emplace(guiSkin);
    return *fallback;
}

SceneObject* GUIPanel::GUIObject() {
    GUIManager* manager = GUIManager::Instance();
    return manager ? &manager->Object() : nullptr;
}

std::vector<GUIPanel*> GUIPanel::OpenPanels() {
    std::vector<GUIPanel*> panels;
    for (const Handle<GUIPanel>& h : Stack())
        if (GUIPanel* p = h.Get()) panels.push_back(p);
    return panels;
}

uint64_t GUIPanel::WindowId() const {
    HandleId id = Id();
    return uint64_t(id.slot) << 32 | id.generation;
}

bool GUIPanel::PanelContainsPoint(Vec2 pixel) const {
    return panelRect.Contains(pixel / scaleFactor);
}

GUIPanel* GUIPanel::PanelContainingPoint(Vec2 pixel) {
    std::vector<GUIPanel*> panels = OpenPanels();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if ((*it)->PanelContainsPoint(pixel)) return *it;
    return nullptr;
}

bool GUIPanel::IsFocused() const {
    std::vector<GUIPanel*> focused = Focused(OpenPanels());
    return std::find(focused.begin(), focused.end(), this) != focused.end();
}

void GUIPanel::BringToFront() {
    if (gui::Gui* gui = gui::Gui::CurrentOrNull()) gui->BringToFront(WindowId());
    auto& stack = Stack();
    std::erase(stack, Handle<GUIPanel>(this));
    if (IsActive()) stack.emplace_back(this);
}

void GUIPanel::PushToBack() {
    auto& stack = Stack();
    std::erase(stack, Handle<GUIPanel>(this));
    if (IsActive()) stack.insert(stack.begin(), Handle<GUIPanel>(this));
}

void GUIPanel::RotateAboutPoint(Vec2 point, float degrees, Vec2 scale) {
    // Inside a window the GUI matrix already stands at the window's top-left corner, which is
    // the panel's: the point needs no offset of its own.
    gui::Gui& gui = gui::Gui::Current();
    Vec3 pivot(point, 0);
    gui.matrix = gui.matrix * glm::translate(Mat4(1), pivot) * glm::scale(Mat4(1), Vec3(scale, 1)) *
                 glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 0, 1)) * glm::translate(Mat4(1), -pivot);
}

void GUIPanel::OnEnable() {
    auto& stack = Stack();
    // A stack that starts afresh (a new scene, a new engine) counts frames afresh.
    if (OpenPanels().empty()) stepFrame = 0;
    std::erase(stack, Handle<GUIPanel>(this));
    stack.emplace_back(this);
}

void GUIPanel::OnDisable() {
    std::erase(Stack(), Handle<GUIPanel>(this));
    // Handles to this panel are already none when it is being destroyed; drop those too.
    std::erase_if(Stack(), [](const Handle<GUIPanel>& h) { return !h; });
}

const gui::Style& GUIPanel::GetStyle() {
    return guiSkin.window;
}

void GUIPanel::FrameInputStep() {
    // Panels may open, close and reorder while they are walked: judge everything on a snapshot
    // of the stack as it stood when the frame began, and close afterwards.
    std::vector<GUIPanel*> panels = OpenPanels();
    std::vector<GUIPanel*> closing;
    const Input& input = Input::Current();
    if (input.TouchCount() == 1) {
        const Touch& touch = input.GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            GUIPanel* under = PanelContainingPoint(touch.position);
            int underIndex = IndexIn(panels, under);  // -1: no panel, which closes them all
            for (int i = 0; i < int(panels.size()); i++) {
                GUIPanel* p = panels[size_t(i)];
                p->touchStartPos = touch.position;
                p->horizontalSlide = p->verticalSlide = false;
                p->panelSlide = p->PanelContainsPoint(touch.position);
                if (p->panelSlide) {
                    p->scrollVelocity = Vec2(0);
                    p->touchVelocity_ = 0;
                } else if (!p->holdOpen && underIndex < i) {
                    closing.push_back(p);
                }
            }
        }
        for (GUIPanel* p : panels) {
            if (!p->panelSlide) continue;
            Vec2 travelled = glm::abs(touch.position - p->touchStartPos) / scaleFactor;
            if (!p->verticalSlide && travelled.x > SCROLL_THRESHOLD) p->horizontalSlide = true;
            if (!p->horizontalSlide && travelled.y > SCROLL_THRESHOLD) p->verticalSlide = true;
        }
    } else {
        for (GUIPanel* p : panels) p->panelSlide = p->horizontalSlide = p->verticalSlide = false;
    }
    // One release of the back key closes the panels that were focused when it came.
    if (input.GetButtonUp("Cancel"))
        for (GUIPanel* p : Focused(panels))
            if (!p->holdOpen) closing.push_back(p);
    std::vector<Handle<GUIPanel>> handles(closing.begin(), closing.end());
    for (const Handle<GUIPanel>& h : handles)
        if (GUIPanel* p = h.Get()) p->Destroy();
}

void GUIPanel::OnGUI() {
    gui::Gui& gui = gui::Gui::Current();
    if (gui.IsLayout()) {
        uint64_t frame = Engine::Current().time.frameCount;
        if (frame != stepFrame) {
            stepFrame = frame;
            FrameInputStep();
        }
        if (!IsActive()) return;
    }
    gui.skin = guiSkin;
    gui.matrix = guiMatrix;
    Rect rect = GetRect(scaledSafeArea, scaledScreenArea);
    gui::Window window(WindowId(), rect, GetStyle());
    WindowContent();
    panelRect = window.GetRect();
}

void GUIPanel::DragScroll() {
    const Input& input = Input::Current();
    const Touch& touch = input.GetTouch(0);
    float moved = -touch.deltaPosition.y / scaleFactor;  // a finger moving up scrolls down
    scroll.y += moved;
    scrollVelocity = Vec2(0);
    if (touch.phase == TouchPhase::Moved && touch.deltaTime != 0)
        touchVelocity_ = moved / touch.deltaTime;
    else if (touch.phase == TouchPhase::Stationary)
        touchVelocity_ = 0;
    else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        scrollVelocity = Vec2(0, touchVelocity_);
}

void GUIPanel::WindowContent() {
    gui::Gui& gui = gui::Gui::Current();
    const bool repaint = gui.IsRepaint();
    if (!IsFocused()) {
        gui.enabled = false;
        gui.color = gui::Color(1, 1, 1, 0.8f);
    } else if (verticalSlide && Input::Current().TouchCount() == 1) {
        // A drag scrolls and presses nothing. The alpha of 2 undoes the disabled fade.
        gui.enabled = false;
        gui.color = gui::Color(1, 1, 1, 2);
        if (repaint) DragScroll();
    } else {
        gui.enabled = true;
        gui.color = gui::Color::White();
    }
    if (repaint) {
        scroll += scrollVelocity * Engine::Current().time.unscaledDeltaTime;
        scrollVelocity *= FLING_DECAY;
        if (scroll.y < 0) scroll.y = 0;
    }
    if (!title.empty() || showCloseButton) {
        gui::Row row;
        gui::Label(title, GUIUtils::LabelHorizCentered());
        if (showCloseButton && gui::Button(StringSet().Done(), gui.skin.button, {.expandWidth = false})) Destroy();
    }
    WindowGUI();
    gui.enabled = true;
    gui.color = gui::Color::White();
}

// Dock bars --------------------------------------------------------------------------------------

namespace {

void Dock(Handle<GUIPanel>& slot, Handle<GUIPanel>& previous, GUIPanel& bar) {
    previous = slot;
    if (GUIPanel* p = previous.Get()) p->SetEnabled(false);
    slot = Handle<GUIPanel>(&bar);
}

void Undock(Handle<GUIPanel>& slot, Handle<GUIPanel>& previous, GUIPanel& bar) {
    // When the scene ends, the bar below is going too: leave it be.
    if (bar.GetScene().TearingDown()) {
        if (slot.Get() == &bar || !slot) slot = nullptr;
        return;
    }
    if (GUIPanel* p = previous.Get()) {
        p->SetEnabled(true);
        p->PushToBack();
    }
    if (slot.Get() == &bar || !slot) slot = previous;
}

}  // namespace

void LeftPanelGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void LeftPanelGUI::Start() {
    Dock(leftPanel, prevLeftPanel_, *this);
}

void LeftPanelGUI::OnDestroy() {
    Undock(leftPanel, prevLeftPanel_, *this);
}

void TopPanelGUI::OnEnable() {
    holdOpen = true;
    stealFocus = false;
    GUIPanel::OnEnable();
}

void TopPanelGUI::Start() {
    Dock(topPanel, prevTopPanel_, *this);
}

void TopPanelGUI::OnDestroy() {
    Undock(topPanel, prevTopPanel_, *this);
}

Rect TopPanelGUI::GetRect(Rect safeRect, Rect) {
    GUIPanel* left = leftPanel.Get();
    float x = left ? left->panelRect.XMax() : safeRect.x;
    return {x, safeRect.y, safeRect.XMax() - x, 0};
}

}  // namespace zx
