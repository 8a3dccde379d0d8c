/*
 * Moves the grounded player along whichever belt is current. The trigger child's events set and
 * clear currentBelt, which the belts share, and each belt's physics step acts only when it finds
 * itself there. StartUp prepares the ray masks after a delay, and nothing is moved until it has
 * set started. Enabling and disabling pair up the toggle, state writer and trigger subscriptions.
 */
#include "game/objects/conveyor_belt.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"
#include "game/foundation/global_values.h"
#include "game/player/player.h"

namespace game {
namespace {
bool isPlayer(const engine::Component* other) {
    return other && other->gameObject().tag == GlobalValues::player_tag;
}
} // namespace

void ConveyorBelt::onEnable() {
    toggle_ = OnToggle.add([this](bool on) { ToggleSelf(on); }, this);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) {
            s["objects"]["belt"][gameObject().name] = {{"carried", carried_},
                                                       {"current", currentBelt.get() == this}};
        },
        this);
    // Checked after the toggle and state writer are registered, so a belt without a trigger child
    // still has those two, and onDisable removes them before its own check.
    if (!triggerChild) {
        engine::log::error("ConveyorBelt " + gameObject().name + ": triggerChild is not set");
        return;
    }
    enter_ = triggerChild->EnterChild2D.add([this](engine::Component* o) { PlayerEnter(o); }, this);
    stay_ = triggerChild->StayChild2D.add([this](engine::Component* o) { PlayerStay(o); }, this);
    exit_ = triggerChild->ExitChild2D.add([this](engine::Component* o) { PlayerExit(o); }, this);
}

void ConveyorBelt::onDisable() {
    OnToggle.remove(toggle_);
    engine::runStateWriters().remove(stateWriter_);
    if (!triggerChild) return;
    triggerChild->EnterChild2D.remove(enter_);
    triggerChild->StayChild2D.remove(stay_);
    triggerChild->ExitChild2D.remove(exit_);
}

void ConveyorBelt::onStart() {
    startRoutine(StartUp());
}

engine::Routine ConveyorBelt::StartUp() {
    co_await engine::waitSeconds(startDelay);
    initialSpeed = speed;
    // A mask of zero or less counts as unset and is built from the layer number. Layers 3 and 5
    // give 8 and 32, which combine to 40.
    if (fallPreventerMask <= 0) fallPreventerMask = 1 << fallPreventerLayer;
    if (wallMask <= 0) wallMask = 1 << wallLayer;
    if (!combinedMaskIsSet) {
        combinedMask = fallPreventerMask | wallMask;
        combinedMaskIsSet = true;
    }
    started = true;
}

engine::Vec3 ConveyorBelt::UpperCorner() {
    // Looked up on first use and kept. Without a box the belt's own position stands in for the
    // corner.
    if (!boxCollider) boxCollider = gameObject().getComponent<engine::BoxCollider2D>();
    if (!boxCollider) {
        engine::log::error("ConveyorBelt " + gameObject().name + ": no BoxCollider2D on the belt");
        return transform().position();
    }
    return {boxCollider->bounds().max, transform().position().z};
}

void ConveyorBelt::PlayerEnter(engine::Component* other) {
    if (!isPlayer(other) || !Player::Instance) return;
    // Raised even for a player still in the air, whereas becoming the current belt requires being
    // grounded.
    OnInstanceContact.raise(true, UpperCorner());
    if (!Player::Instance->GetIsGrounded()) return;
    currentBelt = this;
    engine::log::message("Current belt is " + gameObject().name);
}

void ConveyorBelt::PlayerStay(engine::Component* other) {
    // Catches a player who entered the trigger in the air and landed later, which PlayerEnter
    // alone would miss.
    if (isPlayer(other) && Player::Instance && Player::Instance->GetIsGrounded()) currentBelt = this;
}

void ConveyorBelt::PlayerExit(engine::Component* other) {
    // Where belts overlap, leaving one must not clear another that has already become current.
    if (!isPlayer(other) || currentBelt.get() != this) return;
    engine::log::message("Exited " + gameObject().name);
    currentBelt = nullptr;
    OnInstanceContact.raise(false, UpperCorner());
}

void ConveyorBelt::onPhysicsStep() {
    if (!started || currentBelt.get() != this || !Player::Instance) return;
    Player& player = *Player::Instance;
    const engine::Vec2 along = GetVectorDirection() * speed;
    const engine::Vec3 from = player.transform().position();
    auto& physics = engine::PhysicsSystem::of(engine());
    // A wall or fall preventer ahead stops the carrying. A zero-length direction gives the ray
    // nowhere to point, so the test is skipped then.
    if (glm::length(along) > 0 &&
        physics.raycast3D(from, engine::Vec3(along, 0), raycastDist, std::uint32_t(combinedMask)))
        return;
    if (!player.GetIsGrounded()) return;
    // With a unit direction, a speed of 2 and a physics step of 0.02 seconds, the player moves
    // 0.04 units per step.
    const engine::Vec2 step = GetVectorDirection() * engine().time().physicsDelta * speed;
    player.Displace(step);
    // Signed and horizontal only, so opposite movements cancel out and vertical ones are not
    // counted.
    carried_ += step.x;
}

} // namespace game
