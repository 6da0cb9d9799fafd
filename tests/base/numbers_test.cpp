/*
 * Pins rounding, clamping and number text to exact results, mostly through tables of inputs and
 * expected text. Two rounding rules meet here: RoundHalfEven takes ties to the even neighbour,
 * while FormatNumber takes them away from zero, so 0.5 with "F0" gives "1".
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/error.h"

namespace Orrindel {
namespace {

TEST(Numbers, RoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(SaturatingCast<int>(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(SaturatingCast<int>(-1e20), std::numeric_limits<int>::min());
  // NaN has no nearest int, so the cast gives 0 rather than either limit.
  EXPECT_EQ(SaturatingCast<int>(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(SaturatingCast<uint8_t>(300), 255);
}

TEST(Numbers, DefaultDoubleText) {
  // Whole numbers stay plain up to 15 digits and fractions down to 0.0001; 1e15 and 1e-5 switch to
  // an exponent with a sign and two digits.
  const std::pair<double, const char*> cases[] = {{0.1, "0.1"},
                                                  {2, "2"},
                                                  {1e20, "1E+20"},
                                                  {1e-5, "1E-05"},
                                                  {0.0001, "0.0001"},
                                                  {-1.5, "-1.5"},
                                                  {123456789012345, "123456789012345"},
                                                  {1e15, "1E+15"}};
  for (auto [value, text] : cases) EXPECT_EQ(DoubleToText(value), text) << value;
}

TEST(Numbers, FormatsStandardAndCustomPatterns) {
  // -0.4 rounds to "0" without a minus sign, zero under "#,#" leaves no text, and 999.999 carries
  // into a new thousands group.
  const std::tuple<double, const char*, const char*> cases[] = {
      {1234567, "N0", "1,234,567"},
      {1234.5, "N0", "1,235"},
      {-0.4, "N0", "0"},
      {0.5, "F0", "1"},
      {2.345, "F2", "2.35"},
      {0.12345, "P3", "12.345%"},
      {0, "#,#", ""},
      {1234, "#,#", "1,234"},
      {1.5, "0.##", "1.5"},
      {7, "00", "07"},
      {0.25, "0%", "25%"},
      {999.999, "N2", "1,000.00"},
  };
  for (auto [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << value << " " << format;
  EXPECT_EQ(FormatNumber(7LL, "D3"), "007");
  // "D" is for integers: 7LL is padded to three digits, while a double throws.
  EXPECT_THROW(FormatNumber(1.5, "D2"), FormatError);
}

}  // namespace
}  // namespace Orrindel
