#pragma once
// The identifiers of every sound effect and music track. The audio manager's lists hold one entry per
// value, at the index equal to the value; the content folder holds a sound named after each
// (content/audio/sfx/<Name>.json, content/audio/music/<Name>.json).
#include <array>
#include <cstdint>
#include <string>

namespace game {

enum class ClipId : std::int32_t {
    None = 0,
    MaleJump = 1,
    MaleHit = 2,
    MaleDeath = 3,
    FemaleJump = 4,
    FemaleHit = 5,
    FemaleDeath = 6,
    Swing = 7,
    Hide = 8,
    Appear = 9,
    Grunt = 10,
    Hit = 11,
    LanceSiwng = 12,
    EnemySwing = 13,
    Alert = 14,
    TlaxGrunt = 15,
    TlaxHit = 16,
    SwingRock = 17,
    MoveWood = 18,
    BigFlames = 19,
    SmallFlames = 20,
    DialogueAppear = 21,
    DialogueContinue = 22,
    CharacterDialogue = 23,
    Spring = 24,
    Wind = 25,
    River = 26,
    NextWave = 27,
    StartGame = 28,
    CloseDialogue = 29,
    ChangeRoom = 30,
    BlockFall = 31,
    WaveClear = 32,
    EndParagraph = 33,
    MenuSelect = 34,
    FloorCrack = 35,
    FloorBreak = 36,
    WaterStep = 37,
    BreakObject = 38,
    TrampolineBounce = 39,
    Splash = 40,
    EnemyDie = 41,
    Menu_Cursor = 42,
    Go = 43,
};
constexpr int ClipIdCount = 44;

enum class MusicId : std::int32_t {
    None = 0,
    Combate1 = 1,
    Combate2 = 2,
    Combate3 = 3,
    Combate4 = 4,
    Dialogo1 = 5,
    HeroDown = 6,
    Naru = 7,
    Plataforma1 = 8,
    Plataforma2 = 9,
    Plataforma3 = 10,
    PlataformaDialogo = 11,
    Sigilo1 = 12,
    Sigilo2 = 13,
    Sigilo3 = 14,
};
constexpr int MusicIdCount = 15;

// The enumerators' names, by value.
inline constexpr std::array<const char*, ClipIdCount> ClipIdNames{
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
inline constexpr std::array<const char*, MusicIdCount> MusicIdNames{
    "None",        "Combate1",          "Combate2", "Combate3",    "Combate4",
    "Dialogo1",    "HeroDown",          "Naru",     "Plataforma1", "Plataforma2",
    "Plataforma3", "PlataformaDialogo", "Sigilo1",  "Sigilo2",     "Sigilo3",
};

// The enumerator's name ("LanceSiwng"); a value outside the list gives its number ("57").
std::string NameOf(ClipId _clipId);
std::string NameOf(MusicId _musicId);

} // namespace game
