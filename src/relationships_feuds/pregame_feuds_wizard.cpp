/*
 * Holds the logic behind the pre-game feuds wizard: the feud list's texts, the values for the date
 * and heat pickers, each chooser's wrestlers, the checks on the chosen participants, and storing
 * or deleting a feud. A draft has four wrestler slots, and a singles feud uses only slots 0 and 3.
 * acceptFeud checks a draft against the roster and the pack's start, computes length and
 * intensity, and then replaces a record or appends one. isPartialFeud marks the last record of a
 * list that is not whole; deleteFeud may remove it, but acceptFeud refuses to change it.
 */
#include "relationships_feuds/pregame_feuds_wizard.h"

#include <algorithm>
#include <unordered_set>

#include "common/text.h"
#include "common/start_year.h"
#include "pack/promotion_file.h"
#include "relationships_feuds/pregame_feuds_check.h"
#include "rules/team_names.h"

namespace editor {

namespace {

bool isSingles(const std::string& type) { return type == "Singles"; }

// For example, "A vs B (75%)".
std::string withHeat(const std::string& a, const std::string& b, const std::string& heat) {
  return a + " vs " + b + " (" + heat + "%)";
}

std::string singlesItem(const PreGameFeudRecord& f) {
  return withHeat(f.FeudParticipant1, f.FeudParticipant2, f.FeudHeat);
}

// Tag feuds are listed by their side names rather than by wrestler names.
std::string sidesItem(const PreGameFeudRecord& f) {
  return withHeat(f.FeudSideAName, f.FeudSideBName, f.FeudHeat);
}

template <class List>
bool contains(const List& items, std::string_view text) {
  return std::find(std::begin(items), std::end(items), text) != std::end(items);
}

// The wrestlers a feud of this type uses, in the order the checks name them.
std::vector<int> usedSlots(const std::string& type) {
  if (isSingles(type)) return {0, 3};
  return {0, 1, 2, 3};
}

bool unset(const std::string& slot) { return slot.empty() || slot == "-"; }

// Fed levels "1" to "6" map to thresholds 50 to 90. Any other text gives 0, so every average of 0
// or more reaches the top band.
int drawThreshold(std::string_view level) {
  static const char* const levels[] = {"1", "2", "3", "4", "5", "6"};
  static const int thresholds[] = {50, 60, 70, 80, 85, 90};
  for (int i = 0; i < 6; ++i)
    if (level == levels[i]) return thresholds[i];
  return 0;
}

// Order matters: slot 1 Face against slot 4 Heel gives 20, but Heel against Face gives 0.
int dispositionBonus(const std::string& first, const std::string& fourth) {
  if (first == "Face" && fourth == "Heel") return 20;
  if (first == "Face" && fourth == "Face") return 10;
  if (first == "Heel" && fourth == "Heel") return 4;
  return 0;
}

}  // namespace

std::string feudItem(const PreGameFeudRecord& feud) {
  return isSingles(feud.FeudType) ? singlesItem(feud) : sidesItem(feud);
}

std::vector<std::string> feudItems(const std::vector<PreGameFeudRecord>& feuds) {
  std::vector<std::string> items;
  items.reserve(feuds.size());
  for (const auto& f : feuds) items.push_back(feudItem(f));
  return items;
}

// Either text form matches and the last match wins, so two records with the same text resolve to
// the later one. The result is nullopt when nothing matches.
std::optional<std::size_t> findFeudByItem(const std::vector<PreGameFeudRecord>& feuds,
                                          std::string_view item) {
  std::optional<std::size_t> found;
  for (std::size_t k = 0; k < feuds.size(); ++k)
    if (singlesItem(feuds[k]) == item || sidesItem(feuds[k]) == item) found = k;
  return found;
}

std::vector<std::string> dayNumberItems() {
  std::vector<std::string> items;
  for (int d = 1; d <= 31; ++d) items.push_back(std::to_string(d));
  return items;
}

// The pickers offer the year before the start year and the start year itself.
std::array<std::string, 2> yearItems(std::string_view startYear) {
  const long long year = startYearForLists(startYear);
  return {std::to_string(year - 1), std::to_string(year)};
}

// Gives 50 for text that is not numeric or lies outside 0 to 100. Rounding is half to even, so
// "62.5" gives 62.
int storedHeat(std::string_view FeudHeat) {
  if (!IsNumericCheck(FeudHeat)) return 50;
  const double v = readNumber(FeudHeat);
  if (v < 0 || v > 100) return 50;
  return static_cast<int>(roundHalfEven(v));
}

// The pack's start date goes through DateComboClamp, and the starting heat matches storedHeat's
// fallback of 50.
FeudDraft newFeud(const PackIdentity& identity) {
  FeudDraft draft;
  draft.date = DateComboClamp(packStartDate(identity));
  draft.heat = 50;
  return draft;
}

// The gender comes from participant 1's roster row, with the last matching row winning and "Male"
// when none matches. The stored date is used only when every part is one the pickers offer;
// otherwise the pack's start date is used. Singles put participant 2 into slot 3 with "-" in slots
// 1 and 2.
FeudDraft loadFeud(const PreGameFeudRecord& feud, const std::vector<WrestlerRecord>& roster,
                   const PackIdentity& identity) {
  FeudDraft draft;
  draft.type = feud.FeudType;
  draft.gender = "Male";
  for (const auto& w : roster)
    if (w.NormalName == feud.FeudParticipant1) draft.gender = w.Gender;

  DateRegisters regs;
  FullDateToParts(regs, feud.FeudStartDate);
  const DateRegister& stored = regs.in;
  const bool onPickers = contains(kWeekdayNames, stored.day) && contains(dayNumberItems(), stored.num) &&
                         contains(kMonthNames, stored.month) &&
                         contains(yearItems(identity.DataPackStartYear), stored.year);
  draft.date = DateComboClamp(onPickers ? stored : packStartDate(identity));

  draft.heat = storedHeat(feud.FeudHeat);
  if (isSingles(feud.FeudType))
    draft.wrestlers = {feud.FeudParticipant1, "-", "-", feud.FeudParticipant2};
  else
    draft.wrestlers = {feud.FeudParticipant1, feud.FeudParticipant2, feud.FeudParticipant3,
                   feud.FeudParticipant4};
  return draft;
}

// Names in the four participant fields of every other feud are excluded, while the edited feud's
// own wrestlers stay on offer. The rest must be under contract to `prom`, of `gender` and not "R",
// and they are listed in roster order.
std::vector<std::string> participantOffer(const std::vector<WrestlerRecord>& roster,
                                          const std::string& prom, const std::string& gender,
                                          const std::vector<PreGameFeudRecord>& feuds,
                                          std::optional<std::size_t> edited) {
  std::unordered_set<std::string_view> taken;
  for (std::size_t k = 0; k < feuds.size(); ++k) {
    if (edited && *edited == k) continue;
    const auto& f = feuds[k];
    for (const std::string* p : {&f.FeudParticipant1, &f.FeudParticipant2, &f.FeudParticipant3,
                                 &f.FeudParticipant4})
      taken.insert(*p);
  }
  std::vector<std::string> offer;
  for (const auto& w : roster)
    if (w.ContractPromotion == prom && w.Gender == gender && w.RetirementStatus != "R" &&
        !taken.count(w.NormalName))
      offer.push_back(w.NormalName);
  return offer;
}

// kSelectWrestlerItem marks an empty chooser, and only chosen names count as duplicates. For
// example, a tag draft of A, A, select, B gets both the "more than one part" line and the "not all
// chosen" line.
std::vector<std::string> checkChosenParticipants(const std::string& type,
                                                 const std::array<std::string, 4>& chosen) {
  std::vector<std::string> messages;
  auto isChosen = [](const std::string& text) { return text != kSelectWrestlerItem; };
  const std::vector<int> used = usedSlots(type);
  if (isSingles(type)) {
    if (isChosen(chosen[0]) && chosen[0] == chosen[3]) messages.push_back("The wrestlers cannot be the same.");
  } else {
    bool twice = false;
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) twice = twice || (isChosen(chosen[a]) && chosen[a] == chosen[b]);
    if (twice) messages.push_back("A wrestler cannot be more than one part of this feud.");
  }
  if (std::any_of(used.begin(), used.end(), [&](int s) { return !isChosen(chosen[s]); }))
    messages.push_back("The wrestlers have not all been chosen.");
  return messages;
}

