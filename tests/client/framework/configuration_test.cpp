/*
 * Checks how configuration values are chosen: a stored setting first, then a built-in default,
 * with the server endpoints coming from the handshake reply or from development constants. The
 * tests all work on the one process-wide manager, so what one of them sets stays until it is
 * cleared. Masking in the diagnostic text and the parsing of booleans are covered too.
 */
#include "client/framework/config/configuration_manager.h"

#include <gtest/gtest.h>

#include "client/framework/config/platform_utils.h"

namespace Orrindel::Client {
namespace {

struct ConfigurationTest : ::testing::Test {
  ConfigurationManager& config = ConfigurationManager::Instance();
  // Runs even after a failed assertion, so no setting leaks into the next test through the shared
  // instance.
  void TearDown() override { config.ClearConfig(); }
};

TEST_F(ConfigurationTest, AnEmptyDocumentGivesTheBuiltInValues) {
  EXPECT_EQ(config.DeviceIdOverride(), std::nullopt);
  EXPECT_EQ(config.OneSignalAppId().size(), 36u);
  EXPECT_EQ(config.MixpanelAPIToken().size(), 32u);
  // A placeholder that was never filled in comes back as it is and is not treated as unset.
  EXPECT_EQ(config.SNSiOSApplicationARN(), "#{SNS_IOS_APP_ARN}");
  EXPECT_EQ(config.VersionHash().size(), 32u);
  EXPECT_EQ(config.VersionString(), "v1.0.2 (3.99)");
  EXPECT_EQ(config.HockeyAppAndroidPackageId(), config.BundleIdentifier());
  EXPECT_FALSE(config.IAPDisabled());
  EXPECT_EQ(config.RealtimeGameServerAddress(), std::nullopt);
}

TEST_F(ConfigurationTest, SettingsOverrideTheirDefaults) {
  config.SetConfigValue("Account", "DeviceId", "dev-1");
  config.SetConfigValue("Mixpanel", "Token", "0123456789abcdef0123456789abcdef");
  config.SetConfigValue("OneSignal", "AppId", "");  // empty counts as unset
  EXPECT_EQ(config.DeviceIdOverride(), "dev-1");
  EXPECT_EQ(config.MixpanelAPIToken(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(config.OneSignalAppId().size(), 36u);
}

TEST_F(ConfigurationTest, TheDiagnosticTextMasksTheOverrideAndTheTokens) {
  config.SetConfigValue("Account", "DeviceId", "my-secret-device");
  config.SetConfigValue("Mixpanel", "Token", "0123456789abcdef0123456789abcdef");
  std::string text = config.ToString();
  EXPECT_EQ(text.find("my-secret-device"), std::string::npos);
  // Looks for the first half of the token only, so a mask that left its beginning readable would
  // fail as well.
  EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(text.rfind("ConfigurationManager Variables\n\nDEPLOYED: True\nHandshakeServerURL: ", 0), 0u);
  // These lines are joined by \r\n while the opening ones use a bare \n, and the match is exact,
  // so changing either ending breaks the test.
  EXPECT_NE(text.find("\r\nDeviceIdOverride: ********\r\nIAPDisabled: False\r\nVersionString: v1.0.2 (3.99)"),
            std::string::npos);
}

TEST_F(ConfigurationTest, BooleansParseInAnyCaseAndEverythingElseIsNothing) {
  EXPECT_EQ(ConfigurationManager::ParseBool("true"), true);
  EXPECT_EQ(ConfigurationManager::ParseBool("TRUE"), true);
  // Spaces around the word are ignored.
  EXPECT_EQ(ConfigurationManager::ParseBool(" False "), false);
  EXPECT_EQ(ConfigurationManager::ParseBool("#{DEVELOPMENT_BUILD}"), std::nullopt);
  EXPECT_EQ(ConfigurationManager::ParseBool("1"), std::nullopt);
  EXPECT_EQ(ConfigurationManager::DefaultIfEmpty(std::string(), "d"), "d");
  // A missing value stays missing. Only a present but empty one is replaced by the default, so
  // callers can still tell that there was no value.
  EXPECT_EQ(ConfigurationManager::DefaultIfEmpty(std::nullopt, "d"), std::nullopt);
  EXPECT_EQ(ConfigurationManager::DefaultIfEmpty(std::string("x"), "d"), "x");
}

TEST_F(ConfigurationTest, TheHandshakeReplyOrTheDevelopmentFallbackGivesTheEndpoints) {
  // Filled by position, so reordering the struct's fields would silently swap addresses of the
  // same type. The third value is the realtime master address checked below.
  ApplicationHandshakeResponse reply{"http://api/", "ws://socket", "host:1", "http://assets/", true, true};
  config.SetHandshakeData(reply);
  EXPECT_EQ(config.RESTAPIServerURL(), "http://api/");
  EXPECT_EQ(config.RealtimeMasterServerAddress(), "host:1");
  EXPECT_TRUE(config.SkipTutorial());
  config.SetConfigValue("Game", "SkipTutorial", "yes");  // not a boolean: false
  // Passing nothing discards the earlier reply. SkipTutorial was true from it and now comes from
  // the setting, where "yes" does not parse.
  config.SetHandshakeData(std::nullopt);
  EXPECT_EQ(config.RealtimeMasterServerAddress(), ConfigurationManager::kDevelopmentRealtimeAddress);
  EXPECT_EQ(config.WebSocketsServerURL(), ConfigurationManager::kDevelopmentWebSocketsUrl);
  EXPECT_FALSE(config.SkipTutorial());
}

// The same word names the folder and the list in asset server requests, as in
// /assets/Standalone/Standalone, so changing it would change what a desktop asks for.
TEST(PlatformUtilsTest, LinuxIsADesktop) { EXPECT_EQ(PlatformUtils::RuntimePlatformIdentifier(), "Standalone"); }

}  // namespace
}  // namespace Orrindel::Client
