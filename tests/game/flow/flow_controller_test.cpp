/*
 * Drives a whole level through its rooms and checks what each change of room does to enemies,
 * player, light, fade and saved progress. Most tests build a LevelRig, run two or three frames so
 * that the first room is entered, then raise the camera's border event and let time pass. Rules
 * for a room are written before those first frames. The pending room, the room rules event, the
 * attack input and the visited count are reached through static members, not through the rig, so
 * tests set, remove or clear them themselves.
 */
#include "engine/core/log.h"
#include "game/dialogue/dialogue_controller.h"
#include "game/dialogue/npc_dialogue.h"
#include "game/foundation/input_manager.h"
#include "game/persistence/save_load_manager.h"
#include "level_rig.h"

#include <gtest/gtest.h>

using game::FlowController;
using game::RoomType;
using game::Side;
using game::TimeOfDay;
using test::LevelRig;

TEST(FlowController, StartsInRoomZeroWithOnlyItsEnemiesActive) {
    LevelRig level(3);
    level.frames(2);
    EXPECT_EQ(level.flow->currentRoomIndex, 0);
    EXPECT_TRUE(level.enemy(0)->activeSelf());
    EXPECT_FALSE(level.enemy(1)->activeSelf());
    // The saved number is a count, one more than the highest room index reached.
    EXPECT_EQ(game::SaveLoadManager::GetVisitedRoomsForLevel("nivel_test"), 1);
}

TEST(FlowController, OnlyTheExitSideLeadsOnAndTheSwitchHappensAtTheDarkPoint) {
    LevelRig level(2);
    level.flow->rooms[0]->exitSide = Side::Left;
    level.frames(2);
    level.camera->OnTargetReachedBorder.raise(Side::Right);
    level.seconds(1.5f);
    EXPECT_EQ(level.flow->currentRoomIndex, 0);

    level.camera->OnTargetReachedBorder.raise(Side::Left);
    // The screen is dark about 0.5 s after the border is reached and clear again by about 1.2 s.
    // Checks at 0.25, 0.6 and 1.2 s fall before the switch, after it, and at the end of the fade.
    level.seconds(0.25f); // half way to dark: nothing has switched yet
    EXPECT_EQ(level.flow->currentRoomIndex, 0);
    EXPECT_GT(level.fade->amount(), 0.f);
    level.seconds(0.35f); // past the dark point
    EXPECT_EQ(level.flow->currentRoomIndex, 1);
    EXPECT_FALSE(level.enemy(0)->activeSelf());
    EXPECT_TRUE(level.enemy(1)->activeSelf());
    EXPECT_NEAR(level.p.body->transform().position().x, 22, 0.2f);
    EXPECT_EQ(level.flow->lastCheckpointPos, engine::Vec3(22, 1, 0));
    level.seconds(0.6f);
    EXPECT_FLOAT_EQ(level.fade->amount(), FlowController::clearCanvasAmount);
}

TEST(FlowController, RoomRulesSetLifeAttackAndLight) {
    LevelRig level(3);
    level.flow->rooms[1]->roomType = RoomType::Stealth;
    level.flow->rooms[1]->timeOfDay = TimeOfDay::Night;
    level.flow->rooms[2]->roomType = RoomType::Defense;
    level.flow->rooms[2]->timeOfDay = TimeOfDay::Night;
    level.flow->rooms[2]->turnOnLight = false;
    std::vector<RoomType> announced;
    // Added before the first frames so that room 0's announcement is caught too. The event is
    // static and the handler refers to a local vector, so it has to be removed before the test
    // returns.
    const auto id = FlowController::OnSetRoomRules.add([&](RoomType t) { announced.push_back(t); });
    engine::LogCapture log;
    level.frames(2);
    EXPECT_FALSE(level.light->activeSelf()); // day room
    for (int room = 1; room <= 2; ++room) {
        level.camera->OnTargetReachedBorder.raise(Side::Right);
        level.seconds(1.2f);
    }
    FlowController::OnSetRoomRules.remove(id);
    EXPECT_EQ(announced, (std::vector<RoomType>{RoomType::Platformer, RoomType::Stealth, RoomType::Defense}));
    // Entering the defense room leaves the player at 5 of 5 hit points.
    EXPECT_EQ(level.p.life->hp, 5);
    EXPECT_EQ(level.p.life->maxHp, 5);
    EXPECT_FALSE(level.light->activeSelf()); // night, but this room keeps the light off
    EXPECT_TRUE(log.contains("Este room de defensa no tiene WaveData, omitiendo combate"));
}

