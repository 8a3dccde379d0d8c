/*
 * Lets tagged objects overlap a level-end trigger, or calls its methods directly, and checks which
 * scene becomes active and what is stored. The fixture writes its preferences to a temporary
 * folder, loads "tutorial", starts the level clock and runs it for about a second, so there is a
 * known time to save. Each test then picks the target scene by name or by build index and causes
 * the end of the level. Clearing saves first and loads afterwards, and the saved keys begin with
 * the name of the level being left.
 */
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefs/prefs.h"
#include "game/flow/level_timer.h"
#include "game/flow/scene_controller.h"
#include "tests/engine/prefs/temp_folder.h"

#include <gtest/gtest.h>
#include <limits>

using game::SceneController;
using Reference = SceneController::SceneReferenceType;

namespace {

// The end of a level: its clock and the level-end trigger.
struct LevelEnd : engine::Template {
    engine::GameObject* build(engine::Engine& e, engine::GameObject* parent) const override {
        engine::GameObject& root = e.createObject("Level", parent);
        e.createObject("Flow", &root).addComponent<game::LevelTimer>();
        engine::GameObject& end = e.createObject("End", &root);
        end.transform().setPosition(engine::Vec2(5, 0));
        // The trigger sits at (5, 0), exactly where arrives() puts its walker, so the two overlap
        // without any movement.
        end.addComponent<engine::BoxCollider2D>().isTrigger = true;
        end.addComponent<SceneController>();
        return &root;
    }
};

struct Elsewhere : engine::Template {
    engine::GameObject* build(engine::Engine& e, engine::GameObject* parent) const override {
        return &e.createObject("Nothing", parent);
    }
};

struct LevelEndTrigger : ::testing::Test {
    // Member order matters: the folder must exist before the store that is given its path, and it
    // is destroyed after the engine that owns the store.
    test::TempFolder folder;
    engine::Engine e;
    engine::Prefs& store = e.addSystem(std::make_unique<engine::Prefs>(folder.path));
    SceneController* end = nullptr;
    game::LevelTimer* clock = nullptr;

