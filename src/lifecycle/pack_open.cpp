#include "lifecycle/pack_open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "common/date_service.h"
#include "common/file_gate.h"
#include "pack/main_data.h"
#include "common/pack_change.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "pack/recap_pictures.h"
#include "common/text.h"
#include "common/text_file.h"
#include "lifecycle/open_promotions.h"
#include "lifecycle/open_wrestlers.h"
#include "lifecycle/pack_deletion.h"
#include "lifecycle/v13_conversion.h"
#include "pack/alter_egos_file.h"
#include "pack/venues_file.h"
#include "pack/promotion_file.h"
#include "pack/record_file.h"
#include "lifecycle/promotion_upgrade.h"
#include "pack/wrestlers_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

void warn(Messages& messages, std::string text) {
  messages.push_back({MessageIcon::Warning, std::move(text), {}});
}

std::string quoted(const fs::path& p) { return "'" + shownName(p) + "'"; }

// The entry of `dir` named `name` whatever its letter case, else the exact path.
PackPath childNoCase(const PackPath& dir, const std::string& name) {
  return entryNoCase(dir, PackText(name));
}

bool endsWithNoCase(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  return toLower(name.substr(name.size() - ending.size())) == toLower(ending);
}

bool isPictureName(std::string_view name) {
  return endsWithNoCase(name, ".jpg") || endsWithNoCase(name, ".gif") ||
         endsWithNoCase(name, ".bmp");
}

// Pack files only (a link is neither followed nor moved, a hidden name is not
// the pack's), sorted by name; a name the code page cannot hold stays where it is.
std::vector<std::string> listPictures(const PackPath& dir) {
  std::vector<std::string> names;
  for (ListedName& file : listPackFiles(dir))
    if (file.text && isPictureName(*file.text)) names.push_back(std::move(*file.text));
  std::sort(names.begin(), names.end());
  return names;
}

// Copies `from` over `to` through the atomic writer and deletes `from` only once
// the copy is complete. A failed copy leaves both files as they were; a
// read-only file stays where and as it is.
void moveReplacing(const PackPath& from, const PackPath& to, Messages& messages) {
  if (Status movable = checkWritable(from); !movable) {
    warn(messages, "The file " + quoted(from) + " was not moved to " + quoted(to) + ". " +
                       movable.error());
    return;
  }
  const SaveResult copied = copyFileAtomic(from, to);
  if (!copied) {
    warn(messages, "The file " + quoted(from) + " could not be copied to " + quoted(to) +
                       "; both files have been left as they were." + kCrLf + kCrLf +
                       copied.error());
    return;
  }
  if (!copied.clean()) warn(messages, copied.error());
  if (Status removed = removePackFile(from, DeleteWhy::CopiedElsewhere); !removed)
    warn(messages, "The file " + quoted(from) + " was copied to " + quoted(to) +
                       " but could not be deleted. " + removed.error());
}

// "1_abc.fed" becomes "abc.fed" (replacing it), for every companion kind.
// One listing serves every kind: a strip keeps the name's ending, so no pass can
// create a file that another kind's pass would list. Links are left alone: their
// bytes may lie outside the pack. Returns what was renamed, for the messages.
std::vector<std::string> stripCompanionPrefixes(const PackPath& pack, Messages& messages) {
  std::vector<std::string> prefixed, renamed;
  for (ListedName& file : listPackFiles(pack))
    if (file.text && hasStrippedPrefix(*file.text)) prefixed.push_back(std::move(*file.text));
  if (prefixed.empty()) return renamed;
  std::sort(prefixed.begin(), prefixed.end());
  for (const char* ending : {kRecapFileExtension, kPreGameHistoryFileExtension,
                             kPreGameFeudsFileSuffix, kChampionshipsFileExtension,
                             kPromotionFileExtension}) {
    for (const auto& name : prefixed) {
      if (!endsWithNoCase(name, ending)) continue;
      const std::string target = name.substr(kStrippedPrefix.size());
      if (!isBareName(target)) continue;
      const std::size_t before = messages.size();
      moveReplacing(pack / PackText(name), childNoCase(pack, target), messages);
      if (messages.size() == before) renamed.push_back("'" + name + "' to '" + target + "'");
    }
  }
  return renamed;
}

