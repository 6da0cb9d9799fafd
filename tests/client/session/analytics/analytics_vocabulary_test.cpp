/*
 * Checks the words that analytics uses: how catalogue fields become event texts and property
 * names, how values become texts, and how a screen's key finds its field. The name adapters differ
 * in what they keep, since an event text includes the namespaces and a property name does not.
 * That is why two different fields can end up under one property name, which the property adapter
 * refuses. No scene or server is needed.
 */
#include <gtest/gtest.h>

#include "base/error.h"
#include "client/session/analytics/analytics_adapters.h"
#include "client/session/analytics/analytics_module.h"

namespace Orrindel::Client::Testing {
namespace {

const AnalyticsModule& Catalogue() { return AnalyticsModule::Get(); }

TEST(AnalyticsVocabularyTest, EventTextsJoinTheTopNamespaceWithADashAndInnerOnesWithABlank) {
  // The outermost namespace is followed by " - " and each further part by a blank, so UI, Guild
  // Roster and Open give "UI - Guild Roster Open". A field without a namespace is its name alone,
  // as in "Product ID", and the text of a tutorial step is taken over unchanged.
  MixpanelAnalyticsFieldNameAdapter events;
  struct Case {
    AnalyticsField field;
    const char* text;
  } cases[] = {
      {Catalogue().UI.GuildRosterScreen.Open, "UI - Guild Roster Open"},
      {Catalogue().UI.IAPScreen.CancelPurchase, "UI - IAP Cancel Purchase"},
      {Catalogue().UI.BattleNotification.Dismiss, "UI - Battle Notification Dismiss"},
      {Catalogue().UI.EncounterScreen.Close, "UI - Encounters Close"},
      {Catalogue().Session.Start, "Session - Start"},
      {Catalogue().Notification.Opened, "Notification - Opened"},
      {Catalogue().Dungeon.PartySize, "Dungeon - Party Size"},
      {Catalogue().ProductIDField, "Product ID"},
      {Catalogue().Tutorial.BuildStepField("intro Move/1"), "Tutorial - intro Move/1"},
  };
  for (const auto& c : cases) EXPECT_EQ(events.Adapt(c.field), c.text);
}

TEST(AnalyticsVocabularyTest, PropertyNamesAreTheBareFieldNames) {
  MixpanelAnalyticsPropertyFieldNameAdapter names;
  EXPECT_EQ(names.Adapt(AnalyticsProperty(Catalogue().Player.CharacterLevel, 3)), "Level");
  EXPECT_EQ(names.Adapt(AnalyticsProperty(Catalogue().Player.Name, "x")), "$name");
  EXPECT_EQ(names.Adapt(AnalyticsProperty(Catalogue().ProductIDField, "x")), "Product ID");
}

TEST(AnalyticsVocabularyTest, EachStepFieldIsNewAndEqualToAnotherOfTheSameStep) {
  AnalyticsField first = Catalogue().Tutorial.BuildStepField("tap_enemy");
  // Built separately from the first, so equality has to come from what the fields hold.
  AnalyticsField second = Catalogue().Tutorial.BuildStepField("tap_enemy");
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first == Catalogue().Tutorial.BuildStepField("tap_ground"));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_FALSE((Catalogue().Player.Id == AnalyticsField{"ID", nullptr})) << "the namespace is part of a field";
}

TEST(AnalyticsVocabularyTest, AnEventMadeWithNoPropertyOrNoListHasAnEmptyList) {
  // Both constructors accept an optional, so the type of the empty one selects between the single
  // property and the list.
  EXPECT_TRUE(AnalyticsEvent(Catalogue().Session.End, std::optional<AnalyticsProperty>()).Properties.empty());
  EXPECT_TRUE(
      AnalyticsEvent(Catalogue().Session.End, std::optional<std::vector<AnalyticsProperty>>()).Properties.empty());
  AnalyticsEvent one(Catalogue().Notification.Opened,
                     std::optional<AnalyticsProperty>(AnalyticsProperty(Catalogue().Notification.Type, "guild")));
  ASSERT_EQ(one.Properties.size(), 1u);
}

TEST(AnalyticsVocabularyTest, ScreensFindTheirFieldsByEitherNameOrByTheEventText) {
  struct Case {
    const char* key;
    const AnalyticsField* field;
  } cases[] = {
      {"UI.CharacterCustomization.Open", &Catalogue().UI.CharacterCustomizationScreen.Open},
      {"UI.CharacterCustomizationScreen.Close", &Catalogue().UI.CharacterCustomizationScreen.Close},
      {"UI.Guild Roster.Open", &Catalogue().UI.GuildRosterScreen.Open},
      {"UI - Messaging Close", &Catalogue().UI.MessagingScreen.Close},
      {"UI.IAP.Cancel Purchase", &Catalogue().UI.IAPScreen.CancelPurchase},
  };
  // A key may use dots with the catalogue's member name, with or without "Screen", or with the
  // displayed name and its blanks, or it may be the finished event text.
  for (const auto& c : cases) {
    const AnalyticsField* found = AnalyticsModule::FindUIField(c.key);
    ASSERT_NE(found, nullptr) << c.key;
    EXPECT_EQ(*found, *c.field) << c.key;
  }
  // An unknown key gives null and does not throw, so a caller has to check before using the field.
  EXPECT_EQ(AnalyticsModule::FindUIField("UI.Nowhere.Open"), nullptr);
}

TEST(AnalyticsVocabularyTest, ValuesBecomeTheirTextsAndAMissingOneOrATwiceUsedNameIsRefused) {
  MixpanelAnalyticsPropertyAdapter adapter(std::make_shared<MixpanelAnalyticsPropertyFieldNameAdapter>());
  EXPECT_EQ(adapter.Adapt(AnalyticsValue(int32_t{-3})), "-3");
  EXPECT_EQ(adapter.Adapt(AnalyticsValue(std::string("as written"))), "as written");
  EXPECT_EQ(adapter.Adapt(AnalyticsValue(1.5f)), "1.5");
  EXPECT_EQ(adapter.Adapt(AnalyticsValue(true)), "True");
  EXPECT_EQ(adapter.Adapt(AnalyticsValue(false)), "False");
  // A missing value is an error and is not written as an empty text.
  EXPECT_THROW(adapter.Adapt(AnalyticsValue()), ArgumentNullError);

  Json adapted = adapter.Adapt({AnalyticsProperty(Catalogue().Player.CharacterLevel, 9),
                                AnalyticsProperty(Catalogue().Player.Name, std::string("Ayla"))});
  // The properties keep their order, and the number 9 becomes the text "9".
  EXPECT_EQ(adapted.Dump(), R"({"Level":"9","$name":"Ayla"})");
  // Both names come out as "Level". Throwing keeps one value from silently replacing the other;
  // the analytics manager logs this error for a profile update and drops the update.
  EXPECT_THROW(adapter.Adapt({AnalyticsProperty(Catalogue().Player.CharacterLevel, 9),
                              AnalyticsProperty(AnalyticsField{"Level", nullptr}, 2)}),
               VarnException);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
