/*
 * Tests creating a new promotion: the line values of the blank template, what createPromotion
 * resets in the open promotion and in the overview state, and the file name newPromotionFileName
 * picks for given initials. The create test also checks two things. Saving a just-created
 * promotion is refused while General Details is red, and it adds nothing to the pack folder.
 * Confirming General Details then enables the other sections. The file-name test builds a pack
 * folder of files in several extensions and cases, adds a table of unsaved rows, and compares the
 * name derived for each set of initials.
 */
#include "promotions/promotion_create.h"

#include <gtest/gtest.h>

#include "pack/promotion_file.h"
#include "promotions/promotion_save.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

namespace L = fed_line;

TEST(PromotionCreateTest, templateFollowsTheLineMap) {
  const Lines& t = NewPromotionTemplate();
  ASSERT_EQ(t.size(), kPromotionFileLines);
  // Only these line numbers are checked. fedIdx maps each one to its index in the template, so
  // lines missing from the table may hold anything.
  const std::pair<int, const char*> lines[] = {
      {1, ""},       {2, ""},       {3, "-"},      {4, "1"},          {5, "650000"},  {6, "-"},
      {7, ""},       {8, "NA"},     {9, "No"},     {10, ""},          {11, ""},       {12, "None"},
      {13, ""},      {40, ""},      {41, "100"},   {42, "100"},       {43, "1"},      {44, "1"},
      {45, "1"},     {46, "60"},    {47, "No"},    {48, "10"},        {49, "100"},    {50, ""},
      {51, ""},      {52, "NA"},    {85, "NA"},    {86, "NA"},        {87, ""},       {88, ""},
      {89, "NA"},    {91, ""},      {92, "0"},     {93, "Converted"}, {94, ""},       {101, ""},
      {102, ""},     {103, ""},     {104, "USA"},  {105, "None"},     {106, ""},      {107, ""},
      {108, "0"},    {109, "-"},    {124, "-"},    {125, "-"},        {127, "-"},     {128, "-"},
      {135, "-"},    {144, "-"},    {145, "-"},    {146, "-"},        {147, "-"},     {148, "60"},
      {149, "-"},    {153, "-"},    {154, "-"},    {155, "-"},        {164, "-"}};
  // Streaming the line number into the failure message names the exact line that differs.
  for (const auto& [line, value] : lines) EXPECT_EQ(t[fedIdx(line)], value) << "line " << line;
}

TEST(PromotionCreateTest, createSetsTemplateStateAndSaveRefuses) {
  PromotionFixture f;
  PromotionOverviewState state;
  // Leftovers from an earlier promotion: a long name, an initials change and a red Divisions
  // label. The expectations below show that the first two are cleared and the colour survives.
  f.line(L::FedLongName) = "Left from before";
  f.model.openPromotion.initialsChanges.push_back({});
  state[Section::LblDivisions].status = FedSectionStatus::Red;
  createPromotion(f.model.openPromotion, state);

  const OpenPromotion& open = f.model.openPromotion;
  EXPECT_EQ(open.PromEditing, "-NEW-");
  EXPECT_EQ(open.fedfile, NewPromotionTemplate());
  EXPECT_TRUE(open.TitlesFile.empty());
  EXPECT_TRUE(open.PGFeudsList.empty());
  EXPECT_FALSE(open.row);
  EXPECT_TRUE(open.initialsChanges.empty());
  EXPECT_EQ(state.heading, "Promotion Overview (New Promotion)");
  EXPECT_EQ(state.creation, PromotionCreation::Template);
  EXPECT_FALSE(state.deleteEnabled);
  EXPECT_FALSE(state.searchEnabled);
  // General Details is the only enabled section and it is red. The counted sections show zero.
  const struct {
    Section section;
    const char* caption;
    FedSectionStatus status;
    bool enabled;
  } expected[] = {
      {Section::LblGenDetails, "General Details", FedSectionStatus::Red, true},
      {Section::LblWeeklyShows, "Weekly Shows (0)", FedSectionStatus::Green, false},
      {Section::LblBigShows, "Big Shows (0)", FedSectionStatus::Green, false},
      {Section::LblChampionships, "Championships (0)", FedSectionStatus::Green, false},
      {Section::LblPGTitleHistories, "Pre-Game Title Histories", FedSectionStatus::Green, false},
      {Section::LblAuthFigs, "Authority Figures (0)", FedSectionStatus::Green, false},
      {Section::LblPromRels, "Promotion Relationships (0)", FedSectionStatus::Green, false},
      {Section::LblPreGameFeuds, "Pre-Game Feuds (0)", FedSectionStatus::Green, false},
      {Section::LblDivisions, "Divisions (0)", FedSectionStatus::Red, false},  // keeps its colour
  };
  // The whole SectionButtonState is compared, so a wrong caption, colour or enabled flag each
  // fails, tagged with the caption.
  for (const auto& e : expected) {
    EXPECT_EQ(state[e.section], (SectionButtonState{e.caption, e.status, e.enabled})) << e.caption;
  }

  // A directory_iterator is single-pass, so a fresh one is opened for the second count. Equal
  // entry counts show the refused save wrote no new file.
  const auto files = std::filesystem::directory_iterator(f.pack());
  const std::size_t before = static_cast<std::size_t>(std::distance(begin(files), end(files)));
  EXPECT_EQ(savePromotion(f.model, f.checks, state, {}).outcome, PromotionSaveResult::Outcome::SectionRed);
  const auto after = std::filesystem::directory_iterator(f.pack());
  EXPECT_EQ(static_cast<std::size_t>(std::distance(begin(after), end(after))), before);

  // General Details confirmed: the other sections open and the promotion is named.
  applySectionLabel(state, Section::LblGenDetails, {true, FedSectionStatus::Green, std::nullopt});
  EXPECT_TRUE(state[Section::LblDivisions].enabled);
  EXPECT_EQ(state.creation, PromotionCreation::Named);
  EXPECT_FALSE(state.deleteEnabled);
}

