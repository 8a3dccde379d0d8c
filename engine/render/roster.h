#pragma once
// The enabled components of one kind, in the order they were enabled. Drawing walks these lists
// instead of searching every component of the scene each frame.
#include "engine/core/component.h"

#include <algorithm>
#include <vector>

namespace engine {

class Engine;

template <class T> class Roster {
  public:
    static void add(T* c) { list().push_back(c); }
    static void remove(T* c) { std::erase(list(), c); }
    // Those of one engine that are enabled on an active object.
    static std::vector<T*> of(const Engine& e) {
        std::vector<T*> out;
        for (T* c : list())
            if (&c->engine() == &e && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }

  private:
    static std::vector<T*>& list() {
        static std::vector<T*> l;
        return l;
    }
};

// A component that puts itself on its kind's roster while enabled.
template <class T> class Rostered : public Component {
  public:
    void onEnable() override { Roster<T>::add(static_cast<T*>(this)); }
    void onDisable() override { Roster<T>::remove(static_cast<T*>(this)); }
};

} // namespace engine
