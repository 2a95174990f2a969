#pragma once
#include "common/paths.h"
// The championships editor's rules over the open promotion's title records.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/date_service.h"
#include "pack/pack_model.h"
#include "pack/pack_titles.h"
#include "pack/records.h"

namespace editor::titles {

enum class TitleType { None, Singles, Tag, Trios };
enum class CardLevel { None, Lower, LowMid, Mid, Upper };
enum class GenderChoice { None, Male, Female, All };
enum class BrandChoice { None, Brand1, Brand2, All };

// Plain text tests: title names may hold "*", "?", "#" or "[".
bool contains(const std::string& text, const std::string& part);
bool isInterim(const TitleRecord& t);       // "<INTERIM="
bool hasInterim(const TitleRecord& t);      // "<HASINT>"
bool isBriefcase(const TitleRecord& t);     // "<BC>"
bool isTitle(const TitleRecord& t);         // "<TITLE>"
std::string interimTag(const std::string& parentName);  // "<INTERIM=" + name + ">"
TitleType typeOf(const std::string& tags);  // the first of singles, tag, trios present
// Drops the group's other values and appends the chosen one.
std::string withTag(const std::string& tags, const std::vector<std::string>& group, const std::string& chosen);
std::string cardLevelText(CardLevel level);  // "L", "LM", "M", "U"; "" for none
CardLevel cardLevelOf(const std::string& text);

// The years of the date of a title change: the start year - 10 to the start year.
std::vector<std::string> titleChangeYears(const std::string& startYear);

// The record "Add new Championship" appends.
TitleRecord newTitleRecord(const std::string& prom);
// "QRS World" -> "QRS Interim World" for initials "QRS"; otherwise "Interim " + text.
std::string interimName(const std::string& parentText, const std::string& prom);
// The interim record of a confirmed parent, won on the start date.
TitleRecord interimRecord(const TitleRecord& parent, const std::string& prom, const DateRegister& start);

// The roster entries that may hold the title, in roster order.
struct ChampionFilter {
  bool onlyThisPromotion = true;
  std::string prom;
  GenderChoice gender = GenderChoice::None;
  BrandChoice brand = BrandChoice::None;
  std::string split;  // FedRosterSplit
};
std::vector<std::size_t> championChoices(const std::vector<WrestlerRecord>& roster, const ChampionFilter& f);

// What "CONFIRM CHANGES" reads of the screen.
struct TitleEdit {
  std::string name, holder, value, history, defences;
  TitleType type = TitleType::None;
  CardLevel level = CardLevel::None;
};
// A tag team or trios holder name ending in " champion" (any case) gets its "s".
std::string pluralHolder(const std::string& holder, TitleType type);
// The blank and clash warnings in their order; the holder is compared as `edit`
// holds it, so pass it through pluralHolder first.
std::vector<std::string> confirmWarnings(const std::vector<TitleRecord>& titles, std::size_t pos,
                                         const TitleEdit& edit);
// Writes name, holder, type with its champion lines, card level and value.
void writeConfirmed(TitleRecord& t, const TitleEdit& edit);

// The interim change a confirmed title asks for.
enum class InterimOutcome { None, Created, Refused, Removed, NotFound };
struct InterimResult {
  InterimOutcome outcome = InterimOutcome::None;
  std::string name;  // created, refused or removed name
};
// `ticked` is the "Has An Interim Title" box; `saved` the other promotions' saved
// titles. `pos` follows the shown record when records before it go.
InterimResult applyInterimChange(std::vector<TitleRecord>& titles, std::size_t& pos, bool ticked,
                                 const std::string& prom, const DateRegister& start,
                                 const PackTitles& saved);
std::string interimMessage(const InterimResult& r);  // "" for none

// Deletes the record at `pos` with its interim titles and briefcases, or frees
// the parent of an interim title. Returns how many briefcases went with it.
int deleteTitle(std::vector<TitleRecord>& titles, std::size_t pos, const std::string& prom);

// The check on leaving the screen: repairs in place and the error messages,
// each without its "- ", in record order.
struct LeavingInput {
  std::string prom;
  std::string split;
  const std::vector<WrestlerRecord>* roster = nullptr;
  DateRegister start;
  PackPath picturesDir;  // the pack's "Images/Championships"
  const PackTitles* saved = nullptr;
};
struct LeavingResult {
  std::vector<std::string> messages;
  int count = 0;  // records owned by the promotion
};
LeavingResult ChampionshipsLeavingCheck(std::vector<TitleRecord>& titles, const LeavingInput& in);

// The open promotion's saved championships file name, "" when it has no row.
std::string ownTitlesFileName(const PackModel& model);

}  // namespace editor::titles
