/*
 * Turns touches and mouse clicks into the shared GameInput values and into taps on objects in the
 * world. The joystick and the jump button each claim one finger by its id and hold it until it
 * ends or is no longer reported. GameTouchControl takes fingers that begin outside those controls
 * and outside GUI panels, and uses them for looking, for tap sensors and, after a short tap, for
 * carrying. Without touch it hides the controls and sends the mouse to the tap sensors only.
 */
#include "game/player/TouchControls.h"

#include "engine/gui/Controls.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "game/behaviors/CarryableBehavior.h"
#include "game/objects/PlayerComponent.h"
#include "game/objects/PlayerObject.h"
#include "game/player/GameInput.h"
#include "game/sensors/TapSensor.h"
#include "platform/Platform.h"
#include "ui/GUIManager.h"
#include "ui/GUIPanel.h"

namespace zx {

/// The screen as the GUI fits it, else the platform's window, else a default one.
static platform::ScreenMetrics Screen() {
    if (GUIManager* m = GUIManager::Instance(); m && m->screen) return m->screen();
    if (platform::Platform* p = platform::Platform::CurrentOrNull(); p && p->window) return p->window->Metrics();
    return {};
}

static Vec2 ScreenSize() {
    platform::ScreenMetrics m = Screen();
    return {float(m.width), float(m.height)};
}

float ScreenDpi() {
    float dpi = Screen().dpi;
    // A dpi of zero, a negative one or one that is not finite would collapse or misplace the
    // controls, so 160 stands in.
    return dpi > 0 && std::isfinite(dpi) ? dpi : 160;
}

/// A circle drawn in screen pixels with the GUI, whose units may be larger.
static void DrawDisc(Vec2 center, float radius, float alpha) {
    // Pixels are divided by the GUI's scale: at scale 2, a disc of radius 40 centred at x = 100
    // starts at 30 and is 40 units wide.
    float s = GUIPanel::scaleFactor > 0 ? GUIPanel::scaleFactor : 1;
    gui::Gui& g = gui::Gui::Current();
    gui::Color saved = g.color;
    g.color = gui::Color(1, 1, 1, alpha);
    Rect r{(center.x - radius) / s, (center.y - radius) / s, 2 * radius / s, 2 * radius / s};
    gui::Box(r, "", GUIPanel::guiSkin.Find("joystick"));
    g.color = saved;
}

// Joystick

void Joystick::Place() {
    Vec2 size = ScreenSize();
    float inch = ScreenDpi();
    // At 160 dpi on a screen 720 pixels high the centre is {128, 592}.
    startPos_ = {inch * 0.8f, size.y - inch * 0.8f};
}

void Joystick::OnEnable() {
    Place();
    knob_ = startPos_;
}

bool Joystick::Contains(Vec2 pixel) const {
    // The area that takes a finger is at least half an inch in radius, however small the range is.
    return glm::length(pixel - startPos_) <= std::max(RangePixels() * 2, ScreenDpi() * 0.5f);
}

void Joystick::PointerDown(const Touch& touch) {
    // Drags are measured from where the finger landed, not from the centre, so an off-centre touch
    // does not push the stick by itself.
    startDrag_ = touch.position;
    dragTouchId = touch.fingerId;
}

void Joystick::Drag(Vec2 pointer) {
    float range = RangePixels();
    Vec2 offset = pointer - startDrag_;
    float length = glm::length(offset);
    // Scaling keeps the direction when the finger goes too far: with range 50, an offset of {60,
    // 80} becomes {30, 40}, and the stick reads {0.6, -0.8}.
    if (length > range) offset = length > 0 ? offset * (range / length) : Vec2(0);
    knob_ = startPos_ + offset;
    // Screen y grows downwards; pushing the knob up walks forward.
    Vec2 v = range > 0 ? (knob_ - startPos_) / range : Vec2(0);
    GameInput::virtJoystick = {v.x, -v.y};
}

void Joystick::PointerUp() {
    knob_ = startPos_;
    GameInput::virtJoystick = {0, 0};
    dragTouchId = kNotDragged;
}

void Joystick::Update() {
    // Placed again only while idle, so a changed screen size does not move the stick under a
    // finger.
    if (dragTouchId == kNotDragged) Place(), knob_ = startPos_;
    bool seen = false;
    for (const Touch& t : Input::Current().Touches()) {
        if (dragTouchId == kNotDragged && t.phase == TouchPhase::Began && Contains(t.position)) {
            PointerDown(t);
            seen = true;
            continue;
        }
        if (t.fingerId != dragTouchId) continue;
        seen = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            PointerUp();
        else
            Drag(t.position);
    }
    // A finger that vanished without an Ended or Canceled phase must still let go, or the player
    // would keep walking.
    if (!seen && dragTouchId != kNotDragged) PointerUp();
}

void Joystick::OnDisable() {
    // Update no longer runs once disabled, so the stick's value has to be zeroed here.
    if (dragTouchId != kNotDragged) PointerUp();
}

void Joystick::OnGUI() {
    // OnGUI also runs for other event types; only Repaint draws.
    if (gui::Gui::Current().CurrentEvent().type != gui::EventType::Repaint) return;
    DrawDisc(startPos_, RangePixels() + ScreenDpi() * 0.2f, 0.25f);
    DrawDisc(knob_, ScreenDpi() * 0.2f, 0.6f);
}

// Jump button

Vec2 JumpButton::Center() const {
    Vec2 size = ScreenSize();
    float inch = ScreenDpi();
    return {size.x - inch * 0.8f, size.y - inch * 0.8f};
}

float JumpButton::Radius() const {
    return ScreenDpi() * 0.35f;
}

bool JumpButton::Contains(Vec2 pixel) const {
    return glm::length(pixel - Center()) <= Radius();
}

void JumpButton::PointerDown(const Touch& touch) {
    touchId = touch.fingerId;
    GameInput::virtJump = true;
}

void JumpButton::PointerUp() {
    touchId = -1;
    GameInput::virtJump = false;
}

void JumpButton::Update() {
    bool seen = false;
    for (const Touch& t : Input::Current().Touches()) {
        // While one finger holds the button, others are ignored, so lifting a second finger does
        // not end the jump.
        if (touchId < 0 && t.phase == TouchPhase::Began && Contains(t.position)) {
            PointerDown(t);
            seen = true;
            continue;
        }
        if (t.fingerId != touchId) continue;
        seen = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) PointerUp();
    }
    // Releases the button when its finger is no longer in the list, as the joystick does.
    if (!seen && touchId >= 0) PointerUp();
}

