// The play scene's touch controls: the on-screen joystick and jump button, and the look drag.
// The joystick and the jump button are children of the object that carries GameTouchControl,
// active exactly when the device supports touch; they take fingers that go down on them and are
// drawn with the GUI. A finger put down anywhere else, outside every panel, turns the view; a
// short tap there picks up or throws a carryable object. A finger (or, without touch, the left
// mouse button) held on an object with a Tap sensor within its reach keeps that sensor on.
//
// Positions are screen pixels from the top left.
#pragma once

#include "base/Handle.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace zx {

namespace render {
class Camera;
}
struct Touch;
class CarryableComponent;
class TapComponent;

/// The density of the screen, 160 where the device reports none.
float ScreenDpi();

class Joystick final : public Component {
public:
    static constexpr float DOTS_PER_INCH = 72;
    static constexpr int kNotDragged = -4;

    /// How far the knob travels, in points of 1/72 inch.
    float MovementRange = 30;
    int dragTouchId = kNotDragged;

    /// Where the joystick rests and where its knob is now.
    Vec2 StartPos() const { return startPos_; }
    Vec2 KnobPos() const { return knob_; }
    /// The knob's travel in pixels.
    float RangePixels() const { return MovementRange * ScreenDpi() / DOTS_PER_INCH; }
    /// Whether a pixel lies on the joystick, where a finger takes it.
    bool Contains(Vec2 pixel) const;

    void PointerDown(const Touch& touch);
    void PointerUp();
    void Drag(Vec2 pointer);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    void Place();
    Vec2 startPos_{0}, startDrag_{0}, knob_{0};
};

class JumpButton final : public Component {
public:
    int touchId = -1;
    bool Contains(Vec2 pixel) const;
    Vec2 Center() const;
    float Radius() const;

    void PointerDown(const Touch& touch);
    void PointerUp();

protected:
    void Update() override;
    void OnDisable() override;
    void OnGUI() override;
};

class GameTouchControl final : public Component {
public:
    static constexpr float DRAG_THRESHOLD = 64;
    static constexpr float CARRY_DISTANCE = 3;

    int lookTouchId = -1;
    Vec2 lookTouchStart{0};
    Handle<Joystick> joystick;
    Handle<JumpButton> jumpButton;

    /// Builds the controls under a new object in `scene`'s GUI layer.
    static GameTouchControl& Create(SceneObject& parent);

protected:
    void Update() override;

private:
    render::Camera* FindCamera();
    bool OverControl(Vec2 pixel) const;
    /// A short tap on open ground: picks up a carryable object within reach, or throws the
    /// one it lands on while carried.
    void TapToCarry(render::Camera& camera, Vec2 pixel);
    /// The Tap sensor hit through `pixel` within its reach, if any.
    TapComponent* TapTarget(render::Camera& camera, Vec2 pixel);
    void TapStart(render::Camera& camera, Vec2 pixel);
    void TapMove(render::Camera& camera, Vec2 pixel);
    void TapEnd();
    void HandleMouse(render::Camera& camera);
    Handle<render::Camera> cam_;
    Handle<TapComponent> touchedTapComponent_;
    Handle<CarryableComponent> carriedComponent_;
};

}  // namespace zx
