/*
 * Runs the audio manager inside an engine that has no sound device and records the mixed samples,
 * so tests can compare what would be heard with the track data itself. Requests go through the
 * manager's static functions, which reach whichever manager is the current instance. The current
 * and previous track identifiers are static too and outlive an engine, so the fixture resets them
 * before each test. Time passes only through frames(), and samples are collected as those frames
 * are mixed.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::LogCapture;
using game::AudioManager;
using game::ClipId;
using game::MusicId;

namespace {

// A scene with nothing but one audio manager, for scene-load tests.
struct SceneWithManager : engine::Template {
    bool playMusicOnAwake = false;
    GameObject* build(Engine& e, GameObject*) const override {
        GameObject& o = e.createObject("Audio");
        // The flag is assigned after addComponent, so the music-on-awake test depends on the
        // manager reading it later than its construction.
        o.addComponent<AudioManager>().playMusicOnAwake = playMusicOnAwake;
        e.createObject("Scenery");
        return &o;
    }
};

// An engine without a sound device, the shipped sounds, and the mix of every frame kept.
class AudioManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        // These are static and would otherwise carry the last test's track into this one, where a
        // request for the same track would count as already playing.
        AudioManager::musicClipId = MusicId::None;
        AudioManager::previousMusicClipId = MusicId::None;
        audio.library().loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/audio");
        // Appends each mixed block, so `mixed` holds the whole output since the start of the test
        // and index 0 is the first sample.
        audio.mixer().setCapture(
            [this](const float* s, std::size_t n) { mixed.insert(mixed.end(), s, s + n); });
        engine.setSceneList({"First", "Second"});
        // Both scene names build the same template, so each scene load brings a further manager
        // with it, which is what the survival test needs.
        engine.setSceneBuilder(
            [this](const std::string&) { return std::make_unique<SceneWithManager>(scene); });
    }

    AudioManager& makeManager(bool playMusicOnAwake = false) {
        scene.playMusicOnAwake = playMusicOnAwake;
        return *engine.instantiate(scene)->getComponent<AudioManager>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1 / 60.f);
    }

    // The identifier's number is the index into the list. The entry must have a sound object,
    // since it is dereferenced unchecked.
    engine::SoundEmitter* music(const AudioManager& m, MusicId id) {
        return m.musicItems[std::size_t(id)].sound->getComponent<engine::SoundEmitter>();
    }

    // Root mean square, summed in double to keep precision over many samples. An empty recording
    // gives 0, just as silence does, so tests that expect silence run some frames first.
    static double rms(const std::vector<float>& s) {
        double sum = 0;
        for (float v : s)
            sum += double(v) * v;
        return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
    }

    Engine engine;
    // A reference into the engine, so it has to be declared after it.
    engine::AudioSystem& audio =
        engine.addSystem(std::make_unique<engine::AudioSystem>(engine, engine::AudioSettings{false}));
    SceneWithManager scene;
    std::vector<float> mixed;
};

} // namespace

TEST_F(AudioManagerTest, OnCreationEveryIdentifierGetsAnEntryAtItsIndexWithItsSound) {
    AudioManager& m = makeManager();
    ASSERT_EQ(m.audioItems.size(), std::size_t(game::ClipIdCount));
    ASSERT_EQ(m.musicItems.size(), std::size_t(game::MusicIdCount));
    EXPECT_EQ(m.audioItems[12].itemName, "LanceSiwng");
    EXPECT_EQ(m.audioItems[12].clipId, ClipId::LanceSiwng);
    EXPECT_EQ(m.musicItems[11].itemName, "PlataformaDialogo");
    // Entry 0 belongs to the None identifier and has no sound, which is why both loops below start
    // at 1.
    EXPECT_FALSE(m.audioItems[0].sound);
    for (int i = 1; i < game::ClipIdCount; ++i) {
        ASSERT_TRUE(m.audioItems[std::size_t(i)].sound) << m.audioItems[std::size_t(i)].itemName;
        auto* e = m.audioItems[std::size_t(i)].sound->getComponent<engine::SoundEmitter>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->sound, "sfx/" + game::NameOf(ClipId(i)));
        EXPECT_FALSE(e->loop);
    }
    for (int i = 1; i < game::MusicIdCount; ++i)
        EXPECT_TRUE(music(m, MusicId(i))->loop);
}

TEST_F(AudioManagerTest, EntriesAuthoredWithASoundKeepItAndTheirName) {
    GameObject& custom = engine.createObject("MyJump");
    custom.addComponent<engine::SoundEmitter>().sound = "sfx/Spring";
    // The batch holds back the manager's wake-up until endBatch, so the list authored below is
    // already in place when the manager fills in what is missing.
    engine.beginBatch();
    GameObject& o = engine.createObject("Audio");
    auto& m = o.addComponent<AudioManager>();
    m.audioItems = {AudioManager::AudioItem(ClipId::None, nullptr),
                    AudioManager::AudioItem(ClipId::MaleJump, &custom)};
    m.audioItems[1].itemName = "jump (springy)";
    engine.endBatch();
    ASSERT_EQ(m.audioItems.size(), std::size_t(game::ClipIdCount));
    EXPECT_EQ(m.audioItems[1].sound.get(), &custom);
    EXPECT_EQ(m.audioItems[1].itemName, "jump (springy)");
    // Entry 2 was not authored; the manager added it and named it after its identifier.
    EXPECT_EQ(m.audioItems[2].itemName, "MaleHit");
}

TEST_F(AudioManagerTest, APlayedEffectShowsUpInTheMix) {
    makeManager();
    // Frames before the request show that the manager alone adds nothing to the mix.
    frames(2);
    EXPECT_EQ(rms(mixed), 0);
    AudioManager::PlaySFX(ClipId::Swing);
    frames(10);
    EXPECT_GT(rms(mixed), 0.02);
}

TEST_F(AudioManagerTest, PlayMusicOfTheCurrentTrackDoesNotRestartIt) {
    AudioManager& m = makeManager();
    AudioManager::PlayMusic(MusicId::Sigilo1);
    frames(30);
    AudioManager::PlayMusic(MusicId::Sigilo1);
    frames(30);
    // One voice ran all along: the mix is the track from its start, with no jump back.
    auto track = audio.library().get("music/Sigilo1");
    // Two runs of 30 frames at 1/60 s make one second, hence exactly one sample rate's worth of
    // samples. A restart at the second request would put the track's beginning at the halfway
    // point and fail the comparison below.
    ASSERT_EQ(mixed.size(), std::size_t(engine::audioSampleRate));
    for (std::size_t i = 0; i < mixed.size(); i += 97)
        ASSERT_FLOAT_EQ(mixed[i], track->samples[i]) << i;
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);
    // A repeated request is no change of track, so the previous identifier is not overwritten with
    // the current one.
    EXPECT_EQ(AudioManager::previousMusicClipId, MusicId::None);
    EXPECT_TRUE(music(m, MusicId::Sigilo1)->isPlaying());
}

TEST_F(AudioManagerTest, PlayMusicStopsEveryOtherTrackAndRemembersThePreviousOne) {
    AudioManager& m = makeManager();
    AudioManager::PlayMusic(MusicId::Sigilo1);
    frames(5);
    AudioManager::PlayMusic(MusicId::Combate2);
    // Checked before any further frame: the old track has to stop within the PlayMusic call
    // itself.
    EXPECT_FALSE(music(m, MusicId::Sigilo1)->isPlaying());
    EXPECT_TRUE(music(m, MusicId::Combate2)->isPlaying());
    EXPECT_EQ(AudioManager::musicClipId, MusicId::Combate2);
    EXPECT_EQ(AudioManager::previousMusicClipId, MusicId::Sigilo1);
    frames(2);
    EXPECT_EQ(audio.mixer().voiceCount(), 1u);
}

TEST_F(AudioManagerTest, PlayMusicOnAwakeStartsTheFirstPlatformTrack) {
    AudioManager& m = makeManager(true);
    EXPECT_EQ(AudioManager::musicClipId, MusicId::Plataforma1);
    // No frame has run yet, so the track was started while the manager was being created.
    EXPECT_TRUE(music(m, MusicId::Plataforma1)->isPlaying());
}

TEST_F(AudioManagerTest, TheManagerAndItsMusicSurviveASceneLoad) {
    ASSERT_TRUE(engine.loadSceneNow("First"));
    AudioManager* first = AudioManager::Instance.get();
    ASSERT_NE(first, nullptr);
    AudioManager::PlayMusic(MusicId::Naru);
    frames(3);
    ASSERT_TRUE(engine.loadSceneNow("Second"));
    // Loading "Second" built another manager. One frame lets the duplicate remove itself, so that
    // the count below finds a single one.
    frames(1);
    EXPECT_EQ(AudioManager::Instance.get(), first);
    EXPECT_TRUE(music(*first, MusicId::Naru)->isPlaying());
    EXPECT_EQ(engine.findAll<AudioManager>().size(), 1u);
}

TEST_F(AudioManagerTest, ASecondManagerDestroysItselfWithoutStartingMusic) {
    AudioManager& first = makeManager();
    // Held through a Ref because the object is about to be destroyed: the Ref still reaches it now
    // and tests false after the next frame, where a plain reference would dangle.
    engine::Ref<AudioManager> second = &makeManager(true);
    EXPECT_EQ(AudioManager::Instance.get(), &first);
    EXPECT_EQ(AudioManager::musicClipId, MusicId::None);
    // The surplus manager gives up before filling its lists, which also keeps it from starting
    // music although its flag is set.
    EXPECT_TRUE(second->audioItems.empty());
    frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(audio.mixer().voiceCount(), 0u);
    EXPECT_EQ(rms(mixed), 0);
}

TEST_F(AudioManagerTest, RequestsThatCannotBeServedAreLoggedAndIgnored) {
    LogCapture log;
    // The fixture creates no manager by itself, so these two requests find no instance.
    AudioManager::PlaySFX(ClipId::Hit);
    AudioManager::PlayMusic(MusicId::Naru);
    EXPECT_TRUE(log.contains("AudioManager: there is no audio manager to play the effect Hit"));
    EXPECT_TRUE(log.contains("AudioManager: there is no audio manager to play the music track Naru"));
    EXPECT_EQ(AudioManager::musicClipId, MusicId::None);

    AudioManager& m = makeManager();
    // The casts make indices off either end of the lists, 44 above and -1 below. Both have to be
    // turned down before the lists are indexed, and the current track stays None.
    AudioManager::PlaySFX(ClipId(44));
    AudioManager::PlayMusic(MusicId(-1));
    EXPECT_TRUE(log.contains("AudioManager: effect 44 is beyond the list of effects"));
    EXPECT_TRUE(log.contains("AudioManager: music track -1 is beyond the list of music tracks"));
    EXPECT_EQ(AudioManager::musicClipId, MusicId::None);

    // Here the entry exists but its sound reference is empty, a different case from an index out
    // of range, with its own message.
    m.audioItems[std::size_t(ClipId::Hit)].sound = nullptr;
    AudioManager::PlaySFX(ClipId::Hit);
    EXPECT_TRUE(log.contains("AudioManager: effect Hit has no sound"));
    frames(2);
    EXPECT_EQ(rms(mixed), 0);
}

TEST_F(AudioManagerTest, VolumeAndCrossfadeRequestsLeaveTheMusicAsItIs) {
    AudioManager& m = makeManager();
    AudioManager::PlayMusic(MusicId::Combate1);
    // None of these three calls may change what is heard: the track goes on playing at volume 1,
    // and the mix equals its samples from the start, so no pause or fade took place.
    AudioManager::SetMusicVolume(0.25f);
    AudioManager::CrossfadeToPreviousMusic(1, 2);
    AudioManager::PauseMusic(true);
    frames(30);
    EXPECT_TRUE(music(m, MusicId::Combate1)->isPlaying());
    EXPECT_FLOAT_EQ(music(m, MusicId::Combate1)->volume, 1);
    auto track = audio.library().get("music/Combate1");
    for (std::size_t i = 0; i < mixed.size(); i += 101)
        ASSERT_FLOAT_EQ(mixed[i], track->samples[i]) << i;
}

TEST(AudioItems, PreviewableItemsCopyOnlyTheIdentifierAndTheName) {
    Engine e;
    GameObject& o = e.createObject("Sound");
    AudioManager::AudioItem item(ClipId::Alert, &o);
    // The constructor call is followed by SetName, which derives the name from the identifier:
    // Alert gives "Alert".
    item.SetName();
    AudioManager::PreviewableAudioItem preview(item);
    EXPECT_EQ(preview.clipId, ClipId::Alert);
    EXPECT_EQ(preview.itemName, "Alert");
    // The source item refers to an object, so an empty reference here shows that the copy left it
    // out.
    EXPECT_FALSE(preview.sound);
    AudioManager::MusicItem track(MusicId::HeroDown, &o);
    track.SetName();
    AudioManager::PreviewableMusicItem previewTrack(track);
    EXPECT_EQ(previewTrack.musicId, MusicId::HeroDown);
    EXPECT_EQ(previewTrack.itemName, "HeroDown");
}
