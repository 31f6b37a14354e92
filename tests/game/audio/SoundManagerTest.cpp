/*
 * Checks the sound manager's requests against a SoundTestScene: the two switches and their save
 * record, run start, pause and resume, fades, and requests that must be ignored. A typical test
 * sends requests, steps frames so that playback and fades move, then reads volumes, positions and
 * the event log. Fades follow game time while the mixer follows real time, so several tests set
 * the time scale to 0 and keep stepping to tell the two apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "tests/game/audio/SoundTestScene.h"

namespace {

using sound_test::SoundTestScene;

constexpr float kFrame = 1.0f / 32;  // a binary fraction keeps the clocks exact

TEST(SoundManagerTest, SwitchesAreReadFromTheSaveRecordOnCreation) {
  SoundTestScene scene({.useSounds = false, .useMusic = true});
  EXPECT_FALSE(scene.manager->UseEffects);
  EXPECT_TRUE(scene.manager->UseMusic);
  SoundTestScene other({.useSounds = true, .useMusic = false});
  EXPECT_TRUE(other.manager->UseEffects);
  EXPECT_FALSE(other.manager->UseMusic);
}

TEST(SoundManagerTest, SourcesAreTakenByTheirNamesInIdOrder) {
  SoundTestScene scene;
  // The index into sounds is the numeric SoundId, and the scene's Effect helper relies on that
  // order.
  ASSERT_EQ(scene.manager->sounds.size(), 29u);
  for (int id = 0; id < SOUND_ID_COUNT; ++id)
    EXPECT_EQ(scene.manager->sounds[static_cast<std::size_t>(id)]->traceName(), ToString(static_cast<SoundId>(id)));
  EXPECT_EQ(scene.manager->soundGroups.size(), 13u);
  EXPECT_EQ(scene.manager->playlist.musicClips.size(), 10u);
}

TEST(SoundManagerTest, EffectsOffDropsEveryPlayAndFadeButStopsStillAct) {
  SoundTestScene scene;
  scene.Run(1.0f);
  // Two sources are already playing when the switch goes off. The fade-out and cross-fade below
  // therefore have a source in the right state, and only the switch can be the reason they do
  // nothing.
  scene.manager->Play(SoundId::DAY_AMBIENT);
  scene.manager->Play(SoundId::BURNING_AMBIENCE_1);
  scene.Frame(kFrame);
  scene.manager->ToggleEffects();
  // Cleared after the toggle, so whatever is logged from here on comes from the requests.
  scene.log.events.clear();
  const std::vector<std::function<void(SoundManager&)>> requests = {
      [](SoundManager& m) { m.Play(SoundId::COIN); },
      [](SoundManager& m) { m.PlayEffect(m.sounds[0]); },
      [](SoundManager& m) { m.Play(SoundGroupId::GONG, 0, 0); },
      [](SoundManager& m) { m.FadeIn(SoundId::ERUPTION_FINAL_LOOP); },
      [](SoundManager& m) { m.FadeOut(SoundId::DAY_AMBIENT, false); },
      [](SoundManager& m) { m.CrossFade(SoundId::BURNING_AMBIENCE_1, SoundId::BURNING_AMBIENCE_2); },
      [](SoundManager& m) { m.ResumeEffect(SoundId::DAY_AMBIENT); },
  };
  for (const auto& request : requests) request(*scene.manager);
  scene.Run(1.0f);
  EXPECT_TRUE(scene.log.events.empty());
  // Still at full volume after a second, so the fade-out never began.
  EXPECT_FLOAT_EQ(scene.Effect(SoundId::DAY_AMBIENT).volume(), 1.0f);
  // Stopping ignores the switch, and it ends only the source it names.
  scene.manager->StopEffect(SoundId::DAY_AMBIENT);
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::DAY_AMBIENT));
  EXPECT_TRUE(scene.manager->IsPlaying(SoundId::BURNING_AMBIENCE_1));
}

TEST(SoundManagerTest, TogglesFlipTheSwitchesAndWriteThemToTheSave) {
  for (const bool effects : {true, false}) {
    SCOPED_TRACE(effects ? "effects on" : "effects off");
    SoundTestScene scene({.useSounds = effects, .useMusic = false});
    scene.manager->ToggleMusic();
    EXPECT_TRUE(scene.manager->UseMusic);
    EXPECT_TRUE(scene.save->data.useMusic);
    // Turning the music on is answered with an effect, so the effects switch decides whether it is
    // heard.
    EXPECT_EQ(scene.log.Plays("SOUND_ACTIVE"), effects ? 1 : 0);
    scene.manager->ToggleMusic();  // on to off plays nothing
    EXPECT_FALSE(scene.save->data.useMusic);
    EXPECT_EQ(scene.log.Plays("SOUND_ACTIVE"), effects ? 1 : 0);
    scene.manager->ToggleEffects();
    EXPECT_EQ(scene.manager->UseEffects, !effects);
    EXPECT_EQ(scene.save->data.useSounds, !effects);
  }
}

TEST(SoundManagerTest, RunStartStopsLeftoversButKeepsTheAmbiences) {
  SoundTestScene scene;
  // The sources are left in different states: one primed at 0.5 s without playing, the others
  // playing and then paused part of the way in.
  scene.manager->StartPausedEffect(SoundId::DAY_AMBIENT);
  scene.manager->Play(SoundId::NIGHT_AMBIENT);
  scene.manager->Play(SoundId::BURNING_AMBIENCE_2);
  scene.manager->Play(SoundId::EASTER_EGG_7);
  scene.manager->Play(SoundId::ERUPTION_FINAL_LOOP);
  scene.Frames(4, kFrame);
  scene.manager->PauseEffects();
  scene.manager->playlist.fadingMusic = true;
  scene.log.events.clear();

  scene.manager->OnGameStart();
  EXPECT_EQ(scene.log.Plays("SMOKING_ZUNKAROO"), 1);
  EXPECT_FALSE(scene.manager->playlist.fadingMusic);
  // A stopped source goes back to 0, while a paused one keeps its position, so time() tells which
  // of the two happened.
  for (SoundId stopped : {SoundId::BURNING_AMBIENCE_2, SoundId::EASTER_EGG_7, SoundId::ERUPTION_FINAL_LOOP})
    EXPECT_EQ(scene.Effect(stopped).time(), 0) << ToString(stopped);
  EXPECT_FLOAT_EQ(scene.Effect(SoundId::DAY_AMBIENT).time(), 0.5f);
  // Four frames of 1/32 s make 0.125 s, the position at which PauseEffects held it.
  EXPECT_NEAR(scene.Effect(SoundId::NIGHT_AMBIENT).time(), 4 * kFrame, 1e-3);
}

TEST(SoundManagerTest, RunStartWithMusicOffLeavesEverythingAsItIs) {
  SoundTestScene scene({.useMusic = false});
  scene.manager->Play(SoundId::EASTER_EGG_7);
  scene.Frames(4, kFrame);
  // Raised by hand, since a run start with the music on would lower it, as the test above shows.
  scene.manager->playlist.fadingMusic = true;
  scene.manager->OnGameStart();
  EXPECT_TRUE(scene.manager->IsPlaying(SoundId::EASTER_EGG_7));
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::SMOKING_ZUNKAROO));
  EXPECT_TRUE(scene.manager->playlist.fadingMusic);
}

TEST(SoundManagerTest, PrimedSourceStaysSilentUntilResumedAtHalfASecond) {
  SoundTestScene scene;
  scene.manager->StartPausedEffect(SoundId::DAY_AMBIENT);
  scene.Run(1.0f);
  SoundSource& ambient = scene.Effect(SoundId::DAY_AMBIENT);
  EXPECT_FALSE(ambient.isPlaying());
  // Priming puts the source at 0.5 s, and a second of real time does not move it.
  EXPECT_FLOAT_EQ(ambient.time(), 0.5f);
  scene.manager->ResumeEffect(SoundId::DAY_AMBIENT);
  scene.Frames(8, kFrame);
  EXPECT_TRUE(ambient.isPlaying());
  // Eight frames of 1/32 s add 0.25 s to the primed 0.5 s.
  EXPECT_NEAR(ambient.time(), 0.75f, 1e-3);
  // A source at 0 is not resumed.
  scene.manager->ResumeEffect(SoundId::NIGHT_AMBIENT);
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::NIGHT_AMBIENT));
}

TEST(SoundManagerTest, PauseHoldsTheOwnSourcesAndTheMusicUntilTheRunResumes) {
  SoundTestScene scene;
  scene.manager->StartMusic();
  scene.manager->Play(SoundId::DAY_AMBIENT);
  scene.manager->StartPausedEffect(SoundId::NIGHT_AMBIENT);
  scene.Run(1.0f);
  scene.manager->Play(SoundGroupId::GONG, 0, 0);
  scene.Frames(2, kFrame);
  // currentIdx is the clip that the play above chose, so this is the one source of the group that
  // is sounding.
  SoundSource& gong =
      *scene.Group(SoundGroupId::GONG).clips[static_cast<std::size_t>(scene.Group(SoundGroupId::GONG).currentIdx)];

  scene.world.BroadcastAppPause(true);  // the application goes to the background
  // Coming back to the foreground does not resume anything by itself; the sources stay held until
  // the resume calls further down.
  scene.world.BroadcastAppPause(false);
  engine::Time::setTimeScale(0);  // the pause screen
  // Run counts real time, so it ends even though game time stands still.
  scene.Run(1.0f);
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::DAY_AMBIENT));
  EXPECT_FALSE(scene.manager->playlist.currentMusicClip->isPlaying());
  // The effect tones last 30 s, so the gong cannot have ended by itself in this time.
  EXPECT_TRUE(gong.isPlaying());  // group clips live on their own objects

  engine::Time::setTimeScale(1);
  scene.manager->ResumeMusic();
  scene.manager->ResumeEffects();
  EXPECT_TRUE(scene.manager->IsPlaying(SoundId::DAY_AMBIENT));
  EXPECT_TRUE(scene.manager->IsPlaying(SoundId::NIGHT_AMBIENT));  // the primed one starts too
  // Resuming starts what was under way or primed, not every source the manager owns; this one was
  // never played.
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::COIN));
  EXPECT_TRUE(scene.manager->playlist.currentMusicClip->isPlaying());
}

TEST(SoundManagerTest, ResumeWithEffectsOffKeepsEffectsSilent) {
  SoundTestScene scene;
  scene.manager->Play(SoundId::DAY_AMBIENT);
  scene.Frames(2, kFrame);
  scene.manager->OnGamePause();
  // The switch goes off while the source is held, so ResumeEffects has to look at it when called
  // and not at what it was when the pause began.
  scene.manager->ToggleEffects();
  scene.manager->ResumeEffects();
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::DAY_AMBIENT));
}

// Effect fades move a tenth of fadeRate (0.05 volume a second) per second of game time.
TEST(SoundManagerTest, EffectFadeOutStandsStillAtTimeScaleZeroThenStopsAndRestoresTheVolume) {
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "pausing" : "stopping");
    SoundTestScene scene;
    SoundSource& flames = scene.Effect(SoundId::ERUPTION_FINAL_LOOP);
    // At 0.05 a second, a fade from 0.1 takes two seconds of game time, so one second leaves 0.05.
    flames.setVolume(0.1f);
    scene.manager->Play(SoundId::ERUPTION_FINAL_LOOP);
    scene.Frame(kFrame);
    scene.manager->FadeOut(SoundId::ERUPTION_FINAL_LOOP, pause);
    scene.Run(1.0f, kFrame);
    EXPECT_NEAR(flames.volume(), 0.05f, 0.003f);
    engine::Time::setTimeScale(0);
    // Five seconds of real time would be more than enough to finish the fade if it did not follow
    // game time.
    scene.Run(5.0f, kFrame);
    EXPECT_NEAR(flames.volume(), 0.05f, 0.003f);
    EXPECT_TRUE(flames.isPlaying());
    engine::Time::setTimeScale(1);
    // The remaining 0.05 needs one second; the extra 0.1 s leaves room for whole frames and
    // rounding.
    scene.Run(1.1f, kFrame);
    EXPECT_FALSE(flames.isPlaying());
    // A fade that pauses keeps the position for a later resume, and one that stops rewinds to 0.
    EXPECT_EQ(flames.time() != 0, pause);
    // The volume from before the fade comes back once the source is quiet, so that the next play
    // is not silent.
    EXPECT_FLOAT_EQ(flames.volume(), 0.1f);
  }
}

TEST(SoundManagerTest, EffectFadeInRisesToTheSourceVolume) {
  SoundTestScene scene;
  SoundSource& burning = scene.Effect(SoundId::BURNING_AMBIENCE_1);
  // The volume set before the call is the level the fade rises to from silence, so 0.05 after one
  // second is half way.
  burning.setVolume(0.1f);
  scene.manager->FadeIn(SoundId::BURNING_AMBIENCE_1);
  EXPECT_TRUE(burning.isPlaying());
  scene.Run(1.0f, kFrame);
  EXPECT_NEAR(burning.volume(), 0.05f, 0.003f);
  engine::Time::setTimeScale(0);
  scene.Run(3.0f, kFrame);
  EXPECT_NEAR(burning.volume(), 0.05f, 0.003f);
  engine::Time::setTimeScale(1);
  scene.Run(1.1f, kFrame);
  EXPECT_FLOAT_EQ(burning.volume(), 0.1f);
  EXPECT_TRUE(burning.isPlaying());
}

TEST(SoundManagerTest, CrossFadeFromHalfToFullVolumeTakesOneSecondAtTheDefaultRate) {
  SoundTestScene scene;
  SoundSource& outgoing = scene.Effect(SoundId::BURNING_AMBIENCE_1);
  SoundSource& incoming = scene.Effect(SoundId::BURNING_AMBIENCE_2);
  // The outgoing source falls by 0.5 a second, ten times the rate of a single fade, and so reaches
  // 0 in one second. The incoming one rises by 1.0 a second to its own volume of 1.
  outgoing.setVolume(0.5f);
  scene.manager->Play(SoundId::BURNING_AMBIENCE_1);
  scene.Frame(kFrame);
  scene.manager->CrossFade(SoundId::BURNING_AMBIENCE_1, SoundId::BURNING_AMBIENCE_2);
  EXPECT_TRUE(incoming.isPlaying());
  scene.Run(0.5f, kFrame);
  // The incoming source rises twice as fast as the outgoing one falls.
  EXPECT_NEAR(outgoing.volume(), 0.25f, 0.02f);
  EXPECT_NEAR(incoming.volume(), 0.5f, 0.04f);
  engine::Time::setTimeScale(0);
  scene.Run(2.0f, kFrame);
  EXPECT_NEAR(outgoing.volume(), 0.25f, 0.02f);
  EXPECT_TRUE(outgoing.isPlaying());
  engine::Time::setTimeScale(1);
  scene.Run(0.5f, kFrame);
  EXPECT_FALSE(outgoing.isPlaying());
  // The outgoing source gets back its own starting volume, not the full volume of the incoming
  // one.
  EXPECT_FLOAT_EQ(outgoing.volume(), 0.5f);
  EXPECT_FLOAT_EQ(incoming.volume(), 1.0f);
  EXPECT_TRUE(incoming.isPlaying());
}

TEST(SoundManagerTest, FadesOnASourceInTheWrongStateAreIgnored) {
  SoundTestScene scene;
  scene.manager->FadeOut(SoundId::DAY_AMBIENT, false);                     // silent
  scene.manager->CrossFade(SoundId::DAY_AMBIENT, SoundId::NIGHT_AMBIENT);  // silent
  EXPECT_FALSE(scene.manager->IsPlaying(SoundId::NIGHT_AMBIENT));
  scene.manager->Play(SoundId::DAY_AMBIENT);
  scene.Frame(kFrame);
  // A volume of 0.7 gives away a fade that did start: a fade-in begun again from silence would
  // stand near 0.05 after the second below.
  scene.Effect(SoundId::DAY_AMBIENT).setVolume(0.7f);
  scene.manager->FadeIn(SoundId::DAY_AMBIENT);  // already playing
  scene.manager->CrossFade(SoundId::DAY_AMBIENT, SoundId::DAY_AMBIENT);
  scene.Run(1.0f, kFrame);
  EXPECT_FLOAT_EQ(scene.Effect(SoundId::DAY_AMBIENT).volume(), 0.7f);
  EXPECT_TRUE(scene.manager->IsPlaying(SoundId::DAY_AMBIENT));
}

TEST(SoundManagerTest, PlayRandomSoundAvoidsTheGivenIndex) {
  SoundTestScene scene;
  std::vector<SoundSource*> list{scene.manager->sounds[0], scene.manager->sounds[1]};
  // With index 0 ruled out, a list of two leaves only 1, so the result is the same in each round
  // whatever is drawn.
  for (int round = 0; round < 20; ++round) EXPECT_EQ(scene.manager->PlayRandomSound(list, 0), 1);
  // A list of one has nothing else to offer, so the index to avoid is played after all.
  EXPECT_EQ(scene.manager->PlayRandomSound({scene.manager->sounds[0]}, 0), 0);
  // An empty list plays nothing and gives -1.
  EXPECT_EQ(scene.manager->PlayRandomSound({}, 0), -1);
}

TEST(SoundManagerTest, BadIdsAreIgnored) {
  SoundTestScene scene;
  // The valid ids are 0 to 28 for sounds and 0 to 12 for groups, so 29 and 13 are the first ones
  // past the end, and -1 lies just before the start.
  scene.manager->Play(static_cast<SoundId>(29));
  scene.manager->Play(static_cast<SoundId>(-1));
  scene.manager->Play(static_cast<SoundGroupId>(13), 0, 0);
  scene.manager->FadeIn(static_cast<SoundId>(40));
  EXPECT_FALSE(scene.manager->IsPlaying(static_cast<SoundId>(99)));
  EXPECT_TRUE(scene.log.events.empty());
}

}  // namespace
