#pragma once
// The level driver: it holds the scene's rooms in play order, applies a room's rules when it is
// entered, moves on when the player leaves the current room through its exit border, fades the screen
// around every change, respawns the player after a death or a fall, keeps the last checkpoint, runs
// the pending room jump from the stage select and records the rooms reached.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/full_screen.h"
#include "game/flow/level_timer.h"
#include "game/foundation/shared_events.h"
#include "game/foundation/sides.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"

#include <functional>

namespace game {

class Checkpoint;

class FlowController : public engine::Component {
  public:
    inline static engine::Ref<FlowController> Instance; // set on creation

    engine::RecordRef<LevelData> levelData; // read by the designer's RegisterInLevelData only
    bool debug_skipToARoomOnStart = false;  // editor settings; no effect in play
    int roomIndexToGo = 0;
    // The pending room jump: the room to enter once the level runs; -1 for none. Outlives the scene.
    inline static int static_roomIndexToGo = -1;
    bool showRoomLabels = true; // debug drawing of the rooms
    bool showExitArrows = true;

    engine::Ref<engine::GameObject> lowerLimit;  // its y is the level's fall limit
    engine::Ref<engine::FullScreenFade> fadeImg; // "_Amount": 0 dark, 2 clear
    float fadeTime = 1.5f;
    bool showViewFansInStealthRooms = true; // enemies' view fans drawn faintly where they must not see

    engine::Vec3 initialPlayerPos{0, 0, 0};
    float initialPlayerRotation = 0;
    engine::Vec3 lastCheckpointPos{0, 0, 0};
    bool lastCheckpointWasSet = false;
    int currentRoomIndex = 0;
    RoomList rooms;

    static constexpr float clearCanvasAmount = 2.0f;
    static constexpr float darkCanvasAmount = 0.0f;
    static constexpr int maxHpForDefenseRooms = 5;
    bool respawning = false;

    inline static engine::Event<RoomType> OnSetRoomRules;
    inline static engine::Event<>& OnGoToNextRoom = FlowEvents::OnGoToNextRoom;

    // The current room, or null in a level without rooms (the validator reports such a level).
    Room* GetCurrentRoom() const;
    void SetLastCheckpoint(const Checkpoint& _checkpoint);
    static void SetRoomToGo(int _roomIndex) { static_roomIndexToGo = _roomIndex; }
    // Back to the stage select through a fade; a refused load leaves the level running, unpaused.
    void ExitLevel();
    inline static const std::string stageSelectScene = "StageSelect 1";
    // A level scene's lower-cased name holds "nivel" or "tutorial".
    static bool IsLevelScene(std::string _sceneName);

    // The level clock on the same object.
    void SaveClearedLevel();
    void PauseTimer();
    void ReanudeTimer();

    // Debug drawing of the fall limit, the rooms' areas, starting points and exits.
    void drawRooms() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

  private:
    engine::Routine WaitToSubscribe();
    void Debug_SkipToRoom();
    void ManageReachedBorder(Side _side);
    void GoToNextRoom();
    void SwitchToRoom(int _roomIndex, bool _debug);
    void SetRoomRules(Room& _room);
    void PlayRoomMusic(MusicId musicId);
    engine::Routine WaitForConversationToEnd();
    void FadeAndDo(std::function<void()> _middleAction, std::function<void()> _endAction = {});
    void WaitAndRespawn();
    void RespawnPlayer();
    // Every enemy of the current room back at its post, full of health.
    void RespawnEnemies();
    static bool IsPlayableScene();

    engine::RoutineHandle subscribe_cr;
    engine::ListenerId dieListener_ = 0, borderListener_ = 0, stateWriter_ = 0;
    engine::Ref<engine::Component> dieSource_, borderSource_;
};

} // namespace game
