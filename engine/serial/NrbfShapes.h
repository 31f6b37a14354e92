#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/NrbfGraph.h"

// How the .NET runtime lays out its common types in a stream: enumeration values, List`1, Dictionary`2
// with its comparer and KeyValuePair`2 entries. Builders for the writer and checked views for readers.
namespace engine::nrbf {

// An enumeration value: a value-type object of the enumeration's class with one Int32 member "value__".
std::shared_ptr<const ClassLayout> EnumLayout(std::string enumName, std::string library);
Object& AddEnumValue(Graph& graph, const std::shared_ptr<const ClassLayout>& layout, std::int32_t value);
// "value__" of an enumeration object; nullopt for anything else.
std::optional<std::int32_t> EnumValue(const Object& object);

// List`1: "_items" (the element array, its length the capacity), "_size" (count), "_version".
std::shared_ptr<const ClassLayout> ListLayout(std::string listTypeName, MemberType itemsType);
Object& AddList(Graph& graph, const std::shared_ptr<const ClassLayout>& layout, const Object& items, std::int32_t size,
                std::int32_t version);
// The capacity of a new list after `count` additions: none, then 4, doubling whenever full.
std::size_t ListCapacity(std::size_t count);
// The first "_size" elements of "_items"; nullopt when the object is not a well-formed list.
std::optional<std::span<const Value>> ListItems(const Object& list);

// Dictionary`2: "Version", "Comparer" (a member-less system class), "HashSize", "KeyValuePairs" (entry array).
std::shared_ptr<const ClassLayout> DictionaryLayout(std::string dictionaryTypeName, std::string comparerTypeName,
                                                    std::string pairArrayTypeName);
// KeyValuePair`2: "key" and "value".
std::shared_ptr<const ClassLayout> KeyValuePairLayout(std::string pairTypeName, MemberType keyType,
                                                      MemberType valueType);
Object& AddComparer(Graph& graph, std::string comparerTypeName);
Object& AddDictionary(Graph& graph, const std::shared_ptr<const ClassLayout>& layout, const Object* comparer,
                      std::int32_t hashSize, const Object& pairs, std::int32_t version);
// The bucket count of a runtime dictionary grown by `count` additions from its first 3 buckets: 3, 7, 17, 37,
// 89, 197, ...
std::int32_t DictionaryHashSize(std::size_t count);

struct DictionaryEntry {
  const Object* pair;
  const Value* key;
  const Value* value;
};
struct DictionaryContents {
  const Value* comparer;  // may hold null
  std::vector<DictionaryEntry> entries;
};
// The entries of a dictionary, in stored order. A missing "KeyValuePairs" (how writers store a map that
// never had buckets) reads as no entries; nullopt when the object is not a well-formed dictionary.
std::optional<DictionaryContents> DictionaryEntries(const Object& dictionary);

}  // namespace engine::nrbf
