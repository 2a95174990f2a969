#include "lifecycle/pack_creation.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/date_service.h"
#include "common/file_faults.h"
#include "pack/main_data.h"
#include "common/file_gate.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "lifecycle/pack_open.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

bool isAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The hidden name a new pack is built under: of the editor's own shape, so
// the list never shows it and a leftover of a kill is known and removed.
constexpr std::string_view kCreatingMark = ".zvtmp.CREATE";

PackPath stagingFolderFor(const PackPath& packs, const std::string& packName) {
  return packs / PackText("." + packName + std::string(kCreatingMark));
}

enum class StagingRemoval { Removed, Busy, Failed };

// Removes a folder a new pack was being built in, whole: everything in it is
// the editor's own, unless another copy is building in it now.
StagingRemoval removeStagingFolder(const PackPath& staging) {
  const PackLock lock(staging);
  if (lock.busy()) return StagingRemoval::Busy;
  const GateStagingFolder own(staging);
  if (!isLink(staging) && !isPackFolder(staging))
    return isLink(staging) ? StagingRemoval::Failed : StagingRemoval::Removed;
  removeLeftoverTemporaries(staging, 3);
  std::vector<fs::path> left;
  return gateEmptyFolder(staging, left) && gateRemoveEmptyFolder(staging) ? StagingRemoval::Removed
                                                                          : StagingRemoval::Failed;
}

bool removeStaging(const PackPath& staging) {
  return removeStagingFolder(staging) == StagingRemoval::Removed;
}

// The name step's rule: a pack of the same name in any letter case is there.
bool packNameTaken(const PackPath& packs, const PackPath& pack, const std::string& name) {
  return isPackEntry(pack) || isLink(pack) || findNoCase(packs, PackText(name)).has_value();
}

constexpr const char* kBuiltElsewhere =
    "' could not be created (another copy of the editor is making it).";

bool hasCreatingMark(const std::string& name) {
  return name.size() > kCreatingMark.size() + 1 && name.front() == '.' &&
         name.compare(name.size() - kCreatingMark.size(), kCreatingMark.size(), kCreatingMark) == 0;
}

Status makeFolder(const PackPath& dir, const std::string& shown, bool stepFails) {
  if (stepFails)
    return Status::failure("The folder '" + shown + "' could not be created (" +
                           std::strerror(EIO) + ").");
  return gateMakeFolder(dir, "The folder '" + shown + "' could not be created");
}

}  // namespace

void removeUnfinishedPacks(const fs::path& gameFolder) {
  const PackPath packs = dataPacksDir(gameFolder);
  bool removed = false;
  for (const fs::path& folder : gateHiddenFolders(packs))
    if (hasCreatingMark(folder.filename().string()))
      removed = removeStaging(PackPath::fromDisk(folder)) || removed;
  if (removed) (void)syncFolder(packs);
}

std::string cleanPackName(std::string_view typed) { return trim(typed); }

