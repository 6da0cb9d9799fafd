// Files of the device damaged between two runs or while the game was suspended: the settings and the pending
// analytics events. The game goes on with what can be read, and nothing it still holds is dropped.
#include <gtest/gtest.h>

#include <fstream>

#include "base/file_io.h"
#include "client/session/analytics/analytics_fixture.h"
#include "client/session/analytics/analytics_manager.h"
#include "client/session/analytics/analytics_module.h"
#include "platform/device/stored_settings.h"
#include "support/error_lines.h"
#include "support/fresh_folder.h"

namespace Orrindel::Client::Testing {
namespace {

using Platform::StoredSettings;

// Each test writes broken text straight to a file, lets the object that owns the file read it,
// then checks both what that object holds and what is on disk afterwards. The settings tests need
// only a StoredSettings, while the analytics test runs the game and damages its file between Pause
// and Resume.
class DamagedSettingsTest : public Orrindel::Testing::ErrorCheckedTest {};

TEST_F(DamagedSettingsTest, UnreadableSettingsStartEmptyAndAreKeptAsideBeforeTheNextSaveReplacesThem) {
  errorLines.Expect("cannot be read and are ignored");
  const std::string whole = R"({"text":{"deviceId":"abc-123"},"int":{"auto_play":1},"float":{"music_volume":0.5}})";
  struct Damage {
    const char* Name;
    // A std::string, since the garbage case contains zero bytes: its explicit length of 10 keeps
    // the last two, where a plain C string would end after 8.
    std::string Text;
  } damages[] = {
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
      {"empty", ""},
      {"not an object", "[1,2,3]"},
  };
  for (const auto& damage : damages) {
    auto folder = Orrindel::Testing::FreshFolder("settings");
    auto file = folder / "settings.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store reads it.
    std::ofstream(file, std::ios::binary) << damage.Text;
    StoredSettings store(file);
    EXPECT_FALSE(store.HasKey("deviceId")) << damage.Name;
    store.SetString("deviceId", "new-device");
    ASSERT_NO_THROW(store.Save()) << damage.Name;
    // A second store reads the file anew, which shows that Save reached the disk and not just the
    // first store's memory.
    EXPECT_EQ(StoredSettings(file).GetString("deviceId"), "new-device") << damage.Name;
    auto kept = file;
    // += extends the file name to settings.json.damaged; / would have made a path below the file.
    kept += ".damaged";
    EXPECT_EQ(TryReadFile(kept), damage.Text) << damage.Name << ": the damaged file is kept as it was";
  }
}

TEST_F(DamagedSettingsTest, AnEntryOfTheWrongKindIsDroppedAloneAndTheAccountIdStays) {
  auto folder = Orrindel::Testing::FreshFolder("settings");
  auto file = folder / "settings.json";
  // The JSON as a whole is valid. Each section pairs one good entry with one of the wrong kind: a
  // number as text, a string as int, an array as float.
  std::ofstream(file) << R"({"text":{"deviceId":"abc-123","name":7},"int":{"auto_play":"yes","low_power":1},)"
                      << R"("float":{"music_volume":0.5,"sound_volume":[]}})";
  StoredSettings store(file);
  EXPECT_EQ(store.GetString("deviceId"), "abc-123");
  EXPECT_EQ(store.GetInt("low_power"), 1);
  EXPECT_EQ(store.GetFloat("music_volume"), 0.5);
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_FALSE(store.HasKey("auto_play"));
  EXPECT_FALSE(store.HasKey("sound_volume"));
}

class DamagedAnalyticsFileTest : public AnalyticsFixture {
 protected:
  void TearDown() override {
    // The base goes first, so that error lines written while it shuts down are checked too.
    AnalyticsFixture::TearDown();
    errorLines.Check();
  }
  Orrindel::Testing::ErrorLines errorLines;
};

TEST_F(DamagedAnalyticsFileTest, AFileDamagedDuringAPauseLeavesTheEventsThePauseWroteInMemory) {
  ScriptOk();
  MixpanelComponent* component = MixpanelComponent::Instance();
  ASSERT_NE(component, nullptr);
  app.Step();
  ASSERT_TRUE(Run([&] { return Bodies("analytics/update_user").size() == 1; }));
  for (int i = 0; i < 5; ++i)
    AnalyticsManager::Instance().SendEvent(AnalyticsModule::Get().UI.InventoryScreen.Open, true);
  app.GetScene().Pause();
  // The text ends inside a string, so it cannot be parsed as JSON.
  std::ofstream(component->PendingEventsFile(), std::ios::trunc) << "{\"Track\":[{\"event\":\"UI - Inv";
  app.GetScene().Resume();
  EXPECT_TRUE(Logged("Could not read cached analytics events file, defaulting to in-memory cache: "));
  EXPECT_EQ(component->Pending().size(), 5u) << "the events the pause wrote are still pending";
  // The five events are now in memory alone; a copy left in the file as well could be sent twice.
  EXPECT_EQ(*TryReadFile(component->PendingEventsFile()), R"({"Track":[]})");

  // They go out with the next batch, once each.
  ScriptOk();
  for (int i = 0; i < 29; ++i)
    AnalyticsManager::Instance().SendEvent(AnalyticsModule::Get().UI.InventoryScreen.Open, true);
  ASSERT_TRUE(Run([&] { return Bodies("analytics/track").size() == 1 && component->Pending().empty(); }));
  // 5 events from before the pause and 29 new ones make 34 in a single request. Events counted
  // twice would give 39.
  EXPECT_EQ(Bodies("analytics/track").at(0)["payload"].Size(), 34u);
}

}  // namespace
}  // namespace Orrindel::Client::Testing
