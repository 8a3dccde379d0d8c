/*
 * Runs the breaking of an object from the hit to its removal. Break starts a routine for the
 * chosen method; the routine turns the collider off, waits for the animation or the particles, and
 * hands over to ManageAfterBreakage. A deactivated object stays subscribed to the player's revive
 * event, which shows and activates it again, and onEnable then restores the collider.
 */
#include "game/objects/breakable2d.h"

#include "engine/content/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "game/player/player.h"

namespace game {

void Breakable2D::onCreate() {
    // Subscribed from creation to destruction rather than per enabling, because a deactivated
    // breakable has to hear the revive.
    revive_ = Player::OnRevive_Event.add([this] { SetMyselfActive(); }, this);
}

void Breakable2D::onDestroy() {
    Player::OnRevive_Event.remove(revive_);
    engine::runStateWriters().remove(stateWriter_);
}

void Breakable2D::onEnable() {
    if (myCollider) myCollider->setEnabled(true);
    // The writer stays registered while the object is inactive, which is how "broken" can be
    // reported as true. Enabling again therefore drops the old writer before adding one, or two
    // would write the same entry.
    engine::runStateWriters().remove(stateWriter_);
    stateWriter_ = engine::runStateWriters().add(
        [this](engine::Json& s) {
            s["objects"]["breakable"][gameObject().name] = {{"broken", !gameObject().activeInHierarchy()},
                                                            {"breaks", breaks_}};
        },
        this);
}

void Breakable2D::Break() {
    engine::log::message("Crack!");
    ++breaks_;
    if (breakageMethod == BreakageMethod::Particle)
        breakage_cr = startRoutine(ParticleBreakage());
    else if (breakageMethod == BreakageMethod::Animation)
        breakage_cr = startRoutine(WaitForBreakAnimation());
    // The collectible appears at once, without waiting for the animation or particles to finish.
    if (containedCollectible) engine().instantiate(*containedCollectible.get(), transform().position());
}

engine::Routine Breakable2D::WaitForBreakAnimation() {
    if (myCollider) myCollider->setEnabled(false);
    if (!myAnim) {
        engine::log::error("Breakable2D " + gameObject().name + ": the Animation method needs myAnim");
        co_return;
    }
    myAnim->SetTrigger(break_trigger);
    // The trigger may not have changed the state yet, so the routine first waits to enter the
    // tagged state and then to leave it. The second wait alone could end before the animation
    // began.
    co_await engine::waitUntil([this] { return myAnim && myAnim->stateTag() == break_animTag; });
    co_await engine::waitWhile([this] { return myAnim && myAnim->stateTag() == break_animTag; });
    ManageAfterBreakage();
}

engine::Routine Breakable2D::ParticleBreakage() {
    if (myCollider) myCollider->setEnabled(false);
    SetRenderers(false);
    if (breakageParticle) {
        engine::GameObject* burst = engine().instantiate(*breakageParticle.get(), transform().position());
        if (burst) {
            burst->setActive(true);
            if (auto* ps = burst->getComponentInChildren<engine::ParticleSystem>()) ps->play();
            // The burst may be destroyed by something else during the wait, so it is held by a
            // reference that can be tested afterwards.
            engine::Ref<engine::GameObject> held = burst;
            co_await engine::waitSeconds(particleLifetime);
            if (held) engine().destroy(*held);
            engine::log::message("DestroyParticle");
        }
    }
    // Reached immediately when no particle effect is set, otherwise after particleLifetime, during
    // which the object is hidden but still active.
    ManageAfterBreakage();
}

void Breakable2D::ManageAfterBreakage() {
    if (afterBreaking == AfterBreaking::Disable)
        gameObject().setActive(false);
    else
        engine().destroy(gameObject());
}

// A revived breakable shows its art again along with its collider, so a particle-broken one is
// never an invisible target.
void Breakable2D::SetMyselfActive() {
    SetRenderers(true);
    gameObject().setActive(true);
}

void Breakable2D::SetRenderers(bool on) {
    for (auto& r : myRenderers)
        if (r) r->setEnabled(on);
}

} // namespace game
