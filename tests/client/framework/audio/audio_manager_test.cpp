/*
 * Drives the audio manager with silent clips of known length and with sounds loaded by id, then
 * reads volumes, sample positions and the number of busy players. Music runs on two sources, a
 * current and a fading one, which trade places when the track changes, while effects share a fixed
 * set of players. Time moves only when a test steps frames, so a check made without a step sees
 * the immediate effect of a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "client/framework/audio/audio_components.h"
#include "client/framework/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/button.h"
#include "widgets/widget_fixture.h"

namespace Orrindel::Client::Testing {
namespace {

using AudioManagerTest = WidgetFixture;

// Clips are measured in samples at 44100 a second, so 0.1 seconds gives 4410. They are silent
// because the tests look only at timing and state.
std::shared_ptr<Platform::AudioClip> Seconds(const char* name, double seconds) {
  return Platform::AudioClip::Silence(name, static_cast<int64_t>(seconds * 44100));
}

TEST_F(AudioManagerTest, ANewTrackCrossFadesOverTheFadeTimeAndTheSameTrackIsLeftAlone) {
  auto a = Seconds("a", 10), b = Seconds("b", 10);
  audio->PlayMusic(a, 0, false);
  EXPECT_FLOAT_EQ(audio->CurrentMusicSource().Volume(), 1) << "no fade: full volume at once";
  app.Step(30);
  int64_t position = audio->CurrentMusicSource().SamplePosition();
  EXPECT_GT(position, 0);
  // A fade time is passed on purpose: asking for the track already playing must start no fade
  // either, so the volume stays at 1 and the fading source stays idle.
  audio->PlayMusic(a, 1, false);
  app.Step(1);
  EXPECT_GT(audio->CurrentMusicSource().SamplePosition(), position) << "the same track is not restarted";
  EXPECT_FLOAT_EQ(audio->CurrentMusicSource().Volume(), 1);
  EXPECT_FALSE(audio->FadingMusicSource().IsPlaying());

  audio->PlayMusic(b, 1, false);
  // Thirty frames are about half of the one-second fade, so both volumes are near 0.5. The 32 that
  // follow bring the total to 62, just past the end, where the old source stops and gives up its
  // clip.
  app.Step(30);
  EXPECT_EQ(audio->CurrentMusicSource().Clip(), b);
  EXPECT_TRUE(audio->CurrentMusicSource().Loop());
  EXPECT_TRUE(audio->FadingMusicSource().IsPlaying());
  EXPECT_NEAR(audio->CurrentMusicSource().Volume(), 0.5, 0.05);
  EXPECT_NEAR(audio->FadingMusicSource().Volume(), 0.5, 0.05);
  app.Step(32);
  EXPECT_FALSE(audio->FadingMusicSource().IsPlaying());
  EXPECT_FALSE(audio->FadingMusicSource().Clip()) << "the track faded out is let go";
  EXPECT_FLOAT_EQ(audio->CurrentMusicSource().Volume(), 1);

  audio->PlayMusic(a, 0, false);
  EXPECT_EQ(audio->CurrentMusicSource().Clip(), a);
  EXPECT_FALSE(audio->FadingMusicSource().IsPlaying()) << "fade time 0 switches at once";
  EXPECT_FALSE(audio->FadingMusicSource().Clip());
}

TEST_F(AudioManagerTest, ASyncedTrackStartsWhereTheOldOneWas) {
  audio->PlayMusic(Seconds("a", 10), 0, false);
  app.Step(60);
  int64_t position = audio->CurrentMusicSource().SamplePosition();
  audio->PlayMusic(Seconds("b", 10), 0.5f, true);
  // Read with no frame in between, so the new track must take over the position at once. The slack
  // of 2000 samples is about 45 ms.
  EXPECT_GE(audio->CurrentMusicSource().SamplePosition(), position);
  EXPECT_LT(audio->CurrentMusicSource().SamplePosition(), position + 2000);
}

TEST_F(AudioManagerTest, MusicAndSoundsByIdLoadOnALaterFrameAndBadIdsPlayNothing) {
  audio->PlayMusic("track_a", 0, false);
  EXPECT_FALSE(audio->CurrentMusicSource().IsPlaying()) << "the load completes on a later frame";
  ASSERT_TRUE(app.WaitUntil([&] { return audio->CurrentMusicSource().IsPlaying(); }, 10));
  EXPECT_NE(audio->CurrentMusicSource().Clip()->Name().find("track_a"), std::string::npos);

  // The last two ids lead to the sound that plays below as plain "long". They must play nothing,
  // which shows that an id is not followed as a path.
  for (const char* id : {"", "missing_sound", "../sounds/long", "/sounds/long"}) audio->PlaySound(id);
  app.Step(10);
  EXPECT_EQ(PlayingEffects(""), 0);
  audio->PlayMusic("../music/track_b", 0, false);
  audio->PlayMusic("no_such_track", 0, false);
  app.Step(10);
  // Neither bad id disturbs the music: the earlier track is still the current clip.
  EXPECT_NE(audio->CurrentMusicSource().Clip()->Name().find("track_a"), std::string::npos);

  audio->PlaySound("long");
  ASSERT_TRUE(app.WaitUntil([&] { return PlayingEffects("long") == 1; }, 10));
}

TEST_F(AudioManagerTest, ASeventeenthEffectIsDroppedNotQueued) {
  // Fifteen long effects and a short one fill all 16 players, so the next has nowhere to go. After
  // 20 frames, about a third of a second, only the 0.1 second clip has ended and one player is
  // free.
  for (int i = 0; i < 15; ++i) audio->PlaySound(Seconds("busy", 2));
  audio->PlaySound(Seconds("short", 0.1));
  EXPECT_EQ(PlayingEffects(""), 16);
  audio->PlaySound(Seconds("dropped", 0.1));
  EXPECT_EQ(PlayingEffects("dropped"), 0);
  app.Step(20);
  EXPECT_EQ(PlayingEffects(""), 15) << "the short one ended";
  EXPECT_EQ(PlayingEffects("dropped"), 0) << "a dropped effect does not wait for a free player";
  audio->PlaySound(Seconds("late", 0.5), 0.25f);
  EXPECT_EQ(PlayingEffects("late"), 1) << "a delayed effect holds its player while it waits";
}

TEST_F(AudioManagerTest, VolumesMapToDecibelsOnALogarithmicScale) {
  struct Case {
    float Volume, Decibels;
  };
  // The scale is 80 * log10(volume), held between -80 and 0: 0.5 gives 80 * -0.301 = -24.08, 0.1
  // gives exactly -80, anything lower stays there, and 2 is cut to 0.
  for (Case c : {Case{1, 0}, Case{0.5f, -24.082f}, Case{0.1f, -80}, Case{0.05f, -80}, Case{0, -80}, Case{2, 0}})
    EXPECT_NEAR(AudioManager::VolumeToDecibels(c.Volume), c.Decibels, 0.01) << "volume " << c.Volume;
  audio->SetMusicVolume(0.05f);
  audio->SetSoundVolume(1);
  float music = 1, sound = 1;
  ASSERT_TRUE(audio->MusicMixer().GetParameter(AudioManager::MusicVolumeParameter, music));
  ASSERT_TRUE(audio->EffectMixer().GetParameter(AudioManager::SoundVolumeParameter, sound));
  EXPECT_EQ(music, -80);
  EXPECT_EQ(sound, 0);
  // The bottom of the scale counts as silence. Plain conversion of -80 dB would leave a gain of
  // 0.0001.
  EXPECT_EQ(audio->MusicMixer().Gain(), 0);
}

TEST_F(AudioManagerTest, ASecondManagerIsReportedAndTheFirstStaysTheInstance) {
  std::vector<std::string> errors;
  // The watch must be in place before the second manager is added, since the error is logged
  // during AddComponent.
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  auto& second = scene.CreateNode("Audio2").AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Instance(), audio);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Can not have two objects with AudioManager script"), std::string::npos);
  second.PlaySound(Seconds("own pool", 1));
  EXPECT_EQ(second.EffectPlayer(0).Clip()->Name(), "own pool") << "the second still has its players";
}

TEST_F(AudioManagerTest, PlayAudioOnCreatePlaysAtEveryEnableAndAButtonClicks) {
  auto sound = app.GetAssets().LoadSound("sounds/sfx_ui_tap");
  Platform::Node& node = scene.CreateNode("Chime", canvas);
  // The node is already active, so the component is enabled inside AddComponent, before the clip
  // is assigned, and has nothing to play. Only the later off and on makes a sound.
  node.AddComponent<PlayAudioOnCreate>().audioClip = sound;
  EXPECT_EQ(PlayingEffects("sfx_ui_tap"), 0) << "the clip was set after the creation";
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(PlayingEffects("sfx_ui_tap"), 1);
  node.SetActive(false);
  node.SetActive(true);
  // No frame passes between the two enables, so the first chime is still playing and both are
  // counted.
  EXPECT_EQ(PlayingEffects("sfx_ui_tap"), 2);

  Platform::Node& buttonNode = scene.CreateNode("Button", canvas);
  buttonNode.AddComponent<Platform::UiRect>().Size = {200, 100};
  auto& button = buttonNode.AddComponent<Platform::Button>();
  buttonNode.AddComponent<ButtonClickSound>().ClickSound = app.GetAssets().LoadSound("sounds/long");
  button.Tap();
  EXPECT_EQ(PlayingEffects("long"), 1);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
