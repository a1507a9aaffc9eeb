#include "desktop/driver/NodeSearch.h"

#include "engine/nodes/ImageNode.h"

namespace runner {
namespace {

// `opacity`: what the parent's opacity, where it cascades, leaves of full (0..1).
void collect(eng::SceneNode* node, const std::string& image, float opacity,
             std::vector<eng::SceneNode*>& out) {
    // An invisible node hides its whole subtree.
    if (!node->visible()) return;
    const float own = opacity * static_cast<float>(node->opacity()) / 255.0f;
    const auto* sprite = dynamic_cast<const eng::ImageNode*>(node);
    if (sprite && sprite->image() == image && own > 0) {
        const eng::Rect box = node->worldBox();
        if (box.size.w > 0 && box.size.h > 0) out.push_back(node);
    }
    // Without cascading, children see only their own opacity.
    const float below = node->cascadeOpacity() ? own : 1.0f;
    for (const eng::Ref<eng::SceneNode>& child : node->children()) collect(child.get(), image, below, out);
}

}  // namespace

std::vector<eng::SceneNode*> shownSpritesWithImage(eng::SceneNode* root, const std::string& image) {
    std::vector<eng::SceneNode*> out;
    if (root) collect(root, image, 1.0f, out);
    return out;
}

}  // namespace runner
