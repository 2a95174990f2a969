/*
 * Tests for the roster list: the 29 filters, name and alias search, promotion selection, sort
 * order, the totals line and deleting an entry. ListWrestlers takes the roster, a ListSettings of
 * promotion, search text and filter index, and a FilterContext. It returns a RosterListing of
 * indices into the roster plus male and female counts. The helpers below turn that listing into
 * names and look filters up by caption. Filters that depend on age are judged against the start
 * date set by setTestStartDate, so every test builds its context through startOfPack.
 */
#include "roster/roster_list.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "common/text.h"
#include "support/wrestler_builder.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The age cases below depend on this start date: a wrestler is valid from 15 to 100 years old on
// it.
FilterContext startOfPack() {
  PackIdentity id;
  setTestStartDate(id);  // 1 May 2022
  return FilterContext::of(id);
}

// Tests look filters up by caption rather than by a fixed index. An unknown caption records a
// failure and returns 0, the "No Filter" slot, so the test can go on.
std::size_t filterNamed(const std::string& caption) {
  for (std::size_t i = 0; i < kFilterCount; ++i)
    if (kRosterFilters[i].caption == caption) return i;
  ADD_FAILURE() << "no filter " << caption;
  return 0;
}

// Maps the listing's indices back to NormalName in listing order, so the expected vectors are
// written in sort order.
std::vector<std::string> listedNames(const std::vector<WrestlerRecord>& roster,
                                     const ListSettings& settings) {
  std::vector<std::string> names;
  for (std::size_t i : ListWrestlers(roster, settings, startOfPack()).indices)
    names.push_back(roster[i].NormalName);
  return names;
}

TEST(RosterFilters, captionsInComboOrder) {
  // The captions are checked at fixed positions because filter indices are the combo's item order.
  ASSERT_EQ(kRosterFilters.size(), 29u);
  EXPECT_STREQ(kRosterFilters[0].caption, "No Filter");
  EXPECT_STREQ(kRosterFilters[13].caption, "Low Morale (<60) Only");
  EXPECT_STREQ(kRosterFilters[21].caption, "Age Not Valid");
  EXPECT_STREQ(kRosterFilters[28].caption, "Celebrities");
}

