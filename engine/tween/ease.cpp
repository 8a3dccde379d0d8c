/*
 * Maps linear progress to eased progress. Families differ only in easeIn; evaluate derives the out
 * and in-out variants by mirroring and halving that curve. Ease, Family and the names table depend
 * on one shared order, because both the family and the name are found by position, so a new curve
 * has to be added at the matching place in all three.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Must follow the order of Ease's groups of three, since evaluate casts index / 3 to it.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic, Bounce };

// Four parabolas, each bounce a quarter as high as the one before.
float outBounce(float t) {
    // n is d squared, so the first parabola reaches 1 at t = 1 / d. The later arcs also meet at 1:
    // half a width of 0.5 / d from its centre, the second gives 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [&](float centre, float base) { return n * (t - centre / d) * (t - centre / d) + base; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float easeIn(Family f, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float backOvershoot = 1.70158f;
    switch (f) {
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Sine:
        return 1 - std::cos(t * pi / 2);
    case Family::Expo:
        // At t = 0 this would be about 0.001, not 0; evaluate answers both end points itself.
        return std::exp2(10 * t - 10);
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Back:
        // Negative until t is about 0.63 (1.70158 / 2.70158), which is the pull back before the
        // move.
        return t * t * ((backOvershoot + 1) * t - backOvershoot);
    case Family::Elastic:
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * pi / 3));
    case Family::Bounce:
        // The bounce is written as an out curve, so here the in curve is the mirrored one.
        return 1 - outBounce(1 - t);
    }
    return t;
}

// clang-format off
constexpr std::array<std::string_view, easeCount> names = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// clang-format on

} // namespace

float evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // After Linear the enumerators come in threes: in, out, in-out of one family.
    const int index = static_cast<int>(ease) - 1;
    // OutCubic has value 5, so index is 4: 4 / 3 = 1 is Cubic and 4 % 3 = 1 is the out variant.
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
    case 0:
        return easeIn(family, t);
    case 1:
        return 1 - easeIn(family, 1 - t);
    default:
        // Each half is the curve at double speed and half height. InOutQuad at 0.75 takes
        // easeIn(0.5) = 0.25 and returns 1 - 0.125 = 0.875.
        return t < 0.5f ? easeIn(family, 2 * t) / 2 : 1 - easeIn(family, 2 - 2 * t) / 2;
    }
}

std::string_view easeName(Ease ease) {
    return names[static_cast<std::size_t>(ease)];
}

std::optional<Ease> easeFromName(std::string_view name) {
    // The match is exact, including case; an unknown name gives nullopt.
    for (int i = 0; i < easeCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace engine
