/*
 * Pins how the note text becomes pitches and timed events: a name gives a frequency, a line gives
 * events placed in beats, and a bad token gives a FormatError that quotes it.
 */
#include "apps/content/note_sequence.h"

#include <gtest/gtest.h>

#include "base/error.h"

namespace Orrindel::ContentTool {
namespace {

TEST(PitchFrequency, ReadsNamesSharpsAndFlats) {
  EXPECT_NEAR(*PitchFrequency("A4"), 440.0, 1e-9);
  EXPECT_NEAR(*PitchFrequency("A5"), 880.0, 1e-9);
  EXPECT_NEAR(*PitchFrequency("C4"), 261.6256, 1e-3);
  // Two spellings of one key, a semitone above F3 and a semitone below G3, must agree.
  EXPECT_NEAR(*PitchFrequency("F#3"), *PitchFrequency("Gb3"), 1e-9);
  for (const char* bad : {"", "H4", "A", "A#", "Ax4", "A44"}) EXPECT_FALSE(PitchFrequency(bad)) << bad;
}

TEST(ParseNotes, CarriesDurationsAndSkipsRestsAndBars) {
  auto events = ParseNotes("C4:1 E4 | r:2 G4+B4:1/2@0.5 x");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_DOUBLE_EQ(events[1].StartBeat, 1);  // E4 keeps the duration before it
  EXPECT_DOUBLE_EQ(events[1].Beats, 1);
  EXPECT_DOUBLE_EQ(events[2].StartBeat, 4);  // after the two-beat rest
  EXPECT_DOUBLE_EQ(events[2].Beats, 0.5);
  EXPECT_EQ(events[2].Frequencies.size(), 2u);
  EXPECT_DOUBLE_EQ(events[2].Velocity, 0.5);
  EXPECT_DOUBLE_EQ(events[3].StartBeat, 4.5);
  EXPECT_TRUE(events[3].Frequencies.empty());  // a hit at the instrument's pitch
  EXPECT_DOUBLE_EQ(events[3].Velocity, 1);
  // The steps add up to 1 + 1 + 2 + 0.5 + 0.5 = 5, so x inherits the chord's half beat, though not
  // its velocity.
  EXPECT_DOUBLE_EQ(LineBeats("C4:1 E4 | r:2 G4+B4:1/2@0.5 x"), 5);
}

TEST(ParseNotes, NamesTheTokenThatDoesNotRead) {
  for (const char* bad : {"C4:0", "C4:-1", "C4:1/0", "C4:abc", "Q4", "C4+Z9", "C4@2", "C4@x"}) {
    try {
      // A good note comes first, so the bad token is met partway through the line.
      ParseNotes(std::string("A4 ") + bad);
      ADD_FAILURE() << bad << " was read";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Orrindel::ContentTool
