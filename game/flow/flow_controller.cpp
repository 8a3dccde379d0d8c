/*
 * Runs a level as a sequence of rooms: it reacts to the camera border, the player's death and
 * falls below a limit, and does the resulting room change or respawn in the middle of a fade.
 * SwitchToRoom moves the player, the camera bounds and the checkpoint, then SetRoomRules applies
 * health, walls, waves, dialogue, music and light for the room type. The listeners are attached by
 * a routine, since the player and the camera may appear later than this object. The respawning
 * flag keeps a fall and a death from starting two respawns.
 */
#include "game/flow/flow_controller.h"

#include "engine/content/run_state.h"
#include "engine/core/debug_draw.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/audio/audio_manager.h"
#include "game/camera/camera_follow.h"
#include "game/dialogue/dialogue_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/field_of_view.h"
#include "game/flow/cambio_dia.h"
#include "game/flow/checkpoint.h"
#include "game/flow/pause_manager.h"
#include "game/flow/screen_fade.h"
#include "game/foundation/global_values.h"
#include "game/persistence/assists.h"
#include "game/persistence/save_load_manager.h"
#include "game/player/player.h"
#include "game/player/player_life.h"
#include "game/player/player_light.h"
#include "game/waves/wave_controller.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
// An unset corner counts as the world origin.
engine::Vec2 cornerOf(const engine::Ref<engine::GameObject>& corner) {
    const engine::GameObject* o = corner.get();
    return o ? engine::Vec2(o->transform().position()) : engine::Vec2(0, 0);
}
} // namespace

// Null for an index outside the list, which callers treat as having no room.
Room* FlowController::GetCurrentRoom() const {
    if (currentRoomIndex < 0 || currentRoomIndex >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[static_cast<std::size_t>(currentRoomIndex)].get();
}

// Copies the position, so a later change to the checkpoint does not move the respawn point.
void FlowController::SetLastCheckpoint(const Checkpoint& _checkpoint) {
    lastCheckpointPos = _checkpoint.GetSpawnPosition();
    lastCheckpointWasSet = true;
}

void FlowController::SaveClearedLevel() {
    if (auto* t = gameObject().getComponent<LevelTimer>()) t->SaveClearedLevel();
}
void FlowController::PauseTimer() {
    if (auto* t = gameObject().getComponent<LevelTimer>()) t->PauseTimer();
}
void FlowController::ReanudeTimer() {
    if (auto* t = gameObject().getComponent<LevelTimer>()) t->ReanudeTimer();
}

// ---- life cycle --------------------------------------------------------------------------------

void FlowController::onCreate() {
    Instance = this;
}

void FlowController::onEnable() {
    subscribe_cr = startRoutine(WaitToSubscribe());
    // The writer captures this, so onDisable has to remove it before the object goes away.
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& state) {
            state["flow"] = {{"currentRoomIndex", currentRoomIndex},
                             {"roomCount", rooms.size()},
                             {"lastCheckpointWasSet", lastCheckpointWasSet}};
        },
        this);
}

void FlowController::onDisable() {
    // Listener handles belong to the object they were added to. The stored source is compared with
    // the current instance so that a handle is not used on a different player; the camera below
    // gets the same check.
    if (Player* p = Player::Instance.get(); p && dieSource_.get() == p) p->OnDie_Event.remove(dieListener_);
    if (CameraFollow* c = CameraFollow::Instance.get(); c && borderSource_.get() == c)
        c->OnTargetReachedBorder.remove(borderListener_);
    dieSource_ = nullptr;
    borderSource_ = nullptr;
    engine::runStateWriters().remove(stateWriter_);
}

void FlowController::onStart() {
    // The position serves as the respawn point until a checkpoint or a room's starting point is
    // recorded; the rotation is used for every respawn.
    if (Player* p = Player::Instance.get()) {
        initialPlayerPos = p->transform().position();
        initialPlayerRotation = p->transform().rotation();
    }
    const std::string scene = engine().activeSceneName();
    // A level with no recorded visit starts with one visited room, the first.
    if (SaveLoadManager::GetVisitedLevel(scene) == 0 && IsPlayableScene())
        SaveLoadManager::SetVisitedRoomsForLevel(scene, 1);
    // Room 0 is skipped because its enemies stay active as the level begins. Every entry is used
    // without a test, so the list must hold no null rooms.
    for (std::size_t i = 1; i < rooms.size(); ++i)
        rooms[i]->ToggleContainedEnemies(false);
    if (Room* room = GetCurrentRoom()) SetRoomRules(*room);
    if (auto* t = gameObject().getComponent<LevelTimer>()) t->StartTimer();
    Assists::StartRun();
    // Applies the stored game-speed assist, which onDestroy sets back to 1.
    engine().setTimeScale(Assists::Stored().timeScale());
}

