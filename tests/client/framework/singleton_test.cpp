/*
 * Checks how a singleton component is found, created and lost within one application's run.
 * Instance adopts a component already in the scene or else makes one on a persistent node, and
 * once that manager is destroyed it returns null until another application starts. The last cases
 * cover the class name in log lines and an event dispatcher called by method name, as a template
 * would call it.
 */
#include "client/framework/scene/singleton.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "client/framework/framework_components.h"
#include "client/framework/scene/event_dispatcher.h"
#include "common/foundation/global_event_manager.h"
#include "platform/scene/component_types.h"
#include "support/test_app.h"

namespace Orrindel::Client {
namespace {

// Each case its own type: a destroyed manager stays gone for the rest of its application's run.
struct CreatedManager : Singleton<CreatedManager> {
  CreatedManager* SeenAtCreation = nullptr;
  // Instance is read while the manager is still being created, so the manager must already be
  // registered by then; otherwise this call would find none and set about making another.
  void OnCreated() override { SeenAtCreation = Instance(); }
};
struct PlacedManager : Singleton<PlacedManager> {};
struct TwiceManager : Singleton<TwiceManager> {};
struct QuittingManager : Singleton<QuittingManager> {};
struct RunManager : Singleton<RunManager> {};

struct SingletonTest : ::testing::Test {
  // Declared before the scene reference, which is initialised from it; members are built in
  // declaration order.
  Testing::TestApp app{{.Width = 320, .Height = 200}};
  Platform::Scene& scene = app.GetScene();
};

TEST_F(SingletonTest, TheFirstInstanceMakesOnePersistentNodeAndLaterOnesReturnIt) {
  CreatedManager* manager = CreatedManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetNode().Name(), "(singleton) CreatedManager");
  EXPECT_TRUE(manager->GetNode().Persistent());
  EXPECT_EQ(CreatedManager::Instance(), manager);
  EXPECT_EQ(manager->SeenAtCreation, manager) << "creation code reading Instance finds itself";
  scene.Clear();  // a new place: the manager stays
  EXPECT_EQ(CreatedManager::Instance(), manager);
  EXPECT_EQ(scene.FindAll<CreatedManager>().size(), 1u);
}

TEST_F(SingletonTest, APlacedComponentIsAdoptedAndTwoAreAnError) {
  auto& placed = scene.CreateNode("Managers").AddComponent<PlacedManager>();
  EXPECT_EQ(PlacedManager::Instance(), &placed);
  // The node was created as an ordinary one, so adoption is what makes it persistent.
  EXPECT_TRUE(placed.GetNode().Persistent());

  scene.CreateNode("A").AddComponent<TwiceManager>();
  scene.CreateNode("B").AddComponent<TwiceManager>();
  std::vector<std::string> errors;
  // The watch is in place before the first Instance call, since the search that finds both
  // components happens there and not when they are added.
  Log::Watch watch([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  // Two components are reported as an error but not refused: the caller still gets an instance.
  // Which of the two it is stays open here.
  EXPECT_NE(TwiceManager::Instance(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("there should never be more than 1 singleton"), std::string::npos);
  EXPECT_EQ(scene.FindAll<TwiceManager>().size(), 2u) << "nothing new was made";
}

TEST_F(SingletonTest, OnceDestroyedInstanceGivesNothingAndMakesNothing) {
  // Callers must be ready for null after this point. Making a new manager instead would bring one
  // back while the application is shutting down.
  QuittingManager::Instance()->GetNode().Destroy();
  EXPECT_EQ(QuittingManager::Instance(), nullptr);
  EXPECT_TRUE(scene.FindAll<QuittingManager>(true).empty());
}

TEST(SingletonRunTest, AnApplicationMadeAfterAnotherHasEndedGetsAManagerOfItsOwn) {
  {
    // The inner scope ends the first application before the second is built, so its shutdown
    // destroys the manager of that run.
    Testing::TestApp first{{.Width = 320, .Height = 200}};
    ASSERT_NE(RunManager::Instance(), nullptr);
  }
  EXPECT_EQ(RunManager::Instance(), nullptr) << "with no application, the ended one's manager stays gone";
  Testing::TestApp second{{.Width = 320, .Height = 200}};
  RunManager* manager = RunManager::Instance();
  ASSERT_NE(manager, nullptr) << "the ended application's shutdown left the next one without its manager";
  // Comparing the scenes shows that the manager belongs to the second application and is not left
  // over from the first.
  EXPECT_EQ(&manager->GetNode().GetScene(), &second.GetScene());
  manager->GetNode().Destroy();
  EXPECT_EQ(RunManager::Instance(), nullptr);
}

TEST_F(SingletonTest, TheFormattedLogNamesTheClass) {
  EXPECT_EQ(CreatedManager::FormattedLog("loaded {0}", 3), "[CreatedManager] loaded 3");
}

TEST_F(SingletonTest, AnEventDispatcherInATemplateSendsOnTheGlobalBus) {
  // The dispatcher's type and its SendEvent method are looked up at run time below, which relies
  // on the framework's components being registered.
  RegisterFrameworkComponents();
  auto& dispatcher = scene.CreateNode("Dispatcher").AddComponent<EventDispatcher>();
  Object* sender = nullptr;
  bool emptyArgument = false;
  auto& bus = Common::GlobalEventManager::Instance();
  int owner = 0;
  auto listener =
      Common::EventManager::HandleEventDelegate::Of(&owner, [&](std::string_view, Object* s, const std::any& data) {
        sender = s;
        emptyArgument = !data.has_value();
      });
  bus.AddListener("Story:Finished", listener);
  const auto* type = Platform::ComponentTypes::Of(dispatcher);
  ASSERT_NE(type, nullptr);
  type->FindMethod("SendEvent")->Call(dispatcher, {std::string("Story:Finished")});
  // The bus outlives this test and the listener writes to its local variables, so it has to be
  // removed before they go out of scope.
  bus.RemoveListener("Story:Finished", listener);
  EXPECT_EQ(sender, &dispatcher);
  EXPECT_TRUE(emptyArgument);
}

}  // namespace
}  // namespace Orrindel::Client
