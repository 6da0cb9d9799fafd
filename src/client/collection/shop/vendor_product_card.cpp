/*
 * Turns a vendor product or a daily deal into a filled tile and carries its purchase through to
 * the reveal. The two public Init overloads pick a private one by what is sold; that one sets the
 * look and the name, and ShowCostToPurchase then writes the price. The stored gold and gem costs
 * drive the label, the choice between buying at once and asking first, and the amount taken from
 * the player. A purchase works on a snapshot and a handle, so its answer can arrive after the tile
 * is gone. A claimed deal comes back through the deals event, which swaps the record and redraws
 * the price.
 */
#include "client/collection/shop/vendor_product_card.h"

#include <fmt/format.h>

#include "base/error_text.h"
#include "base/log.h"
#include "client/collection/cards/item_card_view.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/collection_links.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/collection/shop/shop_links.h"
#include "client/collection/shop/vendor_inventory_section.h"
#include "client/collection/shop/vendors_ui.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/framework/utils/text_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "client/session/systems_manager.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "common/data/chest_definition.h"
#include "common/data/item_definition.h"
#include "common/data/item_visuals.h"
#include "common/data/rarity.h"
#include "common/data/skill_definition.h"
#include "common/data/vendor_product.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kChestPreviewTemplate = "ui/vendors/chest_preview_popup";
constexpr const char* kItemOrSkillPreviewTemplate = "ui/vendors/item_or_skill_preview_popup";

// A missing rarity counts as "common", so the names built from it stay well formed, such as
// "ui_shop_common_button" and "counter_common".
std::string RarityIdOf(const std::shared_ptr<Common::Rarity>& rarity) { return rarity ? rarity->Id : "common"; }

// Empty when there is no set or it names no rarity. The background name then reads
// "ui_shop__button", and ShowBackground leaves the current picture if no such sprite is found.
std::string VisualRarity(const std::shared_ptr<Common::ChestVisualSet>& set) {
  return set && set->RarityId() ? *set->RarityId() : std::string();
}

}  // namespace

// Registers the same event, handle and method that OnDisabled passes for removal, so the two calls
// have to change together.
void VendorProductCard::OnEnabled() {
  Common::GlobalEventManager::Instance().AddListener(VendorsUI::DealsUpdatedEvent, Platform::HandleOf(this),
                                                     &VendorProductCard::HandleDealsUpdated);
}

void VendorProductCard::OnDisabled() {
  Common::GlobalEventManager::Instance().RemoveListener(VendorsUI::DealsUpdatedEvent, Platform::HandleOf(this),
                                                        &VendorProductCard::HandleDealsUpdated);
}

// Also runs for a deal that holds a vendor product; the deal's Init then puts its own price over
// the one set here. A null product is stored and the tile is left as it was.
void VendorProductCard::Init(std::shared_ptr<Common::VendorProduct> p) {
  product = std::move(p);
  if (!product) return;
  if (auto* target = GetNode().Find<TutorialArrowTarget>()) target->ReferenceId = product->Id;
  if (auto* suppressor = GetNode().Find<TutorialButtonSuppressor>()) suppressor->ActionName = product->Id;
  auto player = CollectionLinks::Player();
  // Without a player the table for arena 0 is used.
  chestTable = product->ChestTableForArena(player ? player->Arena() : 0);
  gemCost = product->GemCost;
  goldCost = product->GoldCost;
  // The first kind found wins: table, chest, item, skill. A table carries its own price, which
  // replaces the product's: with 100 gems on the product and 150 on the table, the tile shows and
  // charges 150.
  if (chestTable) {
    Init(*chestTable);
    gemCost = chestTable->GemCost;
    goldCost = chestTable->GoldCost;
  } else if (auto chest = product->Chest()) {
    Init(*chest);
  } else if (auto item = product->Item()) {
    Init(*item, product->ItemOrSkillQuantity());
  } else if (auto skill = product->Skill()) {
    Init(*skill, product->ItemOrSkillQuantity());
  }
  if (bannerLabel && product->BannerText) bannerLabel->SetText(Platform::Markup::Escape(*product->BannerText));
  if (bannerGO) bannerGO->SetActive(product->BannerText.has_value());
  ShowCostToPurchase();
}

