/*
 * Spawns sand, swaps backgrounds and fills in a screen material, as three unrelated components.
 */
#include "game/objects/effects.h"

#include "engine/core/engine.h"

namespace game {

void SandParticle::Burst(const engine::Contact& contact) {
    if (!sandParticle || !contact.otherObject) return;
    // The burst takes its x from the object crossing the zone and its height from the zone itself.
    const engine::Vec3 at{contact.otherObject->transform().position().x, transform().position().y + offset,
                          0};
    if (engine::GameObject* o = engine().instantiate(*sandParticle.get(), at))
        o->transform().setRotation(transform().rotation());
}

void SwitchBackGroung::SwitchBG() {
    // Background A alone decides, so two that start in the same state are opposites after one
    // call.
    const bool showA = !(backgroundA && backgroundA->activeSelf());
    if (backgroundA) backgroundA->setActive(showA);
    if (backgroundB) backgroundB->setActive(!showA);
}

void CustomImageEffect::onEnable() {
    // Copied before the base class enables the effect, so it starts with a complete material.
    // Later changes to these fields reach the material at the next enabling.
    material.shader = shader;
    material.setColor("_Color", color);
    material.setFloat("_Amount", amount);
    ScreenEffect::onEnable();
}

} // namespace game
