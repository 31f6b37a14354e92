/*
 * Waits, then shows the online panel and runs a routine that loads scene NScena.
 */
#include "game/frame/IntroLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace morvo_zunkaroo {

void IntroLoad::OnFirstFrame() { Invoke("Load", kLoadDelay); }

void IntroLoad::Load() {
  if (OnlinePanel) OnlinePanel->SetActive(true);
  StartCoroutine(DisplayLoadingScreen(NScena), "DisplayLoadingScreen");
}

engine::Routine IntroLoad::DisplayLoadingScreen(int level) {
  loading_ = engine::SceneManager::LoadSceneAsync(world(), level);
  // The first check is in this frame.
  while (!loading_->isDone) co_await engine::NextFrame{};
}

// Makes Load callable by name, as the Invoke in OnFirstFrame needs, so the two strings must match.
// The base table is passed in to keep its names reachable.
const engine::MethodTable& IntroLoad::methods() const {
  static const engine::MethodTable table = engine::MethodTable(&Component::methods()).Add("Load", &IntroLoad::Load);
  return table;
}

}  // namespace morvo_zunkaroo
