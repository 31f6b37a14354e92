/*
 * Turns a progress record into an object graph and the graph into the bytes of the save file. The
 * layouts, which name the classes and their members, are built once and shared by later writes.
 * ToGraph adds the root, then one comparer for both maps, then the values, with helpers that build
 * the lists and maps as further objects of the same graph. Write hands that graph to the stream
 * writer and passes on its bytes or logs its error. The member table in SaveLayouts and the one in
 * ToGraph must hold the same keys with matching types.
 */
#include "progression/save/SaveDataWriter.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/NrbfShapes.h"
#include "engine/serial/NrbfWriter.h"
#include "progression/save/SaveTypeNames.h"

using engine::nrbf::ClassLayout;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::Object;
using engine::nrbf::Primitive;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;
using Layout = std::shared_ptr<const ClassLayout>;

namespace {

// The class layouts of the stream, made once.
struct SaveLayouts {
  // Layouts are shared pointers to constant data, so many objects can use one layout and no graph
  // can change it.
  Layout record;
  Layout characterId, costumeId, tutorialType, friendInfo;
  Layout characterList, costumeList, tutorialList, boolList, friendList;
  Layout repeatedMap, achievementMap, repeatedPair, achievementPair;
  std::string comparer;
  MemberType characterElement, costumeElement, tutorialElement, friendElement, repeatedElement, achievementElement;

  // The local static is built on the first call, and the language makes sure that happens once
  // even if two threads arrive together.
  static const SaveLayouts& Get() {
    static const SaveLayouts layouts;
    return layouts;
  }

