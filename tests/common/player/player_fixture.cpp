/*
 * Turns what a player's bus sends into short lines of text, so that a test can compare a whole run
 * of events at once. The EventLog constructor adds a listener for the names in the table; when one
 * fires, the argument is described, a probe's answer is added if one is set, and the line joins
 * Lines in the order of sending.
 */
#include "player_fixture.h"

#include "base/numbers.h"
#include "base/text.h"

namespace Orrindel::Common::Testing {

namespace {

// An event missing from this table is not logged, so a test that expects a new event needs its
// name here.
const char* const kPlayerEvents[] = {
    "Player:PropertyChanged",         "Player:InventoryChanged", "Player:SkillsChanged", "Player:FeatureUnlocked",
    "Player:NewStateTrackingChanged", "player_levelup",          "player.level_up",      "post_level_up",
    "player.collect_experience",      "player.collect_item",     "player.collect_skill", "player.collect_resource",
};

std::string DescribeArgument(const std::any& argument) {
  // An event sent without an argument ends in a dash, as in "player.level_up -".
  if (!argument.has_value()) return "-";
  if (const auto* change = std::any_cast<VarnPropertyChangedEventArgs>(&argument)) {
    std::string value;
    // any_cast matches the exact type held: a long or a string literal would not match here and
    // ends as a question mark.
    if (const int* number = std::any_cast<int>(&change->Value))
      value = std::to_string(*number);
    else if (const auto* text = std::any_cast<std::string>(&change->Value))
      value = *text;
    else if (const auto* resource = std::any_cast<std::shared_ptr<PlayerResource>>(&change->Value))
      value = (*resource)->DefinitionId().value_or("?") + "=" + std::to_string((*resource)->Quantity);
    else if (const auto* message = std::any_cast<std::shared_ptr<PlayerMessage>>(&change->Value))
      value = (*message)->Id.value_or("?");
    else
      value = "?";
    return change->Name + " " + value;
  }
  if (const auto* item = std::any_cast<std::shared_ptr<Item>>(&argument)) return "item " + (*item)->Id.value_or("null");
  if (const auto* skill = std::any_cast<std::shared_ptr<SkillInstance>>(&argument))
    return "skill " + std::to_string((*skill)->Id);
  if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
  if (const auto* level = std::any_cast<PlayerEvents::LevelUpEventData>(&argument))
    return std::to_string(level->OldLevel) + "->" + std::to_string(level->NewLevel);
  if (const auto* parameters = std::any_cast<QuestParameters>(&argument)) return Describe(*parameters);
  if (std::any_cast<std::shared_ptr<NewStateTracking>>(&argument)) return "tracking";
  return "?";
}

}  // namespace

std::string Describe(const QuestParameterValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(double v) const { return DoubleToText(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const std::vector<std::string>& v) const { return "[" + Join(v, ",") + "]"; }
    std::string operator()(const Vector& v) const { return v.ToString(); }
  };
  return std::visit(Visitor{}, value);
}

std::string Describe(const QuestParameters& parameters) {
  std::string text = "{";
  for (const auto& [key, value] : parameters) {
    // Text longer than the opening brace means an entry came before, so an empty set gives "{}"
    // and two entries give "{count:50 type:gold}".
    if (text.size() > 1) text += " ";
    text += key + ":" + Describe(value);
  }
  return text + "}";
}

EventLog::EventLog(Player& player) {
  for (const char* name : kPlayerEvents)
    player.EventManager()->AddListener(
        name, EventManager::HandleEventDelegate::Of(
                  this, [this, &player](std::string_view eventName, Object* sender, const std::any& argument) {
                    std::string line = std::string(eventName) + " " + DescribeArgument(argument);
                    if (sender != &player) line += " (from another sender)";
                    // The probe runs while the event is being sent, so its answer shows whether a
                    // change came before or after the event.
                    if (Probe) line += " | " + Probe();
                    Lines.push_back(line);
                  }));
}

}  // namespace Orrindel::Common::Testing
