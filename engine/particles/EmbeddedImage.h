// The particle image that editors embed in a property list
// (textureImageData): base64 of a compressed PNG.
#pragma once
#include <string>

#include "engine/render/Texture.h"

namespace eng {

// Standard base64; whitespace (editors wrap long lines) is skipped. Returns
// false on any other character outside the alphabet or on bad padding.
bool decodeBase64(const std::string& text, std::string& out);

// Inflates gzip data; zlib-wrapped data is accepted as well, since some
// editors write that instead. Returns false for corrupt or truncated input.
bool inflateBytes(const std::string& packed, std::string& out);

// The largest side of an embedded particle image. Particles are drawn a
// few dozen units across: anything larger is refused (one warning, plain
// squares) before its pixels are decoded, as a file image past the
// device's limit is.
constexpr int kMaxEmbeddedImageSide = 1024;

// base64 -> inflate -> PNG. A plain PNG after base64 (no compression) is
// taken as it is.
bool decodeEmbeddedImage(const std::string& base64, Image& out, std::string* error = nullptr);

}  // namespace eng