void FlowController::onDestroy() {
    engine().setTimeScale(1); // the game-speed assist is for levels only
    // The fade material is left clear for whatever shows it next.
    if (engine::FullScreenFade* f = fadeImg.get()) f->setAmount(clearCanvasAmount);
}

void FlowController::onUpdate() {
    Player* p = Player::Instance.get();
    const engine::GameObject* limit = lowerLimit.get();
    if (engine::DebugDraw* debug = engine().system<engine::DebugDraw>(); debug && debug->enabled) drawRooms();
    // While a respawn is under way the player is still below the limit, and the test would
    // otherwise start a new fade every frame.
    if (!p || !limit || respawning) return;
    if (p->transform().position().y >= limit->transform().position().y) return;
    // Set before TakeDamage, because a fatal hit raises the death event and WaitAndRespawn then
    // has to see that a respawn is already running.
    respawning = true;
    // A fall brings back the player alone; the enemies are reset only by the path through
    // WaitAndRespawn.
    FadeAndDo([this] { RespawnPlayer(); });
    if (PlayerLife* life = p->GetLife()) life->TakeDamage(1, p->transform().position());
}

engine::Routine FlowController::WaitToSubscribe() {
    co_await engine::waitUntil([] { return static_cast<bool>(Player::Instance); });
    dieSource_ = Player::Instance.get();
    dieListener_ = Player::Instance->OnDie_Event.add([this] { WaitAndRespawn(); }, this);
    co_await engine::waitUntil([] { return static_cast<bool>(CameraFollow::Instance); });
    borderSource_ = CameraFollow::Instance.get();
    // onDisable does not take this callback back, so it holds a Ref that it can test instead of a
    // bare this pointer. It looks the room up on each call and therefore follows room changes.
    CameraFollow::Instance->currentRoomArea = [self =
                                                   engine::Ref<FlowController>(this)]() -> const CamBounds* {
        const Room* room = self ? self->GetCurrentRoom() : nullptr;
        return room ? &room->camBounds : nullptr;
    };
    borderListener_ =
        CameraFollow::Instance->OnTargetReachedBorder.add([this](Side s) { ManageReachedBorder(s); }, this);
    // Comes last because the jump moves both the player and the camera, which exist by now.
    Debug_SkipToRoom();
}

void FlowController::Debug_SkipToRoom() {
    if (static_roomIndexToGo < 0) return;
    const int target = static_roomIndexToGo;
    // Cleared before the range check, so a request is used up even when it names no room. With
    // four rooms, 3 is the last valid target and 4 is dropped.
    static_roomIndexToGo = -1;
    if (target >= static_cast<int>(rooms.size())) return;
    // The room the level started in is left behind, as on any room change.
    if (Room* start = GetCurrentRoom(); start && target != currentRoomIndex)
        start->ToggleContainedEnemies(false);
    SwitchToRoom(target, false);
}

// ---- rooms -------------------------------------------------------------------------------------

void FlowController::ManageReachedBorder(Side _side) {
    Room* room = GetCurrentRoom();
    // Reaching any side other than the room's exit has no effect.
    if (!room || _side != room->exitSide) return;
    FlowEvents::OnRoomExit.raise(currentRoomIndex);
    // The view goes on with the player while the screen darkens, rather than standing on the room's
    // empty edge as she walks out of it.
    if (CameraFollow* cam = CameraFollow::Instance.get()) cam->OpenBorder(_side);
    Player* p = Player::Instance.get();
    // Input goes off before the fade and comes back only after the middle action has changed the
    // room. The player is looked up again at that point, because the instance may differ or be
    // gone.
    if (p) {
        p->ToggleInputSubscriptions(false);
        p->SetChangingRoom(true);
    }
    FadeAndDo([this] {
        GoToNextRoom();
        if (Player* pl = Player::Instance.get()) {
            pl->ToggleInputSubscriptions(true);
            pl->SetChangingRoom(false);
        }
    });
}

void FlowController::GoToNextRoom() {
    // The cast comes before the subtraction: with no rooms the limit is -1 and index 0 stops here,
    // whereas an unsigned size would wrap round to a huge number. In the last room nothing changes
    // and OnGoToNextRoom is not raised.
    if (currentRoomIndex >= static_cast<int>(rooms.size()) - 1) {
        engine::log::message("End of level reached");
        return;
    }
    rooms[static_cast<std::size_t>(currentRoomIndex)]->ToggleContainedEnemies(false);
    SwitchToRoom(currentRoomIndex + 1, false);
    OnGoToNextRoom.raise();
}

