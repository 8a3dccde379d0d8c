/*
 * Counts calls modulo timesBetweenPlays, so calls 1, 5 and 9 sound.
 */
#include "game/flow/go_arrow.h"

#include "game/audio/audio_manager.h"

namespace game {

void GoArrow::PlayGoSound() {
    if (timesPlayed == 0) AudioManager::PlaySFX(ClipId::NextWave);
    if (++timesPlayed >= timesBetweenPlays) timesPlayed = 0;
}

} // namespace game
