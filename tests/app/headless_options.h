#pragma once
// Options for a headless run of a shipped scene, saving into a folder of this test process.
#include "app/app.h"
#include "app/options.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace test {

inline std::filesystem::path tempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("umbral-app-" + std::to_string(::getpid()) + "-" + name);
}

inline app::Options headless(const std::string& scene, long frames) {
    app::Options o;
    o.mode = app::Options::Mode::Headless;
    o.content = UMBRAL_CONTENT_DIR;
    o.scene = scene;
    o.frames = frames;
    o.saveDir = tempPath("saves").string();
    std::filesystem::create_directories(o.saveDir);
    return o;
}

// Runs the game with these options, expecting it to end well, and returns what it wrote to `file` as its
// state.
inline nlohmann::json stateOfRun(app::Options o, const std::filesystem::path& file) {
    o.stateFile = file.string();
    EXPECT_EQ(app::App(o).run(), 0);
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The state file of a headless run of a scene fed by its committed replay (named after the scene unless
// given; an empty scene starts the first of the scene list), after that many frames. Each run starts
// with an empty save folder, as on a first play.
inline nlohmann::json replayStateAfter(const std::string& scene, long frames, std::string replay = {}) {
    if (replay.empty()) replay = scene;
    const auto state = tempPath(replay + "-" + std::to_string(frames) + ".json");
    std::filesystem::remove_all(tempPath("saves"));
    app::Options o = headless(scene, frames);
    o.inputScript = std::string(UMBRAL_CONTENT_DIR) + "/replays/" + replay + ".input";
    auto j = stateOfRun(o, state);
    std::filesystem::remove(state);
    return j;
}

} // namespace test
