#pragma once
// An enemy's eyes and feelers, on a child of the enemy. Every frame a fan of rays in the facing
// direction looks for the shown player (only the shown player's layer: a hidden player is not seen, and
// walls do not block the view) and, shorter, for the player within reach; three short rays look for a
// wall ahead and for a ledge. The results go into the hub. While drawFans is on (the flow controller
// turns it on in stealth rooms) the fan is drawn faintly, so a player can read where an enemy looks.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/render_system.h"

#include <cstdint>

namespace game {

class Enemy;

class FieldOfView : public engine::Component, public engine::RenderPass {
  public:
    // Authored.
    std::uint32_t layerMask = 0; // what the wall and ledge rays find
    float startingAngle = 0;     // the fan's first ray, degrees; set by every move

    // Run time.
    engine::Ref<Enemy> enemy;
    float fov = 0;
    float startingAngleForView = 0; // the wall rays' direction
    float distanceForView = 0;      // the wall rays' signed reach and the ledge ray's x offset
    engine::Vec3 origin{0, 0, 0};
    float hitDistance = 0;
    float viewDistance = 0;

    inline static bool drawFans = false;
    static constexpr int meleeRays = 7;
    static constexpr int rangedRays = 25;

    void onCreate() override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void drawWorldUi(engine::Painter& painter, const engine::Camera& camera) override;

    void SetEnemy(Enemy* _enemy) { enemy = _enemy; }
    // Points the view right (true) or left, as a move does.
    void SetAngle(bool i);
    static engine::Vec2 GetVectorFromAngle(float angle);
    int RayCount() const;

  private:
    void LookForPlayer();
    void LookAhead();
};

} // namespace game
