// Every section's opening and checks over a pack whose main data start-date
// lines are any bytes: the first four lines of the input are the weekday, day
// number, month and year. Nothing may overflow, index out of range or hang, and
// each date picker's year list holds what it always holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "championships/championships_rules.h"
#include "common/check_state.h"
#include "common/date_service.h"
#include "pack/main_data.h"
#include "pack/pack_model.h"
#include "validation/fed_file_check.h"
#include "common/random.h"
#include "common/text_file.h"
#include "common/wrestler_rules.h"
#include "lifecycle/pack_open.h"
#include "pack_settings/key_details.h"
#include "pack_settings/start_date_move.h"
#include "pack_settings/tv_parameters.h"
#include "promotions/promotion_create.h"
#include "pack/promotion_file.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "relationships_feuds/pregame_feuds_wizard.h"
#include "roster/wrestler_handover.h"
#include "shows/big_shows.h"
#include "rules/promotion_check_result.h"
#include "validation/wrestlers_check.h"
#include "wrestler_editor/edit_box_dates.h"
#include "wrestler_editor/randomizer.h"
#include "wrestler_editor/wrestler_record.h"

namespace {

using namespace editor;

class MiddleRandom : public Random {
 public:
  double Rnd() override { return 0.5; }
};

WrestlerRecord wrestler(const std::string& name, const char* gender) {
  WrestlerRecord w;
  for (auto field : WrestlerRecord::kFields) w.*field = "50";
  w.NormalName = w.ShortName = w.LongName = name;
  w.Gender = gender;
  w.ContractPromotion = "ABC";
  w.BrandAssignment = "All";
  w.ContractExpiry = "March 2024";
  w.InjuryDays = "15";
  w.WrestlerTags = "<DOB=07Oct1980><DEB=2000>";
  w.RetirementStatus = "10";
  w.ProfilePicture = "None";
  return w;
}

void expectYears(const std::vector<std::string>& years, std::size_t size) {
  if (years.size() < size) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The checks walk dates day by day: a long input adds nothing but time.
  if (size > 256) return 0;
  const Lines lines = splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto part = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };

  PackModel model;
  model.gameFolder = "/nonexistent-editor-fuzz/game";
  PackIdentity& id = model.identity;
  id = {"Fuzz", "Desc", "Author", part(0), part(1), part(2), part(3)};
  model.maindata.assign(kMainDataLines, "0");
  model.maindata[idx(maindata_line::GameStartDay)] = id.DataPackStartDay;
  model.maindata[idx(maindata_line::GameStartNumber)] = id.DataPackStartNumber;
  model.maindata[idx(maindata_line::GameStartMonth)] = id.DataPackStartMonth;
  model.maindata[idx(maindata_line::GameStartYear)] = id.DataPackStartYear;
  model.roster = {wrestler("Ann", "Female"), wrestler("Bea", "Female"), wrestler("Cal", "Male")};
  model.fedTable = {{"abc.fed", "ABC", "ABC", "3", "USA"}};
  MiddleRandom random;

  // Key details, the overview and the parameters.
  const bool valid = StartDateCheck(id.DataPackStartDay, id.DataPackStartNumber,
                                    id.DataPackStartMonth, id.DataPackStartYear);
  OverviewHeadingText(id, valid);
  shownStartDate(id);
  storedStartDate(id);
  loadTvParameters(model.maindata);
  Pre2014RatingRule(model.maindata);

  // The wrestler editor: its date boxes, the randomizer, the record check.
  // Short counts: the longest walks thousands of days, which the unit tests cover.
  for (const char* injury : {"0", "15"}) {
    const StatusOpening status = StatusOpeningOf(injury, id);
    expectYears(status.years, 6);
    StatusDayCount(status.date, id);
  }
  expectYears(BirthOpeningOf("07Oct1980", id.DataPackStartYear).years, 86);
  expectYears(ContractOpeningOf("March 2024", id.DataPackStartYear).years, 5);
  RandomContractExpiry(id.DataPackStartYear, random);
  RandomizerChoices choices;
  choices.dateOfBirth = true;
  randomizerDraws(choices, {}, id, random);
  StartDateOfPack(id);
  EditedWrestler edited = PrepareNewWrestler({"All Wrestlers", "Free Agents", "ABC"}, id);
  edited.injury = "15";
  edited.DOBcode = "07Oct1980";
  CheckWrestlerRecord(edited, model, random);

  // The promotion: shows, championships, feuds and the whole check.
  OpenPromotion& open = model.openPromotion;
  open.fedfile = NewPromotionTemplate();
  open.fedfile[fedIdx(fed_line::FedInitials)] = "ABC";
  open.PromEditing = "ABC";
  open.row = 0;
  const DateRegister start = packStartDate(id);
  const std::vector<std::string> bigShowYears = bigShowYearList(start);
  expectYears(bigShowYears, 2);
  bigShowPickerDate("Bash", "Sunday 1st May 2022", start, bigShowYears);
  bigShowClearedDate(start, bigShowYears);
  expectYears(titles::titleChangeYears(id.DataPackStartYear), 11);
  TitleRecord title = titles::newTitleRecord("ABC");
  title.TitleName = "ABC Title";
  title.TitleChampionText = "Cal";
  title.TitleWonDate = "Sunday 1st May 2022";
  open.TitlesFile = {title, titles::interimRecord(title, "ABC", start)};
  yearItems(id.DataPackStartYear);
  heatQuestion(id);
  newFeud(id);
  const PreGameFeudRecord feud{"Singles", "0", "Sunday 1st May 2022", "20", "30", "Hot",
                               "Ann", "Bea", "-", "-", "-", "-"};
  loadFeud(feud, model.roster, id);
  open.PGFeudsList = {feud};
  CheckState checks;
  FedFileCheck(model, checks);
  CheckWrestlersFile(model, checks, random);
  return 0;
}
