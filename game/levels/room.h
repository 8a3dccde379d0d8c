#pragma once
// One room of a level: its rules, its lighting, where the player enters, its camera area and the side
// through which it is left.
#include "engine/content/authored_event.h"
#include "engine/content/references.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/audio/sound_ids.h"
#include "game/dialogue/dialogue_bit.h"
#include "game/foundation/sides.h"
#include "game/levels/flow_enums.h"
#include "game/levels/wave_data.h"

#include <vector>

namespace game {

// The camera area of a room, which is also its extent: the x and y of two objects' world positions.
// Made with CamBounds(min, max).
struct CamBounds {
    engine::Ref<engine::GameObject> minBound; // lower-left corner
    engine::Ref<engine::GameObject> maxBound; // upper-right corner
};

struct Room {
    RoomType roomType = RoomType::Platformer;
    TimeOfDay timeOfDay = TimeOfDay::Day;
    MusicId musicId = MusicId::None;            // started on entering; None keeps the current music
    bool turnOnLight = true;                    // the player's light in a Night room; Day rooms keep it off
    engine::RecordRef<WaveData> waveData;       // the waves of a Defense room
    std::vector<DialogueBit> cutsceneDialogues; // the conversation of a Cutscene room
    engine::Ref<engine::GameObject> startingPoint; // where the player enters; the room's first respawn
    CamBounds camBounds;
    Side exitSide = Side::Right;
    bool lastRoomInGroup = false;
    // The objects of the enemies standing inside the camera area (each carries its Enemy component).
    // Entries may have been destroyed since; every use skips them.
    std::vector<engine::Ref<engine::GameObject>> containedEnemies;
    engine::AuthoredEvent additionalEvent; // run every time the room's rules are applied

    void AddContainedEnemy(engine::GameObject& _enemy) { containedEnemies.emplace_back(&_enemy); }
    void ClearContainedEnemies() { containedEnemies.clear(); }
    // Activates or deactivates every enemy still in the scene, in list order.
    void ToggleContainedEnemies(bool _value) const;
};

} // namespace game
