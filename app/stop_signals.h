#pragma once
// Ctrl-C (SIGINT) and a terminate request (SIGTERM: a CI time-out, a service manager) end a run
// between two frames: what the store has committed stays whole and the window closes. A second
// signal, should the ending hang, ends the process at once.
namespace app {

// Catches both signals from now on and forgets any caught before.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
// The exit status of a run a signal stopped: 128 + the signal's number, as shells report it.
int stoppedExitStatus();

} // namespace app
