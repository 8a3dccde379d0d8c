/*
 * The constructor builds a whole engine by hand: it registers the types, loads the content and its
 * settings, adds the systems one at a time, hands the engine its step, scene list and builder, and
 * loads the scene last. After that nothing advances by itself; a test calls frame() and reads
 * poses between the calls. The player is reached through the static Player::Instance and the
 * camera by its name, so both have to exist in the loaded scene.
 */
#pragma once
// A shipped scene driven by an input script, assembled as `umbral --headless` assembles it but without
// drawing, so a test can look at the player and the camera after every frame.
#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/player/player.h"
#include "headless_options.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace test {

class SceneRun {
  public:
    // The save folder starts empty unless `keepSaves`, so a second run can find what a first one stored.
    SceneRun(const std::string& scene, const std::string& inputScript, bool keepSaves = false)
        : saves_(tempPath("scene-run-saves")), keepSaves_(keepSaves) {
        // This static outlives a run, so it is set again here; otherwise a choice made by an
        // earlier test in the same process would carry over.
        game::Player::sex = game::Sex::Female;
        app::registerAllTypes(registry_);
        content_ = std::make_unique<engine::Content>(UMBRAL_CONTENT_DIR, registry_);
        auto art = std::make_shared<engine::ArtLibrary>();
        art->loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        content_->provide(art);
        // The checks in this constructor are EXPECTs because a gtest ASSERT cannot return from a
        // constructor; a failure is recorded and the set-up goes on.
        EXPECT_TRUE(content_->loadSettings());
        const auto& settings = content_->settings();
        auto& input = engine_.addSystem(std::make_unique<engine::InputSystem>(
            engine::inputSettingsFrom(settings.inputBindings, "project.json: input")));
        auto parsed = engine::InputScript::load(inputScript);
        EXPECT_TRUE(parsed.ok()) << inputScript;
        input.useScript(std::move(parsed.script));
        auto& audio =
            engine_.addSystem(std::make_unique<engine::AudioSystem>(engine_, engine::AudioSettings{false}));
        audio.library().loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/audio");
        // Has to come before Prefs is created on the folder, so the store cannot pick up an
        // earlier run's values.
        if (!keepSaves) std::filesystem::remove_all(saves_);
        engine_.addSystem(std::make_unique<engine::Prefs>(saves_));
        engine_.addSystem(
            std::make_unique<engine::PhysicsSystem>(engine_, engine::physicsSettingsFrom(settings)));
        engine_.addSystem(std::make_unique<engine::TweenSystem>(engine_));
        engine_.addSystem(std::make_unique<engine::UiSystem>(engine_, nullptr));
        engine_.setPhysicsDelta(settings.physicsStep);
        engine_.setSceneList(settings.scenes);
        // The builder holds `this`, so the object must stay at its address.
        engine_.setSceneBuilder([this](const std::string& n) { return content_->scene(n); });
        EXPECT_TRUE(engine_.loadSceneNow(scene));
    }
    ~SceneRun() {
        // A first run whose saves a second is to read needs keepSaves as well, or they are deleted
        // here.
        if (!keepSaves_) std::filesystem::remove_all(saves_);
    }

    void frame(float seconds = 1 / 60.f) { engine_.frame(seconds); }

    engine::Vec2 player() const { return engine::Vec2(body().transform().position()); }
    // Physics has its own step, so this pose can lie behind the one player() gives.
    engine::Vec2 drawnPlayer() const { return engine::Vec2(body().transform().drawnPosition()); }
    engine::Vec2 camera() const { return engine::Vec2(engine_.findObject("Camera")->transform().position()); }
    // The world corners of what the camera shows.
    std::pair<engine::Vec2, engine::Vec2> view() const {
        const auto* c = engine_.findObject("Camera")->getComponent<engine::Camera>();
        return {c->viewMin(), c->viewMax()};
    }
    engine::Engine& engine() { return engine_; }
    const std::filesystem::path& saves() const { return saves_; }

  private:
    const engine::GameObject& body() const { return game::Player::Instance->gameObject(); }

    std::filesystem::path saves_;
    bool keepSaves_;
    engine::TypeRegistry registry_;
    std::unique_ptr<engine::Content> content_;
    // Declared last and so destroyed first, while the content its scene builder uses, and the
    // registry behind that, still exist.
    engine::Engine engine_;
};

} // namespace test
