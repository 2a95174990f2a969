#include "lifecycle/pack_creation.h"

#include <system_error>
#include <vector>

#include "common/date_service.h"
#include "common/file_faults.h"
#include "pack/main_data.h"
#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text.h"
#include "lifecycle/pack_open.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

bool isAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// What creation has made so far, so that a failure can take it all back.
class MadeSoFar {
 public:
  void add(fs::path p) { made_.push_back(std::move(p)); }
  // Removes, newest first, only what was made here; never a whole tree.
  bool undo() {
    bool all = true;
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
      const PackPath p = PackPath::fromDisk(*it);
      const bool gone = isPackFolder(p) ? gateRemoveEmptyFolder(p) : removePackFile(p).ok();
      if (!gone) all = false;
    }
    made_.clear();
    return all;
  }

 private:
  std::vector<fs::path> made_;
};

Status makeFolder(const PackPath& dir, const PackPath& packs, MadeSoFar& made) {
  const std::string shown = shownPath(dir, packs);
  // Only a folder made here may be taken back, so one already there is a failure.
  if (isPackEntry(dir) || isLink(dir))
    return Status::failure("The folder '" + shown +
                           "' could not be created (something of that name is there).");
  if (Status created = gateMakeFolder(dir, "The folder '" + shown + "' could not be created"); !created)
    return created;
  made.add(dir);
  return {};
}

}  // namespace

std::string cleanPackName(std::string_view typed) { return trim(typed); }

std::optional<std::string> packNameProblem(std::string_view name, const fs::path& gameFolder) {
  if (name.empty()) return kPackNameBlankMessage;
  if (name == kReservedPackName) return kPackNameReservedMessage;
  for (char c : name)
    if (c != ' ' && !isAsciiLetterOrDigit(c)) return kPackNameSymbolsMessage;
  // Letters, digits and inner blanks only: always a bare name from here on.
  if (findNoCase(dataPacksDir(gameFolder), PackText(std::string(name)))) return kPackNameExistsMessage;
  return std::nullopt;
}

Lines newPackMainData(Lines maindata, const PackIdentity& id) {
  using namespace maindata_line;
  // The caller refuses a default of another length; a short one must not throw here.
  if (maindata.size() < kMainDataLines) maindata.resize(kMainDataLines);
  maindata.at(idx(GameStartDay)) = id.DataPackStartDay;
  maindata.at(idx(GameStartNumber)) = id.DataPackStartNumber;
  maindata.at(idx(GameStartMonth)) = id.DataPackStartMonth;
  maindata.at(idx(GameStartYear)) = id.DataPackStartYear;
  maindata.at(idx(MainDataPackName)) = id.DataPackName;
  maindata.at(idx(ImagesFolder)) = imagesFolderText(id.DataPackName);
  if (readNumber(maindata.at(idx(GameStartYear))) < 2014) {
    // Before 2014 the game reads these three as TV ratings, not whole viewers.
    for (int line : {ExpectedViewersL6, ExpectedViewersL5, ExpectedViewersL4}) {
      std::string& value = maindata.at(idx(line));
      value = formatPlain(readNumber(value) / 1000000.0);
    }
  }
  return maindata;
}

OverviewStatus freshPackOverview(const PackIdentity& id) {
  OverviewStatus s;
  s.OverviewHeading = OverviewHeadingText(id, true);
  s.KeyDetailsInfo = keyDetailsStatus(true, true);
  s.ParametersInfo = unconfirmedStatus();
  s.VisualsInfo = unconfirmedStatus();
  s.PromotionsInfo = promotionsCountStatus(0);
  s.PromotionsInfo2 = uncheckedStatus();
  s.WrestlersInfo2 = uncheckedStatus();
  s.WrestlersInfo = wrestlersCountStatus(0);
  s.AlterEgosInfo = alterEgosStatus(SectionFile::None, 0);
  s.RecapInfo = recapStatus(0, 0);
  s.VenuesInfo = venuesStatus(SectionFile::None, 0);
  return s;
}

Status createPack(const fs::path& gameFolder, const PackIdentity& id, PackModel& model,
                  OverviewStatus& overview) {
  // Read the default first, so a bad one stops creation before anything is made.
  const PackPath defaults = defaultMainDataPath(gameFolder);
  auto defaultLines = readLines(defaults);
  const std::string shownDefaults = shownPath(defaults, gameFolder);
  if (!defaultLines)
    return Status::failure("The default main data file '" + shownDefaults +
                           "' could not be read. The Data Pack was not created.");
  // Any other length makes a pack that the next open refuses.
  if (defaultLines->size() != kMainDataLines)
    return Status::failure("The default main data file '" + shownDefaults + "' has " +
                           std::to_string(defaultLines->size()) + " lines; it needs exactly " +
                           std::to_string(kMainDataLines) + ". The Data Pack was not created.");
  if (!isBareName(id.DataPackName))
    return Status::failure("The name '" + id.DataPackName + "' cannot be used as a folder name.");
  Lines maindata = newPackMainData(std::move(*defaultLines), id);

  const PackPath pack = packDir(gameFolder, PackText(id.DataPackName));
  const PackPath packs = dataPacksDir(gameFolder);
  MadeSoFar made;
  auto fail = [&](const Status& why) {
    std::string text = why.error() + "\r\n\r\nThe Data Pack was not created.";
    if (!made.undo())
      text += " Some of what was made could not be removed again; please check the folder '" +
              id.DataPackName + "'.";
    return Status::failure(text);
  };

  if (Status s = makeFolder(pack, packs, made); !s) return fail(s);
  for (const char* sub : kPackImageFolders)
    if (Status s = makeFolder(pack / PackText(sub), packs, made); !s) return fail(s);

  // Recorded before the write: a failed write leaves nothing, a later failure
  // must take the written file away too.
  made.add(pack / kScenarioFileName);
  if (Status s = writeScenarioFile(pack, {id.DataPackName, id.DataPackDesc, id.DataPackAuthor});
      !s)
    return fail(s);
  made.add(pack / kMainDataFileName);
  if (Status s = writeMainData(pack, maindata); !s) return fail(s);

  // Built aside first: the caller may pass parts of `model` itself.
  PackModel fresh;
  fresh.gameFolder = gameFolder;
  fresh.identity = id;
  fresh.maindata = std::move(maindata);
  OverviewStatus status = freshPackOverview(id);
  model = std::move(fresh);
  overview = std::move(status);
  return {};
}

}  // namespace editor
