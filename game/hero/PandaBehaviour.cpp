/*
 * Turns calls such as Right, Scared or ToggleDeath into animator states, colours and sounds. Flags
 * kept beside the animator let a repeated lean, speed, edge or death call return early, so flags
 * and animator must change together. The grace flashing is a routine that blinks the renderers
 * until its flag falls or the panda dies, and a timed call by name lowers that flag. Shrinking,
 * death and flashing are linked: growing back starts the flashing, except when death caused it.
 */
#include "game/hero/PandaBehaviour.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/config/Config.h"
#include "game/powerups/TriggerPowerUpBtn.h"
#include "progression/costumes/CostumesManager.h"

namespace {

void PlayGroup(SoundGroupId group, float pitchOffset = 0) {
  if (SoundManager::Instance) SoundManager::Instance->Play(group, pitchOffset, 0);
}

}  // namespace

void PandaBehaviour::OnFirstFrame() {
  anim = gameObject().GetComponent<engine::Animator>();
  if (!anim) engine::Log::Warning("PandaBehaviour@Start: no Animator on " + gameObject().path());
  // ToggleDeath picks from this list; while it is empty, no death animation is played.
  deathAnimations = {"pandadeath1", "pandadeath2", "pandaDeath3"};
  setEnabled(false);
}

// ---- Poses -------------------------------------------------------------------------------------------

void PandaBehaviour::Right() {
  // Repeated calls for the same side stop here, so the triggers below are cleared once per change
  // of lean.
  if (isDead || isRight) return;
  if (anim) {
    // Drops a scare still pending, so one asked for before the lean does not cut into it.
    anim->ResetTrigger("scared");
    anim->ResetTrigger("lessScared");
    // The other side goes off first, so both are not on at once.
    anim->SetBool("left", false);
    anim->SetBool("right", true);
  }
  isRight = true;
  isLeft = false;
}

void PandaBehaviour::Left() {
  if (isDead || isLeft) return;
  if (anim) {
    anim->ResetTrigger("scared");
    anim->ResetTrigger("lessScared");
    anim->SetBool("right", false);
    anim->SetBool("left", true);
  }
  isLeft = true;
  isRight = false;
}

void PandaBehaviour::Reset() {
  // With no lean there is nothing to undo in the animator; the flags are cleared in either case.
  if ((isLeft || (isRight && !isDead)) && anim) {
    anim->SetBool("right", false);
    anim->SetBool("left", false);
    anim->ResetTrigger("scared");
    anim->ResetTrigger("lessScared");
  }
  isRight = false;
  isLeft = false;
}

void PandaBehaviour::GoingFast() {
  if (isGoingFast) return;
  // Speed is a bool apart from left and right, so it combines with a lean instead of replacing it.
  if (anim) anim->SetBool("fast", true);
  isGoingFast = true;
}

void PandaBehaviour::GoingSlow() {
  if (!isGoingFast) return;
  if (anim) anim->SetBool("fast", false);
  isGoingFast = false;
}

void PandaBehaviour::OnEdge() {
  if (isOnEdge) return;
  if (anim) anim->SetBool("extremeSide", true);
  isOnEdge = true;
}

void PandaBehaviour::ReturnFromEdge() {
  if (!isOnEdge) return;
  if (anim) anim->SetBool("extremeSide", false);
  isOnEdge = false;
}

void PandaBehaviour::SetPandaCenter() {
  if (anim) anim->Play("pandaCenter", -1, 0);
}

// ---- Death, spark --------------------------------------------------------------------------------------

void PandaBehaviour::ToggleDeath(bool dead) {
  // A second hit on a dead panda neither restarts the death nor picks another animation.
  if (isDead == dead) return;
  // The panda dies at full size. Passing true for death skips the grace flashing, which would
  // otherwise turn the dying panda transparent.
  if (dead && isSmall) ToggleShrink(false, true);
  if (anim) {
    anim->SetBool("right", false);
    anim->SetBool("left", false);
  }
  isDead = dead;
  if (anim) {
    // The pick is used as an index, so Range's upper end has to be exclusive: three names give 0,
    // 1 or 2.
    if (dead && !deathAnimations.empty())
      anim->Play(
          deathAnimations[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(deathAnimations.size())))], -1,
          0);
    else if (!dead)
      anim->Play("panda_idle", -1, 0);
  }
  if (dead) {
    // Coming back to life does not undo this here; the costume shows again through
    // SetCurrentCostume, SetCostume or ToggleCostume(true).
    ToggleCostume(false);
    if (anim) {
      // A scare or high-score pose left over from before could otherwise pull the animator out of
      // the death animation.
      anim->ResetTrigger("scared");
      anim->ResetTrigger("lessScared");
      anim->SetBool("afterHighScore", false);
    }
    RemovePowerUps();
  }
  // Matches the two bools cleared above. A flag left on would make the next Right or Left after a
  // revival return early, with no lean shown.
  isRight = false;
  isLeft = false;
}

