#pragma once
// The enemy kinds and skins. The enemies own them (as EnemyAnimations::type and ::skin), but the
// player's hitboxes ask an enemy's kind too, so they live below both.
#include <cstdint>

namespace game {

enum class EnemyKind : std::int32_t {
    MinionA = 0,
    MinionB = 1,
    MinionC = 2,
    MinionHonda = 3,
    EscudoA = 4,
    EscudoB = 5,
    LanzaA = 6,
    LanzaB = 7,
    RangedA = 8,
    RangedB = 9,
    ParabolaA = 10,
    ParabolaB = 11,
};

enum class EnemySkin : std::int32_t {
    Blue = 0,
    Red = 1,
    White = 2,
    Yellow = 3,
    Spanish = 4,
    Variant = 5,
    Purple = 6,
    Black = 7,
};

// The word a skin's animation controllers carry in their names.
inline const char* skinKeyword(EnemySkin s) {
    switch (s) {
    case EnemySkin::Blue:
        return "Blue";
    case EnemySkin::Red:
        return "Red";
    case EnemySkin::White:
        return "White";
    case EnemySkin::Yellow:
        return "Yellow";
    case EnemySkin::Spanish:
        return "Esp";
    case EnemySkin::Variant:
        return "Var";
    case EnemySkin::Purple:
        return "Purple";
    case EnemySkin::Black:
        return "Black";
    }
    return "";
}

inline bool isArcherKind(EnemyKind k) {
    return k == EnemyKind::RangedA || k == EnemyKind::RangedB;
}
inline bool isHondaKind(EnemyKind k) {
    return k == EnemyKind::ParabolaA || k == EnemyKind::ParabolaB;
}
inline bool shootsKind(EnemyKind k) {
    return isArcherKind(k) || isHondaKind(k);
}
inline bool isLanzaKind(EnemyKind k) {
    return k == EnemyKind::LanzaA || k == EnemyKind::LanzaB;
}
inline bool isRushKind(EnemyKind k) {
    return k == EnemyKind::MinionA || k == EnemyKind::MinionB || k == EnemyKind::MinionC;
}

} // namespace game
