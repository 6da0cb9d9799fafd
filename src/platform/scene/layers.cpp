/*
 * Keeps one table of 32 names, built on first use and shared by all callers, that turns a layer
 * name into its slot and back. A lookup of a new name writes to the table, and a slot once claimed
 * is not released.
 */
#include "platform/scene/layers.h"

#include <array>

#include "base/error.h"

namespace Orrindel::Platform {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[Layers::kDefault] = "Default";
    n[Layers::kUi] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
  auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[size_t(i)] == name) return i;
  // Slots 8 to 31 give room for 24 new names; the 25th falls through to the throw.
  for (int i = 8; i < 32; ++i)
    if (names[size_t(i)].empty()) {
      names[size_t(i)] = std::string(name);
      return i;
    }
  throw InvalidOperationError("No free layer for \"" + std::string(name) + "\"");
}

std::string Layers::NameOf(int layer) { return layer >= 0 && layer < 32 ? Names()[size_t(layer)] : std::string(); }

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto name : names) mask |= Bit(Named(name));
  return mask;
}

}  // namespace Orrindel::Platform
