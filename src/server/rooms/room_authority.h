// The authoritative side of a room: the simulation that runs its battle and decides what a client may do. The
// game server consults it for every client operation; with none attached, a room only relays. Its checks
// follow one rule: a client acts only for its own hero, with the two exceptions that a revive names the ally
// being revived and that an attacker's client casts the counter skills of the character it hit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/net/net_value.h"
#include "server/rooms/room.h"

namespace Orrindel::Server {

// How a room's authority reaches its actors: a room event to one actor or, with no actor, to all.
struct RoomOutbox {
  std::function<void(uint8_t code, const Platform::ParameterTable& data, std::optional<int32_t> actor)> Send;
};

class RoomAuthority {
 public:
  virtual ~RoomAuthority() = default;

  virtual void OnActorJoined(const RoomActor&) {}
  virtual void OnActorLeft(int32_t /*actor*/) {}
  virtual void OnSpawnReady(int32_t /*actor*/) {}
  virtual void OnCombatReady(int32_t /*actor*/) {}
  virtual void Tick(double /*seconds*/) {}

  // The hero entity that `actor` controls, once spawned.
  virtual std::optional<int32_t> HeroOf(int32_t actor) const = 0;
  // Whether `entity` is a hero that some actor of the room controls.
  virtual bool IsPlayerHero(int32_t entity) const = 0;
  // Whether `actor`'s hero has just hit `entity` and been countered, so that it casts the counter skill.
  virtual bool MayCounterFor(int32_t actor, int32_t entity) const = 0;
  // Executes an operation that passed the checks; true to relay it to the other actors.
  virtual bool Execute(int32_t actor, uint8_t code, const Platform::ParameterTable& data) = 0;
};

using RoomAuthorityFactory = std::function<std::unique_ptr<RoomAuthority>(Room&, RoomOutbox)>;

// Why `actor` may not send operation `code` with `content`, or nothing when it may.
std::optional<std::string> CheckClientOperation(const RoomAuthority& authority, int32_t actor, uint8_t code,
                                                const Platform::NetValue& content);

}  // namespace Orrindel::Server
