/*
 * Encodes a taken photo on a worker thread and later writes it as the next numbered PNG in the
 * photos folder. A future inside PendingPhoto carries the result across; savePhoto first picks a
 * number by scanning the folder and only then collects the bytes, which may block. After a
 * successful write it removes the oldest photos and reports the new one.
 */
#include "game/app/PhotoAlbum.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace {

const char* const kFolder = "photos/";
const char* const kPrefix = "photo-";
const char* const kSuffix = ".png";

// The number of a photo file (42 for photo-0042.png); 0 for any other name.
// Up to 18 digits: a number past 9999 (or past 999999999) only widens.
long long photoNumber(const std::string& name) {
    const std::string prefix = kPrefix, suffix = kSuffix;
    // The name must be longer than prefix plus suffix, 6 + 4 = 10 characters, so something is left
    // between them and the two compares cannot overlap.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Eighteen digits fit a long long, so strtoll below cannot overflow.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 18) return 0;
    return std::strtoll(digits.c_str(), nullptr, 10);
}

std::string photoName(long long number) {
    char name[48];
    // Pads 42 to 0042 and leaves 12345 as it is.
    std::snprintf(name, sizeof name, "%s%04lld%s", kPrefix, number, kSuffix);
    return name;
}

}  // namespace

std::string photoDirectory() { return eng::Files::writableDir() + kFolder; }

// std::launch::async starts the work now; the default policy could put it off until get(). The
// lambda is mutable so that it can move the captured pixels on instead of copying them.
PendingPhoto::PendingPhoto(eng::FramebufferPixels pixels)
    : encoding_(std::async(std::launch::async, [pixels = std::move(pixels)]() mutable {
          Encoded e;
          e.ok = eng::encodePng(eng::uprightStraight(std::move(pixels)), e.bytes, &e.error);
          return e;
      })) {}

PendingPhoto::~PendingPhoto() {
    if (encoding_.valid()) encoding_.wait();
}

bool PendingPhoto::bytes(std::string& out, std::string& error) {
    // get() leaves the future invalid, so the bytes can be collected once only; a second call ends
    // here.
    if (!encoding_.valid()) {
        error = "the photo was written already";
        return false;
    }
    Encoded e = encoding_.get();
    out = std::move(e.bytes);
    error = std::move(e.error);
    return e.ok;
}

std::string savePhoto(PendingPhoto& photo) {
    const std::string dir = photoDirectory();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        eng::logWarn("photo: cannot make the folder %s (%s); no photo saved", dir.c_str(),
                     ec ? ec.message().c_str() : "something else is in its place");
        return "";
    }
    std::vector<std::pair<long long, std::string>> there;  // the photos' numbers and names, lowest first
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (const long long n = photoNumber(name)) there.emplace_back(n, name);
    }
    // Pairs compare by number first, so the back holds the highest number and the front the oldest
    // photo.
    std::sort(there.begin(), there.end());
    const long long highest = there.empty() ? 0 : there.back().first;
    // A folder that cannot be opened sets ec and gives an end iterator, so without this check it
    // would pass for an empty one.
    if (ec) {
        eng::logWarn("photo: cannot read the folder %s (%s); no photo saved", dir.c_str(), ec.message().c_str());
        return "";
    }
    // The largest number photoNumber() reads back, so that no later photo
    // takes the same one.
    constexpr long long kLastNumber = 999999999999999999LL;
    const std::string path = dir + photoName(highest + 1);
    if (highest >= kLastNumber || fs::exists(path, ec)) {
        eng::logWarn("photo: no number is left in %s after %s; no photo saved", dir.c_str(),
                     photoName(highest).c_str());
        return "";
    }
    std::string bytes, error;
    if (!photo.bytes(bytes, error) || !eng::Files::writeAll(path, bytes, &error)) {
        eng::logWarn("photo: could not write %s (%s); no photo saved", path.c_str(), error.c_str());
        return "";
    }
    eng::logInfo("photo saved: %s", path.c_str());
    // The oldest go once more than kKeptPhotos are there, the new one counted.
    for (size_t i = 0; i + kKeptPhotos < there.size() + 1; ++i) {
        // With 50 photos there before this one, i = 0 gives 50 < 51 and one file goes; with 49, 50
        // < 50 fails and none does.
        const std::string old = dir + there[i].second;
        // remove returns false without an error when the file is already gone, so only a set ec
        // deserves a warning.
        if (!fs::remove(old, ec) && ec) {
            eng::logWarn("photo: could not remove the old photo %s (%s)", old.c_str(), ec.message().c_str());
        }
    }
    eng::EngineEvent event;
    event.kind = eng::EngineEvent::Kind::Saved;
    event.a = "photo";
    event.b = path;
    eng::Events::report(event);
    return path;
}
