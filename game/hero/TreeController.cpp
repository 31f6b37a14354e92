/*
 * Simulates the stalk as a damped spring driven by touch. Touch callbacks only record the side,
 * the finger and the time; OnPhysicsStep turns that record into a velocity, adds it to the bend
 * kept in the animator, and from the new bend sets the edge flags, the panda's pose and the
 * camera. Run events decide when touches arrive: the controller listens from game start to game
 * end. ResetTouch drops recorded input at start, pause, death and an accepted swipe, so no old
 * push carries over.
 */
#include "game/hero/TreeController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "game/audio/SoundManager.h"
#include "game/frame/TouchInput.h"
#include "game/hero/PandaBehaviour.h"

void TreeController::OnCreate() {
  SingleInstanceBehaviour<TreeController>::OnCreate();
  screenHalf = engine::Input::screenSize().x * 0.5f;
}

void TreeController::OnFirstFrame() {
  if (treeAnim)
    treeAnim->SetFloat(kPosition, 0);
  else
    engine::Log::Warning("TreeController@Start: no stalk animator on " + gameObject().path());
}

void TreeController::OnDestroyed() {
  // Must come off the listener list before the object goes, or TouchInput would keep a dangling
  // pointer.
  Subscribe(false);
  SingleInstanceBehaviour<TreeController>::OnDestroyed();
}

void TreeController::Subscribe(bool on) {
  if (!TouchInput::Instance) return;
  // Removing first keeps a repeated game start from adding the listener twice.
  TouchInput::Instance->RemoveListener(this);
  if (on) TouchInput::Instance->AddListener(this);
}

// ---- Run events ----------------------------------------------------------------------------------------

void TreeController::OnGameStart() {
  ResetTouch();
  Subscribe(true);
  PandaDeath(false);
}

void TreeController::OnGameEnd() {
  // OnGameStart does not restore the caps, so scene values other than 5.5 last only until the
  // first run ends.
  maxSpeed = kRunEndMaxSpeed;
  regularMaxSpeed = kRunEndMaxSpeed;
  Subscribe(false);
  PandaDeath(true);
}

void TreeController::OnGamePause() { ResetTouch(); }

void TreeController::PandaDeath(bool isDead) {
  if (isDead) ResetTouch();
  if (panda) panda->ToggleDeath(isDead);
  ToggleDeath(isDead);
}

void TreeController::ToggleDeath(bool isDead) {
  auto show = [](const std::vector<engine::GameObject*>& pieces, bool on) {
    for (engine::GameObject* piece : pieces)
      if (piece)
        for (engine::Drawable* renderer : piece->GetComponentsInChildren<engine::Drawable>(true))
          renderer->setEnabled(on);
  };
  show(zunkarooPieces, !isDead);
  show(burnedZunkarooPieces, isDead);
}

void TreeController::ResetTouch() {
  touchRightId = -1;
  touchLeftId = -1;
  moveRight = false;
  moveLeft = false;
  TapStarted = false;
}

void TreeController::PlaySound() {
  if (SoundManager::Instance) SoundManager::Instance->Play(SoundGroupId::ZUNKAROO_BENDS, 0, 0);
}

// ---- Touches -------------------------------------------------------------------------------------------

bool TreeController::TouchBegan(const engine::Touch& touch) {
  // The middle pixel column belongs to the left half.
  if (touch.position.x > screenHalf) {
    // The latest touch sets the direction, even while a finger on the other half is still down.
    moveRight = true;
    moveLeft = false;
    touchRightId = touch.fingerId;
  } else {
    moveLeft = true;
    moveRight = false;
    touchLeftId = touch.fingerId;
  }
  // A touch during a pause gives no initial push, but its side is still recorded as held.
  if (!sGamePaused) TapStarted = true;
  // Each touch restarts the hold timer, so the cap goes back to its regular value too.
  maxSpeed = regularMaxSpeed;
  moveTouchTime = engine::Time::time();
  touchStartPos = touch.position;
  return false;
}

bool TreeController::TouchEnded(const engine::Touch& touch) {
  if (touch.fingerId == touchLeftId) {
    moveLeft = false;
    touchLeftId = -1;
  } else if (touch.fingerId == touchRightId) {
    moveRight = false;
    touchRightId = -1;
  } else {
    return false;
  }
  maxSpeed = regularMaxSpeed;
  return false;
}

bool TreeController::TouchMoved(const engine::Touch& touch) {
  if (!panda || !panda->PrimaryTriggerPowerUp) return false;
  if (touch.fingerId != touchLeftId && touch.fingerId != touchRightId) return false;
  // Whole-number division: a screen 1080 high gives 135, and the finger must rise by more than
  // that since the latest touch began.
  const int swipeHeight = static_cast<int>(engine::Input::screenSize().y) / 8;
  if (touch.position.y - touchStartPos.y <= static_cast<float>(swipeHeight)) return false;
  // Ends the bend this finger was causing, so the swipe does not go on pushing the stalk.
  ResetTouch();
  // The trigger power-up's tutorial overlay, once the tutorial pop-ups exist, takes this swipe first.
  panda->ActivateTriggerPowerUp();
  return true;
}

// ---- The bend, once per physics step ------------------------------------------------------------------

