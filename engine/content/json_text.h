#pragma once
// Parsing JSON that comes from outside the program (content files, art, sounds, edited files).
//
// Everything that reads a document walks it recursively (building, copying, comparing, dumping), so
// a file nested deeper than `maxJsonDepth` objects and lists is refused while it is parsed, before
// any of that can run out of stack. The parser itself keeps its own stack and never recurses.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr int maxJsonDepth = 64;

// Why a text is not a document. A syntax error has an empty `path`; nesting too deep names the
// path of the first object or list that goes past the limit.
struct JsonProblem {
    bool tooDeep = false;
    std::string path;
    std::string what; // the parser's message, or "too deeply nested"
};

namespace json_text_detail {

// Follows the parser's events to know where it is, and stops it at the first container too deep.
class DepthGuard {
  public:
    struct TooDeep {
        std::string path;
    };

    template <class J> bool operator()(int depth, nlohmann::detail::parse_event_t event, J& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= maxJsonDepth) throw TooDeep{path()};
            open_.push_back({event == Event::array_start, 0, {}});
            break;
        case Event::key:
            open_.back().key = parsed.template get<std::string>();
            break;
        case Event::object_end:
        case Event::array_end:
            open_.pop_back();
            countElement();
            break;
        case Event::value:
            countElement();
            break;
        }
        return true;
    }

  private:
    struct Level {
        bool array;
        std::size_t index;
        std::string key;
    };

    void countElement() {
        if (!open_.empty() && open_.back().array) ++open_.back().index;
    }

    std::string path() const {
        std::string out;
        for (const Level& l : open_)
            out += l.array ? "[" + std::to_string(l.index) + "]" : (out.empty() ? "" : ".") + l.key;
        return out;
    }

    std::vector<Level> open_;
};

} // namespace json_text_detail

// The document in `text` (nlohmann::json or nlohmann::ordered_json), or nothing with `problem` set.
template <class J = nlohmann::json>
std::optional<J> parseJsonText(std::string_view text, JsonProblem& problem) {
    try {
        return J::parse(text, json_text_detail::DepthGuard{});
    } catch (const json_text_detail::DepthGuard::TooDeep& e) {
        problem = {true, e.path, "too deeply nested"};
    } catch (const typename J::exception& e) { // a syntax error, or a number too large for a double
        problem = {false, "", e.what()};
    }
    return std::nullopt;
}

} // namespace engine
