// The collection fixture with a request manager on a scripted server, frames that run the screen and the
// requests together, and a small collection of real cards from the sample world.
#pragma once

#include <functional>

#include "../net/request_recorder.h"
#include "client/net/server_request_manager.h"
#include "collection_fixture.h"
#include "common/player/player_resource.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Client::Testing {

struct ScreenFixture : CollectionFixture {
  void SetUp() override {
    CollectionFixture::SetUp();
    services->Url = http.Url();
    services->Player = player;
    CollectionLinks::Server = [this] { return &manager; };
    player->Id = 42;
    player->SetName("Rowan");
    SetBalances(1000, 50);
  }
  void TearDown() override {
    CollectionLinks::Server = {};
    CollectionFixture::TearDown();
  }

  void SetBalances(int gold, int gems) {
    auto resources = std::make_shared<Common::Player::ResourceMap>();
    resources->Set("gold", std::make_shared<Common::PlayerResource>(1, "gold", gold));
    resources->Set("gem", std::make_shared<Common::PlayerResource>(2, "gem", gems));
    player->SetResources(resources);
  }

  // Frames for the screens and the requests together, until `done` holds.
  bool Run(const std::function<bool()>& done, int frames = 600) { return RunFrames(app, manager, done, frames); }
  // Steps until every request has been answered.
  bool Settle() {
    return Run([this] { return manager.ActiveRequestCount() == 0; });
  }
  void Ok(int count = 1) {
    for (int i = 0; i < count; ++i) http.Script({200, R"({"data":{"Status":"ok"}})"});
  }
  std::vector<std::string> Targets() {
    std::vector<std::string> out;
    for (const auto& request : http.Requests()) out.push_back(request.Target);
    return out;
  }

  std::shared_ptr<Common::SkillInstance> OwnSkill(uint32_t id, const std::string& definition, int slot) {
    auto skill = std::make_shared<Common::SkillInstance>();
    skill->Id = id;
    skill->DefinitionId = definition;
    skill->Level = 1;
    skill->EquippedSlot = slot;
    player->Skills->push_back(skill);
    return skill;
  }

  Orrindel::Testing::ScriptedHttpServer http;
  std::shared_ptr<Orrindel::Testing::RequestRecorder> services = std::make_shared<Orrindel::Testing::RequestRecorder>();
  ServerRequestManager manager{services};
};

}  // namespace Orrindel::Client::Testing
