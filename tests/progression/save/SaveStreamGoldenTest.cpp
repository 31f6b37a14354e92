/*
 * Pins the save format to bytes stored outside the code. The writer's output and the reader's
 * result are each compared with the same fixture, so a mistake shared by both cannot cancel itself
 * out. Further tests look inside the parsed graph for details that comparing records would not
 * show, and check the consent marker's stream byte by byte.
 */
#include <gtest/gtest.h>

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfShapes.h"
#include "progression/save/ConsentMarker.h"
#include "progression/save/SaveDataReader.h"
#include "tests/progression/save/HexFixture.h"
#include "tests/progression/save/SaveStreamTestSupport.h"

namespace {

using engine::nrbf::Value;

std::vector<std::uint8_t> NewRecordFixture() { return LoadHexFixture(MORVO_TEST_DATA_DIR "/new_record.hex"); }

// Gives the index of the first unequal byte, or the shorter length when one input begins with the
// other: {1, 2, 3} and {1, 2, 9} give 2.
std::size_t FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

TEST(SaveStreamGolden, ANewRecordMatchesTheHandDerivedStream) {
  const std::vector<std::uint8_t> expected = NewRecordFixture();
  // Stops here if the fixture came back empty or cut short, before a comparison could mislead.
  ASSERT_GT(expected.size(), 1000u);
  const std::vector<std::uint8_t> written = StreamOf(SaveData::NewRecord());
  EXPECT_EQ(written.size(), expected.size());
  // Compares inside EXPECT_TRUE so that a failure reports one offset instead of printing both
  // streams.
  EXPECT_TRUE(written == expected) << "first difference at offset " << FirstDifference(written, expected);
}

TEST(SaveStreamGolden, TheHandDerivedStreamReadsAsANewRecord) {
  const auto read = SaveDataReader::Read(NewRecordFixture());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, SaveData::NewRecord());
  EXPECT_TRUE(read->gachaByAd);
  EXPECT_EQ(read->costumesByAchievement, SaveData::FreshCostumesByAchievement());
}

TEST(SaveStreamGolden, CollectionsKeepThePlatformsBookkeeping) {
  const std::vector<std::uint8_t> bytes = NewRecordFixture();
  const auto stream = engine::nrbf::Reader::Read(bytes);
  ASSERT_TRUE(stream) << stream.error;
  // The references below point into the graph, so `stream` has to stay alive to the end of the
  // test.
  const engine::nrbf::Object& root = *stream.graph->Root();

  // The 45 achievement flags travel as a 64-slot array with a count of 45.
  const engine::nrbf::Object& flags = MemberObject(root, "achievementListStatus");
  EXPECT_EQ(flags.Member("_size")->AsInt32(), 45);
  // A .NET list doubles its capacity from 4, and 45 items do not fit into 32, so the array has 64
  // slots.
  EXPECT_EQ(MemberObject(flags, "_items").Values().size(), 64u);

  // An empty map stores an empty entry array (never a null) and its bucket count.
  const engine::nrbf::Object& repeated = MemberObject(root, "repeatedCostumes");
  EXPECT_EQ(MemberObject(repeated, "KeyValuePairs").GetKind(), engine::nrbf::Object::Kind::Array);
  EXPECT_TRUE(MemberObject(repeated, "KeyValuePairs").Values().empty());
  EXPECT_EQ(repeated.Member("HashSize")->AsInt32(), 3);

  // Both maps share one comparer object.
  const engine::nrbf::Object& pending = MemberObject(root, "costumesByAchievement");
  // Compares addresses: two equal but separate comparers would fail.
  EXPECT_EQ(&MemberObject(repeated, "Comparer"), &MemberObject(pending, "Comparer"));
}

TEST(SaveStreamGolden, TheConsentMarkerIsAOneStringStreamOf25Bytes) {
  const std::vector<std::uint8_t> marker = ConsentMarker::StreamOf(ConsentMarker::kConsentText);
  const std::vector<std::uint8_t> expected{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x01, '1',  0x0B};
  EXPECT_EQ(marker, expected);
  EXPECT_EQ(ConsentMarker::kFileName, "gdpr.bin");
  const auto read = engine::nrbf::Reader::Read(marker);
  ASSERT_TRUE(read);
  EXPECT_EQ(Value(*read.graph->Root()).AsString(), "1");
}

}  // namespace
