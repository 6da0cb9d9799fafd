/*
 * Renders the live state of a battle as markup text, one block for each character and one label
 * for each side. On every late frame the texts are built anew from the simulation, with nothing
 * kept from the frame before, so they follow changes without any notification. Until Init has
 * supplied a dungeon, the labels are left untouched. The text builders are static and read only
 * their arguments, so they also work without an inspector in a scene.
 */
#include "client/battle/dev/character_stat_inspector.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/item_definition.h"
#include "common/data/perk_definition.h"
#include "common/data/skill_definition.h"
#include "common/player/item.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/stat.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

namespace {

constexpr int kAttackerFaction = 1, kDefenderFaction = 2;

// The separator depends on the text so far, not on the position. Names "a", "", "b" give "a, , b",
// while "", "a" gives just "a".
template <class List, class Name>
std::string Joined(const List& list, Name name) {
  std::string text;
  for (const auto& entry : list) {
    if (!text.empty()) text += ", ";
    text += name(entry);
  }
  return text;
}

template <class List>
std::string JoinedIds(const List& list) {
  // A null definition counts as an empty name rather than being dropped from the list.
  return Joined(list, [](const auto& def) { return def ? Platform::Markup::Escape(def->Id) : std::string(); });
}

std::string JoinedTags(const std::vector<std::string>& tags) {
  return Joined(tags, [](const std::string& tag) { return Platform::Markup::Escape(tag); });
}

}  // namespace

std::string CharacterStatInspector::CharacterText(const Common::Character& c) {
  using Ui = NumberExtensions;
  const auto& stats = c.GetStatAggregator();
  std::string text;
  // A player's name is the player's own choice, so it shows literally.
  text += fmt::format(
      "<color=orange><b>{0}</b></color> ({1}) <color=orange><b>HP:</b></color> {2} / {3} "
      "<color=orange><b>Attack:</b></color> {4}\n",
      Platform::Markup::Escape(c.Name().value_or("")), c.Level, Ui::ToUIString(c.Health), Ui::ToUIString(c.HealthMax()),
      Ui::ToUIString(c.Damage()));
  // The cast makes the division a floating-point one: 25 damage at a rate of 2 is 12.5 before
  // formatting, where whole numbers would give 12.
  text += fmt::format(
      "<color=orange><b>Attack/Rate:</b></color> {0} <color=orange><b>Attack Rating:</b></color> {1} "
      "<color=orange><b>Crit Chance</b>:</color> {2} <color=orange><b>Attack Speed:</b></color> {3}\n",
      Ui::ToUIString(static_cast<double>(c.Damage()) / c.AttackRate()), Ui::ToUIString(stats.AttackRating()),
      DoubleToText(c.GetStatValue(Common::Stat::CriticalHitChance)),
      DoubleToText(c.GetStatValue(Common::Stat::AttackSpeed)));
  text += "<color=orange><b>Inventory:</b></color> " +
          Joined(c.EquippedItems(),
                 [](const auto& item) {
                   // A null item still yields an entry, with nothing on either side of its colon;
                   // an item without a definition shows only its primary stat.
                   auto def = item ? item->Definition() : nullptr;
                   return fmt::format("<color=white>{0}:</color> {1}", def ? Platform::Markup::Escape(def->Id) : "",
                                      item ? Ui::ToUIString(item->PrimaryStat()) : "");
                 }) +
          "\n";
  text += "<color=orange><b>Skills:</b></color> " + JoinedIds(c.EquippedSkills) + "\n";
  text += "<color=orange><b>Active Perks:</b></color> " + JoinedIds(c.DebugActivePerks()) + "\n";
  text += "<color=orange><b>Dormant Perks:</b></color> " + JoinedIds(c.DebugDormantPerks()) + "\n";
  text += "<color=orange><b>Tags:</b></color> " + JoinedTags(c.DebugTags()) + "\n";
  text += "<color=orange><b>Aggressor Tags:</b></color> " + JoinedTags(c.DebugAggressorTags()) + "\n";
  // The extra line break leaves a blank line between fighters, as FactionText joins the blocks
  // with nothing in between.
  text += "<color=orange><b>Target Tags:</b></color> " + JoinedTags(c.DebugTargetTags()) + "\n\n";
  return text;
}

std::string CharacterStatInspector::FactionText(const Common::Dungeon& d, int faction) {
  std::string text;
  for (const auto& c : d.Characters.GetCharactersByFaction(faction))
    if (c) text += CharacterText(*c);
  return text;
}

void CharacterStatInspector::OnLateFrame() {
  if (!dungeon) return;
  // Either label may be absent from the template; the other is still filled.
  if (attackers) attackers->SetText(FactionText(*dungeon, kAttackerFaction));
  if (defenders) defenders->SetText(FactionText(*dungeon, kDefenderFaction));
}

}  // namespace Orrindel::Client
