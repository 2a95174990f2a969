/*
 * Reads, checks and writes back a promotion file's four authority figure slots, each a name line
 * and a title line. authorityFigureOffer builds the brand lists from the roster in one pass.
 * openAuthorityFigures fills the screen state from the file, keeping only names those lists hold.
 * confirmAuthorityFigures runs authorityFigureProblems and writes to the file only when that finds
 * nothing. Whether the roster is split is read from the file's roster split line alone, so the
 * same Lines should reach every step.
 */
#include "rules/authority_figures.h"

#include <algorithm>

#include "common/check_state.h"
#include "common/message.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor {

namespace {

// Grows the file until the line exists before returning a reference, so a write to a slot beyond a
// short file's end pads it with empty lines rather than indexing out of range; a file already long
// enough keeps its size.
std::string& fedEntry(Lines& fedfile, int line) {
  if (fedfile.size() < fedIdx(line) + 1) fedfile.resize(fedIdx(line) + 1);
  return fedfile[fedIdx(line)];
}

int nameLine(int slot) { return fed_line::authorityFigureLine(slot, fed_line::AuthorityFigureName); }
int titleLine(int slot) { return fed_line::authorityFigureLine(slot, fed_line::AuthorityFigureTitle); }

// Stable, so names that listOrderLess ranks equal keep their roster order.
void sortOffer(std::vector<std::string>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
}

}  // namespace

// Any value other than exactly "No", an empty one included, counts as split.
bool authorityFiguresSplit(const Lines& fedfile) {
  return fedLine(fedfile, fed_line::FedRosterSplit) != "No";
}

bool authorityTitleMissing(const std::string& title) { return title.empty() || title == "-"; }

// Slots 2 and 3, the brand 2 pair, are emptied; fedEntry pads a short file, so both lines exist
// afterwards.
void clearUnsplitAuthorityFigures(Lines& fedfile) {
  if (fedLine(fedfile, fed_line::FedRosterSplit) != "No") return;
  for (int slot = 2; slot < kAuthorityFigureSlots; ++slot) {
    fedEntry(fedfile, nameLine(slot)).clear();
    fedEntry(fedfile, titleLine(slot)).clear();
  }
}

// Counts all four slots whatever the split: names in slots 0 and 2 give 2.
int authorityFigureCount(const Lines& fedfile) {
  int count = 0;
  for (int slot = 0; slot < kAuthorityFigureSlots; ++slot)
    count += !fedLine(fedfile, nameLine(slot)).empty();
  return count;
}

std::string authorityFiguresCaption(const Lines& fedfile) {
  return "Authority Figures (" + std::to_string(authorityFigureCount(fedfile)) + ")";
}

// Without a split every wrestler of the promotion goes to brand1, and brand2 holds only kNoFigure.
// With a split, "All" goes to both lists and "Brand 1" or "Brand 2" to one; any other assignment
// goes to neither. Wrestlers of other promotions are skipped.
AuthorityFigureOffer authorityFigureOffer(const std::vector<WrestlerRecord>& roster,
                                          const std::string& PromEditing, bool split) {
  AuthorityFigureOffer offer;
  offer.brand1.emplace_back(kNoFigure);
  offer.brand2.emplace_back(kNoFigure);
  for (const WrestlerRecord& w : roster) {
    if (w.ContractPromotion != PromEditing) continue;
    if (!split) {
      offer.brand1.push_back(w.NormalName);
      continue;
    }
    const bool all = w.BrandAssignment == "All";
    if (all || w.BrandAssignment == "Brand 1") offer.brand1.push_back(w.NormalName);
    if (all || w.BrandAssignment == "Brand 2") offer.brand2.push_back(w.NormalName);
  }
  sortOffer(offer.brand1);
  sortOffer(offer.brand2);
  return offer;
}

