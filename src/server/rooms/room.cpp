/*
 * Filters what leaves a room and what a client may ask of it. CheckClientOperation tests the code,
 * then the subject, then the sender's right to act for that subject, and stops at the first
 * failure.
 */
#include "server/rooms/room.h"

#include "server/rooms/room_authority.h"

namespace Orrindel::Server {

Platform::PropertyTable RoomActor::PublicProperties() const {
  Platform::PropertyTable copy = Properties;
  copy.Erase(Platform::PropertyKey(std::string(kDeviceIdProperty)));
  return copy;
}

std::vector<int32_t> Room::ActorNumbers() const {
  std::vector<int32_t> numbers;
  for (const auto& [number, actor] : Actors) numbers.push_back(number);
  return numbers;
}

std::optional<std::string> CheckClientOperation(const RoomAuthority& authority, int32_t actor, uint8_t code,
                                                const Platform::NetValue& content) {
  auto allowed = [](uint8_t c) {
    // The gaps count: 107, 108 and 115 are refused.
    return (c >= 102 && c <= 106) || (c >= 109 && c <= 114) || (c >= 116 && c <= 118) || c == 131 || c == 132;
  };
  if (!allowed(code)) return "operation " + std::to_string(code) + " is the server's alone";
  const auto* data = content.Get<Platform::ParameterTable>();
  // Content that is no table, lacks key 0 or holds no int32 there ends in the same refusal.
  const Platform::NetValue* subjectValue = data ? data->Find(0) : nullptr;
  const int32_t* subject = subjectValue ? subjectValue->Get<int32_t>() : nullptr;
  if (!subject) return "operation " + std::to_string(code) + " names no subject";
  constexpr uint8_t kRevive = 105, kSkill = 111;
  // An actor without a hero yields an empty optional, which equals no subject.
  if (authority.HeroOf(actor) == *subject) return std::nullopt;
  if (code == kRevive && authority.IsPlayerHero(*subject)) return std::nullopt;
  if (code == kSkill && authority.MayCounterFor(actor, *subject)) return std::nullopt;
  return "operation " + std::to_string(code) + " for a character that is not the sender's";
}

}  // namespace Orrindel::Server
