// Real replies of the local server, fetched once over HTTP as the client would ask for them: the version
// handshake, the game handshake of a new device and the tuning document. Fuzz tests mutate them.
#pragma once

#include <string>

namespace Orrindel::Testing {

struct ReplyCorpus {
  std::string Versions;
  std::string Handshake;
  std::string Tuning;
};

// Starts a local server in a fresh folder, asks it, and stops it again.
const ReplyCorpus& LocalServerReplies();

}  // namespace Orrindel::Testing
