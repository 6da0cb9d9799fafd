/*
 * Builds the shared, read-only game data from the content folder or from a ready document, keeping
 * the raw JSON beside the rules parsed from it.
 */
#include "server/world/game_data.h"

#include <fstream>
#include <iterator>

#include "base/error.h"
#include "common/data/general_tuning.h"
#include "common/data/tuning_folder.h"

namespace Orrindel::Server {

std::shared_ptr<const GameData> GameData::Load(const std::filesystem::path& contentFolder) {
  // FromDocument hands out a const object, so a copy is made here that can still take the rivals.
  auto data = std::make_shared<GameData>(*FromDocument(Common::TuningFolder::Assemble(contentFolder / "tuning")));
  std::filesystem::path rivals = contentFolder / "server" / "rivals.json";
  // The file is optional; without it Rivals stays the empty object set by FromDocument.
  if (std::filesystem::exists(rivals)) {
    std::ifstream file(rivals, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
      data->Rivals = Json::Parse(text);
    } catch (const JsonError& error) {
      throw FormatError(rivals.string() + ": " + error.what());
    }
  }
  return data;
}

std::shared_ptr<const GameData> GameData::FromDocument(Json document) {
  auto data = std::make_shared<GameData>();
  // Parsed before the next line moves the document away.
  data->Rules = Common::Tuning::FromJson(document);
  data->Document = std::move(document);
  data->Rivals = Json::MakeObject();
  return data;
}

const Common::GeneralTuning& GameData::General() const {
  auto general = Rules->General();
  if (!general) throw FormatError("The tuning has no general constants.");
  return *general;
}

}  // namespace Orrindel::Server
