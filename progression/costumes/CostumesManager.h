#pragma once

#include <vector>

#include "game/frame/SingleInstance.h"
#include "progression/costumes/Costume.h"

// The costume catalogue. Minimal until the catalogue is built from the scene: it offers only what the save
// store needs. Its costumes follow the CostumeId groups (the first id of a group is the character's own look)
// and the ten achievement costumes of the save record, so it answers without an instance.
class CostumesManager : public SingleInstance<CostumesManager> {
 public:
  // The costume being previewed or worn; in memory only.
  CostumeId CurrentCostume = CostumeId::MORVO;

  // nullptr for an id outside the catalogue.
  static const Costume* GetCostume(CostumeId id);

 private:
  static std::vector<Costume> BuildCatalogue();
};
