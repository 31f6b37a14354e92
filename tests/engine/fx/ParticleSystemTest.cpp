// Particle systems: seeds, emission (Emit, rate, bursts, cap), stopping, Get/SetParticles indices,
// simulation spaces, lifetime curves, clocks and drawing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/SceneRenderer.h"
#include "tests/engine/fx/FxTest.h"

namespace engine::test {
namespace {

// No automatic emission, still particles that live long.
ParticleSettings Still() {
  ParticleSettings s;
  // Tests that need the clock or automatic emission switch this back on; the others drive the
  // system through Emit and Simulate.
  s.playOnAwake = false;
  s.emission.rateOverTime = 0;
  s.startSpeed = 0;
  s.startLifetime = 10;
  // With zero speed this keeps particles exactly at the emitter's origin, so positions can be
  // compared without tolerance.
  s.shape.type = ParticleShapeType::Point;
  return s;
}

// Settings that use the generator for everything.
ParticleSettings Busy(std::uint32_t seed) {
  ParticleSettings s;
  // The seed below counts only while automatic seeding is off.
  s.autoRandomSeed = false;
  s.randomSeed = seed;
  s.emission.rateOverTime = 20;
  s.emission.bursts = {{0, 5}};
  s.startLifetime = {1, 3};
  s.startSpeed = {0.5f, 2};
  s.startSize = {0.1f, 0.4f};
  s.startRotation = {0, 360};
  s.startColor = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
  s.rotationOverLifetime = {-90, 90};
  s.shape.type = ParticleShapeType::Circle;
  s.shape.radius = 2;
  return s;
}

// Compares exactly and without tolerance, because equal seeds have to run through the same
// arithmetic and end in the same values.
bool Same(const Particle& a, const Particle& b) {
  return a.position == b.position && a.velocity == b.velocity && a.remainingLifetime == b.remainingLifetime &&
         a.startLifetime == b.startLifetime && a.size == b.size && a.rotation == b.rotation &&
         a.angularVelocity == b.angularVelocity && a.color == b.color;
}

// Compares slot by slot, so the same particles in another order count as different.
bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}

class ParticleSystemTest : public FxTest {
 protected:
  // A system made the way a scene makes it: settings first, then creation.
  ParticleSystem& Make(const ParticleSettings& settings, Vec3 position = {}) {
    GameObject& o = world.CreateObject("particles");
    o.transform().setLocalPosition(position);
    // Inactive while the component is added, so it does not start with default settings.
    // Reactivating it below starts it with the given ones, among them playOnAwake, the seed and
    // the start delay.
    o.SetActive(false);
    ParticleSystem& system = o.AddComponent<ParticleSystem>();
    system.settings = settings;
    o.SetActive(true);
    return system;
  }
  // Returns slots and not just live particles: a dead one between live ones is included, so the
  // size can exceed particleCount. With the second of four killed there are four records and a
  // count of 3.
  static std::vector<Particle> Read(const ParticleSystem& system) {
    std::vector<Particle> out;
    system.GetParticles(out);
    return out;
  }
};

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticlesAndLeavesTheGamesRandomAlone) {
  Random::Seed(3);
  // Notes the draw that follows seed 3 and then seeds again. If the systems took even one number
  // from the shared generator, the same draw at the end of the frames would differ.
  const int expectedDraw = Random::Range(0, 1 << 30);
  Random::Seed(3);

  ParticleSystem& a = Make(Busy(7));
  ParticleSystem& b = Make(Busy(7));
  ParticleSystem& c = Make(Busy(8));
  Frames(16);
  const std::vector<Particle> first = Read(a);
  // Keeps the comparisons from passing on empty lists. The 16 steps cover 2 s, and with 20 births
  // a second and lives of at least 1 s, the last second alone brings about 20, with longer-lived
  // ones on top.
  ASSERT_GT(first.size(), 20u);
  EXPECT_TRUE(Same(first, Read(b)));
  EXPECT_FALSE(Same(first, Read(c)));
  EXPECT_EQ(Random::Range(0, 1 << 30), expectedDraw);

  // A fixed seed starts over on every Play.
  a.StopAndClear();
  a.Play();
  Frames(16);
  EXPECT_TRUE(Same(first, Read(a)));
}

