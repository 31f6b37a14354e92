#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/frame/IInputEvents.h"
#include "game/frame/SingleInstance.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class PandaBehaviour;

// The bending stalk. Touches on the right or the left half of the screen bend it that way; holding bends
// further and, after timeToIncreaseSpeed, allows longTouchMaxSpeed; a restoring pull brings it back to
// the centre. The bend is the float "position" (-100 left .. +100 right) of the stalk's animator,
// advanced once per physics step, by a velocity in bend units per step. The controller also poses the
// panda, moves the perspective camera outside a dead zone, publishes the edge flags the wave generator
// reads, fires the held trigger power-up on an upward swipe and swaps the healthy and burned stalk.
class TreeController : public SingleInstanceBehaviour<TreeController>, public IInputEvents {
 public:
  // The stalk is bent beyond +5 / -5.
  static inline bool isMaxRight = false;
  static inline bool isMaxLeft = false;

  static constexpr const char* kPosition = "position";
  static constexpr float kEndStop = 100.0f;
  static constexpr float kEdgeFlagBend = 5.0f;
  // Below this bend (|n| - 0.1 < 1.9 in double precision, i.e. |n| < 2) the stalk snaps to the centre.
  static constexpr float kCentreSnap = 1.9f;
  // A pose change needs the bend to move more than this in one step.
  static constexpr float kPoseStep = 2.0f;
  // Both speed caps after a run.
  static constexpr float kRunEndMaxSpeed = 5.5f;
  static constexpr float kHeldPushDivisor = 1.3f;
  static constexpr float kCameraBaseZ = -9.0f;

  // Scene values. The numbers below are the game scene's (assets/templates/Hero.json), tuned for a physics
  // step of 1/60 s: the velocity is added once a step, so the bend speed scales with the step rate.
  engine::Animator* treeAnim = nullptr;
  engine::GameObject* perspectiveCamera = nullptr;
  PandaBehaviour* panda = nullptr;
  // Objects whose renderers (their own and their children's) draw the healthy and the burned stalk.
  std::vector<engine::GameObject*> zunkarooPieces;
  std::vector<engine::GameObject*> burnedZunkarooPieces;
  // Restoring pull and push of a touch, bend units per step per second.
  float horizontalGravity = 60.0f;
  float incrementVelocity = 107.0f;
  // Extra braking while the stalk swings back towards the centre.
  float frictionForce = 56.7f;
  // Speed caps, bend units per step.
  float maxSpeed = 5.5f;
  float regularMaxSpeed = 5.5f;
  float longTouchMaxSpeed = 7.5f;
  // Camera factors per bend unit beyond the dead zone.
  float rotationFactor = 0.004f;
  float posFactor = 0.002f;
  float zoomFactor = 0.008f;
  // Hold time after which the long-hold cap applies.
  float timeToIncreaseSpeed = 1.0f;
  // Half width of the bend range in which the camera stays.
  float cameraDeadZone = 5.0f;

  // Taken once at creation.
  float screenHalf = 0;

  // Run state.
  float currentVelocity = 0;
  bool moveRight = false;
  bool moveLeft = false;
  int touchRightId = -1;
  int touchLeftId = -1;
  // A touch began and the next step has not yet reacted to it.
  bool TapStarted = false;
  engine::Vec2 touchStartPos{};
  double moveTouchTime = 0;
  engine::Vec3 cameraPosition{0, 0, kCameraBaseZ};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnPhysicsStep(float dt) override;

  void OnGameStart() override;
  void OnGameEnd() override;
  void OnGamePause() override;

  bool TouchBegan(const engine::Touch& touch) override;
  bool TouchMoved(const engine::Touch& touch) override;
  bool TouchEnded(const engine::Touch& touch) override;

  void PandaDeath(bool isDead);
  void ToggleDeath(bool isDead);
  void ResetTouch();
  void PlaySound();

  const engine::MethodTable& methods() const override;
  static void Register();

 private:
  void Subscribe(bool on);
  void MoveCamera(float bend);
};
