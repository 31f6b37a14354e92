/*
 * Keeps the run's flags and the freeze counter and passes each event to a list of listeners. The
 * list is filled on the first frame from the managers' Instance pointers, so a manager created
 * later has to be added separately. The GameBehaviour flags change before the listeners are
 * called, so handlers read the new state. App pause and resume go a separate way: they deal with
 * the save, the offer, the advertisement and the notifications, but send no event to the
 * listeners.
 */
#include "game/frame/GameEventsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/SingleInstance.h"
#include "game/hero/TreeController.h"
#include "game/powerups/PowerUpsManager.h"
#include "game/scenery/DestructionManager.h"
#include "game/scenery/VolcanoController.h"
#include "game/score/ScoreManager.h"
#include "game/waves/EasterEggsManager.h"
#include "game/waves/ExoticManager.h"
#include "game/waves/GameOverRivalsManager.h"
#include "game/waves/RivalController.h"
#include "game/waves/RocksController.h"
#include "online/ads/AdsHelper.h"
#include "online/notifications/NotificationsManager.h"
#include "online/session/OnlineController.h"
#include "progression/gifts/GiftsManager.h"
#include "progression/save/SaveManager.h"
#include "ui/framework/GuiManager.h"
#include "ui/screens/Gameplay.h"

void GameEventsManager::OnCreate() { Publish(this); }
void GameEventsManager::OnDestroyed() { Unpublish(this); }

// Duplicates are not filtered: a listener added twice hears each event twice and needs two
// removals.
void GameEventsManager::AddGameEventListener(IGameEvents* listener) { listeners.push_back(listener); }

void GameEventsManager::RemoveGameEventListener(IGameEvents* listener) {
  auto it = std::find(listeners.begin(), listeners.end(), listener);
  if (it != listeners.end()) listeners.erase(it);
}

template <class Fn>
void GameEventsManager::Broadcast(const char* name, Fn&& call) {
  engine::TraceEvent("game_event").Set("name", name);
  // The entries present when the broadcast starts; a missing manager is skipped.
  const size_t count = listeners.size();
  // Access by index stays valid if a handler adds a listener and the vector reallocates.
  for (size_t i = 0; i < count; ++i)
    if (listeners[i]) call(*listeners[i]);
}

void GameEventsManager::OnGameStart() {
  if (RocksController::Instance) RocksController::Instance->hasTried = false;
  GameBehaviour::sGameEnded = false;
  GameBehaviour::sGameFreezed = false;
  Broadcast("start", [](IGameEvents& l) { l.OnGameStart(); });
}

void GameEventsManager::OnGameEnd() {
  GameBehaviour::sGameEnded = true;
  Broadcast("end", [](IGameEvents& l) { l.OnGameEnd(); });
}

void GameEventsManager::OnGamePause() {
  // The offer is flipped before the advertisement check, so it reacts even when an advertisement
  // swallows the pause; the flag and the listeners are then left alone.
  HideOrShowPowerUpByAdOver();
  if (AdsHelper::isProcessingAd) return;
  GameBehaviour::sGamePaused = true;
  Broadcast("pause", [](IGameEvents& l) { l.OnGamePause(); });
}

void GameEventsManager::OnGameResume() {
  HideOrShowPowerUpByAdOver();
  if (AdsHelper::isProcessingAd) return;
  GameBehaviour::sGamePaused = false;
  Broadcast("resume", [](IGameEvents& l) { l.OnGameResume(); });
}

void GameEventsManager::OnGamePoint(bool wave) {
  engine::TraceEvent("game_event").Set("name", "point").Set("wave", wave);
  const size_t count = listeners.size();
  // The test comes before the decrement, so index 0 is served and an empty list ends at once. Of
  // the twelve managers from OnFirstFrame, ExoticManager hears a point first and RocksController
  // last.
  for (size_t i = count; i-- > 0;)
    if (listeners[i]) listeners[i]->OnGamePoint(wave);
}

// Only the outermost layer is broadcast: two freezes and two unfreezes take the counter through 0,
// 1, 2, 1, 0, with the freeze sent at the first step and the unfreeze at the last.
void GameEventsManager::OnGameFreeze() {
  if (currentFreezeLayer == 0) {
    GameBehaviour::sGameFreezed = true;
    Broadcast("freeze", [](IGameEvents& l) { l.OnGameFreeze(); });
  }
  ++currentFreezeLayer;
}

void GameEventsManager::OnGameUnfreeze() {
  // A surplus unfreeze is ignored, so the counter does not go below zero.
  if (currentFreezeLayer == 0) return;
  if (--currentFreezeLayer > 0) return;
  GameBehaviour::sGameFreezed = false;
  Broadcast("unfreeze", [](IGameEvents& l) { l.OnGameUnfreeze(); });
}

// Each call flips the offer, whichever event it came from: a visible one is hidden and remembered,
// and the next call shows it and clears the mark. An offer that is hidden without the mark stays
// hidden.
void GameEventsManager::HideOrShowPowerUpByAdOver() {
  engine::GameObject* offer = world().Find(kPowerUpOfferPath);
  if (!offer) return;
  if (offer->activeSelf()) {
    offer->SetActive(false);
    PowerUpByAD_was_active = true;
  } else if (PowerUpByAD_was_active) {
    offer->SetActive(true);
    PowerUpByAD_was_active = false;
  }
}

void GameEventsManager::AdClickedAction() {
  AdsHelper::time_counter = 10;
  // The callback runs this same method, so each time it is called the counter is set to 10 again
  // and a new request is made. It holds a bare this, so the manager must still exist then.
  AdsHelper::TriggerPointcutWithAction("enter_section", "section", "state_mainmenu", "", "", "", "", {}, {}, {}, {},
                                       [this] { AdClickedAction(); });
}

void GameEventsManager::OnFirstFrame() {
  // The order in which the twelve managers hear the run's events.
  IGameEvents* managers[] = {RocksController::Instance,  Gameplay::Instance,      RivalController::Instance,
                             TreeController::Instance,   VolcanoController::Instance,
                             GameOverRivalsManager::Instance, PowerUpsManager::Instance, ScoreManager::Instance,
                             EasterEggsManager::Instance, SoundManager::Instance,  DestructionManager::Instance,
                             ExoticManager::Instance};
  for (IGameEvents* m : managers) AddGameEventListener(m);
  setEnabled(false);
  OnlineController::InitExtra();
}

void GameEventsManager::OnAppPause(bool paused) {
  if (paused) {
    GuiManager* gui = GuiManager::Instance;
    // No save is made while Gameplay is the current screen, or when no screen is open.
    if (gui && gui->CurrentMenu() && gui->CurrentMenu()->gameObject().name() != "Gameplay" && SaveManager::Instance)
      SaveManager::Instance->Save(false);
    HideOrShowPowerUpByAdOver();
    return;
  }
  AdsHelper::TriggerPointcut("enter_section", "section", "state_mainmenu", "", "", "", "");
  HideOrShowPowerUpByAdOver();
  if (NotificationsManager::Instance) NotificationsManager::Instance->CancelAllLocalNotifications();
  GiftsManager::isNotificationScheduled = false;
}
