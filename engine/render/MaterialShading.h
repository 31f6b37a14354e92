#pragma once

#include "engine/render/Image.h"

namespace engine {

class Material;

// True when drawing a main texture through the material needs pixels computed on the CPU: the effects of
// ColorOffset and MaskedScroll, or a main texture moved by its offset or scale (SDL cannot repeat a texture).
bool NeedsShading(const Material& material);

// The main texture as the material's shader shows it over the 0..1 square of texture coordinates (v up);
// the "_Color" tint is not in it (it stays a vertex colour). Sampling is nearest-pixel. Empty when main is.
Image ShadeImage(const Material& material, const Image& main);

}  // namespace engine
