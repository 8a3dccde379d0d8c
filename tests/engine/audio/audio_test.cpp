// The audio system, its library and the emitter component, run without a sound device.
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "signal.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

const std::string fixtures = std::string(UMBRAL_TEST_DATA) + "/fixtures/sounds";

// An engine with a device-less audio system whose every mixed sample is kept.
struct Headless {
    Engine engine;
    // Initialised from engine, which must therefore be declared first; the engine owns the system
    // and this is only a reference to it.
    AudioSystem& audio = engine.addSystem(std::make_unique<AudioSystem>(engine, AudioSettings{false}));
    std::vector<float> mixed;
    // The capture hook holds this, so a Headless has to stay where it was constructed.
    Headless() {
        audio.library().loadFolder(fixtures);
        audio.mixer().setCapture(
            [this](const float* s, std::size_t n) { mixed.insert(mixed.end(), s, s + n); });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1 / 60.f);
    }
    // Each call makes another object named Speaker, the name that log messages about an emitter
    // carry.
    SoundEmitter& emitter(const std::string& sound, bool loop = false) {
        auto& e = engine.createObject("Speaker").addComponent<SoundEmitter>();
        e.sound = sound;
        e.loop = loop;
        return e;
    }
};

} // namespace

TEST(SoundLibrary, LoadsDefinitionsByFolderAndStemAndLogsBrokenFiles) {
    LogCapture log;
    SoundLibrary lib;
    // The count covers only definitions that loaded; the two broken files are logged and left out
    // of names().
    EXPECT_EQ(lib.loadFolder(fixtures), 2);
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"music/Tune", "sfx/Blip"}));
    EXPECT_TRUE(log.contains(fixtures +
                             "/sfx/Broken.json: layers[0].wave: unknown waveform \"sqare\" (expected "
                             "square, triangle, saw, sine or noise)"));
    EXPECT_TRUE(log.contains(fixtures + "/sfx/NotJson.json: not valid JSON"));
    EXPECT_EQ(lib.get("sfx/Nope"), nullptr);
}

TEST(SoundLibrary, ASoundIsMadeOnceOnFirstUse) {
    SoundLibrary lib;
    lib.loadFolder(fixtures);
    auto tune = lib.get("music/Tune");
    ASSERT_NE(tune, nullptr);
    // Two beats at half a second each.
    EXPECT_NEAR(tune->seconds(), 1.0, 0.001); // eight quarter-beat steps at 120 bpm
    // Compares the pointers, so an equal sound made a second time would fail.
    EXPECT_EQ(lib.get("music/Tune"), tune);
}

// The shipped sounds, made on a background thread while the game asks for some of them, come out
// sample for sample as when made in place, each made once.
TEST(SoundLibrary, SoundsMadeInTheBackgroundAreTheSameSounds) {
    const std::string shipped = std::string(UMBRAL_CONTENT_DIR) + "/audio";
    SoundLibrary inPlace, background;
    inPlace.loadFolder(shipped);
    background.loadFolder(shipped);
    inPlace.synthesizeAll("sfx/");
    background.synthesizeInBackground("sfx/");
    const auto names = inPlace.names();
    // The pointers from the first round are kept so that the second round can tell a shared sound
    // from one made again.
    std::vector<std::shared_ptr<const Sound>> first;
    for (auto it = names.rbegin(); it != names.rend(); ++it) // against the background's order
        if (it->starts_with("sfx/")) first.push_back(background.get(*it));
    std::size_t i = 0;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!it->starts_with("sfx/")) continue;
        ASSERT_NE(first[i], nullptr) << *it;
        // Samples are compared by value because the two libraries hold separate sounds; the next
        // check compares pointers within one library.
        EXPECT_EQ(first[i]->samples, inPlace.get(*it)->samples) << *it;
        EXPECT_EQ(background.get(*it), first[i]) << *it; // made once
        ++i;
    }
    // Without this, a folder with no matching names would skip both loops and pass.
    EXPECT_GT(i, 10u);
}

// A song asked for without waiting arrives made as get() makes it, and once made it is shared: the
// later ask, with or without waiting, hands out the same sound.
TEST(SoundLibrary, ASoundAskedForWithoutWaitingArrivesAsTheSameSound) {
    SoundLibrary soon, inPlace;
    soon.loadFolder(fixtures);
    inPlace.loadFolder(fixtures);
    SoundSoon tune = soon.getSoon("music/Tune");
    ASSERT_TRUE(tune.valid());
    // get() waits until the sound is made and can be called repeatedly, as the checks below do.
    EXPECT_EQ(soon.getSoon("music/Tune").get(), tune.get());
    ASSERT_NE(tune.get(), nullptr);
    EXPECT_EQ(tune.get()->samples, inPlace.get("music/Tune")->samples);
    EXPECT_EQ(soon.get("music/Tune"), tune.get());
    // An unknown name still gives something that can be waited on; it yields null.
    EXPECT_EQ(soon.getSoon("music/Nothing").get(), nullptr);
}

