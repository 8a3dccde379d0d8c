#pragma once
// The level camera. After every frame's other work it moves so that the followed object (the player)
// stays inside a dead zone, keeps the view inside the current camera area, centres the view on an area
// smaller than it, and reports the followed object leaving the area through a border, once per crossing.
// It also owns four solid walls along the view's edges (off except where a room wants the player kept on
// screen) and immediate or timed changes of the view size.
//
// Two boxes drive the follow: the target box (targetSize on each side of the target's position plus
// targetOffset) and the safe zone (maxOffset on each side of the camera's position plus safeZoneOffset).
// The camera stays still while the box lies inside the zone and moves just enough to bring it back.
// It follows where the target is drawn (an interpolated body moves on every frame, between physics
// steps); the border reports use where the target really is.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/foundation/flags.h"
#include "game/foundation/sides.h"
#include "game/levels/flow_enums.h"
#include "game/levels/room.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace engine {
class BoxCollider2D;
class Camera;
} // namespace engine

namespace game {

// A rectangle by its lower-left corner and its size.
struct BoundsRect {
    engine::Vec2 position{0, 0};
    engine::Vec2 size{0, 0};
};

class CameraFollow : public engine::Component {
  public:
    inline static engine::Ref<CameraFollow> Instance; // set on creation

    // Without a target in data, the object tagged "Player" is followed.
    engine::Ref<engine::GameObject> target;
    engine::Vec2 targetSize{0, 0};
    engine::Vec2 targetOffset{0, 0};
    engine::Vec2 maxOffset{0, 0}; // raised to targetSize where smaller, with a log line, at set-up
    engine::Vec2 safeZoneOffset{0, 0};
    // Their positions are the corners of the current camera area; SetBounds moves them.
    engine::Ref<engine::GameObject> minPos;
    engine::Ref<engine::GameObject> maxPos;
    engine::Vec3 initialMinPos{0, 0, 0};
    engine::Vec3 initialMaxPos{0, 0, 0};
    engine::Vec2 currentOffset{0, 0}; // camera minus target, taken each frame before moving
    engine::Ref<engine::Camera> cam;
    engine::Vec3 intendedPos{0, 0, 0};
    bool reactivating = false; // glide to intendedPos instead of jumping, until it is reached
    engine::RoutineHandle size_cr;
    static constexpr const char* adjustmentMessage = "Max offset can't be smaller than target size";

    engine::Ref<engine::GameObject> upperWall, lowerWall, leftWall, rightWall;
    engine::Ref<engine::BoxCollider2D> upperWallCol, lowerWallCol, leftWallCol, rightWallCol;
    static constexpr float wallExtraScale = 2.0f;

    bool started = false; // the set-up has finished; until then the follow step does nothing
    engine::Vec3 minSafePos{0, 0, 0}, maxSafePos{0, 0, 0};
    engine::Vec3 minTargetBoxPos{0, 0, 0}, maxTargetBoxPos{0, 0, 0};
    Bool2 follow = Bool2::True; // which axes follow the target

    // Raised once each time the target crosses a border of the camera area outward.
    engine::Event<Side> OnTargetReachedBorder;
    std::map<Side, bool> targetIsBeyondBorders; // per side: the target was beyond it at the last check
    // The four walls in the order upper, lower, left, right; filled once they are finished and off.
    std::vector<engine::Ref<engine::GameObject>> allCamWalls;

    // The current room's area, which the walls keep to where the room is smaller than the view. The flow
    // controller sets it; without it (or when it gives nothing) the camera area is used.
    std::function<const CamBounds*()> currentRoomArea;

    void SetTarget(engine::GameObject* t) { target = t; }
    void SetBounds(const BoundsRect& _boundsRect);
    void SetBounds(engine::Vec2 _minCorner, engine::Vec2 _maxCorner);
    void SetBounds(float _minX, float _minY, float _maxX, float _maxY);
    void ResetBounds();
    // Lets the view follow the target out through one side of the camera area (a room's exit), until
    // the next SetBounds or ResetBounds.
    void OpenBorder(Side _side);
    void SetTargetSize(engine::Vec2 _targetSize) { targetSize = _targetSize; }
    void SetTargetOffset(engine::Vec2 _targetOffset) { targetOffset = _targetOffset; }
    void SetFollowAxes(bool _x, bool _y) { SetFollowAxes(Bool2(_x, _y)); }
    // Both axes on also makes the camera glide back to the target instead of jumping.
    void SetFollowAxes(Bool2 _axes);
    // t's position lies inside the view, borders included.
    bool IsInbounds(const engine::GameObject& t) const;

    // Walls. SetCamWallActive needs the walls to exist; the routine waits for them.
    void SetCamWallActive(Side _side, bool _value);
    void ToggleCamWalls(bool _value);
    engine::Routine WaitForCamWalls(bool _value);

    // The view size (half the view's height, in world units).
    void SetSize(float _size);
    void SetSizeInSeconds(float _targetSize, float _seconds, bool _smooth);
    void StopSetSize();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onLateUpdate() override;

  private:
    struct Area {
        engine::Vec2 min, max;
    };

    engine::Routine SetUp();
    engine::Routine SizeOverTime(float _targetSize, float _seconds, bool _smooth);
    void RaiseMaxOffsetToTargetSize();

    engine::Vec3 GetSafeCornerPos(Corner _corner) const;
    engine::Vec3 GetTargetBoxCornerPos(Corner _corner) const;
    engine::Vec3 CamCornerToWorld(Corner _camCorner) const;
    engine::Vec2 GetRoomDimensionsInScreenSpace(const Area& area) const;
    bool RoomIsWiderThanCamera(const Area& area) const;
    bool RoomIsHigherThanCamera(const Area& area) const;
    bool IntendedPosReached() const;
    std::optional<Area> cameraArea() const;
    std::optional<Area> wallArea() const;
    bool wallsReady() const { return allCamWalls.size() > 3; }

    void followTarget(engine::Vec3 targetPos);
    void keepViewInArea(const Area& area);
    void CreateCamWalls();
    void FinishCamWalls();
    void PlaceCamWalls();
    void ReportBorders(engine::Vec3 targetPos, const Area& area);
    void drawZones() const;

    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
