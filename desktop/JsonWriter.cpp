/*
 * Builds JSON in one growing string, with a stack of open containers that decides commas, line
 * breaks and indentation. Keys and values alike pass through beforeValue(), which writes the
 * separator; key() sets afterKey_ so that the value after it gets none. The caller must put a key
 * before each value in an object and match every begin with its own end, as the writer doesn't
 * check either. Closing the outermost container adds the final newline.
 */
#include "desktop/JsonWriter.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace runner {
namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are not).
size_t utf8Length(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    size_t n;
    uint32_t cp;
    if (c < 0x80) return 1;
    // C0 and C1 could start only overlong forms, and F5 and above only values past U+10FFFF, so
    // neither range is accepted as a first byte.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else
        return 0;
    // A sequence cut off by the end of the string is invalid; this also keeps the loop below from
    // reading past the end.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Two-byte sequences need no test here, since a first byte of C2 or more already gives at
    // least 0x80.
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

}  // namespace

std::string JsonWriter::quote(const std::string& s) {
    std::string q = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // A continue in a case goes on with the for loop, so only bytes without a short escape
        // reach the code below the switch.
        switch (c) {
            case '"':
                q += "\\\"";
                ++i;
                continue;
            case '\\':
                q += "\\\\";
                ++i;
                continue;
            case '\n':
                q += "\\n";
                ++i;
                continue;
            case '\r':
                q += "\\r";
                ++i;
                continue;
            case '\t':
                q += "\\t";
                ++i;
                continue;
            case '\b':
                q += "\\b";
                ++i;
                continue;
            case '\f':
                q += "\\f";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            q += buf;
            ++i;
            continue;
        }
        const size_t n = utf8Length(s, i);
        if (n == 0) {
            q += "\\ufffd";
            // Only one byte is skipped, so valid text right after a broken sequence survives: E2
            // 82 followed by "A" gives two replacement characters and then "A".
            ++i;
        } else {
            q.append(s, i, n);
            i += n;
        }
    }
    q += '"';
    return q;
}

namespace {

// A real number keeps a point or an exponent ("1.0", not "1"), so that a
// reader tells a stored float from an int.
std::string realText(const char* printed) {
    std::string text = printed;
    // "1" becomes "1.0", while "0.5" and "1e+20" stay as printed.
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string JsonWriter::number(float v) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return realText(buf);
}

std::string JsonWriter::number(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return realText(buf);
}

void JsonWriter::newline() {
    out_ += '\n';
    // Two spaces for each container still open. close() pops its level before calling this, so the
    // closing bracket lines up with the line that opened it.
    out_.append(stack_.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
    // The separator was already written in front of the key.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) return;
    Level& l = stack_.back();
    // In an inline array of 1 and 2, the first value finds the level empty and adds nothing; the
    // second adds ", ". Elsewhere the comma stands alone, as a line break follows.
    if (!l.empty) out_ += l.inlined ? ", " : ",";
    if (!l.inlined) newline();
    l.empty = false;
}

void JsonWriter::key(const std::string& name) {
    beforeValue();
    out_ += quote(name);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::open(char c, bool array, bool inlined) {
    // Must come before the push, because the separator belongs to the parent container.
    beforeValue();
    out_ += c;
    // Inside an inline container everything stays on the line.
    const bool parentInline = !stack_.empty() && stack_.back().inlined;
    stack_.push_back(Level{array, inlined || parentInline});
}

void JsonWriter::close(char c) {
    // A close with nothing open is ignored.
    if (stack_.empty()) return;
    const Level l = stack_.back();
    stack_.pop_back();
    // An empty container closes on the same line, as "{}" or "[]".
    if (!l.inlined && !l.empty) newline();
    out_ += c;
    if (stack_.empty()) out_ += '\n';
}

void JsonWriter::beginObject(bool inlined) { open('{', false, inlined); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray(bool inlined) { open('[', true, inlined); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::value(const std::string& s) {
    beforeValue();
    out_ += quote(s);
}

void JsonWriter::value(bool b) {
    beforeValue();
    out_ += b ? "true" : "false";
}

void JsonWriter::value(int64_t v) {
    beforeValue();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%" PRId64, v);
    out_ += buf;
}

void JsonWriter::value(uint64_t v) {
    beforeValue();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%" PRIu64, v);
    out_ += buf;
}

void JsonWriter::value(float v) {
    beforeValue();
    out_ += number(v);
}

void JsonWriter::value(double v) {
    beforeValue();
    out_ += number(v);
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

}  // namespace runner
