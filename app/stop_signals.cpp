#include "app/stop_signals.h"

#include <csignal>

namespace app {
namespace {
volatile std::sig_atomic_t caught = 0;

void onStopSignal(int signal) {
    caught = signal;
}
} // namespace

void catchStopSignals() {
    caught = 0;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Restart interrupted calls, so that a save being written when the signal comes completes.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() {
    return caught;
}

int stoppedExitStatus() {
    return 128 + caught;
}

} // namespace app
