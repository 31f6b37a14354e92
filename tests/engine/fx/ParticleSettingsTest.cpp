// Particle settings read from a scene through the component registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/engine/fx/FxTest.h"

namespace engine::test {
namespace {

// Feeds scene JSON through the loader and checks what the particle component ends up with. Load
// wraps a fragment of component fields in a one-object scene, parses it, builds it in the
// fixture's world and hands back the component. One test gives good values in their different
// notations, the other gives bad ones and expects defaults plus a log line naming the key. SetUp
// registers the component type first, because the loader has to know it by the time Load builds
// the scene.
class ParticleSettingsTest : public FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    ParticleSystem::Register();
  }
  // Builds a scene with one object "fx" holding a particle system with these fields.
  ParticleSystem* Load(const std::string& fields) {
    // The fields are pasted behind the type member, so they must be a comma-separated member list
    // without outer braces: "settings": 5 becomes {"type": "ParticleSystem", "settings": 5}.
    const std::string text =
        R"({"name": "t", "objects": [{"name": "fx", "components": [{"type": "ParticleSystem", )" + fields + "}]}]}";
    auto doc = std::make_shared<JsonDocument>();
    std::string error;
    EXPECT_TRUE(ParseJson(text, *doc, &error)) << error;
    EXPECT_TRUE(SceneLoader::Build(world, doc, &error)) << error;
    GameObject* o = world.Find("fx");
    // Null when the object or its component is missing, so callers that use the result assert on
    // it first.
    return o ? o->GetComponent<ParticleSystem>() : nullptr;
  }
};

