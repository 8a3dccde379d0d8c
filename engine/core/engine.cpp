/*
 * Owns the objects and systems and drives them through each frame: physics steps, starts, updates,
 * routines, late updates, drawing and end-of-frame work. Components enter through
 * registerComponent and are notified at once or, inside a batch, when the outermost batch ends.
 * Destruction has two stages: destroyNow sends the last notifications and marks things dead, and
 * collectGarbage later frees them. Callbacks may create, disable or destroy objects at nearly any
 * point, so loops use indexes or copied lists, and state flags change before the callback they
 * guard.
 */
#include "engine/core/engine.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {
Engine* currentEngine = nullptr;
// A long stall (a debugger, a slow load) must not turn into hundreds of physics steps.
constexpr float maxFrameDelta = 1.0f / 3.0f;
} // namespace

// Engines nest: the newest one becomes current and remembers the one before it.
Engine::Engine() : previous_(currentEngine) {
    currentEngine = this;
}

Engine::~Engine() {
    // Objects go first, while the systems their callbacks may use still exist. Systems are then
    // removed from the back of the list.
    for (GameObject* r : roots())
        destroyNow(*r);
    scheduler_.stopAll();
    collectGarbage();
    while (!systems_.empty())
        systems_.pop_back();
    if (currentEngine == this) currentEngine = previous_;
}

// Needs a live engine; exists() tells whether there is one.
Engine& Engine::current() {
    return *currentEngine;
}
bool Engine::exists() {
    return currentEngine != nullptr;
}

// ---- objects -----------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // Taken over before any component is added, because registerComponent decides by this flag
        // whether to notify.
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    if (inBatch()) batchObjects_.emplace_back(&o);
    return o;
}

GameObject* Engine::instantiate(const Template& t, GameObject* parent) {
    beginBatch();
    GameObject* root = t.build(*this, parent);
    endBatch();
    return root;
}

GameObject* Engine::instantiate(const Template& t, Vec3 position, GameObject* parent) {
    beginBatch();
    GameObject* root = t.build(*this, parent);
    // Set before the batch ends, so onCreate and onEnable already see the final position.
    if (root) root->transform().setPosition(position);
    endBatch();
    return root;
}

void Engine::beginBatch() {
    ++batchDepth_;
}

void Engine::endBatch() {
    // Only the outermost call delivers; a call without a matching beginBatch does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    // The list is moved out because callbacks may open batches of their own and refill it. An
    // object can be listed several times, once for itself and once per component; created_ and
    // live_ keep its notifications from repeating.
    auto created = std::move(batchObjects_);
    batchObjects_.clear();
    for (auto& ref : created)
        if (GameObject* o = ref.get(); o && o->activeInHierarchy_) notifyActivated(*o);
}

void Engine::registerComponent(Component& c) {
    components_.push_back(&c);
    // Each component starts in all three lists; notifyEach removes it from those whose
    // notification its class leaves out.
    for (auto* list : {&updaters_, &lateUpdaters_, &physicsSteppers_})
        list->push_back(&c);
    if (!c.object_->activeInHierarchy_) return;
    // Inside a batch the object's new components are notified with the batch, even when the object
    // itself was made before it.
    if (inBatch())
        batchObjects_.emplace_back(c.object_);
    else
        notifyActivated(*c.object_);
}

void Engine::notifyActivated(GameObject& o) {
    if (inBatch()) {
        batchObjects_.emplace_back(&o);
        return;
    }
    // An index loop, since onCreate or onEnable may add components and make the vector reallocate.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.alive()) continue;
        if (!c.created_) {
            // Set before the call, so a nested pass, such as one caused by onCreate adding a
            // component, does not create this one twice.
            c.created_ = true;
            c.onCreate();
        }
        // onCreate may have deactivated or destroyed the object; the remaining components then get
        // nothing in this pass.
        if (!o.activeInHierarchy_ || !o.alive()) return;
        if (c.enabled_ && !c.live_ && c.alive()) enableComponent(c);
    }
}

// Routines stop here, when the object goes inactive. Disabling a single component through
// setEnabled leaves its routines running.
void Engine::notifyDeactivated(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        disableComponent(c);
        scheduler_.stopAll(&c);
    }
}

