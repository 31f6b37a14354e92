/*
 * Draws a sprite, or a plain coloured rectangle, as one screen quad whose area PictureRect
 * chooses.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/ScreenQuad.h"

namespace engine {

ScreenRect UiImage::PictureRect(const LayoutBox& box) const {
  const ScreenRect rect = box.screenRect();
  if (!preserveAspect || !sprite || sprite->size().x <= 0 || sprite->size().y <= 0) return rect;
  const float aspect = sprite->size().x / sprite->size().y;
  float w = rect.width(), h = rect.height();
  // A 200x100 sprite (aspect 2) in a 100x100 box keeps w at 100 and gets h 50.
  if (w / aspect <= h)
    h = w / aspect;
  else
    w = h * aspect;
  const Vec2 c = rect.center();
  return {c.x - w * 0.5f, c.y - h * 0.5f, c.x + w * 0.5f, c.y + h * 0.5f};
}

void UiImage::DrawGraphic(const UiDrawContext& context, const LayoutBox& box) {
  SDL_Texture* texture = nullptr;
  if (sprite) {
    texture = sprite->texture().Get(context.renderer, sprite->image());
    // Without this return the null texture would draw as a plain rectangle.
    if (!texture) return;
  }
  DrawScreenQuad(context, texture, PictureRect(box), drawnColor());
}

}  // namespace engine
