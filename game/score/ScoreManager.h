#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/SingleInstance.h"
#include "game/score/DisplayedNumber.h"

namespace engine {
class AudioClip;
class AudioMixer;
class UiText;
}  // namespace engine

class GameScore;
class GameText;
class JsonManager;
class PandaBehaviour;
class SoundSource;

// The run's score, the coins picked up in the run and the high score: draws the score and the high score
// with digit displays, plays the point and record sounds, and settles the run at its end (earnings added
// to the saved coins, a beaten high score stored, difficulty points counted and, from 20 of them, the
// game switched for good to the hard balance text). No per-frame work.
class ScoreManager : public SingleInstanceBehaviour<ScoreManager> {
 public:
  // Scene values.
  PandaBehaviour* panda = nullptr;
  JsonManager* Json = nullptr;
  // Mirrors the score; may be absent.
  engine::UiText* scoreText = nullptr;
  // The template (assets/templates) carrying a GameScore, copied three times on the first frame.
  std::string scoreTemplate;
  // Centre of the run score during the run.
  float scorePositionX = 0;
  float scorePositionY = 0;
  // The coins picked up in this run.
  engine::UiText* coinText = nullptr;
  GameText* coinGameText = nullptr;
  // Rightmost digit of the run score on the end-of-run screens, and of the high score.
  float gameOverScorePositionX = 0;
  float gameOverScorePositionY = 0;
  float highScorePositionX = 0;
  float highScorePositionY = 0;
  // Scale of the high score always, and of the run score on the end-of-run screens.
  float gameOverScoreScale = 0.9f;
  SoundSource* newRecord = nullptr;
  SoundSource* noRecord = nullptr;
  SoundSource* recordPointSound = nullptr;
  SoundSource* pointSound = nullptr;
  SoundSource* meteorPassBy = nullptr;
  // Clip files (assets/audio), one played at random on meteorPassBy for each point.
  std::vector<std::string> passes;
  // The coins the run earned, shown at its end.
  GameText* Coins = nullptr;

  // Run state: coins picked up (always a whole amount), and the earnings computed at the run's end.
  float coins = 0;
  float FloatTotalCoins = 0;
  std::int32_t TotalCoins = 0;

  // The current run has beaten the high score; cleared only by PlayLoseGameEffect.
  static inline bool newHighScore = false;
  // The three digit displays, made on the first frame; the third is never shown.
  static inline GameScore* score = nullptr;
  static inline GameScore* highScore = nullptr;
  static inline GameScore* totalScorePoints = nullptr;
  // The numbers the displays hold: the run's score, the best score known, and the carried score of the
  // previous run (written to the save at the next run's end).
  static inline DisplayedNumber Score{score};
  static inline DisplayedNumber HighScore{highScore};
  static inline DisplayedNumber TotalScorePoints{totalScorePoints};

  static constexpr int DIFFICULTY_POINTS_FOR_HARD = 20;
  // Difficulty points a run's score earns: none below 40, then 2 for each band of ten up to 20 from 130.
  static constexpr int DifficultyPoints(int runScore) {
    if (runScore < 40) return 0;
    const int points = 2 * ((runScore - 40) / 10 + 1);
    return points < 20 ? points : 20;
  }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void OnGameStart() override;
  void OnGameEnd() override;
  void OnGameResume() override;
  void OnGamePoint(bool wave) override;

  void AddScore(int toAdd);
  void AddCoins(int cant);
  // The achievement coin reward after a run: the run's coins and texts, and the earned total shown again.
  // The caller saves its own coins.
  void AddCoinsAchievement(int cant);
  void ResetCoins();
  // Full scale again; shows the run score unless it is 0.
  void ShowScore();
  void HideScore();
  void ShowGameOverScore();
  void ShowHighScore();
  void HideHighScore();
  void PlayRecordGameEffect();
  void PlayLoseGameEffect();
  void SaveScores();
  void EvaluateChange();

  // Not called by the game.
  void ResetScore();
  static void ProfileDelegateCB(int maxScore, int totalScorePoints, bool enablePN);

  const engine::MethodTable& methods() const override;
  static void Register();

 private:
  void ShowCoins();
  void PlayPassBy();
  // The pass-by clips decoded for the program's mixer (made on first use).
  const std::vector<std::shared_ptr<const engine::AudioClip>>& PassClips(engine::AudioMixer& mixer);

  // OnGameEnd has settled the run begun by the last OnGameStart: a second end adds nothing.
  bool runSettled_ = false;
  engine::AudioMixer* passMixer_ = nullptr;
  std::vector<std::shared_ptr<const engine::AudioClip>> passClips_;
};
