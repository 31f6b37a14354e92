#pragma once

#include <vector>

#include "engine/render/ScreenOverlay.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class World;

// The root of a tree of widgets drawn over the screen after every camera. Canvases are drawn by
// sortingOrder (higher on top) and take pointers in the reverse order. Widgets are laid out in canvas units:
// the reference screen (540 x 960) scaled to the real one (matchWidthOrHeight 0 follows the width, 1 the
// height, between them a geometric blend). A canvas inside another one is just part of the outer one.
class Canvas : public ScreenOverlay {
 public:
  int sortingOrder = 0;
  Vec2 referenceResolution{540, 960};
  float matchWidthOrHeight = 0.5f;

  int overlayOrder() const override { return sortingOrder; }
  void DrawOverlay(const RenderContext& context) override;
  // Hands this frame's touches to the widgets (once a frame, whichever canvas comes first).
  void OnFrame() override;

  bool isRootCanvas() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen it was last drawn on or given touches for (at first the input's screen, else the reference).
  Vec2 screenSize() const;
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  // The whole screen, in canvas units from its bottom left corner.
  LayoutBox RootBox() const;

  // The active root canvases of a world, in drawing order.
  static std::vector<Canvas*> RootCanvases(World& world);

 private:
  Vec2 screenSize_{0, 0};
};

}  // namespace engine
