#pragma once

#include <string>
#include <string_view>

#include "engine/serial/NrbfTypeName.h"

// The names the save stream gives the game's own types and the platform's collections around them.
class SaveTypeNames {
 public:
  // The game's code library as the stream names it (the binder ignores it when reading).
  static constexpr std::string_view kGameLibrary = "MorvoZunkaroo";
  static constexpr std::string_view kGameLibraryFullName =
      "MorvoZunkaroo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kCoreLibraryFullName =
      "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

  static constexpr std::string_view kSaveData = "SaveManager+SaveData";
  static constexpr std::string_view kFriendInfo = "SaveManager+SaveData+FriendInfo";
  static constexpr std::string_view kCharacterId = "CharacterId";
  static constexpr std::string_view kCostumeId = "CostumeId";
  static constexpr std::string_view kTutorialType = "TutorialManager+TutorialType";
  static constexpr std::string_view kInt32 = "System.Int32";
  static constexpr std::string_view kBoolean = "System.Boolean";

  static constexpr std::string_view kList = "System.Collections.Generic.List`1";
  static constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
  static constexpr std::string_view kKeyValuePair = "System.Collections.Generic.KeyValuePair`2";
  static constexpr std::string_view kDefaultComparer = "System.Collections.Generic.EqualityComparer`1+DefaultComparer";

  // A type argument qualified by its library: a game type by the game library, a core type by the core one.
  static engine::nrbf::QualifiedTypeName GameArgument(std::string_view type);
  static engine::nrbf::QualifiedTypeName CoreArgument(std::string_view type);

  static std::string List(const engine::nrbf::QualifiedTypeName& element);
  static std::string Dictionary(const engine::nrbf::QualifiedTypeName& key,
                                const engine::nrbf::QualifiedTypeName& value);
  static std::string KeyValuePairArray(const engine::nrbf::QualifiedTypeName& key,
                                       const engine::nrbf::QualifiedTypeName& value);
  static std::string KeyValuePair(const engine::nrbf::QualifiedTypeName& key,
                                  const engine::nrbf::QualifiedTypeName& value);
  static std::string Comparer(const engine::nrbf::QualifiedTypeName& key);
};
