/*
 * Defines, for each record kind, the table of its fields in file order, and reads or writes one
 * record through that table. `recordFromLines` fills a record from the line list starting at a
 * given index, and `appendRecordLines` appends its fields in the same order, so a record written
 * and read back lands in the same fields. `PromRelRecord` has no table, only six named fields and
 * six reserved lines, so it has its own reader, writer and field accessor. The explicit
 * instantiations at the end make the generic reader and writer available to other files for the
 * six table-driven kinds.
 */
#include "pack/records.h"

#include <type_traits>

namespace editor {

// `F` yields a pointer to a member, so each table entry names which field a line goes into.
// Reordering entries changes which line fills which field on both read and write.
#define F(R, name) &R::name
// The 32 entries are the 32 lines of one wrestler record. `OriginalName` is not listed, so it is
// never read from or written to a file.
const std::array<std::string WrestlerRecord::*, 32> WrestlerRecord::kFields = {
    F(WrestlerRecord, NormalName), F(WrestlerRecord, ShortName),
    F(WrestlerRecord, ProfilePicture), F(WrestlerRecord, ContractPromotion),
    F(WrestlerRecord, BrandAssignment), F(WrestlerRecord, Gender),
    F(WrestlerRecord, DrawValue), F(WrestlerRecord, AbilityValue),
    F(WrestlerRecord, WrestlerDescription), F(WrestlerRecord, ContractExpiry),
    F(WrestlerRecord, Wages), F(WrestlerRecord, IndieBookings),
    F(WrestlerRecord, WrestlerTags), F(WrestlerRecord, OtherPromotions),
    F(WrestlerRecord, CardRole), F(WrestlerRecord, Disposition),
    F(WrestlerRecord, FinishingMove), F(WrestlerRecord, FinishingMoveType),
    F(WrestlerRecord, TagTeamName), F(WrestlerRecord, StableName),
    F(WrestlerRecord, InjuryDays), F(WrestlerRecord, StatusDetails),
    F(WrestlerRecord, ConditionValue), F(WrestlerRecord, ManagerName),
    F(WrestlerRecord, RingStyleName), F(WrestlerRecord, MoraleValue),
    F(WrestlerRecord, RetirementStatus), F(WrestlerRecord, MicSkillsValue),
    F(WrestlerRecord, HardcoreValue), F(WrestlerRecord, WeightClass),
    F(WrestlerRecord, CharismaValue), F(WrestlerRecord, LongName)};

const std::array<std::string TitleRecord::*, 20> TitleRecord::kFields = {
    F(TitleRecord, TitleOwnerInitials), F(TitleRecord, TitleName),
    F(TitleRecord, TitleHolderName), F(TitleRecord, TitleValue),
    F(TitleRecord, TitleHiddenValue), F(TitleRecord, TitleBrand),
    F(TitleRecord, TitleChampionText), F(TitleRecord, TitleChampion1),
    F(TitleRecord, TitleChampion2), F(TitleRecord, TitleChampion3),
    F(TitleRecord, TitleReignDays), F(TitleRecord, TitleRecordHolder),
    F(TitleRecord, TitleRecordReignDays), F(TitleRecord, TitleDefences),
    F(TitleRecord, TitleWonDate), F(TitleRecord, TitleHistoryText),
    F(TitleRecord, TitleBriefcaseTarget), F(TitleRecord, TitleTags),
    F(TitleRecord, TitleCardLevel), F(TitleRecord, TitleImage)};

const std::array<std::string PreGameFeudRecord::*, 12> PreGameFeudRecord::kFields = {
    F(PreGameFeudRecord, FeudType), F(PreGameFeudRecord, FeudLengthDays),
    F(PreGameFeudRecord, FeudStartDate), F(PreGameFeudRecord, FeudIntensity),
    F(PreGameFeudRecord, FeudHeat), F(PreGameFeudRecord, FeudHotCold),
    F(PreGameFeudRecord, FeudParticipant1), F(PreGameFeudRecord, FeudParticipant2),
    F(PreGameFeudRecord, FeudParticipant3), F(PreGameFeudRecord, FeudParticipant4),
    F(PreGameFeudRecord, FeudSideAName), F(PreGameFeudRecord, FeudSideBName)};

const std::array<std::string PreGameHistoryEntry::*, 3> PreGameHistoryEntry::kFields = {
    F(PreGameHistoryEntry, HistoryTitleName), F(PreGameHistoryEntry, HistoryChangeDate),
    F(PreGameHistoryEntry, HistoryChampionText)};

const std::array<std::string RecapScreen::*, 3> RecapScreen::kFields = {
    F(RecapScreen, RecapImage), F(RecapScreen, RecapTextPosition), F(RecapScreen, RecapText)};

const std::array<std::string VenueRecord::*, 6> VenueRecord::kFields = {
    F(VenueRecord, VenueName), F(VenueRecord, VenueTownState), F(VenueRecord, VenueTown),
    F(VenueRecord, VenueCapacity), F(VenueRecord, VenueArea), F(VenueRecord, VenueExclusiveTo)};
#undef F

namespace {
const std::string& lineAt(const Lines& lines, std::size_t i) {
  static const std::string empty;
  return i < lines.size() ? lines[i] : empty;
}
}  // namespace

template <class R>
R recordFromLines(const Lines& lines, std::size_t first) {
  R r;
  for (std::size_t f = 0; f < R::kFields.size(); ++f) r.*R::kFields[f] = lineAt(lines, first + f);
  // Keeps the name the wrestler was loaded with, so a later rename can still be matched to it.
  if constexpr (std::is_same_v<R, WrestlerRecord>) r.OriginalName = r.NormalName;
  return r;
}

template <class R>
void appendRecordLines(const R& record, Lines& out) {
  for (auto field : R::kFields) out.push_back(record.*field);
}

// The six named lines come first, then the reserved lines at `first + 6` onward, giving the 12
// lines of `kLines`. Missing lines are empty here too.
template <>
PromRelRecord recordFromLines<PromRelRecord>(const Lines& lines, std::size_t first) {
  PromRelRecord r;
  r.PromRelInitialsA = lineAt(lines, first);
  r.PromRelInitialsB = lineAt(lines, first + 1);
  r.PromRelTypeA = lineAt(lines, first + 2);
  r.PromRelTypeB = lineAt(lines, first + 3);
  r.PromRelHappinessA = lineAt(lines, first + 4);
  r.PromRelHappinessB = lineAt(lines, first + 5);
  for (std::size_t k = 0; k < r.PromRelReservedLines.size(); ++k)
    r.PromRelReservedLines[k] = lineAt(lines, first + 6 + k);
  return r;
}

// Maps a file-order line number to a field of a `PromRelRecord` without a member table.
template <>
std::string& recordField<PromRelRecord>(PromRelRecord& r, std::size_t f) {
  std::string* const named[] = {&r.PromRelInitialsA, &r.PromRelInitialsB, &r.PromRelTypeA,
                                &r.PromRelTypeB,     &r.PromRelHappinessA, &r.PromRelHappinessB};
  // Numbers 0 to 5 pick a named field; higher numbers go to the reserved lines. Example: f = 8
  // gives `PromRelReservedLines[2]`.
  return f < std::size(named) ? *named[f] : r.PromRelReservedLines[f - std::size(named)];
}

template <>
void appendRecordLines<PromRelRecord>(const PromRelRecord& r, Lines& out) {
  // The named fields and then the reserved lines, in the same order the reader takes them, so the
  // 12 lines round-trip.
  out.insert(out.end(), {r.PromRelInitialsA, r.PromRelInitialsB, r.PromRelTypeA, r.PromRelTypeB,
                         r.PromRelHappinessA, r.PromRelHappinessB});
  out.insert(out.end(), r.PromRelReservedLines.begin(), r.PromRelReservedLines.end());
}

// The generic bodies exist only in this file, so each table-driven kind that other files read or
// write needs its lines here. `PromRelRecord` uses the specializations instead.
template WrestlerRecord recordFromLines<WrestlerRecord>(const Lines&, std::size_t);
template TitleRecord recordFromLines<TitleRecord>(const Lines&, std::size_t);
template PreGameFeudRecord recordFromLines<PreGameFeudRecord>(const Lines&, std::size_t);
template PreGameHistoryEntry recordFromLines<PreGameHistoryEntry>(const Lines&, std::size_t);
template RecapScreen recordFromLines<RecapScreen>(const Lines&, std::size_t);
template VenueRecord recordFromLines<VenueRecord>(const Lines&, std::size_t);
template void appendRecordLines<WrestlerRecord>(const WrestlerRecord&, Lines&);
template void appendRecordLines<TitleRecord>(const TitleRecord&, Lines&);
template void appendRecordLines<PreGameFeudRecord>(const PreGameFeudRecord&, Lines&);
template void appendRecordLines<PreGameHistoryEntry>(const PreGameHistoryEntry&, Lines&);
template void appendRecordLines<RecapScreen>(const RecapScreen&, Lines&);
template void appendRecordLines<VenueRecord>(const VenueRecord&, Lines&);

}  // namespace editor