// The caller must pass a valid index and switch off the enemies of the room being left; this
// method only switches on the new ones.
void FlowController::SwitchToRoom(int _roomIndex, bool _debug) {
    currentRoomIndex = _roomIndex;
    Room& room = *rooms[static_cast<std::size_t>(_roomIndex)];
    room.ToggleContainedEnemies(true);
    // A cutscene room leaves the player and the respawn point where they were. In other rooms the
    // starting point, if set, replaces an earlier checkpoint.
    if (room.roomType != RoomType::Cutscene) {
        if (const engine::GameObject* start = room.startingPoint.get()) {
            lastCheckpointPos = start->transform().position();
            lastCheckpointWasSet = true;
            if (Player* p = Player::Instance.get()) p->transform().setPosition(lastCheckpointPos);
        }
    }
    if (CameraFollow* cam = CameraFollow::Instance.get())
        cam->SetBounds(cornerOf(room.camBounds.minBound), cornerOf(room.camBounds.maxBound));
    SetRoomRules(room);
    if (_debug) return;
    const std::string scene = engine().activeSceneName();
    // The record only grows: entering index 2 stores 3, and a later return to index 1 leaves it at
    // 3.
    if (SaveLoadManager::GetVisitedRoomsForLevel(scene) < _roomIndex + 1)
        SaveLoadManager::SetVisitedRoomsForLevel(scene, _roomIndex + 1);
}

// Applied both at level start and on every room change, so it has to set each rule anew rather
// than rely on the room before. Cutscene rooms are the exception: they keep the previous health,
// attack and wall settings.
void FlowController::SetRoomRules(Room& _room) {
    Player* p = Player::Instance.get();
    CameraFollow* cam = CameraFollow::Instance.get();
    auto walls = [cam](bool on) {
        if (cam) cam->ToggleCamWalls(on);
    };
    switch (_room.roomType) {
    case RoomType::Platformer:
    case RoomType::Stealth:
        if (p) {
            p->SetHpAndMaxHp(1, 1);
            // Platformer and stealth rooms share a single hit point and open walls; they differ
            // here only in whether the player may attack.
            p->ToggleAttack(_room.roomType == RoomType::Platformer);
        }
        walls(false);
        break;
    case RoomType::Defense:
        if (p) {
            p->SetHpAndMaxHp(maxHpForDefenseRooms, maxHpForDefenseRooms);
            p->ToggleAttack(true);
        }
        // Walls close only on a fight that can end: without waves they would shut the player in.
        if (!_room.waveData) {
            walls(false);
            engine::log::message("Este room de defensa no tiene WaveData, omitiendo combate");
        } else if (WaveController* waves = WaveController::Instance.get()) {
            walls(true);
            waves->SpawnEnemies(_room.waveData);
        } else {
            walls(false);
            engine::log::error(gameObject().name + ": a defense room needs a WaveController in the scene");
        }
        break;
    case RoomType::Cutscene:
        if (DialogueController* talk = DialogueController::Instance.get()) {
            talk->StartDialogue(_room.cutsceneDialogues);
            // Started after StartDialogue, because the routine ends its wait at the first check
            // that finds no conversation in progress.
            startRoutine(WaitForConversationToEnd());
        } else {
            engine::log::error(gameObject().name +
                               ": a cutscene room needs a DialogueController in the scene");
        }
        break;
    }
    // One flag shared by all fields of view; assigning it in every room also turns the fans off
    // again after a stealth room.
    FieldOfView::drawFans = showViewFansInStealthRooms && _room.roomType == RoomType::Stealth;
    PlayRoomMusic(_room.musicId);
    if (CambioDia* day = CambioDia::Instance.get()) day->SetTimeOfDayColor(_room.timeOfDay);
    // Night alone is not enough: the room must ask for the light too.
    if (PlayerLight* light = PlayerLight::Instance.get())
        light->SetLightActive(_room.timeOfDay == TimeOfDay::Night && _room.turnOnLight);
    // Runs after the built-in rules, so a room's own event can override them; the listeners of
    // OnSetRoomRules are told last.
    _room.additionalEvent.invoke();
    OnSetRoomRules.raise(_room.roomType);
}

engine::Routine FlowController::WaitForConversationToEnd() {
    co_await engine::waitWhile([] {
        const DialogueController* talk = DialogueController::Instance.get();
        return talk && talk->conversationInProgress;
    });
    // Leaves the room through the usual border path, which compares the side with the room's exit.
    // A cutscene room must therefore have its exit on the right, or the level stays in it.
    ManageReachedBorder(Side::Right);
}

void FlowController::PlayRoomMusic(MusicId musicId) {
    // None leaves the current music playing rather than stopping it.
    if (musicId != MusicId::None) AudioManager::PlayMusic(musicId);
}

// ---- fades and respawns ------------------------------------------------------------------------

