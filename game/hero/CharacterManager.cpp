/*
 * Puts the current character's sprites and voice clips onto the hero. Choosing a character, from
 * the save or by stepping, ends in SetCharacter, which picks the skin, copies its clips into the
 * sound groups and sets the default sprites at once. Head and hand changes take a slower path: a
 * request stores the state and raises a toggle, and OnAfterFrame applies it and lowers the toggle.
 * Both paths draw on _currentCharacterSkin, so it has to be set before a skin's sprite can be
 * shown.
 */
#include "game/hero/CharacterManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundGroup.h"
#include "game/frame/catchUtil.h"
#include "game/hero/PandaSkin.h"
#include "progression/save/SaveManager.h"

const std::map<CharacterId, std::string> CharacterManager::NamesDictionary = {
    {CharacterId::MORVO, "Morvo Zunkaroo"}, {CharacterId::DOVU, "Vare Zunkaroo"},
    {CharacterId::ZOVOZ, "Reziz Vovez"},    {CharacterId::DEDEDU, "De Dedu"},
    {CharacterId::RIDIVAZI, "Ridivazi"},    {CharacterId::MECHA, "Mecha Zunkaroo"},
};

namespace {

constexpr int kCharacterCount = static_cast<int>(CharacterId::CHARACTER_COUNT);
constexpr size_t kVoicesPerGroup = 4;

// Copies up to four clips of a skin's list into a group's sources from `first` on.
void CopyClips(const std::vector<std::string>& clips, SoundGroup* group, size_t first, const char* what) {
  if (clips.empty() || !group) return;
  // The highest source count needed: 6 clips from source 4 on count as 4, so 8 are wanted.
  const size_t wanted = first + std::min(clips.size(), kVoicesPerGroup);
  // A short group is only reported; the loop below still fills the sources it has.
  if (group->clips.size() < wanted)
    engine::Log::Warning(std::string("CharacterManager@SetCharacter: the ") + what + " group has " +
                         std::to_string(group->clips.size()) + " sources, " + std::to_string(wanted) + " wanted");
  // Stops at four clips, at the end of the skin's list or at the end of the group. With 3 clips,
  // first 4 and 6 sources, sources 4 and 5 are filled and the third clip is left out.
  for (size_t k = 0; k < kVoicesPerGroup && k < clips.size() && first + k < group->clips.size(); ++k)
    if (SoundSource* source = group->clips[first + k]) source->setClipFile(clips[k]);
}

}  // namespace

void CharacterManager::OnFirstFrame() {
  // Without a SaveManager the id already in the field is used.
  if (SaveManager::Instance) _currentCharacterId = SaveManager::Instance->GetCurrentCharacter();
  SetCharacter();
  // SetCharacter has just set the default sprites, so requests recorded before this point are
  // dropped rather than applied over them.
  _changeHeadToggle = false;
  _changeHandToggle = false;
  _headState = HeadState::_Default;
}

void CharacterManager::SetCharacter() {
  const int index = static_cast<int>(_currentCharacterId);
  // The index is checked before the list is read, and an empty slot counts as no skin.
  if (index < 0 || index >= static_cast<int>(_CharactersList.size()) || !_CharactersList[static_cast<size_t>(index)]) {
    engine::Log::Warning("CharacterManager@SetCharacter: no skin for character " + std::to_string(index));
    // A skin already worn is kept; the first in the list is taken only when there is none. The id
    // stays as chosen, so Next and Previous can step on past a character without a skin.
    if (!_currentCharacterSkin && !_CharactersList.empty()) _currentCharacterSkin = _CharactersList.front();
  } else {
    _currentCharacterSkin = _CharactersList[static_cast<size_t>(index)];
  }
  // Both calls return at once when there is still no skin.
  CopyVoices();
  SetSpritesCharacter();
}

void CharacterManager::CopyVoices() {
  if (!_currentCharacterSkin) return;
  const PandaSkin& skin = *_currentCharacterSkin;
  CopyClips(skin._powerUps, powerUps, 0, "power-up");
  CopyClips(skin._deathV, DeathVoice, 0, "death voice");
  // Hits go to sources 0 to 3 and fear to 4 to 7 of the same group, so changing kVoicesPerGroup
  // moves the fear clips too.
  CopyClips(skin._hits, Scared, 0, "scared");
  CopyClips(skin._fear, Scared, kVoicesPerGroup, "scared");
}

