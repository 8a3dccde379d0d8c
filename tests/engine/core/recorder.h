/*
 * Turns each lifecycle notification into a journal entry of the form "name.what", so that a test
 * can compare whole sequences across objects.
 */
#pragma once
// A component that writes every notification it gets into a shared journal.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    explicit Recorder(Journal& j) : journal(j) {}
    // Held by reference and written to as late as onDestroy(), so the journal must outlive the
    // component.
    Journal& journal;
    // Off by default, so running a frame adds no step, update or late entries to tests about
    // creation and destruction.
    bool logFrames = false;

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override {
        if (logFrames) note("update");
    }
    void onLateUpdate() override {
        if (logFrames) note("late");
    }
    void onPhysicsStep() override {
        if (logFrames) note("step");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void note(const std::string& what) { journal.push_back(gameObject().name + "." + what); }
};

} // namespace test