TEST_F(ParticleSystemTest, AutomaticSeedsDifferBetweenSystemsAndRepeatAfterAReset) {
  auto run = [this] {
    // Restarts the sequence that automatic seeds come from, so each run hands its two systems the
    // same pair of seeds as the other run did.
    ParticleSystem::ResetAutoSeeds(11);
    ParticleSettings s = Busy(0);
    s.autoRandomSeed = true;
    ParticleSystem& a = Make(s);
    ParticleSystem& b = Make(s);
    Frames(4);
    // The particles are copied out because the systems are destroyed further down, after which a
    // and b must not be used.
    std::vector<Particle> both = Read(a);
    const std::vector<Particle> second = Read(b);
    EXPECT_FALSE(Same(both, second));
    both.insert(both.end(), second.begin(), second.end());
    world.Destroy(a.gameObject());
    world.Destroy(b.gameObject());
    Frames(1);
    return both;
  };
  // The order in which the two arguments are evaluated is open in C++, which does no harm here
  // because each run resets the seeds itself.
  EXPECT_TRUE(Same(run(), run()));
}

TEST_F(ParticleSystemTest, EmitMakesParticlesUpToTheCapWhateverTheState) {
  ParticleSettings s = Still();
  s.maxParticles = 8;
  // Neither the emission switch nor the stopped state holds Emit back; only the cap does.
  s.emission.enabled = false;
  ParticleSystem& system = Make(s);
  EXPECT_FALSE(system.isPlaying());
  system.Emit(5);
  EXPECT_EQ(system.particleCount(), 5);
  system.Emit(0);
  // Zero and negative counts are accepted and do nothing.
  system.Emit(-3);
  EXPECT_EQ(system.particleCount(), 5);
  system.Emit(10);
  // Five are alive and ten more are asked for, but only three fit under the cap of 8.
  EXPECT_EQ(system.particleCount(), 8);
  EXPECT_TRUE(system.IsAlive());

  ParticleSettings fast = Still();
  fast.playOnAwake = true;
  // A rate of 1000 means 125 births in a single step, and the burst asks for 500 more, so either
  // alone would go over the cap of 50.
  fast.emission.rateOverTime = 1000;
  fast.emission.bursts = {{0, 500}};
  fast.maxParticles = 50;
  ParticleSystem& capped = Make(fast);
  Frames(3);
  EXPECT_EQ(capped.particleCount(), 50);
}

struct EmissionCase {
  const char* name;
  friend void PrintTo(const EmissionCase& c, std::ostream* os) { *os << c.name; }
  bool looping;
  float rate;
  float startDelay;
  // Live particles after each 1/8 s step.
  std::vector<int> counts;
};

// Takes the parameter through WithParamInterface because the fixture already brings gtest's Test
// base, and TestWithParam would add a second one.
class EmissionTest : public ParticleSystemTest, public testing::WithParamInterface<EmissionCase> {};

TEST_P(EmissionTest, FollowsRateBurstsAndCycles) {
  const EmissionCase& c = GetParam();
  ParticleSettings s = Still();
  s.playOnAwake = true;
  s.duration = 1;
  s.looping = c.looping;
  s.startDelay = c.startDelay;
  s.emission.rateOverTime = c.rate;
  s.emission.bursts = {{0, 3}, {0.5f, 5}};
  ParticleSystem& system = Make(s);
  std::vector<int> counts;
  // The length of the expected list sets the number of steps. Lives of 10 s outlast them all, so
  // each count is the total of births so far.
  for (size_t i = 0; i < c.counts.size(); ++i) {
    Frames(1);
    counts.push_back(system.particleCount());
  }
  EXPECT_EQ(counts, c.counts);
}

