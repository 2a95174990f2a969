// The promotion check takes any values without crashing or hanging: the first
// 164 lines are the promotion file, the rest are cut into titles, feuds,
// relationships and wrestlers' names. The pack folder does not exist, so the
// check reads and writes nothing on disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pack/pack_model.h"
#include "common/text_file.h"
#include "validation/fed_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  const Lines lines = splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  PackModel model;
  model.gameFolder = "/nonexistent-editor-fuzz/game";
  model.identity = {"Fuzz", "", "", "Sunday", "1", "May", "2022"};

  std::size_t at = 0;
  auto take = [&](std::size_t n) {
    Lines part;
    for (std::size_t i = 0; i < n && at < lines.size(); ++i) part.push_back(lines[at++]);
    return part;
  };
  Lines fedfile = take(164);
  fedfile.resize(164);
  const std::size_t rest = lines.size() - at;
  const auto titles = recordsFromLines<TitleRecord>(take(rest / 2), true);
  const auto feuds = recordsFromLines<PreGameFeudRecord>(take(rest / 4), false);
  const auto rels = recordsFromLines<PromRelRecord>(take(rest / 8), false);
  for (const std::string& name : take(lines.size())) {
    WrestlerRecord w;
    w.NormalName = name;
    w.ContractPromotion = fedfile[0];
    w.BrandAssignment = name.size() % 2 ? "Brand 1" : "Brand 2";
    w.Gender = name.size() % 3 ? "Male" : "Female";
    model.roster.push_back(w);
  }
  model.fedTable = {{"fuzz.fed", fedfile[0], fedfile[0], fedfile[3], fedfile[103]}};
  model.PromRelList = rels.records;
  model.PromRelWhole = rels.complete;
  OpenPromotion& open = model.openPromotion;
  open.fedfile = fedfile;
  open.TitlesFile = titles.records;
  open.PGFeudsList = feuds.records;
  open.PGFeudsWhole = feuds.complete;
  open.PromEditing = fedfile[0];
  open.row = 0;

  CheckState checks;
  const FedCheckResult result = FedFileCheck(model, checks);
  // Nothing grows or shrinks, and nothing reaches a disk that is not there.
  if (open.fedfile.size() != 164 || open.TitlesFile.size() != titles.records.size() ||
      result.wroteFedFile || result.wroteTitlesFile)
    std::abort();
  // The window shows exactly when there is something to report.
  if (result.errorLog.show != (!checks.FedErrors.empty() || !checks.WarningsFound.empty())) std::abort();
  return 0;
}
