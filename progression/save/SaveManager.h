#pragma once

#include "game/frame/SingleInstance.h"
#include "progression/save/SaveData.h"

// The save store. Minimal until the store is built: it holds a new record in memory.
class SaveManager : public SingleInstance<SaveManager> {
 public:
  using SaveData = ::SaveData;

  SaveData data = SaveData::NewRecord();

  void Save(bool /*flush*/) {}
  bool GetDificult() const { return data.IsHard; }
};
