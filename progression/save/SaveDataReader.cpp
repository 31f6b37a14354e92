/*
 * Turns the bytes of a save into a SaveData, or into nullopt with a logged reason. Read has the
 * stream reader build an object graph within fixed limits, RecordDecoder then copies the members
 * out of that graph while checking types, and SaveDataValidator checks the values of the finished
 * record. Inside the decoder a failure travels as a Rejected exception, which Read catches. The
 * decoder only borrows the graph, so the graph must stay alive until Decode returns.
 */
#include "progression/save/SaveDataReader.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/NrbfShapes.h"
#include "engine/serial/NrbfTypeName.h"
#include "progression/save/SaveDataValidator.h"
#include "progression/save/SaveTypeNames.h"
#include "progression/save/VersionDeserializationBinder.h"

using engine::nrbf::Object;
using engine::nrbf::Value;
using GameType = VersionDeserializationBinder::GameType;

namespace {

// A type of its own, so the catch in Read takes only the decoder's refusals; other exceptions,
// such as a failed allocation, pass on to the caller.
class Rejected : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Since this never returns, callers can dereference a pointer or optional straight after testing
// it.
[[noreturn]] void Reject(const std::string& why) { throw Rejected(why); }

// A generic argument the reader expects: a game type (bound by the binder) or a core type (by name).
struct Argument {
  // When set, the argument is matched through the binder and core is not looked at; when empty,
  // core is the type name to match.
  std::optional<GameType> game;
  std::string_view core;
};

constexpr Argument Game(GameType type) { return {type, {}}; }
constexpr Argument Core(std::string_view name) { return {std::nullopt, name}; }

// The comparers a map of costumes may carry, from this and other runtimes.
constexpr std::string_view kComparers[] = {
    "System.Collections.Generic.EqualityComparer`1+DefaultComparer",
    "System.Collections.Generic.EnumEqualityComparer`1",
    "System.Collections.Generic.ObjectEqualityComparer`1",
    "System.Collections.Generic.GenericEqualityComparer`1",
};

// Reads members by key, so their order in the stream does not matter. The result holds copies and
// can outlive the graph; root_ cannot.
class RecordDecoder {
 public:
  SaveData Decode(const Object& root) {
    // Tested before root_ is set, because Member dereferences root_ without a null check.
    if (!IsGameClass(root, GameType::SaveData)) Reject("the root is not a save record");
    root_ = &root;
    SaveData data;  // the class defaults, then every member from the stream
    // The key texts belong to the stored format and need not match the field names: "saveVersion"
    // fills version. Changing a text makes existing saves fail with a missing key.
    data.version = Int32("saveVersion");
    data.saveCouldChecked = Boolean("saveCouldChecked");
    data.nvsCommand = Text("nvsCommand");
    data.highScore = Int32("highScore");
    data.scoreData = Int32("ScoreData");
    data.totalScorePoints = Int32("totalScorePoints");
    data.giftPhase = Int32("GiftPhase");
    data.pendientGift = Boolean("PendientGift");
    data.IsHard = Boolean("IsHard");
    // The cast accepts whatever number the enumeration object holds; this step proves its type,
    // not its range. Value checks follow in Read.
    data.currentCharacter = static_cast<CharacterId>(EnumOf(Member("currentCharacter"), GameType::CharacterId));
    data.charactersUnlocked = EnumList<CharacterId>("unlockedCharacters", GameType::CharacterId);
    data.currentCostume = static_cast<CostumeId>(EnumOf(Member("currentCostume"), GameType::CostumeId));
    data.costumesUnlocked = EnumList<CostumeId>("unlockedCostumes", GameType::CostumeId);
    // The template type and the type name must agree: the name is compared with the stored generic
    // argument, while the type selects how each value is read.
    data.costumesRepeated = Map<std::int32_t>("repeatedCostumes", SaveTypeNames::kInt32);
    data.costumesByAchievement = Map<bool>("costumesByAchievement", SaveTypeNames::kBoolean);
    data.gachaTurns = Int32("gachaTurns");
    data.gachaPhase = Int32("gachaPhase");
    data.gachaByAd = Boolean("gachaByAd");
    data.tutorialsPassed = EnumList<TutorialType>("tutorialsPassed", GameType::TutorialType);
    data.deathCount = Int32("deathCount");
    data.deathCountFirst10 = Int32("deathCountFirst10");
    data.consecutiveDeathCountFirst3 = Int32("deathConsecutiveCountFirst3");
    data.fbLoginRewardDate = Int64("rewardFacebookLoginDate");
    data.useMusic = Boolean("useMusic");
    data.usePN = Boolean("usePN");
    data.useSounds = Boolean("useSoundFx");
    data.initialRewardsCountWithFacebook = Int32("initialRewardTimesNoFacebook");
    data.rewardCountNoFacebook = Int32("rewardTimesNoFacebook");
    data.rewardCountWithFacebook = Int32("rewardTimesWithFacebook");
    data.achievementStatus = BoolList("achievementListStatus");
    data.closestFriends = FriendList("ClosestFriends");
    data.enableSocial = Boolean("ENABLE_SOCIAL");
    data.Coins = Int32("Coins");
    return data;
  }

