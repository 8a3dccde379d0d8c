// The tutorial's screens: its backdrops cover every view of every room, and, frame by frame through its
// replay, the on-screen buttons never cover the player nor the edge of a pit.
#include "app/registration.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/art_library.h"
#include "engine/render/backdrop.h"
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

// With a thousandth of a unit to spare at the edges, where a room's border meets a view's.
bool inside(Vec2 p, Vec2 min, Vec2 max) {
    constexpr float slack = 1e-3f;
    return p.x >= min.x - slack && p.x <= max.x + slack && p.y >= min.y - slack && p.y <= max.y + slack;
}

// The top corners of ground cells beside a gap in the top row: where a pit begins.
std::vector<Vec2> pitEdges(const Engine& e) {
    std::vector<Vec2> out;
    for (const char* name : {"Ground", "Village"}) {
        const TileMap* map = e.findObject(name)->getComponent<TileMap>();
        const Vec2 origin(map->transform().position());
        // Stops one column early because each step compares a cell with its right neighbour.
        for (int c = 0; c + 1 < map->width(); ++c)
            if (map->isSolid(c, 0) != map->isSolid(c + 1, 0)) {
                const Vec2 centre = origin + map->cellCentre(c, 0);
                // The right side of cell c is also the left side of cell c + 1, so one formula
                // serves both where a pit begins and where it ends. With a cell size of 1 and a
                // centre at x 4.5, the corner is at x 5 whichever of the two cells is solid.
                out.push_back({centre.x + map->cellSize / 2, centre.y + map->cellSize / 2});
            }
    }
    return out;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The engine is the last member and so goes first, before the content and registry its scenes are
// built from. SetUp loads no scene: a test first adds any further systems it needs, then loads one
// itself.
struct TutorialScreen : testing::Test {
    TypeRegistry registry;
    std::unique_ptr<Content> content;
    Engine e;

    void SetUp() override {
        app::registerAllTypes(registry);
        content = std::make_unique<Content>(UMBRAL_CONTENT_DIR, registry);
        auto art = std::make_shared<ArtLibrary>();
        art->loadFolder(std::string(UMBRAL_CONTENT_DIR) + "/art");
        content->provide(art);
        // The scene list below comes from these settings; a fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_TRUE(content->loadSettings());
        e.addSystem(std::make_unique<TweenSystem>(e));
        e.addSystem(std::make_unique<PhysicsSystem>(e));
        e.setSceneList(content->settings().scenes);
        e.setSceneBuilder([&](const std::string& n) { return content->scene(n); });
    }
};

// Every point of a view, on a 17 x 17 grid, lies on some backdrop's picture or fill.
bool covered(const std::vector<Backdrop*>& backdrops, Vec2 eye, Vec2 extent, Vec2& bare) {
    // Pieces of all the backdrops are pooled for this one view, since a point left bare by one may
    // be filled by another.
    std::vector<Backdrop::Piece> pieces;
    for (const Backdrop* d : backdrops)
        for (const auto& p : d->layout(eye - extent, eye + extent, eye))
            pieces.push_back(p);
    for (int i = 0; i <= 16; ++i)
        for (int j = 0; j <= 16; ++j) {
            // Index 0 gives the view's lower corner, 8 the eye and 16 the upper corner. `bare` is
            // overwritten at each point, so it names the uncovered one only when the function
            // returns false.
            bare = eye - extent + 2.0f * extent * Vec2(i, j) / 16.0f;
            if (std::none_of(pieces.begin(), pieces.end(),
                             [&](const Backdrop::Piece& p) { return inside(bare, p.area.min, p.area.max); }))
                return false;
        }
    return true;
}

} // namespace

