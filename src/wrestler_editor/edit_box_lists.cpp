/*
 * Builds the entries, the entry to select and the help texts for the wrestler editor's edit box
 * lists, drawing on the roster, the FedTable, the promotion division files and fixed tables.
 * Several functions take an optional promotion pointer: null means the whole roster, otherwise
 * only wrestlers whose ContractPromotion matches. Stored words such as "None" and "no" are turned
 * into the list markers here, and MultipromsOf turns SELECTED back into the stored line. Retire,
 * finisher and ring style functions turn stored codes into list positions or choices.
 */
#include "wrestler_editor/edit_box_lists.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/text.h"
#include "wrestler_editor/wrestler_record.h"

namespace editor {

namespace {

// Any kind other than TagTeam reads StableName.
const std::string& groupOf(const WrestlerRecord& w, GroupKind kind) {
  return kind == GroupKind::TagTeam ? w.TagTeamName : w.StableName;
}

// A null pointer leaves every wrestler in scope; otherwise the contract promotion must match
// exactly.
bool inScope(const WrestlerRecord& w, const std::string* thisPromotion) {
  return !thisPromotion || w.ContractPromotion == *thisPromotion;
}

}  // namespace

// The marker comes first and the reserve covers it plus every roster entry. Every roster entry
// whose name equals WrestlerEditing is dropped, not just the first one.
std::vector<std::string> ManagerList(const std::vector<WrestlerRecord>& roster,
                                     const std::string& WrestlerEditing,
                                     const std::string* thisPromotion) {
  std::vector<std::string> list{kNoneEntry};
  list.reserve(roster.size() + 1);
  for (const WrestlerRecord& w : roster)
    if (w.NormalName != WrestlerEditing && inScope(w, thisPromotion)) list.push_back(w.NormalName);
  return list;
}

std::string ManagerChoice(const std::vector<std::string>& list, const std::string& valet) {
  // The stored "None" goes straight to the marker without a search. A valet such as "Jon" who is
  // not in the list also ends on the marker.
  if (valet == "None") return kNoneEntry;
  // The first entry is the marker itself; a wrestler called "-- None --" is
  // still that wrestler.
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i] == valet) return valet;
  return kNoneEntry;
}

std::vector<std::string> GroupList(const std::vector<WrestlerRecord>& roster, GroupKind kind,
                                   const std::string* thisPromotion,
                                   const std::string& currentCaption) {
  // The seen-set starts with both markers, so a stored group named "-- None --" or "-- Add New --"
  // is never listed twice. For example, groups "A", "no", "A", "B" with caption "C" give the
  // markers, then A, B, C.
  std::vector<std::string> list{kNoneEntry, kAddNewEntry};
  std::unordered_set<std::string> listed(list.begin(), list.end());
  for (const WrestlerRecord& w : roster) {
    const std::string& group = groupOf(w, kind);
    // Scope is checked before insertion, so a group held only by wrestlers of other promotions is
    // not listed.
    if (group == "no" || !inScope(w, thisPromotion)) continue;
    if (listed.insert(group).second) list.push_back(group);
  }
  // The caption is added without any scope check, so it appears even when no wrestler in scope
  // carries it.
  if (currentCaption != "None" && listed.insert(currentCaption).second)
    list.push_back(currentCaption);
  return list;
}

std::string GroupChoice(const std::string& currentCaption) {
  return currentCaption == "None" ? kNoneEntry : currentCaption;
}

// Walks the roster in order, building the line one name at a time. With no members the result is
// just "Members: ".
std::string MembersLine(const std::vector<WrestlerRecord>& roster, GroupKind kind,
                        const std::string& group, const std::string& WrestlerEditing,
                        const std::string& currentCaption, const std::string* thisPromotion) {
  std::string line = "Members: ";
  int count = 0;
  for (const WrestlerRecord& w : roster) {
    // Every wrestler named WrestlerEditing is judged by the unsaved caption, not by the stored
    // group.
    const std::string& his = w.NormalName == WrestlerEditing ? currentCaption : groupOf(w, kind);
    if (his != group || !inScope(w, thisPromotion)) continue;
    ++count;
    // The eleventh match returns at once, so the line ends after ten names: twelve members give
    // "Members: A, …, J and more".
    if (count == 11) return line + " and more";
    line += count == 1 ? w.NormalName : ", " + w.NormalName;
  }
  return line;
}

// Gives a message only when workInLineTooLong says so; the limit quoted in the text is
// kWorkInEntriesMax.
std::optional<std::string> WorkInLineProblem(const std::string& multiproms) {
  if (!workInLineTooLong(multiproms)) return std::nullopt;
  return "This wrestler's 'Promotions They Work In' line holds more than " +
         std::to_string(kWorkInEntriesMax) +
         " entries, far more than any Data Pack holds, so it cannot be shown here. It is kept as "
         "it is.";
}

