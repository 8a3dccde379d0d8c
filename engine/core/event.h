#pragma once
// Multicast callbacks. Listeners run synchronously in subscription order. A listener added during a
// raise is first called by the next raise; one removed during a raise is not called after its removal.
// A listener owned by an object is dropped once that object is destroyed.
#include "engine/core/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args> class Event {
  public:
    using Fn = std::function<void(Args...)>;

    ListenerId add(Fn fn, const Object* owner = nullptr) {
        auto l = std::make_shared<Listener>();
        l->id = ++nextId_;
        l->fn = std::move(fn);
        l->owned = owner != nullptr;
        if (owner) l->owner = owner->lifetime();
        listeners_.push_back(std::move(l));
        return listeners_.back()->id;
    }

    void remove(ListenerId id) {
        for (auto& l : listeners_)
            if (l->id == id && !l->removed) {
                l->removed = true;
                break;
            }
        compact();
    }

    void clear() {
        for (auto& l : listeners_)
            l->removed = true;
        compact();
    }

    // True when someone is listening (events with no listener are not raised).
    bool hasListeners() const {
        for (const auto& l : listeners_)
            if (l->live()) return true;
        return false;
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& l : listeners_)
            n += l->live() ? 1 : 0;
        return n;
    }

    void raise(Args... args) {
        const std::size_t n = listeners_.size();
        ++raising_;
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
            std::shared_ptr<Listener> l = listeners_[i]; // keeps it alive if removed meanwhile
            if (l->live()) l->fn(args...);
        }
        --raising_;
        compact();
    }

  private:
    struct Listener {
        ListenerId id = 0;
        Fn fn;
        bool owned = false;
        bool removed = false;
        std::weak_ptr<const void> owner;
        bool live() const { return !removed && (!owned || !owner.expired()); }
    };

    void compact() {
        if (raising_ == 0) std::erase_if(listeners_, [](const auto& l) { return !l->live(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 0;
    int raising_ = 0;
};

} // namespace engine
