/*
 * Checks the helpers that lay out lists, dictionaries and enumeration values as stored objects and
 * read them back out of a Graph. Two fixtures build a well-formed list or dictionary through the
 * Add helpers, then a test damages a member and expects the reader to return no value. Each
 * fixture owns its Graph and keeps plain pointers to objects added to it, so those pointers are
 * used only while the fixture lives.
 */
#include <gtest/gtest.h>

#include "engine/serial/NrbfShapes.h"

namespace engine::nrbf {
namespace {

// Capacity starts at 4 and doubles, so 45 items need 64 slots, while an empty list has none.
// Bucket counts also grow in steps, each a prime at least twice the last: 10 entries outgrow 7 and
// get 17, not the nearer prime 11, and 90 outgrow 89 and get 197.
TEST(NrbfShapes, GrowsListsAndDictionariesAsTheRuntimeDoes) {
  const std::pair<std::size_t, std::size_t> capacities[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {45, 64}, {66, 128}};
  for (const auto& [count, capacity] : capacities) EXPECT_EQ(ListCapacity(count), capacity) << count;
  const std::pair<std::size_t, std::int32_t> buckets[] = {{0, 3},   {3, 3},   {4, 7},   {10, 17},
                                                          {18, 37}, {66, 89}, {90, 197}};
  for (const auto& [count, size] : buckets) EXPECT_EQ(DictionaryHashSize(count), size) << count;
}

struct ListFixture {
  Graph graph;
  Object* items;
  Object* list;

  // The size is stored as given and is not tied to the capacity, which lets a test claim 5 items
  // over 4 slots or a negative count. Slot i holds the number i.
  explicit ListFixture(std::int32_t size, std::size_t capacity = 4) {
    items = &graph.AddArray(MemberType::Primitive(PrimitiveType::Int32), capacity);
    for (std::size_t i = 0; i < capacity; ++i) items->Set(i, Value(Primitive::Int32(static_cast<std::int32_t>(i))));
    list = &AddList(graph, ListLayout("L", MemberType::PrimitiveArray(PrimitiveType::Int32)), *items, size, 1);
  }
};

TEST(NrbfShapes, ListItemsStopAtTheCountAndRejectBadSizes) {
  ListFixture two(2);
  const auto items = ListItems(*two.list);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[1].AsInt32(), 1);
  // The temporary fixture, and with it the graph, lasts until the end of the full expression, so
  // the pointer is still good while ListItems runs.
  EXPECT_FALSE(ListItems(*ListFixture(5).list).has_value());
  EXPECT_FALSE(ListItems(*ListFixture(-1).list).has_value());
  ListFixture nullItems(0);
  nullItems.list->SetMember("_items", Value());
  EXPECT_FALSE(ListItems(*nullItems.list).has_value());
  ListFixture badSize(1);
  // The value 1 would fit the array, so it is the Int64 type that gets refused.
  badSize.list->SetMember("_size", Value(Primitive::Int64(1)));
  EXPECT_FALSE(ListItems(*badSize.list).has_value());
}

struct DictionaryFixture {
  Graph graph;
  Object* pairs;
  Object* dictionary;

  explicit DictionaryFixture(std::size_t count) {
    const auto pairLayout = KeyValuePairLayout("P", MemberType::Primitive(PrimitiveType::Int32),
                                               MemberType::Primitive(PrimitiveType::Boolean));
    pairs = &graph.AddArray(MemberType::SystemClass("P"), count);
    for (std::size_t i = 0; i < count; ++i) {
      Object& pair = graph.AddClass(pairLayout, true);
      pair.Set(0, Value(Primitive::Int32(static_cast<std::int32_t>(i))));
      pair.Set(1, Value(Primitive::Boolean(true)));
      pairs->Set(i, Value(pair));
    }
    dictionary = &AddDictionary(graph, DictionaryLayout("D", "C", "P[]"), &AddComparer(graph, "C"),
                                DictionaryHashSize(count), *pairs, static_cast<std::int32_t>(count));
  }
};

TEST(NrbfShapes, DictionaryEntriesAcceptEveryStoredFormOfAnEmptyMap) {
  DictionaryFixture two(2);
  const auto contents = DictionaryEntries(*two.dictionary);
  ASSERT_TRUE(contents.has_value());
  ASSERT_EQ(contents->entries.size(), 2u);
  EXPECT_EQ(contents->entries[1].key->AsInt32(), 1);
  EXPECT_NE(contents->comparer->AsObject(), nullptr);

  // No "KeyValuePairs" member at all, as writers store a map that never had buckets.
  Graph graph;
  const auto threeMembers = std::make_shared<const ClassLayout>(
      ClassLayout{"D",
                  "",
                  {"Version", "Comparer", "HashSize"},
                  {MemberType::Primitive(PrimitiveType::Int32), MemberType::SystemClass("C"),
                   MemberType::Primitive(PrimitiveType::Int32)}});
  Object& bare = graph.AddClass(threeMembers);
  bare.Set(0, Value(Primitive::Int32(0)));
  bare.Set(2, Value(Primitive::Int32(0)));
  ASSERT_TRUE(DictionaryEntries(bare).has_value());
  EXPECT_TRUE(DictionaryEntries(bare)->entries.empty());

  DictionaryFixture nullPairs(0);
  nullPairs.dictionary->SetMember("KeyValuePairs", Value());
  nullPairs.dictionary->SetMember("HashSize", Value(Primitive::Int32(0)));
  EXPECT_TRUE(DictionaryEntries(*nullPairs.dictionary).has_value());
  // A null pair array passes as an empty map only with a HashSize of 0; 17 buckets without an
  // array contradict each other.
  nullPairs.dictionary->SetMember("HashSize", Value(Primitive::Int32(17)));
  EXPECT_FALSE(DictionaryEntries(*nullPairs.dictionary).has_value());

  DictionaryFixture nullEntry(2);
  nullEntry.pairs->Set(1, Value());
  EXPECT_FALSE(DictionaryEntries(*nullEntry.dictionary).has_value());
  DictionaryFixture noVersion(1);
  noVersion.dictionary->SetMember("Version", Value());
  EXPECT_FALSE(DictionaryEntries(*noVersion.dictionary).has_value());
}

TEST(NrbfShapes, EnumValuesReadOnlyValueMembers) {
  Graph graph;
  EXPECT_EQ(EnumValue(AddEnumValue(graph, EnumLayout("E", "Game"), -7)), -7);
  Object& wrongType = AddEnumValue(graph, EnumLayout("E", "Game"), 0);
  // The member name and layout stay right; only the Int64 value differs from the Int32 that
  // EnumValue reads.
  wrongType.Set(0, Value(Primitive::Int64(1)));
  EXPECT_FALSE(EnumValue(wrongType).has_value());
  EXPECT_FALSE(EnumValue(graph.AddString("E")).has_value());
}

}  // namespace
}  // namespace engine::nrbf