// Step n ends n/8 s after the start, and what falls due at that moment counts in that step: the
// burst at 0.5 s shows in the fourth number, the wrap at 1 s in the eighth. In the rate row the
// fourth number is 4 births from the rate plus bursts of 3 and 5, so 12. A delay of 0.25 s moves
// the second burst to 0.75 s, the sixth number.
INSTANTIATE_TEST_SUITE_P(Emission, EmissionTest,
                         testing::Values(
                             // Bursts at 0 and 0.5 s, again in the second cycle (the one at 0 when the cycle wraps).
                             EmissionCase{"looping", true, 0, 0, {3, 3, 3, 8, 8, 8, 8, 11, 11, 11, 11, 16}},
                             // Once the duration is over nothing more comes.
                             EmissionCase{"once", false, 0, 0, {3, 3, 3, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
                             // 8 per second is one per step, on top of the bursts.
                             EmissionCase{"rate", true, 8, 0, {4, 5, 6, 12, 13, 14, 15, 19, 20, 21, 22, 28}},
                             // The cycle starts after the delay: the burst at 0 fires when the delay is over.
                             EmissionCase{"delay", false, 0, 0.25f, {0, 3, 3, 3, 3, 8, 8, 8}}),
                         CaseName());

TEST_F(ParticleSystemTest, TheEmissionSwitchSilencesRateAndBurstsButNotEmit) {
  ParticleSettings s = Still();
  s.playOnAwake = true;
  s.emission.rateOverTime = 8;
  s.emission.bursts = {{0, 3}};
  ParticleSystem& system = Make(s);
  // setEmit and setEmissionEnabled work the same switch: it goes off through one here, and on
  // again through the other below.
  system.setEmit(false);
  Frames(4);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_TRUE(system.isEmitting());  // the cycle runs on
  system.Emit(2);
  EXPECT_EQ(system.particleCount(), 2);
  system.setEmissionEnabled(true);
  EXPECT_TRUE(system.emit());
  Frames(1);
  // Two from Emit plus one from the rate. The burst at time 0 passed while the switch was off and
  // is not made up for.
  EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
  ParticleSettings s = Still();
  s.playOnAwake = true;
  // Half a second is four steps, so the four frames after Stop are enough for even the youngest
  // particle to die.
  s.startLifetime = 0.5f;
  s.emission.rateOverTime = 8;
  ParticleSystem& system = Make(s);
  Frames(4);
  ASSERT_GT(system.particleCount(), 0);
  system.Stop();
  EXPECT_FALSE(system.isEmitting());
  EXPECT_TRUE(system.IsAlive());
  int previous = system.particleCount();
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    // With no births the count may only stay or fall.
    EXPECT_LE(system.particleCount(), previous);
    previous = system.particleCount();
  }
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
  // The system counts as stopped once its last particle is gone, without another call.
  EXPECT_FALSE(system.isPlaying());
  EXPECT_TRUE(system.isStopped());

  // Play starts a new cycle.
  system.Play();
  Frames(1);
  // At 8 a second, one step gives exactly one birth.
  EXPECT_EQ(system.particleCount(), 1);
}

TEST_F(ParticleSystemTest, ClearAndStopAndClear) {
  ParticleSettings s = Still();
  s.playOnAwake = true;
  s.emission.rateOverTime = 8;
  ParticleSystem& system = Make(s);
  Frames(4);
  // Clear removes the particles but leaves the cycle running, whereas StopAndClear below ends
  // both.
  system.Clear();
  EXPECT_EQ(system.particleCount(), 0);
  Frames(1);
  EXPECT_EQ(system.particleCount(), 1);  // still playing
  system.StopAndClear();
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_TRUE(system.isStopped());
  // The extra frames show that nothing starts the system again by itself.
  Frames(2);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesTimeParticlesAndEmission) {
  ParticleSettings s = Still();
  s.playOnAwake = true;
  // Moving particles make a missed pause visible in their positions as well as in their lifetimes.
  s.startSpeed = 1;
  s.emission.rateOverTime = 8;
  ParticleSystem& system = Make(s);
  Frames(3);
  system.Pause();
  const std::vector<Particle> before = Read(system);
  const float time = system.time();
  Frames(3);
  EXPECT_TRUE(Same(before, Read(system)));
  EXPECT_EQ(system.time(), time);
  EXPECT_TRUE(system.isPaused());
  EXPECT_FALSE(system.isPlaying());
  EXPECT_TRUE(system.IsAlive());
  system.Play();
  Frames(1);
  // Play after Pause carries on from the frozen time and particles and does not start a new cycle,
  // which would put the time back to one step.
  EXPECT_EQ(system.time(), time + kStep);
  EXPECT_EQ(system.particleCount(), static_cast<int>(before.size()) + 1);
}

TEST_F(ParticleSystemTest, ClocksScaledUnscaledAndPlaybackSpeed) {
  ParticleSettings s = Still();
  s.playOnAwake = true;
  ParticleSystem& scaled = Make(s);
  // Each system has its own copy of the settings, so s can be altered for the next one.
  s.useUnscaledTime = true;
  ParticleSystem& unscaled = Make(s);
  s.useUnscaledTime = false;
  s.simulationSpeed = 2;
  ParticleSystem& doubled = Make(s);
  Frames(1);
  Time::setTimeScale(0);
  Frames(2);
  // One frame runs at scale 1 and two at scale 0. The scaled clock sees one step, the unscaled one
  // all three, and the doubled one twice its single step.
  EXPECT_EQ(scaled.time(), kStep);
  EXPECT_EQ(unscaled.time(), 3 * kStep);
  EXPECT_EQ(doubled.time(), 2 * kStep);
  Time::setTimeScale(1);
  Frames(1);
  EXPECT_EQ(scaled.time(), 2 * kStep);
}

TEST_F(ParticleSystemTest, AnInactiveObjectsSystemStandsStill) {
  ParticleSettings s = Still();
  s.playOnAwake = true;
  ParticleSystem& system = Make(s);
  Frames(1);
  system.gameObject().SetActive(false);
  Frames(2);
  // Three frames have passed, but only the first, while the object was active, counts.
  EXPECT_EQ(system.time(), kStep);
  // The renderer switch only hides it.
  system.gameObject().SetActive(true);
  system.setEnabled(false);
  Frames(1);
  EXPECT_EQ(system.time(), 2 * kStep);
}

// The world's first system may come from inside its Animate phase (here a tween's OnComplete); it
// simulates from the next frame.
TEST_F(ParticleSystemTest, TheFirstSystemMayBeMadeDuringTheAnimatePhase) {
  ParticleSystem* made = nullptr;
  // The tween lasts exactly one step, so its callback runs within the first frame.
  DOLocalMoveX(world.CreateObject("mover").transform(), 1, kStep).OnComplete([&] {
    made = &world.CreateObject("late").AddComponent<ParticleSystem>();
  });
  Frames(1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->time(), 0);
  Frames(1);
  EXPECT_EQ(made->time(), kStep);
}

TEST_F(ParticleSystemTest, ParticlesKeepTheirIndicesThroughGetAndSet) {
  ParticleSystem& system = Make(Still());
  system.Emit(4);
  std::vector<Particle> p = Read(system);
  ASSERT_EQ(p.size(), 4u);
  // Each particle's speed equals its index, so after one second its x position tells which slot it
  // came from.
  for (size_t i = 0; i < p.size(); ++i) p[i].velocity = {static_cast<float>(i), 0, 0};
  p[1].remainingLifetime = 0;  // kills it
  system.SetParticles(p);
  EXPECT_EQ(system.particleCount(), 3);

  // Advances the particles by one second directly; the system is not playing, and world frames
  // would not move it.
  system.Simulate(1);
  p = Read(system);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_FALSE(p[1].alive());
  for (size_t i : {0u, 2u, 3u}) {
    EXPECT_TRUE(p[i].alive());
    EXPECT_EQ(p[i].position.x, static_cast<float>(i)) << i;
  }

  // A birth fills the gap; the others stay where they are.
  system.Emit(1);
  p = Read(system);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(p[1].alive());
  // The newborn sits at the origin with no speed, so 0 here and 3 in the last slot show that no
  // neighbour was moved into the gap.
  EXPECT_EQ(p[1].position.x, 0);
  EXPECT_EQ(p[3].position.x, 3);

  // Setting fewer kills the rest; trailing dead particles are not read.
  system.SetParticles(std::span(p).first(2));
  EXPECT_EQ(system.particleCount(), 2);
  EXPECT_EQ(Read(system).size(), 2u);
  p = Read(system);
  // This one is the last slot, so it drops off the end and one record remains, unlike the dead one
  // in the middle earlier, which kept its place.
  p[1].remainingLifetime = -1;
  system.SetParticles(p);
  EXPECT_EQ(Read(system).size(), 1u);

  // Default records are dead, and no more than maxParticles are taken.
  system.SetParticles(std::vector<Particle>(3));
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.IsAlive());
  // Lowering the cap on an existing system takes effect at the next SetParticles: of five live
  // records two are kept.
  system.settings.maxParticles = 2;
  Particle live;
  live.remainingLifetime = live.startLifetime = 1;
  system.SetParticles(std::vector<Particle>(5, live));
  EXPECT_EQ(system.particleCount(), 2);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterWorldOnesStay) {
  ParticleSettings s = Still();
  ParticleSystem& local = Make(s, {1, 0, 0});
  s.simulationSpace = SimulationSpace::World;
  ParticleSystem& inWorld = Make(s, {1, 0, 0});
  local.Emit(1);
  inWorld.Emit(1);
  // The emitters move only after the births. A local particle stores its offset from the emitter,
  // here 0, and travels along, while a world particle stores the place of its birth, x = 1.
  local.transform().setLocalPosition({4, 0, 0});
  inWorld.transform().setLocalPosition({4, 0, 0});
  const Particle a = Read(local)[0];
  const Particle b = Read(inWorld)[0];
  EXPECT_EQ(a.position, (Vec3{0, 0, 0}));
  EXPECT_EQ(local.WorldPosition(a), (Vec3{4, 0, 0}));
  EXPECT_EQ(b.position, (Vec3{1, 0, 0}));
  EXPECT_EQ(inWorld.WorldPosition(b), (Vec3{1, 0, 0}));
}

