// Scene data sets the camera's fields by name; a wrong value is reported with its file and field.
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/register_render.h"
#include "game/camera/camera_follow.h"
#include "game/camera/register_camera.h"
#include "tests/engine/content/content_dir.h"

#include <gtest/gtest.h>

namespace {

// The argument is pasted in as raw JSON, so a caller passes an array or a string with its own
// quotes. The closing text ends the component, its list, the Camera object, the object list and
// the document.
std::string sceneWithFollow(const char* follow) {
    return std::string(R"({"objects": [
      {"name": "Hero"}, {"name": "Lo", "position": [-5, -3]}, {"name": "Hi", "position": [5, 3]},
      {"name": "Camera", "components": [{"type": "Camera"},
        {"type": "CameraFollow", "target": "Hero", "targetSize": [0.5, 1], "maxOffset": [2, 1.5],
         "minPos": "Lo", "maxPos": "Hi", "follow": )") +
           follow + "}]}]}";
}

struct CameraData : ::testing::Test {
    test::ContentDir dir;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::Content> content;
    engine::Engine e;
    CameraData() {
        engine::registerRender(registry);
        game::registerCamera(registry);
        dir.write("project.json", R"({"scenes": ["room"]})");
    }
    // The order matters: the scene file is written before the Content that reads it is made, and
    // the settings are loaded before their scene list is handed to the engine. The builder looks
    // up `content` when a scene is loaded, so a repeated call would use the new one.
    bool load(const char* follow) {
        dir.write("scenes/room.json", sceneWithFollow(follow));
        content = std::make_unique<engine::Content>(dir.root(), registry);
        EXPECT_TRUE(content->loadSettings());
        e.setSceneList(content->settings().scenes);
        e.setSceneBuilder([this](const std::string& n) { return content->scene(n); });
        return e.loadSceneNow("room");
    }
};

} // namespace

TEST_F(CameraData, SetsTheFollowFieldsByName) {
    ASSERT_TRUE(load("[false, true]"));
    auto* camera = e.findFirst<game::CameraFollow>();
    EXPECT_EQ(camera->target.get(), e.findObject("Hero"));
    EXPECT_EQ(camera->targetSize, engine::Vec2(0.5f, 1));
    EXPECT_EQ(camera->maxOffset, engine::Vec2(2, 1.5f));
    EXPECT_EQ(camera->minPos.get(), e.findObject("Lo"));
    EXPECT_EQ(camera->maxPos.get(), e.findObject("Hi"));
    // Different values for the two axes show that they are not swapped or merged.
    EXPECT_FALSE(camera->follow.x);
    EXPECT_TRUE(camera->follow.y);
}

TEST_F(CameraData, AWrongFollowValueNamesTheFileAndTheField) {
    // The capture must exist before the load, which is when the wrong value is reported. The
    // result of load is left unchecked, as only the message matters here.
    engine::LogCapture log;
    load(R"("yes")");
    EXPECT_TRUE(log.contains("scenes/room.json: Camera.CameraFollow.follow: expected [x, y] with true or "
                             "false for each, got a string"));
}
