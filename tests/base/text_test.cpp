/*
 * Checks the UTF-8 text helpers with characters of several bytes, where counting, trimming and
 * comparing by byte would give other answers.
 */
#include "base/text.h"
#include "base/text_case.h"

#include <gtest/gtest.h>

namespace Orrindel {
namespace {

TEST(Text, CountsAndCutsByCodePoint) {
  EXPECT_EQ(CountCodePoints("héllo✓"), 6u);
  EXPECT_EQ(Utf8Prefix("héllo", 2), "hé");
  // \xC3 opens a two-byte character whose second byte never comes, so the answer is its byte
  // offset, 2.
  EXPECT_EQ(FirstInvalidUtf8("ok\xC3"), 2u);
  EXPECT_TRUE(IsValidUtf8("日本"));
}

TEST(Text, TrimsAndClassifiesByUnicode) {
  EXPECT_EQ(TrimUnicode("\u3000 hi\u00A0\n"), "hi");
  EXPECT_EQ(CategoryOf(U'ß'), UnicodeCategory::Letter);
  EXPECT_EQ(CategoryOf(U'€'), UnicodeCategory::Symbol);
  EXPECT_EQ(CategoryOf(U'!'), UnicodeCategory::Punctuation);
  EXPECT_EQ(CategoryOf(U'٣'), UnicodeCategory::Number);
}

TEST(Text, CaseFoldingComparesBeyondAscii) {
  EXPECT_TRUE(EqualsIgnoreCase("Ayla", "aYLA"));
  EXPECT_TRUE(EqualsIgnoreCase("\xC3\x89MILE", "\xC3\xA9mile"));  // É / é
  // The literal is split because an e right after \x9F would be read as part of the hex escape.
  EXPECT_TRUE(
      EqualsIgnoreCase("Stra\xC3\x9F"
                       "e",
                       "STRASSE"));  // ß folds to ss
  EXPECT_FALSE(EqualsIgnoreCase("Ayla", "Aylb"));
  EXPECT_EQ(FoldCase("\xCE\xA3"), "\xCF\x83");  // Σ -> σ
}

TEST(Text, ReplaceAllNeverRescansTheReplacement) {
  // The replacement contains the pattern, so scanning it again would never end.
  EXPECT_EQ(ReplaceAll("{0} and {0}", "{0}", "{0}{0}"), "{0}{0} and {0}{0}");
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace Orrindel
