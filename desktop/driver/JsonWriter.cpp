#include "desktop/driver/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace runner {
namespace {

std::string scalarText(const nlohmann::json& v) { return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace

std::string JsonWriter::quote(const std::string& s) { return scalarText(nlohmann::json(s)); }
// A float goes out with 9 significant digits, the fewest that always read
// back as the same float32; the tests read the dump's floats as written
// (1.17549435e-38). The library prints doubles only, not always in the
// fewest digits (1e20f would come out as 1.0000000199999999e+20), so this
// one text is made here, keeping a point or an exponent so that a reader
// tells a stored float from an int.
std::string JsonWriter::number(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    std::string text = buf;
    if (text.find_first_of(".eE") == std::string::npos) text += ".0";
    return text;
}
std::string JsonWriter::number(double v) { return scalarText(nlohmann::json(v)); }

void JsonWriter::newline() {
    out_ += '\n';
    out_.append(stack_.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) return;
    Level& l = stack_.back();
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
    beforeValue();
    out_ += c;
    // Inside an inline container everything stays on the line.
    const bool parentInline = !stack_.empty() && stack_.back().inlined;
    stack_.push_back(Level{array, inlined || parentInline});
}

void JsonWriter::close(char c) {
    if (stack_.empty()) return;
    const Level l = stack_.back();
    stack_.pop_back();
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
    out_ += std::to_string(v);
}

void JsonWriter::value(uint64_t v) {
    beforeValue();
    out_ += std::to_string(v);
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
