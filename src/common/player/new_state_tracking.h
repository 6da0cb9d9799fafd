// Per category, the time up to which the player has looked at its new cards, features, quests and products. The
// server keeps these times; the player replaces the whole record with each reply and asks it what is new.
#pragma once

#include <array>
#include <cstdint>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/fields.h"
#include "base/ordered_map.h"
#include "common/data/inventory_slot.h"
#include "common/foundation/fast_enum_comparer.h"

namespace Orrindel::Common {

enum class NewStateTrackingType : int32_t {
  InventoryMainHand = 0,
  InventoryHead = 1,
  InventoryChest = 2,
  InventoryShoulders = 3,
  InventoryFeet = 4,
  Skills = 5,
  Quests = 6,
  VendorProducts = 7,
  UnlockedFeature = 8,
};
constexpr auto EnumEntries(NewStateTrackingType) {
  using N = NewStateTrackingType;
  return std::array{EnumEntry{N::InventoryMainHand, "InventoryMainHand"},
                    EnumEntry{N::InventoryHead, "InventoryHead"},
                    EnumEntry{N::InventoryChest, "InventoryChest"},
                    EnumEntry{N::InventoryShoulders, "InventoryShoulders"},
                    EnumEntry{N::InventoryFeet, "InventoryFeet"},
                    EnumEntry{N::Skills, "Skills"},
                    EnumEntry{N::Quests, "Quests"},
                    EnumEntry{N::VendorProducts, "VendorProducts"},
                    EnumEntry{N::UnlockedFeature, "UnlockedFeature"}};
}

// Compares and hashes categories by their numbers, as the record's map does.
using NewStateTrackingTypeComparer = FastEnumIntEqualityComparer<NewStateTrackingType>;

class NewStateTracking {
 public:
  // In JSON an object of category names to date-times.
  OrderedMap<NewStateTrackingType, DateTime> Times;

  // The zero date-time stands for a category that was never looked at.
  static constexpr DateTime Epoch{};

  DateTime Get(NewStateTrackingType type) const {
    const DateTime* time = Times.Find(type);
    return time ? *time : Epoch;
  }
  DateTime Get(InventorySlot slot) const { return Get(ItemTrackingTypeForSlot(slot)); }
  void Set(NewStateTrackingType type, DateTime time) { Times.Set(type, time); }

  // The category of an equipment slot; slots without one of their own (none, pet) count as the main hand.
  static NewStateTrackingType ItemTrackingTypeForSlot(InventorySlot slot);
};

}  // namespace Orrindel::Common

namespace Orrindel {
template <>
struct JsonConverter<Common::NewStateTracking> {
  static void Read(const Json& json, Common::NewStateTracking& out, const JsonReadOptions& options) {
    ReadJson(json, out.Times, options);
  }
  static Json Write(const Common::NewStateTracking& value) { return ToJson(value.Times); }
};
}  // namespace Orrindel
