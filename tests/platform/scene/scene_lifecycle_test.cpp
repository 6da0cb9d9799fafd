/*
 * Records the hooks that components receive and compares their order through creation, activation,
 * frames, pausing, quitting and destruction. It then checks what handles, delayed destruction and
 * bound events do once an object is gone. Recorder writes to a journal it holds by reference, so
 * several components share one timeline, and a single comparison shows both which hooks ran and in
 * what order. Tests clear the journal when only the later entries matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "base/log.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

// Writes every hook it receives to a shared journal as "name:Hook".
class Recorder : public Component {
 public:
  // In the initialiser list the outer name is the member and the one in brackets the parameter, so
  // the member refers to the caller's vector, which must outlive this component.
  Recorder(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
  // Public, unlike the hooks, so that a test can add entries of its own and bind this method to an
  // event.
  void Note(const std::string& what) { journal.push_back(name + ":" + what); }
  // Runs inside OnFrame, after "Frame" is noted, so a test can throw or destroy things in the
  // middle of a hook.
  std::function<void()> onFrame;

 protected:
  void OnCreated() override { Note("Created"); }
  void OnEnabled() override { Note("Enabled"); }
  void OnFirstFrame() override { Note("FirstFrame"); }
  void OnFrame() override {
    Note("Frame");
    if (onFrame) onFrame();
  }
  void OnLateFrame() override { Note("LateFrame"); }
  void OnDisabled() override { Note("Disabled"); }
  void OnDestroyed() override { Note("Destroyed"); }
  void OnPaused() override { Note("Paused"); }
  void OnResumed() override { Note("Resumed"); }
  void OnQuit() override { Note("Quit"); }

 private:
  std::vector<std::string>& journal;
  std::string name;
};

using Journal = std::vector<std::string>;

TEST(SceneLifecycle, CreationAndEnableRunInsideTheCallAndTheFirstFrameAfterTheCallersSetUp) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& node = scene.CreateNode("hero");
  // AddComponent returns only after both hooks have run, so "Init" stands for the set-up a caller
  // does between them and the first frame.
  node.AddComponent<Recorder>(journal, "a").Note("Init");
  EXPECT_EQ(journal, (Journal{"a:Created", "a:Enabled", "a:Init"}));
  journal.clear();
  scene.Step(1.0 / 60);
  EXPECT_EQ(journal, (Journal{"a:FirstFrame", "a:Frame", "a:LateFrame"}));
  journal.clear();
  scene.Step(1.0 / 60);
  EXPECT_EQ(journal, (Journal{"a:Frame", "a:LateFrame"}));
}

TEST(SceneLifecycle, AnInactiveNodeDefersCreationUntilItIsActivatedAndEveryCreationPrecedesEveryEnable) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& parent = scene.CreateNode("parent");
  parent.SetActive(false);
  parent.AddComponent<Recorder>(journal, "p");
  // The child is active itself, but an inactive parent holds its hooks back as well.
  scene.CreateNode("child", &parent).AddComponent<Recorder>(journal, "c");
  scene.Step(0.016);
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  // Activation makes two passes over the subtree, so when an enable hook runs, the components that
  // were waiting there have had their creation hook.
  EXPECT_EQ(journal, (Journal{"p:Created", "c:Created", "p:Enabled", "c:Enabled"}));
}

TEST(SceneLifecycle, DisableDeactivateDestroyPauseResumeAndQuitReachTheRightComponents) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& node = scene.CreateNode("n");
  auto& a = node.AddComponent<Recorder>(journal, "a");
  // Component b was created, so it still gets Destroyed at the end, but while disabled it gets
  // none of the enable, pause or quit hooks.
  node.AddComponent<Recorder>(journal, "b").SetEnabled(false);
  scene.Step(0.016);
  journal.clear();

  a.SetEnabled(false);
  a.SetEnabled(true);
  scene.Pause();
  scene.Pause();  // a second notice of the same pause changes nothing
  scene.Resume();
  scene.Quit();
  node.SetActive(false);
  node.SetActive(true);
  node.Destroy();
  // The second Pause adds no entry. Destroying an active node first disables its enabled component
  // a, and then both components report Destroyed.
  EXPECT_EQ(journal, (Journal{"a:Disabled", "a:Enabled", "a:Paused", "a:Resumed", "a:Quit", "a:Disabled", "a:Enabled",
                              "a:Disabled", "a:Destroyed", "b:Destroyed"}));
}

TEST(SceneLifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& node = scene.CreateNode("n");
  // The callback can be set after the component is added, because OnFrame does not run before the
  // first step.
  node.AddComponent<Recorder>(journal, "a").onFrame = [] { throw std::runtime_error("boom"); };
  node.AddComponent<Recorder>(journal, "b");
  std::vector<std::string> errors;
  // The watch must be alive during the step to see the error. It writes to the vector by
  // reference, so the vector is declared first and destroyed last.
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  scene.Step(0.016);
  // This entry shows that the rest of the frame ran: b comes after the component that throws, and
  // the late pass follows the frame pass.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "b:LateFrame"), journal.end());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("OnFrame"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
}

TEST(SceneHandles, AHandleReadsEmptyOnceDestroyedAndThrowsWhenFollowed) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& node = scene.CreateNode("n");
  Handle<Recorder> handle = HandleOf(&node.AddComponent<Recorder>(journal, "a"));
  Handle<Node> nodeHandle = HandleOf(&node);
  // A handle converts to one of a base class and still compares equal to it; As goes back to the
  // derived class.
  Handle<Component> base = handle;
  EXPECT_TRUE(handle && base == handle && handle.As<Recorder>());
  node.Destroy();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(nodeHandle);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_THROW(handle->Note("x"), NullReferenceError);
  EXPECT_EQ(scene.Roots().size(), 0u);
  scene.Step(0.016);  // frees the memory; the handle stays empty
  EXPECT_FALSE(handle);
}

TEST(SceneHandles, ObjectsDestroyedInsideTheirOwnCallbackStayUsableUntilTheFrameEnds) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& node = scene.CreateNode("n");
  auto& a = node.AddComponent<Recorder>(journal, "a");
  a.onFrame = [&a] {
    a.GetNode().Destroy();
    a.Note("after");  // still this call: the memory is there
  };
  scene.Step(0.016);
  // Destroy runs both closing hooks before it returns, so they come ahead of "after". LateFrame is
  // missing, because the component is already destroyed when that pass comes.
  EXPECT_EQ(journal,
            (Journal{"a:Created", "a:Enabled", "a:FirstFrame", "a:Frame", "a:Disabled", "a:Destroyed", "a:after"}));
}

TEST(SceneHandles, DelayedDestructionWaitsForScaledTime) {
  Scene scene;
  Node& node = scene.CreateNode("n");
  Handle<Node> handle = HandleOf(&node);
  node.Destroy(0.5);
  scene.GetClock().SetTimeScale(0.5);
  for (int i = 0; i < 50; ++i) scene.Step(0.016);  // 0.4 scaled seconds
  EXPECT_TRUE(handle);
  // Fifty steps of 0.016 at half speed gave 0.4 seconds; these twenty bring it to 0.56, past the
  // delay of 0.5. The scale counts although it was set after Destroy was called.
  for (int i = 0; i < 20; ++i) scene.Step(0.016);
  EXPECT_FALSE(handle);
}

TEST(SceneHandles, EventsBoundThroughAHandleSkipADestroyedComponent) {
  Journal journal;  // outlives the scene, whose shutdown still reports
  Scene scene;
  Node& node = scene.CreateNode("n");
  auto& a = node.AddComponent<Recorder>(journal, "a");
  Event<const std::string&> event;
  event.Add(HandleOf(&a), &Recorder::Note);
  event("one");
  node.Destroy();
  event("two");
  // No step has run since Destroy, so the component's memory is still there to make a handle from.
  event.Remove(HandleOf(&a), &Recorder::Note);
  // The last entry is still the destruction, so the second call of the event wrote nothing.
  EXPECT_EQ(journal.back(), "a:Destroyed");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:one"), 1);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace Orrindel::Platform
