#pragma once
// A platform service plugged into the frame loop (input, physics, tweens, drawing, sound).
namespace engine {

class Engine;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}                       // 1: read devices
    virtual void physicsStep(float /*stepSeconds*/) {} // 2: step the world and deliver contacts
    virtual void afterPhysicsSteps() {}                // 2: once a frame, after its steps (if any)
    virtual void advance() {}                          // 5: after the frame's routines (tweens)
    virtual void draw() {}                             // 7
    virtual void sceneUnloading() {}                   // before a scene's objects are destroyed
};

} // namespace engine