void CharacterManager::SetSavedCharacter() {
  // Next and Previous change the id held here without saving it; this goes back to the saved one.
  if (SaveManager::Instance) _currentCharacterId = SaveManager::Instance->GetCurrentCharacter();
  SetCharacter();
}

void CharacterManager::SetSpritesCharacter() {
  if (!_currentCharacterSkin) return;
  // Written directly, not through the toggles, so a request still pending this frame is applied on
  // top in OnAfterFrame.
  _currentCharacterSkin->SetSprite(HeadState::_Default);
  _currentCharacterSkin->SetDefaultSpriteBody(BodySpriteRenderer);
  _currentCharacterSkin->SetDefaultSpriteHands(RightHandSpriteRenderer);
}

std::string CharacterManager::GetCurrentName() const {
  auto it = NamesDictionary.find(_currentCharacterId);
  // An id without an entry gives an empty name.
  return it != NamesDictionary.end() ? it->second : std::string();
}

void CharacterManager::Previous() {
  const int id = static_cast<int>(_currentCharacterId);
  // Adding the count keeps the left side of % from going negative. With six characters, id 0 gives
  // (0 + 6 - 1) % 6 = 5, the last one; plain 0 - 1 would give -1.
  _currentCharacterId = static_cast<CharacterId>((id + kCharacterCount - 1) % kCharacterCount);
  SetCharacter();
}

void CharacterManager::Next() {
  const int id = static_cast<int>(_currentCharacterId);
  // The last id wraps to 0.
  _currentCharacterId = static_cast<CharacterId>((id + 1) % kCharacterCount);
  SetCharacter();
}

void CharacterManager::RequestHead(HeadState state) {
  // A later request in the same frame overwrites this one, so the sprite changes at most once per
  // frame through this path.
  _headState = state;
  _changeHeadToggle = true;
}

void CharacterManager::RequestHand(HandState state) {
  // Head and hand have separate states and toggles, so asking for one leaves the other alone.
  _handState = state;
  _changeHandToggle = true;
}

void CharacterManager::OnAfterFrame() {
  // Applied once per request, not every frame. The state outlives its toggle, so
  // ChangeHeadToggle(true) alone applies the last head state again.
  if (_changeHeadToggle) ApplyHead();
  _changeHeadToggle = false;
  if (_changeHandToggle) ApplyHand();
  _changeHandToggle = false;
}

void CharacterManager::ApplyHead() {
  // Points at the chosen member instead of copying it, so null means "not a burnt state". A burnt
  // state whose sprite is empty still counts as burnt and does not fall through to the skin.
  const std::shared_ptr<engine::Sprite>* burnt = nullptr;
  switch (_headState) {
    case HeadState::_PandaBurn1:
      burnt = &pandaBurn1sprite;
      break;
    case HeadState::_PandaBurn2:
      burnt = &pandaBurn2sprite;
      break;
    case HeadState::_PandaBurn3:
      burnt = &pandaBurn3sprite;
      break;
    default:
      break;
  }
  if (burnt) {
    if (HeadSpriteRenderer) HeadSpriteRenderer->sprite = *burnt;
    return;
  }
  // Also logged when there is no skin at all; the head then keeps its sprite.
  if (!_currentCharacterSkin || !_currentCharacterSkin->SetSprite(_headState))
    common::catchUtil::log("Head state not defined");
}

void CharacterManager::ApplyHand() {
  if (!_currentCharacterSkin) return;
  const PandaSkin& skin = *_currentCharacterSkin;
  // The yay poses are split over two renderers: 1 and 4 go to the front hand, 2 and 3 to the back
  // one. The default pose has a third renderer of its own.
  switch (_handState) {
    case HandState::_Default:
      skin.SetDefaultSpriteHands(RightHandSpriteRenderer);
      return;
    case HandState::_PandaYay1:
    case HandState::_PandaYay4:
      skin.SetSpritePandaYay(_handState, RightHandFrontSpriteRenderer);
      return;
    case HandState::_PandaYay2:
    case HandState::_PandaYay3:
      skin.SetSpritePandaYay(_handState, RightHandBackSpriteRenderer);
      return;
    // _RightHand ends here.
    default:
      common::catchUtil::log("Hand state not defined");
      return;
  }
}

