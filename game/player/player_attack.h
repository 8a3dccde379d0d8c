#pragma once
// The player's strike. A press of the attack button first looks for a character to talk to in front of
// the player and opens its speech bubble; otherwise, when attacking is allowed, no cool-down runs and
// the player is not stunned, it places a ground hitbox ahead (on the ground) or the aerial polygon
// around the player (in the air), each taken from its own pool, for hitboxLifetime seconds. Five times a
// second it shows the talk icon of the character in front of the player.
#include "engine/content/references.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
struct RayHit;
} // namespace engine

namespace game {

class Talker;
class Player;

class PlayerAttack : public engine::Component {
  public:
    enum class HitboxType { Ground = 0, Aerial = 1 };

    // Authored.
    bool active = true; // attacking allowed; set per room through the hub's ToggleAttack
    bool showHitboxes = false;
    engine::TemplateRef hitboxPrefab;       // box trigger, Hitbox, a sprite that the strike hides
    engine::TemplateRef aerialHitboxPrefab; // polygon trigger, Hitbox, a sprite that the strike hides
    engine::Vec2 hitboxSize{2, 1};
    engine::Vec2 hitboxOffset{0, 0}; // x: ahead of the player, and the talk probe's length; y: up
    engine::Vec2 aerialHitboxOffset{0, 0};
    engine::Vec2 aerialHitboxSize{3, 3};
    float hitboxLifetime = 0.5f;
    float cooldownTime = 0.15f;

    // Run time.
    engine::Ref<Player> player;
    bool coolingDown = false;
    std::vector<engine::Ref<engine::GameObject>> groundHitboxPool;
    std::vector<engine::Ref<engine::GameObject>> aerialHitboxPool;
    std::optional<std::vector<engine::Vec2>> originalAerialHitboxColliderPoints;

    void onEnable() override;

    void SetPlayer(Player* _player);
    void Attack();
    bool GetIsActive() const { return active; }
    void Toggle(bool _value) { active = _value; }
    void StopCooldown() { cooldown_cr.stop(); }

  private:
    engine::GameObject* GetAvailableHitbox(HitboxType _hitboxType) const;
    engine::GameObject* TakeGroundHitbox();
    engine::GameObject* TakeAerialHitbox();
    Talker* CheckForNpc() const;
    engine::Routine CheckForNpcLoop();
    engine::Routine DeactivateLater(engine::Ref<engine::GameObject> _hitbox);
    engine::Routine Cooldown();

    engine::RoutineHandle cooldown_cr;
};

} // namespace game
