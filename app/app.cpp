#include "app/app.h"

#include "app/registration.h"
#include "app/stop_signals.h"
#include "engine/audio/audio_system.h"
#include "engine/content/run_state.h"
#include "engine/content/validator.h"
#include "engine/core/debug_draw.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/frame_pacing.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/flow/flow_controller.h"
#include "game/flow/pause_manager.h"
#include "game/foundation/layers.h"
#include "game/player/player.h"
#include "game/replays/replay_file.h"
#include "game/replays/run_recorder.h"
#include "game/replays/watch_request.h"
#include "tools/designer/tools.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <filesystem>
#include <fstream>
#include <future>

#ifndef UMBRAL_CONTENT_DIR
#define UMBRAL_CONTENT_DIR "content"
#endif

namespace app {
namespace {
constexpr float headlessFrameDelta = 1.0f / 60.0f;

double secondsSince(std::uint64_t from, std::uint64_t to) {
    return double(to - from) / double(SDL_GetPerformanceFrequency());
}

int usageError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
}

int runError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
}

[[maybe_unused]] bool isSet(const char* variable) { // not asked in a browser
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without a display SDL falls back to an off-screen driver, and the game would play unseen. A video
// driver named outright (a console's, or the dummy one) is the user's choice.
bool displayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
#else
    return true;
#endif
}
} // namespace

App::App(Options options) : options_(std::move(options)), launched_(SDL_GetPerformanceCounter()) {
    if (options_.content.empty()) options_.content = UMBRAL_CONTENT_DIR;
    registerAllTypes(registry_);
}

App::~App() {
    if (recorder_) recorder_->FinishRun(); // a run still going when the game closes is kept too
    playback_.reset();                     // it listens to the engine's input
    // The game's last lines (objects destroyed with the scene) belong to its quiet run.
    engine_.reset();
    window_.reset();
    engine::log::setMessageEcho(true);
}

