/*
 * Levels item and skill cards one step at a time for copies and gold, and stores the player's
 * chosen trainer. The two card requests check their own id form, then hand over to one template
 * that differs only in card type, list name and reply key. It finds the card inside the player's
 * state, checks it through a typed copy, writes the new values back to the stored JSON and saves
 * the player last. Refusals are thrown before the first write.
 */
#include "server/api/leveling_endpoints.h"

#include <memory>

#include "base/error.h"
#include "base/fields.h"
#include "common/data/rarity.h"
#include "common/data/stacking_definition.h"
#include "common/data/trainer_definition.h"
#include "common/player/item.h"
#include "common/player/skill_instance.h"
#include "server/api/api_error.h"
#include "server/world/player_record.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxIdLength = 64;

// Finds the card in `list` whose "Id" equals `id`.
Json* FindCard(Json& state, std::string_view list, const Json& id) {
  Json* cards = state.Find(list);
  // A missing or malformed list counts as owning no card. The pointer returned leads into the
  // state itself, so writes through it change the player's record.
  if (!cards || !cards->IsArray()) return nullptr;
  for (Json& card : cards->AsArray())
    if (card["Id"] == id) return &card;
  return nullptr;
}

// Levels one card (an Item or a SkillInstance read from its record) by one: it must have the copies and the
// player the gold. The copies that the level takes are used up; the card keeps its id and its flags.
template <class Card>
Json LevelUp(ApiRequest& request, std::string_view list, const Json& id, const char* cardKey) {
  StoredPlayer& player = request.RequirePlayer();
  PlayerRecord record(player.State, request.Game(), request.Now());
  Json* stored = FindCard(player.State, list, id);
  if (!stored) throw Conflict("Card Not Found", "You don't own this card.");
  // The typed copy serves only for checks and prices; the level reaches the record through the
  // writes to stored below.
  auto card = std::make_shared<Card>(FromJson<Card>(*stored));
  try {
    // A card without a rarity takes the same way out as one whose lookup throws, so both are
    // refused before any price is asked.
    if (!card->Rarity()) throw NullReferenceError();
  } catch (const NullReferenceError&) {
    throw Conflict("Card Not Found", "This card is not in the game any more.");
  }
  if (card->IsMaxLevel()) throw Conflict("Max Level", "This card cannot be leveled any further.");
  if (!card->CanLevel()) throw Conflict("Not Enough Cards", "Collect more copies of this card to level it up.");
  int cost = card->LevelUpCost();
  if (record.ResourceAmount("gold") < cost) throw Conflict("Not Enough Gold", "You don't have enough gold!");
  // Experience and used copies are read from the card at its old level, as the cost is.
  int experience = card->StackingDefinition()->ExperienceFromUpgrade().ForRarity(card->Rarity());
  int used = card->TotalCardsToNextLevel();

  auto next = card->GetCloneAtLevel(card->Level + 1);
  Json gold = record.AdjustResource("gold", -cost);
  stored->Set("Level", next->Level);
  stored->Set("DefinitionId", next->DefinitionId ? Json(*next->DefinitionId) : Json());
  // With 7 copies held and 5 needed, 2 remain.
  stored->Set("quantity", card->Quantity() - used);
  // An upgrade that gives no experience answers a null "Loot".
  Json loot = experience > 0 ? record.GrantExperience(experience, request.Tx.Db()) : Json();
  request.Players.Save(player);
  return Json(Json::Object{{cardKey, *stored},
                           {"Gold", std::move(gold)},
                           {"Loot", std::move(loot)},
                           {"UnlockedFeatures", record.UnlockedFeatures()}});
}

}  // namespace

Json LevelUpItem(ApiRequest& request) {
  Json id(request.RequireText("itemId", kMaxIdLength));
  return LevelUp<Common::Item>(request, "Inventory", id, "Item");
}

Json LevelUpSkill(ApiRequest& request) {
  const Json& id = request.Require("skillId");
  if (!id.IsInteger() || id.AsInt64() <= 0) throw BadRequest("\"skillId\" must be a card's number.");
  return LevelUp<Common::SkillInstance>(request, "Skills", Json(id.AsInt64()), "Skill");
}

Json SelectTrainer(ApiRequest& request) {
  const std::string& trainerId = request.RequireText("trainerDefId", kMaxIdLength);
  const auto& trainers = request.Game().Rules->TrainerDefinitions;
  // An unknown trainer is refused before the player is touched, so the state never receives an id
  // without a definition here.
  if (!trainers || !trainers->Find(trainerId)) throw Conflict("Trainer Not Found", "This trainer is not in town.");
  StoredPlayer& player = request.RequirePlayer();
  player.State.Set("trainerDefId", trainerId);
  request.Players.Save(player);
  return Json(Json::Object{{"Status", "ok"}});
}

}  // namespace Orrindel::Server