    LevelEndTrigger() {
        e.addSystem(std::make_unique<engine::PhysicsSystem>(e));
        e.setSceneList({"tutorial", "next"});
        e.setSceneBuilder([](const std::string& name) -> std::unique_ptr<engine::Template> {
            if (name == "tutorial") return std::make_unique<LevelEnd>();
            return std::make_unique<Elsewhere>();
        });
        e.loadSceneNow("tutorial");
        end = e.findFirst<SceneController>();
        clock = e.findFirst<game::LevelTimer>();
        clock->StartTimer();
        // 60 frames of 1/60 s put about 1.0 s on the clock, the time the first test expects to
        // find stored.
        frames(60);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
    // Something with that tag walks into the trigger.
    void arrives(const char* tag) {
        // Tag, position, body and collider are all set inside the batch, so the walker is complete
        // by the time the batch ends.
        e.beginBatch();
        engine::GameObject& walker = e.createObject("Walker");
        walker.tag = tag;
        walker.transform().setPosition(engine::Vec2(5, 0));
        // Without gravity the body stays on the trigger during the frames that follow.
        walker.addComponent<engine::Rigidbody2D>().gravityScale = 0;
        walker.addComponent<engine::BoxCollider2D>();
        e.endBatch();
        frames(2); // the step after it appears finds the overlap
    }
};

} // namespace

TEST_F(LevelEndTrigger, ThePlayerStoresTheLevelsTimeAndLoadsTheNextSceneAtOnce) {
    end->sceneReferenceType = Reference::BuildIndex;
    // Build indices count from 0 in the scene list {"tutorial", "next"}, so 1 is "next".
    end->scene = 1;
    // Taken before the arrival, so the check compares the increase and does not depend on writes
    // made during setup.
    const int writes = store.writes();
    arrives("Player");
    EXPECT_EQ(e.activeSceneName(), "next");
    EXPECT_EQ(store.writes(), writes + 1) << "the clear, its time and the last time in one write";
    EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
    // The tolerance of 0.02 admits one frame of about 0.0167 s beyond the first second, but not
    // two.
    EXPECT_NEAR(store.getFloat("tutorial_time[0]"), 1.0f, 0.02f);
    EXPECT_EQ(store.getFloat("tutorial_lastTime"), store.getFloat("tutorial_time[0]"));
}

TEST_F(LevelEndTrigger, AnythingElseDoesNothing) {
    end->sceneReferenceType = Reference::SceneName;
    end->sceneName = "next";
    arrives("Enemy");
    frames(5);
    EXPECT_EQ(e.activeSceneName(), "tutorial");
    EXPECT_FALSE(store.hasKey("tutorial_cleared"));
}

TEST_F(LevelEndTrigger, LoadsOnlyScenesOfTheSceneList) {
    struct Case {
        Reference reference;
        int index;
        std::string name;
        std::string refusal; // empty: "next" loads
    };
    // Each refused case puts a usable value in the field that is not selected: index 1 beside the
    // bad name, and "next" beside index 7. Falling back on the other field would load "next" and
    // fail the test.
    const std::vector<Case> cases = {
        {Reference::SceneName, 0, "next", ""},
        {Reference::SceneName, 1, "../saves/secret",
         "Scene '../saves/secret' couldn't be loaded because it is not in the scene list"},
        {Reference::BuildIndex, 7, "next",
         "Scene with build index 7 couldn't be loaded because it is not in the scene list"},
    };
    for (const auto& c : cases) {
        // An earlier case may have left "next" active, so the level is loaded afresh. The
        // controller is looked up again because the old pointer belonged to the replaced scene.
        e.loadSceneNow("tutorial");
        end = e.findFirst<SceneController>();
        end->sceneReferenceType = c.reference;
        end->scene = c.index;
        end->sceneName = c.name;
        engine::LogCapture log;
        arrives("Player");
        if (c.refusal.empty()) {
            EXPECT_EQ(e.activeSceneName(), "next") << c.name;
        } else {
            EXPECT_EQ(e.activeSceneName(), "tutorial") << c.name;
            EXPECT_TRUE(log.contains(c.refusal)) << c.refusal;
        }
    }
}

TEST_F(LevelEndTrigger, EndLevelLogsSavesAndLoadsThatScene) {
    engine::LogCapture log;
    // The target is passed in, so the reference fields stay unset. The save is visible at once,
    // while the scene changes only with the next frame.
    end->EndLevel("next");
    EXPECT_TRUE(log.contains("debí salir del nivel"));
    EXPECT_EQ(store.getInt("tutorial_cleared"), 1);
    EXPECT_TRUE(store.hasKey("tutorial_time[0]"));
    frames(1);
    EXPECT_EQ(e.activeSceneName(), "next");
}

TEST_F(LevelEndTrigger, GoToSceneOnlyLoads) {
    end->GoToScene("next");
    frames(1);
    EXPECT_EQ(e.activeSceneName(), "next");
    // Leaving this way is not a clear, so the level's key must be absent.
    EXPECT_FALSE(store.hasKey("tutorial_cleared"));
}

TEST_F(LevelEndTrigger, APlayerAtNoFinitePositionDoesNotClearTheLevel) {
    end->sceneReferenceType = Reference::SceneName;
    end->sceneName = "next";
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The three positions cover NaN alone, an infinity in y alone, and both kinds together, so a
    // check of just one axis or one kind of value would let a case through.
    for (engine::Vec2 lost : {engine::Vec2(nan, 0), engine::Vec2(0, -inf), engine::Vec2(inf, nan)}) {
        engine::GameObject& player = e.createObject("Player");
        player.tag = "Player";
        player.transform().setPosition(lost);
        engine::LogCapture log;
        engine::Contact contact;
        contact.otherObject = &player;
        // The contact is built by hand and delivered directly, so the test does not rely on
        // physics finding an overlap at such a position.
        end->onTriggerBegin(contact);
        frames(1);
        EXPECT_TRUE(log.contains(
            "The player reached the level end from no finite position; the clear does not count"));
        EXPECT_EQ(e.activeSceneName(), "tutorial");
        EXPECT_TRUE(store.entries().empty());
        // Removed at once, so each round has just its own player.
        e.destroyNow(player);
    }
}