void Engine::enableComponent(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    // A component disabled and enabled again before its start is queued twice; runPendingStarts
    // skips the second entry through started_.
    if (!c.started_) pendingStart_.emplace_back(&c);
    c.onEnable();
}

void Engine::disableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    c.onDisable();
}

void Engine::destroy(GameObject& o) {
    // The object stays alive until endOfFrame.
    if (o.alive()) pendingDestroy_.emplace_back(&o);
}

void Engine::destroyNow(GameObject& o) {
    if (!o.alive() || o.destroying_) return;
    // Gathers the object and all its descendants, parents before children; the vector being walked
    // also serves as the queue.
    std::vector<GameObject*> tree{&o};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (GameObject* c : tree[i]->children_)
            tree.push_back(c);
    // Marking the whole tree first makes a destroyNow call from a callback on any of these objects
    // return at once.
    for (GameObject* g : tree)
        g->destroying_ = true;
    // The whole tree is disabled before the first onDestroy runs.
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->components_.size(); ++i)
            disableComponent(*g->components_[i]);
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            scheduler_.stopAll(&c);
            // A component whose object was never active had no onCreate, so it gets no onDestroy
            // either.
            if (c.created_ && c.alive()) c.onDestroy();
            c.markDead();
        }
    for (GameObject* g : tree)
        g->kill();
    if (o.parent_) std::erase(o.parent_->children_, &o);
    // Nothing is freed yet, so pointers to these objects and components stay valid until
    // collectGarbage.
    garbage_ = true;
}

void Engine::keepAcrossLoads(GameObject& o) {
    // unloadScene looks only at roots, so a kept object must be one; as a child it would go with
    // its parent.
    if (o.parent_) o.setParent(nullptr);
    o.keepAcrossLoads_ = true;
}

GameObject* Engine::findObject(std::string_view name) const {
    for (auto& o : objects_)
        if (o->alive() && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

// Returns a copy, which lets callers destroy objects while walking it.
std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->alive() && !o->parent_) out.push_back(o.get());
    return out;
}

std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o->alive(); }));
}

void Engine::collectGarbage() {
    if (!garbage_) return;
    garbage_ = false;
    const auto dead = [](Component* c) { return !c->alive(); };
    // The component lists are cleared before the objects are freed, because the test reads each
    // component.
    for (auto* list : {&components_, &updaters_, &lateUpdaters_, &physicsSteppers_})
        std::erase_if(*list, dead);
    std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::runPendingStarts() {
    // Repeats until nothing is queued, so components enabled by an onStart also start in this
    // call.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // A component disabled before its start is dropped here; enableComponent queues it
            // again later.
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            c->onStart();
        }
    }
}

void Engine::notifyEach(std::vector<Component*>& list, void (Component::*notify)(), std::uint8_t unusedBit) {
    // Components added during the pass wait for the next one, as they always have.
    const std::size_t n = list.size();
    // Compacts the list while walking it. With A, B, C, D and B dead, kept ends at 3 and index 3
    // is erased; an E added meanwhile sits at index 4 and moves down behind D.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->alive() || (c->unused_ & unusedBit)) continue;
        // Stored before the call, which may grow the list. Components not live or not started keep
        // their place but are not called.
        list[kept++] = c;
        if (c->live_ && c->started_) (c->*notify)();
    }
    list.erase(list.begin() + std::ptrdiff_t(kept), list.begin() + std::ptrdiff_t(n));
}

