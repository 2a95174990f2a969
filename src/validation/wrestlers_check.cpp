/*
 * Validates and repairs every wrestler record in the pack model in one pass, in roster order.
 * Values are trimmed and recased in place, errors and warnings go into CheckState, and any error
 * makes the check fail. Team and stable members are tallied during the pass, and undersized groups
 * are reset to "no" only at the end. The overload that takes renames holds back managers named by
 * the rename map, then gives them their new names if the check passes or their pre-check names if
 * it fails. When the check fails it also restores every wrestler's untrimmed Normal Name.
 * CheckWrestlersForStore plans those renames first and stops early on a conflict.
 */
#include "validation/wrestlers_check.h"
#include "common/file_gate.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/date_service.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/wrestler_rules.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr auto npos = std::string::npos;

bool contains(std::string_view s, std::string_view part) { return s.find(part) != npos; }

// The comparison is case-sensitive, so ".BMP" does not count as ".bmp".
bool endsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// "no" is the one form of "no team", "no stable" and "no manager".
void normaliseNo(std::string& value) {
  // "NONE", "none", "No" and "" all become "no". A value already equal to "no" is left unchanged.
  if (value == "No" || value.empty() || (value.size() == 4 && toLower(value) == "none")) value = "no";
}

// Only a whole-value, case-sensitive match is replaced, so "Brand 1 " or "BRAND 1" are left as
// they are.
void replaceExact(std::string& value, std::string_view from, const char* to) {
  if (value == from) value = to;
}

// The text after the first `key` up to the first ">" after it, or to the end of
// the line when the tag is not closed. False when the key is absent.
bool tagText(const std::string& tags, std::string_view key, std::string& value) {
  // For example, with tags "<WEI=220><HEI=190>" and key "<WEI=", the value is "220".
  const auto start = tags.find(key);
  if (start == npos) return false;
  const auto from = start + key.size();
  const auto end = tags.find('>', from);
  value = tags.substr(from, end == npos ? npos : end - from);
  return true;
}

// One of the four base country tags anywhere in the tags, found in one pass.
bool hasBaseCountry(std::string_view tags) {
  constexpr std::string_view key = "<BASE=";
  // Every occurrence is tried, so "<BASE=XYZ><BASE=UK>" passes on its second tag.
  for (auto at = tags.find(key); at != npos; at = tags.find(key, at + 1)) {
    const std::string_view rest = tags.substr(at + key.size());
    if (rest.starts_with("UK>") || rest.starts_with("USA>") || rest.starts_with("JAP>") ||
        rest.starts_with("OTH>"))
      return true;
  }
  return false;
}

// Strings of four characters or fewer are returned whole.
std::string lastFour(const std::string& s) { return s.size() > 4 ? s.substr(s.size() - 4) : s; }

// The pack's "People" pictures, listed once per check and only when a wrestler
// names a picture. The game ignores letter case in file names, accented
// letters included; names are compared as the pack's Windows-1252 texts.
class PictureFolder {
 public:
  explicit PictureFolder(PackPath dir) : dir_(std::move(dir)) {}

  bool has(const std::string& name) {
    // Names that are not bare are rejected before the folder is ever listed.
    if (!isBareName(name)) return false;
    if (!listed_) list();
    // An exact match is tried first, then a match that ignores case.
    return exact_.count(name) != 0 || lowered_.count(toLower(name)) != 0;
  }

 private:
  void list() {
    listed_ = true;
    for (ListedName& file : listPackFiles(dir_)) {
      auto& name = file.text;
      if (!name) continue;  // no pack text can name it
      lowered_.insert(toLower(*name));
      exact_.insert(std::move(*name));
    }
  }

  PackPath dir_;
  bool listed_ = false;
  std::unordered_set<std::string> exact_, lowered_;
};

// Names in the order first met, with their member counts.
class Tally {
 public:
  // The name maps to its position in entries_. For example, counting "A", "B", "A" gives
  // [("A",2),("B",1)].
  void count(const std::string& name) {
    auto [it, fresh] = index_.try_emplace(name, entries_.size());
    if (fresh)
      entries_.emplace_back(name, 1);
    else
      ++entries_[it->second].second;
  }
  const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }

 private:
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<std::pair<std::string, int>> entries_;
};

