#pragma once
// Puts the engine, its systems and the content together and runs one of umbral's modes.
#include "app/options.h"
#include "app/playback.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/art_library.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

union SDL_Event;

namespace game {
class RunRecorder;
}

namespace app {

class App {
  public:
    explicit App(Options options);
    ~App();
    // Exit status: 0 fine, 1 the run or the check failed, 2 bad command line or unreadable file,
    // 130 or 143 the run was stopped by SIGINT or SIGTERM.
    int run();
    // One frame of play; false once the game should quit. Never blocks, so a browser can drive it.
    bool tick();
    // What --state writes: scene, frame, time and what every system adds.
    engine::Json stateSummary() const;
    // Frames at the headless fixed delta, drawn, one after the other: a browser test plays by
    // touch frame by frame with them, the same run every time.
    void runFixedFrames(int count);

  private:
    int validate();
    int listScenes();
    int dumpSave();
    std::filesystem::path saveFolder() const;
    int startGame();
    int runHeadless();
    bool setUp(bool headless);
    bool setUpInput(engine::InputSystem& input, bool headless);
    void openLog(const std::filesystem::path& saveFolder);
    bool sceneIsSound(const std::string& name); // false after reporting its content problems
    std::string artFolder() const;
    void loadArt(engine::ArtFolder read);
    bool writeState() const;
    bool takeScreenshots() const; // false after reporting a screenshot that could not be written
    bool screenshotDue() const;   // the frame about to run is one to keep
    int loadReplay();             // 0, or the exit status after reporting a replay that cannot play
    bool watchingReplay() const { return playback_.has_value(); }
    void runWatchedFrames(); // a window's replay: this refresh's frames at the chosen speed
    void handleViewerKey(const SDL_Event& e);
    // The board's "Watch best run": the run plays in the game, then the scene it was asked from returns.
    void startWatching(const std::filesystem::path& file);
    void stopWatching();

    Options options_;
    std::unique_ptr<engine::LogFile> log_; // opened first, closed last: it sees every line of the run
    engine::TypeRegistry registry_;
    std::unique_ptr<engine::Content> content_;
    std::shared_ptr<engine::ArtLibrary> art_;
    std::vector<std::string> artProblems_;
    std::unique_ptr<engine::Window> window_; // made before the engine, closed after it
    std::unique_ptr<engine::Engine> engine_;
    engine::RenderSystem* render_ = nullptr;
    game::RunRecorder* recorder_ = nullptr; // every level run is recorded, except a replay's
    std::string contentHash_;
    std::optional<Playback> playback_;
    int viewerSpeed_ = 1; // frames of the replay per refresh of the window; 0 paused
    struct WatchReturn {  // what a run watched from the board puts back when it ends
        engine::InputSystem::HeldScript script;
        game::Sex sex;
        bool hasSword;
        std::string scene;
    };
    std::optional<WatchReturn> watch_;
    bool watchEndAsked_ = false;
    long frame_ = 0;
    bool quit_ = false; // the window was closed
    std::uint64_t lastTick_ = 0;
    std::uint64_t launched_ = 0;   // performance counter when the app was made
    std::uint64_t firstFrame_ = 0; // and when the window showed its first frame
};

} // namespace app
