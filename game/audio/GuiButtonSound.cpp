/*
 * Plays a button's sound through the sound manager, reached by the method name "playSound".
 */
#include "game/audio/GuiButtonSound.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/SoundManager.h"

void GuiButtonSound::playSound() {
  // PlayEffect applies the effects switch; without a manager nothing plays.
  if (SoundManager::Instance) SoundManager::Instance->PlayEffect(sound);
}

const engine::MethodTable& GuiButtonSound::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods()).Add("playSound", &GuiButtonSound::playSound);
  return table;
}

void GuiButtonSound::Register() {
  engine::ComponentRegistry::Register<GuiButtonSound>("GuiButtonSound").Field("sound", &GuiButtonSound::sound);
}
