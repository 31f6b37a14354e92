#pragma once

#include <optional>
#include <string_view>

// Binds the type names a save stream records to the game's own types, whatever library name or version the
// stream gives them (so records of other builds read into the current types). It holds no state.
class VersionDeserializationBinder {
 public:
  enum class GameType { SaveData, FriendInfo, CharacterId, CostumeId, TutorialType };

  // None when either name is empty or the game has no type of that name; the reader then resolves the
  // name itself (the platform's collections) or refuses it.
  std::optional<GameType> BindToType(std::string_view assemblyName, std::string_view typeName) const;
};
