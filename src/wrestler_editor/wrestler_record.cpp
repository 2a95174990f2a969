/*
 * Validates, converts and stores the wrestler editor's record, and reads promotion files for brand
 * and division data. RecordCheck runs every test in a fixed order and gathers one message per
 * failure. It also renews the contract expiry, clears a stale retirement year and aligns the
 * condition with the injury. WrestlerRecordOf and BuildWrestlerTags then turn the edited fields
 * into a roster record. The tag line keeps stored tags whose keys the editor does not write. Store
 * and delete go through editedEntry, which acts only while the opened roster slot still holds the
 * name the editor was opened with. The promotion helpers visit each on-disk file whose FedTable
 * row has the given initials.
 */
#include "wrestler_editor/wrestler_record.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "common/date_service.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "common/wrestler_rules.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

// Zero-based index into a promotion file's lines.
constexpr std::size_t kFedRosterSplitIndex = 8;  // line 9
// The ten division names start at this zero-based index.
constexpr std::size_t kFirstDivisionIndex = 134;  // line 135
constexpr std::size_t kDivisionCount = 10;

// The keys of the tags the editor writes itself.
constexpr std::array<std::string_view, 10> kKnownTagKeys{"BASE", "DOB", "ASN", "WEI", "HEI",
                                                         "DEB",  "BORN", "RET", "DIV", "CELEB"};

// The year is assumed to be the last four characters, for example "2025" from "March 2025".
// Shorter text is returned whole.
std::string lastFour(const std::string& s) { return s.size() > 4 ? s.substr(s.size() - 4) : s; }

