/*
 * Renders a recipe into one stream of samples. Synthesize sizes a buffer from the recipe's beats,
 * RenderVoice adds each note to it frequency by frequency, AddEcho works on the finished mix, and
 * a last step scales the result to the recipe's peak. Until that step levels may exceed 1, which
 * is why the mix is held in doubles. In a loop, note tails and echoes that run past the end wrap
 * round to the start. Noise seeds count up from 1 in voice order, so a recipe sounds the same on
 * every run.
 */
#include "apps/content/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Orrindel::ContentTool {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// `phase` counts cycles, not radians, and its whole part is dropped. The triangle starts at 1,
// crosses 0 at a quarter cycle and reaches -1 at half. Noise ignores the phase and draws the next
// random number.
double Oscillate(Wave wave, double phase, std::minstd_rand& noise) {
  double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * cycle);
    case Wave::Triangle: return 4 * std::abs(cycle - 0.5) - 1;
    case Wave::Square: return cycle < 0.5 ? 0.8 : -0.8;  // a square sounds louder than its peak
    case Wave::Saw: return 0.8 * (2 * cycle - 1);
    case Wave::Noise: return std::uniform_real_distribution<double>(-1, 1)(noise);
  }
  return 0;
}

double Envelope(const Instrument& instrument, double t, double held) {
  // Level while the note is held. With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2
  // seconds is 1 - 0.5 * 0.1 / 0.2 = 0.75. An attack or decay of 0 skips its branch, so neither
  // divides by zero.
  auto level = [&](double at) {
    if (at < instrument.Attack) return at / instrument.Attack;
    double decayed = at - instrument.Attack;
    if (decayed < instrument.Decay) return 1 - (1 - instrument.Sustain) * decayed / instrument.Decay;
    return instrument.Sustain;
  };
  if (t < held) return level(t);
  if (instrument.Release <= 0) return 0;
  // The release fades from the level reached when the note ended, so a note cut short during its
  // attack does not jump to the sustain level. The square makes it fall fast at first: halfway
  // through, a quarter is left.
  double released = (t - held) / instrument.Release;
  return released >= 1 ? 0 : level(held) * (1 - released) * (1 - released);
}

// A two-pole state-variable low-pass, gentle enough (Q 0.7) not to ring.
struct Lowpass {
  // State carried from one sample to the next, so each voice needs a filter of its own.
  double low = 0, band = 0;
  double Process(double input, double cutoff) {
    // The cap at a sixth of the sample rate holds `f` to at most 2 * sin(pi / 6) = 1; larger steps
    // could make the filter unstable.
    double f = 2 * std::sin(std::numbers::pi * std::min(cutoff, kSampleRate / 6.0) / kSampleRate);
    low += f * band;
    double high = input - low - 1.4 * band;
    band += f * high;
    return low;
  }
};

// Adds one voice at one frequency into `mix`, starting at sample `start`; samples past the end wrap for a loop.
void RenderVoice(const Instrument& instrument, double frequency, double held, double gain, size_t start,
                 std::vector<double>& mix, bool loop, unsigned seed) {
  std::minstd_rand noise(seed);
  Lowpass filter;
  double length = held + instrument.Release;
  size_t count = static_cast<size_t>(length * kSampleRate);
  double phases[2] = {0, 0};
  double detune = std::pow(2.0, instrument.Detune / 1200.0);
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The glide ends with the held part and keeps its final pitch during the release. The lower
    // bound avoids dividing by zero for a note of no length.
    double progress = std::min(t / std::max(held, 1e-6), 1.0);
    double semitones = instrument.Glide * progress;
    if (instrument.VibratoRate > 0)
      semitones += instrument.VibratoDepth * std::sin(kTwoPi * instrument.VibratoRate * t);
    // The phase is advanced by a step each sample instead of being computed from `t`, so glide and
    // vibrato bend the pitch without clicks. Twelve semitones double the step.
    double step = frequency * std::pow(2.0, semitones / 12.0) / kSampleRate;
    double sample = 0;
    int voices = instrument.Detune > 0 ? 2 : 1;
    for (int v = 0; v < voices; ++v) {
      phases[v] += step * (v == 0 ? 1 : detune);
      for (size_t k = 0; k < instrument.Partials.size(); ++k)
        sample += instrument.Partials[k] * Oscillate(instrument.Shape, phases[v] * static_cast<double>(k + 1), noise);
    }
    // Averaged, so that a detuned second voice thickens the sound without doubling its level.
    sample /= voices;
    if (instrument.LowpassStart > 0) {
      // Unlike the glide, the sweep runs through the release as well.
      double cutoff = instrument.LowpassStart + (instrument.LowpassEnd - instrument.LowpassStart) * t / length;
      sample = filter.Process(sample, cutoff);
    }
    size_t at = start + i;
    if (at >= mix.size()) {
      if (!loop) break;
      // A remainder, not one subtraction, because a long tail may go round a short loop more than
      // once.
      at %= mix.size();
    }
    mix[at] += sample * Envelope(instrument, t, held) * gain * instrument.Gain;
  }
}