// Both "None" and a refused line give an empty list.
std::vector<std::string> SplitMultiproms(const std::string& multiproms) {
  if (multiproms == "None" || WorkInLineProblem(multiproms)) return {};
  std::vector<std::string> parts = split(multiproms, ',');
  // A trailing comma adds nothing; a text without one keeps its single part.
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  return parts;
}

// SELECTED keeps the line's order and any repeats. AVAILABLE follows FedTable order and keeps
// FedTable repeats, skipping the contract promotion and every selected initials.
WorkInLists WorkInListsOf(const std::string& multiproms, const FedTable& fedTable,
                          const std::string& contractPromotion) {
  WorkInLists lists;
  lists.selected = SplitMultiproms(multiproms);
  const std::unordered_set<std::string> selected(lists.selected.begin(), lists.selected.end());
  for (const FedTableRow& row : fedTable)
    if (row.ListOfFedInitials != contractPromotion && !selected.count(row.ListOfFedInitials))
      lists.available.push_back(row.ListOfFedInitials);
  return lists;
}

// Lines are broken with CRLF. Only the exact text "Free Agent" takes the second message.
std::string WorkInInfo(const std::string& contractPromotion) {
  std::string info = "Click on the promotion initials to switch them between lists.\r\n\r\n";
  if (contractPromotion != "Free Agent")
    return info +
           "This wrestler will always be willing to work indie bookings for the promotions in the "
           "'Selected' list, provided their contract allows Indie Bookings and dependant on " +
           contractPromotion + "'s schedule.";
  return info +
         "If the player takes control of one of the promotions in the 'Selected' list, they will "
         "gain this wrestler on their roster.";
}

// Adds no trailing comma, so {"A","B"} becomes "A,B", which SplitMultiproms splits back into the
// same two parts.
std::string MultipromsOf(const std::vector<std::string>& selected) {
  if (selected.empty()) return "None";
  std::string joined;
  for (std::size_t i = 0; i < selected.size(); ++i) joined += (i ? "," : "") + selected[i];
  return joined;
}

std::string CelebrityInfo() {
  return std::string(kAttributesInfo) +
         "\r\n\r\nCELEBRITY - These people can be booked for one-off shows but will not sign a "
         "contract with any promotion, due to their outside commitments.";
}

// Names are taken from each file PromotionDivisionLines returns, in order, with the "-"
// placeholders dropped. The same name from two files is listed twice.
std::vector<std::string> BoxDivisionNames(const PackModel& model, const std::string& initials) {
  std::vector<std::string> names;
  for (const std::vector<std::string>& lines : PromotionDivisionLines(model, initials))
    for (const std::string& name : lines)
      if (name != "-") names.push_back(name);
  return names;
}

// The slot is the 1-based position within its own file's lines, so a match at index 3 gives slot
// 4. Later matches overwrite earlier ones, and no match gives nothing.
std::optional<int> BoxDivisionSlot(const PackModel& model, const std::string& initials,
                                   const std::string& name) {
  std::optional<int> slot;
  for (const std::vector<std::string>& lines : PromotionDivisionLines(model, initials))
    for (std::size_t n = 0; n < lines.size(); ++n)
      if (lines[n] == name) slot = static_cast<int>(n) + 1;
  return slot;
}

// Built once on first call. RingStyleHelp pairs help texts with these names by position, so the
// order matters.
const std::vector<std::string>& RingStyleNames() {
  static const std::vector<std::string> names{
      "Basic Wrestler", "Big Man",   "Cruiserweight", "Hardcore",  "High Flyer",
      "Old Heavyweight", "Powerful", "Technical",     "Non-Worker"};
  return names;
}

std::string RingStyleHelp(const std::string& style) {
  // Entry i is the help for RingStyleNames()[i]; both hold nine entries and must change together.
  static const char* const help[] = {
      "The default, generic wrestling style.",
      "The standard style of very tall or very heavy wrestlers.",
      "The fast, exciting style of smaller wrestlers.",
      "Wrestlers who specialise in a brawling or weapons-based style.",
      ("Wrestlers who like to use the top rope, but are not as fast and exciting as the "
       "Cruiserweight style."),
      "The slow, headlocks style associated with 80's wrestling.",
      "The strength-based style, for stronger wrestlers.",
      "Technical wrestlers use a wide variety of holds and counters.",
      "People who are not trained wrestlers.",
  };
  const std::vector<std::string>& names = RingStyleNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == style) return help[i];
  return "";
}

std::string RingStyleChoice(const std::string& caption) {
  for (const std::string& name : RingStyleNames())
    if (name == caption) return name;
  // Any caption that is not a style, the empty one included, falls back to the first style.
  return "Basic Wrestler";
}

