/*
 * Applies the app-wide display settings, then starts the balance load if a JsonManager exists.
 */
#include "game/config/Config.h"

#include "engine/core/Application.h"
#include "game/config/JsonManager.h"

void Config::OnFirstFrame() {
  engine::Application::setNeverSleep(true);
  engine::Application::setTargetFrameRate(30);
  if (JsonManager::Instance) JsonManager::Instance->SetJson();
}