// Reads chestVisualSet, so callers assign it first. `what` and `id` serve only the log line.
void VendorProductCard::ShowChestPicture(const std::string& what, const std::string& id) {
  auto sprite = chestVisualSet ? CollectionLinks::TrySprite(chestVisualSet->IconOpen) : nullptr;
  if (!icon) return;
  if (!sprite) {
    icon->GetNode().SetActive(false);
    Log::Error("No icon found for {0}: '{1}', visual set: '{2}'", what, id,
               chestVisualSet ? chestVisualSet->ToString() : std::string());
    return;
  }
  icon->Picture = sprite;
  icon->PreserveAspect = true;
  // A sprite can only have come from a visual set, so the set is not null here.
  double scale = chestVisualSet->ScaleAmount();
  icon->GetNode().SetLocalScale({scale, scale, 1});
}

// If the sprite is not found the tile keeps the background it already has.
void VendorProductCard::ShowBackground(const std::string& assetName) {
  if (!productBackground) return;
  if (auto sprite = CollectionLinks::TrySprite(assetName)) productBackground->Picture = sprite;
}

// The text goes to the label as markup, so callers escape whatever comes from data. Null and empty
// both hide the subtitle.
void VendorProductCard::ShowSubtitle(const std::optional<std::string>& text) {
  if (!text || text->empty()) {
    if (subtitleGO) subtitleGO->SetActive(false);
    return;
  }
  if (subtitleLabel) subtitleLabel->SetText(*text);
  if (subtitleGO) subtitleGO->SetActive(true);
}

// The name comes from the product, not the table.
void VendorProductCard::Init(const Common::ChestTable& table) {
  productName = product ? product->Name : std::string();
  if (nameLabel) nameLabel->SetText(Platform::Markup::Escape(productName));
  chestVisualSet = table.VisualSet();
  ShowChestPicture("vendor product", product ? product->Id : std::string());
  ShowBackground(fmt::format("ui_shop_{0}_button", VisualRarity(chestVisualSet)));
  auto player = CollectionLinks::Player();
  std::optional<std::string> subtitle;
  if (product && player) subtitle = product->GetSubtitleForPlayer(*player);
  ShowSubtitle(subtitle ? std::optional(Platform::Markup::Escape(*subtitle)) : std::nullopt);
}

void VendorProductCard::Init(const Common::ChestDefinition& chest) {
  // A deal that holds a chest directly has no product, so the chest's own name is used; so it is
  // for a product with an empty name.
  productName = product && !product->Name.empty() ? product->Name : chest.Name;
  if (nameLabel) nameLabel->SetText(Platform::Markup::Escape(productName));
  chestVisualSet = chest.VisualSet();
  ShowChestPicture("chest definition", chest.Id);
  std::string rarity = VisualRarity(chestVisualSet);
  ShowBackground(fmt::format("ui_shop_{0}_button", rarity));
  auto player = CollectionLinks::Player();
  std::optional<std::string> subtitle;
  if (product && player) subtitle = product->GetSubtitleForPlayer(*player);
  // The product's subtitle comes first. Failing that, a "gold" or "gems" set shows the least
  // amount the chest gives: a range of 500 to 800 gold shows 500. Other chests get no subtitle.
  if (subtitle && !subtitle->empty()) {
    ShowSubtitle(Platform::Markup::Escape(*subtitle));
  } else if (rarity == "gold" && chest.Gold) {
    ShowSubtitle(NumberExtensions::ToUIString(chest.Gold->Min));
  } else if (rarity == "gems" && chest.Gems) {
    ShowSubtitle(NumberExtensions::ToUIString(chest.Gems->Min));
  } else if (subtitleGO) {
    subtitleGO->SetActive(false);
  }
}

