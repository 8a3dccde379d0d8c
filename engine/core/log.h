#pragma once
// The engine log: plain messages and error messages. Messages print to standard output, errors to
// standard error; a run can also keep every line in a file. Tests capture it with LogCapture.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { Message, Error };

struct LogLine {
    LogKind kind;
    std::string text;
};

namespace log {
void message(std::string_view text);
void error(std::string_view text);
// When false, lines are still captured but not printed (the validator prints its own report).
void setEcho(bool echo);
// When false, plain messages are not printed while errors still are: a player's session stays quiet.
void setMessageEcho(bool echo);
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

// Writes every line logged while it lives to a file, one line each, flushed at once so that a crash
// or a kill keeps what led to it. The file of the run before is kept beside it as `previous`.
class LogFile {
  public:
    LogFile(const std::filesystem::path& file, const std::filesystem::path& previous);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool ok() const { return file_ != nullptr; }

  private:
    friend void deliver(LogKind, std::string_view);
    std::FILE* file_ = nullptr;
};

} // namespace engine
