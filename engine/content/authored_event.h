#pragma once
// A list of calls written in data: target object, component type, operation name, optional argument.
// Data never runs code: it can only name operations a component type registered.
//
//   "onEnter": [{"object": "Door", "component": "Door", "method": "Open"},
//               {"object": "Lamp", "component": "Light", "method": "SetIntensity", "arg": 0.5}]
#include "engine/content/registry.h"
#include "engine/core/event.h"

#include <string>
#include <vector>

namespace engine {

class AuthoredEvent {
  public:
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string method;
        CallArg arg;
        const TypeInfo* type = nullptr;
        const MethodInfo* op = nullptr;
    };

    // Runs each call in order; calls whose target is gone or inactive are skipped.
    void invoke() const;
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    std::vector<Call>& calls() { return calls_; }

  private:
    std::vector<Call> calls_;
};

template <> struct FieldCodec<AuthoredEvent> {
    static void read(const Json& j, AuthoredEvent& out, LoadContext& ctx);
};

// A component's own event (a button's onClick) can be bound to authored calls too: they are added
// as one listener.
template <> struct FieldCodec<Event<>> {
    static void read(const Json& j, Event<>& out, LoadContext& ctx) {
        auto calls = std::make_shared<AuthoredEvent>();
        FieldCodec<AuthoredEvent>::read(j, *calls, ctx);
        out.add([calls] { calls->invoke(); });
    }
};

} // namespace engine
