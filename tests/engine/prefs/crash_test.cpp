// A writer process is killed at random moments; after every kill the store must load cleanly and
// hold every value whose write had returned.
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "temp_folder.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr int slots = 16;
std::string slotKey(int n) {
    return "nivel " + std::to_string(n % slots) + "_rooms";
}

// Writes n = 1, 2, 3... (continuing from what the store holds), reporting each n once both of its
// writes have returned.
[[noreturn]] void runWriter(const std::filesystem::path& folder, int progress) {
    log::setEcho(false);
    Prefs p(folder);
    for (std::int32_t n = p.getInt("n") + 1;; ++n) {
        p.setInt(slotKey(n), n);
        p.setInt("n", n);
        if (::write(progress, &n, sizeof n) != sizeof n) _exit(1);
    }
}

// Every number the writer reported, in order. Blocks until the pipe closes, or (with `firstOnly`)
// until the first one arrives.
std::vector<std::int32_t> reports(int progress, bool firstOnly) {
    std::vector<std::int32_t> out;
    std::string pending;
    char buf[4096];
    while (!(firstOnly && !out.empty())) {
        const ssize_t got = ::read(progress, buf, firstOnly ? 4 - pending.size() : sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(buf, static_cast<std::size_t>(got));
        for (; pending.size() >= 4; pending.erase(0, 4)) {
            std::int32_t n;
            std::memcpy(&n, pending.data(), 4);
            out.push_back(n);
        }
    }
    return out;
}

} // namespace

TEST(PrefsCrash, AKillAtAnyMomentLosesNothingWritten) {
    test::TempFolder folder;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 4000);

    for (int kill = 0; kill < 200; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipeFds[0]);
            runWriter(folder.path, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Kill at a random moment once writing has begun, so every kill lands among writes.
        const auto first = reports(pipeFds[0], true);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself at kill " << kill;
        const auto rest = reports(pipeFds[0], false);
        ::close(pipeFds[0]);
        ASSERT_FALSE(first.empty());
        // Every n up to this had both writes returned.
        const std::int32_t confirmed = rest.empty() ? first.back() : rest.back();

        LogCapture log;
        Prefs p(folder.path);
        for (const auto& line : log.lines())
            ASSERT_TRUE(line.kind != LogKind::Error) << line.text;
        ASSERT_GE(p.getInt("n"), confirmed) << "kill " << kill;
        for (std::int32_t n = std::max(1, confirmed - slots + 1); n <= confirmed; ++n)
            ASSERT_GE(p.getInt(slotKey(n)), n) << "kill " << kill;
    }
}
