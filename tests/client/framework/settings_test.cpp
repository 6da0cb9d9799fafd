/*
 * Checks that device settings, dates and flags are written to disk and read back unchanged. The
 * settings cases work on a file in a temporary folder, and Restart loads the store again from that
 * file, so what is found afterwards must have been saved. The current store and the configuration
 * are global; setup installs a store for the case, and teardown clears the configuration and
 * deletes the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/device_utils.h"
#include "client/framework/config/settings_manager.h"
#include "platform/device/stored_settings.h"

namespace Orrindel::Client {
namespace {

using Platform::StoredSettings;

struct SettingsTest : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orrindel-client-settings-" + std::to_string(::getpid()));
  std::filesystem::path file = folder / "settings.json";
  void SetUp() override { StoredSettings::SetCurrent(file); }
  void TearDown() override {
    // The configuration outlives the fixture, so an overriding device id left in it would answer
    // for the stored one in later cases.
    ConfigurationManager::Instance().ClearConfig();
    std::filesystem::remove_all(folder);
  }
  // What a new start of the client would read.
  void Restart() { StoredSettings::SetCurrent(file); }
};

TEST_F(SettingsTest, TheDeviceIdIsCreatedOnceRandomAndKeptAcrossRestarts) {
  std::string id = DeviceUtils::CachedDeviceId();
  EXPECT_EQ(id.size(), 32u);
  // No position found means every character is a lowercase hex digit; an id like "ab-1" would give
  // 2.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  Restart();
  EXPECT_EQ(DeviceUtils::CachedDeviceId(), id);
  // Two new ids differ, so the equal id after the restart came from the file and not from a
  // generator that repeats itself.
  EXPECT_NE(DeviceUtils::NewDeviceId(), DeviceUtils::NewDeviceId());
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The octal mask keeps the permission bits of group and others: mode 0600 leaves 0, while 0644
  // would leave 044.
  EXPECT_EQ(info.st_mode & 077, 0u) << "the account's credential must not be readable by others";
}

TEST_F(SettingsTest, AConfiguredOverrideIsTheDeviceIdAndIsNotStored) {
  ConfigurationManager::Instance().SetConfigValue("Account", "DeviceId", "override-id");
  EXPECT_EQ(DeviceUtils::CachedDeviceId(), "override-id");
  // Were the override stored, it would remain the device's id after the configuration had dropped
  // it.
  EXPECT_FALSE(StoredSettings::Current().HasKey("deviceId"));
}

TEST_F(SettingsTest, VolumesAndFlagsHaveTheirDefaultsAndHoldAfterARestart) {
  EXPECT_EQ(DeviceUtils::MusicVolume(), 1.f);
  EXPECT_EQ(DeviceUtils::SoundVolume(), 1.f);
  EXPECT_FALSE(DeviceUtils::LowPowerMode());
  DeviceUtils::SetMusicVolume(0.f);
  DeviceUtils::SetSoundVolume(0.4f);
  DeviceUtils::SetLowPowerMode(true);
  Restart();
  // A stored zero must not be taken for a missing value, which would read as the default of 1.
  EXPECT_EQ(DeviceUtils::MusicVolume(), 0.f);
  EXPECT_FLOAT_EQ(DeviceUtils::SoundVolume(), 0.4f);
  EXPECT_TRUE(DeviceUtils::LowPowerMode());
  StoredSettings::Current().SetInt("auto_play", 2);
  EXPECT_FALSE(DeviceUtils::AutoPlay()) << "only 1 is on";
}

TEST_F(SettingsTest, DatesRoundTripInUtcAndUnreadableOnesAreTheMinimumWithAWarning) {
  DateTime when = DateTime::FromParts(2026, 12, 29, 8, 30, 5, 250);
  SettingsManager::Set("news.last_updated_at", when);
  // The seven fraction digits count ticks of 100 nanoseconds, so 250 milliseconds read as 2500000.
  EXPECT_EQ(SettingsManager::Get("news.last_updated_at"), "2026-12-29T08:30:05.2500000Z");
  Restart();
  EXPECT_EQ(SettingsManager::GetDate("news.last_updated_at"), when);
  EXPECT_EQ(SettingsManager::GetDate("news.last_updated_at").GetKind(), DateTime::Kind::Utc);

  std::vector<std::string> warnings;
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  EXPECT_EQ(SettingsManager::GetDate("assets.last_updated_at").Ticks(), 0);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Found unparseable date string, returning min value. Key: assets.last_updated_at, "
                             "String Value: "),
            std::string::npos);
  // A local time is stored with its offset and read back as the same instant.
  DateTime local = DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0, DateTime::Kind::Local);
  SettingsManager::Set("local", local);
  EXPECT_EQ(SettingsManager::GetDate("local"), local.ToUniversalTime());
}

TEST_F(SettingsTest, FlagsAreStoredAsTextAndClearRemovesTheKey) {
  SettingsManager::Set("gear.has_newly_equipped", true);
  EXPECT_EQ(SettingsManager::Get("gear.has_newly_equipped"), "True");
  EXPECT_TRUE(SettingsManager::GetBool("gear.has_newly_equipped"));
  // A string literal converts to bool more readily than to a string class, so this also needs Set
  // to take the literal as text. Stored as "True", it would fail the next check.
  SettingsManager::Set("odd", "maybe");
  EXPECT_FALSE(SettingsManager::GetBool("odd"));
  SettingsManager::Clear("gear.has_newly_equipped");
  // Reloading shows that the removal itself was saved; a key that is gone reads as empty text.
  Restart();
  EXPECT_EQ(SettingsManager::Get("gear.has_newly_equipped"), "");
}

TEST(DeviceUtilsTest, AnAspectOfExactlyOnePointEightIsNotWide) {
  EXPECT_FALSE(DeviceUtils::IsWideAspect(1.8));
  EXPECT_TRUE(DeviceUtils::IsWideAspect(1.81));
  EXPECT_FALSE(DeviceUtils::IsWideAspect());  // no camera yet
}

}  // namespace
}  // namespace Orrindel::Client
