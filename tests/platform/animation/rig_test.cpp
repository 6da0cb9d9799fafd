/*
 * Checks a skeletal rig in three layers: the parsed data, a pose computed from it, and tracks that
 * play clips onto the pose. RigData is shared and constant, while each RigPose keeps its own
 * bones, slots, skin and colours. Track tests follow one order: Set or Queue chooses a clip,
 * Update moves time and reports what happened, and Apply writes the result into the pose. Starts,
 * events, completions and interruptions all go into one log, so their order across kinds is
 * checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "platform/animation/rig_tracks.h"

namespace Orrindel::Platform {
namespace {

// A small rig: a body with an arm, three slots, a default skin and two options that overlap on the arm.
constexpr const char* kRig = R"({
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 50 },
    { "name": "arm", "parent": "body", "x": 20, "rotation": 90 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "hair_front", "bone": "body", "attachment": "hair" },
    { "name": "weapon", "bone": "arm", "attachment": "weapon", "color": "#FF000080" }
  ],
  "skins": {
    "default": { "body": { "body": { "image": "body.svg", "width": 40, "height": 100 } } },
    "knight": { "weapon": { "weapon": { "image": "sword.svg", "x": 10, "width": 20, "height": 4 } },
                "hair_front": { "hair": { "image": "helmet.svg", "width": 10, "height": 10 } } },
    "axe": { "weapon": { "weapon": { "image": "axe.svg", "x": 10, "width": 30, "height": 6 } } }
  },
  "points": [ { "name": "head", "bone": "body", "y": 60 }, { "name": "hand", "bone": "arm", "x": 10 } ],
  "animations": {
    "idle": { "bones": { "body": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 0, "y": 10 } ] } } },
    "attack": {
      "bones": { "arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": -90 } ] } },
      "slots": { "weapon": { "attachment": [ { "time": 0, "name": "weapon" }, { "time": 0.25, "name": null } ] } },
      "events": [ { "time": 0.25, "name": "hit", "int": 3 }, { "time": 0.5, "name": "end" } ]
    },
    "glow": { "slots": { "body": { "color": [ { "time": 0, "color": "#FFFFFF" }, { "time": 1, "color": "#000000" } ] } } }
  }
})";

// Each call parses the document again, so no two tests share a rig.
std::shared_ptr<const RigData> TestRig() { return RigData::Parse(Json::Parse(kRig), "test"); }

TEST(RigDataTest, ErrorsNameTheMemberAtFault) {
  struct Case {
    const char* Document;
    const char* Path;
  };
  // In order: a parent bone that does not exist, a colour that cannot be read, a skin entry for a
  // slot the rig lacks, and an unknown kind of bone timeline. The expected path leads to the exact
  // member, with list positions in brackets.
  for (const Case& c :
       {Case{R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}]})", "bones[1].parent"},
        Case{R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "x"}]})",
             "slots[0].color"},
        Case{R"({"bones": [{"name": "root"}], "skins": {"default": {"nope": {}}}})", "skins.default.nope"},
        Case{R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"spin": []}}}}})",
             "animations.a.bones.root.spin"}}) {
    try {
      RigData::Parse(Json::Parse(c.Document), "bad");
      ADD_FAILURE() << "accepted " << c.Document;
    } catch (const JsonError& error) {
      EXPECT_EQ(error.Path(), c.Path) << error.what();
    }
  }
}

TEST(RigPoseTest, BonesChainTheirPlacementAndPointsFollow) {
  // A new pose already stands in the setup placement, so points can be asked for before any clip
  // is applied.
  RigPose pose(TestRig());
  auto hand = pose.Point("hand");
  ASSERT_TRUE(hand);
  // body at (0, 50); arm 20 to the right, turned 90°; the hand 10 along the arm, so straight up.
  EXPECT_NEAR(hand->first, 20, 1e-4);
  EXPECT_NEAR(hand->second, 60, 1e-4);
  EXPECT_FALSE(pose.Point("tail"));
}

TEST(RigPoseTest, LaterSkinsWinWhereTheyOverlapAndTheDefaultFillsTheRest) {
  // The rig is kept in a variable because the skins found below are looked up in it.
  auto rig = TestRig();
  RigPose pose(rig);
  RigSkin composite("composite");
  // A composite is filled by appending, and the order of the calls decides which skin wins a slot
  // they share.
  composite.Append(*rig->FindSkin("knight"));
  composite.Append(*rig->FindSkin("axe"));
  pose.SetSkin(&composite);
  // The numbers are slot positions in the document: 0 is the body, 1 the front hair, 2 the weapon.
  EXPECT_EQ(pose.PictureOf(2)->Image, "axe.svg");     // both fill weapon: the later wins
  EXPECT_EQ(pose.PictureOf(1)->Image, "helmet.svg");  // only the first fills it: kept
  EXPECT_EQ(pose.PictureOf(0)->Image, "body.svg");    // from the default skin
  pose.SetSkin(nullptr);
  // Without a skin only the default one is left. It has a picture for the body alone, so the
  // weapon has none and a single item is drawn.
  EXPECT_EQ(pose.PictureOf(2), nullptr);
  EXPECT_EQ(pose.DrawItems().size(), 1u);
  // Choosing a skin by name reports an unknown name by returning false, not by throwing.
  EXPECT_FALSE(pose.SetSkin("nobody"));
}

TEST(RigPoseTest, BoundsCoverTheShownPicturesAndColoursMultiply) {
  auto rig = TestRig();
  RigPose pose(rig);
  pose.SetSkin("knight");
  pose.SetColor({0.5f, 1, 1, 1});
  auto box = pose.Bounds();
  ASSERT_TRUE(box);
  // Pictures are centred on their bone: the body is 40 by 100 around (0, 50), which gives x from
  // -20 to 20 and y from 0 to 100. The helmet lies inside that box.
  EXPECT_NEAR(box->MinX, -20, 1e-4);
  EXPECT_NEAR(box->MinY, 0, 1e-4);
  EXPECT_NEAR(box->MaxY, 100, 1e-4);
  // The sword lies along the turned arm: x 20 ± 2.
  EXPECT_NEAR(box->MaxX, 22, 1e-4);
  auto items = pose.DrawItems();
  ASSERT_EQ(items.size(), 3u);
  // Item 2 is the weapon, whose slot colour is #FF000080. The pose colour multiplies it channel by
  // channel: red 1 x 0.5, green 0 x 1, and alpha 128/255 unchanged.
  EXPECT_FLOAT_EQ(items[2].Color.R, 0.5f);
  EXPECT_FLOAT_EQ(items[2].Color.G, 0);
  EXPECT_NEAR(items[2].Color.A, 128 / 255.0f, 1e-6);
  // The slot is given another colour first, so that returning to the setup pose visibly brings
  // back the one from the document.
  pose.SetSlotColor(2, TextColor::White());
  pose.SetSlotsToSetupPose();
  EXPECT_EQ(pose.Slots()[2].Color, ColorFromBytes(255, 0, 0, 128));
}

struct TracksFixture : ::testing::Test {
  // Members are built in the order they are declared, so the rig has to stay above the pose and
  // the tracks, which both take it.
  TracksFixture() : rig(TestRig()), pose(rig), tracks(rig) {
    tracks.Completed.Add(
        Delegate<RigTrackEntry&>::Of(this, [this](RigTrackEntry& e) { log.push_back("complete " + e.Name()); }));
    tracks.Interrupted.Add(
        Delegate<RigTrackEntry&>::Of(this, [this](RigTrackEntry& e) { log.push_back("interrupt " + e.Name()); }));
    tracks.Started.Add(
        Delegate<RigTrackEntry&>::Of(this, [this](RigTrackEntry& e) { log.push_back("start " + e.Name()); }));
    // Events log their own name; the other three handlers log the name of the clip.
    tracks.Fired.Add(Delegate<RigTrackEntry&, const RigEventKey&>::Of(
        this, [this](RigTrackEntry&, const RigEventKey& e) { log.push_back("event " + e.Name); }));
  }
  std::shared_ptr<const RigData> rig;
  RigPose pose;
  RigTracks tracks;
  std::vector<std::string> log;
};

TEST_F(TracksFixture, ClipsPoseTheRigAndReturnToSetupWhereTheyDoNotKey) {
  tracks.Set(0, "idle", true);
  // Halfway through "idle" the offset is 5, and a translation adds to the setup position of 50,
  // hence 55.
  tracks.Update(0.5f);
  tracks.Apply(pose);
  EXPECT_NEAR(pose.Bones()[1].Y, 55, 1e-4);
  tracks.Set(0, "attack", false);
  // Halfway to -90 the clip turns the arm by -45, added to its setup rotation of 90.
  tracks.Update(0.25f);
  tracks.Apply(pose);
  EXPECT_NEAR(pose.Bones()[1].Y, 50, 1e-4);  // attack does not key the body
  EXPECT_NEAR(pose.Bones()[2].Rotation, 45, 1e-4);
  EXPECT_FALSE(pose.Slots()[2].Attachment);  // hidden from 0.25 on
  // Far past the end of the clip the arm keeps the last key: 90 - 90 = 0.
  tracks.Update(10);
  tracks.Apply(pose);
  EXPECT_NEAR(pose.Bones()[2].Rotation, 0, 1e-4);  // a finished clip holds its last pose
}

TEST_F(TracksFixture, TheOverlayTrackWinsAndClearingItRestoresTheBody) {
  // The two clips touch different things, "glow" a slot colour and "idle" a bone, so both must
  // show in the pose together.
  tracks.Set(0, "glow", false);
  tracks.Update(0.5f);
  tracks.Set(1, "idle", true);
  // Each track runs on its own time: "glow" reaches its end at 1 s, while "idle" is only at 0.5.
  tracks.Update(0.5f);
  tracks.Apply(pose);
  EXPECT_NEAR(pose.Bones()[1].Y, 55, 1e-4);
  EXPECT_NEAR(pose.Slots()[0].Color.R, 0, 1e-4);  // glow's end on track 0 still shows
  tracks.Clear(1);
  // Applying without an update is enough to put the bone back, since no remaining track moves it.
  tracks.Apply(pose);
  EXPECT_NEAR(pose.Bones()[1].Y, 50, 1e-4);
}

TEST_F(TracksFixture, EventsCompletionsAndQueueingComeInOrder) {
  tracks.Set(0, "attack", false);
  tracks.Queue(0, "idle", true);
  // The first update ends at 0.3, past "hit" at 0.25. The second ends at 0.6, past both "end" and
  // the end of the clip, so the completion and the queued start are reported in the same call. The
  // last two each finish one loop of "idle", and a loop reports a completion but no new start.
  tracks.Update(0.3f);
  tracks.Update(0.3f);
  tracks.Update(1.0f);
  tracks.Update(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start attack", "event hit", "event end", "complete attack", "start idle",
                                           "complete idle", "complete idle"}));
}

TEST_F(TracksFixture, AQueuedEntryWaitsItsDelayAfterTheOneBeforeCompletes) {
  tracks.Set(0, "attack", false);  // 0.5 s
  auto next = tracks.Queue(0, "idle", true, 0.25f);
  tracks.Update(0.5f);  // attack completes; idle becomes current but waits
  // The entry returned by Queue is the one that becomes current, so a caller can hold on to it and
  // set it up while it waits.
  EXPECT_EQ(tracks.Current(0), next);
  // This uses 0.2 s of the 0.25 s wait, so the clip has not moved. The next 0.15 s cover the last
  // 0.05 s of the wait and leave 0.1 s to play.
  tracks.Update(0.2f);
  EXPECT_FLOAT_EQ(next->Time(), 0);
  tracks.Update(0.15f);  // 0.05 s past the delay
  EXPECT_NEAR(next->Time(), 0.1f, 1e-5);
  auto empty = tracks.Queue(1, "glow", false, 0);  // an empty track starts at once
  EXPECT_EQ(tracks.Current(1), empty);
}

TEST_F(TracksFixture, EveryLoopFiresItsEventsAgain) {
  auto entry = tracks.Set(0, "attack", true);
  entry->SetTimeScale(2);
  tracks.Update(0.25f);  // one whole loop at double speed; its end event falls on the step's last moment
  // At double speed this is 0.4 s into the second loop: past "hit" at 0.25, but short of "end" at
  // 0.5.
  tracks.Update(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"start attack", "event hit", "event end", "complete attack", "event hit"}));
}

TEST_F(TracksFixture, SettingOrClearingInterruptsTheCurrentAndWaitingEntries) {
  auto first = tracks.Set(0, "attack", false);
  tracks.Queue(0, "glow", false);
  int interruptions = 0;
  // An entry has callbacks of its own beside those of the tracks. This one sits on the attack
  // only, so the interrupted "glow" does not count.
  first->Interrupted.Add(Delegate<RigTrackEntry&>::Of(this, [&](RigTrackEntry&) { ++interruptions; }));
  // Setting a clip also drops what was queued. "glow" is reported as interrupted although it never
  // started, and both interruptions come before the new start.
  tracks.Set(0, "idle", true);
  EXPECT_EQ(interruptions, 1);
  EXPECT_EQ(tracks.Current(0)->Name(), "idle");
  // Clearing interrupts the current entry and puts nothing in its place, so the track then has no
  // current entry.
  tracks.Clear(0);
  EXPECT_FALSE(tracks.Current(0));
  EXPECT_EQ(log, (std::vector<std::string>{"start attack", "interrupt attack", "interrupt glow", "start idle",
                                           "interrupt idle"}));
}

TEST_F(TracksFixture, HandlersMaySetAgainWhileTheyRun) {
  // As a state machine does: when a one-shot completes, fall back to idle from inside the handler; that idle's
  // start is reported after the completion, and an interruption of idle from a second handler comes after it.
  auto attack = tracks.Set(0, "attack", false);
  attack->Completed.Add(Delegate<RigTrackEntry&>::Of(this, [this](RigTrackEntry&) {
    auto idle = tracks.Set(0, "idle", true);
    // This handler is added only after Set has returned, yet it still hears the start. That works
    // because reports made inside a handler wait until the running one is done; reporting the
    // start straight from Set would miss it.
    idle->Started.Add(Delegate<RigTrackEntry&>::Of(this, [this](RigTrackEntry&) { tracks.Set(0, "glow", false); }));
  }));
  // One update runs through the whole attack, so both of its events and its completion come before
  // anything the handlers add.
  tracks.Update(1);
  EXPECT_EQ(tracks.Current(0)->Name(), "glow");
  // A finished attack is still current while its completion is reported, so replacing it there
  // counts as an interruption. When a queued entry takes over, no interruption is logged.
  EXPECT_EQ(log, (std::vector<std::string>{"start attack", "event hit", "event end", "complete attack",
                                           "interrupt attack", "start idle", "interrupt idle", "start glow"}));
}

TEST_F(TracksFixture, UnknownClipsAndTracksAreRefused) {
  EXPECT_THROW(tracks.Set(0, "fly", true), InvalidOperationError);
  // The clip exists, so it is the track number that is refused; tracks 0 and 1 are the ones used
  // elsewhere.
  EXPECT_THROW(tracks.Queue(2, "idle", true), InvalidOperationError);
  // A refused call leaves nothing behind on the track.
  EXPECT_FALSE(tracks.Current(0));
}

TEST_F(TracksFixture, TimeScalesMultiplyAndZeroHolds) {
  auto entry = tracks.Set(0, "idle", true);
  entry->SetTimeScale(0.5f);
  tracks.SetTimeScale(2);
  // The scales of the entry and of all tracks multiply: 0.25 x 0.5 x 2 = 0.25.
  tracks.Update(0.25f);
  EXPECT_FLOAT_EQ(entry->Time(), 0.25f);
  // Zero freezes the entry where it is: five more seconds neither move nor finish it.
  tracks.SetTimeScale(0);
  tracks.Update(5);
  EXPECT_FLOAT_EQ(entry->Time(), 0.25f);
}

}  // namespace
}  // namespace Orrindel::Platform