// Each filter over one wrestler changed in one field: the values it must list
// and the ones it must leave out.
TEST(RosterFilters, eachFilterPassesAndFails) {
  using Change = std::function<void(WrestlerRecord&, const std::string&)>;
  // Most filters read the tag string, so this one setter serves all of them.
  const Change tags = [](WrestlerRecord& w, const std::string& v) { w.WrestlerTags = v; };
  struct Case {
    std::string filter;
    Change change;
    std::vector<std::string> listed, left;
  };
  // The cases show that matching is exact. Case and blanks count for Disposition, Gender, Brand
  // and CardRole ("Face " and " 1" are left out), and tags must be upper case. Only "0" injury
  // days counts as available. Morale with no number at all, or one below 60, is low, while "60x"
  // is not. A date of birth that cannot be read counts as an age that is not valid.
  const std::vector<Case> cases = {
      {"No Filter", tags, {"", "anything"}, {}},
      {"Faces Only", [](auto& w, auto& v) { w.Disposition = v; }, {"Face"}, {"face", "Heel", "Face "}},
      {"Heels Only", [](auto& w, auto& v) { w.Disposition = v; }, {"Heel"}, {"Face", "heel"}},
      {"Males Only", [](auto& w, auto& v) { w.Gender = v; }, {"Male"}, {"male", "Female"}},
      {"Females Only", [](auto& w, auto& v) { w.Gender = v; }, {"Female"}, {"Male", "female"}},
      {"Brand 1 Only", [](auto& w, auto& v) { w.BrandAssignment = v; }, {"Brand 1"}, {"brand 1", "All"}},
      {"Brand 2 Only", [](auto& w, auto& v) { w.BrandAssignment = v; }, {"Brand 2"}, {"Brand 1"}},
      {"All Brands Only", [](auto& w, auto& v) { w.BrandAssignment = v; }, {"All"}, {"all", "Brand 2"}},
      {"Lower Card Only", [](auto& w, auto& v) { w.CardRole = v; }, {"1"}, {"2", " 1"}},
      {"Mid Card Only", [](auto& w, auto& v) { w.CardRole = v; }, {"2"}, {"3"}},
      {"Upper Card Only", [](auto& w, auto& v) { w.CardRole = v; }, {"3"}, {"0"}},
      {"Non-Wrestling Role Only", [](auto& w, auto& v) { w.CardRole = v; }, {"0"}, {"1", ""}},
      {"Unavailable Only", [](auto& w, auto& v) { w.InjuryDays = v; }, {"12", "00", ""}, {"0"}},
      {"Low Morale (<60) Only", [](auto& w, auto& v) { w.MoraleValue = v; },
       {"59", "", "abc", " 5"}, {"60", "100", "60x"}},
      {"Profile Picture = None", [](auto& w, auto& v) { w.ProfilePicture = v; },
       {"-", "None", ""}, {"none", "a.jpg"}},
      {"Wrestlers With Managers Only", [](auto& w, auto& v) { w.ManagerName = v; },
       {"Bob", "No"}, {"no"}},
      {"Based In USA Only", tags, {"<BASE=USA>", "<DOB=x><BASE=USA>"}, {"<BASE=UK>", "<base=usa>"}},
      {"Based In UK Only", tags, {"<BASE=UK>"}, {"<BASE=USA>"}},
      {"Based In Japan Only", tags, {"<BASE=JAP>"}, {"<BASE=OTH>"}},
      {"Based In Other Only", tags, {"<BASE=OTH>"}, {"<BASE=JAP>"}},
      {"No Date Of Birth", tags, {"<BASE=USA>", "<dob=01Jan1990>"}, {"<DOB=01Jan1990>"}},
      // Start 1 May 2022: 14 and 101 are not valid, 15 and 100 are.
      {"Age Not Valid", tags,
       {"<DOB=02May2007>", "<DOB=01May1921>", "<DOB=07Oct198>", "<DOB=>"},
       {"<DOB=01May2007>", "<DOB=02May1921>", "<BASE=USA>"}},
      {"No Height", tags, {"<WEI=200>"}, {"<HEI=180>"}},
      {"No Weight", tags, {"<HEI=180>"}, {"<WEI=200>"}},
      {"No Birthplace", tags, {"<BASE=USA>"}, {"<BORN=Leeds>"}},
      {"No Debut Year", tags, {"<BASE=USA>"}, {"<DEB=1999>"}},
      {"Has a Division", tags, {"<DIV=01>", "<DIV="}, {"<BASE=USA>"}},
      {"Doesn't have a Division", tags, {"<BASE=USA>"}, {"<DIV=03>"}},
      {"Celebrities", tags, {"<CELEB>"}, {"<CELEB", "<celeb>"}},
  };
  // Exactly one case per filter, so adding a filter without a case fails here.
  ASSERT_EQ(cases.size(), kFilterCount);
  for (const Case& c : cases) {
    const std::size_t filter = filterNamed(c.filter);
    const RosterFilter& f = kRosterFilters[filter];
    for (const auto& v : c.listed) {
      // Each value goes onto a fresh valid wrestler, so only the changed field decides the result.
      WrestlerRecord w = validWrestler("W");
      c.change(w, v);
      EXPECT_TRUE(f.passes(w, startOfPack())) << c.filter << " should list " << v;
    }
    for (const auto& v : c.left) {
      WrestlerRecord w = validWrestler("W");
      c.change(w, v);
      EXPECT_FALSE(f.passes(w, startOfPack())) << c.filter << " should leave out " << v;
    }
  }
}

