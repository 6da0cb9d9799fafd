// A request manager that talks to a scripted local HTTP server, and the table check that every group of
// endpoint wrappers runs: each call sends one request with its method, path and body, and blocks input unless it
// is a background request.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "client/net/server_request_manager.h"
#include "request_recorder.h"
#include "support/scripted_http_server.h"

namespace Orrindel::Testing {

struct RequestCase {
  std::function<void()> Call;
  const char* Method;
  const char* Path;
  const char* Body;  // null: not checked (a GET, or a body checked by the test itself)
  bool Background = false;
};

template <class Base = ::testing::Test>
class EndpointFixture : public Base {
 protected:
  EndpointFixture() : services(std::make_shared<RequestRecorder>()), manager(services) { services->Url = server.Url(); }

  void Finish() {
    ASSERT_TRUE(PumpRequests(manager, [&] { return manager.ActiveRequestCount() == 0; }));
  }

  // Runs the cases in order, each against a null reply.
  void ExpectRequests(const std::vector<RequestCase>& cases) {
    size_t before = server.Requests().size();
    for (size_t i = 0; i < cases.size(); ++i) {
      const RequestCase& c = cases[i];
      server.Script({200, R"({"data":null})"});
      services->InputDisables = 0;
      c.Call();
      Finish();
      auto requests = server.Requests();
      ASSERT_EQ(requests.size(), before + i + 1) << c.Path;
      const auto& sent = requests.back();
      EXPECT_EQ(sent.Method, c.Method) << c.Path;
      EXPECT_EQ(sent.Target, c.Path);
      if (c.Body) {
        EXPECT_EQ(sent.Body, c.Body) << c.Path;
      }
      EXPECT_EQ(services->InputDisables, c.Background ? 0 : 1) << c.Path;
    }
  }

  ScriptedHttpServer server;
  std::shared_ptr<RequestRecorder> services;
  Client::ServerRequestManager manager;
};

}  // namespace Orrindel::Testing
