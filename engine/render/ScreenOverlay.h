#pragma once

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

// A component that draws in screen pixels after every camera (a widget canvas). Overlays are drawn by
// overlayOrder (lower first), then in creation order; the context has no camera.
class ScreenOverlay : public Component {
 public:
  virtual int overlayOrder() const = 0;
  virtual void DrawOverlay(const RenderContext& context) = 0;
};

}  // namespace engine
