// The whole game in the test's process: the packed content, the first scene with start-up, and a local server
// on a thread with a fresh database, so that every launch is a new device. Waits step frames until the game
// reaches a state; taps go in as a player's. Every error line of the log, the game's and the server's, is kept,
// and a test fails at its end on any that it did not declare expected.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/text/label.h"
#include "support/error_lines.h"
#include "support/server_fixture.h"
#include "support/test_app.h"

namespace Orrindel::Common {
class Character;
class Dungeon;
}  // namespace Orrindel::Common

namespace Orrindel::Client {
class CampaignQuestPopup;
class CharacterView;
class PVPWorldMapUI;
}  // namespace Orrindel::Client

namespace Orrindel::Client::Testing {

class RoadFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The local server of the launch, on a thread of this process; fixtures may start it otherwise.
  virtual void StartServer();
  // The packed content that the game is launched on.
  virtual std::filesystem::path PackedContent() const;
  // The app on the content packed in `packed`, with the first scene and start-up.
  void Launch(const std::filesystem::path& packed);
  // Runs after the server is up and before the game starts, to set the scene: a returning player's account.
  virtual void BeforeLaunch() {}
  // Signs a device in over REST, names its hero and keeps its id as the game's, so that the game starts as
  // that player; answers the player's id.
  int64_t SignInBeforeLaunch(const std::string& deviceId, const std::string& name);

  // The first live component of type T in the scene; null when there is none.
  template <class T>
  static T* Open() {
    auto* app = Platform::Application::Current();
    return app ? app->GetScene().FindFirst<T>() : nullptr;
  }
  // The text a label shows, its markup read; "<no label>" when it is gone.
  static std::string Shown(const Platform::Handle<Platform::Label>& label);
  // Frames, paced for the server's thread and the game's worker threads, until `condition` holds.
  bool Until(const std::function<bool()>& condition, int frames = 3000);
  // The dungeon definition of the place the game is in, once its local character stands there; else "".
  std::string PlaceReached() const;
  bool InPlace(std::string_view dungeonDefId) const { return PlaceReached() == dungeonDefId; }
  // The room of the place has taken this client in (the hero may still be on the way).
  bool InRoom(std::string_view dungeonDefId) const;
  std::shared_ptr<Common::Dungeon> Room() const;
  // Taps the nearest living enemy of the local character; false when none is left.
  bool TapNearestEnemy();
  // Taps the character where it stands on screen, or the ground on its way when it is out of sight, which walks
  // the hero towards it; false when there is no camera.
  bool TapCharacter(CharacterView& view);
  CharacterView* NearestEnemy() const;
  // Taps a part of the control that a press reaches (other controls may cover the rest of it); false when
  // every part of it is covered.
  bool TapReachable(const Platform::Node& control);
  // A new player's way into the town by taps: the intro story, the hero's name, the tutorial battle fought by
  // taps on the nearest enemy, and its closing dialog. With `shots`, pictures of the story, the naming and the
  // battle. Fails the test where the way breaks off.
  void PlayTheIntro(const std::string& heroName, bool shots);
  // The same way up to the dialog after the tutorial battle, which is open.
  void ReachTheIntroDialog(const std::string& heroName, bool shots);
  // The same way up to the tutorial battle's room, which the hero has entered.
  void JoinTheIntroBattle(const std::string& heroName, bool shots);
  // Taps until `done` holds, one tap every few frames.
  bool TapUntil(std::string_view control, const std::function<bool()>& done, int taps = 200);
  // Taps the HUD's arena button and waits for the map to open and settle; null when it never does.
  PVPWorldMapUI* OpenTheArenaMap();
  // Taps the map's battle button until the campaign's gate opens; null when it never does. A tap while the map's
  // own requests hold input back is lost, as a player's would be: it is tapped again.
  CampaignQuestPopup* OfferTheCampaignStep(PVPWorldMapUI& map);
  // Closes an open alert, as its one button would, and keeps its title.
  void AnswerAlerts();
  // Fights the battle of the current room until the room ends it, with a tap on the nearest enemy whenever the
  // hero has no living target; `onFrame` sees every frame with the taps so far, for screenshots in mid-fight.
  bool FightToTheEnd(int frames, const std::function<void(int)>& onFrame = {});
  // The screen is greyed as a lost battle greys it.
  static bool Greyed();
  // What a battle left behind in the scene once the town is reached again: its controller, its HUD, summary,
  // views, effects or loaders, each named; empty when nothing is left.
  std::vector<std::string> LeftBehind() const;
  // The paths of every live node of the scene, and those that are new since `before`: for comparing one visit
  // of the town with another.
  std::multiset<std::string> NodePaths() const;
  std::vector<std::string> NodesAddedSince(const std::multiset<std::string>& before) const;
  // Declares that error lines holding `text` may be written: a fault that the test causes on purpose.
  void ExpectError(std::string text) { errorLines.Expect(std::move(text)); }
  void Shot(std::string_view name);

  std::unique_ptr<Orrindel::Testing::ServerFixture> server;
  std::unique_ptr<Orrindel::Testing::TestApp> app;
  std::filesystem::path root;
  std::vector<std::string> alertsSeen;  // titles, in order

 private:
  Orrindel::Testing::ErrorLines errorLines;
};

}  // namespace Orrindel::Client::Testing
