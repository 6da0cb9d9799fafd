// The client's one source of build-time values and server endpoints. Only the handshake server is fixed in the
// build; the application handshake says where the REST, socket, realtime and asset servers are, and this keeps
// that reply. It also answers the build flags, the outside services' identities and the version texts.
//
// Settings can come from a configuration document of [Section] Key texts; the client loads no file into it, so
// each lookup falls back to its default, but start-up and tests may fill it. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "client/framework/config/application_handshake_response.h"

namespace Orrindel::Client {

class ConfigurationManager {
 public:
  static constexpr const char* ConfigFileName = "app.cfg";

  static ConfigurationManager& Instance();

  // ---- endpoints
  const std::string& HandshakeServerURL() const { return handshakeServerUrl; }
  // Start-up points the handshake at the local server it started, or at the one named on the command line.
  void SetHandshakeServerURL(std::string url) { handshakeServerUrl = std::move(url); }
  std::optional<std::string> RealtimeMasterServerAddress() const;
  std::optional<std::string> RealtimeGameServerAddress() const { return std::nullopt; }  // no override
  std::optional<std::string> RESTAPIServerURL() const;
  std::optional<std::string> WebSocketsServerURL() const;
  std::optional<std::string> AssetBundlesURL() const;
  bool SkipTutorial() const { return handshakeData && handshakeData->SkipTutorial; }

  // ---- build flags and identities
  bool IsDevelopmentBuild() const;
  bool IAPDisabled() const;
  std::string BundleIdentifier() const;
  std::string iOSAppStoreId() const;
  std::string SNSiOSApplicationARN() const;
  std::string SNSAndroidApplicationARN() const;
  std::string SNSGoogleConsoleProjectNumber() const;
  std::string OneSignalAppId() const;
  std::string HockeyAppiOSAppId() const;
  std::string HockeyAppAndroidAppId() const;
  std::string HockeyAppAndroidPackageId() const { return BundleIdentifier(); }
  // The analytics project token: a setting, whose default is the build's placeholder.
  std::string MixpanelAPIToken() const;
  // [Account] DeviceId: when set, the device id of every request. A credential, so masked in ToString.
  std::optional<std::string> DeviceIdOverride() const;
  std::string VersionString() const { return "v1.0.2 (3.99)"; }
  std::string VersionHash() const;
  std::string FacebookAppId() const;

  // ---- the handshake
  // Stores an active reply; with none, builds one from the configuration's development defaults.
  void SetHandshakeData(std::optional<ApplicationHandshakeResponse> response);
  const std::optional<ApplicationHandshakeResponse>& HandshakeData() const { return handshakeData; }

  // ---- the configuration document
  void SetConfigValue(std::string_view section, std::string_view key, std::string value);
  void ClearConfig() { config.clear(); }
  // The setting's text; empty when absent.
  std::string ConfigValue(std::string_view section, std::string_view key) const;

  // `defaultValue` when `value` is exactly empty; an absent value stays absent.
  static std::optional<std::string> DefaultIfEmpty(const std::optional<std::string>& value,
                                                   const std::string& defaultValue);
  // "True"/"False" in any letter case, blanks around allowed; nothing for other text.
  static std::optional<bool> ParseBool(std::string_view text);

  // The diagnostic text; secrets and service ids masked.
  std::string ToString() const;

  // The development endpoints that the fallback reply uses.
  static constexpr const char* kDevelopmentApiUrl = "https://dev-api.orrindel.invalid/";
  static constexpr const char* kDevelopmentAssetsUrl = "https://dev-assets.orrindel.invalid/";
  static constexpr const char* kDevelopmentRealtimeAddress = "dev-realtime.orrindel.invalid:5055";
  static constexpr const char* kDevelopmentWebSocketsUrl = "ws://dev-socket.orrindel.invalid:8034";

 private:
  ConfigurationManager();
  std::string Setting(std::string_view section, std::string_view key, const std::string& fallback) const;

  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> config;
  std::optional<ApplicationHandshakeResponse> handshakeData;
  std::string handshakeServerUrl;
};

}  // namespace Orrindel::Client
