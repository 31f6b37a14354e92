/*
 * Gathers the registration of all component types behind one call, the engine's first and then the
 * game's. RunGame and the headless frame benchmark both call it before they load a scene.
 */
#include "app/GameComponents.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasComponents.h"
#include "game/audio/SoundComponents.h"
#include "game/frame/FrameComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/waves/RockComponents.h"
#include "game/score/ScoreComponents.h"
#include "progression/save/SaveComponents.h"
#include "ui/framework/UiFrameworkComponents.h"
#include "ui/screens/ScreenComponents.h"

// The frame benchmark runs this again for each of its arguments in the same process, so every call
// here has to tolerate being repeated.
void RegisterGameComponents() {
  engine::SceneRenderer::RegisterComponents();
  engine::RegisterCanvasComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterPhysicsComponents();
  engine::ParticleSystem::Register();
  RegisterSaveComponents();
  RegisterFrameComponents();
  RegisterSoundComponents();
  RegisterScoreComponents();
  RegisterHeroComponents();
  RegisterRockComponents();
  RegisterUiFrameworkComponents();
  RegisterScreenComponents();
}
