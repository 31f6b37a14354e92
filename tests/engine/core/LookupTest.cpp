// Finding objects by path, name and suffix; child order; re-parenting that keeps the world pose.
#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

// Root
//   Body (inactive)
//     HandLeft
//   ArmLeft
//   Tail
// Twin (no children), Twin/Only
class LookupTest : public CoreTest {
 protected:
  // Sibling order follows the order of these calls, and the tests below rely on Body, ArmLeft,
  // Tail.
  void SetUp() override {
    CoreTest::SetUp();
    GameObject& body = world.CreateObject("Body", &root);
    world.CreateObject("HandLeft", &body);
    world.CreateObject("ArmLeft", &root);
    world.CreateObject("Tail", &root);
    // Body is switched off so that the lookups have to pass through an inactive object to reach
    // HandLeft.
    body.SetActive(false);
    // The childless Twin comes first, so "Twin/Only" is found only if the search goes on to the
    // next root of the same name.
    world.CreateObject("Twin");
    world.CreateObject("Only", &world.CreateObject("Twin"));
  }
  std::vector<std::string> ChildNames(const GameObject& object) const {
    std::vector<std::string> names;
    for (const Transform* child : object.transform().children()) names.push_back(child->gameObject().name());
    return names;
  }

  // Initialised while the fixture is being constructed, after the CoreTest base that provides
  // world and before SetUp runs, so SetUp can already attach children to it.
  GameObject& root = world.CreateObject("Root");
};

struct PathCase {
  const char* path;
  const char* found;  // the found object's path, nullptr when nothing should be found
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }

class WorldFind : public LookupTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(WorldFind, FindsByPathFromARootInactiveIncluded) {
  const GameObject* found = world.Find(GetParam().path);
  if (!GetParam().found) {
    // The streamed text is evaluated only when the expectation fails, which is exactly when found
    // is not null. That is why path() can be called here.
    EXPECT_EQ(found, nullptr) << found->path();
    return;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->path(), GetParam().found);
}

// The first part of a path must name a root and each further part a direct child. A leading slash
// is optional and does not appear in the path reported back.
INSTANTIATE_TEST_SUITE_P(Paths, WorldFind,
                         ::testing::Values(PathCase{"Root", "Root"}, PathCase{"Root/Body", "Root/Body"},
                                           PathCase{"Root/Body/HandLeft", "Root/Body/HandLeft"},
                                           PathCase{"/Root/Tail", "Root/Tail"},
                                           PathCase{"Twin/Only", "Twin/Only"},  // the second root of that name
                                           PathCase{"Body", nullptr},           // not a root
                                           PathCase{"Root/HandLeft", nullptr},  // not a child
                                           PathCase{"Root/Body/HandLeft/Finger", nullptr}, PathCase{"Nobody", nullptr},
                                           PathCase{"", nullptr}));

class TransformFind : public LookupTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TransformFind, FindsAChildByNameOrADescendantByPath) {
  // The path is relative to this transform, so its own name is not part of it and "Root" finds
  // nothing.
  const Transform* found = root.transform().Find(GetParam().path);
  if (!GetParam().found) {
    EXPECT_EQ(found, nullptr) << found->gameObject().path();
    return;
  }
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->gameObject().path(), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Paths, TransformFind,
                         ::testing::Values(PathCase{"Tail", "Root/Tail"}, PathCase{"Body", "Root/Body"},
                                           PathCase{"Body/HandLeft", "Root/Body/HandLeft"},
                                           PathCase{"HandLeft", nullptr},  // a bare name looks at children only
                                           PathCase{"Body/Tail", nullptr}, PathCase{"Root", nullptr}));

