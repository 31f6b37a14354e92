// What a rock's contact means: with the panda, the decision table of the run's hit; with anything else
// (the rocket), a break that may drop a coin.
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "game/hero/PandaBehaviour.h"
#include "game/score/ScoreManager.h"
#include "game/frame/ExtensionMethods.h"
#include "game/waves/Rock.h"
#include "game/waves/RocksController.h"
#include "online/ads/DeathAd.h"

namespace {

// The panda carried by the body met, or by the collider's own object.
PandaBehaviour* PandaOf(const engine::Contact2D& contact) {
  if (contact.otherRigidbody)
    if (auto* panda = contact.otherRigidbody->gameObject().GetComponent<PandaBehaviour>()) return panda;
  return contact.otherObject ? contact.otherObject->GetComponent<PandaBehaviour>() : nullptr;
}

void TraceHit(const char* outcome, int score) { engine::TraceEvent("hit").Set("outcome", outcome).Set("score", score); }

// The continue offer's panel, when the scene has a usable one.
DeathAd* ContinueOffer(const RocksController* field) {
  if (!field || !field->panelContinue) return nullptr;
  return field->panelContinue->GetComponent<DeathAd>();
}

}  // namespace

void Rock::OnCollisionEnter(const engine::Contact2D& contact) {
  if (PandaBehaviour* panda = PandaOf(contact))
    OnPandaContact(*panda, contact);
  else
    OnRocketContact();
}

void Rock::OnPandaContact(PandaBehaviour& panda, const engine::Contact2D& contact) {
  // One decision per placement: a second contact of the same rock (two colliders of the panda, or one
  // more in the same step) decides nothing again.
  if (pandaContactDecided_) return;
  pandaContactDecided_ = true;
  RocksController* field = RocksController::Instance;
  const int score = ScoreManager::Score;

  // Another rock already ended the run or opened the offer in this step: this one only breaks.
  if (GameBehaviour::sGameEnded || (field && field->middleDeath)) {
    Explode(false, 0);
    TraceHit("already_decided", score);
    return;
  }
  if (panda.IsFlashing()) {
    if (engine::Rigidbody2D* b = body()) {
      b->setIsKinematic(true);
      b->setVelocity(normalVelocity);
      // Without the spin the contact gave it: it falls on straight through.
      b->setAngularVelocity(0);
    }
    ExtensionMethods::ToggleCollider(transform(), false, false);
    TraceHit("pass_through", score);
    return;
  }
  if (panda.HasInvincibility()) {
    if (SoundManager::Instance) SoundManager::Instance->Play(SoundGroupId::HAT_IMPACT);
    Explode(false, 0);
    TraceHit("protected", score);
    return;
  }
  DeathAd* offer = ContinueOffer(field);
  if (score >= kContinueOfferScore && field && !field->hasTried) {
    if (offer) {
      offer->EnableOptions();
      Explode(false, 0);
      engine::Time::setTimeScale(0);
      if (engine::AudioMixer* mixer = engine::Audio::mixer()) mixer->setPaused(true);
      field->middleDeath = true;
      field->panelContinue->SetActive(true);
      TraceHit("continue_offer", score);
      return;
    }
    engine::Log::Error("Rock@OnCollisionEnter: the rock field has no continue panel with a DeathAd; the run ends");
  }
  const engine::Vec2 point = contact.pointCount > 0 ? contact.points[0] : position().xy();
  panda.TriggerHitSpark({point.x, point.y, position().z});
  ExtensionMethods::ToggleCollider(transform(), false, false);
  TraceHit("run_end", score);
  if (GameEventsManager::Instance) GameEventsManager::Instance->OnGameEnd();
}

void Rock::OnRocketContact() {
  DropCoin();
  Explode(true, kRocketVerticalForce);
}

void Rock::DropCoin() {
  if (coin.empty()) return;
  engine::GameObject* copy = engine::SceneLoader::Instantiate(world(), coin, position(), {0, 0, 0});
  if (!copy) {
    engine::Log::Error("Rock@DropCoin: no coin template \"" + coin + "\"");
    return;
  }
  // CoinPowerUp.Quitar(true): it removes itself after a while and is never pooled.
  copy->SendMessage("Quitar", engine::MethodArg::Int(1));
  ExtensionMethods::ToggleCollider(copy->transform(), true, false);
  ExtensionMethods::ToggleRenderer(copy->transform(), true, false);
  if (auto* b = copy->GetComponent<engine::Rigidbody2D>()) b->setVelocity({0, -kCoinFallSpeed});
}
