#pragma once

#include "tests/ui/UiFixture.h"

class GameEventsManager;
class GameOver;
class Gameplay;
class IGM;
class NewRecord;

// The run's screens under the screen manager, with the game-event bus: "Main" (a probe), "Gameplay" with
// its pause button, "IGM" with its back button, "NewRecord", "GameOver" and "Settings" (a probe).
class ScreensFixture : public UiFixture {
 protected:
  ScreensFixture();
  ~ScreensFixture() override;

  // Frames of 1/30 s of real time until `seconds` have passed.
  void RealSeconds(double seconds);
  // Enters a run from the main screen, as the play button does.
  void EnterRunFromMain();

  GameEventsManager* bus = nullptr;
  Gameplay* gameplay = nullptr;
  IGM* igm = nullptr;
  NewRecord* newRecord = nullptr;
  GameOver* gameOver = nullptr;
  engine::GameObject* pauseButton = nullptr;
  engine::GameObject* revivePanel = nullptr;
};
