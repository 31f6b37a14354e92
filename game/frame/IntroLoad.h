#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace morvo_zunkaroo {

// The first scene's component: 2.5 s after its first frame it starts the online layer and loads the
// game scene asynchronously.
class IntroLoad : public engine::Component {
 public:
  int NScena = 1;
  engine::GameObject* OnlinePanel = nullptr;

  static constexpr float kLoadDelay = 2.5f;

  void OnFirstFrame() override;
  void Load();
  engine::Routine DisplayLoadingScreen(int level);
  const engine::MethodTable& methods() const override;

 private:
  std::shared_ptr<engine::SceneLoadOperation> loading_;
};

}  // namespace morvo_zunkaroo
