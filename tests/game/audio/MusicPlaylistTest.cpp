/*
 * Checks which music clip follows which, when it starts, and how pausing, fading and stopping
 * affect the chain. The score table is tested directly through NextClipIndex; the other tests run
 * a SoundTestScene in frames of a hundredth of a second and compare the clip starts in its log.
 * Clips last one second unless a test asks for another length, and the next one starts 0.08 s
 * before the end, hence every 0.92 s. The score, the time scale and the game-ended flag are static
 * state that the tests set themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/audio/MusicPlaylist.h"
#include "game/frame/GameBehaviour.h"
#include "game/score/ScoreManager.h"
#include "tests/game/audio/SoundTestScene.h"

namespace {

using sound_test::SoundTestScene;

constexpr float kFrame = 1.0f / 100;

// Turns indices into the names the log records, so {0, 7} stands for "music_0", "music_7".
std::vector<std::string> Clips(std::initializer_list<int> indices) {
  std::vector<std::string> names;
  for (int i : indices) names.push_back("music_" + std::to_string(i));
  return names;
}

TEST(MusicPlaylistTest, NextClipFollowsTheScoreTable) {
  struct Case {
    int current, score, next;
  };
  const Case cases[] = {
      {0, 0, 1},   {4, 0, 5},   {9, 0, 0},   {9, 98, 0},    // the low-score playlist wraps
      {4, 99, 4},  {9, 99, 9},                              // at 99 the same clip again
      {0, 100, 7}, {4, 150, 7}, {7, 150, 7}, {9, 298, 7},   // one fixed clip
      {4, 299, 4}, {7, 299, 7},                             // at 299 the same clip again
      {7, 300, 8}, {8, 300, 9}, {9, 300, 9}, {0, 5000, 1},  // climbs to the tenth and stays there
  };
  // The last argument is the number of clips, so index 9 is the tenth. The cases sit on both sides
  // of each limit: from clip 4, a score of 98 or less moves on, 99 repeats 4 and 100 jumps to 7.
  for (const Case& c : cases)
    EXPECT_EQ(MusicPlaylist::NextClipIndex(c.current, c.score, 10), c.next)
        << "clip " << c.current << " at score " << c.score;
}

TEST(MusicPlaylistTest, LowScorePlaylistChainsEveryClipInTurnAndWraps) {
  SoundTestScene scene;
  scene.manager->StartMusic();
  scene.Run(10.5f, kFrame);  // a clip starts every 0.92 s
  // The twelfth start falls at 11 * 0.92 = 10.12 s and the thirteenth would come at 11.04 s, after
  // the run.
  EXPECT_EQ(scene.log.Starts(), Clips({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST(MusicPlaylistTest, NextClipStartsEightHundredthsBeforeTheCurrentEnds) {
  SoundTestScene scene;
  scene.manager->StartMusic();
  SoundSource& first = scene.Music(0);
  SoundSource& second = scene.Music(1);
  scene.Run(0.91f, kFrame);
  EXPECT_FALSE(second.isPlaying());
  scene.Run(0.02f, kFrame);
  EXPECT_TRUE(second.isPlaying());
  EXPECT_TRUE(first.isPlaying());  // the overlap
  EXPECT_FLOAT_EQ(second.volume(), 0.8f);
  scene.Run(0.1f, kFrame);
  EXPECT_FALSE(first.isPlaying());
}

TEST(MusicPlaylistTest, MidScoreRepeatsClipSevenThenTheHighScoreClimbsToTheTenth) {
  SoundTestScene scene;
  ScoreManager::Score = 150;
  scene.manager->StartMusic();
  scene.Run(2.5f, kFrame);
  // Each clip's successor is picked as the clip starts. At 2.5 s the third clip, begun at 1.84 s,
  // has already picked another 7 for 2.76 s, so the new score first shows in the start at 3.68 s.
  ScoreManager::Score = 300;
  scene.Run(3.5f, kFrame);
  // Clip 0 was chosen before the score counted; 7 while at 150 (the last 7 chosen just before 300),
  // then 8, 9, 9.
  EXPECT_EQ(scene.log.Starts(), Clips({0, 7, 7, 7, 8, 9, 9}));
}

TEST(MusicPlaylistTest, StopMusicCancelsTheChainAndKeepsTheIndex) {
  SoundTestScene scene;
  scene.manager->StartMusic();
  scene.Run(2.5f, kFrame);  // clip 2 plays, clip 3 is chosen
  scene.manager->StopMusic();
  EXPECT_EQ(scene.manager->playlist.currentMusicClip, nullptr);
  // The index names the clip due next, not the one that was playing.
  EXPECT_EQ(scene.manager->playlist.currentClipIdx, 3);
  EXPECT_FALSE(scene.Music(2).isPlaying());
  scene.log.events.clear();
  // Clip 3 was due at 2.76 s, well within this stretch, so an empty log proves the pending start
  // was cancelled.
  scene.Run(3.0f, kFrame);
  EXPECT_TRUE(scene.log.Starts().empty());
  // Pause, resume and fades have nothing to act on.
  scene.manager->PauseMusic();
  scene.manager->ResumeMusic();
  scene.manager->StartCoroutine(scene.manager->FadeOutMusicCoroutine());
  EXPECT_TRUE(scene.log.events.empty());
  // The next run starts with the clip chosen to follow.
  scene.manager->StartMusic();
  EXPECT_EQ(scene.log.Starts(), Clips({3}));
}

TEST(MusicPlaylistTest, StartMusicWhilePlayingChangesNothing) {
  SoundTestScene scene;
  scene.manager->StartMusic();
  scene.Run(0.5f, kFrame);
  scene.manager->StartMusic();
  scene.Run(1.0f, kFrame);
  // A restart at 0.5 s would have added an entry to the log; the chain keeps its own timing and
  // starts clip 1 at 0.92 s.
  EXPECT_EQ(scene.log.Starts(), Clips({0, 1}));
}

// Muting leaves the chain running, and resuming must not bring the volume back up.
TEST(MusicPlaylistTest, WithMusicOffClipsChainAtVolumeZero) {
  SoundTestScene scene({.useMusic = false});
  scene.manager->StartMusic();
  scene.Run(1.5f, kFrame);
  EXPECT_EQ(scene.log.Starts(), Clips({0, 1}));
  SoundSource* current = scene.manager->playlist.currentMusicClip;
  EXPECT_EQ(current->volume(), 0);
  scene.manager->PauseMusic();
  scene.manager->ResumeMusic();
  EXPECT_EQ(current->volume(), 0);
  EXPECT_TRUE(current->isPlaying());
}

TEST(MusicPlaylistTest, PausedMusicWaitsWithTheGameClockAndResumesWhereItWas) {
  SoundTestScene scene;
  scene.manager->StartMusic();
  scene.Run(0.5f, kFrame);
  scene.manager->PauseMusic();
  // PauseMusic holds the clip, and the stopped game clock holds the wait for the next one. Half a
  // second of that wait has passed, so clip 1 comes 0.42 s after the clock runs again.
  engine::Time::setTimeScale(0);
  scene.Run(3.0f, kFrame);
  EXPECT_EQ(scene.log.Starts(), Clips({0}));
  engine::Time::setTimeScale(1);
  scene.manager->ResumeMusic();
  SoundSource& first = scene.Music(0);
  EXPECT_TRUE(first.isPlaying());
  EXPECT_NEAR(first.time(), 0.5f, 0.02f);
  scene.Run(0.5f, kFrame);
  EXPECT_EQ(scene.log.Starts(), Clips({0, 1}));
}

TEST(MusicPlaylistTest, MusicFadesRunAtFadeRateOnGameTimeAndResumeKeepsTheFadedVolume) {
  // A 30 s clip keeps the chain from changing the source in the middle of a fade.
  SoundTestScene scene({.musicLength = 30});
  MusicPlaylist& playlist = scene.manager->playlist;
  scene.manager->StartMusic();
  scene.Frame(kFrame);
  scene.manager->StartCoroutine(scene.manager->FadeOutMusicCoroutine());
  EXPECT_TRUE(playlist.fadingMusic);
  scene.Run(0.6f, kFrame);
  SoundSource& music = *playlist.currentMusicClip;
  EXPECT_NEAR(music.volume(), 0.5f, 0.01f);  // 0.8 less 0.5 a second
  engine::Time::setTimeScale(0);
  scene.Run(2.0f, kFrame);
  EXPECT_NEAR(music.volume(), 0.5f, 0.01f);
  engine::Time::setTimeScale(1);
  // The remaining 0.5 takes one second at this rate, so the volume has reached 0 with time to
  // spare. The fading flag stays set after a fade out, which is why resuming below returns to the
  // faded volume and not to 0.8.
  scene.Run(1.5f, kFrame);
  EXPECT_EQ(music.volume(), 0);
  EXPECT_TRUE(playlist.fadingMusic);

  scene.manager->PauseMusic();
  scene.manager->ResumeMusic();
  EXPECT_EQ(music.volume(), playlist.fadeCurrentVolume);

  scene.manager->StartCoroutine(scene.manager->FadeInMusicCoroutine());
  scene.Run(1.0f, kFrame);
  EXPECT_NEAR(music.volume(), 0.5f, 0.01f);
  EXPECT_TRUE(playlist.fadingMusic);
  scene.Run(1.0f, kFrame);
  // The last fade step may overshoot 0.8; the resume that follows, with the flag cleared, sets it
  // exactly.
  EXPECT_GE(music.volume(), 0.8f);
  EXPECT_FALSE(playlist.fadingMusic);
  scene.manager->ResumeMusic();
  EXPECT_FLOAT_EQ(music.volume(), 0.8f);
}

TEST(MusicPlaylistTest, MusicFadeEndsWhenTheRunEndsAndDoesNothingWithMusicOff) {
  SoundTestScene scene({.musicLength = 30});
  scene.manager->StartMusic();
  scene.Frame(kFrame);
  scene.manager->StartCoroutine(scene.manager->FadeOutMusicCoroutine());
  scene.Run(0.2f, kFrame);
  GameBehaviour::sGameEnded = true;
  const float reached = scene.manager->playlist.currentMusicClip->volume();
  scene.Run(1.0f, kFrame);
  // The volume stays where the fade had brought it: ending the run neither completes nor undoes
  // it.
  EXPECT_EQ(scene.manager->playlist.currentMusicClip->volume(), reached);

  SoundTestScene off({.useMusic = false, .musicLength = 30});
  off.manager->StartMusic();
  off.manager->StartCoroutine(off.manager->FadeOutMusicCoroutine());
  EXPECT_FALSE(off.manager->playlist.fadingMusic);
}

TEST(MusicPlaylistTest, AShortPlaylistPlaysItsLastClipInsteadOfFailing) {
  SoundTestScene scene({.musicClips = 3});
  ScoreManager::Score = 150;
  scene.manager->StartMusic();
  scene.Run(2.5f, kFrame);
  // The table asks for clip 7 at this score, and with three clips the index is held to the last,
  // 2.
  EXPECT_EQ(scene.log.Starts(), Clips({0, 2, 2}));

  SoundTestScene empty({.musicClips = 0});
  empty.manager->StartMusic();
  empty.Run(1.0f, kFrame);
  EXPECT_TRUE(empty.log.Starts().empty());
}

}  // namespace
