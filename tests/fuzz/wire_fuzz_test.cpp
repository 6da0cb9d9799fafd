// Mutated room datagrams, push-channel packets and label markup: every reader either takes the input or
// refuses it with its own error, and whatever it takes writes back as what it read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "fuzz/mutator.h"
#include "platform/net/realtime_wire.h"
#include "platform/net/room_codes.h"
#include "platform/net/session_cipher.h"
#include "platform/net/socket_io_packet.h"
#include "platform/text/font_library.h"
#include "platform/text/markup.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_material.h"

namespace Orrindel::Testing {
namespace {

using namespace Platform;

// Messages like the ones a join and a battle carry.
std::vector<WireMessage> RoomMessages() {
  PropertyTable actor;
  actor.Set(std::string("playerId"), int32_t{41});
  actor.Set(std::string("playerDeviceId"), std::string("device-41"));
  actor.Set(uint8_t{255}, std::string("Quillamy"));
  ParameterTable join;
  join.Set(RoomCode::Parameter::RoomName, std::string("meadow_path"));
  join.Set(RoomCode::Parameter::GameProperties, PropertyTable{});
  join.Set(RoomCode::Parameter::PlayerProperties, actor);
  join.Set(RoomCode::Parameter::Broadcast, true);
  // The payload puts a different kind of value under each key from 0 to 5, down to an empty string
  // inside a list and a NetValue with nothing in it, so mutations start from many encodings and
  // not just from strings and numbers.
  ParameterTable payload;
  payload.Set(0, int32_t{7});
  payload.Set(1, 3.25);
  payload.Set(2, std::vector<int32_t>{1, 2, 3});
  payload.Set(3, std::vector<std::string>{"poison", ""});
  StringIntMap counts;
  counts.Set("gold", 12);
  payload.Set(4, counts);
  payload.Set(5, NetValue());
  // The payload becomes a table inside a table, so a damaged inner length or tag also has to be
  // caught while the outer table is being read.
  ParameterTable event;
  event.Set(RoomCode::Parameter::Data, payload);
  ParameterTable answer;
  answer.Set(RoomCode::Parameter::ActorNr, int32_t{2});
  answer.Set(RoomCode::Parameter::ActorList, std::vector<int32_t>{1, 2});
  // The order matters to the sealing test, which takes index 1, the operation request, as its
  // plain text.
  return {KeyExchange{std::vector<uint8_t>(32, 7)}, OperationRequest{218, join},
          OperationResponse{226, -3, std::string("refused"), answer}, EventData{109, event}};
}

TEST(WireFuzzTest, MutatedDatagramsDecodeOrAreRefusedAsWireErrors) {
  int rounds = FuzzRounds(2000);
  for (const WireMessage& message : RoomMessages()) {
    std::vector<uint8_t> bytes = EncodeMessage(message);
    for (int round = 0; round < rounds; ++round) {
      // Each round builds its own Mutator from the base seed plus the round number, so the seed in
      // a failure message repeats that round without the ones before it.
      uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
      std::vector<uint8_t> mutated = Mutator(seed).Mutate(bytes);
      try {
        // The encoder takes the direction of a key exchange as a separate flag, so it is read from
        // the first byte of the input. The empty check has to come first, because a mutation may
        // leave no byte to look at.
        bool answer = !mutated.empty() && mutated[0] == Wire::kKeyExchangeResponse;
        // Two encodings are compared with each other, not with the mutated bytes, so an input the
        // decoder takes in a form the encoder would not write still passes.
        std::vector<uint8_t> written = EncodeMessage(DecodeMessage(mutated), answer);
        ASSERT_EQ(EncodeMessage(DecodeMessage(written), answer), written)
            << "seed " << seed << ": a decoded message does not read back as itself";
      } catch (const WireError&) {
      } catch (const std::exception& e) {
        // Handlers are tried in order, so only an error that is not a WireError gets here.
        FAIL() << "seed " << seed << ": refused with another error: " << e.what();
      }
    }
  }
}

TEST(WireFuzzTest, AlteredSealedDatagramsNeverOpen) {
  SessionCipher client, server;
  // Each side needs the other's public key, and both derivations must succeed before anything is
  // sealed or opened.
  ASSERT_TRUE(client.DeriveAsClient(server.PublicKey()));
  ASSERT_TRUE(server.DeriveAsServer(client.PublicKey()));
  std::vector<uint8_t> plain = EncodeMessage(RoomMessages()[1]);
  std::vector<uint8_t> sealed = client.Seal(plain);
  // The untouched datagram must open first; otherwise the loop below would also pass with a server
  // that opens nothing.
  ASSERT_EQ(server.Open(sealed), plain);
  int rounds = FuzzRounds(1000);
  for (int round = 0; round < rounds; ++round) {
    uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
    std::vector<uint8_t> mutated = Mutator(seed).Mutate(sealed);
    // A mutation can give back the same bytes, and those are entitled to open.
    if (mutated == sealed) continue;
    EXPECT_FALSE(server.Open(mutated)) << "seed " << seed << ": an altered datagram opened";
  }
}

TEST(WireFuzzTest, MutatedPushPacketsDecodeOrAreRefused) {
  // The first digit is the Engine.IO packet type and the second the Socket.IO one: 42 is a message
  // with an event, 43 a message with an acknowledgement. The last text is an engine open packet,
  // so unless a mutation changes its type it stops at the Message check below.
  const std::string packets[] = {
      R"(42/guild,7["chat",{"message":"{\"text\":\"hi <b>all</b>\",\"playerId\":3}"}])",
      R"(42["tuning_updated","{\"version\":\"v2\"}"])",
      R"(43/guild,12[{"history":[{"id":1}],"dungeons":[]}])",
      R"(40/guild,{"sid":"abc"})",
      R"(0{"sid":"x","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
  };
  int rounds = FuzzRounds(2000);
  for (const std::string& text : packets) {
    for (int round = 0; round < rounds; ++round) {
      uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
      std::string mutated = Mutator(seed).Mutate(text);
      try {
        auto engine = DecodeEnginePacket(mutated);
        // Refusal is an empty result here, not an exception, so it is tested before Type is read.
        if (!engine || engine->Type != EnginePacketType::Message) continue;
        auto packet = DecodeSocketIoPacket(engine->Payload);
        if (!packet) continue;
        auto again = DecodeSocketIoPacket(EncodeSocketIoPacket(*packet));
        // This one is an ASSERT because the lines below dereference the result.
        ASSERT_TRUE(again) << "seed " << seed << ": a decoded packet does not read back";
        EXPECT_EQ(again->Kind, packet->Kind) << "seed " << seed;
        EXPECT_EQ(again->Namespace, packet->Namespace) << "seed " << seed;
        EXPECT_EQ(again->AckId, packet->AckId) << "seed " << seed;
        EXPECT_EQ(again->Data, packet->Data) << "seed " << seed;
        // The results are dropped: the calls only have to get through whatever data the packet
        // carries, and a throw lands in the handler below.
        packet->EventName();
        packet->Arguments();
      } catch (const std::exception& e) {
        FAIL() << "seed " << seed << ": a packet threw instead of being refused: " << e.what();
      }
    }
  }
}