void JumpButton::OnDisable() {
    if (touchId >= 0) PointerUp();
}

void JumpButton::OnGUI() {
    if (gui::Gui::Current().CurrentEvent().type != gui::EventType::Repaint) return;
    DrawDisc(Center(), Radius(), touchId >= 0 ? 0.6f : 0.3f);
}

// Touch control

GameTouchControl& GameTouchControl::Create(SceneObject& parent) {
    Scene& scene = parent.GetScene();
    // The controls are children of this root, so Update can switch them off while the root stays
    // active to handle the mouse.
    SceneObject& root = scene.CreateObject("Touch Controls", &parent);
    auto& control = root.AddComponent<GameTouchControl>();
    control.joystick = Handle<Joystick>(scene.CreateObject("Joystick", &root).AddComponent<Joystick>());
    control.jumpButton = Handle<JumpButton>(scene.CreateObject("Jump Button", &root).AddComponent<JumpButton>());
    return control;
}

render::Camera* GameTouchControl::FindCamera() {
    render::Camera* c = cam_.Get();
    // The last camera found is reused until it is destroyed or inactive, which avoids a search
    // each frame.
    if (c && !c->Destroyed() && c->IsActive()) return c;
    // The cameras that can draw are registered with the scene's renderer: without one of them
    // there is nothing to find, and the walk over every object is spared.
    auto usable = [](const render::Camera* candidate) {
        return candidate->IsActive() && candidate->Object().tag != "DeathCamera";
    };
    bool any = false;
    if (auto* renderer = GetScene().GetSystem<render::RenderSystem>())
        for (const render::Camera* candidate : renderer->Cameras()) any = any || usable(candidate);
    if (!any) return nullptr;
    for (render::Camera* candidate : GetScene().FindComponents<render::Camera>())
        if (usable(candidate)) {
            cam_ = Handle<render::Camera>(*candidate);
            return candidate;
        }
    return nullptr;
}

// An inactive control does not block, so its area then works for looking and tapping.
bool GameTouchControl::OverControl(Vec2 pixel) const {
    if (Joystick* j = joystick.Get(); j && j->IsActive() && j->Contains(pixel)) return true;
    if (JumpButton* b = jumpButton.Get(); b && b->IsActive() && b->Contains(pixel)) return true;
    return false;
}

void GameTouchControl::TapToCarry(render::Camera& camera, Vec2 pixel) {
    PlayerComponent* player = PlayerComponent::instance;
    if (!player) return;
    render::Ray ray = camera.ScreenPointToRay(pixel);
    RaycastHit hit;
    // The player's own layer is masked out, so the player's body cannot block the ray.
    uint32_t mask = kAllLayers & ~LayerBit(PlayerObject::kLayer);
    if (!PhysicsWorld::Of(GetScene())
             .Raycast(ray.origin, ray.direction, hit, PhysicsWorld::kInfinity, mask, TriggerHits::Ignore) ||
        !hit.object)
        return;
    auto* carryable = hit.object->GetComponent<CarryableComponent>();
    if (!carryable || !carryable->Enabled()) return;
    // A carried object is thrown at any distance, while picking one up needs it within
    // CARRY_DISTANCE. Whatever this control had picked up before is dropped first, if it is still
    // carried.
    if (carryable->IsCarried()) {
        carryable->Throw(*player);
    } else if (hit.distance <= CARRY_DISTANCE) {
        if (CarryableComponent* old = carriedComponent_.Get(); old && !old->Destroyed() && old->IsCarried())
            old->Drop();
        carryable->Carry(*player);
        carriedComponent_ = Handle<CarryableComponent>(*carryable);
    }
}

