// The game's command line: what it accepts, and the one line it gives for what it does not.
#include <gtest/gtest.h>

#include <fstream>

#include "apps/client/client_options.h"
#include "support/fresh_folder.h"

namespace Orrindel::Apps {

namespace {

using Orrindel::Testing::FreshFolder;

// Gathers the options, the outcome and the out-parameters of one parse, so a test can check them
// together. Outcome has no default; the helper below sets it straight after construction.
struct Parsed {
  ClientOptions Options;
  ClientOptions::Outcome Outcome;
  int Code = 0;
  std::string Out, Err;
};

Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  p.Outcome = ClientOptions::Parse(args, p.Options, p.Code, p.Out, p.Err);
  return p;
}

}  // namespace

TEST(ClientOptionsTest, GoodOptionsAreTaken) {
  auto folder = FreshFolder("client-options");
  auto p = Parse({"--server", "http://127.0.0.1:9000", "--size", "1024x768", "--data-dir", (folder / "new").string()});
  ASSERT_EQ(p.Outcome, ClientOptions::Outcome::Run) << p.Err;
  EXPECT_EQ(p.Options.Server, "http://127.0.0.1:9000");
  EXPECT_EQ(p.Options.Width, 1024);
  EXPECT_EQ(p.Options.Height, 768);
  // Parsing has a side effect: it creates the data folder that the option names.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "new")) << "a missing data folder is made";

  auto none = Parse({});
  ASSERT_EQ(none.Outcome, ClientOptions::Outcome::Run);
  EXPECT_FALSE(none.Options.Server) << "no server: the local one is started";
  EXPECT_EQ(none.Options.Width, 1280);
  // A failed ASSERT above returns from the test early and leaves the folder behind.
  std::filesystem::remove_all(folder);
}

TEST(ClientOptionsTest, HelpAndVersionExitWithoutAnError) {
  auto help = Parse({"--help"});
  EXPECT_EQ(help.Outcome, ClientOptions::Outcome::Exit);
  EXPECT_EQ(help.Code, 0);
  EXPECT_NE(help.Out.find("--data-dir"), std::string::npos);
  auto version = Parse({"--version"});
  EXPECT_EQ(version.Code, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(version.Out.rfind("orrindel v", 0), 0u) << version.Out;
}

TEST(ClientOptionsTest, EachBadOptionGivesOneClearLineAndAFailingCode) {
  auto folder = FreshFolder("client-options-bad");
  // The temporary stream closes at the end of this statement, so the file is written before any
  // case runs.
  std::ofstream(folder / "a-file") << "not a folder";
  struct Case {
    std::vector<std::string> Args;
    const char* Says;
    int Code;
  };
  // Code 2 stands for a bad argument, code 1 for a well-formed path that cannot serve as the
  // folder. "10x10" has the right form but is still refused, so the size is checked as well as the
  // pattern. The last path runs through a plain file, so no folder can be made there.
  const Case cases[] = {
      {{"--frobnicate"}, "--frobnicate", 2},
      {{"--size", "wide"}, "--size needs WIDTHxHEIGHT", 2},
      {{"--size", "10x10"}, "--size needs WIDTHxHEIGHT", 2},
      {{"--server", "ftp://example"}, "--server needs an http:// or https:// URL", 2},
      {{"--server"}, "--server", 2},
      {{"--data-dir", (folder / "a-file").string()}, "cannot use the data folder", 1},
      {{"--data-dir", (folder / "a-file" / "below").string()}, "cannot use the data folder", 1},
  };
  for (const Case& c : cases) {
    auto p = Parse(c.Args);
    EXPECT_EQ(p.Outcome, ClientOptions::Outcome::Exit) << c.Args[0];
    EXPECT_EQ(p.Code, c.Code) << c.Args[0];
    EXPECT_EQ(p.Err.rfind("orrindel: ", 0), 0u) << p.Err;
    EXPECT_NE(p.Err.find(c.Says), std::string::npos) << p.Err;
    // Exactly one newline means that the message must end its line and may not spread over
    // several.
    EXPECT_EQ(std::count(p.Err.begin(), p.Err.end(), '\n'), 1) << "one line: " << p.Err;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace Orrindel::Apps