// Length in beats up to the end of the last release. Releases are in seconds, hence the detour: at
// tempo 120 a note ending on beat 4 with a release of 0.5 takes 2.5 seconds, or 5 beats.
double NaturalBeats(const SoundRecipe& recipe) {
  double seconds = 0;
  for (const auto& track : recipe.Tracks) {
    double release = recipe.Instruments.at(track.InstrumentName).Release;
    for (const auto& note : track.Notes)
      seconds = std::max(seconds, (note.StartBeat + note.Beats) * recipe.SecondsPerBeat() + release);
  }
  return seconds / recipe.SecondsPerBeat();
}

// A feedback delay; a loop runs it twice round so that the echo of its end is heard at its start.
void AddEcho(const SoundRecipe& recipe, std::vector<double>& mix) {
  size_t delay = static_cast<size_t>(recipe.EchoDelay * recipe.SecondsPerBeat() * kSampleRate);
  if (delay == 0 || recipe.EchoMix == 0 || delay >= mix.size()) return;
  // line[i] = mix[i - delay] + feedback * line[i - delay]: each repeat quieter than the one before.
  std::vector<double> line(mix.size(), 0.0);
  // On the first pass the start of the loop reads line entries near the end that are still zero;
  // the second pass finds them filled.
  int passes = recipe.Loop ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (size_t i = 0; i < mix.size(); ++i) {
      if (i < delay && !recipe.Loop) continue;
      // The size is added before subtracting because size_t cannot go below zero: with 1000
      // samples and a delay of 300, sample 100 reads from 800.
      size_t from = (i + mix.size() - delay) % mix.size();
      line[i] = mix[from] + recipe.EchoFeedback * line[from];
    }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += recipe.EchoMix * line[i];
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
  double beats = recipe.Beats > 0 ? recipe.Beats : NaturalBeats(recipe);
  if (!recipe.Loop && recipe.EchoMix > 0) beats += recipe.EchoDelay * 4;  // room for the echo to fade
  size_t count = std::max<size_t>(1, static_cast<size_t>(beats * recipe.SecondsPerBeat() * kSampleRate));
  std::vector<double> mix(count, 0.0);
  unsigned seed = 1;
  for (const auto& track : recipe.Tracks) {
    const auto& instrument = recipe.Instruments.at(track.InstrumentName);
    for (const auto& note : track.Notes) {
      size_t start = static_cast<size_t>(note.StartBeat * recipe.SecondsPerBeat() * kSampleRate);
      // A note that starts past the end is dropped, in a loop too; just the tails wrap.
      if (start >= count) continue;
      double held = note.Beats * recipe.SecondsPerBeat();
      double gain = track.Gain * note.Velocity;
      // A note without frequencies is a hit and sounds at the instrument's own pitch. The notes of
      // a chord share the gain by square root: each of four gets half.
      if (note.Frequencies.empty())
        RenderVoice(instrument, instrument.Pitch, held, gain, start, mix, recipe.Loop, seed++);
      for (double frequency : note.Frequencies)
        RenderVoice(instrument, frequency, held, gain / std::sqrt(note.Frequencies.size()), start, mix, recipe.Loop,
                    seed++);
    }
  }
  AddEcho(recipe, mix);
  double loudest = 0;
  for (double sample : mix) loudest = std::max(loudest, std::abs(sample));
  // The loudest sample lands on Peak: 2.0 with a peak of 0.4 gives a scale of 0.2. A silent mix
  // stays silent instead of dividing by zero.
  double scale = loudest > 0 ? recipe.Peak / loudest : 0;
  std::vector<float> samples(count);
  std::transform(mix.begin(), mix.end(), samples.begin(), [&](double s) { return static_cast<float>(s * scale); });
  return samples;
}

}  // namespace Orrindel::ContentTool
