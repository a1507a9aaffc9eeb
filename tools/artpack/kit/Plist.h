// Writer of one-dictionary XML property lists (the particle files).
#pragma once
#include <string>
#include <vector>

namespace art {

class PlistDict {
public:
    PlistDict& real(const std::string& key, double v);
    PlistDict& integer(const std::string& key, long v);
    PlistDict& text(const std::string& key, const std::string& v);
    std::string xml() const;

private:
    struct Entry {
        std::string key, type, value;
    };
    std::vector<Entry> entries_;
};

}  // namespace art