TEST_F(ParticleSettingsTest, ASceneSetsEverySetting) {
  // Mixes the accepted notations: a range as a pair, as min and max or as a single number, a
  // colour as hex text or as an array, and a curve key as an object or as a time and value pair.
  // The colour keys are listed latest first to exercise the sorting.
  ParticleSystem* system = Load(R"(
    "sortingLayer": "Front", "sortingOrder": 4, "emit": false,
    "settings": {
      "duration": 2, "looping": false, "playOnAwake": false, "startDelay": 0.5,
      "startLifetime": [1, 3], "startSpeed": {"min": 2, "max": 4}, "startSize": 0.25, "startRotation": 45,
      "startColor": {"min": "#ff0000", "max": [0, 0, 1, 0.5]},
      "gravityModifier": 0.5, "simulationSpace": "world", "simulationSpeed": 1.5, "useUnscaledTime": true,
      "maxParticles": 40, "seed": 99,
      "emission": {"rateOverTime": 12, "bursts": [{"time": 0.5, "count": 7}]},
      "shape": {"type": "box", "boxSize": [2, 3, 0], "rotation": 15, "position": [0, 1]},
      "colorOverLifetime": [{"time": 1, "color": "#00000000"}, {"time": 0, "color": "#ffffff"}],
      "sizeOverLifetime": [[0, 1], {"time": 1, "value": 0}],
      "rotationOverLifetime": [-30, 30]
    })");
  ASSERT_NE(system, nullptr);
  const ParticleSettings& s = system->settings;
  EXPECT_EQ(system->sortingLayerName, "Front");
  EXPECT_EQ(system->sortingOrder, 4);
  EXPECT_FALSE(system->emissionEnabled());
  EXPECT_EQ(s.duration, 2);
  EXPECT_FALSE(s.looping);
  EXPECT_FALSE(s.playOnAwake);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(s.startDelay, 0.5f);
  EXPECT_EQ(s.startLifetime, (FloatRange{1, 3}));
  EXPECT_EQ(s.startSpeed, (FloatRange{2, 4}));
  EXPECT_EQ(s.startSize, FloatRange{0.25f});
  EXPECT_EQ(s.startRotation, FloatRange{45});
  EXPECT_EQ(s.startColor, (ColorRange{Color{1, 0, 0, 1}, Color{0, 0, 1, 0.5f}}));
  EXPECT_EQ(s.gravityModifier, 0.5f);
  EXPECT_EQ(s.simulationSpace, SimulationSpace::World);
  EXPECT_EQ(s.simulationSpeed, 1.5f);
  EXPECT_TRUE(s.useUnscaledTime);
  EXPECT_EQ(s.maxParticles, 40);
  // Giving a seed is enough to switch automatic seeding off; the scene has no key of its own for
  // that here.
  EXPECT_FALSE(s.autoRandomSeed);
  EXPECT_EQ(s.randomSeed, 99u);
  EXPECT_EQ(s.emission.rateOverTime, 12);
  ASSERT_EQ(s.emission.bursts.size(), 1u);
  EXPECT_EQ(s.emission.bursts[0].time, 0.5f);
  EXPECT_EQ(s.emission.bursts[0].count, 7);
  EXPECT_EQ(s.shape.type, ParticleShapeType::Box);
  EXPECT_EQ(s.shape.boxSize, (Vec3{2, 3, 0}));
  EXPECT_EQ(s.shape.rotation, 15);
  // The scene gives two numbers, and z stays 0.
  EXPECT_EQ(s.shape.position, (Vec3{0, 1, 0}));
  // Keys come sorted by time.
  ASSERT_EQ(s.colorOverLifetime.keys.size(), 2u);
  EXPECT_EQ(s.colorOverLifetime.keys[0].value, Color::White());
  // Halfway from opaque white to transparent black every channel is 0.5, alpha included.
  EXPECT_EQ(s.colorOverLifetime.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // The curve falls from 1 at time 0 to 0 at time 1, so a quarter of the way in it is 0.75.
  EXPECT_EQ(s.sizeOverLifetime.Evaluate(0.25f), 0.75f);
  EXPECT_EQ(s.rotationOverLifetime, (FloatRange{-30, 30}));
}

TEST_F(ParticleSettingsTest, BadValuesAreReportedAndKeepTheirDefaults) {
  // Has to exist before Load, since the messages come while the scene is being built.
  LogLines log;
  ParticleSystem* system = Load(R"(
    "settings": {"startSize": "big", "nonsense": 1, "maxParticles": -4, "seed": -1,
                 "simulationSpace": "sideways",
                 "shape": {"type": "hexagon", "radius": 3},
                 "emission": {"bursts": [{"time": 1}]},
                 "colorOverLifetime": [{"time": 0}],
                 "sizeOverLifetime": [[0]]})");
  ASSERT_NE(system, nullptr);
  // A fresh instance supplies the expected values, so the test keeps holding when a default
  // changes.
  const ParticleSettings defaults;
  const ParticleSettings& s = system->settings;
  EXPECT_EQ(s.startSize, defaults.startSize);
  EXPECT_EQ(s.maxParticles, defaults.maxParticles);
  // The rejected seed of -1 must not switch automatic seeding off, as the valid 99 does in the
  // test above.
  EXPECT_TRUE(s.autoRandomSeed);
  EXPECT_EQ(s.simulationSpace, defaults.simulationSpace);
  EXPECT_EQ(s.shape.type, defaults.shape.type);
  EXPECT_EQ(s.shape.radius, 3);  // the good key next to a bad one still counts
  // The burst has no count, the colour key no colour and the size key no value; such incomplete
  // entries are dropped, which leaves all three lists empty.
  EXPECT_TRUE(s.emission.bursts.empty());
  EXPECT_TRUE(s.colorOverLifetime.empty());
  EXPECT_TRUE(s.sizeOverLifetime.empty());
  // The quotes are part of the search text, so a key is found only as a quoted name and not inside
  // some other word.
  for (const char* key : {"\"startSize\"", "\"nonsense\"", "\"maxParticles\"", "\"seed\"", "\"simulationSpace\"",
                          "\"type\"", "\"bursts\"", "\"colorOverLifetime\"", "\"sizeOverLifetime\""})
    EXPECT_TRUE(log.Contains(key)) << key;

  // Settings that are not an object are the loader's wrong kind.
  LogLines again;
  // The second collector is destroyed before the first, so each puts back the sink it replaced.
  Load(R"("settings": 5)");
  EXPECT_TRUE(again.Contains("settings"));
}

}  // namespace
}  // namespace engine::test
