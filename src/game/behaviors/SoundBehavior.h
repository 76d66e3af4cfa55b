// Sounds stored in the world (packed Opus clips), played when the behavior turns on. Sound plays
// the same everywhere; 3D Sound plays from its object, fading with distance and muted beyond the
// far end of its range. Both share SoundComponent, which decodes the clip while it plays and
// fades it in and out in real time, so fades go on while the game is paused.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "base/Handle.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Routine.h"
#include "game/activation/BehaviorComponent.h"
#include "world/entities/EntityBehavior.h"
#include "world/properties/EmbeddedData.h"

namespace zx {

/// ONCE plays to the end; _1SHOT adds an overlapping play per activation, without fades;
/// LOOP repeats while on; BKGND runs from the start of play and is only faded in and out.
enum class PlayMode { ONCE, _1SHOT, LOOP, BKGND };
enum class SpatialSoundMode { POINT, AMBIENT };

template <>
struct EnumNames<PlayMode> {
    static constexpr std::array<std::string_view, 4> names{"ONCE", "_1SHOT", "LOOP", "BKGND"};
};
template <>
struct EnumNames<SpatialSoundMode> {
    static constexpr std::array<std::string_view, 2> names{"POINT", "AMBIENT"};
};

class BaseSoundBehavior : public EntityBehavior, public std::enable_shared_from_this<BaseSoundBehavior> {
public:
    EmbeddedDataPtr soundData = std::make_shared<EmbeddedData>();
    float volume = 50;  // percent of full level
    float fadeIn = 0;   // seconds
    float fadeOut = 0;  // seconds
    PlayMode playMode = PlayMode::ONCE;

    Component& MakeComponent(SceneObject& object) override;
    /// Sets up `source` for this kind of sound: positional or not.
    virtual void ConfigureSource(AudioSource& source) const = 0;
    /// For a 3D sound, the distance beyond which it is muted; otherwise none.
    virtual float MuteDistance() const { return -1; }

protected:
    Property SoundDataProperty();
};

class SoundBehavior final : public BaseSoundBehavior {
public:
    static const BehaviorType objectType;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
    void ConfigureSource(AudioSource& source) const override;
};

class Sound3DBehavior final : public BaseSoundBehavior {
public:
    static const BehaviorType objectType;

    std::pair<float, float> distanceRange{1, 30};  // full level within the first, muted beyond the second
    SpatialSoundMode spatialMode = SpatialSoundMode::POINT;

    const BehaviorType& BehaviorObjectType() const override { return objectType; }
    PropertyList Properties() override;
    void ConfigureSource(AudioSource& source) const override;
    float MuteDistance() const override { return distanceRange.second; }
};

class SoundComponent final : public BehaviorComponent<SoundComponent, BaseSoundBehavior> {
public:
    Handle<AudioSource> audioSource;
    bool fadingIn = false;
    bool fadingOut = false;

    void Init(std::shared_ptr<BaseSoundBehavior> b) override;

protected:
    void BehaviorEnabled() override;
    void BehaviorDisabled() override;
    void OnDestroy() override;

private:
    Routine Fade();
};

}  // namespace zx