TEST_F(ParticleSystemTest, WorldParticlesLeaveAlongTheTurnedEmitterAndFall) {
  ParticleSettings s = Still();
  s.simulationSpace = SimulationSpace::World;
  s.startSpeed = 1;
  s.gravityModifier = 1;
  ParticleSystem& system = Make(s);
  system.transform().setLocalEulerAngles({0, 0, 90});  // +y turns to -x
  system.Emit(1);
  Particle p = Read(system)[0];
  EXPECT_NEAR(p.velocity.x, -1, 1e-5);
  EXPECT_NEAR(p.velocity.y, 0, 1e-5);
  system.Simulate(0.5f);
  p = Read(system)[0];
  // Half a second of gravity at a modifier of 1 gives -4.905, while the sideways speed stays and
  // carries the particle 0.5 to the left.
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4);
  EXPECT_NEAR(p.position.x, -0.5f, 1e-5);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleSettings s = Still();
  s.startLifetime = 1;
  s.startColor = Color{0.5f, 1, 1, 1};
  s.colorOverLifetime.keys = {{0, Color::White()}, {1, Color{1, 0, 0, 0}}};
  s.sizeOverLifetime.keys = {{0, 2}, {1, 0}};
  ParticleSystem& system = Make(s);
  system.Emit(1);
  struct Expect {
    float age, g, size;
  };
  // Green and alpha fall from 1 to 0 and size from 2 to 0, so at age 0.25 they are 0.75 and 1.5.
  // Red stays at the start colour's 0.5, because its curve is 1 throughout and multiplies it.
  for (const Expect e : {Expect{0.25f, 0.75f, 1.5f}, Expect{0.5f, 0.5f, 1.0f}, Expect{0.875f, 0.125f, 0.25f}}) {
    Particle p = Read(system)[0];
    // The age follows from what is left of the 1 s life, so setting the remainder places the
    // particle on the curve without simulating.
    p.remainingLifetime = 1 - e.age;
    system.SetParticles(std::span(&p, 1));
    const Color c = system.CurrentColor(p);
    EXPECT_FLOAT_EQ(c.r, 0.5f) << e.age;
    EXPECT_FLOAT_EQ(c.g, e.g) << e.age;
    EXPECT_FLOAT_EQ(c.a, e.g) << e.age;
    EXPECT_FLOAT_EQ(system.CurrentSize(p), e.size) << e.age;
  }
  // At birth the curve's first key applies, times the start size.
  system.settings.startSize = 3;
  // An empty list kills the old particle, so the next birth is the one read at index 0. Its size
  // is 3 times the first key's 2.
  system.SetParticles({});
  system.Emit(1);
  EXPECT_FLOAT_EQ(system.CurrentSize(Read(system)[0]), 6);
}

