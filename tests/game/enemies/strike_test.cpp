// The player's strike and the hitboxes that carry damage both ways.
#include "engine/physics/polygon_collider2d.h"
#include "game/foundation/talker.h"
#include "game/player/player_attack.h"
#include "tests/game/enemies/enemy_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using game::EnemyKind;
using game::Hitbox;
using game::PlayerAttack;
using test::EnemyRig;

namespace {

struct Speaker : game::Talker {
    int opened = 0;
    // Keeps the whole sequence of values, so a test can check the order of showing and hiding as
    // well as the last state.
    std::vector<bool> icon;
    void Open() override { ++opened; }
    void ToggleTalkIcon(bool _value) override { icon.push_back(_value); }
};

struct Strike : testing::Test {
    EnemyRig rig;
    test::PlayerObjects* p = nullptr;
    PlayerAttack* attack = nullptr;

    void SetUp() override {
        rig.floor({0, 0});
        p = &rig.spawn({0, 0}, true);
        attack = p->body->getComponent<PlayerAttack>();
        attack->hitboxPrefab = rig.hitbox;
        attack->aerialHitboxPrefab = test::templateOf("aerial", R"({"name": "Aerial", "components": [
            {"type": "PolygonCollider2D", "isTrigger": true, "points": [[0, 0], [1, 0], [1, 2]]},
            {"type": "Hitbox"}]})");
        attack->hitboxOffset = {1, 0};
        rig.frames(3);
    }
    Speaker& speakerAhead() {
        GameObject& o = rig.engine.createObject("Speaker");
        o.setLayer(test::shippedLayers().npc);
        // The box is 0.4 wide, so it spans x from 0.5 to 0.9, just ahead of a player who stands at
        // 0 facing right.
        o.transform().setPosition(Vec2(0.7f, 0.7f));
        o.addComponent<engine::BoxCollider2D>().size = {0.4f, 1};
        return o.addComponent<Speaker>();
    }
    std::size_t activeHitboxes() const {
        std::size_t n = 0;
        // An entry may be empty, so it is tested before activeSelf is called. Used hitboxes stay
        // in the pool switched off, which is why its size alone does not tell how many are out.
        for (const auto& h : attack->groundHitboxPool)
            n += h && h->activeSelf();
        return n;
    }
};

TEST_F(Strike, InFrontOfASpeakerThePressTalksEvenWhenStrikingIsNotAllowed) {
    Speaker& speaker = speakerAhead();
    rig.frames(1);
    for (int situation = 0; situation < 3; ++situation) {
        // Each round leaves one obstacle to striking: 0 is not active, 1 is cooling down, 2 is
        // stunned. Talking must come before these tests, and the empty pool shows that the press
        // did not strike as well.
        attack->active = situation != 0;
        attack->coolingDown = situation == 1;
        if (situation == 2) p->life->SetIsStunned(true);
        attack->Attack();
        EXPECT_EQ(speaker.opened, situation + 1) << "situation " << situation;
        EXPECT_TRUE(attack->groundHitboxPool.empty());
    }
}

TEST_F(Strike, TheTalkIconShowsFiveTimesASecondWhileStrikingIsAllowed) {
    Speaker& speaker = speakerAhead();
    rig.seconds(0.5f); // the checks run on the player's clock: two of them see the speaker
    // The false between the two trues comes from the second check, which hides the icon before
    // showing it again. Toggle(false) then adds one last false, and a further second adds nothing,
    // so index 4 is the first entry after striking is allowed again.
    EXPECT_EQ(speaker.icon, (std::vector<bool>{true, false, true}));
    attack->Toggle(false);
    rig.seconds(1);
    EXPECT_EQ(speaker.icon, (std::vector<bool>{true, false, true, false})) << "no probe in a stealth room";
    attack->Toggle(true);
    rig.seconds(0.3f);
    ASSERT_GT(speaker.icon.size(), 4u) << "the icons come back afterwards";
    EXPECT_TRUE(speaker.icon[4]);
}

