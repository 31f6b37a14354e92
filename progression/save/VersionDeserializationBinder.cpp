/*
 * Looks a recorded type name up in a fixed table of the game's types. The library name only has to
 * be non-empty; its content plays no part in the match.
 */
#include "progression/save/VersionDeserializationBinder.h"

#include <utility>

#include "progression/save/SaveTypeNames.h"

std::optional<VersionDeserializationBinder::GameType> VersionDeserializationBinder::BindToType(
    std::string_view assemblyName, std::string_view typeName) const {
  if (assemblyName.empty() || typeName.empty()) return std::nullopt;
  static constexpr std::pair<std::string_view, GameType> kGameTypes[] = {
      {SaveTypeNames::kSaveData, GameType::SaveData},         {SaveTypeNames::kFriendInfo, GameType::FriendInfo},
      {SaveTypeNames::kCharacterId, GameType::CharacterId},   {SaveTypeNames::kCostumeId, GameType::CostumeId},
      {SaveTypeNames::kTutorialType, GameType::TutorialType},
  };
  for (const auto& [name, type] : kGameTypes) {
    // The whole name must match, case included, so the nested FriendInfo name doesn't bind to
    // SaveData.
    if (name == typeName) return type;
  }
  return std::nullopt;
}
