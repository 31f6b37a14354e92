/*
 * Runs a rock through its life: OnCreate records where the pieces sit, Set puts the rock whole on
 * the field, Explode hides its body and throws the pieces, and Reset parks it for reuse.
 * normalVelocity is the intended fall velocity, which is written back to the bodies whenever a
 * contact or a speed change calls for it. A piece's gravity scale tells whether it still hangs on
 * the rock (0) or has been thrown, and the velocity setters rely on that.
 */
#include "game/waves/Rock.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Drawable.h"
#include "game/audio/SoundManager.h"
#include "game/frame/Utils.h"
#include "game/frame/ExtensionMethods.h"

namespace {

constexpr const char* kExplode = "explode";

engine::Rigidbody2D* BodyOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// A real in [min, max] to a random side: negative on a 0, positive on a 1.
float ToRandomSide(float min, float max) {
  // The bounds swap places when negated, so the lower one stays first: 50 and 500 become -500 to
  // -50. The result never falls between -min and min.
  const bool negative = engine::Random::Range(0, 2) == 0;
  return negative ? engine::Random::Range(-max, -min) : engine::Random::Range(min, max);
}

}  // namespace

void Rock::OnCreate() {
  anim = gameObject().GetComponent<engine::Animator>();
  if (anim) {
    const std::string state = anim->GetCurrentStateInfo(0).name;
    if (!state.empty()) anim->Play(state, 0, engine::Random::Range(0.0f, kAnimStartSpread));
  }
  // A null piece still gets an entry, which keeps subRocksPos index for index with subRocks when
  // Set restores the layout.
  subRocksPos.clear();
  for (engine::GameObject* piece : subRocks)
    subRocksPos.push_back(piece ? piece->transform().localPosition() : engine::Vec3{});
}

engine::Rigidbody2D* Rock::body() const { return gameObject().GetComponent<engine::Rigidbody2D>(); }

engine::Collider2D* Rock::collider() const { return gameObject().GetComponent<engine::Collider2D>(); }

void Rock::SetOwnLook(bool enabled) {
  ExtensionMethods::ToggleRenderer(transform(), enabled, false);
  ExtensionMethods::ToggleCollider(transform(), enabled, false);
}

// Undoes what Explode and Freeze leave behind, so a pooled rock can be reused. OnCreate must have
// run first, or the pieces are placed at the rock's origin.
void Rock::Set(engine::Vec2 position, float speedY) {
  normalVelocity = {0, speedY};
  if (engine::Rigidbody2D* b = body()) {
    b->setIsKinematic(false);
    // A spin left from its last contact would swing it out of its columns.
    b->setAngularVelocity(0);
  }
  for (size_t i = 0; i < subRocks.size(); ++i) {
    if (!subRocks[i]) continue;
    subRocks[i]->transform().setLocalPosition(i < subRocksPos.size() ? subRocksPos[i] : engine::Vec3{});
    // Back to zero marks the piece as attached again; otherwise PropagateNormalVelocity and
    // AddForceX would keep skipping it.
    if (engine::Rigidbody2D* b = BodyOf(subRocks[i])) b->setGravityScale(0);
  }
  RotateSubRocks(false);
  transform().setPosition({position.x, position.y, transform().position().z});
  if (anim) anim->setEnabled(true);
  transform().setEulerAngles({0, 0, 0});
  if (anim) anim->SetBool(kExplode, false);
  ExtensionMethods::SetVelocity(transform(), normalVelocity, true);
  ExtensionMethods::ToggleRenderer(transform(), true, true);
  ExtensionMethods::ToggleCollider(transform(), true, true);
  // Lets OnPandaContact decide once more for this placement.
  pandaContactDecided_ = false;
}

void Rock::Reset() {
  transform().setPosition(Utils::resetPosition);
  ExtensionMethods::SetVelocity(transform(), {0, 0}, true);
  if (anim) anim->SetBool(kExplode, false);
  ExtensionMethods::ToggleRenderer(transform(), false, true);
  ExtensionMethods::ToggleCollider(transform(), false, true);
  if (anim) anim->setEnabled(false);
}

// The body turns kinematic and takes normalVelocity again, dropping whatever the collision did to
// its motion. This has to come before ThrowPieces, so that the pieces start from the normal fall
// and the push adds to it. Only the rock's own renderer is hidden; the pieces stay visible.
void Rock::Explode(bool useSound, float verticalForce) {
  if (anim) anim->SetBool(kExplode, true);
  if (engine::Rigidbody2D* b = body()) b->setIsKinematic(true);
  ExtensionMethods::SetVelocity(transform(), normalVelocity, true);
  SetOwnLook(false);
  DisableAnimationCollisions();
  if (useSound && SoundManager::Instance) SoundManager::Instance->Play(SoundGroupId::ROCK_DESTROYED);
  ThrowPieces(verticalForce);
}