// What a refused 1.3 conversion has changed after all.
std::string changedSoFar(const std::vector<std::string>& renamed) {
  if (renamed.empty()) return "Nothing has been changed.";
  std::string text = "Only these files have been renamed:";
  for (const auto& r : renamed) text += std::string(kCrLf) + r;
  return text;
}

constexpr const char* kPendingChangeNotOpenedMessage =
    "The Data Pack has not been opened, so that nothing is shown or saved from the files that "
    "save replaces.";

// A write killed midway leaves its temporary file beside the target; such files
// must not go out with a distributed pack.
void removeLeftoverTemporaryFiles(const PackPath& pack) { removeLeftoverTemporaries(pack, 3); }

bool isOneOf(std::string_view text, const char* const* list, std::size_t n) {
  return std::find(list, list + n, text) != list + n;
}

// Line 266 (and 264) follow the folder's name. True when repaired.
bool packRenameRepair(Lines& maindata, const std::string& packName) {
  const std::size_t at = idx(maindata_line::ImagesFolder);
  if (maindata.size() <= at) return false;
  const std::string s = maindata[at];
  static constexpr std::string_view kPrefix = "Data Packs\\";
  if (s.rfind(kPrefix, 0) != 0) return false;
  const std::size_t end = s.find('\\', kPrefix.size());
  const std::string f = s.substr(kPrefix.size(), end == std::string::npos ? std::string::npos
                                                                          : end - kPrefix.size());
  if (f == packName) return false;
  if (end == std::string::npos) {
    // No backslash after the folder part: nothing to replace, so name the pack's own folder.
    maindata[at] = imagesFolderText(packName);
  } else {
    const std::string from = "\\" + f + "\\";
    const std::string to = "\\" + packName + "\\";
    std::string out;
    for (std::size_t pos = 0;;) {
      const std::size_t hit = s.find(from, pos);
      if (hit == std::string::npos) {
        out.append(s, pos, std::string::npos);
        break;
      }
      out.append(s, pos, hit - pos).append(to);
      pos = hit + from.size();
    }
    maindata[at] = out;
  }
  maindata[idx(maindata_line::MainDataPackName)] = packName;
  return true;
}

// The image folders, each looked up without regard to letter case.
void repairImageFolders(const PackPath& pack, Messages& messages) {
  static const std::array<std::array<const char*, 2>, 6> kFolders = {{{"Images", nullptr},
                                                                      {"Images", "Recap"},
                                                                      {"Images", "Screens"},
                                                                      {"Images", "People"},
                                                                      {"Images", "Championships"},
                                                                      {"Images", "Graphics Packs"}}};
  for (const auto& parts : kFolders) {
    PackPath parent = pack;
    std::string name = parts[0];
    if (parts[1]) {
      parent = childNoCase(pack, parts[0]);
      name = parts[1];
    }
    if (findNoCase(parent, PackText(name))) continue;
    const std::string shown = parts[1] ? std::string(parts[0]) + "\\" + parts[1] : name;
    if (!isInside(parent, pack)) {
      warn(messages, "The folder '" + shown + "' could not be made: its parent lies outside "
                     "the Data Pack's folder.");
      continue;
    }
    if (Status made = gateMakeFolder(parent / PackText(name), "The folder '" + shown + "' could not be made"); !made)
      warn(messages, made.error());
  }
}

// Pictures lying loose in the pack's folder move into "Images".
void moveRootPictures(const PackPath& pack, Messages& messages) {
  const auto pictures = listPictures(pack);
  if (pictures.empty()) return;
  const PackPath images = childNoCase(pack, kImagesFolder);
  if (!isPackFolder(images) || !isInside(images, pack)) {
    warn(messages, "The pictures in the Data Pack's folder could not be moved into its 'Images' "
                   "folder, which is missing.");
    return;
  }
  for (const auto& name : pictures)
    moveReplacing(pack / PackText(name), childNoCase(images, name), messages);
}

}  // namespace

