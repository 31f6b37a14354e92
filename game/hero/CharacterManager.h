#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/frame/SingleInstance.h"
#include "game/hero/HeroStates.h"
#include "progression/costumes/CharacterId.h"

namespace engine {
class SpriteRenderer;
}
class PandaSkin;
class SoundGroup;

// Dresses the hero as the current character. The hero's clips ask for head and hand states by calling
// small methods by name (SetHeadDefault, SetScared, SetPandaYay1, ...); the last state asked for in a frame
// is applied after the frame's work, with the current character's sprite, so one set of clips serves
// every character.
class CharacterManager : public SingleInstance<CharacterManager> {
 public:
  static const std::map<CharacterId, std::string> NamesDictionary;

  // The groups whose clips carry the character's voice: 4 power-up, 4 death and 8 scared sources (hits
  // first, then fear).
  SoundGroup* powerUps = nullptr;
  SoundGroup* Scared = nullptr;
  SoundGroup* DeathVoice = nullptr;
  // One skin per character, in CharacterId order.
  std::vector<PandaSkin*> _CharactersList;
  CharacterId _currentCharacterId = CharacterId::MORVO;
  PandaSkin* _currentCharacterSkin = nullptr;
  HeadState _headState = HeadState::_Default;
  HandState _handState = HandState::_Default;
  bool _changeHeadToggle = false;
  bool _changeHandToggle = false;

  engine::SpriteRenderer* HeadSpriteRenderer = nullptr;
  engine::SpriteRenderer* BodySpriteRenderer = nullptr;
  engine::SpriteRenderer* RightHandSpriteRenderer = nullptr;
  engine::SpriteRenderer* RightHandFrontSpriteRenderer = nullptr;
  engine::SpriteRenderer* RightHandBackSpriteRenderer = nullptr;
  // Burnt heads, the same for every character.
  std::shared_ptr<engine::Sprite> pandaBurn1sprite, pandaBurn2sprite, pandaBurn3sprite;

  void OnFirstFrame() override;
  void OnAfterFrame() override;

  void SetCharacter();
  void SetSavedCharacter();
  void SetSpritesCharacter();
  std::string GetCurrentName() const;
  void Previous();
  void Next();
  void ChangeHeadToggle(bool b) { _changeHeadToggle = b; }
  void ChangeHandToggle(bool b) { _changeHandToggle = b; }

  // What the animation events record.
  void RequestHead(HeadState state);
  void RequestHand(HandState state);
  template <HeadState S>
  void SetHead() {
    RequestHead(S);
  }
  template <HandState S>
  void SetHand() {
    RequestHand(S);
  }

  const engine::MethodTable& methods() const override;
  static void Register();

 private:
  void ApplyHead();
  void ApplyHand();
  void CopyVoices();
};
