// Where the game keeps what it writes (the store, the shared capture) when
// the runner is not told (--data): the app's internal storage on Android,
// the user's data directory elsewhere ($XDG_DATA_HOME/tarvelle, else
// ~/.local/share/tarvelle).
#pragma once
#include <string>

namespace eng {

std::string platformDataDir();

}  // namespace eng
