// Scene and template loading: fields through the registry, "./" references, surviving objects, async loads.
#include <gmock/gmock.h>

#include <ostream>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Holds the three forms a reference can take: an object, a component on an object, and a list of
// objects.
class Gun : public Component {
 public:
  GameObject* barrel = nullptr;
  Probe* muzzle = nullptr;
  std::vector<GameObject*> parts;
};

// Scenes give this as a number: 1 loads as Angry, while the text "Angry" is refused as the wrong
// kind.
enum class Mood { Calm, Angry };

// One field of every kind the core reads.
class FieldBag : public Component {
 public:
  bool flag = false;
  // A default other than zero shows up a failed read that stores 0 instead of leaving the field
  // alone.
  int count = 7;
  float speed = 1.5f;
  double weight = 2.0;
  std::string title = "untitled";
  Vec2 offset{1, 2};
  // The unusual z lets a test tell a kept default from a zero when the scene gives just two
  // numbers.
  Vec3 anchor{0, 0, -9};
  Color tint = Color::White();
  Mood mood = Mood::Calm;
  GameObject* target = nullptr;
  Probe* probe = nullptr;
  // Starts with an element, so a list that was cleared or half filled before being refused differs
  // from the default.
  std::vector<int> numbers{9};
  std::vector<std::string> names;
  std::vector<Probe*> probes;
};

// Puts each field into one string, so a loaded bag can be compared whole with a fresh one and a
// mismatch is readable. References are written as paths, or as "null" when unset.
std::string Describe(const FieldBag& b) {
  std::ostringstream out;
  auto name = [](const Component* c) { return c ? c->gameObject().path() : std::string("null"); };
  auto object = [](const GameObject* o) { return o ? o->path() : std::string("null"); };
  out << b.flag << ' ' << b.count << ' ' << b.speed << ' ' << b.weight << ' ' << b.title << " (" << b.offset.x << ','
      << b.offset.y << ") (" << b.anchor.x << ',' << b.anchor.y << ',' << b.anchor.z << ") (" << b.tint.r << ','
      << b.tint.g << ',' << b.tint.b << ',' << b.tint.a << ") " << static_cast<int>(b.mood) << ' ' << object(b.target)
      << ' ' << name(b.probe) << " [";
  for (int n : b.numbers) out << n << ' ';
  out << "] [";
  for (const std::string& n : b.names) out << n << ' ';
  out << "] [";
  for (const Probe* p : b.probes) out << name(p) << ' ';
  out << ']';
  return out.str();
}

class SceneLoaderTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and the registrations are added on top of it.
    CoreTest::SetUp();
    // The strings are the type name and the keys used in scene text. A key that is not listed here
    // is logged as an unknown field.
    ComponentRegistry::Register<Gun>("Gun")
        .Field("barrel", &Gun::barrel)
        .Field("muzzle", &Gun::muzzle)
        .Field("parts", &Gun::parts);
    ComponentRegistry::Register<FieldBag>("FieldBag")
        .Field("flag", &FieldBag::flag)
        .Field("count", &FieldBag::count)
        .Field("speed", &FieldBag::speed)
        .Field("weight", &FieldBag::weight)
        .Field("title", &FieldBag::title)
        .Field("offset", &FieldBag::offset)
        .Field("anchor", &FieldBag::anchor)
        .Field("tint", &FieldBag::tint)
        .Field("mood", &FieldBag::mood)
        .Field("target", &FieldBag::target)
        .Field("probe", &FieldBag::probe)
        .Field("numbers", &FieldBag::numbers)
        .Field("names", &FieldBag::names)
        .Field("probes", &FieldBag::probes);
  }

  // A scene of "Target" (a probe), "Other" (a probe) and "Bag" with the given component fields.
  static std::string BagScene(const std::string& fields) {
    // The raw text stops inside the component object so that the fields can be spliced in after
    // the type. With no fields the comma is left out and the text stays valid. Bag has no probe of
    // its own, which one of the bad-field cases needs.
    return R"({"name": "bag", "objects": [
      {"name": "Target", "components": [{"type": "Probe", "label": "target"}]},
      {"name": "Other", "components": [{"type": "Probe", "label": "other"}]},
      {"name": "Bag", "components": [{"type": "FieldBag")" +
           (fields.empty() ? "" : ", " + fields) + "}]}]}";
  }
  // The reference points into the world passed in, so it is good only while that world and its Bag
  // exist.
  static const FieldBag& BagOf(const World& w) {
    const GameObject* bag = w.Find("Bag");
    EXPECT_NE(bag, nullptr);
    return *bag->GetComponent<FieldBag>();
  }
};

TEST_F(SceneLoaderTest, ReadsEveryKindOfField) {
  // Target and probe are given as object names. The type of the field decides whether the object
  // itself or its component is stored.
  ASSERT_TRUE(SceneLoader::Build(world, ParseDocument(BagScene(R"(
      "flag": true, "count": -3, "speed": 2.25, "weight": 0.5, "title": "Stalk \"one\"",
      "offset": [3, 4], "anchor": [5, 6], "tint": "#ff800080", "mood": 1,
      "target": "Other", "probe": "Target", "numbers": [1, 2, 3], "names": ["a", "b"],
      "probes": ["Other", "Target"])"))));
  const FieldBag& bag = BagOf(world);
  EXPECT_TRUE(bag.flag);
  EXPECT_EQ(bag.count, -3);
  EXPECT_FLOAT_EQ(bag.speed, 2.25f);
  EXPECT_DOUBLE_EQ(bag.weight, 0.5);
  EXPECT_EQ(bag.title, "Stalk \"one\"");
  EXPECT_EQ(bag.offset, (Vec2{3, 4}));
  EXPECT_EQ(bag.anchor, (Vec3{5, 6, -9})) << "a two-number vector keeps the default z";
  EXPECT_FLOAT_EQ(bag.tint.r, 1);
  // The hex pairs are read as red, green, blue, alpha. Here 80 is 128, and 128 / 255 is about
  // 0.502, hence the tolerance instead of an exact one half.
  EXPECT_NEAR(bag.tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(bag.tint.b, 0);
  EXPECT_NEAR(bag.tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(bag.mood, Mood::Angry);
  EXPECT_EQ(bag.target, world.Find("Other"));
  EXPECT_EQ(bag.probe, world.Find("Target")->GetComponent<Probe>());
  EXPECT_THAT(bag.numbers, ElementsAre(1, 2, 3));
  EXPECT_THAT(bag.names, ElementsAre("a", "b"));
  // The scene names Other before Target although Target is created first, so this shows that the
  // list keeps the order written.
  EXPECT_THAT(bag.probes,
              ElementsAre(world.Find("Other")->GetComponent<Probe>(), world.Find("Target")->GetComponent<Probe>()));
}

TEST_F(SceneLoaderTest, ColourAsNumbersDefaultsAlphaToOne) {
  ASSERT_TRUE(SceneLoader::Build(world, ParseDocument(BagScene(R"("tint": [0.25, 0.5, 0.75])"))));
  // Three numbers are enough for a colour, and the fourth component is then 1.
  EXPECT_EQ(BagOf(world).tint, (Color{0.25f, 0.5f, 0.75f, 1}));
}

// The first text is spliced into the Bag component as it stands, and the second is a part of the
// expected log line.
struct BadField {
  const char* field;  // as written in the scene
  const char* logged;
};

void PrintTo(const BadField& c, std::ostream* os) { *os << c.field; }

class BadFieldKeepsDefault : public SceneLoaderTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldKeepsDefault, IsLoggedAndTheDefaultKept) {
  LogCapture log;
  World w;
  // Building still succeeds: one bad field costs that field its value, not the whole scene.
  ASSERT_TRUE(SceneLoader::Build(w, ParseDocument(BagScene(GetParam().field))));
  // The whole bag is compared, so a bad value that spills into a neighbouring field is caught as
  // well.
  EXPECT_EQ(Describe(BagOf(w)), Describe(FieldBag{}));
  EXPECT_TRUE(log.Contains(GetParam().logged)) << ::testing::PrintToString(log.lines());
  EXPECT_TRUE(log.Contains("scene bag")) << "the line names where it came from";
}

// Values are not converted: 2.5 is refused for an int and 1 for a bool. A list with one bad
// element is refused whole, so [1, "x", 3] leaves the default {9}. "Nowhere" and "Bag" separate a
// missing object from one that lacks the component.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFieldKeepsDefault,
    ::testing::Values(BadField{R"("colour": [1, 0, 0])", "FieldBag has no field \"colour\""},
                      BadField{R"("count": "three")", "FieldBag.count has a value of the wrong kind"},
                      BadField{R"("count": 2.5)", "FieldBag.count has a value of the wrong kind"},
                      BadField{R"("flag": 1)", "FieldBag.flag has a value of the wrong kind"},
                      BadField{R"("speed": "fast")", "FieldBag.speed has a value of the wrong kind"},
                      BadField{R"("title": 5)", "FieldBag.title has a value of the wrong kind"},
                      BadField{R"("offset": [1])", "FieldBag.offset has a value of the wrong kind"},
                      BadField{R"("anchor": [1, 2, 3, 4])", "FieldBag.anchor has a value of the wrong kind"},
                      BadField{R"("tint": "#12")", "FieldBag.tint has a value of the wrong kind"},
                      BadField{R"("tint": [1, "red", 0])", "FieldBag.tint has a value of the wrong kind"},
                      BadField{R"("mood": "Angry")", "FieldBag.mood has a value of the wrong kind"},
                      BadField{R"("target": 3)", "FieldBag.target has a value of the wrong kind"},
                      BadField{R"("target": "Nowhere")", "no object at \"Nowhere\""},
                      BadField{R"("probe": true)", "FieldBag.probe has a value of the wrong kind"},
                      BadField{R"("probe": "Bag")", "no component of the wanted type at \"Bag\""},
                      BadField{R"("numbers": 4)", "FieldBag.numbers has a value of the wrong kind"},
                      BadField{R"("numbers": [1, "x", 3])", "FieldBag.numbers has a value of the wrong kind"},
                      BadField{R"("names": "solo")", "FieldBag.names has a value of the wrong kind"},
                      BadField{R"("probes": ["Target", 5])", "FieldBag.probes has a value of the wrong kind"}));

TEST_F(SceneLoaderTest, UnknownComponentTypeIsLoggedAndSkipped) {
  LogCapture log;
  ASSERT_TRUE(SceneLoader::Build(world, ParseDocument(R"({"name": "odd", "objects": [
      {"name": "Thing", "components": [{"type": "Nonesuch"}, {"type": "Probe", "label": "kept"}]}]})")));
  EXPECT_TRUE(log.Contains("unknown component type \"Nonesuch\""));
  ASSERT_NE(world.Find("Thing"), nullptr);
  // One component means that the unknown type left no placeholder and that the one after it was
  // still read.
  EXPECT_EQ(world.Find("Thing")->components().size(), 1u);
}

// The texts are well-formed JSON of the wrong shape, so the refusal has to come from the scene
// builder and not from parsing.
struct BadScene {
  const char* name;
  const char* text;
};

void PrintTo(const BadScene& c, std::ostream* os) { *os << c.name; }

class MalformedScene : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(MalformedScene, IsRefusedWithAReason) {
  LogCapture log;
  std::string error;
  EXPECT_FALSE(SceneLoader::Build(world, ParseDocument(GetParam().text), &error));
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, MalformedScene,
                         ::testing::Values(BadScene{"NotAnObject", "[1, 2]"}, BadScene{"NoObjects", R"({"name": "x"})"},
                                           BadScene{"ObjectsNotAList", R"({"name": "x", "objects": {}})"}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(SceneLoaderTest, MissingSceneFileIsAnError) {
  std::string error;
  EXPECT_FALSE(SceneLoader::BuildFile(world, "nonesuch", &error));
  // The message has to carry the name asked for, so that a mistyped scene name can be found.
  EXPECT_NE(error.find("nonesuch"), std::string::npos);
}

// The parts of one Turret copy, each checked to belong to that copy.
void ExpectOwnParts(const GameObject& turret) {
  // This helper runs for several copies in one test, so each failure is tagged with the path of
  // the copy being checked.
  SCOPED_TRACE(turret.path());
  const Gun* gun = turret.GetComponent<Gun>();
  // A fatal assertion in a helper returns from the helper alone; the calling test carries on after
  // it.
  ASSERT_NE(gun, nullptr);
  ASSERT_NE(gun->barrel, nullptr);
  // Copies have children of the same names, so the check compares addresses found under this
  // copy's own transform. A reference into another copy would have the right name and still fail.
  EXPECT_EQ(gun->barrel, &turret.transform().Find("Barrel")->gameObject());
  ASSERT_NE(gun->muzzle, nullptr);
  EXPECT_EQ(&gun->muzzle->gameObject(), &turret.transform().Find("Barrel/Muzzle")->gameObject());
  ASSERT_EQ(gun->parts.size(), 3u);
  EXPECT_EQ(gun->parts[0], gun->barrel);
  EXPECT_EQ(gun->parts[1], &turret.transform().Find("Base")->gameObject());
  EXPECT_EQ(gun->parts[2], &turret) << "\".\" is the copy itself";
}

// World values pass through rotations and scaling, which leave small rounding errors, so exact
// comparison would be too strict.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneLoaderTest, InstantiatedCopiesReferToTheirOwnChildren) {
  GameObject& mount = world.CreateObject("Mount");
  // The parent is moved, turned and scaled so that local and world values differ. Under a parent
  // at the origin, mixing up the two would go unnoticed.
  mount.transform().setLocalPosition({10, 0, 0});
  mount.transform().setLocalEulerAngles({0, 0, 90});
  mount.transform().setLocalScale({2, 2, 1});

  GameObject* a = SceneLoader::Instantiate(world, "Turret", {1, 2, 0}, {0, 0, 0});
  GameObject* b = SceneLoader::Instantiate(world, "Turret", {-4, 5, 0}, {0, 0, 45}, &mount);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ExpectOwnParts(*a);
  ExpectOwnParts(*b);
  const Gun* gunA = a->GetComponent<Gun>();
  const Gun* gunB = b->GetComponent<Gun>();
  ASSERT_TRUE(gunA && gunB);
  // Both copies come from one template, so shared references would show up here as equal pointers.
  EXPECT_NE(gunA->barrel, gunB->barrel);

  EXPECT_EQ(a->transform().parent(), nullptr);
  ExpectNear(a->transform().position(), {1, 2, 0});
  EXPECT_EQ(b->transform().parent(), &mount.transform());
  ExpectNear(b->transform().position(), {-4, 5, 0});
  // The rotation passed in is a world rotation too: the result is 45, not 90 + 45 = 135 from
  // adding the parent's turn.
  EXPECT_NEAR(b->transform().eulerAngles().z, 45, 1e-4f);
  EXPECT_EQ(b->path(), "Mount/Turret");
  // Two copies make exactly two creations, so loading the template does not itself create live
  // components.
  EXPECT_EQ(Journal::Count("muzzle.create"), 2);
}

TEST_F(SceneLoaderTest, CopyOfAnInstantiatedObjectIsBuiltAgainFromItsTemplate) {
  GameObject* a = SceneLoader::Instantiate(world, "Turret", {0, 0, 0}, {0, 0, 0});
  ASSERT_NE(a, nullptr);
  Gun* gun = a->GetComponent<Gun>();
  ASSERT_NE(gun, nullptr);
  gun->barrel = nullptr;  // run-time changes are not copied
  // This overload takes an existing object. The check below needs a barrel that is not null, which
  // the source no longer has, so the reference has to come from the template.
  GameObject* copy = SceneLoader::Instantiate(*a, {3, 0, 0}, {0, 0, 0});
  ASSERT_NE(copy, nullptr);
  ExpectOwnParts(*copy);
  ExpectNear(copy->transform().position(), {3, 0, 0});
}

TEST_F(SceneLoaderTest, TemplatesPlacedInASceneResolveTheirOwnReferences) {
  LogCapture log;
  ASSERT_TRUE(SceneLoader::BuildFile(world, "armory"));
  GameObject* left = world.Find("Left");
  GameObject* right = world.Find("Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  ExpectOwnParts(*left);
  ExpectOwnParts(*right);
  ExpectNear(right->transform().position(), {2, 0, 0});
  EXPECT_NEAR(right->transform().eulerAngles().z, 90, 1e-4f);
  const Gun* holder = world.Find("Holder")->GetComponent<Gun>();
  // A scene object can also point into a placed template, by a path that starts at the template's
  // name in the scene.
  EXPECT_EQ(holder->barrel, world.Find("Left/Barrel"));
  EXPECT_EQ(holder->muzzle, world.Find("Right/Barrel/Muzzle")->GetComponent<Probe>());
  // References that cannot be resolved are logged, so an empty log shows that each one was found.
  EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
}

TEST_F(SceneLoaderTest, NestedTemplatesEachResolveFromTheirOwnRoot) {
  LogCapture log;
  GameObject* battery = SceneLoader::Instantiate(world, "Battery", {0, 0, 0}, {0, 0, 0});
  ASSERT_NE(battery, nullptr);
  // Both turrets contain a Barrel, so resolving from the outer root instead of from each turret
  // would give at least one of them the wrong part.
  ExpectOwnParts(*world.Find("Battery/First"));
  ExpectOwnParts(*world.Find("Battery/Second"));
  const Gun* gun = battery->GetComponent<Gun>();
  // The outer gun takes its barrel from Second and its muzzle from First, so a lookup that settles
  // on the first match by name would fail.
  EXPECT_EQ(gun->barrel, world.Find("Battery/Second/Barrel"));
  EXPECT_EQ(gun->muzzle, world.Find("Battery/First/Barrel/Muzzle")->GetComponent<Probe>());
  EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
}

TEST_F(SceneLoaderTest, BadTemplatesGiveNothingAndALogLine) {
  LogCapture log;
  EXPECT_EQ(SceneLoader::Instantiate(world, "Nonesuch", {}, {}), nullptr);
  // The name climbs out of the template folder towards a scene. The check for FirstRoot at the end
  // shows that nothing of that scene was built.
  EXPECT_EQ(SceneLoader::Instantiate(world, "../scenes/first", {}, {}), nullptr) << "names stay in the folder";
  EXPECT_EQ(SceneLoader::Instantiate(world, "Loop", {}, {}), nullptr) << "a template that contains itself";
  EXPECT_TRUE(log.Contains("Nonesuch"));
  // A template that contains itself has no natural end, so nesting is cut off at a depth limit and
  // reported.
  EXPECT_TRUE(log.Contains("too deep"));
  EXPECT_EQ(world.Find("FirstRoot"), nullptr);
}

class SceneManagerTest : public SceneLoaderTest {
 protected:
  void SetUp() override {
    SceneLoaderTest::SetUp();
    // The position in this list is the build index: 0 is "first" and 1 is "second". Any other
    // index is out of range.
    SceneManager::SetBuildList({"first", "second"});
  }
};

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveOutliveTheSceneOthersAreDestroyed) {
  ASSERT_TRUE(SceneManager::LoadScene(world, 0));
  GameObject& keeper = world.CreateObject("Keeper");
  AddProbe(keeper, "keeper");
  GameObject& keeperChild = world.CreateObject("KeeperChild", &keeper);
  AddProbe(keeperChild, "keeperChild");
  world.DontDestroyOnLoad(keeperChild);  // the whole root survives
  // Created at run time and not marked, so it has to go with the scene even though no scene file
  // mentions it.
  AddProbe(world.CreateObject("Spawned"), "spawned");
  world.Step(kFrame);
  // Drops the entries from setting up, so the destruction list below starts with the switch.
  Journal::Clear();

  ASSERT_TRUE(SceneManager::LoadScene(world, 1));
  // Compared without regard to order, so the test does not fix the sequence in which objects are
  // destroyed.
  EXPECT_THAT(Journal::Only("destroyed"), UnorderedElementsAre("first", "firstChild", "spawned"));
  EXPECT_EQ(world.Find("FirstRoot"), nullptr);
  EXPECT_EQ(world.Find("Spawned"), nullptr);
  // Comparing the address shows that the same object was carried over and not rebuilt under the
  // same path.
  EXPECT_EQ(world.Find("Keeper/KeeperChild"), &keeperChild);
  EXPECT_NE(world.Find("SecondRoot"), nullptr);
  EXPECT_EQ(SceneManager::activeSceneName(), "second");
  EXPECT_EQ(SceneManager::activeSceneIndex(), 1);

  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("keeper.frame"), 1);
  ASSERT_TRUE(SceneManager::LoadScene(world, 0));
  // The journal was not cleared after the first switch, so the list is cumulative: three entries
  // from before, plus "second". The keeper is absent, so its mark lasts over more than one load.
  EXPECT_THAT(Journal::Only("destroyed"), UnorderedElementsAre("first", "firstChild", "spawned", "second"));
  EXPECT_NE(world.Find("Keeper"), nullptr);
}

TEST_F(SceneManagerTest, BadBuildIndexChangesNothing) {
  LogCapture log;
  ASSERT_TRUE(SceneManager::LoadScene(world, 0));
  // The list has two scenes, so 2 is the first index past its end.
  EXPECT_FALSE(SceneManager::LoadScene(world, 2));
  EXPECT_FALSE(SceneManager::LoadScene(world, -1));
  EXPECT_NE(world.Find("FirstRoot"), nullptr);
  EXPECT_EQ(SceneManager::activeSceneName(), "first");
  EXPECT_TRUE(log.Contains("build index 2"));
}

TEST_F(SceneManagerTest, AsyncLoadIsDoneOnlyOnceTheSwitchHappenedAtAFrameEnd) {
  ASSERT_TRUE(SceneManager::LoadScene(world, 0));
  world.Step(kFrame);
  auto load = SceneManager::LoadSceneAsync(world, 1);
  ASSERT_NE(load, nullptr);
  // Asking for the load must not switch anything yet: the old scene stays until a later step
  // finishes the job.
  EXPECT_FALSE(load->isDone);

  int frames = 0;
  // The limit of ten frames turns a load that never completes into a failure instead of an endless
  // loop.
  while (!load->isDone && frames < 10) {
    // Cleared in each round, so after the loop the journal holds just the frame in which the
    // switch happened.
    Journal::Clear();
    ASSERT_NE(world.Find("FirstRoot"), nullptr) << "the old scene runs until the switch";
    world.Step(kFrame);
    ++frames;
    // The flag and the new scene have to change in the same step. A flag set early or late would
    // fail on the frame printed.
    EXPECT_EQ(load->isDone, world.Find("SecondRoot") != nullptr) << "frame " << frames;
  }
  ASSERT_TRUE(load->isDone);
  EXPECT_GE(frames, 2) << "the switch waits for a later frame";
  EXPECT_EQ(Journal::Count("first.frame"), 1) << "the old scene ran that whole frame";
  EXPECT_EQ(Journal::Count("first.destroyed"), 1);
  EXPECT_EQ(Journal::Count("second.create"), 1);
  // Creation and first frame are separate steps: the new objects exist at the end of the switching
  // frame, but get their first frame in the step after it.
  EXPECT_EQ(Journal::Count("second.first"), 0) << "the new scene starts on the next frame";
  EXPECT_FLOAT_EQ(load->progress, 1);
  world.Step(kFrame);
  EXPECT_EQ(Journal::Count("second.first"), 1);
}

TEST_F(SceneManagerTest, LoadTracesTheScene) {
  std::vector<std::string> lines;
  Trace::SetSink([&lines](const std::string& line) { lines.push_back(line); });
  ASSERT_TRUE(SceneManager::LoadScene(world, 1));
  // A load writes a single trace line, and that line is a complete JSON document, so it can be
  // parsed without the others.
  ASSERT_EQ(lines.size(), 1u);
  JsonDocument doc;
  ASSERT_TRUE(ParseJson(lines[0], doc));
  EXPECT_EQ(JsonString(doc, "event"), "scene_loaded");
  EXPECT_EQ(JsonString(doc, "scene"), "second");
  EXPECT_EQ(JsonNumber(doc, "index"), 1);
}

}  // namespace
}  // namespace engine::test