TEST(FlowController, AFallWithOneHitPointRespawnsAtTheCheckpointWithFullHealth) {
    LevelRig level(1);
    level.frames(2);
    level.flow->lastCheckpointPos = {5, 1, 0};
    level.flow->lastCheckpointWasSet = true;
    engine::LogCapture log;
    level.p.rb->setPosition({3, -12});
    level.frames(1);
    EXPECT_EQ(level.p.life->hp, 0); // the fall's damage is dealt at once
    EXPECT_TRUE(level.flow->respawning);
    level.seconds(0.6f);
    // By 0.6 s the dark point is past and the player has been put back. Full health is 1 in this
    // room, which is why a single fall was enough to kill.
    EXPECT_EQ(log.count("Welcome back!"), 1);
    EXPECT_FALSE(level.flow->respawning);
    EXPECT_EQ(level.p.life->hp, 1);
    EXPECT_NEAR(level.p.body->transform().position().x, 5, 0.5f); // the fall's knock-back still carries it
}

TEST(FlowController, APendingJumpEntersThatRoomOnceTheLevelRuns) {
    FlowController::SetRoomToGo(2);
    LevelRig level(3);
    FlowController::SetRoomToGo(2); // the rig clears it: set it as the stage select would, before start
    level.frames(3);
    EXPECT_EQ(level.flow->currentRoomIndex, 2);
    EXPECT_FALSE(level.enemy(0)->activeSelf());
    EXPECT_FALSE(level.enemy(1)->activeSelf());
    EXPECT_TRUE(level.enemy(2)->activeSelf());
    // The pending index is used once and goes back to -1, so a later level does not jump again.
    EXPECT_EQ(FlowController::static_roomIndexToGo, -1);
    EXPECT_EQ(game::SaveLoadManager::GetVisitedRoomsForLevel("nivel_test"), 3);
}

TEST(FlowController, TheVisitedCountNeverGoesDown) {
    LevelRig level(6);
    FlowController::SetRoomToGo(5);
    level.frames(3);
    EXPECT_EQ(game::SaveLoadManager::GetVisitedRoomsForLevel("nivel_test"), 6);
    FlowController::SetRoomToGo(3);
    LevelRig later(6);
    FlowController::SetRoomToGo(3);
    // Sets the count again after the second rig is built, so the check does not depend on what
    // building it does to the save. Room 3 alone would store 4, and the 6 must survive.
    game::SaveLoadManager::SetVisitedRoomsForLevel("nivel_test", 6);
    later.frames(3);
    EXPECT_EQ(later.flow->currentRoomIndex, 3);
    EXPECT_EQ(game::SaveLoadManager::GetVisitedRoomsForLevel("nivel_test"), 6);
}

TEST(FlowController, TheLastRoomsExitOnlyLogs) {
    LevelRig level(1);
    level.frames(2);
    engine::LogCapture log;
    level.camera->OnTargetReachedBorder.raise(Side::Right);
    level.seconds(1.2f);
    EXPECT_TRUE(log.contains("End of level reached"));
    EXPECT_EQ(level.flow->currentRoomIndex, 0);
}

namespace {

// Room 0 is a cutscene whose one turn is said by a bubble of the scene; it ends on two presses.
void makeCutscene(LevelRig& level, Side exit) {
    // Nothing keeps this reference because the controller is reached through its static Instance.
    // The setup has to be done before the level's first frame, when room 0 starts its
    // conversation.
    auto& talk = level.engine.createObject("Talk").addComponent<game::DialogueController>();
    (void)talk;
    auto& bubble = level.engine.createObject("Elder").addComponent<game::NPCDialogue>();
    game::Room& room = *level.flow->rooms[0];
    room.roomType = RoomType::Cutscene;
    room.exitSide = exit;
    room.cutsceneDialogues = {{&bubble.gameObject(), {"Hola"}}};
}

int roomAfterTheConversation(Side exit) {
    LevelRig level(2);
    makeCutscene(level, exit);
    level.frames(2);
    EXPECT_TRUE(game::DialogueController::Instance->ConversationIsInProgress());
    level.seconds(1);
    game::InputManager::Attack.raise(); // the paragraph is already whole: this closes the bubble
    level.frames(2);
    EXPECT_FALSE(game::DialogueController::Instance->ConversationIsInProgress());
    level.seconds(1);
    // The input event outlives this level, so it is cleared before the next call builds another
    // one.
    game::InputManager::Attack.clear();
    return level.flow->currentRoomIndex;
}

} // namespace

// The conversation ends in both cases. Only the room with its exit on the right then moves on,
// while the other stays in room 0.
TEST(FlowController, ACutsceneRoomPlaysItsConversationAndMovesOnOnlyThroughARightExit) {
    EXPECT_EQ(roomAfterTheConversation(Side::Right), 1);
    EXPECT_EQ(roomAfterTheConversation(Side::Left), 0);
}
