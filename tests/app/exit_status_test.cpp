// The exit status of a run that cannot do what it was asked, and the line that says why.
#include "app/app.h"
#include "app/registration.h"
#include "engine/content/validator.h"
#include "engine/core/log.h"
#include "headless_options.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

struct UnwritableCase {
    std::string name;
    std::string file;
    bool screenshot; // else the state file
    std::string error;
};

class UnwritableOutput : public testing::TestWithParam<UnwritableCase> {};

// Each case points one output, the screenshot or the state file, at a place that cannot take it;
// the run must then end with 1 and log the exact message.
TEST_P(UnwritableOutput, FailsTheRunNamingTheFile) {
    const UnwritableCase& c = GetParam();
    app::Options o = test::headless("demo", 5);
    if (c.screenshot)
        o.screenshots = {{c.file, 2}};
    else
        o.stateFile = c.file;
    engine::LogCapture log;
    EXPECT_EQ(app::App(o).run(), 1);
    EXPECT_TRUE(log.contains(c.error)) << (log.lines().empty() ? "" : log.lines().back().text);
}

// On Linux /dev/full can be opened but refuses writes as a full disk would, so that case covers a
// failure that appears only after opening, unlike the missing folders. The case names become part
// of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Outputs, UnwritableOutput,
    testing::Values(UnwritableCase{"ScreenshotInAMissingFolder", "/nonexistent/shot.png", true,
                                   "screenshot '/nonexistent/shot.png' could not be written: Couldn't open "
                                   "/nonexistent/shot.png"},
                    UnwritableCase{"StateInAMissingFolder", "/nonexistent/state.json", false,
                                   "umbral: the state file '/nonexistent/state.json' cannot be written"},
                    UnwritableCase{"StateOnAFullDisk", "/dev/full", false,
                                   "umbral: the state file '/dev/full' cannot be written"}),
    [](const auto& p) { return p.param.name; });

TEST(ExitStatus, AnUnknownSceneNamesTheListOfScenes) {
    app::Options o = test::headless("nowhere", 1);
    engine::LogCapture log;
    EXPECT_EQ(app::App(o).run(), 1);
    EXPECT_TRUE(log.contains("umbral: there is no scene 'nowhere' (umbral --list-scenes lists them)"));
}

// The validator is run directly first, and its own lines then serve as the expected log of the
// refused run, so rewording a validator message does not break this test.
TEST(ExitStatus, ASceneWithContentErrorsIsRefusedWithTheValidatorsLines) {
    const std::string content = std::string(UMBRAL_TEST_DATA) + "/fixtures/broken_scene";
    engine::TypeRegistry registry;
    app::registerAllTypes(registry);
    engine::Content checked(content, registry);
    const auto report = engine::validateContent(checked);
    // Fatal, because both errors are indexed below.
    ASSERT_EQ(report.errors.size(), 2u);

    app::Options o = test::headless("broken", 10);
    o.content = content;
    o.stateFile = test::tempPath("refused.json").string();
    engine::LogCapture log;
    EXPECT_EQ(app::App(o).run(), 1);
    std::vector<std::string> lines; // the last error lines: the fixture has no art, which is reported before
    for (const auto& line : log.lines())
        if (line.kind == engine::LogKind::Error) lines.push_back(line.text);
    // Guards the erase below, which steps back 3 from the end.
    ASSERT_GE(lines.size(), 3u);
    // The order matters too: the two validator lines come first and the summary that counts them
    // closes the log.
    lines.erase(lines.begin(), lines.end() - 3);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         report.errors[0].text(), report.errors[1].text(),
                         "umbral: the scene 'broken' has 2 problems and does not start (umbral --validate "
                         "checks all the content)"}));
    EXPECT_FALSE(fs::exists(o.stateFile)); // not a frame ran
}

} // namespace
