#pragma once
// Options for a headless run of a shipped scene, saving into a folder of this test process.
#include "app/options.h"

#include <filesystem>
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

} // namespace test
