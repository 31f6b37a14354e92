/*
 * Ties the names used in scene files to component types, one registration per type, then calls the
 * registration functions of the scene helpers and catchUi.
 */
#include "game/frame/FrameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/config/Config.h"
#include "game/config/JsonManager.h"
#include "game/frame/GameEventsManager.h"
#include "game/frame/GoalCollision.h"
#include "game/frame/IntroLoad.h"
#include "game/frame/MainGame.h"
#include "game/frame/SceneHelpers.h"
#include "game/frame/catchUi.h"
#include "game/frame/TouchInput.h"

void RegisterFrameComponents() {
  using engine::ComponentRegistry;
  // The strings are the keys and do not follow the C++ names, so renaming a class or member must
  // leave them as they are.
  ComponentRegistry::Register<morvo_zunkaroo::IntroLoad>("IntroLoad")
      .Field("NScena", &morvo_zunkaroo::IntroLoad::NScena)
      .Field("OnlinePanel", &morvo_zunkaroo::IntroLoad::OnlinePanel);
  ComponentRegistry::Register<MainGame>("MainGame");
  ComponentRegistry::Register<GameEventsManager>("GameEventsManager");
  ComponentRegistry::Register<TouchInput>("TouchInput");
  ComponentRegistry::Register<GoalCollision>("GoalCollision");
  ComponentRegistry::Register<Config>("Config");
  ComponentRegistry::Register<JsonManager>("JsonManager");
  RegisterSceneHelperComponents();
  catchUi::Register();
}
