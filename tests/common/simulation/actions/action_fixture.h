// Battle rooms over the simulation tuning with the few sheets that actions name besides (emotes, looks, areas,
// animations, trainers), and helpers that carry operations from one room to another the way the room does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "common/data/tuning.h"
#include "common/foundation/random_utils.h"
#include "common/simulation/actions/network_bridge.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"
#include "common/simulation/simulation_fixture.h"
#include "support/fixture.h"

namespace Orrindel::Common {

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it must
// stay in the namespace of OperationData.
inline void PrintTo(const OperationData& data, std::ostream* out) { *out << "{" << data.Describe() << "}"; }

// Puts a bridge on top of the simulation room, so tests can receive operations through it and
// collect the ones it sends.
class ActionTest : public SimulationTest {
 protected:
  void SetUp() override {
    Json doc = Json::Parse(Testing::ReadFixture("simulation_tuning.json"));
    doc.Set("Emotes", Json::Parse(R"({"wave": {"Id": "wave"}})"));
    doc.Set("Character Customizations", Json::Parse(R"({"hair_red": {"Id": "hair_red", "Category": 0},
                                                         "face_round": {"Id": "face_round", "Category": 3}})"));
    doc.Set("Animations", Json::Parse(R"({"blink": {"Id": "blink", "TotalTime": 0.5}})"));
    doc.Set("Skill Areas", Json::Parse(R"({"fire_pool": {"Id": "fire_pool", "TargetType": 4, "StaySkill": "quick",
                                             "StaySkillFrequency": 1.0,
                                             "Radius": {"Min": 2, "Max": 2, "curve": "flat"}}})"));
    doc.Set("Trainer Definitions",
            Json::Parse(R"({"coach": {"Id": "coach", "Name": "Coach", "definitions": ["ally_frog"]}})"));
    // Adds to the existing sheet; setting the whole sheet would lose the monsters already in the
    // fixture. The result of Find is used unchecked, so the fixture must contain this sheet.
    doc.Find("Monster Definitions")
        ->Set("shaman", Json::Parse(R"({"Id": "shaman", "Type": 0, "Name": "Shaman", "Footprint": 0.5,
                                        "skills": ["inner_rage"],
                                        "StatRanges": [{"Stat": "Health", "Min": 80, "Max": 80, "curve": "flat"}]})"));
    doc.Find("Perks")->Set("aura", Json::Parse(R"({"Id": "aura", "statusEffects": ["marked"]})"));
    // Start gets the finished document, so sheets must be added above this call. The bridge is
    // built over the dungeon and therefore comes last.
    Start(doc, 11);
    bridge = std::make_unique<NetworkBridge>(dungeon);
  }
  void TearDown() override {
    // Reverse order of SetUp: the bridge goes before the dungeon it was built over.
    bridge.reset();
    SimulationTest::TearDown();
  }

  // Everything the bridge queued this frame, taken off it.
  std::vector<NetworkBridge::OutgoingOperation> Sent(NetworkBridge& from) {
    std::vector<NetworkBridge::OutgoingOperation> sent;
    auto sink = Delegate<uint8_t, const OperationData&>::Of(this, [&sent](uint8_t id, const OperationData& data) {
      sent.push_back({id, data});
    });
    // A flush without a listener drops the operations, so the sink has to be attached first.
    from.OperationDispatch.Add(sink);
    from.FlushOutgoingOperations();
    // The sink refers to the local list and must be gone before this function returns.
    from.OperationDispatch.Remove(sink);
    return sent;
  }

  std::unique_ptr<NetworkBridge> bridge;
};

}  // namespace Orrindel::Common
