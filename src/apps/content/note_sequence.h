// The note lines of a sound recipe: "C4:1 E4 G4+B4:1/2@0.6 r:2 x:1/4". Each token is a pitch, a chord of
// pitches joined by '+', a rest 'r' or a hit 'x' at the instrument's own pitch, then an optional duration in
// beats after ':' (a decimal or a fraction; absent, the previous one) and an optional velocity after '@'.
// Bars may be marked with '|' for the reader; they change nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Orrindel::ContentTool {

struct NoteEvent {
  double StartBeat = 0;
  double Beats = 1;
  // Frequencies in hertz; empty for a hit at the instrument's pitch.
  std::vector<double> Frequencies;
  double Velocity = 1;
};

// The events of a line, rests left out. Throws FormatError naming the token that does not read.
std::vector<NoteEvent> ParseNotes(std::string_view line);

// The equal-tempered frequency of a pitch name such as "A4" (440 Hz), "F#3" or "Bb2"; nothing if it is not one.
std::optional<double> PitchFrequency(std::string_view name);

// The total length of a line in beats, rests included.
double LineBeats(std::string_view line);

}  // namespace Orrindel::ContentTool
