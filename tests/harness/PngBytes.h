// PNG bytes made or altered by hand, for decoders to meet files our own
// encoder would never write.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>

namespace testing_support {

inline void appendBigEndian(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

inline uint32_t chunkCrc(const std::string& typeAndData) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
}

inline void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    appendBigEndian(out, chunkCrc(body));
}

// The same file with its header claiming another size (checksum mended, so
// only the size is wrong). `png` must start with the signature and IHDR.
inline std::string withClaimedSize(std::string png, uint32_t width, uint32_t height) {
    std::string size;
    appendBigEndian(size, width);
    appendBigEndian(size, height);
    png.replace(16, 8, size);
    std::string crc;
    appendBigEndian(crc, chunkCrc(png.substr(12, 17)));  // "IHDR" and its 13 bytes
    png.replace(29, 4, crc);
    return png;
}

}  // namespace testing_support
