#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/frame/SingleInstance.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

struct Costume;
class PowerUp;
class TriggerPowerUpBtn;

// The hero on top of the stalk: the poses that follow the bend, the scared reactions, the hit spark, the
// grace period in which it blinks and rocks pass through, shrink and unshrink, death and revival, the
// costume, the cheer at a new high score, and the four power-up slots (PandaPowerUpSlots.cpp).
class PandaBehaviour : public SingleInstance<PandaBehaviour> {
 public:
  // Scene values.
  engine::Animator* hitSpark = nullptr;
  TriggerPowerUpBtn* triggerPowerUpBtn = nullptr;
  engine::SpriteRenderer* HeadRenderer = nullptr;
  engine::SpriteRenderer* BodyRenderer = nullptr;
  engine::SpriteRenderer* FrontRightHand = nullptr;
  // The worn shield; may be absent.
  engine::SpriteRenderer* EquipablePowerUpRenderer = nullptr;
  engine::SpriteRenderer* EquipableCostume = nullptr;
  engine::SpriteRenderer* EquipableCostumeHat = nullptr;
  // Clip player of the panda's container with "shrinkPanda2" and "unshrinkPanda2".
  engine::Animation* containerAnimator = nullptr;
  // Length of a grace period, seconds of game time.
  float timeFlashing = 2.0f;
  // Each blink cycle is transparent for flashTransparentTime, then white until flashTotalCycleTime.
  float flashTransparentTime = 0.1f;
  float flashTotalCycleTime = 0.2f;
  // The cheering ape shown at a new high score.
  engine::GameObject* apeYay = nullptr;

  // Own state.
  engine::Animator* anim = nullptr;
  std::vector<std::string> deathAnimations;
  bool isOnEdge = false;
  bool isSmall = false;
  bool isRight = false;
  bool isLeft = false;
  bool isDead = false;
  bool isGoingFast = false;
  double startFlashTime = 0;
  double startFlashCycle = 0;
  // The last colour set was fully transparent.
  bool isTransparent = false;
  // The scared sound played less than 0.5 s ago.
  bool playedScaredVfx = false;
  // Added to by the coin power-up; nothing reads it.
  int coins = 0;

  static constexpr float kScaredSoundPause = 0.5f;
  static constexpr float kSmallScaredPitchOffset = 0.9f;
  static constexpr float kApeShownY = -4.2f;
  static constexpr float kApeHiddenY = -10.0f;

  void OnFirstFrame() override;

  // Poses the stalk asks for.
  void Right();
  void Left();
  void Reset();
  void GoingFast();
  void GoingSlow();
  void OnEdge();
  void ReturnFromEdge();
  void SetPandaCenter();

  // Death (true) and revival (false).
  void ToggleDeath(bool dead);
  void TriggerHitSpark(engine::Vec3 hitPosition);

  // The grace period: rocks pass through while it is flashing.
  bool IsFlashing() const { return isFlashing_; }
  void SetIsFlashing(bool flashing);
  void TurnOnFlashing();
  void TurnOffFlashing();

  void ToggleShrink(bool active, bool death);

  void Scared();
  void LessScared();
  void PlayScaredVfx();
  void TogglePlayedScaredSound();

  void Yay();
  void ShowApe();

  void ChangePandaColor(engine::Color color);
  void ToggleCostume(bool active);
  void SetCurrentCostume();
  void SetCostume(const Costume& costume);

  // Animation events.
  void PlayDeathSoundWithVoice();
  void PlayDeathSound();
  void ShowHand();
  void HideHand();
  void ResetScared();
  void ResetLessScared();

  // Power-up slots.
  PowerUp* EquipablePowerUp = nullptr;
  PowerUp* InstantPowerUp = nullptr;
  PowerUp* PrimaryTriggerPowerUp = nullptr;
  PowerUp* SecondaryTriggerPowerUp = nullptr;

  void RemovePowerUp(PowerUp* powerUp);
  void RemovePowerUps();
  bool HasInvincibility();
  void ActivateTriggerPowerUp();
  void AddEquipable(std::shared_ptr<engine::Sprite> equipableSprite);
  void RemoveEquipable();
  // A trigger power-up is held and running.
  bool IsTriggerPowerUpRunning() const;

  const engine::MethodTable& methods() const override;
  static void Register();

 private:
  engine::Routine Blink();

  bool isFlashing_ = false;
  engine::RoutineHandle blink_;
};
