#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"

struct SDL_Renderer;

namespace engine {

// Where a canvas draws: the renderer and its logical screen in pixels.
struct UiDrawContext {
  SDL_Renderer* renderer = nullptr;
  Vec2 screenSize{540, 960};
};

// Base of the widgets that draw on a canvas, over their object's rectangle. A raycast target catches
// pointers (and so hides them from the game's own touch handling).
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // A multiplier over color, set by a button or slider for its normal, pressed and disabled looks.
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  Color drawnColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

  virtual void DrawGraphic(const UiDrawContext& context, const LayoutBox& box) = 0;

 private:
  Color tint_ = Color::White();
};

}  // namespace engine
