// Seeded mutations of what arrives from outside: bytes flipped, dropped, repeated, cut short or spliced with
// tokens that parsers trip on. A round is reproducible from its seed alone. CI runs a short bounded number of
// rounds; ORRINDEL_FUZZ_ROUNDS lengthens a run and ORRINDEL_FUZZ_SEED moves it to other inputs.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orrindel::Testing {

// The number of rounds of one fuzz test: `ciRounds` unless ORRINDEL_FUZZ_ROUNDS says otherwise.
inline int FuzzRounds(int ciRounds) {
  if (const char* text = std::getenv("ORRINDEL_FUZZ_ROUNDS"); text && *text) return std::max(1, std::atoi(text));
  return ciRounds;
}

inline uint64_t FuzzSeed() {
  if (const char* text = std::getenv("ORRINDEL_FUZZ_SEED"); text && *text) return std::strtoull(text, nullptr, 10);
  return 20261229;
}

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random(seed) {}

  // One to four edits of `input`.
  std::string Mutate(std::string_view input) {
    std::string out(input);
    int edits = 1 + Below(4);
    for (int i = 0; i < edits; ++i) Edit(out);
    return out;
  }
  std::vector<uint8_t> Mutate(std::span<const uint8_t> input) {
    std::string text = Mutate(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    return {text.begin(), text.end()};
  }

  int Below(int bound) { return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random); }
  bool Chance(int percent) { return Below(100) < percent; }
  std::mt19937_64& Random() { return random; }

 private:
  void Edit(std::string& out) {
    // Tokens that sit on the edges of what readers accept.
    static constexpr std::string_view kTokens[] = {"\"",
                                                   "\\",
                                                   "{",
                                                   "}",
                                                   "[",
                                                   "]",
                                                   ",",
                                                   ":",
                                                   "null",
                                                   "-1",
                                                   "0",
                                                   "1e999",
                                                   "-0.0",
                                                   "9223372036854775808",
                                                   "true",
                                                   "\"\\u0000\"",
                                                   "\"\\ud800\"",
                                                   "<",
                                                   ">",
                                                   "</",
                                                   "<b>",
                                                   "<color=",
                                                   "<size=-99999>",
                                                   "<sprite name=",
                                                   "&lt;",
                                                   "&",
                                                   "\xff",
                                                   "\xc3",
                                                   "\xe2\x82",
                                                   "\x80",
                                                   "NaN",
                                                   "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                                                   "{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":"};
    size_t size = out.size();
    size_t at = size ? static_cast<size_t>(Below(static_cast<int>(size) + 1)) : 0;
    switch (Below(8)) {
      case 0:  // flip a bit
        if (size) out[std::min(at, size - 1)] ^= static_cast<char>(1 << Below(8));
        break;
      case 1:  // a random byte
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
        break;
      case 2: {  // drop a run
        size_t length = static_cast<size_t>(1 + Below(16));
        if (at < size) out.erase(at, length);
        break;
      }
      case 3: {  // repeat a run
        if (at < size) {
          std::string run = out.substr(at, static_cast<size_t>(1 + Below(32)));
          out.insert(at, run);
        }
        break;
      }
      case 4:  // cut short
        out.resize(at);
        break;
      case 5: {  // splice a token
        const auto& token = kTokens[Below(static_cast<int>(std::size(kTokens)))];
        out.insert(at, token);
        break;
      }
      case 6: {  // swap two bytes
        if (size > 1) std::swap(out[std::min(at, size - 1)], out[static_cast<size_t>(Below(static_cast<int>(size)))]);
        break;
      }
      default: {  // overwrite a byte with a boundary value
        static constexpr char kEdges[] = {'\0', '\x7f', '\x80', '\xff', '\x01', '\xfe'};
        if (size) out[std::min(at, size - 1)] = kEdges[Below(static_cast<int>(std::size(kEdges)))];
        break;
      }
    }
  }

  std::mt19937_64 random;
};

}  // namespace Orrindel::Testing
