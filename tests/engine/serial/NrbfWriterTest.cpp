/*
 * Compares the writer's output byte for byte with streams assembled by hand, reads it back through
 * Reader, and checks that unfit graphs are refused. SampleGraph supplies the object graph for both
 * the byte layout and the round trip. Ids are handed out in the order in which the writer meets
 * things, libraries included, so the numbers in an expected stream depend on the order of its
 * records and references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfShapes.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/NrbfStreamBuilder.h"

namespace engine::nrbf {
namespace {

std::shared_ptr<const ClassLayout> Layout(ClassLayout layout) {
  return std::make_shared<const ClassLayout>(std::move(layout));
}

// A root with a repeated string, two values of one enumeration, an object array with runs of nulls,
// and a system-class object that refers back to the root.
struct SampleGraph {
  Graph graph;

  SampleGraph() {
    // Both Color values use this layout, and that lets the second be written as a short record
    // that names the first for its members.
    auto color = EnumLayout("Color", "Game");
    auto root = Layout({"Rec",
                        "Game",
                        {"n", "s", "s2", "c", "c2", "arr", "sys", "nothing"},
                        {MemberType::Primitive(PrimitiveType::Int32), MemberType::String(), MemberType::String(),
                         MemberType::Class("Color", "Game"), MemberType::Class("Color", "Game"),
                         MemberType::ObjectArray(), MemberType::SystemClass("S"), MemberType::Object()}});
    Object& rec = graph.AddClass(root);
    const Object& hi = graph.AddString("hi");
    // Filling slots 0 and 4 of 305 leaves null runs of 3 and 300, one that fits a single count
    // byte and one that does not.
    Object& array = graph.AddArray(MemberType::Object(), 305);
    array.Set(0, Value(graph.AddString("a")));
    array.Set(4, Value(Primitive::Int32(9)));
    Object& sys = graph.AddClass(Layout({"S", "", {"back"}, {MemberType::Object()}}));
    sys.Set(0, Value(rec));
    rec.Set(0, Value(Primitive::Int32(5)));
    rec.Set(1, Value(hi));
    rec.Set(2, Value(hi));
    rec.Set(3, Value(AddEnumValue(graph, color, 2)));
    rec.Set(4, Value(AddEnumValue(graph, color, 1)));
    rec.Set(5, Value(array));
    rec.Set(6, Value(sys));
    graph.SetRoot(rec);
  }
};

TEST(NrbfWriter, LaysOutAGraphAsTheBinaryFormatterDoes) {
  NrbfStreamBuilder expected;
  expected.Header().Library(2, "Game");
  expected.U8(5).ClassInfo(1, "Rec", {"n", "s", "s2", "c", "c2", "arr", "sys", "nothing"});
  // The eight type codes come first, then extra details only for the members that need them: Int32
  // for n, name and library for c and c2, and a name for sys. The closing 2 is the library of Rec
  // itself.
  expected.Bytes({0, 1, 1, 4, 4, 5, 3, 2}).U8(8).Str("Color").I32(2).Str("Color").I32(2).Str("S").I32(2);
  expected.I32(5).String(3, "hi").Reference(3);
  expected.U8(5).ClassInfo(4, "Color", {"value__"}).U8(0).U8(8).I32(2).I32(2);
  // The second Color is id 5 and takes its member names and types from id 4, so just its value 1
  // follows.
  expected.U8(1).I32(5).I32(4).I32(1);
  expected.Reference(6).Reference(7).Null();
  // The array and sys got ids 6 and 7 when the root referred to them, before the array's own
  // string was reached, so that string is id 8. The null runs use record 13 with a one-byte count
  // of 3 and record 14 with a four-byte count of 300.
  expected.U8(16).I32(6).I32(305).String(8, "a").U8(13).U8(3).U8(8).U8(8).I32(9).U8(14).I32(300);
  expected.U8(4).ClassInfo(7, "S", {"back"}).U8(2).Reference(1);
  expected.End();

  const SampleGraph sample;
  const WriteResult written = Writer::Write(sample.graph);
  ASSERT_TRUE(written.Ok()) << written.error;
  EXPECT_EQ(written.bytes, expected.Get());
}

TEST(NrbfWriter, WritesWhatTheReaderReadsBack) {
  const SampleGraph sample;
  const WriteResult written = Writer::Write(sample.graph);
  ASSERT_TRUE(written.Ok()) << written.error;
  const ReadResult read = Reader::Read(written.bytes);
  ASSERT_TRUE(read) << read.error;
  const Object& root = *read.graph->Root();
  EXPECT_EQ(root.Layout(), sample.graph.Root()->Layout());
  // Compares pointers: the repeated string must come back as one shared object and not as two
  // equal ones.
  EXPECT_EQ(root.Member("s")->AsObject(), root.Member("s2")->AsObject());
  EXPECT_EQ(EnumValue(*root.Member("c2")->AsObject()), 1);
  const Object& sys = *root.Member("sys")->AsObject();
  EXPECT_EQ(sys.Member("back")->AsObject(), &root);

  // A graph read back writes the same bytes again.
  const WriteResult again = Writer::Write(*read.graph);
  ASSERT_TRUE(again.Ok()) << again.error;
  EXPECT_EQ(again.bytes, written.bytes);
}

TEST(NrbfWriter, WritesAOneStringStream) {
  // Seventeen header bytes, then a string record with id 1, length 1 and the character 0x31, then
  // the end record.
  const std::vector<std::uint8_t> expected{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x01, 0x31, 0x0B};
  EXPECT_EQ(Writer::WriteString("1"), expected);
}

TEST(NrbfWriter, WritesPrimitiveAndMultiDimensionalArrays) {
  Graph graph;
  Object& flags = graph.AddArray(MemberType::Primitive(PrimitiveType::Boolean), 3);
  for (std::size_t i = 0; i < 3; ++i) flags.Set(i, Value(Primitive::Boolean(i == 1)));
  auto holder =
      Layout({"H", "", {"flags", "grid"}, {MemberType::PrimitiveArray(PrimitiveType::Boolean), MemberType::Object()}});
  Object& root = graph.AddClass(holder);
  ArrayShape shape{MemberType::Class("Cell", "Game"), BinaryArrayType::Rectangular, {1, 2}, {}};
  Object& grid = graph.AddArray(shape, 2);
  // Slot 0 stays null. The dimensions 1 and 2 multiply to the 2 slots asked for above, as the
  // writer requires.
  grid.Set(1, Value(AddEnumValue(graph, EnumLayout("Cell", "Game"), 3)));
  root.Set(0, Value(flags));
  root.Set(1, Value(grid));
  graph.SetRoot(root);

  NrbfStreamBuilder expected;
  expected.Header().U8(4).ClassInfo(1, "H", {"flags", "grid"}).Bytes({7, 2}).U8(1).Reference(2).Reference(3);
  expected.U8(15).I32(2).I32(3).U8(1).Bytes({0, 1, 0});
  // H names no library, so the Game record first appears here, just ahead of the array that needs
  // it, and takes id 4.
  expected.Library(4, "Game").U8(7).I32(3).U8(2).I32(2).I32(1).I32(2).U8(4).Str("Cell").I32(4);
  expected.Null().U8(5).ClassInfo(5, "Cell", {"value__"}).U8(0).U8(8).I32(4).I32(3);
  expected.End();
  const WriteResult written = Writer::Write(graph);
  ASSERT_TRUE(written.Ok()) << written.error;
  EXPECT_EQ(written.bytes, expected.Get());
}

TEST(NrbfWriter, RefusesGraphsThatDoNotFitTheirTypes) {
  const auto int32Member = Layout({"C", "", {"m"}, {MemberType::Primitive(PrimitiveType::Int32)}});
  const auto stringMember = Layout({"C", "", {"m"}, {MemberType::String()}});
  const auto objectMember = Layout({"C", "", {"m"}, {MemberType::Object()}});
  const auto untyped = Layout({"C", "", {"m"}, {}});
  struct Case {
    const char* name;
    std::function<void(Graph&)> build;
  };
  const Case cases[] = {
      {"no root", [](Graph&) {}},
      {"boolean in an Int32 member",
       [&](Graph& g) {
         Object& root = g.AddClass(int32Member);
         root.Set(0, Value(Primitive::Boolean(true)));
         g.SetRoot(root);
       }},
      {"null in an Int32 member", [&](Graph& g) { g.SetRoot(g.AddClass(int32Member)); }},
      {"class object in a String member",
       [&](Graph& g) {
         Object& root = g.AddClass(stringMember);
         root.Set(0, Value(g.AddClass(objectMember)));
         g.SetRoot(root);
       }},
      {"unresolved reference",
       [&](Graph& g) {
         Object& root = g.AddClass(objectMember);
         root.Set(0, Value::Reference(4));
         g.SetRoot(root);
       }},
      {"class without member types", [&](Graph& g) { g.SetRoot(g.AddClass(untyped)); }},
      {"string not UTF-8", [](Graph& g) { g.SetRoot(g.AddString("\xC3")); }},
      {"surrogate char",
       [&](Graph& g) {
         Object& root = g.AddClass(objectMember);
         root.Set(0, Value(Primitive::Char(0xD800)));
         g.SetRoot(root);
       }},
      {"value type that contains itself",
       [&](Graph& g) {
         Object& self = g.AddClass(objectMember, true);
         // A value type is written in place, so one that holds itself would never end;
         // SampleGraph's cycle is fine because sys refers to the root by id.
         self.Set(0, Value(self));
         Object& root = g.AddClass(objectMember);
         root.Set(0, Value(self));
         g.SetRoot(root);
       }},
      {"array dimensions that do not match",
       [](Graph& g) {
         // Dimensions of 2 by 2 call for 4 slots, and the array has 3.
         g.SetRoot(g.AddArray(ArrayShape{MemberType::Object(), BinaryArrayType::Rectangular, {2, 2}, {}}, 3));
       }},
      {"null in a primitive array",
       [](Graph& g) { g.SetRoot(g.AddArray(MemberType::Primitive(PrimitiveType::Int32), 1)); }},
  };
  for (const Case& c : cases) {
    Graph graph;
    c.build(graph);
    const WriteResult written = Writer::Write(graph);
    EXPECT_FALSE(written.Ok()) << c.name;
  }
}

}  // namespace
}  // namespace engine::nrbf
