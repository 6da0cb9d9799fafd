/*
 * Encodes mono float samples as a complete WAV image in a string, and puts byte strings on disk
 * through a temporary file.
 */
#include "apps/content/wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace Orrindel::ContentTool {
namespace {

void Put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xff));
  out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value) {
  Put16(out, static_cast<uint16_t>(value & 0xffff));
  Put16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int sampleRate) {
  constexpr uint16_t kChannels = 1, kBits = 16;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out the eight bytes before WAVE, so it is the total less 8: two samples
  // give 4 data bytes, 40 here and 48 bytes in all.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * kChannels * kBits / 8);
  Put16(out, kChannels * kBits / 8);
  Put16(out, kBits);
  out += "data";
  Put32(out, dataBytes);
  for (float sample : samples) {
    double clipped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    // Halves round away from zero: 0.5 becomes 16383.5, then 16384. Full scale is symmetric, so -1
    // gives -32767.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767))));
  }
  return out;
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
  auto temporary = file;
  temporary += ".part";
  {
    // The inner scope closes the stream, and so flushes it, before the rename. The temporary file
    // sits beside the target, which keeps the rename within one folder.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("Cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, file);
}

}  // namespace Orrindel::ContentTool
