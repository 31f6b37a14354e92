#include "engine/ui/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

SDL_Rect ToSdl(const ScreenRect& r, float screenHeight) {
  const int x0 = static_cast<int>(std::lround(r.xMin)), x1 = static_cast<int>(std::lround(r.xMax));
  const int top = static_cast<int>(std::lround(screenHeight - r.yMax));
  const int bottom = static_cast<int>(std::lround(screenHeight - r.yMin));
  return {x0, top, x1 - x0, bottom - top};
}

}  // namespace

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Vec2 Canvas::screenSize() const {
  if (screenSize_.x > 0 && screenSize_.y > 0) return screenSize_;
  const Vec2 input = Input::screenSize();
  if (input.x > 0 && input.y > 0) return input;
  return referenceResolution;
}

float Canvas::scaleFactor() const {
  const Vec2 screen = screenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  const float scale = std::exp2(Lerp(byWidth, byHeight, Clamp01(matchWidthOrHeight)));
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

LayoutBox Canvas::RootBox() const {
  const float scale = scaleFactor();
  const Vec2 screen = screenSize();
  return {{0, 0}, {scale, scale}, {0, 0}, {screen.x / scale, screen.y / scale}};
}

void Canvas::DrawOverlay(const RenderContext& context) {
  if (!context.renderer || !isRootCanvas()) return;
  setScreenSize(context.screenSize);
  const UiDrawContext paint{context.renderer, context.screenSize};
  std::optional<ScreenRect> currentClip;
  VisitGraphics(*this, [&](Graphic& graphic, const LayoutBox& box, const ScreenRect* clip) {
    const std::optional<ScreenRect> wanted = clip ? std::optional<ScreenRect>(*clip) : std::nullopt;
    if (wanted != currentClip) {
      if (wanted) {
        const SDL_Rect r = ToSdl(*wanted, context.screenSize.y);
        SDL_RenderSetClipRect(context.renderer, &r);
      } else {
        SDL_RenderSetClipRect(context.renderer, nullptr);
      }
      currentClip = wanted;
    }
    if (!wanted || (wanted->width() > 0 && wanted->height() > 0)) graphic.DrawGraphic(paint, box);
  });
  SDL_RenderSetClipRect(context.renderer, nullptr);
}

void Canvas::OnFrame() { CanvasInput::ProcessFrame(world()); }

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
  std::vector<Canvas*> canvases;
  for (Component* c : world.orderedComponents())
    if (auto* canvas = dynamic_cast<Canvas*>(c);
        canvas && !canvas->isDestroyed() && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace engine
