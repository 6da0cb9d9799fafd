/*
 * Shows a chest's contents and turns the button into an answer for the opener. OnCreated makes the
 * promise, one of the two Init forms picks the chest table and its summary, and UpdateUI fills the
 * contents from that summary. A purchase sets its button text once in Init, while a timed chest
 * has it worked out again every frame. ConfirmPurchase resolves the promise at once for a timed
 * chest, and for a purchase only when the purchase reports back.
 */
#include "client/collection/chests/chest_preview_popup.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "client/collection/cards/card_view_full_base.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/rarity.h"
#include "common/data/timed_reward_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/math_utils.h"
#include "common/player/player.h"

namespace Orrindel::Client {

namespace {
// Indexed by section, so the order has to match the lists array in UpdateUI: contained, at least,
// chance of.
constexpr const char* kSectionTitles[] = {"Contains:", "Contains at Least:", "Chance of:"};

std::string RarityName(const std::shared_ptr<Common::Rarity>& rarity) { return rarity ? rarity->Name : std::string(); }
}  // namespace

void ChestContentsPreviewEntry::Init(const std::shared_ptr<Common::Rarity>& rarity, int quantity) {
  if (nameLabel) nameLabel->SetText(RarityName(rarity));
  if (quantityLabel) {
    quantityLabel->Colour = CardViewFullBase::HexToColor(rarity ? rarity->TextColor : std::string());
    quantityLabel->SetText("<size=-6>x</size> " + NumberExtensions::ToUIString(quantity));
  }
  // If the sprite is not found, the picture already on the icon stays.
  if (icon && rarity)
    if (auto sprite = CollectionLinks::TrySprite(rarity->TinyCardIconSprite)) icon->Picture = sprite;
}

// Has to run before Init, which hands this promise to the opener.
void ChestPreviewPopup::OnCreated() { promise = ::Orrindel::Promise<void>().WithName("ChestPreviewPopup"); }

// Gives null both when the tuning has no summaries and when this table is not among them; UpdateUI
// then leaves the contents as they are.
std::shared_ptr<Common::ChestTableSummary> ChestPreviewPopup::SummaryOf(const Common::ChestTable& table) const {
  const auto& summaries = Common::Tuning::Current()->ChestTableSummaries;
  const auto* found = summaries ? summaries->Find(table.Id) : nullptr;
  return found ? *found : nullptr;
}

::Orrindel::Promise<void> ChestPreviewPopup::Init(std::shared_ptr<Common::ChestTable> table, int gold, int gems) {
  // Gems are looked at first: prices of 500 gold and 20 gems draw as 20 gems. Gold is drawn only
  // when the gem price is not above 0, and with neither the button reads CLOSE.
  chestTable = std::move(table);
  goldCost = gold;
  gemCost = gems;
  chestTableSummary = chestTable ? SummaryOf(*chestTable) : nullptr;
  auto player = CollectionLinks::Player();
  if (buttonLabel) {
    if (gemCost > 0) {
      buttonLabel->SetText(fmt::format("<sprite name=\"gem\"> {0}", NumberExtensions::ToUIString(gemCost)));
      // A missing player is treated like one who cannot pay.
      if (!player || player->GetResourceAmount("gem") < gemCost) ShowInsufficient();
    } else if (goldCost > 0) {
      buttonLabel->SetText(fmt::format("<sprite name=\"gold\"> {0}", NumberExtensions::ToUIString(goldCost)));
      if (!player || player->GetResourceAmount("gold") < goldCost) ShowInsufficient();
    } else {
      buttonLabel->SetText("CLOSE");
    }
  }
  if (buttonHeadingLabel) buttonHeadingLabel->GetNode().SetActive(false);
  UpdateUI();
  return promise;
}

::Orrindel::Promise<void> ChestPreviewPopup::Init(std::shared_ptr<Common::TimedReward> reward, bool hasActive) {
  timedReward = std::move(reward);
  hasActiveTimedReward = hasActive;
  auto player = CollectionLinks::Player();
  // The same timed chest can hold different tables by arena, so the table is looked up for the
  // arena the player is in now.
  chestTable = timedReward && player ? timedReward->Definition()->ChestTableForArena(player->Arena()) : nullptr;
  if (!chestTable) {
    Close();
    return ::Orrindel::Promise<void>::Resolved();
  }
  chestTableSummary = SummaryOf(*chestTable);
  UpdateButtonForTimedRewards();
  UpdateUI();
  return promise;
}

void ChestPreviewPopup::OnFrame() {
  // Whether the chest is claimable and what it costs to hurry can change while the popup is open.
  // In the purchase form timedReward is null, and the price set by Init stays.
  if (timedReward) UpdateButtonForTimedRewards();
}

// Three states, tested in order: running and ready gives Open; not running while no other chest
// runs gives Start Unlock; the rest show a gem price. That last case covers both a chest still
// counting down and one that cannot start because another is running.
void ChestPreviewPopup::UpdateButtonForTimedRewards() {
  if (!buttonLabel || !timedReward) return;
  if (timedReward->IsActive() && timedReward->IsClaimable()) {
    buttonLabel->SetText("Open");
    if (auto* image = buttonLabel->GetNode().Find<Platform::Image>())
      if (auto sprite = CollectionLinks::TrySprite("button_green")) image->Picture = sprite;
    if (buttonHeadingLabel) buttonHeadingLabel->GetNode().SetActive(false);
  } else if (!timedReward->IsActive() && !hasActiveTimedReward) {
    buttonLabel->SetText("Start Unlock");
    if (buttonHeadingLabel) buttonHeadingLabel->GetNode().SetActive(false);
  } else {
    int cost = timedReward->ClaimGemCost();
    buttonLabel->SetText(fmt::format("<sprite name=\"gem\"> {0}", NumberExtensions::ToUIString(cost)));
    if (buttonHeadingLabel) {
      buttonHeadingLabel->SetText("Open Now");
      buttonHeadingLabel->GetNode().SetActive(true);
    }
    auto player = CollectionLinks::Player();
    if (!player || player->GetResourceAmount("gem") < cost) ShowInsufficient();
  }
}

// Adds a row per rarity to the containers without emptying them, so it must run once per popup;
// each Init calls it once, and the frame update touches only the button.
void ChestPreviewPopup::UpdateUI() {
  const auto& summary = chestTableSummary;
  if (!summary) return;  // openers preview only tables with a summary
  if (chestLabel) chestLabel->SetText(summary->Name);
  if (chestIcon && chestTable)
    if (auto look = chestTable->VisualSet()) chestIcon->Picture = CollectionLinks::TrySprite(look->IconOpenLarge);
  if (goldQuantityLabel) {
    // A minimum and maximum of 100 read as 100; 100 and 250 read as 100 - 250.
    std::string gold = NumberExtensions::ToUIString(summary->GoldMin);
    if (summary->GoldMax != summary->GoldMin) gold += " - " + NumberExtensions::ToUIString(summary->GoldMax);
    goldQuantityLabel->SetText(gold);
  }
  if (cardsQuantityLabel) cardsQuantityLabel->SetText(NumberExtensions::ToUIString(summary->CardsQuantity));

  std::string guaranteed;
  int chanceSum = 0;
  const std::vector<Common::Contents>* lists[] = {&summary->Contains, &summary->AtLeast, &summary->ChanceOf};
  for (size_t section = 0; section < 3; ++section) {
    const auto& list = *lists[section];
    // The node, label and container lists come from the template and may have fewer than three
    // entries, so each is checked against its size. A section without widgets still adds to the
    // balloon's text.
    Platform::Node* go = section < contentsGOs.size() ? contentsGOs[section].Get() : nullptr;
    if (list.empty()) {
      if (go) go->SetActive(false);
      continue;
    }
    if (section < contentsLabels.size() && contentsLabels[section])
      contentsLabels[section]->SetText(kSectionTitles[section]);
    Platform::Node* into = section < contentsContainers.size() ? contentsContainers[section].Get() : nullptr;
    for (const auto& element : list) {
      if (into && contentsPreviewEntryPrefab)
        SceneObjectUtils::SpawnPrefabAs<ChestContentsPreviewEntry>(*contentsPreviewEntryPrefab, into)
            .Init(element.Rarity(), element.Quantity);
      // The first two sections are promised cards and become lines of the balloon; the third is
      // only counted, for the fallback text below.
      if (section < 2)
        guaranteed += fmt::format("{0} {1}\n", element.Quantity, RarityName(element.Rarity()));
      else
        chanceSum += element.Quantity;
    }
    if (go) go->SetActive(true);
  }
  // With no promised cards listed, the cards left after the possible ones are given as Common: 10
  // cards with chances for 1 and 2 cards read as 7 Common.
  if (oddsTipBalloonGuaranteedLabel)
    oddsTipBalloonGuaranteedLabel->SetText(
        !guaranteed.empty() ? guaranteed : fmt::format("{0} {1}", summary->CardsQuantity - chanceSum, "Common"));

  std::string extra;
  // Rarities whose chance is practically zero are left out; if that leaves no line, the balloon
  // says None.
  for (const auto& odds : summary->ExtraCard)
    if (!Common::MathUtils::Approximately(odds.Chance, 0.0))
      extra += fmt::format("{0}: {1}\n", RarityName(odds.Rarity()), FormatNumber(odds.Chance, "P3"));
  if (oddsTipBalloonExtraCardLabel) oddsTipBalloonExtraCardLabel->SetText(extra.empty() ? "None" : extra);
}

// Only recolours the label. The button can still be pressed.
void ChestPreviewPopup::ShowInsufficient() {
  if (!buttonLabel) return;
  buttonLabel->Colour = InsufficientColour;
  buttonLabel->SetOutlineColour(InsufficientOutline);
}

void ChestPreviewPopup::ToggleOddsTipBalloon() {
  if (oddsTipBalloonGO) oddsTipBalloonGO->SetActive(!oddsTipBalloonGO->ActiveSelf());
}

void ChestPreviewPopup::ConfirmPurchase() {
  // The popup does not start or claim the chest itself; resolving the promise leaves that to the
  // opener.
  if (timedReward) {
    promise.Resolve();
    Close();
    return;
  }
  auto answer = promise;
  auto self = Platform::HandleOf(this);
  // The callback holds its own copy of the promise and a handle to the popup, so the opener still
  // gets the answer if the popup is gone by the time the purchase completes.
  bool accepted = CollectionLinks::TryPurchase(goldCost, gemCost, false, [answer, self] {
    answer.Resolve();
    if (self) self->Close();
  });
  // A refused purchase closes the popup with the promise left unsettled, so the opener's follow-up
  // does not run.
  if (!accepted) Close();
}

}  // namespace Orrindel::Client
