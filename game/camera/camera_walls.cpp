// The camera walls: four thin solid boxes that follow the view's edges, or sit just outside the room
// where the room is smaller than the view. They are off except where a room keeps the player on screen.
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "game/camera/camera_follow.h"
#include "game/foundation/layers.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

// Made during the camera's first frame; their colliders come at its end (FinishCamWalls).
void CameraFollow::CreateCamWalls() {
    const int layer = GameLayers::of(engine()).camWall;
    auto make = [this, layer](const char* name) {
        engine::GameObject& wall = engine().createObject(name);
        wall.setLayer(layer);
        return engine::Ref<engine::GameObject>(&wall);
    };
    upperWall = make("CamWall_Upper");
    lowerWall = make("CamWall_Lower");
    leftWall = make("CamWall_Left");
    rightWall = make("CamWall_Right");
}

// The walls are listed only once they are finished and off, so a request for walls made before (the
// first room's rules) waits for the list and takes effect after the set-up's own switching off.
void CameraFollow::FinishCamWalls() {
    auto collider = [](engine::Ref<engine::GameObject>& wall) {
        return wall ? engine::Ref<engine::BoxCollider2D>(&wall->addComponent<engine::BoxCollider2D>())
                    : nullptr;
    };
    upperWallCol = collider(upperWall);
    lowerWallCol = collider(lowerWall);
    leftWallCol = collider(leftWall);
    rightWallCol = collider(rightWall);
    allCamWalls = {upperWall, lowerWall, leftWall, rightWall};
    startRoutine(WaitForCamWalls(false));
}

engine::Routine CameraFollow::WaitForCamWalls(bool _value) {
    if (!wallsReady()) co_await engine::waitUntil([this] { return wallsReady(); });
    for (auto& wall : allCamWalls)
        if (wall) wall->setActive(_value);
}

void CameraFollow::ToggleCamWalls(bool _value) {
    startRoutine(WaitForCamWalls(_value));
}

void CameraFollow::SetCamWallActive(Side _side, bool _value) {
    engine::Ref<engine::GameObject>& wall = _side == Side::Right  ? rightWall
                                            : _side == Side::Up   ? upperWall
                                            : _side == Side::Down ? lowerWall
                                                                  : leftWall;
    if (wall) wall->setActive(_value);
}

std::optional<CameraFollow::Area> CameraFollow::wallArea() const {
    if (currentRoomArea)
        if (const CamBounds* room = currentRoomArea(); room && room->minBound && room->maxBound)
            return Area{Vec2(room->minBound->transform().position()),
                        Vec2(room->maxBound->transform().position())};
    return cameraArea();
}

// Every frame once started, whether the walls are on or not.
void CameraFollow::PlaceCamWalls() {
    const Vec3 vMin = CamCornerToWorld(Corner::Min);
    const Vec3 vMax = CamCornerToWorld(Corner::Max);
    const Vec3 c = transform().position();
    const Vec2 across(vMax.x - vMin.x + wallExtraScale, 1);  // upper and lower
    const Vec2 upright(1, vMax.y - vMin.y + wallExtraScale); // left and right
    for (auto* col : {upperWallCol.get(), lowerWallCol.get()})
        if (col) col->size = across;
    for (auto* col : {leftWallCol.get(), rightWallCol.get()})
        if (col) col->size = upright;

    // A wall on a view edge straddles it; one outside a small room touches the room's edge.
    const auto area = cameraArea();
    const auto room = wallArea();
    const bool wider = !area || !room || RoomIsWiderThanCamera(*area);
    const bool higher = !area || !room || RoomIsHigherThanCamera(*area);
    auto place = [](engine::Ref<engine::GameObject>& wall, Vec3 at) {
        if (wall) wall->transform().setPosition(at);
    };
    place(leftWall, {wider ? vMin.x : room->min.x - upright.x / 2, c.y, c.z});
    place(rightWall, {wider ? vMax.x : room->max.x + upright.x / 2, c.y, c.z});
    place(upperWall, {c.x, higher ? vMax.y : room->max.y + across.y / 2, c.z});
    place(lowerWall, {c.x, higher ? vMin.y : room->min.y - across.y / 2, c.z});
}

} // namespace game
