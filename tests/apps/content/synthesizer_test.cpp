/*
 * Renders small recipes to samples and checks length, loudness, loop wrapping and repeatability,
 * then checks the bytes that EncodeWav makes from samples. Times turn into sample positions
 * through kSampleRate, with one sample per instant.
 */
#include "apps/content/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "apps/content/wav_file.h"

namespace Orrindel::ContentTool {
namespace {

SoundRecipe Recipe(const char* json) { return ReadSoundRecipe(Json::Parse(json)); }

// Gives the largest magnitude in the half-open range from..to; to must not exceed the sample
// count.
double Loudest(const std::vector<float>& samples, size_t from, size_t to) {
  double loudest = 0;
  for (size_t i = from; i < to; ++i) loudest = std::max(loudest, std::abs(static_cast<double>(samples[i])));
  return loudest;
}

TEST(Synthesize, AnEffectLastsToItsReleaseAndPeaksWhereAsked) {
  auto samples = Synthesize(Recipe(R"({"peak": 0.25, "instruments": {"tone": {"release": 0.5}},
    "tracks": [{"instrument": "tone", "notes": "A4:1/2"}]})"));
  // The recipe names no tempo and half a beat lasts half a second, so the default is 60 beats a
  // minute.
  EXPECT_EQ(samples.size(), static_cast<size_t>(kSampleRate));  // half a second held, half released
  EXPECT_NEAR(Loudest(samples, 0, samples.size()), 0.25, 1e-6);
  EXPECT_LT(Loudest(samples, samples.size() - 100, samples.size()), 0.001);  // fades out, no click
}

TEST(Synthesize, ALoopIsExactlyItsLengthAndWrapsItsTail) {
  // One note in the last beat whose release runs over the end: a loop must carry it to its start.
  const char* json = R"({"tempo": 120, "loop": true, "beats": 4, "instruments": {"pad": {"release": 0.5}},
    "tracks": [{"instrument": "pad", "notes": "r:3 C4:1"}]})";
  auto samples = Synthesize(Recipe(json));
  // Four beats at 120 last 2 seconds. The note sounds from 1.5 to 2.0, and its half-second release
  // wraps round to 0..0.5.
  ASSERT_EQ(samples.size(), static_cast<size_t>(2 * kSampleRate));
  EXPECT_GT(Loudest(samples, 0, kSampleRate / 20), 0.01);
  EXPECT_EQ(Loudest(samples, kSampleRate / 2, kSampleRate), 0);  // silent between the tail and the note
}

TEST(Synthesize, IsTheSameEveryTimeNoiseIncluded) {
  const char* json = R"({"instruments": {"hiss": {"wave": "noise", "lowpass": 4000, "lowpassEnd": 500}},
    "echo": {"delay": 0.1, "feedback": 0.3, "mix": 0.4}, "tracks": [{"instrument": "hiss", "notes": "x:0.2"}]})";
  // Compares the floats exactly, so the noise must restart from the same state on every call.
  EXPECT_EQ(Synthesize(Recipe(json)), Synthesize(Recipe(json)));
}

TEST(EncodeWav, WritesAPcmHeaderAndClipsSamples) {
  std::vector<float> samples = {0.0f, 1.0f, -2.0f};
  auto bytes = EncodeWav(samples, kSampleRate);
  ASSERT_EQ(bytes.size(), 44u + 6u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  auto u32 = [&](size_t at) {
    uint32_t v;
    // Copying avoids a misaligned read; the value comes out in host byte order, so these checks
    // assume a little-endian machine.
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  auto i16 = [&](size_t at) {
    int16_t v;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  };
  // The RIFF size leaves out its own first 8 bytes: 50 - 8 = 42.
  EXPECT_EQ(u32(4), 36u + 6u);
  EXPECT_EQ(u32(24), static_cast<uint32_t>(kSampleRate));
  EXPECT_EQ(u32(40), 6u);
  EXPECT_EQ(i16(44), 0);
  EXPECT_EQ(i16(46), 32767);
  // -2 is clipped to -1 and then scaled by 32767, so -32768 is not reached.
  EXPECT_EQ(i16(48), -32767);
}

}  // namespace
}  // namespace Orrindel::ContentTool
