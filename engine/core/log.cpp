#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
bool echo = true;
bool verboseEcho = false;
} // namespace

void deliver(LogKind kind, std::string_view text) {
    for (LogCapture* c : captures())
        c->lines_.push_back({kind, std::string(text)});
    if (!echo || (kind == LogKind::Verbose && !verboseEcho)) return;
    std::FILE* out = kind == LogKind::Message ? stdout : stderr;
    std::fprintf(out, "%.*s\n", static_cast<int>(text.size()), text.data());
}

namespace log {
void message(std::string_view text) {
    deliver(LogKind::Message, text);
}
void error(std::string_view text) {
    deliver(LogKind::Error, text);
}
void verbose(std::string_view text) {
    deliver(LogKind::Verbose, text);
}
void setVerbose(bool on) {
    verboseEcho = on;
}
void setEcho(bool on) {
    echo = on;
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
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

} // namespace engine
