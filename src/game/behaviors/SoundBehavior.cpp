/*
 * Gives a sound behavior its audio source and drives that source's volume. MakeComponent adds a
 * SoundComponent and calls Init, which creates the source, lets the behavior configure it, starts
 * on the clip and, except for _1SHOT, launches the Fade routine. After that, switching on and off
 * mostly sets fadingIn and fadingOut, and Fade acts on them once a frame. The source is held by
 * handle and looked up again when needed, as it can go before the component does.
 */
#include "game/behaviors/SoundBehavior.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/behaviors/BehaviorTypes.h"
#include "game/behaviors/SoundPlayer.h"
#include "world/sound/AudioCompression.h"

namespace zx {

const BehaviorType SoundBehavior::objectType =
    MakeBehaviorType<SoundBehavior>("Sound", &GUIStringSet::SoundName, &GUIStringSet::SoundDesc,
                                    &GUIStringSet::SoundLongDesc, "volume-high", BehaviorType::DefaultRule);

const BehaviorType Sound3DBehavior::objectType =
    MakeBehaviorType<Sound3DBehavior>("3D Sound", &GUIStringSet::Sound3DName, &GUIStringSet::Sound3DDesc,
                                      &GUIStringSet::Sound3DLongDesc, "headphones", DynamicRule());

Component& BaseSoundBehavior::MakeComponent(SceneObject& object) {
    auto& c = object.AddComponent<SoundComponent>();
    // shared_from_this needs a behavior that a shared_ptr already owns, and throws bad_weak_ptr
    // otherwise.
    c.Init(shared_from_this());
    return c;
}

Property BaseSoundBehavior::SoundDataProperty() {
    return Field("dat", &GUIStringSet::PropSound, &BaseSoundBehavior::soundData,
                 PropertyGUIs::EmbeddedData(EmbeddedDataType::Audio, &SoundPlayer::Factory));
}

PropertyList SoundBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            SoundDataProperty(),
            Field("pmo", &GUIStringSet::PropPlayMode, &SoundBehavior::playMode, PropertyGUIs::Enum),
            Field("vol", &GUIStringSet::PropVolume, &SoundBehavior::volume, PropertyGUIs::Float),
            Field("fin", &GUIStringSet::PropFadeIn, &SoundBehavior::fadeIn, PropertyGUIs::Float),
            Field("fou", &GUIStringSet::PropFadeOut, &SoundBehavior::fadeOut, PropertyGUIs::Float),
        });
}

void SoundBehavior::ConfigureSource(AudioSource& source) const {
    source.spatialBlend = 0;
}

// The fade times are not among these fields, so editing leaves them at 0 and a 3D sound goes
// straight to full level or to silence.
PropertyList Sound3DBehavior::Properties() {
    return Property::JoinProperties(
        EntityBehavior::Properties(),
        {
            SoundDataProperty(),
            Field("pmo", &GUIStringSet::PropPlayMode, &Sound3DBehavior::playMode, PropertyGUIs::Enum),
            Field("smo", &GUIStringSet::PropSpatialMode, &Sound3DBehavior::spatialMode, PropertyGUIs::Enum),
            Field("vol", &GUIStringSet::PropVolume, &Sound3DBehavior::volume, PropertyGUIs::Float),
            Field("dis", &GUIStringSet::PropFadeDistance, &Sound3DBehavior::distanceRange, PropertyGUIs::FloatRange),
        });
}

void Sound3DBehavior::ConfigureSource(AudioSource& source) const {
    source.spatialBlend = 1;
    // The default range of 1 to 30 gives a maxDistance of 61. Taking the larger end keeps
    // maxDistance above minDistance even for a reversed range: 10 to 5 gives 21.
    source.minDistance = distanceRange.first;
    // The far end mutes outright (the fader does it), so the source's own fade never cuts it
    // off first.
    source.maxDistance = std::max(distanceRange.second, distanceRange.first) * 2 + 1;
    source.spread = spatialMode == SpatialSoundMode::AMBIENT ? 180 : 0;
}

