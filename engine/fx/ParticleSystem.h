#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/Particle.h"
#include "engine/fx/ParticleBatch.h"
#include "engine/fx/ParticleSettings.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSimulator;

// CPU particles drawn as sprites (or plain squares without a sprite), sorted as a drawable.
//
// The world's ParticleSimulator advances every system of an active object once a frame, after
// routines and delayed calls, from the frame after the one the system was created in, on scaled time (or unscaled with
// settings.useUnscaledTime), times settings.simulationSpeed. The component's enabled switch is its renderer's: a
// disabled system still simulates but is not drawn.
//
// Each step ages and moves the live particles, then emits: the rate over time, and the bursts whose
// time falls in the step (a burst at 0 fires on the first step of every cycle). Particles born in a
// step start at their shape position.
//
// Particles keep their index for their whole life: a dead particle leaves a gap that a later birth
// may fill. GetParticles reads every index up to the last live particle; gaps read as dead
// (remainingLifetime 0).
//
// Every random value comes from the system's own generator: with a fixed seed
// (settings.autoRandomSeed false) every Play starts the same sequence; with an automatic seed each
// Play takes the next seed of a process-wide counter (ResetAutoSeeds). The game's Random is never drawn.
class ParticleSystem : public Drawable {
 public:
  ParticleSettings settings;
  std::shared_ptr<Sprite> sprite;  // null: plain squares

  ~ParticleSystem() override;

  // Starts emitting from the beginning of a cycle, or resumes a paused system; nothing while it emits.
  // With settings.playOnAwake it plays when created (the object's first activation).
  void Play();
  // Stops emitting; live particles go on to the end of their lives.
  void Stop();
  void StopAndClear();
  // Removes every particle; the play state stays.
  void Clear();
  // Freezes the system (time, particles and emission) until Play.
  void Pause();
  // Emits count particles now, whatever the play state and the emission switch (capped by maxParticles).
  void Emit(int count);
  // Advances by clock seconds (times settings.simulationSpeed). The simulator calls it every frame.
  void Simulate(float clockSeconds);

  // Emission to come or particles alive (paused ones too).
  bool IsAlive() const;
  // Played and not paused; after Stop (or the end of a cycle that does not loop) until the last
  // particle dies.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool isStopped() const { return !playing_ && !paused_ && liveCount_ == 0; }
  int particleCount() const { return liveCount_; }
  // Seconds into the current cycle (negative during the start delay).
  float time() const { return time_; }
  // The frame (Time::frameCount) the system was created in.
  std::int64_t createdFrame() const { return createdFrame_; }

  // The emission switch; `emit` is its legacy name.
  bool emissionEnabled() const { return settings.emission.enabled; }
  void setEmissionEnabled(bool enabled) { settings.emission.enabled = enabled; }
  bool emit() const { return emissionEnabled(); }
  void setEmit(bool on) { setEmissionEnabled(on); }

  // Copies every index up to the last live particle into out; returns how many (dead gaps included).
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the particles: index i becomes particles[i] (dead when its remainingLifetime <= 0),
  // every index after the given ones dies. At most maxParticles are taken.
  void SetParticles(std::span<const Particle> particles);

  // What a particle looks like now: start colour times the gradient, start size times the curve.
  Color CurrentColor(const Particle& p) const;
  float CurrentSize(const Particle& p) const;
  // Where a particle is in the world.
  Vec3 WorldPosition(const Particle& p) const;

  void OnCreate() override;
  void Draw(const RenderContext& context) override;
  bool WorldBounds(Vec3& min, Vec3& max) const override;

  static void Register();
  // Restarts the counter that automatic seeds come from (a run's seed makes its particles repeat).
  static void ResetAutoSeeds(std::uint32_t base);
  static constexpr Vec3 kGravity{0, -9.81f, 0};

 private:
  void Reseed();
  void AgeParticles(float dt);
  void AdvanceEmission(float dt);
  // Emission over (from, to] of a cycle; [from, to] for the cycle's first window.
  void EmitWindow(float from, float to);
  void EmitParticles(int count);
  int AcquireSlot();
  void Kill(size_t index);
  // Width and height of a particle's picture for a size.
  Vec2 PictureSize(float size) const;

  std::vector<Particle> particles_;
  int liveCount_ = 0;
  size_t freeHint_ = 0;  // no dead index below it
  SeededRandom random_{0};
  bool seeded_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0;
  bool cycleOpened_ = false;
  float rateCarry_ = 0;
  std::int64_t createdFrame_ = 0;
  std::weak_ptr<ParticleSimulator> simulator_;
  ParticleBatch batch_;
};

}  // namespace engine