// Quantity 3 gives "<size=-6>x</size>3", a smaller x before the number. The text is built here
// from a number, so it is not escaped.
void VendorProductCard::ShowCardCounter(const std::string& rarityId, int quantity) {
  ShowBackground(fmt::format("ui_shop_{0}_button", rarityId));
  if (subtitleGO)
    if (auto* counter = subtitleGO->Find<Platform::Image>())
      if (auto sprite = CollectionLinks::TrySprite(fmt::format("counter_{0}", rarityId))) counter->Picture = sprite;
  if (subtitleLabel) subtitleLabel->SetText(fmt::format("<size=-6>x</size>{0}", quantity));
  if (subtitleGO) subtitleGO->SetActive(true);
}

// The spawned card view draws the item. Nothing here removes an earlier one, so a second Init on
// the same tile would add a second card. nameLabel is not touched; the name is kept for the reveal
// popup.
void VendorProductCard::Init(const Common::ItemDefinition& item, int quantity) {
  if (itemCardPrefab && itemOrSkillCardContainer)
    SceneObjectUtils::SpawnPrefabAs<ItemCardView>(*itemCardPrefab, itemOrSkillCardContainer.Get()).InitForShop(item);
  auto visuals = item.Visuals();
  productName = visuals ? visuals->Name : item.Id;
  ShowCardCounter(RarityIdOf(item.Rarity()), quantity);
}

void VendorProductCard::Init(const Common::SkillDefinition& skill, int quantity) {
  if (skillCardPrefab && itemOrSkillCardContainer)
    SceneObjectUtils::SpawnPrefabAs<SkillCardView>(*skillCardPrefab, itemOrSkillCardContainer.Get()).InitForShop(skill);
  productName = skill.Name;
  ShowCardCounter(RarityIdOf(skill.Rarity()), quantity);
}

// The height is set before the checks, so a tile whose deal is null or has no contents still gets
// the height of a daily deal.
void VendorProductCard::Init(std::shared_ptr<VendorDeal> newDeal) {
  if (auto* rect = GetNode().Find<Platform::UiRect>()) rect->SetHeight(DailyDealHeight);
  deal = std::move(newDeal);
  if (!deal) return;
  if (!deal->Contents) {
    auto player = CollectionLinks::Player();
    Log::Warning("Daily Deal contents was null for Deal Id: {0}, Player Id: {1}", deal->DealId.value_or(""),
                 player ? player->Id : 0u);
    return;
  }
  const VendorDeal::DealContents& contents = *deal->Contents;
  // This path also sets `product`, yet the purchase still goes out as a deal, because
  // PurchaseProduct tests `deal` first.
  if (auto vendorProduct = contents.VendorProduct()) {
    Init(vendorProduct);
  } else if (auto chest = contents.Chest()) {
    Init(*chest);
  } else if (auto item = contents.Item()) {
    Init(*item, contents.CardQuantity);
  } else if (auto skill = contents.Skill()) {
    Init(*skill, contents.CardQuantity);
  }
  // Must follow the Init calls above: the one for a vendor product stores and shows the product's
  // price. With a product at 100 gems and a deal at 60, the label is first written as 100 and then
  // as 60.
  gemCost = contents.GemCost;
  goldCost = contents.GoldCost;
  ShowCostToPurchase();
}

void VendorProductCard::ShowLockedOverlay(int level) {
  if (lockedOverlay) lockedOverlay->Init(level);
}