bool fourDigits(const std::string& s) {
  return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool hasAngleBracket(const std::string& s) { return s.find_first_of("<>") != std::string::npos; }

// The expiry names a month before the pack's start month. Its month is the
// text before its last five characters; one that names none counts as 0.
bool expiresBeforeStart(const std::string& expiry, const PackIdentity& id) {
  // Example: "March 2025" has year 2025 and month text "March". It lies before the start when the
  // start year is 2026, or when the start year is 2025 and March's number is below the start
  // month's.
  const double year = readNumber(lastFour(expiry));
  const double startYear = readNumber(id.DataPackStartYear);
  const int month = expiry.size() >= 5 ? monthNumber(expiry.substr(0, expiry.size() - 5)) : 0;
  return year < startYear || (year == startYear && month < monthNumber(id.DataPackStartMonth));
}

void renewExpiry(EditedWrestler& e, const PackIdentity& id, Random& random) {
  // A free agent always gets "Free Agent" and "N/A". A contracted wrestler keeps his date unless
  // it reads "Free Agent" or lies before the pack's start; then a fresh one is drawn from
  // `random`.
  const bool freeAgent = e.PromotionComboChoice == kEditorFreeAgent;
  if (freeAgent) {
    e.ContractExpiryDate = "Free Agent";
  } else if (e.ContractExpiryDate == "Free Agent" || expiresBeforeStart(e.ContractExpiryDate, id)) {
    e.ContractExpiryDate = RandomContractExpiry(id.DataPackStartYear, random);
  }
  e.ContractExpires = freeAgent ? "N/A" : "Expires " + e.ContractExpiryDate;
}

void matchCondition(EditedWrestler& e) {
  // Any positive injury forces "Inj". Only an injury of exactly "0" restores an "Inj" condition,
  // to 85. Other injury text leaves the condition as it is.
  if (readNumber(e.injury) > 0 && e.ConditionTxt != "Inj") e.ConditionTxt = "Inj";
  else if (e.injury == "0" && e.ConditionTxt == "Inj") e.ConditionTxt = "85";
  // The condition box stays disabled while it shows "Inj".
  e.ConditionTxtEnabled = e.ConditionTxt != "Inj";
}

class RecordCheck {
 public:
  // The start year is read once and shared by the debut and retirement tests.
  RecordCheck(EditedWrestler& e, const PackModel& model, Random& random)
      : e_(e), model_(model), random_(random), startYear_(readNumber(model.identity.DataPackStartYear)) {}

  // The messages appear in this call order. Every test runs even after a failure, so all problems
  // are reported together.
  std::string run() {
    names();
    finisher();
    stat(e_.DrawTxt, "Draw");
    stat(e_.AbilityTxt, "Ability");
    stat(e_.MicSkillsTxt, "Mic Skills");
    stat(e_.HardcoreTxt, "Hardcore");
    stat(e_.CharismaTxt, "Charisma");
    if (e_.TagTeam.starts_with('#')) fail("Tag Team name cannot start with #.");
    if (e_.Stable.starts_with('#')) fail("Stable name cannot start with #.");
    // This reads ConditionTxt as it stands, before matchCondition near the end may change it.
    if (e_.ConditionTxt != "Inj" && !numberInRange(e_.ConditionTxt, 1, 100))
      fail("Condition Value must be a number between 1 and 100.");
    if (!numberInRange(e_.MoraleTxt, 1, 100)) fail("Morale Value must be a number between 1 and 100.");
    // This runs in the middle of the checks, so the expiry is renewed whether or not the record
    // passes.
    renewExpiry(e_, model_.identity, random_);
    manager();
    if (readNumber(e_.injury) > 0 && e_.status.empty())
      fail("Status cannot be blank when wrestler is set as unavailable.");
    if (!isRingStyle(e_.RingStyle)) fail("The entered Ring Style is not valid.");
    birthDate();
    measure(e_.WeightStat, "Weight", 50, 850);
    measure(e_.HeightStat, "Height", 30, 270);
    debut();
    retirement();
    matchCondition(e_);
    // Our own: typed text never makes or breaks a tag, and "Other..." is no promotion.
    if (hasAngleBracket(e_.AKAText)) fail("AKA cannot contain < or >.");
    if (hasAngleBracket(e_.BornText)) fail("Birthplace cannot contain < or >.");
    if (e_.PromotionComboChoice == kEditorOtherPromotion)
      fail("Contract promotion \"Other...\" is not a promotion: choose one, or Free Agent.");
    return errors_;
  }

 private:
  // Each message starts on its own line after a "\r\n- " prefix, so an empty result means no
  // failure.
  void fail(const std::string& message) { errors_ += "\r\n- " + message; }

  void names() {
    const std::string& name = e_.NormalNameTxt;
    // A wrestler with no model index is new.
    const bool isNew = !e_.modelIndex;
    if (!name.empty() && (isNew || name != e_.WrestlerEditing))
      for (const WrestlerRecord& w : model_.roster)
        if (w.NormalName == name) fail("This Normal Name already exists for a different wrestler.");
    if (name.empty()) fail("Normal Name cannot be blank.");
    if (isPlaceholderName(name) || trim(name) == kNewWrestlerEditing) fail("Normal Name is not valid.");
    if (e_.ShortNameTxt.empty()) fail("Short Name cannot be blank.");
    const std::string shortName = toLower(trim(e_.ShortNameTxt));
    if (shortName == "no" || shortName == "none" || shortName == "-") fail("Short Name is not valid.");
    if (e_.LongNameTxt.empty()) fail("Long Name cannot be blank.");
    if (isPlaceholderName(e_.LongNameTxt)) fail("Long Name is not valid.");
  }

  void finisher() {
    if (e_.FinisherName.empty()) fail("Finisher Name cannot be blank.");
    // The test is case-insensitive and needs the space: "The Claw" fails, but "Theory" passes.
    if (toLower(e_.FinisherName).starts_with("the ")) fail("Finisher Name cannot start with 'the'.");
    // Only the lowercase letters p, s and t are accepted.
    if (e_.finishertype != "p" && e_.finishertype != "s" && e_.finishertype != "t")
      fail("Finisher Type is not valid.");
    if (e_.WrestlerDesc.empty()) fail("Wrestler Description cannot be blank.");
  }

  void stat(const std::string& text, const char* label) {
    if (!numberInRange(text, 1, 99)) fail(std::string(label) + " Value must be a number between 1 and 99.");
  }

  // The text "None" means no manager. Any other value must equal the normal name of some roster
  // entry.
  void manager() {
    if (e_.Valet == "None") return;
    const bool found = std::any_of(model_.roster.begin(), model_.roster.end(), [&](const WrestlerRecord& w) {
      return w.NormalName != "None" && w.NormalName == e_.Valet;
    });
    if (!found) fail("The named Manager does not exist in this Data Pack.");
  }

  void birthDate() {
    const std::string& code = e_.DOBcode;
    // An empty date of birth is allowed and skips the age test. An invalid one stops before the
    // age is computed.
    if (code.empty()) return;
    if (!birthDateValid(code)) {
      fail("Date of Birth not valid.");
      return;
    }
    const PackIdentity& id = model_.identity;
    const int age = CalcAndShowAge2(code, id.DataPackStartNumber, id.DataPackStartMonth, id.DataPackStartYear);
    // The age is counted at the pack's start date, and 15 and 100 are both accepted.
    if (age < 15 || age > 100) fail("Age is not within the range 15 - 100.");
  }

  void measure(const std::string& value, const std::string& label, int lo, int hi) {
    // An empty weight or height is allowed. Bounds are inclusive, so for weight 50 and 850 both
    // pass.
    if (value.empty()) return;
    if (!IsNumericCheck(value)) {
      fail(label + " is not a numeric value.");
      return;
    }
    const double n = readNumber(value);
    if (n < lo || n > hi)
      fail(label + " is not in the valid range " + std::to_string(lo) + " - " + std::to_string(hi) + ".");
  }

  double birthYear() const { return readNumber(lastFour(e_.DOBcode)); }

  void debut() {
    const std::string& year = e_.DebutLabel;
    // "Unknown" skips every debut test, and BuildWrestlerTags then writes no DEB tag.
    if (year == "Unknown") return;
    const double value = readNumber(year);
    if (year.size() != 4 || !IsNumericCheck(year))
      fail("Year of In-Ring Debut is not a valid 4-digit number.");
    else if (value > startYear_)
      fail("Year of In-Ring Debut is later than the start year of the Data Pack.");
    else if (value < startYear_ - 120)
      fail("Year of In-Ring Debut invalid in relation to Data Pack start year.");
    else if (!e_.DOBcode.empty() && value < birthYear() + 12)
      fail("Year of In-Ring Debut invalid in relation to wrestler's age.");
  }

  void retirement() {
    // Anything other than "R" clears the year, so no RET tag is written for a wrestler who is not
    // retired.
    if (e_.RetireStat != "R") {
      e_.RetireYear.clear();
      return;
    }
    const double value = readNumber(e_.RetireYear);
    // Example: with start year 2024 and a 1990 birth year, a retirement year must fall between
    // 2006 and 2024.
    if (e_.RetireYear.empty())
      fail("No year of retirement entered.");
    else if (!fourDigits(e_.RetireYear))
      fail("Retirement year is not a valid 4-digit number.");
    else if (value > startYear_)
      fail("Retirement year is later than the Data Pack start year.");
    else if (!e_.DOBcode.empty() && value < birthYear() + 16)
      fail("Retirement year invalid in relation to wrestler's age.");
  }

  EditedWrestler& e_;
  const PackModel& model_;
  Random& random_;
  const double startYear_;
  std::string errors_;
};

// BaseUSA and any value outside the switch both fall through to the USA tag.
const char* baseTag(BaseChoice base) {
  switch (base) {
    case BaseChoice::BaseUK: return "<BASE=UK>";
    case BaseChoice::BaseJapan: return "<BASE=JAP>";
    case BaseChoice::BaseOther: return "<BASE=OTH>";
    case BaseChoice::BaseUSA: break;
  }
  return "<BASE=USA>";
}

// Expects a whole "<...>" token. "<WEI=250>" gives "WEI", and "<CELEB>", which has no "=", gives
// "CELEB".
std::string tagKey(std::string_view token) {
  const std::string_view inner = token.substr(1, token.size() - 2);
  return std::string(inner.substr(0, inner.find('=')));
}

// Whole "<...>" tokens with no "<" inside, in order; stray text goes.
std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = line.find('<');
  while (at != std::string::npos) {
    const std::size_t close = line.find('>', at);
    // A "<" with no ">" after it ends the scan, and the rest of the line is dropped.
    if (close == std::string::npos) break;
    // A "<" before the closing ">" restarts the token there. In "a<b<C=1>x" only "<C=1>" is kept.
    const std::size_t inner = line.find('<', at + 1);
    if (inner != std::string::npos && inner < close) {
      at = inner;
      continue;
    }
    out.push_back(line.substr(at, close - at + 1));
    at = line.find('<', close);
  }
  return out;
}

