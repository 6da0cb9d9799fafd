/*
 * Draws a random look from the current tuning. Null and hidden rows are dropped first, then one
 * row is drawn for each category that still has any.
 */
#include "common/player/character_customization.h"

#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"

namespace Orrindel::Common {

std::vector<std::shared_ptr<CharacterCustomization>> CharacterCustomization::GetRandomCustomizations() {
  const auto& sheet = Tuning::Current()->CharacterCustomizations;
  if (!sheet) throw NullReferenceError("The tuning document has no character customizations.");
  std::vector<std::shared_ptr<CharacterCustomization>> visible;
  for (const auto& [id, option] : *sheet)
    if (option && !option->Hidden) visible.push_back(option);

  std::vector<std::shared_ptr<CharacterCustomization>> picks;
  for (auto category : EnumEntries(CustomizationCategory{})) {
    std::vector<std::shared_ptr<CharacterCustomization>> options;
    for (const auto& option : visible)
      if (option->Category == category.Value) options.push_back(option);
    // A category without visible rows adds nothing, so a position in the result does not tell the
    // category.
    if (!options.empty()) picks.push_back(RandomUtils::RandomItem(options));
  }
  return picks;
}

}  // namespace Orrindel::Common
