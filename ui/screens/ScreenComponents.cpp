/*
 * Ties the names that scene data uses for screens and pop-ups to the C++ classes behind them. Each
 * registration gives a type its text name, and the chained Field calls pair a text key with a
 * pointer to a member, so a value can be stored in an object by name. Screens go through
 * RegisterScreen, while pop-ups go straight to the engine's ComponentRegistry. No screen or pop-up
 * object is touched here, as member pointers name a member without needing an instance.
 */
#include "ui/screens/ScreenComponents.h"

#include "engine/anim/Animator.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/audio/SoundSource.h"
#include "game/hero/PandaBehaviour.h"
#include "game/powerups/TriggerPowerUpBtn.h"
#include "game/score/GameScore.h"
#include "game/score/GameText.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/UiFrameworkComponents.h"
#include "ui/popups/LoadingPopUp.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpOk.h"
#include "ui/popups/PopUpPrivacy.h"
#include "ui/screens/GameOver.h"
#include "ui/screens/Gameplay.h"
#include "ui/screens/IGM.h"
#include "ui/screens/MainMenu.h"
#include "ui/screens/NewRecord.h"

void RegisterScreenComponents() {
  // The two halves of a Field pair are checked differently. Renaming or removing the member breaks
  // the build here, but a changed string still compiles and no longer matches scenes that use the
  // old key. Rename the member freely and keep the string.
  RegisterScreen<Gameplay>("Gameplay")
      .Field("revive", &Gameplay::revive)
      .Field("startScreen", &Gameplay::startScreen)
      .Field("cameraAnimations", &Gameplay::cameraAnimations)
      .Field("pauseBtn", &Gameplay::pauseBtn)
      .Field("triggerPowerUpBtn", &Gameplay::triggerPowerUpBtn)
      .Field("panda", &Gameplay::panda)
      .Field("pandaPeeking", &Gameplay::pandaPeeking)
      .Field("countDownController", &Gameplay::countDownController)
      .Field("delayAfterDeath", &Gameplay::delayAfterDeath)
      .Field("GiftByAddPopUp", &Gameplay::GiftByAddPopUp);
  RegisterScreen<IGM>("IGM").Field("cheatsBtn", &IGM::cheatsBtn);
  RegisterScreen<MainMenu>("MainMenu")
      .Field("playSound", &MainMenu::playSound)
      .Field("guiButtonsFTU", &MainMenu::guiButtonsFTU)
      .Field("_gachap", &MainMenu::_gachap)
      .Field("gachaShine", &MainMenu::gachaShine)
      .Field("secondLine", &MainMenu::secondLine);
  RegisterScreen<NewRecord>("NewRecord")
      .Field("pandaGong", &NewRecord::pandaGong)
      .Field("timeToGameOver", &NewRecord::timeToGameOver);
  // Keys are case-sensitive text and follow this class's own spelling: "PandaPeeking" here, but
  // "pandaPeeking" on Gameplay. Making them uniform would also mean changing the scene data.
  RegisterScreen<GameOver>("GameOver")
      .Field("PandaPeeking", &GameOver::PandaPeeking)
      .Field("PandaGong", &GameOver::PandaGong)
      .Field("TipText", &GameOver::TipText)
      .Field("TipTextAnimator", &GameOver::TipTextAnimator)
      .Field("PlaySound", &GameOver::PlaySound)
      .Field("_record", &GameOver::_record)
      .Field("GuiButtonsFTU", &GameOver::GuiButtonsFTU)
      .Field("_gachap", &GameOver::_gachap)
      .Field("_shareBtn", &GameOver::_shareBtn)
      .Field("_moreGamesBtn", &GameOver::_moreGamesBtn)
      .Field("_newCoins", &GameOver::_newCoins)
      .Field("GachaShine", &GameOver::GachaShine);
  // Registered without fields, so that scenes can still name the type.
  engine::ComponentRegistry::Register<PopUp>("PopUp");
  engine::ComponentRegistry::Register<PopUpOk>("PopUpOk")
      .Field("PopUpOkControl", &PopUpOk::PopUpOkControl)
      .Field("PopUpOkTitle", &PopUpOk::PopUpOkTitle)
      .Field("PopUpOkBodyText", &PopUpOk::PopUpOkBodyText)
      .Field("okButton", &PopUpOk::okButton)
      .Field("cancelButton", &PopUpOk::cancelButton);
  // This one field is also looked up by scene path on the pop-up's first frame, so the object's
  // place in the hierarchy matters as well as the key.
  engine::ComponentRegistry::Register<PopUpPrivacy>("PopUpPrivacy").Field("PopUpControl", &PopUpPrivacy::PopUpControl);
  engine::ComponentRegistry::Register<LoadingPopUp>("LoadingPopUp")
      .Field("OnLoadingPopUp", &LoadingPopUp::OnLoadingPopUp)
      .Field("OnErrorPopUp", &LoadingPopUp::OnErrorPopUp)
      .Field("ErrorMessage", &LoadingPopUp::ErrorMessage)
      .Field("TryAgainBtn", &LoadingPopUp::TryAgainBtn)
      .Field("CloseBtn", &LoadingPopUp::CloseBtn);
}
