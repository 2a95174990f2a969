/*
 * Writes test packs: mainDataLines builds the main data lines, makeGameFolder the game folder, and
 * each PackBuilder method writes one file into the pack folder and returns the builder so calls
 * chain. The sample functions build records with fixed, in-range values and older file forms.
 * check turns a failed Status into a runtime_error, so a test stops at the first write that fails.
 */
#include "support/pack_builder.h"

#include <stdexcept>

#include "pack/main_data.h"
#include "common/paths.h"
#include "pack/alter_egos_file.h"
#include "pack/venues_file.h"
#include "promotions/promotion_create.h"
#include "pack/promotion_file.h"
#include "pack/promrel_file.h"
#include "pack/wrestlers_file.h"
#include "support/game_folder.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
// Throws with the writer's own error text.
void check(const Status& s) {
  if (!s) throw std::runtime_error(s.error());
}
// A SaveResult is judged by its status alone.
void check(const SaveResult& s) { check(s.status()); }
}  // namespace

// Every line starts as "-". Day, number, month and year then go into the four lines starting at
// GameStartDay, and each write is skipped when the list is too short, so a short list keeps only
// the parts of the date that fit.
Lines mainDataLines(std::size_t count, const std::string& packName) {
  Lines lines(count, "-");
  const Lines date{"Monday", "1", "January", "2024"};
  for (std::size_t i = 0; i < date.size(); ++i) {
    const std::size_t at = idx(maindata_line::GameStartDay) + i;
    if (at < count) lines[at] = date[i];
  }
  if (count > idx(maindata_line::MainDataPackName))
    lines[idx(maindata_line::MainDataPackName)] = packName;
  // The images path uses backslashes, for example "Data Packs\Test Pack\Images\".
  if (count > idx(maindata_line::ImagesFolder))
    lines[idx(maindata_line::ImagesFolder)] = "Data Packs\\" + packName + "\\Images\\";
  return lines;
}

// The folder is always dir/game, and its main data is named "Default" and written with CR LF line
// ends.
fs::path makeGameFolder(const fs::path& dir) {
  const fs::path game = dir / "game";
  fs::create_directories(game / "Data Packs");
  fs::create_directories(game / "Data");
  writeGameFile(game / "Data" / "maindata.qz1", mainDataLines(kMainDataLines, "Default"));
  return game;
}

// folder_ is declared before name_, so packDir reads packName before the move empties it. Swapping
// the two fields would build the folder from an empty name.
PackBuilder::PackBuilder(const fs::path& gameFolder, std::string packName)
    : folder_(packDir(gameFolder, PackText(packName))), name_(std::move(packName)) {
  fs::create_directories(folder_);
}

// The line count is filled through mainDataLines, using this builder's pack name.
PackBuilder& PackBuilder::mainData(std::size_t lineCount) {
  return mainData(mainDataLines(lineCount, name_));
}
PackBuilder& PackBuilder::mainData(const Lines& lines) {
  return file(kMainDataFileName, lines);
}
// The scenario file has three lines: the pack name, the description and the author.
PackBuilder& PackBuilder::scenario(const std::string& description, const std::string& author) {
  return file(kScenarioFileName, {name_, description, author});
}
// The roster goes through the editor's own wrestlers writer, and failure throws.
PackBuilder& PackBuilder::wrestlers(const std::vector<WrestlerRecord>& roster) {
  check(WrestlersFileWrite(folder_, roster));
  return *this;
}
PackBuilder& PackBuilder::promotion(const std::string& fileName, const Lines& fedfile) {
  return file(fileName, fedfile);
}
PackBuilder& PackBuilder::titles(const std::string& base, const std::vector<TitleRecord>& titles) {
  check(writeChampionshipsFile(folder_, base, titles));
  return *this;
}
PackBuilder& PackBuilder::feuds(const std::string& base,
                                const std::vector<PreGameFeudRecord>& feuds) {
  check(writePreGameFeudsFile(folder_, base, feuds));
  return *this;
}
PackBuilder& PackBuilder::promRels(const std::vector<PromRelRecord>& records) {
  check(writePromRelFile(folder_, records));
  return *this;
}
PackBuilder& PackBuilder::alterEgos(const Lines& lines) {
  check(writeAlterEgosFile(folder_, lines));
  return *this;
}
PackBuilder& PackBuilder::venues(const std::vector<VenueRecord>& venues) {
  check(writeVenuesFile(folder_, venues));
  return *this;
}
// Makes Images and the named subfolders below it.
PackBuilder& PackBuilder::imagesTree() {
  for (const char* sub : {"Recap", "Screens", "People", "Championships", "Graphics Packs"})
    fs::create_directories(folder_ / "Images" / sub);
  return *this;
}
// The parent folders are made first, so a nested relative path can be written.
PackBuilder& PackBuilder::file(const fs::path& relative, const Lines& lines) {
  fs::create_directories((folder_.disk() / relative).parent_path());
  check(saveLines(folder_.disk() / relative, lines));
  return *this;
}
// The bytes are written unchanged, with no line ends added, for tests that need exact file
// contents.
PackBuilder& PackBuilder::rawFile(const fs::path& relative, const std::string& bytes) {
  fs::create_directories((folder_.disk() / relative).parent_path());
  check(saveFile(folder_.disk() / relative, [&](std::ostream& out) { out << bytes; }));
  return *this;
}
PackBuilder& PackBuilder::subfolder(const fs::path& relative) {
  fs::create_directories(folder_.disk() / relative);
  return *this;
}

