/*
 * Forwards a call made by name through the method table to the sound manager's gong group, with no
 * pitch offset or panning; without a manager nothing happens.
 */
#include "game/audio/playSound.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/SoundManager.h"

void playSound::playGongSound() {
  if (SoundManager::Instance) SoundManager::Instance->Play(SoundGroupId::GONG, 0, 0);
}

const engine::MethodTable& playSound::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods()).Add("playGongSound", &playSound::playGongSound);
  return table;
}

void playSound::Register() { engine::ComponentRegistry::Register<playSound>("playSound"); }
