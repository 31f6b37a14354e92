#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over its rectangle (or fitted inside it, keeping its proportions, with preserveAspect),
// tinted by its colour; without a sprite, a plain rectangle of that colour (a panel, a dimming overlay).
class UiImage : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = false;

  void DrawGraphic(const UiDrawContext& context, const LayoutBox& box) override;
  // The screen rectangle the picture covers inside a box.
  ScreenRect PictureRect(const LayoutBox& box) const;
};

}  // namespace engine
