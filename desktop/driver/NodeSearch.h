// Finding sprites on the running scene by their image, as a player's eye
// would: only sprites a player can see.
#pragma once
#include <string>
#include <vector>

namespace eng {
class SceneNode;
}

namespace runner {

// Sprites showing `image` under `root` that a player can see, in tree
// order (depth first, parents before children, children in their sorted
// order): visible together with all their ancestors, not shrunk to nothing
// (a scale of 0 anywhere above them), not fully transparent (their own
// opacity, or an ancestor's that cascades to them, at 0). One off the
// screen is found, so that a tap on it can say it is out of reach.
std::vector<eng::SceneNode*> shownSpritesWithImage(eng::SceneNode* root, const std::string& image);

}  // namespace runner