// Needs the costs and the deal to be in place. The claimed state is tested before the price, so a
// claimed deal no longer shows what it cost.
void VendorProductCard::ShowCostToPurchase() {
  if (!costLabel) return;
  if (deal && deal->Claimed) {
    // The stored price tells a purchase from a gift: 60 gems gives "PURCHASED!", zero of both
    // gives "Collected!".
    costLabel->SetText(gemCost != 0 || goldCost != 0 ? "<size=-10>PURCHASED!</size>" : "<size=-10>Collected!</size>");
    if (auto* button = GetNode().Find<Platform::Button>()) button->SetInteractable(false);
    EngineUtils::DimAllImagesAndText(GetNode());
  } else if (gemCost > 0) {
    costLabel->SetText(fmt::format("<sprite name=\"gem\"> {0}", gemCost));
  } else if (goldCost > 0) {
    costLabel->SetText(fmt::format("<sprite name=\"gold\"> {0}", goldCost));
  } else {
    costLabel->SetText("FREE!");
    // Only deals change background when free; a free vendor product keeps the one of its rarity.
    if (deal && deal->Contents) ShowBackground("ui_shop_free_button");
  }
}

// A free tile, or any tile during the tutorial, buys at once. Otherwise a chest table or a deal's
// card opens a preview, and everything else goes to the plain confirmation, including cards sold
// as a vendor product.
void VendorProductCard::OnProductSelected() {
  if (ShopLinks::IsTutorialActive() || (goldCost == 0 && gemCost == 0)) {
    PurchaseProduct();
    return;
  }
  UIManager* ui = UIManager::Instance();
  auto self = Platform::HandleOf(this);
  // The player may answer after the tile is gone; the handle is then empty and no request is made.
  auto buy = [self] {
    if (self) self->PurchaseProduct();
  };
  std::shared_ptr<Common::ItemDefinition> item;
  std::shared_ptr<Common::SkillDefinition> skill;
  if (deal && deal->Contents) {
    // The skill is looked up only when there is no item, so the preview never gets both.
    item = deal->Contents->Item();
    if (!item) skill = deal->Contents->Skill();
  }
  // Without the previews (their screens are not there) a purchase still asks before it spends.
  if (chestTable && ui && ShopLinks::InitChestPreview) {
    auto& popup = ui->SpawnPopup<UIPopup>(kChestPreviewTemplate, true);
    ShopLinks::InitChestPreview(popup.GetNode(), *chestTable, goldCost, gemCost)
        .Then(buy)
        .Catch([](std::exception_ptr error) { Log::Error("The chest preview failed: {}", ErrorText(error)); });
    return;
  }
  if ((item || skill) && ui && ShopLinks::InitItemOrSkillPreview) {
    auto& popup = ui->SpawnPopup<UIPopup>(kItemOrSkillPreviewTemplate, true);
    auto preview = Platform::HandleOf(&popup);
    // The price comes from the deal's contents, the same values Init copied into the card. The
    // purchase starts first, then the popup closes if it is still there.
    ShopLinks::InitItemOrSkillPreview(popup.GetNode(), item, skill, deal->Contents->CardQuantity,
                                      deal->Contents->GoldCost, deal->Contents->GemCost, [buy, preview] {
                                        buy();
                                        if (preview) preview->Close();
                                      });
    return;
  }
  VendorsUI::TryPurchase(goldCost, gemCost, true, buy);
}

