/*
 * Filters log lines by level and passes them to the installed sink or, with none, to logcat on
 * Android and stderr elsewhere. The printf-style helpers format their arguments into a string and
 * go through logLine(), which picks the destination. Sink and threshold are function-local
 * statics, so logging also works while other globals are still being constructed.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace eng {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}
LogLevel& minimum() {
    static LogLevel l = LogLevel::Info;
    return l;
}
const char* levelName(LogLevel l) {
    // Indexed by the enum's value, so the order must follow LogLevel: Warn is 2 and gives "warn".
    static const char* const names[] = {"debug", "info", "warn", "error"};
    return names[static_cast<int>(l)];
}
// Formats in two passes: the first only measures, on a copy because vsnprintf uses up the va_list
// it reads. "abc%d" with 12 gives n = 5 and a buffer of 6, one for the terminator. An empty result
// and a formatting error both return an empty string.
std::string vformat(const char* fmt, va_list ap) {
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    return std::string(buf.data(), static_cast<size_t>(n));
}

}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }
void setLogLevel(LogLevel l) { minimum() = l; }
LogLevel logLevel() { return minimum(); }

void logLine(LogLevel level, const std::string& message) {
    if (level < minimum()) return;
    if (sink()) {
        sink()(level, message);
        return;
    }
#ifdef __ANDROID__
    // An app's stderr goes nowhere: logcat, tag "tarvelle".
    static const int priorities[] = {ANDROID_LOG_DEBUG, ANDROID_LOG_INFO, ANDROID_LOG_WARN, ANDROID_LOG_ERROR};
    __android_log_write(priorities[static_cast<int>(level)], "tarvelle", message.c_str());
    (void)levelName;
#else
    std::fprintf(stderr, "[%s] %s\n", levelName(level), message.c_str());
#endif
}

#define TARVELLE_LOG_FN(name, level)      \
    void name(const char* fmt, ...) {     \
        if (level < minimum()) return;    \
        va_list ap;                       \
        va_start(ap, fmt);                \
        std::string s = vformat(fmt, ap); \
        va_end(ap);                       \
        logLine(level, s);                \
    }
TARVELLE_LOG_FN(logDebug, LogLevel::Debug)
TARVELLE_LOG_FN(logInfo, LogLevel::Info)
TARVELLE_LOG_FN(logWarn, LogLevel::Warn)
TARVELLE_LOG_FN(logError, LogLevel::Error)
#undef TARVELLE_LOG_FN

std::string strFormat(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    return s;
}

}  // namespace eng
