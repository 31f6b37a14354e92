#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

// A texture property: the picture and how its coordinates are moved (uv x scale + offset).
struct TextureSlot {
  std::shared_ptr<Texture> texture;
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
};

// A shader and its named properties: textures ("_MainTex", "_Mask") with offsets and scales, and colours
// ("_Color", the tint; "_ColorOffset"). Copyable: a renderer's own material is a copy of a shared one.
// Every change gives the material a new version, unique across materials, so caches of shaded pixels know
// when to rebuild.
class Material {
 public:
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kMask = "_Mask";
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kColorOffset = "_ColorOffset";

  Material();
  explicit Material(std::string_view shaderName);
  // A copy has the same properties under a version of its own.
  Material(const Material& other);
  Material& operator=(const Material& other);

  ShaderKind shader() const { return shader_; }
  const char* shaderName() const { return Shaders::NameOf(shader_); }
  // False (logged, shader kept) when no shader has that name.
  bool SetShader(std::string_view name);
  void SetShader(ShaderKind kind);

  void SetColor(std::string_view name, Color color);
  // "_Color" is white until set; any other unset colour is clear (0, 0, 0, 0).
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  Color color() const { return GetColor(kColor); }
  void setColor(Color color) { SetColor(kColor, color); }

  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 scale);
  Vec2 GetTextureScale(std::string_view name) const;
  // The slot of a texture property; nullptr when nothing was ever set under that name.
  const TextureSlot* FindTexture(std::string_view name) const;

  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void setMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
  Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void setMainTextureOffset(Vec2 offset) { SetTextureOffset(kMainTexture, offset); }

  std::uint64_t version() const { return version_; }

 private:
  TextureSlot& Slot(std::string_view name);
  void Changed();

  ShaderKind shader_ = ShaderKind::SpritesDefault;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::map<std::string, Color, std::less<>> colors_;
  std::uint64_t version_ = 0;
};

inline Color MultiplyColors(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