int App::run() {
    using Mode = Options::Mode;
    if (options_.mode == Mode::Help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    if (options_.mode == Mode::DumpSave) return dumpSave();
    if (options_.mode == Mode::Tool) return designer::runTool(options_.toolArgs, registry_, options_.content);
    if (!std::filesystem::is_directory(options_.content))
        return usageError("umbral: the content folder '" + options_.content + "' cannot be read");
    content_ = std::make_unique<engine::Content>(options_.content, registry_);
    if (!options_.replay.empty() && (options_.mode == Mode::Headless || options_.mode == Mode::Play))
        if (const int status = loadReplay()) return status;
    switch (options_.mode) {
    case Mode::Validate:
        return validate();
    case Mode::ListScenes:
        return listScenes();
    case Mode::Headless:
        return runHeadless();
    case Mode::Play:
        return startGame();
    default:
        return usageError("umbral: this mode is not available in this build");
    }
}

std::string App::artFolder() const {
    return (std::filesystem::path(options_.content) / "art").string();
}

void App::loadArt(engine::ArtFolder read) {
    art_ = std::make_shared<engine::ArtLibrary>();
    engine::LogCapture captured;
    art_->add(std::move(read));
    for (const auto& line : captured.lines())
        if (line.kind == engine::LogKind::Error) artProblems_.push_back(line.text);
    content_->provide(art_);
}

int App::validate() {
    engine::log::setEcho(false);
    loadArt(engine::ArtLibrary::readFolder(artFolder()));
    auto checks = gameContentChecks();
    checks.push_back([this](engine::Content&, engine::ValidationReport& r) {
        for (const auto& line : artProblems_)
            r.errors.push_back({"", "", line});
    });
    checks.push_back([](engine::Content& c, engine::ValidationReport& r) {
        const auto settings = engine::inputSettingsFrom(c.settings().inputBindings,
                                                        (c.root() / "project.json").string() + ": input");
        for (const auto& line : engine::bindingProblems(settings))
            r.errors.push_back({"", "", line});
    });
    const auto report = engine::validateContent(*content_, checks);
    engine::log::setEcho(true);
    for (const auto& e : report.errors)
        std::printf("%s\n", e.text().c_str());
    std::printf("%s: %d scenes, %d templates, %d records, %zu problems\n", options_.content.c_str(),
                report.scenes, report.templates, report.records, report.errors.size());
    return report.ok() ? 0 : 1;
}

int App::listScenes() {
    if (!content_->loadSettings()) return 1;
    const auto& scenes = content_->settings().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        std::printf("%zu %s\n", i, scenes[i].c_str());
    return 0;
}

std::filesystem::path App::saveFolder() const {
    return options_.saveDir.empty() ? engine::Prefs::defaultFolder()
                                    : std::filesystem::path(options_.saveDir);
}

int App::dumpSave() {
    const auto folder = saveFolder();
    if (folder.empty()) return 1;
    if (!options_.saveDir.empty() && !std::filesystem::is_directory(folder))
        return usageError("umbral: the save folder '" + options_.saveDir + "' does not exist");
    // Standard output holds the entries only, so the store's own report lines go to standard error.
    engine::log::setEcho(false);
    engine::LogCapture report;
    const engine::Prefs prefs(folder, engine::Prefs::Access::ReadOnly);
    engine::log::setEcho(true);
    for (const auto& line : report.lines())
        std::fprintf(stderr, "%s\n", line.text.c_str());
    for (const auto& [key, value] : prefs.entries())
        std::printf("%s\n", engine::describePref(key, value).c_str());
    return prefs.couldRead() ? 0 : 2;
}

int App::loadReplay() {
    contentHash_ = game::ContentHash(options_.content);
    game::LoadedReplay loaded = game::LoadReplay(options_.replay, contentHash_);
    if (!loaded.replay) return usageError("umbral: " + loaded.problem);
    options_.scene = loaded.replay->scene;
    if (options_.frames < 0) options_.frames = loaded.replay->frames;
    for (const auto& shot : options_.screenshots)
        if (shot.frame >= options_.frames)
            return usageError("umbral: --screenshot " + shot.file + "@" + std::to_string(shot.frame) +
                              " is past the replay's last frame (" + std::to_string(options_.frames - 1) +
                              ")");
    playback_.emplace(std::move(*loaded.replay));
    return 0;
}

bool App::setUp(bool headless) {
    if (!content_->loadSettings()) return false;
    const auto& settings = content_->settings();
    const auto folder = saveFolder();
    if (folder.empty()) return false;
    openLog(folder);
    const std::string first = options_.scene.empty() ? settings.scenes.front() : options_.scene;
    if (std::find(settings.scenes.begin(), settings.scenes.end(), first) == settings.scenes.end()) {
        engine::log::error("umbral: there is no scene '" + first + "' (umbral --list-scenes lists them)");
        return false;
    }
    // The art is read while the window opens, which takes about as long; the window shows once the
    // first scene is known to be sound.
#ifdef __EMSCRIPTEN__
    const auto policy = std::launch::deferred; // no threads in the browser build
#else
    const auto policy = std::launch::async;
#endif
    auto art = std::async(policy, [folder = artFolder()] { return engine::ArtLibrary::readFolder(folder); });
    // So is the content's digest, which the recorded runs carry.
    std::future<std::string> digest;
    if (contentHash_.empty())
        digest = std::async(policy, [content = options_.content] { return game::ContentHash(content); });
    // The game ends on these signals itself, between frames, rather than through SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    try {
        engine::WindowSettings ws;
        ws.headless = headless;
        ws.hidden = true;
        window_ = std::make_unique<engine::Window>(ws);
    } catch (const std::exception& e) {
        engine::log::error(std::string("umbral: no window: ") + e.what());
        return false;
    }
    loadArt(art.get());
    if (!sceneIsSound(first)) return false;
    window_->show();
    engine_ = std::make_unique<engine::Engine>();
    // A phone call or a switch to another app must not let the level run on unseen. A replay plays its
    // run's own pauses.
    window_->focusLost.add([this] {
        if (!watchingReplay() && game::PauseManager::PauseIfRunning() && recorder_)
            recorder_->NoteFocusPause();
    });
    // Input first: every other system sees the frame's keys and touches.
    auto& input = engine_->addSystem(std::make_unique<engine::InputSystem>(engine::inputSettingsFrom(
        settings.inputBindings,
        (std::filesystem::path(options_.content) / "project.json").string() + ": input")));
    if (!setUpInput(input, headless)) return false;
    auto& audio =
        engine_->addSystem(std::make_unique<engine::AudioSystem>(*engine_, engine::AudioSettings{!headless}));
    audio.library().loadFolder(std::filesystem::path(options_.content) / "audio");
    audio.library().synthesizeInBackground("sfx/"); // music is made when it first plays
    // A replay plays on a store of its own, in memory: the player's saves neither steer it nor change.
    engine_->addSystem(std::make_unique<engine::Prefs>(
        folder, watchingReplay() ? engine::Prefs::Access::Memory : engine::Prefs::Access::ReadWrite));
    engine_->addSystem(std::make_unique<engine::DebugDraw>());
    const engine::PhysicsSettings physics = engine::physicsSettingsFrom(settings);
    // The game's code finds its layers by name; without them it would put objects on the wrong ones.
    if (const auto problems = game::layerProblems(physics); !problems.empty()) {
        for (const auto& p : problems)
            engine::log::error(p.text());
        return false;
    }
    engine_->addSystem(std::make_unique<engine::PhysicsSystem>(*engine_, physics));
    engine_->addSystem(std::make_unique<engine::TweenSystem>(*engine_));
    engine::RenderSettings rs;
    rs.referenceWidth = settings.referenceWidth;
    rs.referenceHeight = settings.referenceHeight;
    render_ = &engine_->addSystem(std::make_unique<engine::RenderSystem>(*engine_, *window_, rs));
    auto& ui = engine_->addSystem(std::make_unique<engine::UiSystem>(*engine_, render_));
    if (!settings.font.empty()) ui.fonts().defaultPath = settings.font;
#ifdef __EMSCRIPTEN__
    // The switch for a browser on a phone or tablet: the on-screen buttons show from the start there.
    // SDL hears of a browser's touch screen only with its first touch; the browser itself knows now.
    if (EM_ASM_INT({ return typeof navigator != 'undefined' && navigator.maxTouchPoints > 0 ? 1 : 0; }))
        ui.declareTouchScreen();
#endif
    input.pointer.add([&ui](const engine::PointerEvent& p) { ui.handlePointer(p); });
    render_->setDebugOverlay(options_.debugOverlay);
    engine_->setPhysicsDelta(settings.physicsStep);
    engine_->setSceneList(settings.scenes);
    engine_->setSceneBuilder([this](const std::string& name) { return content_->scene(name); });
    if (options_.sex) game::Player::SetSex(*options_.sex);
    if (watchingReplay()) {
        if (!playback_->prepare(*engine_, input, options_.replay)) return false;
    } else {
        if (digest.valid()) contentHash_ = digest.get();
        recorder_ = &engine_->addSystem(std::make_unique<game::RunRecorder>(
            *engine_, input, folder, contentHash_,
            [art = art_](const std::string& name) { return art->sprite(name); }));
    }
    return engine_->loadSceneNow(first);
}

