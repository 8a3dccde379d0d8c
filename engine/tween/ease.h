#pragma once
// Easing curves: progress in [0, 1] to eased progress, 0 at the start and exactly 1 at the end.
//
// Each family is defined by its "in" curve; "out" is the in curve mirrored (fast start, gentle
// end) and "in-out" runs the in curve over the first half and the out curve over the second.
// Back and elastic overshoot: their values leave [0, 1] on the way.
#include <optional>
#include <string_view>

namespace engine {

// The curves come in threes (in, out, in-out of one family), which evaluate() relies on.
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
inline constexpr int easeCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress outside [0, 1] is clamped first.
float evaluate(Ease ease, float progress);

// The enumerator's name ("OutQuad"), for data files and messages.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

} // namespace engine
