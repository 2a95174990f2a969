/*
 * Unit tests for the championship rules, using small helpers that build wrestlers and singles
 * titles passing every check. The cases cover title change years, new and interim records, interim
 * naming, type tags, the champion filter, confirm warnings and writes, interim creation and
 * removal, delete cascades and the leaving check. Each case calls one rule function on in-memory
 * records and compares the result with fixed expectations. kStart is the one "today" shared by
 * interim creation and the leaving check. The Leaving fixture rebuilds a Championships folder with
 * one image before each run, so image lookups have a real directory.
 */
#include "championships/championships_rules.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace editor::titles {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixed current date for interim records and reign-day counts; a title won on Saturday 30th
// April 2022 is expected to have reigned 1 day against it.
const DateRegister kStart{"Sunday", "1", "May", "2022"};

// Defaults give an active male QRS wrestler on brand All; the filter test passes "R" as the
// retirement status to mark a wrestler as retired.
WrestlerRecord wrestler(const std::string& name, const std::string& prom = "QRS", const std::string& gender = "Male",
                        const std::string& brand = "All", const std::string& retired = "No") {
  WrestlerRecord w;
  w.NormalName = name;
  w.ContractPromotion = prom;
  w.Gender = gender;
  w.BrandAssignment = brand;
  w.RetirementStatus = retired;
  return w;
}

// A confirmed singles title that passes the leaving check.
TitleRecord title(const std::string& name, const std::string& holder) {
  // Starts from newTitleRecord's defaults so every other field keeps a value the leaving check
  // accepts; the won date is kStart in long form, so the expected reign is 0 days.
  TitleRecord t = newTitleRecord("QRS");
  t.TitleName = name;
  t.TitleHolderName = holder;
  t.TitleWonDate = "Sunday 1st May 2022";
  t.TitleHistoryText = "Vacant";
  return t;
}

// The list runs from ten years before the given year up to that year; overflowing or non-numeric
// text falls back to 2012 through 2022.
TEST(TitleChangeYears, theTenYearsBeforeTheStartOrTheDefaultYear) {
  EXPECT_EQ(titleChangeYears("2030").front(), "2020");
  EXPECT_EQ(titleChangeYears("2030").back(), "2030");
  for (const char* damaged : {"99999999999999999999", "-99999999999999999999", "x"}) {
    EXPECT_EQ(titleChangeYears(damaged).front(), "2012") << damaged;
    EXPECT_EQ(titleChangeYears(damaged).back(), "2022") << damaged;
  }
}

TEST(TitleRecords, NewAndInterimDefaults) {
  const TitleRecord n = newTitleRecord("QRS");
  std::vector<std::string> lines;
  // kFields holds member pointers in record order, and n.*f reads each field, so the expected list
  // follows the field order of the saved record: 20 fields, with tags
  // "<TYP=SING><GEN=A><WEI=A><TITLE>" and card level "M" near the end.
  for (auto f : TitleRecord::kFields) lines.push_back(n.*f);
  EXPECT_THAT(lines, ElementsAre("QRS", "", "", "70", "50", "All", "Vacant", "", "", "", "0", "No Record Yet", "0",
                                 "0", "", "", "-", "<TYP=SING><GEN=A><WEI=A><TITLE>", "M", "-"));

  TitleRecord parent = title("QRS World Championship", "World Champion");
  parent.TitleValue = "88";
  parent.TitleHiddenValue = "12";
  parent.TitleBrand = "Brand 2";
  parent.TitleCardLevel = "U";
  parent.TitleImage = "belt.jpg";
  parent.TitleChampionText = "Ace";
  // The interim copies value, hidden value, brand, card level and image from its parent. The
  // champion text is reset to Vacant, the won date and a "Created" history line come from kStart,
  // and an <INTERIM=parent name> tag is added.
  const TitleRecord i = interimRecord(parent, "QRS", kStart);
  EXPECT_EQ(i.TitleName, "QRS Interim World Championship");
  EXPECT_EQ(i.TitleHolderName, "Interim World Champion");  // the holder takes its own branch
  EXPECT_EQ(i.TitleValue, "88");
  EXPECT_EQ(i.TitleHiddenValue, "12");
  EXPECT_EQ(i.TitleBrand, "Brand 2");
  EXPECT_EQ(i.TitleChampionText, "Vacant");
  EXPECT_EQ(i.TitleWonDate, "Sunday 1st May 2022");
  EXPECT_EQ(i.TitleHistoryText, "QRS Interim World Championship Created");
  EXPECT_EQ(i.TitleTags, parent.TitleTags + "<INTERIM=QRS World Championship>");
  EXPECT_EQ(i.TitleCardLevel, "U");
  EXPECT_EQ(i.TitleImage, "belt.jpg");
}

