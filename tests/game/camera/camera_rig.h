#pragma once
// A camera with a 16 by 9 view (orthographic size 4.5 at 1280 by 720 pixels) following a target inside
// a camera area, in an engine with 2D physics for the walls.
#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "game/camera/camera_follow.h"
#include "tests/game/shipped_layers.h"

#include <memory>

namespace test {

struct CameraRig {
    engine::Engine e;
    engine::GameObject& target = e.createObject("Target");
    engine::GameObject& minCorner = e.createObject("CamMin");
    engine::GameObject& maxCorner = e.createObject("CamMax");
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* view = nullptr;
    game::CameraFollow* camera = nullptr;

    // The corners of the camera area; the camera starts at the origin.
    explicit CameraRig(engine::Vec2 areaMin = {-100, -100}, engine::Vec2 areaMax = {100, 100}) {
        e.addSystem(std::make_unique<engine::PhysicsSystem>(e, test::shippedPhysics()));
        minCorner.transform().setPosition(areaMin);
        maxCorner.transform().setPosition(areaMax);
        e.beginBatch(); // fields are set before the components hear of their creation
        cameraObject = &e.createObject("Camera");
        cameraObject->transform().setPosition(engine::Vec3(0, 0, -10));
        view = &cameraObject->addComponent<engine::Camera>();
        view->orthographicSize = 4.5f;
        camera = &cameraObject->addComponent<game::CameraFollow>();
        camera->target = &target;
        camera->minPos = &minCorner;
        camera->maxPos = &maxCorner;
        e.endBatch();
    }

    void frames(int n = 1, float delta = 1 / 60.f) {
        for (int i = 0; i < n; ++i)
            e.frame(delta);
    }
    // The set-up ends with the first frame; the camera follows from the second.
    void start() { frames(1); }
    void moveTarget(float x, float y = 0) {
        target.transform().setPosition(engine::Vec2(x, y));
        frames(1);
    }
    engine::Vec3 position() const { return cameraObject->transform().position(); }
};

} // namespace test
