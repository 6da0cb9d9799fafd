/*
 * Turns a line of notes into timed events and pitch names into frequencies. ForEachToken alone
 * walks a line and keeps the time; ParseNotes and LineBeats each hand it a visitor, so they agree
 * on where a token starts and how long it lasts. Bad durations and velocities throw from that
 * walk, bad pitches only from ParseNotes.
 */
#include "apps/content/note_sequence.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/error.h"
#include "base/text.h"

namespace Orrindel::ContentTool {
namespace {

// The whole text must be a number: "1x" parses as 1 but stops before the 'x', so the end test
// refuses it. from_chars also reads "inf" and "nan", hence the isfinite test.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "1", "0.5" or "3/4".
std::optional<double> ParseBeats(std::string_view text) {
  auto slash = text.find('/');
  if (slash == std::string_view::npos) return ParseNumber(text);
  auto over = ParseNumber(text.substr(0, slash));
  auto under = ParseNumber(text.substr(slash + 1));
  if (!over || !under || *under == 0) return std::nullopt;
  return *over / *under;
}

struct Token {
  std::string_view Pitches;
  std::string_view Duration;
  std::string_view Velocity;
};

Token SplitToken(std::string_view token) {
  Token parts;
  auto at = token.find('@');
  if (at != std::string_view::npos) {
    parts.Velocity = token.substr(at + 1);
    token = token.substr(0, at);
  }
  auto colon = token.find(':');
  if (colon != std::string_view::npos) {
    parts.Duration = token.substr(colon + 1);
    token = token.substr(0, colon);
  }
  parts.Pitches = token;
  return parts;
}

template <typename Visit>
void ForEachToken(std::string_view line, Visit visit) {
  // `beats` lives outside the loop so that a duration carries over to later tokens, while velocity
  // starts again at 1 for each. "C4:2 E4 r:1 G4" starts its tokens at beats 0, 2, 4 and 5.
  double beat = 0, beats = 1;
  for (const auto& raw : Split(line, ' ')) {
    std::string_view token = raw;
    if (token.empty() || token == "|") continue;
    auto parts = SplitToken(token);
    if (!parts.Duration.empty()) {
      auto value = ParseBeats(parts.Duration);
      if (!value || *value <= 0) throw FormatError(fmt::format("Bad duration in note \"{}\"", token));
      beats = *value;
    }
    double velocity = 1;
    if (!parts.Velocity.empty()) {
      auto value = ParseNumber(parts.Velocity);
      if (!value || *value < 0 || *value > 1) throw FormatError(fmt::format("Bad velocity in note \"{}\"", token));
      velocity = *value;
    }
    visit(token, parts.Pitches, beat, beats, velocity);
    beat += beats;
  }
}

}  // namespace

std::optional<double> PitchFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitones[letter - 'A'];
  size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    semitone += name[at] == '#' ? 1 : -1;
    at++;
  }
  int octave = 0;
  auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (error != std::errc{} || end != name.data() + name.size() || octave < 0 || octave > 9) return std::nullopt;
  // MIDI numbering, where A4 is 69: (4 + 1) * 12 + 9. "F#3" gives 4 * 12 + 6 = 54, fifteen
  // semitones below A4, or about 185 Hz.
  int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<NoteEvent> ParseNotes(std::string_view line) {
  std::vector<NoteEvent> events;
  ForEachToken(line, [&](std::string_view token, std::string_view pitches, double beat, double beats, double velocity) {
    // A rest adds no event, but the walk still advances by its length, so the next note starts
    // after the gap.
    if (pitches == "r") return;
    NoteEvent event{beat, beats, {}, velocity};
    if (pitches != "x") {
      for (const auto& pitch : Split(pitches, '+')) {
        auto frequency = PitchFrequency(pitch);
        if (!frequency) throw FormatError(fmt::format("Bad pitch \"{}\" in note \"{}\"", pitch, token));
        event.Frequencies.push_back(*frequency);
      }
    }
    events.push_back(std::move(event));
  });
  return events;
}

// Each token overwrites `end`, so the last one, rest or not, decides the length. A line without
// tokens is 0 beats long.
double LineBeats(std::string_view line) {
  double end = 0;
  ForEachToken(line,
               [&](std::string_view, std::string_view, double beat, double beats, double) { end = beat + beats; });
  return end;
}

}  // namespace Orrindel::ContentTool
