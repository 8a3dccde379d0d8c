/*
 * Feeds scripted key, touch and gamepad input to an InputManager and compares the events it raises
 * with an expected journal. A test starts the engine with a script, runs some frames and checks
 * the entries, whose order and frame numbers both count. Every event is static and shared by the
 * whole process, so the fixture subscribes before each test and clears after it. Some tests also
 * call the Call_ operations directly, as on-screen buttons do, and read the held-walk state.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "game/foundation/input_manager.h"

#include <gtest/gtest.h>

using engine::Engine;
using game::InputManager;

namespace {

using Journal = std::vector<std::string>;

// An engine whose input comes from a script, with an InputManager and a journal of every event it
// raises, frame by frame ("2: Move(L)").
class InputManagerTest : public testing::Test {
  protected:
    void SetUp() override { subscribeAll(); }
    // The listeners capture this fixture. Left in the static events, they would be called by a
    // later test after the fixture is gone.
    void TearDown() override { clearAll(); }

    // The input system gets its script before the InputManager is created. A script that does not
    // parse fails the test with its first error.
    InputManager& start(const char* script, engine::InputSettings settings = {}) {
        auto& input = engine.addSystem(std::make_unique<engine::InputSystem>(std::move(settings)));
        auto parsed = engine::InputScript::parse(script, "test.txt");
        EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : parsed.errors[0]);
        input.useScript(std::move(parsed.script));
        return engine.createObject("Input").addComponent<InputManager>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Read before the frame runs. Between frames the number stays that of the last one, so
            // operations called straight after frames(1) are journalled as frame 0.
            frame_ = int(engine.time().frameCount); // the frame about to run is numbered from 0
            engine.frame(1 / 60.f);
        }
    }

    void note(const std::string& what) { journal.push_back(std::to_string(frame_) + ": " + what); }

    void subscribeAll() {
        InputManager::Move.add([this](bool right) { note(right ? "Move(R)" : "Move(L)"); });
        InputManager::MoveVertical.add([this](bool up) { note(up ? "MoveVertical(U)" : "MoveVertical(D)"); });
        InputManager::Jump.add([this] { note("Jump"); });
        InputManager::StopMove.add([this] { note("StopMove"); });
        InputManager::StopJump.add([this] { note("StopJump"); });
        InputManager::Attack.add([this] { note("Attack"); });
        InputManager::ConfirmDialogue.add([this] { note("ConfirmDialogue"); });
        InputManager::Pause.add([this] { note("Pause"); });
    }

    static void clearAll() {
        InputManager::Move.clear();
        InputManager::MoveVertical.clear();
        InputManager::Jump.clear();
        InputManager::StopMove.clear();
        InputManager::StopJump.clear();
        InputManager::Attack.clear();
        InputManager::ConfirmDialogue.clear();
        InputManager::Pause.clear();
    }

    Engine engine;
    Journal journal;
    int frame_ = 0;
};

} // namespace

TEST_F(InputManagerTest, AHeldDirectionKeyWalksEveryFrameUntilItsReleaseStopsTheWalk) {
    start("0 key down A\n2 key up A\n");
    frames(4);
    // Frame 0 has just the key's own move. In frame 1 the held walk repeats and the key, still
    // down, moves again, hence two entries. In frame 2 the repeat comes first, then the release
    // stops the walk.
    EXPECT_EQ(journal, (Journal{"0: Move(L)", "1: Move(L)", "1: Move(L)", "2: Move(L)", "2: StopMove"}));
}

TEST_F(InputManagerTest, BothDirectionsHeldRaiseNothingNewButTheHeldWalkRepeats) {
    auto& input = start("0 key down Right\n1 key down Left\n");
    frames(3);
    // From frame 1 on, the opposing keys add nothing, and the single entry is the repeat of the
    // walk begun by Right. The side walked last therefore stays right.
    EXPECT_EQ(journal, (Journal{"0: Move(R)", "1: Move(R)", "2: Move(R)"}));
    EXPECT_TRUE(input.lastSideWalked);
}

TEST_F(InputManagerTest, ReleasingALeftAndARightKeyInOneFrameStopsOnceAndEndsTheWalk) {
    auto& input = start("0 key down A\n1 key down D\n2 key up A\n2 key up D\n");
    frames(4);
    // Two releases in frame 2 give one StopMove, and frame 3 is silent because the held walk has
    // ended.
    EXPECT_EQ(journal, (Journal{"0: Move(L)", "1: Move(L)", "2: Move(L)", "2: StopMove"}));
    EXPECT_FALSE(input.holdingUiWalkButton);
}

TEST_F(InputManagerTest, AHeldWalkAndADirectionKeyBothMoveAndTheKeyWins) {
    auto& input = start("1 key down Left\n");
    frames(1);
    input.Call_Move(true); // an on-screen walk button, pressed
    // Drops the entry Call_Move has just written, so that just the next frame is compared.
    journal.clear();
    frames(1);
    // The held walk repeats first and the key follows, so the last move a listener hears is the
    // key's, to the left.
    EXPECT_EQ(journal, (Journal{"1: Move(R)", "1: Move(L)"}));
    EXPECT_FALSE(input.lastSideWalked);
}

TEST_F(InputManagerTest, JumpAttackAndPauseFollowTheirKeys) {
    start("0 key down Space\n1 key up Space\n2 key down K\n3 key down Escape\n4 key up K\n");
    frames(5);
    // The release of K in frame 4 leaves no entry: jumping has a stop event, attacking does not.
    EXPECT_EQ(journal, (Journal{"0: Jump", "1: StopJump", "2: Attack", "3: Pause"}));
}

TEST_F(InputManagerTest, ConfirmDialogueFiresOnEveryFrameWithAFingerDown) {
    start("1 touch down 0 0.5 0.5\n2 touch move 0 0.6 0.5\n3 touch up 0\n");
    frames(5);
    // The finger's last frame (ended) still counts as a touch.
    EXPECT_EQ(journal, (Journal{"1: ConfirmDialogue", "2: ConfirmDialogue", "3: ConfirmDialogue"}));
}

TEST_F(InputManagerTest, GamepadInputReachesTheSameOperations) {
    // Each direction is held for a single frame, so its release frame still shows the repeat
    // before StopMove, as with keys.
    start("0 pad down DPadLeft\n"
          "1 pad up DPadLeft\n"
          "2 pad down LeftStickRight\n"
          "3 pad up LeftStickRight\n"
          "4 pad down A\n"
          "5 pad up A\n"
          "6 pad down X\n"
          "7 pad down Start\n");
    frames(8);
    EXPECT_EQ(journal, (Journal{"0: Move(L)", "1: Move(L)", "1: StopMove", "2: Move(R)", "3: Move(R)",
                                "3: StopMove", "4: Jump", "5: StopJump", "6: Attack", "7: Pause"}));
}

TEST_F(InputManagerTest, RemappedKeysDriveTheActions) {
    engine::InputSettings settings;
    // The new binding replaces the default one, so Space in frame 0 raises nothing.
    settings.buttons["Jump"] = {{"J"}, {}};
    settings.buttons["WalkLeft"] = {{"Q"}, {}};
    start("0 key down Space\n1 key down J\n2 key down Q\n3 key down A\n", settings);
    frames(4);
    // The two moves in frame 3 are the repeat of the walk and Q still being down, the same pair an
    // ordinary held key gives. A adds no third one.
    EXPECT_EQ(journal, (Journal{"1: Jump", "2: Move(L)", "3: Move(L)", "3: Move(L)"}));
}

TEST_F(InputManagerTest, OnScreenButtonsCallTheOperationsDirectly) {
    auto& input = start("");
    frames(1);
    input.Call_Move(false);
    EXPECT_TRUE(input.holdingUiWalkButton);
    EXPECT_FALSE(input.lastSideWalked);
    input.Call_MoveVertical(true);
    input.Call_StopMove();
    EXPECT_FALSE(input.holdingUiWalkButton);
    input.Call_Jump();
    input.Call_StopJump();
    input.Call_Attack();
    input.Call_ConfirmDialogue();
    input.Call_Pause();
    EXPECT_EQ(journal, (Journal{"0: Move(L)", "0: MoveVertical(U)", "0: StopMove", "0: Jump", "0: StopJump",
                                "0: Attack", "0: ConfirmDialogue", "0: Pause"}));
}

TEST_F(InputManagerTest, EventsWithoutListenersAreSimplyNotRaised) {
    // SetUp has already subscribed the journal, so the listeners are removed again before any
    // input arrives.
    clearAll();
    auto& input = start("0 key down D\n0 key down Space\n1 touch down 0 0.1 0.1\n2 key up D\n");
    frames(3);
    input.Call_Pause();
    EXPECT_TRUE(journal.empty());
    // The empty journal shows that nothing was heard; this shows that no walk is left held after
    // the key's release.
    EXPECT_FALSE(input.holdingUiWalkButton);
}
