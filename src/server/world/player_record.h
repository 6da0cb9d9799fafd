// The server's side of a player's record: the JSON document that the client reads as its Player, and the few
// rules that change it (balances kept within their caps, experience with its level-ups, new cards). Endpoints
// and rooms wrap the stored state in one of these for the length of a request and save it afterwards. Level-ups
// queue the level's reward in the player's pending rewards, which the town hands out one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "server/storage/database.h"
#include "server/world/game_data.h"

namespace Orrindel::Server {

class PlayerRecord {
 public:
  PlayerRecord(Json& state, const GameData& game, DateTime now) : state(state), game(game), now(now) {}

  // The record of a new account: level 1, a starter set (the first one unless named) equipped, its looks, no
  // funds.
  static Json NewPlayerState(const GameData& game, DateTime now, std::string_view name,
                             std::string_view starterSetId = {});
  // A new player's own hero starts with the first skill of its class on the bar, so that its first battle
  // has a skill button. Stored rivals made from a starter set keep only their cards.
  void GiveStartingSkill();

  int64_t Id() const;
  int Level() const;
  int Experience() const;
  int Trophies() const;
  int Arena() const;
  void SetTrophies(int trophies);  // also moves the arena to the one whose ranks hold the trophies
  std::string Name() const;

  int ResourceAmount(std::string_view resourceId) const;
  // Adds `delta` (negative to spend), kept between 0 and the resource's cap; returns the balance's record.
  Json AdjustResource(std::string_view resourceId, int delta);
  // The balances keyed by resource id, as the record holds them.
  Json Resources() const;
  // The features the player has unlocked, as replies carry them: the client replaces its whole list with it.
  Json UnlockedFeatures() const;

  // Adds experience and levels up as far as it reaches (never past the last level). Returns the experience
  // reward as the client's loot record. Each level gained queues its reward in `database`.
  Json GrantExperience(int amount, Database& database);
  // A new card of `definitionId`, or more copies of the one owned; returns the card's record.
  Json AddItem(std::string_view definitionId, int quantity);
  // The same for a skill card; a new one takes the lowest free active slot of the bar, or stays off it.
  Json AddSkill(std::string_view definitionId, int quantity);

  // Loot records of the client: a resource reward and card rewards. A card's loot carries the copies granted
  // as its quantity, since the client adds that number to a card it already owns.
  static Json ResourceLoot(const Json& balance, int amount);
  static Json ItemLoot(const Json& item, int granted);
  static Json SkillLoot(const Json& skill, int granted);

 private:
  int64_t NextCardId();
  int IntMember(std::string_view key) const;

  Json& state;
  const GameData& game;
  DateTime now;
};

}  // namespace Orrindel::Server
