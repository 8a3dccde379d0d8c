#pragma once
// Game time as the frame loop sees it. Only the engine writes it.
#include <cstdint>

namespace engine {

struct Time {
    double time = 0;            // scaled seconds since start
    double unscaledTime = 0;    // real seconds since start (still fed per frame, never a wall clock)
    double physicsTime = 0;     // scaled seconds of physics steps taken
    float frameDelta = 0;       // scaled delta of this frame
    float unscaledDelta = 0;    // delta of this frame before scaling
    float physicsDelta = 0.02f; // length of one physics step
    float timeScale = 1;        // 0 stops everything on scaled time
    // How far the frame's time has run into the next physics step (0 to 1): what drawing blends
    // the last two physics poses by.
    float physicsRemainder = 0;
    std::int64_t frameCount = 0; // frames started since the engine was made
    bool inPhysicsStep = false;

    // The delta a component should use where it runs: the step length inside a physics step.
    float delta() const { return inPhysicsStep ? physicsDelta : frameDelta; }
};

} // namespace engine