std::optional<std::string> packNameProblem(std::string_view name, const fs::path& gameFolder) {
  if (name.empty()) return kPackNameBlankMessage;
  // The game's platform ignores letter case, and keeps device names for itself.
  if (toLower(name) == toLower(kReservedPackName) || isReservedDeviceName(name)) return kPackNameReservedMessage;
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
                  OverviewStatus& overview, PackLock* hold) {
  // Read the default first, so a bad one stops creation before anything is made.
  const PackPath defaults = defaultMainDataPath(gameFolder);
  // Its lines become the new pack's: a file not read whole is named, and why.
  std::string why;
  auto defaultLines = readWholeLines(defaults, &why);
  const std::string shownDefaults = shownPath(defaults, gameFolder);
  if (!defaultLines)
    return Status::failure("The default main data file '" + shownDefaults + "' could not be read. " +
                           why + " The Data Pack was not created.");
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
  const std::string& name = id.DataPackName;
  // Only a folder made here may be taken back, so one already there is a failure.
  if (packNameTaken(packs, pack, name))
    return Status::failure("The folder '" + name +
                           "' could not be created (something of that name is there).\r\n\r\n"
                           "The Data Pack was not created.");

  // Built whole under a hidden name, then renamed into place in one step: a
  // kill leaves no pack or the whole pack, never one half made in the list.
  const PackPath staging = stagingFolderFor(packs, name);
  auto fail = [&](const Status& why) {
    std::string text = why.error() + "\r\n\r\nThe Data Pack was not created.";
    // A folder another copy builds in is its live work, never a leftover to check.
    if (removeStagingFolder(staging) == StagingRemoval::Failed)
      text += " Some of what was made could not be removed again; please check the hidden "
              "folder '" + shownName(staging) + "' in the Data Packs folder.";
    return Status::failure(text);
  };
  int step = 0;
  PackLock building;  // the clean-up of another copy passes the folder by
  // A leftover of an earlier creation cut short goes; one in use is another copy's.
  switch (removeStagingFolder(staging)) {
    case StagingRemoval::Removed: break;
    case StagingRemoval::Busy:
      return fail(Status::failure("The folder '" + name + kBuiltElsewhere));
    case StagingRemoval::Failed:
      return fail(Status::failure("The folder '" + name + "' could not be created (an unfinished "
                                  "copy of it could not be removed)."));
  }
  {
    const GateStagingFolder own(staging);
    std::vector<PackPath> folders{staging};
    // Another copy's clean-up of unfinished packs may remove the new folder in
    // the instant before it is locked: then it is made again, until the lock
    // holds the folder that stands under the name.
    const bool makeFails = changeStepFails(step++);
    for (int attempt = 1;; ++attempt) {
      if (Status s = makeFolder(staging, name, makeFails); !s) return fail(s);
      building = PackLock(staging);
      if (building.holdsFolderAt(staging)) break;
      if (building.heldElsewhere())
        return fail(Status::failure("The folder '" + name + kBuiltElsewhere));
      if (building.busy()) {
        // The lock itself failed: the folder just made is empty and ours alone.
        std::string text = building.refusal() + "\r\n\r\nThe Data Pack was not created.";
        if (!gateRemoveEmptyFolder(staging))
          text += " Please remove the hidden folder '" + shownName(staging) + "' in the Data Packs folder.";
        return Status::failure(text);
      }
      if (attempt == 3)
        return fail(Status::failure("The folder '" + name +
                                    "' could not be created (it was removed as soon as it was made)."));
    }
    for (const char* sub : kPackImageFolders) {
      std::string shown = name + "\\" + sub;
      std::replace(shown.begin(), shown.end(), '/', '\\');
      folders.push_back(staging / PackText(sub));
      if (Status s = makeFolder(folders.back(), shown, changeStepFails(step++)); !s) return fail(s);
    }
    if (changeStepFails(step++)) return fail(Status::failure("The file 'scenario.txt' could not be written."));
    // The folders are synced below, so a write is enough once it is in place.
    if (const SaveResult s =
            writeScenarioFile(staging, {id.DataPackName, id.DataPackDesc, id.DataPackAuthor});
        !s)
      return fail(s.status());
    if (changeStepFails(step++)) return fail(Status::failure("The file 'maindata.qz1' could not be written."));
    if (const SaveResult s = writeMainData(staging, maindata); !s) return fail(s.status());
    // Every folder's entries last through a crash before the pack appears.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
      if (Status synced = syncFolder(*it); !synced) return fail(synced);
  }
  // Another copy may have made the name in another letter case meanwhile.
  if (packNameTaken(packs, pack, name))
    return fail(Status::failure("The folder '" + name +
                                "' could not be created (something of that name is there)."));
  std::string reason;
  if (changeStepFails(step++) || faultAt(pack) || !gateRenameFolder(staging, pack, &reason))
    return fail(Status::failure("The folder '" + name + "' could not be created (" +
                                (reason.empty() ? std::string(std::strerror(EIO)) : reason) +
                                ")."));
  if (Status synced = syncFolder(packs); !synced)
    return Status::failure(synced.error() + "\r\n\r\nThe Data Pack '" + name +
                           "' was made, but it may not last a power loss; please open it again "
                           "to check it.");

  // Built aside first: the caller may pass parts of `model` itself.
  PackModel fresh;
  fresh.gameFolder = gameFolder;
  fresh.identity = id;
  fresh.maindata = std::move(maindata);
  OverviewStatus status = freshPackOverview(id);
  model = std::move(fresh);
  overview = std::move(status);
  // The lock went with the folder's rename.
  building.movedTo(pack);
  if (hold) *hold = std::move(building);
  return {};
}

}  // namespace editor
