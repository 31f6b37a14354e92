#include "engine/serial/NrbfShapes.h"

#include <utility>

namespace engine::nrbf {
namespace {

// The runtime's table of bucket counts; past its end, the next prime.
constexpr std::int32_t kBucketPrimes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,   107,
                                          131,  163,  197,  239,  293,  353,  431,  521,  631,  761,  919,  1103,
                                          1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};

bool IsPrime(std::int64_t n) {
  if (n < 2) return false;
  for (std::int64_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

std::int64_t BucketPrimeAtLeast(std::int64_t minimum) {
  for (const std::int32_t prime : kBucketPrimes) {
    if (prime >= minimum) return prime;
  }
  while (!IsPrime(minimum)) ++minimum;
  return minimum;
}

const Object* SingleDimensionArray(const Value* value) {
  const Object* array = value != nullptr ? value->AsObject() : nullptr;
  if (array == nullptr || array->GetKind() != Object::Kind::Array || array->Shape().lengths.size() != 1) {
    return nullptr;
  }
  return array;
}

}  // namespace

std::shared_ptr<const ClassLayout> EnumLayout(std::string enumName, std::string library) {
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(enumName), std::move(library), {"value__"}, {MemberType::Primitive(PrimitiveType::Int32)}});
}

Object& AddEnumValue(Graph& graph, const std::shared_ptr<const ClassLayout>& layout, std::int32_t value) {
  Object& object = graph.AddClass(layout, true);
  object.Set(0, Value(Primitive::Int32(value)));
  return object;
}

std::optional<std::int32_t> EnumValue(const Object& object) {
  if (object.GetKind() != Object::Kind::Class || object.Values().size() != 1) return std::nullopt;
  const Value* value = object.Member("value__");
  return value != nullptr ? value->AsInt32() : std::nullopt;
}

std::shared_ptr<const ClassLayout> ListLayout(std::string listTypeName, MemberType itemsType) {
  const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(listTypeName), {}, {"_items", "_size", "_version"}, {std::move(itemsType), int32, int32}});
}

Object& AddList(Graph& graph, const std::shared_ptr<const ClassLayout>& layout, const Object& items, std::int32_t size,
                std::int32_t version) {
  Object& list = graph.AddClass(layout);
  list.Set(0, Value(items));
  list.Set(1, Value(Primitive::Int32(size)));
  list.Set(2, Value(Primitive::Int32(version)));
  return list;
}

std::size_t ListCapacity(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

std::optional<std::span<const Value>> ListItems(const Object& list) {
  if (list.GetKind() != Object::Kind::Class) return std::nullopt;
  const Object* items = SingleDimensionArray(list.Member("_items"));
  const Value* size = list.Member("_size");
  if (items == nullptr || size == nullptr || !size->AsInt32()) return std::nullopt;
  const std::int32_t count = *size->AsInt32();
  if (count < 0 || static_cast<std::size_t>(count) > items->Values().size()) return std::nullopt;
  return items->Values().first(static_cast<std::size_t>(count));
}

std::shared_ptr<const ClassLayout> DictionaryLayout(std::string dictionaryTypeName, std::string comparerTypeName,
                                                    std::string pairArrayTypeName) {
  const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(dictionaryTypeName),
                  {},
                  {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                  {int32, MemberType::SystemClass(std::move(comparerTypeName)), int32,
                   MemberType::SystemClass(std::move(pairArrayTypeName))}});
}

std::shared_ptr<const ClassLayout> KeyValuePairLayout(std::string pairTypeName, MemberType keyType,
                                                      MemberType valueType) {
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(pairTypeName), {}, {"key", "value"}, {std::move(keyType), std::move(valueType)}});
}

Object& AddComparer(Graph& graph, std::string comparerTypeName) {
  return graph.AddClass(std::make_shared<const ClassLayout>(ClassLayout{std::move(comparerTypeName), {}, {}, {}}));
}

Object& AddDictionary(Graph& graph, const std::shared_ptr<const ClassLayout>& layout, const Object* comparer,
                      std::int32_t hashSize, const Object& pairs, std::int32_t version) {
  Object& dictionary = graph.AddClass(layout);
  dictionary.Set(0, Value(Primitive::Int32(version)));
  dictionary.Set(1, comparer != nullptr ? Value(*comparer) : Value());
  dictionary.Set(2, Value(Primitive::Int32(hashSize)));
  dictionary.Set(3, Value(pairs));
  return dictionary;
}

std::int32_t DictionaryHashSize(std::size_t count) {
  std::int64_t size = 3;
  while (size < static_cast<std::int64_t>(count)) size = BucketPrimeAtLeast(size * 2);
  return static_cast<std::int32_t>(size);
}

std::optional<DictionaryContents> DictionaryEntries(const Object& dictionary) {
  if (dictionary.GetKind() != Object::Kind::Class) return std::nullopt;
  const Value* version = dictionary.Member("Version");
  const Value* comparer = dictionary.Member("Comparer");
  const Value* hashSize = dictionary.Member("HashSize");
  if (version == nullptr || !version->AsInt32() || hashSize == nullptr || !hashSize->AsInt32() || comparer == nullptr) {
    return std::nullopt;
  }
  DictionaryContents contents{comparer, {}};
  const Value* pairsValue = dictionary.Member("KeyValuePairs");
  if (pairsValue == nullptr || (pairsValue->IsNull() && *hashSize->AsInt32() == 0)) return contents;
  const Object* pairs = SingleDimensionArray(pairsValue);
  if (pairs == nullptr) return std::nullopt;
  contents.entries.reserve(pairs->Values().size());
  for (const Value& element : pairs->Values()) {
    const Object* pair = element.AsObject();
    if (pair == nullptr || pair->GetKind() != Object::Kind::Class) return std::nullopt;
    const Value* key = pair->Member("key");
    const Value* value = pair->Member("value");
    if (key == nullptr || value == nullptr) return std::nullopt;
    contents.entries.push_back({pair, key, value});
  }
  return contents;
}

}  // namespace engine::nrbf
