/*
 * Feeds hand-built binary streams to the NRBF reader and checks the object graph or the error that
 * comes back. Most streams are written record by record with a builder, where U8 often gives a
 * record or type code and I32 an id, a count or a value, so the order of the chained calls is the
 * format itself. One rich stream serves three tests: it is read whole, cut short at every length,
 * and read under tight limits. Changing it therefore also changes the numbers that the limits test
 * depends on.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/serial/NrbfReader.h"
#include "tests/engine/serial/NrbfStreamBuilder.h"

namespace engine::nrbf {
namespace {

constexpr std::string_view kGameLibrary = "Game, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";

// A stream in the habits of another writer: negative ids for inline value types, ClassWithId reuse,
// a forward reference, a back reference to a string, a null member.
std::vector<std::uint8_t> RichStream() {
  // Ids in use: 1 for the root, 2 for the library, 4 for the string, 5 and 6 for the list and its
  // array, -3 and -5 for the inline values.
  NrbfStreamBuilder s;
  s.Header().Library(2, kGameLibrary);
  s.U8(5).ClassInfo(1, "Rec", {"i", "s", "e", "e2", "list", "n"});
  // One type code for each member, in the order of the names. The additional infos follow in the
  // same order, but only for the types that have any: s and n add nothing to the next line.
  s.Bytes({0, 1, 4, 4, 3, 2});                               // Primitive, String, Class, Class, SystemClass, Object
  s.U8(8).Str("Color").I32(2).Str("Color").I32(2).Str("L");  // additional infos
  s.I32(2);                                                  // library of Rec
  s.I32(7);                                                  // i
  s.String(4, "hi");                                         // s
  // The first 2 is the library id that closes the class description; the second is the value of
  // value__.
  s.U8(5).ClassInfo(-3, "Color", {"value__"}).U8(0).U8(8).I32(2).I32(2);  // e = 2
  // The new object's id comes first, then the id of the object whose class description it reuses,
  // then just the values.
  s.U8(1).I32(-5).I32(-3).I32(1);                                         // e2 = 1 by ClassWithId
  // Id 5 has not been read at this point, so the reader can resolve this reference only after it
  // has met the later record.
  s.Reference(5);                                                         // list, written later
  s.Null();                                                               // n
  s.U8(4).ClassInfo(5, "L", {"_items", "s2"}).Bytes({7, 1}).U8(8);
  // 6 points forward to the array below and 4 back to the string already stored in the root.
  s.Reference(6).Reference(4);
  s.U8(15).I32(6).I32(3).U8(8).I32(1).I32(2).I32(3);  // ArraySinglePrimitive Int32 [1, 2, 3]
  s.End();
  return s.Get();
}

// The primitive of a value, or a Null-typed one when it holds none.
Primitive PrimitiveOf(const Value& value) {
  // Lets a test compare type, bits or text in one expression; a value without a primitive then
  // fails the comparison instead of dereferencing null.
  const Primitive* primitive = value.AsPrimitive();
  return primitive != nullptr ? *primitive : Primitive{PrimitiveType::Null, 0, {}};
}

// Returns a reference to the object and not a copy, so callers can compare addresses to show that
// two members share one object.
const Object& MemberObject(const Object& object, std::string_view name) {
  const Value* value = object.Member(name);
  EXPECT_NE(value, nullptr) << name;
  EXPECT_NE(value->AsObject(), nullptr) << name;
  return *value->AsObject();
}

TEST(NrbfReader, ResolvesReferencesAndReusesClassMetadata) {
  const std::vector<std::uint8_t> bytes = RichStream();
  const ReadResult result = Reader::Read(bytes);
  ASSERT_TRUE(result) << result.error;
  const Object& root = *result.graph->Root();
  EXPECT_EQ(root.ClassName(), "Rec");
  EXPECT_EQ(root.Layout().libraryName, kGameLibrary);
  EXPECT_EQ(root.Member("i")->AsInt32(), 7);
  EXPECT_EQ(root.Member("s")->AsString(), "hi");
  EXPECT_TRUE(root.Member("n")->IsNull());
  // A member that does not exist gives a null pointer, unlike "n", which exists and holds a null
  // value.
  EXPECT_EQ(root.Member("missing"), nullptr);

  const Object& first = MemberObject(root, "e");
  const Object& second = MemberObject(root, "e2");
  EXPECT_EQ(first.Id(), -3);
  EXPECT_EQ(second.Id(), -5);
  // Pointer equality: the reused class description is one shared layout, not a second one with
  // equal contents.
  EXPECT_EQ(first.SharedLayout(), second.SharedLayout());
  EXPECT_TRUE(first.IsValueType());
  EXPECT_EQ(first.Member("value__")->AsInt32(), 2);
  EXPECT_EQ(second.Member("value__")->AsInt32(), 1);

  const Object& list = MemberObject(root, "list");
  EXPECT_TRUE(list.Layout().IsSystemClass());
  EXPECT_FALSE(list.IsValueType());
  // Both members refer to id 4, so they must lead to the same string object.
  EXPECT_EQ(&MemberObject(list, "s2"), &MemberObject(root, "s"));
  const Object& items = MemberObject(list, "_items");
  ASSERT_EQ(items.Values().size(), 3u);
  EXPECT_EQ(items.Shape().elementType, MemberType::Primitive(PrimitiveType::Int32));
  EXPECT_EQ(items.Values()[2].AsInt32(), 3);
  EXPECT_EQ(result.graph->Find(6), &items);
}

TEST(NrbfReader, ReadsEveryPrimitiveType) {
  NrbfStreamBuilder s;
  s.Header().U8(4).ClassInfo(1, "P", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"});
  // Fifteen members, all of the kind Primitive; the next line gives the primitive type of each.
  // Code 4 is skipped there, and the malformed cases check that it is refused.
  s.Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  s.Bytes({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  // The values follow without any record codes, since the types are already declared. The char
  // takes three UTF-8 bytes for U+20AC, and the decimal travels as text.
  s.U8(1).U8(200).Bytes({0xE2, 0x82, 0xAC}).Str("-1.50");
  s.U64(std::bit_cast<std::uint64_t>(2.5)).I16(-2).I32(-3).I64(-4).U8(0xFB);
  s.I32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(0.25f))).I64(600000000).I64(636000000000000000);
  // The 16-bit value is written low byte first, so FE FF reads as 0xFFFE.
  s.Bytes({0xFE, 0xFF}).I32(-1).I64(-1);
  s.End();
  const ReadResult result = Reader::Read(s.Get());
  ASSERT_TRUE(result) << result.error;
  const auto values = result.graph->Root()->Values();
  EXPECT_EQ(values[0].AsBoolean(), true);
  EXPECT_EQ(PrimitiveOf(values[1]).bits, 200u);
  EXPECT_EQ(PrimitiveOf(values[2]).bits, 0x20ACu);
  // Kept as text, so the trailing zero survives.
  EXPECT_EQ(PrimitiveOf(values[3]).text, "-1.50");
  EXPECT_EQ(PrimitiveOf(values[4]).AsDouble(), 2.5);
  // Signed values are sign-extended into the 64 bits, so the cast gives -2 back; the unsigned ones
  // further down are padded with zeros, as 0xFFFFFFFF shows.
  EXPECT_EQ(static_cast<std::int64_t>(PrimitiveOf(values[5]).bits), -2);
  EXPECT_EQ(values[6].AsInt32(), -3);
  EXPECT_EQ(values[7].AsInt64(), -4);
  EXPECT_EQ(static_cast<std::int64_t>(PrimitiveOf(values[8]).bits), -5);
  // 0.25 is exact in both float and double, so an exact comparison holds after widening.
  EXPECT_EQ(PrimitiveOf(values[9]).AsDouble(), 0.25);
  EXPECT_EQ(PrimitiveOf(values[10]).type, PrimitiveType::TimeSpan);
  EXPECT_EQ(static_cast<std::int64_t>(PrimitiveOf(values[11]).bits), 636000000000000000);
  EXPECT_EQ(PrimitiveOf(values[12]).bits, 0xFFFEu);
  EXPECT_EQ(PrimitiveOf(values[13]).bits, 0xFFFFFFFFu);
  EXPECT_EQ(PrimitiveOf(values[14]).bits, ~std::uint64_t{0});
  EXPECT_FALSE(values[6].AsInt64().has_value());  // typed accessors never convert
}

TEST(NrbfReader, ReadsArraysWithNullRunsAndUntypedMembers) {
  NrbfStreamBuilder s;
  // This class record carries no member types, so each member value has to be a record that
  // describes itself, even the plain integer.
  s.Header().U8(2).ClassInfo(1, "Holder", {"objects", "strings", "grid", "boxed"});
  s.Reference(2).Reference(3).Reference(4);
  s.U8(8).U8(8).I32(42);     // MemberPrimitiveTyped Int32
  s.U8(16).I32(2).I32(306);  // ArraySingleObject of 306
  // One string, one null, a run of 3, one boolean and a run of 300 add up to the 306 elements. The
  // boolean therefore lands at index 5, after nulls at 1 to 4, and the long run ends at 305.
  s.String(5, "a").Null().U8(13).U8(3).U8(8).U8(1).U8(0).U8(14).I32(300);
  s.U8(17).I32(3).I32(2).Null().String(6, "x");             // ArraySingleString
  s.U8(7).I32(4).U8(5).I32(2).I32(2).I32(3).I32(1).I32(0);  // RectangularOffset 2x3, lower bounds 1, 0
  // Element kind and type come first, then 2 * 3 = 6 values without record codes.
  s.U8(0).U8(7).I16(1).I16(2).I16(3).I16(4).I16(5).I16(6);  // Primitive Int16
  s.End();
  const ReadResult result = Reader::Read(s.Get());
  ASSERT_TRUE(result) << result.error;
  const Object& root = *result.graph->Root();
  EXPECT_FALSE(root.Layout().HasMemberTypes());
  EXPECT_EQ(root.Member("boxed")->AsInt32(), 42);

  const auto objects = MemberObject(root, "objects").Values();
  ASSERT_EQ(objects.size(), 306u);
  EXPECT_EQ(objects[0].AsString(), "a");
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(objects[i].IsNull()) << i;
  EXPECT_EQ(objects[5].AsBoolean(), false);
  EXPECT_TRUE(objects[305].IsNull());

  const auto strings = MemberObject(root, "strings").Values();
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_TRUE(strings[0].IsNull());
  EXPECT_EQ(strings[1].AsString(), "x");

  const Object& grid = MemberObject(root, "grid");
  EXPECT_EQ(grid.Shape().arrayType, BinaryArrayType::RectangularOffset);
  EXPECT_EQ(grid.Shape().lengths, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(grid.Shape().lowerBounds, (std::vector<std::int32_t>{1, 0}));
  // The grid is stored flat in stream order; its shape is kept beside the values.
  ASSERT_EQ(grid.Values().size(), 6u);
  EXPECT_EQ(PrimitiveOf(grid.Values()[5]).bits, 6u);
}

TEST(NrbfReader, AcceptsALibraryRecordRightBeforeAnInlineObject) {
  NrbfStreamBuilder s;
  s.Header().U8(4).ClassInfo(1, "Outer", {"inner"}).U8(2);
  // Stands where the value of "inner" is expected. The reader has to register the library and then
  // go on to take the next record as the value.
  s.Library(3, "Other, Version=9.9.9.9");
  // After the library id, the first 8 says that a typed primitive follows and the second that it
  // is an Int32.
  s.U8(3).ClassInfo(2, "Inner", {"v"}).I32(3).U8(8).U8(8).I32(5);  // ClassWithMembers, untyped
  s.End();
  const ReadResult result = Reader::Read(s.Get());
  ASSERT_TRUE(result) << result.error;
  const Object& inner = MemberObject(*result.graph->Root(), "inner");
  EXPECT_EQ(inner.Layout().libraryName, "Other, Version=9.9.9.9");
  EXPECT_EQ(inner.Member("v")->AsInt32(), 5);
}

TEST(NrbfReader, FailsCleanlyOnEveryTruncation) {
  const std::vector<std::uint8_t> bytes = RichStream();
  // Runs from the empty stream to one that lacks only the last byte, so the end marker is required
  // as well.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const ReadResult result = Reader::Read(std::span(bytes).first(length));
    EXPECT_FALSE(result) << "prefix of " << length << " bytes";
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(NrbfReader, FailsCleanlyOnMalformedStreams) {
  // Puts a valid header before the body and an end marker after it, so that a case fails because
  // of its body and not its frame.
  const auto withRoot = [](auto&& body) {
    NrbfStreamBuilder s;
    s.Header();
    body(s);
    return s.End().Get();
  };
  // Builds a class with the single member m. The info callback writes what the type code needs in
  // addition, the value callback the member's value; nothing stands in where there is none.
  const auto oneMember = [&](std::uint8_t binaryType, auto&& info, auto&& value) {
    return withRoot([&](NrbfStreamBuilder& s) {
      s.U8(4).ClassInfo(1, "C", {"m"}).U8(binaryType);
      info(s);
      value(s);
    });
  };
  const auto nothing = [](NrbfStreamBuilder&) {};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // Several cases turn on sizes. The grid of 2^20 x 2^20 has 2^40 elements, a product that would
  // wrap to 0 in 32 bits. The array of 100000 Int64 values needs 800000 bytes but gets 8. The null
  // run past the end puts 3 nulls into an array of 2, and the run of zero would fill nothing.
  const Case cases[] = {
      {"no header", NrbfStreamBuilder().String(1, "1").End().Get()},
      {"format version 2", NrbfStreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).String(1, "1").End().Get()},
      {"no MessageEnd", NrbfStreamBuilder().Header().String(1, "1").Get()},
      {"root missing", NrbfStreamBuilder().Header(7).String(1, "1").End().Get()},
      {"unknown record type", withRoot([](NrbfStreamBuilder& s) { s.String(1, "1").U8(99); })},
      {"method call", withRoot([](NrbfStreamBuilder& s) { s.U8(21); })},
      {"second header", withRoot([](NrbfStreamBuilder& s) { s.String(1, "1").Header(); })},
      {"null at top level", withRoot([](NrbfStreamBuilder& s) { s.String(1, "1").Null(); })},
      {"dangling reference", oneMember(1, nothing, [](NrbfStreamBuilder& s) { s.Reference(9); })},
      {"reference to id 0", oneMember(1, nothing, [](NrbfStreamBuilder& s) { s.Reference(0); })},
      {"duplicate id", withRoot([](NrbfStreamBuilder& s) { s.String(1, "1").String(1, "2"); })},
      {"object id 0", NrbfStreamBuilder().Header(0).String(0, "1").End().Get()},
      {"ClassWithId without metadata", withRoot([](NrbfStreamBuilder& s) { s.U8(1).I32(1).I32(5); })},
      {"unknown library", withRoot([](NrbfStreamBuilder& s) { s.U8(5).ClassInfo(1, "C", {}).I32(2); })},
      {"duplicate library", withRoot([](NrbfStreamBuilder& s) { s.Library(2, "A").Library(2, "B"); })},
      {"empty library name", withRoot([](NrbfStreamBuilder& s) { s.Library(2, ""); })},
      {"huge string length", withRoot([](NrbfStreamBuilder& s) {
         // Each length byte carries 7 bits, low group first: four times 0x7F and then 7 give
         // 0x7FFFFFFF, with a single character behind it.
         s.U8(6).I32(1).Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).U8('x');
       })},
      {"string length of six bytes", withRoot([](NrbfStreamBuilder& s) {
         // Every one of the first five bytes says that another follows, but a 32-bit length takes
         // at most five.
         s.U8(6).I32(1).Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
       })},
      {"string past the end", withRoot([](NrbfStreamBuilder& s) {
         // Announces 40 bytes where two letters and the end marker are left.
         s.U8(6).I32(1).U8(40).Bytes({'a', 'b'});
       })},
      {"string not UTF-8", withRoot([](NrbfStreamBuilder& s) {
         // 0xC3 opens a two-byte sequence, and 0x28 cannot continue it.
         s.U8(6).I32(1).U8(2).Bytes({0xC3, 0x28});
       })},
      {"huge member count", withRoot([](NrbfStreamBuilder& s) { s.U8(2).I32(1).Str("C").I32(0x7FFFFFFF); })},
      {"negative member count", withRoot([](NrbfStreamBuilder& s) { s.U8(2).I32(1).Str("C").I32(-1); })},
      {"huge array length", withRoot([](NrbfStreamBuilder& s) { s.U8(16).I32(1).I32(0x7FFFFFFF); })},
      {"negative array length", withRoot([](NrbfStreamBuilder& s) { s.U8(16).I32(1).I32(-1); })},
      {"primitive array longer than the stream",
       withRoot([](NrbfStreamBuilder& s) { s.U8(15).I32(1).I32(100000).U8(9).I64(1); })},
      {"rank 0", withRoot([](NrbfStreamBuilder& s) { s.U8(7).I32(1).U8(0).I32(0).U8(2); })},
      {"array too large in total",
       withRoot([](NrbfStreamBuilder& s) { s.U8(7).I32(1).U8(2).I32(2).I32(1 << 20).I32(1 << 20).U8(2); })},
      {"bad array kind", withRoot([](NrbfStreamBuilder& s) { s.U8(7).I32(1).U8(9).I32(1).I32(1).U8(2); })},
      {"null run past the end", withRoot([](NrbfStreamBuilder& s) { s.U8(16).I32(1).I32(2).U8(13).U8(3); })},
      {"null run of zero", withRoot([](NrbfStreamBuilder& s) { s.U8(16).I32(1).I32(2).U8(14).I32(0); })},
      {"null run in a member", oneMember(2, nothing, [](NrbfStreamBuilder& s) { s.U8(13).U8(2); })},
      {"bad binary type", oneMember(8, nothing, nothing)},
      {"primitive member of type String",
       oneMember(
           0, [](NrbfStreamBuilder& s) { s.U8(18); }, [](NrbfStreamBuilder& s) { s.Str("x"); })},
      {"primitive member of type 4",
       oneMember(
           0, [](NrbfStreamBuilder& s) { s.U8(4); }, [](NrbfStreamBuilder& s) { s.I32(0); })},
      {"typed primitive of type Null", oneMember(2, nothing, [](NrbfStreamBuilder& s) { s.U8(8).U8(17); })},
      {"char not UTF-8", oneMember(
                             0, [](NrbfStreamBuilder& s) { s.U8(3); }, [](NrbfStreamBuilder& s) { s.U8(0xBF); })},
      {"member value of a top-level-only record", oneMember(2, nothing, [](NrbfStreamBuilder& s) { s.End(); })},
  };
  for (const Case& c : cases) {
    const ReadResult result = Reader::Read(c.bytes);
    EXPECT_FALSE(result) << c.name;
    // A failure must also carry a message; the case name tells which table row went wrong.
    EXPECT_FALSE(result.error.empty()) << c.name;
  }
}

TEST(NrbfReader, EnforcesItsLimits) {
  const std::vector<std::uint8_t> bytes = RichStream();
  const auto failsWith = [&](ReaderLimits limits) { return !Reader::Read(bytes, limits); };
  // The defaults must accept the stream, otherwise the failures below would prove nothing about
  // the one limit each of them lowers.
  EXPECT_TRUE(Reader::Read(bytes, ReaderLimits{}));
  EXPECT_TRUE(failsWith(ReaderLimits{.maxStreamBytes = bytes.size() - 1}));
  // "Color" has 5 bytes, and the library name is longer still.
  EXPECT_TRUE(failsWith(ReaderLimits{.maxStringBytes = 4}));
  // The root class has 6 members.
  EXPECT_TRUE(failsWith(ReaderLimits{.maxMembers = 5}));
  EXPECT_TRUE(failsWith(ReaderLimits{.maxArrayLength = 2}));
  // The stream holds 6 objects: the root, the string, two Color values, the list and the array.
  EXPECT_TRUE(failsWith(ReaderLimits{.maxObjects = 5}));
  // 6 root members, 1 in each Color, 2 in the list and 3 array elements make 13 values.
  EXPECT_TRUE(failsWith(ReaderLimits{.maxValues = 10}));
  // The Color values lie inline in the root, one level down, so depth 0 is too little and depth 1
  // is enough. The list and its array are reached by reference and add no level.
  EXPECT_TRUE(failsWith(ReaderLimits{.maxDepth = 0}));
  EXPECT_TRUE(Reader::Read(bytes, ReaderLimits{.maxDepth = 1}));

  // Value types nested in one another past the depth limit.
  NrbfStreamBuilder deep;
  deep.Header().U8(4).ClassInfo(1, "N", {"next"}).U8(2);
  // Each record reuses the class of id 1 and is itself the "next" value of the one before, so 100
  // objects nest before the single null closes the innermost.
  for (int i = 0; i < 100; ++i) deep.U8(1).I32(2 + i).I32(1);
  deep.Null().End();
  EXPECT_FALSE(Reader::Read(deep.Get()));
}

}  // namespace
}  // namespace engine::nrbf