TapComponent* GameTouchControl::TapTarget(render::Camera& camera, Vec2 pixel) {
    render::Ray ray = camera.ScreenPointToRay(pixel);
    RaycastHit hit;
    uint32_t mask = kAllLayers & ~LayerBit(PlayerObject::kLayer);
    if (!PhysicsWorld::Of(GetScene())
             .Raycast(ray.origin, ray.direction, hit, PhysicsWorld::kInfinity, mask, TriggerHits::Ignore) ||
        !hit.object)
        return nullptr;
    auto* tap = hit.object->GetComponent<TapComponent>();
    // Each tap component sets its own range; beyond it, the result is the same as hitting nothing.
    return tap && hit.distance <= tap->Distance() ? tap : nullptr;
}

void GameTouchControl::TapStart(render::Camera& camera, Vec2 pixel) {
    // Ends an earlier tap first, so at most one component is held as touched and each start gets
    // its end.
    TapEnd();
    PlayerComponent* player = PlayerComponent::instance;
    TapComponent* tap = TapTarget(camera, pixel);
    if (!tap || !player) return;
    touchedTapComponent_ = Handle<TapComponent>(*tap);
    tap->TapStart(Activator(player));
}

void GameTouchControl::TapMove(render::Camera& camera, Vec2 pixel) {
    TapComponent* touched = touchedTapComponent_.Get();
    if (!touched) return;
    // Sliding off the target, or out of its range, ends the tap. Sliding back does not start it
    // again, because the handle is then empty.
    if (TapTarget(camera, pixel) != touched) TapEnd();
}

void GameTouchControl::TapEnd() {
    if (TapComponent* touched = touchedTapComponent_.Get()) touched->TapEnd();
    touchedTapComponent_ = nullptr;
}

void GameTouchControl::HandleMouse(render::Camera& camera) {
    const Input& input = Input::Current();
    Vec2 pixel = input.MousePosition();
    if (input.GetMouseButtonDown(MouseButton::Left))
        TapStart(camera, pixel);
    else if (input.GetMouseButtonUp(MouseButton::Left))
        TapEnd();
    else if (input.GetMouseButton(MouseButton::Left))
        TapMove(camera, pixel);
}

void GameTouchControl::Update() {
    bool touch = GameInput::UseTouchInput();
    for (SceneObject* child : Object().Children())
        if (child->ActiveSelf() != touch) child->SetActive(touch);
    render::Camera* camera = FindCamera();
    if (!camera) {
        lookTouchId = -1;
        // Without a camera no finger is followed, so the last look delta must be cleared or the
        // view would keep turning.
        if (touch) GameInput::virtLook = {0, 0};
        return;
    }
    if (!touch) {
        lookTouchId = -1;
        HandleMouse(*camera);
        return;
    }
    bool lookSeen = false;
    Joystick* stick = joystick.Get();
    for (const Touch& t : Input::Current().Touches()) {
        // A newer finger takes over the look from an older one, and TapStart ends the older one's
        // tap.
        if (t.phase == TouchPhase::Began && !OverControl(t.position) && !GUIPanel::PanelContainingPoint(t.position)) {
            lookTouchId = t.fingerId;
            lookTouchStart = t.position;
            TapStart(*camera, t.position);
        }
        // The stick may claim a finger that the look already holds; the look then gives it up, so
        // one finger does not both walk and turn.
        if (stick && lookTouchId == stick->dragTouchId) {
            lookTouchId = -1;
            TapEnd();
        }
        if (t.fingerId != lookTouchId) continue;
        lookSeen = true;
        float height = camera->PixelSize().y;
        // Screen y grows downwards; a finger moving up looks up.
        Vec2 d = t.phase == TouchPhase::Began ? Vec2(0) : t.deltaPosition;
        // Dividing by the camera's height makes a drag turn equally far at any resolution: 36
        // pixels on a height of 1080 give 36 * 150 / 1080 = 5.
        GameInput::virtLook = height > 0 ? Vec2(d.x, -d.y) * (150.0f / height) : Vec2(0);
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) TapMove(*camera, t.position);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            TapEnd();
            lookTouchId = -1;
            float scale = GUIPanel::scaleFactor > 0 ? GUIPanel::scaleFactor : 1;
            // Only the straight distance from start to end counts, in GUI units. A canceled touch
            // never carries or throws.
            if (t.phase == TouchPhase::Ended && glm::length(t.position - lookTouchStart) / scale < DRAG_THRESHOLD)
                TapToCarry(*camera, t.position);
        }
    }
    // On the frame in which the finger ends it still counts as seen, so its last movement is
    // applied and the look is zeroed a frame later.
    if (!lookSeen) {
        if (lookTouchId >= 0) TapEnd();
        lookTouchId = -1;
        GameInput::virtLook = {0, 0};
    }
}

}  // namespace zx
