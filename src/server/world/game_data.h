// The sample world as the server reads it: the tuning document assembled from the content folder, served whole
// to clients, and the same document parsed for the server's own rules (levels, rewards, quests, dungeons) and
// for the rooms' simulation. Loaded once at start; the server owns it and hands out shared references, so a
// document pushed later never invalidates one that a room still uses.
#pragma once

#include <filesystem>
#include <memory>

#include "base/json.h"
#include "common/data/tuning.h"

namespace Orrindel::Server {

struct GameData {
  Json Document;                          // as served by GET tuning
  std::shared_ptr<Common::Tuning> Rules;  // the same document, parsed
  Json Rivals;  // the rival heroes and guilds that a new database starts with; an empty object when none

  // Reads `contentFolder`/tuning and `contentFolder`/server/rivals.json; throws naming the file that is not JSON or the
  // sheet that does not read.
  static std::shared_ptr<const GameData> Load(const std::filesystem::path& contentFolder);
  static std::shared_ptr<const GameData> FromDocument(Json document);

  const Common::GeneralTuning& General() const;
};

}  // namespace Orrindel::Server