// A caption of "None" is stored as "no"; any other caption is stored unchanged.
std::string noForNone(const std::string& caption) { return caption == "None" ? "no" : caption; }

std::optional<Lines> promotionFile(const PackPath& packFolder, const FedTableRow& row) {
  // The file named by the row is looked up in the pack folder without regard to case. A file that
  // is not found gives nullopt.
  const std::optional<PackPath> path = findNoCase(packFolder, PackText(row.ListOfFedFiles));
  if (!path) return std::nullopt;
  return readLines(*path);
}

template <typename Visit>
void forEachPromotionFile(const PackModel& model, const std::string& initials, Visit visit) {
  const PackPath packFolder = model.packFolder();
  // More than one FedTable row may carry the same initials. Each row whose file is found is
  // visited, in table order.
  for (const FedTableRow& row : model.fedTable) {
    if (row.ListOfFedInitials != initials) continue;
    if (std::optional<Lines> lines = promotionFile(packFolder, row)) visit(*lines);
  }
}

std::vector<std::string> divisionLines(const Lines& lines) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kDivisionCount; ++i) {
    const std::size_t at = kFirstDivisionIndex + i;
    // A file too short for a division line gets "-" in its place, so there are always ten names.
    names.push_back(at < lines.size() ? lines[at] : "-");
  }
  return names;
}

}  // namespace

