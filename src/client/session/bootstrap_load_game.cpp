// The load chain: handshakes, content and services side by side, the new player's introduction, the first place.
#include "base/error_text.h"
#include "base/log.h"
#include "client/content/content_manager.h"
#include "client/framework/config/configuration_manager.h"
#include "client/framework/config/settings_manager.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/bootstrap.h"
#include "client/session/debug_utils.h"
#include "client/session/game_controller.h"
#include "client/session/session_links.h"

namespace Orrindel::Client {

using Common::CharacterFaction;

void Bootstrap::LoadGameWrapper() {
  // The alert's button can be pressed long after this call returns, so the callbacks hold a
  // handle, which can be tested, instead of a bare this.
  auto self = Platform::HandleOf(this);
  LoadGame()
      .Catch([self](std::exception_ptr error) {
        Log::Error("Loading the game failed: {}", ErrorText(error));
        if (UIManager* ui = UIManager::Instance())
          ui->ShowAlert(
              "Unable to load game",
              "Something went wrong while loading the game. The team has been notified. Please try again.", "Retry",
              [self] {
                // Retry goes through the wrapper again, so a second failure brings the same alert
                // back.
                if (self) self->LoadGameWrapper();
              },
              "CANCEL", {}, true);
        DebugUtils::LogClientError(error);
      })
      .Done();
}

Promise<void> Bootstrap::LoadGame() {
  SetStatus("Logging in...");
  if (progressBar) progressBar->FillAmount = 0;
  // Both flags belong to one run: a restart must not inherit the answers of the run before it.
  newPlayer = false;
  characterSet = false;
  // On a restart the maker's intro is over and the splash may be down, so it is raised here; while
  // the intro has not finished, this leaves the splash alone.
  if (varnSplashScreenFinished && !SplashShown()) ShowSplash();

  auto self = Platform::HandleOf(this);
  GameController& controller = *GameController::Instance();
  auto session = Platform::HandleOf(&controller);
  // A retry or a restart may begin a new chain while this one runs: then this one stops where it is.
  uint64_t generation = ++loadGeneration;
  // With one chain running, generation is 1; a retry raises loadGeneration to 2, and the older
  // chain's test, 2 == 1, fails from then on.
  auto current = [self, generation] { return self && self->loadGeneration == generation; };
  return controller.ApplicationHandshake()
      .Then([session] { return session->GameHandshake(); })
      .Then([self, session, current](const HandshakeResponse& response) {
        // An outdated chain resolves instead of rejecting, so it ends without raising the failure
        // alert.
        if (!current()) return Promise<void>::Resolved();
        // Set before the services start, because ContinueLoading and StartGameInternal both branch
        // on it.
        self->newPlayer = response.NewPlayer;
        if (response.Settings)
          SettingsManager::ServerSettings = std::make_shared<Settings>(FromJson<Settings>(*response.Settings));
        // Loading starts before Init is called, so the two overlap; the first place is entered
        // only when both have finished.
        Promise<void> content = ContentManager::Instance()->LoadAssets();
        Promise<void> services = session->Init(response).Then([self] { return self->ContinueLoading(); });
        return AllOf({content, services}).WithName("LoadGame:All");
      })
      .Then([self, current] { return current() ? self->StartGameInternal() : Promise<void>::Resolved(); });
}

Promise<void> Bootstrap::ContinueLoading() {
  if (!newPlayer) {
    Promise<void> shown;
    shown.WithName("ContinueLoading:ExistingPlayer");
    auto player = GameController::GetPlayer();
    SetStatus("Welcome back, " + (player ? player->Name() : std::string()) + "! Loading...");
    ShowSplash();
    shown.Resolve();
    return shown;
  }
  HideSplash();
  SetStatus("Welcome! Loading...");
  Log::Info("A new player: the intro story begins");
  // The story is an optional link. Without it the splash returns and the promise resolves at once,
  // so the chain does not wait.
  if (!SessionLinks::RunStory) {
    Log::Warning("The intro story is not part of this build; the new player goes on without it");
    ShowSplash();
    return Promise<void>::Resolved();
  }
  UIPopup& story = UIManager::Instance()->SpawnPopup<UIPopup>(IntroSequenceTemplate, true);
  auto self = Platform::HandleOf(this);
  // The chain waits for the story's end, even if the content is ready earlier.
  return SessionLinks::RunStory(story.GetNode()).Then([self] {
    if (self) self->ShowSplash();
  });
}

Promise<void> Bootstrap::StartGameInternal() {
  Promise<void> started;
  started.WithName("Bootstrap:StartGameInternal");
  if (SessionLinks::ConfigureSocialPlatform) SessionLinks::ConfigureSocialPlatform(newPlayer);
  if (!newPlayer) {
    HideSplash();
    GameController::Instance()->StartGame(GameController::TownHallDungeonDefId, CharacterFaction::None);
    started.Resolve();
    return started;
  }
  SetStatus("Creating player, please wait...");
  // The lambda holds a copy of the promise that shares its state, so resolving it here completes
  // the one returned to the chain.
  auto enterFirstPlace = [started] {
    if (ConfigurationManager::Instance().SkipTutorial())
      GameController::Instance()->StartGame(GameController::TownHallDungeonDefId, CharacterFaction::None);
    else
      GameController::Instance()->StartGame(TutorialDungeonDefId, CharacterFaction::Attacker);
    started.Resolve();
  };
  if (!SessionLinks::BeginHeroCreation) {
    Log::Warning("Hero creation is not part of this build; the new player keeps the starting hero");
    HideSplash();
    enterFirstPlace();
    return started;
  }
  auto self = Platform::HandleOf(this);
  // The splash stays up until the screen exists, and the chain stays pending until hero creation
  // calls enterFirstPlace.
  UIManager::Instance()->SpawnUIScreenAsync<UIScreen>(
      CharacterCustomizationTemplate, false, [self, enterFirstPlace](UIScreen& screen) {
        if (self) self->HideSplash();
        SessionLinks::BeginHeroCreation(screen.GetNode(), enterFirstPlace);
      });
  return started;
}

}  // namespace Orrindel::Client
