#include "game/foundation/flags.h"
#include "game/foundation/global_values.h"

#include <gtest/gtest.h>
#include <set>

using game::Bool2;
using game::Bool3;
using game::GlobalValues;

TEST(Flags, OperatorsMakeNewValuesAndLeaveOperandsAlone) {
    const Bool2 a(true, false), b(true, true);
    const Bool2 x = a ^ b;
    EXPECT_FALSE(x.x);
    EXPECT_TRUE(x.y);
    EXPECT_TRUE(a.x && !a.y && b.x && b.y);
    const Bool2 o = Bool2::False | Bool2::True;
    EXPECT_TRUE(o.x && o.y);
    EXPECT_TRUE(!Bool2::False.x && !Bool2::False.y && Bool2::True.x && Bool2::True.y);
    const Bool2 n = Bool2::True & a;
    EXPECT_TRUE(n.x && !n.y);
}

TEST(Flags, Bool2BecomesABool3WithZClear) {
    const Bool3 t = Bool2(true, true);
    EXPECT_TRUE(t.x && t.y && !t.z);
    const Bool3 x = Bool3::TrueZ ^ Bool3::True;
    EXPECT_TRUE(!x.x && !x.y && x.z);
}

TEST(SharedValues, MasksAndLayers) {
    EXPECT_EQ(GlobalValues::walkableOrPushable_layerMask, 65792);
    EXPECT_EQ(GlobalValues::enemiesWalkable_layerMask, 33024);
    EXPECT_EQ(GlobalValues::npc_layerMask, 16384);
    EXPECT_EQ(GlobalValues::breakable_layerMask, 262144);
    EXPECT_EQ(GlobalValues::playerHidden_layer, GlobalValues::playerShown_layer + 1);
}

TEST(SharedValues, TriggerIdentifiersAreDistinctAndStable) {
    const std::set<int> player{GlobalValues::idle_trigger,      GlobalValues::attack_trigger,
                               GlobalValues::airAttack_trigger, GlobalValues::walk_trigger,
                               GlobalValues::jump_trigger,      GlobalValues::fall_trigger,
                               GlobalValues::land_trigger,      GlobalValues::hurt_trigger,
                               GlobalValues::die_trigger,       GlobalValues::static_trigger};
    EXPECT_EQ(player.size(), 10u);
    EXPECT_EQ(GlobalValues::enemy_shootDown_trigger, engine::nameId("ShootDown"));
    EXPECT_STREQ(GlobalValues::enemy_shootDown_animState, "Down");
}
