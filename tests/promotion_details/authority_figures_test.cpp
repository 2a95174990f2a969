/*
 * Tests the authority figure rules on promotion file lines: how the roster split line is read,
 * which roster wrestlers each brand offers, how opening drops stored names the offer lacks, the
 * ordered problem messages, and how confirming writes the four name and title slot pairs. Slots 0
 * and 1 belong to brand 1 and slots 2 and 3 to brand 2. The helpers build a file whose lines all
 * read "x", set its split line and empty all eight figure lines, so each test starts with no
 * figures and can spot any stray write. A test opens with an offer, edits the shown values, then
 * confirms against the same lines.
 */
#include "rules/authority_figures.h"

#include <gmock/gmock.h>

#include "common/check_state.h"
#include "pack/promotion_file.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace L = fed_line;

// Fills only the name, contract promotion and brand; every other field keeps its default.
WrestlerRecord wrestler(const std::string& name, const std::string& promotion,
                        const std::string& brand) {
  WrestlerRecord w;
  w.NormalName = name;
  w.ContractPromotion = promotion;
  w.BrandAssignment = brand;
  return w;
}

// Every line starts as "x" so later checks can tell written lines from untouched ones; the loop
// then empties the name and title line of all four slots.
Lines fedWithSplit(const std::string& split) {
  Lines f(kPromotionFileLines, "x");
  f[fedIdx(L::FedRosterSplit)] = split;
  for (int slot = 0; slot < 4; ++slot) {
    f[fedIdx(L::authorityFigureLine(slot, L::AuthorityFigureName))].clear();
    f[fedIdx(L::authorityFigureLine(slot, L::AuthorityFigureTitle))].clear();
  }
  return f;
}

// Returns a reference, so a test can seed a slot before opening and read the same line back after
// confirming.
std::string& nameAt(Lines& f, int slot) {
  return f[fedIdx(L::authorityFigureLine(slot, L::AuthorityFigureName))];
}
std::string& titleAt(Lines& f, int slot) {
  return f[fedIdx(L::authorityFigureLine(slot, L::AuthorityFigureTitle))];
}

// The match is exact and case-sensitive: "no", "NO " with its trailing space, an empty line and
// any other text all count as split; only "No" turns the split off.
TEST(AuthorityFiguresTest, SplitUnlessExactlyNo) {
  for (const char* split : {"Yes", "", "no", "NO ", "Maybe"})
    EXPECT_TRUE(authorityFiguresSplit(fedWithSplit(split))) << split;
  EXPECT_FALSE(authorityFiguresSplit(fedWithSplit("No")));
}

TEST(AuthorityFiguresTest, OfferByBrandWithAndWithoutSplit) {
  // One wrestler per brand text, plus one of another promotion and one with
  // initials in another case: neither is offered anywhere.
  const std::vector<WrestlerRecord> roster = {
      wrestler("eve all", "ABC", "All"),     wrestler("Bob one", "ABC", "Brand 1"),
      wrestler("Cy two", "ABC", "Brand 2"),  wrestler("Dee lower", "ABC", "brand 1"),
      wrestler("Al empty", "ABC", ""),       wrestler("Out", "XYZ", "All"),
      wrestler("Case", "abc", "All"),
  };
  // With the split on, brand 1 offers "Brand 1" and "All" wrestlers and brand 2 offers "Brand 2"
  // and "All", each in name order after "- None -". The lower-case "brand 1", the empty brand, the
  // other promotion and the lower-case initials "abc" appear in neither list.
  const AuthorityFigureOffer split = authorityFigureOffer(roster, "ABC", true);
  EXPECT_THAT(split.brand1, ElementsAre("- None -", "Bob one", "eve all"));
  EXPECT_THAT(split.brand2, ElementsAre("- None -", "Cy two", "eve all"));
  // Slot 1 is the second brand 1 slot and slot 2 the first brand 2 slot; comparing addresses
  // checks that forSlot hands back the stored list itself.
  EXPECT_EQ(&split.forSlot(1), &split.brand1);
  EXPECT_EQ(&split.forSlot(2), &split.brand2);

  // Without the split, every wrestler whose promotion matches exactly goes into brand 1 whatever
  // its brand text, and brand 2 holds only the none entry.
  const AuthorityFigureOffer whole = authorityFigureOffer(roster, "ABC", false);
  EXPECT_THAT(whole.brand1,
              ElementsAre("- None -", "Al empty", "Bob one", "Cy two", "Dee lower", "eve all"));
  EXPECT_THAT(whole.brand2, ElementsAre("- None -"));
}

