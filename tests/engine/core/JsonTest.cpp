// Lenient parsing, keyed access that tolerates absence, and the vector and colour forms.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>

#include "engine/core/Json.h"

namespace engine {
namespace {

JsonDocument Parse(std::string_view text) {
  JsonDocument doc;
  std::string error;
  // A failed parse is recorded without stopping the test, with the parser's own message as the
  // text, and the document is still returned.
  EXPECT_TRUE(ParseJson(text, doc, &error)) << error;
  return doc;
}

TEST(JsonTest, AcceptsTrailingCommasAndComments) {
  JsonDocument doc = Parse(R"({
    // a comment
    "list": [1, 2, 3,],
    /* another */ "name": "x",
  })");
  EXPECT_EQ(JsonToString(doc), R"({"list":[1,2,3],"name":"x"})");
}

TEST(JsonTest, ErrorNamesTheOffset) {
  JsonDocument doc;
  std::string error;
  EXPECT_FALSE(ParseJson("[1, 2 3]", doc, &error));
  // Offsets count from zero: in "[1, 2 3]" the 3 sits at index 6, where a comma or a closing
  // bracket was due.
  EXPECT_THAT(error, ::testing::StartsWith("offset 6: "));
  EXPECT_FALSE(ParseJson("", doc, &error));
  // The error pointer may be null; the failure then shows in the return value alone.
  EXPECT_FALSE(ParseJson("{\"a\": 1", doc, nullptr));
}

TEST(JsonTest, KeyedAccessToleratesAbsenceAndWrongTypes) {
  JsonDocument doc = Parse(R"({"s": "text", "n": 2.5, "b": true, "i": 3})");
  EXPECT_EQ(JsonString(doc, "s"), "text");
  // Nothing is converted between types: a present value of the wrong type reads the same as a
  // missing key. Integers do count as numbers, so "i" gives 3.0.
  EXPECT_EQ(JsonString(doc, "n"), std::nullopt);
  EXPECT_EQ(JsonString(doc, "missing"), std::nullopt);
  EXPECT_EQ(JsonNumber(doc, "n"), 2.5);
  EXPECT_EQ(JsonNumber(doc, "i"), 3.0);
  EXPECT_EQ(JsonNumber(doc, "s"), std::nullopt);
  EXPECT_EQ(JsonBool(doc, "b"), true);
  EXPECT_EQ(JsonBool(doc, "i"), std::nullopt);
  JsonDocument array = Parse("[1]");
  // An array has no keys, so lookup in it yields nothing instead of failing.
  EXPECT_EQ(JsonMember(array, "s"), nullptr) << "not an object";
  EXPECT_EQ(JsonString(array, "s"), std::nullopt);
}

TEST(JsonTest, QuoteEscapesWhatJsonNeeds) {
  // The check is a round trip: the quoted text is parsed again and must give back the same
  // characters. It therefore holds whichever valid escape is chosen for the control character.
  const std::string quoted = JsonQuote("a\"b\\c\nd\te\x01");
  JsonDocument doc = Parse(quoted);
  ASSERT_TRUE(doc.IsString());
  EXPECT_EQ(std::string(doc.GetString(), doc.GetStringLength()), "a\"b\\c\nd\te\x01");
  EXPECT_EQ(JsonQuote(""), "\"\"");
}

struct VecCase {
  const char* json;
  std::optional<Vec3> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of VecCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const VecCase& c, std::ostream* os) { *os << c.json; }

class JsonVec3 : public ::testing::TestWithParam<VecCase> {};

TEST_P(JsonVec3, ReadsTheAcceptedForms) {
  JsonDocument doc = Parse(GetParam().json);
  // The 7 is the z to use when the JSON gives none; no case contains a 7, so it shows up clearly
  // in the results.
  EXPECT_EQ(JsonToVec3(doc, 7), GetParam().expected) << GetParam().json;
}

// A single number fills all three axes, and "[1, 2]" takes the default z and gives 1, 2, 7. In an
// object a missing x or y becomes 0 but a missing z becomes the default, so {"y": 4} gives 0, 4,
// 7. One wrongly typed element rejects the whole value.
INSTANTIATE_TEST_SUITE_P(Forms, JsonVec3,
                         ::testing::Values(VecCase{"[1, 2, 3]", Vec3{1, 2, 3}}, VecCase{"[1, 2]", Vec3{1, 2, 7}},
                                           VecCase{"2", Vec3{2, 2, 2}}, VecCase{R"({"x": 1, "z": 3})", Vec3{1, 0, 3}},
                                           VecCase{R"({"y": 4})", Vec3{0, 4, 7}}, VecCase{"[1]", std::nullopt},
                                           VecCase{"[1, 2, 3, 4]", std::nullopt}, VecCase{R"([1, "2"])", std::nullopt},
                                           VecCase{R"({"x": "1"})", std::nullopt}, VecCase{"\"1,2\"", std::nullopt},
                                           VecCase{"null", std::nullopt}));

TEST(JsonTest, Vec2Forms) {
  EXPECT_EQ(JsonToVec2(Parse("[1, 2]")), (Vec2{1, 2}));
  EXPECT_EQ(JsonToVec2(Parse("3")), (Vec2{3, 3}));
  EXPECT_EQ(JsonToVec2(Parse(R"({"y": 5})")), (Vec2{0, 5}));
  // Arrays need exactly two numbers here; a third is refused, not dropped.
  EXPECT_EQ(JsonToVec2(Parse("[1, 2, 3]")), std::nullopt);
  EXPECT_EQ(JsonToVec2(Parse("[]")), std::nullopt);
}

struct ColorCase {
  const char* json;
  std::optional<Color> expected;
};

void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.json; }

class JsonColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(JsonColor, ReadsNumbersAndHex) {
  JsonDocument doc = Parse(GetParam().json);
  EXPECT_EQ(JsonToColor(doc), GetParam().expected) << GetParam().json;
}

// Alpha is 1 unless given, as a fourth number or as the last two hex digits: "#00FF0000" is green
// with alpha 0. Hex needs the leading # and six or eight digits, so "#fff" is refused. Unlike the
// vectors, a lone number is not accepted.
INSTANTIATE_TEST_SUITE_P(Forms, JsonColor,
                         ::testing::Values(ColorCase{"[0.5, 0.25, 0]", Color{0.5f, 0.25f, 0, 1}},
                                           ColorCase{"[0, 0, 0, 0.5]", Color{0, 0, 0, 0.5f}},
                                           ColorCase{R"("#ff0000")", Color{1, 0, 0, 1}},
                                           ColorCase{R"("#00FF0000")", Color{0, 1, 0, 0}},
                                           ColorCase{R"("#fff")", std::nullopt}, ColorCase{R"("ff0000")", std::nullopt},
                                           ColorCase{R"("#gg0000")", std::nullopt}, ColorCase{"[1, 1]", std::nullopt},
                                           ColorCase{"[1, 1, 1, 1, 1]", std::nullopt},
                                           ColorCase{R"([1, "1", 1])", std::nullopt}, ColorCase{"1", std::nullopt}));

}  // namespace
}  // namespace engine