void SoundComponent::Init(std::shared_ptr<BaseSoundBehavior> b) {
    behavior = std::move(b);
    auto& source = Object().AddComponent<AudioSource>();
    // Silent until an activation or Fade raises the level; BKGND depends on this, since it plays
    // even while the behavior is off.
    source.volume = 0;
    source.loop = behavior->playMode == PlayMode::LOOP || behavior->playMode == PlayMode::BKGND;
    source.playOnStart = false;
    behavior->ConfigureSource(source);
    audioSource = Handle<AudioSource>(source);
    // Without sound data the source stays but has no clip, and no Fade runs.
    if (!behavior->soundData || behavior->soundData->bytes.empty()) return;
    source.clip = AudioCompression::Decompress(behavior->soundData->bytes, *this);
    // _1SHOT sets its level at each activation, so it needs no routine.
    if (behavior->playMode != PlayMode::_1SHOT) StartRoutine(Fade());
}

void SoundComponent::BehaviorEnabled() {
    AudioSource* source = audioSource.Get();
    if (!source) return;
    switch (behavior->playMode) {
        case PlayMode::_1SHOT:
            source->volume = behavior->volume / 100;
            source->PlayOneShot();
            return;
        case PlayMode::ONCE:
        case PlayMode::LOOP:
            // Set here rather than left to Fade, so that a sound without a fade-in is at full
            // level from its first moment. With one, it restarts from silence even if an earlier
            // fade-out was still under way.
            source->volume = behavior->fadeIn == 0 ? behavior->volume / 100 : 0;
            fadingIn = true;
            fadingOut = false;
            source->Play();
            return;
        case PlayMode::BKGND:
            // Fade has the source playing already, so this just raises the volume from wherever it
            // stands.
            fadingIn = true;
            fadingOut = false;
            return;
    }
}

// Nothing stops here: Fade lowers the volume and stops the source when it reaches zero. A _1SHOT
// has no Fade, so its plays run on.
void SoundComponent::BehaviorDisabled() {
    fadingIn = false;
    fadingOut = true;
}

// An activator's component goes when the activator leaves, and its sound stops at once.
void SoundComponent::OnDestroy() {
    // Just the source is removed; the object it sat on may live on.
    if (AudioSource* source = audioSource.Get()) source->Destroy();
}

Routine SoundComponent::Fade() {
    co_await NextFrame();
    AudioSource* source = audioSource.Get();
    if (!source) co_return;
    const PlayMode mode = behavior->playMode;
    if (mode == PlayMode::BKGND) source->Play();
    const float target = behavior->volume / 100;
    const float muteDistance = behavior->MuteDistance();
    Handle<SceneObject> listener;
    if (AudioListener* l = GetScene().FindComponent<AudioListener>()) listener = Handle<SceneObject>(l->Object());
    const bool hadListener = bool(listener.Get());
    while (true) {
        // Looked up again after each wait, as the source may have been destroyed between frames.
        source = audioSource.Get();
        if (!source) co_return;
        // A negative distance means the sound has no far end. If the listener goes away later, the
        // last mute state stays.
        if (muteDistance >= 0 && hadListener)
            if (SceneObject* l = listener.Get()) {
                Vec3 d = Object().Position() - l->Position();
                // Squares are compared to spare a square root: with a far end of 30, muting begins
                // once the squared distance passes 900.
                source->mute = glm::dot(d, d) > muteDistance * muteDistance;
            }
        float dt = Time::Current().unscaledDeltaTime;
        if (fadingIn) {
            // At volume 50 and a fadeIn of 2 the target is 0.5 and the level climbs 0.25 a second.
            // Zero is handled apart, as it would divide by zero.
            source->volume = behavior->fadeIn != 0 ? source->volume + target / behavior->fadeIn * dt : target;
            if (source->volume >= target) {
                source->volume = target;
                fadingIn = false;
            }
        } else if (fadingOut) {
            // The rate is reckoned from the full level, so a fade from partway ends sooner: at
            // volume 50 and a fadeOut of 2, falling from 0.25 takes one second.
            source->volume = behavior->fadeOut != 0 ? source->volume - target / behavior->fadeOut * dt : 0;
            if (source->volume <= 0) {
                source->volume = 0;
                fadingOut = false;
                // BKGND keeps running in silence, so the next switch-on is heard further along and
                // not from the beginning.
                if (mode != PlayMode::BKGND) source->Stop();
            }
        }
        co_await NextFrame();
    }
}

}  // namespace zx
