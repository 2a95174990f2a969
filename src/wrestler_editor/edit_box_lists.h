#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "pack/records.h"
#include "roster/wrestler_handover.h"

namespace editor {

// What the edit box's lists offer. Lists come back unsorted: the box's sorted
// lists put them in their own order.

inline constexpr const char* kNoneEntry = "-- None --";
inline constexpr const char* kAddNewEntry = "-- Add New --";
inline constexpr const char* kNoImageEntry = "-- No Image --";

// "Manager": "-- None --" and every NormalName but `WrestlerEditing` (equal
// names kept); with `thisPromotion`, only wrestlers contracted to it.
std::vector<std::string> ManagerList(const std::vector<WrestlerRecord>& roster,
                                     const std::string& WrestlerEditing,
                                     const std::string* thisPromotion);
// The entry to select for the Valet caption: the caption when the list holds
// it, else "-- None --". The caption itself is never changed by opening.
std::string ManagerChoice(const std::vector<std::string>& list, const std::string& valet);

enum class GroupKind { TagTeam, Stable };

// "Tag Team" / "Stable": "-- None --", "-- Add New --", each distinct stored
// name but "no" (of wrestlers contracted to `thisPromotion` when given), and
// the current caption when it is not "None" and not yet listed.
std::vector<std::string> GroupList(const std::vector<WrestlerRecord>& roster, GroupKind kind,
                                   const std::string* thisPromotion,
                                   const std::string& currentCaption);
// The entry to select: "-- None --" for the caption "None", else the caption.
std::string GroupChoice(const std::string& currentCaption);
// "Members: A, B ... and more": at most ten names, then " and more" once an
// eleventh member is found. The edited wrestler (NormalName `WrestlerEditing`)
// counts with `currentCaption` in place of his stored group.
std::string MembersLine(const std::vector<WrestlerRecord>& roster, GroupKind kind,
                        const std::string& group, const std::string& WrestlerEditing,
                        const std::string& currentCaption, const std::string* thisPromotion);

// "Promotions They Work In": SELECTED from `multiproms`, AVAILABLE every
// FedTable initials that is neither selected nor the contract promotion.
struct WorkInLists {
  std::vector<std::string> available, selected;
};
// Why the box cannot take the line, or nothing.
std::optional<std::string> WorkInLineProblem(const std::string& multiproms);
// The parts of the line; nothing for a line WorkInLineProblem refuses.
std::vector<std::string> SplitMultiproms(const std::string& multiproms);
WorkInLists WorkInListsOf(const std::string& multiproms, const FedTable& fedTable,
                          const std::string& contractPromotion);
std::string WorkInInfo(const std::string& contractPromotion);
// The stored form of SELECTED in its list order: joined by ",", "None" when empty.
std::string MultipromsOf(const std::vector<std::string>& selected);

// "Attributes": the one attribute and where it stands.
inline constexpr const char* kCelebrity = "Celebrity";
inline constexpr const char* kAttributesInfo = "Click on an Attribute to switch it between lists.";
std::string CelebrityInfo();

// "Division": the names other than "-" of lines 135 to 144 of each promotion
// file of these initials on disk; a missing, unreadable or short file adds none.
std::vector<std::string> BoxDivisionNames(const PackModel& model, const std::string& initials);
// The slot (1 to 10) whose line equals `name`, the last one of the last file.
std::optional<int> BoxDivisionSlot(const PackModel& model, const std::string& initials,
                                   const std::string& name);

// "Ring Style": the nine styles in the order added, and each one's help text
// (empty for a text that is no style).
const std::vector<std::string>& RingStyleNames();
std::string RingStyleHelp(const std::string& style);
std::string RingStyleChoice(const std::string& caption);

// "Retire": the 32 rows of BoxList3; position p from 2 on stands for p - 1 years.
std::vector<std::string> RetireEntries();
struct RetireOpening {
  int position;
  std::string RetireStat;  // "30" for a value the list cannot show
};
RetireOpening RetireOpeningOf(const std::string& RetireStat);

// "Finisher": 1 Pin, 2 Submission, 3 Top Rope, 0 none.
int FinisherToggleOf(const std::string& finishertype);

// "Height" and "Weight": the unit, the guide for the gender shown and the
// note naming the database the figures come from.
std::string MeasureInfo(bool height, bool male, const std::string& databaseName);

}  // namespace editor
