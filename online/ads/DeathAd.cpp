/*
 * Closes the continue panel, lifts the pause, silences the sound sources and only then reports the
 * end of the run.
 */
#include "online/ads/DeathAd.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/audio/SoundSource.h"
#include "game/frame/GameEventsManager.h"
#include "game/waves/RocksController.h"

void DeathAd::NotNowAd() {
  gameObject().SetActive(false);
  engine::Time::setTimeScale(1);
  if (engine::AudioMixer* mixer = engine::Audio::mixer()) mixer->setPaused(false);
  for (engine::GameObject* root : world().roots())
    for (SoundSource* source : root->GetComponentsInChildren<SoundSource>(true)) source->Stop();
  // Cleared before OnGameEnd, so that code run by that call finds middleDeath already false.
  if (RocksController::Instance) RocksController::Instance->middleDeath = false;
  if (GameEventsManager::Instance) GameEventsManager::Instance->OnGameEnd();
  EnableOptions();
}
