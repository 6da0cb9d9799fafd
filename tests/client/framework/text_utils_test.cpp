/*
 * Checks the text the client shows for ages, countdowns, names and numbers, and which resource
 * names it accepts. The time cases replace the global clock with a fixed moment, so an expected
 * string follows from the offset alone. The name cases check that markup typed into a player's or
 * guild's name is shown as text, while the client's own bot tags still work around it.
 */
#include "client/framework/utils/text_utils.h"

#include <gtest/gtest.h>

#include "client/framework/utils/scene_object_utils.h"
#include "common/player/guild.h"
#include "common/player/player.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {
namespace {

struct TimeTextTest : ::testing::Test {
  DateTime now = DateTime::FromParts(2026, 12, 29, 12, 0, 0);
  void SetUp() override {
    Clock::SetSource([this] { return now; });
  }
  // The source captures the fixture, so it must be cleared before the fixture is destroyed, or the
  // clock would read a dead object.
  void TearDown() override { Clock::SetSource({}); }
  // Negative parts give a moment in the future: Ago(-1, 0, 0, 0) is tomorrow.
  DateTime Ago(int days, int hours, int minutes, int seconds) {
    return now - TimeSpan(days * TimeSpan::kTicksPerDay + hours * TimeSpan::kTicksPerHour +
                          minutes * TimeSpan::kTicksPerMinute + seconds * TimeSpan::kTicksPerSecond);
  }
};

TEST_F(TimeTextTest, HowLongAgoReadsAsTheClientShowsIt) {
  struct Case {
    int Days, Hours, Minutes, Seconds;
    const char* Text;
  };
  // At most two neighbouring units are shown and a zero second unit is dropped: 8 days 3 hours is
  // 1 week 1 day, and the hours are lost. One minute is still "Just Now", a year stands without
  // its remainder, and a future time counts as just now.
  for (Case c : {Case{0, 0, 1, 0, "Just Now"}, Case{0, 0, 2, 30, "2 min ago"}, Case{0, 1, 5, 0, "1 hr 5 min ago"},
                 Case{1, 0, 0, 0, "1 d ago"}, Case{2, 3, 0, 0, "2 d 3 hr ago"}, Case{8, 3, 0, 0, "1 wk 1 d ago"},
                 Case{400, 0, 0, 0, "1 yr ago"}, Case{-1, 0, 0, 0, "Just Now"}})
    EXPECT_EQ(TimeUtils::RelativeUTCDate(Ago(c.Days, c.Hours, c.Minutes, c.Seconds)), c.Text) << c.Text;
}

TEST_F(TimeTextTest, ATimeThatWasNeverSetHasNoAge) {
  // Zero ticks, in either kind, and the exact Unix epoch all stand for a time that was never set,
  // so they give empty text and not an age of many years.
  for (DateTime unknown : {DateTime(), DateTime(DateTime::kUnixEpochTicks), DateTime(0, DateTime::Kind::Local)}) {
    EXPECT_EQ(TimeUtils::RelativeUTCDate(unknown), "") << unknown.Ticks();
    EXPECT_EQ(TimeUtils::OldRelativeUTCDate(unknown), "") << unknown.Ticks();
    EXPECT_EQ(TimeUtils::ToRelativeDateString(unknown), "") << unknown.Ticks();
  }
  // One second past the epoch is about 20,816 days before the fixed moment. Divided by years of
  // 365 days that is 57, one more than the calendar difference of 56.
  EXPECT_EQ(TimeUtils::RelativeUTCDate(DateTime(DateTime::kUnixEpochTicks + TimeSpan::kTicksPerSecond)), "57 yr ago")
      << "a real date in 1970 still has its age";
}

TEST_F(TimeTextTest, TheLongerWordingCountsAndPluralisesEachPart) {
  struct Case {
    int Days, Hours, Minutes, Seconds;
    const char* Text;
  };
  // Each part takes its own singular or plural, and the comma appears only with a second part: 15
  // days is "2 weeks, 1 day ago", 14 days just "2 weeks ago". The 70 days that 800 has beyond two
  // years are not shown.
  for (Case c :
       {Case{0, 0, 1, 0, "Just Now"}, Case{0, 0, 2, 30, "2 minutes ago"}, Case{0, 1, 1, 0, "1 hour, 1 minute ago"},
        Case{0, 2, 0, 0, "2 hours ago"}, Case{1, 5, 0, 0, "1 day, 5 hours ago"}, Case{3, 1, 0, 0, "3 days, 1 hour ago"},
        Case{8, 3, 0, 0, "1 week, 1 day ago"}, Case{15, 0, 0, 0, "2 weeks, 1 day ago"},
        Case{14, 0, 0, 0, "2 weeks ago"}, Case{400, 0, 0, 0, "1 year ago"}, Case{800, 0, 0, 0, "2 years ago"}})
    EXPECT_EQ(TimeUtils::OldRelativeUTCDate(Ago(c.Days, c.Hours, c.Minutes, c.Seconds)), c.Text) << c.Text;
}

TEST_F(TimeTextTest, CountdownsFoldWholeDaysIntoTheHoursAndStopAtZero) {
  // Just over a day shows as 25 hours, not as one day and one hour. The second argument of
  // FormattedCountdown becomes the size of the unit letters in percent.
  DateTime in25Hours =
      now + TimeSpan(25 * TimeSpan::kTicksPerHour + 4 * TimeSpan::kTicksPerMinute + 9 * TimeSpan::kTicksPerSecond);
  EXPECT_EQ(TimeUtils::FormattedCountdown(in25Hours, 70),
            "25<size=70%>H</size> 4<size=70%>M</size> 9<size=70%>S</size>");
  // The target passed one second ago, so each part is held at zero instead of going negative.
  EXPECT_EQ(TimeUtils::FormattedCountdown(Ago(0, 0, 0, 1), 60),
            "0<size=60%>H</size> 0<size=60%>M</size> 0<size=60%>S</size>");
  // An end before the start gives a plain zero in a form of its own, without unit letters.
  EXPECT_EQ(UIUtils::FormattedTimeSpan(now, Ago(0, 0, 1, 0)), "0:00:00");
  // The two largest units are shown. Minutes and seconds are padded to two digits, as in 05 and
  // 07, but hours and days are not.
  EXPECT_EQ(UIUtils::FormattedTimeSpan(Ago(0, 0, 5, 7), now), "05<size=-4>m</size> 07<size=-4>s</size>");
  EXPECT_EQ(UIUtils::FormattedTimeSpan(Ago(0, 2, 3, 0), now), "2<size=-4>h</size> 03<size=-4>m</size>");
  EXPECT_EQ(UIUtils::FormattedTimeSpan(Ago(1, 2, 0, 0), now), "1<size=-4>d</size> 2<size=-4>h</size>");
}

TEST(TextUtilsTest, PlayersNamesShowLiterallyAndOnlyRealBotsAreMarked) {
  Common::Player bot, fake, sly;
  bot.SetName("Grim");
  bot.Platform = Common::Player::PlatformType::Bot;
  fake.SetName("Grim");
  fake.Platform = Common::Player::PlatformType::BotFake;
  sly.SetName("<color=#FFCC00>Admin</color>");
  EXPECT_EQ(UIUtils::GetFormattedPlayerName(bot),
            std::string(UIUtils::BotNameTagOpen) + "Grim" + UIUtils::BotNameTagClose);
  // The name is the same as the real bot's, so only the platform type differs: a BotFake passes
  // for an ordinary player.
  EXPECT_EQ(UIUtils::GetFormattedPlayerName(fake), "Grim");
  std::string shown = UIUtils::GetFormattedPlayerName(sly);
  // Compared after parsing, so the way of escaping is left open as long as nothing in the name
  // acts as a tag.
  EXPECT_EQ(Platform::Markup::Parse(shown).PlainText(), sly.Name()) << "the tags show as typed";
  EXPECT_EQ(sly.Name(), "<color=#FFCC00>Admin</color>") << "the stored name is unchanged";

  std::string text = "Beat <botname>Grim</botname>!";
  // The function takes a pointer, and null gives empty text. The botname pair in the text is
  // swapped for the client's own bot tags.
  EXPECT_EQ(UIUtils::GetFormattedVarnString(&text),
            std::string("Beat ") + UIUtils::BotNameTagOpen + "Grim" + UIUtils::BotNameTagClose + "!");
  EXPECT_EQ(UIUtils::GetFormattedVarnString(nullptr), "");

  Common::Guild guild;
  guild.Name = "<b>Wolves</b>";
  EXPECT_EQ(UIUtils::GetFormattedGuildName(guild), Platform::Markup::Escape("<b>Wolves</b>"));
  guild.IsSpecialBotGuild = true;
  // The name is escaped first and wrapped afterwards; the other order would turn the bot tags into
  // visible text.
  EXPECT_EQ(UIUtils::GetFormattedGuildName(guild),
            UIUtils::BotNameTagOpen + Platform::Markup::Escape("<b>Wolves</b>") + UIUtils::BotNameTagClose);
}

TEST(TextUtilsTest, NumbersGroupAndComparisonsColour) {
  EXPECT_EQ(NumberExtensions::ToUIString(1234567LL), "1,234,567");
  // Fractions are rounded to the nearest whole number, not cut off, which would give 12.
  EXPECT_EQ(NumberExtensions::ToUIString(12.7), "13");
  EXPECT_EQ(UIUtils::Pluralize(1, "gem", "gems"), "1 gem");
  EXPECT_EQ(UIUtils::Pluralize(1500, "gem", "gems"), "1,500 gems");
  EXPECT_EQ(UIUtils::FormatNumberRange(Common::Range<int>(1000, 2000)), "1,000 - 2,000");
  // The colour follows the two numbers, not the text: 5 over 3 is green, equal numbers leave the
  // text bare, and 2 under 3 is red.
  EXPECT_EQ(UIUtils::FormattedTextColor3States("5", 5, 3), "<color=green>5</color>");
  EXPECT_EQ(UIUtils::FormattedTextColor3States("5", 5, 5), "5");
  EXPECT_EQ(UIUtils::FormattedTextColor2States("5", 2, 3), "<color=red>5</color>");
  EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(nullptr));
  EXPECT_TRUE(StringExtensions::IsNullOrWhiteSpace(" \t\n"));
  EXPECT_FALSE(StringExtensions::IsNullOrWhiteSpace(" a "));
}

TEST(SceneObjectUtilsTest, NamesThatLeadOutsideTheResourcesAreMissing) {
  // Some of these names stay inside the resources, such as "ui//alert" and "./ui", and are refused
  // all the same: an empty or dot segment is enough. Climbing out from within a folder, absolute
  // paths and backslashes are refused too.
  for (const char* bad : {"../secrets", "ui/../../x", "/etc/passwd", "ui\\alert", "", "ui//alert", "./ui"})
    EXPECT_FALSE(SceneObjectUtils::IsSafeResourceName(bad)) << bad;
  for (const char* good : {"ui/alerts/alert", "music_town", "ui/options/options_ui"})
    EXPECT_TRUE(SceneObjectUtils::IsSafeResourceName(good)) << good;
}

}  // namespace
}  // namespace Orrindel::Client
