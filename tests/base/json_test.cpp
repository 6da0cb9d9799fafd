/*
 * Checks the JSON value type from both ends: what parsing keeps, refuses and reports, and what
 * Dump writes. Several tests pass a value through Dump and Parse again, so the writer and the
 * reader must agree.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orrindel {
namespace {

TEST(Json, KeepsMemberOrderAndNumberKinds) {
  Json json = Json::Parse(R"({"z": 1, "a": 2.5, "m": -3, "big": 18446744073709551615, "s": "x"})");
  const auto& members = json.AsObject();
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[0].first, "z");
  EXPECT_EQ(members[1].first, "a");
  EXPECT_EQ(json["z"].GetKind(), Json::Kind::Int);
  EXPECT_EQ(json["a"].GetKind(), Json::Kind::Double);
  // This is 2^64 - 1, beyond any signed 64-bit integer, so it must not be narrowed while parsing.
  EXPECT_EQ(json["big"].AsUint64(), 18446744073709551615ull);
  // Looking up a missing key gives null instead of throwing.
  EXPECT_TRUE(json["absent"].IsNull());
}

TEST(Json, DoublesSurviveWritingAndReadingExactly) {
  // Covers the awkward ends: 2.0 must not come back as an integer, and 5e-324 is the smallest
  // positive double.
  const double values[] = {0.1,
                           1.0 / 3.0,
                           2.0,
                           -0.0,
                           1e300,
                           5e-324,
                           123456789.123456789,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min()};
  for (double value : values) {
    Json written = Json::Parse(Json(value).Dump());
    EXPECT_EQ(written.GetKind(), Json::Kind::Double) << value;
    EXPECT_EQ(written.AsDouble(), value);
    // -0.0 == 0.0 holds, so the equality above would miss a lost sign.
    EXPECT_EQ(std::signbit(written.AsDouble()), std::signbit(value));
  }
  // NaN never equals itself, hence its own check outside the loop.
  EXPECT_TRUE(std::isnan(Json::Parse(Json(std::nan("")).Dump()).AsDouble()));
  EXPECT_EQ(Json::Parse(Json(-INFINITY).Dump()).AsDouble(), -INFINITY);
}

TEST(Json, SyntaxErrorsSayWhere) {
  struct Case {
    std::string text;
    std::string where;
  };
  // Lines and columns count from 1. The first text is 12 characters long, so running out of input
  // is reported at column 13.
  const Case cases[] = {
      {"{\"a\": [1, 2,", "line 1, column 13"},
      {"{\"a\": 1,\n \"b\" 2}", "line 2, column 6"},
      {"[1, 2] x", "line 1, column 8"},
      {"{\"a\": \"\xff\"}", "line 1, column 8"},
      {"", "line 1, column 1"},
  };
  for (const auto& c : cases) {
    try {
      Json::Parse(c.text);
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
    }
  }
}

TEST(Json, ReadsDocumentsOfAnySize) {
  std::string text = "[";
  for (int i = 0; i < 20000; ++i) text += (i ? "," : "") + std::to_string(i);
  text += "]";
  auto json = Json::Parse(text);
  ASSERT_EQ(json.Size(), 20000u);
  EXPECT_EQ(json[19999].AsInt(), 19999);
}

TEST(Json, DeepNestingIsRefusedNotACrash) {
  // Parsing this by unbounded recursion could exhaust the stack; it must end in an exception.
  std::string deep(100000, '[');
  EXPECT_THROW(Json::Parse(deep), JsonError);
  // The brackets balance here, so depth is the only reason left to refuse the text, and the
  // message must say so.
  std::string closed = std::string(2000, '[') + std::string(2000, ']');
  try {
    Json::Parse(closed);
    FAIL();
  } catch (const JsonError& error) {
    EXPECT_NE(std::string(error.what()).find("too deep"), std::string::npos) << error.what();
  }
}

TEST(Json, TypedReadsNameWhatTheyFound) {
  Json json = Json::Parse(R"({"n": 2.5, "s": "abc"})");
  EXPECT_EQ(json["n"].AsDouble(), 2.5);
  try {
    json["s"].AsInt();
    FAIL();
  } catch (const JsonError& error) {
    EXPECT_STREQ(error.what(), "expected an integer, found the string \"abc\"");
  }
  EXPECT_THROW(json["n"].AsInt(), JsonError);
  // A double with a whole value converts, unlike the 2.5 above.
  EXPECT_EQ(Json(3.0).AsInt(), 3);
  // Five billion does not fit the 32-bit range, whose upper end is 2147483647, and it is refused,
  // not wrapped.
  EXPECT_THROW(Json(5000000000LL).AsInt(), JsonError);
}

TEST(Json, WritesEscapedUtf8AndPrettyForm) {
  Json json = Json::MakeObject();
  json.Set("text", "a\"b\\c\n\x01é");
  json.Set("list", Json::Array{1, true, nullptr});
  EXPECT_EQ(json.Dump(), "{\"text\":\"a\\\"b\\\\c\\n\\u0001é\",\"list\":[1,true,null]}");
  EXPECT_EQ(Json::Parse(json.Dump(true)), json);
}

}  // namespace
}  // namespace Orrindel