 private:
  // The order of the steps matters: element types come before the pair layouts that use them, pair
  // layouts before the element types named after them, and the collections before the record that
  // refers to them.
  SaveLayouts() {
    using Names = SaveTypeNames;
    const std::string library(Names::kGameLibrary);
    // Describes a member or array element whose class belongs to the game's library; the
    // platform's own classes go through SystemClass instead.
    const auto game = [&](std::string_view type) { return MemberType::Class(std::string(type), library); };
    const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
    const MemberType boolean = MemberType::Primitive(PrimitiveType::Boolean);

    characterId = engine::nrbf::EnumLayout(std::string(Names::kCharacterId), library);
    costumeId = engine::nrbf::EnumLayout(std::string(Names::kCostumeId), library);
    tutorialType = engine::nrbf::EnumLayout(std::string(Names::kTutorialType), library);
    // The position of a name here is the index FriendList writes to: 0 is Score, 1 is Name, 2 is
    // Credential. Reordering one side means reordering the other.
    friendInfo = std::make_shared<const ClassLayout>(ClassLayout{std::string(Names::kFriendInfo),
                                                                 library,
                                                                 {"Score", "Name", "Credential"},
                                                                 {int32, MemberType::String(), MemberType::String()}});

    characterElement = game(Names::kCharacterId);
    costumeElement = game(Names::kCostumeId);
    tutorialElement = game(Names::kTutorialType);
    friendElement = game(Names::kFriendInfo);
    // The same types again, in the form needed inside the name of a generic type such as a list of
    // characters. Game types and platform types use different helpers because they belong to
    // different libraries.
    const auto character = Names::GameArgument(Names::kCharacterId);
    const auto costume = Names::GameArgument(Names::kCostumeId);
    const auto tutorial = Names::GameArgument(Names::kTutorialType);
    const auto friendArgument = Names::GameArgument(Names::kFriendInfo);
    const auto coreInt32 = Names::CoreArgument(Names::kInt32);
    const auto coreBoolean = Names::CoreArgument(Names::kBoolean);

    // The first argument says what the list holds, the second how its backing array is declared;
    // both must describe the same element type.
    const auto list = [&](const engine::nrbf::QualifiedTypeName& element, MemberType items) {
      return engine::nrbf::ListLayout(Names::List(element), std::move(items));
    };
    characterList = list(character, game(std::string(Names::kCharacterId) + "[]"));
    costumeList = list(costume, game(std::string(Names::kCostumeId) + "[]"));
    tutorialList = list(tutorial, game(std::string(Names::kTutorialType) + "[]"));
    // Booleans are stored as plain primitives, so this array is declared as a primitive array and
    // not as an array of a game class.
    boolList = list(coreBoolean, MemberType::PrimitiveArray(PrimitiveType::Boolean));
    friendList = list(friendArgument, game(std::string(Names::kFriendInfo) + "[]"));

    // Both maps have costumes as keys, so one comparer name serves both layouts.
    comparer = Names::Comparer(costume);
    repeatedMap = engine::nrbf::DictionaryLayout(Names::Dictionary(costume, coreInt32), comparer,
                                                 Names::KeyValuePairArray(costume, coreInt32));
    achievementMap = engine::nrbf::DictionaryLayout(Names::Dictionary(costume, coreBoolean), comparer,
                                                    Names::KeyValuePairArray(costume, coreBoolean));
    // Key at index 0, value at index 1: Map fills the pairs by these positions.
    repeatedPair = engine::nrbf::KeyValuePairLayout(Names::KeyValuePair(costume, coreInt32), costumeElement, int32);
    achievementPair =
        engine::nrbf::KeyValuePairLayout(Names::KeyValuePair(costume, coreBoolean), costumeElement, boolean);
    // The name is taken from the pair layout, so the declared element type of the array and the
    // pairs put into it cannot drift apart.
    repeatedElement = MemberType::SystemClass(repeatedPair->name);
    achievementElement = MemberType::SystemClass(achievementPair->name);

    const auto system = [](const Layout& layout) { return MemberType::SystemClass(layout->name); };
    const MemberType string = MemberType::String();
    // Used for the reward date alone: its ticks go up to 3155378975999999999, far beyond the
    // 2147483647 an Int32 can hold.
    const MemberType int64 = MemberType::Primitive(PrimitiveType::Int64);
    // This order is the order of the members in the record. The keys are part of the file format,
    // odd spellings included: the reader requires all of them, so renaming one here makes existing
    // saves unreadable.
    const std::pair<const char*, MemberType> members[] = {
        {"saveVersion", int32},
        {"saveCouldChecked", boolean},
        {"nvsCommand", string},
        {"highScore", int32},
        {"ScoreData", int32},
        {"totalScorePoints", int32},
        {"GiftPhase", int32},
        {"PendientGift", boolean},
        {"IsHard", boolean},
        {"currentCharacter", characterElement},
        {"unlockedCharacters", system(characterList)},
        {"currentCostume", costumeElement},
        {"unlockedCostumes", system(costumeList)},
        {"repeatedCostumes", system(repeatedMap)},
        {"costumesByAchievement", system(achievementMap)},
        {"gachaTurns", int32},
        {"gachaPhase", int32},
        {"gachaByAd", boolean},
        {"tutorialsPassed", system(tutorialList)},
        {"deathCount", int32},
        {"deathCountFirst10", int32},
        {"deathConsecutiveCountFirst3", int32},
        {"rewardFacebookLoginDate", int64},
        {"useMusic", boolean},
        {"usePN", boolean},
        {"useSoundFx", boolean},
        {"initialRewardTimesNoFacebook", int32},
        {"rewardTimesNoFacebook", int32},
        {"rewardTimesWithFacebook", int32},
        {"achievementListStatus", system(boolList)},
        {"ClosestFriends", system(friendList)},
        {"ENABLE_SOCIAL", boolean},
        {"Coins", int32},
    };
    ClassLayout root{std::string(Names::kSaveData), library, {}, {}};
    // Names and types are parallel lists, so they grow together: entry i of one belongs to entry i
    // of the other.
    for (const auto& [name, type] : members) {
      root.memberNames.emplace_back(name);
      root.memberTypes.push_back(type);
    }
    record = std::make_shared<const ClassLayout>(std::move(root));
  }
};

Value Int32(std::int32_t value) { return Value(Primitive::Int32(value)); }
Value Boolean(bool value) { return Value(Primitive::Boolean(value)); }

// One list of enumeration values; slots past the count hold the zero value.
template <typename E>
const Object& EnumList(Graph& graph, const Layout& list, const Layout& enumeration, const MemberType& element,
                       const std::vector<E>& values) {
  // The backing array is as long as the capacity the platform's list would have, which can be more
  // than the number of values.
  const std::size_t capacity = engine::nrbf::ListCapacity(values.size());
  Object& items = graph.AddArray(element, capacity);
  for (std::size_t i = 0; i < capacity; ++i) {
    // With 3 values and a capacity of 4, slots 0 to 2 take the values and slot 3 takes 0. The test
    // on i also keeps the read inside the vector.
    const std::int32_t value = i < values.size() ? static_cast<std::int32_t>(values[i]) : 0;
    // Each slot gets an enumeration object of its own, since an enumeration is stored as a class
    // with a value and not as a bare number.
    items.Set(i, Value(engine::nrbf::AddEnumValue(graph, enumeration, value)));
  }
  // The list is told the number of real values, not the capacity, so the filler slots do not count
  // as entries.
  const auto count = static_cast<std::int32_t>(values.size());
  return engine::nrbf::AddList(graph, list, items, count, count);
}

// Same scheme as EnumList, but the slots hold the primitives themselves and no extra objects are
// added.
const Object& BoolList(Graph& graph, const Layout& list, const std::vector<bool>& values) {
  const std::size_t capacity = engine::nrbf::ListCapacity(values.size());
  Object& items = graph.AddArray(MemberType::Primitive(PrimitiveType::Boolean), capacity);
  // The bound is tested before the read, so slots past the end become false without touching the
  // vector.
  for (std::size_t i = 0; i < capacity; ++i) items.Set(i, Boolean(i < values.size() && values[i]));
  const auto count = static_cast<std::int32_t>(values.size());
  return engine::nrbf::AddList(graph, list, items, count, count);
}

const Object& FriendList(Graph& graph, const SaveLayouts& layouts, const std::vector<SaveData::FriendInfo>& friends) {
  const std::size_t capacity = engine::nrbf::ListCapacity(friends.size());
  // This reference is used while the loop adds more objects, so the code relies on the graph
  // keeping its objects in place as it grows.
  Object& items = graph.AddArray(layouts.friendElement, capacity);
  for (std::size_t i = 0; i < capacity; ++i) {
    // Filler slots get an entry too, so the array has no slot without an object.
    Object& entry = graph.AddClass(layouts.friendInfo, true);
    if (i < friends.size()) {
      entry.Set(0, Int32(friends[i].Score));
      entry.Set(1, Value(graph.AddString(friends[i].Name)));
      entry.Set(2, Value(graph.AddString(friends[i].Credential)));
    } else {
      entry.Set(0, Int32(0));  // a default entry: no texts
    }
    items.Set(i, Value(entry));
  }
  const auto count = static_cast<std::int32_t>(friends.size());
  return engine::nrbf::AddList(graph, layouts.friendList, items, count, count);
}

// Builds one of the two costume maps as an array of key and value pairs plus the dictionary object
// that owns it. V decides whether the values are booleans or numbers, and the pair layout passed
// in must agree with it.
template <typename V>
const Object& Map(Graph& graph, const SaveLayouts& layouts, const Layout& map, const Layout& pair,
                  const MemberType& element, const Object& comparer, const CostumeMap<V>& entries) {
  // Sized to the exact number of entries, so there are no filler slots here and the loop fills
  // every one.
  Object& pairs = graph.AddArray(element, entries.size());
  std::size_t i = 0;
  for (const auto& [costume, value] : entries) {
    Object& entry = graph.AddClass(pair, true);
    entry.Set(0, Value(engine::nrbf::AddEnumValue(graph, layouts.costumeId, static_cast<std::int32_t>(costume))));
    // Chosen at compile time: bool values must be written as Boolean to match achievementPair, the
    // others as Int32 to match repeatedPair.
    if constexpr (std::is_same_v<V, bool>) {
      entry.Set(1, Boolean(value));
    } else {
      entry.Set(1, Int32(value));
    }
    pairs.Set(i++, Value(entry));
  }
  const auto count = static_cast<std::int32_t>(entries.size());
  // The hash size is worked out from the entry count; the comparer is passed by address, so both
  // maps point to the same object.
  return engine::nrbf::AddDictionary(graph, map, &comparer, engine::nrbf::DictionaryHashSize(entries.size()), pairs,
                                     count);
}

}  // namespace

