/*
 * Holds the display and payment steps shared by card levelling screens. ShowCommon and ShowPerks
 * draw values handed to them, while BeginLevelUp checks the gold and locks the button before a
 * level-up starts.
 */
#include "client/collection/leveling/card_leveling_overlay.h"

#include <string>

#include "client/collection/collection_links.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/utils/text_utils.h"
#include "common/player/player.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

void CardLevelingOverlay::ShowCommon(const Values& values) {
  if (levelLabel) levelLabel->SetText("LEVEL " + std::to_string(values.Level));
  // Shows the gain, not the target: level 4 with next level 6 gives "+2". At the maximum there is
  // no gain to subtract.
  if (levelChangeLabel)
    levelChangeLabel->SetText(values.IsMaxLevel ? "MAX" : "+" + std::to_string(values.NextLevel - values.Level));
  if (experienceChangeLabel)
    experienceChangeLabel->SetText(values.IsMaxLevel ? "MAX" : "+" + std::to_string(values.Experience));
  if (costLabel) costLabel->SetText(NumberExtensions::ToUIString(values.Cost));
  if (costContainer) costContainer->SetActive(!values.IsMaxLevel);
  if (levelUpButton) levelUpButton->SetInteractable(values.CanLevel);
  if (levelUpButtonLabel) levelUpButtonLabel->SetText(values.IsMaxLevel ? "MAX LEVEL" : "LEVEL UP");
}

void CardLevelingOverlay::ShowPerks(bool hasOld, const std::string& oldText, const std::string& newText) {
  auto show = [](const Platform::Handle<Platform::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
  };
  auto showLabel = [](Platform::Handle<Platform::Label>& label, bool shown) {
    if (label) label->GetNode().SetActive(shown);
  };
  // Equal texts mean the level-up leaves the perk as it is, so with an old perk the arrow and the
  // new text are hidden.
  bool differ = oldText != newText;
  if (hasOld) {
    showLabel(oldPerk, true);
    show(perkArrow, differ);
    showLabel(newPerk, differ);
    show(perkLabelGO, differ);
    show(perksContainer, true);
  } else if (differ) {
    // The next level brings the first perk: its parts show while the container stays hidden.
    showLabel(oldPerk, true);
    show(perkArrow, true);
    showLabel(newPerk, true);
    show(perksContainer, false);
    show(perkLabelGO, true);
  } else {
    show(perksContainer, false);
    show(perkLabelGO, false);
  }
}

bool CardLevelingOverlay::BeginLevelUp(int cost) {
  auto player = CollectionLinks::Player();
  // A missing player is treated like too little gold. Exactly the cost is enough: 100 gold pays
  // for 100.
  if (!player || player->Gold() < cost) {
    VendorsUI::ShowGoldVendor(std::string(VendorsUI::NotEnoughGold));
    return false;
  }
  // Locked so that a second tap cannot start another level-up; ShowCommon sets the button again
  // from CanLevel.
  if (levelUpButton) levelUpButton->SetInteractable(false);
  return true;
}

void CardLevelingOverlay::PlayLevelUp() {
  if (animator) animator->SetTrigger(LevelUpTrigger);
}

}  // namespace Orrindel::Client
