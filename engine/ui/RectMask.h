#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the widgets of its object and of everything below it to its object's rectangle (a scroll view's
// viewport), for drawing and for pointers.
class RectMask : public Component {};

}  // namespace engine