Graph SaveDataWriter::ToGraph(const SaveData& data) {
  const SaveLayouts& layouts = SaveLayouts::Get();
  Graph graph;
  // The root is the first object added; its members are filled at the very end, once the objects
  // they refer to exist.
  Object& root = graph.AddClass(layouts.record);
  graph.SetRoot(root);
  // Made before the table below because both maps in it need the comparer.
  const Object& comparer = engine::nrbf::AddComparer(graph, layouts.comparer);
  const auto enumValue = [&](const Layout& layout, auto value) {
    return Value(engine::nrbf::AddEnumValue(graph, layout, static_cast<std::int32_t>(value)));
  };
  // The entries of a braced list are evaluated from left to right, so the strings, lists and maps
  // join the graph in this order. Moving a line changes the order in which objects are added, even
  // though the members are set by key.
  const std::pair<const char*, Value> members[] = {
      {"saveVersion", Int32(data.version)},
      {"saveCouldChecked", Boolean(data.saveCouldChecked)},
      {"nvsCommand", Value(graph.AddString(data.nvsCommand))},
      {"highScore", Int32(data.highScore)},
      {"ScoreData", Int32(data.scoreData)},
      {"totalScorePoints", Int32(data.totalScorePoints)},
      {"GiftPhase", Int32(data.giftPhase)},
      {"PendientGift", Boolean(data.pendientGift)},
      {"IsHard", Boolean(data.IsHard)},
      {"currentCharacter", enumValue(layouts.characterId, data.currentCharacter)},
      {"unlockedCharacters", Value(EnumList(graph, layouts.characterList, layouts.characterId, layouts.characterElement,
                                            data.charactersUnlocked))},
      {"currentCostume", enumValue(layouts.costumeId, data.currentCostume)},
      {"unlockedCostumes",
       Value(EnumList(graph, layouts.costumeList, layouts.costumeId, layouts.costumeElement, data.costumesUnlocked))},
      {"repeatedCostumes", Value(Map(graph, layouts, layouts.repeatedMap, layouts.repeatedPair, layouts.repeatedElement,
                                     comparer, data.costumesRepeated))},
      {"costumesByAchievement", Value(Map(graph, layouts, layouts.achievementMap, layouts.achievementPair,
                                          layouts.achievementElement, comparer, data.costumesByAchievement))},
      {"gachaTurns", Int32(data.gachaTurns)},
      {"gachaPhase", Int32(data.gachaPhase)},
      {"gachaByAd", Boolean(data.gachaByAd)},
      {"tutorialsPassed", Value(EnumList(graph, layouts.tutorialList, layouts.tutorialType, layouts.tutorialElement,
                                         data.tutorialsPassed))},
      {"deathCount", Int32(data.deathCount)},
      {"deathCountFirst10", Int32(data.deathCountFirst10)},
      {"deathConsecutiveCountFirst3", Int32(data.consecutiveDeathCountFirst3)},
      {"rewardFacebookLoginDate", Value(Primitive::Int64(data.fbLoginRewardDate))},
      {"useMusic", Boolean(data.useMusic)},
      {"usePN", Boolean(data.usePN)},
      {"useSoundFx", Boolean(data.useSounds)},
      {"initialRewardTimesNoFacebook", Int32(data.initialRewardsCountWithFacebook)},
      {"rewardTimesNoFacebook", Int32(data.rewardCountNoFacebook)},
      {"rewardTimesWithFacebook", Int32(data.rewardCountWithFacebook)},
      {"achievementListStatus", Value(BoolList(graph, layouts.boolList, data.achievementStatus))},
      {"ClosestFriends", Value(FriendList(graph, layouts, data.closestFriends))},
      {"ENABLE_SOCIAL", Boolean(data.enableSocial)},
      {"Coins", Int32(data.Coins)},
  };
  // Values are matched to members by key, not by position; a key must therefore be spelled exactly
  // as in the layout table.
  for (const auto& [key, value] : members) root.SetMember(key, value);
  return graph;
}

std::optional<std::vector<std::uint8_t>> SaveDataWriter::Write(const SaveData& data) {
  // The graph is a temporary that lives until the call returns, so the result must stand on its
  // own afterwards.
  engine::nrbf::WriteResult written = engine::nrbf::Writer::Write(ToGraph(data));
  if (!written.Ok()) {
    engine::Log::Error("SaveDataWriter@Write: " + written.error);
    return std::nullopt;
  }
  // Moves the buffer into the optional instead of copying the whole stream.
  return std::move(written.bytes);
}
