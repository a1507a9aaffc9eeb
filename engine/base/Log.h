// Levelled log output. One line per call, "[level] message", to stderr by
// default; tests and the headless driver may install their own sink.
#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

using LogSink = std::function<void(LogLevel, const std::string&)>;

void setLogSink(LogSink sink);       // nullptr restores stderr
void setLogLevel(LogLevel minimum);  // lines below it are dropped
LogLevel logLevel();
void logLine(LogLevel level, const std::string& message);

// printf-style helpers
void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logWarn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf into a std::string (used for asset names such as "GV_Panel%d_UI%d.png").
std::string strFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
