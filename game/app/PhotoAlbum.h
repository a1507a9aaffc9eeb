// The photos the camera button takes: PNG files in the data directory's
// "photos" folder, numbered photo-0001.png, photo-0002.png, ... A new photo
// takes the number after the highest one there, so it never replaces an
// earlier photo, even one the player has since deleted around. The newest
// kKeptPhotos are kept: a new photo past them removes the oldest.
#pragma once
#include <cstddef>
#include <string>

#include "engine/render/Texture.h"

constexpr size_t kKeptPhotos = 50;

// "<data>/photos/".
std::string photoDirectory();
// Writes the image as the next photo and reports it to the engine
// observers (a Saved event, what = "photo"). Returns its path, or "" after
// one warning naming the file when it cannot be written.
std::string savePhoto(const eng::Image& image);