 private:
  bool IsGameClass(const Object& object, GameType type) const {
    return object.GetKind() == Object::Kind::Class &&
           binder_.BindToType(object.Layout().libraryName, object.ClassName()) == type;
  }

  // A class of the core library whose type name is `definition` with exactly these generic arguments.
  bool IsCoreGeneric(const Object& object, std::string_view definition, std::initializer_list<Argument> arguments) {
    if (object.GetKind() != Object::Kind::Class) return false;
    const auto& layout = object.Layout();
    // A system class record belongs to the core library by its kind and names no other. Any other
    // class must name mscorlib, compared by simple name.
    if (!layout.IsSystemClass() && engine::nrbf::SimpleLibraryName(layout.libraryName) != "mscorlib") return false;
    const auto name = engine::nrbf::TypeName::Parse(layout.name);
    // The array suffix must be empty, or an array of lists would pass for a list. Equal argument
    // counts also keep the index below in range.
    if (!name || name->name != definition || !name->arraySuffix.empty() || name->arguments.size() != arguments.size()) {
      return false;
    }
    std::size_t i = 0;
    for (const Argument& expected : arguments) {
      const engine::nrbf::QualifiedTypeName& actual = name->arguments[i++];
      // Arguments must be plain types. An Int32 array has the same bare name as Int32 and differs
      // only in its suffix, so the name test alone would accept it.
      if (!actual.type.arguments.empty() || !actual.type.arraySuffix.empty()) return false;
      // A game type is matched by assembly and name together, a core type by name alone.
      const bool matches = expected.game ? binder_.BindToType(actual.assembly, actual.type.name) == expected.game
                                         : actual.type.name == expected.core;
      if (!matches) return false;
    }
    return true;
  }

  // A missing key refuses the whole record; no class default stands in for it.
  const Value& Member(std::string_view key) const {
    const Value* value = root_->Member(key);
    if (value == nullptr) Reject("missing key \"" + std::string(key) + "\"");
    return *value;
  }

  std::int32_t Int32(std::string_view key) const {
    const auto value = Member(key).AsInt32();
    if (!value) Reject("\"" + std::string(key) + "\" is not an Int32");
    return *value;
  }

  std::int64_t Int64(std::string_view key) const {
    const auto value = Member(key).AsInt64();
    if (!value) Reject("\"" + std::string(key) + "\" is not an Int64");
    return *value;
  }

  bool Boolean(std::string_view key) const {
    const auto value = Member(key).AsBoolean();
    if (!value) Reject("\"" + std::string(key) + "\" is not a Boolean");
    return *value;
  }

