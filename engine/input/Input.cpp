/*
 * Passes handler registration on to the conductor's router; removal does nothing when there is no
 * conductor, so late teardown of a node still works.
 */
#include "engine/input/Input.h"

#include "engine/conductor/Conductor.h"
#include "engine/input/InputRouter.h"

namespace eng {

void addTouchHandler(SceneNode* node, Ref<TouchHandler> handler) {
    conductor().input().addTouch(node, std::move(handler));
}

void addKeyHandler(SceneNode* node, Ref<KeyHandler> handler) {
    conductor().input().addKey(node, std::move(handler));
}

void removeHandlersOf(SceneNode* node) {
    if (Conductor* c = currentConductor()) c->input().removeAll(node);
}

}  // namespace eng
