/*
 * Picks the folder to write to: SDL's internal storage path on Android, with a logged fall back to
 * the default folder, which other systems use directly.
 */
#include "engine/platform/DataDir.h"

#include "engine/base/Files.h"

#ifdef __ANDROID__
#include <SDL_system.h>

#include "engine/base/Log.h"
#endif

namespace eng {

std::string platformDataDir() {
#ifdef __ANDROID__
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
    logWarn("no internal storage path from SDL (%s); the store goes to the default folder", SDL_GetError());
#endif
    return Files::defaultWritableDir();
}

}  // namespace eng
