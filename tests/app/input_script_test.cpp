// `umbral --headless --input FILE`: the script drives the run, and a broken one stops it before it starts.
#include "app/app.h"
#include "app/demo/demo_components.h"
#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "headless_options.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The 20 frames outlast the last touch of the tap script, at frame 12.
app::Options headlessWith(const std::filesystem::path& script) {
    app::Options o = test::headless("demo", 20);
    o.inputScript = script.string();
    return o;
}

// The unnamed stream is closed at once, so the text is on disk when the path is returned.
std::filesystem::path writeScript(const std::string& name, const std::string& text) {
    auto path = test::tempPath(name);
    std::ofstream(path) << text;
    return path;
}

} // namespace

TEST(HeadlessInput, AScriptedTapPressesTheOnScreenButton) {
    // The showcase's tap button sits in the bottom-right corner; two taps on it, one beside it.
    const auto script = writeScript("taps.txt", "2 touch down 0 0.92 0.86\n4 touch up 0\n"
                                                "6 touch down 0 0.50 0.50\n8 touch up 0\n"
                                                "10 touch down 3 0.91 0.85\n12 touch up 3\n");
    app::Options o = headlessWith(script);
    o.stateFile = test::tempPath("taps.json").string();
    // Stays -1 if the writer below is never called, which tells that apart from zero taps.
    int taps = -1;
    // The counter is read from inside the run, while its engine is current; the App is a temporary
    // and gone after its statement.
    const auto listener = engine::runStateWriters().add([&](engine::Json&) {
        taps = engine::Engine::current().findObject("Counter")->getComponent<demo::TapCounter>()->taps;
    });
    EXPECT_EQ(app::App(o).run(), 0);
    // The writer holds a reference to the local taps and must not outlive this test.
    engine::runStateWriters().remove(listener);
    // The touches near the corner count, though their ids differ (0 and 3); the one at the centre
    // does not.
    EXPECT_EQ(taps, 2);
    std::filesystem::remove(script);
    std::filesystem::remove(o.stateFile);
}

TEST(HeadlessInput, ABrokenScriptIsReportedByLineAndTheRunDoesNotStart) {
    const auto script = writeScript("bad.txt", "0 key down D\n3 key dwn D\n");
    engine::LogCapture log;
    EXPECT_EQ(app::App(headlessWith(script)).run(), 1);
    EXPECT_TRUE(log.contains(script.string() + ":2: expected 'key down NAME' or 'key up NAME'"));
    std::filesystem::remove(script);
}
