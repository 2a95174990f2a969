/*
 * The constructor writes a small pack through PackBuilder: main data, scenario, a raw wrestlers
 * file, the GPW promotion, its titles and a raw feuds file. load fills a PackModel and
 * OverviewStatus directly to match that pack, without running the editor's open code. bytes and
 * snapshot read files back so a test can compare the folder before and after an action.
 */
#include "support/key_details_pack.h"

#include "pack/main_data.h"
#include "common/text_file.h"
#include "lifecycle/pack_open.h"
#include "pack/promotion_file.h"
#include "pack/wrestlers_file.h"
#include "support/pack_builder.h"

namespace editor {

namespace fs = std::filesystem;

KeyDetailsPack::KeyDetailsPack(const fs::path& dir) {
  game = makeGameFolder(dir);
  PackBuilder pack(game, "Test Pack");
  folder = pack.folder();

  Lines maindata = mainDataLines(kMainDataLines, "Test Pack");
  maindata[idx(maindata_line::ExpectedViewersL6)] = "150000";
  maindata[idx(maindata_line::ExpectedViewersL5)] = "850000";
  maindata[idx(maindata_line::ExpectedViewersL4)] = "2000000";
  pack.mainData(maindata).scenario("A small pack", "Ann Author");

  WrestlerRecord hurt = sampleWrestler("Hurt");
  hurt.InjuryDays = "5";
  hurt.StatusDetails = "Sprained ankle";
  hurt.ConditionValue = "60";
  hurt.ContractExpiry = "June 2026";
  WrestlerRecord free = sampleWrestler("Free");
  free.ContractExpiry = "Free Agent";
  free.WrestlerTags = "<BASE=USA><DOB=12Jan2000>";
  // Removing the last two characters drops the final CR LF, so any rewrite that ends each line
  // would change the file's bytes.
  std::string wrestlers = joinLines(linesFromRecords(std::vector<WrestlerRecord>{hurt, free}));
  wrestlers.resize(wrestlers.size() - 2);
  pack.rawFile("wrestlers.qz1", wrestlers);

  Lines fed = samplePromotionLines("GPW");
  fed[fedIdx(fed_line::NextBigShowName)] = "Winter Brawl";
  fed[fedIdx(fed_line::NextBigShowLevel)] = "3";
  fed[fedIdx(fed_line::NextBigShowDate)] = "Saturday 20th January 2024";
  fed[fedIdx(fed_line::NextBigShowDaysAnnounced)] = "14";
  pack.promotion("GPW.fed", fed);

  TitleRecord held = sampleTitle("GPW", "World");
  // The chained assignment puts "Hurt" in the champion text, TitleChampion1 and the history.
  held.TitleChampionText = held.TitleChampion1 = held.TitleHistoryText = "Hurt";
  held.TitleReignDays = "31";
  held.TitleDefences = "2";
  held.TitleWonDate = "Friday 1st December 2023";
  // The second title is the sample as is, with its vacant champion.
  pack.titles("GPW", {held, sampleTitle("GPW", "Tag")});

  PreGameFeudRecord feud = sampleFeud("Hurt", "Free");
  feud.FeudLengthDays = "31";
  feud.FeudStartDate = "Friday 1st December 2023";
  // After one full feud record come three more lines, a type, a number and a date, which start a
  // second record that stops short.
  pack.rawFile("GPW-feuds.qz1",
               joinLines(linesFromRecords(std::vector<PreGameFeudRecord>{feud})) +
                   "Singles\r\n4\r\nMonday 1st January 2024\r\n");
}

// The model is cleared first, so nothing from an earlier load remains. Both files must be
// readable, because value() is taken without a fallback.
void KeyDetailsPack::load(PackModel& model, OverviewStatus& overview) const {
  model.clear();
  model.gameFolder = game;
  PackIdentity& id = model.identity;
  id = {"Test Pack", "A small pack", "Ann Author", "Monday", "1", "January", "2024"};
  model.maindata = readLines(file("maindata.qz1")).value();
  model.roster = readWrestlerRecords(readLines(file("wrestlers.qz1")).value());
  // There is one fed table row, for GPW.fed.
  model.fedTable = {{"GPW.fed", "GPW", "GPW", "4", "USA"}};
  overview.OverviewHeading = OverviewHeadingText(id, true);
  overview.KeyDetailsInfo = {"Complete", StatusColour::Green};
}

std::string KeyDetailsPack::bytes(const std::string& name) const {
  return readBytes(file(name)).value_or("<none>");
}

std::map<std::string, std::string> KeyDetailsPack::snapshot() const {
  std::map<std::string, std::string> files;
  // Only the pack folder's direct entries are listed, with subfolders given as "<folder>" and not
  // descended into.
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? bytes(entry.path().filename().string()) : "<folder>";
  return files;
}

}  // namespace editor
