// One appearance option of the hero (a hair colour, hair style, skin colour, face or face accessory): a row of the
// tuning's customization sheet. The player keeps the chosen ids; characters built from a player carry the rows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/enum.h"
#include "base/fields.h"

namespace Orrindel::Common {

class CharacterCustomization {
 public:
  enum class CustomizationCategory : int32_t {
    HairColor = 0,
    HairStyle = 1,
    SkinColor = 2,
    Face = 3,
    FaceAccessory = 4
  };

  // A colour for every skeleton slot whose name starts with `Prefix`.
  struct TintData {
    std::string Color;  // hexadecimal text
    std::string Prefix;
    static constexpr auto Fields() {
      return std::tuple{Field{"Color", &TintData::Color}, Field{"Prefix", &TintData::Prefix}};
    }
  };

  std::string Id;
  bool Hidden = false;  // left out of the picker and of random picks
  CustomizationCategory Category = CustomizationCategory::HairColor;
  std::shared_ptr<TintData> Tint;   // null: no tint
  std::optional<std::string> Skin;  // a skeleton skin to add; absent: none
  std::string Icon;

  // One visible option per category that has any, in category order, each drawn with the shared generator.
  static std::vector<std::shared_ptr<CharacterCustomization>> GetRandomCustomizations();

  static constexpr auto Fields() {
    using T = CharacterCustomization;
    return std::tuple{Field{"Id", &T::Id},     Field{"Hidden", &T::Hidden}, Field{"Category", &T::Category},
                      Field{"Tint", &T::Tint}, Field{"Skin", &T::Skin},     Field{"Icon", &T::Icon}};
  }
};

constexpr auto EnumEntries(CharacterCustomization::CustomizationCategory) {
  using C = CharacterCustomization::CustomizationCategory;
  return std::array{EnumEntry{C::HairColor, "HairColor"}, EnumEntry{C::HairStyle, "HairStyle"},
                    EnumEntry{C::SkinColor, "SkinColor"}, EnumEntry{C::Face, "Face"},
                    EnumEntry{C::FaceAccessory, "FaceAccessory"}};
}

}  // namespace Orrindel::Common
