/*
 * Pushes card data into optional scene parts, testing each handle before use, so a template may
 * leave parts out. Derived views call the protected setters in an order of their own.
 * SetQuantityBar keeps state between calls: it stores the shown card, decides reInitialize, which
 * SetLevel reads afterwards, and gives the meter a callback into GetQuantityBarText. Item cards
 * try their own icon first and fall back on one chosen by slot and weapon type.
 */
#include "client/collection/cards/card_view_full_base.h"

#include <fmt/format.h>

#include "base/log.h"
#include "client/collection/collection_links.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/player/player.h"
#include "platform/assets/theme.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

Platform::Color CardViewFullBase::HexToColor(const std::string& text) {
  return Platform::ParseHexColour(text).value_or(Platform::Color::White());
}

// The result tells whether the sprite was found, not whether it was shown: it is true even without
// an icon image. On failure the old picture stays, so the caller has to supply a fallback.
bool CardViewFullBase::SetIcon(const std::string& iconName) {
  auto sprite = CollectionLinks::TrySprite(iconName);
  if (!sprite) {
    Log::Error("Could not load card icon for asset {0}", iconName);
    return false;
  }
  if (icon) icon->Picture = std::move(sprite);
  return true;
}

// Dimming is worked into the tint at this moment; SetIsDimmed only stores its flag, so a change
// shows at the next call. The art depends on the text being present, not on its parsing: an
// unreadable colour gives white frames with the standard art.
void CardViewFullBase::SetRarityColor(const std::string& color) {
  Platform::Color tint = MaybeDimmed(HexToColor(color));
  for (const auto& image : borderImages) {
    if (image) image->Colour = tint;
  }
  bool standard = !color.empty();
  for (const auto& art : standardArt) {
    if (art) art->SetActive(standard);
  }
  for (const auto& art : epicArt) {
    if (art) art->SetActive(!standard);
  }
}

// Uses reInitialize as the last SetQuantityBar left it. For the number to start afresh on a
// different card, the bar has to be refreshed before this call.
void CardViewFullBase::SetLevel(int value) {
  if (!level) return;
  if (!level->IsInitialized() || reInitialize)
    level->Init(value, 1);
  else
    level->SetValue(value);
}

void CardViewFullBase::SetTagIcon(const std::string& spriteName) {
  if (!tagIcon) return;
  auto sprite = CollectionLinks::TrySprite(spriteName);
  // Without a sprite the node is hidden, so the old picture left on it is not seen.
  tagIcon->GetNode().SetActive(static_cast<bool>(sprite));
  if (sprite) tagIcon->Picture = std::move(sprite);
}

// Hides the bar for a null card or a missing meter but never shows it; showing is up to the
// caller. A different Id of the same kind restarts the meter: going from item 5 to item 9 sets
// reInitialize, while a new copy of item 5 only updates the values.
void CardViewFullBase::SetQuantityBar(const std::shared_ptr<Common::StackableBase>& newCard) {
  if (!experienceBar) return;
  if (!newCard || !experienceMeter) {
    experienceBar->SetActive(false);
    return;
  }
  reInitialize = false;
  if (card) {
    auto oldItem = std::dynamic_pointer_cast<Common::Item>(card);
    auto newItem = std::dynamic_pointer_cast<Common::Item>(newCard);
    auto oldSkill = std::dynamic_pointer_cast<Common::SkillInstance>(card);
    auto newSkill = std::dynamic_pointer_cast<Common::SkillInstance>(newCard);
    if (oldItem && newItem) reInitialize = oldItem->Id != newItem->Id;
    if (oldSkill && newSkill) reInitialize = oldSkill->Id != newSkill->Id;
  }
  // Stored before the meter is touched, because GetQuantityBarText reads this field.
  card = newCard;
  if (experienceMeter->IsInitialized() && !reInitialize) {
    // GetQuantityBarText prints the meter's maximum, so the new limit goes in ahead of the new
    // value.
    experienceMeter->SetMaxValue(card->TotalCardsToNextLevel());
    experienceMeter->SetValue(card->Quantity());
    return;
  }
  experienceMeter->Init(card->Quantity(), card->TotalCardsToNextLevel(), false);
  // The meter keeps the callback, so it captures a handle and tests it at each call instead of
  // relying on a bare pointer to this view.
  auto self = Platform::HandleOf(this);
  experienceMeter->SetTextDelegate([self](int value) { return self ? self->GetQuantityBarText(value) : ""; });
}

