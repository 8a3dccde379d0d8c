#pragma once
// Animation controllers as data: states that play clips of sprite frames, and the transitions between
// them on triggers or when a clip has played far enough.
#include "engine/content/references.h"
#include "engine/render/sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct MethodInfo;
struct TypeInfo;

// An operation called when a clip reaches a frame: `{"frame": 5, "component": "PlayerAnimations",
// "method": "FinishAttackAnimation"}`.
struct AnimEvent {
    int frame = 0;
    std::string component;
    std::string method;
    const TypeInfo* type = nullptr; // resolved when the file is read
    const MethodInfo* op = nullptr;
};

struct AnimClip {
    std::string name;
    std::vector<Sprite> frames; // named in data by art name ("player/female/walk/0")
    float frameRate = 12;
    bool loop = true;
    std::vector<AnimEvent> events;

    float length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.f; }
};

struct AnimTransition {
    std::string to;
    std::string trigger;      // empty: no trigger needed
    bool hasExitTime = false; // wait until the clip has played `exitTime` of its length
    float exitTime = 1;       // normalized: 1 = once through
    bool canTransitionToSelf = false;
};

struct AnimState {
    std::string name;
    std::string tag;
    std::string clip;
    float speed = 1;
    std::vector<AnimTransition> transitions;
};

struct AnimatorController {
    std::string entry; // the state played first (the first state when empty)
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState; // tried before the current state's own
    std::vector<AnimClip> clips;

    const AnimClip* clip(const std::string& name) const;
    int stateIndex(const std::string& name) const;
};

// The same graph with some clips replaced (another protagonist, a sword).
struct AnimatorOverride {
    RecordRef<AnimatorController> base; // the controller it overrides
    std::vector<AnimClip> clips;        // each replaces the base clip of the same name
};

// A controller with an override's clips applied.
std::shared_ptr<const AnimatorController> applyOverride(const AnimatorController& base,
                                                        const AnimatorOverride& o);

} // namespace engine
