#pragma once
// The base of every behaviour attached to an object.
#include "engine/core/contact.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <cstdint>

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs at once up to its first wait.
    // On an inactive object nothing starts and an error is logged.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle) { handle.stop(); }
    void stopAllRoutines();

    // Notifications. `onCreate` runs once, the first time the object is active in the hierarchy,
    // even when the component itself is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The engine stops calling these on a component whose class leaves them out.
    virtual void onUpdate();
    virtual void onLateUpdate();
    virtual void onPhysicsStep();
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    virtual void onTriggerBegin(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerEnd(const Contact&) {}

  private:
    friend class GameObject;
    friend class Engine;

    // The per-frame notifications whose base version ran: the class has nothing to do there.
    enum Unused : std::uint8_t { unusedUpdate = 1, unusedLateUpdate = 2, unusedPhysicsStep = 4 };
    std::uint8_t unused_ = 0;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false; // enabled notification delivered, disabled not yet
    bool started_ = false;
};

} // namespace engine
