/*
 * Reads assets through SDL's streams, opening one per call and closing it on return, so that calls
 * share no state. A folder may open like a file, so the methods weigh the reported size against
 * the bytes that really come: size 0 is a valid empty asset, while a first read that gives nothing
 * is otherwise a failure.
 */
#include "engine/assets/sdl/SdlAssetReader.h"

#include <SDL.h>

namespace eng {
namespace {

// Owns the handle for one call, closing it on every return path. Copying is deleted because two
// owners would close it twice.
struct Stream {
    explicit Stream(const std::string& path) : rw(path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb")) {}
    ~Stream() {
        if (rw) SDL_RWclose(rw);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    SDL_RWops* rw;
};

class SdlAssetReader : public AssetReader {
public:
    const char* name() const override { return "sdl"; }

    bool exists(const std::string& path) const override {
        Stream s(path);
        if (!s.rw) return false;
        // A folder opens as a stream too, but yields no byte.
        char first = 0;
        return SDL_RWsize(s.rw) == 0 || SDL_RWread(s.rw, &first, 1, 1) == 1;
    }

    bool read(const std::string& path, FileKind kind, std::string& out, std::string* error) const override {
        Stream s(path);
        if (!s.rw) return refuseRead(out, error, SDL_GetError());
        // A package's asset and a file know their size; a stream does not (-1).
        const Sint64 size = SDL_RWsize(s.rw);
        size_t total = 0;
        // `total` carries over between calls, so a zero after some data is the normal end, while a
        // zero at the very start is an error unless the size is known to be 0.
        const auto next = [&](char* buf, size_t room, std::string& why) -> size_t {
            const size_t got = SDL_RWread(s.rw, buf, 1, room);
            total += got;
            if (got == 0 && total == 0 && size != 0) why = "cannot be read (a folder?)";
            return got;
        };
        return readWithinLimit(kind, size, next, out, error);
    }

    bool readHead(const std::string& path, size_t count, std::string& out) const override {
        out.clear();
        Stream s(path);
        if (!s.rw) return false;
        out.resize(count);
        // A read may deliver less than asked, so the loop goes on until `count` is reached or a
        // read gives 0.
        size_t done = 0, got = 0;
        while (done < count && (got = SDL_RWread(s.rw, &out[done], 1, count - done)) > 0) done += got;
        out.resize(done);
        return done > 0 || SDL_RWsize(s.rw) == 0;
    }
};

}  // namespace

std::unique_ptr<AssetReader> makeSdlAssetReader() { return std::make_unique<SdlAssetReader>(); }

}  // namespace eng