// Types other than the two known ones give nullopt.
std::optional<std::string> feudMatchup(const FeudDraft& d) {
  if (d.type == "Singles") return d.wrestlers[0] + " vs " + d.wrestlers[3];
  if (d.type == "Tag Team") return d.wrestlers[0] + "/" + d.wrestlers[1] + " vs " + d.wrestlers[2] + "/" + d.wrestlers[3];
  return std::nullopt;
}

std::string heatQuestion(const PackIdentity& identity) {
  return "How much heat does this feud have on " + HeadingDate(packStartDate(identity)) + "?";
}

// The roster is walked in order, and each slot matching a row adds its DrawValue with half-even
// rounding after every addition. Unmatched slots add nothing but still count in the divisor. For
// example, a male singles feud with draws 70 and 81 sums to 151 and averages 75.5, which rounds to
// 76. At level "3" (threshold 70) that scores 10 + 25, plus 20 for Face against Heel, plus 15, for
// 70; 30 days then leave 40. The result never drops below 7.
int FeudIntensity(const FeudDraft& draft, const std::vector<WrestlerRecord>& roster,
                  std::string_view FedLevel, int days) {
  const bool singles = isSingles(draft.type);
  // Slot 1 and slot 4 first: they also decide the disposition bonus.
  const std::vector<int> order = singles ? std::vector<int>{0, 3} : std::vector<int>{0, 3, 1, 2};
  double sum = 0;
  std::string first, fourth;
  for (const auto& w : roster) {
    for (int s : order) {
      if (draft.wrestlers[static_cast<std::size_t>(s)] != w.NormalName) continue;
      sum = roundHalfEven(sum + readNumber(w.DrawValue));
      if (s == 0) first = w.Disposition;
      if (s == 3) fourth = w.Disposition;
    }
  }
  const double average = roundHalfEven(sum / (singles ? 2 : 4));
  const int t = drawThreshold(FedLevel);
  int score = singles ? 10 : 0;
  if (average >= t)
    score += 25;
  else if (average >= t - 10)
    score += 13;
  else if (average >= t - 20)
    score += 8;
  else
    score += 4;
  score += dispositionBonus(first, fourth);
  score += draft.gender == "Male" ? 15 : 10;
  score -= days;
  return std::max(score, 7);
}

