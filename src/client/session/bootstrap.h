// Start-up: the one component of the first scene that sets the display and power settings, creates the session
// controller and runs the load chain: find the servers, sign the device in, load the content while the session's
// services start, play the new player's introduction, and enter the first place. It also drives the splash and
// loading screen that the chain shows. The session controller runs the same chain again after a long pause.
// One per process, set in the first scene; main thread only.
#pragma once

#include <memory>
#include <string>

#include "base/object.h"
#include "base/promise.h"
#include "client/net/handshake_records.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class Bootstrap : public Platform::Component {
 public:
  static constexpr const char* ProgressUpdatedEvent = "Bootstrap:ProgressUpdated";
  static constexpr const char* PlayerCharacterSetEvent = "WorldController:PlayerCharacterSet";
  static constexpr const char* IntroSequenceTemplate = "ui/story/intro_sequence";
  static constexpr const char* CharacterCustomizationTemplate = "ui/character_customization/character_customization_ui";
  static constexpr const char* TutorialDungeonDefId = "tutorial_intro";

  Platform::Handle<Platform::Node> splashScreenGO;
  Platform::Handle<Platform::Node> splashBGContainer;
  std::shared_ptr<const Platform::Template> splashScreen16x9;
  std::shared_ptr<const Platform::Template> splashScreen4x3;
  std::shared_ptr<const Platform::Template> splashScreenWideAspect;
  std::shared_ptr<const Platform::Template> pvpSplash;
  Platform::Handle<Platform::Image> progressBar;
  Platform::Handle<Platform::Label> statusLabel;
  Platform::Handle<Platform::Node> loadingWidgetGO;

  static constexpr auto Fields() {
    using T = Bootstrap;
    return std::tuple{Field{"splashScreenGO", &T::splashScreenGO},
                      Field{"splashBGContainer", &T::splashBGContainer},
                      Field{"splashScreen16x9", &T::splashScreen16x9},
                      Field{"splashScreen4x3", &T::splashScreen4x3},
                      Field{"splashScreenWideAspect", &T::splashScreenWideAspect},
                      Field{"pvpSplash", &T::pvpSplash},
                      Field{"progressBar", &T::progressBar},
                      Field{"statusLabel", &T::statusLabel},
                      Field{"loadingWidgetGO", &T::loadingWidgetGO}};
  }

  static Bootstrap* Instance() { return instance.Get(); }

  // The whole chain; a restart runs it again.
  Promise<void> LoadGame();
  // The chain with the "Unable to load game" alert and its retry.
  void LoadGameWrapper();
  void HideSplash();

  bool NewPlayer() const { return newPlayer; }
  bool SplashShown() const { return splashScreenGO && splashScreenGO->ActiveSelf(); }
  const std::string& Status() const;
  // The art chosen for a screen of `aspect` (width over height).
  enum class SplashShape { Wide, FourByThree, SixteenByNine };
  static SplashShape ShapeFor(double aspect);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void SetStatus(const std::string& text);
  void ShowSplash();
  void SpawnSplashArt();
  Promise<void> ContinueLoading();
  Promise<void> StartGameInternal();
  Promise<void> StartNewPlayer();

  void OnSplashFinished(std::string_view, Object*, const std::any&);
  void OnProgressUpdated(std::string_view, Object*, const std::any& e);
  void OnJoinDungeon(std::string_view, Object*, const std::any& e);
  void OnPlayerCharacterSet(std::string_view, Object*, const std::any&);
  void OnToggleLoadingWidget(std::string_view, Object*, const std::any& e);

  static inline Platform::Handle<Bootstrap> instance;
  bool newPlayer = false;
  bool varnSplashScreenFinished = false;
  // The local character stands in its place: the maker's intro ending now must not cover the game again.
  bool characterSet = false;
  uint64_t loadGeneration = 0;  // the chain that is current
  Platform::Handle<Platform::Node> overrideSplash;
};

// The maker's intro animation: its clip's end event calls AnimationFinished.
class VarnSplashScreen : public Platform::Component {
 public:
  static constexpr const char* FinishedEvent = "VarnSplashScreen:Finished";
  void AnimationFinished();
};

// Keeps its node when another place is loaded.
class PersistAcrossScenes : public Platform::Component {
 protected:
  void OnCreated() override;
};

}  // namespace Orrindel::Client
