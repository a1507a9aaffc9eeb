// The photos the camera button takes: PNG files in the data directory's
// "photos" folder, numbered photo-0001.png, photo-0002.png, ... A new photo
// takes the number after the highest one there, so it never replaces an
// earlier photo, even one the player has since deleted around. The newest
// kKeptPhotos are kept: a new photo past them removes the oldest.
#pragma once
#include <cstddef>
#include <future>
#include <string>

#include "engine/render/Texture.h"

constexpr size_t kKeptPhotos = 50;

// "<data>/photos/".
std::string photoDirectory();

// A photo taken and not yet written: its pixels are turned upright and
// its PNG file compressed on a worker thread from the moment it is taken
// (on the game thread that would hold up several frames), so writing it
// later costs the game thread little more than the file. Going away, it
// waits for the worker.
class PendingPhoto {
public:
    explicit PendingPhoto(eng::FramebufferPixels pixels);
    ~PendingPhoto();
    PendingPhoto(const PendingPhoto&) = delete;
    PendingPhoto& operator=(const PendingPhoto&) = delete;

    // The file's bytes, waiting for them if need be; false with the reason
    // when the image could not be encoded.
    bool bytes(std::string& out, std::string& error);

private:
    struct Encoded {
        bool ok = false;
        std::string bytes, error;
    };
    std::future<Encoded> encoding_;
};

// Writes the photo as the next one and reports it to the engine observers
// (a Saved event, what = "photo"). Returns its path, or "" after one warning
// naming the file when it cannot be written.
std::string savePhoto(PendingPhoto& photo);
