/*
 * Breaks text into lines and then places them as one block in the box. Each '\n' ends a paragraph,
 * which is either kept whole or wrapped word by word, with breakWord() taking the words too wide
 * for any line. Widths come only from the measure callback, so box and results share its unit.
 */
#include "engine/ui/text_layout.h"

namespace engine {

// Continuation bytes and 0xF8 upwards give 1, so a caller stepping by the result always advances.
// 0xE2 gives 3.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

namespace {

// Splits a word that does not fit on a line by itself, between whole characters.
void breakWord(std::string_view word, float boxWidth, const MeasureText& measure,
               std::vector<std::string>& out, std::string& line) {
    std::size_t i = 0;
    while (i < word.size()) {
        // A sequence cut off at the end of the word is limited to the bytes left.
        const std::size_t n = std::min(utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string next = line + std::string(word.substr(i, n));
        // A character wider than the box still goes on an empty line, so no blank lines are
        // pushed.
        if (!line.empty() && measure(next) > boxWidth) {
            out.push_back(line);
            line = std::string(word.substr(i, n));
        } else {
            line = std::move(next);
        }
        i += n;
    }
}

// Greedy: with one unit per character and a box of 5, "ab cd efghijk" gives "ab cd", "efghi" and
// "jk".
void wrapParagraph(std::string_view paragraph, float boxWidth, const MeasureText& measure,
                   std::vector<std::string>& out) {
    std::string line;
    std::size_t start = 0;
    // <= lets an empty paragraph run once, with start equal to size.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        // An empty word on an empty line adds nothing, so leading spaces vanish.
        if (measure(joined) <= boxWidth || (line.empty() && word.empty())) {
            line = joined;
        } else {
            if (!line.empty()) out.push_back(line);
            line.clear();
            if (measure(word) > boxWidth)
                breakWord(word, boxWidth, measure, out, line);
            else
                line = std::string(word);
        }
        start = end + 1;
    }
    // Pushed even when empty, so a blank paragraph keeps its row.
    out.push_back(line);
}

} // namespace

std::vector<TextLine> layoutText(std::string_view text, float boxWidth, float boxHeight, TextAnchor alignment,
                                 float lineHeight, bool wrap, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrap)
            wrapParagraph(paragraph, boxWidth, measure, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    const int column = static_cast<int>(alignment) % 3; // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;    // 0 upper, 1 middle, 2 lower
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Three lines of 20 in a box of 100 start at 0, 20 or 40. A block taller than the box gets a
    // negative top unless it is aligned to the upper edge.
    const float top = row == 0 ? 0 : row == 1 ? (boxHeight - blockHeight) / 2 : boxHeight - blockHeight;
    std::vector<TextLine> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine l;
        l.text = std::move(lines[i]);
        l.width = l.text.empty() ? 0 : measure(l.text);
        l.x = column == 0 ? 0 : column == 1 ? (boxWidth - l.width) / 2 : boxWidth - l.width;
        l.y = top + lineHeight * static_cast<float>(i);
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace engine
