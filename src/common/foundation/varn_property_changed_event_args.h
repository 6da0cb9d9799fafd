// The argument of the player's "Player:PropertyChanged" event: which property changed and its new value.
#pragma once

#include <any>
#include <string>
#include <utility>

namespace Orrindel::Common {

struct VarnPropertyChangedEventArgs {
  VarnPropertyChangedEventArgs(std::string name, std::any value) : Name(std::move(name)), Value(std::move(value)) {}

  std::string Name;
  std::any Value;  // numbers as they were typed: an int stays an int
};

}  // namespace Orrindel::Common