TEST(WireFuzzTest, MutatedMarkupParsesLaysOutAndEscapedTextStaysLiteral) {
  // The texts mix quoted and bare attributes, relative and percent sizes, entities and a two-byte
  // letter, which a mutation can split into invalid UTF-8.
  const std::string texts[] = {
      "The servers are currently in maintenance mode. <font=\"Mixed Breed Bold SDF\" material=\"Mixed Breed Bold SDF "
      "- Brown Outline\"><color=white><b>12:00</b></color></font> your local time.\n\n<color=#FF6666>DO NOT</color>",
      "<size=+4>Gold</size> <sprite name=\"gem\"> x<size=80%>3</size> <material=Button Red>Buy</material>",
      "Héros &lt;3 &amp; <color=\"#FFCC00\">Quillamy</color>",
  };
  FontLibrary& fonts = FontLibrary::Default();
  TextLayoutSettings settings;
  settings.Width = 300;
  settings.Height = 80;
  settings.BestFit = true;
  int rounds = FuzzRounds(400);
  for (const std::string& text : texts) {
    for (int round = 0; round < rounds; ++round) {
      uint64_t seed = FuzzSeed() + static_cast<uint64_t>(round);
      std::string mutated = Mutator(seed).Mutate(text);
      MarkupText parsed;
      ASSERT_NO_THROW(parsed = Markup::Parse(mutated)) << "seed " << seed;
      // Every third round limits the visible characters to between 0 and 16: round 18 gives 1,
      // round 51 gives 0. The settings are shared by all rounds, so the other rounds must put
      // INT_MAX back.
      settings.VisibleCharacters = round % 3 == 0 ? round % 17 : INT_MAX;
      TextLayout layout;
      // The callback answers 1 for whatever name it is given, so a name garbled by a mutation
      // still gets a value.
      ASSERT_NO_THROW(layout = LayOutText(parsed, settings, fonts, TextMaterials::Default(),
                                          [](const std::string&) { return std::optional<float>(1.0f); }))
          << "seed " << seed;
      // The count covers all parsed items, even in rounds where only a few of them are visible.
      EXPECT_EQ(layout.CharacterCount, static_cast<int>(parsed.Items.size())) << "seed " << seed;
      // Outside text put into markup through Escape shows exactly as it came.
      if (IsValidUtf8(mutated) && mutated.find('\0') == std::string::npos) {
        // The escaped text sits inside a real tag, so a character that Escape left active would
        // change the plain text. Invalid UTF-8 and NUL bytes only have to parse without throwing,
        // which was checked above.
        EXPECT_EQ(Markup::Parse("<b>" + Markup::Escape(mutated) + "</b>").PlainText(), mutated) << "seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace Orrindel::Testing
