/*
 * Encodes values and messages to bytes, decodes them and expects equality, then feeds in malformed
 * bytes and expects WireError. EveryKind supplies the nested value that both round-trip tests use,
 * so a kind added there is covered alone and inside message parameters.
 */
#include "platform/net/realtime_wire.h"

#include <gtest/gtest.h>

namespace Orrindel::Platform {
namespace {

// The elements stand in the order of their kind numbers, since a test below compares each index
// with GetKind(). A new kind belongs at the index equal to its number, as int32_t does at 4 and
// the property table at 13.
NetValue EveryKind() {
  PropertyTable table;
  table.Set(uint8_t{255}, std::string("nick"));
  table.Set(int32_t{3}, int32_t{3});
  table.Set(std::string("C2"), std::string("encounter"));
  ParameterTable dictionary;
  dictionary.Set(0, int32_t{12});
  dictionary.Set(1, NetValue());
  StringIntMap statuses;
  statuses.Set("poison", 2);
  return std::vector<NetValue>{NetValue(),
                               uint8_t{7},
                               true,
                               int16_t{-32768},
                               int32_t{-5},
                               int64_t{637'000'000'000'000'000},
                               1.5f,
                               0.1,
                               std::string("héros"),
                               std::vector<uint8_t>{1, 2},
                               std::vector<int32_t>{-1, 2},
                               std::vector<std::string>{"a", ""},
                               statuses,
                               table,
                               dictionary,
                               std::vector<NetValue>{}};
}

TEST(RealtimeWireTest, EveryKindReadsBackAsItselfAndNoOther) {
  std::vector<uint8_t> bytes;
  EncodeValue(EveryKind(), bytes);
  EXPECT_EQ(DecodeValue(bytes), EveryKind());
  NetValue all = EveryKind();
  const auto& values = *all.Get<std::vector<NetValue>>();
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<size_t>(values[i].GetKind()), i);
  // The type is part of equality: 5 as a byte differs from 5 as an int32_t, and no value differs
  // from an empty string.
  EXPECT_NE(NetValue(uint8_t{5}), NetValue(int32_t{5}));
  EXPECT_NE(NetValue(), NetValue(std::string()));
}

TEST(RealtimeWireTest, MessagesRoundTrip) {
  ParameterTable parameters;
  parameters.Set(255, std::string("town_hall`1"));
  parameters.Set(245, EveryKind());
  OperationResponse response{217, int16_t{32758}, std::string("Game does not exist"), parameters};
  auto decoded = std::get<OperationResponse>(DecodeMessage(EncodeMessage(response)));
  EXPECT_EQ(decoded.Code, 217);
  EXPECT_EQ(decoded.ReturnCode, 32758);
  EXPECT_EQ(decoded.DebugMessage, "Game does not exist");
  EXPECT_EQ(decoded.Parameters, parameters);
  auto event = std::get<EventData>(DecodeMessage(EncodeMessage(EventData{109, parameters})));
  EXPECT_EQ(event.Parameters, parameters);
}

TEST(RealtimeWireTest, RefusesEveryMalformedDatagram) {
  auto value = [](std::vector<uint8_t> bytes) { return bytes; };
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> deep;
  // Each round adds kind 15 and a little-endian count of 1, so the final null sits inside 40
  // arrays. The bytes are otherwise well formed, which leaves depth as the reason to refuse them.
  for (int i = 0; i < 40; ++i) deep.insert(deep.end(), {15, 1, 0, 0, 0});  // arrays in arrays
  deep.push_back(0);
  // The count case claims 2147483647 elements and supplies none. The dictionary case holds key 1
  // twice, each time with a null value. In the text case 0xc3 needs a continuation byte after it,
  // which 0x28 is not.
  Case cases[] = {
      {"empty", {}},
      {"unknown kind", value({42})},
      {"cut short", value({4, 1, 2})},
      {"count beyond the end", value({10, 0xff, 0xff, 0xff, 0x7f})},
      {"bool neither 0 nor 1", value({2, 2})},
      {"text not UTF-8", value({8, 2, 0, 0, 0, 0xc3, 0x28})},
      {"duplicate dictionary key", value({14, 2, 0, 0, 0, 1, 0, 1, 0})},
      {"unknown property key kind", value({13, 1, 0, 0, 0, 9, 0, 0})},
      {"trailing bytes", value({0, 0})},
      {"nested too deeply", deep},
  };
  for (const Case& c : cases) EXPECT_THROW(DecodeValue(c.bytes), WireError) << c.name;
  EXPECT_THROW(DecodeMessage(std::vector<uint8_t>{}), WireError);
  EXPECT_THROW(DecodeMessage(std::vector<uint8_t>{9}), WireError);
  EXPECT_THROW(DecodeMessage(std::vector<uint8_t>{3, 230}), WireError);
  EXPECT_THROW(DecodeMessage(std::vector<uint8_t>{1, 1, 2}), WireError);
}

}  // namespace
}  // namespace Orrindel::Platform
