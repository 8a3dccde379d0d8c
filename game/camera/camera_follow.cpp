/*
 * Keeps the target's box inside a safe zone around the camera, and the view inside the area
 * between two corner objects. Each late update measures the zone, moves the camera just far enough
 * to bring the box back in, clamps the view to the area, then places the walls and reports border
 * crossings. intendedPos carries the position from the follow to the clamp, so that order matters.
 * A start-up routine sets started at its end; until then the update only follows and clamps.
 */
#include "game/camera/camera_follow.h"

#include "engine/content/run_state.h"
#include "engine/core/debug_draw.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/camera/find_tagged.h"
#include "game/foundation/global_values.h"

#include <algorithm>

namespace game {

using engine::Vec2;
using engine::Vec3;

void CameraFollow::onCreate() {
    // The camera created last is the one Instance names.
    Instance = this;
}

void CameraFollow::onEnable() {
    // The writer captures this, so onDisable has to take it out again before the component goes
    // away.
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            const Vec3 p = transform().position();
            engine::Json camera = {{"position", {p.x, p.y}}, {"started", started}};
            if (const engine::Camera* c = cam.get()) camera["orthographicSize"] = c->orthographicSize;
            if (const auto area = cameraArea())
                camera["area"] = {area->min.x, area->min.y, area->max.x, area->max.y};
            // The first wall speaks for all of them, and it is read only once wallsReady agrees.
            camera["wallsActive"] = wallsReady() && allCamWalls.front() && allCamWalls.front()->activeSelf();
            state["camera"] = camera;
        },
        this);
}

void CameraFollow::onDisable() {
    engine::runStateWriters().remove(stateWriter_);
}

void CameraFollow::onStart() {
    startRoutine(SetUp());
}

engine::Routine CameraFollow::SetUp() {
    cam = gameObject().getComponent<engine::Camera>();
    if (!cam) {
        engine::log::error("CameraFollow on '" + gameObject().name +
                           "' needs a Camera on the same object; it will not follow");
        // Leaves cam empty and started false, so onLateUpdate returns at its first test.
        co_return;
    }
    if (!target) target = findTagged(engine(), GlobalValues::player_tag);
    if (!minPos || !maxPos)
        engine::log::error(
            "CameraFollow on '" + gameObject().name +
            "' has no camera area (minPos and maxPos): it follows without limits and reports no border");
    RaiseMaxOffsetToTargetSize();
    CreateCamWalls();
    // The walls are created before this wait and finished after it. Late updates that run
    // meanwhile take the branch for a camera that has not started.
    co_await engine::endOfFrame();
    FinishCamWalls();
    // ResetBounds returns to these corners. They are read after the wait, so bounds set before
    // this point count as the initial ones.
    if (minPos) initialMinPos = minPos->transform().position();
    if (maxPos) initialMaxPos = maxPos->transform().position();
    targetIsBeyondBorders = {
        {Side::Up, false}, {Side::Down, false}, {Side::Right, false}, {Side::Left, false}};
    started = true;
}

// Data cannot promise that the safe zone holds the target box, and a smaller zone would make the camera
// chase the target back and forth.
void CameraFollow::RaiseMaxOffsetToTargetSize() {
    // Both values are half sizes, measured from the centre. With a box of 3 and a zone of 2, the
    // zone is raised to 3.
    if (targetSize.x > maxOffset.x) {
        maxOffset.x = targetSize.x;
        engine::log::message(adjustmentMessage);
    }
    if (targetSize.y > maxOffset.y) {
        maxOffset.y = targetSize.y;
        engine::log::message(adjustmentMessage);
    }
}

// ---- the follow step ---------------------------------------------------------------------------

