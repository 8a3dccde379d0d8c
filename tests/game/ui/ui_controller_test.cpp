/*
 * Checks the heads-up display: which hearts show, which one plays its death, how room types
 * restyle the plate and hearts, and when the stealth eye changes. The Hud fixture builds the
 * display without a player and feeds it through static game events for health, room rules and
 * visibility. The last test uses a real player instead, since the attack button listens to an
 * event that belongs to the player instance.
 */
#include "../player/player_rig.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/flow/flow_controller.h"
#include "game/player/player.h"
#include "game/player/player_life.h"
#include "game/player/player_stealth.h"
#include "game/ui/ui_controller.h"

#include <gtest/gtest.h>

using engine::GameObject;
using game::RoomType;
using game::UIController;

namespace {

// The width is taken from the length of the name, so names of different length give sprites that
// compare as different.
engine::Sprite named(const std::string& name) {
    engine::Sprite s;
    s.name = name;
    s.rect.w = static_cast<int>(name.size()); // sprites compare by their region
    return s;
}

// Heart animators idle on a full heart and have a "Death" state.
std::shared_ptr<engine::AnimatorController> heartController() {
    auto c = std::make_shared<engine::AnimatorController>();
    // The last value of a state is the key of its clip in the table below, so the two must match.
    c->states = {{"Idle", "", "full"}, {"Death", "", "break"}};
    c->clips = {{"full", {named("heart/full")}},
                {"break", {named("heart/break0"), named("heart/break1")}, 8}};
    return c;
}

// A HUD of five hearts, each with its animator, a plate and a name plate, in a scene with no player.
class Hud : public testing::Test {
  protected:
    engine::Engine e;
    UIController* hud = nullptr;
    std::vector<engine::Image*> hearts;
    engine::Image* plate = nullptr;
    engine::Button* attack = nullptr;

    Hud() {
        GameObject& root = e.createObject("HUD");
        hud = &root.addComponent<UIController>();
        plate = &e.createObject("Plate", &root).addComponent<engine::Image>();
        hud->hpBackgroundImg = plate;
        attack = &e.createObject("Attack", &root).addComponent<engine::Button>();
        hud->attackButton = attack;
        const auto controller = heartController();
        // Image, animator and defense sprite are added in the same pass, so one index means the
        // same heart in all three lists.
        for (int i = 0; i < 5; ++i) {
            GameObject& h = e.createObject("Heart" + std::to_string(i), &root);
            hearts.push_back(&h.addComponent<engine::Image>());
            auto& anim = h.addComponent<engine::Animator>();
            anim.setController(controller);
            hud->hpFillImgs.push_back(hearts.back());
            hud->animator.push_back(&anim);
            hud->hpDefenseHeart.push_back(named("heart/defense" + std::to_string(i)));
        }
        hud->hpPlataformer = named("plate/platformer");
        hud->hpStealthClosed = named("plate/eyeClosed");
        hud->hpStealthOpen = named("plate/eyeOpen");
        hud->hpDefense = named("plate/defense");
        hud->hpPlataformerHeart = named("heart/platformer");
        hud->hpStealthOpenHeart = named("heart/stealth");
        // Lets the components start before a test raises its first event.
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            e.frame(1 / 60.f);
    }
    // Reads whether the image is enabled, not whether its object is active, because a lost heart
    // is hidden through its image.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (const auto* h : hearts)
            out.push_back(h->enabled());
        return out;
    }
    static void hp(int hp, int maxHp) { game::PlayerLife::OnChangeHP.raise(hp, maxHp); }
    static void room(RoomType type) { game::FlowController::OnSetRoomRules.raise(type); }
    static void seen(bool canBeSeen) { game::PlayerStealth::Seen.raise(canBeSeen); }
};

} // namespace

// With 3 of 3 the heart at index 3 is the one past the last shown, the place where a loss would
// animate. It stays in Idle because nothing is missing.
TEST_F(Hud, FullHealthShowsEveryHeartAndAnimatesNone) {
    hp(3, 3);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false}));
    frames(1);
    EXPECT_EQ(hud->animator[3]->stateName(), "Idle");
}

