/*
 * Checks the values that game code shares: the small flag types, the layer numbers and masks, and
 * the trigger identifiers. The layer tests compare the shipped project with fixed numbers, then
 * damage a copy of its settings or write a minimal project to see which problems are reported.
 * They pin exact numbers and messages, so renumbering a layer or rewording a problem has to be
 * matched here.
 */
#include "engine/content/content.h"
#include "game/foundation/flags.h"
#include "game/foundation/global_values.h"
#include "tests/engine/content/content_dir.h"
#include "tests/game/shipped_layers.h"

#include <gtest/gtest.h>
#include <set>

using game::Bool2;
using game::Bool3;
using game::GlobalValues;

TEST(Flags, OperatorsMakeNewValuesAndLeaveOperandsAlone) {
    const Bool2 a(true, false), b(true, true);
    // Works on each component separately: true ^ true clears x, false ^ true sets y.
    const Bool2 x = a ^ b;
    EXPECT_FALSE(x.x);
    EXPECT_TRUE(x.y);
    EXPECT_TRUE(a.x && !a.y && b.x && b.y);
    const Bool2 o = Bool2::False | Bool2::True;
    EXPECT_TRUE(o.x && o.y);
    // The shared constants served as operands above, so this shows the operators did not change
    // them.
    EXPECT_TRUE(!Bool2::False.x && !Bool2::False.y && Bool2::True.x && Bool2::True.y);
    const Bool2 n = Bool2::True & a;
    EXPECT_TRUE(n.x && !n.y);
}

TEST(Flags, Bool2BecomesABool3WithZClear) {
    const Bool3 t = Bool2(true, true);
    EXPECT_TRUE(t.x && t.y && !t.z);
    // The two constants agree in x and y and differ in z, so z alone survives the exclusive or.
    const Bool3 x = Bool3::TrueZ ^ Bool3::True;
    EXPECT_TRUE(!x.x && !x.y && x.z);
}

// The shipped project numbers the layers; the code finds them by name.
TEST(SharedValues, MasksAndLayers) {
    const game::GameLayers& layers = test::shippedLayers();
    // 65792 is 65536 + 256, that is bits 16 and 8. The next mask, 33024, is 32768 + 256, bits 15
    // and 8, so the two share bit 8.
    EXPECT_EQ(layers.walkableOrPushable(), 65792u);
    EXPECT_EQ(layers.enemiesWalkable(), 33024u);
    EXPECT_EQ(layers.npc, 14);
    EXPECT_EQ(layers.breakable, 18);
    EXPECT_EQ(layers.camWall, 9);
    EXPECT_EQ(layers.playerShown, 10);
    EXPECT_EQ(layers.playerHidden, 11);
    EXPECT_EQ(layers.enemy, 12);
    EXPECT_EQ(layers.proyectile, 13);
    EXPECT_TRUE(game::layerProblems(test::shippedPhysics()).empty());
}

TEST(SharedValues, LayersTheCodeNeedsAreCheckedInTheProject) {
    // A copy, so the changes below do not reach the shipped settings used by other tests.
    engine::PhysicsSettings settings = test::shippedPhysics();
    const int enemy = settings.layerNamed("Enemy"), camWall = settings.layerNamed("CamWall");
    // Differs from the needed name just by the case of one letter, which already counts as
    // missing.
    settings.layerNames[static_cast<std::size_t>(settings.layerNamed("JumpDown"))] = "Jumpdown";
    settings.setCollision(enemy, camWall, true);
    settings.setCollision(settings.layerNamed("PlayerShown"), settings.layerNamed("Ground"), false);
    std::vector<std::string> problems;
    for (const auto& p : game::layerProblems(settings))
        problems.push_back(p.text());
    // The whole list is compared, so an extra problem fails the test too. The missing name comes
    // first, then the pair that must collide, then the pair that must not.
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "project.json: layers: no layer is named \"JumpDown\" (platforms the player drops through)",
                  "project.json: ignoredCollisions: \"PlayerShown\" and \"Ground\" must collide",
                  "project.json: ignoredCollisions: \"CamWall\" and \"Enemy\" must not collide"}));
    EXPECT_EQ(game::GameLayers::of(settings).camWall, camWall);
    EXPECT_EQ(game::GameLayers::of(engine::PhysicsSettings{}).camWall, -1) << "a project without the name";
}

TEST(SharedValues, TriggerIdentifiersAreDistinctAndStable) {
    // A set keeps equal values once, so a size of 10 proves that no two of the ten identifiers are
    // the same.
    const std::set<int> player{GlobalValues::idle_trigger,      GlobalValues::attack_trigger,
                               GlobalValues::airAttack_trigger, GlobalValues::walk_trigger,
                               GlobalValues::jump_trigger,      GlobalValues::fall_trigger,
                               GlobalValues::land_trigger,      GlobalValues::hurt_trigger,
                               GlobalValues::die_trigger,       GlobalValues::static_trigger};
    EXPECT_EQ(player.size(), 10u);
    // The identifier is computed from the trigger's name, while the animation state below has a
    // different name of its own.
    EXPECT_EQ(GlobalValues::enemy_shootDown_trigger, engine::nameId("ShootDown"));
    EXPECT_STREQ(GlobalValues::enemy_shootDown_animState, "Down");
}

TEST(SharedValues, TheValidatorReportsAProjectWithoutTheGamesLayers) {
    test::ContentDir dir;
    dir.write("project.json", R"({"scenes": ["a"], "layers": {"8": "Ground"}})");
    dir.write("scenes/a.json", R"({"objects": []})");
    // An empty registry is enough, since the scene has no objects whose types would need looking
    // up.
    const engine::TypeRegistry registry;
    engine::Content content(dir.root(), registry);
    const auto report = engine::validateContent(content, {game::checkLayers});
    // Stops here on another count, since the next check reads the first error.
    ASSERT_EQ(report.errors.size(), 10u);
    EXPECT_EQ(report.errors[0].text(),
              "project.json: layers: no layer is named \"CamWall\" (the camera walls)");
}
