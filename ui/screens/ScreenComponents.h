#pragma once

// Registers the screens with their scene fields:
//   Gameplay: the screen's fields and "revive", "startScreen", "cameraAnimations", "pauseBtn",
//     "triggerPowerUpBtn", "panda", "pandaPeeking", "countDownController", "delayAfterDeath", "GiftByAddPopUp"
//   IGM: "cheatsBtn"
//   MainMenu: "playSound", "guiButtonsFTU", "_gachap", "gachaShine", "secondLine"
//   NewRecord: "pandaGong", "timeToGameOver"
//   GameOver: "PandaPeeking", "PandaGong", "TipText", "TipTextAnimator", "PlaySound", "_record", "GuiButtonsFTU",
//     "_gachap",
//     "_shareBtn", "_moreGamesBtn", "_newCoins", "GachaShine"
// and the canvas pop-ups:
//   PopUp (no fields)
//   PopUpOk: "PopUpOkControl", "PopUpOkTitle", "PopUpOkBodyText", "okButton", "cancelButton"
//   PopUpPrivacy: "PopUpControl" (found at "CanvasUI_2D/PopUps/PopUpPrivacy" on its first frame)
//   LoadingPopUp: "OnLoadingPopUp", "OnErrorPopUp", "ErrorMessage", "TryAgainBtn", "CloseBtn"
// Safe to call again.
void RegisterScreenComponents();