TEST_F(TutorialScreen, TheBackdropsCoverEveryViewOfEveryRoomAtEveryZoom) {
    ASSERT_TRUE(e.loadSceneNow("tutorial"));
    e.frame(1 / 60.f);
    const auto backdrops = Roster<Backdrop>::of(e);
    int views = 0;
    for (const GameObject* room : e.findObject("Rooms")->children()) {
        const Vec2 lo(room->findChild("Min")->transform().position());
        const Vec2 hi(room->findChild("Max")->transform().position());
        for (float half : {4.0f, 5.625f, 8.0f}) {
            // Half the view's size at 16:9: a half height of 5.625 gives a half width of 10. The
            // float comes first, so no integer division takes place.
            const Vec2 extent{half * 16 / 9, half};
            // Cameras kept inside the room where it is wide enough, centred on it where it is not.
            const Vec2 a = glm::min(lo + extent, (lo + hi) / 2.0f),
                       b = glm::max(hi - extent, (lo + hi) / 2.0f);
            // Nine eyes across and five up, from a to b. With a half width of 10, a room from x 0
            // to 40 gives eyes from 10 to 30; one from 0 to 16 gives 8 for both ends, so the same
            // x is tried nine times and the count of views stays the same.
            for (int u = 0; u <= 8; ++u)
                for (int v = 0; v <= 4; ++v) {
                    const Vec2 eye = a + (b - a) * Vec2(u / 8.0f, v / 4.0f);
                    Vec2 bare;
                    ASSERT_TRUE(covered(backdrops, eye, extent, bare))
                        << room->name << ": (" << bare.x << ", " << bare.y << ") is bare with the camera at ("
                        << eye.x << ", " << eye.y << "), half height " << half;
                    ++views;
                }
        }
    }
    // 540 views; a room missing from the scene would otherwise pass unnoticed.
    EXPECT_EQ(views, 4 * 3 * 9 * 5);
}

TEST_F(TutorialScreen, TheTouchButtonsNeverCoverThePlayerOrAPitsEdge) {
    auto& input = e.addSystem(std::make_unique<InputSystem>(
        inputSettingsFrom(content->settings().inputBindings, "project.json: input")));
    auto& ui = e.addSystem(std::make_unique<UiSystem>(e));
    ui.declareTouchScreen();
    auto script = InputScript::parse(readFile(std::string(UMBRAL_CONTENT_DIR) + "/replays/tutorial.input"),
                                     "tutorial.input");
    ASSERT_TRUE(script.ok());
    input.useScript(std::move(script.script));
    ASSERT_TRUE(e.loadSceneNow("tutorial"));
    // Kept in world units and projected anew on each frame, because the camera moves.
    const std::vector<Vec2> edges = pitEdges(e);
    // Each pit gives two corners, one per side, so two pits give four.
    ASSERT_EQ(edges.size(), 4u); // the meadow's pit and the village's

    int checked = 0;
    // 1800 frames are 30 seconds of the replay; the camera, the player and the Hud are needed in
    // each one.
    for (int frame = 0; frame < 1800; ++frame) {
        e.frame(1 / 60.f);
        ui.layout();
        const Camera* camera = Camera::main(e);
        const game::Player* player = game::Player::Instance.get();
        ASSERT_TRUE(camera && player);
        auto screen = [&](Vec2 w) { return Vec2(camera->worldToScreenPoint(Vec3(w, 0))); };
        const Vec2 feet(player->transform().position());
        // The position is taken as the middle of the feet, with a body 1 wide and 1.5 tall: feet
        // at (10, 2) give corners (9.5, 2) and (10.5, 3.5). The overlap test below uses body0 as
        // the minimum corner, so it relies on screen axes that grow right and up like the world's.
        const Vec2 body0 = screen(feet - Vec2(0.5f, 0)), body1 = screen(feet + Vec2(0.5f, 1.5f));
        for (const GameObject* b : e.findObject("Hud")->findChild("TouchButtons")->children()) {
            ASSERT_TRUE(b->activeInHierarchy());
            const UiRect& r = b->getComponent<RectTransform>()->rect();
            // Strict comparisons, so a button that merely touches the body's border does not count
            // as covering it.
            const bool overlaps =
                body0.x < r.max.x && body1.x > r.min.x && body0.y < r.max.y && body1.y > r.min.y;
            EXPECT_FALSE(overlaps) << b->name << " covers the player at frame " << frame;
            for (Vec2 edge : edges)
                EXPECT_FALSE(r.contains(screen(edge)))
                    << b->name << " covers a pit's edge at frame " << frame;
            ++checked;
        }
    }
    // 7200 checks; a button added or removed fails here, and an empty list cannot pass as success.
    EXPECT_EQ(checked, 1800 * 4); // walk left, walk right, attack and jump, every frame
}
