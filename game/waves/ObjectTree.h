#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Switches applied to an object alone or to its whole subtree: renderers (every drawable), 2D colliders
// and the 2D velocity of every rigid body.
namespace ObjectTree {

void SetRenderersEnabled(engine::GameObject& object, bool enabled, bool withDescendants);
void SetCollidersEnabled(engine::GameObject& object, bool enabled, bool withDescendants);
void SetVelocity(engine::GameObject& object, engine::Vec2 velocity, bool withDescendants);

}  // namespace ObjectTree
