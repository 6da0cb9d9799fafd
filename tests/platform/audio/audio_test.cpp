#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/error.h"
#include "platform/audio/audio_player.h"
#include "platform/audio/audio_system.h"

namespace Orrindel::Platform {
namespace {

// Every case runs as if the machine had no sound device: a driver that does not exist is asked for first.
struct NoDeviceFixture : ::testing::Test {
  NoDeviceFixture() : system(AudioSystem::Instance()) {
    system.Close();
    opened = system.Open("no-such-driver");
  }
  AudioSystem& system;
  bool opened;
  std::shared_ptr<AudioClip> second = AudioClip::Silence("one_second", 44100);
};

TEST_F(NoDeviceFixture, WithoutADevicePlayersKeepTheirTimeInSilence) {
  EXPECT_FALSE(opened);
  EXPECT_TRUE(system.Silent());
  AudioPlayer player;
  player.SetClip(second);
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  system.Update(0.5);
  EXPECT_EQ(player.SamplePosition(), 22050);
  EXPECT_TRUE(player.IsPlaying());
  system.Update(0.6);
  EXPECT_FALSE(player.IsPlaying());  // a one-shot ends with its clip
}

TEST_F(NoDeviceFixture, LoopsWrapAndStopEnds) {
  AudioPlayer player;
  player.SetClip(second);
  player.SetLoop(true);
  player.Play();
  system.Update(2.25);
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(player.SamplePosition(), 11025);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(NoDeviceFixture, DelayedStartsCountAsPlayingWhileTheyWait) {
  AudioPlayer player;
  player.SetClip(second);
  player.PlayDelayed(0.5);
  EXPECT_TRUE(player.IsPlaying());
  system.Update(0.4);
  EXPECT_EQ(player.SamplePosition(), 0);
  system.Update(0.2);  // starts at this update
  system.Update(0.5);
  EXPECT_EQ(player.SamplePosition(), 22050);
  system.Update(0.6);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(NoDeviceFixture, ASamplePositionCarriesToTheNextStartOrJumpsWhilePlaying) {
  AudioPlayer a, b;
  a.SetClip(second);
  a.SetLoop(true);
  a.Play();
  system.Update(0.25);
  b.SetClip(second);
  b.SetSamplePosition(a.SamplePosition());  // a music track that takes over where another is
  b.Play();
  EXPECT_EQ(b.SamplePosition(), 11025);
  b.SetSamplePosition(0);
  EXPECT_EQ(b.SamplePosition(), 0);
  EXPECT_TRUE(b.IsPlaying());
  a.SetClip(second);  // the same clip again changes nothing
  EXPECT_TRUE(a.IsPlaying());
  a.SetClip(AudioClip::Silence("other", 10));
  EXPECT_FALSE(a.IsPlaying());
  AudioPlayer empty;
  empty.Play();
  EXPECT_FALSE(empty.IsPlaying());
}

TEST(MixerGroupTest, ParametersInDecibelsMultiplyToAGain) {
  MixerGroup music("music");
  EXPECT_FLOAT_EQ(music.Gain(), 1);
  music.SetParameter("musicVolume", 0);
  EXPECT_FLOAT_EQ(music.Gain(), 1);
  music.SetParameter("musicVolume", -20);
  EXPECT_NEAR(music.Gain(), 0.1f, 1e-6);
  music.SetParameter("duck", -6.0206f);
  EXPECT_NEAR(music.Gain(), 0.05f, 1e-4);
  music.SetParameter("musicVolume", -80);
  EXPECT_FLOAT_EQ(music.Gain(), 0);
  float value = 0;
  EXPECT_TRUE(music.GetParameter("musicVolume", value));
  // The program's groups are found by name and stay.
  MixerGroup& shared = AudioSystem::Instance().Group("music");
  shared.SetParameter("musicVolume", -12);
  EXPECT_EQ(&AudioSystem::Instance().Group("music"), &shared);
  EXPECT_NE(&AudioSystem::Instance().Group("effects"), &shared);
  EXPECT_FLOAT_EQ(value, -80);
  EXPECT_FALSE(music.GetParameter("soundVolume", value));
}

// 0.25 s of 16-bit mono at 8 kHz.
void WriteBeep(const std::filesystem::path& wav) {
  {
    std::ofstream out(wav, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t frames = 2000, bytes = frames * 2;
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    out << "data";
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i * 37));
  }
}

std::filesystem::path TempFolder() {
  auto folder = std::filesystem::temp_directory_path() / ("orrindel_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

TEST_F(NoDeviceFixture, WavFilesAreMeasuredAndBadFilesNamed) {
  auto folder = TempFolder();
  auto wav = folder / "beep.wav";
  WriteBeep(wav);
  auto clip = AudioClip::Load(wav);
  EXPECT_EQ(clip->Name(), "beep");
  EXPECT_EQ(clip->Frames(), 2000);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
  // A loaded sound asset decodes once while it and its clip live.
  auto bytes = std::make_shared<std::string>();
  {
    std::ifstream in(wav, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(in), {});
  }
  auto first = AudioClip::DecodeOnce(bytes, "beep", *bytes);
  EXPECT_EQ(AudioClip::DecodeOnce(bytes, "beep", *bytes), first);
  auto other = std::make_shared<std::string>(*bytes);
  EXPECT_NE(AudioClip::DecodeOnce(other, "beep", *other), first);
  std::ofstream(folder / "broken.wav") << "not a sound";
  try {
    AudioClip::Load(folder / "broken.wav");
    ADD_FAILURE() << "a broken file loaded";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("broken.wav"), std::string::npos) << error.what();
  }
  std::filesystem::remove_all(folder);
}

// A 16-bit mono WAV file of `frames` samples of `value`; its data chunk claims `claimed` frames (more than
// there are for a file cut short).
std::shared_ptr<std::string> Wav(int rate, uint32_t frames, int16_t value, uint32_t claimed = 0) {
  auto bytes = std::make_shared<std::string>();
  auto u32 = [&](uint32_t v) { bytes->append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { bytes->append(reinterpret_cast<const char*>(&v), 2); };
  uint32_t size = (claimed ? claimed : frames) * 2;
  *bytes += "RIFF";
  u32(36 + size + 10);
  *bytes += "WAVE";
  *bytes += "LIST";  // a chunk to skip, of odd length and so padded
  u32(1);
  *bytes += "x";
  *bytes += '\0';
  *bytes += "fmt ";
  u32(16), u16(1), u16(1), u32(uint32_t(rate)), u32(uint32_t(rate) * 2), u16(2), u16(16);
  *bytes += "data";
  u32(size);
  for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(value));
  return bytes;
}

TEST_F(NoDeviceFixture, AStreamedClipIsMeasuredFromItsFileAndAnythingButPcmIsDecodedWhole) {
  auto bytes = Wav(8000, 2000, 1000);
  auto clip = AudioClip::StreamOnce(bytes, "theme", *bytes);
  EXPECT_TRUE(clip->Streamed());
  EXPECT_EQ(clip->Name(), "theme");
  EXPECT_EQ(clip->Frames(), 2000);
  EXPECT_EQ(clip->Frequency(), 8000);
  EXPECT_EQ(AudioClip::StreamOnce(bytes, "theme", *bytes), clip);
  auto decoded = AudioClip::DecodeOnce(bytes, "theme", *bytes);
  EXPECT_NE(decoded, clip);
  EXPECT_FALSE(decoded->Streamed());
  EXPECT_EQ(decoded->Frames(), 2000);
  // A file cut short streams what it holds.
  auto cut = Wav(8000, 500, 1000, 2000);
  EXPECT_EQ(AudioClip::StreamOnce(cut, "cut", *cut)->Frames(), 500);
  auto junk = std::make_shared<std::string>("RIFF0000WAVEnot a sound at all");
  try {
    AudioClip::StreamOnce(junk, "junk", *junk);
    ADD_FAILURE() << "a broken file loaded";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("junk"), std::string::npos) << error.what();
  }
}

// The loudest sample the device has been sent since it was last reset.
std::atomic<int> loudest = 0;
void SDLCALL Listen(void*, Uint8* stream, int length) {
  int peak = 0;
  auto* samples = reinterpret_cast<const int16_t*>(stream);
  for (int i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
  loudest = std::max(loudest.load(), peak);
}

// Runs the system for about `seconds` of real time, as the frame loop does.
void RunFor(AudioSystem& system, double seconds) {
  for (double ran = 0; ran < seconds; ran += 0.01) {
    SDL_Delay(10);
    system.Update(0.01);
  }
}

TEST(AudioDeviceTest, AStreamedClipSoundsLoopsAndEndsAsADecodedOne) {
  AudioSystem& system = AudioSystem::Instance();
  system.Close();
  if (!system.Open("dummy")) GTEST_SKIP() << "SDL has no dummy sound driver here";
  Mix_SetPostMix(Listen, nullptr);
  auto bytes = Wav(22050, 2205, 8000);  // 0.1 s, at half the device's rate
  auto clip = AudioClip::StreamOnce(bytes, "theme", *bytes);
  ASSERT_TRUE(clip->Streamed());
  {
    // Long enough that the window measured lies well inside it, away from the edges where the conversion to
    // the device's rate overshoots, however late a busy machine runs the device's thread.
    auto longBytes = Wav(22050, 22050, 8000);
    AudioPlayer once;
    once.SetClip(AudioClip::StreamOnce(longBytes, "long theme", *longBytes));
    loudest = 0;
    once.Play();
    for (int i = 0; i < 200 && loudest == 0; ++i) RunFor(system, 0.01);
    RunFor(system, 0.1);
    loudest = 0;
    RunFor(system, 0.05);
    EXPECT_NEAR(loudest, 8000, 80) << "the clip did not reach the device as it is";
    for (int i = 0; i < 300 && once.IsPlaying(); ++i) RunFor(system, 0.01);
    EXPECT_FALSE(once.IsPlaying()) << "a one-shot that streams ends with its clip";
    loudest = 0;
    RunFor(system, 0.1);
    EXPECT_EQ(loudest, 0);
  }
  {
    AudioPlayer music;
    music.SetClip(clip);
    music.SetLoop(true);
    music.SetSamplePosition(2000);  // near its end: it wraps round to the start
    music.Play();
    RunFor(system, 0.5);
    EXPECT_TRUE(music.IsPlaying());
    loudest = 0;
    RunFor(system, 0.1);
    EXPECT_NEAR(loudest, 8000, 80) << "a looping stream fell silent after its first pass";
    music.SetVolume(0.5f);
    RunFor(system, 0.1);
    loudest = 0;
    RunFor(system, 0.05);
    EXPECT_NEAR(loudest, 4000, 80) << "the player's volume does not apply to a stream";
    music.Stop();
    RunFor(system, 0.05);
    loudest = 0;
    RunFor(system, 0.05);
    EXPECT_EQ(loudest, 0);
  }
  Mix_SetPostMix(nullptr, nullptr);
  system.Close();
}

// The mixer itself, on SDL's device that plays to nowhere: clips decode to the device's format and players take
// and give back channels.
TEST(AudioDeviceTest, PlayersDriveTheMixersChannels) {
  AudioSystem& system = AudioSystem::Instance();
  system.Close();
  if (!system.Open("dummy")) GTEST_SKIP() << "SDL has no dummy sound driver here";
  auto folder = TempFolder();
  WriteBeep(folder / "beep.wav");
  auto clip = AudioClip::Load(folder / "beep.wav");
  EXPECT_EQ(clip->Frequency(), 44100);  // converted to the device's rate
  EXPECT_NEAR(clip->Length(), 0.25, 0.01);
  MixerGroup effects("effects");
  effects.SetParameter("soundVolume", -6);
  std::vector<std::unique_ptr<AudioPlayer>> pool;
  for (int i = 0; i < 40; ++i) {  // more than the channels first allocated
    auto& player = *pool.emplace_back(std::make_unique<AudioPlayer>());
    player.SetClip(clip);
    player.SetGroup(&effects);
    player.SetLoop(true);
    player.SetSamplePosition(int64_t{i} * 100);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
  }
  system.Update(0.016);
  for (auto& player : pool) EXPECT_TRUE(player->IsPlaying());
  pool[0]->Stop();
  EXPECT_FALSE(pool[0]->IsPlaying());
  pool.clear();
  system.Close();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Orrindel::Platform
