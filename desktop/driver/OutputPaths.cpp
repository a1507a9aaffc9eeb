/*
 * Tells whether an output path is one of the game's store files by resolving both to canonical
 * paths and comparing them.
 */
#include "desktop/driver/OutputPaths.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/store/KeyStore.h"

namespace runner {

bool namesTheStore(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path wanted = fs::weakly_canonical(path, ec);
    if (ec) return false;
    std::string store = eng::keyStore().path();
    // When the store gives no path, the default file in the writable directory is guarded instead.
    if (store.empty()) store = eng::Files::writableDir() + "tarvelle.sqlite";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path own = fs::weakly_canonical(store + suffix, ec);
        if (!ec && own == wanted) {
            why = "that is the game's store (" + store + suffix + ")";
            return true;
        }
    }
    return false;
}

}  // namespace runner
