/*
 * Keeps the score, coins and record and passes them on to the displays, texts, sounds and save.
 * The first frame makes the displays and loads the saved numbers, OnGameStart clears the score and
 * coins, points go through AddScore, and OnGameEnd settles the run. The numbers are static and
 * live in the displays while those exist, so making and destroying the displays has to keep a
 * fixed order with reading and writing the numbers.
 */
#include "game/score/ScoreManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/audio/SoundClips.h"
#include "game/audio/SoundManager.h"
#include "game/audio/SoundSource.h"
#include "game/config/JsonManager.h"
#include "game/frame/Utils.h"
#include "game/frame/catchUtil.h"
#include "game/hero/PandaBehaviour.h"
#include "game/score/GameScore.h"
#include "game/score/GameText.h"
#include "progression/save/SaveManager.h"

namespace {

// Nearest integer, halves to even; values beyond the int range are held at its ends.
std::int32_t RoundToInt(double value) {
  // std::clamp lets NaN through, and casting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  // Clamped before the cast, which is undefined outside the range. In the default rounding mode
  // 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int32_t>(std::nearbyint(std::clamp(value, kMin, kMax)));
}

// A real number in its shortest decimal form; whole numbers without a decimal point.
std::string RealText(float value) {
  // Whole values below 1e9 go through an integer, so 12 prints as "12"; fractions, larger values
  // and infinities are left to std::to_chars.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f)
    return std::to_string(static_cast<std::int64_t>(value));
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void PlayEffect(SoundSource* source) {
  if (SoundManager::Instance) SoundManager::Instance->PlayEffect(source);
}

bool EffectsOn() { return SoundManager::Instance && SoundManager::Instance->UseEffects; }

}  // namespace

void ScoreManager::OnCreate() { SingleInstanceBehaviour<ScoreManager>::OnCreate(); }

void ScoreManager::OnFirstFrame() {
  GameScore** displays[] = {&score, &highScore, &totalScorePoints};
  for (GameScore** display : displays) {
    engine::GameObject* copy =
        engine::SceneLoader::Instantiate(world(), scoreTemplate, Utils::resetPosition, {0, 0, 0}, &gameObject());
    GameScore* made = copy ? copy->GetComponent<GameScore>() : nullptr;
    // A copy without a GameScore is removed; the display pointer stays null and its number is then
    // held by the DisplayedNumber itself.
    if (copy && !made) world().DestroyImmediate(*copy);
    if (!made) engine::Log::Error("ScoreManager@Start: no GameScore in the template \"" + scoreTemplate + "\"");
    *display = made;
  }
  if (highScore) highScore->Scale(gameOverScoreScale);
  if (SaveManager* save = SaveManager::Instance) {
    // Assigned after the displays are made: a display made later would hide the loaded number
    // behind its own score.
    HighScore = save->data.highScore;
    TotalScorePoints = save->data.totalScorePoints;
  } else {
    engine::Log::Error("ScoreManager@Start: no save record; the high score starts at 0");
  }
  if (!panda) engine::Log::Warning("ScoreManager@Start: no panda to cheer at a new high score");
  if (!Json) engine::Log::Warning("ScoreManager@Start: no JsonManager to reload in hard mode");
  if (passes.empty()) engine::Log::Warning("ScoreManager@Start: no pass-by clips");
  setEnabled(false);
}

void ScoreManager::OnDestroyed() {
  // The displays are shared statics, so a second manager going away must leave them alone. Detach
  // reads through the pointers and therefore comes before they are cleared.
  if (Instance == this) {
    // The displays are this object's children and go with it: the numbers stay readable.
    Score.Detach();
    HighScore.Detach();
    TotalScorePoints.Detach();
    score = nullptr;
    highScore = nullptr;
    totalScorePoints = nullptr;
  }
  SingleInstanceBehaviour<ScoreManager>::OnDestroyed();
}

void ScoreManager::OnGameStart() {
  runSettled_ = false;
  ResetCoins();
  if (score)
    score->Reset();
  else
    Score = 0;
  // With the score at 0 this only restores full scale; digits parked by Reset return when the
  // first point lays them out.
  ShowScore();
}

void ScoreManager::OnGameResume() { ShowScore(); }

void ScoreManager::OnGamePoint(bool /*wave*/) {
  AddScore(1);
  // The pass-by clip is played straight on its source and not through SoundManager's PlayEffect,
  // so the effects setting is checked here.
  if (EffectsOn()) PlayPassBy();
}

void ScoreManager::PlayPassBy() {
  if (!meteorPassBy || passes.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(passes.size()));
  engine::AudioMixer* mixer = engine::Audio::mixer();
  engine::AudioSource* source = meteorPassBy->source();
  if (!mixer || !source) return;
  // PassClips holds one entry for each file name, so an index into passes fits it too; an empty
  // entry plays nothing.
  if (const auto& clip = PassClips(*mixer)[static_cast<std::size_t>(index)]) source->PlayOneShot(clip);
}

// Clips are loaded for one mixer, so a different mixer or a changed number of names drops the
// whole list and loads it again, in the order of passes.
const std::vector<std::shared_ptr<const engine::AudioClip>>& ScoreManager::PassClips(engine::AudioMixer& mixer) {
  if (passMixer_ != &mixer || passClips_.size() != passes.size()) {
    passClips_.clear();
    for (const std::string& file : passes) passClips_.push_back(SoundClips::Load(mixer, file));
    passMixer_ = &mixer;
  }
  return passClips_;
}

// The record must be exceeded, not just equalled: with a record of 40, reaching 40 plays the point
// sound, while 41 makes the panda cheer and plays the record sound. HighScore then follows the
// score, and since newHighScore is set, 42 plays the ordinary point sound again.
void ScoreManager::AddScore(int toAdd) {
  Score += toAdd;
  engine::TraceEvent("point").Set("score", static_cast<int>(Score)).Set("added", toAdd);
  if (scoreText) scoreText->text = std::to_string(Score);
  if (Score > HighScore) {
    SoundSource* sound = pointSound;
    if (!newHighScore) {
      if (panda) {
        panda->Yay();
        panda->ShowApe();
      }
      newHighScore = true;
      sound = recordPointSound;
    }
    PlayEffect(sound);
    HighScore = Score;
  } else {
    PlayEffect(pointSound);
  }
  // Laid out before ShowScore, so that the digits are not switched on while still parked.
  if (score) score->_Update(scorePositionX, scorePositionY, GameScore::CENTERED);
  ShowScore();
}

void ScoreManager::ShowCoins() {
  const std::string text = RealText(coins);
  if (coinText) coinText->text = text;
  if (coinGameText) coinGameText->Text(text);
}

void ScoreManager::AddCoins(int cant) {
  coins += static_cast<float>(cant);
  ShowCoins();
}

// Shows the run's coins plus its score: 12 coins, a reward of 50 and a score of 30 show 92. The
// sum is made in 64 bits so it cannot overflow. TotalCoins keeps the amount settled by OnGameEnd.
void ScoreManager::AddCoinsAchievement(int cant) {
  common::catchUtil::log("ScoreManager@AddCoins cant: " + std::to_string(cant));
  coins += static_cast<float>(cant);
  ShowCoins();
  if (Coins) Coins->Text(std::to_string(static_cast<std::int64_t>(RoundToInt(coins)) + Score));
}

void ScoreManager::ResetCoins() {
  coins = 0;
  ShowCoins();
}

void ScoreManager::ShowScore() {
  if (!score) return;
  score->DeScale();
  // AddScore comes here for each point, so the renderers are walked only when the display is
  // hidden.
  if (Score > 0 && score->hidden) score->Toggle(true);
}

void ScoreManager::HideScore() {
  if (score) score->Toggle(false);
}

void ScoreManager::ShowGameOverScore() {
  if (!score) return;
  // Scaled first, because _Update spaces the digits by the width measured at the current scale.
  score->Scale(gameOverScoreScale);
  score->_Update(gameOverScorePositionX, gameOverScorePositionY, GameScore::RIGHT_ALIGNED);
  score->Toggle(true);
}

void ScoreManager::ShowHighScore() {
  if (!highScore) return;
  // No scaling is needed here: OnFirstFrame has already applied it to this display.
  highScore->_Update(highScorePositionX, highScorePositionY, GameScore::RIGHT_ALIGNED);
  highScore->Toggle(true);
}

void ScoreManager::HideHighScore() {
  if (highScore) highScore->Toggle(false);
}

void ScoreManager::PlayRecordGameEffect() {
  PlayEffect(newRecord);
  common::catchUtil::log("New score:" + std::to_string(Score));
}

// After a record run this plays nothing and only clears the flag, which lets a later run cheer
// again. PlayRecordGameEffect leaves the flag set.
void ScoreManager::PlayLoseGameEffect() {
  if (!newHighScore)
    PlayEffect(noRecord);
  else
    newHighScore = false;
}

void ScoreManager::SaveScores() {
  SaveManager* save = SaveManager::Instance;
  if (!save) {
    engine::Log::Error("ScoreManager@SaveScores: no save record");
    return;
  }
  save->data.totalScorePoints = TotalScorePoints;
  save->SetHighScore(HighScore, true, false);
}

// A score of 57 earns 2 * (17 / 10 + 1) = 4 points. The stored total is checked even when the run
// earns none, so a save already at the limit sets IsHard and calls SetJson again at each settled
// run.
void ScoreManager::EvaluateChange() {
  SaveManager* save = SaveManager::Instance;
  if (!save) {
    engine::Log::Error("ScoreManager@EvaluateChange: no save record");
    return;
  }
  if (const int points = DifficultyPoints(Score); points > 0) save->AddScoreData(points);
  if (save->data.scoreData >= DIFFICULTY_POINTS_FOR_HARD) {
    save->data.IsHard = true;
    if (Json) Json->SetJson();
  }
}

void ScoreManager::OnGameEnd() {
  if (runSettled_) {
    engine::Log::Warning("ScoreManager@OnGameEnd: the run is settled already; nothing is added again");
    return;
  }
  runSettled_ = true;
  EvaluateChange();
  SaveScores();
  // Set after SaveScores, which therefore stores the earlier value: a run of 30 followed by one of
  // 50 writes 30 at the second end.
  TotalScorePoints = Score;
  // Each point is worth one coin: a score of 57 with 12 coins picked up earns 69.
  FloatTotalCoins = static_cast<float>(Score) + coins;
  TotalCoins = RoundToInt(FloatTotalCoins);
  std::int32_t balance = TotalCoins;
  if (SaveManager* save = SaveManager::Instance) {
    // Added as double so the sum cannot overflow; RoundToInt then holds it at the int limit. A
    // saved 2,147,483,600 plus 69 becomes 2,147,483,647.
    balance = RoundToInt(static_cast<double>(TotalCoins) + save->data.Coins);
    save->SetCoins(balance);
    // Read back so that the trace reports what the save holds after SetCoins.
    balance = save->data.Coins;
  } else {
    engine::Log::Error("ScoreManager@OnGameEnd: no save record; the run's coins are not kept");
  }
  if (Coins) Coins->Text(std::to_string(TotalCoins));
  engine::TraceEvent("run_end")
      .Set("score", static_cast<int>(Score))
      .Set("coins", RoundToInt(coins))
      .Set("earned", TotalCoins)
      .Set("balance", balance)
      .Set("highScore", static_cast<int>(HighScore));
}

// Going through the display also parks its digits; without one, only the number is zeroed.
void ScoreManager::ResetScore() {
  if (highScore)
    highScore->Reset();
  else
    HighScore = 0;
}

// The total is taken over only together with a higher record, so a profile that equals the record
// changes neither. Being static, it updates the shared numbers even with no manager, but then does
// not save them.
void ScoreManager::ProfileDelegateCB(int maxScore, int totalPoints, bool /*enablePN*/) {
  if (maxScore > HighScore) {
    HighScore = maxScore;
    TotalScorePoints = totalPoints;
    if (Instance) Instance->SaveScores();
  }
  if (SaveManager::Instance) SaveManager::Instance->data.usePN = false;
}

// The table is built on the first call and shared by later ones.
const engine::MethodTable& ScoreManager::methods() const {
  static const engine::MethodTable table = engine::MethodTable(&SingleInstanceBehaviour<ScoreManager>::methods())
                                               .Add("AddScore", &ScoreManager::AddScore)
                                               .Add("AddCoins", &ScoreManager::AddCoins)
                                               .Add("ShowScore", &ScoreManager::ShowScore)
                                               .Add("HideScore", &ScoreManager::HideScore)
                                               .Add("ShowGameOverScore", &ScoreManager::ShowGameOverScore)
                                               .Add("ShowHighScore", &ScoreManager::ShowHighScore)
                                               .Add("HideHighScore", &ScoreManager::HideHighScore)
                                               .Add("PlayRecordGameEffect", &ScoreManager::PlayRecordGameEffect)
                                               .Add("PlayLoseGameEffect", &ScoreManager::PlayLoseGameEffect);
  return table;
}

void ScoreManager::Register() {
  engine::ComponentRegistry::Register<ScoreManager>("ScoreManager")
      .Field("panda", &ScoreManager::panda)
      .Field("Json", &ScoreManager::Json)
      .Field("scoreText", &ScoreManager::scoreText)
      .Field("scoreTemplate", &ScoreManager::scoreTemplate)
      .Field("scorePositionX", &ScoreManager::scorePositionX)
      .Field("scorePositionY", &ScoreManager::scorePositionY)
      .Field("coinText", &ScoreManager::coinText)
      .Field("coinGameText", &ScoreManager::coinGameText)
      .Field("gameOverScorePositionX", &ScoreManager::gameOverScorePositionX)
      .Field("gameOverScorePositionY", &ScoreManager::gameOverScorePositionY)
      .Field("highScorePositionX", &ScoreManager::highScorePositionX)
      .Field("highScorePositionY", &ScoreManager::highScorePositionY)
      .Field("gameOverScoreScale", &ScoreManager::gameOverScoreScale)
      .Field("newRecord", &ScoreManager::newRecord)
      .Field("noRecord", &ScoreManager::noRecord)
      .Field("recordPointSound", &ScoreManager::recordPointSound)
      .Field("pointSound", &ScoreManager::pointSound)
      .Field("meteorPassBy", &ScoreManager::meteorPassBy)
      .Field("passes", &ScoreManager::passes)
      .Field("Coins", &ScoreManager::Coins);
}
