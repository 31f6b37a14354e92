#pragma once

#include <functional>

#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;
class Graphic;

// Called for each graphic with its box and the clip of the masks above it (nullptr: none).
using GraphicVisitor = std::function<void(Graphic& graphic, const LayoutBox& box, const ScreenRect* clip)>;

// The enabled graphics of a canvas's active objects in drawing order: an object's graphics before its
// children, children in order.
void VisitGraphics(const Canvas& canvas, const GraphicVisitor& visit);

}  // namespace engine