const engine::MethodTable& CharacterManager::methods() const {
  using C = CharacterManager;
  using H = HeadState;
  // Built once on the first call and shared by all instances. It starts from the base class's
  // table, so names known there stay callable. The templates turn each state into a method without
  // arguments; a new state needs its own line here before a clip can ask for it by name.
  static const engine::MethodTable table = engine::MethodTable(&Component::methods())
                                               .Add("SetHeadDefault", &C::SetHead<H::_Default>)
                                               .Add("SetSmugBlink", &C::SetHead<H::_SmugBlink>)
                                               .Add("SetSmugRight", &C::SetHead<H::_SmugRight>)
                                               .Add("SetSmugLeft", &C::SetHead<H::_SmugLeft>)
                                               .Add("SetSmugCenter", &C::SetHead<H::_SmugCenter>)
                                               .Add("SetPullingLeft", &C::SetHead<H::_PullingLeft>)
                                               .Add("SetPullingRight", &C::SetHead<H::_PullingRight>)
                                               .Add("SetLeft", &C::SetHead<H::_Left>)
                                               .Add("SetRight", &C::SetHead<H::_Right>)
                                               .Add("SetAngry", &C::SetHead<H::_Angry>)
                                               .Add("SetLeftFast", &C::SetHead<H::_LeftFast>)
                                               .Add("SetRightFast", &C::SetHead<H::_RightFast>)
                                               .Add("SetScared2Right", &C::SetHead<H::_Scared2Right>)
                                               .Add("SetScared2Left", &C::SetHead<H::_Scared2Left>)
                                               .Add("SetScared", &C::SetHead<H::_Scared>)
                                               .Add("SetBlink", &C::SetHead<H::_Blink>)
                                               .Add("SetPandaDeath_4", &C::SetHead<H::_PandaDeath_4>)
                                               .Add("SetPandaDeath_4_2", &C::SetHead<H::_PandaDeath_4_2>)
                                               .Add("SetPandaDeath_4_3", &C::SetHead<H::_PandaDeath_4_3>)
                                               .Add("SetPandaBurn1", &C::SetHead<H::_PandaBurn1>)
                                               .Add("SetPandaBurn2", &C::SetHead<H::_PandaBurn2>)
                                               .Add("SetPandaBurn3", &C::SetHead<H::_PandaBurn3>)
                                               .Add("SetHandDefault", &C::SetHand<HandState::_Default>)
                                               .Add("SetPandaYay1", &C::SetHand<HandState::_PandaYay1>)
                                               .Add("SetPandaYay2", &C::SetHand<HandState::_PandaYay2>)
                                               .Add("SetPandaYay3", &C::SetHand<HandState::_PandaYay3>)
                                               .Add("SetPandaYay4", &C::SetHand<HandState::_PandaYay4>);
  return table;
}

void CharacterManager::Register() {
  // The worn skin, the two states and the toggles are left out, as they are worked out while
  // running.
  engine::ComponentRegistry::Register<CharacterManager>("CharacterManager")
      .Field("powerUps", &CharacterManager::powerUps)
      .Field("Scared", &CharacterManager::Scared)
      .Field("DeathVoice", &CharacterManager::DeathVoice)
      .Field("_CharactersList", &CharacterManager::_CharactersList)
      .Field("_currentCharacterId", &CharacterManager::_currentCharacterId)
      .Field("HeadSpriteRenderer", &CharacterManager::HeadSpriteRenderer)
      .Field("BodySpriteRenderer", &CharacterManager::BodySpriteRenderer)
      .Field("RightHandSpriteRenderer", &CharacterManager::RightHandSpriteRenderer)
      .Field("RightHandFrontSpriteRenderer", &CharacterManager::RightHandFrontSpriteRenderer)
      .Field("RightHandBackSpriteRenderer", &CharacterManager::RightHandBackSpriteRenderer)
      .Field("pandaBurn1sprite", &CharacterManager::pandaBurn1sprite)
      .Field("pandaBurn2sprite", &CharacterManager::pandaBurn2sprite)
      .Field("pandaBurn3sprite", &CharacterManager::pandaBurn3sprite);
}