  std::string Text(std::string_view key) const {
    const auto value = Member(key).AsString();
    if (!value) Reject("\"" + std::string(key) + "\" is not a text");
    return std::string(*value);
  }

  // An enumeration value is stored as an object of its own class, not as a bare number, so the
  // class is checked before the number is taken.
  std::int32_t EnumOf(const Value& value, GameType type) const {
    const Object* object = value.AsObject();
    const auto number =
        object != nullptr && IsGameClass(*object, type) ? engine::nrbf::EnumValue(*object) : std::nullopt;
    if (!number) Reject("a value that is not of its enumeration");
    return *number;
  }

  // The stored items of a list of the given element type; a null list is refused.
  std::span<const Value> ListItems(std::string_view key, Argument element) {
    // Three separate tests, each with its own reason: the member is an object, its type is a list
    // of the wanted element, and its contents can be read.
    const Object* list = Member(key).AsObject();
    if (list == nullptr) Reject("\"" + std::string(key) + "\" is null or not a list");
    if (!IsCoreGeneric(*list, SaveTypeNames::kList, {element})) Reject("\"" + std::string(key) + "\" is not its list");
    const auto items = engine::nrbf::ListItems(*list);
    if (!items) Reject("\"" + std::string(key) + "\" is a damaged list");
    return *items;
  }

  template <typename E>
  std::vector<E> EnumList(std::string_view key, GameType element) {
    std::vector<E> values;
    for (const Value& item : ListItems(key, Game(element))) values.push_back(static_cast<E>(EnumOf(item, element)));
    return values;
  }

  // Takes a list of whatever length; the number of flags is not compared with kAchievementCount
  // here.
  std::vector<bool> BoolList(std::string_view key) {
    std::vector<bool> values;
    for (const Value& item : ListItems(key, Core(SaveTypeNames::kBoolean))) {
      const auto flag = item.AsBoolean();
      if (!flag) Reject("\"" + std::string(key) + "\" holds a value that is not a Boolean");
      values.push_back(*flag);
    }
    return values;
  }

  // A text member of a friend entry; a null text reads as empty.
  static std::string FriendText(const Object& entry, std::string_view member) {
    const Value* value = entry.Member(member);
    // Absent and null differ: an entry without the member is refused, while a null text is
    // accepted as empty.
    if (value == nullptr) Reject("a friend entry without \"" + std::string(member) + "\"");
    if (value->IsNull()) return {};
    const auto text = value->AsString();
    if (!text) Reject("a friend entry whose \"" + std::string(member) + "\" is not a text");
    return std::string(*text);
  }

  std::vector<SaveData::FriendInfo> FriendList(std::string_view key) {
    std::vector<SaveData::FriendInfo> friends;
    for (const Value& item : ListItems(key, Game(GameType::FriendInfo))) {
      const Object* entry = item.AsObject();
      if (entry == nullptr || !IsGameClass(*entry, GameType::FriendInfo)) Reject("a friend entry of another type");
      const Value* score = entry->Member("Score");
      if (score == nullptr || !score->AsInt32()) Reject("a friend entry without an Int32 \"Score\"");
      // The order follows the constructor: credential, name, score.
      friends.emplace_back(FriendText(*entry, "Credential"), FriendText(*entry, "Name"), *score->AsInt32());
    }
    return friends;
  }

  // The comparer is only checked, then dropped, since CostumeMap compares ids itself. Null passes;
  // otherwise it must be one of the listed types with CostumeId as its single argument.
  bool IsCostumeComparer(const Value& comparer) {
    if (comparer.IsNull()) return true;
    const Object* object = comparer.AsObject();
    if (object == nullptr) return false;
    for (const std::string_view name : kComparers) {
      if (IsCoreGeneric(*object, name, {Game(GameType::CostumeId)})) return true;
    }
    return false;
  }

