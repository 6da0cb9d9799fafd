// The device's own stored values: its id (the account's only credential), the sound volumes, low-power mode
// and auto-play, and a few facts about the screen. Every write is saved at once. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace Orrindel::Platform {
class UiRect;
}

namespace Orrindel::Client {

class DeviceUtils {
 public:
  // The configured override when there is one; else the stored "deviceId", created on first read as a new
  // random id and saved before it is returned.
  static std::string CachedDeviceId();
  static void SetCachedDeviceId(const std::string& id);

  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float SoundVolume();
  static void SetSoundVolume(float volume);
  // True exactly when the stored integer is 1.
  static bool AutoPlay();
  static void SetAutoPlay(bool on);
  static bool LowPowerMode();
  static void SetLowPowerMode(bool on);

  static bool IsIPhoneX();
  // The main camera's width over its height is above 1.8; before the session has a camera, the screen's.
  static bool IsWideAspect();
  static bool IsWideAspect(double aspect) { return aspect > 1.8; }
  // Who tells the main camera's aspect: the session controller sets it once it has its camera.
  static void SetMainCameraAspect(std::function<double()> aspect);

  // The lower-left corner of the rectangle at (left, bottom) and the upper-right at (right, top) from its anchors.
  static void Nudge(Platform::UiRect& transform, double left, double top, double right, double bottom);

  // A new id: 128 random bits as 32 lower-case hexadecimal digits. Never the machine's own identifier, which
  // other programs can read.
  static std::string NewDeviceId();
};

}  // namespace Orrindel::Client
