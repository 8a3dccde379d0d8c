// The tutorial as a touch player sees it, frame by frame through its replay: the on-screen buttons
// never cover the player nor the edge of a pit.
#include "app/registration.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/tilemap/tile_map.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/player/player.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace engine;

namespace {

struct ScreenRect {
    Vec2 min, max;
    bool overlaps(const UiRect& r) const {
        return min.x < r.max.x && max.x > r.min.x && min.y < r.max.y && max.y > r.min.y;
    }
};

// The top corners of ground cells beside a gap in the top row: where a pit begins.
std::vector<Vec2> pitEdges(const Engine& e) {
    std::vector<Vec2> out;
    for (const char* name : {"Ground", "Village"}) {
        const TileMap* map = e.findObject(name)->getComponent<TileMap>();
        const Vec2 origin(map->transform().position());
        for (int c = 0; c + 1 < map->width(); ++c)
            if (map->isSolid(c, 0) != map->isSolid(c + 1, 0)) {
                const Vec2 centre = origin + map->cellCentre(c, 0);
                out.push_back({centre.x + map->cellSize / 2, centre.y + map->cellSize / 2});
            }
    }
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(TutorialScreen, TheTouchButtonsNeverCoverThePlayerOrAPitsEdge) {
    TypeRegistry registry;
    app::registerAllTypes(registry);
    Content content(UMBRAL_CONTENT_DIR, registry);
    auto art = std::make_shared<ArtLibrary>();
    art->loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
    content.provide(art);
    ASSERT_TRUE(content.loadSettings());
    Engine e;
    e.addSystem(std::make_unique<TweenSystem>(e));
    e.addSystem(std::make_unique<PhysicsSystem>(e));
    auto& input = e.addSystem(std::make_unique<InputSystem>(
        inputSettingsFrom(content.settings().inputBindings, "project.json: input")));
    auto& ui = e.addSystem(std::make_unique<UiSystem>(e));
    ui.declareTouchScreen();
    auto script = InputScript::parse(readFile(std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input"),
                                     "tutorial.input");
    ASSERT_TRUE(script.ok());
    input.useScript(std::move(script.script));
    e.setSceneList(content.settings().scenes);
    e.setSceneBuilder([&](const std::string& n) { return content.scene(n); });
    ASSERT_TRUE(e.loadSceneNow("tutorial"));
    const std::vector<Vec2> edges = pitEdges(e);
    ASSERT_EQ(edges.size(), 4u); // the meadow's pit and the village's

    int checked = 0;
    for (int frame = 0; frame < 1600; ++frame) {
        e.frame(1 / 60.f);
        ui.layout();
        const Camera* camera = Camera::main(e);
        const game::Player* player = game::Player::Instance.get();
        ASSERT_TRUE(camera && player);
        auto screen = [&](Vec2 w) { return Vec2(camera->worldToScreenPoint(Vec3(w, 0))); };
        const Vec2 feet(player->transform().position());
        const ScreenRect body{screen(feet - Vec2(0.5f, 0)), screen(feet + Vec2(0.5f, 1.5f))};
        for (const GameObject* b : e.findObject("Hud")->findChild("TouchButtons")->children()) {
            ASSERT_TRUE(b->activeInHierarchy());
            const UiRect& r = b->getComponent<RectTransform>()->rect();
            EXPECT_FALSE(body.overlaps(r)) << b->name << " covers the player at frame " << frame;
            for (Vec2 edge : edges)
                EXPECT_FALSE(r.contains(screen(edge)))
                    << b->name << " covers a pit's edge at frame " << frame;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 1600 * 3);
}
