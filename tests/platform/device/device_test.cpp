/*
 * Checks the folder paths, device description and link filter that the program takes from its
 * surroundings. Folders are worked out from a lookup function passed in, so the test supplies its
 * own variables and does not depend on the real environment.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/device/device_folders.h"
#include "platform/device/device_info.h"
#include "platform/device/open_url.h"

namespace Orrindel::Platform {
namespace {

TEST(DeviceFoldersTest, FollowTheXdgVariablesAndIgnoreRelativeOnes) {
  std::map<std::string, std::string> env = {
      {"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "relative/data"}};
  auto folders = DeviceFolders::FromEnvironment([&](const char* name) -> std::optional<std::string> {
    auto found = env.find(name);
    return found == env.end() ? std::nullopt : std::optional(found->second);
  });
  EXPECT_EQ(folders.Config(), "/cfg/orrindel");
  // The relative XDG_DATA_HOME is ignored and the unset state variable is treated alike: both fall
  // back to paths under HOME.
  EXPECT_EQ(folders.Data(), "/home/p/.local/share/orrindel");
  EXPECT_EQ(folders.State(), "/home/p/.local/state/orrindel");
  EXPECT_EQ(folders.SettingsFile(), "/cfg/orrindel/settings.json");
}

TEST(DeviceInfoTest, GivesAModelAndASystem) {
  EXPECT_FALSE(DeviceInfo::Model().empty());
  EXPECT_NE(DeviceInfo::OperatingSystem().find("Linux"), std::string::npos);
}

TEST(OpenUrlTest, OnlyWebLinksWithoutBlanksOrControlsAreOpened) {
  struct Case {
    const char* Url;
    bool Openable;
  };
  for (Case c : {Case{"https://example.org/a?b=1&c=2", true}, Case{"HTTP://example.org", true},
                 Case{"mailto:help@example.org", true}, Case{"file:///etc/passwd", false}, Case{"--help", false},
                 Case{"https://a.org/$(reboot);x", true},  // one argument, no shell
                 Case{"https://a.org/ b", false}, Case{"https://a.org/\nb", false}, Case{"https://", false}}) {
    EXPECT_EQ(IsOpenableUrl(c.Url), c.Openable) << c.Url;
  }
  // A refused link is reported by returning false.
  EXPECT_FALSE(OpenUrl("javascript:alert(1)"));
}

}  // namespace
}  // namespace Orrindel::Platform