TEST(PromotionCreateTest, fileNameRule) {
  TempDir dir;
  PackBuilder pack(makeGameFolder(dir.path()), "P");
  // By the cases below, ABC.FED, def.titles, ghi.history and mno-feuds.qz1 each take their plain
  // lower-case name whatever its case or extension. jkl1.RECAP takes only jkl1, so "jkl" still
  // gets jkl.fed.
  pack.file("ABC.FED", {}).file("def.titles", {}).file("ghi.history", {}).file("jkl1.RECAP", {})
      .file("mno-feuds.qz1", {}).file("com.fed", {});
  // Unsaved rows take their file names as well. "Unsaved" becomes unsaved1.fed, and "CON" becomes
  // con_, finds con_.fed taken, and ends as con_1.fed.
  const FedTable table = {{"unsaved.fed", "U", "U", "1", "USA"}, {"con_.fed", "C", "C", "1", "USA"}};
  const std::pair<const char*, const char*> cases[] = {
      {"XyZ", "xyz.fed"},        {"ABC", "abc1.fed"},         {"def", "def1.fed"},
      {"GHI", "ghi1.fed"},       {"MNO", "mno1.fed"},         {"Unsaved", "unsaved1.fed"},
      {"A/B:C", "a_b_c.fed"},    {"..", "_..fed"},            {"W*?\"<>|", "w______.fed"},
      {"CON", "con_1.fed"},      {"Lpt3", "lpt3_.fed"},       {"com10", "com10.fed"},
      {"", "_.fed"},             {"jkl", "jkl.fed"},
      // Reserved device names in any case and with any extension.
      {"NUL.x", "nul_.x.fed"},   {"aUx", "aux_.fed"},         {"prn.a.b", "prn_.a.b.fed"},
      {"COM0", "com0_.fed"},     {"CONIN$", "conin$_.fed"},   {"ConOut$", "conout$_.fed"},
      {"LPT\xB9", "lpt\xB9_.fed"}, {"com\xB3.x", "com\xB3_.x.fed"},
      // A numbered name never becomes a device name ("com" is taken, "com1" to "com9" are ones).
      {"COM", "com10.fed"},
      // Never the prefix the open strips, so it never renames the files over another's.
      {"1_GPW", "_1_gpw.fed"},   {"1_1_x", "_1_1_x.fed"},     {"11_x", "11_x.fed"},
  };
  for (const auto& [initials, expected] : cases)
    EXPECT_EQ(newPromotionFileName(PackPath::fromDisk(pack.folder()), table, initials), expected) << initials;
  // With jkl.fed on disk, jkl is taken and jkl1 is taken by jkl1.RECAP, so the numbering reaches
  // jkl2.fed.
  pack.file("jkl.fed", {});
  EXPECT_EQ(newPromotionFileName(PackPath::fromDisk(pack.folder()), table, "jkl"), "jkl2.fed");
}

}  // namespace
}  // namespace editor
