// The player's amount of one resource (gold, gems, quest points, materials), the amount record used for costs and
// rewards, and a guild member's wallet row. Ids name rows of the resource sheet; `Definition` resolves them
// through the current tuning when it is read, never while the record is parsed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/date_time.h"
#include "base/fields.h"

namespace Orrindel::Common {

class ResourceDefinition;

class PlayerResource {
 public:
  uint32_t Id = 0;
  int Quantity = 0;
  DateTime CreatedAt;
  DateTime UpdatedAt;

  PlayerResource() = default;
  PlayerResource(uint32_t id, std::optional<std::string> definitionId, int quantity)
      : Id(id), Quantity(quantity), definitionId(std::move(definitionId)) {}

  const std::optional<std::string>& DefinitionId() const { return definitionId; }
  // Throws when the id is absent or not in the resource sheet.
  std::shared_ptr<ResourceDefinition> Definition() const;

  // Rows are the same row when the server's ids agree.
  bool operator==(const PlayerResource& other) const { return this == &other || Id == other.Id; }
  static bool Equals(const std::shared_ptr<PlayerResource>& a, const std::shared_ptr<PlayerResource>& b);

  // The quantity grouped in thousands: "123,456".
  std::string ToString() const;

  static constexpr auto Fields() {
    using T = PlayerResource;
    return std::tuple{Field{"Id", &T::Id}, Field{"definitionId", &T::definitionId}, Field{"Quantity", &T::Quantity},
                      Field{"CreatedAt", &T::CreatedAt}, Field{"UpdatedAt", &T::UpdatedAt}};
  }

 private:
  std::optional<std::string> definitionId;
};

// A resource kept for a player inside a guild; the server has these, the client reads none.
class PlayerWalletResource {
 public:
  uint32_t PlayerId = 0;
  uint32_t GuildId = 0;
  uint32_t Quantity = 0;

  const std::optional<std::string>& ResourceId() const { return resourceId; }
  std::shared_ptr<ResourceDefinition> Definition() const;

  static constexpr auto Fields() {
    using T = PlayerWalletResource;
    return std::tuple{Field{"PlayerId", &T::PlayerId}, Field{"GuildId", &T::GuildId},
                      Field{"resourceId", &T::resourceId}, Field{"Quantity", &T::Quantity}};
  }

 private:
  std::optional<std::string> resourceId;
};

// A resource id with an amount: a cost, or one resource of a reward list.
class ResourceAmount {
 public:
  std::optional<std::string> Id;
  int Quantity = 0;

  std::shared_ptr<ResourceDefinition> Definition() const;

  static constexpr auto Fields() {
    using T = ResourceAmount;
    return std::tuple{Field{"Id", &T::Id}, Field{"Quantity", &T::Quantity}};
  }
};

}  // namespace Orrindel::Common
