/*
 * Stores a shader choice with named colours and texture slots, and stamps the material with a
 * fresh number when these change. Setters look a property up by name, create it if absent and then
 * call Changed; getters fall back to defaults without creating anything. The numbers come from one
 * counter shared by all materials, so a cache can compare a single value.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Counts from 1, so 0 is never handed out and can mean "no version yet".
std::uint64_t NextVersion() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Material::Material() : version_(NextVersion()) {}

// An unknown name leaves the default shader in place.
Material::Material(std::string_view shaderName) : Material() { SetShader(shaderName); }

Material::Material(const Material& other)
    : shader_(other.shader_), textures_(other.textures_), colors_(other.colors_), version_(NextVersion()) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  shader_ = other.shader_;
  textures_ = other.textures_;
  colors_ = other.colors_;
  Changed();
  return *this;
}

bool Material::SetShader(std::string_view name) {
  const auto kind = Shaders::Find(name);
  if (!kind) {
    Log::Warning("no shader \"" + std::string(name) + "\"; keeping " + shaderName());
    return false;
  }
  SetShader(*kind);
  return true;
}

void Material::SetShader(ShaderKind kind) {
  shader_ = kind;
  Changed();
}

// Setting the colour already stored keeps the version, which spares caches a rebuild. A first set
// counts as a change even if it equals the default, because HasColor now answers differently.
void Material::SetColor(std::string_view name, Color color) {
  auto it = colors_.find(name);
  if (it == colors_.end())
    colors_.emplace(std::string(name), color);
  else if (it->second == color)
    return;
  else
    it->second = color;
  Changed();
}

Color Material::GetColor(std::string_view name) const {
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  return name == kColor ? Color::White() : Color::Clear();
}

// Creates the slot when absent, with no texture, offset 0 and scale 1. Map nodes stay put, so the
// reference survives later insertions.
TextureSlot& Material::Slot(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
  return it->second;
}

const TextureSlot* Material::FindTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : &it->second;
}

// Takes a new version even when the same texture is set again.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(name).texture = std::move(texture);
  Changed();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const TextureSlot* slot = FindTexture(name);
  return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  TextureSlot& slot = Slot(name);
  if (slot.offset == offset) return;
  slot.offset = offset;
  Changed();
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindTexture(name);
  return slot ? slot->offset : Vec2{0, 0};
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  TextureSlot& slot = Slot(name);
  if (slot.scale == scale) return;
  slot.scale = scale;
  Changed();
}

Vec2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindTexture(name);
  return slot ? slot->scale : Vec2{1, 1};
}

void Material::Changed() { version_ = NextVersion(); }

}  // namespace engine
