/*
 * Reads JSON recipes into SoundRecipe values and checks both the derived numbers and the path
 * carried by a JsonError when a recipe is wrong. No sound is made here.
 */
#include "apps/content/sound_recipe.h"

#include <gtest/gtest.h>

namespace Orrindel::ContentTool {
namespace {

constexpr const char* kRecipe = R"({
  "tempo": 120, "peak": 0.3, "echo": {"delay": 0.5, "feedback": 0.2, "mix": 0.3},
  "instruments": {"bell": {"wave": "sine", "partials": [1, 0.3], "release": 0.4, "lowpass": 3000, "pitch": "C5"}},
  "tracks": [{"instrument": "bell", "gain": 0.5, "notes": ["C5:1 E5", "G5:2"]}]
})";

TEST(ReadSoundRecipe, ReadsEveryPart) {
  auto recipe = ReadSoundRecipe(Json::Parse(kRecipe));
  // 60 seconds over a tempo of 120 gives half a second for each beat.
  EXPECT_DOUBLE_EQ(recipe.SecondsPerBeat(), 0.5);
  EXPECT_DOUBLE_EQ(recipe.Peak, 0.3);
  EXPECT_DOUBLE_EQ(recipe.EchoDelay, 0.5);
  const auto& bell = recipe.Instruments.at("bell");
  EXPECT_EQ(bell.Partials.size(), 2u);
  EXPECT_DOUBLE_EQ(bell.LowpassEnd, 3000);  // no sweep: the end is the start
  // C5 lies three semitones above A4: 440 * 2^(3/12) is about 523.25.
  EXPECT_NEAR(bell.Pitch, 523.25, 0.01);
  ASSERT_EQ(recipe.Tracks.size(), 1u);
  EXPECT_EQ(recipe.Tracks[0].Notes.size(), 3u);  // the bars of an array read as one line
  // C5 takes 1 beat, E5 inherits 1 and G5 takes 2.
  EXPECT_DOUBLE_EQ(recipe.Tracks[0].Beats, 4);
}

TEST(ReadSoundRecipe, NamesThePathOfWhatIsWrong) {
  struct Case {
    const char* json;
    const char* path;
  };
  // Unknown keys such as "wav" and "volume" are refused, not ignored. A missing value is reported
  // under the key that should hold it: a loop without a length fails at "beats".
  const Case cases[] = {
      {R"({"tracks": [{"instrument": "x"}], "instruments": {"x": {"wav": "sine"}}})", "instruments.x.wav"},
      {R"({"instruments": {"x": {"wave": "hum"}}, "tracks": [{"instrument": "x"}]})", "instruments.x.wave"},
      {R"({"instruments": {"x": {"sustain": 2}}, "tracks": [{"instrument": "x"}]})", "instruments.x.sustain"},
      {R"({"instruments": {"x": {}}, "tracks": [{"instrument": "x"}, {"instrument": "y"}]})", "tracks[1].instrument"},
      {R"({"instruments": {"x": {}}, "tracks": [{"instrument": "x", "notes": "C4 Q2"}]})", "tracks[0].notes"},
      {R"({"instruments": {"x": {}}, "tracks": [{"instrument": "x"}], "echo": {"feedback": 1.5}})", "echo.feedback"},
      {R"({"instruments": {"x": {}}, "tracks": [{"instrument": "x"}], "loop": true})", "beats"},
      {R"({"instruments": {"x": {}}, "tracks": []})", "tracks"},
      {R"({"instruments": {"x": {}}, "tracks": [{"instrument": "x"}], "volume": 1})", "volume"},
  };
  for (const auto& c : cases) {
    try {
      ReadSoundRecipe(Json::Parse(c.json));
      ADD_FAILURE() << c.json << " was read";
    } catch (const JsonError& error) {
      // The path is compared whole, so a list index such as tracks[1] must be right too.
      EXPECT_EQ(error.Path(), c.path) << error.what();
    }
  }
}

}  // namespace
}  // namespace Orrindel::ContentTool