void App::openLog(const std::filesystem::path& folder) {
    engine::log::setMessageEcho(options_.verbose);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    log_ = std::make_unique<engine::LogFile>(folder / "umbral.log", folder / "umbral.previous.log");
}

bool App::sceneIsSound(const std::string& name) {
    const auto errors = engine::validateScene(*content_, name);
    for (const auto& e : errors)
        engine::log::error(e.text());
    if (errors.empty()) return true;
    engine::log::error("umbral: the scene '" + name + "' has " + std::to_string(errors.size()) +
                       (errors.size() == 1 ? " problem" : " problems") +
                       " and does not start (umbral --validate checks all the content)");
    return false;
}

bool App::setUpInput(engine::InputSystem& input, bool headless) {
    if (!headless) {
        input.useDevices();
        // A replay's game hears only the recorded input; the keys steer the viewer.
        input.setDevicesDriveGame(!watchingReplay());
        input.sdlEvent.add([this](const SDL_Event& e) {
            window_->handleEvent(e);
            if (e.type == SDL_QUIT) quit_ = true;
            if (watchingReplay()) handleViewerKey(e);
        });
    }
    if (options_.inputScript.empty()) return true;
    auto parsed = engine::InputScript::load(options_.inputScript);
    for (const std::string& error : parsed.errors)
        engine::log::error(error);
    if (!parsed.ok()) return false;
    input.useScript(std::move(parsed.script));
    return true;
}

