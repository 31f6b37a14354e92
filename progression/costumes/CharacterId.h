#pragma once

#include <cstdint>

// The six characters, in catalogue order; stored in the save record by value.
enum class CharacterId : std::int32_t {
  MORVO = 0,
  DOVU = 1,
  ZOVOZ = 2,
  DEDEDU = 3,
  RIDIVAZI = 4,
  MECHA = 5,
  CHARACTER_COUNT = 6,
};
