/*
 * Sorts the live drawing components of a world into three lists on each call, then paints them
 * over a black frame: first through the cameras, then with a camera-less context for overlays and
 * texts. The lists hold raw pointers for the length of the call and nothing is kept between calls.
 * The clip rectangle is renderer state shared by these stages, so it is set for each camera and
 * reset before screen drawing. Registration ties the component names used in scenes to their
 * fields.
 */
#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {
namespace {

// Clamping first keeps the cast in range: 1.5 gives 255, and 0.5 gives 127.5, which rounds to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

struct Item {
  Drawable* drawable;
  int layer;
  int order;
  float z;
  // Place in the collected list; it settles ties when layer, order and z are all equal.
  size_t sequence;
};

}  // namespace

void SceneRenderer::Draw(World& world, SDL_Renderer* renderer, Vec2 screenSize) {
  if (!renderer) return;
  std::vector<Drawable*> drawables;
  std::vector<ScreenText*> screenTexts;
  std::vector<ScreenOverlay*> overlays;
  for (Component* c : world.orderedComponents()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* d = dynamic_cast<Drawable*>(c))
      drawables.push_back(d);
    else if (auto* t = dynamic_cast<ScreenText*>(c))
      screenTexts.push_back(t);
    else if (auto* o = dynamic_cast<ScreenOverlay*>(c))
      overlays.push_back(o);
  }

  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  for (Camera* camera : Camera::AllByDepth(world)) {
    // Camera viewports are fractions measured from the bottom, SDL pixels from the top, hence the
    // flipped y. With viewportY 0 and height 0.5 on a 600 pixel high screen, the top edge is (1 -
    // 0 - 0.5) * 600 = 300, the lower half.
    const SDL_Rect viewport{
        static_cast<int>(std::lround(camera->viewportX * screenSize.x)),
        static_cast<int>(std::lround((1 - camera->viewportY - camera->viewportHeight) * screenSize.y)),
        static_cast<int>(std::lround(camera->viewportWidth * screenSize.x)),
        static_cast<int>(std::lround(camera->viewportHeight * screenSize.y))};
    SDL_RenderSetClipRect(renderer, &viewport);
    if (camera->clearBackground) {
      const Color& bg = camera->backgroundColor;
      SDL_SetRenderDrawColor(renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), ToByte(bg.a));
      // A filled rectangle is used because SDL_RenderClear ignores the clip and would wipe what
      // earlier cameras drew.
      SDL_RenderFillRect(renderer, &viewport);
    }
    // The list is rebuilt for each camera, since each one may see different layers.
    std::vector<Item> items;
    items.reserve(drawables.size());
    for (size_t i = 0; i < drawables.size(); ++i) {
      Drawable* d = drawables[i];
      if (!camera->SeesLayer(d->gameObject().layer())) continue;
      items.push_back({d, d->sortingLayerIndex(), d->sortingOrder, d->transform().position().z, i});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.sequence < b.sequence;
    });
    RenderContext context{renderer, camera, screenSize};
    for (const Item& item : items) item.drawable->Draw(context);
  }
  // Without this, overlays and texts would be cut to the last camera's viewport.
  SDL_RenderSetClipRect(renderer, nullptr);
  RenderContext screen{renderer, nullptr, screenSize};
  std::stable_sort(overlays.begin(), overlays.end(), [](const ScreenOverlay* a, const ScreenOverlay* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  for (ScreenOverlay* o : overlays) {
    o->DrawOverlay(screen);
    // An overlay may leave a clip of its own behind; it must not cut the next overlay or the
    // texts.
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  for (ScreenText* t : screenTexts) t->DrawOnScreen(screen);
}

void SceneRenderer::RegisterComponents() {
  ComponentRegistry::Register<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearBackground", &Camera::clearBackground)
      .Custom("viewport", [](Camera& cam, const JsonValue& v, LoadContext&) {
        // All four values are checked before the first is stored, so a bad list leaves the
        // camera's viewport as it was.
        if (!v.IsArray() || v.Size() != 4) return false;
        for (rapidjson::SizeType i = 0; i < 4; ++i)
          if (!v[i].IsNumber()) return false;
        cam.viewportX = v[0].GetFloat();
        cam.viewportY = v[1].GetFloat();
        cam.viewportWidth = v[2].GetFloat();
        cam.viewportHeight = v[3].GetFloat();
        return true;
      });
  SpriteRenderer::Register();
  MeshFilter::Register();
  MeshRenderer::Register();
  WorldText::Register();
  ScreenText::Register();
}

}  // namespace engine