struct RingStyleFix {
  const char* lower;
  const char* fixed;
};
// The lookup key is the lowercased style. Four spellings all map to "Non-Worker".
constexpr std::array<RingStyleFix, 12> kRingStyleFixes{{
    {"basic wrestler", "Basic Wrestler"},
    {"big man", "Big Man"},
    {"cruiserweight", "Cruiserweight"},
    {"hardcore", "Hardcore"},
    {"high flyer", "High Flyer"},
    {"old heavyweight", "Old Heavyweight"},
    {"powerful", "Powerful"},
    {"technical", "Technical"},
    {"non-worker", "Non-Worker"},
    {"non worker", "Non-Worker"},
    {"non-wrestler", "Non-Worker"},
    {"non wrestler", "Non-Worker"},
}};
class WrestlersCheck {
 public:
  // The People folder is found without regard to case under the pack's images folder. The start
  // year and month bound contract, debut and retirement dates.
  WrestlersCheck(PackModel& model, CheckState& checks, Random& random)
      : model_(model),
        checks_(checks),
        random_(random),
        pictures_(entryNoCase(entryNoCase(model.packFolder(), kImagesFolder), "People")),
        startYear_(readNumber(model.identity.DataPackStartYear)),
        startMonth_(monthNumber(model.identity.DataPackStartMonth)) {
    // Managers are found among the names as they stand once trimmed, so the
    // result does not depend on where the manager stands in the roster.
    names_.reserve(model.roster.size());
    for (const auto& w : model.roster) names_.insert(trim(w.NormalName));
  }

  // Every wrestler is checked before sizePass, so team and stable counts cover the whole roster.
  bool run() {
    for (auto& w : model_.roster) checkWrestler(w);
    sizePass();
    return ok_;
  }

 private:
  // Only errors clear ok_, so warnings never make the check fail.
  void error(const std::string& message) {
    CheckMessageLine(checks_.ErrorsFound, message);
    ok_ = false;
  }
  void warning(const std::string& message) { CheckMessageLine(checks_.WarningsFound, message); }

  // Order matters here. checkContract turns "None" and empty team or stable names into "no" before
  // they are counted below.
  void checkWrestler(WrestlerRecord& w) {
    checkNames(w);
    checkPicture(w);
    checkContract(w);
    checkValues(w);
    checkStyle(w);
    checkTags(w);
    if (w.TagTeamName != "no") teams_.count(w.TagTeamName);
    if (w.StableName != "no") stables_.count(w.StableName);
  }

  // `name` refers to the record, so after the trim below the messages show the trimmed name.
  void checkNames(WrestlerRecord& w) {
    const std::string& name = w.NormalName;
    if (isPlaceholderName(name)) error("Wrestler name " + name + " is not a valid Normal Name.");
    if (isPlaceholderName(w.ShortName)) {
      warning("Non-valid Short Name (" + name + ") - Used normal name instead.");
      w.ShortName = name;
    }
    // A long name of blanks only is as good as none: it would be written empty.
    if (isPlaceholderName(w.LongName) || w.LongName.find_first_not_of(' ') == npos) {
      warning("Non-valid Long Name (" + name + ") - Used normal name instead.");
      w.LongName = name;
    }
    trimInPlace(w.NormalName);
    if (w.NormalName.empty()) error("Wrestlers data contains a blank Normal Name.");
    trimInPlace(w.ShortName);
    // A short name that trims to empty takes the already trimmed Normal Name.
    if (w.ShortName.empty()) {
      w.ShortName = w.NormalName;
      warning("Short name missing (" + w.NormalName + ") - Used normal name instead.");
    }
  }

  void checkPicture(WrestlerRecord& w) {
    auto& pic = w.ProfilePicture;
    // This runs before trimming, so "none" is recased only when it stands alone.
    if (pic == "none" || pic.empty()) pic = "None";
    trimInPlace(pic);
    if (pic != "None" && !endsWith(pic, ".bmp") && !endsWith(pic, ".gif") &&
        !endsWith(pic, ".jpg")) {
      warning("Profile Picture not valid (" + w.NormalName + ") - changed to None.");
      pic = "None";
    }
    // The folder is searched only for names that passed the extension test.
    if (pic != "None" && !pictures_.has(pic)) {
      warning("Profile Picture image file not found (" + w.NormalName + ") - changed to None.");
      pic = "None";
    }
  }

