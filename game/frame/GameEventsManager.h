#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/frame/IGameEvents.h"

// The single bus of the run's events. Listeners hear start, end, pause, resume, freeze and unfreeze
// in the order they registered; points in the reverse order. Freezes nest by a counter.
class GameEventsManager : public engine::Component {
 public:
  static inline GameEventsManager* Instance = nullptr;

  std::vector<IGameEvents*> listeners;
  int currentFreezeLayer = 0;
  // The power-up offer pop-up was hidden by a pause and is to be shown again.
  bool PowerUpByAD_was_active = false;

  void AddGameEventListener(IGameEvents* listener);
  void RemoveGameEventListener(IGameEvents* listener);

  void OnGameStart();
  void OnGameEnd();
  void OnGamePause();
  void OnGameResume();
  void OnGamePoint(bool wave);
  void OnGameFreeze();
  void OnGameUnfreeze();

  // Hides the power-up offer while paused and shows it again afterwards.
  void HideOrShowPowerUpByAdOver();
  // Restarts the advertisement time-out and asks for the main-menu advertisement.
  void AdClickedAction();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnAppPause(bool paused) override;

  static constexpr const char* kPowerUpOfferPath = "CanvasUI_2D/PopUps/PowerUpByAd_POPUP_2";

 private:
  template <class Fn>
  void Broadcast(const char* name, Fn&& call);
};
