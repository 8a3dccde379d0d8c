#pragma once
// Records every level run into the save folder (replay_file.h): from the frame a level scene is
// loaded to the frame it is left, the input, the frame deltas, the player's position and picture, the
// level clock at each room exit and the clear time. The run that sets the level's best time is also
// kept as the level's best run, which the next runs race: its ghost follows them and the HUD shows
// their splits against it.
#include "engine/core/engine.h"
#include "engine/core/system.h"
#include "engine/render/sprite.h"
#include "game/replays/replay.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class InputSystem;
}

namespace game {

class RunRecorder : public engine::EngineSystem {
  public:
    using SpriteLookup = std::function<engine::Sprite(const std::string& name)>;

    RunRecorder(engine::Engine& _engine, engine::InputSystem& _input, std::filesystem::path _saveFolder,
                std::string _contentHash, SpriteLookup _sprites);
    ~RunRecorder() override;

    // The window's focus loss paused the game at the start of the frame being read.
    void NoteFocusPause();
    // Writes the running run, if any, as it stands (the game is closing).
    void FinishRun();
    bool Recording() const { return recording_; }
    const std::string& ContentHash() const { return contentHash_; }
    // While held, no run is recorded (a replay is being watched).
    void Hold(bool _held) { held_ = _held; }
    // The best run of the level being played, if one was found for it.
    const Replay* BestRun() const { return best_.get(); }

    void draw() override; // samples the frame once everything in it has moved

  private:
    void StartRun(const std::string& _scene);
    void LoadBestRun(const std::string& _scene);
    void ShowGhost();
    void NoteSplit(int _room);
    int SpriteIndex(const std::string& _name);

    engine::Engine& engine_;
    engine::InputSystem& input_;
    std::filesystem::path saveFolder_;
    std::string contentHash_;
    SpriteLookup sprites_;
    engine::ListenerId sceneListener_ = 0, exitListener_ = 0, clearListener_ = 0, stateWriter_ = 0;

    bool recording_ = false;
    bool held_ = false;
    Replay run_;
    bool newBest_ = false;
    double levelTime_ = 0;
    std::map<std::string, int> spriteIndex_;
    std::shared_ptr<const Replay> best_;
};

} // namespace game
