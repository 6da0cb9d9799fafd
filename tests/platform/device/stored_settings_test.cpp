/*
 * Saves settings to a JSON file and reads them back through a second store, so that what is
 * checked comes from disk and not from memory. It covers value kinds, deletion, file permissions,
 * a process killed during a save and a file cut short. Each test works in its own temporary
 * folder, removed afterwards.
 */
#include "platform/device/stored_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace Orrindel::Platform {
namespace {

struct StoredSettingsTest : ::testing::Test {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("orrindel-settings-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The config folder is not created here; the first save has to make it.
  std::filesystem::path file = folder / "config" / "settings.json";
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(StoredSettingsTest, ValuesOfEachKindSurviveASaveAndAReadInANewStore) {
  {
    StoredSettings store(file);
    store.SetString("deviceId", "abc");
    store.SetInt("auto_play", 2);
    store.SetFloat("music_volume", 1.0);  // whole, yet still a float when read back
    store.SetFloat("sound_volume", 0.25);
    store.Save();
  }
  StoredSettings again(file);
  EXPECT_EQ(again.GetString("deviceId"), "abc");
  EXPECT_EQ(again.GetInt("auto_play"), 2);
  EXPECT_EQ(again.GetFloat("music_volume"), 1.0);
  EXPECT_EQ(again.GetFloat("sound_volume"), 0.25);
  // Another kind under the key reads as absent.
  EXPECT_EQ(again.GetInt("music_volume"), std::nullopt);
  EXPECT_EQ(again.GetString("missing", "fallback"), "fallback");
  again.DeleteKey("deviceId");
  again.Save();
  EXPECT_FALSE(StoredSettings(file).HasKey("deviceId"));
}

TEST_F(StoredSettingsTest, TheFileAndItsFolderAreReadableByTheOwnerAlone) {
  StoredSettings store(file);
  store.SetString("deviceId", "secret");
  store.Save();
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits; 0600 is read and write for the owner and nothing for group
  // or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
  // No temporary is left beside it.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(StoredSettingsTest, AProcessKilledWhileSavingLeavesTheEarlierSettingsWhole) {
  {
    StoredSettings store(file);
    store.SetString("deviceId", "the-account");
    store.Save();
  }
  // A child saves a large document over and over and is killed in the middle of it.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StoredSettings store(file);
    // 2000 values of 200 characters make at least 400 kB per save, so the kill is likely to land
    // while one is being written.
    for (int i = 0; i < 2000; ++i) store.SetString("filler" + std::to_string(i), std::string(200, 'x'));
    // The child never leaves this loop, so it cannot fall through into the parent's checks or
    // teardown.
    for (;;) {
      // The same account is written every time, so the expected value holds whichever save was the
      // last to finish.
      store.SetString("deviceId", "the-account");
      store.Save();
    }
  }
  ::usleep(150 * 1000);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  StoredSettings after(file);
  EXPECT_EQ(after.GetString("deviceId"), "the-account");
}

TEST_F(StoredSettingsTest, ADamagedFileReadsAsEmptyAndIsReplacedByTheNextSave) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "{\"text\": {\"deviceId\": ";
  StoredSettings store(file);
  // Reading the cut-off JSON throws nothing; the store simply starts empty.
  EXPECT_FALSE(store.HasKey("deviceId"));
  store.SetString("deviceId", "new");
  store.Save();
  EXPECT_EQ(StoredSettings(file).GetString("deviceId"), "new");
}

}  // namespace
}  // namespace Orrindel::Platform
