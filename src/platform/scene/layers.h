// Layers: 32 numbered slots with names. Cameras draw, and point queries hit, only the layers in their mask.
// "Default" is 0 and "UI" is 5; other names take the free slots from 8 upward the first time they are used.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Orrindel::Platform {

struct Layers {
  static constexpr int kDefault = 0;
  static constexpr int kUi = 5;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  // The slot of a layer name, claiming a free one for a new name; throws when all are taken.
  static int Named(std::string_view name);
  // The name of a slot, or empty.
  static std::string NameOf(int layer);
  static constexpr uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer & 31); }
  static uint32_t Mask(std::initializer_list<std::string_view> names);
};

}  // namespace Orrindel::Platform
