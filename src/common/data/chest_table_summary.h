// What a chest table's preview tells the player about its contents ("Chest Table Summaries", under the
// table's id), and the card contents of a quest reward.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"

namespace Orrindel::Common {

class Rarity;

// A number of cards of one rarity.
class Contents {
 public:
  std::optional<std::string> rarity;  // in "Item Rarities"
  int Quantity = 0;

  // Quiet lookup in "Item Rarities".
  std::shared_ptr<Common::Rarity> Rarity() const;

  static constexpr auto Fields() {
    using T = Contents;
    return std::tuple{Field{"rarity", &T::rarity}, Field{"Quantity", &T::Quantity}};
  }
};

class ChestTableSummary {
 public:
  using Contents = Common::Contents;

  // The chance of an extra card of one rarity.
  struct Probability {
    std::optional<std::string> rarity;
    double Chance = 0;  // 0 to 1

    std::shared_ptr<Common::Rarity> Rarity() const;

    static constexpr auto Fields() {
      using T = Probability;
      return std::tuple{Field{"rarity", &T::rarity}, Field{"Chance", &T::Chance}};
    }
  };

  std::string Id;
  std::string Name;  // with Arena, finds the summary of a named chest for an arena
  int Arena = 0;
  int GoldMin = 0;
  int GoldMax = 0;
  int CardsQuantity = 0;
  std::vector<Contents> Contains;  // guaranteed cards
  std::vector<Contents> AtLeast;   // least numbers of cards
  std::vector<Contents> ChanceOf;  // cards that may come
  std::vector<Probability> ExtraCard;

  static constexpr auto Fields() {
    using T = ChestTableSummary;
    return std::tuple{Field{"Id", &T::Id},
                      Field{"Name", &T::Name},
                      Field{"Arena", &T::Arena},
                      Field{"GoldMin", &T::GoldMin},
                      Field{"GoldMax", &T::GoldMax},
                      Field{"CardsQuantity", &T::CardsQuantity},
                      Field{"Contains", &T::Contains},
                      Field{"AtLeast", &T::AtLeast},
                      Field{"ChanceOf", &T::ChanceOf},
                      Field{"ExtraCard", &T::ExtraCard}};
  }
};

}  // namespace Orrindel::Common
