/*
 * Turns engine and flow events into a replay of the level being played, and loads the best one
 * kept on disk to race against. A scene load closes the running recording and may open another:
 * StartRun notes the starting conditions, draw adds a sample each frame, and room exits and the
 * level clear add their times. It all gathers in run_, which FinishRun completes with the input
 * and writes out. While recording_ is false, these steps do nothing.
 */
#include "game/replays/run_recorder.h"

#include "engine/content/run_state.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/flow_controller.h"
#include "game/flow/level_timer.h"
#include "game/foundation/shared_events.h"
#include "game/persistence/assists.h"
#include "game/player/player.h"
#include "game/replays/ghost.h"
#include "game/replays/replay_file.h"
#include "game/replays/run_events.h"

#include <algorithm>

namespace game {

RunRecorder::RunRecorder(engine::Engine& _engine, engine::InputSystem& _input,
                         std::filesystem::path _saveFolder, std::string _contentHash, SpriteLookup _sprites)
    : engine_(_engine), input_(_input), saveFolder_(std::move(_saveFolder)),
      contentHash_(std::move(_contentHash)), sprites_(std::move(_sprites)) {
    sceneListener_ = engine_.sceneLoaded.add([this](const std::string& scene) {
        // The old run is written first, since StartRun overwrites run_ and restarts the input
        // recording.
        FinishRun();
        if (!held_ && FlowController::IsLevelScene(scene)) StartRun(scene);
    });
    exitListener_ = FlowEvents::OnRoomExit.add([this](int room) { NoteSplit(room); });
    // What the recorder knows; a replay, which records nothing, has no such entry.
    stateWriter_ = engine::runStateWriters().add([this](engine::Json& state) {
        const Ghost* ghost = Ghost::Instance.get();
        state["run"] = {{"recording", recording_},
                        {"frames", run_.frames},
                        {"racing", best_ != nullptr},
                        {"ghostShown", ghost && ghost->gameObject().activeInHierarchy()}};
    });
    // Clearing the level does not end the run: the time and the best flag wait here until
    // FinishRun, so the frames after the clear are recorded too.
    clearListener_ = FlowEvents::OnLevelCleared.add([this](float seconds, bool best) {
        if (!recording_) return;
        run_.clearTime = seconds;
        newBest_ = best;
    });
}

// The listeners capture this, so they must not outlive the recorder.
RunRecorder::~RunRecorder() {
    engine_.sceneLoaded.remove(sceneListener_);
    FlowEvents::OnRoomExit.remove(exitListener_);
    FlowEvents::OnLevelCleared.remove(clearListener_);
    engine::runStateWriters().remove(stateWriter_);
}

void RunRecorder::StartRun(const std::string& _scene) {
    run_ = Replay{};
    run_.scene = _scene;
    run_.sex = Player::sex;
    run_.hasSword = Player::hasSword;
    run_.startRoom = FlowController::static_roomIndexToGo; // the jump is taken once the level runs
    run_.assists = Assists::Stored();
    run_.content = contentHash_;
    run_.clock = engine_.clock();
    spriteIndex_.clear();
    newBest_ = false;
    levelTime_ = 0;
    recording_ = true;
    input_.startRecording();
    // Comes after startRoom is set, which it compares with the best run's, and before ShowGhost,
    // which needs best_.
    LoadBestRun(_scene);
    ShowGhost();
}

void RunRecorder::LoadBestRun(const std::string& _scene) {
    // Dropped first, so each early return below leaves no race rather than the previous level's.
    best_.reset();
    const auto file = BestReplayFile(saveFolder_, _scene);
    std::error_code ec;
    // Neither file nor backup is the normal case of a level without a best run, so it is not
    // logged as an error.
    if (!std::filesystem::exists(file, ec) && !std::filesystem::exists(file.string() + ".bak", ec)) return;
    LoadedReplay loaded = LoadKeptReplay(file, contentHash_);
    if (!loaded.replay) {
        engine::log::error("Best run not raced: " + loaded.problem);
        return;
    }
    // A run begun at another room is no race: its clock and path start elsewhere. No pending room and
    // room 0 (the map's whole level) both start at the first room.
    if (std::max(loaded.replay->startRoom, 0) != std::max(run_.startRoom, 0)) return;
    best_ = std::make_shared<const Replay>(std::move(*loaded.replay));
}

void RunRecorder::ShowGhost() {
    if (!best_ || best_->track.empty()) return;
    engine::GameObject& object = engine_.createObject("Ghost");
    auto& renderer = object.addComponent<engine::SpriteRenderer>();
    renderer.color.a = Ghost::opacity;
    renderer.sortingOrder = 4; // just behind the player
    std::vector<engine::Sprite> sprites;
    // One sprite for each name, in the same order, because the track's samples refer to them by
    // index. Without a lookup an empty sprite holds the place.
    for (const std::string& name : best_->sprites)
        sprites.push_back(sprites_ ? sprites_(name) : engine::Sprite{});
    object.addComponent<Ghost>().Follow(best_, std::move(sprites));
    object.setActive(Ghost::Shown());
}

void RunRecorder::NoteSplit(int _room) {
    if (!recording_) return;
    const LevelTimer* clock = engine_.findFirst<LevelTimer>();
    if (!clock) return;
    // The split is stored even with no best run to compare with. When there is one, 41.50 s
    // against its 42.75 s gives -1.25.
    run_.splits.push_back({_room, clock->timeElapsed});
    std::optional<float> difference;
    if (const Split* best = best_ ? best_->splitFor(_room) : nullptr)
        difference = clock->timeElapsed - best->seconds;
    RunEvents::OnSplit.raise(_room, clock->timeElapsed, difference);
}

void RunRecorder::NoteFocusPause() {
    // draw counts a frame at its end, so during a frame this is its index from 0: after 120 drawn
    // frames, the pause is noted at 120.
    if (recording_) run_.focusPauses.push_back(run_.frames);
}

int RunRecorder::SpriteIndex(const std::string& _name) {
    // A new name gets the next free index, the list's size before it is added; a known one keeps
    // its own. The first two names get 0 and 1.
    auto [it, added] = spriteIndex_.try_emplace(_name, static_cast<int>(run_.sprites.size()));
    if (added) run_.sprites.push_back(_name);
    return it->second;
}

void RunRecorder::draw() {
    if (!recording_) return;
    const engine::Time& time = engine_.time();
    run_.addDelta(time.unscaledDelta);
    levelTime_ += time.frameDelta;
    // A sample is added even when there is no player, with its defaults left in place, so the
    // track has one entry for each counted frame.
    GhostSample sample;
    sample.time = static_cast<float>(levelTime_);
    if (const Player* player = Player::Instance.get()) {
        const auto* renderer = player->gameObject().getComponentInChildren<engine::SpriteRenderer>();
        const engine::Vec3 at =
            renderer ? renderer->transform().drawnPosition() : player->transform().position();
        sample.x = at.x;
        sample.y = at.y;
        // A picture that is not on screen leaves the sample's sprite at its default, while the
        // position is still recorded.
        if (renderer && renderer->visible && renderer->gameObject().activeInHierarchy() && renderer->sprite) {
            sample.sprite = SpriteIndex(renderer->sprite.name);
            sample.flipX = renderer->flipX;
        }
    }
    run_.track.push_back(sample);
    ++run_.frames;
}

void RunRecorder::FinishRun() {
    if (!recording_) return;
    // Cleared at once, so a second call, say on closing after a scene change, writes nothing.
    recording_ = false;
    run_.input = engine::InputScript::format(input_.stopRecording());
    run_.assisted = Assists::RunIsAssisted();
    if (const std::string problem = WriteReplay(LastReplayFile(saveFolder_, run_.scene), run_);
        !problem.empty())
        engine::log::error("The run's replay was not saved: " + problem);
    // The best copy is tried even if writing the last one failed.
    if (!newBest_) return;
    if (const std::string problem = WriteReplay(BestReplayFile(saveFolder_, run_.scene), run_);
        !problem.empty())
        engine::log::error("The best run's replay was not saved: " + problem);
    else
        engine::log::message("Best run kept: " + BestReplayFile(saveFolder_, run_.scene).string());
}

} // namespace game
