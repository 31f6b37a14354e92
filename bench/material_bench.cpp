// Cost of a masked scrolling texture (the lava channel) shaded on the CPU, once a frame as its offset moves.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialShading.h"
#include "engine/render/Texture.h"

namespace {

// Three pixels in every seven are opaque and the rest fully clear, so a mask made from this has
// both kinds. The count runs on across rows: 128 is 18 times 7 plus 2, so at that size the stripes
// shift by two pixels per row.
engine::Image Checker(int size) {
  engine::Image image;
  image.width = image.height = size;
  image.pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    const bool on = ((i / 4) % 7) < 3;
    image.pixels[i] = on ? 255 : 40;
    image.pixels[i + 1] = 80;
    image.pixels[i + 2] = 0;
    image.pixels[i + 3] = on ? 255 : 0;
  }
  return image;
}

void BM_MaskedScrollFrame(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const engine::Image lava = Checker(size);
  engine::Material material("MaskedScroll");
  material.SetTexture(engine::Material::kMask, std::make_shared<engine::Texture>("mask", Checker(size)));
  material.SetTextureOffset(engine::Material::kMask, {0, 0.4f});
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 30;
    // Only the main texture moves while the mask keeps its offset. A new offset each time means no
    // iteration repeats the previous picture.
    material.setMainTextureOffset({t, t});
    benchmark::DoNotOptimize(engine::ShadeImage(material, lava));
  }
  state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_MaskedScrollFrame)->Arg(128)->Arg(256)->Arg(512);

}  // namespace
