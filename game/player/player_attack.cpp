/*
 * Turns a button press into a short-lived hitbox or a conversation. Attack asks CheckForNpc first,
 * then checks that striking is allowed, takes a hitbox from the pool for ground or air, places it
 * and starts two timers: DeactivateLater ends the strike, Cooldown spaces the strikes. A pooled
 * object counts as free while it is inactive, so ending a strike also returns its hitbox.
 * CheckForNpcLoop runs beside this from onEnable with the same probe, so the talk icon and the
 * talk action find characters by one rule.
 */
#include "game/player/player_attack.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/global_values.h"
#include "game/foundation/layers.h"
#include "game/foundation/talker.h"
#include "game/player/hitbox.h"
#include "game/player/player.h"

namespace game {

void PlayerAttack::SetPlayer(Player* _player) {
    player = _player;
}

void PlayerAttack::onEnable() {
    startRoutine(CheckForNpcLoop());
}

// The ray starts at the player's position, goes the way the player faces and tests the NPC layer
// alone, so objects on other layers neither block it nor count.
Talker* PlayerAttack::CheckForNpc() const {
    if (!player) return nullptr;
    const engine::Vec2 ahead(player->GetFacingSide() ? 1.f : -1.f, 0.f);
    auto& physics = engine::PhysicsSystem::of(engine());
    auto hit = physics.raycast(engine::Vec2(transform().position()), ahead, hitboxOffset.x,
                               maskOf(GameLayers::of(physics.settings()).npc));
    return hit ? hit->object->getComponent<Talker>() : nullptr;
}

engine::Routine PlayerAttack::CheckForNpcLoop() {
    // Keeps running while attacking is forbidden (stealth rooms) but probes only while it is allowed, so
    // the talk icons come back after such a room.
    while (true) {
        // The character found is held across the wait, so the icon hidden afterwards is the one
        // that was shown, even if the player has turned away; it is tested again because it may be
        // gone by then.
        engine::Ref<Talker> shown = active ? CheckForNpc() : nullptr;
        if (shown) shown->ToggleTalkIcon(true);
        co_await engine::waitSeconds(0.2f);
        if (shown) shown->ToggleTalkIcon(false);
    }
}

// Null when every hitbox is in use, which makes the callers add one. With the default 0.5 s
// lifetime and 0.15 s cool-down, strikes at 0, 0.15, 0.3 and 0.45 s overlap, so steady striking
// grows a pool to about four.
engine::GameObject* PlayerAttack::GetAvailableHitbox(HitboxType _hitboxType) const {
    const auto& pool = _hitboxType == HitboxType::Ground ? groundHitboxPool : aerialHitboxPool;
    for (const auto& h : pool)
        if (h && !h->activeSelf()) return h.get();
    return nullptr;
}

engine::GameObject* PlayerAttack::TakeGroundHitbox() {
    if (engine::GameObject* free = GetAvailableHitbox(HitboxType::Ground)) {
        free->setActive(true);
        return free;
    }
    if (!hitboxPrefab) return nullptr;
    engine::GameObject* made = engine().instantiate(*hitboxPrefab.get(), &gameObject());
    if (!made) return nullptr;
    if (auto* box = made->getComponent<engine::BoxCollider2D>()) box->size = hitboxSize;
    groundHitboxPool.emplace_back(made);
    return made;
}

engine::GameObject* PlayerAttack::TakeAerialHitbox() {
    engine::GameObject* h = GetAvailableHitbox(HitboxType::Aerial);
    if (h) {
        h->setActive(true);
    } else {
        if (!aerialHitboxPrefab) return nullptr;
        h = engine().instantiate(*aerialHitboxPrefab.get(), &gameObject());
        if (!h) return nullptr;
        auto* polygon = h->getComponent<engine::PolygonCollider2D>();
        // Captured once, before the first rewrite below; scaling a hitbox's current points would
        // enlarge them again at each reuse.
        if (!originalAerialHitboxColliderPoints && polygon)
            originalAerialHitboxColliderPoints = polygon->points;
        aerialHitboxPool.emplace_back(h);
    }
    // Always from the captured shape, mirrored about the player's vertical axis when facing left.
    auto* polygon = h->getComponent<engine::PolygonCollider2D>();
    // With the default size 3 and no offset, a point (0.5, 0.2) becomes (1.5, 0.6) facing right
    // and (-1.5, 0.6) facing left.
    if (polygon && originalAerialHitboxColliderPoints) {
        const float s = player && player->GetFacingSide() ? 1.f : -1.f;
        std::vector<engine::Vec2> points;
        for (engine::Vec2 p : *originalAerialHitboxColliderPoints)
            points.emplace_back(aerialHitboxOffset.x * s + aerialHitboxSize.x * p.x * s,
                                p.y * aerialHitboxSize.y + aerialHitboxOffset.y);
        polygon->points = std::move(points);
    }
    return h;
}

void PlayerAttack::Attack() {
    // Comes before the test of active, so talking works where striking is forbidden.
    if (Talker* speaker = CheckForNpc()) {
        speaker->Open();
        return;
    }
    if (!active || coolingDown || !player || player->GetIsStunned()) return;
    const engine::Vec3 here = transform().position();
    engine::Vec3 target = here;
    engine::GameObject* hitbox = nullptr;
    if (player->GetIsGrounded()) {
        hitbox = TakeGroundHitbox();
        const float side = player->GetFacingSide() ? 1.f : -1.f;
        target += engine::Vec3(hitboxOffset.x * side, hitboxOffset.y, 0);
    } else {
        // The target stays at the player's position here, because the aerial offset is already in
        // the polygon's points.
        hitbox = TakeAerialHitbox();
    }
    if (!hitbox) return;
    hitbox->transform().setPosition(target);
    hitbox->transform().setRotation(0);
    if (auto* h = hitbox->getComponent<Hitbox>())
        h->SetTagsToHit({GlobalValues::enemy_tag, GlobalValues::breakable_tag});
    player->OnAttackPerformed();
    // The template's picture only helps to place it in the editor.
    if (auto* mesh = hitbox->getComponent<engine::SpriteRenderer>()) mesh->visible = showHitboxes;
    startRoutine(DeactivateLater(hitbox));
    AudioManager::PlaySFX(ClipId::Swing);
    cooldown_cr = startRoutine(Cooldown());
}

engine::Routine PlayerAttack::DeactivateLater(engine::Ref<engine::GameObject> _hitbox) {
    co_await engine::waitSeconds(hitboxLifetime);
    if (_hitbox) _hitbox->setActive(false);
}

engine::Routine PlayerAttack::Cooldown() {
    coolingDown = true;
    co_await engine::waitSeconds(cooldownTime);
    coolingDown = false;
}

} // namespace game
