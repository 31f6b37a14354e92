/*
 * Builds materials from JSON, either inline in a scene or from named asset files. ReadField picks
 * the route by the value's type: null clears, a string goes to the shared cache in Materials::Get,
 * and anything else is read by ReadMaterial into a new material. Named materials live in one map
 * for the whole process, so users of the same name hold the same object and see each other's
 * changes.
 */
#include "engine/render/MaterialReader.h"

#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

void Warn(std::string_view origin, const std::string& message) {
  Log::Warning("material " + std::string(origin) + ": " + message);
}

void ReadTexture(const std::string& name, const JsonValue& v, Material& material, std::string_view origin) {
  if (v.IsString()) {
    material.SetTexture(name, Textures::Get(v.GetString()));
    return;
  }
  if (!v.IsObject()) {
    Warn(origin, "texture " + name + " is neither a name nor an object");
    return;
  }
  // The three keys are independent: an absent one leaves that part of the slot as it was, so an
  // object with only an offset keeps the current texture.
  if (auto texture = JsonString(v, "texture")) material.SetTexture(name, Textures::Get(*texture));
  if (const JsonValue* offset = JsonMember(v, "offset")) {
    if (auto o = JsonToVec2(*offset))
      material.SetTextureOffset(name, *o);
    else
      Warn(origin, "bad offset of " + name);
  }
  if (const JsonValue* scale = JsonMember(v, "scale")) {
    if (auto s = JsonToVec2(*scale))
      material.SetTextureScale(name, *s);
    else
      Warn(origin, "bad scale of " + name);
  }
}

std::map<std::string, std::shared_ptr<Material>, std::less<>>& Shared() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
  return materials;
}

}  // namespace

// Fails only for a value that is not an object, before the material is touched. Properties not
// mentioned keep their values.
bool ReadMaterial(const JsonValue& value, Material& material, std::string_view origin) {
  if (!value.IsObject()) return false;
  if (auto shader = JsonString(value, "shader")) material.SetShader(*shader);
  if (const JsonValue* textures = JsonMember(value, "textures"); textures && textures->IsObject())
    for (const auto& m : textures->GetObject()) ReadTexture(m.name.GetString(), m.value, material, origin);
  if (const JsonValue* colors = JsonMember(value, "colors"); colors && colors->IsObject()) {
    for (const auto& m : colors->GetObject()) {
      if (auto c = JsonToColor(m.value))
        material.SetColor(m.name.GetString(), *c);
      else
        Warn(origin, std::string("bad colour ") + m.name.GetString());
    }
  }
  return true;
}

std::shared_ptr<Material> Materials::Get(std::string_view name) {
  auto& shared = Shared();
  if (auto it = shared.find(name); it != shared.end()) return it->second;
  // The name becomes part of a file path, so it is checked before the path is built.
  if (!Resources::IsSafeName(name)) {
    Log::Warning("bad material name \"" + std::string(name) + "\"");
    return nullptr;
  }
  const std::string path = (Paths::assetsDir() / "render" / "materials" / (std::string(name) + ".json")).string();
  auto text = Resources::ReadFile(path);
  JsonDocument doc;
  auto material = std::make_shared<Material>();
  // The order matters: the text is dereferenced only once it is known to exist, and the document
  // is read only after it parsed. A failure is not cached, so the next Get tries the file again.
  if (!text || !ParseJson(*text, doc) || !ReadMaterial(doc, *material, name)) {
    Log::Warning("no material \"" + std::string(name) + "\" (" + path + ")");
    return nullptr;
  }
  shared.emplace(std::string(name), material);
  return material;
}

// Materials still held elsewhere stay alive, but a later Get loads a separate object under the
// same name.
void Materials::Clear() { Shared().clear(); }

bool ReadField(std::shared_ptr<Material>& out, const JsonValue& v, LoadContext& ctx) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (v.IsString()) {
    // An unknown name still counts as read and leaves out null; only a malformed inline material
    // returns false, with out unchanged.
    out = Materials::Get(v.GetString());
    return true;
  }
  auto material = std::make_shared<Material>();
  if (!ReadMaterial(v, *material, ctx.origin())) return false;
  out = std::move(material);
  return true;
}

}  // namespace engine
