// Hit points, stun, immunity and death.
#include "engine/core/log.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

using game::ClipId;
using game::PlayerLife;
using test::PlayerRig;

namespace {

// Records each hit point announcement while it is in scope. The event is shared by the class and
// the listener holds `this`, so the destructor must remove it, or later announcements would write
// into a destroyed object.
struct HpChanges {
    HpChanges() {
        id = PlayerLife::OnChangeHP.add([this](int hp, int max) { seen.emplace_back(hp, max); });
    }
    ~HpChanges() { PlayerLife::OnChangeHP.remove(id); }
    std::vector<std::pair<int, int>> seen;
    engine::ListenerId id;
};

} // namespace

TEST(PlayerLife, StartsFullAndAnnouncesIt) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    // Created after spawning but before the first frame, which is when the starting 3 of 3 is
    // announced.
    HpChanges changes;
    rig.frames(1);
    EXPECT_EQ(p.life->hp, 3);
    EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{3, 3}}));
}

TEST(PlayerLife, AHitStunsKnocksBackAndStartsImmunityDuringWhichHitsChangeNothing) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    HpChanges changes;
    p.life->TakeDamage(1, {-1, 0, 0});
    EXPECT_EQ(p.life->hp, 2);
    EXPECT_TRUE(p.life->isStunned);
    EXPECT_TRUE(p.life->isImmune);
    EXPECT_GT(p.rb->velocity().x, 1.9f); // away from the attacker on the left
    EXPECT_TRUE(rig.playing(ClipId::FemaleHit));
    EXPECT_EQ(changes.seen.size(), 1u);

    // Clears the traces of the first hit, sound and speed, so any effect of the second would show.
    rig.silence(ClipId::FemaleHit);
    p.rb->setVelocity({0, 0});
    p.life->TakeDamage(1, {-1, 0, 0});
    EXPECT_EQ(p.life->hp, 2);
    EXPECT_EQ(p.rb->velocity(), engine::Vec2(0, 0));
    EXPECT_FALSE(rig.playing(ClipId::FemaleHit));
    EXPECT_EQ(changes.seen.size(), 1u);
    // Immunity holds off Kill just as it does an ordinary hit.
    p.life->Kill();
    EXPECT_EQ(p.life->hp, 2);
}

TEST(PlayerLife, ImmunityEndsAfterItsTimeAndStandsStillWhilePaused) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    rig.frames(3);
    p.life->immunityTime = 0.5f;
    p.life->TakeDamage(1, {0, 0, 0});
    // 60 frames are a full second, twice the immunity time, yet none of it counts while game time
    // stands still.
    rig.engine.setTimeScale(0);
    rig.frames(60);
    EXPECT_TRUE(p.life->isImmune);
    rig.engine.setTimeScale(1);
    engine::LogCapture log;
    // 35 frames of 1/60 s are about 0.58 s, just past the 0.5 s set above.
    rig.frames(35);
    EXPECT_TRUE(log.contains("Immunity is finished"));
    EXPECT_FALSE(p.life->isImmune);
    EXPECT_TRUE(p.sprite->visible);
}

TEST(PlayerLife, ALethalHitPlaysTheHitThenTheDeathSoundAndRaisesTheDeathEvent) {
    for (game::Sex sex : {game::Sex::Female, game::Sex::Male}) {
        const bool female = sex == game::Sex::Female;
        PlayerRig rig;
        // Set before spawning, since the protagonist decides which of the hit and death sounds is
        // played.
        game::Player::sex = sex;
        auto& p = rig.spawn({0, 5});
        rig.frames(1);
        // 2 hit points against 5 damage: the result must stop at 0 and be announced as 0 of 3, not
        // as -3.
        p.player->SetHpAndMaxHp(2, 3);
        HpChanges changes;
        std::vector<std::string> heard; // what had sounded when each announcement came
        PlayerLife::OnChangeHP.add(
            [&](int, int) {
                heard.push_back(rig.playing(female ? ClipId::FemaleHit : ClipId::MaleHit) ? "hit"
                                                                                          : "silence");
            },
            p.body);
        int deaths = 0;
        // The checks run inside the event, so both sounds must already have been started when the
        // death is announced.
        p.player->OnDie_Event.add([&] {
            ++deaths;
            EXPECT_TRUE(rig.playing(female ? ClipId::FemaleHit : ClipId::MaleHit));
            EXPECT_TRUE(rig.playing(female ? ClipId::FemaleDeath : ClipId::MaleDeath));
        });
        p.life->TakeDamage(5, {1, 5, 0});
        EXPECT_EQ(p.life->hp, 0);
        EXPECT_EQ(changes.seen, (std::vector<std::pair<int, int>>{{0, 3}}));
        EXPECT_EQ(heard, (std::vector<std::string>{"silence"})); // the sound follows the announcement
        EXPECT_EQ(deaths, 1);
        EXPECT_FALSE(rig.playing(female ? ClipId::MaleDeath : ClipId::FemaleDeath));
        EXPECT_TRUE(p.life->isStunned); // a lethal hit stuns but gives no immunity
        EXPECT_FALSE(p.life->isImmune);

        p.life->TakeDamage(1, {1, 5, 0}); // the dead are not hit again
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(changes.seen.size(), 1u);
    }
}

TEST(PlayerLife, HitPointsStayWithinTheirBounds) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 5});
    rig.frames(1);
    // Hit points above the given maximum raise the maximum: 5 of 3 becomes 5 of 5.
    p.life->SetHpAndMaxHp(5, 3);
    EXPECT_EQ(p.life->maxHp, 5);
    EXPECT_EQ(p.life->hp, 5);
    p.life->SetHpAndMaxHp(1, 5);
    // 1 + 10 stops at the maximum of 5, and the negative recovery below stops at 0.
    p.life->RecoverHP(10);
    EXPECT_EQ(p.life->hp, 5);
    p.life->RecoverHP(-10);
    EXPECT_EQ(p.life->hp, 0);
}

TEST(PlayerLife, ASecondStunRestartsItsTimer) {
    PlayerRig rig;
    auto& p = rig.spawn({0, 50}); // falling all along: no landing ends the stun
    p.life->stunTime = 0.5f;
    rig.frames(1);
    p.life->SetIsStunned(true);
    rig.frames(18); // 0.3 s
    // The first stun would end at 0.5 s. Restarted at 0.3 s it lasts until 0.8 s, so the player is
    // still stunned at 0.7 s and free 7 frames later, at about 0.82 s.
    p.life->SetIsStunned(true);
    rig.frames(24); // 0.7 s after the first, 0.4 s after the second
    EXPECT_TRUE(p.life->isStunned);
    rig.frames(7);
    EXPECT_FALSE(p.life->isStunned);
}
