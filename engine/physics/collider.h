#pragma once
// What the 2D and 3D colliders share: the trigger flag, an identity for pairing, and a generation
// that lets contact notifications found before a collider was switched off be dropped.
#include "engine/core/component.h"

#include <cstdint>

namespace engine {

class Collider : public Component {
  public:
    bool isTrigger = false;

    // The other object whose components also hear this collider's contacts (the object that holds
    // the body it belongs to), or null.
    virtual GameObject* bodyObject() const { return nullptr; }

    std::uint32_t id() const { return id_; }
    // Changes every time the collider is switched on or off.
    std::uint32_t generation() const { return generation_; }

  protected:
    Collider();
    void nextGeneration() { ++generation_; }

  private:
    std::uint32_t id_;
    std::uint32_t generation_ = 0;
};

} // namespace engine
