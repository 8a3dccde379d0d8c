#pragma once
// The arrow that tells the player to move on once a defense room's waves are over. Its looping
// animation calls PlayGoSound; the sound plays on the first of every four calls.
#include "engine/core/component.h"

namespace game {

class GoArrow : public engine::Component {
  public:
    static constexpr int timesBetweenPlays = 4;

    int timesPlayed = 0; // calls counted since the last sound, 0 to 3

    void PlayGoSound();
    void onEnable() override { timesPlayed = 0; }
};

} // namespace game