TEST_F(LookupTest, FindBySuffixSearchesDepthFirst) {
  // HandLeft lies deeper than ArmLeft but is met first, because Body's subtree is finished before
  // its siblings are looked at. A level-by-level search would return ArmLeft.
  const Transform* left = root.transform().FindBySuffix("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->gameObject().path(), "Root/Body/HandLeft") << "Body's subtree comes before ArmLeft";
  ASSERT_NE(root.transform().FindBySuffix("ail"), nullptr);
  EXPECT_EQ(root.transform().FindBySuffix("ail")->gameObject().name(), "Tail");
  EXPECT_EQ(root.transform().FindBySuffix("Root"), nullptr) << "the object itself is not a descendant";
  EXPECT_EQ(root.transform().FindBySuffix("Wing"), nullptr);
}

TEST_F(LookupTest, DestroyedObjectsAreNotFound) {
  world.Destroy(*world.Find("Root/Tail"));
  // Destroy only schedules the removal, so the object can still be found until the Step has run.
  EXPECT_NE(world.Find("Root/Tail"), nullptr) << "destruction waits for the end of the frame";
  world.Step(kFrame);
  EXPECT_EQ(world.Find("Root/Tail"), nullptr);
  EXPECT_EQ(root.transform().Find("Tail"), nullptr);
  EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("Body", "ArmLeft"));
}

TEST_F(LookupTest, ChildrenKeepTheirOrder) {
  EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("Body", "ArmLeft", "Tail"));
  Transform& tail = *root.transform().Find("Tail");
  tail.SetSiblingIndex(0);
  EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("Tail", "Body", "ArmLeft"));
  EXPECT_EQ(tail.GetSiblingIndex(), 0);
  EXPECT_EQ(root.transform().GetChild(2)->gameObject().name(), "ArmLeft");
  // An index outside the children, on either side, gives null.
  EXPECT_EQ(root.transform().GetChild(3), nullptr);
  EXPECT_EQ(root.transform().GetChild(-1), nullptr);

  GameObject& wing = world.CreateObject("Wing");
  // A newly attached child goes to the end of the list.
  wing.transform().SetParent(&root.transform());
  EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("Tail", "Body", "ArmLeft", "Wing"));
  // An index beyond the end means the last place; the others close the gap and keep their order.
  tail.SetSiblingIndex(99);
  EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("Body", "ArmLeft", "Wing", "Tail"));
}

TEST_F(LookupTest, SetParentRefusesCycles) {
  Transform& body = *root.transform().Find("Body");
  // Root under its own grandchild would form a loop. The call is refused and the old parent, here
  // none, stays in place; the same goes for an object as its own parent.
  root.transform().SetParent(&body.Find("HandLeft")->gameObject().transform());
  EXPECT_EQ(root.transform().parent(), nullptr);
  root.transform().SetParent(&root.transform());
  EXPECT_EQ(root.transform().parent(), nullptr);
}

struct Pose {
  Vec3 position;
  float rotationZ;
  Vec3 scale;
};

struct ReparentCase {
  const char* name;
  Pose from;  // old parent's local pose (nullopt-like: scale 0 means "no parent")
  Pose to;    // new parent's local pose
  Pose child;
};

void PrintTo(const ReparentCase& c, std::ostream* os) { *os << c.name; }

class KeepWorldPose : public CoreTest, public ::testing::WithParamInterface<ReparentCase> {
 protected:
  GameObject* MakeParent(const char* name, const Pose& pose) {
    // The empty braces in the table give a scale of 0, which stands for no parent. A real parent
    // pose must therefore have a nonzero x scale.
    if (pose.scale.x == 0) return nullptr;
    GameObject& object = world.CreateObject(name);
    object.transform().setLocalPosition(pose.position);
    object.transform().setLocalEulerAngles({0, 0, pose.rotationZ});
    object.transform().setLocalScale(pose.scale);
    return &object;
  }
};

// The tolerance is absolute and applies to each axis, which leaves room for float rounding in the
// rotations.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Compares where points land instead of comparing rotation and scale, since the same placement can
// be written in several ways: a scale of -1, -1 equals a turn of 180 degrees.
TEST_P(KeepWorldPose, WorldPlacementOfEveryPointStays) {
  const ReparentCase& c = GetParam();
  GameObject* from = MakeParent("From", c.from);
  GameObject* to = MakeParent("To", c.to);
  GameObject& child = world.CreateObject("Child", from);
  child.transform().setLocalPosition(c.child.position);
  child.transform().setLocalEulerAngles({0, 0, c.child.rotationZ});
  child.transform().setLocalScale(c.child.scale);

  // The origin, one point on each axis and one off both pin down the whole placement in the plane.
  // Depth is not sampled.
  const Vec3 samples[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, -3, 0}};
  std::vector<Vec3> before;
  for (Vec3 s : samples) before.push_back(child.transform().TransformPoint(s));

  child.transform().SetParent(to ? &to->transform() : nullptr);
  EXPECT_EQ(child.transform().parent(), to ? &to->transform() : nullptr);
  for (size_t i = 0; i < before.size(); ++i)
    ExpectNear(child.transform().TransformPoint(samples[i]), before[i], "point");
}

