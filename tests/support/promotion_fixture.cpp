/*
 * Builds a consistent pack of ABC and XYZ, with a roster, titles, a feud and a relation.
 * PromotionFixture writes that pack to disk through PackBuilder and puts the same data in its
 * model, with ABC open for editing. reportLines splits a report into its dashed items.
 */
#include "support/promotion_fixture.h"

#include <stdexcept>

#include "support/pack_builder.h"
#include "support/wrestler_builder.h"

namespace editor {

Lines validFedFile(const std::string& initials) {
  namespace L = fed_line;
  // Every line starts as "-", and lines not set below keep it.
  Lines f(kPromotionFileLines, "-");
  auto set = [&](int line, const std::string& v) { f[fedIdx(line)] = v; };
  set(L::FedInitials, initials);
  set(L::FedLongName, initials + " Wrestling");
  set(L::FedLevel, "4");
  set(L::FedStartBalance, "650000");
  set(L::FedDescription, "A promotion.");
  set(L::FedOwner, "NA");
  set(L::FedRosterSplit, "No");
  set(L::FedBrand1Name, "");
  set(L::FedBrand2Name, "");
  set(L::FedTVCoverage, "National");
  // Every line number from the first weekly show's first line through the fourth show's seventh
  // line is blanked, and then only show 0 is filled.
  for (int line = L::weeklyShowLine(0, 0); line <= L::weeklyShowLine(3, 6); ++line) set(line, "");
  const Lines monday{initials + " Monday", "Monday", "NA", "All", "TV", "50", "125.0000"};
  for (int k = 0; k < 7; ++k) set(L::weeklyShowLine(0, k), monday[static_cast<std::size_t>(k)]);
  set(L::FedHouseShowAttendance, "1000");
  set(L::FedPrimaryTVAttendance, "2000");
  set(L::FedPrimaryProdValues, "10");
  set(L::FedSecondaryProdValues, "10");
  set(L::FedBigShowProdValues, "10");
  set(L::FedMomentum, "60");
  set(L::FedBigShowsOnPPV, "No");
  set(L::FedBigShowPPVBuys, "1");
  set(L::FedBigShowAttendance, "5000");
  // Of the twelve big show slots, only slot 0 gets a name and the brand All, while every slot gets
  // the logo "NA".
  for (int m = 0; m < 12; ++m) {
    set(L::bigShowLine(m, L::BigShowName), m == 0 ? initials + " New Year Bash" : "");
    set(L::bigShowLine(m, L::BigShowBrand), m == 0 ? "All" : "");
    set(L::bigShowLine(m, L::BigShowLogo), "NA");
  }
  for (int s = 0; s < 2; ++s) {
    set(L::talkShowLine(s, L::TalkShowName), "NA");
    set(L::talkShowLine(s, L::TalkShowHost), "");
    set(L::talkShowLine(s, L::TalkShowOnShow), "");
  }
  set(L::FedReservedNumber, "0");
  set(L::FedConvertedMarker, "Converted");
  // Blanks everything from the authority slots through the second interviewer. Only ABC then gets
  // Ava Stone and Cal Reed, who are both wrestlers in validFedRoster.
  for (int line = L::AuthorityFigureSlots; line <= L::FedInterviewer2; ++line) set(line, "");
  if (initials == "ABC") {
    set(L::authorityFigureLine(0, L::AuthorityFigureName), "Ava Stone");
    set(L::authorityFigureLine(0, L::AuthorityFigureTitle), "General Manager");
    set(L::commentatorLine(0, 0), "Cal Reed");
  }
  set(L::FedCountry, "USA");
  set(L::NextBigShowName, "None");
  set(L::NextBigShowLevel, "");
  set(L::NextBigShowDate, "");
  set(L::NextBigShowDaysAnnounced, "0");
  set(L::divisionLine(1), "Heavyweights");
  set(L::FedTrainingCampLevel, "2");
  set(L::FedSecondaryTVAttendancePercent, "60");
  set(L::FedHouseProdValues, "8");
  return f;
}

// Tag One and Tag Two form "The Pair", which validTagTitle crowns. Other Guy is under contract to
// XYZ and holds XYZ World in the fixture.
std::vector<WrestlerRecord> validFedRoster() {
  auto roster = validRoster({"Max Power", "Tag One", "Tag Two", "Ava Stone", "Cal Reed", "Other Guy"});
  roster[1].TagTeamName = roster[2].TagTeamName = "The Pair";
  roster[3].Gender = "Female";
  roster[5].ContractPromotion = "XYZ";
  return roster;
}

// The champion goes into both the champion text and the history. Nine days counted from 22 April
// 2022 reach 1 May 2022.
TitleRecord validSinglesTitle(const std::string& owner, const std::string& name,
                              const std::string& champion) {
  TitleRecord t;
  t.TitleOwnerInitials = owner;
  t.TitleName = name;
  t.TitleHolderName = name + " Champion";
  t.TitleValue = "80";
  t.TitleHiddenValue = "0";
  t.TitleBrand = "All";
  t.TitleChampionText = champion;
  t.TitleReignDays = "9";
  t.TitleRecordHolder = "No Record Yet";
  t.TitleRecordReignDays = "0";
  t.TitleDefences = "3";
  t.TitleWonDate = "Friday 22nd April 2022";
  t.TitleHistoryText = champion;
  t.TitleBriefcaseTarget = "-";
  t.TitleTags = "<TYP=SING><GEN=M><WEI=H><TITLE>";
  t.TitleCardLevel = "U";
  t.TitleImage = "-";
  return t;
}

// Starts from a singles title held by "The Pair", then names both members as champions and
// switches to tag tags and card level M.
TitleRecord validTagTitle(const std::string& owner, const std::string& name) {
  TitleRecord t = validSinglesTitle(owner, name, "The Pair");
  t.TitleHolderName = name + " Champions";
  t.TitleChampion1 = "Tag One";
  t.TitleChampion2 = "Tag Two";
  t.TitleTags = "<TYP=TAG><GEN=M><WEI=A><TITLE>";
  t.TitleCardLevel = "M";
  return t;
}

// The feud is between Max Power and Cal Reed, both on the roster. It began 9 days before 1 May
// 2022, like the titles.
PreGameFeudRecord validFeud() {
  return {"Singles", "9", "Friday 22nd April 2022", "50", "50", "Hot",
          "Max Power", "Cal Reed", "-", "-", "-", "-"};
}

// The same shape as samplePromRel, but with both sides at 50.
PromRelRecord validPromRel(const std::string& a, const std::string& b) {
  PromRelRecord r;
  r.PromRelInitialsA = a;
  r.PromRelInitialsB = b;
  r.PromRelTypeA = "OWN";
  r.PromRelTypeB = "UMB";
  r.PromRelHappinessA = "50";
  r.PromRelHappinessB = "50";
  r.PromRelReservedLines = {"0", "0", "0", "-", "0", "-"};
  return r;
}

// Starts from validPromRel and replaces only the types and the happiness values.
PromRelRecord promRel(const std::string& a, const std::string& b, const std::string& typeA,
                      const std::string& typeB, const std::string& happyA, const std::string& happyB) {
  PromRelRecord r = validPromRel(a, b);
  r.PromRelTypeA = typeA;
  r.PromRelTypeB = typeB;
  r.PromRelHappinessA = happyA;
  r.PromRelHappinessB = happyB;
  return r;
}

// The roster is set before the builder writes it, so the wrestlers file and the model match. The
// temporary builder writes every file in call order before the statement ends. The title base
// names "abc" and "xyz" match the fed file names.
PromotionFixture::PromotionFixture() {
  model.gameFolder = makeGameFolder(dir.path());
  model.identity.DataPackName = "Test Pack";
  setTestStartDate(model.identity);
  model.roster = validFedRoster();
  const std::vector<TitleRecord> abcTitles{validSinglesTitle("ABC", "ABC World", "Max Power"),
                                           validTagTitle("ABC", "ABC Tag Team")};
  const std::vector<TitleRecord> xyzTitles{validSinglesTitle("XYZ", "XYZ World", "Other Guy")};
  PackBuilder(model.gameFolder, model.identity.DataPackName)
      .imagesTree()
      .wrestlers(model.roster)
      .promotion("abc.fed", validFedFile("ABC"))
      .titles("abc", abcTitles)
      .feuds("abc", {validFeud()})
      .promotion("xyz.fed", validFedFile("XYZ"))
      .titles("xyz", xyzTitles)
      .promRels({validPromRel("ABC", "XYZ")});
  model.fedTable = {{"abc.fed", "ABC", "ABC", "4", "USA"}, {"xyz.fed", "XYZ", "XYZ", "4", "USA"}};
  model.PromRelList = {validPromRel("ABC", "XYZ")};
  // The open promotion mirrors ABC's files, and row 0 is ABC's place in fedTable.
  OpenPromotion& open = model.openPromotion;
  open.fedfile = validFedFile("ABC");
  open.TitlesFile = abcTitles;
  open.PGFeudsList = {validFeud()};
  open.PromEditing = "ABC";
  open.row = 0;
}

// Returns the first wrestler whose NormalName matches, as a reference into the roster that later
// growth of the roster can invalidate. Throws when no wrestler matches.
WrestlerRecord& PromotionFixture::wrestler(const std::string& name) {
  for (auto& w : model.roster)
    if (w.NormalName == name) return w;
  throw std::runtime_error("no wrestler " + name);
}

// Each item runs from just after "\r\n- " to the next such marker or to the end, and text before
// the first marker is dropped. For example, "Head\r\n- a\r\n- b\r\n" gives "a" and "b\r\n",
// because the last item keeps the trailing line end.
std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while ((at = report.find("\r\n- ", at)) != std::string::npos) {
    const std::size_t start = at + 4;
    at = report.find("\r\n- ", start);
    lines.push_back(report.substr(start, at == std::string::npos ? std::string::npos : at - start));
  }
  return lines;
}

}  // namespace editor
