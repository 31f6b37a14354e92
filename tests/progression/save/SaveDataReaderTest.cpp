/*
 * Checks which byte streams the save reader accepts and which it refuses. Refusals are tried at
 * three depths: raw bytes patched in a stored stream, members of the root object edited in the
 * object graph, and well-formed records holding values outside their range. The accepting tests
 * cover values at the limits, type names from other libraries and a map stored without its
 * entries. Most tests are tables of cases, each case starting from a fresh good stream or record,
 * so that only its own change can explain the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/serial/NrbfShapes.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveDataValidator.h"
#include "progression/save/SaveTypeNames.h"
#include "tests/progression/save/FullRecord.h"
#include "tests/progression/save/HexFixture.h"
#include "tests/progression/save/SaveStreamTestSupport.h"

namespace {

using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::Primitive;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;
using RootEdit = std::function<void(Graph&, ClassLayout&, std::vector<Value>&)>;

class SaveDataReaderTest : public testing::Test {
 protected:
  // SetSink hands back the sink it replaces; TearDown installs that one again so the change
  // doesn't reach the next test.
  void SetUp() override { previous_ = engine::Log::SetSink({}); }
  void TearDown() override { engine::Log::SetSink(previous_); }

  engine::Log::Sink previous_;
};

// The directory macro must expand to a string literal, since it is joined to the file name by
// literal concatenation. A fixture that fails to load gives no bytes, which the tests' first
// ASSERT then catches.
std::vector<std::uint8_t> Golden() { return LoadHexFixture(MORVO_TEST_DATA_DIR "/new_record.hex"); }

std::vector<std::uint8_t> I32(std::int32_t value) {
  std::vector<std::uint8_t> bytes;
  // Lowest byte first, as the stream stores integers: 64 becomes 40 00 00 00 and 0x7FFFFFFF
  // becomes FF FF FF 7F. The cast to unsigned keeps the shift free of sign bits for negative
  // values.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
  return bytes;
}

// A braced part such as {0x0F} is a vector holding that single byte, not fifteen zeros, so record
// tags can be written next to I32 values.
std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> bytes;
  for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Carries no length prefix, unlike PrefixedText, so it can match in the middle of a longer stored
// text. A replacement must then have the same length, or the prefix in front of that text would no
// longer fit.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// value() throws when the layout has no such member, so a misspelled key fails the test instead of
// editing something else.
std::size_t IndexOf(const ClassLayout& layout, std::string_view key) { return layout.IndexOf(key).value(); }

// Changes one member of the root: its declared type and value.
RootEdit SetMember(std::string key, MemberType type, std::function<Value(Graph&)> value) {
  // Captures by copy because the returned edit runs after the arguments are gone. The type and the
  // value change together, so the stream agrees with itself and the refusal has to come from the
  // reader's expectations of the member. The callback gets the graph because texts and enumeration
  // values must be added to it first.
  return [=](Graph& graph, ClassLayout& layout, std::vector<Value>& values) {
    const std::size_t i = IndexOf(layout, key);
    layout.memberTypes[i] = type;
    values[i] = value(graph);
  };
}

// Gives one member the value of another (keeping its declared type).
RootEdit CopyMember(std::string key, std::string from) {
  return [=](Graph&, ClassLayout& layout, std::vector<Value>& values) {
    // With the declared type left alone, the reader can notice the swap only by looking at the
    // stored object itself.
    values[IndexOf(layout, key)] = values[IndexOf(layout, from)];
  };
}

RootEdit NullMember(std::string key) {
  return [=](Graph&, ClassLayout& layout, std::vector<Value>& values) { values[IndexOf(layout, key)] = Value(); };
}

const std::string kGame(SaveTypeNames::kGameLibrary);

TEST_F(SaveDataReaderTest, EveryTruncationOfAValidStreamFails) {
  const std::vector<std::uint8_t> bytes = Golden();
  // Shows that the complete stream reads; without this, a broken fixture would let the loop below
  // pass for the wrong reason.
  ASSERT_TRUE(SaveDataReader::Read(bytes).has_value());
  // Starts at the empty stream and stops one byte short of the full one.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_FALSE(SaveDataReader::Read(std::span(bytes).first(length)).has_value()) << length;
  }
}

TEST_F(SaveDataReaderTest, DamagedStreamsFail) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> from, to;
  };
  // The text length is stored seven bits to a byte, low bits first, so FF FF FF FF 07 means
  // 2147483647 with only four characters behind it. The array case likewise raises a length of 64
  // to the largest Int32. In the map case costume 17 becomes 16, a key the map already has.
  // SaveDatx and CharacterIx keep the length of the names they replace, so nothing but the name is
  // wrong.
  const Case cases[] = {
      {"huge text length", PrefixedText("none"), {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'n', 'o', 'n', 'e'}},
      {"huge array length", Join({{0x0F}, I32(19), I32(64)}), Join({{0x0F}, I32(19), I32(0x7FFFFFFF)})},
      {"dangling reference", Join({{0x09}, I32(5)}), Join({{0x09}, I32(99)})},
      {"unknown record type", Join({{0x07}, I32(13), {0x00}}), Join({{0x63}, I32(13), {0x00}})},
      {"duplicate costume in a map", Join({{0x01}, I32(32), I32(6), I32(17)}),
       Join({{0x01}, I32(32), I32(6), I32(16)})},
      {"unknown comparer",
       PrefixedText(SaveTypeNames::Comparer(SaveTypeNames::GameArgument(SaveTypeNames::kCostumeId))),
       PrefixedText("Evil.Comparer`1[[CostumeId, " + std::string(SaveTypeNames::kGameLibraryFullName) + "]]")},
      {"record of another class", PrefixedText("SaveManager+SaveData"), PrefixedText("SaveManager+SaveDatx")},
      {"list of another element type",
       PrefixedText(SaveTypeNames::List(SaveTypeNames::GameArgument(SaveTypeNames::kCostumeId))),
       PrefixedText(SaveTypeNames::List(SaveTypeNames::GameArgument(SaveTypeNames::kCharacterId)))},
      {"enumeration value of another type", PrefixedText("CharacterId"), PrefixedText("CharacterIx")},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = Golden();
    // A pattern that no longer occurs in the fixture is reported here, rather than as a reader
    // that accepted damage. ASSERT leaves the whole test, so later cases don't run.
    ASSERT_GE(ReplaceBytes(bytes, c.from, c.to), 1) << c.name;
    std::string error;
    EXPECT_FALSE(SaveDataReader::Read(bytes, &error).has_value()) << c.name;
    // A refusal must also give a reason.
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST_F(SaveDataReaderTest, MembersOfAnotherTypeOrMissingFailTheWholeRecord) {
  const MemberType int64 = MemberType::Primitive(PrimitiveType::Int64);
  const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
  const MemberType boolean = MemberType::Primitive(PrimitiveType::Boolean);
  struct Case {
    const char* name;
    RootEdit edit;
  };
  // Several cases hold a number that would be acceptable, such as Coins 5 or costume 3, so only
  // the stored type can give them away. The reader must not convert between integer widths, nor
  // take a bare integer for an enumeration. Members declared as Object may legally hold a text or
  // a number, so there the value itself has to be checked.
  const Case cases[] = {
      {"no Coins",
       [](Graph&, ClassLayout& layout, std::vector<Value>& values) {
         // Names, types and values are parallel lists, so the same index must go from all three.
         // It is looked up once, before the name it depends on is erased.
         const std::size_t i = IndexOf(layout, "Coins");
         layout.memberNames.erase(layout.memberNames.begin() + static_cast<std::ptrdiff_t>(i));
         layout.memberTypes.erase(layout.memberTypes.begin() + static_cast<std::ptrdiff_t>(i));
         values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
       }},
      {"Coins as Int64", SetMember("Coins", int64, [](Graph&) { return Value(Primitive::Int64(5)); })},
      {"gachaPhase as Boolean",
       SetMember("gachaPhase", boolean, [](Graph&) { return Value(Primitive::Boolean(true)); })},
      {"gachaTurns as Int16", SetMember("gachaTurns", MemberType::Primitive(PrimitiveType::Int16),
                                        [](Graph&) { return Value(Primitive::Signed(PrimitiveType::Int16, 1)); })},
      {"useMusic as Int32", SetMember("useMusic", int32, [](Graph&) { return Value(Primitive::Int32(1)); })},
      {"rewardFacebookLoginDate as Int32",
       SetMember("rewardFacebookLoginDate", int32, [](Graph&) { return Value(Primitive::Int32(0)); })},
      {"currentCostume as a plain Int32",
       SetMember("currentCostume", int32, [](Graph&) { return Value(Primitive::Int32(3)); })},
      {"currentCostume as a character", SetMember("currentCostume", MemberType::Class("CharacterId", kGame),
                                                  [](Graph& graph) {
                                                    // The number 3 is also a valid costume; the class
                                                    // name CharacterId is the only thing wrong.
                                                    return Value(engine::nrbf::AddEnumValue(
                                                        graph, engine::nrbf::EnumLayout("CharacterId", kGame), 3));
                                                  })},
      {"nvsCommand as Int32", SetMember("nvsCommand", int32, [](Graph&) { return Value(Primitive::Int32(0)); })},
      {"null nvsCommand", NullMember("nvsCommand")},
      {"null unlockedCostumes", NullMember("unlockedCostumes")},
      {"null achievementListStatus", NullMember("achievementListStatus")},
      {"null repeatedCostumes", NullMember("repeatedCostumes")},
      {"null ClosestFriends", NullMember("ClosestFriends")},
      {"characters where costumes belong", CopyMember("unlockedCostumes", "unlockedCharacters")},
      {"flags where counts belong", CopyMember("repeatedCostumes", "costumesByAchievement")},
      {"a text where a list belongs",
       SetMember("tutorialsPassed", MemberType::Object(), [](Graph& graph) { return Value(graph.AddString("x")); })},
      {"a number where a list belongs",
       SetMember("tutorialsPassed", MemberType::Object(), [](Graph&) { return Value(Primitive::Int32(1)); })},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> bytes = StreamWithEditedRoot(SaveData::NewRecord(), c.edit);
    // An empty result would mean the edited graph could not be written, and the reader would then
    // refuse it for an unrelated reason.
    ASSERT_FALSE(bytes.empty()) << c.name;
    std::string error;
    EXPECT_FALSE(SaveDataReader::Read(bytes, &error).has_value()) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST_F(SaveDataReaderTest, ValuesOutOfRangeRejectTheRecord) {
  struct Case {
    const char* name;
    std::function<void(SaveData&)> change;
  };
  // Most cases sit right next to a limit: costumes run from 0 to 65, draw phases from 1 to 10, and
  // dates up to kMaxDateTicks. The bad value is tried both in single fields and inside lists and
  // maps, as both the keys and the counts of a map need checking.
  const Case cases[] = {
      {"costume 66 worn", [](SaveData& d) { d.currentCostume = static_cast<CostumeId>(66); }},
      {"costume -1 worn", [](SaveData& d) { d.currentCostume = static_cast<CostumeId>(-1); }},
      {"costume 70 owned", [](SaveData& d) { d.costumesUnlocked.push_back(static_cast<CostumeId>(70)); }},
      {"character 6 worn", [](SaveData& d) { d.currentCharacter = CharacterId::CHARACTER_COUNT; }},
      {"character -1 owned", [](SaveData& d) { d.charactersUnlocked.push_back(static_cast<CharacterId>(-1)); }},
      {"draw phase 0", [](SaveData& d) { d.gachaPhase = 0; }},
      {"draw phase 11", [](SaveData& d) { d.gachaPhase = 11; }},
      {"negative coins", [](SaveData& d) { d.Coins = -1; }},
      {"negative death count", [](SaveData& d) { d.deathCount = -5; }},
      {"negative gift phase", [](SaveData& d) { d.giftPhase = -1; }},
      {"record version 2", [](SaveData& d) { d.version = 2; }},
      {"tutorial 12", [](SaveData& d) { d.tutorialsPassed.push_back(static_cast<TutorialType>(12)); }},
      {"repeat count of costume 66", [](SaveData& d) { d.costumesRepeated.Set(static_cast<CostumeId>(66), 1); }},
      {"negative repeat count", [](SaveData& d) { d.costumesRepeated.Set(CostumeId::PIRATE, -1); }},
      {"pending flag of costume 99",
       [](SaveData& d) { d.costumesByAchievement.Set(static_cast<CostumeId>(99), true); }},
      {"date before year 1", [](SaveData& d) { d.fbLoginRewardDate = -1; }},
      {"date after year 9999", [](SaveData& d) { d.fbLoginRewardDate = SaveDataValidator::kMaxDateTicks + 1; }},
      {"overlong version command", [](SaveData& d) { d.nvsCommand.assign(300, 'x'); }},
  };
  for (const Case& c : cases) {
    // FullRecord itself reads without error, so the one change is the only possible cause.
    SaveData data = FullRecord();
    c.change(data);
    std::string error;
    EXPECT_FALSE(SaveDataReader::Read(StreamOf(data), &error).has_value()) << c.name;
    // The wording separates a value refused for its range from a stream refused for its shape.
    EXPECT_NE(error.find("out of range"), std::string::npos) << c.name << ": " << error;
  }
}

TEST_F(SaveDataReaderTest, EdgeValuesAreAccepted) {
  // The counterpart of the range cases: each value here lies on the accepted side. Together with
  // phase 10 in FullRecord, phase 1 covers both ends of the draw range. Lists are less strict than
  // numbers: resize grows the 45 flags to 51, a friend may have an empty id and name and a
  // negative score, and a repeat count of 0 stays in the map.
  SaveData data = FullRecord();
  data.currentCostume = CostumeId::MECHA;
  data.currentCharacter = CharacterId::MECHA;
  data.gachaPhase = 1;
  data.version = SaveData::VERSION_100;
  data.tutorialsPassed.push_back(TutorialType::NONE);
  data.fbLoginRewardDate = SaveDataValidator::kMaxDateTicks;
  data.costumesRepeated.Set(CostumeId::MORVO, 0);
  data.achievementStatus.resize(51, true);  // an old record's longer flag list
  data.closestFriends.emplace_back("", "", -3);
  data.nvsCommand.clear();
  const auto read = SaveDataReader::Read(StreamOf(data));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, data);
}

TEST_F(SaveDataReaderTest, StreamsOfOtherBuildsAndRuntimesRead) {
  const std::string comparer = SaveTypeNames::Comparer(SaveTypeNames::GameArgument(SaveTypeNames::kCostumeId));
  const std::string costumeArgument = "[[CostumeId, " + std::string(SaveTypeNames::kGameLibraryFullName) + "]]";
  struct Case {
    const char* name;
    std::vector<std::uint8_t> from, to;
  };
  // The version replacements keep the length of the original text, since they are made inside
  // longer names. Whole names go through PrefixedText, which brings a matching length. The last
  // case swaps a five-byte reference for the single byte that stands for null.
  const Case cases[] = {
      {"another game library name", PrefixedText(SaveTypeNames::kGameLibrary),
       PrefixedText("OtherBuild, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null")},
      {"another game library version", Bytes("Version=0.0.0.0"), Bytes("Version=7.6.5.4")},
      {"another core library version", Bytes("mscorlib, Version=2.0.0.0"), Bytes("mscorlib, Version=4.0.0.0")},
      {"an enumeration comparer", PrefixedText(comparer),
       PrefixedText("System.Collections.Generic.EnumEqualityComparer`1" + costumeArgument)},
      {"a generic comparer", PrefixedText(comparer),
       PrefixedText("System.Collections.Generic.GenericEqualityComparer`1" + costumeArgument)},
      {"a null comparer", Join({{0x09}, I32(15)}), {0x0A}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = StreamOf(FullRecord());
    // Essential here: if nothing were replaced, the untouched stream would read correctly and the
    // case would pass without testing anything.
    ASSERT_GE(ReplaceBytes(bytes, c.from, c.to), 1) << c.name;
    std::string error;
    const auto read = SaveDataReader::Read(bytes, &error);
    ASSERT_TRUE(read.has_value()) << c.name << ": " << error;
    // Names of libraries and comparers must leave no trace in the values read.
    EXPECT_EQ(*read, FullRecord()) << c.name;
  }
}

TEST_F(SaveDataReaderTest, AMapStoredWithoutEntriesReadsEmpty) {
  const auto bytes =
      StreamWithEditedRoot(FullRecord(), [](Graph& graph, ClassLayout& layout, std::vector<Value>& values) {
        const std::size_t i = IndexOf(layout, "repeatedCostumes");
        // The reference is used again after AddClass below, so this relies on objects in the graph
        // keeping their address when another is added.
        const engine::nrbf::Object& stored = ObjectIn(&values[i]);
        // Works on a copy, so the layout of the stored map stays as it is.
        ClassLayout bare = stored.Layout();
        bare.memberNames.pop_back();  // no "KeyValuePairs", as writers store a map that never had buckets
        bare.memberTypes.pop_back();
        engine::nrbf::Object& map = graph.AddClass(std::make_shared<const ClassLayout>(bare));
        // Positions follow the three members left in the layout, with Comparer in the middle; it
        // is taken over from the stored map.
        map.Set(0, Value(Primitive::Int32(0)));
        map.Set(1, *stored.Member("Comparer"));
        map.Set(2, Value(Primitive::Int32(0)));
        values[i] = Value(map);
      });
  const auto read = SaveDataReader::Read(bytes);
  ASSERT_TRUE(read.has_value());
  // FullRecord has 66 repeat counts, so an empty result shows that the new map was read and not
  // the old one.
  EXPECT_TRUE(read->costumesRepeated.empty());
}

TEST_F(SaveDataReaderTest, NoSingleByteCorruptionCrashesOrYieldsABadRecord) {
  const std::vector<std::uint8_t> bytes = StreamOf(FullRecord());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::vector<std::uint8_t> damaged = bytes;
    // XOR with a nonzero value always changes the byte. Each round damages a fresh copy, so faults
    // don't add up.
    damaged[i] ^= 0xA5;
    const auto read = SaveDataReader::Read(damaged);
    if (read) {
      // Damage may go unnoticed when it lands in plain data: the low byte of Coins turning from 40
      // to E5 makes 123456 into 123621. The test allows that, but a record that is returned must
      // still pass the validator, whose result holds a value only when it finds a problem.
      EXPECT_FALSE(SaveDataValidator::Check(*read).has_value()) << i;
    }
  }
}

}  // namespace
