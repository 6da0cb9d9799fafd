/*
 * Folding decodes the text, folds each code point by itself and encodes the results; comparison is
 * plain equality of two folded texts.
 */
#include "base/text_case.h"

#include <utf8proc.h>

#include "base/text.h"

namespace Orrindel {

std::string FoldCase(std::string_view text) {
  // The longest folding of one code point is three; the buffer leaves room.
  constexpr utf8proc_ssize_t kMaxFolded = 8;
  std::string out;
  for (char32_t codePoint : DecodeUtf8(text)) {
    utf8proc_int32_t folded[kMaxFolded];
    utf8proc_ssize_t count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(codePoint), folded, kMaxFolded,
                                                     UTF8PROC_CASEFOLD, nullptr);
    // A negative count is an error and one above the buffer size an incomplete result, so the code
    // point is kept unfolded.
    if (count <= 0 || count > kMaxFolded) {
      AppendUtf8(out, codePoint);
      continue;
    }
    // One code point may become several: "ß" folds to "ss", so "Straße" equals "STRASSE" despite
    // their different lengths.
    for (utf8proc_ssize_t i = 0; i < count; ++i) AppendUtf8(out, static_cast<char32_t>(folded[i]));
  }
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

char32_t ToUpperCase(char32_t codePoint) {
  if (codePoint > 0x10FFFF) return codePoint;
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

}  // namespace Orrindel
