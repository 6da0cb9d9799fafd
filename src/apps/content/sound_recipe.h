// A sound recipe: the JSON text in content/sound from which the content build synthesises one effect or one
// music loop. Instruments are small oscillator voices with an envelope and a filter; tracks play note lines
// (note_sequence.h) on them. The format is described in docs/content.md ("Sound").
#pragma once

#include <map>
#include <string>
#include <vector>

#include "apps/content/note_sequence.h"
#include "base/json.h"

namespace Orrindel::ContentTool {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Instrument {
  Wave Shape = Wave::Sine;
  // Strengths of the 1st, 2nd, ... harmonics; one entry is the plain wave.
  std::vector<double> Partials{1.0};
  double Attack = 0.005;                     // seconds
  double Decay = 0.1;                        // seconds, to the sustain level
  double Sustain = 0.7;                      // of the peak, while the note is held
  double Release = 0.15;                     // seconds after the note ends
  double Glide = 0;                          // semitones the pitch moves over the held note
  double VibratoRate = 0, VibratoDepth = 0;  // hertz; semitones
  double Detune = 0;                         // cents of a second, equally loud voice; 0 for none
  double LowpassStart = 0, LowpassEnd = 0;   // hertz, swept over the note; 0 for no filter
  double Pitch = 440;                        // hertz of a hit 'x'
  double Gain = 1;
};

struct Track {
  std::string InstrumentName;
  double Gain = 1;
  std::vector<NoteEvent> Notes;
  double Beats = 0;
};

struct SoundRecipe {
  double Tempo = 60;  // beats a minute
  bool Loop = false;
  double Beats = 0;                                     // 0: to the last note's end; a loop is exactly this long
  double Peak = 0.4;                                    // the loudest sample of the result, of full scale
  double EchoDelay = 0, EchoFeedback = 0, EchoMix = 0;  // beats; 0..0.9; 0..1
  std::map<std::string, Instrument> Instruments;
  std::vector<Track> Tracks;

  double SecondsPerBeat() const { return 60.0 / Tempo; }
};

// Throws JsonError with the member path for an unknown key, a wrong kind or an out-of-range value, and for a
// track that names no instrument of the recipe.
SoundRecipe ReadSoundRecipe(const Json& json);

}  // namespace Orrindel::ContentTool
