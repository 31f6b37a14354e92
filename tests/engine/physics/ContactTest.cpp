/*
 * Checks which contact hooks each side of a pair hears, and when. A ContactLog on each box records
 * its hooks, and the tests compare those lists after a number of steps. Pairs reach the hooks by
 * two routes, Box2D's own contacts when a dynamic body takes part and an overlap pass for the
 * rest, and a pair may change route without a new enter. A contact that ends by separation gives
 * an exit, while one whose collider, object or simulation is switched off ends without one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

using Body = std::optional<BodyType2D>;
// A collider without any Rigidbody2D, which is a different case from kStatic, where a body exists
// and is of static type.
constexpr Body kNoBody = std::nullopt;
constexpr Body kDynamic = BodyType2D::Dynamic;
constexpr Body kKinematic = BodyType2D::Kinematic;
constexpr Body kStatic = BodyType2D::Static;

// A change made after both boxes exist but before the first step. LogOff disables the listening
// component on b and leaves the collider alone.
enum class Twist { None, ColliderOff, LayersApart, LogOff };

// Two unit boxes overlapping by half; one step; what each side heard.
struct MatrixCase {
  const char* name;
  Body a;
  bool aTrigger;
  Body b;
  bool bTrigger;
  Twist twist;
  const char* heard;  // the hook both sides hear once, or "" for nothing
};

// Runs each row of the table in a fresh fixture, so ignored layers or leftover boxes are not
// carried from one pair to the next by the test body.
class ContactMatrix : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(ContactMatrix, BothSidesHearWhatThePairMakes) {
  const MatrixCase& c = GetParam();
  GameObject& a = Box("a", {0, 0}, c.a, c.aTrigger);
  GameObject& b = Box("b", {0.5f, 0}, c.b, c.bTrigger);
  if (c.twist == Twist::ColliderOff) ColliderOf(b).setEnabled(false);
  if (c.twist == Twist::LayersApart) {
    a.setLayer(3);
    b.setLayer(9);
    // The layers are given in the opposite order to a and b, so ignoring a pair has to work both
    // ways round.
    Physics2D::IgnoreLayerCollision(9, 3);
  }
  // Rows with this twist still expect a hook on both sides: disabling the component does not stop
  // it from hearing contacts.
  if (c.twist == Twist::LogOff) LogOf(b).setEnabled(false);
  Steps(1);

  const std::string expected = c.heard;
  for (GameObject* side : {&a, &b}) {
    const ContactLog& log = LogOf(*side);
    if (expected.empty()) {
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(log.heard.empty()) << side->name() << " heard " << log.heard.front().hook;
      continue;
    }
    // ASSERT rather than EXPECT, because front() below needs an entry.
    ASSERT_EQ(log.heard.size(), 1u) << side->name();
    const HeardContact& h = log.heard.front();
    EXPECT_EQ(h.hook, expected) << side->name();
    EXPECT_EQ(h.other, side == &a ? "b" : "a");
    EXPECT_EQ(h.isTrigger, expected == "TriggerEnter");
    if (expected == "CollisionEnter") {
      // Points lie where the boxes overlap; the normal points at the other box.
      ASSERT_GE(h.pointCount, 1) << side->name();
      // Box a spans x -0.5 to 0.5 and b spans 0 to 1, so the overlap is x 0 to 0.5 and y -0.5 to
      // 0.5. The limits add 0.05 on each side.
      EXPECT_GE(h.point.x, -0.05f);
      EXPECT_LE(h.point.x, 0.55f);
      EXPECT_LE(std::abs(h.point.y), 0.55f);
      // The normal is reported from the hearer's view: it points right for a and left for b, hence
      // the changed sign.
      EXPECT_GT(side == &a ? h.normal.x : -h.normal.x, 0.5f) << side->name();
    } else {
      // Triggers report the meeting only and carry no contact points.
      EXPECT_EQ(h.pointCount, 0);
    }
  }
}

// The rows with no twist show the rule. A solid pair needs a dynamic side to collide, a trigger
// needs at least one side that is kinematic or dynamic, and two static sides hear nothing. The
// twisted rows start from pairs that would be heard, so their silence comes from the twist.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactMatrix,
    ::testing::Values(
        MatrixCase{"KinematicTriggerKinematic", kKinematic, true, kKinematic, false, Twist::None, "TriggerEnter"},
        MatrixCase{"KinematicKinematicTrigger", kKinematic, false, kKinematic, true, Twist::None, "TriggerEnter"},
        MatrixCase{"KinematicTriggerStaticCollider", kKinematic, true, kNoBody, false, Twist::None, "TriggerEnter"},
        MatrixCase{"KinematicStaticTrigger", kKinematic, false, kNoBody, true, Twist::None, "TriggerEnter"},
        MatrixCase{"KinematicTriggerStaticBody", kKinematic, true, kStatic, false, Twist::None, "TriggerEnter"},
        MatrixCase{"DynamicTriggerStatic", kDynamic, true, kNoBody, false, Twist::None, "TriggerEnter"},
        MatrixCase{"DynamicKinematic", kDynamic, false, kKinematic, false, Twist::None, "CollisionEnter"},
        MatrixCase{"DynamicStatic", kDynamic, false, kNoBody, false, Twist::None, "CollisionEnter"},
        MatrixCase{"DynamicDynamic", kDynamic, false, kDynamic, false, Twist::None, "CollisionEnter"},
        MatrixCase{"KinematicKinematicSolid", kKinematic, false, kKinematic, false, Twist::None, ""},
        MatrixCase{"StaticTriggerStatic", kNoBody, true, kNoBody, false, Twist::None, ""},
        MatrixCase{"DisabledColliderKinematic", kKinematic, true, kKinematic, false, Twist::ColliderOff, ""},
        MatrixCase{"DisabledColliderDynamic", kDynamic, false, kNoBody, false, Twist::ColliderOff, ""},
        MatrixCase{"LayersApartKinematic", kKinematic, true, kNoBody, false, Twist::LayersApart, ""},
        MatrixCase{"LayersApartDynamic", kDynamic, false, kKinematic, false, Twist::LayersApart, ""},
        MatrixCase{"DisabledComponentStillHearsTrigger", kKinematic, true, kKinematic, false, Twist::LogOff,
                   "TriggerEnter"},
        MatrixCase{"DisabledComponentStillHearsCollision", kDynamic, false, kNoBody, false, Twist::LogOff,
                   "CollisionEnter"}),
    CaseName<MatrixCase>);

using ContactTest = PhysicsTest;

TEST_F(ContactTest, KinematicTriggerPassingAStaticBoxEntersOnceAndExitsOnce) {
  GameObject& mover = Box("mover", {-3, 0}, kKinematic, true);
  GameObject& wall = Box("wall", {0, 0}, kNoBody);
  BodyOf(mover).setVelocity({6, 0});  // edges meet after 2 units (20 steps), part after 4 (40 steps)
  // The mover covers 0.1 per step and is now at x = -1.2, which leaves a gap of 0.2. The step
  // counts keep at least two steps away from the meeting and parting moments, so the exact step
  // does not matter.
  Steps(18);
  EXPECT_TRUE(LogOf(wall).heard.empty());
  Steps(4);
  EXPECT_EQ(LogOf(wall).hooks(), std::vector<std::string>{"TriggerEnter mover"});
  // After 38 steps the mover is at x = 0.8 and still overlaps the wall by 0.2, so an exit here
  // would be early.
  Steps(16);
  EXPECT_EQ(LogOf(wall).Count("TriggerExit"), 0);
  // At step 44 it is at x = 1.4, clear by 0.4.
  Steps(6);
  EXPECT_EQ(LogOf(wall).hooks(), (std::vector<std::string>{"TriggerEnter mover", "TriggerExit mover"}));
  EXPECT_EQ(LogOf(mover).hooks(), (std::vector<std::string>{"TriggerEnter wall", "TriggerExit wall"}));
}

TEST_F(ContactTest, CollisionExitsWhenTheKinematicPlatformIsMovedAway) {
  GameObject& crate = Box("crate", {0, 1}, kDynamic);
  GameObject& platform = Box("platform", {0, 0}, kKinematic);
  // The boxes only touch, edge to edge at y = 0.5; gravity presses the crate down and keeps the
  // contact going.
  BodyOf(crate).setGravityScale(1);
  Steps(10);
  ASSERT_EQ(LogOf(crate).hooks(), std::vector<std::string>{"CollisionEnter platform"});
  // The platform is moved by its transform, and the lost contact still counts as separation, so
  // both sides hear an exit.
  platform.transform().setPosition({20, 0, 0});
  Steps(2);
  EXPECT_EQ(LogOf(crate).hooks(), (std::vector<std::string>{"CollisionEnter platform", "CollisionExit platform"}));
  EXPECT_EQ(LogOf(platform).hooks(), (std::vector<std::string>{"CollisionEnter crate", "CollisionExit crate"}));
}

TEST_F(ContactTest, ResizingATouchingColliderKeepsTheContact) {
  GameObject& a = Box("a", {0, 0}, kKinematic, true);
  GameObject& b = Box("b", {0.5f, 0}, kKinematic);
  Steps(1);
  ColliderOf(a).size = {1.5f, 1.5f};
  // The collider is now 1.5 * 1.2 = 1.8 wide and reaches x = 0.9, still over b. Rebuilding it must
  // give neither an exit nor a second enter.
  a.transform().setLocalScale({1.2f, 1, 1});
  Steps(3);
  EXPECT_EQ(LogOf(b).hooks(), std::vector<std::string>{"TriggerEnter a"});
  ColliderOf(a).size = {0.2f, 0.2f};
  // The scale applies here too: the centre is at -1.2 and the right edge at -1.08, while b starts
  // at 0. This is a real separation, so an exit is due.
  ColliderOf(a).offset = {-1, 0};  // now clear of b
  Steps(1);
  EXPECT_EQ(LogOf(b).hooks(), (std::vector<std::string>{"TriggerEnter a", "TriggerExit a"}));
}

// Switching off, deactivating or destroying one side ends its contacts without an exit on either side.
enum class Ending { ColliderOff, Deactivated, Destroyed };

std::string EndingName(const ::testing::TestParamInfo<Ending>& ending) {
  switch (ending.param) {
    case Ending::ColliderOff:
      return "ColliderOff";
    case Ending::Deactivated:
      return "Deactivated";
    case Ending::Destroyed:
      // Leaves the switch so that the function returns a name on every path. Without a default
      // label the compiler can warn when an enumerator is added.
      break;
  }
  return "Destroyed";
}

class QuietEnding : public PhysicsTest, public ::testing::WithParamInterface<Ending> {};

// Ends a running contact in each of the three ways and expects the logs to stay as they were,
// unlike a separation, which gives an exit.
TEST_P(QuietEnding, NoExitOnEitherSide) {
  GameObject& stays = Box("stays", {0, 0}, kKinematic, true);
  GameObject& goes = Box("goes", {0.5f, 0}, kDynamic);
  Steps(1);
  ASSERT_EQ(LogOf(stays).hooks(), std::vector<std::string>{"TriggerEnter goes"});
  // Taken while the object is active, so the log can still be read after the object is
  // deactivated.
  const ContactLog* goesLog = &LogOf(goes);
  switch (GetParam()) {
    case Ending::ColliderOff:
      ColliderOf(goes).setEnabled(false);
      break;
    case Ending::Deactivated:
      goes.SetActive(false);
      break;
    case Ending::Destroyed:
      world.DestroyImmediate(goes);
      // The log went with its object, so the pointer must not be used again; null skips the check
      // below.
      goesLog = nullptr;
      break;
  }
  Steps(3);
  EXPECT_EQ(LogOf(stays).hooks(), std::vector<std::string>{"TriggerEnter goes"});
  if (goesLog) {
    EXPECT_EQ(goesLog->hooks(), std::vector<std::string>{"TriggerEnter stays"});
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, QuietEnding,
                         ::testing::Values(Ending::ColliderOff, Ending::Deactivated, Ending::Destroyed), EndingName);

// The contact is forgotten without an exit when the collider goes off, so the same overlap counts
// as new when it comes back: two enters and no exit between them.
TEST_F(ContactTest, AColliderSwitchedBackOnEntersAgain) {
  GameObject& a = Box("a", {0, 0}, kKinematic, true);
  Box("b", {0.5f, 0}, kKinematic);
  Steps(1);
  ColliderOf(a).setEnabled(false);
  Steps(1);
  ColliderOf(a).setEnabled(true);
  Steps(1);
  EXPECT_EQ(LogOf(a).hooks(), (std::vector<std::string>{"TriggerEnter b", "TriggerEnter b"}));
}

// All three boxes overlap. The hunter is a trigger, while prey and bystander are solid and would
// collide with each other, since prey is dynamic.
TEST_F(ContactTest, AHandlerThatDestroysTheOtherObjectStopsItsSideQuietly) {
  GameObject& hunter = Box("hunter", {0, 0}, kKinematic, true);
  GameObject& prey = Box("prey", {0.5f, 0}, kDynamic);
  GameObject& bystander = Box("bystander", {0.25f, 0}, kKinematic);
  // Kept outside prey's log, which is destroyed along with prey, so the count can be read
  // afterwards.
  auto preyHeard = std::make_shared<int>(0);
  LogOf(prey).onEnter = [preyHeard](const Contact2D&) { ++*preyHeard; };
  LogOf(hunter).onEnter = [this, &prey](const Contact2D& c) {
    // Prey goes while contacts are still being handed out, so the delivery has to check that a
    // side still exists before calling it.
    if (c.otherObject == &prey) world.DestroyImmediate(prey);
  };
  Steps(2);
  // The hunter meets prey and bystander; prey, destroyed by the first handler, hears nothing more.
  EXPECT_EQ(LogOf(hunter).Count("TriggerEnter"), 2);
  // Holds only if the hunter is told of prey before prey hears of anything, and if prey's
  // remaining calls are then dropped.
  EXPECT_EQ(*preyHeard, 0);
  // The bystander also overlapped prey, but the collision between them is dropped without a hook
  // once prey is gone.
  EXPECT_EQ(LogOf(bystander).hooks(), std::vector<std::string>{"TriggerEnter hunter"});
}

// The handler destroys the object whose log is calling it, with a second pair of the same object
// still waiting.
TEST_F(ContactTest, AHandlerThatDestroysItsOwnObjectIsSafe) {
  GameObject& a = Box("a", {0, 0}, kKinematic, true);
  GameObject& b = Box("b", {0.5f, 0}, kKinematic);
  // Both b and c are solid and kinematic, so they make no contact with each other and anything in
  // their logs could only come from a.
  GameObject& c = Box("c", {-0.5f, 0}, kKinematic);
  LogOf(a).onEnter = [this, &a](const Contact2D&) { world.DestroyImmediate(a); };
  Steps(2);
  // a went in its first handler, before the others' turn: they hear nothing of it.
  EXPECT_TRUE(LogOf(b).heard.empty());
  EXPECT_TRUE(LogOf(c).heard.empty());
}

// Unlike destruction, switching the collider off inside the handler does not take back the enter
// due to the other side. Both logs then stay at one entry, with no exit in the later steps.
TEST_F(ContactTest, ASideThatSwitchesItsColliderOffStillLetsTheOtherSideHear) {
  GameObject& gate = Box("gate", {0, 0}, kKinematic, true);
  GameObject& player = Box("player", {0.5f, 0}, kKinematic);
  LogOf(gate).onEnter = [](const Contact2D& c) { c.collider->setEnabled(false); };
  Steps(3);
  EXPECT_EQ(LogOf(gate).hooks(), std::vector<std::string>{"TriggerEnter player"});
  EXPECT_EQ(LogOf(player).hooks(), std::vector<std::string>{"TriggerEnter gate"});
}

// The carrier has a body but no collider of its own. The child's collider belongs to that body, so
// the meeting is heard on both objects.
TEST_F(ContactTest, TheBodyObjectHearsWhatItsChildColliderMeets) {
  GameObject& carrier = world.CreateObject("carrier");
  carrier.AddComponent<Rigidbody2D>().setBodyType(BodyType2D::Kinematic);
  auto& carrierLog = carrier.AddComponent<ContactLog>();
  GameObject& near = world.CreateObject("near", &carrier);
  near.transform().setLocalPosition({0, 2, 0});
  near.AddComponent<BoxCollider2D>().isTrigger = true;
  auto& nearLog = near.AddComponent<ContactLog>();
  Box("player", {0, 2.5f}, kKinematic);
  Steps(1);
  EXPECT_EQ(nearLog.hooks(), std::vector<std::string>{"TriggerEnter player"});
  EXPECT_EQ(carrierLog.hooks(), std::vector<std::string>{"TriggerEnter player"});
  // Ties the two logs together: the carrier hears the contact because the child's collider is
  // attached to its body.
  EXPECT_EQ(Must<BoxCollider2D>(near).attachedRigidbody(), &Must<Rigidbody2D>(carrier));
}

TEST_F(ContactTest, ASimulationPausedBodyEndsItsContactsQuietly) {
  GameObject& a = Box("a", {0, 0}, kKinematic, true);
  GameObject& b = Box("b", {0.5f, 0}, kKinematic);
  Steps(1);
  // Taking the body out of the simulation works like switching its collider off: no exit now, and
  // a fresh enter once it is simulated again.
  BodyOf(b).setSimulated(false);
  Steps(2);
  EXPECT_EQ(LogOf(a).hooks(), std::vector<std::string>{"TriggerEnter b"});
  BodyOf(b).setSimulated(true);
  Steps(1);
  EXPECT_EQ(LogOf(a).hooks(), (std::vector<std::string>{"TriggerEnter b", "TriggerEnter b"}));
}

TEST_F(ContactTest, NoContactsWhileTimeStands) {
  Box("a", {0, 0}, kKinematic, true);
  GameObject& b = Box("b", {0.5f, 0}, kKinematic);
  // Set before the first step, so the boxes overlap from the start but no contact is looked for
  // until time runs.
  Time::setTimeScale(0);
  Steps(5);
  EXPECT_TRUE(LogOf(b).heard.empty());
  Time::setTimeScale(1);
  Steps(1);
  EXPECT_EQ(LogOf(b).hooks(), std::vector<std::string>{"TriggerEnter a"});
}

// Changing what a touching collider is made of, or what its body is, keeps the contact going.
TEST_F(ContactTest, ATouchingPairStaysTouchingThroughRebuildsAndTypeSwitches) {
  // The crate is a trigger and its gravity scale is 0, so it stays in place as a dynamic body and
  // the overlap with the wall never changes by movement.
  GameObject& crate = Box("crate", {0, 0}, kKinematic, true);
  GameObject& wall = Box("wall", {0.5f, 0}, kNoBody);
  Steps(1);
  BodyOf(crate).setBodyType(BodyType2D::Dynamic);  // the overlap pass hands the pair to Box2D
  Steps(2);
  ColliderOf(crate).size = {1.2f, 1.2f};  // Box2D's contact is rebuilt
  Steps(2);
  BodyOf(crate).setBodyType(BodyType2D::Static);  // static against static: the contact ends
  Steps(1);
  // One enter covers the type switch and the resize. The exit comes from the switch to static, so
  // this ending is heard, unlike a collider being switched off.
  EXPECT_EQ(LogOf(wall).hooks(), (std::vector<std::string>{"TriggerEnter crate", "TriggerExit crate"}));
}

TEST_F(ContactTest, ATriggerBodyTurnedKinematicKeepsItsContact) {
  GameObject& carrier = Box("carrier", {0, 0}, kDynamic, true);
  GameObject& player = Box("player", {0.5f, 0}, kKinematic);
  Steps(1);
  // The opposite switch to the one in the test above. The player is kinematic, so once the carrier
  // is too, Box2D no longer makes a contact for the pair.
  BodyOf(carrier).setIsKinematic(true);
  Steps(2);
  // The pair moved from Box2D's contacts to the overlap pass without an exit.
  EXPECT_EQ(LogOf(player).hooks(), std::vector<std::string>{"TriggerEnter carrier"});
}

}  // namespace
}  // namespace engine::test
