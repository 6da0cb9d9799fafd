/*
 * Decodes packet texts into their parts and encodes them back to the identical text, then checks
 * that malformed texts yield no packet. The engine layer is tested beside it, since it strips the
 * leading digit and leaves the packet as its payload.
 */
#include "platform/net/socket_io_packet.h"

#include <gtest/gtest.h>

namespace Orrindel::Platform {
namespace {

TEST(SocketIoPacketTest, ReadsEveryPartOfAPacketAndWritesItBackTheSame) {
  struct Case {
    const char* text;
    SocketIoPacket::Type kind;
    const char* nsp;
    std::optional<int64_t> ack;
    const char* event;
  };
  using T = SocketIoPacket::Type;
  // In "2/guild,12[...]" the 2 is the type, /guild the namespace and 12 the acknowledgement id.
  // Without a namespace it is "/", which must be left out again on encoding.
  Case cases[] = {
      {"0", T::Connect, "/", std::nullopt, ""},
      {"0/guild,", T::Connect, "/guild", std::nullopt, ""},
      {"2[\"tuning:updated\",3,\"{}\"]", T::Event, "/", std::nullopt, "tuning:updated"},
      {"2/guild,12[\"handshake\",1,0]", T::Event, "/guild", 12, "handshake"},
      {"3/guild,12[[],[]]", T::Ack, "/guild", 12, ""},
      {"1/guild,", T::Disconnect, "/guild", std::nullopt, ""},
      {"4{\"message\":\"Invalid namespace\"}", T::ConnectError, "/", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    std::string_view text = c.text;
    auto packet = DecodeSocketIoPacket(text);
    ASSERT_TRUE(packet) << text;
    EXPECT_EQ(packet->Kind, c.kind) << text;
    EXPECT_EQ(packet->Namespace, c.nsp) << text;
    EXPECT_EQ(packet->AckId, c.ack) << text;
    EXPECT_EQ(packet->EventName(), c.event) << text;
    EXPECT_EQ(EncodeSocketIoPacket(*packet), text);
  }
  auto event = DecodeSocketIoPacket("2/guild,7[\"handshake\",1,0]");
  // Arguments() leaves out the event name for an event but returns the full array for an
  // acknowledgement.
  EXPECT_EQ(event->Arguments(), (Json::Array{Json(1), Json(0)}));
  auto ack = DecodeSocketIoPacket("3/guild,7[[1],[2]]");
  EXPECT_EQ(ack->Arguments().size(), 2u);
}

TEST(SocketIoPacketTest, RefusesWhatIsNotAPacket) {
  // An event needs an array that starts with a string, so "2[]" and "2[3]" fail. The long id would
  // still fit in int64_t, so the decoder's own limit is tighter.
  for (const char* text : {"", "9", "5-[\"bin\"]", "2", "2[]", "2[3]", "2{\"a\":1}", "2[\"x\"", "3[1]", "0[1]",
                           "2/guild,99999999999999999[\"x\"]"})
    EXPECT_FALSE(DecodeSocketIoPacket(text)) << text;
  EXPECT_FALSE(DecodeEnginePacket(""));
  EXPECT_FALSE(DecodeEnginePacket("x"));
  EXPECT_EQ(DecodeEnginePacket("42[\"a\"]")->Payload, "2[\"a\"]");
}

}  // namespace
}  // namespace Orrindel::Platform