TEST(TitleRecords, InterimNames) {
  struct Case {
    std::string parent, prom, expected;
  } cases[] = {
      {"QRS World", "QRS", "QRS Interim World"},
      {"QRS", "QRS", "Interim QRS"},           // the initials alone have no blank after them
      {"QRSX World", "QRS", "Interim QRSX World"},
      {"qrs World", "QRS", "Interim qrs World"},
      {"Q*S World", "Q*S", "Q*S Interim World"},  // literal, not a pattern
      {"QRS World", "Q?S", "Interim QRS World"},
  };
  // The initials are matched literally and case-sensitively and only when a blank follows them, so
  // "Interim" goes after the initials in the first and fifth cases; otherwise "Interim " is put in
  // front of the whole name.
  for (const Case& c : cases) EXPECT_EQ(interimName(c.parent, c.prom), c.expected) << c.parent << " / " << c.prom;
}

TEST(TitleRecords, TypeTagsAndLevels) {
  // Tag wins here because it is the only type tag; the doubled <HC> and the other tags do not
  // affect the result.
  EXPECT_EQ(typeOf("<GEN=A><TITLE><WEI=A><TYP=TAG><HC><HC>"), TitleType::Tag);
  // When both tags are present Singles is chosen, even though Tag comes first in the text.
  EXPECT_EQ(typeOf("<TYP=TAG><TYP=SING>"), TitleType::Singles);
  EXPECT_EQ(typeOf("<GEN=A>"), TitleType::None);
  // Every copy of each listed tag is removed, and the chosen tag is then appended once at the end.
  EXPECT_EQ(withTag("<GEN=M><X><GEN=M>", {"<GEN=M>", "<GEN=F>", "<GEN=A>"}, "<GEN=F>"), "<X><GEN=F>");
  // Card levels are matched case-sensitively, so lower-case "m" is not Mid; "LM" survives a round
  // trip through the enum.
  EXPECT_EQ(cardLevelOf("m"), CardLevel::None);
  EXPECT_EQ(cardLevelText(cardLevelOf("LM")), "LM");
}

