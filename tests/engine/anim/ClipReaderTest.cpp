/*
 * Parses clip JSON written inline in the tests and checks the tracks, events and length that come
 * out, together with the messages left in the fixture's log. The second argument of Parse is the
 * name that those messages carry, so each test picks its own. Faulty entries cost themselves and
 * leave the rest of the clip in place, while text that is not a JSON object gives null. The last
 * test goes through AnimationLibrary instead, which finds clips and controllers by name and keeps
 * what it has found.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipReader.h"
#include "engine/core/Paths.h"
#include "engine/render/Sprite.h"
#include "tests/engine/anim/AnimTest.h"

namespace engine::test {
namespace {

class ClipReaderTest : public AnimTest {};

// Gives the first match in track order, or null. The component is not compared, so red on "Body"
// could match either the sprite or the WorldText in the first test, while alpha fits one track
// there. The pointer leads into clip.tracks and is good while the clip lives.
const ClipTrack* TrackOf(const AnimationClip& clip, std::string_view path, AnimatedProperty property) {
  for (const ClipTrack& t : clip.tracks)
    if (t.target.path == path && t.target.property == property) return &t;
  return nullptr;
}

TEST_F(ClipReaderTest, ShorthandsExpandIntoOneTrackPerAxisAndLeaveTheOthersAlone) {
  auto clip = ClipReader::Parse(R"({
    "loop": true,
    "tracks": [
      {"property": "localPosition", "keys": [[0, [0, 0]], [1, [2, 4]]]},
      {"path": "Body", "property": "color", "keys": [[0, "#ff000080"], [1, [0, 1, 0, 1]]]},
      {"path": "Body", "property": "color", "component": "WorldText", "keys": [[0, [1, 1, 1]]]},
      {"path": "Body", "property": "localScale.z", "interpolation": "step", "keys": [[0, 1], [0.5, 3]]}
    ]})",
                                "shapes");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->loop);
  EXPECT_FLOAT_EQ(clip->length, 1);  // the last key
  EXPECT_NE(TrackOf(*clip, "", AnimatedProperty::PositionY), nullptr);
  EXPECT_EQ(TrackOf(*clip, "", AnimatedProperty::PositionZ), nullptr);  // [x, y] keys leave z alone
  // Alpha comes from two spellings of a color here: the last two digits of the hex string and the
  // fourth number of the array.
  const ClipTrack* alpha = TrackOf(*clip, "Body", AnimatedProperty::ColorA);
  ASSERT_NE(alpha, nullptr);
  // The JSON names no component for this track, so a color falls to the SpriteRenderer.
  EXPECT_EQ(alpha->target.component, "SpriteRenderer");
  // Hex 80 is 128, so alpha starts at 128/255, about 0.502, and reaches 1 at time 1. Halfway it is
  // about 0.751.
  EXPECT_NEAR(alpha->curve.Evaluate(0.5f), (128.0f / 255.0f + 1) / 2, 1e-3);
  // [r, g, b] leaves alpha alone: the WorldText has three tracks only.
  int textTracks = 0;
  for (const ClipTrack& t : clip->tracks) textTracks += t.target.component == "WorldText";
  EXPECT_EQ(textTracks, 3);
  // A step key holds its value until the next key at 0.5. Blending would already give 2.6 at 0.4.
  EXPECT_FLOAT_EQ(TrackOf(*clip, "Body", AnimatedProperty::ScaleZ)->curve.Evaluate(0.4f), 1);
}

TEST_F(ClipReaderTest, BadTracksAndEventsAreLoggedAndLeftOutTheRestStays) {
  auto clip = ClipReader::Parse(R"({
    "length": 2,
    "tracks": [
      {"property": "localPosition.w", "keys": [[0, 1]]},
      {"property": "enabled", "keys": [[0, true]]},
      {"property": "color", "component": "Camera", "keys": [[0, "#fff"]]},
      {"property": "localPosition.x", "keys": [[0, "far"]]},
      {"property": "localPosition.x", "keys": [[-1, 0]]},
      {"property": "localPosition.x"},
      {"property": "localScale", "keys": [[0, [1, 1]], [1, [1, 1, 1]]]},
      {"property": "localEulerAngles.z", "keys": [[0, 0], [2, 90, "smooth"]]},
      {"property": "localEulerAngles.z", "keys": [[0, 5]]}
    ],
    "events": [
      {"time": 1, "function": "Mark"},
      {"function": "NoTime"},
      {"time": 5, "function": "Late"}
    ]})",
                                "faulty");
  ASSERT_NE(clip, nullptr);
  // Nine tracks go in and one is left. A repeated target does not replace the track before it.
  ASSERT_EQ(clip->tracks.size(), 1u);
  EXPECT_EQ(clip->tracks[0].target.property, AnimatedProperty::RotationZ);
  // The first localEulerAngles.z track turns from 0 to 90 in 2 seconds, so it is at 45 after one.
  // Had the later duplicate won, this would be 5.
  EXPECT_FLOAT_EQ(clip->tracks[0].curve.Evaluate(1), 45);
  EXPECT_EQ(log.Count("clip faulty: track"), 7);
  EXPECT_TRUE(log.Contains("two tracks for"));
  // The event without a time is dropped, but the one at 5 is kept and clamped to the stated length
  // of 2, which makes it index 1.
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_FLOAT_EQ(clip->events[1].time, 2);  // moved inside the clip
  EXPECT_TRUE(log.Contains("outside the clip"));
}

TEST_F(ClipReaderTest, EventsAreSortedAndCarryTheirArgument) {
  auto clip = ClipReader::Parse(R"({"events": [
      {"time": 0.9, "function": "Say", "string": "hi"},
      {"time": 0.1, "function": "Count", "int": 3},
      {"time": 0.5, "function": "Level", "float": 0.25},
      {"time": 0.7, "function": "Mark"}]})",
                                "args");
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->events.size(), 4u);
  // With neither a length nor tracks in the JSON, the last event sets the length.
  EXPECT_FLOAT_EQ(clip->length, 0.9f);
  // From here the indexes follow time, not the JSON: Count at 0.1, Level at 0.5, Mark at 0.7, Say
  // at 0.9.
  EXPECT_EQ(clip->events[0].argument.kind, MethodArg::Kind::Int);
  EXPECT_EQ(clip->events[0].argument.intValue, 3);
  EXPECT_EQ(clip->events[1].argument.kind, MethodArg::Kind::Float);
  EXPECT_FLOAT_EQ(clip->events[1].argument.floatValue, 0.25f);
  EXPECT_EQ(clip->events[2].argument.kind, MethodArg::Kind::None);
  EXPECT_EQ(clip->events[3].argument.textValue, "hi");
}

TEST_F(ClipReaderTest, SpriteKeysShareSpritesAndMissingOnesAreLogged) {
  auto clip = ClipReader::Parse(
      R"({"tracks": [{"property": "sprite", "keys": [[0, "a"], [0.5, "b"], [1, "a"], [1.5, "nosuch"]]}]})", "flip");
  ASSERT_NE(clip, nullptr);
  const ClipTrack& track = clip->tracks.at(0);
  // Four keys need three entries: "a" is shared, and the missing sprite still takes one.
  EXPECT_EQ(track.sprites.size(), 3u);
  EXPECT_EQ(track.curve.Evaluate(1.2f), track.curve.Evaluate(0.2f));  // "a" twice: one index
  // The curve's values are indexes into sprites, so they must jump from key to key. A blend would
  // give fractions between two indexes. The JSON does not ask for this mode.
  EXPECT_EQ(track.curve.keys()[0].interpolation, Interpolation::Constant);
  EXPECT_TRUE(log.Contains("no sprite \"nosuch\""));
}

TEST_F(ClipReaderTest, WhatIsNotAClipGivesNothing) {
  // Cut-off text fails in the JSON parser, while the list below is valid JSON of the wrong kind.
  // Both end in null and a message with the clip's name.
  EXPECT_EQ(ClipReader::Parse("{\"tracks\": [", "broken"), nullptr);
  EXPECT_EQ(ClipReader::Parse("[1, 2]", "list"), nullptr);
  EXPECT_TRUE(log.Contains("clip broken"));
  EXPECT_TRUE(log.Contains("clip list: not a JSON object"));
}

TEST_F(ClipReaderTest, TheLibraryReadsFilesOnceAndRemembersWhatIsMissing) {
  auto walk = AnimationLibrary::Clip("walk");
  ASSERT_NE(walk, nullptr);
  // Compares pointers: the second request must hand back the same clip object, not an equal one
  // read again.
  EXPECT_EQ(AnimationLibrary::Clip("walk"), walk);
  EXPECT_EQ(AnimationLibrary::Clip("absent"), nullptr);
  EXPECT_EQ(AnimationLibrary::Clip("absent"), nullptr);
  // Two requests for the missing clip leave one message, which shows that the failure is
  // remembered too.
  EXPECT_EQ(log.Count("animations/absent.clip.json"), 1);
  EXPECT_EQ(AnimationLibrary::Clip("../walk"), nullptr);
  EXPECT_TRUE(log.Contains("leaves the animations folder"));
  auto walker = AnimationLibrary::Controller("walker");
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->clips.at(0), walk);  // states name clips of the library
}

}  // namespace
}  // namespace engine::test