std::string packFolderIsLinkMessage(const std::string& folderName) {
  return "The Data Pack folder '" + folderName +
         "' is a link to another place. Only real folders inside your Data Packs folder can be "
         "opened, so nothing has been changed.";
}

std::string unheldFolderMessage(const std::string& shown) {
  return "The name of the folder '" + shown +
         "' holds characters that the game's files cannot hold, so it cannot be used as a Data "
         "Pack. Please rename the folder using letters of Western European languages only.";
}

std::string unheldFileMessage(const std::string& shown) {
  return "The name of the file '" + shown +
         "' holds characters that the game's files cannot hold, so the Editor has left it out. "
         "Please rename the file using letters of Western European languages only.";
}

bool StartDateCheck(std::string_view day, std::string_view number, std::string_view month,
                    std::string_view year) {
  static const char* const kShortMonths[] = {"April", "February", "June", "September",
                                             "November"};
  if (!IsNumericCheck(number)) return false;
  const double d = readNumber(number);
  if (d < 1 || d > 31) return false;
  if (!isOneOf(day, kWeekdayNames, 7)) return false;
  if (!isOneOf(month, kMonthNames, 12)) return false;
  if (!IsNumericCheck(year)) return false;
  const double y = readNumber(year);
  if (y < 1950 || y > 2100) return false;
  if (number == "31" && isOneOf(month, kShortMonths, 5)) return false;
  if (number == "30" && month == "February") return false;
  if (number == "29" && month == "February" && readWholeNumber(year) % 4 != 0) return false;
  if (d != std::floor(d) || y != std::floor(y)) return false;
  const std::string weekday =
      calendarWeekday(static_cast<int>(d), monthNumber(month), static_cast<int>(y));
  return !weekday.empty() && weekday == day;
}

std::string OverviewHeadingText(const PackIdentity& id, bool dateValid) {
  const std::string start =
      dateValid ? HeadingDate({id.DataPackStartDay, id.DataPackStartNumber, id.DataPackStartMonth,
                               id.DataPackStartYear})
                : std::string("Invalid Date");
  return "Data Pack: " + id.DataPackName + " / Start: " + start;
}

StatusLabel KeyDetailsPanel(const PackIdentity& id, bool dateValid) {
  return keyDetailsStatus(!id.DataPackAuthor.empty() && !id.DataPackDesc.empty(), dateValid);
}

StatusLabel RecapPanel(std::size_t r, std::size_t i) { return recapStatus(r, i); }

