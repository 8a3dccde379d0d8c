/*
 * Holds the shared names as compile-time constants in two forms: plain text for tags, animation
 * states, save keys and scene names, and integer ids made by engine::nameId for animation triggers
 * and the material property. Every member is static, so callers read them through the type and no
 * object is needed.
 */
#pragma once
// The tags, animation names, save-key and scene-name fragments every part of the game
// shares, so no other file spells them itself.
#include "engine/core/name_id.h"

namespace game {

struct GlobalValues {
    GlobalValues() = delete;

    // Tags.
    static constexpr const char* player_tag = "Player";
    // Tags are compared whole, so an object tagged "PlayerHurtbox" neither ends a level through
    // SceneController nor passes TriggerEvent's default "Player" filter.
    static constexpr const char* playerHurtbox_tag = "PlayerHurtbox";
    static constexpr const char* enemy_tag = "Enemy";
    static constexpr const char* breakable_tag = "Breakable";
    static constexpr const char* object_tag = "Object";

    static constexpr const char* facingPointer_name = "FacingPointer";

    // Player animation states and triggers.
    static constexpr const char* walk_animState = "Walk";
    static constexpr const char* attack_animState = "Attack";
    static constexpr const char* airAttack_animState = "AirAttack";
    static constexpr const char* jump_animState = "Jump";
    static constexpr const char* fall_animState = "Fall";

    // Triggers are ints and states are text, so passing one where the other is expected fails to
    // compile. Idle, land, hurt, die and static have a trigger here but no state name above.
    static constexpr int idle_trigger = engine::nameId("idle");
    static constexpr int attack_trigger = engine::nameId("attack");
    static constexpr int airAttack_trigger = engine::nameId("airAttack");
    static constexpr int walk_trigger = engine::nameId("walk");
    static constexpr int jump_trigger = engine::nameId("jump");
    static constexpr int fall_trigger = engine::nameId("fall");
    static constexpr int land_trigger = engine::nameId("land");
    static constexpr int hurt_trigger = engine::nameId("hurt");
    static constexpr int die_trigger = engine::nameId("die");
    static constexpr int static_trigger = engine::nameId("static");

    // Enemy animation states and triggers (trigger names are capitalised; shoot-down's state is "Down").
    static constexpr const char* enemy_idle_animState = "Idle";
    // The same text as the player's walk state, but a separate constant: changing one leaves the
    // other as it was.
    static constexpr const char* enemy_walk_animState = "Walk";
    static constexpr const char* enemy_attack_animState = "Attack";
    static constexpr const char* enemy_shoot_animState = "Shoot";
    static constexpr const char* enemy_shootUp_animState = "ShootUp";
    static constexpr const char* enemy_shootDown_animState = "Down";
    static constexpr const char* enemy_Throw_animState = "Throw";
    static constexpr const char* enemy_Hurt_animState = "Hurt";
    static constexpr const char* enemy_Die_animState = "Die";
    static constexpr const char* enemy_Rush_animState = "Rush";

    // The ids come from the exact text given to nameId, "Idle" here and "idle" for the player, so
    // use the enemy constants for enemies even where the action is the same.
    static constexpr int enemy_idle_trigger = engine::nameId("Idle");
    static constexpr int enemy_walk_trigger = engine::nameId("Walk");
    static constexpr int enemy_attack_trigger = engine::nameId("Attack");
    static constexpr int enemy_shoot_trigger = engine::nameId("Shoot");
    static constexpr int enemy_shootUp_trigger = engine::nameId("ShootUp");
    static constexpr int enemy_shootDown_trigger = engine::nameId("ShootDown");
    static constexpr int enemy_Throw_trigger = engine::nameId("Throw");
    static constexpr int enemy_Hurt_trigger = engine::nameId("Hurt");
    static constexpr int enemy_Die_trigger = engine::nameId("Die");
    static constexpr int enemy_Rush_trigger = engine::nameId("Rush");

    // The fade material's amount (0 = dark, 2 = clear).
    static constexpr int amount_materialProperty = engine::nameId("_Amount");

    // Saved-data key fragments.
    static constexpr const char* rooms_key = "_rooms";
    // Saved values are found by these texts, so changing one leaves anything stored under the old
    // key unread.
    static constexpr const char* time_key = "_time";
    static constexpr const char* lastTime_key = "_lastTime";
    static constexpr const char* playedBefore_key = "playedBefore";
    static constexpr const char* cleared_key = "_cleared";

    // A scene is a playable level when its lower-cased name contains one of these.
    static constexpr const char* level_sceneName = "nivel";
    // Both fragments must stay lower case because they are sought in a lower-cased name:
    // "Tutorial1" becomes "tutorial1" and matches, while a fragment spelled "Tutorial" would match
    // nothing.
    static constexpr const char* tutorial_sceneName = "tutorial";

    static constexpr const char* maleProtagonistName = "Oxmaro";
    static constexpr const char* femaleProtagonistName = "Ilyanqui";
};

} // namespace game
