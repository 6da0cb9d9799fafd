#include "client/framework/config/device_utils.h"

#include <fmt/format.h>

#include <random>

#include "client/framework/config/configuration_manager.h"
#include "platform/device/device_info.h"
#include "platform/device/stored_settings.h"
#include "platform/graphics/screen.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {
namespace {

using Platform::StoredSettings;

constexpr const char* kDeviceId = "deviceId";
constexpr const char* kMusicVolume = "music_volume";
constexpr const char* kSoundVolume = "sound_volume";
constexpr const char* kAutoPlay = "auto_play";
constexpr const char* kLowPowerMode = "low_power_mode";

std::function<double()>& CameraAspect() {
  static std::function<double()> aspect;
  return aspect;
}

void StoreFloat(const char* key, float value) {
  auto& store = StoredSettings::Current();
  store.SetFloat(key, value);
  store.Save();
}

void StoreFlag(const char* key, bool on) {
  auto& store = StoredSettings::Current();
  store.SetInt(key, on ? 1 : 0);
  store.Save();
}

}  // namespace

std::string DeviceUtils::CachedDeviceId() {
  if (auto overridden = ConfigurationManager::Instance().DeviceIdOverride()) return *overridden;
  auto& store = StoredSettings::Current();
  std::string id = store.GetString(kDeviceId, "");
  if (id.empty()) {
    id = NewDeviceId();
    store.SetString(kDeviceId, id);
    store.Save();
  }
  return id;
}

void DeviceUtils::SetCachedDeviceId(const std::string& id) {
  auto& store = StoredSettings::Current();
  store.SetString(kDeviceId, id);
  store.Save();
}

std::string DeviceUtils::NewDeviceId() {
  std::random_device entropy;  // the system's random source, not a seeded generator
  std::string id;
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(entropy()));
  return id;
}

float DeviceUtils::MusicVolume() { return static_cast<float>(StoredSettings::Current().GetFloat(kMusicVolume, 1)); }
void DeviceUtils::SetMusicVolume(float volume) { StoreFloat(kMusicVolume, volume); }
float DeviceUtils::SoundVolume() { return static_cast<float>(StoredSettings::Current().GetFloat(kSoundVolume, 1)); }
void DeviceUtils::SetSoundVolume(float volume) { StoreFloat(kSoundVolume, volume); }
bool DeviceUtils::AutoPlay() { return StoredSettings::Current().GetInt(kAutoPlay, 0) == 1; }
void DeviceUtils::SetAutoPlay(bool on) { StoreFlag(kAutoPlay, on); }
bool DeviceUtils::LowPowerMode() { return StoredSettings::Current().GetInt(kLowPowerMode, 0) == 1; }
void DeviceUtils::SetLowPowerMode(bool on) { StoreFlag(kLowPowerMode, on); }

bool DeviceUtils::IsIPhoneX() {
  std::string model = Platform::DeviceInfo::Model();
  return model == "iPhone10,3" || model == "iPhone10,6";
}

bool DeviceUtils::IsWideAspect() {
  // The main camera covers the screen, so the screen tells the shape until the session knows its camera: the
  // UI manager asks when the first scene is made, before the session controller exists.
  if (auto& aspect = CameraAspect()) return IsWideAspect(aspect());
  double height = Platform::Screen::Height();
  return height > 0 && IsWideAspect(Platform::Screen::Width() / height);
}

void DeviceUtils::SetMainCameraAspect(std::function<double()> aspect) { CameraAspect() = std::move(aspect); }

void DeviceUtils::Nudge(Platform::UiRect& transform, double left, double top, double right, double bottom) {
  // The rectangle's size beyond its anchors is the span between the two corner offsets, and its pivot sits
  // that far between them.
  Platform::Vec2 low{left, bottom}, high{right, top};
  transform.Size = {high.X - low.X, high.Y - low.Y};
  transform.Offset = {low.X + transform.Pivot.X * (high.X - low.X), low.Y + transform.Pivot.Y * (high.Y - low.Y)};
  transform.Apply();
}

}  // namespace Orrindel::Client
