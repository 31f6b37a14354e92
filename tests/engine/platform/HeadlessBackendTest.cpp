/*
 * Runs a world on the headless backend with input from a text script and checks what a component
 * saw on which frame. Run parses the script, gives it and the world to the backend, opens it and
 * lets RunFrames do the work, while the Recorder in that world notes touches, keys and app events.
 * Time and Input are static, so SetUp resets them; otherwise frame numbers would carry over
 * between tests.
 */
#include "engine/platform/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Records the touches and app events each frame sees.
class Recorder : public Component {
 public:
  // Each entry starts with the frame number. A finger that stays down adds an entry on each frame.
  std::vector<std::pair<std::int64_t, Touch>> touches;
  std::vector<std::pair<std::int64_t, bool>> pauses;
  std::vector<std::int64_t> backKeys;
  int quits = 0;

  void OnFrame() override {
    for (const Touch& t : Input::touches()) touches.emplace_back(Time::frameCount(), t);
    if (Input::GetKeyDown(KeyCode::Back)) backKeys.push_back(Time::frameCount());
  }
  void OnAppPause(bool paused) override { pauses.emplace_back(Time::frameCount(), paused); }
  void OnAppQuit() override { ++quits; }
};

class HeadlessBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
  }
  // Returns the number of frames really run, which is less than asked for when the script quits
  // early.
  long Run(const std::string& script, long frames) {
    std::string error;
    auto parsed = HeadlessScript::Parse(script, &error);
    EXPECT_TRUE(parsed) << error;
    HeadlessBackend::Options options;
    options.script = *parsed;
    HeadlessBackend backend(std::move(options));
    backend.SetWorld(&world_);
    EXPECT_TRUE(backend.Open());
    return RunFrames(world_, backend, frames);
  }
  World world_;
  // Must stay below world_: members are initialised in the order of declaration, and this one
  // creates its object in the world.
  Recorder& recorder_ = world_.CreateObject("recorder").AddComponent<Recorder>();
};

TEST_F(HeadlessBackendTest, TapBeginsOnItsFrameAndEndsOnTheNext) {
  Run("3 tap 100 200\n", 6);
  ASSERT_EQ(recorder_.touches.size(), 2u);
  // Frames count from 1; the events of frame N are seen by frame N's work.
  EXPECT_EQ(recorder_.touches[0].first, 3);
  EXPECT_EQ(recorder_.touches[0].second.phase, TouchPhase::Began);
  EXPECT_EQ(recorder_.touches[0].second.position, (Vec2{100, 200}));
  EXPECT_EQ(recorder_.touches[1].first, 4);
  EXPECT_EQ(recorder_.touches[1].second.phase, TouchPhase::Ended);
}

TEST_F(HeadlessBackendTest, HeldTouchIsStationaryThenMovesThenEnds) {
  // Frame 2 has no event, so the held finger is reported as stationary. The move on frame 3 gives
  // a delta of 30 - 10 = 20.
  Run("1 touch-begin 10 10 1\n3 touch-move 30 10 1\n4 touch-end 30 10 1\n", 6);
  std::vector<TouchPhase> phases;
  for (auto& [frame, t] : recorder_.touches) phases.push_back(t.phase);
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                             TouchPhase::Ended}));
  EXPECT_EQ(recorder_.touches[2].second.deltaPosition, (Vec2{20, 0}));
  EXPECT_EQ(recorder_.touches[0].second.fingerId, 1);
}

TEST_F(HeadlessBackendTest, KeysAppEventsAndQuit) {
  const long frames = Run("2 key back\n4 app-pause\n5 app-resume\n7 quit\n", 100);
  // The quit ends the run long before 100 frames, and the frame it falls on still counts.
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(recorder_.backKeys, (std::vector<std::int64_t>{2}));
  ASSERT_EQ(recorder_.pauses.size(), 2u);
  EXPECT_TRUE(recorder_.pauses[0].second);
  EXPECT_FALSE(recorder_.pauses[1].second);
  EXPECT_EQ(recorder_.quits, 1);
}

TEST_F(HeadlessBackendTest, TapObjectAimsAtTheCentreOfItsRenderer) {
  GameObject& cam = world_.CreateObject("cam");
  cam.transform().setLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  GameObject& button = world_.CreateObject("playBtn");
  button.transform().setLocalPosition({1, -2, 0});
  Image image;
  image.width = image.height = 50;
  // Four bytes a pixel, filled with 255: an opaque white square.
  image.pixels.resize(50 * 50 * 4, 255);
  button.AddComponent<SpriteRenderer>().sprite = std::make_shared<Sprite>("b", std::move(image), 100.0f);
  // The second name matches no object; it must add no touch and not stop the run.
  Run("2 tap-object playBtn\n3 tap-object nothingHere\n", 5);
  ASSERT_EQ(recorder_.touches.size(), 2u);
  // At 100 pixels a unit on a 540 x 960 screen, x is 270 + 1 * 100 = 370 and y is 480 - 2 * 100 =
  // 280.
  EXPECT_NEAR(recorder_.touches[0].second.position.x, 370, 1e-3);
  EXPECT_NEAR(recorder_.touches[0].second.position.y, 280, 1e-3);
}

}  // namespace
}  // namespace engine