// Titles are read for all four slots, but names only for the used ones. A stored name its list
// does not hold exactly shows as "".
AuthorityFigures openAuthorityFigures(const Lines& fedfile, const AuthorityFigureOffer& offer,
                                      bool split) {
  AuthorityFigures shown;
  const int used = split ? kAuthorityFigureSlots : 2;
  for (int slot = 0; slot < kAuthorityFigureSlots; ++slot) {
    shown.titles[slot] = fedLine(fedfile, titleLine(slot));
    if (slot >= used) continue;  // lists 3 and 4 choose nothing
    const std::string& stored = fedLine(fedfile, nameLine(slot));
    const auto& list = offer.forSlot(slot);
    // "- None -" itself stands for no figure.
    if (!stored.empty() && stored != kNoFigure && std::find(list.begin(), list.end(), stored) != list.end())
      shown.names[slot] = stored;
  }
  return shown;
}

// Title-without-name messages all come before name-without-title ones, then one same-person check
// per brand. Unused slots are never checked, so role() never indexes past kRoles. Example,
// unsplit, names {"A","A"}, titles {"Boss","-"}: "Job Title missing for Authority Figure #2." then
// "The Authority Figures cannot be the same person."
std::vector<std::string> authorityFigureProblems(const AuthorityFigures& shown, bool split) {
  static const char* const kSplitRoles[] = {"Brand 1 Authority Figure #1", "Brand 1 Authority Figure #2",
                                            "Brand 2 Authority Figure #1", "Brand 2 Authority Figure #2"};
  static const char* const kRoles[] = {"Authority Figure #1", "Authority Figure #2"};
  const int used = split ? kAuthorityFigureSlots : 2;
  auto role = [&](int slot) { return std::string(split ? kSplitRoles[slot] : kRoles[slot]); };
  std::vector<std::string> problems;
  for (int slot = 0; slot < used; ++slot)
    if (shown.names[slot].empty() && !authorityTitleMissing(shown.titles[slot]))
      problems.push_back("Job Title entered for " + role(slot) + " but no Authority Figure chosen.");
  for (int slot = 0; slot < used; ++slot)
    if (!shown.names[slot].empty() && authorityTitleMissing(shown.titles[slot]))
      problems.push_back("Job Title missing for " + role(slot) + ".");
  // Two empty slots are not the same person.
  auto same = [&](int a, int b) { return !shown.names[a].empty() && shown.names[a] == shown.names[b]; };
  if (split) {
    if (same(0, 1)) problems.emplace_back("The Authority Figures for Brand 1 cannot be the same person.");
    if (same(2, 3)) problems.emplace_back("The Authority Figures for Brand 2 cannot be the same person.");
  } else if (same(0, 1)) {
    problems.emplace_back("The Authority Figures cannot be the same person.");
  }
  return problems;
}

// FedErrors is cleared first so only this check's messages count. On any problem the result
// returns uncommitted and fedfile is left untouched.
AuthorityFiguresConfirm confirmAuthorityFigures(const AuthorityFigures& shown, Lines& fedfile,
                                                std::string& FedErrors) {
  FedErrors.clear();
  for (const std::string& problem : authorityFigureProblems(shown, authorityFiguresSplit(fedfile)))
    CheckMessageLine(FedErrors, problem);
  AuthorityFiguresConfirm result;
  if (!FedErrors.empty()) {
    result.errorReport = std::string(kErrorsHeading) + kCrLf + FedErrors;
    return result;
  }
  // All four slots are written, and clearUnsplitAuthorityFigures then empties slots 3 and 4 when
  // unsplit. The caption is counted after that, so it matches what was kept.
  for (int slot = 0; slot < kAuthorityFigureSlots; ++slot) {
    fedEntry(fedfile, nameLine(slot)) = shown.names[slot];
    fedEntry(fedfile, titleLine(slot)) = shown.titles[slot];
  }
  clearUnsplitAuthorityFigures(fedfile);
  result.committed = true;
  result.label = checkedSection(authorityFiguresCaption(fedfile), false);
  return result;
}

}  // namespace editor
