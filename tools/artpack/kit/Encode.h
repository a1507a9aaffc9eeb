// Byte encodings for embedding a texture in a particle file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace art {

// gzip stream (no file name, time 0) of the bytes.
std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& in);
std::vector<uint8_t> gunzipBytes(const std::vector<uint8_t>& in);  // empty on error
std::string base64(const std::vector<uint8_t>& in);
std::vector<uint8_t> unbase64(const std::string& in);  // skips whitespace

}  // namespace art