void CameraFollow::onLateUpdate() {
    if (!cam) return;
    // The zone is taken from the camera's position before this frame's move, because followTarget
    // compares the box with it.
    minSafePos = GetSafeCornerPos(Corner::Min);
    maxSafePos = GetSafeCornerPos(Corner::Max);
    const engine::GameObject* t = target.get();
    if (!started) {
        // The first frame already shows the view where the follow settles it, instead of the place the
        // scene left the camera at; walls and border reports wait for the set-up.
        if (!t) return;
        followTarget(t->transform().drawnPosition());
        if (const auto area = cameraArea()) keepViewInArea(*area);
        return;
    }
    if (!t) return;
    // The view follows where the target is drawn, which moves on every frame; the borders are game
    // logic and see where it really is.
    followTarget(t->transform().drawnPosition());
    const auto area = cameraArea();
    if (area) keepViewInArea(*area);
    // Walls and border reports come after the clamp, when the view has its final position for this
    // frame.
    PlaceCamWalls();
    if (area) ReportBorders(t->transform().position(), *area);
    drawZones();
}

void CameraFollow::followTarget(Vec3 targetPos) {
    const Vec3 camPos = transform().position();
    // Points from the target to the camera; its sign on each axis picks the edges that should
    // meet.
    currentOffset = Vec2(camPos - targetPos);
    intendedPos = camPos;
    minTargetBoxPos = GetTargetBoxCornerPos(Corner::Min);
    maxTargetBoxPos = GetTargetBoxCornerPos(Corner::Max);
    // The box touches the zone's edge on the side it left: with the camera right of the target the left
    // edges meet, with the camera left of it the right ones.
    for (int axis = 0; axis < 2; ++axis) {
        const bool follows = axis == 0 ? follow.x : follow.y;
        const bool outside =
            minTargetBoxPos[axis] < minSafePos[axis] || maxTargetBoxPos[axis] > maxSafePos[axis];
        if (!follows || !outside) continue;
        const float s = currentOffset[axis] >= 0 ? 1.f : -1.f;
        // Example with zero offsets: zone half size 3, box half size 1, camera at 5, target at 10.
        // The zone spans 2 to 8 and the box 9 to 11, so s is -1 and the camera goes to 10 - (3 -
        // 1) = 8. The zone now ends at 11, level with the box.
        intendedPos[axis] = targetPos[axis] - safeZoneOffset[axis] +
                            s * (maxOffset[axis] - targetSize[axis] + s * targetOffset[axis]);
    }
    if (IntendedPosReached()) {
        reactivating = false;
        transform().setPosition(intendedPos);
    } else if (reactivating) {
        // While reactivating, the camera closes a fraction of the gap per frame, half of it at 0.1
        // s, and all of it from 0.2 s up. Reaching the goal ends this mode.
        const float k = std::min(engine::gameTime().frameDelta * 5, 1.f);
        transform().setPosition(camPos + (intendedPos - camPos) * k);
    } else {
        transform().setPosition(intendedPos);
    }
    // keepViewInArea writes both axes back from intendedPos when it clamps either one. Without
    // this line, an eased move would jump to its goal on the axis that was not clamped.
    intendedPos = transform().position();
}

void CameraFollow::keepViewInArea(const Area& area) {
    const Vec3 vMin = CamCornerToWorld(Corner::Min);
    const Vec3 vMax = CamCornerToWorld(Corner::Max);
    // Half the view's size, used for both sides. With an area from 0 to 20, a half width of 5 and
    // the camera at 18, the right edge is at 23 and x becomes 15.
    const Vec3 h = vMax - transform().position();
    bool clamped = false;
    // On an axis where the view is larger than the area both tests fire and the minimum side wins.
    if (vMax.x > area.max.x) {
        intendedPos.x = area.max.x - h.x;
        clamped = true;
    }
    if (vMax.y > area.max.y) {
        intendedPos.y = area.max.y - h.y;
        clamped = true;
    }
    if (vMin.x < area.min.x) {
        intendedPos.x = area.min.x + h.x;
        clamped = true;
    }
    if (vMin.y < area.min.y) {
        intendedPos.y = area.min.y + h.y;
        clamped = true;
    }
    // Centring replaces the clamped value when the room is no larger than the view: a room from 0
    // to 8 under a view 10 wide puts x at 4. Such a view sticks out on at least one side unless it
    // fits exactly, so clamped is already set.
    if (!RoomIsWiderThanCamera(area)) intendedPos.x = (area.min.x + area.max.x) / 2;
    if (!RoomIsHigherThanCamera(area)) intendedPos.y = (area.min.y + area.max.y) / 2;
    if (clamped) transform().setPosition(Vec3(intendedPos.x, intendedPos.y, transform().position().z));
}