void TreeController::OnPhysicsStep(float dt) {
  if (sGameFreezed || !treeAnim) return;
  const float p = treeAnim->GetFloat(kPosition);
  float v = currentVelocity;

  // Input: a new tap pushes once; a held side pushes less every step.
  int heldSide = 0;
  if (moveRight || moveLeft) {
    const float side = moveRight ? 1.0f : -1.0f;
    // moveTouchTime is set when the touch begins, so the higher cap needs one unbroken hold.
    if (engine::Time::time() - moveTouchTime > timeToIncreaseSpeed) maxSpeed = longTouchMaxSpeed;
    if (TapStarted) {
      PlaySound();
      TapStarted = false;
      // Only a stalk still moving out on the other side keeps its velocity.
      const bool movingOutOtherSide = side > 0 ? (p < 0 && v < 0) : (p > 0 && v > 0);
      // At p = 20, v = 2 a tap to the right restarts from 0 and gives 107 / 60 = 1.78. At p = -20,
      // v = -2 the same tap gives only -0.22 before the pull, because it must first brake the
      // outward swing.
      if (!movingOutOtherSide) v = 0;
      v += side * incrementVelocity * dt;
    } else {
      // 107 / 1.3 / 60 is about 1.37 per step against a pull of 60 / 60 = 1, so a held side still
      // gains about 0.37 per step.
      v += side * (incrementVelocity / kHeldPushDivisor) * dt;
      heldSide = moveRight ? 1 : -1;
    }
  }

  // Restoring pull.
  if (p > 0)
    v -= horizontalGravity * dt;
  else if (p < 0)
    v += horizontalGravity * dt;

  // Speed cap.
  if (std::fabs(v) > maxSpeed) {
    // The cap comes before friction, so a capped return swing ends the step below it: 5.5 - 56.7 /
    // 60 is about 4.56.
    v = std::copysign(maxSpeed, v);
    if ((v > 0 && heldSide > 0) || (v < 0 && heldSide < 0))
      if (panda) panda->GoingFast();
  } else if (std::fabs(v) < regularMaxSpeed) {
    // During a long hold, speeds from 5.5 up to the raised cap of 7.5 call neither pose, so the
    // current one stays.
    if (panda) panda->GoingSlow();
  }

  // Friction, only while swinging back.
  if (v > 0 && p < 0)
    v -= frictionForce * dt;
  else if (v < 0 && p > 0)
    v += frictionForce * dt;

  // The velocity is added once per step, unscaled.
  float n = p + v;
  // Only the bend is snapped; the velocity is kept. From the centre a tap gives 1.78, which snaps
  // to 0, but a held next step raises it to about 3.2 and the stalk leaves the centre.
  if (static_cast<double>(std::fabs(n)) - 0.1 < static_cast<double>(kCentreSnap)) n = 0;

  if (n > kEdgeFlagBend) {
    isMaxRight = true;
  } else if (n < -kEdgeFlagBend) {
    isMaxLeft = true;
  } else {
    // Clearing both flags only here is enough while one step is shorter than the 10 units between
    // -5 and +5; a cap above that could leave both set.
    isMaxRight = false;
    isMaxLeft = false;
  }

  if (n > kEndStop || n < -kEndStop) {
    // The step is rejected rather than clamped: from p = 98 with v = 5 the bend stays 98, and the
    // push builds up again from zero.
    currentVelocity = 0;
    if (panda) panda->OnEdge();
    return;
  }
  currentVelocity = v;

  if (panda) {
    panda->ReturnFromEdge();
    // Slow steps away from the centre match neither branch and leave the last pose standing.
    if (std::fabs(n - p) > kPoseStep) {
      if (n > p)
        panda->Right();
      else
        panda->Left();
    } else if (n == 0) {
      panda->Reset();
    }
  }

  // Velocity and pose are already updated by now; only the animator and camera writes are skipped.
  if (n == p) return;
  treeAnim->SetFloat(kPosition, n);
  MoveCamera(n);
}

void TreeController::MoveCamera(float bend) {
  float d;
  if (bend > cameraDeadZone)
    d = bend - cameraDeadZone;
  else if (bend < -cameraDeadZone)
    d = bend + cameraDeadZone;
  else
    return;
  const float distance = std::fabs(d);
  // With the default factors, a bend of 25 gives d = 20 and the position (0.08, 0.04, -9.16); a
  // bend of -25 mirrors only x. Inside the dead zone the camera keeps its last position.
  cameraPosition = {d * rotationFactor, distance * posFactor, kCameraBaseZ - distance * zoomFactor};
  if (perspectiveCamera) perspectiveCamera->transform().setPosition(cameraPosition);
}

const engine::MethodTable& TreeController::methods() const {
  static const engine::MethodTable table = engine::MethodTable(&Component::methods())
                                               .Add("PlaySound", &TreeController::PlaySound)
                                               .Add("ResetTouch", &TreeController::ResetTouch);
  return table;
}

// Only references and tuning values are registered; run state such as currentVelocity stays out of
// the scene data.
void TreeController::Register() {
  engine::ComponentRegistry::Register<TreeController>("TreeController")
      .Field("treeAnim", &TreeController::treeAnim)
      .Field("perspectiveCamera", &TreeController::perspectiveCamera)
      .Field("panda", &TreeController::panda)
      .Field("zunkarooPieces", &TreeController::zunkarooPieces)
      .Field("burnedZunkarooPieces", &TreeController::burnedZunkarooPieces)
      .Field("horizontalGravity", &TreeController::horizontalGravity)
      .Field("incrementVelocity", &TreeController::incrementVelocity)
      .Field("frictionForce", &TreeController::frictionForce)
      .Field("maxSpeed", &TreeController::maxSpeed)
      .Field("regularMaxSpeed", &TreeController::regularMaxSpeed)
      .Field("longTouchMaxSpeed", &TreeController::longTouchMaxSpeed)
      .Field("rotationFactor", &TreeController::rotationFactor)
      .Field("posFactor", &TreeController::posFactor)
      .Field("zoomFactor", &TreeController::zoomFactor)
      .Field("timeToIncreaseSpeed", &TreeController::timeToIncreaseSpeed)
      .Field("cameraDeadZone", &TreeController::cameraDeadZone);
}
