// The paths the driver writes to (shots, dumps, the statistics file) may
// not name the store's own files: a dump written over the store would
// replace the player's unlocks with JSON, and the next launch would set
// the store aside as damaged.
#pragma once
#include <string>

namespace runner {

// True, with the reason in `why`, when `path` is the store file of the
// writable directory or one of its journals (-wal, -shm, -journal), also
// through a link or a relative path.
bool namesTheStore(const std::string& path, std::string& why);

}  // namespace runner
