/*
 * Changes what a player wears, has on the skill bar and looks like by editing the JSON in the
 * player's State. The item endpoints find one card by the route's id and change its flags in
 * place, while the other two take a whole list from the body. Refusals are thrown before
 * Players.Save is reached, so a refused request saves nothing.
 */
#include "server/api/collection_endpoints.h"

#include <algorithm>
#include <set>

#include "base/enum.h"
#include "common/data/item_definition.h"
#include "common/player/character_customization.h"
#include "server/api/api_error.h"

namespace Orrindel::Server {

namespace {

constexpr size_t kMaxCustomizations = 16;

Json StatusOk() { return Json(Json::Object{{"Status", "ok"}}); }

// Returns a reference into the player's own State, so what the caller sets on the card is part of
// the player it then saves. The reference holds only while the inventory array keeps its elements
// in place.
Json& OwnedItem(ApiRequest& request, StoredPlayer& player) {
  const std::string& id = request.Arguments.at(0);
  Json* inventory = player.State.Find("Inventory");
  if (inventory && inventory->IsArray())
    for (Json& card : inventory->AsArray()) {
      const Json* cardId = card.Find("Id");
      if (cardId && cardId->IsString() && cardId->AsString() == id) return card;
    }
  throw Conflict("Item Not Found", "You do not have this item.");
}

// Gives None when the card has no text DefinitionId, the sheet is not there or the id is not in
// it; EquipItem refuses such a card.
Common::InventorySlot SlotOf(const ApiRequest& request, const Json& card) {
  const Json* definition = card.Find("DefinitionId");
  const auto& sheet = request.Game().Rules->ItemDefinitions;
  const auto* found = definition && definition->IsString() && sheet ? sheet->Find(definition->AsString()) : nullptr;
  return found ? (*found)->Slot : Common::InventorySlot::None;
}

// A missing or non-boolean member reads as false.
bool Flag(const Json& card, std::string_view key) {
  const Json* value = card.Find(key);
  return value && value->IsBool() && value->AsBool();
}

}  // namespace

Json EquipItem(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  Json& item = OwnedItem(request, player);
  auto slot = SlotOf(request, item);
  if (slot == Common::InventorySlot::None) throw Conflict("Cannot Equip", "This card cannot be worn.");
  // Whatever the slot holds comes off, whichever item the client thought it replaced.
  for (Json& other : player.State.Find("Inventory")->AsArray())
    if (&other != &item && Flag(other, "IsEquipped") && SlotOf(request, other) == slot) other.Set("IsEquipped", false);
  // Only a newly worn item is made visible; equipping one already worn keeps it hidden if it was.
  // This has to read the flag before the next line sets it.
  if (!Flag(item, "IsEquipped")) item.Set("IsVisible", true);
  item.Set("IsEquipped", true);
  request.Players.Save(player);
  return StatusOk();
}

Json UnequipItem(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  Json& item = OwnedItem(request, player);
  if (!Flag(item, "IsEquipped")) throw Conflict("Not Equipped", "This item is not worn.");
  item.Set("IsEquipped", false);
  request.Players.Save(player);
  return StatusOk();
}

Json ToggleItemVisibility(ApiRequest& request) {
  StoredPlayer& player = request.RequirePlayer();
  Json& item = OwnedItem(request, player);
  if (!Flag(item, "IsEquipped")) throw Conflict("Not Equipped", "Only a worn item can be shown or hidden.");
  item.Set("IsVisible", !Flag(item, "IsVisible"));
  request.Players.Save(player);
  return StatusOk();
}

Json EquipSkills(ApiRequest& request) {
  const Json& list = request.Require("skills");
  if (!list.IsArray() || list.Size() > static_cast<size_t>(5))
    throw BadRequest("\"skills\" must list up to 5 skill ids.");
  StoredPlayer& player = request.RequirePlayer();
  Json* skills = player.State.Find("Skills");
  // Without a stored list the player owns no skills, so only zeros pass the check below.
  if (!skills || !skills->IsArray()) skills = &player.State.Set("Skills", Json::MakeArray());

  std::vector<int64_t> bar;
  std::set<int64_t> seen;
  for (const Json& entry : list.AsArray()) {
    if (!entry.IsInteger() || entry.AsInt64() < 0) throw BadRequest("\"skills\" must list skill ids.");
    int64_t id = entry.AsInt64();
    // Zero leaves a place on the bar empty and may repeat. It is still pushed, so later ids keep
    // their positions: [12, 0, 7] puts card 12 in slot 0 and card 7 in slot 2, and the other cards
    // get -1.
    if (id != 0) {
      bool owned = std::any_of(skills->AsArray().begin(), skills->AsArray().end(),
                               [&](const Json& card) { return card["Id"].IsInteger() && card["Id"].AsInt64() == id; });
      if (!owned) throw Conflict("Skill Not Found", "You do not have this skill.");
      if (!seen.insert(id).second) throw Conflict("Skill Twice", "A skill can be on the bar only once.");
    }
    bar.push_back(id);
  }
  // Every owned card comes back with its slot, so that the client can replace its whole list with this one.
  for (Json& card : skills->AsArray()) {
    // The bar holds no negative ids, so a card without an integer id matches nothing and gets slot
    // -1.
    int64_t id = card["Id"].IsInteger() ? card["Id"].AsInt64() : -1;
    auto at = std::find(bar.begin(), bar.end(), id);
    card.Set("EquippedSlot", at == bar.end() ? -1 : static_cast<int>(at - bar.begin()));
  }
  request.Players.Save(player);
  return *skills;
}

Json UpdateCustomizations(ApiRequest& request) {
  const Json& list = request.Require("customizations");
  if (!list.IsArray() || list.Size() > kMaxCustomizations) throw BadRequest("\"customizations\" must list looks.");
  const auto& sheet = request.Game().Rules->CharacterCustomizations;
  Json looks = Json::MakeArray();
  std::set<int> categories;
  for (const Json& entry : list.AsArray()) {
    if (!entry.IsString()) throw BadRequest("\"customizations\" must list look ids.");
    const auto* look = sheet ? sheet->Find(entry.AsString()) : nullptr;
    if (!look || !*look) throw Conflict("Unknown Look", "This look is not available.");
    if (!categories.insert(static_cast<int>((*look)->Category)).second)
      throw Conflict("Two Looks", "A hero wears one look of each kind.");
    looks.Push(entry);
  }
  StoredPlayer& player = request.RequirePlayer();
  // Replaces the stored looks as a whole, so an empty list clears them.
  player.State.Set("customizations", std::move(looks));
  request.Players.Save(player);
  return StatusOk();
}

}  // namespace Orrindel::Server