namespace {

// What a card buys with, and how its reveal looks, kept by value for the answer that may outlive the card.
struct PurchaseSnapshot {
  std::shared_ptr<Common::VendorProduct> Product;
  // Decides whether the deal list in the answer is handed to SystemsManager.
  bool IsDeal = false;
  std::string Name;
  std::shared_ptr<Common::ChestVisualSet> VisualSet;
  // Zero or more: PurchaseProduct clamps them, since a card that was never given a price still
  // holds -1.
  int GoldCost = 0, GemCost = 0;
};

// Runs when the server has answered. The price is deducted first, and the rest waits in
// afterReveal until the popup is done with it. With 500 gems and a price of 60 the player holds
// 440 during the reveal, then whatever total the server sent.
void RevealPurchase(const PurchaseSnapshot& bought, Platform::Handle<VendorProductCard> card,
                    const std::optional<LootList>& loot, std::shared_ptr<Common::PlayerResource> gold,
                    std::shared_ptr<Common::PlayerResource> gems,
                    std::optional<std::vector<std::shared_ptr<VendorDeal>>> deals) {
  auto player = CollectionLinks::Player();
  // Spent at once, so the meters drop with the tap; the server's totals replace this when the reveal ends.
  if (player && bought.GemCost > 0) player->AdjustResourceQuantity("gem", -bought.GemCost);
  if (player && bought.GoldCost > 0) player->AdjustResourceQuantity("gold", -bought.GoldCost);
  auto afterReveal = [bought, card = std::move(card), gold = std::move(gold), gems = std::move(gems),
                      deals = std::move(deals)] {
    std::any argument = bought.Product;
    // Sent even if the card is gone. Without a product the argument is an empty std::any, because
    // one that wraps a null pointer would still report a value.
    Common::GlobalEventManager::Instance().SendEvent(VendorsUI::ProductPurchasedEvent, card.Get(),
                                                     bought.Product ? argument : std::any());
    if (bought.IsDeal && deals) {
      std::vector<Json> list;
      for (const auto& each : *deals)
        if (each) list.push_back(ToJson(*each));
      if (SystemsManager* systems = SystemsManager::Instance()) systems->UpdateVendorDeals(list, false);
    }
    // The player is fetched again, as the reveal may have lasted a while. If the answer has no
    // total for a resource, the local deduction stands.
    if (auto owner = CollectionLinks::Player()) {
      if (gold) owner->UpdateResource(*gold);
      if (gems) owner->UpdateResource(*gems);
    }
  };
  UIManager* ui = UIManager::Instance();
  // With nothing to reveal, or no UI to show it, the closing steps run at once, so the event,
  // deals and totals are not lost.
  if (!ui || !loot || loot->empty()) {
    afterReveal();
    return;
  }
  auto& popup = ui->SpawnPopup<RewardsPopup>(RewardsPopup::Template, true);
  popup.Init(bought.Name, bought.VisualSet, *loot, afterReveal);
}

}  // namespace

// Asks nothing itself; OnProductSelected does the asking beforehand. With neither a deal nor a
// product no request goes out.
void VendorProductCard::PurchaseProduct() {
  ServerRequestManager* requests = CollectionLinks::Requests();
  if (!requests) return;
  // Copied now, so the deduction matches the price at the tap even if the card changes before the
  // answer.
  PurchaseSnapshot bought{product,        deal != nullptr,       productName,
                          chestVisualSet, std::max(0, goldCost), std::max(0, gemCost)};
  auto self = Platform::HandleOf(this);
  if (deal) {
    requests->ProcessDealPurchase(*deal, [bought, self](const VendorDealResponse& reply) {
      RevealPurchase(bought, self, reply.LootResults, reply.Gold, reply.Gems, reply.Deals);
    });
  } else if (product) {
    requests->PurchaseVendorProduct(*product, [bought, self](const VendorProductResponse& reply) {
      RevealPurchase(bought, self, reply.LootResults, reply.Gold, reply.Gems, std::nullopt);
    });
  }
}

void VendorProductCard::HandleDealsUpdated(std::string_view, Object*, const std::any&) {
  if (!deal) return;
  SystemsManager* systems = SystemsManager::Instance();
  if (!systems) return;
  // Only a change of Claimed counts; other differences are ignored. The stored costs stay as they
  // are, so the label can still tell a purchase from a gift. Once `deal` is replaced, a repeated
  // entry with the same state no longer matches.
  for (const auto& current : ReadDeals(systems->ValidDailyDeals()))
    if (current->Equals(*deal) && current->Claimed != deal->Claimed) {
      deal = current;
      ShowCostToPurchase();
    }
}

}  // namespace Orrindel::Client
