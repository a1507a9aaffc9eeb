// The dumps' streaming layout over nlohmann-json's value text. Objects and
// arrays nest; each value after the first in a container gets its comma.
// Containers opened "inline" are written on one line (points, colours),
// others one member a line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace runner {

class JsonWriter {
public:
    void beginObject(bool inlined = false);
    void endObject();
    void beginArray(bool inlined = false);
    void endArray();
    // The name of the next member of the current object.
    void key(const std::string& name);

    void value(const std::string& s);
    void value(const char* s) { value(std::string(s ? s : "")); }
    void value(bool b);
    void value(int v) { value(static_cast<int64_t>(v)); }
    void value(int64_t v);
    void value(uint64_t v);
    void value(float v);   // 9 significant digits: reads back as the same float
    void value(double v);  // shortest double text; null when not finite
    void null();

    // key + value in one call.
    template <class T>
    void member(const std::string& name, const T& v) {
        key(name);
        value(v);
    }

    const std::string& text() const { return out_; }

    static std::string quote(const std::string& s);  // with escapes, invalid UTF-8 as U+FFFD
    static std::string number(float v);
    static std::string number(double v);

private:
    struct Level {
        bool array;
        bool inlined;
        bool empty = true;
    };
    void beforeValue();
    void open(char c, bool array, bool inlined);
    void close(char c);
    void newline();

    std::string out_;
    std::vector<Level> stack_;
    bool afterKey_ = false;
};

}  // namespace runner