void PandaBehaviour::TriggerHitSpark(engine::Vec3 hitPosition) {
  if (!hitSpark) return;
  // Moved before it plays, so the spark does not flash at its last place.
  hitSpark->transform().setPosition(hitPosition);
  hitSpark->Play("sparkHit", -1, 0);
}

// ---- Grace flashing ------------------------------------------------------------------------------------

void PandaBehaviour::TurnOnFlashing() {
  // A grace period that starts while another runs lasts its full length from now.
  CancelInvoke("TurnOffFlashing");
  SetIsFlashing(true);
  // Called by name: the string has to match an entry in methods().
  Invoke("TurnOffFlashing", timeFlashing);
}

// Lowers the flag and no more; Blink sees it on its next pass and restores the colours.
void PandaBehaviour::TurnOffFlashing() { isFlashing_ = false; }

void PandaBehaviour::SetIsFlashing(bool flashing) {
  isFlashing_ = flashing;
  if (!flashing) return;
  startFlashTime = engine::Time::time();
  startFlashCycle = startFlashTime;
  // The first cycle starts transparent, which also sets isTransparent as Blink expects.
  ChangePandaColor(engine::Color::Clear());
  // An older routine still running would paint the same renderers against the new cycle.
  StopCoroutine(blink_);
  blink_ = StartCoroutine(Blink(), "Blink");
}

engine::Routine PandaBehaviour::Blink() {
  while (isFlashing_ && !isDead) {
    // Both limits count from the start of the cycle, so the total includes the transparent part.
    // With 0.1 and 0.3 the panda is clear for about 0.1 seconds, white for about 0.2, then clear
    // again with the clock restarted.
    const double elapsed = engine::Time::time() - startFlashCycle;
    if (isTransparent && elapsed > flashTransparentTime) {
      ChangePandaColor(engine::Color::White());
    } else if (!isTransparent && elapsed > flashTotalCycleTime) {
      ChangePandaColor(engine::Color::Clear());
      startFlashCycle = engine::Time::time();
    }
    co_await engine::NextFrame{};
  }
  // Reached when the time is up or the panda dies; without it the panda could stay invisible. When
  // death ended the loop, the flag is still up and is lowered here.
  ChangePandaColor(engine::Color::White());
  isFlashing_ = false;
}

void PandaBehaviour::ChangePandaColor(engine::Color color) {
  for (engine::SpriteRenderer* r : {HeadRenderer, BodyRenderer, EquipablePowerUpRenderer, FrontRightHand})
    if (r) r->color = color;
  // A costume without a sprite is skipped together with its hat.
  if (EquipableCostume && EquipableCostume->sprite) {
    EquipableCostume->color = color;
    if (EquipableCostumeHat) EquipableCostumeHat->color = color;
  }
  // Taken from the colour itself, so Blink's next choice agrees with what was last painted.
  isTransparent = color == engine::Color::Clear();
}

// ---- Shrink --------------------------------------------------------------------------------------------

void PandaBehaviour::ToggleShrink(bool active, bool death) {
  // Enabled before Play, as a disabled animator would not run the clip.
  if (containerAnimator) containerAnimator->setEnabled(true);
  if (active) {
    if (containerAnimator) containerAnimator->Play("shrinkPanda2");
    isSmall = true;
    return;
  }
  if (containerAnimator) containerAnimator->Play("unshrinkPanda2");
  isSmall = false;
  // Growing back during play earns a grace period.
  if (!death) TurnOnFlashing();
}

// ---- Scared --------------------------------------------------------------------------------------------

void PandaBehaviour::Scared() {
  if (anim) anim->SetTrigger("scared");
  if (IsTriggerPowerUpRunning()) return;
  // The roll is 0 to 99, so a chance of 30 would let 30 of the 100 values through. The animation
  // above runs whatever the roll; only the sound is left to chance.
  if (engine::Random::Range(0, 100) < Config::SCARED_SFX_PERCENTAGE_CHANCE) PlayScaredVfx();
}

void PandaBehaviour::LessScared() {
  if (anim) anim->SetTrigger("lessScared");
}

void PandaBehaviour::PlayScaredVfx() {
  // A small panda gets a shifted pitch.
  PlayGroup(SoundGroupId::SCARED_ACTION_PHASE, isSmall ? kSmallScaredPitchOffset : 0);
  playedScaredVfx = true;
  // Lowers the flag after the pause, again by a name listed in methods().
  Invoke("TogglePlayedScaredSound", kScaredSoundPause);
}

void PandaBehaviour::TogglePlayedScaredSound() { playedScaredVfx = false; }

// ---- High score ----------------------------------------------------------------------------------------

void PandaBehaviour::Yay() {
  if (isDead || !anim) return;
  // Stays on until ToggleDeath clears it at the next death.
  anim->SetBool("afterHighScore", true);
  anim->Play("pandaHighScore", -1, 0);
}