TEST(RosterSearch, nameAnywhereAndWholeAliasInAnyCase) {
  // A search matches anywhere in the name in any case, or the whole alias in any case. The cases
  // show "#" listing only the name with digits, "?" matching one letter, "[kr]" as a set, and a
  // lone "[" matching itself.
  auto roster = validRoster({"John Cena", "Big Joe", "Ajo", "Rey 619", "Kane", "[Bracket"});
  // Kane's alias is only in the tags, so just the whole alias lists him.
  roster[4].WrestlerTags = "<BASE=USA><ASN=The Big Red Machine>";
  const struct {
    std::string search;
    std::vector<std::string> listed;
  } cases[] = {
      {"jo", {"Ajo", "Big Joe", "John Cena"}},
      {"JO", {"Ajo", "Big Joe", "John Cena"}},
      {"the big red machine", {"Kane"}},  // the whole alias, any case
      {"Big Red", {}},                    // a part of an alias is not enough
      {"big", {"Big Joe"}},               // ... unless the name holds it
      {"#", {"Rey 619"}},
      {"k?ne", {"Kane"}},
      {"[kr]", {"Kane", "Rey 619", "[Bracket"}},
      {"[", {"[Bracket"}},  // an unbalanced bracket matches itself
      {" ", {"Big Joe", "John Cena", "Rey 619"}},  // blanks count, never trimmed
      {"", {"Ajo", "Big Joe", "John Cena", "Kane", "Rey 619", "[Bracket"}},
  };
  for (const auto& c : cases) {
    ListSettings s;
    s.search = c.search;
    EXPECT_THAT(listedNames(roster, s), ElementsAreArray(c.listed)) << "search " << c.search;
  }
}

TEST(RosterList, promotionSearchAndFilterCombine) {
  // Promotion, search and filter all apply together. ContractPromotion is trimmed before
  // comparison, but case still counts: " ABC " matches "ABC", and "abc" matches only "abc". The
  // others keep validRoster's promotion, which the "ABC" rows show matching "ABC".
  auto roster = validRoster({"Ann", "Anna", "Annie", "Bob", "Annabel"});
  roster[0].ContractPromotion = " ABC ";  // trimmed for the comparison
  roster[1].ContractPromotion = "Free Agent";
  roster[2].Gender = "Female";
  roster[4].ContractPromotion = "abc";
  const struct {
    std::string promotion, search, filter;
    std::vector<std::string> listed;
  } cases[] = {
      {"All Wrestlers", "", "No Filter", {"Ann", "Anna", "Annabel", "Annie", "Bob"}},
      {"Free Agents", "", "No Filter", {"Anna"}},
      {"ABC", "", "No Filter", {"Ann", "Annie", "Bob"}},
      {"ABC", "ann", "No Filter", {"Ann", "Annie"}},
      {"ABC", "ann", "Males Only", {"Ann"}},
      {"abc", "ann", "Males Only", {"Annabel"}},
      {"Free Agents", "ann", "Females Only", {}},
  };
  for (const auto& c : cases) {
    // Aggregate initialisation in member order: promotion, search text, filter index.
    ListSettings s{c.promotion, c.search, filterNamed(c.filter)};
    EXPECT_THAT(listedNames(roster, s), ElementsAreArray(c.listed))
        << c.promotion << " / " << c.search << " / " << c.filter;
  }
}

TEST(RosterList, sortsLikeTheListAndKeepsEqualNamesApart) {
  auto roster = validRoster({"beta", "Alpha", "-Dash", "Beta", "alpha"});
  const RosterListing listing = ListWrestlers(roster, {}, startOfPack());
  // "-Dash" sorts first, then names in alphabetical order ignoring case. Names that differ only in
  // case keep roster order: "Alpha"(1) before "alpha"(4), and "beta"(0) before "Beta"(3).
  EXPECT_THAT(listing.indices, ElementsAre(2u, 1u, 4u, 0u, 3u));
}

// A filtered subset of names of every length, short and long, empty and
// accented: the listing is the stable list order of exactly those wrestlers.
TEST(RosterList, sortsAFilteredSubsetOfNamesOfAnyLength) {
  // Short, long and empty names, exact duplicates, and names starting with a non-ASCII byte.
  const std::vector<std::string> names = {
      "zed", "A much longer wrestler name than fits", "", "\xC9mile", "emile", "Emile",
      "b",   "A much longer wrestler name than fit",  "Zed", "ab", "\xC9mile", "aB"};
  auto roster = validRoster(names);
  // Every third wrestler from index 1 is Female, so "Males Only" keeps the indices where i % 3 !=
  // 1.
  for (std::size_t i = 0; i < roster.size(); ++i) roster[i].Gender = i % 3 == 1 ? "Female" : "Male";
  ListSettings males;
  males.filter = filterNamed("Males Only");
  std::vector<std::size_t> expected;
  for (std::size_t i = 0; i < roster.size(); ++i)
    if (i % 3 != 1) expected.push_back(i);
  // The expected order is built on its own with stable_sort over listOrderLess, so ties keep
  // roster order, as the listing must.
  std::stable_sort(expected.begin(), expected.end(), [&roster](std::size_t a, std::size_t b) {
    return listOrderLess(roster[a].NormalName, roster[b].NormalName);
  });
  EXPECT_EQ(ListWrestlers(roster, males, startOfPack()).indices, expected);
}

