#pragma once
// Puts the engine, its systems and the content together and runs one of umbral's modes.
#include "app/options.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/art_library.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {
class InputSystem;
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

    Options options_;
    std::unique_ptr<engine::LogFile> log_; // opened first, closed last: it sees every line of the run
    engine::TypeRegistry registry_;
    std::unique_ptr<engine::Content> content_;
    std::shared_ptr<engine::ArtLibrary> art_;
    std::vector<std::string> artProblems_;
    std::unique_ptr<engine::Window> window_; // made before the engine, closed after it
    std::unique_ptr<engine::Engine> engine_;
    engine::RenderSystem* render_ = nullptr;
    long frame_ = 0;
    bool quit_ = false; // the window was closed
    std::uint64_t lastTick_ = 0;
    std::uint64_t launched_ = 0;   // performance counter when the app was made
    std::uint64_t firstFrame_ = 0; // and when the window showed its first frame
};

} // namespace app
