/*
 * Places checkpoints, trigger zones, a pushed crate and tinted sprites in a one-room level and
 * checks what each does to the objects around it. The zone tests move the player's body in and out
 * of a trigger collider and run a few frames, so the physics step delivers the entry and the exit.
 * The reset and day colour tests call the method directly and look at the result with no frame
 * between.
 */
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "game/flow/cambio_dia.h"
#include "game/flow/checkpoint.h"
#include "game/flow/object_reset.h"
#include "game/flow/trigger_event.h"
#include "level_rig.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vec2;
using test::LevelRig;

namespace {
// A trigger zone of the given size with one component of type T, built as a scene would build it.
template <class T> T& zone(LevelRig& level, const std::string& name, Vec2 at, Vec2 size = {2, 2}) {
    // The batch closes once the collider and T are both on the object. Callers set T's own fields
    // on the returned reference, before they run the first frame.
    level.engine.beginBatch();
    GameObject& o = level.at(name, at);
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    T& c = o.addComponent<T>();
    level.engine.endBatch();
    return c;
}
} // namespace

TEST(Checkpoint, SpawnsOnTheFloorBelowAndIsTakenOnce) {
    LevelRig level(1);
    // Six units tall around y 3, so the zone covers y 0 to 6.
    auto& cp = zone<game::Checkpoint>(level, "Flag", {8, 3}, {2, 6}); // reaches down to the floor
    level.frames(2);
    // The floor's top is at y 0 and the player's box is 1.4 tall.
    EXPECT_NEAR(cp.GetSpawnPosition().y, 0.7f, 1e-3f);
    EXPECT_NEAR(cp.GetSpawnPosition().x, 8, 1e-3f);
    engine::LogCapture log;
    // The zone spans x 7 to 9, so x 8 is inside and x 2 outside. The second pass is a true new
    // entry, and the log count must still be 1.
    for (int pass = 0; pass < 2; ++pass) {
        level.p.rb->setPosition({8, 1});
        level.frames(5);
        level.p.rb->setPosition({2, 1});
        level.frames(5);
    }
    EXPECT_EQ(log.count("Checkpoint Flag reached"), 1);
    EXPECT_TRUE(level.flow->lastCheckpointWasSet);
    EXPECT_EQ(level.flow->lastCheckpointPos, cp.GetSpawnPosition());
}

TEST(Checkpoint, WithNoFloorWithinReachSpawnsAtItsOwnPlace) {
    LevelRig level(1);
    auto& cp = zone<game::Checkpoint>(level, "HighFlag", {8, 30});
    level.frames(2);
    // Nothing is found below y 30, so the position is used as it is, with no lift for the player's
    // height.
    EXPECT_EQ(cp.GetSpawnPosition(), engine::Vec3(8, 30, 0));
}

TEST(TriggerEvent, TogglesThenCallsOnEntryAndTogglesBackOnExit) {
    LevelRig level(1);
    GameObject& door = level.at("Door", {30, 5});
    auto& trigger = zone<game::TriggerEvent>(level, "Zone", {8, 1});
    trigger.triggerFlags = {game::TriggerEvent::TriggerFlag::Event,
                            game::TriggerEvent::TriggerFlag::ToggleObject};
    // The state given on entry; leaving gives the opposite. With false the door goes off at x 8
    // and comes back on at x 2.
    trigger.toggleObject = false;
    trigger.objectToToggle = &door;
    level.frames(2);
    trigger.Activate("Enemy"); // another tag does nothing
    EXPECT_TRUE(door.activeSelf());
    level.p.rb->setPosition({8, 1});
    level.frames(3);
    EXPECT_FALSE(door.activeSelf());
    level.p.rb->setPosition({2, 1});
    level.frames(3);
    EXPECT_TRUE(door.activeSelf());
}

TEST(TriggerEvent, UseOnceSwitchesItsOwnCollidersOff) {
    LevelRig level(1);
    GameObject& lamp = level.at("Lamp", {30, 5});
    // Off beforehand, so that the entry makes a change that can be seen.
    lamp.setActive(false);
    auto& trigger = zone<game::TriggerEvent>(level, "Once", {8, 1});
    trigger.triggerFlags = {game::TriggerEvent::TriggerFlag::ToggleObject};
    trigger.toggleObject = true;
    trigger.objectToToggle = &lamp;
    trigger.useOnce = true;
    level.frames(2);
    level.p.rb->setPosition({8, 1});
    level.frames(3);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_FALSE(trigger.gameObject().getComponent<engine::BoxCollider2D>()->enabled());
}

TEST(ObjectReset, PutsAPushedObjectBackWhenThePlayerRevives) {
    LevelRig level(1);
    // The crate is at {12, 1} before the batch closes, and that is the place the reset must bring
    // it back to.
    level.engine.beginBatch();
    GameObject& crate = level.at("Crate", {12, 1});
    crate.addComponent<game::ObjectReset>();
    level.engine.endBatch();
    level.frames(2);
    crate.transform().setPosition(Vec2(15, 1));
    // No frame runs after the move, so the crate must be back by the time this call returns.
    level.p.player->OnRevive();
    EXPECT_EQ(crate.transform().position(), engine::Vec3(12, 1, 0));
}

TEST(CambioDia, NightTintsEverySpriteOpaqueAndDimsTheLight) {
    LevelRig level(1);
    level.engine.beginBatch();
    auto& a = level.at("TreeA", {0, 0}).addComponent<engine::SpriteRenderer>();
    auto& b = level.at("TreeB", {1, 0}).addComponent<engine::SpriteRenderer>();
    auto& light = level.at("Sun", {0, 0}).addComponent<engine::GlobalLight2D>();
    auto& day = level.at("Sky", {0, 0}).addComponent<game::CambioDia>();
    day.m_SpriteRenderer = {&a, &b};
    // Given without an alpha; the sprites must still come out with alpha 1.
    day.N_Colors = {0.2f, 0.3f, 0.6f};
    day.luz = &light;
    day.NightIntensity = 0.25f;
    level.engine.endBatch();
    day.SetTimeOfDayColor(game::TimeOfDay::Night);
    for (auto* s : {&a, &b})
        EXPECT_EQ(s->color, (engine::Color{0.2f, 0.3f, 0.6f, 1}));
    EXPECT_FLOAT_EQ(light.intensity, 0.25f);
    // Day puts plain white back, which shows the sprite's own colours untinted.
    day.DayColor();
    EXPECT_EQ(a.color, (engine::Color{1, 1, 1, 1}));
}