// A valid wrestler, as free agent, with a short name and a long name of its own.
WrestlerRecord sampleWrestler(const std::string& name) {
  WrestlerRecord w = validWrestler(name);
  // ShortName is the name up to its first space, so "Max Power" gives "Max". A name with no space,
  // such as "Hurt", is kept whole, because find returns npos.
  w.ShortName = name.substr(0, name.find(' '));
  w.ContractPromotion = "Free Agent";
  w.AbilityValue = "60";
  w.ContractExpiry = "Free Agent";
  w.IndieBookings = "No";
  w.CardRole = "2";
  w.RingStyleName = "Basic Wrestler";
  w.MoraleValue = "80";
  w.HardcoreValue = "40";
  w.CharismaValue = "55";
  w.LongName = name + " Long";
  return w;
}

// Names are numbered from 1, so count 3 gives "Wrestler 1" to "Wrestler 3".
std::vector<WrestlerRecord> sampleRoster(std::size_t count, const std::string& prefix) {
  std::vector<WrestlerRecord> roster;
  for (std::size_t i = 0; i < count; ++i)
    roster.push_back(sampleWrestler(prefix + " " + std::to_string(i + 1)));
  return roster;
}

// The country word is carried in the LongName slot, and the tags replace the sample's.
Lines legacyWrestlerLines(const std::string& name, const std::string& countryWord,
                          const std::string& tags) {
  WrestlerRecord w = sampleWrestler(name);
  w.WrestlerTags = tags;
  w.LongName = countryWord;
  Lines lines;
  appendRecordLines(w, lines);
  lines.erase(lines.begin() + 2);  // no picture line in the old form
  return lines;
}

// The training camp is "0" only at level "1". The house production value comes from the table
// below.
Lines samplePromotionLines(const std::string& initials, const std::string& level) {
  namespace L = fed_line;
  // A saved promotion: what "Create Promotion" starts from, then named and levelled.
  Lines f = NewPromotionTemplate();
  auto set = [&](int line, const std::string& v) { f[fedIdx(line)] = v; };
  set(L::FedInitials, initials);
  set(L::FedLongName, initials + " Wrestling");
  set(L::FedLevel, level);
  set(L::FedDescription, "A promotion.");
  set(L::FedBigShowPPVBuys, "1");
  set(L::FedTrainingCampLevel, level == "1" ? "0" : "1");
  set(L::FedSecondaryTVAttendancePercent, "60");
  const Lines houseByLevel{"1", "2", "3", "6", "8", "10"};
  // Only a one-character level picks from the table: "4" gives index 3, which is "6". Longer
  // levels, and digits outside 1 to 6, give "-".
  const int lv = level.size() == 1 ? level[0] - '0' : 0;
  set(L::FedHouseProdValues, lv >= 1 && lv <= 6 ? houseByLevel[static_cast<std::size_t>(lv - 1)]
                                                : "-");
  return f;
}

