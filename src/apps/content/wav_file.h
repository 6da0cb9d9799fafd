// Writes samples as a 16-bit PCM WAV file, the format the audio layer loads without a decoder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Orrindel::ContentTool {

// The bytes of a mono WAV file at `sampleRate`; samples outside -1..1 are clipped.
std::string EncodeWav(std::span<const float> samples, int sampleRate);

// Writes atomically: a reader never sees half a file. Throws std::runtime_error naming the file on failure.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace Orrindel::ContentTool
