#include "validation/fed_file_check.h"
#include "common/file_gate.h"

#include <cmath>

#include "common/message.h"
#include "common/pack_change.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "validation/promotion_check_context.h"

namespace editor {
namespace fs = std::filesystem;

std::string promotionErrorsHeading(const std::string& initials) {
  return "The following errors were found in promotion " + initials +
         " that will prevent the Data Pack being saved:";
}

std::string noPromotionEntryMessage(const std::string& initials) {
  return "The promotion '" + initials + "' has no entry in this Data Pack.";
}

namespace fedcheck {

void Context::error(bool& sectionFailed, const std::string& message) {
  CheckMessageLine(checks.FedErrors, message);
  sectionFailed = true;
}

void Context::warning(const std::string& message) { CheckMessageLine(checks.WarningsFound, message); }

DateRegister Context::startDate() const { return packStartDate(model.identity); }

bool numericInRange(std::string_view text, double low, double high) {
  if (!IsNumericCheck(text)) return false;
  const double v = readNumber(text);
  return v >= low && v <= high;
}

int walkDays(const DateRegister& from, const DateRegister& to, int limit) {
  return DayWalk(from, to, limit);
}

namespace {

FedSectionLabel colourOnly(bool failed) {
  FedSectionLabel label;
  label.coloured = true;
  label.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
  return label;
}

// Copies each "*.jpg.jpg" picture of the images folder to its name less the
// doubled extension, then deletes it; a failed copy keeps the original. An images
// folder that leads out of the pack is left alone: nothing outside it is deleted.
// Links are not listed, so no outside file's bytes are copied into the pack.
void repairDoubledExtensions(const PackPath& imagesDir, const PackPath& packFolder,
                             std::vector<std::string>& problems) {
  if (!isPackFolder(imagesDir)) return;
  // Listing changes nothing; where the folder really lies is asked only when
  // there is something to repair.
  const std::vector<std::string> doubled = listFilesWithExtension(imagesDir, ".jpg.jpg");
  if (doubled.empty() || !isInside(imagesDir, packFolder)) return;
  for (const std::string& name : doubled) {
    const PackPath from = imagesDir / PackText(name);
    if (!checkWritable(from)) continue;  // a read-only picture is the user's to keep as it is
    const PackPath to = imagesDir / PackText(name.substr(0, name.size() - 4));
    const SaveResult copied = copyFileAtomic(from, to);
    if (!copied.clean()) problems.push_back(copied.error());
    if (!copied) continue;
    if (Status removed = removePackFile(from, DeleteWhy::CopiedElsewhere); !removed) problems.push_back(removed.error());
  }
}

bool isOneOf(const std::string& value, std::initializer_list<const char*> choices) {
  for (const char* c : choices)
    if (value == c) return true;
  return false;
}

}  // namespace

void checkGeneralDetails(Context& c) {
  bool failed = false;
  const std::string& initials = c.at(line::FedInitials);
  const std::string trimmed = trim(initials);
  // 1. Initials: blank, or shared with another row of the table (trimmed on both sides).
  if (trimmed.empty()) {
    c.error(failed, "Promotion Initials cannot be blank.");
  } else {
    const auto& table = c.model.fedTable;
    const auto& own = c.model.openPromotion.row;
    std::size_t same = 0;
    for (std::size_t r = 0; r < table.size(); ++r)
      if ((!own || r != *own) && trim(table[r].ListOfFedInitials) == trimmed) ++same;
    // Without a known row the open promotion's own row is among those counted.
    if (own ? same > 0 : same > 1)
      c.error(failed, "There is more than one promotion with these Promotion Initials in this Data Pack.");
  }
  // 2. Long name, against line 2 of every saved promotion file (its own included).
  const std::string& longName = c.at(line::FedLongName);
  if (longName.empty()) {
    c.error(failed, "Promotion Name cannot be blank.");
  } else {
    int same = 0;
    for (const FedTableRow& row : c.model.fedTable) {
      const auto& second = c.reads.secondLine(c.packFolder, row.ListOfFedFiles);
      if (second && *second == longName) ++same;
    }
    if (same > 1)
      c.error(failed, "There is more than one promotion with this Promotion Name in this Data Pack.");
  }
  // 3-5. Logos.
  std::string& logo = c.at(line::FedLogo);
  if (!isOneOf(logo, {"-", "", "default.jpg"}) && !Context::pictureExists(c.imagesDir, logo)) {
    c.warning("The image file for the Promotion Logo cannot be found in the Images folder - changed to None.");
    logo = "-";
  }
  std::string& brand1Logo = c.at(line::FedBrand1Logo);
  if (!isOneOf(brand1Logo, {"-", ""}) && !Context::pictureExists(c.imagesDir, brand1Logo)) {
    c.warning("The image file for Brand 1 Logo cannot be found in the Images folder - changed to None.");
    brand1Logo = "-";
  }
  std::string& brand2Logo = c.at(line::FedBrand2Logo);
  if (!isOneOf(brand2Logo, {"-", ""}) && !Context::pictureExists(c.imagesDir, brand2Logo)) {
    c.warning("The image file for Brand 2 Logo cannot be found in the Images folder.");
    brand2Logo = "-";
  }
  // 6-8.
  if (!isOneOf(c.at(line::FedLevel), {"1", "2", "3", "4", "5", "6"}))
    c.error(failed, "The value entered for Promotion Level is not valid.");
  if (!IsNumericCheck(c.at(line::FedStartBalance)))
    c.error(failed, "The value entered for Starting Bank Balance is not valid.");
  if (c.at(line::FedDescription).empty()) c.error(failed, "Promotion Description cannot be blank.");
  // 9. Owner.
  std::string& owner = c.at(line::FedOwner);
  if (owner != "NA" && c.roster.first(owner) == kNone) {
    c.warning("Promotion Owner does not exist in the database - changed to None.");
    owner = "NA";
    c.at(line::FedOwnerJobTitle) = "-";
  }
  // 10-12. Roster split and brand names.
  const std::string& split = c.at(line::FedRosterSplit);
  const std::string& brand1 = c.at(line::FedBrand1Name);
  const std::string& brand2 = c.at(line::FedBrand2Name);
  if (split != "No" && split != "Yes")
    c.error(failed, "Value entered for 'Has a Roster Split?' is not valid.");
  if (split == "Yes" && (brand1.empty() || brand2.empty()))
    c.error(failed, "Brand name cannot be blank when 'Has a Roster Split?' value is 'Yes'.");
  if (split == "Yes" && !brand1.empty() && brand2 == brand1)
    c.error(failed, "Brand names cannot be the same.");
  // 13. Production values.
  const std::pair<int, const char*> production[] = {
      {line::FedPrimaryProdValues, "Production Values for Primary Shows are not valid."},
      {line::FedSecondaryProdValues, "Production Values for Secondary Shows are not valid."},
      {line::FedBigShowProdValues, "Production Values for Big Shows are not valid."},
      {line::FedHouseProdValues, "Production Values for House Shows are not valid."}};
  for (const auto& [lineNumber, message] : production)
    if (!numericInRange(c.at(lineNumber), 1, 20)) c.error(failed, message);
  // 14-15.
  if (!numericInRange(c.at(line::FedMomentum), 0, 100))
    c.error(failed, "Production Momentum is not a valid value.");
  if (!isOneOf(c.at(line::FedCountry), {"USA", "UK", "Japan", "Other"}))
    c.error(failed, "Promotion Base Country is not a valid value.");
  // 16. Owner's job title.
  std::string& jobTitle = c.at(line::FedOwnerJobTitle);
  if (owner != "NA" && (jobTitle == "-" || jobTitle.empty())) {
    c.warning("Promotion Owner Job Title is not valid - set to Head of " + initials + ".");
    jobTitle = "Head of " + initials;
  }
  // 17. A level 1 promotion has no training camp.
  if (c.at(line::FedLevel) == "1" && c.at(line::FedTrainingCampLevel) != "0")
    c.at(line::FedTrainingCampLevel) = "0";
  c.result.labels.LblGenDetails = colourOnly(failed);
}

void checkDivisions(Context& c) {
  std::string* names[10];
  for (int k = 0; k < 10; ++k) {
    names[k] = &c.at(line::divisionLine(k + 1));
    if (names[k]->empty()) *names[k] = "-";
  }
  bool duplicate = false;
  for (int a = 0; a < 10 && !duplicate; ++a)
    for (int b = a + 1; b < 10 && !duplicate; ++b)
      duplicate = *names[a] != "-" && *names[a] == *names[b];
  bool unused = false;
  if (duplicate)
    c.error(unused,
            "Duplicate Division names found - each Division in this promotion must have its own unique name.");
}

namespace {

// After a clean check: the promotion file and the championships file of the row
// the promotion was loaded from, each only when it exists on disk.
// Both files go as one change; inside a Save they join the Save's own change,
// so nothing is written before the Save's files can be.
void writeBack(Context& c) {
  const FedTableRow& entry = c.model.fedTable[*c.model.openPromotion.row];
  PackChange change(c.packFolder);
  bool fed = false, titles = false;
  if (const auto fedPath = findNoCase(c.packFolder, PackText(entry.ListOfFedFiles)))
    fed = change.take(saveLines(*fedPath, c.fed));
  const PromotionFiles files(c.packFolder, c.model.fedTable, entry.ListOfFedFiles);
  if (const auto titlesPath = files.findEntry(championshipsFileName(entry.FedBaseName())))
    titles = change.take(saveLines(*titlesPath, linesFromRecords(c.model.openPromotion.TitlesFile)));
  const Status committed = change.commit();
  // A file the change held may have moved on whatever the commit did; files
  // that already held these bytes were never touched, and stay as read.
  if (!change.files().empty()) {
    c.reads.forget(entry.ListOfFedFiles);
    c.reads.forget(championshipsFileName(entry.FedBaseName()));
  }
  if (const Status& s = committed; !s) {
    bool failed = false;
    // A pending change says what is written already and what follows.
    c.error(failed, change.made() ? change.failureReport() : s.error());
    if (!change.made()) return;
  }
  c.result.wroteFedFile = fed;
  c.result.wroteTitlesFile = titles;
}

void reportOrWrite(Context& c) {
  if (c.checks.FedErrors.empty()) writeBack(c);
  ErrorLogRequest& log = c.result.errorLog;
  if (!c.checks.FedErrors.empty()) {
    log.show = true;
    log.focus = true;
    log.text = promotionErrorsHeading(c.at(line::FedInitials)) + kCrLf + c.checks.FedErrors;
    log.button = "Next";
  } else if (!c.checks.WarningsFound.empty()) {
    log.show = true;
    log.text = std::string(kWarningsHeading) + kCrLf + c.checks.WarningsFound;
    log.button = "Close Window";
  }
}

}  // namespace
}  // namespace fedcheck

FedCheckResult FedFileCheck(PackModel& model, CheckState& checks, PromotionCheckReads* reads,
                            const std::vector<std::string>& readWarnings) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  using namespace fedcheck;
  FedCheckResult result;
  checks.FedErrors.clear();
  checks.WarningsFound.clear();
  OpenPromotion& open = model.openPromotion;
  // Write back goes by identity: without the row it was loaded from, a clean
  // check would pass without saving anything.
  if (!open.row || *open.row >= model.fedTable.size()) {
    CheckMessageLine(checks.FedErrors, noPromotionEntryMessage(open.PromEditing));
    result.errorLog = {true, promotionErrorsHeading(open.PromEditing) + kCrLf + checks.FedErrors,
                       "Close Window", true};
    return result;
  }
  const PackPath pack = model.packFolder();
  PromotionCheckReads ownReads;
  PromotionCheckReads& runReads = reads ? *reads : ownReads;
  // The pack's open finds its folders whatever their letter case; so must the check.
  Context c{model,
            checks,
            result,
            open.fedfile,
            open.PromEditing,
            pack,
            entryNoCase(pack, kImagesFolder),
            runReads.rosterIndex(model.roster),
            runReads};
  repairDoubledExtensions(c.imagesDir, pack, result.fileProblems);
  // A repair that failed lost nothing, but the user hears of it with the warnings.
  const auto addReadWarnings = [&] {
    for (const std::string& problem : result.fileProblems) CheckMessageLine(checks.WarningsFound, problem);
    for (const std::string& warning : readWarnings)
      if (!warning.empty()) CheckMessageLine(checks.WarningsFound, warning);
  };

  if (open.fedfile.size() != kPromotionFileLines) {
    // An empty file names no initials: the promotion's own name it.
    // Nor does a first line that holds the whole file (its lines ran together).
    std::string initials = open.fedfile.empty() ? open.PromEditing : open.fedfile.front();
    if (initials.find('\n') != std::string::npos) initials = model.fedTable[*open.row].ListOfFedFiles;
    CheckMessageLine(checks.FedErrors, "There is a problem with the number of lines in the .fed file for " +
                                           initials + ", preventing it from being edited.");
    addReadWarnings();
    result.errorLog = {true, promotionErrorsHeading(initials) + kCrLf + checks.FedErrors,
                       "Close Window", true};
    return result;
  }
  result.lineCountOk = true;
  checkGeneralDetails(c);
  checkWeeklyShows(c);
  checkBigShows(c);
  checkChampionships(c);
  checkAuthorityFigures(c);
  // The second stage.
  checkRelationships(c);
  checkPreGameFeuds(c);
  checkDivisions(c);
  addReadWarnings();
  reportOrWrite(c);
  return result;
}

}  // namespace editor
