/*
 * Binds the level objects to the text names that data uses for them. Each string is paired with a
 * C++ member or enumerator, so renaming a member stops the build here, while changing a string
 * still compiles and breaks data that holds the old name. Odd spellings are therefore part of the
 * data format. registerObjects is the entry point and hands one registry to four helpers, which
 * keep no state of their own.
 */
#include "game/objects/register_objects.h"

#include "engine/content/registry.h"
#include "engine/render/render_codecs.h"
#include "game/objects/attach.h"
#include "game/objects/breakable2d.h"
#include "game/objects/chinampa.h"
#include "game/objects/colliding_child.h"
#include "game/objects/conveyor_belt.h"
#include "game/objects/effects.h"
#include "game/objects/fall_on_step.h"
#include "game/objects/hover.h"
#include "game/objects/lifetimes.h"
#include "game/objects/pushable_audio_controller.h"
#include "game/objects/quicksand.h"
#include "game/objects/spiked_floor.h"
#include "game/objects/spwan_object.h"
#include "game/objects/trampoline.h"
#include "game/objects/wind_force.h"

namespace game {
namespace {
// Each chain opens one component and then adds to it. A member left out of its chain is not
// offered to data under a name here.
void registerPlatforms(engine::TypeRegistry& r) {
    r.component<Attach>("Attach")
        .field("attachFromAbove", &Attach::attachFromAbove)
        .field("attachFromBelow", &Attach::attachFromBelow)
        .field("attachFromLeft", &Attach::attachFromLeft)
        .field("attachFromRight", &Attach::attachFromRight)
        .field("turnOffPlayerGravity", &Attach::turnOffPlayerGravity);
    r.component<FallOnStep>("FallOnStep").field("stepped", &FallOnStep::stepped);
    // "reapearenceTime" and "changeWhenSteped" are spelled alike in the string and the member.
    // Correcting a string means changing the data with it; correcting only the member does not.
    r.component<Chinampa>("Chinampa")
        .field("platform", &Chinampa::platform)
        .field("player", &Chinampa::player)
        .field("chinampaRaider", &Chinampa::chinampaRaider)
        .field("enemy", &Chinampa::enemy)
        .field("sprite", &Chinampa::sprite)
        .field("brokenSprite", &Chinampa::brokenSprite)
        .field("timeToDisappear", &Chinampa::timeToDisappear)
        .field("reapearenceTime", &Chinampa::reapearenceTime)
        .field("changeWhenSteped", &Chinampa::changeWhenSteped)
        .field("initialDelay", &Chinampa::initialDelay)
        .field("initialState", &Chinampa::initialState);
    using EnvMode = Environmental::UpdateMode;
    // The prefix is the scope that declares the enumeration, Environmental and not Hover. Values
    // are listed by text, so each new enumerator needs its own pair here to have a name.
    r.enumeration<EnvMode>("Environmental.UpdateMode",
                           {{"Update", EnvMode::Update}, {"FixedUpdate", EnvMode::FixedUpdate}});
    using Movement = Hover::MovementType;
    r.enumeration<Movement>("Hover.MovementType",
                            {{"Sine", Movement::Sine}, {"PingPong", Movement::PingPong}});
    // Play and Stop are registered as methods, apart from the fields, so they can be reached by
    // name as well.
    r.component<Hover>("Hover")
        .field("playOnAwake", &Hover::playOnAwake)
        .field("updateMode", &Hover::updateMode)
        .field("movementType", &Hover::movementType)
        .field("speed", &Hover::speed)
        .field("variation", &Hover::variation)
        .field("timeBeforeVariation", &Hover::timeBeforeVariation)
        .field("timeAfterVariation", &Hover::timeAfterVariation)
        .field("amplitude", &Hover::amplitude)
        .field("useDirectionFromCenter", &Hover::useDirectionFromCenter)
        .method("Play", &Hover::Play)
        .method("Stop", &Hover::Stop);
    using BeltDirection = ConveyorBelt::Direction;
    // The qualified name matters: WindForce has a Direction too, with other values, and a bare
    // "Direction" would not tell them apart.
    r.enumeration<BeltDirection>("ConveyorBelt.Direction",
                                 {{"Right", BeltDirection::Right}, {"Left", BeltDirection::Left}});
    // Registered without fields: data can name this component but has nothing to set on it here.
    r.component<CollidingChild>("CollidingChild");
    r.component<ConveyorBelt>("ConveyorBelt")
        .field("speed", &ConveyorBelt::speed)
        .field("direction", &ConveyorBelt::direction)
        .field("triggerChild", &ConveyorBelt::triggerChild);
}

void registerFields(engine::TypeRegistry& r) {
    using Wind = WindForce::Direction;
    // The enumerators' numbers are not consecutive (1 for Left, 4 for Rigth), but the pairs tie
    // each text to its enumerator, so the gap does not matter here.
    r.enumeration<Wind>("WindForce.Direction", {{"None", Wind::None},
                                                {"Left", Wind::Left},
                                                {"Rigth", Wind::Rigth},
                                                {"LeftNone", Wind::LeftNone},
                                                {"RigthNone", Wind::RigthNone}});
    // "directions" is a list, so one zone can be given several modes; WindForce::Force settles
    // which one prevails. coroutine and flagEnter are public as well but stay out, being run-time
    // state.
    r.component<WindForce>("WindForce")
        .field("sfxBox", &WindForce::sfxBox)
        .field("directions", &WindForce::directions)
        .field("area", &WindForce::area)
        .field("force", &WindForce::force)
        .field("intervalo", &WindForce::intervalo)
        .field("windParticle", &WindForce::windParticle)
        .field("windParticleBig", &WindForce::windParticleBig)
        .field("flip", &WindForce::flip)
        .method("Force", &WindForce::Force);
    // The animator's trigger name is a constant in Trampoline, so only the impulse and the
    // animator reference are open to data.
    r.component<Trampoline>("Trampoline")
        .field("force", &Trampoline::force)
        .field("animator", &Trampoline::animator);
    // inside_ and entries_ are private results of play; they leave the object through its
    // run-state writer, not through this registry.
    r.component<Quicksand>("Quicksand").field("jumpForceMultiplier", &Quicksand::jumpForceMultiplier);
}

void registerBreakables(engine::TypeRegistry& r) {
    using Method = Breakable2D::BreakageMethod;
    // How a block breaks and what happens to it afterwards are separate enumerations, giving 3 x 2
    // = 6 possible pairs.
    r.enumeration<Method>(
        "Breakable2D.BreakageMethod",
        {{"Animation", Method::Animation}, {"Physics", Method::Physics}, {"Particle", Method::Particle}});
    using After = Breakable2D::AfterBreaking;
    r.enumeration<After>("Breakable2D.AfterBreaking",
                         {{"Destroy", After::Destroy}, {"Disable", After::Disable}});
    r.component<Breakable2D>("Breakable2D")
        .field("breakageMethod", &Breakable2D::breakageMethod)
        .field("myAnim", &Breakable2D::myAnim)
        .field("myCollider", &Breakable2D::myCollider)
        .field("myRenderers", &Breakable2D::myRenderers)
        .field("containedCollectible", &Breakable2D::containedCollectible)
        .field("breakageParticle", &Breakable2D::breakageParticle)
        .field("afterBreaking", &Breakable2D::afterBreaking)
        .method("Break", &Breakable2D::Break);
    r.component<SpikedFloor>("SpikedFloor").field("damage", &SpikedFloor::damage);
}

void registerEffects(engine::TypeRegistry& r) {
    // With the class defaults, a spwanTime of 0 and a spawnDelay of 1, the first spawn has no set
    // delay and later ones come a second apart.
    r.component<SpwanObject>("SpwanObject")
        .field("spawnee", &SpwanObject::spawnee)
        .field("stopSpawning", &SpwanObject::stopSpawning)
        .field("spwanTime", &SpwanObject::spwanTime)
        .field("spawnDelay", &SpwanObject::spawnDelay);
    r.component<DestroyObject>("DestroyObject").field("timeToDie", &DestroyObject::timeToDie);
    // "isOverride" is a field and "Override" a method; they are two separate entries.
    r.component<AutoShutdownGameObject>("AutoShutdownGameObject")
        .field("timeToLive", &AutoShutdownGameObject::timeToLive)
        .field("isOverride", &AutoShutdownGameObject::isOverride)
        .method("Override", &AutoShutdownGameObject::Override);
    r.component<ParticlesAutoShutDown>("ParticlesAutoShutDown")
        .field("ps", &ParticlesAutoShutDown::ps)
        .field("kill", &ParticlesAutoShutDown::kill);
    r.component<DestroyParticle>("DestroyParticle").field("vfxImpact", &DestroyParticle::vfxImpact);
    r.component<SandParticle>("SandParticle")
        .field("sandParticle", &SandParticle::sandParticle)
        .field("offset", &SandParticle::offset);
    r.component<SwitchBackGroung>("SwitchBackGroung")
        .field("backgroundA", &SwitchBackGroung::backgroundA)
        .field("backgroundB", &SwitchBackGroung::backgroundB)
        .method("SwitchBG", &SwitchBackGroung::SwitchBG);
    r.component<CustomImageEffect>("CustomImageEffect")
        .field("shader", &CustomImageEffect::shader)
        .field("color", &CustomImageEffect::color)
        .field("amount", &CustomImageEffect::amount);
    // Only the threshold is registered. touchDistance is a constant shared by the class, and the
    // members marked as run time are left out although they are public.
    r.component<PushableAudioController>("PushableAudioController")
        .field("minYVelocity", &PushableAudioController::minYVelocity);
}
} // namespace

// A new object type must be added to a helper called from here, or this function will not register
// its name.
void registerObjects(engine::TypeRegistry& registry) {
    registerPlatforms(registry);
    registerFields(registry);
    registerBreakables(registry);
    registerEffects(registry);
}

} // namespace game