void FlowController::FadeAndDo(std::function<void()> _middleAction, std::function<void()> _endAction) {
    if (engine::FullScreenFade* f = fadeImg.get()) {
        // The qualification is needed because the member of the same name hides the free function.
        // Without a fade image both actions run at once, in the same order, so room changes and
        // respawns still happen.
        game::FadeAndDo(*f, fadeTime, std::move(_middleAction), std::move(_endAction));
        return;
    }
    if (_middleAction) _middleAction();
    if (_endAction) _endAction();
}

void FlowController::WaitAndRespawn() {
    // A fall that kills the player has its own fade running already, and that one does the
    // respawn.
    if (respawning) return;
    FadeAndDo([this] {
        RespawnPlayer();
        RespawnEnemies();
    });
}

void FlowController::RespawnEnemies() {
    // Only the current room's enemies are reset; empty entries and objects without an Enemy are
    // passed over.
    const Room* room = GetCurrentRoom();
    if (!room) return;
    for (const auto& object : room->containedEnemies)
        if (object)
            if (Enemy* enemy = object->getComponent<Enemy>()) enemy->ResetPos();
}

void FlowController::RespawnPlayer() {
    if (Player* p = Player::Instance.get()) {
        p->transform().setPosition(lastCheckpointWasSet ? lastCheckpointPos : initialPlayerPos);
        p->transform().setRotation(initialPlayerRotation);
        p->OnRevive();
    }
    engine::log::message("Welcome back!");
    // Turns the lower-limit check in onUpdate back on, so the respawn point has to lie above the
    // limit.
    respawning = false;
}

// Takes the name by value because it is lowered in place. Only the scene name is lowered, so the
// two constants have to be in lower case to match; they may occur anywhere in the name.
bool FlowController::IsLevelScene(std::string _sceneName) {
    std::transform(_sceneName.begin(), _sceneName.end(), _sceneName.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return _sceneName.find(GlobalValues::level_sceneName) != std::string::npos ||
           _sceneName.find(GlobalValues::tutorial_sceneName) != std::string::npos;
}

bool FlowController::IsPlayableScene() {
    return IsLevelScene(engine::Engine::current().activeSceneName());
}

void FlowController::ExitLevel() {
    // The end of the fade is reached only if this scene outlived the load: it was refused (not in the
    // scene list, or it would not build), and the level goes on.
    FadeAndDo([this] { engine().loadScene(stageSelectScene); },
              [this] {
                  // A load that is still pending has not been refused, so the pause manager is
                  // told only when none is waiting.
                  if (!engine().sceneLoadPending()) PauseManager::ExitRefused();
              });
}

// ---- debug drawing -----------------------------------------------------------------------------

void FlowController::drawRooms() const {
    engine::DebugDraw* debug = engine().system<engine::DebugDraw>();
    if (!debug) return;
    if (const engine::GameObject* limit = lowerLimit.get()) {
        const float y = limit->transform().position().y;
        debug->line({-300, y}, {3000, y}, {1, 0, 0, 1});
    }
    for (const auto& room : rooms) {
        const engine::Vec2 lo = cornerOf(room->camBounds.minBound), hi = cornerOf(room->camBounds.maxBound);
        // The two edges at the minimum corner are cyan and the two at the maximum corner magenta,
        // so swapped bounds show up by colour.
        debug->line(lo, {hi.x, lo.y}, {0, 1, 1, 1});
        debug->line(lo, {lo.x, hi.y}, {0, 1, 1, 1});
        debug->line(hi, {lo.x, hi.y}, {1, 0, 1, 1});
        debug->line(hi, {hi.x, lo.y}, {1, 0, 1, 1});
        if (const engine::GameObject* s = room->startingPoint.get()) {
            const engine::Vec2 c(s->transform().position());
            debug->line(c + engine::Vec2(-0.3f, 0), c + engine::Vec2(0.3f, 0), {0, 1, 0, 1});
            debug->line(c + engine::Vec2(0, -0.3f), c + engine::Vec2(0, 0.3f), {0, 1, 0, 1});
        }
        if (showExitArrows) {
            const engine::Vec2 mid = (lo + hi) * 0.5f;
            // The line runs from the centre to the middle of the exit edge: bounds (0, 0) to (20,
            // 10) with an exit on the right give (10, 5) to (20, 5). A side that is not left,
            // right or up is drawn downwards.
            const engine::Vec2 tip = room->exitSide == Side::Left    ? engine::Vec2(lo.x, mid.y)
                                     : room->exitSide == Side::Right ? engine::Vec2(hi.x, mid.y)
                                     : room->exitSide == Side::Up    ? engine::Vec2(mid.x, hi.y)
                                                                     : engine::Vec2(mid.x, lo.y);
            debug->line(mid, tip, {1, 1, 0, 1});
        }
    }
}

} // namespace game
