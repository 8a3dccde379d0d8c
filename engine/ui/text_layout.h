#pragma once
// Breaking a label into lines and placing them in its box. Pure: the caller measures text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Values as scene data writes them.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLine {
    std::string text;
    float x = 0, y = 0; // top-left of the line within the box, y down
    float width = 0;
};

using MeasureText = std::function<float(std::string_view)>;

// Lines come from '\n' and, with wrap, from breaking at spaces before the box's width (a word longer
// than the box is broken between characters). Lines are lineHeight apart; the block is aligned in the box
// and may overflow it.
std::vector<TextLine> layoutText(std::string_view text, float boxWidth, float boxHeight, TextAnchor alignment,
                                 float lineHeight, bool wrap, const MeasureText& measure);

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t utf8Length(unsigned char lead);

} // namespace engine
