// A seeded monkey on the real client against the local server: a returning player in the town, then taps on
// random controls and spots, drags and back keys, across whatever screens and places they lead to. Nothing
// may throw out of a frame, reject a promise unhandled, or stop the frames. CI runs a short bounded round;
// ORRINDEL_FUZZ_ROUNDS sets the number of gestures, ORRINDEL_FUZZ_SEED the seed.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "e2e/road_fixture.h"
#include "fuzz/mutator.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace Orrindel::Client::Testing {
namespace {

class MonkeyTest : public RoadFixture {
 protected:
  void StartServer() override {
    RoadFixture::StartServer();
    // A made hero, so that start-up goes to the town rather than to a new player's story.
    SignInBeforeLaunch("monkey-device", "Monkey");
  }
  // A live, interactable button on screen, or none.
  Platform::Button* AnyButton(Orrindel::Testing::Mutator& random) {
    std::vector<Platform::Button*> live;
    for (Platform::Button* button : app->GetScene().FindAll<Platform::Button>())
      if (button->IsLive() && button->Interactable()) live.push_back(button);
    return live.empty() ? nullptr : live[static_cast<size_t>(random.Below(static_cast<int>(live.size())))];
  }
};

TEST_F(MonkeyTest, RandomTapsDragsAndBackKeysAcrossTheGameBreakNothing) {
  std::vector<std::string> faults;
  std::mutex lock;
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    if (line.find(" threw: ") != std::string_view::npos ||
        line.find("Unhandled promise exception") != std::string_view::npos) {
      std::lock_guard guard(lock);
      faults.emplace_back(line);
    }
  });
  ASSERT_TRUE(Until([&] { return InPlace("town_hall"); }, 6000)) << "the town was not reached";

  uint64_t seed = Orrindel::Testing::FuzzSeed();
  Orrindel::Testing::Mutator random(seed);
  auto size = Platform::Screen::Size();
  auto anywhere = [&] { return Platform::Vec2{double(random.Below(int(size.X))), double(random.Below(int(size.Y)))}; };
  int gestures = Orrindel::Testing::FuzzRounds(400);
  for (int i = 0; i < gestures; ++i) {
    int pick = random.Below(100);
    if (pick < 50) {
      if (Platform::Button* button = AnyButton(random)) app->Tap(button->GetNode());
    } else if (pick < 75) {
      app->TapAt(anywhere());
    } else if (pick < 88) {
      app->Drag(anywhere(), anywhere(), 2 + random.Below(8));
    } else {
      app->PressKey(SDLK_ESCAPE);
    }
    // Let replies and rooms catch up now and then, as a player pauses between taps.
    int frames = 1 + random.Below(random.Chance(10) ? 120 : 6);
    auto started = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app->Step();
    }
    ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60))
        << "frames stopped moving after gesture " << i << " of seed " << seed;
    std::lock_guard guard(lock);
    ASSERT_TRUE(faults.empty()) << "gesture " << i << " of seed " << seed << ": " << ::testing::PrintToString(faults);
  }
  Shot("monkey_last_screen");
}

}  // namespace
}  // namespace Orrindel::Client::Testing