  // The text must be a month name, a space and four characters, with that name found by looking up
  // the month table. With a start of year 2024 and month 6, month 5 of 2024 fails, month 6 of 2024
  // passes and any month of 2025 passes.
  bool expiryValid(const std::string& expiry) const {
    int month = 0;
    std::size_t nameLength = 0;
    for (int m = 1; m <= 12 && month == 0; ++m) {
      const std::string_view monthName = kMonthNames[m - 1];
      if (expiry.size() > monthName.size() && expiry.compare(0, monthName.size(), monthName) == 0 &&
          expiry[monthName.size()] == ' ') {
        month = m;
        nameLength = monthName.size();
      }
    }
    // The extra 5 is the space plus a four-character year.
    if (month == 0 || expiry.size() != nameLength + 5) return false;
    const double year = readNumber(expiry.substr(expiry.size() - 4));
    if (year < startYear_) return false;
    return !(year == startYear_ && month < startMonth_);
  }

  void checkContract(WrestlerRecord& w) {
    const std::string& name = w.NormalName;
    replaceExact(w.ContractPromotion, "free agent", "Free Agent");
    trimInPlace(w.ContractPromotion);
    const bool freeAgent = w.ContractPromotion == "Free Agent";

    trimInPlace(w.BrandAssignment);
    replaceExact(w.BrandAssignment, "brand 1", "Brand 1");
    replaceExact(w.BrandAssignment, "brand 2", "Brand 2");
    replaceExact(w.BrandAssignment, "all", "All");
    if (w.BrandAssignment != "All" && w.BrandAssignment != "Brand 2" &&
        w.BrandAssignment != "Brand 1")
      error("Brand for " + name + " is not valid.");

    trimInPlace(w.Gender);
    replaceExact(w.Gender, "male", "Male");
    replaceExact(w.Gender, "female", "Female");
    if (w.Gender != "Female" && w.Gender != "Male") error("Gender for " + name + " is not valid.");

    trimInPlace(w.DrawValue);
    // The out-of-range edges 0 and 100 are nudged to 1 and 99 before the range test.
    replaceExact(w.DrawValue, "0", "1");
    replaceExact(w.DrawValue, "100", "99");
    if (!numberInRange(w.DrawValue, 1, 99))
      error("Draw Value for " + name + " is not a number 1-99.");

    replaceExact(w.AbilityValue, "0", "1");
    replaceExact(w.AbilityValue, "100", "99");
    trimInPlace(w.AbilityValue);
    if (!numberInRange(w.AbilityValue, 1, 99))
      error("Ability Value for " + name + " is not a number 1-99.");

    if (w.WrestlerDescription.empty()) error("Description for " + name + " is blank.");

    // An invalid expiry on a contracted wrestler is replaced silently with a random date. Free
    // agents always read "Free Agent".
    if (!freeAgent && !expiryValid(w.ContractExpiry))
      w.ContractExpiry = RandomContractExpiry(model_.identity.DataPackStartYear, random_);
    if (freeAgent) w.ContractExpiry = "Free Agent";

    replaceExact(w.IndieBookings, "yes", "Yes");
    replaceExact(w.IndieBookings, "no", "No");
    trimInPlace(w.IndieBookings);
    if (w.IndieBookings != "No" && w.IndieBookings != "Yes")
      error("Indie Bookings stat for " + name + " is not valid.");

    if (!hasBaseCountry(w.WrestlerTags)) error("Base Country for " + name + " is not valid.");

    auto& others = w.OtherPromotions;
    trimInPlace(others);
    replaceExact(others, "none", "None");
    // Each ", " becomes ",", so "ABC, DEF" becomes "ABC,DEF". The loop skips the space that
    // follows each comma.
    if (contains(others, ", ")) {
      std::string joined;
      joined.reserve(others.size());
      for (std::size_t i = 0; i < others.size(); ++i) {
        joined += others[i];
        if (others[i] == ',' && i + 1 < others.size() && others[i + 1] == ' ') ++i;
      }
      others = std::move(joined);
    }

    trimInPlace(w.CardRole);
    // A free agent passes with any role value.
    if (w.CardRole != "0" && w.CardRole != "1" && w.CardRole != "2" && w.CardRole != "3" &&
        !freeAgent)
      error("Role for " + name + " is not valid.");

    trimInPlace(w.Disposition);
    replaceExact(w.Disposition, "face", "Face");
    replaceExact(w.Disposition, "heel", "Heel");
    if (w.Disposition != "Heel" && w.Disposition != "Face")
      error("Disposition for " + name + " is not valid.");

    trimInPlace(w.FinishingMove);
    // A leading "the " in any case is dropped once, so "The Drop" becomes "Drop".
    if (toLower(std::string_view(w.FinishingMove).substr(0, 4)) == "the ") w.FinishingMove.erase(0, 4);
    if (w.FinishingMove.empty()) error("Finisher Name for " + name + " is not valid.");

    auto& type = w.FinishingMoveType;
    trimInPlace(type);
    replaceExact(type, "P", "p");
    replaceExact(type, "S", "s");
    replaceExact(type, "T", "t");
    if (type != "t" && type != "s" && type != "p")
      error("Finisher Type for " + name + " is not valid.");

    trimInPlace(w.TagTeamName);
    trimInPlace(w.StableName);
    normaliseNo(w.TagTeamName);
    normaliseNo(w.StableName);
  }