TEST(SoundLibrary, AMissingFolderIsLogged) {
    LogCapture log;
    SoundLibrary lib;
    EXPECT_EQ(lib.loadFolder("/nonexistent"), 0);
    EXPECT_TRUE(log.contains("/nonexistent/sfx: no such folder of sounds"));
}

TEST(AudioSystem, WithoutADeviceEachFrameMixesItsShareOfRealTimeEvenWhenPaused) {
    Headless h;
    h.engine.setTimeScale(0);
    h.frames(60);
    // Sixty frames of 1/60 s add up to one second, so exactly one second of samples is due,
    // although the scale of 0 stops game time.
    EXPECT_EQ(h.mixed.size(), std::size_t(audioSampleRate));
}

TEST(AudioSystem, NoSoundDeviceIsLoggedOnceAndTheGameRunsOn) {
    LogCapture log;
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer from getenv.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block destroys the engine and its audio before the variable is restored and
        // the log lines are counted.
        Engine e;
        auto& audio = e.addSystem(std::make_unique<AudioSystem>(e));
        audio.waitForDevice(); // it is tried on a thread of its own
        EXPECT_FALSE(audio.hasDevice());
        audio.library().loadFolder(fixtures);
        auto& speaker = e.createObject("Speaker").addComponent<SoundEmitter>();
        speaker.sound = "sfx/Blip";
        speaker.play();
        e.frame(1 / 60.f);
        // An emitter counts as playing even though nothing can be heard.
        EXPECT_TRUE(speaker.isPlaying());
    }
    // A null pointer means the variable did not exist, so it is removed again rather than set to
    // an empty string.
    old ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    int lines = 0;
    for (const LogLine& l : log.lines())
        lines += l.text.starts_with("Audio: no sound device (") ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST(AudioSystem, ADevicePullsMixedSamplesOnItsOwn) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine e;
    auto& audio = e.addSystem(std::make_unique<AudioSystem>(e, AudioSettings{true, 1, 256}));
    audio.waitForDevice();
    ASSERT_TRUE(audio.hasDevice());
    // Atomic because the hook runs on the device's thread while the test's thread polls the flag.
    std::atomic<bool> pulled = false;
    audio.mixer().setCapture([&](const float*, std::size_t) { pulled = true; });
    // Waits at most 200 times 10 ms, about two seconds, and stops as soon as a block was pulled.
    for (int i = 0; i < 200 && !pulled; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(pulled);
}

TEST(SoundEmitter, APlayedSoundShowsUpInTheMixAndStopSilencesIt) {
    Headless h;
    auto& blip = h.emitter("sfx/Blip", true);
    blip.play();
    h.frames(6);
    EXPECT_GT(test::rms(h.mixed), 0.1);
    EXPECT_NEAR(test::pitch(h.mixed, 0, h.mixed.size()), 880, 40);
    blip.stop();
    // Stopping fades out over the next mixed block, so that frame is dropped before the mix is
    // expected to be exactly 0.
    h.frames(1);
    h.mixed.clear();
    h.frames(2);
    EXPECT_EQ(test::rms(h.mixed), 0);
    EXPECT_FALSE(blip.isPlaying());
}

TEST(SoundEmitter, ALoopRestartsWhileAOneShotPlaysOverItself) {
    Headless h;
    auto& music = h.emitter("music/Tune", true);
    music.play();
    music.play();
    // The second play replaced the looping voice. The two plays of the one-shot below add a voice
    // each, which makes three.
    EXPECT_EQ(h.audio.mixer().voiceCount(), 1u);
    auto& blip = h.emitter("sfx/Blip");
    blip.play();
    blip.play();
    EXPECT_EQ(h.audio.mixer().voiceCount(), 3u);
    h.frames(30); // the blips are over, the loop goes on
    EXPECT_FALSE(blip.isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST(SoundEmitter, VolumeScalesWhatIsPlaying) {
    Headless h;
    auto& music = h.emitter("music/Tune", true);
    music.play();
    h.frames(10);
    // Leaves out the first 0.05 s, so the sound's onset doesn't lower the reference level.
    const double loud = test::rms(h.mixed, test::samplesFor(0.05), h.mixed.size());
    music.setVolume(0.25f);
    // The new volume is approached gradually over one block; that frame is thrown away so only the
    // settled level is measured.
    h.frames(1);
    h.mixed.clear();
    h.frames(10);
    EXPECT_NEAR(test::rms(h.mixed) / loud, 0.25, 0.05);
}

TEST(SoundEmitter, DeactivatingItsObjectStopsTheSound) {
    Headless h;
    auto& music = h.emitter("music/Tune", true);
    music.play();
    music.gameObject().setActive(false);
    // Checked without running a frame: the sound stops with the deactivation itself.
    EXPECT_FALSE(music.isPlaying());
}

TEST(SoundEmitter, AnUnknownSoundIsLoggedOnceAndNothingPlays) {
    LogCapture log;
    Headless h;
    auto& e = h.emitter("sfx/Nope");
    e.play();
    // The second attempt must stay silent in the log as well.
    e.play();
    EXPECT_EQ(log.count("SoundEmitter on 'Speaker': there is no sound named 'sfx/Nope'"), 1);
    EXPECT_EQ(h.audio.mixer().voiceCount(), 0u);
}
