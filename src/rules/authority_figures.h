#pragma once
#include <array>
#include <string>
#include <vector>

#include "pack/records.h"
#include "common/text_file.h"
#include "rules/promotion_check_result.h"

namespace editor {

// The entry that stands for "no figure" in every list.
inline constexpr const char* kNoFigure = "- None -";

// Four slots: Brand 1 #1, #2, Brand 2 #1, #2 (without a split only the first two).
inline constexpr int kAuthorityFigureSlots = 4;

// A split unless line 9 is exactly "No".
bool authorityFiguresSplit(const Lines& fedfile);

// A title that counts as none: empty or "-", as the promotion check reads it.
bool authorityTitleMissing(const std::string& title);

// Without a split ("No"), slots 3 and 4 hold nothing.
void clearUnsplitAuthorityFigures(Lines& fedfile);
// The slots whose name line is not empty (0 to 4).
int authorityFigureCount(const Lines& fedfile);
// "Authority Figures (" n ")".
std::string authorityFiguresCaption(const Lines& fedfile);

// The entries of the brand 1 lists (1 and 2) and of the brand 2 lists (3 and
// 4), "- None -" among the names, in list order. One pass over the roster.
struct AuthorityFigureOffer {
  std::vector<std::string> brand1, brand2;
  const std::vector<std::string>& forSlot(int slot) const { return slot < 2 ? brand1 : brand2; }
};
AuthorityFigureOffer authorityFigureOffer(const std::vector<WrestlerRecord>& roster,
                                          const std::string& PromEditing, bool split);

// What the screen shows: per slot the chosen name ("" for "- None -") and the
// title box's text.
struct AuthorityFigures {
  std::array<std::string, kAuthorityFigureSlots> names, titles;
  bool operator==(const AuthorityFigures&) const = default;
};

// The stored slots, each name kept only when its list offers it exactly.
AuthorityFigures openAuthorityFigures(const Lines& fedfile, const AuthorityFigureOffer& offer,
                                      bool split);

// The failed checks' messages (without "- "), in order.
std::vector<std::string> authorityFigureProblems(const AuthorityFigures& shown, bool split);

struct AuthorityFiguresConfirm {
  bool committed = false;
  std::string errorReport;  // heading, CR LF, FedErrors
  FedSectionLabel label;    // the caption and green
};
// Checks; when they pass, writes the slots back into `fedfile`.
AuthorityFiguresConfirm confirmAuthorityFigures(const AuthorityFigures& shown, Lines& fedfile,
                                                std::string& FedErrors);

}  // namespace editor
