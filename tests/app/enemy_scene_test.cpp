// The enemy test scene played by its committed replay: one enemy of every kind, a minion struck down,
// a stone that falls short, an archer's shot that lands.
#include "headless_options.h"

#include <gtest/gtest.h>
#include <set>

namespace {

nlohmann::json stateAfter(long frames) {
    // Each call is a separate run from frame 0, so a later state does not continue an earlier one
    // but repeats it and goes further.
    return test::replayStateAfter("enemy_test", frames);
}

// The result refers into the state passed in, so that state must outlive it. A missing name
// records a failure without ending the test and gives a static null value, which stays valid after
// the return.
const nlohmann::json& enemyNamed(const nlohmann::json& state, const std::string& name) {
    for (const auto& e : state["enemies"])
        if (e["name"] == name) return e;
    static const nlohmann::json none;
    ADD_FAILURE() << "no enemy " << name;
    return none;
}

} // namespace

TEST(EnemyScene, TheReplayStrikesAMinionDownDodgesAStoneAndTakesAShot) {
    const auto throwing = stateAfter(320);
    const auto& slinger = enemyNamed(throwing, "Slinger");
    EXPECT_EQ(slinger["kind"], "ParabolaA");
    EXPECT_EQ(slinger["seesPlayer"], true);
    // Fatal, because the next line indexes the projectile.
    ASSERT_TRUE(slinger.contains("projectile")) << "a stone in the air";
    EXPECT_LT(slinger["projectile"][0].get<float>(), 24.f);
    EXPECT_EQ(throwing["player"]["hp"], 3);
    // A dead enemy stays in the list, so it can still be looked up by name.
    EXPECT_EQ(enemyNamed(throwing, "Minion")["behaviour"], "dead");
    EXPECT_EQ(enemyNamed(throwing, "Minion")["hp"], 0);

    const auto past = stateAfter(500);
    EXPECT_EQ(past["player"]["hp"], 3) << "no stone found her";
    EXPECT_GT(past["player"]["position"][0].get<float>(), 25.f);

    const auto end = stateAfter(720);
    EXPECT_EQ(end["player"]["hp"], 2) << "one shot landed";
    const auto& archer = enemyNamed(end, "Archer");
    EXPECT_EQ(archer["kind"], "RangedA");
    EXPECT_EQ(archer["hp"], 2);
    std::set<std::string> kinds, skins;
    for (const auto& e : end["enemies"]) {
        kinds.insert(e["kind"].get<std::string>());
        for (const char* key : {"hp", "behaviour", "seesPlayer"})
            EXPECT_TRUE(e.contains(key)) << e["name"] << " " << key;
        const std::string sprite = e["sprite"].get<std::string>();
        // Takes what lies between the first underscore and the slash after it. A sprite named
        // Minion_Red/walk would have them at 6 and 10, so 10 - 6 - 1 = 3 characters from 7 give
        // Red.
        skins.insert(
            sprite.substr(sprite.find('_') + 1, sprite.find('/', sprite.find('_')) - sprite.find('_') - 1));
    }
    // The set drops repeats, so this counts distinct kinds, not enemies.
    EXPECT_EQ(kinds.size(), 12u) << "one enemy of every kind";
    EXPECT_EQ(skins, (std::set<std::string>{"Blue", "Red"}));
    EXPECT_EQ(enemyNamed(end, "Knife")["behaviour"], "patrolling");
    EXPECT_EQ(enemyNamed(end, "Crossbow")["behaviour"], "holding");
}
