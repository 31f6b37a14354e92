#pragma once

// The run's events, heard by the game's managers through GameEventsManager.
class IGameEvents {
 public:
  virtual ~IGameEvents() = default;
  virtual void OnGameStart() = 0;
  virtual void OnGameEnd() = 0;
  virtual void OnGamePause() = 0;
  virtual void OnGameResume() = 0;
  // wave: a wave of rocks was passed (false: a single exotic rock).
  virtual void OnGamePoint(bool wave) = 0;
  virtual void OnGameFreeze() = 0;
  virtual void OnGameUnfreeze() = 0;
};
