#pragma once
// The engine log: plain messages and error messages. Tests capture it with LogCapture.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { Message, Error, Verbose };

struct LogLine {
    LogKind kind;
    std::string text;
};

namespace log {
void message(std::string_view text);
void error(std::string_view text);
// Lines about how the game runs (the renderer it chose, its frame counter): captured always, printed
// only when verbose output is on.
void verbose(std::string_view text);
void setVerbose(bool on);
// When false, lines are still captured but not printed (headless runs keep stdout clean for tools).
void setEcho(bool echo);
} // namespace log

// Collects every line logged while it lives. Captures nest; each sees every line.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

  private:
    friend void deliver(LogKind, std::string_view);
    std::vector<LogLine> lines_;
};

} // namespace engine