  void checkValues(WrestlerRecord& w) {
    const std::string& name = w.NormalName;
    trimInPlace(w.InjuryDays);
    // Negative or non-numeric days become "0".
    if (readNumber(w.InjuryDays) < 0 || !IsNumericCheck(w.InjuryDays)) w.InjuryDays = "0";
    // Days without status details are reset to "0". Zero days with details lose the details.
    if (w.InjuryDays != "0" && w.StatusDetails.empty()) w.InjuryDays = "0";
    if (w.InjuryDays == "0" && !w.StatusDetails.empty()) w.StatusDetails.clear();
    // An injured wrestler shows "Inj" and skips the condition range test. For example, "14" days
    // with details gives a condition of "Inj".
    if (!(readNumber(w.InjuryDays) > 0)) {
      trimInPlace(w.ConditionValue);
      if (!numberInRange(w.ConditionValue, 1, 100))
        error("Condition Value for " + name + " is not a number 1-100.");
    } else if (w.ConditionValue != "Inj") {
      w.ConditionValue = "Inj";
    }

    trimInPlace(w.ManagerName);
    normaliseNo(w.ManagerName);
    // names_ holds every roster name as trimmed at construction, so a manager placed later in the
    // roster is still found.
    if (w.ManagerName != "no" && names_.count(w.ManagerName) == 0)
      error("Manager for " + name + " does not exist in this Data Pack.");
  }

  void attribute(std::string& value, const char* label, const std::string& name) {
    trimInPlace(value);
    // As with draw and ability, 0 and 100 are moved inside 1–99 before the range test.
    replaceExact(value, "0", "1");
    replaceExact(value, "100", "99");
    if (!numberInRange(value, 1, 99))
      error(std::string(label) + " Value for " + name + " is not a number 1-99.");
  }

  void checkStyle(WrestlerRecord& w) {
    const std::string& name = w.NormalName;
    trimInPlace(w.RingStyleName);
    const std::string lowered = toLower(w.RingStyleName);
    // A style not listed in the table is kept as written and then has to pass isRingStyle.
    for (const auto& fix : kRingStyleFixes) {
      if (lowered == fix.lower) {
        w.RingStyleName = fix.fixed;
        break;
      }
    }
    if (!isRingStyle(w.RingStyleName))
      error("Ring Style for " + name + " is not valid.");

    trimInPlace(w.MoraleValue);
    // Only 0 is nudged, because morale may be 100.
    replaceExact(w.MoraleValue, "0", "1");
    if (!numberInRange(w.MoraleValue, 1, 100))
      error("Morale Value for " + name + " is not a number 1-100.");

    auto& retire = w.RetirementStatus;
    trimInPlace(retire);
    replaceExact(retire, "r", "R");
    replaceExact(retire, "d", "D");
    // Apart from "R" and "D", the value must be a number greater than 0 and no more than 40.
    if (retire != "R" && retire != "D") {
      const double n = readNumber(retire);
      if (!IsNumericCheck(retire) || n <= 0 || n > 40)
        error("Retire stat for " + name + " is not valid.");
    }

    attribute(w.MicSkillsValue, "Mic Skills", name);
    attribute(w.HardcoreValue, "Hardcore", name);
    trimInPlace(w.WeightClass);
    replaceExact(w.WeightClass, "light", "Light");
    replaceExact(w.WeightClass, "heavy", "Heavy");
    if (w.WeightClass != "Heavy" && w.WeightClass != "Light")
      error("Weight Class for " + name + " is not valid.");
    attribute(w.CharismaValue, "Charisma", name);

    trimInPlace(w.LongName);
    // checkNames replaced a long name made only of spaces, so an empty value here comes only from
    // other whitespace being trimmed away.
    if (w.LongName.empty()) error("Wrestlers data contains a blank Long Name for " + name + ".");

    if (w.TagTeamName.starts_with('#'))
      error("Tag Team name for " + name + " begins with # - this is not allowed.");
    if (w.StableName.starts_with('#'))
      error("Stable name for " + name + " begins with # - this is not allowed.");
  }