// Besides building the text, this recolours the meter and switches the arrow and max-level icons.
// It judges the value passed in, not the card's quantity: with 10 cards needed and CanLevel true,
// 7 gives "7/10" in the normal colour and 12 gives "12/10" in the can-level colour.
std::string CardViewFullBase::GetQuantityBarText(int value) {
  auto setColour = [&](Platform::Color colour, bool arrow) {
    colour = MaybeDimmed(colour);
    if (experienceMeter) experienceMeter->SetColor(colour);
    if (experienceArrowIcon) {
      experienceArrowIcon->Colour = colour;
      experienceArrowIcon->GetNode().SetActive(arrow);
    }
    if (experienceMaxCardsIcon) experienceMaxCardsIcon->SetActive(!arrow);
  };
  if (!card) return "";
  if (card->IsMaxLevel()) {
    setColour(experienceBarColorMaxLevel, false);
    return "MAX";
  }
  if (card->CanLevel() && value >= card->TotalCardsToNextLevel())
    setColour(experienceBarColorCanLevel, true);
  else
    setColour(experienceBarColorNormal, true);
  int maximum = experienceMeter ? experienceMeter->MaxValue() : card->TotalCardsToNextLevel();
  return fmt::format("{0}/{1}", value, maximum);
}

// The pointer is not owned, so it must stay valid until another call replaces it.
void CardViewFullBase::SetHandler(ICardClickHandler* h) {
  handler = h;
  if (button) button->SetEnabled(h != nullptr);
  if (buttonAnimator) buttonAnimator->SetEnabled(h != nullptr);
}

// An empty name keeps the current background. A lookup that yields null clears it, as the result
// is assigned unchecked.
void CardViewFullBase::SetBackground(const std::string& spriteName, bool reporting) {
  if (!background || spriteName.empty()) return;
  auto sprite = reporting ? CollectionLinks::Sprite(spriteName) : CollectionLinks::TrySprite(spriteName);
  background->Picture = std::move(sprite);
}

// Weapon types are matched by exact Id, so "bow" gives DefaultBowIconName and an unlisted type
// gives an empty name. The Shoulders slot uses the hands picture.
std::string ItemCardBase::DefaultIconName(const Common::Item& item) {
  switch (item.Slot()) {
    case Common::InventorySlot::Chest: return DefaultChestIconName;
    case Common::InventorySlot::Feet: return DefaultFeetIconName;
    case Common::InventorySlot::Head: return DefaultHeadIconName;
    case Common::InventorySlot::Shoulders: return DefaultHandsIconName;
    case Common::InventorySlot::MainHand: {
      auto definition = item.Definition();
      auto type = definition ? definition->Type() : nullptr;
      if (!type) return "";
      if (type->Id == "bow") return DefaultBowIconName;
      if (type->Id == "daggers") return DefaultDaggerIconName;
      if (type->Id == "hammer") return DefaultHammerIconName;
      if (type->Id == "staff") return DefaultStaffIconName;
      if (type->Id == "sword") return DefaultSwordIconName;
      return "";
    }
    default: return "";
  }
}

// An item without visuals goes through the same failed lookup as one with an unknown icon name, so
// both end at the default icon.
void ItemCardBase::SetItemIcon() {
  auto visuals = Item ? Item->Visuals() : nullptr;
  if (!SetIcon(visuals ? visuals->Icon : std::string())) SetDefaultIcon();
}

void ItemCardBase::SetDefaultIcon() {
  if (!icon || !Item) return;
  // Assigned unchecked: if no default is found, the picture is cleared and a reused card does not
  // keep the previous item's icon.
  icon->Picture = CollectionLinks::TrySprite(DefaultIconName(*Item));
}

void ItemCardBase::FillStatIcon(const Platform::Handle<Platform::Node>& iconGO, const char* assetName) {
  if (!iconGO) return;
  auto* image = iconGO->FindDown<Platform::Image>(true);
  // Only an empty picture is filled, so one set by the template wins and later redraws skip the
  // lookup.
  if (image && !image->Picture) image->Picture = CollectionLinks::TrySprite(std::string(assetName));
}

// "NEW" wins when a card is both new and upgradable. When neither holds, the empty text replaces
// an earlier badge.
void CardViewBase::SetNotificationDot(const Common::StackableBase& shown) {
  if (!showNotificationDot || !notificationDot) return;
  auto player = CollectionLinks::Player();
  std::string text;
  if (player && player->IsNew(shown))
    text = "NEW";
  else if (player && player->IsNewlyUpgradable(shown))
    text = "UPGRADE";
  notificationDot->SetText(text);
}

}  // namespace Orrindel::Client
