/*
 * Follows an emitter from scene JSON to a playing voice. The registry learns the audio types,
 * Content reads the project and the scene with it, and the engine builds the room from that. The
 * emitter's methods are then called by name through the registry, as data would do it.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio.h"
#include "engine/audio/sound_emitter.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine/content/content_dir.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AudioData, AnEmitterIsReadFromSceneDataAndPlaysThroughItsRegisteredOperation) {
    test::ContentDir dir;
    dir.write("project.json", R"({"scenes": ["room"]})");
    dir.write("scenes/room.json", R"({"objects": [{"name": "Radio", "components": [
        {"type": "SoundEmitter", "sound": "sfx/Blip", "volume": 0.5, "loop": true}]}]})");
    TypeRegistry registry;
    // Must come before the scene is read, since the type name in the JSON is looked up in this
    // registry.
    registerAudio(registry);
    Content content(dir.root(), registry);
    ASSERT_TRUE(content.loadSettings());
    Engine e;
    auto& audio = e.addSystem(std::make_unique<AudioSystem>(e, AudioSettings{false}));
    audio.library().loadFolder(std::string(UMBRAL_TEST_DATA) + "/fixtures/sounds");
    e.setSceneList(content.settings().scenes);
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    // Capturing starts only here, so the check below concerns the loading of the scene alone.
    LogCapture log;
    ASSERT_TRUE(e.loadSceneNow("room"));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    auto* radio = e.findObject("Radio")->getComponent<SoundEmitter>();
    EXPECT_EQ(radio->sound, "sfx/Blip");
    EXPECT_FLOAT_EQ(radio->volume, 0.5f);
    EXPECT_TRUE(radio->loop);
    const TypeInfo* type = registry.find("SoundEmitter");
    type->methods.at("Play").call(*radio, {});
    EXPECT_TRUE(radio->isPlaying());
    type->methods.at("Stop").call(*radio, {});
    EXPECT_FALSE(radio->isPlaying());
}
