/*
 * Keeps a pool of particles with stable indices, and ages, emits, draws and measures them.
 * Simulate drives the cycle: AgeParticles frees slots, AdvanceEmission cuts the elapsed time into
 * windows within a cycle, EmitWindow turns each window into counts, and EmitParticles fills slots.
 * liveCount_ and freeHint_ must follow each birth and death, because the particle cap, the play
 * state and slot reuse rely on them. Draw and WorldBounds only read the pool, converting local
 * particles to world space as they go.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSettingsJson.h"
#include "engine/fx/ParticleSimulator.h"
#include "engine/fx/WorldService.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Floor for the cycle length. AdvanceEmission subtracts the duration until the time fits in a
// cycle, which would never end with a duration of 0.
constexpr float kMinDuration = 0.05f;

struct AutoSeeds {
  std::uint32_t base = 0x9e3779b9u;
  std::uint32_t count = 0;
};
AutoSeeds& autoSeeds() {
  static AutoSeeds seeds;
  return seeds;
}

// A well-mixed seed from the counter (one round of a 32-bit finaliser).
std::uint32_t NextAutoSeed() {
  AutoSeeds& s = autoSeeds();
  // Unsigned arithmetic wraps, so the counter can run on without overflow trouble. The same base
  // and the same order of calls give the same seeds.
  std::uint32_t x = s.base + 0x9e3779b9u * ++s.count;
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

ParticleSystem::~ParticleSystem() {
  if (auto simulator = simulator_.lock()) simulator->Remove(*this);
}

void ParticleSystem::ResetAutoSeeds(std::uint32_t base) { autoSeeds() = {base, 0}; }

void ParticleSystem::OnCreate() {
  createdFrame_ = Time::frameCount();
  WorldService<ParticleSimulator>::Of(world()).Add(*this);
  // Held weakly so that the destructor can tell whether the simulator still exists, whichever of
  // the two goes first.
  simulator_ = WorldService<ParticleSimulator>::Weak(world());
  if (settings.playOnAwake) Play();
}

void ParticleSystem::Reseed() {
  random_ = SeededRandom(settings.autoRandomSeed ? NextAutoSeed() : settings.randomSeed);
  seeded_ = true;
}

void ParticleSystem::Play() {
  // Unpausing comes first because isEmitting() is false while paused. A system paused in
  // mid-emission therefore resumes where it was, while one that was stopped starts a new cycle and
  // keeps its live particles.
  paused_ = false;
  if (isEmitting()) return;
  playing_ = true;
  emitting_ = true;
  // The delay is stored as negative time: a startDelay of 2 begins at -2, and emission opens when
  // the time reaches 0.
  time_ = -std::max(0.0f, settings.startDelay);
  cycleOpened_ = false;
  rateCarry_ = 0;
  Reseed();
}

void ParticleSystem::Stop() {
  paused_ = false;
  emitting_ = false;
  if (liveCount_ == 0) playing_ = false;
}

void ParticleSystem::StopAndClear() {
  // Clearing first lets Stop see a live count of 0 and end the play state at once.
  Clear();
  Stop();
}

void ParticleSystem::Clear() {
  particles_.clear();
  liveCount_ = 0;
  freeHint_ = 0;
}

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Emit(int count) { EmitParticles(count); }

bool ParticleSystem::IsAlive() const { return (playing_ && emitting_) || liveCount_ > 0; }

void ParticleSystem::Simulate(float clockSeconds) {
  if (paused_) return;
  const float dt = clockSeconds * settings.simulationSpeed;
  // Written as a negated test so that a NaN step is rejected along with zero and negative ones.
  if (!(dt > 0)) return;
  // Ageing runs before emission, so newborn particles are not moved in their first step and can
  // take slots freed in this one.
  AgeParticles(dt);
  if (playing_ && emitting_) AdvanceEmission(dt);
  if (playing_ && !emitting_ && liveCount_ == 0) playing_ = false;
}

void ParticleSystem::AgeParticles(float dt) {
  if (liveCount_ == 0) return;
  Vec3 gravity = kGravity * settings.gravityModifier;
  // Local particles store velocity in the emitter's space, so world gravity is converted to keep
  // pulling down in the world when the emitter is turned.
  if (settings.simulationSpace == SimulationSpace::Local && settings.gravityModifier != 0)
    gravity = transform().worldToLocal().TransformVector(gravity);
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    if (!p.alive()) continue;
    p.remainingLifetime -= dt;
    if (!p.alive()) {
      Kill(i);
      continue;
    }
    // Velocity is updated first and the new value moves the particle (semi-implicit Euler);
    // swapping the two lines changes every path.
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
}

void ParticleSystem::AdvanceEmission(float dt) {
  const float duration = std::max(settings.duration, kMinDuration);
  float from = time_;
  float to = time_ + dt;
  time_ = to;
  if (to < 0) return;  // still in the start delay
  // Drops the part of the step that still belonged to the start delay, so the rate earns nothing
  // for it.
  from = std::max(from, 0.0f);
  while (to >= duration) {
    EmitWindow(from, duration);
    if (!settings.looping) {
      time_ = duration;
      emitting_ = false;
      return;
    }
    to -= duration;
    from = 0;
    cycleOpened_ = false;
    time_ = to;
  }
  EmitWindow(from, to);
}

void ParticleSystem::EmitWindow(float from, float to) {
  // The first window of a cycle includes its start, so a burst at 0 fires once per cycle.
  const bool opensCycle = !cycleOpened_;
  // Set before the enabled test: a cycle that opens with emission off has used up its start, and
  // enabling it later does not fire the burst at 0.
  cycleOpened_ = true;
  const ParticleEmission& emission = settings.emission;
  if (!emission.enabled) return;
  for (const ParticleBurst& burst : emission.bursts) {
    const bool afterStart = opensCycle ? burst.time >= from : burst.time > from;
    if (afterStart && burst.time <= to) EmitParticles(burst.count);
  }
  // The fraction left over is carried to the next window, so the rate holds at any frame rate. At
  // 25 per second, windows of 0.1 s earn 2.5 each and emit 2, then 3.
  rateCarry_ += std::max(0.0f, emission.rateOverTime) * (to - from);
  const float whole = std::floor(rateCarry_);
  rateCarry_ -= whole;
  // The cap keeps the float within int range for the cast.
  EmitParticles(static_cast<int>(std::min(whole, 1e6f)));
}

void ParticleSystem::EmitParticles(int count) {
  if (count <= 0) return;
  // Emit can be called on a system that never played, which has no seed yet.
  if (!seeded_) Reseed();
  const bool inWorld = settings.simulationSpace == SimulationSpace::World;
  const Mat4 toWorld = inWorld ? transform().localToWorld() : Mat4::Identity();
  for (int k = 0; k < count && liveCount_ < settings.maxParticles; ++k) {
    const ParticleShape::Sample shape = settings.shape.Draw(random_);
    Particle p;
    // The order of these draws is part of the result: adding, removing or moving one changes what
    // a fixed seed produces.
    p.startLifetime = p.remainingLifetime = settings.startLifetime.Draw(random_);
    const float speed = settings.startSpeed.Draw(random_);
    p.size = settings.startSize.Draw(random_);
    p.rotation = settings.startRotation.Draw(random_);
    p.color = settings.startColor.Draw(random_);
    p.angularVelocity = settings.rotationOverLifetime.Draw(random_);
    p.position = shape.position;
    p.velocity = shape.direction * speed;
    if (inWorld) {
      p.position = toWorld.TransformPoint(shape.position);
      // The matrix may scale the direction, so its length is divided out and speed stays in world
      // units per second. A direction flattened to zero length gives a particle at rest.
      const Vec3 direction = toWorld.TransformVector(shape.direction);
      const float length = direction.Length();
      p.velocity = length > 0 ? direction * (speed / length) : Vec3{};
    }
    // Tested before a slot is taken, since a dead particle counted as live would never be killed
    // and would hold liveCount_ up.
    if (!p.alive()) continue;  // a lifetime of 0 or less makes nothing
    particles_[static_cast<size_t>(AcquireSlot())] = p;
    ++liveCount_;
  }
}

// Finds the lowest dead index, or grows the pool. The search may start at freeHint_ because all
// slots below it are live. The caller must store a live particle in the returned slot, as the hint
// has already moved past it.
int ParticleSystem::AcquireSlot() {
  for (size_t i = freeHint_; i < particles_.size(); ++i) {
    if (particles_[i].alive()) continue;
    freeHint_ = i + 1;
    return static_cast<int>(i);
  }
  particles_.emplace_back();
  freeHint_ = particles_.size();
  return static_cast<int>(particles_.size() - 1);
}

void ParticleSystem::Kill(size_t index) {
  // Exactly 0 rather than the small negative value ageing leaves, so gaps read the same to callers
  // of GetParticles.
  particles_[index].remainingLifetime = 0;
  --liveCount_;
  // With the hint at 5, a death at 2 lowers it to 2, while a death at 7 leaves it at 5.
  freeHint_ = std::min(freeHint_, index);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  size_t end = particles_.size();
  while (end > 0 && !particles_[end - 1].alive()) --end;
  out.assign(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(end));
  return static_cast<int>(end);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  const size_t count = std::min(particles.size(), static_cast<size_t>(std::max(0, settings.maxParticles)));
  // The given particles keep their positions in the span, dead ones included, so an edit of what
  // GetParticles returned goes back to the same indices.
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
  liveCount_ = 0;
  for (Particle& p : particles_) {
    if (p.alive())
      ++liveCount_;
    else
      p.remainingLifetime = 0;
  }
  // Dead entries may now sit anywhere, and 0 is the one hint that holds without searching.
  freeHint_ = 0;
  if (liveCount_ == 0 && !emitting_) playing_ = false;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  return Multiply(p.color, settings.colorOverLifetime.Evaluate(p.normalizedAge()));
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  return p.size * settings.sizeOverLifetime.Evaluate(p.normalizedAge());
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return settings.simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Vec2 ParticleSystem::PictureSize(float size) const {
  // Size is the width, and the height follows the sprite's proportions: a 64 by 32 sprite at size
  // 2 is 2 by 1. The width test also guards the division.
  if (!sprite || sprite->size().x <= 0) return {size, size};
  return {size, size * sprite->size().y / sprite->size().x};
}

void ParticleSystem::Draw(const RenderContext& context) {
  if (liveCount_ == 0 || !context.renderer || !context.camera) return;
  const bool local = settings.simulationSpace == SimulationSpace::Local;
  const Mat4 toWorld = transform().localToWorld();
  // Local particles turn with their emitter, so its z angle is added to their own; world particles
  // keep only their own.
  const float turn = local ? transform().eulerAngles().z : 0;
  batch_.Clear();
  for (const Particle& p : particles_) {
    if (!p.alive()) continue;
    const Vec3 centre = local ? toWorld.TransformPoint(p.position) : p.position;
    float x = 0, y = 0;
    if (!context.Project(centre, x, y)) continue;
    const float pixelsPerUnit = context.camera->PixelsPerUnitAt(centre.z, context.screenSize);
    // Half extents in pixels, because the corners are laid out around the projected centre.
    const Vec2 half = PictureSize(CurrentSize(p)) * (0.5f * pixelsPerUnit);
    const float angle = (p.rotation + turn) * kDegToRad;
    const float c = std::cos(angle), s = std::sin(angle);
    // Corners turned counter-clockwise on screen (pixel y runs down).
    auto corner = [&](float dx, float dy) { return Vec2{x + dx * c - dy * s, y - (dx * s + dy * c)}; };
    const Vec2 corners[4] = {corner(-half.x, -half.y), corner(half.x, -half.y), corner(half.x, half.y),
                             corner(-half.x, half.y)};
    batch_.Add(corners, CurrentColor(p));
  }
  SDL_Texture* texture = sprite ? sprite->texture().Get(context.renderer, sprite->image()) : nullptr;
  batch_.Draw(context.renderer, texture);
}

bool ParticleSystem::WorldBounds(Vec3& min, Vec3& max) const {
  const bool local = settings.simulationSpace == SimulationSpace::Local;
  const Mat4 toWorld = transform().localToWorld();
  bool any = false;
  for (const Particle& p : particles_) {
    if (!p.alive()) continue;
    const Vec3 centre = local ? toWorld.TransformPoint(p.position) : p.position;
    const Vec2 picture = PictureSize(CurrentSize(p));
    // Half the diagonal is the farthest a corner gets from the centre: a 3 by 4 picture reaches
    // 2.5.
    const float reach = 0.5f * picture.Length();  // covers any rotation
    const Vec3 lo{centre.x - reach, centre.y - reach, centre.z};
    const Vec3 hi{centre.x + reach, centre.y + reach, centre.z};
    // The first live particle sets the box instead of widening it, so the caller's values do not
    // leak in. With no live particle, min and max stay untouched and the result is false.
    if (!any) {
      min = lo;
      max = hi;
      any = true;
      continue;
    }
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
  }
  return any;
}

void ParticleSystem::Register() {
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
      .Field("settings", &ParticleSystem::settings)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("sortingLayer", &ParticleSystem::sortingLayerName)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .Custom("emit", [](ParticleSystem& system, const JsonValue& v, LoadContext& ctx) {
        return ReadField(system.settings.emission.enabled, v, ctx);
      });
}

}  // namespace engine
