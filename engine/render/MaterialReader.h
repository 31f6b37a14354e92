#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Fields.h"

namespace engine {

class Material;

// A material described in JSON:
//   {"shader": "MaskedScroll",
//    "textures": {"_MainTex": "Lava", "_Mask": {"texture": "Lava_mask_0", "offset": [0, 1], "scale": [1, 1]}},
//    "colors": {"_Color": [1, 1, 1, 1]}}
// Textures are texture resources by name. False when the value is not such an object; a bad property is
// logged and skipped.
bool ReadMaterial(const JsonValue& value, Material& material, std::string_view origin);

// Shared materials by name: assets/render/materials/<name>.json, loaded once. nullptr (logged) when missing.
class Materials {
 public:
  static std::shared_ptr<Material> Get(std::string_view name);
  static void Clear();
};

// Scene value of a material: a shared material's name, or an object as above (a material of its own).
bool ReadField(std::shared_ptr<Material>& out, const JsonValue& v, LoadContext& ctx);

}  // namespace engine
