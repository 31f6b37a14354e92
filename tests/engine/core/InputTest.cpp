// Raw pointer and key events turned into each frame's touches and presses.
#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

using InputTest = CoreTest;

// "id:phase@x,y" for each touch of the frame.
std::vector<std::string> Frame() {
  // BeginFrame turns the events queued since the last call into this frame's touches, so each call
  // of this helper advances input by one whole frame. Two calls in a row show two successive
  // frames, not the same one twice.
  Input::BeginFrame();
  std::vector<std::string> out;
  // The phase's numeric value is the index, so these strings must stay in the order of the phase
  // values.
  static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  for (const Touch& t : Input::touches()) {
    // The casts cut coordinates to whole numbers, so the tests use whole positions.
    out.push_back(std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
                  std::to_string(static_cast<int>(t.position.x)) + "," +
                  std::to_string(static_cast<int>(t.position.y)));
  }
  return out;
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(InputTest, TapBetweenTwoFramesBeginsThenEndsOnTheNextFrame) {
  Input::PointerDown(0, {10, 20});
  Input::PointerUp(0, {12, 22});
  // A touch has one phase per frame, so the up waits for the next frame although it has already
  // arrived. Its position does not wait: Began reports 12,22 rather than the 10,20 of the down.
  EXPECT_THAT(Frame(), ElementsAre("0:Began@12,22"));
  EXPECT_THAT(Frame(), ElementsAre("0:Ended@12,22"));
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, HeldFingerMovesAndRests) {
  Input::PointerDown(3, {100, 100});
  EXPECT_THAT(Frame(), ElementsAre("3:Began@100,100"));
  EXPECT_THAT(Frame(), ElementsAre("3:Stationary@100,100"));
  Input::PointerMove(3, {110, 90});
  Input::PointerMove(3, {130, 80});
  // Both moves fold into one Moved touch at the last position. The delta spans them both: 130 -
  // 100 = 30 and 80 - 100 = -20.
  EXPECT_THAT(Frame(), ElementsAre("3:Moved@130,80"));
  EXPECT_EQ(Input::touches()[0].deltaPosition, (Vec2{30, -20})) << "delta since the previous frame";
  EXPECT_THAT(Frame(), ElementsAre("3:Stationary@130,80"));
  EXPECT_EQ(Input::touches()[0].deltaPosition, (Vec2{0, 0}));
  // The up carries a new position, so the Ended touch has a delta of 140 - 130 = 10. It still
  // counts in touchCount for that frame and is gone in the next.
  Input::PointerUp(3, {140, 80});
  EXPECT_THAT(Frame(), ElementsAre("3:Ended@140,80"));
  EXPECT_EQ(Input::touches()[0].deltaPosition, (Vec2{10, 0}));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, CancelledPointerReportsCanceledOnce) {
  Input::PointerDown(1, {5, 5});
  // Called for its effect alone: it uses up the Began frame, so the cancel meets a touch that was
  // already reported.
  Frame();
  Input::PointerCancel(1);
  EXPECT_THAT(Frame(), ElementsAre("1:Canceled@5,5"));
  EXPECT_THAT(Frame(), IsEmpty());
  Input::PointerUp(1, {5, 5});  // an up after the cancel is ignored
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, PointerCancelledBeforeItsFirstFrameBeginsThenCancels) {
  Input::PointerDown(1, {5, 5});
  Input::PointerCancel(1);
  // As with a quick tap, Began is never lost: the cancel is held back by one frame.
  EXPECT_THAT(Frame(), ElementsAre("1:Began@5,5"));
  EXPECT_THAT(Frame(), ElementsAre("1:Canceled@5,5"));
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, FingersAreIndependent) {
  Input::PointerDown(0, {1, 1});
  EXPECT_THAT(Frame(), ElementsAre("0:Began@1,1"));
  Input::PointerDown(1, {2, 2});
  Input::PointerUp(0, {1, 1});
  // One finger can end in the frame in which another begins.
  EXPECT_THAT(Frame(), ElementsAre("0:Ended@1,1", "1:Began@2,2"));
  EXPECT_THAT(Frame(), ElementsAre("1:Stationary@2,2"));
}

TEST_F(InputTest, EventsForUnknownFingersAreIgnored) {
  // Finger 9 never went down, and only a down creates a touch.
  Input::PointerMove(9, {1, 1});
  Input::PointerUp(9, {1, 1});
  Input::PointerCancel(9);
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(InputTest, KeyIsPressedOnlyInTheFrameAfterItWentDown) {
  Input::KeyDown(KeyCode::Space);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "not before the frame begins";
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "still held";
  Input::KeyUp(KeyCode::Space);
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, KeyTappedBetweenFramesIsStillPressedOnce) {
  Input::KeyDown(KeyCode::Back);
  Input::KeyUp(KeyCode::Back);
  Input::BeginFrame();
  // The press is recorded apart from the held state, so a key already released still reads as
  // pressed for one frame while GetKey is false.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
  EXPECT_FALSE(Input::GetKey(KeyCode::Back));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
}

TEST_F(InputTest, KeyNames) {
  // Letter case does not matter, and two names may share a key, as "back" and "Escape" do. Empty,
  // longer or unknown names give None.
  const std::pair<const char*, KeyCode> cases[] = {
      {"back", KeyCode::Back}, {"Escape", KeyCode::Back}, {"SPACE", KeyCode::Space}, {"enter", KeyCode::Return},
      {"a", KeyCode::A},       {"Z", KeyCode::Z},         {"0", KeyCode::Alpha0},    {"9", KeyCode::Alpha9},
      {"", KeyCode::None},     {"aa", KeyCode::None},     {"f1", KeyCode::None}};
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyCodeFromName(name), key) << name;
}

}  // namespace
}  // namespace engine::test