// Position 0 is Retired, 1 is the end-of-year row, 2 is "1 Year", and 3 to 31 run "2 Years" to "30
// Years", giving 32 rows.
std::vector<std::string> RetireEntries() {
  std::vector<std::string> rows{"Retired", "Retiring at the end of the year", "1 Year"};
  for (int n = 2; n <= 30; ++n) rows.push_back(std::to_string(n) + " Years");
  return rows;
}

RetireOpening RetireOpeningOf(const std::string& RetireStat) {
  if (RetireStat == "R") return {0, RetireStat};
  if (RetireStat == "D") return {1, RetireStat};
  const double value = readNumber(RetireStat);
  // Anything outside 1 to 30 or not numeric opens on position 31 and is rewritten as "30".
  if (!IsNumericCheck(RetireStat) || value < 1 || value > 30) return {31, "30"};
  // Numbers are shifted by one and rounded half to even: "5" gives 6 ("5 Years"), "2.5" gives 3.5
  // and so 4, while "1.5" gives 2.5 and so 2.
  return {static_cast<int>(roundHalfEven(value + 1)), RetireStat};
}

// Codes are case-sensitive; any other text, the empty one included, gives 0.
int FinisherToggleOf(const std::string& finishertype) {
  if (finishertype == "p") return 1;
  if (finishertype == "s") return 2;
  if (finishertype == "t") return 3;
  return 0;
}

namespace {

struct GuideRow {
  int value;
  const char* name;
};

// Invented ring names, spread over the range each guide covers.
constexpr GuideRow kMenHeights[] = {
    {132, "Pip Rasko"},       {165, "Dario Quell"},     {170, "Benno Strake"},
    {175, "Felix Omberline"}, {180, "Rory Calden"},     {185, "Viktor Haske"},
    {190, "Jonah Breckwater"}, {196, "Magnus Torvil"},  {203, "Otto Grundell"},
    {221, "Boris Kalamund"}};
constexpr GuideRow kWomenHeights[] = {
    {154, "Lina Marsh"},   {157, "Tessa Quinlow"}, {160, "Mira Delacott"},
    {165, "Nora Vinter"},  {168, "Ada Fenwright"}, {173, "Sable Orrin"},
    {178, "Greta Holmquist"}, {183, "Ilse Brandtmoor"}};
constexpr GuideRow kMenWeights[] = {
    {117, "Pip Rasko"},     {150, "Dario Quell"},     {165, "Benno Strake"},
    {180, "Felix Omberline"}, {195, "Rory Calden"},   {210, "Viktor Haske"},
    {225, "Jonah Breckwater"}, {240, "Magnus Torvil"}, {255, "Cass Morrow"},
    {270, "Hugo Falkenrath"}, {290, "Otto Grundell"}, {320, "Ivo Drummond"},
    {350, "Big Teodor Lusk"}, {396, "Boris Kalamund"}};
constexpr GuideRow kWomenWeights[] = {
    {99, "Lina Marsh"},    {110, "Tessa Quinlow"}, {120, "Mira Delacott"},
    {130, "Nora Vinter"},  {140, "Ada Fenwright"}, {150, "Sable Orrin"},
    {165, "Greta Holmquist"}, {185, "Ilse Brandtmoor"}, {220, "Dagny Rook"},
    {275, "Hilde Strom"}};

// Heights read like "170cm  Name". A two-digit weight gets two extra spaces so its name lines up
// with three-digit ones: "99 lbs    Name" against "110 lbs  Name".
template <std::size_t N>
void addRows(std::string& text, const GuideRow (&rows)[N], bool height) {
  for (const GuideRow& row : rows) {
    const std::string value = std::to_string(row.value);
    if (height)
      text += value + "cm  ";
    else
      text += value + " lbs" + (value.size() == 2 ? "    " : "  ");
    text += std::string(row.name) + "\r\n";
  }
}

}  // namespace

// The table is chosen from height and male; the text ends with databaseName and adds no full stop.
std::string MeasureInfo(bool height, bool male, const std::string& databaseName) {
  std::string text = height ? "Enter the wrestler's height in centimetres."
                            : "Enter the wrestler's weight in pounds.";
  text += "\r\n\r\nIf you're unsure, use the below as a guide:\r\n\r\n";
  if (height)
    male ? addRows(text, kMenHeights, true) : addRows(text, kWomenHeights, true);
  else
    male ? addRows(text, kMenWeights, false) : addRows(text, kWomenWeights, false);
  text += height ? "\r\nNote: These are the heights as stated on "
                 : "\r\nNote: These are the weights as stated on ";
  return text + databaseName;
}

}  // namespace editor
