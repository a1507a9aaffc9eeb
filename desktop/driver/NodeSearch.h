// Finding sprites on the running scene by their image, as a player's eye
// would: only nodes that are visible together with all their ancestors.
#pragma once
#include <string>
#include <vector>

namespace eng {
class SceneNode;
}

namespace runner {

// Visible sprites showing `image` under `root`, in tree order: depth first,
// parents before children, children in their sorted order.
std::vector<eng::SceneNode*> visibleSpritesWithImage(eng::SceneNode* root, const std::string& image);

}  // namespace runner