bool App::tick() {
    if (window_->headless()) {
        render_->setDrawing(screenshotDue());
        if (playback_)
            playback_->runFrame(*engine_);
        else
            engine_->frame(headlessFrameDelta);
        if (watch_ && playback_->finished()) stopWatching();
    } else {
        if (playback_) {
            runWatchedFrames();
            if (watch_ && (playback_->finished() || watchEndAsked_)) stopWatching();
        } else {
            // A window runs on real time (a 120 Hz screen must not run the game twice as fast), in whole
            // refreshes of its display; the engine still sees only a per-frame delta, clamped by itself.
            const std::uint64_t now = SDL_GetPerformanceCounter();
            const double seconds =
                lastTick_ ? engine::snapToRefreshes(secondsSince(lastTick_, now), window_->refreshSeconds())
                          : headlessFrameDelta;
            lastTick_ = now;
            engine_->frame(static_cast<float>(seconds));
        }
        if (frame_ == 0) {
            firstFrame_ = SDL_GetPerformanceCounter();
            engine::log::message("First frame " +
                                 std::to_string(secondsSince(launched_, firstFrame_) * 1000) +
                                 " ms after launch");
        }
#ifndef __EMSCRIPTEN__
        window_->pace(); // the browser paces its frame callbacks itself
#endif
    }
    ++frame_;
    if (auto asked = game::WatchRequest::Take(); asked && !playback_) startWatching(*asked);
    return !quit_ && !stopSignal();
}

void App::startWatching(const std::filesystem::path& file) {
    game::LoadedReplay loaded = game::LoadKeptReplay(file, contentHash_);
    if (!loaded.replay) {
        engine::log::error("The run cannot be watched: " + loaded.problem);
        return;
    }
    auto& input = *engine_->system<engine::InputSystem>();
    watch_ = WatchReturn{input.setScriptAside(), game::Player::sex, game::Player::hasSword,
                         engine_->activeSceneName()};
    engine_->system<engine::Prefs>()->hold();
    if (recorder_) recorder_->Hold(true);
    input.forgetHeld();
    input.setDevicesDriveGame(false);
    viewerSpeed_ = 1;
    playback_.emplace(std::move(*loaded.replay));
    if (!playback_->prepare(*engine_, input, file.string()) ||
        !engine_->loadSceneNow(playback_->replay().scene))
        stopWatching();
}

void App::stopWatching() {
    watchEndAsked_ = false;
    lastTick_ = 0; // the game's own frames start again from a fresh delta
    playback_.reset();
    auto& input = *engine_->system<engine::InputSystem>();
    input.takeUpScript(std::move(watch_->script));
    input.forgetHeld();
    input.setDevicesDriveGame(true);
    engine_->system<engine::Prefs>()->release();
    if (recorder_) recorder_->Hold(false);
    game::Player::SetSex(watch_->sex);
    game::Player::hasSword = watch_->hasSword;
    game::FlowController::SetRoomToGo(-1);
    engine_->setTimeScale(1);
    const std::string back = watch_->scene;
    watch_.reset();
    engine_->loadSceneNow(back);
}

void App::runWatchedFrames() {
    if (playback_->finished()) viewerSpeed_ = 0; // the end stays on the screen until the window closes
    if (viewerSpeed_ == 0) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            window_->handleEvent(e);
            if (e.type == SDL_QUIT) quit_ = true;
            handleViewerKey(e);
        }
        return;
    }
    for (int i = 0; i < viewerSpeed_ && !playback_->finished(); ++i) {
        const bool lastOfRefresh =
            i == viewerSpeed_ - 1 || playback_->nextFrame() + 1 >= playback_->replay().frames;
        render_->setDrawing(lastOfRefresh);
        playback_->runFrame(*engine_);
    }
    render_->setDrawing(true);
}

