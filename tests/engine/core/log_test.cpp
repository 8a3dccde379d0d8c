/*
 * Checks the log file against real files in a temporary folder: lines reach the disk while the log
 * is open, the earlier run moves to a second file, and a path that cannot be opened is reported.
 * LogFile receives global log messages for as long as it lives, so the inner scopes mark where a
 * run ends.
 */
#include "engine/core/log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, HoldsEachLineAsSoonAsItIsLoggedAndKeepsTheRunBefore) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("umbral-log-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "run.log", previous = folder / "run.previous.log";
    {
        engine::LogFile log(file, previous);
        ASSERT_TRUE(log.ok());
        engine::log::message("first run");
    }
    {
        engine::LogFile log(file, previous);
        engine::log::message("Checkpoint Checkpoint reached");
        engine::log::error("a damaged file");
        // Still open: a kill now would leave these lines in the file.
        EXPECT_EQ(fileText(file), "Checkpoint Checkpoint reached\na damaged file\n");
    }
    engine::log::message("after the file closed");
    EXPECT_EQ(fileText(file), "Checkpoint Checkpoint reached\na damaged file\n");
    EXPECT_EQ(fileText(previous), "first run\n");
    fs::remove_all(folder);
}

TEST(LogFile, AFolderThatCannotHoldItIsReported) {
    // Must exist before the LogFile, whose constructor logs the failure.
    engine::LogCapture captured;
    engine::LogFile log("/nonexistent/run.log", "/nonexistent/run.previous.log");
    EXPECT_FALSE(log.ok());
    EXPECT_TRUE(captured.contains("The log file /nonexistent/run.log cannot be written"));
}

} // namespace
