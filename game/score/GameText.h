#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Drawable;
class WorldText;
}  // namespace engine

// A world-space text with an optional drop-shadow copy that always shows the same text. Both go on one
// sorting layer and order when created (place the shadow a little farther from the camera so it draws
// behind). No per-frame work.
class GameText : public engine::Component {
 public:
  // Scene values.
  engine::Color shadowColor{0, 0, 0, 0.6f};
  bool useShadow = false;
  engine::WorldText* shadowMesh = nullptr;
  // The shadow's renderer, switched with the main one; the shadow text itself when not set.
  engine::Drawable* shadowRenderer = nullptr;
  std::string layerName = "Default";
  int sortingOrder = 0;

  // This object's own text, taken at creation.
  engine::WorldText* myText = nullptr;

  // The main text; setting it copies it into the shadow when there is one.
  std::string Text() const;
  void Text(std::string text);
  // The main text's colour; the shadow keeps shadowColor.
  void color(engine::Color value);
  void Toggle(bool active);
  // The main text's local scale becomes (scale, scale, its z); the shadow is left alone.
  void SetScale(float scale);

  void OnCreate() override;

  static void Register();

 private:
  bool HasShadow() const { return useShadow && shadowMesh; }
  engine::Drawable* ShadowDrawable() const;
};
