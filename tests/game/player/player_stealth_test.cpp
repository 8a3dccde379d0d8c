// Hiding spots, the hidden layer, and the player's light.
#include "game/player/hiding_hint.h"
#include "game/player/player_light.h"
#include "game/player/stealth_object.h"
#include "tests/game/player/player_rig.h"

#include <gtest/gtest.h>

using game::ClipId;
using game::GlobalValues;
using game::StealthAction;
using game::StealthObject;
using test::PlayerRig;

namespace {

// A trigger zone given by its centre, so a centre of (0, 1) with size (2, 2) covers x -1 to 1 and
// y 0 to 2, standing on a floor at 0. With opposite set, leaving the zone undoes what entering
// did.
StealthObject& spot(PlayerRig& rig, engine::Vec2 centre, engine::Vec2 size, StealthAction action,
                    bool opposite) {
    engine::GameObject& o = rig.engine.createObject("Spot");
    o.transform().setPosition(centre);
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    auto& s = o.addComponent<StealthObject>();
    s.stealthAction = action;
    s.oppositeActionOnExit = opposite;
    return s;
}

// Places the body at once, without walking through what lies between, and keeps its height. Zones
// notice the change during physics, so callers run a few frames before they check.
void moveTo(test::PlayerObjects& p, float x) {
    p.rb->setPosition({x, p.rb->position().y});
}

} // namespace

TEST(PlayerStealth, HidingMovesPlayerAndHurtBoxToTheHiddenLayerSoSightMissesWhileTheFloorHolds) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    // Shows that the layer change reaches down into the hurt box's own children, while the sprite,
    // a child of the body, is left out.
    engine::GameObject& marker = rig.engine.createObject("Marker", p.hurtbox); // a child of the hurt box
    marker.setLayer(test::shippedLayers().playerShown);
    spot(rig, {0, 1}, {2, 2}, StealthAction::HidePlayer, false);
    rig.frames(3);
    EXPECT_FALSE(p.stealth->canBeSeen);
    EXPECT_TRUE(rig.playing(ClipId::Hide));
    for (engine::GameObject* o : {p.body, p.hurtbox, &marker})
        EXPECT_EQ(o->layer(), test::shippedLayers().playerHidden) << o->name;
    EXPECT_EQ(p.visual->layer(),
              test::shippedLayers().playerShown); // the player's other children keep theirs

    const float y = p.body->transform().position().y;
    // A ray at the body's height from x -5 to 5 that sees one layer only. The player at x 0 must
    // be missed on the shown layer and hit on the hidden one.
    const auto sight = [&](int layer) {
        return rig.physics.raycast({-5, y}, {1, 0}, 10, engine::layerBit(layer));
    };
    EXPECT_FALSE(sight(test::shippedLayers().playerShown));
    ASSERT_TRUE(sight(test::shippedLayers().playerHidden));
    // A second of falling would show if the hidden layer did not collide with the floor.
    rig.frames(60);
    EXPECT_NEAR(p.body->transform().position().y, y, 0.01f); // settled, not fallen through
    EXPECT_TRUE(p.movement->isGrounded);
}

TEST(PlayerStealth, LeavingASpotThatRevealsOnExitShowsThePlayerEvenInsideAnother) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    // This spot covers x -1 to 1 and the next one -2 to 8. At 5 the player has left the first but
    // is still in the second, and the exit wins because a zone acts on entering and leaving, not
    // while the player stays inside.
    spot(rig, {0, 1}, {2, 2}, StealthAction::HidePlayer, true);   // reveals on exit
    spot(rig, {3, 1}, {10, 2}, StealthAction::HidePlayer, false); // covers both places
    std::vector<bool> seen;
    // Added before the first frame, so the value announced at the start is recorded as well.
    game::PlayerStealth::Seen.add([&](bool v) { seen.push_back(v); }, p.body);
    rig.frames(3);
    EXPECT_FALSE(p.stealth->canBeSeen);
    // As authored at the start, then hidden by each spot: every entry applies the change again.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));

    moveTo(p, 5); // out of the first, still in the second
    rig.frames(3);
    EXPECT_TRUE(p.stealth->canBeSeen);
    EXPECT_EQ(p.body->layer(), test::shippedLayers().playerShown);

    moveTo(p, 12); // out of the second: it does nothing on exit
    rig.frames(3);
    EXPECT_TRUE(p.stealth->canBeSeen);
    // The one new entry is the reveal on leaving the first spot; leaving the second announces
    // nothing.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(PlayerStealth, ARevealingZoneShowsAndOnlyTheHurtBoxCounts) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({0, 0});
    // Starts hidden, so that a reveal by the wrong box would show.
    p.stealth->canBeSeen = false;
    // Reaches the player's box (0.8 wide) but not the hurt box inside it (0.6 wide).
    spot(rig, {0.55f, 1}, {0.4f, 2}, StealthAction::RevealPlayer, true);
    rig.frames(3);
    EXPECT_FALSE(p.stealth->canBeSeen);

    // Covers x -4 to -2, so the hurt box is wholly inside at -3 and clear of it at -8.
    spot(rig, {-3, 1}, {2, 2}, StealthAction::RevealPlayer, true);
    moveTo(p, -3);
    rig.frames(3);
    EXPECT_TRUE(p.stealth->canBeSeen);
    moveTo(p, -8);
    rig.frames(3);
    EXPECT_FALSE(p.stealth->canBeSeen); // the opposite of revealing, on exit
}

TEST(PlayerLight, SwitchesItsLightObject) {
    engine::Engine e;
    e.beginBatch();
    engine::GameObject& holder = e.createObject("Player");
    engine::GameObject& light = e.createObject("Light", &holder);
    auto& l = holder.addComponent<game::PlayerLight>();
    // Assigned while the batch is open, so the link is in place before the component starts.
    l.playerLight = &light;
    e.endBatch();
    EXPECT_EQ(game::PlayerLight::Instance.get(), &l);
    l.SetLightActive(false);
    EXPECT_FALSE(light.activeSelf());
    l.TurnOnLight();
    EXPECT_TRUE(light.activeSelf());
    l.TurnOffLight();
    EXPECT_FALSE(light.activeSelf());
}

// The hint needs two things at once: the player within 3 units and visible. At -2.5 and 2.5 both
// hold, at 0 the bush hides the player, and at 8 the distance is too great. The spot must reveal
// on exit, or the player would still be hidden at 2.5.
TEST(PlayerStealth, AHidingSpotsHintShowsWhileThePlayerIsNearAndInSightOnly) {
    PlayerRig rig;
    rig.floor({0, 0});
    auto& p = rig.spawn({-8, 0});
    StealthObject& bush = spot(rig, {0, 1}, {2, 2}, StealthAction::HidePlayer, true);
    engine::GameObject& arrow = rig.engine.createObject("Arrow", &bush.gameObject());
    auto& hint = bush.gameObject().addComponent<game::HidingHint>();
    hint.hint = &arrow;
    hint.reach = 3;
    std::vector<std::pair<float, bool>> seen; // player x, hint shown
    for (float x : {-8.0f, -2.5f, 0.0f, 2.5f, 8.0f}) {
        moveTo(p, x);
        rig.frames(3);
        seen.emplace_back(x, arrow.activeSelf());
    }
    EXPECT_EQ(seen, (std::vector<std::pair<float, bool>>{
                        {-8.0f, false}, {-2.5f, true}, {0.0f, false}, {2.5f, true}, {8.0f, false}}));
}