// Each parent's x and y scales differ at most in sign, because unequal sizes combined with
// rotation would shear the child, which position, rotation and scale cannot express. In the first
// case the child at 5, 1 must get the local position -1, -1.5: subtract 2, 3 to get 3, -2, turn
// back by 90 degrees to -2, -3, and halve. The names become part of the test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Poses, KeepWorldPose,
    ::testing::Values(
        ReparentCase{"AttachToRotatedScaled", {{}, 0, {}}, {{2, 3, 0}, 90, {2, 2, 1}}, {{5, 1, 0}, 30, {1, 1, 1}}},
        ReparentCase{"DetachFromRotatedScaled", {{2, 3, 0}, 90, {2, 2, 1}}, {{}, 0, {}}, {{1, 1, 0}, 30, {1, 1, 1}}},
        ReparentCase{"AttachToFlippedBothAxes", {{}, 0, {}}, {{1, 0, 0}, 45, {-2, -2, 1}}, {{0, 4, 0}, 20, {1, 1, 1}}},
        ReparentCase{"AttachToMirrored", {{}, 0, {}}, {{1, 2, 0}, 0, {-1, 1, 1}}, {{3, 0, 0}, 30, {1, 1, 1}}},
        ReparentCase{"AttachToRotatedMirrored", {{}, 0, {}}, {{1, 2, 0}, 90, {-1, 1, 1}}, {{3, 0, 0}, 30, {1, 1, 1}}},
        ReparentCase{"DetachFromMirrored", {{1, 2, 0}, 60, {-1, 1, 1}}, {{}, 0, {}}, {{3, 1, 0}, 30, {1, 2, 1}}},
        ReparentCase{
            "MirroredChildToRotatedParent", {{}, 0, {}}, {{0, 0, 0}, 90, {1, 1, 1}}, {{1, 1, 0}, 15, {-1, 1, 1}}},
        ReparentCase{"BetweenTwoParents",
                     {{-1, 0, 0}, -30, {1.5f, 1.5f, 1}},
                     {{4, 4, 0}, 120, {0.5f, 0.5f, 1}},
                     {{2, 0, 0}, 10, {2, 2, 1}}}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST_F(LookupTest, SetParentWithoutKeepingThePoseKeepsLocalValues) {
  root.transform().setLocalPosition({10, 0, 0});
  GameObject& loose = world.CreateObject("Loose");
  loose.transform().setLocalPosition({1, 2, 0});
  // With false the local numbers stay as they are and the object moves in the world: 10 + 1 = 11
  // on x.
  loose.transform().SetParent(&root.transform(), false);
  ExpectNear(loose.transform().localPosition(), {1, 2, 0}, "local");
  ExpectNear(loose.transform().position(), {11, 2, 0}, "world");
}

TEST_F(LookupTest, WorldPoseReadsThroughTheChain) {
  root.transform().setLocalPosition({1, 0, 0});
  root.transform().setLocalEulerAngles({0, 0, 90});
  root.transform().setLocalScale({2, -1, 1});
  Transform& tail = *root.transform().Find("Tail");
  tail.setLocalPosition({1, 0, 0});
  tail.setLocalEulerAngles({0, 0, 30});
  // Scale is applied first, then rotation, then the offset: 1, 0 becomes 2, 0, a turn of 90
  // degrees makes it 0, 2, and adding the root's 1, 0 gives 1, 2.
  ExpectNear(tail.position(), {1, 2, 0}, "position");
  // The scales are multiplied axis by axis, and the child's turn of 30 degrees does not enter into
  // it.
  ExpectNear(tail.lossyScale(), {2, -1, 1}, "scale");
  // Setting a world position has to undo the parent's steps in reverse: 0, 0 less the offset is
  // -1, 0, turned back it is 0, 1, and divided by 2, -1 it gives the local position 0, -1.
  tail.setPosition({0, 0, 0});
  ExpectNear(tail.position(), {0, 0, 0}, "set position");
}

}  // namespace
}  // namespace engine::test
