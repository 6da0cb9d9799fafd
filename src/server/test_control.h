// Test-only commands that no player can reach: they come on the server's standard input, which only the
// process that started it holds, and only when it was started with --test-control. One command a line; the
// server answers each with one line on standard output.
#pragma once

#include <string>
#include <string_view>

#include "server/server_context.h"

namespace Orrindel::Server {

// Applies `line` to the server's shared state. Commands that need the rest of the server (the push channel)
// are returned as handled=false for the server to finish.
struct ControlResult {
  bool Handled = true;
  std::string Answer;
};
ControlResult ApplyControlCommand(ServerContext& server, std::string_view line);

}  // namespace Orrindel::Server