  // Weight or height: numeric and within its range when given.
  void measure(const std::string& tags, std::string_view key, const char* label, int lo, int hi,
               const std::string& name) {
    std::string value;
    // A tag that is missing, or present but empty, is not checked.
    if (!tagText(tags, key, value) || value.empty()) return;
    if (!IsNumericCheck(value)) {
      error(std::string(label) + " for " + name + " is not a numeric value.");
      return;
    }
    const double n = readNumber(value);
    if (n < lo || n > hi)
      error(std::string(label) + " for " + name + " is not in the valid range " +
            std::to_string(lo) + " - " + std::to_string(hi) + ".");
  }

  void checkTags(WrestlerRecord& w) {
    const std::string& name = w.NormalName;
    const std::string& tags = w.WrestlerTags;

    std::string birth;
    // The nine characters after "<DOB=" are taken as the birth date, and the year is read from
    // their last four.
    if (const auto at = tags.find("<DOB="); at != npos) birth = tags.substr(at + 5, 9);
    const double birthYear = readNumber(lastFour(birth));
    if (!birth.empty()) {
      if (!birthDateValid(birth)) {
        error("Date of Birth for " + name + " not valid.");
      } else {
        const int age =
            CalcAndShowAge2(birth, model_.identity.DataPackStartNumber,
                            model_.identity.DataPackStartMonth, model_.identity.DataPackStartYear);
        // The age is worked out against the pack's start day, month and year.
        if (age < 15 || age > 100)
          error("Age of " + name + " is not within the range 15 - 100.");
      }
    }

    measure(tags, "<WEI=", "Weight", 50, 850, name);
    measure(tags, "<HEI=", "Height", 30, 270, name);

    std::string debut;
    if (tagText(tags, "<DEB=", debut) && !debut.empty()) {
      const std::string prefix = "Year of In-Ring Debut for " + name;
      const double year = readNumber(debut);
      // Only the first test that fails is reported. With a start year of 2024, a debut in 1900
      // fails the 1904 floor. A birth year of 1990 needs a debut of 2002 or later.
      if (!IsNumericCheck(debut) || debut.size() != 4)
        error(prefix + " is not a valid 4-digit number.");
      else if (year > startYear_)
        error(prefix + " is later than the start year of the Data Pack.");
      else if (year < startYear_ - 120)
        error(prefix + " invalid in relation to Data Pack start year.");
      else if (!birth.empty() && year < birthYear + 12)
        error(prefix + " invalid in relation to wrestler's age.");
    }

    std::string retired;
    const bool hasRetirement = tagText(tags, "<RET=", retired);
    // Any <RET= tag, even an empty one, sets the status to "R".
    if (hasRetirement && w.RetirementStatus != "R") w.RetirementStatus = "R";
    if (hasRetirement && !retired.empty()) {
      const std::string prefix = "Retirement year for " + name;
      // The year must be exactly four ASCII digits, a stricter test than the one used for the
      // debut.
      const bool fourDigits = retired.size() == 4 && std::all_of(retired.begin(), retired.end(),
                                                                 [](char c) {
                                                                   return c >= '0' && c <= '9';
                                                                 });
      const double year = readNumber(retired);
      if (!fourDigits)
        error(prefix + " is not a valid 4-digit number.");
      else if (year > startYear_)
        error(prefix + " is later than the Data Pack start year.");
      else if (!birth.empty() && year < birthYear + 16)
        error(prefix + " invalid in relation to wrestler's age.");
    }
  }