void App::handleViewerKey(const SDL_Event& e) {
    // On a phone a touch ends a run watched from the board.
    if (watch_ && (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN)) watchEndAsked_ = true;
    if (e.type != SDL_KEYDOWN || e.key.repeat) return;
    switch (e.key.keysym.scancode) {
    case SDL_SCANCODE_SPACE:
    case SDL_SCANCODE_P:
        viewerSpeed_ = viewerSpeed_ == 0 && !playback_->finished() ? 1 : 0;
        break;
    case SDL_SCANCODE_1:
        viewerSpeed_ = 1;
        break;
    case SDL_SCANCODE_2:
        viewerSpeed_ = 2;
        break;
    case SDL_SCANCODE_4:
        viewerSpeed_ = 4;
        break;
    case SDL_SCANCODE_ESCAPE:
        if (watch_)
            watchEndAsked_ = true; // the frame being read finishes first
        else
            quit_ = true;
        break;
    default:
        break;
    }
}

void App::runFixedFrames(int count) {
    for (int i = 0; i < count; ++i) {
        render_->setDrawing(i == count - 1); // only the last one is seen
        engine_->frame(headlessFrameDelta);
        ++frame_;
    }
    render_->setDrawing(true);
    lastTick_ = 0; // real-time frames, if they come back, start from a fresh delta
}

bool App::screenshotDue() const {
    for (const auto& shot : options_.screenshots)
        if (shot.frame == frame_) return true;
    return false;
}

#ifdef __EMSCRIPTEN__
namespace {
App* browserGame = nullptr; // the game the page's frame callbacks and state queries reach
}

// The page reads the same summary as --state, as JSON text (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* umbral_state() {
    static std::string text;
    text = browserGame ? browserGame->stateSummary().dump() : "{}";
    return text.c_str();
}

// For browser tests: stops the display-driven frames and runs `frames` fixed ones now.
extern "C" EMSCRIPTEN_KEEPALIVE void umbral_step(int frames) {
    if (!browserGame) return;
    emscripten_pause_main_loop();
    browserGame->runFixedFrames(frames);
}
#endif

int App::startGame() {
    if (!displayAvailable())
        return runError("umbral: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                        "--headless runs without one");
    catchStopSignals();
    if (!setUp(false)) return 1;
#ifdef __EMSCRIPTEN__
    // The browser calls one frame per display refresh. The call does not return: it leaves main()
    // without running destructors, so this game (on the heap) lives on between frames.
    browserGame = this;
    emscripten_set_main_loop_arg(
        [](void* game) {
            if (!static_cast<App*>(game)->tick()) emscripten_cancel_main_loop();
        },
        this, 0, true);
    return 0;
#else
    while (tick()) {
    }
    const double seconds = secondsSince(firstFrame_, SDL_GetPerformanceCounter());
    const auto drawn = render_->framesDrawn();
    engine::log::message("Frames: " + std::to_string(drawn) + " drawn in " + std::to_string(seconds) +
                         " s (" + std::to_string(seconds > 0 ? double(drawn) / seconds : 0.0) +
                         " per second)");
    return stopSignal() ? stoppedExitStatus() : 0;
#endif
}

int App::runHeadless() {
    if (!options_.inputScript.empty() && !std::filesystem::is_regular_file(options_.inputScript))
        return usageError("umbral: the input script '" + options_.inputScript + "' cannot be read");
    catchStopSignals();
    if (!setUp(true)) return 1;
    while (frame_ < options_.frames) {
        if (!tick()) return stoppedExitStatus();
        if (!takeScreenshots()) return 1;
    }
    if (!options_.stateFile.empty() && !writeState()) return 1;
    return 0;
}

bool App::takeScreenshots() const {
    for (const auto& shot : options_.screenshots)
        if (shot.frame == frame_ - 1 && !render_->saveScreenshot(shot.file)) return false;
    return true;
}

engine::Json App::stateSummary() const {
    engine::Json state = engine::Json::object();
    state["scene"] = engine_->activeSceneName();
    state["frame"] = frame_;
    state["time"] = engine_->time().time;
    engine::runStateWriters().raise(state);
    return state;
}

bool App::writeState() const {
    std::ofstream out(options_.stateFile);
    out << stateSummary().dump(2) << "\n";
    out.close(); // a full disk shows only when the last bytes go out
    if (!out) {
        engine::log::error("umbral: the state file '" + options_.stateFile + "' cannot be written");
        return false;
    }
    return true;
}

} // namespace app
