/*
 * Answers lookups from three sources: build constants, a two-level map of settings and the kept
 * handshake reply. The endpoint getters read only the reply, so they give nothing until
 * SetHandshakeData has run. Identities with a setting consult the map at each call, whereas the
 * fallback endpoints are copied into the reply once, so a setting changed later reaches them only
 * when SetHandshakeData builds the fallback again.
 */
#include "client/framework/config/configuration_manager.h"

#include <fmt/format.h>

#include "base/text.h"
#include "client/framework/config/build_config.h"

namespace Orrindel::Client {
namespace {

// Diagnostics show that a secret is set without showing it.
std::string Masked(const std::optional<std::string>& value) {
  if (!value) return "";
  if (value->empty()) return "";
  // The fixed length hides how long the value is.
  return "********";
}

}  // namespace

ConfigurationManager& ConfigurationManager::Instance() {
  static ConfigurationManager instance;
  return instance;
}

ConfigurationManager::ConfigurationManager() : handshakeServerUrl(BuildConfig::kHandshakeUrl) {}

// This getter and the three below tell two cases apart: nullopt means no reply is stored yet,
// while an empty string means the stored reply had an empty address.
std::optional<std::string> ConfigurationManager::RealtimeMasterServerAddress() const {
  return handshakeData ? std::optional(handshakeData->NetworkUrl) : std::nullopt;
}
std::optional<std::string> ConfigurationManager::RESTAPIServerURL() const {
  return handshakeData ? std::optional(handshakeData->ApiUrl) : std::nullopt;
}
std::optional<std::string> ConfigurationManager::WebSocketsServerURL() const {
  return handshakeData ? std::optional(handshakeData->WebSocketsUrl) : std::nullopt;
}
std::optional<std::string> ConfigurationManager::AssetBundlesURL() const {
  return handshakeData ? std::optional(handshakeData->AssetsUrl) : std::nullopt;
}

// The build flags are texts, not booleans. Text that is neither true nor false, such as an
// unfilled placeholder, leaves the flag off.
bool ConfigurationManager::IsDevelopmentBuild() const {
  return ParseBool(BuildConfig::kDevelopmentBuild).value_or(false);
}
bool ConfigurationManager::IAPDisabled() const { return ParseBool(BuildConfig::kIapDisabled).value_or(false); }
std::string ConfigurationManager::BundleIdentifier() const { return BuildConfig::kBundleIdentifier; }
std::string ConfigurationManager::iOSAppStoreId() const { return BuildConfig::kStoreId; }
// With no setting the caller receives the "#{...}" text itself, not an empty string.
std::string ConfigurationManager::SNSiOSApplicationARN() const {
  return Setting("AmazonSNS", "iOSApplicationARN", "#{SNS_IOS_APP_ARN}");
}
std::string ConfigurationManager::SNSAndroidApplicationARN() const {
  return Setting("AmazonSNS", "AndroidApplicationARN", "#{SNS_ANDROID_APP_ARN}");
}
std::string ConfigurationManager::SNSGoogleConsoleProjectNumber() const {
  return Setting("AmazonSNS", "GoogleConsoleProjectNumber", "#{SNS_GOOGLE_CONSOLE_PROJECT_NUMBER}");
}
std::string ConfigurationManager::OneSignalAppId() const {
  return Setting("OneSignal", "AppId", BuildConfig::kPushAppId);
}
std::string ConfigurationManager::HockeyAppiOSAppId() const { return "#{HOCKEY_APP_IOS_APP_ID}"; }
std::string ConfigurationManager::HockeyAppAndroidAppId() const { return BuildConfig::kCrashReportAppId; }
std::string ConfigurationManager::MixpanelAPIToken() const {
  return Setting("Mixpanel", "Token", BuildConfig::kAnalyticsToken);
}
std::optional<std::string> ConfigurationManager::DeviceIdOverride() const {
  std::string value = ConfigValue("Account", "DeviceId");
  // An empty setting counts as no override, so DeviceUtils::CachedDeviceId goes on to the stored
  // id.
  if (value.empty()) return std::nullopt;
  return value;
}
std::string ConfigurationManager::VersionHash() const { return BuildConfig::kVersionHash; }
std::string ConfigurationManager::FacebookAppId() const { return BuildConfig::kSocialAppId; }

void ConfigurationManager::SetHandshakeData(std::optional<ApplicationHandshakeResponse> response) {
  // The reply is stored as given, with IsActive not looked at, so the caller must pass only an
  // active one.
  if (response) {
    handshakeData = std::move(response);
    return;
  }
  // Each endpoint is its setting or, when that is empty, the development constant. The result
  // replaces any earlier reply whole.
  ApplicationHandshakeResponse fallback;
  fallback.ApiUrl = Setting("RESTAPI", "ServerURL", kDevelopmentApiUrl);
  fallback.AssetsUrl = Setting("AssetBundles", "URL", kDevelopmentAssetsUrl);
  fallback.NetworkUrl = Setting("Realtime", "MasterServerAddress", kDevelopmentRealtimeAddress);
  fallback.WebSocketsUrl = Setting("WebSockets", "ServerURL", kDevelopmentWebSocketsUrl);
  std::string skip = ConfigValue("Game", "SkipTutorial");
  // Skipping needs an explicit true: an absent setting or a text such as "yes" keeps the tutorial.
  fallback.SkipTutorial = !skip.empty() && ParseBool(skip).value_or(false);
  // The field defaults to false, which means retired, so the fallback has to set it.
  fallback.IsActive = true;
  handshakeData = std::move(fallback);
}

void ConfigurationManager::SetConfigValue(std::string_view section, std::string_view key, std::string value) {
  // Creates the section on first use and overwrites an earlier value of the same key.
  config[std::string(section)][std::string(key)] = std::move(value);
}

std::string ConfigurationManager::ConfigValue(std::string_view section, std::string_view key) const {
  // Uses find because operator[] would insert and is not available in a const method; std::less<>
  // lets it search by string_view without building a string. A missing section, a missing key and
  // an empty value all come back as "".
  auto s = config.find(section);
  if (s == config.end()) return "";
  auto k = s->second.find(key);
  return k == s->second.end() ? "" : k->second;
}

std::string ConfigurationManager::Setting(std::string_view section, std::string_view key,
                                          const std::string& fallback) const {
  // The dereference always has a value: ConfigValue returns a string, and DefaultIfEmpty gives
  // nothing only when it is handed nothing. A setting of one blank is not empty, so it is kept
  // over the fallback.
  return *DefaultIfEmpty(ConfigValue(section, key), fallback);
}

std::optional<std::string> ConfigurationManager::DefaultIfEmpty(const std::optional<std::string>& value,
                                                                const std::string& defaultValue) {
  if (value && value->empty()) return defaultValue;
  return value;
}

std::optional<bool> ConfigurationManager::ParseBool(std::string_view text) {
  // For example " TRUE " gives true, while "1" and "" give nothing, which lets each caller choose
  // its own default.
  std::string trimmed = TrimUnicode(text);
  if (EqualsIgnoreAsciiCase(trimmed, "true")) return true;
  if (EqualsIgnoreAsciiCase(trimmed, "false")) return false;
  return std::nullopt;
}

std::string ConfigurationManager::ToString() const {
  auto flag = [](bool b) { return b ? "True" : "False"; };
  std::string out = "ConfigurationManager Variables\n\nDEPLOYED: True\n";
  // The lines are printed in this order. A new entry that holds a credential or service id must go
  // through Masked, as nothing further down hides it.
  const std::pair<const char*, std::string> lines[] = {
      {"HandshakeServerURL", HandshakeServerURL()},
      {"IsDevelopmentBuild", flag(IsDevelopmentBuild())},
      {"BundleIdentifier", BundleIdentifier()},
      {"SNSiOSApplicationARN", Masked(SNSiOSApplicationARN())},
      {"SNSAndroidApplicationARN", Masked(SNSAndroidApplicationARN())},
      {"SNSGoogleConsoleProjectNumber", Masked(SNSGoogleConsoleProjectNumber())},
      {"HockeyAppiOSAppId", Masked(HockeyAppiOSAppId())},
      {"HockeyAppAndroidAppId", Masked(HockeyAppAndroidAppId())},
      {"HockeyAppAndroidPackageId", HockeyAppAndroidPackageId()},
      {"MixpanelAPIToken", Masked(MixpanelAPIToken())},
      {"DeviceIdOverride", Masked(DeviceIdOverride())},
      {"IAPDisabled", flag(IAPDisabled())},
      {"VersionString", VersionString()},
      {"VersionHash", VersionHash()},
      {"OneSignalAppId", Masked(OneSignalAppId())},
      {"FacebookAppId", Masked(FacebookAppId())},
  };
  bool first = true;
  for (const auto& [name, value] : lines) {
    // The separator goes before each line but the first, so the text ends without a line break.
    if (!first) out += "\r\n";
    first = false;
    out += fmt::format("{}: {}", name, value);
  }
  return out;
}

}  // namespace Orrindel::Client
