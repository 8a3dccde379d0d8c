#pragma once
// Plays sound effects and music by identifier for the whole game. One manager lives from the first
// scene that has one to the end of the run; at most one music track plays at a time.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/audio/sound_ids.h"

#include <string>
#include <vector>

namespace engine {
class SoundEmitter;
}

namespace game {

class AudioManager : public engine::Component {
  public:
    // An effect and the object whose sound emitter plays it.
    struct AudioItem {
        std::string itemName;
        ClipId clipId = ClipId::None;
        engine::Ref<engine::GameObject> sound;

        AudioItem() = default;
        AudioItem(ClipId _clipId, engine::GameObject* _sound);
        void SetName();
    };

    struct MusicItem {
        std::string itemName;
        MusicId musicId = MusicId::None;
        engine::Ref<engine::GameObject> sound;

        MusicItem() = default;
        MusicItem(MusicId _musicId, engine::GameObject* _sound);
        void SetName();
    };

    // Shapes for listening to one sound on its own; they copy only the identifier and the name.
    struct PreviewableAudioItem {
        std::string itemName;
        ClipId clipId = ClipId::None;
        engine::Ref<engine::SoundEmitter> sound;

        explicit PreviewableAudioItem(const AudioItem& _item);
    };

    struct PreviewableMusicItem {
        std::string itemName;
        MusicId musicId = MusicId::None;
        engine::Ref<engine::SoundEmitter> sound;

        explicit PreviewableMusicItem(const MusicItem& _item);
    };

    inline static engine::Ref<AudioManager> Instance;
    bool playMusicOnAwake = false;
    inline static MusicId musicClipId = MusicId::None;         // the track last asked for
    inline static MusicId previousMusicClipId = MusicId::None; // the one asked for before it
    std::vector<AudioItem> audioItems;                         // index = ClipId value
    std::vector<MusicItem> musicItems;                         // index = MusicId value

    static void PlaySFX(ClipId _clipId);
    // Stops every track and plays this one, unless it is the track already asked for.
    static void PlayMusic(MusicId _musicId);

    // These change nothing; callers ask for them and rely on no effect.
    static void CrossfadeMusic(ClipId _clipId, float _targetVolume, float _fadeDuration);
    static void CrossfadeToPreviousMusic(float _targetVolume, float _fadeDuration);
    static void PauseMusic(bool _value);
    static void SetMusicVolume(float _volume);
    static void ResetMusicVolume();
    static void PlaySpatialSFX(ClipId _clipId, float _spatialBlend, engine::GameObject* _requestingObj,
                               float _volume, bool _loop);
    static void StopAudioIfPlayingClip(int _sourceIndex, ClipId _clipId);

    void onCreate() override;

  private:
    void PopulateItems();
    void AttachLibrarySounds();
};

} // namespace game
