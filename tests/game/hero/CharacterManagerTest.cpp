/*
 * Checks how a CharacterManager changes the panda's sprites and voices. Head and hand states are
 * requested by method name and show up once the scene has run a frame, whereas Next, Previous and
 * SetCharacter take effect within the call. The fixture reads the results from the sprite
 * renderers and sound groups, by sprite name and clip file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundGroup.h"
#include "game/audio/SoundSource.h"
#include "game/hero/CharacterManager.h"
#include "game/hero/PandaSkin.h"
#include "tests/game/hero/HeroTestScene.h"

namespace hero_test {
namespace {

class CharacterManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use manager_
    // without checking it.
    ASSERT_NE(scene_.panda, nullptr);
    manager_ = scene_.panda->gameObject().GetComponent<CharacterManager>();
    ASSERT_NE(manager_, nullptr);
    // Only the test asks for head and hand states.
    scene_.panda->anim->setEnabled(false);
    scene_.tree->setEnabled(false);
  }

  std::string Sprite(engine::SpriteRenderer* renderer) const {
    // A missing renderer and a missing sprite both give "", so they show up as a failed comparison
    // and not as a crash.
    return renderer && renderer->sprite ? renderer->sprite->name() : "";
  }
  // CallMethod looks the method up by its name, so a misspelt one fails here at run time. The
  // ASSERT leaves only this helper, and the calling test goes on.
  void Ask(const char* method) { ASSERT_TRUE(manager_->CallMethod(method)) << method; }

  // A group of `count` sources with clips named after the group.
  SoundGroup& MakeGroup(const std::string& name, int count) {
    engine::GameObject& object = scene_.world.CreateObject(name);
    for (int i = 0; i < count; ++i)
      object.AddComponent<SoundSource>().setClipFile(name + "_" + std::to_string(i) + ".wav");
    // Added last, when its sources are already on the object. The tests do not fill clips
    // themselves, so the group has to collect the sources on its own.
    return object.AddComponent<SoundGroup>();
  }

  HeroTestScene scene_;
  CharacterManager* manager_ = nullptr;
};

TEST_F(CharacterManagerTest, OnlyTheLastStateAskedForInAFrameIsShown) {
  Ask("SetScared");
  Ask("SetAngry");
  EXPECT_EQ(Sprite(manager_->HeadSpriteRenderer), "panda_head_default") << "applied after the frame's work";
  scene_.Frame();
  EXPECT_EQ(Sprite(manager_->HeadSpriteRenderer), "panda_head_angry");
  // The toggle marks a head change that is still waiting, and it is cleared once the frame has
  // applied the change.
  EXPECT_FALSE(manager_->_changeHeadToggle);
}

TEST_F(CharacterManagerTest, HeadAndHandStatesFindTheirSprites) {
  struct Case {
    const char* method;
    // A pointer to member lets each row name the renderer to read, whichever manager object is
    // used.
    engine::SpriteRenderer* CharacterManager::*renderer;
    const char* sprite;
  };
  // The four yay states are split over two renderers: 1 and 4 appear on the front right hand, 2
  // and 3 on the back one. Each row reads its own renderer only, so what the others show at that
  // moment is not checked.
  const Case cases[] = {
      {"SetScared", &CharacterManager::HeadSpriteRenderer, "panda_head_scared"},
      {"SetPandaBurn2", &CharacterManager::HeadSpriteRenderer, "panda_head_burn_2"},
      {"SetPandaDeath_4_3", &CharacterManager::HeadSpriteRenderer, "panda_head_death_4_3"},
      {"SetPandaYay1", &CharacterManager::RightHandFrontSpriteRenderer, "panda_yay_1"},
      {"SetPandaYay2", &CharacterManager::RightHandBackSpriteRenderer, "panda_yay_2"},
      {"SetPandaYay3", &CharacterManager::RightHandBackSpriteRenderer, "panda_yay_3"},
      {"SetPandaYay4", &CharacterManager::RightHandFrontSpriteRenderer, "panda_yay_4"},
      {"SetHandDefault", &CharacterManager::RightHandSpriteRenderer, "panda_hand"},
      {"SetHeadDefault", &CharacterManager::HeadSpriteRenderer, "panda_head_default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Ask(c.method);
    scene_.Frame();
    EXPECT_EQ(Sprite(manager_->*c.renderer), c.sprite);
  }
  // A hand state without a sprite changes nothing.
  manager_->RequestHand(HandState::_RightHand);
  scene_.Frame();
  EXPECT_EQ(Sprite(manager_->RightHandSpriteRenderer), "panda_hand");
}

TEST_F(CharacterManagerTest, CharactersWrapRoundAndAMissingSkinKeepsTheLook) {
  // MECHA is the last character and MORVO the first, so Next and Previous each cross the end of
  // the range once.
  manager_->_currentCharacterId = CharacterId::MECHA;
  manager_->Next();
  EXPECT_EQ(manager_->_currentCharacterId, CharacterId::MORVO);
  EXPECT_EQ(manager_->GetCurrentName(), "Morvo Zunkaroo");
  manager_->Previous();
  EXPECT_EQ(manager_->_currentCharacterId, CharacterId::MECHA);
  EXPECT_EQ(manager_->GetCurrentName(), "Mecha Zunkaroo");
  // The scene has Morvo's skin only: the others keep it.
  EXPECT_EQ(manager_->_currentCharacterSkin, manager_->_CharactersList.front());
  EXPECT_EQ(Sprite(manager_->BodySpriteRenderer), "panda_body");
}

TEST_F(CharacterManagerTest, ChangingCharacterSwapsVoicesAndDefaultSprites) {
  // Eight sources, because this group serves two lists: the first four take the skin's _hits and
  // the next four its _fear. The death group has four, one for each _deathV clip.
  SoundGroup& scared = MakeGroup("scared", 8);
  SoundGroup& death = MakeGroup("death", 4);
  manager_->Scared = &scared;
  manager_->DeathVoice = &death;
  // A second character whose skin borrows the burnt heads and has its own voice.
  PandaSkin& morvo = *manager_->_CharactersList.front();
  PandaSkin& dovu = scene_.world.CreateObject("DovuSkin").AddComponent<PandaSkin>();
  dovu.Head = morvo.Head;
  // Default is the sprite that SetCharacter puts on the head. The sprites borrowed here and below
  // belong to other states, so their names show which field each renderer was filled from.
  dovu.Default = manager_->pandaBurn1sprite;
  dovu.Body = morvo.PandaYay1;
  dovu.RightHand = morvo.PandaYay2;
  dovu._hits = {"h0.wav", "h1.wav", "h2.wav", "h3.wav"};
  dovu._fear = {"f0.wav", "f1.wav", "f2.wav", "f3.wav"};
  dovu._deathV = {"d0.wav", "d1.wav", "d2.wav", "d3.wav"};
  manager_->_CharactersList = {&morvo, &dovu};

  manager_->_currentCharacterId = CharacterId::DOVU;
  manager_->SetCharacter();
  std::vector<std::string> clips;
  // Read in group order, because the position decides whether a source got a hit or a fear clip.
  for (SoundSource* s : scared.clips) clips.push_back(s->clipFile());
  EXPECT_EQ(clips,
            (std::vector<std::string>{"h0.wav", "h1.wav", "h2.wav", "h3.wav", "f0.wav", "f1.wav", "f2.wav", "f3.wav"}));
  EXPECT_EQ(death.clips[3]->clipFile(), "d3.wav");
  EXPECT_EQ(Sprite(manager_->HeadSpriteRenderer), "panda_head_burn_1");
  EXPECT_EQ(Sprite(manager_->BodySpriteRenderer), "panda_yay_1");
  EXPECT_EQ(Sprite(manager_->RightHandSpriteRenderer), "panda_yay_2");

  // Morvo's skin has no voices of its own: the groups keep what they have.
  manager_->_currentCharacterId = CharacterId::MORVO;
  manager_->SetCharacter();
  // Switching back is not symmetrical: the sprites return to Morvo's own, while the clips are
  // still those that Dovu's skin brought in.
  EXPECT_EQ(scared.clips[0]->clipFile(), "h0.wav");
  EXPECT_EQ(Sprite(manager_->HeadSpriteRenderer), "panda_head_default");
  EXPECT_EQ(Sprite(manager_->BodySpriteRenderer), "panda_body");
}

}  // namespace
}  // namespace hero_test