std::string CheckWrestlerRecord(EditedWrestler& e, const PackModel& model, Random& random) {
  return RecordCheck(e, model, random).run();
}

std::string BuildWrestlerTags(const EditedWrestler& e, const std::string& storedLine) {
  // The BASE tag always comes first; the other editor tags follow in a fixed order.
  std::string line = baseTag(e.base);
  const auto add = [&line](const char* key, const std::string& value) {
    // An empty field writes no tag at all.
    if (!value.empty()) line += std::string("<") + key + "=" + value + ">";
  };
  add("DOB", e.DOBcode);
  add("ASN", e.AKAText);
  add("WEI", e.WeightStat);
  add("HEI", e.HeightStat);
  if (e.DebutLabel != "Unknown") add("DEB", e.DebutLabel);
  add("BORN", e.BornText);
  add("RET", e.RetireYear);
  add("DIV", e.DivStat);
  // The attributes text is appended as is, not wrapped in a tag.
  line += e.AttributesStat;
  for (const std::string& token : tokens(storedLine)) {
    const std::string key = tagKey(token);
    // Stored tokens with an editor-known key are dropped, because the editor rewrites those from
    // its fields. A cleared field therefore loses its tag. Example: a stored line
    // "<BASE=UK><XYZ=1>" contributes only "<XYZ=1>".
    if (std::find(kKnownTagKeys.begin(), kKnownTagKeys.end(), key) == kKnownTagKeys.end()) line += token;
  }
  return line;
}

WrestlerRecord WrestlerRecordOf(const EditedWrestler& e, const std::string& storedLine) {
  WrestlerRecord w;
  w.NormalName = e.NormalNameTxt;
  w.ShortName = e.ShortNameTxt;
  w.ProfilePicture = e.ProfilePicFilename;
  w.ContractPromotion = e.PromotionComboChoice;
  // When the brand choice is hidden the record gets "All". When it is shown but unset, it defaults
  // to "Brand 1".
  w.BrandAssignment = "All";
  if (e.brandVisible) {
    const BrandChoice brand = e.brand.value_or(BrandChoice::Brand1);
    w.BrandAssignment = brand == BrandChoice::Brand1 ? "Brand 1" : brand == BrandChoice::Brand2 ? "Brand 2" : "All";
  }
  // Any gender other than MaleLabel is stored as "Female".
  w.Gender = e.gender == GenderChoice::MaleLabel ? "Male" : "Female";
  w.DrawValue = trim(e.DrawTxt);
  w.AbilityValue = trim(e.AbilityTxt);
  w.WrestlerDescription = e.WrestlerDesc;
  w.ContractExpiry = e.ContractExpiryDate;
  w.Wages = "1000";
  w.IndieBookings = "Yes";
  // When the choice is hidden the record gets "Yes". When it is shown but unset, it gets "No".
  if (e.indieVisible) w.IndieBookings = e.indie.value_or(IndieChoice::IndieNo) == IndieChoice::IndieYes ? "Yes" : "No";
  w.WrestlerTags = BuildWrestlerTags(e, storedLine);
  w.OtherPromotions = e.multiproms;
  // When the card role is hidden the record gets "2". When it is shown but unset, it gets Upper,
  // stored as "3".
  w.CardRole = "2";
  if (e.cardRoleVisible) {
    switch (e.cardRole.value_or(CardRoleChoice::UpperLabel)) {
      case CardRoleChoice::LowerLabel: w.CardRole = "1"; break;
      case CardRoleChoice::MidLabel: w.CardRole = "2"; break;
      case CardRoleChoice::UpperLabel: w.CardRole = "3"; break;
      case CardRoleChoice::NWLabel: w.CardRole = "0"; break;
    }
  }
  w.Disposition = e.disposition == DispositionChoice::FaceLabel ? "Face" : "Heel";
  w.FinishingMove = e.FinisherName;
  w.FinishingMoveType = e.finishertype;
  w.TagTeamName = noForNone(e.TagTeam);
  w.StableName = noForNone(e.Stable);
  w.InjuryDays = e.injury;
  w.StatusDetails = e.status;
  w.ConditionValue = trim(e.ConditionTxt);
  w.ManagerName = noForNone(e.Valet);
  w.RingStyleName = e.RingStyle;
  w.MoraleValue = trim(e.MoraleTxt);
  w.RetirementStatus = e.RetireStat;
  w.MicSkillsValue = trim(e.MicSkillsTxt);
  w.HardcoreValue = trim(e.HardcoreTxt);
  w.WeightClass = e.weightClass == WeightClassChoice::LightLabel ? "Light" : "Heavy";
  w.CharismaValue = trim(e.CharismaTxt);
  w.LongName = e.LongNameTxt;
  return w;
}