TEST(RosterList, totalsLine) {
  // Counts are zero-padded to two digits.
  EXPECT_EQ(ListWrestlers({}, {}, startOfPack()).totals(),
            "Total Wrestlers Listed: 00 (00 Male / 00 Female)");

  auto five = validRoster({"A", "B", "C", "D", "E"});
  five[1].Gender = five[2].Gender = "Female";
  // A Gender differing only in case counts toward the total but toward neither side: 5 in all, 2
  // Male, 2 Female.
  five[3].Gender = "male";  // counts in the total only
  EXPECT_EQ(ListWrestlers(five, {}, startOfPack()).totals(),
            "Total Wrestlers Listed: 05 (02 Male / 02 Female)");

  // A listing filled in by hand checks the thousands separators without building 1234 wrestlers.
  RosterListing big;
  big.indices.resize(1234);
  big.males = 1000;
  big.females = 234;
  EXPECT_EQ(big.totals(), "Total Wrestlers Listed: 1,234 (1,000 Male / 234 Female)");
}

TEST(PromotionSelector, openingTrimsAndListsDistinctInitials) {
  auto roster = validRoster({"A", "B", "C", "D", "E", "F"});
  roster[0].ContractPromotion = "  XWF ";
  roster[1].ContractPromotion = "XWF";
  roster[2].ContractPromotion = "xwf";         // differs in case: its own item
  roster[3].ContractPromotion = "Free Agent";
  roster[4].ContractPromotion = " Free Agent";  // trimmed, and no item of its own
  roster[5].ContractPromotion = "-Dash";
  FedTable fed(2);
  fed[0].ListOfFedInitials = "XWF";
  fed[1].ListOfFedInitials = "NOBODY";  // held by nobody, still listed

  // openingSelectorItems trims ContractPromotion in the roster itself. It lists "All Wrestlers"
  // and "Free Agents", then the sorted distinct initials from the roster and the fed table. "Free
  // Agent" gets no item of its own.
  const auto items = openingSelectorItems(roster, fed);
  EXPECT_THAT(items, ElementsAre("All Wrestlers", "Free Agents", "-Dash", "NOBODY", "XWF", "xwf"));
  EXPECT_EQ(roster[0].ContractPromotion, "XWF");
  EXPECT_EQ(roster[3].ContractPromotion, "Free Agent");
  EXPECT_EQ(roster[4].ContractPromotion, "Free Agent");
}

TEST(PromotionSelector, withoutTrimLeavesTheModelAndAddsExtraInitials) {
  auto roster = validRoster({"A"});
  roster[0].ContractPromotion = " ABC ";
  // promotionSelectorItems leaves the roster untouched but trims what it lists, including the
  // optional extra initials " NEW ". With an empty roster and table, only the two fixed items
  // remain.
  const auto items = promotionSelectorItems(roster, {}, std::string(" NEW "));
  EXPECT_THAT(items, ElementsAre("All Wrestlers", "Free Agents", "ABC", "NEW"));
  EXPECT_EQ(roster[0].ContractPromotion, " ABC ");
  EXPECT_THAT(promotionSelectorItems({}, {}), ElementsAre("All Wrestlers", "Free Agents"));
}

TEST(DeleteListedWrestler, removesExactlyThatEntry) {
  auto roster = validRoster({"Same", "Same", "Other"});
  roster[1].ShortName = "second";
  // Deletion is by index, so the second of two equal names goes. Index 2 is past the end of the
  // now two-entry roster, so the call returns false and changes nothing.
  EXPECT_TRUE(DeleteListedWrestler(roster, 1));
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_EQ(roster[0].ShortName, "Same");
  EXPECT_EQ(roster[1].NormalName, "Other");
  EXPECT_FALSE(DeleteListedWrestler(roster, 2));
  EXPECT_EQ(roster.size(), 2u);
}

}  // namespace
}  // namespace editor
