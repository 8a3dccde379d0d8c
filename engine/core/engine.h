#pragma once
// The engine: owns the objects of the running scene, drives the frame loop and loads scenes.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/system.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs in (the most recently made one still alive).
    static Engine& current();
    static bool exists();

    // ---- objects ----
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Builds a template's objects under parent at a world position; returns the root or null.
    GameObject* instantiate(const Template& t, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& t, Vec3 position, GameObject* parent = nullptr);
    void destroy(GameObject& o);    // at the end of the frame
    void destroyNow(GameObject& o); // at once
    void keepAcrossLoads(GameObject& o);

    // Objects created inside a batch get their created/enabled notifications together when the
    // outermost batch ends, so a scene's fields and references are all set before any of them runs.
    void beginBatch();
    void endBatch();

    GameObject* findObject(std::string_view name) const; // first active object with that name
    template <class T> std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c);
                t && t->alive() && (includeInactive || t->gameObject().activeInHierarchy()))
                out.push_back(t);
        return out;
    }
    template <class T> T* findFirst(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c);
                t && t->alive() && (includeInactive || t->gameObject().activeInHierarchy()))
                return t;
        return nullptr;
    }
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const;

    // ---- systems ----
    template <class T> T& addSystem(std::unique_ptr<T> s) {
        T& ref = *s;
        systems_.push_back(std::move(s));
        return ref;
    }
    template <class T> T* system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // ---- time and the frame ----
    const Time& time() const { return time_; }
    void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    void setPhysicsDelta(float seconds) { time_.physicsDelta = seconds > 0 ? seconds : 0.02f; }
    void frame(float unscaledDelta);
    // Everything the frame loop's timing carries from frame to frame. A replay starts its level from the
    // clock its run started with, so that physics steps fall on the same frames.
    struct Clock {
        Time time;
        double physicsAccumulator = 0;
    };
    Clock clock() const { return {time_, physicsAccumulator_}; }
    void restoreClock(const Clock& clock);
    Scheduler& scheduler() { return scheduler_; }
    // How many components the physics-step, per-frame and late passes still visit.
    struct PassSizes {
        std::size_t physicsStep, update, lateUpdate;
    };
    PassSizes passSizes() const { return {physicsSteppers_.size(), updaters_.size(), lateUpdaters_.size()}; }

    // ---- scenes ----
    // Reads a scene's data and returns what builds it, or null (after logging why) when it cannot.
    using SceneBuilder = std::function<std::unique_ptr<Template>(const std::string& name)>;
    void setSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    const std::vector<std::string>& sceneList() const { return sceneList_; }
    void setSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
    // Takes effect at the end of the frame. Names outside the scene list are refused with a log line.
    bool loadScene(const std::string& name);
    // A load asked for this frame, not yet made.
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    bool loadScene(int buildIndex);
    // Loads now (start-up and tests).
    bool loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;

    // Raised with the scene's name once a scene's objects are built (before its first frame).
    Event<const std::string&> sceneLoaded;

    // Raised when an object's layer changes, so the physics can refilter its colliders.
    Event<GameObject&> layerChanged;

  private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component& c);
    void notifyActivated(GameObject& o);
    void notifyDeactivated(GameObject& o);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void runPendingStarts();
    // Calls one per-frame notification on the live, started components of a list, in list order, and
    // drops the components whose class turned out not to use it (or that died), so they cost nothing.
    void notifyEach(std::vector<Component*>& list, void (Component::*notify)(), std::uint8_t unusedBit);
    void endOfFrame();
    void collectGarbage();
    void unloadScene();
    bool inBatch() const { return batchDepth_ > 0; }

    Time time_;
    Scheduler scheduler_{time_};
    double physicsAccumulator_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Each per-frame notification's own list, in the order of components_.
    std::vector<Component*> updaters_, lateUpdaters_, physicsSteppers_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<GameObject>> batchObjects_;
    int batchDepth_ = 0;
    bool garbage_ = false;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::string> sceneList_;
    SceneBuilder sceneBuilder_;
    std::optional<std::string> pendingScene_;
    std::string activeScene_;
    Engine* previous_ = nullptr;
};

// Shorthands for game code.
inline const Time& gameTime() {
    return Engine::current().time();
}

} // namespace engine