// Only the last record of a list that is not whole counts as partial.
bool isPartialFeud(const OpenPromotion& open, std::optional<std::size_t> edited) {
  return edited && !open.PGFeudsWhole && *edited + 1 == open.PGFeudsList.size();
}

std::string damagedFeudMessage(const std::string& feudsFileName) {
  return "The Pre-Game Feuds file " + feudsFileName +
         " is damaged: this feud is incomplete and cannot be changed. Delete it, or repair the file.";
}

// A partial feud is refused with a single message before any other check. Otherwise every problem
// is gathered, and any problem stores nothing. Because of that, *days is read only once it holds a
// value.
FeudAcceptance acceptFeud(PackModel& model, const FeudDraft& draft,
                          std::optional<std::size_t> edited, const std::string& feudsFileName) {
  FeudAcceptance result;
  OpenPromotion& open = model.openPromotion;
  if (isPartialFeud(open, edited)) {
    result.warnings.push_back(damagedFeudMessage(feudsFileName));
    return result;
  }
  auto& w = result.warnings;
  if (draft.type != "Tag Team" && !isSingles(draft.type))
    w.push_back("Feud Type is not valid, please click Back and re-select.");
  const std::optional<int> days = feudLengthDays(draft.date, packStartDate(model.identity));
  if (!days)
    w.push_back("The start date of the feud must be a valid date no more than 360 days before the start date of the Data Pack.");

  const std::vector<int> used = usedSlots(draft.type);
  std::array<bool, 4> found{};
  for (const auto& row : model.roster) {
    for (int s : used) {
      const std::string& slot = draft.wrestlers[static_cast<std::size_t>(s)];
      if (unset(slot) || slot != row.NormalName) continue;
      found[static_cast<std::size_t>(s)] = true;
      if (row.ContractPromotion != open.PromEditing) w.push_back(slot + " is not under contract to this promotion.");
    }
  }
  for (int s : used)
    if (!found[static_cast<std::size_t>(s)])
      w.push_back(draft.wrestlers[static_cast<std::size_t>(s)] +
                  " is in this feud but does not exist in the database. Please re-select the participants.");
  if (std::any_of(used.begin(), used.end(), [&](int s) { return unset(draft.wrestlers[static_cast<std::size_t>(s)]); }))
    w.push_back("This feud does not have all participants chosen.");
  if (!w.empty()) return result;

  const std::string level = fedLine(open.fedfile, fed_line::FedLevel);
  PreGameFeudRecord r;
  r.FeudType = draft.type;
  r.FeudLengthDays = std::to_string(*days);
  r.FeudStartDate = LongDate(draft.date);
  r.FeudIntensity = std::to_string(FeudIntensity(draft, model.roster, level, *days));
  r.FeudHeat = std::to_string(draft.heat);
  // Every record the wizard stores is set to "Hot".
  r.FeudHotCold = "Hot";
  const auto& s = draft.wrestlers;
  if (isSingles(draft.type)) {
    r.FeudParticipant1 = s[0];
    r.FeudParticipant2 = s[3];
    // Singles fill their unused participant and side fields with "-".
    r.FeudParticipant3 = r.FeudParticipant4 = r.FeudSideAName = r.FeudSideBName = "-";
  } else {
    const TeamNameRule teams(model.roster);
    r.FeudParticipant1 = s[0];
    r.FeudParticipant2 = s[1];
    r.FeudParticipant3 = s[2];
    r.FeudParticipant4 = s[3];
    r.FeudSideAName = teams.pair(s[0], s[1]);
    r.FeudSideBName = teams.pair(s[2], s[3]);
  }
  // An index past the end appends, just as a new feud does.
  if (edited && *edited < open.PGFeudsList.size())
    open.PGFeudsList[*edited] = std::move(r);
  else
    open.PGFeudsList.push_back(std::move(r));
  result.stored = true;
  return result;
}

void deleteFeud(OpenPromotion& open, std::size_t index) {
  if (index >= open.PGFeudsList.size()) return;
  // Removing the partial record leaves only whole records, so the list is marked whole again. An
  // out-of-range index is ignored.
  if (isPartialFeud(open, index)) open.PGFeudsWhole = true;
  open.PGFeudsList.erase(open.PGFeudsList.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string openFeudsFileName(const PackModel& model) {
  const auto& row = model.openPromotion.row;
  // Gives an empty name when no promotion row is open or the row lies outside the fed table.
  if (!row || *row >= model.fedTable.size()) return std::string();
  return preGameFeudsFileName(model.fedTable[*row].FedBaseName());
}

}  // namespace editor