TEST_F(Strike, AStrikeDuringTheCoolDownDoesNothingAndQuickStrikesUseTwoHitboxes) {
    attack->Attack();
    ASSERT_EQ(attack->groundHitboxPool.size(), 1u);
    rig.seconds(0.1f);
    attack->Attack();
    EXPECT_EQ(attack->groundHitboxPool.size(), 1u);
    rig.seconds(0.1f); // 0.2 s after the first: cooled down, the first hitbox still out
    attack->Attack();
    EXPECT_EQ(attack->groundHitboxPool.size(), 2u);
    EXPECT_EQ(activeHitboxes(), 2u);
    // Long enough for both hitboxes to end, the second having started 0.2 s after the first. They
    // stay in the pool, so the next strike finds a free one and the size remains 2.
    rig.seconds(0.6f);
    EXPECT_EQ(activeHitboxes(), 0u);
    attack->Attack();
    EXPECT_EQ(attack->groundHitboxPool.size(), 2u) << "a free one is used again";
    const engine::Vec3 at = attack->groundHitboxPool[0]->transform().position();
    EXPECT_NEAR(at.x, p->body->transform().position().x + 1, 1e-4f);
}

TEST_F(Strike, TheAerialPolygonIsMirroredWhenFacingLeft) {
    attack->aerialHitboxOffset = {0.5f, 1};
    attack->aerialHitboxSize = {2, 3};
    p->player->SetFacingSide(false);
    // Lifted off the floor so that the attack takes the aerial branch. The physics step lets the
    // grounded state follow the new position before it is checked.
    p->rb->setPosition({0, 5});
    p->rb->setVelocity({0, 0});
    rig.step();
    ASSERT_FALSE(p->player->GetIsGrounded());
    attack->Attack();
    ASSERT_EQ(attack->aerialHitboxPool.size(), 1u);
    auto* polygon = attack->aerialHitboxPool[0]->getComponent<engine::PolygonCollider2D>();
    // Each template point is scaled by the size, moved by the offset, then flipped in x. For (1,
    // 2): x is 0.5 + 1 * 2 = 2.5, which becomes -2.5, and y is 1 + 2 * 3 = 7.
    const std::vector<Vec2> mirrored = {{-0.5f, 1}, {-2.5f, 1}, {-2.5f, 7}};
    EXPECT_EQ(polygon->points, mirrored);
}

TEST_F(Strike, AnEnemyIsHurtOncePerActivationOfAHitbox) {
    auto e = rig.enemy({1.2f, 0}, EnemyKind::MinionA);
    // Without immunity on the enemy's side, only the hitbox's own memory of whom it hit can stop
    // the second blow.
    e.life->immunityTime = 0;
    rig.frames(2);
    attack->Attack();
    rig.frames(3);
    EXPECT_EQ(e.life->hp, 2);
    auto* h = attack->groundHitboxPool[0]->getComponent<Hitbox>();
    // The same activation meets the enemy again: no second hit.
    h->onTriggerBegin({nullptr, e.body->getComponent<engine::BoxCollider2D>(), e.body});
    EXPECT_EQ(e.life->hp, 2);
    rig.seconds(0.6f);
    // Sets the gap back to 1.2, wherever the first hit has left the enemy, so the second strike
    // reaches it.
    e.rb->setPosition(p->body->transform().position() + engine::Vec3(1.2f, 0, 0));
    attack->Attack();
    rig.frames(3);
    EXPECT_EQ(e.life->hp, 1) << "the next strike's hitbox forgets whom it hit";
}

TEST_F(Strike, AnEnemyHitboxHurtsThePlayerAgainOnlyTwoFramesLater) {
    p->life->immunityTime = 0;
    GameObject* h = rig.engine.instantiate(*rig.hitbox.get());
    auto* hitbox = h->getComponent<Hitbox>();
    hitbox->SetTagsToHit({game::GlobalValues::playerHurtbox_tag});
    const engine::Contact touch{nullptr, p->hurtbox->getComponent<engine::BoxCollider2D>(), p->hurtbox};
    hitbox->onTriggerBegin(touch);
    // Same frame as the first touch, so it is ignored, and so is the touch one frame later. The
    // one two frames after the first hurts again. The player's immunity is 0, so this spacing is
    // the hitbox's own.
    hitbox->onTriggerBegin(touch);
    EXPECT_EQ(p->life->hp, 2);
    rig.frames(1);
    hitbox->onTriggerBegin(touch);
    EXPECT_EQ(p->life->hp, 2);
    rig.frames(1);
    hitbox->onTriggerBegin(touch);
    EXPECT_EQ(p->life->hp, 1);
}