void CameraFollow::ReportBorders(Vec3 targetPos, const Area& area) {
    // All four tests are made before the first event, so a listener that moves the bounds does not
    // change the rest of this report. A target exactly on a border counts as inside.
    const std::pair<Side, bool> beyond[] = {{Side::Right, targetPos.x > area.max.x},
                                            {Side::Left, targetPos.x < area.min.x},
                                            {Side::Up, targetPos.y > area.max.y},
                                            {Side::Down, targetPos.y < area.min.y}};
    for (const auto& [side, outside] : beyond) {
        bool& wasOutside = targetIsBeyondBorders[side];
        // Raised once per crossing; the side must see the target back inside before it reports
        // again. Leaving through a corner raises two events.
        if (outside && !wasOutside) {
            wasOutside = true;
            OnTargetReachedBorder.raise(side);
        } else if (!outside) {
            wasOutside = false;
        }
    }
}

// ---- the camera area ---------------------------------------------------------------------------

void CameraFollow::SetBounds(const BoundsRect& _boundsRect) {
    engine::GameObject* lo = minPos.get();
    engine::GameObject* hi = maxPos.get();
    if (!lo || !hi) return;
    lo->transform().setPosition(Vec3(_boundsRect.position, lo->transform().position().z));
    // Built on the lower corner just placed, so the order matters, and the upper corner takes over
    // its z. Position (2, 3) with size (10, 5) puts it at (12, 8).
    hi->transform().setPosition(lo->transform().position() + Vec3(_boundsRect.size, 0));
}

void CameraFollow::SetBounds(Vec2 _minCorner, Vec2 _maxCorner) {
    SetBounds(BoundsRect{_minCorner, _maxCorner - _minCorner});
}

void CameraFollow::SetBounds(float _minX, float _minY, float _maxX, float _maxY) {
    SetBounds(Vec2(_minX, _minY), Vec2(_maxX, _maxY));
}

void CameraFollow::ResetBounds() {
    // Relies on the corners SetUp records, so it is meant for use after started is true.
    if (minPos) minPos->transform().setPosition(initialMinPos);
    if (maxPos) maxPos->transform().setPosition(initialMaxPos);
}

void CameraFollow::OpenBorder(Side _side) {
    // Far enough for any walk out of a room, near enough for float arithmetic on the view.
    constexpr float beyond = 100000.f;
    // Right and Up belong to the maximum corner, Left and Down to the minimum one. Opening Right
    // on a maximum of (20, 10) moves it to (100020, 10); SetBounds or ResetBounds closes it again.
    const bool upper = _side == Side::Right || _side == Side::Up;
    engine::GameObject* corner = upper ? maxPos.get() : minPos.get();
    if (!corner) return;
    const bool across = _side == Side::Right || _side == Side::Left;
    const Vec3 outward(across ? 1.f : 0.f, across ? 0.f : 1.f, 0.f);
    corner->transform().setPosition(corner->transform().position() + outward * (upper ? beyond : -beyond));
}

void CameraFollow::SetFollowAxes(Bool2 _axes) {
    follow = _axes;
    // With both axes following, the camera eases back to the target instead of jumping, until
    // followTarget finds the goal reached.
    if (_axes.x && _axes.y) reactivating = true;
}

// Tests the object's position against the camera's view, edges included, not against the camera
// area. The object's size and z play no part.
bool CameraFollow::IsInbounds(const engine::GameObject& t) const {
    if (!cam) return false;
    const Vec3 p = t.transform().position();
    const Vec3 vMin = CamCornerToWorld(Corner::Min);
    const Vec3 vMax = CamCornerToWorld(Corner::Max);
    return p.x >= vMin.x && p.x <= vMax.x && p.y >= vMin.y && p.y <= vMax.y;
}

