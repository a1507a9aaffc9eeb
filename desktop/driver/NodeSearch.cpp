#include "desktop/driver/NodeSearch.h"

#include "engine/nodes/ImageNode.h"

namespace runner {
namespace {

void collect(eng::SceneNode* node, const std::string& image, std::vector<eng::SceneNode*>& out) {
    // An invisible node hides its whole subtree.
    if (!node->visible()) return;
    const auto* sprite = dynamic_cast<const eng::ImageNode*>(node);
    if (sprite && sprite->image() == image) out.push_back(node);
    for (const eng::Ref<eng::SceneNode>& child : node->children()) collect(child.get(), image, out);
}

}  // namespace

std::vector<eng::SceneNode*> visibleSpritesWithImage(eng::SceneNode* root, const std::string& image) {
    std::vector<eng::SceneNode*> out;
    if (root) collect(root, image, out);
    return out;
}

}  // namespace runner
