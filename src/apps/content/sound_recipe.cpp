/*
 * Turns the JSON of a recipe into a SoundRecipe and checks it on the way. Each object is read
 * through an ObjectReader: a member that is absent leaves the field's default, and RejectUnknown,
 * called after the last read, refuses keys that no read asked for. Instruments are read before
 * tracks because a track is checked against them. Errors collect their member path as they pass
 * outwards through the nested reads.
 */
#include "apps/content/sound_recipe.h"

#include <fmt/format.h>

namespace Orrindel::ContentTool {
namespace {

// Reads the members of one object, failing on a key that no reader claimed.
class ObjectReader {
 public:
  explicit ObjectReader(const Json& json) : json(json) {
    if (!json.IsObject()) throw JsonError(fmt::format("Expected an object, found {}", json.Describe()));
  }

  // The key counts as claimed even when absent. An error from `read` gets the key put in front of
  // its path, so a bad attack deep in a recipe ends up naming instruments, the instrument and
  // attack. A FormatError has no such path and is turned into a JsonError that starts one.
  template <typename Read>
  void Optional(std::string_view key, Read read) {
    claimed.emplace_back(key);
    const Json* member = json.Find(key);
    if (!member) return;
    try {
      read(*member);
    } catch (JsonError& error) {
      error.Prepend(key);
      throw;
    } catch (FormatError& error) {
      throw JsonError(error.what(), std::string(key));
    }
  }

  void Number(std::string_view key, double& field, double low, double high) {
    Optional(key, [&](const Json& value) {
      double number = value.AsDouble();
      // Written as a negation so that NaN, for which both comparisons are false, is rejected too.
      if (!(number >= low && number <= high))
        throw JsonError(fmt::format("Expected a number from {} to {}, found {}", low, high, number));
      field = number;
    });
  }

  // Compares with the keys claimed so far: a member read after this call would be reported as
  // unknown.
  void RejectUnknown() const {
    for (const auto& [key, value] : json.AsObject()) {
      bool known = false;
      for (const auto& name : claimed) known = known || name == key;
      if (!known) throw JsonError("Unknown key", key);
    }
  }

 private:
  // A reference, so the JSON value has to outlive the reader.
  const Json& json;
  std::vector<std::string> claimed;
};

Wave ReadWave(const Json& json) {
  const auto& name = json.AsString();
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  throw JsonError(fmt::format("Unknown wave \"{}\"; expected sine, triangle, square, saw or noise", name));
}

Instrument ReadInstrument(const Json& json) {
  Instrument instrument;
  ObjectReader reader(json);
  reader.Optional("wave", [&](const Json& value) { instrument.Shape = ReadWave(value); });
  reader.Optional("partials", [&](const Json& value) {
    // A given list replaces the default single partial instead of extending it.
    instrument.Partials.clear();
    for (const auto& partial : value.AsArray()) instrument.Partials.push_back(partial.AsDouble());
    if (instrument.Partials.empty() || instrument.Partials.size() > 16)
      throw JsonError("Expected one to sixteen partials");
  });
  reader.Number("attack", instrument.Attack, 0, 10);
  reader.Number("decay", instrument.Decay, 0, 10);
  reader.Number("sustain", instrument.Sustain, 0, 1);
  reader.Number("release", instrument.Release, 0, 10);
  reader.Number("glide", instrument.Glide, -48, 48);
  reader.Number("vibratoRate", instrument.VibratoRate, 0, 30);
  reader.Number("vibratoDepth", instrument.VibratoDepth, 0, 12);
  reader.Number("detune", instrument.Detune, 0, 100);
  reader.Number("lowpass", instrument.LowpassStart, 0, 20000);
  // The end defaults to the start just read, so "lowpass": 800 alone gives a steady 800 hertz
  // filter. This has to stay between the two reads.
  instrument.LowpassEnd = instrument.LowpassStart;
  reader.Number("lowpassEnd", instrument.LowpassEnd, 0, 20000);
  reader.Optional("pitch", [&](const Json& value) {
    auto frequency = PitchFrequency(value.AsString());
    if (!frequency) throw JsonError(fmt::format("Bad pitch \"{}\"", value.AsString()));
    instrument.Pitch = *frequency;
  });
  reader.Number("gain", instrument.Gain, 0, 4);
  reader.RejectUnknown();
  // A start of 0 turns the filter off, so an end on its own would have no effect.
  if (instrument.LowpassStart == 0 && instrument.LowpassEnd != 0)
    throw JsonError("A filter sweep needs a start", "lowpass");
  return instrument;
}

// `recipe` must already hold its instruments, since the name is looked up at once.
Track ReadTrack(const Json& json, const SoundRecipe& recipe) {
  Track track;
  ObjectReader reader(json);
  reader.Optional("instrument", [&](const Json& value) {
    track.InstrumentName = value.AsString();
    if (!recipe.Instruments.contains(track.InstrumentName))
      throw JsonError(fmt::format("No instrument named \"{}\"", track.InstrumentName));
  });
  // Optional passes silently over an absent key, so the one required member is checked by hand.
  if (track.InstrumentName.empty()) throw JsonError("Missing key", "instrument");
  reader.Number("gain", track.Gain, 0, 4);
  reader.Optional("notes", [&](const Json& value) {
    // Long lines may be split into an array of bars, read as one line.
    std::string line;
    // The space keeps the last note of one part apart from the first of the next: parts "A" and
    // "B" become "A B ".
    if (value.IsArray())
      for (const auto& part : value.AsArray()) line += part.AsString() + " ";
    else
      line = value.AsString();
    track.Notes = ParseNotes(line);
    track.Beats = LineBeats(line);
  });
  reader.RejectUnknown();
  return track;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const Json& json) {
  SoundRecipe recipe;
  ObjectReader reader(json);
  reader.Number("tempo", recipe.Tempo, 10, 400);
  reader.Optional("loop", [&](const Json& value) { recipe.Loop = value.AsBool(); });
  reader.Number("beats", recipe.Beats, 0, 1024);
  reader.Number("peak", recipe.Peak, 0.01, 1);
  reader.Optional("echo", [&](const Json& value) {
    ObjectReader echo(value);
    echo.Number("delay", recipe.EchoDelay, 0, 16);
    echo.Number("feedback", recipe.EchoFeedback, 0, 0.9);
    echo.Number("mix", recipe.EchoMix, 0, 1);
    echo.RejectUnknown();
  });
  // The order of these reads counts, not the order of keys in the JSON: a file may list its tracks
  // first and still find its instruments.
  reader.Optional("instruments", [&](const Json& value) {
    for (const Json::Member& member : value.AsObject())
      WithPath(member.first, [&] { recipe.Instruments[member.first] = ReadInstrument(member.second); });
  });
  reader.Optional("tracks", [&](const Json& value) {
    const auto& tracks = value.AsArray();
    for (size_t i = 0; i < tracks.size(); ++i)
      WithPath(IndexSegment(i), [&] { recipe.Tracks.push_back(ReadTrack(tracks[i], recipe)); });
  });
  reader.RejectUnknown();
  // Catches an absent member as well as an empty list.
  if (recipe.Tracks.empty()) throw JsonError("A recipe needs at least one track", "tracks");
  // For a single sound, 0 beats means as long as the notes need; a loop wraps at its length and so
  // has to state it.
  if (recipe.Loop && recipe.Beats == 0) throw JsonError("A loop needs its length", "beats");
  return recipe;
}

}  // namespace Orrindel::ContentTool