namespace {
// The roster entry the editor was opened for, when it still holds that wrestler.
WrestlerRecord* editedEntry(const EditedWrestler& e, PackModel& model) {
  // This guards against a stale index after the roster has changed: the slot must exist and still
  // carry the opened name.
  if (!e.modelIndex || *e.modelIndex >= model.roster.size()) return nullptr;
  WrestlerRecord& w = model.roster[*e.modelIndex];
  return w.NormalName == e.WrestlerEditing ? &w : nullptr;
}
}  // namespace

StoreResult StoreWrestlerRecord(const EditedWrestler& e, PackModel& model) {
  if (!e.modelIndex) {
    // A new wrestler has no stored tags to keep, and his original name starts out as his normal
    // name.
    WrestlerRecord w = WrestlerRecordOf(e, "");
    w.OriginalName = w.NormalName;
    model.roster.push_back(std::move(w));
    return StoreResult::Appended;
  }
  WrestlerRecord* entry = editedEntry(e, model);
  if (!entry) return StoreResult::Gone;
  // The entry's own tags are passed in so that foreign tokens survive, and the first original name
  // is kept.
  WrestlerRecord w = WrestlerRecordOf(e, entry->WrestlerTags);
  w.OriginalName = entry->OriginalName;
  *entry = std::move(w);
  return StoreResult::Stored;
}

bool DeleteEditedWrestler(const EditedWrestler& e, PackModel& model) {
  if (!editedEntry(e, model)) return false;
  // editedEntry returned non-null, which guarantees that modelIndex is set and in range.
  model.roster.erase(model.roster.begin() + static_cast<std::ptrdiff_t>(*e.modelIndex));
  return true;
}

bool RosterSplitTest(const PackModel& model, const std::string& initials) {
  bool split = false;
  forEachPromotionFile(model, initials, [&split](const Lines& lines) {
    // Only the exact text "Yes" counts. A matching file that is too short counts as "No".
    if (lines.size() > kFedRosterSplitIndex && lines[kFedRosterSplitIndex] == "Yes") split = true;
  });
  return split;
}

std::vector<std::vector<std::string>> PromotionDivisionLines(const PackModel& model,
                                                             const std::string& initials) {
  std::vector<std::vector<std::string>> files;
  forEachPromotionFile(model, initials, [&files](const Lines& lines) { files.push_back(divisionLines(lines)); });
  return files;
}

std::vector<std::string> PromotionDivisionNames(const PackModel& model, const std::string& initials) {
  auto files = PromotionDivisionLines(model, initials);
  // Only the last matching file's names are returned; earlier ones are ignored.
  return files.empty() ? std::vector<std::string>{} : std::move(files.back());
}

bool PromotionHasDivisions(const PackModel& model, const std::string& initials) {
  for (const std::vector<std::string>& names : PromotionDivisionLines(model, initials))
    for (const std::string& name : names)
      if (name != "-") return true;
  return false;
}

}  // namespace editor
