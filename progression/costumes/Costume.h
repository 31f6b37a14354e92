#pragma once

#include <cstdint>

#include "progression/costumes/CharacterId.h"
#include "progression/costumes/CostumeId.h"

// One costume of the catalogue. Minimal until the catalogue is built from the scene: its id, its character and
// where it comes from (`Phase` 0: won by an achievement; any other value: found in the fortune cookies).
struct Costume {
  ::CostumeId CostumeId = ::CostumeId::MORVO;
  ::CharacterId CharacterId = ::CharacterId::MORVO;
  std::int32_t Phase = 1;

  // The first costume of a character's group, which is that character's own look; COSTUME_COUNT for an id
  // that is no character.
  static constexpr ::CostumeId OwnLookOf(::CharacterId character) {
    constexpr ::CostumeId kOwnLooks[] = {::CostumeId::MORVO,  ::CostumeId::DOVU,     ::CostumeId::ZOVOZ,
                                         ::CostumeId::DEDEDU, ::CostumeId::RIDIVAZI, ::CostumeId::MECHA};
    const int index = static_cast<int>(character);
    return index >= 0 && index < static_cast<int>(::CharacterId::CHARACTER_COUNT) ? kOwnLooks[index]
                                                                                  : ::CostumeId::COSTUME_COUNT;
  }

  // The costume is its character's own look: owning it is owning the character.
  bool isCharacter() const { return CostumeId == OwnLookOf(CharacterId); }
  bool isAchievement() const { return Phase == 0; }
};