void Rock::ThrowPieces(float verticalForce) {
  for (engine::GameObject* piece : subRocks) {
    engine::Rigidbody2D* b = BodyOf(piece);
    if (!b) continue;
    subrocksForce = {ToRandomSide(kPushMin, kPushMax), verticalForce};
    b->AddForce(subrocksForce);
    // A non-zero scale also detaches the piece from later speed changes of the rock.
    b->setGravityScale(kThrownGravityScale);
  }
}

// Only the rock's own velocity is saved, and Unfreeze gives it to the whole subtree. Calls must
// alternate: a second Freeze in a row would save the zero velocity set by the first.
void Rock::Freeze() {
  if (engine::Rigidbody2D* b = body()) beforeFreezeVelocity = b->velocity();
  if (anim) anim->setEnabled(false);
  ExtensionMethods::SetVelocity(transform(), {0, 0}, true);
  for (engine::GameObject* piece : subRocks)
    if (engine::Rigidbody2D* b = BodyOf(piece)) b->Sleep();
}

void Rock::Unfreeze() {
  if (anim) anim->setEnabled(true);
  ExtensionMethods::SetVelocity(transform(), beforeFreezeVelocity, true);
  // Freeze put the pieces to sleep and their old spin is not stored, so they are woken with a new
  // one.
  RotateSubRocks(true);
}

void Rock::RotateSubRocks(bool wakeUp) {
  for (engine::GameObject* piece : subRocks) {
    engine::Rigidbody2D* b = BodyOf(piece);
    if (!b) continue;
    if (wakeUp) b->WakeUp();
    b->setAngularVelocity(ToRandomSide(kSpinMin, kSpinMax));
  }
}

void Rock::PropagateNormalVelocity() {
  if (engine::Rigidbody2D* b = body()) b->setVelocity(normalVelocity);
  for (engine::Transform* child : transform().children())
    if (engine::Rigidbody2D* b = BodyOf(&child->gameObject()); b && b->gravityScale() == 0)
      b->setVelocity(normalVelocity);
}

void Rock::SetVelocityY(float speedY) {
  // An unchanged speed returns early and leaves the bodies untouched; SetVelocityX has no such
  // check and always rewrites them.
  if (speedY == normalVelocity.y) return;
  normalVelocity.y = speedY;
  PropagateNormalVelocity();
}

void Rock::SetVelocityX(float speedX) {
  normalVelocity.x = speedX;
  PropagateNormalVelocity();
}

// Attached pieces are first set to normalVelocity and then pushed, so repeated calls do not build
// up speed on them, whereas the rock's own body keeps what it has. normalVelocity itself does not
// change, so the next propagation cancels the sideways motion.
void Rock::AddForceX(float force) {
  if (engine::Rigidbody2D* b = body()) b->AddForce({force, 0});
  for (engine::Transform* child : transform().children()) {
    engine::Rigidbody2D* b = BodyOf(&child->gameObject());
    if (!b || b->gravityScale() != 0) continue;
    b->setVelocity(normalVelocity);
    b->AddForce({force, 0});
  }
}

void Rock::DisableAnimationCollisions() {
  for (engine::Transform* child : transform().children())
    ExtensionMethods::ToggleCollider(*child, false, false);
}

void Rock::DisableAnim() {
  SetOwnLook(false);
  if (anim) anim->setEnabled(false);
}

engine::Vec3 Rock::position() const { return transform().position(); }

engine::Vec2 Rock::velocity() const {
  engine::Rigidbody2D* b = body();
  return b ? b->velocity() : engine::Vec2{};
}

void Rock::setVelocity(engine::Vec2 v) { ExtensionMethods::SetVelocity(transform(), v, true); }

// Zero when the rock has no drawable or the drawable reports no bounds.
engine::Vec3 Rock::size() const {
  engine::Vec3 min, max;
  auto* drawable = gameObject().GetComponent<engine::Drawable>();
  if (!drawable || !drawable->WorldBounds(min, max)) return {};
  return max - min;
}

// Built on the first call and shared by all rocks, with Component's table as its base. The
// animation event finds DisableAnim by this string, so renaming it here breaks the event.
const engine::MethodTable& Rock::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&engine::Component::methods()).Add("DisableAnim", &Rock::DisableAnim);
  return table;
}