TEST(AuthorityFiguresTest, OfferFollowsTheFilesSplitLine) {
  const std::vector<WrestlerRecord> roster = {wrestler("A", "ABC", "Brand 2")};
  struct Case {
    const char* split;
    std::vector<std::string> brand1, brand2;
  };
  // The one wrestler is on "Brand 2", so it sits in brand 2 unless the split line is exactly "No",
  // where it moves to brand 1.
  const Case cases[] = {{"Yes", {"- None -"}, {"- None -", "A"}},
                        {"", {"- None -"}, {"- None -", "A"}},
                        {"Other", {"- None -"}, {"- None -", "A"}},
                        {"No", {"- None -", "A"}, {"- None -"}}};
  for (const Case& c : cases) {
    const auto offer = authorityFigureOffer(roster, "ABC", authorityFiguresSplit(fedWithSplit(c.split)));
    EXPECT_THAT(offer.brand1, ElementsAreArray(c.brand1)) << c.split;
    EXPECT_THAT(offer.brand2, ElementsAreArray(c.brand2)) << c.split;
  }
}

// Slot 1 names a wrestler the roster lacks, and slot 2 names one offered only to brand 1; opening
// blanks both names but keeps every title.
TEST(AuthorityFiguresTest, OpeningDropsNamesTheListDoesNotOfferAndKeepsTitles) {
  Lines f = fedWithSplit("Yes");
  nameAt(f, 0) = "Kept";
  titleAt(f, 0) = "GM";
  nameAt(f, 1) = "Gone";
  titleAt(f, 1) = "Boss";
  nameAt(f, 2) = "Kept";  // brand 1 only: not offered for brand 2
  titleAt(f, 2) = "Owner";
  const auto offer = authorityFigureOffer({wrestler("Kept", "ABC", "Brand 1")}, "ABC", true);
  const AuthorityFigures shown = openAuthorityFigures(f, offer, true);
  EXPECT_THAT(shown.names, ElementsAre("Kept", "", "", ""));
  EXPECT_THAT(shown.titles, ElementsAre("GM", "Boss", "Owner", ""));

  // The message stays until the title is cleared.
  std::string errors;
  AuthorityFigures edited = shown;
  // A title with no name chosen is a problem, so the opened values fail; clearing the titles of
  // slots 1 and 2 lets the confirm commit, and the dropped name and its title reach the file as
  // empty lines.
  EXPECT_FALSE(confirmAuthorityFigures(edited, f, errors).committed);
  edited.titles = {"GM", "", "", ""};
  const auto done = confirmAuthorityFigures(edited, f, errors);
  ASSERT_TRUE(done.committed);
  EXPECT_EQ(nameAt(f, 1), "");
  EXPECT_EQ(titleAt(f, 1), "");
}

TEST(AuthorityFiguresTest, ChecksInOrderWithAndWithoutSplit) {
  struct Case {
    bool split;
    AuthorityFigures shown;
    std::vector<std::string> messages;
  };
  // Messages come per slot, brand 1 then brand 2, before the same-person checks of each brand. A
  // title of a single space counts as entered, while "-" counts as missing. Numbers in the
  // messages count from 1 within each brand. Without the split, slots 2 and 3 are ignored even
  // when they hold stale text, and the wording drops the brand.
  const Case cases[] = {
      {true, {{"", "", "", ""}, {"", "", "", ""}}, {}},
      {true, {{"", "B", "", ""}, {" ", "", "", ""}},
       {"Job Title entered for Brand 1 Authority Figure #1 but no Authority Figure chosen.",
        "Job Title missing for Brand 1 Authority Figure #2."}},
      {true, {{"A", "A", "C", "C"}, {"t", "-", "", "t"}},
       {"Job Title missing for Brand 1 Authority Figure #2.",
        "Job Title missing for Brand 2 Authority Figure #1.",
        "The Authority Figures for Brand 1 cannot be the same person.",
        "The Authority Figures for Brand 2 cannot be the same person."}},
      {true, {{"", "", "", ""}, {"a", "b", "c", "d"}},
       {"Job Title entered for Brand 1 Authority Figure #1 but no Authority Figure chosen.",
        "Job Title entered for Brand 1 Authority Figure #2 but no Authority Figure chosen.",
        "Job Title entered for Brand 2 Authority Figure #1 but no Authority Figure chosen.",
        "Job Title entered for Brand 2 Authority Figure #2 but no Authority Figure chosen."}},
      // The same wrestler once in each brand is allowed.
      {true, {{"A", "", "A", ""}, {"t", "", "t", ""}}, {}},
      {false, {{"", "B", "X", ""}, {"t", "", "", "stale"}},
       {"Job Title entered for Authority Figure #1 but no Authority Figure chosen.",
        "Job Title missing for Authority Figure #2."}},
      {false, {{"A", "A", "", ""}, {"-", "t", "", ""}},
       {"Job Title missing for Authority Figure #1.",
        "The Authority Figures cannot be the same person."}},
  };
  for (const Case& c : cases)
    EXPECT_THAT(authorityFigureProblems(c.shown, c.split), ElementsAreArray(c.messages))
        << "split " << c.split << " first " << c.shown.names[0];
}