Lines samplePromotion271(const std::string& initials, const std::vector<std::string>& names) {
  const Lines now = samplePromotionLines(initials);
  Lines f(kPromotionFile271Lines, "");
  for (std::size_t i = 0; i < 85; ++i) f[i] = now[i];
  const std::size_t singles[] = {85, 100, 115, 130};
  const std::size_t tags[] = {145, 163, 181, 199};
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t b = singles[k];
    const std::string n = k < names.size() ? names[k] : "";
    const Lines block{n,      n + " Champion", "70",  "Male",        "Heavy",
                      "No",   "carried",       "All", "Champ " + n,  "30",
                      "None", "0",             "2",   "Monday 4th December 2023", "Champ " + n};
    for (std::size_t i = 0; i < block.size(); ++i) f[b + i] = block[i];
  }
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t b = tags[k];
    const std::string n = 4 + k < names.size() ? names[4 + k] : "";
    const Lines block{n,        n + " Champions", "Tag Team", "65",    "Female", "Light",
                      "Yes",    "carried",        "Brand 1",  "Team " + n, "A " + n, "B " + n,
                      "12",     "None",           "0",        "1",     "Friday 22nd December 2023",
                      "Team " + n};
    for (std::size_t i = 0; i < block.size(); ++i) f[b + i] = block[i];
  }
  // This runs after the blocks are written, so it replaces "carried" in that block alone.
  f[91] = "7";  // the first singles block's seventh line: kept in place
  for (std::size_t i = 217; i < 227; ++i) f[i] = "Auth " + std::to_string(i - 217);
  for (std::size_t i = 227; i < 233; ++i) f[i] = "Talk " + std::to_string(i - 227);
  f[233] = "UK";
  f[234] = "None";
  f[235] = "";
  f[236] = "";
  f[237] = "0";
  for (std::size_t i = 238; i < 254; ++i) f[i] = "Voice " + std::to_string(i - 238);
  for (std::size_t i = 254; i < 258; ++i) f[i] = "LM";
  for (std::size_t i = 258; i < 266; ++i) f[i] = "belt" + std::to_string(i - 258) + ".jpg";
  f[266] = "Owner";
  f[267] = "logo1.jpg";
  f[268] = "logo2.jpg";
  f[269] = "spare";
  f[270] = "spare";
  return f;
}

// Keeps the first kPromotionFile238Lines lines of the 271-line form and drops the rest.
Lines samplePromotion238(const std::string& initials, const std::vector<std::string>& names) {
  Lines f = samplePromotion271(initials, names);
  f.resize(kPromotionFile238Lines);
  return f;
}

// The values are positional, in field order: a vacant title with "No Record Yet".
TitleRecord sampleTitle(const std::string& owner, const std::string& name) {
  return {owner,      name,       name + " Champion", "70", "50", "All", "Vacant", "", "", "",
          "0",        "No Record Yet", "0", "0", "Monday 1st January 2024", "Vacant", "-",
          "<TYP=SING><GEN=A><WEI=A><TITLE>", "M", "-"};
}

// The values are positional, with a and b as the two named sides.
PreGameFeudRecord sampleFeud(const std::string& a, const std::string& b) {
  return {"Singles", "0", "Monday 1st January 2024", "30", "50", "Hot", a, b, "-", "-", "-", "-"};
}

// Side A gets type OWN and happiness 60; side B gets UMB and 90.
PromRelRecord samplePromRel(const std::string& a, const std::string& b) {
  PromRelRecord r;
  r.PromRelInitialsA = a;
  r.PromRelInitialsB = b;
  r.PromRelTypeA = "OWN";
  r.PromRelTypeB = "UMB";
  r.PromRelHappinessA = "60";
  r.PromRelHappinessB = "90";
  r.PromRelReservedLines = {"0", "0", "0", "-", "0", "-"};
  return r;
}

// The values are positional: the given name, then a fixed place, capacity and country.
VenueRecord sampleVenue(const std::string& name) {
  return {name, "Springfield, Ohio", "Springfield", "5000", "USA", "None"};
}

}  // namespace editor
