/*
 * Builds a playable level without any scene file, on top of the player rig's engine, floor and
 * player. The constructor loads an empty scene, then creates the limit, fade, flow controller,
 * rooms and camera in one batch, and spawns the player last. Tests change the rooms or add objects
 * through at(), then move time on with frames() or seconds().
 */
#pragma once
// A small level built in code: the player on a long floor, a following camera, a fade, and rooms side
// by side, each 20 units wide with its own starting point, camera area and one enemy object.
#include "../player/player_rig.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen.h"
#include "game/camera/camera_follow.h"
#include "game/flow/flow_controller.h"
#include "game/flow/level_timer.h"
#include "game/player/player_light.h"

#include <filesystem>
#include <unistd.h>

namespace test {

class LevelRig : public PlayerRig {
  public:
    explicit LevelRig(int roomCount, const std::string& sceneName = "nivel_test") {
        // Clears what an earlier run with the same process id may have left, before Prefs opens
        // the folder.
        std::filesystem::remove_all(saves);
        engine.addSystem(std::make_unique<engine::Prefs>(saves));
        engine.setSceneList({sceneName});
        engine.setSceneBuilder([](const std::string&) { return std::make_unique<Nothing>(); });
        engine.loadSceneNow(sceneName);
        // A static, so it keeps its value from one test to the next in the same process; -1 asks
        // for no room.
        game::FlowController::static_roomIndexToGo = -1;

        engine.beginBatch();
        // Centred on the row of rooms and 40 units longer than it: two rooms take 40 units and get
        // 80.
        floor({roomCount * 10.f, 0}, roomCount * 20.f + 40);
        GameObject& limit = engine.createObject("LowerLimit");
        limit.transform().setPosition(Vec2(0, -10));
        fade = &engine.createObject("Fade").addComponent<engine::FullScreenFade>();

        GameObject& flowObject = engine.createObject("Flow");
        flowObject.addComponent<game::LevelTimer>();
        flow = &flowObject.addComponent<game::FlowController>();
        flow->lowerLimit = &limit;
        flow->fadeImg = fade;
        flow->fadeTime = 0.5f;
        // Room 1, for example, starts the player at x 22, bounds the camera from 20 to 40 and has
        // its enemy at 30.
        for (int i = 0; i < roomCount; ++i) {
            auto room = std::make_shared<game::Room>();
            room->startingPoint = &at("Start" + std::to_string(i), {i * 20.f + 2, 1});
            room->camBounds.minBound = &at("Min" + std::to_string(i), {i * 20.f, -5});
            room->camBounds.maxBound = &at("Max" + std::to_string(i), {i * 20.f + 20, 15});
            GameObject& enemy = at("Enemy" + std::to_string(i), {i * 20.f + 10, 1});
            room->AddContainedEnemy(enemy);
            flow->rooms.push_back(room);
        }

        GameObject& camObject = engine.createObject("Camera");
        camObject.transform().setPosition({2, 3, -10});
        camObject.addComponent<engine::Camera>();
        camera = &camObject.addComponent<game::CameraFollow>();
        camera->minPos = &at("CamMin", {0, -5});
        camera->maxPos = &at("CamMax", {20, 15});
        engine.endBatch();

        // After the batch, and before the light, which is made a child of the player's body.
        spawn({2, 0});
        GameObject& lightObject = engine.createObject("Light", p.body);
        light = &engine.createObject("Lamp", &lightObject);
        auto& playerLight = lightObject.addComponent<game::PlayerLight>();
        playerLight.playerLight = light;
    }
    ~LevelRig() { std::filesystem::remove_all(saves); }

    GameObject& at(const std::string& name, Vec2 position) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(position);
        return o;
    }
    // The first contained enemy; the room must hold one, so refill a cleared room before calling
    // this.
    GameObject* enemy(int room) const { return flow->rooms[std::size_t(room)]->containedEnemies[0].get(); }
    // The half rounds to the nearest frame: 1.2 seconds gives 72 even if the float product falls
    // just short of it.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // Builds no object, so a loaded scene is empty and its contents come from code.
    struct Nothing : engine::Template {
        GameObject* build(engine::Engine&, GameObject*) const override { return nullptr; }
    };

    // The process id keeps test programs that run side by side out of each other's folder.
    std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("umbral-flow-" + std::to_string(::getpid()));
    // Plain pointers to objects that the engine owns, set in the constructor.
    game::FlowController* flow = nullptr;
    game::CameraFollow* camera = nullptr;
    engine::FullScreenFade* fade = nullptr;
    GameObject* light = nullptr;
};

} // namespace test