TEST(AuthorityFiguresTest, FailedConfirmReportsAndWritesNothing) {
  Lines f = fedWithSplit("No");
  const Lines before = f;
  std::string errors = "old";
  // The split line is "No", so the brandless wording shows that confirm reads the split from the
  // lines. Each message is added as CRLF, "- " and the text, and the earlier "old" is replaced
  // rather than kept. The report is the heading, one CRLF, then the errors, and no line changes.
  const auto result = confirmAuthorityFigures({{"A", "", "", ""}, {"-", "", "", ""}}, f, errors);
  EXPECT_FALSE(result.committed);
  EXPECT_EQ(errors, "\r\n- Job Title missing for Authority Figure #1.");
  EXPECT_EQ(result.errorReport, std::string(kErrorsHeading) + "\r\n" + errors);
  EXPECT_EQ(f, before);
}

TEST(AuthorityFiguresTest, ConfirmWritesSlotsAndCounts) {
  Lines f = fedWithSplit("Yes");
  const Lines before = f;
  std::string errors;
  // Three slots hold names, so the caption counts 3, and the label is built as not coloured.
  // "Owner " keeps its trailing space when written.
  const auto result =
      confirmAuthorityFigures({{"A", "B", "A", ""}, {"GM", "Boss", "Owner ", ""}}, f, errors);
  ASSERT_TRUE(result.committed);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(result.label, checkedSection("Authority Figures (3)", false));
  for (int slot = 0; slot < 4; ++slot) {
    const char* names[] = {"A", "B", "A", ""};
    const char* titles[] = {"GM", "Boss", "Owner ", ""};
    EXPECT_EQ(nameAt(f, slot), names[slot]);
    EXPECT_EQ(titleAt(f, slot), titles[slot]);
  }
  for (std::size_t i = 0; i < f.size(); ++i) {
    // i is zero-based while the line constants are one-based, hence i + 1; the eight lines from
    // AuthorityFigureSlots are the four name and title pairs, and every other line must match the
    // copy taken before.
    const bool figureLine = i + 1 >= static_cast<std::size_t>(L::AuthorityFigureSlots) &&
                            i + 1 < static_cast<std::size_t>(L::AuthorityFigureSlots + 8);
    if (!figureLine) {
      EXPECT_EQ(f[i], before[i]) << "line " << i + 1;
    }
  }
}

TEST(AuthorityFiguresTest, ConfirmWithoutSplitEmptiesBrandTwoSlots) {
  Lines f = fedWithSplit("No");
  nameAt(f, 2) = "Old";
  titleAt(f, 2) = "GM";
  nameAt(f, 3) = "Older";
  titleAt(f, 3) = "VP";
  // The empty offer drops both stored names on opening. Without the split, the confirm still
  // commits despite the stale titles in slots 2 and 3, and it empties both their names and titles
  // in the file, giving a count of 0.
  const AuthorityFigures shown = openAuthorityFigures(f, authorityFigureOffer({}, "ABC", false), false);
  EXPECT_THAT(shown.names, ElementsAre("", "", "", ""));
  std::string errors;
  const auto result = confirmAuthorityFigures(shown, f, errors);
  ASSERT_TRUE(result.committed);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(nameAt(f, slot), "");
    EXPECT_EQ(titleAt(f, slot), "");
  }
  EXPECT_EQ(*result.label.caption, "Authority Figures (0)");
}

}  // namespace
}  // namespace editor