  // Teams of one and stables of fewer than three are dissolved, after every
  // other line of the pass.
  void sizePass() {
    std::unordered_set<std::string> smallTeams, smallStables;
    for (const auto& [team, members] : teams_.entries()) {
      if (members >= 2) continue;
      warning("Tag Team " + team + " consists of less than 2 wrestlers - changed to None.");
      smallTeams.insert(team);
    }
    for (const auto& [stable, members] : stables_.entries()) {
      if (members >= 3) continue;
      warning("Stable " + stable + " consists of less than 3 wrestlers - changed to None.");
      smallStables.insert(stable);
    }
    // When no group is undersized, the roster is not walked a second time.
    if (smallTeams.empty() && smallStables.empty()) return;
    for (auto& w : model_.roster) {
      // Each matched member is reset to "no". For example, a team counted once loses its only
      // member's team name.
      if (smallTeams.count(w.TagTeamName)) w.TagTeamName = "no";
      if (smallStables.count(w.StableName)) w.StableName = "no";
    }
  }

  PackModel& model_;
  CheckState& checks_;
  Random& random_;
  PictureFolder pictures_;
  const double startYear_;
  const int startMonth_;
  std::unordered_set<std::string> names_;
  Tally teams_, stables_;
  bool ok_ = true;
};

}  // namespace

bool CheckWrestlersFile(PackModel& model, CheckState& checks, Random& random) {
  return WrestlersCheck(model, checks, random).run();
}

bool CheckWrestlersFile(PackModel& model, CheckState& checks, Random& random,
                        const RenameMap& renames) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  // Held by index, so the check's own repairs cannot move him.
  std::vector<std::pair<std::size_t, std::string>> held;
  // A check that stops on errors stores nothing: the names it trimmed go
  // back, and a held manager takes his wrestler's name as it was before the
  // check, so the roster keeps naming wrestlers as the pack's files do.
  std::vector<std::string> names;
  names.reserve(model.roster.size());
  // untrimmed maps each renamed wrestler's OriginalName to their Normal Name as it stood before
  // the check.
  RenameMap untrimmed;
  for (const WrestlerRecord& w : model.roster) {
    names.push_back(w.NormalName);
    if (renames.count(w.OriginalName)) untrimmed.emplace(w.OriginalName, w.NormalName);
  }
  // While the check runs, managers named by a rename key read "no", so the manager existence test
  // does not flag their old name.
  if (!renames.empty()) {
    for (std::size_t j = 0; j < model.roster.size(); ++j) {
      std::string& manager = model.roster[j].ManagerName;
      if (const auto it = renames.find(manager); it != renames.end()) {
        held.emplace_back(j, manager);
        manager = "no";
      }
    }
  }
  const bool ok = CheckWrestlersFile(model, checks, random);
  // Success gives held managers their new names. Failure gives them the wrestler's untrimmed
  // pre-check name.
  const RenameMap& given = ok ? renames : untrimmed;
  for (auto& [j, old] : held)
    if (j < model.roster.size())
      if (const auto it = given.find(old); it != given.end()) model.roster[j].ManagerName = it->second;
  // The names are restored only if the roster size is unchanged, since they are matched up by
  // index.
  if (!ok && names.size() == model.roster.size())
    for (std::size_t j = 0; j < names.size(); ++j) model.roster[j].NormalName = std::move(names[j]);
  return ok;
}

std::optional<RenameMap> CheckWrestlersForStore(PackModel& model, CheckState& checks,
                                                Random& random) {
  // A conflict in the plan stops the store with one error, before any wrestler is checked or
  // changed.
  RenamePlan plan = planStoredRenames(model.roster);
  if (plan.conflict) {
    CheckMessageLine(checks.ErrorsFound, renameConflictMessage(*plan.conflict));
    return std::nullopt;
  }
  if (!CheckWrestlersFile(model, checks, random, plan.renames)) return std::nullopt;
  // The renames are returned only when the whole check passed.
  return std::move(plan.renames);
}

}  // namespace editor