void Engine::frame(float unscaledDelta) {
    // With a time scale of 1 and a step of 0.02, the cap of a third of a second allows at most 17
    // physics steps in a frame.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, maxFrameDelta);
    time_.frameCount++;
    time_.unscaledDelta = unscaledDelta;
    time_.frameDelta = unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.time += time_.frameDelta;

    // 1. Input.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->beginFrame();

    // 2. Physics steps.
    runPendingStarts();
    // Unused time carries over. With a step of 0.02, 0.005 left over and a frame of 0.05 make
    // 0.055: two steps run, 0.015 remains, and physicsRemainder becomes 0.75.
    physicsAccumulator_ += time_.frameDelta;
    while (physicsAccumulator_ >= time_.physicsDelta && time_.physicsDelta > 0) {
        physicsAccumulator_ -= time_.physicsDelta;
        time_.inPhysicsStep = true;
        scheduler_.countPhysicsStep();
        notifyEach(physicsSteppers_, &Component::onPhysicsStep, Component::unusedPhysicsStep);
        // Routines waiting for physics resume after the components' onPhysicsStep and before the
        // systems take their step.
        scheduler_.resumePhysicsWaits();
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->physicsStep(time_.physicsDelta);
        time_.physicsTime += time_.physicsDelta;
        time_.inPhysicsStep = false;
    }
    time_.physicsRemainder =
        time_.physicsDelta > 0 ? std::clamp(float(physicsAccumulator_ / time_.physicsDelta), 0.f, 1.f) : 0.f;
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->afterPhysicsSteps();

    // 3. First-frame notifications, then the per-frame pass.
    runPendingStarts();
    notifyEach(updaters_, &Component::onUpdate, Component::unusedUpdate);

    // 4. Routines. 5. Tweens.
    scheduler_.resumeFrameWaits();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->advance();

    // 6. Late pass.
    notifyEach(lateUpdaters_, &Component::onLateUpdate, Component::unusedLateUpdate);

    // 7. Draw.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->draw();

    // 8. End of frame.
    endOfFrame();
}

void Engine::restoreClock(const Clock& clock) {
    time_ = clock.time;
    time_.inPhysicsStep = false;
    // The leftover time is restored too, so later physics steps fall where they would have from
    // the saved clock.
    physicsAccumulator_ = clock.physicsAccumulator;
}

void Engine::endOfFrame() {
    scheduler_.resumeEndOfFrame();
    // Moved out first, so a destroy requested by one of these callbacks waits for the next end of
    // frame.
    auto destroys = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : destroys)
        if (GameObject* o = ref.get()) destroyNow(*o);
    if (pendingScene_) {
        std::string name = std::move(*pendingScene_);
        // Cleared before loading, so a scene requested while this one loads is kept for the next
        // frame.
        pendingScene_.reset();
        loadSceneNow(name);
    }
    collectGarbage();
}

// ---- scenes ------------------------------------------------------------------------------------

bool Engine::loadScene(const std::string& name) {
    if (std::find(sceneList_.begin(), sceneList_.end(), name) == sceneList_.end()) {
        log::error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    // Only notes the request; endOfFrame does the loading. A later request in the same frame
    // replaces this one, and true means accepted, not loaded.
    pendingScene_ = name;
    return true;
}

bool Engine::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneList_.size())) {
        log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the scene list");
        return false;
    }
    return loadScene(sceneList_[static_cast<std::size_t>(buildIndex)]);
}

bool Engine::loadSceneNow(const std::string& name) {
    if (std::find(sceneList_.begin(), sceneList_.end(), name) == sceneList_.end()) {
        log::error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
        return false;
    }
    if (!sceneBuilder_) {
        log::error("Scene '" + name + "' couldn't be loaded: no scene builder is set");
        return false;
    }
    // Built before the unload, so a failure here leaves the running scene untouched.
    std::unique_ptr<Template> scene = sceneBuilder_(name);
    if (!scene) return false; // the builder said why; the running scene stays
    unloadScene();
    activeScene_ = name;
    // The batch holds back onCreate and onEnable until the whole scene exists.
    beginBatch();
    scene->build(*this, nullptr);
    endBatch();
    sceneLoaded.raise(activeScene_);
    return true;
}

void Engine::unloadScene() {
    // Systems are told while the old scene's objects are still alive.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->sceneUnloading();
    for (GameObject* r : roots())
        if (!r->keepAcrossLoads_) destroyNow(*r);
}

// Gives -1 when the active scene is not in the list, as before the first load.
int Engine::activeSceneIndex() const {
    auto it = std::find(sceneList_.begin(), sceneList_.end(), activeScene_);
    return it == sceneList_.end() ? -1 : static_cast<int>(it - sceneList_.begin());
}

} // namespace engine
