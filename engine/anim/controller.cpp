/*
 * Looks up clips and states by name and builds overridden controllers. Searches are linear and the
 * first match wins.
 */
#include "engine/anim/controller.h"

namespace engine {

const AnimClip* AnimatorController::clip(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

int AnimatorController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> applyOverride(const AnimatorController& base,
                                                        const AnimatorOverride& o) {
    // The replacements go into a copy, so other users of the shared base keep their clips;
    // unmatched names change nothing.
    auto out = std::make_shared<AnimatorController>(base);
    for (const auto& replacement : o.clips)
        for (auto& c : out->clips)
            if (c.name == replacement.name) c = replacement;
    return out;
}

} // namespace engine
