// A time-limited offer that the server makes to one player: an in-app deal named by a deal definition, or a
// daily deal ("dd_...") that carries its own contents and price. Read from the server's JSON; the tuning
// records it points to are looked up anew at every read, so a replaced tuning is seen at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {
class ChestDefinition;
class ItemDefinition;
class SkillDefinition;
class VendorDealDefinition;
class VendorProduct;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class VendorDeal {
 public:
  struct DealContents {
    int GemCost = 0;
    int GoldCost = 0;
    std::optional<std::string> ChestId;
    std::optional<std::string> VendorProductId;
    int CardQuantity = 0;

    // Each is null when its id is absent or not in the current tuning. The card id is an item or a skill.
    std::shared_ptr<Common::ChestDefinition> Chest() const;
    std::shared_ptr<Common::VendorProduct> VendorProduct() const;
    std::shared_ptr<Common::ItemDefinition> Item() const;
    std::shared_ptr<Common::SkillDefinition> Skill() const;
    const std::optional<std::string>& CardId() const { return itemOrSkillId; }
    void SetCardId(std::optional<std::string> id) { itemOrSkillId = std::move(id); }

    static constexpr auto Fields() {
      using T = DealContents;
      return std::tuple{Field{"GemCost", &T::GemCost},    Field{"GoldCost", &T::GoldCost},
                        Field{"ChestId", &T::ChestId},    Field{"VendorProductId", &T::VendorProductId},
                        Field{"card", &T::itemOrSkillId}, Field{"CardQuantity", &T::CardQuantity}};
    }

   private:
    std::optional<std::string> itemOrSkillId;
  };

  std::optional<std::string> DealId;
  DateTime CreatedAt;
  DateTime ExpiresAt;
  bool Claimed = false;
  std::optional<DealContents> Contents;

  // The in-app deal's definition; null for a daily deal or an id the tuning lacks.
  std::shared_ptr<Common::VendorDealDefinition> Deal() const;

  // Two deals are one when both have an id and the ids match; a deal without an id equals no deal, not even
  // itself, so deal ids never serve as map keys.
  bool Equals(const VendorDeal& other) const { return DealId && other.DealId && *DealId == *other.DealId; }
  static bool Equals(const std::shared_ptr<VendorDeal>& a, const std::shared_ptr<VendorDeal>& b);
  size_t Hash() const;

  static constexpr auto Fields() {
    using T = VendorDeal;
    return std::tuple{Field{"dealId", &T::DealId}, Field{"CreatedAt", &T::CreatedAt}, Field{"ExpiresAt", &T::ExpiresAt},
                      Field{"Claimed", &T::Claimed}, Field{"dealContents", &T::Contents}};
  }
};

}  // namespace Orrindel::Client
