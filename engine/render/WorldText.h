#pragma once

#include <string>

#include "engine/render/Drawable.h"

namespace engine {

// A line (or lines, split at '\n') of text in the world, with an optional drop shadow.
// characterSize is the height of a line in world units; anchor is 0..1 of the text box
// from its bottom left (0.5, 0.5 centres it).
class WorldText : public Drawable {
 public:
  std::string text;
  float characterSize = 0.5f;
  Color color = Color::White();
  Vec2 anchor{0.5f, 0.5f};
  bool bold = false;
  bool shadow = false;
  Vec2 shadowOffset{0.04f, -0.04f};
  Color shadowColor{0, 0, 0, 0.6f};

  void Draw(const RenderContext& context) override;
  bool WorldBounds(Vec3& min, Vec3& max) const override;
  // Width and height of the text in world units.
  Vec2 Size() const;

  static void Register();
};

// Text placed in screen pixels (y up from the bottom), drawn after every camera.
class ScreenText : public Component {
 public:
  std::string text;
  Vec2 position{10, 10};
  int pixelSize = 24;
  Color color = Color::White();
  Vec2 anchor{0, 0};

  void DrawOnScreen(const RenderContext& context) const;
  static void Register();
};

}  // namespace engine
