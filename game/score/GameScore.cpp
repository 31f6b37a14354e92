/*
 * Builds a pool of digit copies at creation, then hands the number, the pool and the measured
 * width to the renderer whenever _Update is called. One extra copy stays hidden and serves only
 * for measuring, so each change of scale measures the digit step anew. Scaling does not move the
 * digits: call _Update afterwards to space them for the new width.
 */
#include "game/score/GameScore.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "game/frame/Utils.h"

void GameScore::OnCreate() {
  hidden = true;
  numbers.clear();
  renderers_.clear();
  zeroRenderers_.clear();
  zero = nullptr;
  if (maxNumbers < 5)
    engine::Log::Warning("GameScore@Awake: " + gameObject().path() + " holds " + std::to_string(maxNumbers) +
                         " digits; numbers above " + std::to_string(maxNumbers) + " digits lose their higher places");
  // A negative count becomes 0; cast to std::size_t it would make reserve ask for a huge size.
  const int count = std::max(maxNumbers, 0);
  numbers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::vector<engine::Drawable*> drawn;
    // A failed copy is skipped in both lists, so numbers and renderers_ share their indexes and
    // the pool may end up smaller than maxNumbers.
    if (engine::Animator* digit = MakeDigit(drawn)) {
      numbers.push_back(digit);
      renderers_.push_back(std::move(drawn));
    }
  }
  if (engine::Animator* extra = MakeDigit(zeroRenderers_)) {
    // Never shown, and measured whenever the scale changes: kept still so a digit's pop never skews it.
    extra->setEnabled(false);
    zero = &extra->transform();
  }
  MeasureWidth();
  numberRenderer = ScoreRenderer{};
}

engine::Animator* GameScore::MakeDigit(std::vector<engine::Drawable*>& drawn) {
  engine::GameObject* copy =
      engine::SceneLoader::Instantiate(world(), numberTemplate, Utils::resetPosition, {0, 0, 0}, &gameObject());
  if (!copy) {
    engine::Log::Error("GameScore@Awake: no digit template \"" + numberTemplate + "\"");
    return nullptr;
  }
  auto* animator = copy->GetComponent<engine::Animator>();
  if (!animator) {
    engine::Log::Error("GameScore@Awake: the digit template \"" + numberTemplate + "\" has no Animator");
    // Without an Animator the copy cannot be given a value, so it is not left behind as a child.
    world().DestroyImmediate(*copy);
    return nullptr;
  }
  drawn = copy->GetComponentsInChildren<engine::Drawable>(true);
  for (engine::Drawable* renderer : drawn) renderer->setEnabled(false);
  return animator;
}

// Takes the horizontal extent over all parts of the extra digit: parts from 1.0 to 1.5 and from
// 1.25 to 2.0 give 1.0. Parts without bounds are passed over.
void GameScore::MeasureWidth() {
  numberWidth = 0;
  bool any = false;
  float minX = 0;
  float maxX = 0;
  for (const engine::Drawable* renderer : zeroRenderers_) {
    engine::Vec3 min{};
    engine::Vec3 max{};
    if (!renderer->WorldBounds(min, max)) continue;
    // The first bounds replace the starting 0, which would otherwise stretch the extent to the
    // world's origin.
    minX = any ? std::min(minX, min.x) : min.x;
    maxX = any ? std::max(maxX, max.x) : max.x;
    any = true;
  }
  if (any) numberWidth = maxX - minX;
}

void GameScore::_Update(float posX, float posY, int alignment) {
  numberRenderer.Update(score, numbers, posX, posY, numberWidth, alignment);
}

void GameScore::Toggle(bool enabled) {
  for (const auto& digit : renderers_)
    for (engine::Drawable* renderer : digit) renderer->setEnabled(enabled);
  hidden = !enabled;
}

void GameScore::Reset() {
  score = 0;
  for (engine::Animator* digit : numbers) digit->transform().setPosition(Utils::resetPosition);
}

void GameScore::Scale(float scale) {
  if (isScaled) return;
  SetDigitScale(scale);
  isScaled = true;
}

void GameScore::DeScale() {
  if (!isScaled) return;
  SetDigitScale(1);
  isScaled = false;
}

// The extra digit takes the same scale before it is measured, so numberWidth matches the pool.
void GameScore::SetDigitScale(float scale) {
  for (engine::Animator* digit : numbers) digit->transform().setLocalScale({scale, scale, 1});
  if (zero) zero->setLocalScale({scale, scale, 1});
  MeasureWidth();
}

void GameScore::Register() {
  engine::ComponentRegistry::Register<GameScore>("GameScore")
      .Field("numberTemplate", &GameScore::numberTemplate)
      .Field("maxNumbers", &GameScore::maxNumbers);
}
