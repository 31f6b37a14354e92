#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Sound.h"

namespace synth {

// One named sound of the game (a SoundId or a SoundGroupId) and how to make each of its files.
struct CatalogueEntry {
  std::string id;  // the enumeration name, e.g. "ROCK_DESTROYED"
  int value = 0;   // the enumeration value
  bool loop = false;
  double peakDecibels = -1.0;  // level the files are normalised to
  std::vector<std::function<Sound()>> variants;
};

struct Catalogue {
  std::vector<CatalogueEntry> sounds;  // SoundId, in value order
  std::vector<CatalogueEntry> groups;  // SoundGroupId, in value order
};

Catalogue GameSounds();

// "ROCK_DESTROYED", 1 -> "rock_destroyed_b.wav".
std::string VariantFileName(const std::string& id, int variant);

}  // namespace synth