TEST_F(ParticleSystemTest, ASystemWithoutParticlesMakesNoneOfLifetimeZero) {
  ParticleSettings s = Still();
  s.startLifetime = 0;
  ParticleSystem& system = Make(s);
  system.Emit(3);
  EXPECT_EQ(system.particleCount(), 0);
  Vec3 lo, hi;
  // False means there is nothing to enclose, and lo and hi are then not to be read.
  EXPECT_FALSE(system.WorldBounds(lo, hi));
}

// Drawing with the software renderer: plain squares in the start colour, where the particles are.
TEST_F(ParticleSystemTest, DrawsLiveParticlesWhereTheyAre) {
  // The software renderer draws into this surface, so pixels can be read straight from memory.
  // RGBA32 fixes the byte order as red, green, blue, alpha on any platform.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  GpuTexture::RendererCreated(renderer);
  GameObject& cam = world.CreateObject("Camera");
  cam.transform().setLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};

  ParticleSettings s = Still();
  s.startColor = Color{1, 0, 0, 1};
  ParticleSystem& system = Make(s, {1, 0, 0});
  system.Emit(1);
  auto at = [&](int x, int yUp) {
    // Draws anew on each call, so a check sees the state the system has at that point.
    SceneRenderer::Draw(world, renderer, {540, 960});
    // Surface rows count from the top and yUp from the bottom, so yUp 480 is row 479. Each pixel
    // takes 4 bytes.
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + (959 - yUp) * surface->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  // 100 pixels per unit: the unit square sits around (370, 480).
  EXPECT_EQ(at(370, 480).r, 255);
  // The square reaches 50 pixels from its centre, so 30 each way is still inside.
  EXPECT_EQ(at(370 + 30, 480 + 30).r, 255);
  // Pixel 270 is world x = 0, left of the square's edge at 0.5, which is pixel 320.
  EXPECT_EQ(at(270, 480).r, 0);
  Vec3 lo, hi;
  ASSERT_TRUE(system.WorldBounds(lo, hi));
  // The bounds must hold the square from 0.5 to 1.5 but may be larger.
  EXPECT_LE(lo.x, 0.5f);
  EXPECT_GE(hi.x, 1.5f);

  system.setEnabled(false);
  EXPECT_EQ(at(370, 480).r, 0);

  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(renderer);
  GpuTexture::RendererDestroyed();
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine::test
