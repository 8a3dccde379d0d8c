/*
 * Binds string names to member pointers, so that data can fill the cameras' fields and call their
 * methods by name. The strings are the contract: a C++ member can be renamed freely while its
 * string stays, but data using an old string no longer matches once that string changes.
 */
#include "game/camera/register_camera.h"

#include "engine/content/registry.h"
#include "game/camera/basic_camera.h"
#include "game/camera/camera_follow.h"
#include "game/foundation/flags_codec.h"

namespace game {

void registerCamera(engine::TypeRegistry& registry) {
    // The wall objects are not listed, since the component creates them itself.
    registry.component<CameraFollow>("CameraFollow")
        .field("target", &CameraFollow::target)
        .field("targetSize", &CameraFollow::targetSize)
        .field("targetOffset", &CameraFollow::targetOffset)
        .field("maxOffset", &CameraFollow::maxOffset)
        .field("safeZoneOffset", &CameraFollow::safeZoneOffset)
        .field("minPos", &CameraFollow::minPos)
        .field("maxPos", &CameraFollow::maxPos)
        .field("follow", &CameraFollow::follow)
        .method("SetTarget", &CameraFollow::SetTarget)
        .method("ResetBounds", &CameraFollow::ResetBounds)
        .method("ToggleCamWalls", &CameraFollow::ToggleCamWalls)
        .method("SetSize", &CameraFollow::SetSize)
        .method("StopSetSize", &CameraFollow::StopSetSize);
    registry.component<BasicCamera>("BasicCamera").field("target", &BasicCamera::target);
}

} // namespace game