void PandaBehaviour::ShowApe() {
  if (!apeYay) return;
  engine::Transform& ape = apeYay->transform();
  // Up in 0.25 seconds, held for 1.75 and down in 0.25: 2.25 seconds in all.
  engine::MakeSequence(world())
      .Append(engine::DOLocalMoveY(ape, kApeShownY, 0.25f))
      .AppendInterval(1.75f)
      .Append(engine::DOLocalMoveY(ape, kApeHiddenY, 0.25f));
}

// ---- Costume -------------------------------------------------------------------------------------------

void PandaBehaviour::ToggleCostume(bool active) {
  // Switches the renderers only; sprites and colours stay as they are.
  if (EquipableCostume) EquipableCostume->setEnabled(active);
  if (EquipableCostumeHat) EquipableCostumeHat->setEnabled(active);
}

void PandaBehaviour::SetCurrentCostume() {
  // Without a manager the MORVO costume is looked up. Whether or not an entry is found, the
  // costume renderers end up switched on.
  const Costume* costume = CostumesManager::GetCostume(
      CostumesManager::Instance ? CostumesManager::Instance->CurrentCostume : CostumeId::MORVO);
  if (costume)
    SetCostume(*costume);
  else
    ToggleCostume(true);
}

void PandaBehaviour::SetCostume(const Costume& /*costume*/) {
  // The catalogue carries no costume sprites yet: the renderers keep the ones they have.
  ToggleCostume(true);
}

// ---- Animation events ----------------------------------------------------------------------------------

void PandaBehaviour::PlayDeathSoundWithVoice() { PlayGroup(SoundGroupId::DEATH_VOICE); }
void PandaBehaviour::PlayDeathSound() { PlayGroup(SoundGroupId::DEATH_NO_VOICE); }

void PandaBehaviour::ShowHand() {
  // Switches visibility only. ChangePandaColor paints this hand even while it is hidden, so it
  // appears in step with the flashing.
  if (FrontRightHand) FrontRightHand->setEnabled(true);
}

void PandaBehaviour::HideHand() {
  if (FrontRightHand) FrontRightHand->setEnabled(false);
}

void PandaBehaviour::ResetScared() {
  if (anim) anim->ResetTrigger("scared");
}

void PandaBehaviour::ResetLessScared() {
  if (anim) anim->ResetTrigger("lessScared");
}

const engine::MethodTable& PandaBehaviour::methods() const {
  // The first two entries serve the timed calls in TurnOnFlashing and PlayScaredVfx; the others
  // are for animation events. Renaming one means changing its string wherever it is called by
  // name.
  static const engine::MethodTable table = engine::MethodTable(&Component::methods())
                                               .Add("TurnOffFlashing", &PandaBehaviour::TurnOffFlashing)
                                               .Add("TogglePlayedScaredSound", &PandaBehaviour::TogglePlayedScaredSound)
                                               .Add("PlayDeathSoundWithVoice", &PandaBehaviour::PlayDeathSoundWithVoice)
                                               .Add("PlayDeathSound", &PandaBehaviour::PlayDeathSound)
                                               .Add("ShowHand", &PandaBehaviour::ShowHand)
                                               .Add("HideHand", &PandaBehaviour::HideHand)
                                               .Add("ResetScared", &PandaBehaviour::ResetScared)
                                               .Add("ResetLessScared", &PandaBehaviour::ResetLessScared);
  return table;
}

void PandaBehaviour::Register() {
  // isOnEdge, isDead and isGoingFast also feed the early returns above: if one is preset to true,
  // the first OnEdge, ToggleDeath(true) or GoingFast does nothing.
  engine::ComponentRegistry::Register<PandaBehaviour>("PandaBehaviour")
      .Field("hitSpark", &PandaBehaviour::hitSpark)
      .Field("triggerPowerUpBtn", &PandaBehaviour::triggerPowerUpBtn)
      .Field("HeadRenderer", &PandaBehaviour::HeadRenderer)
      .Field("BodyRenderer", &PandaBehaviour::BodyRenderer)
      .Field("FrontRightHand", &PandaBehaviour::FrontRightHand)
      .Field("EquipablePowerUpRenderer", &PandaBehaviour::EquipablePowerUpRenderer)
      .Field("EquipableCostume", &PandaBehaviour::EquipableCostume)
      .Field("EquipableCostumeHat", &PandaBehaviour::EquipableCostumeHat)
      .Field("containerAnimator", &PandaBehaviour::containerAnimator)
      .Field("timeFlashing", &PandaBehaviour::timeFlashing)
      .Field("flashTransparentTime", &PandaBehaviour::flashTransparentTime)
      .Field("flashTotalCycleTime", &PandaBehaviour::flashTotalCycleTime)
      .Field("apeYay", &PandaBehaviour::apeYay)
      .Field("isOnEdge", &PandaBehaviour::isOnEdge)
      .Field("isDead", &PandaBehaviour::isDead)
      .Field("isGoingFast", &PandaBehaviour::isGoingFast);
}