  // Checks from the outside in: the map's type, its contents, its comparer, then each pair with
  // its key and value. Entries keep the order in which the contents list them.
  template <typename V>
  CostumeMap<V> Map(std::string_view key, std::string_view valueType) {
    const Object* map = Member(key).AsObject();
    const std::string where = "\"" + std::string(key) + "\"";
    if (map == nullptr) Reject(where + " is null or not a map");
    if (!IsCoreGeneric(*map, SaveTypeNames::kDictionary, {Game(GameType::CostumeId), Core(valueType)})) {
      Reject(where + " is not its map");
    }
    const auto contents = engine::nrbf::DictionaryEntries(*map);
    if (!contents) Reject(where + " is a damaged map");
    if (!IsCostumeComparer(*contents->comparer)) Reject(where + " has a comparer of another type");
    CostumeMap<V> entries;
    for (const engine::nrbf::DictionaryEntry& entry : contents->entries) {
      // Every pair carries a generic type of its own, so the map's type says nothing certain about
      // its pairs.
      if (!IsCoreGeneric(*entry.pair, SaveTypeNames::kKeyValuePair, {Game(GameType::CostumeId), Core(valueType)})) {
        Reject(where + " holds an entry of another type");
      }
      const auto costume = static_cast<CostumeId>(EnumOf(*entry.key, GameType::CostumeId));
      std::optional<V> stored;
      // Only the branch for V is compiled. Every type other than bool is read as an Int32, so a
      // map with a third value type needs its own branch.
      if constexpr (std::is_same_v<V, bool>) {
        stored = entry.value->AsBoolean();
      } else {
        stored = entry.value->AsInt32();
      }
      if (!stored) Reject(where + " holds a value of another type");
      // Add reports an id that is already there, where Set would overwrite it: a costume stored
      // with 2 and again with 3 refuses the record instead of keeping 3.
      if (!entries.Add(costume, *stored)) Reject(where + " holds a costume twice");
    }
    return entries;
  }

  VersionDeserializationBinder binder_;
  const Object* root_ = nullptr;
};

}  // namespace

// Built once and shared with SaveCloudText, which measures its text against maxStreamBytes before
// decoding. The shifts give 1,048,576 bytes for the stream, 16,384 for a string, 65,536 objects
// and 262,144 values.
const engine::nrbf::ReaderLimits& SaveDataReader::SaveStreamLimits() {
  static const engine::nrbf::ReaderLimits limits{
      .maxStreamBytes = 1u << 20,
      .maxStringBytes = 16u << 10,
      .maxMembers = 256,
      .maxArrayLength = 4096,
      .maxRank = 1,
      .maxObjects = 1u << 16,
      .maxValues = 1u << 18,
      .maxDepth = 8,
  };
  return limits;
}

// The error text is written only on failure; after a success the caller's string is as it was.
std::optional<SaveData> SaveDataReader::Read(std::span<const std::uint8_t> bytes, std::string* error) {
  std::string reason;
  std::optional<SaveData> data;
  const engine::nrbf::ReadResult stream = engine::nrbf::Reader::Read(bytes, SaveStreamLimits());
  if (!stream) {
    reason = "unreadable stream: " + stream.error;
  } else {
    try {
      // The root is taken only after the stream was read without error. If Decode throws, the
      // assignment does not happen and data stays empty.
      data = RecordDecoder().Decode(*stream.graph->Root());
      if (const auto problem = SaveDataValidator::Check(*data)) {
        reason = "value out of range: " + *problem;
        // Needed because data already holds the decoded record: the test below looks only at data,
        // so without the reset an out-of-range record would be returned and its reason never
        // logged.
        data.reset();
      }
    } catch (const Rejected& rejected) {
      reason = rejected.what();
    }
  }
  if (!data) {
    engine::Log::Warning("SaveDataReader@Read: " + reason);
    if (error != nullptr) *error = reason;
  }
  return data;
}
