/*
 * Describes the animation records to the type registry and resolves frame events while content is
 * read. An event's component and method names become pointers here, so playback calls the
 * operation without a lookup by name. The checks on controllers and overrides report names that
 * lead nowhere, which the playback code would otherwise pass over in silence.
 */
#include "engine/anim/register_anim.h"

#include "engine/anim/anim_codecs.h"
#include "engine/anim/animator.h"
#include "engine/render/render_codecs.h"

namespace engine {

void FieldCodec<AnimEvent>::read(const Json& j, AnimEvent& out, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("frame") || !j.contains("component") || !j.contains("method")) {
        ctx.error("an animation event needs \"frame\", \"component\" and \"method\"");
        return;
    }
    {
        // The inner block ends the "frame" position before "component" begins, so a later error is
        // not reported as lying inside "frame".
        auto s = ctx.at("frame");
        FieldCodec<int>::read(j["frame"], out.frame, ctx);
    }
    auto s = ctx.at("component");
    FieldCodec<std::string>::read(j["component"], out.component, ctx);
    FieldCodec<std::string>::read(j["method"], out.method, ctx);
    out.type = ctx.registry().find(out.component);
    // A type that cannot be added to an object is refused like an unknown one, as no object could
    // carry it.
    if (!out.type || !out.type->addTo) {
        ctx.error("unknown component type '" + out.component + "'");
        return;
    }
    auto m = out.type->methods.find(out.method);
    // Events pass no arguments, so an operation that takes one is refused. The type is already set
    // by then but op stays null, and Animator::fire skips such an event.
    if (m == out.type->methods.end() || m->second.arg != ArgKind::None) {
        ctx.error("the component " + out.component + " has no operation '" + out.method +
                  "' without arguments");
        return;
    }
    // Points into the registered type's own method table, so that entry has to outlive every event
    // read.
    out.op = &m->second;
}

void registerAnim(TypeRegistry& registry) {
    registry.component<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("overrideController", &Animator::overrideController)
        .field("spriteRenderer", &Animator::spriteRenderer)
        .field("image", &Animator::image)
        .field("speed", &Animator::speed);
    registry.record<AnimClip>("AnimClip")
        .field("name", &AnimClip::name)
        .field("frames", &AnimClip::frames)
        .field("frameRate", &AnimClip::frameRate)
        .field("loop", &AnimClip::loop)
        .field("events", &AnimClip::events);
    registry.record<AnimTransition>("AnimTransition")
        .field("to", &AnimTransition::to)
        .field("trigger", &AnimTransition::trigger)
        .field("hasExitTime", &AnimTransition::hasExitTime)
        .field("exitTime", &AnimTransition::exitTime)
        .field("canTransitionToSelf", &AnimTransition::canTransitionToSelf);
    registry.record<AnimState>("AnimState")
        .field("name", &AnimState::name)
        .field("tag", &AnimState::tag)
        .field("clip", &AnimState::clip)
        .field("speed", &AnimState::speed)
        .field("transitions", &AnimState::transitions);
    registry.record<AnimatorController>("AnimatorController")
        .field("entry", &AnimatorController::entry)
        .field("states", &AnimatorController::states)
        .field("anyState", &AnimatorController::anyState)
        .field("clips", &AnimatorController::clips)
        .check([](const AnimatorController& c, LoadContext& ctx) {
            if (c.states.empty()) ctx.error("a controller needs at least one state");
            // An empty entry is valid, because the state machine then starts in the first state.
            if (!c.entry.empty() && c.stateIndex(c.entry) < 0)
                ctx.error("the entry state '" + c.entry + "' does not exist");
            auto checkTo = [&](const AnimTransition& t) {
                // At run time a transition to an unknown state is just skipped, so this is where a
                // misspelt target shows up.
                if (c.stateIndex(t.to) < 0)
                    ctx.error("a transition goes to '" + t.to + "', which is not a state");
            };
            for (const auto& t : c.anyState)
                checkTo(t);
            for (const auto& s : c.states) {
                // A state without a clip would show no frame and count as played through at once.
                if (!c.clip(s.clip))
                    ctx.error("the state '" + s.name + "' plays '" + s.clip + "', which is not a clip");
                for (const auto& t : s.transitions)
                    checkTo(t);
            }
        });
    registry.record<AnimatorOverride>("AnimatorOverride")
        .field("base", &AnimatorOverride::base)
        .field("clips", &AnimatorOverride::clips)
        .check([](const AnimatorOverride& o, LoadContext& ctx) {
            // Without a base there are no clip names to compare with.
            if (!o.base) return;
            for (const auto& c : o.clips)
                if (!o.base->clip(c.name))
                    ctx.error("the override replaces '" + c.name + "', which its base does not have");
        });
}

} // namespace engine