// Indices refer to the roster: B belongs to another promotion, D is retired and is never offered,
// C is female, and E's brand All matches either brand.
TEST(ChampionChoices, FilterByPromotionRetirementGenderBrandAndSplit) {
  const std::vector<WrestlerRecord> roster{
      wrestler("A", "QRS", "Male", "Brand 1"),  wrestler("B", "XYZ", "Male", "Brand 1"),
      wrestler("C", "QRS", "Female", "Brand 2"), wrestler("D", "QRS", "Male", "All", "R"),
      wrestler("E", "QRS", "Male", "All"),     wrestler("F", "QRS", "Male", "Brand 2"),
  };
  struct Case {
    bool only;
    GenderChoice g;
    BrandChoice b;
    std::string split;
    std::vector<std::size_t> expected;
  } cases[] = {
      {true, GenderChoice::All, BrandChoice::All, "No", {0, 2, 4, 5}},
      {false, GenderChoice::All, BrandChoice::All, "No", {0, 1, 2, 4, 5}},
      {true, GenderChoice::Female, BrandChoice::All, "No", {2}},
      {true, GenderChoice::Male, BrandChoice::Brand1, "Yes", {0, 4}},
      {true, GenderChoice::All, BrandChoice::Brand2, "Yes", {2, 4, 5}},
      {true, GenderChoice::Male, BrandChoice::Brand1, "No", {0, 4, 5}},
      {true, GenderChoice::All, BrandChoice::All, "Maybe", {}},
      {true, GenderChoice::None, BrandChoice::All, "No", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(championChoices(roster, ChampionFilter{c.only, "QRS", c.g, c.b, c.split}), c.expected) << c.split;
}

TEST(Confirm, WarningsInOrderAndPlural) {
  std::vector<TitleRecord> titles{title("World", "World Champions"), title("TV", "TV Champ"), title("", "")};
  // The edited index 1 is a blank new record and the TitleEdit is empty, so the five blank-field
  // warnings come in this fixed order.
  EXPECT_THAT(confirmWarnings({title("X", "Y"), newTitleRecord("QRS")}, 1, TitleEdit{}),
              ElementsAre("Title name cannot be blank!", "Holder name cannot be blank!", "Title value cannot be blank!",
                          "Title History text cannot be blank!", "Title Defences cannot be blank!"));
  // A Tag type turns the holder "World Champion" into its plural, which then clashes with the
  // holder of record 0.
  TitleEdit e{"World", pluralHolder("World Champion", TitleType::Tag), "70", "x", "0", TitleType::Tag, CardLevel::Mid};
  EXPECT_EQ(e.holder, "World Champions");
  // Index 2 is the blank title, so both the name and the holder of record 0 clash.
  EXPECT_THAT(confirmWarnings(titles, 2, e), ElementsAre("There is already a title with this name in this promotion.",
                                                         "There is already a title with this holder name in this promotion."));
  EXPECT_THAT(confirmWarnings(titles, 0, e), IsEmpty());  // its own record is no clash
  // For a Tag or Trios title, an "s" is appended to a holder ending in CHAMPION in any case; the
  // bare word "Champion" and any Singles holder are left as they are.
  EXPECT_EQ(pluralHolder("Tag Team CHAMPION", TitleType::Trios), "Tag Team CHAMPIONs");
  EXPECT_EQ(pluralHolder("Champion", TitleType::Tag), "Champion");
  EXPECT_EQ(pluralHolder("World Champion", TitleType::Singles), "World Champion");
}

TEST(Confirm, WritesTypeChampionsLevelAndValue) {
  TitleRecord t = title("Old", "Old");
  t.TitleTags = "<TYP=SING><GEN=A><TYP=TRIO><TITLE>";
  t.TitleChampion1 = "A";
  t.TitleChampion2 = "B";
  t.TitleChampion3 = "C";
  // Every TYP tag is removed and the new type's tag is appended. A Tag title keeps champions 1 and
  // 2 and clears champion 3, and CardLevel::None leaves the stored level untouched.
  writeConfirmed(t, TitleEdit{"New", "Holders", "55", "h", "0", TitleType::Tag, CardLevel::None});
  EXPECT_EQ(t.TitleTags, "<GEN=A><TITLE><TYP=TAG>");
  EXPECT_EQ(t.TitleChampion1 + t.TitleChampion2 + "|" + t.TitleChampion3, "AB|");
  EXPECT_EQ(t.TitleCardLevel, "M");  // no level chosen, none written
  EXPECT_EQ(t.TitleName + "/" + t.TitleHolderName + "/" + t.TitleValue, "New/Holders/55");
  // Switching to Singles clears all three team members and writes the Upper level as "U".
  writeConfirmed(t, TitleEdit{"New", "Holders", "55", "h", "0", TitleType::Singles, CardLevel::Upper});
  EXPECT_EQ(t.TitleTags, "<GEN=A><TITLE><TYP=SING>");
  EXPECT_EQ(t.TitleChampion1 + t.TitleChampion2 + t.TitleChampion3, "");
  EXPECT_EQ(t.TitleCardLevel, "U");
}

TEST(Interim, CreateRefuseAndRemove) {
  TempDir dir;
  {
    // The other promotion's saved file holds the name "Interim TV", which later blocks a new
    // interim with that name.
    std::ofstream other(dir.path() / "other.titles", std::ios::binary);
    other << "XYZ\r\nInterim TV\r\nholder\r\n";
    std::ofstream own(dir.path() / "qrs.titles", std::ios::binary);
    // "qrs.titles" differs only in letter case from the requested "QRS.titles" and is expected to
    // be skipped, so its interim name causes no clash.
    own << "QRS\r\nInterim World [#1]\r\n";  // the promotion's own saved file is passed over
  }
  const PackTitles saved = readPackTitles(PackPath::fromDisk(dir.path()), "QRS.titles");
  std::vector<TitleRecord> titles{title("Before", "B"), title("World [#1]", "Champ"), title("TV", "TV")};
  std::size_t pos = 1;
  // Ticking creates the interim at the end of the list and tags the parent at pos with <HASINT>;
  // the interim's name is built by interimName.
  InterimResult r = applyInterimChange(titles, pos, true, "QRS", kStart, saved);
  EXPECT_EQ(interimMessage(r), "Interim World [#1] has now been created.");
  ASSERT_EQ(titles.size(), 4u);
  EXPECT_EQ(titles[1].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE><HASINT>");
  EXPECT_EQ(titles[3].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE><INTERIM=World [#1]>");

  // Ticked again on a title that has one: nothing changes.
  EXPECT_EQ(applyInterimChange(titles, pos, true, "QRS", kStart, saved).outcome, InterimOutcome::None);
  EXPECT_EQ(titles.size(), 4u);

  // A saved name of another promotion refuses.
  pos = 2;
  r = applyInterimChange(titles, pos, true, "QRS", kStart, saved);
  EXPECT_EQ(interimMessage(r), "Cannot create Interim title as there is already a title named Interim TV in this Data Pack.");
  // An unsaved title of this promotion refuses too.
  titles.push_back(title("Interim Before", "x"));
  pos = 0;
  // "Interim Before" already exists in the unsaved list, so creating an interim for "Before" is
  // refused.
  EXPECT_EQ(applyInterimChange(titles, pos, true, "QRS", kStart, saved).outcome, InterimOutcome::Refused);
  titles.pop_back();
  // Only singles titles get one.
  titles[2].TitleTags = "<TYP=TAG><GEN=A><WEI=A><TITLE>";
  // A TYP=TAG title gives the None outcome, and nothing is created.
  EXPECT_EQ(applyInterimChange(titles, pos = 2, true, "QRS", kStart, saved).outcome, InterimOutcome::None);

  // Moving the interim before its parent, then removing it, keeps the parent's position.
  std::rotate(titles.begin(), titles.begin() + 3, titles.end());
  pos = 2;
  r = applyInterimChange(titles, pos, false, "QRS", kStart, saved);
  EXPECT_EQ(interimMessage(r), "Interim World [#1] has been deleted.");
  // Removing the interim at index 0 moves every later record down by one, and pos follows its
  // parent from 2 to 1.
  EXPECT_EQ(pos, 1u);
  EXPECT_EQ(titles[pos].TitleName, "World [#1]");
  EXPECT_EQ(titles[pos].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE>");
  EXPECT_EQ(interimMessage(applyInterimChange(titles, pos, false, "QRS", kStart, saved)),
            "No Interim title for this Championship was found.");
  // Made again before any save.
  EXPECT_EQ(applyInterimChange(titles, pos, true, "QRS", kStart, saved).outcome, InterimOutcome::Created);
}

// Gives the title names in list order for comparing whole lists.
std::vector<std::string> names(const std::vector<TitleRecord>& titles) {
  std::vector<std::string> out;
  for (const TitleRecord& t : titles) out.push_back(t.TitleName);
  return out;
}

TEST(Delete, CascadeOfInterimsAndBriefcases) {
  auto interimOf = [](const std::string& parent) {
    TitleRecord t = title("Interim " + parent, "I");
    t.TitleTags += "<INTERIM=" + parent + ">";
    return t;
  };
  auto briefcase = [](const std::string& name, const std::string& target) {
    TitleRecord t = title(name, name);
    t.TitleTags = "<TYP=SING><GEN=A><WEI=A><BC>";
    t.TitleBriefcaseTarget = target;
    return t;
  };
  TitleRecord parent = title("World", "W");
  parent.TitleTags += "<HASINT>";
  TitleRecord foreign = briefcase("Foreign", "World");
  foreign.TitleOwnerInitials = "XYZ";

  // Interim before the parent, two briefcases side by side, one aimed in another case.
  std::vector<TitleRecord> a{interimOf("World"), title("TV", "T"), parent, briefcase("Bank", "World"),
                             briefcase("Vault", "World"), briefcase("Case", "world"), foreign};
  // Deleting the parent also removes its interim, which stands before it, and the "Bank" and
  // "Vault" briefcases aimed at "World". "Case" stays because its target differs in letter case,
  // and "Foreign" stays because it belongs to XYZ.
  EXPECT_EQ(deleteTitle(a, 2, "QRS"), 2);
  EXPECT_THAT(names(a), ElementsAre("TV", "Case", "Foreign"));

  // Interim after the parent.
  std::vector<TitleRecord> b{parent, title("TV", "T"), interimOf("World")};
  // The parent at index 0 goes with its interim at index 2, leaving only TV.
  EXPECT_EQ(deleteTitle(b, 0, "QRS"), 0);
  EXPECT_THAT(names(b), ElementsAre("TV"));

  // Deleting the interim frees its parent and leaves briefcases aimed at it.
  std::vector<TitleRecord> c{parent, interimOf("World"), briefcase("Bank", "Interim World")};
  // Deleting an interim removes the parent's <HASINT> tag, but briefcases aimed at the interim's
  // name are kept.
  deleteTitle(c, 1, "QRS");
  EXPECT_THAT(names(c), ElementsAre("World", "Bank"));
  EXPECT_EQ(c[0].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE>");

  // An unconfirmed new record goes alone.
  std::vector<TitleRecord> d{title("TV", "T"), newTitleRecord("QRS")};
  // The new record has a blank name, so nothing else matches it and it is removed alone.
  deleteTitle(d, 1, "QRS");
  EXPECT_THAT(names(d), ElementsAre("TV"));
}

// Builds n empty CR LF lines, used to pad a saved record to its full 20 lines.
std::string emptyLines(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\r\n";
  return out;
}

// The roster holds two "Ace" entries, a male QRS one and a female XYZ one on Brand 1, plus Bea on
// Brand 2 and Cal. LeavingInput receives pointers, so roster and saved must outlive each run.
struct Leaving {
  std::vector<WrestlerRecord> roster{wrestler("Ace"), wrestler("Bea", "QRS", "Female", "Brand 2"),
                                     wrestler("Ace", "XYZ", "Female", "Brand 1"), wrestler("Cal")};
  TempDir dir;
  PackTitles saved;
  LeavingResult run(std::vector<TitleRecord>& titles, const std::string& split = "No") {
    // Creates the folder before each run and writes Belt.JPG; a title naming "belt.jpg" is
    // expected to find this file.
    std::filesystem::create_directories(dir.path() / "Championships");
    std::ofstream(dir.path() / "Championships" / "Belt.JPG") << "x";
    return ChampionshipsLeavingCheck(titles, LeavingInput{"QRS", split, &roster, kStart, PackPath::fromDisk(dir.path() / "Championships"), &saved});
  }
};

TEST(LeavingCheck, CleanTitlesPassAndCount) {
  Leaving l;
  std::vector<TitleRecord> titles{title("World", "W"), title("TV", "T")};
  titles[1].TitleOwnerInitials = "XYZ";
  titles[0].TitleImage = "belt.jpg";
  titles[0].TitleRecordHolder = "Ace";
  titles[0].TitleRecordReignDays = "400";
  const LeavingResult r = l.run(titles);
  EXPECT_THAT(r.messages, IsEmpty());
  // The count is 1 because only the QRS title is counted; the XYZ title is neither counted nor
  // reported.
  EXPECT_EQ(r.count, 1);
  // The check resets the record holder and record reign of this title to "No Record Yet" and "0".
  EXPECT_EQ(titles[0].TitleRecordHolder + "/" + titles[0].TitleRecordReignDays, "No Record Yet/0");
}

TEST(LeavingCheck, EveryMessageInOrder) {
  Leaving l;
  // A default-built record owned by QRS fails every field check. Its messages come first and in
  // check order, each naming the title as '' because its name is empty.
  TitleRecord bad;
  bad.TitleOwnerInitials = "QRS";
  bad.TitleTags = "<BC>";
  bad.TitleImage = "missing.jpg";
  TitleRecord values = title("V", "V");
  // Value 101 is over 100, Brand 1 is used while the split is "No", defences of 10001 are over
  // 10000, and lower-case "m" is not a valid level.
  values.TitleValue = "101";
  values.TitleBrand = "Brand 1";
  values.TitleDefences = "10001";
  values.TitleCardLevel = "m";
  values.TitleChampionText = "Ace";
  values.TitleTags = "<TYP=SING><GEN=M><WEI=A><TITLE>";
  TitleRecord branded = title("B", "B");
  branded.TitleBrand = "Brand X";
  branded.TitleChampionText = "";
  TitleRecord tag = title("Tag", "Tag");
  tag.TitleTags = "<TYP=TAG><GEN=A><WEI=A><TITLE>";
  tag.TitleChampionText = "Team";
  tag.TitleChampion1 = "Nobody";
  tag.TitleChampion2 = "Bea";
  TitleRecord trio = title("Trio", "Trio");
  trio.TitleTags = "<TYP=TRIO><GEN=A><WEI=A><TITLE>";
  trio.TitleChampionText = "Team";
  trio.TitleChampion1 = "Ace";
  trio.TitleChampion2 = "Cal";
  trio.TitleChampion3 = "Ace";
  TitleRecord ghost = title("Ghost", "G");
  // Lower-case "ace" matches no roster name, so champion lookups are case-sensitive.
  ghost.TitleChampionText = "ace";
  std::vector<TitleRecord> titles{bad, values, branded, tag, trio, ghost};
  const LeavingResult r = l.run(titles, "No");
  EXPECT_THAT(r.messages,
              ElementsAre("Title Name has not been entered for the title ''.",
                          "Title Holder Name has not been entered for the title ''.",
                          "Title Type for the title '' is not valid.", "Title Value for the title '' is blank.",
                          "Title Gender for the title '' is not valid.",
                          "Title Weight Class for the title '' is not valid.",
                          "There is a problem with the date the Title '' was won.",
                          "The Text for Title History for the title '' is blank.",
                          "The image file for the title '' cannot be found in the Championships folder.",
                          "Title Level for title '' is not valid.",
                          "Title Value for the title 'V' is not valid.",
                          "The title 'V' is Brand Specific, but this promotion has no Brand Split.",
                          "Ace's gender is not eligible for the title 'V'.",
                          "The number of defences of the title 'V' is not valid.",
                          "Title Level for title 'V' is not valid.",
                          "Brand value for the title 'B' is not valid.",
                          "Current Champion for the title 'B' is blank.",
                          "The first member of the team holding the title 'Tag' does not exist in the database.",
                          "The holders of the title 'Trio' cannot be the same person.",
                          "The Current Champion for the title 'Ghost' does not exist in the database."));
  // Repairs: empty defences and brand on a record with no split, a briefcase keeps its target.
  EXPECT_EQ(titles[0].TitleDefences, "0");
  // With no split, an empty brand is repaired to All; the default record's empty defences become
  // "0", and its lone <BC> tag is kept.
  EXPECT_EQ(titles[0].TitleBrand, "All");
  EXPECT_EQ(titles[0].TitleTags, "<BC>");
}

TEST(LeavingCheck, ChampionsAndSplit) {
  Leaving l;
  TitleRecord t = title("W", "W");
  t.TitleBrand = "Brand 2";
  // W is a men's title on Brand 2 and the split is "Yes", so both a gender message and a brand
  // message name Ace.
  t.TitleChampionText = "Ace";  // two roster entries: each is tried
  t.TitleTags = "<TYP=SING><GEN=M><WEI=A><TITLE>";
  TitleRecord blankTeam = title("T", "T");
  blankTeam.TitleTags = "<TYP=TAG><GEN=A><WEI=A><TITLE>";
  blankTeam.TitleChampionText = "Team";
  TitleRecord vacantTrio = title("V", "V");
  vacantTrio.TitleTags = "<TYP=TRIO><GEN=A><WEI=A><TITLE>";
  vacantTrio.TitleChampion1 = "Ace";
  TitleRecord noBrand = title("N", "N");
  noBrand.TitleBrand = "";
  std::vector<TitleRecord> titles{t, blankTeam, vacantTrio, noBrand};
  EXPECT_THAT(l.run(titles, "Yes").messages,
              ElementsAre("Ace's gender is not eligible for the title 'W'.", "Ace's Brand is not eligible for the title 'W'.",
                          "The first member of the team holding title 'T' is blank.",
                          "Brand value for the title 'N' is blank."));
  // The trio's champion text is the default Vacant, so its members are cleared and no message is
  // given.
  EXPECT_EQ(titles[2].TitleChampion1, "");  // a vacant trio loses its members
}

TEST(LeavingCheck, ReignDays) {
  struct Case {
    std::string won;
    std::string days;  // "" for the date message
  } cases[] = {
      {"Sunday 1st May 2022", "0"},
      {"Saturday 30th April 2022", "1"},
      {"Wednesday 14th December 1994", "10000"},
      {"Tuesday 13th December 1994", ""},
      {"Monday 2nd May 2022", ""},
      {"Monday 30th April 2022", ""},  // another weekday than its own
      {"", ""},
      {"Sat 30th April 2022", ""},
  };
  for (const Case& c : cases) {
    Leaving l;
    std::vector<TitleRecord> titles{title("W", "W")};
    titles[0].TitleWonDate = c.won;
    titles[0].TitleReignDays = "7";
    const LeavingResult r = l.run(titles);
    if (c.days.empty()) {
      EXPECT_THAT(r.messages, ElementsAre("There is a problem with the date the Title 'W' was won.")) << c.won;
      EXPECT_EQ(titles[0].TitleReignDays, "7");
    } else {
      EXPECT_THAT(r.messages, IsEmpty()) << c.won;
      EXPECT_EQ(titles[0].TitleReignDays, c.days);
    }
  }
}

TEST(LeavingCheck, ValueAndDefenceEdges) {
  struct Case {
    std::string value, defences;
    bool ok;
  } cases[] = {{"100", "10000", true}, {"0", "0", true},  {"1.2.3", "5", true}, {"101", "0", false},
               {"-1", "0", false},      {"50", "10001", false}, {"50", "5 ", false}};
  for (const Case& c : cases) {
    Leaving l;
    std::vector<TitleRecord> titles{title("W", "W")};
    titles[0].TitleValue = c.value;
    titles[0].TitleDefences = c.defences;
    EXPECT_EQ(l.run(titles).messages.empty(), c.ok) << c.value << " " << c.defences;
  }
}

TEST(LeavingCheck, InterimMarksAndBriefcasesAndPackNames) {
  Leaving l;
  // Two XYZ records, the second starting after the first's 20 lines, share the name "World [#1]";
  // only the second has holder H.
  l.saved.addFile("XYZ\r\nWorld [#1]\r\nOther\r\n" + emptyLines(17) + "XYZ\r\nWorld [#1]\r\nH\r\n");
  // A saved file with the open promotion's own initials is not compared, so the local TV title
  // does not clash with it.
  l.saved.addFile("QRS\r\nTV\r\nT\r\n");  // the same initials: no clash
  TitleRecord parent = title("World [#1]", "H");
  TitleRecord interim = title("Interim", "I");
  interim.TitleTags += "<INTERIM=World [#1]>";
  TitleRecord stale = title("TV", "T");
  stale.TitleTags += "<HASINT><HASINT>";
  TitleRecord bc = title("Bank", "Bank");
  bc.TitleTags = "<TYP=SING><GEN=A><WEI=A><BC>";
  bc.TitleBriefcaseTarget = "TV";
  TitleRecord old = title("Old", "O");
  old.TitleTags = "<TYP=SING><GEN=A><WEI=A>";
  old.TitleBriefcaseTarget = "TV";
  std::vector<TitleRecord> titles{parent, interim, stale, bc, old};
  // The name clash is reported once even though two saved records carry the name.
  EXPECT_THAT(l.run(titles).messages,
              ElementsAre("The Title Name 'World [#1]' is used for more than one Championship in this Data Pack.",
                          "The Holder Name 'H' is used for more than one Championship in this Data Pack."));
  // The parent gains <HASINT> because an interim names it, while TV's doubled <HASINT> tags are
  // dropped because no interim points to TV.
  EXPECT_EQ(titles[0].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE><HASINT>");
  EXPECT_EQ(titles[2].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE>");
  EXPECT_EQ(titles[3].TitleBriefcaseTarget, "TV");
  EXPECT_EQ(titles[3].TitleTags, "<TYP=SING><GEN=A><WEI=A><BC>");
  // The briefcase keeps its target. A record without <BC> has its target reset to "-" and gets the
  // <TITLE> tag appended.
  EXPECT_EQ(titles[4].TitleBriefcaseTarget, "-");
  EXPECT_EQ(titles[4].TitleTags, "<TYP=SING><GEN=A><WEI=A><TITLE>");
}

}  // namespace
}  // namespace editor::titles

namespace editor::titles {
namespace {

// Reign days agree with stepping day by day from dates across leap years and
// the limit, also with a start on 29 February.
TEST(LeavingCheck, ReignDaysMatchTheDayWalk) {
  // 10003 goes three days past the 10,000-day limit, so both sides of the limit are checked.
  constexpr int kBack = 10003;
  // The second start, 29 February 2024, tests a walk that ends on a leap day.
  for (const DateRegister& start : {kStart, DateRegister{"Thursday", "29", "February", "2024"}}) {
    // The date kBack days before the start, found by stepping back a day at a time.
    DateRegister d = start;
    for (int k = 0; k < kBack; ++k) {
      DateRegister prev = d;
      // Steps one day back from d: within a month the day number drops by one; on the 1st it moves
      // to the last day of the previous month, and of the previous year in January.
      const int m = monthNumber(d.month);
      if (d.num != "1") {
        prev.num = std::to_string(std::stoi(d.num) - 1);
      } else {
        const int pm = m == 1 ? 12 : m - 1;
        const int y = std::stoi(d.year) - (m == 1 ? 1 : 0);
        static const int kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        prev.month = kMonthNames[pm - 1];
        prev.year = std::to_string(y);
        // Year % 4 alone decides the leap day here; the walk reaches back only to the mid-1990s,
        // and 2000 is a leap year, so the rule holds for every year passed.
        prev.num = std::to_string(pm == 2 && y % 4 == 0 ? 29 : kLen[pm - 1]);
      }
      int wd = 0;
      while (d.day != kWeekdayNames[wd]) ++wd;
      prev.day = kWeekdayNames[(wd + 6) % 7];
      d = prev;
    }
    // The walk from there: the date k steps before the start is walk[kBack - k],
    // and a walk of up to 10,000 steps from it meets the start after k steps.
    std::vector<DateRegister> walk{d};
    DateRegisters regs;
    regs.in = d;
    for (int k = 0; k < kBack; ++k) {
      // AddDayToDate reads regs.in and writes the next day to regs.out, which becomes the next
      // input.
      AddDayToDate(regs);
      walk.push_back(regs.out);
      regs.in = regs.out;
    }
    // Walking forward kBack days must land back on the start, which checks that both walks agree.
    ASSERT_EQ(walk.back(), start);
    for (int k = 0; k <= kBack; ++k) {
      // Only k values that are multiples of 997 are checked, plus every k from 9998 up, which
      // covers the 10,000-day limit and the three days past it.
      if (k % 997 != 0 && k < 9998) continue;
      std::vector<TitleRecord> titles{title("W", "W")};
      titles[0].TitleWonDate = LongDate(walk[kBack - k]);
      std::vector<WrestlerRecord> roster;
      PackTitles none;
      // The roster and saved titles are empty and the folder does not exist; the title has no
      // champion, so only the date rules are exercised.
      ChampionshipsLeavingCheck(titles, LeavingInput{"QRS", "No", &roster, start, PackPath::fromDisk("/none"), &none});
      // Past 10,000 days the expected value is "0".
      EXPECT_EQ(titles[0].TitleReignDays, k <= 10000 ? std::to_string(k) : "0") << titles[0].TitleWonDate;
    }
  }
}

}  // namespace
}  // namespace editor::titles