// Health doubles as the index of the heart that plays: 0 of 3 animates heart 0, and 3 of 5
// animates heart 3 while hearts 0 to 2 stay. Both cases run on the same display, so the second
// also shows that a heart hidden by the first comes back.
TEST_F(Hud, TheLostHeartPlaysItsDeathThenDisappears) {
    // Hearts lost, and a heal that stays below the maximum: the heart past the last one shown plays.
    const struct {
        int hp, maxHp;
        std::vector<bool> during;
    } cases[] = {{0, 3, {true, false, false, false, false}}, {3, 5, {true, true, true, true, false}}};
    for (const auto& c : cases) {
        hp(c.hp, c.maxHp);
        EXPECT_EQ(shown(), c.during) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(hud->animator[std::size_t(c.hp)]->stateName(), "Death");
        // The heart is hidden half a second after the change: still there at 29 frames (0.48 s),
        // gone at 31 (0.52 s).
        frames(29);
        EXPECT_TRUE(hearts[std::size_t(c.hp)]->enabled());
        frames(2);
        EXPECT_FALSE(hearts[std::size_t(c.hp)]->enabled()) << c.hp << "/" << c.maxHp;
    }
}

// Defense gives a heart the sprite at its own index, so heart 4 gets the fifth. Going on to
// Platformer shows that this styling is replaced: heart 0 takes the platformer sprite and heart 1
// is left with a nameless one.
TEST_F(Hud, RoomTypesRestyleThePlateAndTheHearts) {
    room(RoomType::Defense);
    EXPECT_EQ(plate->sprite.name, "plate/defense");
    EXPECT_EQ(hearts[4]->sprite.name, "heart/defense4");
    room(RoomType::Platformer);
    EXPECT_EQ(plate->sprite.name, "plate/platformer");
    EXPECT_EQ(hearts[0]->sprite.name, "heart/platformer");
    EXPECT_EQ(hearts[1]->sprite.name, "");
    seen(false); // outside stealth rooms the eye is not shown
    EXPECT_EQ(plate->sprite.name, "plate/platformer");
}

// Entering the room closes the eye without waiting for an event, and later events open or close
// it. The switch to Cutscene must not end that: the eye is open at that point, so the closed plate
// at the end can only come from the event raised during the cutscene.
TEST_F(Hud, TheEyeOpensAndClosesOnlyInStealthRoomsAndThroughCutscenes) {
    room(RoomType::Stealth);
    EXPECT_EQ(plate->sprite.name, "plate/eyeClosed"); // closed on entering, whatever the player is
    EXPECT_EQ(hearts[0]->sprite.name, "heart/stealth");
    seen(true);
    EXPECT_EQ(plate->sprite.name, "plate/eyeOpen");
    room(RoomType::Cutscene); // a cutscene keeps the stealth plate
    seen(false);
    EXPECT_EQ(plate->sprite.name, "plate/eyeClosed");
}

// Health 5 of 7 asks for the heart at index 5, while the list of five ends at index 4. The message
// names the object and the index, and no animator is touched.
TEST_F(Hud, AHeartIndexPastTheListIsReportedNotAnimated) {
    engine::LogCapture log;
    hp(5, 7);
    EXPECT_TRUE(log.contains("HUD: UIController: no heart image 5 to animate"));
}

// The display runs for three frames before a player exists, so it can't rely on finding one at its
// start and must connect when one appears. The two frames after the spawn give it time to do so,
// and Player::Instance is read only after them.
TEST(HudAndPlayer, APlayerMadeLaterStillDrivesTheAttackButton) {
    test::PlayerRig rig;
    GameObject& root = rig.engine.createObject("HUD");
    auto& hud = root.addComponent<UIController>();
    auto& attack = rig.engine.createObject("Attack", &root).addComponent<engine::Button>();
    hud.attackButton = &attack;
    rig.frames(3);
    rig.spawn({0, 0});
    rig.frames(2);
    game::Player& player = *game::Player::Instance;
    player.BroadcastAttackIsActive.raise(false);
    EXPECT_FALSE(attack.interactable);
    player.BroadcastAttackIsActive.raise(true);
    EXPECT_TRUE(attack.interactable);
}
