/*
 * Drives the screen after a run: Init resets its state and picks a tip or fact, Toggle prepares or
 * clears what is shown, and OnTransitionInFinished reveals the line, the scores and the coins once
 * the screen has arrived. The chosen line waits in _currentTip between those steps. Retry pops
 * back to the gameplay screen, while the other wired buttons open a screen through Push.
 * _showFactId is not reset by Init, which keeps the rhythm of tips and facts going from run to
 * run.
 */
#include "ui/screens/GameOver.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "game/audio/SoundManager.h"
#include "game/score/GameText.h"
#include "game/score/ScoreManager.h"
#include "online/ads/AdsHelper.h"
#include "progression/save/SaveManager.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/screens/GachaButtonRules.h"
#include "ui/screens/NewRecord.h"
#include "ui/screens/TipsAndFacts.h"

void GameOver::OnCreate() {
  MenuBase::OnCreate();
  Instance = this;
}

void GameOver::OnDestroyed() {
  // Another instance may have registered itself in OnCreate meanwhile, so the pointer is cleared
  // only by its current holder.
  if (Instance == this) Instance = nullptr;
}

void GameOver::ChooseLine() {
  // Counts the tips since the last fact: at 0 and 1 a tip is picked and the count moves to 1 and
  // 2, then at 2 a fact is picked and it returns to 0.
  if (_showFactId == WhenToShowFact) {
    _currentTip = TipsAndFacts::facts[static_cast<size_t>(engine::Random::Range(0, 25))];
    _showFactId = 0;
  } else {
    _currentTip = TipsAndFacts::tips[static_cast<size_t>(engine::Random::Range(0, 8))];
    ++_showFactId;
  }
}

void GameOver::Init() {
  MenuBase::Init();
  _comingFromGameplay = true;
  _shared = false;
  _sharedLocked = false;
  ChooseLine();
  // Called by name, so the string has to match the entry added in methods().
  Invoke("PlayEffect", 0.2f);
}

void GameOver::Toggle(bool active) {
  MenuBase::Toggle(active);
  if (active) {
    if (background) background->SetBool("enterGameplay", true);
    if (TipTextAnimator) TipTextAnimator->setEnabled(true);
    GachaButtonRules::ApplyShine(GachaShine);
    // Sharing and the publisher's other games need the back end, which is not there yet.
    if (_record) _record->newRecord = false;
    if (_moreGamesBtn) _moreGamesBtn->SetActive(false);
  } else {
    if (ScoreManager::Instance) {
      ScoreManager::Instance->HideHighScore();
      ScoreManager::Instance->HideScore();
    }
    if (PandaPeeking) PandaPeeking->SetInt("start", 0);
    // Blanked on leaving, so the old line does not show on the next visit before the transition in
    // has ended.
    if (TipText) TipText->Text("");
    if (TipTextAnimator) TipTextAnimator->setEnabled(false);
  }
}

void GameOver::OnTransitionInFinished() {
  if (SoundManager::Instance) {
    for (SoundId id : {SoundId::DAY_AMBIENT, SoundId::NIGHT_AMBIENT, SoundId::SMOKING_ZUNKAROO,
                       SoundId::BURNING_AMBIENCE_1, SoundId::BURNING_AMBIENCE_2, SoundId::BURNING_AMBIENCE_3})
      SoundManager::Instance->StopEffect(id);
  }
  RefreshTotalCoins();
  EnableFTUEButtons();
  MenuBase::OnTransitionInFinished();
  _comingFromGameplay = false;
  if (PandaGong) PandaGong->setEnabled(false);
  // Wrapped only here; _currentTip keeps the unwrapped line.
  if (TipText) TipText->Text(TipsAndFacts::Wrapped(_currentTip, kTipLineChars));
  if (ScoreManager::Instance) {
    ScoreManager::Instance->ShowGameOverScore();
    ScoreManager::Instance->ShowHighScore();
  }
  if (PandaPeeking) {
    PandaPeeking->setEnabled(true);
    PandaPeeking->SetInt("start", 1);
  }
}

void GameOver::Resume() {
  if (_shared && _shareBtn) _shareBtn->SetActive(false);
}

void GameOver::RefreshTotalCoins() {
  if (_newCoins) _newCoins->text = std::to_string(SaveManager::Instance ? SaveManager::Instance->GetCoins() : 0);
}

void GameOver::PlayEffect() {
  if (ScoreManager::Instance) ScoreManager::Instance->PlayLoseGameEffect();
}

void GameOver::EnableFTUEButtons() {
  // The online back end is not there yet: its buttons stay greyed.
  for (GuiButton* button : GuiButtonsFTU)
    if (button) button->ToggleEnabled(false);
  GachaButtonRules::ApplyButtons(_gachap);
}

void GameOver::Push(std::string_view key) {
  // A tap while an interstitial ad is up is dropped, not queued.
  if (AdsHelper::isShowingInterstitial || !GuiManager::Instance) return;
  GuiManager::Instance->PushMenu(key);
}

void GameOver::SetBtnCallBack(GuiButton* btn, const std::string& name) {
  if (name == "retryBtn") {
    // Pops to the gameplay screen instead of pushing it again, with the same ad check as Push.
    btn->SetAction(
        [] {
          if (!AdsHelper::isShowingInterstitial && GuiManager::Instance)
            GuiManager::Instance->PopToMenu(GuiManager::GAMEPLAY);
        },
        false);
    if (PlaySound) btn->SetPressedAudio(PlaySound);
  } else if (name == "shopBtn") {
    btn->SetAction([this] { Push(GuiManager::COSTUMES); }, false);
  } else if (name == "settingsBtn") {
    btn->SetAction([this] { Push(GuiManager::SETTINGS); }, false);
  } else if (name == "GachaBtn") {
    btn->SetAction([this] { Push(GuiManager::GACHA); }, false);
  }
  // "leaderboardBtn", "shareBtn", "moreGamesBtn" and "Gift" need the online layer: shown, no action yet.
}

const engine::MethodTable& GameOver::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&MenuBase::methods()).Add("PlayEffect", &GameOver::PlayEffect);
  return table;
}