namespace {

OpenResult openPackHeld(Session& session, const std::string& folderName, PackLock& lock) {
  const GateActionScope oneWalk;  // each folder of the pack is walked and listed once
  OpenResult result;
  Messages& messages = result.messages;
  PackModel& model = session.model;
  OverviewStatus& overview = session.overview;

  // The name comes from the folder listing; anything else must not reach a path.
  const PackPath pack = packDir(model.gameFolder, PackText(folderName));
  if (!isBareName(folderName) || !(isPackFolder(pack) || isLink(pack))) {
    warn(messages, "The Data Pack folder '" + folderName + "' was not found.");
    return result;
  }
  // The open rewrites files in the pack: a link would carry the writes elsewhere.
  if (isLink(pack)) {
    warn(messages, packFolderIsLinkMessage(folderName));
    return result;
  }
  // Nothing of a pack another copy has open is read, recovered or swept here.
  lock = PackLock(pack);
  if (lock.busy()) {
    warn(messages, lock.refusal());
    return result;
  }
  if (lock.unsupported())
    if (const auto notice = noLocksNotice()) warn(messages, *notice);

  // What a stopped delete left still opens, so that it can be deleted again.
  if (packDeleteWasStopped(pack)) warn(messages, stoppedDeleteMessage(folderName));

  // Start.
  PackIdentity& id = model.identity;
  id.clear();
  id.DataPackName = folderName;

  // A save cut short is finished or undone before anything is read, so the
  // pack holds every old file of it or every new one.
  // One that cannot be finished leaves the pack as it stands, and the user is
  // told which files are old, new or missing: the pack still opens.
  forgetToldRecoveries();
  const ChangeRecovery recovered = recoverInterruptedChange(pack);
  // What recoveries run by earlier reads and writes did, not yet told.
  for (Message& note : takeRecoveryNotes()) messages.push_back(std::move(note));
  if (recovered.kept) {
    // Its files would show, and a save would write back, what it replaces.
    warn(messages, recovered.status.error() + kCrLf + kCrLf + kPendingChangeNotOpenedMessage);
    return result;
  }
  // A change a read's note above tells is not told twice.
  const bool noted = recovered.completed && recovered.toldBefore;
  if (!noted && !recovered.status)
    warn(messages, recovered.status.error());
  else if (!noted && recovered.completed)
    messages.push_back({MessageIcon::Information, interruptedSaveMessage(recovered.files), {}});
  removeLeftoverTemporaryFiles(pack);
  const std::vector<std::string> renamed = stripCompanionPrefixes(pack, messages);

  const ScenarioInfo scenario = readScenarioFile(pack);
  id.DataPackDesc = scenario.description;
  id.DataPackAuthor = scenario.author;
  if (scenario.loneLineFeeds) warn(messages, loneLineFeedMessage(kScenarioFileName));
  if (!scenario.problem.empty()) warn(messages, scenario.problem);
  if (!scenario.warning.empty()) warn(messages, scenario.warning);

  // Main data: the pack's own, or the game's default in its place.
  model.maindata.clear();
  bool mainDataLoneLineFeeds = false;
  std::string mainDataMarks;  // a byte-order mark or NUL bytes in the pack's own file
  const auto ownMainData = findNoCase(pack, kMainDataFileName);
  const PackPath mainDataPath = mainDataFilePath(pack);
  if (!ownMainData && isOtherEntry(mainDataPath)) {
    // A pipe or a device is no main data, and the game's default must not stand in for it.
    warn(messages, readFaultMessage(mainDataPath, ReadFault::NotAFile));
    return result;
  }
  {
    const PackPath source = ownMainData ? *ownMainData : defaultMainDataPath(model.gameFolder);
    std::string error;
    if (auto bytes = readFileBytes(source, &error)) {
      model.maindata = splitLines(*bytes);
      mainDataLoneLineFeeds = ownMainData && hasLoneLineFeed(*bytes);
      if (ownMainData) mainDataMarks = byteWarning(*bytes, kMainDataFileName);
    } else if (ownMainData) {
      // Never replace a main data file that could not be read with the default.
      warn(messages, error);
      return result;
    } else {
      warn(messages, "No default 'maindata.qz1' file could be read: " + error);
    }
  }

  const Lines& md = model.maindata;
  auto entry = [&](int line) {
    return md.size() > idx(line) ? md[idx(line)] : std::string();
  };
  id.DataPackStartDay = entry(maindata_line::GameStartDay);
  id.DataPackStartNumber = entry(maindata_line::GameStartNumber);
  id.DataPackStartMonth = entry(maindata_line::GameStartMonth);
  id.DataPackStartYear = entry(maindata_line::GameStartYear);

  const bool dateValid = StartDateCheck(id.DataPackStartDay, id.DataPackStartNumber,
                                        id.DataPackStartMonth, id.DataPackStartYear);
  if (!dateValid) warn(messages, kInvalidStartDateMessage);

  // Version gate.
  const MainDataVersion version = mainDataVersion(model.maindata);
  const bool isV13 = version == MainDataVersion::V13Scenario;
  model.is13Scenario = isV13;
  if (version == MainDataVersion::Invalid) {
    warn(messages, mainDataLoneLineFeeds ? std::string(kNotAPackMessage) + kCrLf + kCrLf +
                                               loneLineFeedMessage(kMainDataFileName)
                                         : std::string(kNotAPackMessage));
    return result;
  }
  if (mainDataLoneLineFeeds) warn(messages, loneLineFeedMessage(kMainDataFileName));
  if (!mainDataMarks.empty()) warn(messages, mainDataMarks);
  if (isV13) {
    messages.push_back({MessageIcon::Information, kV13ScenarioMessage, {}});
    // A damaged wrestlers file would be lost in the rewrite that follows the
    // conversion: convert nothing, so the scenario can be repaired and opened again.
    if (!WrestlersFileCountOk(pack, true)) {
      std::string readError;
      if (auto lines = readLines(wrestlersFilePath(pack), &readError)) {
        Messages located = WrestlersFileLocator(*lines, true);
        messages.insert(messages.end(), located.begin(), located.end());
        warn(messages,
             "The Quazmire 1.3 scenario has not been converted, because its 'wrestlers.qz1' "
             "file does not hold whole wrestlers of 31 lines. " + changedSoFar(renamed) +
                 std::string(kCrLf) + kCrLf +
                 "Please correct the file and open the scenario again.");
      } else {
        // Not a count fault: say what really stopped the conversion.
        warn(messages, readError + kCrLf + kCrLf +
                           "The Quazmire 1.3 scenario has not been converted. " +
                           changedSoFar(renamed));
      }
      return result;
    }
  }

  // Upgrades of the main data, made in the list and written once.
  std::optional<std::string> scenarioBytes;  // a 1.3 file as it was, to put back
  bool mainDataChanged = false;
  if (isV13) {
    scenarioBytes = readBytes(mainDataPath);
    if (!scenarioBytes) {
      warn(messages, "The file '" + std::string(kMainDataFileName) + "' could not be read." +
                         kCrLf + kCrLf + "The Quazmire 1.3 scenario has not been converted. " +
                         changedSoFar(renamed));
      return result;
    }
    if (Status s = Updatev13tov14MainData(model.maindata, id.DataPackName, id.DataPackAuthor); !s) {
      warn(messages, s.error() + kCrLf + kCrLf +
                         "The Quazmire 1.3 scenario has not been converted. " +
                         changedSoFar(renamed));
      return result;
    }
    mainDataChanged = true;
  }
  if (model.maindata.size() == kMainDataLines417) {
    appendMainDataTailExtension(model.maindata);
    mainDataChanged = true;
  }
  const bool renameRepaired = packRenameRepair(model.maindata, id.DataPackName);
  if (mainDataChanged || renameRepaired) {
    const SaveResult s = writeMainData(pack, model.maindata);
    if (!s && isV13) {
      // The wrestlers must not be rewritten for a main data file that stayed in the old form.
      warn(messages, s.error() + kCrLf + kCrLf +
                         "The Quazmire 1.3 scenario has not been converted. " +
                         changedSoFar(renamed));
      return result;
    }
    if (!s.clean()) warn(messages, s.error());
  }
  if (renameRepaired) {
    if (const SaveResult s =
            writeScenarioFile(pack, {id.DataPackName, id.DataPackDesc, id.DataPackAuthor});
        !s.clean())
      warn(messages, s.error());
  }

  // Clearing: everything of the previous pack goes.
  model.roster.clear();
  model.wrestlersFileRefused = false;
  model.openPromotion.fedfile.clear();
  model.openPromotion.TitlesFile.clear();
  model.openPromotion.PromEditing.clear();
  model.openPromotion.row.reset();
  model.fedTable.clear();
  model.PromRelList.clear();
  model.PromRelWhole = true;
  model.PromRelPartialLines = 0;
  model.AlterEgos.clear();

  if (!LoadWrestlersStage(model, isV13, overview, messages)) {
    // All or nothing: 447-line main data beside 31-line wrestlers would open as
    // misaligned wrestlers. The 1.3 file goes back, so the next open converts it again.
    std::string text = "The Quazmire 1.3 scenario has not been converted";
    const std::string bytes = *scenarioBytes;
    if (const SaveResult s = saveFile(mainDataPath, [&](std::ostream& out) { out << bytes; }); s) {
      text += ": its '" + std::string(kMainDataFileName) +
              "' file has been put back as it was, so it will be converted when the Data Pack "
              "is next opened.";
      if (!s.clean()) text += std::string(kCrLf) + kCrLf + s.error();
    } else {
      text += ", and its '" + std::string(kMainDataFileName) +
              "' file could not be put back as it was: " + s.error() +
              " Please restore the scenario's files before opening it again.";
    }
    if (!renamed.empty()) text += std::string(kCrLf) + kCrLf + changedSoFar(renamed);
    warn(messages, text);
    model.roster.clear();
    return result;
  }

  std::vector<std::string> unheld;
  const std::vector<std::string> fedFiles =
      listFilesWithExtension(pack, kPromotionFileExtension, &unheld);
  // One box for all the entries left out, however many there are.
  std::vector<std::string> leftOut;
  for (const auto& name : unheld) leftOut.push_back(unheldFileMessage(name));
  if (std::string text = unreadPromotionFilesMessage(pack, leftOut); !text.empty())
    warn(messages, std::move(text));
  if (const auto twins = fedNamesDifferingOnlyInCase(fedFiles); !twins.empty())
    warn(messages, "The promotion files " + listedNames(twins) +
                       " have names that differ only in letter case, which the game's platform "
                       "cannot hold in one folder: please rename or delete one of each. Until "
                       "then each promotion takes only the titles, feuds, title histories and "
                       "recap of its own exact name.");
  // The bytes of each promotion file the upgrade left as it was serve the
  // table, so each is read once.
  std::vector<std::optional<std::string>> unchangedFeds;
  UpgradePromotionFiles(pack, fedFiles, packStartYearOnDisk(pack), messages, &unchangedFeds);
  LoadPromotionsStage(model, fedFiles, overview, messages, &unchangedFeds);

  repairImageFolders(pack, messages);
  moveRootPictures(pack, messages);

  // Panels.
  overview.KeyDetailsInfo = KeyDetailsPanel(id, dateValid);
  // From the lines the promotions stage loaded: the file is not read twice.
  overview.AlterEgosInfo =
      AlterEgosPanel(isPackEntry(packFilePath(pack, PackText(kAlterEgosFileName)))
                         ? std::optional<std::size_t>(model.AlterEgos.size())
                         : std::nullopt);
  overview.RecapInfo = RecapPanel(listFilesWithExtension(pack, kRecapFileExtension).size(),
                                  countRecapPictures(pack));
  // A recap the game would look for but that is no plain file is not counted, but named.
  for (const std::string& name : listNonFilesWithExtension(pack, kRecapFileExtension))
    warn(messages, noFileMessage(pack / PackText(name)));
  const VenuesFileState venues = venuesFileState(pack);
  if (!venues.warning.empty()) warn(messages, venues.warning);
  overview.VenuesInfo = VenuesInfoLabel(venues);
  overview.ParametersInfo = unconfirmedStatus();
  overview.VisualsInfo = unconfirmedStatus();

  overview.OverviewHeading = OverviewHeadingText(id, dateValid);
  result.opened = true;
  return result;
}

}  // namespace

OpenResult OpenPack(Session& session, const std::string& folderName) {
  session.packLock = PackLock();  // the pack shown before is left
  PackLock lock;
  setOpenPackForRecoveryNotes({});
  OpenResult result = openPackHeld(session, folderName, lock);
  if (result.opened) {
    session.packLock = std::move(lock);
    setOpenPackForRecoveryNotes(session.model.packFolder().disk());
  }
  return result;
}

}  // namespace editor
