// The collection's screens against a real local server on loopback: a signed-in player whose record the
// server keeps, the deal cache and the store filled from the sign-in, and the local store stand-in with its
// pending purchases in a fresh settings file. Tests grant funds through the server's test commands and then
// read the record again, so that the client's player and the server always agree before a tap.
#pragma once

#include <string>

#include "../net/request_recorder.h"
#include "client/collection/loot/rewards_popup.h"
#include "client/collection/shop/iap_manager.h"
#include "client/collection/shop/iap_store_entry.h"
#include "client/collection/shop/vendor_inventory_section.h"
#include "client/net/handshake_records.h"
#include "client/net/server_request_manager.h"
#include "client/net/store_records.h"
#include "client/session/systems_manager.h"
#include "collection_fixture.h"
#include "platform/device/stored_settings.h"
#include "platform/services/store_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"
#include "support/server_fixture.h"

namespace Orrindel::Client::Testing {

struct ShopFixture : CollectionFixture {
  Orrindel::Testing::ServerFixture server;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  ServerRequestManager manager{services};
  std::optional<HandshakeResponse> signIn;

  void SetUp() override {
    CollectionFixture::SetUp();
    Platform::StoredSettings::SetCurrent(Orrindel::Testing::FreshFolder("shop-settings") / "settings.json");
    Platform::StoreService::Current().Reset();
    services->Url = server.Url();
    CollectionLinks::Server = [this] { return &manager; };
    Platform::Label::SpriteFinder = [this](const std::string& name) {
      return app.GetAssets().TryLoadSprite("icons/" + name);
    };
    SignIn();
  }
  void TearDown() override {
    Platform::Label::SpriteFinder = {};
    CollectionLinks::Server = {};
    Platform::StoreService::Current().Reset();
    CollectionFixture::TearDown();
  }

  // Frames for the screens and the requests together, until `done` holds.
  bool Run(const std::function<bool()>& done, int frames = 900) { return RunFrames(app, manager, done, frames); }
  // Signs the device in again and takes the server's record as the local player, with the deals it brought.
  void SignIn() {
    signIn.reset();
    manager.Handshake([this](const HandshakeResponse& reply) { signIn = reply; });
    ASSERT_TRUE(Run([&] { return signIn.has_value(); })) << "the sign-in never answered";
    player = signIn->Player;
    services->Player = player;
    if (SystemsManager* systems = SystemsManager::Instance()) systems->Init(signIn->VendorDeals, signIn->Vendors);
  }
  void Grant(const std::string& resource, int amount) {
    std::string answer =
        server.Command("grant " + std::to_string(player->Id) + " " + resource + " " + std::to_string(amount));
    ASSERT_TRUE(answer.starts_with("ok")) << answer;
  }
  void SetLevel(int level) {
    ASSERT_EQ(server.Command("set-level " + std::to_string(player->Id) + " " + std::to_string(level)), "ok");
  }
  // What the server holds now, read through a fresh sign-in into a separate record.
  std::shared_ptr<Common::Player> ServerRecord() {
    std::shared_ptr<Common::Player> fetched;
    manager.Handshake([&](const HandshakeResponse& reply) { fetched = reply.Player; });
    EXPECT_TRUE(Run([&] { return fetched != nullptr; }));
    return fetched;
  }
  // The store stand-in answers once its manager has started and pumped.
  IAPManager& StartStore() {
    IAPManager* store = IAPManager::Instance();
    EXPECT_TRUE(Run([&] { return store->IsInitialized(); }));
    return *store;
  }
  // Taps the loot reveal on until it has gone.
  void TapThroughReveal() {
    ASSERT_TRUE(Run([&] { return ui->IsUIOpen<RewardsPopup>(); })) << "no reveal opened";
    for (int taps = 0; taps < 40 && ui->IsUIOpen<RewardsPopup>(); ++taps) {
      if (app.FindControl("TapArea")) app.Tap("TapArea");
      Run([] { return false; }, 20);
    }
    ASSERT_FALSE(ui->IsUIOpen<RewardsPopup>()) << "the reveal never ended";
  }
  static int Cards(const Common::Player& who) {
    int total = 0;
    for (const auto& item : *who.Inventory) total += item->Quantity();
    for (const auto& skill : *who.Skills) total += skill->Quantity();
    return total;
  }
};

}  // namespace Orrindel::Client::Testing