// ---- aiming ------------------------------------------------------------------------------------

struct AimCase {
    const char* name;
    bool noLeft, noRight;
    float aim, snapped;
};

class Aim : public testing::TestWithParam<AimCase> {};

TEST_P(Aim, SnapsToADirectionTheShooterMayUse) {
    EnemyRig rig;
    auto e = rig.enemy({0, 0}, EnemyKind::RangedA);
    e.enemy->cantShootLeft = GetParam().noLeft;
    e.enemy->cantShootRight = GetParam().noRight;
    Hitbox& h = e.body->addComponent<Hitbox>();
    // The enemy has to be set before the angle, because its cantShoot flags decide which
    // directions are open.
    h.SetEnemy(e.enemy);
    h.SetShootingAngle(GetParam().aim);
    EXPECT_EQ(h.GetShootingAngle(), GetParam().snapped);
}

// With both sides open an angle goes to the nearest of 0, 90, 180 and 270, and 350 wraps round to
// 0. When a side is closed, an aim that would go there turns up if it is below 180 and down from
// 180 on, so 170 gives 90 but 180 gives 270.
INSTANTIATE_TEST_SUITE_P(Hitbox, Aim,
                         testing::Values(AimCase{"NormalRight", false, false, 350, 0},
                                         AimCase{"NormalUp", false, false, 100, 90},
                                         AimCase{"NormalLeft", false, false, 190, 180},
                                         AimCase{"NormalDown", false, false, 300, 270},
                                         AimCase{"NormalExactly45KeepsRight", false, false, 45, 0},
                                         AimCase{"NoLeftTurnsLeftUp", true, false, 170, 90},
                                         AimCase{"NoLeftTurnsLowLeftDown", true, false, 180, 270},
                                         AimCase{"NoRightTurnsRightUp", false, true, 0, 90},
                                         AimCase{"NoRightTurnsLowRightDown", false, true, 300, 270},
                                         AimCase{"NoSidesAbove", true, true, 10, 90},
                                         AimCase{"NoSidesBelow", true, true, 180, 270}),
                         [](const testing::TestParamInfo<AimCase>& c) { return std::string(c.param.name); });

TEST(Proyectile, AnArchersHitboxFliesAlongItsAngleAndEndsOnItsFirstContact) {
    EnemyRig rig;
    auto e = rig.enemy({0, 0}, EnemyKind::RangedA);
    // Speed is 15 and one physics step lasts 0.02 s, so a shot moves 0.3 on an axis. Diagonals
    // move 0.3 on both axes and are not shortened to unit length. An angle such as 30, outside the
    // set of directions, does not move the shot.
    const std::pair<float, Vec2> moves[] = {{0, {1, 0}},    {45, {1, 1}},   {90, {0, 1}}, {180, {-1, 0}},
                                            {270, {0, -1}}, {315, {1, -1}}, {30, {0, 0}}};
    for (auto [angle, way] : moves) {
        engine::Ref<GameObject> shot = rig.engine.instantiate(*rig.hitbox.get(), engine::Vec3(0, 10, 0));
        auto* h = shot->getComponent<Hitbox>();
        h->SetEnemy(e.enemy);
        // The field is written directly because SetShootingAngle would snap 45 to 0 and the
        // diagonals could not be tested.
        h->shootingAngle = angle;
        rig.step();
        const Vec2 moved = Vec2(shot->transform().position()) - Vec2(0, 10);
        EXPECT_NEAR(moved.x, way.x * 15 * 0.02f, 1e-4f) << angle;
        EXPECT_NEAR(moved.y, way.y * 15 * 0.02f, 1e-4f) << angle;
        // Any object ends the shot, even one with no collider in the contact. The frame run after
        // it gives the destruction time to take effect before the Ref is read.
        h->onTriggerBegin({nullptr, nullptr, &rig.engine.createObject("Anything")});
        rig.frames(1);
        EXPECT_FALSE(shot) << angle;
    }
}

} // namespace
