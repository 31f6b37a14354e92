/*
 * Calls the static Register of each component listed; a new sound component needs its include and
 * call here.
 */
#include "game/audio/SoundComponents.h"

#include "game/audio/GuiButtonSound.h"
#include "game/audio/SoundGroup.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundSource.h"
#include "game/audio/playSound.h"

void RegisterSoundComponents() {
  SoundSource::Register();
  SoundGroup::Register();
  SoundManager::Register();
  playSound::Register();
  GuiButtonSound::Register();
}
