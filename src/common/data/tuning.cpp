#include "common/data/tuning.h"

#include "base/text.h"
#include "common/data/general_tuning.h"
#include "common/data/stat_curve.h"
// ---- Element headers of the sheets: one include per header ----
#include "common/simulation/stat_aggregator.h"
// ---- end of element headers ----

namespace Orrindel::Common {
namespace {

std::shared_ptr<Tuning>& CurrentSlot() {
  static std::shared_ptr<Tuning> current;
  return current;
}

}  // namespace

// Reads each sheet of a document into its member. A sheet's key is matched exactly, else ignoring ASCII
// letter case; members that name no sheet are skipped.
class TuningReader {
 public:
  static void Read(const Json& document, Tuning& tuning, const JsonReadOptions& options) {
    for (const auto& [key, value] : document.AsObject()) {
      const SheetReader* sheet = Find(key);
      if (!sheet || (value.IsNull() && options.IgnoreNulls)) continue;
      detail::WithPath(sheet->Key, [&] { sheet->Read(value, tuning, options); });
    }
  }

 private:
  struct SheetReader {
    std::string_view Key;
    void (*Read)(const Json&, Tuning&, const JsonReadOptions&);
  };

  template <auto Member>
  static constexpr SheetReader SheetAt(std::string_view key) {
    return SheetReader{key, [](const Json& json, Tuning& tuning, const JsonReadOptions& options) {
                         ReadJson(json, tuning.*Member, options);
                       }};
  }

  static const SheetReader* Find(std::string_view key);

  static const SheetReader kSheets[];
};

// ---- The sheet table: one line per sheet ----
const TuningReader::SheetReader TuningReader::kSheets[] = {
    SheetAt<&Tuning::generalTunings>("General Tuning"), SheetAt<&Tuning::Curves>("Curves"),
    SheetAt<&Tuning::StatRules>("Stat Rules"),
    // ---- end of the sheet table ----
};

const TuningReader::SheetReader* TuningReader::Find(std::string_view key) {
  for (const SheetReader& sheet : kSheets)
    if (sheet.Key == key) return &sheet;
  for (const SheetReader& sheet : kSheets)
    if (EqualsIgnoreAsciiCase(sheet.Key, key)) return &sheet;
  return nullptr;
}

std::shared_ptr<Tuning> Tuning::CurrentTuning() { return CurrentSlot(); }

std::shared_ptr<Tuning> Tuning::Current() {
  std::shared_ptr<Tuning> current = CurrentSlot();
  if (!current) throw NullReferenceError("No tuning document is installed.");
  return current;
}

void Tuning::SetCurrentTuning(std::shared_ptr<Tuning> tuning) { CurrentSlot() = std::move(tuning); }

std::shared_ptr<Tuning> Tuning::FromJson(const Json& document, const JsonReadOptions& options) {
  auto tuning = std::make_shared<Tuning>();
  TuningReader::Read(document, *tuning, options);
  return tuning;
}

std::shared_ptr<Tuning> Tuning::Parse(std::string_view text, const JsonReadOptions& options) {
  return FromJson(Json::Parse(text), options);
}

std::shared_ptr<GeneralTuning> Tuning::General() const {
  if (!generalTunings) throw NullReferenceError("The tuning document has no sheet \"General Tuning\".");
  if (generalTunings->empty())
    throw ArgumentOutOfRangeError("index",
                                  "Index was out of range. Must be non-negative and less than the size of the "
                                  "collection.");
  return generalTunings->front();
}

}  // namespace Orrindel::Common
