// The UI's display texts: the one number format, names with the bot marking, time spans, countdowns, texts of
// how long ago something was, coloured comparisons and plurals. Pure functions apart from the clock, which
// tests set through DateTime. The icons of rewards and items (ui_icons.cpp) come from the content bundles.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "common/foundation/range.h"

namespace Orrindel::Common {
class Guild;
class Item;
class ItemDefinition;
class Player;
class ResourceDefinition;
class LootResult;
}  // namespace Orrindel::Common
namespace Orrindel::Platform {
struct Sprite;
}

namespace Orrindel::Client {

struct NumberExtensions {
  // "{0:n0}": digits grouped by ",", no decimals (a fraction is rounded).
  static std::string ToUIString(long long value);
  static std::string ToUIString(double value);
  static std::string ToUIString(int value) { return ToUIString(static_cast<long long>(value)); }
  static std::string ToUIString(float value) { return ToUIString(static_cast<double>(value)); }
};

struct StringExtensions {
  static bool IsNullOrWhiteSpace(const std::string* text);
  static bool IsNullOrWhiteSpace(std::string_view text);
};

struct UIUtils {
  static constexpr const char* IncreasedOrActiveTextFormat = "<color=green>{0}</color>";
  static constexpr const char* DecreasedOrDisabledTextFormat = "<color=red>{0}</color>";
  static constexpr const char* NormalTextFormat = "{0}";
  // The one number format of the UI; NumberExtensions::ToUIString applies it.
  static constexpr const char* NumberFormat = "{0:n0}";
  static constexpr const char* BotNameTagOpen = "<color=#FFCC00><material=Mixed Breed Bold SDF - Purple Outline>";
  static constexpr const char* BotNameTagClose = "</material></color>";

  static std::string FormattedTextColor3States(std::string_view text, int value, int other);
  static std::string FormattedTextColor2States(std::string_view text, int value, int other);
  static std::string FormattedTimeSpan(DateTime start, DateTime end);
  static std::string Pluralize(int num, std::string_view singular, std::string_view plural);
  template <class T>
  static std::string FormatNumberRange(const Common::Range<T>& range) {
    return NumberExtensions::ToUIString(range.Min) + " - " + NumberExtensions::ToUIString(range.Max);
  }
  // The name as markup that shows it literally; a bot's name (not a fake bot's) between the bot tags.
  static std::string GetFormattedPlayerName(const Common::Player& player);
  // The guild's name as literal markup; a bot guild's between the bot tags.
  static std::string GetFormattedGuildName(const Common::Guild& guild);
  static std::string FormattedName(std::string_view name, bool isBot);
  // "<botname>" and "</botname>" become the bot tags.
  static std::string GetFormattedVarnString(const std::string* text);

  using SpritePtr = std::shared_ptr<const Platform::Sprite>;
  // The small picture of a reward in an encounter's preview: a pattern card, the resource's preview icon or
  // the reward icon of the item's type; null for any other kind of loot.
  static SpritePtr GetEncounterRewardPreviewIcon(const Common::LootResult& loot);
  // The asset name of that picture; empty for any other kind of loot.
  static std::string GetEncounterRewardPreviewIconName(const Common::LootResult& loot);
  // A resource's or an item's own icon; null for any other kind of loot.
  static SpritePtr GetLootIcon(const Common::LootResult& loot);
  // The icon of the item's visuals, loaded quietly; without visuals, its definition's icon.
  static SpritePtr GetItemIcon(const Common::Item& item);
  static SpritePtr GetItemIcon(const Common::ItemDefinition& definition);
  static SpritePtr GetResourceIcon(const Common::ResourceDefinition& definition);
};

struct TimeUtils {
  // The H, M and S marks are sized in percent of the label's own size, so that they shrink with a label that
  // fits its text into a small slot instead of staying large beside small digits.
  static constexpr const char* CountdownStringFormat =
      "{0}<size={3}%>H</size> {1}<size={3}%>M</size> {2}<size={3}%>S</size>";
  // Hours, minutes and seconds left to `date`; whole days are folded into the hours. The marks are
  // `postfixPercent` percent of the label's size.
  static std::string FormattedCountdown(DateTime date, int postfixPercent);
  // How long ago `utcDate` was ("2 min ago"); empty for a time that was never set, as a chat entry or a member
  // without a date has, so that no age counted from year 1 or from 1970 is shown.
  static std::string RelativeUTCDate(DateTime utcDate);
  static std::string ToRelativeDateString(DateTime date) {
    return IsUnknownTime(date) ? std::string() : RelativeUTCDate(date.ToUniversalTime());
  }
  // The same steps in longer words ("3 days, 2 hours ago"); nothing shows it at present.
  static std::string OldRelativeUTCDate(DateTime utcDate);
  // Zero ticks, or the first instant of 1970: what a missing date or a Unix time of 0 reads as.
  static bool IsUnknownTime(DateTime date) { return !date.IsSet() || date.Ticks() == DateTime::kUnixEpochTicks; }
};

}  // namespace Orrindel::Client
