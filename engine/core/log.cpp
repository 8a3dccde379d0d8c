/*
 * Passes each line to the captures, then the log file, then the console. Captures and log files
 * register themselves when constructed and withdraw when destroyed, through state shared by the
 * whole process. The echo switches are read after the first two steps, so they silence the console
 * alone.
 */
#include "engine/core/log.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<LogCapture*>& captures() {
    // Built on first use, so a capture made during static initialisation finds a ready list.
    static std::vector<LogCapture*> list;
    return list;
}
LogFile* logFile = nullptr;
bool echo = true;
bool messageEcho = true;

void writeLine(std::FILE* out, std::string_view text) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(out, "%.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(out); // a pipe would otherwise hold the line back until the buffer fills
}
} // namespace

void deliver(LogKind kind, std::string_view text) {
    for (LogCapture* c : captures())
        c->lines_.push_back({kind, std::string(text)});
    if (logFile) writeLine(logFile->file_, text);
    if (!echo) return;
    if (kind == LogKind::Error)
        writeLine(stderr, text);
    else if (messageEcho)
        writeLine(stdout, text);
}

namespace log {
void message(std::string_view text) {
    deliver(LogKind::Message, text);
}
void error(std::string_view text) {
    deliver(LogKind::Error, text);
}
void setEcho(bool on) {
    echo = on;
}
void setMessageEcho(bool on) {
    messageEcho = on;
}
} // namespace log

LogCapture::LogCapture() {
    captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::erase(captures(), this);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

int LogCapture::count(std::string_view text) const {
    // Compares whole lines: "failed" does not match the line "load failed".
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

LogFile::LogFile(const std::filesystem::path& file, const std::filesystem::path& previous) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, previous, ec);
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        // This object is not registered yet, so the message does not go to its own unopened file.
        log::error("The log file " + file.string() + " cannot be written");
        return;
    }
    logFile = this;
}

LogFile::~LogFile() {
    if (!file_) return;
    // A later LogFile may have taken over; its registration must survive this one's end.
    if (logFile == this) logFile = nullptr;
    std::fclose(file_);
}

} // namespace engine
