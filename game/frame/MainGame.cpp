/*
 * Pushes the "Main" screen on the first frame, then disables itself and sets isGameInitialized,
 * even if there is no GuiManager to take the screen.
 */
#include "game/frame/MainGame.h"

#include "game/frame/SingleInstance.h"
#include "ui/framework/GuiManager.h"

void MainGame::OnCreate() { Publish(this); }
void MainGame::OnDestroyed() { Unpublish(this); }

void MainGame::InitMainMenu() {
  if (GuiManager::Instance) GuiManager::Instance->PushMenu("Main");
}

void MainGame::OnFirstFrame() { InitGame(); }

void MainGame::InitGame() {
  InitMainMenu();
  setEnabled(false);
  isGameInitialized = true;
}
