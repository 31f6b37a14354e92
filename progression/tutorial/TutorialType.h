#pragma once

#include <cstdint>

// The kinds of tutorial pop-up (`TutorialManager::TutorialType`); the save record keeps those passed.
enum class TutorialType : std::int32_t {
  MOVE = 0,
  MAINTAIN = 1,
  SHIELD = 2,
  FIREMORVO = 3,
  PANDAZIP = 4,
  ZUNKABOOM = 5,
  LAVA = 6,
  DIAGONAL = 7,
  SEEKING = 8,
  ZIGZAG = 9,
  COIN = 10,
  NONE = 11,
};
