#pragma once
// A 2D physics body. The colliders on its object and on its children (down to the next body) make
// one compound body. The fields are read before every step, so changing one takes effect then.
//
// The body and its object's transform mirror each other: after each step the body's pose is written
// to the transform; a transform changed by anything else (a parent that moved, game code) moves the
// body there before the next step, as `setPosition` does.
//
// Physics steps come at their own fixed rate, not once per drawn frame. With interpolation on, the body
// is drawn between its last two step poses, blended by how far the frame's time has run into the next
// step, so it moves on every frame at any frame rate; the transform and everything that reads it keep
// the true pose. Only the position is blended. A body put somewhere by its transform is drawn there
// at once; one moved by setPosition (a walk) glides like one moved by the solver.
//
// Sleep is the game's, not an automatic one: `sleep()` stops the body and drops its velocity, and
// it rests, even in mid-air, until an impulse, a force, a teleport or a moving body touching it
// wakes it.
#include "engine/core/component.h"
#include "engine/core/math.h"

#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class World2D;

enum class BodyType { Dynamic, Kinematic, Static };
enum class RigidbodyInterpolation { None, Interpolate };

class Rigidbody2D : public Component {
  public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1; // whatever the colliders' sizes
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

    Vec2 position() const;
    // Moves the body there at once and wakes it; the solver then pushes it out of anything it
    // overlaps, and its contacts are updated in the next step.
    void setPosition(Vec2 position);
    float rotation() const; // degrees
    void setRotation(float degrees);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const; // degrees per second
    void setAngularVelocity(float degreesPerSecond);

    // Adds impulse / mass to the velocity at once (dynamic bodies only), waking the body.
    void addImpulse(Vec2 impulse);
    // Pushes the body during the next step (dynamic bodies only), waking it.
    void addForce(Vec2 force);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class World2D;

    struct Applied {
        BodyType bodyType;
        float mass;
        bool fixedRotation;
    };

    // Hands changed fields to the body.
    void applyFields();
    void applyMass();
    // Mirrors the body's pose into the transform after a step.
    void writePose();
    // Keeps the pose of the step just taken (and the one before it) for drawing.
    void recordStepPose();
    // Starts the drawn motion afresh from where the body is now (a teleport).
    void restartDrawnMotion();
    // Puts the drawn pose between the last two step poses, at `remainder` of the way.
    void placeDrawnPose(float remainder);

    World2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Applied applied_{};
    std::uint64_t syncedVersion_ = 0; // the transform's world version the body last agreed with
    Vec2 previousStepPose_{0, 0};
    Vec2 lastStepPose_{0, 0};
};

} // namespace engine
