#pragma once
// Small records of two and three flags. Operators make new records and never change their operands.

namespace game {

class Bool3;

class Bool2 {
  public:
    bool x = false;
    bool y = false;

    Bool2() = default;
    Bool2(bool _x, bool _y) : x(_x), y(_y) {}

    static const Bool2 True;
    static const Bool2 False;

    friend Bool2 operator|(const Bool2& a, const Bool2& b) { return {a.x || b.x, a.y || b.y}; }
    friend Bool2 operator&(const Bool2& a, const Bool2& b) { return {a.x && b.x, a.y && b.y}; }
    friend Bool2 operator^(const Bool2& a, const Bool2& b) { return {a.x != b.x, a.y != b.y}; }

    operator Bool3() const;
};

class Bool3 {
  public:
    bool x = false;
    bool y = false;
    bool z = false;

    Bool3() = default;
    Bool3(bool _x, bool _y, bool _z) : x(_x), y(_y), z(_z) {}

    static const Bool3 True;
    static const Bool3 TrueX;
    static const Bool3 TrueY;
    static const Bool3 TrueZ; // x and y set, z clear: kept as the game has always had it
    static const Bool3 False;

    friend Bool3 operator|(const Bool3& a, const Bool3& b) { return {a.x || b.x, a.y || b.y, a.z || b.z}; }
    friend Bool3 operator&(const Bool3& a, const Bool3& b) { return {a.x && b.x, a.y && b.y, a.z && b.z}; }
    friend Bool3 operator^(const Bool3& a, const Bool3& b) { return {a.x != b.x, a.y != b.y, a.z != b.z}; }
};

inline const Bool2 Bool2::True{true, true};
inline const Bool2 Bool2::False{false, false};
inline Bool2::operator Bool3() const {
    return {x, y, false};
}

inline const Bool3 Bool3::True{true, true, true};
inline const Bool3 Bool3::TrueX{true, false, false};
inline const Bool3 Bool3::TrueY{false, true, false};
inline const Bool3 Bool3::TrueZ{true, true, false};
inline const Bool3 Bool3::False{false, false, false};

} // namespace game
