#include "game/audio/sound_ids.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, ClipIdCount> clipNames{
    "None",
    "MaleJump",
    "MaleHit",
    "MaleDeath",
    "FemaleJump",
    "FemaleHit",
    "FemaleDeath",
    "Swing",
    "Hide",
    "Appear",
    "Grunt",
    "Hit",
    "LanceSiwng",
    "EnemySwing",
    "Alert",
    "TlaxGrunt",
    "TlaxHit",
    "SwingRock",
    "MoveWood",
    "BigFlames",
    "SmallFlames",
    "DialogueAppear",
    "DialogueContinue",
    "CharacterDialogue",
    "Spring",
    "Wind",
    "River",
    "NextWave",
    "StartGame",
    "CloseDialogue",
    "ChangeRoom",
    "BlockFall",
    "WaveClear",
    "EndParagraph",
    "MenuSelect",
    "FloorCrack",
    "FloorBreak",
    "WaterStep",
    "BreakObject",
    "TrampolineBounce",
    "Splash",
    "EnemyDie",
    "Menu_Cursor",
    "Go",
};

constexpr std::array<std::string_view, MusicIdCount> musicNames{
    "None",        "Combate1",          "Combate2", "Combate3",    "Combate4",
    "Dialogo1",    "HeroDown",          "Naru",     "Plataforma1", "Plataforma2",
    "Plataforma3", "PlataformaDialogo", "Sigilo1",  "Sigilo2",     "Sigilo3",
};

template <std::size_t N>
std::string nameIn(const std::array<std::string_view, N>& names, std::int32_t value) {
    if (value < 0 || value >= std::int32_t(N)) return std::to_string(value);
    return std::string(names[std::size_t(value)]);
}

} // namespace

std::string NameOf(ClipId _clipId) {
    return nameIn(clipNames, static_cast<std::int32_t>(_clipId));
}
std::string NameOf(MusicId _musicId) {
    return nameIn(musicNames, static_cast<std::int32_t>(_musicId));
}

} // namespace game
