/*
 * Starts a child process with its standard output and error on two pipes and gathers both as text.
 * waitForLine and finish pull through readSome, so the two streams drain together and neither can
 * fill up and stall the child. finish reaps the child and sets pid_ to -1, which leaves the
 * destructor nothing to kill; signal belongs before finish.
 */
#include "umbral_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace test {

UmbralProcess::UmbralProcess(const std::vector<std::string>& args, const std::vector<std::string>& unset) {
    std::vector<std::string> words{UMBRAL_EXE};
    words.insert(words.end(), args.begin(), args.end());
    // These pointers lead into the strings of words, so words must be complete before the loop and
    // unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string name(*e, std::strcspn(*e, "="));
        if (std::find(unset.begin(), unset.end(), name) == unset.end()) envp.push_back(*e);
    }
    envp.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    // The child keeps only the copies on 1 and 2.
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    const int failed = posix_spawn(&pid_, UMBRAL_EXE, &actions, nullptr, argv.data(), envp.data());
    // The parent's write ends close too: while one stayed open, read would never report the end of
    // the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    outFd_ = outPipe[0];
    errFd_ = errPipe[0];
    if (failed) throw std::runtime_error(std::string("umbral could not start: ") + std::strerror(failed));
}

UmbralProcess::~UmbralProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {outFd_, errFd_})
        if (fd >= 0) ::close(fd);
}

bool UmbralProcess::readSome() {
    // poll skips a negative descriptor, so a closed stream can stay in the array.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0) return false;
    if (::poll(fds, 2, -1) < 0) return errno == EINTR;
    int* owners[2] = {&outFd_, &errFd_};
    std::string* sinks[2] = {&out_, &err_};
    for (int i = 0; i < 2; ++i) {
        if (*owners[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buf[4096];
        const ssize_t got = ::read(*owners[i], buf, sizeof buf);
        if (got > 0) {
            sinks[i]->append(buf, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            ::close(*owners[i]);
            *owners[i] = -1;
        }
    }
    return true;
}

bool UmbralProcess::waitForLine(const std::string& prefix) {
    for (;;) {
        for (std::size_t end; (end = out_.find('\n', lineStart_)) != std::string::npos; lineStart_ = end + 1)
            if (out_.compare(lineStart_, prefix.size(), prefix) == 0) {
                lineStart_ = end + 1;
                return true;
            }
        if (!readSome()) return false;
    }
}

void UmbralProcess::signal(int signal) const {
    ::kill(pid_, signal);
}

int UmbralProcess::finish() {
    // Draining comes before waiting, since a child blocked on a full pipe would never exit.
    while (readSome()) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // Exit statuses end at 255, so 1009 can only mean signal 9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

} // namespace test
