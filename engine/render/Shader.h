#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The few ways a material can shade its main texture. SDL draws texture x vertex colour only, so the two
// effects are computed on the CPU into a per-renderer image (see ShadedTexture).
//   SpritesDefault "Sprites/Default": main texture (its offset and scale applied, repeating) x colour.
//   ColorOffset    "ColorOffset":     (main texture + "_ColorOffset" rgb, clamped, alpha kept) x colour:
//                                     a flash or a greying of a sprite.
//   MaskedScroll   "MaskedScroll":    the main texture scrolled by its offset (repeating), shown only where
//                                     the "_Mask" texture is opaque; the mask is moved by its own offset and is
//                                     transparent outside its 0..1 square, so a mask offset of (0, 1) hides all.
enum class ShaderKind { SpritesDefault, ColorOffset, MaskedScroll };

class Shaders {
 public:
  // A built-in name or an alias; nullopt when unknown.
  static std::optional<ShaderKind> Find(std::string_view name);
  // Lets content use its own name for a built-in shader. Replaces an earlier alias of that name.
  static void AddAlias(std::string name, ShaderKind kind);
  static void ClearAliases();
  static const char* NameOf(ShaderKind kind);
};

}  // namespace engine