std::optional<CameraFollow::Area> CameraFollow::cameraArea() const {
    const engine::GameObject* lo = minPos.get();
    const engine::GameObject* hi = maxPos.get();
    if (!lo || !hi) return std::nullopt;
    return Area{Vec2(lo->transform().position()), Vec2(hi->transform().position())};
}

// ---- geometry helpers --------------------------------------------------------------------------

Vec3 CameraFollow::GetSafeCornerPos(Corner _corner) const {
    const float s = _corner == Corner::Min ? -1.f : 1.f;
    // With the camera at 5, a half size of 3 and a zone offset of 1, the corners are at 3 and 9.
    return transform().position() + Vec3(s * maxOffset + safeZoneOffset, 0);
}

Vec3 CameraFollow::GetTargetBoxCornerPos(Corner _corner) const {
    const engine::GameObject* t = target.get();
    if (!t) return Vec3(0, 0, 0);
    const float s = _corner == Corner::Min ? -1.f : 1.f;
    // Uses the drawn position, the same one the follow step is given, so box and goal agree within
    // a frame.
    return t->transform().drawnPosition() + Vec3(s * targetSize + targetOffset, 0);
}

Vec3 CameraFollow::CamCornerToWorld(Corner _camCorner) const {
    // Needs cam to be set; onLateUpdate and IsInbounds test it before they get here.
    const engine::Camera& c = *cam;
    return _camCorner == Corner::Min
               ? c.screenToWorldPoint({0, 0, 0})
               : c.screenToWorldPoint({float(c.pixelWidth()), float(c.pixelHeight()), 0});
}

Vec2 CameraFollow::GetRoomDimensionsInScreenSpace(const Area& area) const {
    // Measured in pixels so that it compares directly with the camera's pixel size.
    return Vec2(cam->worldToScreenPoint(Vec3(area.max, 0)) - cam->worldToScreenPoint(Vec3(area.min, 0)));
}

bool CameraFollow::RoomIsWiderThanCamera(const Area& area) const {
    // A room exactly as wide as the view does not count as wider, so it is centred.
    return GetRoomDimensionsInScreenSpace(area).x > float(cam->pixelWidth());
}

bool CameraFollow::RoomIsHigherThanCamera(const Area& area) const {
    return GetRoomDimensionsInScreenSpace(area).y > float(cam->pixelHeight());
}

bool CameraFollow::IntendedPosReached() const {
    const Vec3 d = transform().position() - intendedPos;
    // Compares squared lengths, which saves a square root; the tolerance is 0.00001 units.
    return d.x * d.x + d.y * d.y + d.z * d.z <= 0.00001f * 0.00001f;
}

// The overlay's picture of the follow: safe zone magenta, target box yellow, the area's edges blue from
// its lower-left corner and red from its upper-right one.
void CameraFollow::drawZones() const {
    engine::DebugDraw* draw = engine().system<engine::DebugDraw>();
    if (!draw || !draw->enabled) return;
    // These are the corners the follow step tested, taken before it moved the camera.
    draw->rect(Vec2(minSafePos), Vec2(maxSafePos), {1, 0, 1, 1});
    draw->rect(Vec2(minTargetBoxPos), Vec2(maxTargetBoxPos), {1, 1, 0, 1});
    if (const auto area = cameraArea()) {
        draw->line(area->min, {area->max.x, area->min.y}, {0.2f, 0.4f, 1, 1});
        draw->line(area->min, {area->min.x, area->max.y}, {0.2f, 0.4f, 1, 1});
        draw->line(area->max, {area->min.x, area->max.y}, {1, 0.2f, 0.2f, 1});
        draw->line(area->max, {area->max.x, area->min.y}, {1, 0.2f, 0.2f, 1});
    }
}

} // namespace game
