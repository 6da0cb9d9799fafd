// A returning player's game: the road fixture with an account that the server already holds for this device,
// past the tutorial and its tips, so that start-up goes straight to the town. A journey shapes the account
// before the game signs in, plays by taps, and then holds the client's player against the server's record.
#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "platform/app/application.h"
#include "platform/scene/scene.h"
#include "road_fixture.h"

namespace Orrindel::Server {
class PlayerRecord;
}
namespace Orrindel::Common {
class Player;
}

namespace Orrindel::Client::Testing {

class ReturningPlayerFixture : public RoadFixture {
 protected:
  static constexpr const char* DeviceId = "returning-hero-device";
  static constexpr const char* HeroName = "Quillamy";

  // The account is made here, before the first frame signs in; Shape changes it first.
  void SetUp() override;
  virtual void Shape(Server::PlayerRecord&, Json&) {}

  // The town is reached, its HUD is up, the start-up intro is over and no screen is open over it.
  bool ReachTown();
  // The server's record of the account, read on its thread.
  Json Record();
  // Changes the server's record on its thread, as the server's own requests would.
  void ChangeRecord(const std::function<void(Server::PlayerRecord&, Json& state)>& change);
  // What the player owns, in one comparable text: level, experience, resources, cards, equipment, trainer, name.
  static std::string Holdings(const Common::Player& player);
  // The client's player as the server's record has it; empty when they agree.
  std::string Disagreement();

  // A control of the town's HUD by its path under the HUD's root; null when there is none.
  static Platform::Node* HudControl(std::string_view path);
  // Taps the close button of the screen, popup or overlay opened last; false when it has none or nothing of
  // it can be reached.
  bool CloseTopScreen();

  // Waits for a loot reveal, keeps a screenshot of it when `shot` is named, and taps through it to its end;
  // false when none came or it did not end.
  bool RevealLoot(const char* shot);

  // Taps the control and waits until a screen of type T is open; false when none came.
  template <class T>
  bool TapOpens(std::string_view control) {
    app->Tap(control);
    return Until([] { return Open<T>() != nullptr; }, 600);
  }
};

}  // namespace Orrindel::Client::Testing
