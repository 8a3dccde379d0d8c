#pragma once
// A floating platform that disappears and comes back on a timer (optionally counting only while the
// player stands on it), cracked during its last visible second; it can carry a raider enemy that
// vanishes with it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/player/player.h"

namespace game {

class Chinampa : public engine::Component {
  public:
    engine::Ref<engine::GameObject> platform;
    engine::Ref<Player> player;
    bool chinampaRaider = false;
    engine::Ref<engine::GameObject> enemy;
    engine::Sprite sprite;
    engine::Sprite brokenSprite;
    float timeToDisappear = 3;
    float reapearenceTime = 3;
    bool changeWhenSteped = false;
    float initialDelay = 0;
    bool initialState = true;

    // Run time.
    bool state = true;
    bool timerGoing = false;
    float elapsedTime = 0;
    bool itsFalling = false;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void DisAppear();
    void TimesUp(float timeToChange);
    void HideShowPlatform();
    void ChangeSprite();
    bool PlayerStandsOnIt() const;

    int sinks_ = 0; // times it went under
    engine::ListenerId stateWriter_ = 0;
};

} // namespace game
