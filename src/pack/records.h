#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_file.h"

namespace editor {

// Each record kind lists its fields in file order, one line per field, so that
// reading and writing a record is one loop over kFields.

struct WrestlerRecord {
  std::string NormalName, ShortName, ProfilePicture, ContractPromotion, BrandAssignment, Gender,
      DrawValue, AbilityValue, WrestlerDescription, ContractExpiry, Wages, IndieBookings,
      WrestlerTags, OtherPromotions, CardRole, Disposition, FinishingMove, FinishingMoveType,
      TagTeamName, StableName, InjuryDays, StatusDetails, ConditionValue, ManagerName,
      RingStyleName, MoraleValue, RetirementStatus, MicSkillsValue, HardcoreValue, WeightClass,
      CharismaValue, LongName;
  // Not stored: the name the wrestler had when loaded, to carry renames.
  std::string OriginalName;
  static const std::array<std::string WrestlerRecord::*, 32> kFields;
};

struct TitleRecord {
  std::string TitleOwnerInitials, TitleName, TitleHolderName, TitleValue, TitleHiddenValue,
      TitleBrand, TitleChampionText, TitleChampion1, TitleChampion2, TitleChampion3,
      TitleReignDays, TitleRecordHolder, TitleRecordReignDays, TitleDefences, TitleWonDate,
      TitleHistoryText, TitleBriefcaseTarget, TitleTags, TitleCardLevel, TitleImage;
  static const std::array<std::string TitleRecord::*, 20> kFields;
};

struct PreGameFeudRecord {
  std::string FeudType, FeudLengthDays, FeudStartDate, FeudIntensity, FeudHeat, FeudHotCold,
      FeudParticipant1, FeudParticipant2, FeudParticipant3, FeudParticipant4, FeudSideAName,
      FeudSideBName;
  static const std::array<std::string PreGameFeudRecord::*, 12> kFields;
};

struct PromRelRecord {
  std::string PromRelInitialsA, PromRelInitialsB, PromRelTypeA, PromRelTypeB, PromRelHappinessA,
      PromRelHappinessB;
  std::array<std::string, 6> PromRelReservedLines;
  static constexpr std::size_t kLines = 12;
};

struct PreGameHistoryEntry {
  std::string HistoryTitleName, HistoryChangeDate, HistoryChampionText;
  static const std::array<std::string PreGameHistoryEntry::*, 3> kFields;
};

struct RecapScreen {
  std::string RecapImage, RecapTextPosition, RecapText;
  static const std::array<std::string RecapScreen::*, 3> kFields;
};

struct VenueRecord {
  std::string VenueName, VenueTownState, VenueTown, VenueCapacity, VenueArea, VenueExclusiveTo;
  static const std::array<std::string VenueRecord::*, 6> kFields;
};

template <class R>
constexpr std::size_t recordLines() {
  if constexpr (requires { R::kLines; })
    return R::kLines;
  else
    return R::kFields.size();
}

// Cuts lines into records. `complete` is false when the line count is not a
// whole multiple of the record size; the trailing partial record is then left
// out unless `padLast`, which keeps it with its missing fields empty.
template <class R>
struct RecordList {
  std::vector<R> records;
  bool complete = true;
};

template <class R>
R recordFromLines(const Lines& lines, std::size_t first);
template <class R>
void appendRecordLines(const R& record, Lines& out);

template <>
PromRelRecord recordFromLines<PromRelRecord>(const Lines& lines, std::size_t first);
template <>
void appendRecordLines<PromRelRecord>(const PromRelRecord& record, Lines& out);

template <class R>
RecordList<R> recordsFromLines(const Lines& lines, bool padLast = false) {
  constexpr std::size_t n = recordLines<R>();
  RecordList<R> list;
  list.complete = lines.size() % n == 0;
  const std::size_t whole = lines.size() / n;
  const std::size_t count = whole + ((!list.complete && padLast) ? 1 : 0);
  list.records.reserve(count);
  for (std::size_t k = 0; k < count; ++k) list.records.push_back(recordFromLines<R>(lines, k * n));
  return list;
}

// The line `f` of a record, in file order.
template <class R>
std::string& recordField(R& record, std::size_t f) {
  return record.*R::kFields[f];
}
template <>
std::string& recordField<PromRelRecord>(PromRelRecord& record, std::size_t f);

// recordsFromLines straight from a file's bytes, `lineCount` being their
// countLines: each line goes into its record as it is cut, so no list of
// lines stands beside the records, and the records are sized once.
template <class R>
RecordList<R> recordsFromBytes(std::string_view bytes, std::size_t lineCount, bool padLast = false) {
  constexpr std::size_t n = recordLines<R>();
  RecordList<R> list;
  list.complete = lineCount % n == 0;
  const std::size_t count = lineCount / n + ((!list.complete && padLast) ? 1 : 0);
  list.records.reserve(count);
  std::size_t field = 0;
  forEachLine(bytes, [&](std::string_view line) {
    if (field == 0) {
      if (list.records.size() == count) return;  // the cut record, left out
      list.records.emplace_back();
    }
    R& r = list.records.back();
    recordField(r, field).assign(line);
    if (++field == n) field = 0;
    if constexpr (requires(R& w) { w.OriginalName; })
      if (field == 1) r.OriginalName = r.NormalName;  // the name it was loaded with
  });
  return list;
}

template <class R>
Lines linesFromRecords(const std::vector<R>& records) {
  Lines out;
  out.reserve(records.size() * recordLines<R>());
  for (const auto& r : records) appendRecordLines(r, out);
  return out;
}

}  // namespace editor
