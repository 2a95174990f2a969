// The championships and authority figures sections of the promotion check.
#include <algorithm>
#include <string>

#include "pack/pack_titles.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "rules/authority_figures.h"
#include "validation/promotion_check_context.h"

namespace editor::fedcheck {
namespace {
namespace fs = std::filesystem;

// The written form of an empty field is "-", so both "-" and an empty string count as blank.
bool blank(const std::string& s) { return s == "-" || s.empty(); }

// Only the last `drop` characters are removed, which can be fewer than `ending` holds. For
// example, "World Championship Championship" ends with the 26-character ending, and dropping 13
// leaves "World Championship".
void dropSuffix(std::string& s, std::string_view ending, std::size_t drop) {
  if (s.size() >= ending.size() && s.compare(s.size() - ending.size(), ending.size(), ending) == 0)
    s.erase(s.size() - drop);
}

// Every "*.titles" file of the pack but the open promotion's own, which on disk
// still holds the state before the edit.
TitleClashes readOtherPackTitles(Context& c) {
  // With no open row, or a row outside the table, no file is excluded and the read ignores letter
  // case.
  std::string ownFile;
  bool anyCase = true;
  const auto& row = c.model.openPromotion.row;
  // The row index is checked against the table before it is used, so a stale index never reaches
  // fedTable.
  if (row && *row < c.model.fedTable.size()) {
    const PromotionFiles files(c.packFolder, c.model.fedTable, c.model.fedTable[*row].ListOfFedFiles);
    ownFile = championshipsFileName(files.base());
    anyCase = files.anyCase();
  }
  return c.reads.titleClashes(c.packFolder, ownFile, anyCase);
}

// Each flag comes from its own <TYP=...> tag, so a record may set none, one or several of them.
struct TitleKinds {
  bool singles, tag, trios;
};

void checkHolders(Context& c, bool& failed, TitleRecord& t, const TitleKinds& k) {
  // Tag and trio titles also need TitleChampionText filled in, as well as their member slots.
  const bool holdersBlank =
      (k.singles && blank(t.TitleChampionText)) ||
      (k.tag && (blank(t.TitleChampionText) || blank(t.TitleChampion1) || blank(t.TitleChampion2))) ||
      (k.trios && (blank(t.TitleChampionText) || blank(t.TitleChampion1) || blank(t.TitleChampion2) ||
                   blank(t.TitleChampion3)));
  if (holdersBlank) {
    if (k.singles)
      c.error(failed, "The holder of the " + t.TitleName + " is blank.");
    else
      c.error(failed, "One or more holders of the " + t.TitleName + " is blank.");
  } else {
    // The wrestlers named by any branch, tested in roster order.
    std::vector<std::size_t> matches;
    // Every roster entry that shares the name is collected, following the roster's first/next
    // chain until kNone.
    auto collect = [&](const std::string& name) {
      for (std::size_t i = c.roster.first(name); i != kNone; i = c.roster.next(i)) matches.push_back(i);
    };
    if (k.singles) collect(t.TitleChampionText);
    if (k.tag || k.trios) {
      collect(t.TitleChampion1);
      collect(t.TitleChampion2);
    }
    if (k.trios) collect(t.TitleChampion3);
    // Sorting and removing duplicates means a wrestler named in two slots, or found through two
    // names, is tested only once, and in roster order.
    std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());

    const bool split = c.at(line::FedRosterSplit) == "Yes";
    // The gender test compares the title's <GEN=F>/<GEN=M> tag with the wrestler's gender. The
    // brand test runs only under a roster split, and "All" on either side never clashes.
    auto eligibility = [&](const WrestlerRecord& w) {
      if ((w.Gender == "Male" && hasTag(t.TitleTags, "<GEN=F>")) ||
          (hasTag(t.TitleTags, "<GEN=M>") && w.Gender == "Female"))
        c.error(failed, w.NormalName + "'s gender is not eligible for the title '" + t.TitleName + "'.");
      if (split && ((w.BrandAssignment == "Brand 1" && t.TitleBrand == "Brand 2") ||
                    (t.TitleBrand == "Brand 1" && w.BrandAssignment == "Brand 2")))
        c.error(failed, w.NormalName + "'s Brand is not eligible for the title '" + t.TitleName + "'.");
    };
    // Each member flag records whether at least one roster entry answered that slot, so a team
    // passes only when every one of its slots is found.
    bool single = false, member1 = false, member2 = false, member3 = false;
    for (std::size_t i : matches) {
      const WrestlerRecord& w = c.model.roster[i];
      const std::string& n = w.NormalName;
      if (k.singles && t.TitleChampionText == n) {
        single = true;
        eligibility(w);
      }
      if (k.tag && (t.TitleChampion1 == n || t.TitleChampion2 == n)) {
        member1 = member1 || t.TitleChampion1 == n;
        member2 = member2 || t.TitleChampion2 == n;
        eligibility(w);
      }
      if (k.trios && (t.TitleChampion1 == n || t.TitleChampion2 == n || t.TitleChampion3 == n)) {
        member1 = member1 || t.TitleChampion1 == n;
        member2 = member2 || t.TitleChampion2 == n;
        member3 = member3 || t.TitleChampion3 == n;
        eligibility(w);
      }
    }
    // A singles title names its missing holder in the message. Teams get one general message,
    // however many of their members are missing.
    if (k.singles && !single)
      c.error(failed, t.TitleChampionText + " is the holder of the " + t.TitleName +
                          " but they do not exist in the database.");
    else if ((k.tag || k.trios) && (!member1 || !member2 || (k.trios && !member3)))
      c.error(failed, "One or more of the holders of the " + t.TitleName + " do not exist in the database.");
  }
  // The reign length is range-checked even when the holders were blank or missing.
  if (!numericInRange(t.TitleReignDays, 0, 10000))
    c.error(failed, "The Title Reign for the " + t.TitleName + " is not valid.");
}

// The trailing space means a weekday must be followed by a space, so "Monday1" is not taken for a
// weekday.
const char* const kWeekdayStarts[] = {"Monday ", "Tuesday ", "Wednesday ", "Thursday ",
                                      "Friday ", "Saturday ", "Sunday "};
// Spaces on both sides make each month match only as a whole word inside the date text.
const char* const kMonthWords[] = {" January ", " February ", " March ",     " April ",
                                   " May ",     " June ",     " July ",      " August ",
                                   " September ", " October ", " November ", " December "};

// The text must start with a weekday and contain a month word before it is parsed at all. Only
// then is it split into parts and walked toward the start date, with up to 4000 steps allowed. A
// negative result is reported as a date that is later than the start or cannot be read.
void checkWonDate(Context& c, bool& failed, const TitleRecord& t, const DateRegister& start) {
  const std::string& won = t.TitleWonDate;
  const bool weekday = std::any_of(std::begin(kWeekdayStarts), std::end(kWeekdayStarts),
                                   [&](const char* d) { return won.starts_with(d); });
  const bool month = weekday && std::any_of(std::begin(kMonthWords), std::end(kMonthWords),
                                            [&](const char* m) { return won.find(m) != std::string::npos; });
  if (!month) {
    c.error(failed, "Title History - Date Won for the " + t.TitleName + " is not valid.");
    return;
  }
  DateRegisters regs;
  FullDateToParts(regs, won);
  if (walkDays(regs.in, start, 4000) < 0)
    c.error(failed, "Title History - Date Won for the " + t.TitleName +
                        " is later than start date or not a valid date.");
}

// An interim's parents get "<HASINT>"; a title that claims an interim without
// one loses it. Names are compared as plain text, never as patterns.
void linkInterims(Context& c, std::vector<TitleRecord>& titles, std::size_t current) {
  // The vector is never resized in this function, so the reference stays valid while other
  // records' tags change.
  TitleRecord& t = titles[current];
  // Only titles of this promotion can be parents. For example, a tag of "<INTERIM=World Title>"
  // gives the title named "World Title" a <HASINT> tag.
  if (t.TitleTags.find("<INTERIM=") != std::string::npos) {
    for (TitleRecord& parent : titles) {
      if (parent.TitleOwnerInitials != c.prom) continue;
      if (t.TitleTags.find("<INTERIM=" + parent.TitleName + ">") == std::string::npos) continue;
      if (!hasTag(parent.TitleTags, "<HASINT>")) parent.TitleTags = addTag(parent.TitleTags, "<HASINT>");
    }
  }
  // This runs after the marking above. A title keeps <HASINT> only if some title of this promotion
  // still claims it with "<INTERIM=its name>".
  if (hasTag(t.TitleTags, "<HASINT>")) {
    const std::string claim = "<INTERIM=" + t.TitleName + ">";
    const bool hasInterim = std::any_of(titles.begin(), titles.end(), [&](const TitleRecord& j) {
      return j.TitleOwnerInitials == c.prom && j.TitleTags.find(claim) != std::string::npos;
    });
    if (!hasInterim) t.TitleTags = removeTag(t.TitleTags, "<HASINT>");
  }
}

}  // namespace

void checkChampionships(Context& c) {
  auto& titles = c.model.openPromotion.TitlesFile;
  int count = 0;
  // Records without owner initials are left out of the caption count and skipped by the loop
  // below.
  for (const TitleRecord& t : titles) count += !t.TitleOwnerInitials.empty();
  c.result.labels.LblChampionships.caption = "Championships (" + std::to_string(count) + ")";
  bool failed = false;
  // If the file could not be read properly, the section turns red without any record being
  // checked. The caption set above still shows.
  if (!c.model.openPromotion.TitlesProblem.empty()) {
    c.error(failed, c.model.openPromotion.TitlesProblem);
    c.result.labels.LblChampionships.coloured = true;
    c.result.labels.LblChampionships.status = FedSectionStatus::Red;
    return;
  }
  const DateRegister start = c.startDate();
  const PackPath pictures = entryNoCase(c.imagesDir, "Championships");
  // If no record has owner initials, the other pack files are never read.
  std::optional<TitleClashes> packTitles;  // read at the first record that needs it

  for (std::size_t i = 0; i < titles.size(); ++i) {
    TitleRecord& t = titles[i];
    if (t.TitleOwnerInitials.empty()) continue;
    // Silent repairs of the names and members.
    dropSuffix(t.TitleName, " Championship Championship", 13);
    // This drops 13 of the 22 characters, so "X Championship Champion" becomes "X Champion". The
    // next line likewise turns "X Championship Champions" into "X Champions". A name ending in
    // "Champions" is untouched by this line.
    dropSuffix(t.TitleHolderName, " Championship Champion", 13);
    dropSuffix(t.TitleHolderName, " Championship Champions", 13);
    const TitleKinds k{hasTag(t.TitleTags, "<TYP=SING>"), hasTag(t.TitleTags, "<TYP=TAG>"),
                       hasTag(t.TitleTags, "<TYP=TRIO>")};
    // Vacant titles and singles titles keep no member names.
    if (t.TitleChampionText == "Vacant" || k.singles) {
      t.TitleChampion1.clear();
      t.TitleChampion2.clear();
      t.TitleChampion3.clear();
    }
    // The test ignores case, so "Tag Team Champion" becomes "Tag Team Champions".
    if ((k.tag || k.trios) && toLower(t.TitleHolderName).ends_with(" champion")) t.TitleHolderName += "s";
    // Tag titles use only the first two member slots.
    if (k.tag) t.TitleChampion3.clear();

    const std::string& name = t.TitleName;
    if (!k.singles && !k.tag && !k.trios) c.error(failed, "The Title Type entered for the " + name + " is invalid.");
    if (blank(t.TitleHolderName)) c.error(failed, "The Holder Name for the " + name + " cannot be blank.");
    if (!numericInRange(t.TitleValue, 0, 100))
      c.error(failed, "The Title Value for the " + name + " must be a number 0-100.");
    if (!hasTag(t.TitleTags, "<GEN=A>") && !hasTag(t.TitleTags, "<GEN=F>") && !hasTag(t.TitleTags, "<GEN=M>"))
      c.error(failed, "The Gender entered for the " + name + " is invalid.");
    if (!hasTag(t.TitleTags, "<WEI=A>") && !hasTag(t.TitleTags, "<WEI=H>") && !hasTag(t.TitleTags, "<WEI=L>"))
      c.error(failed, "The Weight Class entered for the " + name + " is invalid.");
    if (t.TitleBrand != "All" && t.TitleBrand != "Brand 2" && t.TitleBrand != "Brand 1")
      c.error(failed, "The Brand stat entered for the " + name + " is invalid.");
    if ((t.TitleBrand == "Brand 2" || t.TitleBrand == "Brand 1") && c.at(line::FedRosterSplit) == "No")
      c.error(failed, "The " + name + " is set to a specific Brand but there is no Brand split in this promotion.");
    // Vacant titles skip every holder and eligibility test.
    if (t.TitleChampionText != "Vacant") checkHolders(c, failed, t, k);
    // A blank record holder gets a default, and its reign is set to "0" so that the range test
    // below passes.
    if (blank(t.TitleRecordHolder)) {
      t.TitleRecordHolder = "No Record Yet";
      t.TitleRecordReignDays = "0";
    }
    if (!numericInRange(t.TitleRecordReignDays, 0, 10000))
      c.error(failed, "The Record Reign Length for the " + name + " is not valid.");
    if (!numericInRange(t.TitleDefences, 0, 1000))
      c.error(failed, "The Number Of Title Defences for the " + name + " is not valid.");
    checkWonDate(c, failed, t, start);
    if (blank(t.TitleHistoryText))
      c.error(failed, "The Title History Holder Name for the " + name + " cannot be blank.");
    if (t.TitleCardLevel != "L" && t.TitleCardLevel != "LM" && t.TitleCardLevel != "M" && t.TitleCardLevel != "U")
      c.error(failed, "The Card Level of the " + name + " is not valid.");
    // A missing image is only a warning. The field is reset to "-" and the record can still pass.
    if (!blank(t.TitleImage) && !Context::pictureExists(pictures, t.TitleImage)) {
      c.warning("The image file for the " + name + " cannot be found in the Championships folder - changed to None.");
      t.TitleImage = "-";
    }
    // A briefcase keeps its target and never becomes a title.
    if (!hasTag(t.TitleTags, "<BC>")) {
      // Non-briefcase records drop any briefcase target and always carry <TITLE>.
      if (t.TitleBriefcaseTarget != "-") t.TitleBriefcaseTarget = "-";
      if (!hasTag(t.TitleTags, "<TITLE>")) t.TitleTags = addTag(t.TitleTags, "<TITLE>");
    }
    // This can change the tags of other records in the vector, both before and after this one.
    linkInterims(c, titles, i);
    // The pack files are read once, when the first owned record reaches this point, after its own
    // repairs.
    if (!packTitles) packTitles = readOtherPackTitles(c);
    const TitleRecord& now = titles[i];
    // A count above zero from the other title files of the pack for this owner and name is a
    // clash.
    if (packTitles->names(now.TitleOwnerInitials, now.TitleName) > 0)
      c.error(failed, "The Title Name '" + now.TitleName + "' is used for more than one Championship in this Data Pack.");
    if (packTitles->holders(now.TitleOwnerInitials, now.TitleHolderName) > 0)
      c.error(failed, "The Holder Name '" + now.TitleHolderName +
                          "' is used for more than one Championship in this Data Pack.");
  }
  // Warnings never affect the colour, and green needs no error in any record.
  c.result.labels.LblChampionships.coloured = true;
  c.result.labels.LblChampionships.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
}

void checkAuthorityFigures(Context& c) {
  const std::string split = c.at(line::FedRosterSplit);
  // Slots are numbered 1 to 4 here, while authorityFigureLine takes an index starting at 0.
  auto name = [&](int slot) -> std::string& { return c.at(line::authorityFigureLine(slot - 1, line::AuthorityFigureName)); };
  auto title = [&](int slot) -> std::string& { return c.at(line::authorityFigureLine(slot - 1, line::AuthorityFigureTitle)); };
  // This runs before any slot is read, so the reads below see what it leaves in c.fed.
  clearUnsplitAuthorityFigures(c.fed);
  bool failed = false;
  // With a brand split, slots 1–2 belong to Brand 1 and slots 3–4 to Brand 2. Without a split,
  // only slots 1–2 are checked.
  const int lastSlot = split == "Yes" ? 4 : 2;
  for (int slot = 1; slot <= lastSlot; ++slot) {
    const std::string& person = name(slot);
    if (person.empty()) continue;
    bool found = false;
    // Every roster entry that shares the name is tested, so each uncontracted duplicate adds its
    // own error.
    for (std::size_t i = c.roster.first(person); i != kNone; i = c.roster.next(i)) {
      found = true;
      if (c.model.roster[i].ContractPromotion != c.prom)
        c.error(failed, "Authority Figure " + person + " is not contracted to this promotion.");
    }
    if (found && split == "Yes") {
      // Slots 1–2 are Brand 1's roles, so a figure assigned to Brand 2 there is wrong, and the
      // reverse holds for slots 3–4.
      const char* wrongBrand = slot <= 2 ? "Brand 2" : "Brand 1";
      for (std::size_t i = c.roster.first(person); i != kNone; i = c.roster.next(i))
        if (c.model.roster[i].BrandAssignment == wrongBrand)
          c.error(failed, "Authority Figure " + person + " is not set to the correct Brand for this role.");
    }
    if (!found) c.error(failed, "Authority Figure " + person + " does not exist in the database.");
    if (authorityTitleMissing(title(slot))) c.error(failed, "Job Title for Authority Figure " + person + " is not valid.");
  }
  // This catches roles that have a job title but no person, which the loop above skipped because
  // the name was empty.
  for (int slot = 1; slot <= lastSlot; ++slot)
    if (!authorityTitleMissing(title(slot)) && name(slot).empty())
      c.error(failed, "There is no Authority Figure set for the role of " + title(slot) + ".");
  for (int slot = 1; slot <= lastSlot; ++slot)
    if (!name(slot).empty() && authorityTitleMissing(title(slot)))
      c.error(failed, "There is no job title for Authority Figure " + name(slot) + ".");
  // The same person twice also turns the button red, so the user sees what blocks the save.
  if (split != "No") {
    // Any split value other than "No" compares both brands' pairs.
    if (!name(1).empty() && name(1) == name(2))
      c.error(failed, "Brand 1 Authority Figure #1 and Authority Figure #2 cannot be the same person.");
    if (!name(3).empty() && name(3) == name(4))
      c.error(failed, "Brand 2 Authority Figure #1 and Authority Figure #2 cannot be the same person.");
  } else if (!name(1).empty() && name(1) == name(2)) {
    c.error(failed, "Authority Figure #1 and Authority Figure #2 cannot be the same person.");
  }
  // The caption is built from c.fed after the clearing above.
  FedSectionLabel& label = c.result.labels.LblAuthFigs;
  label.caption = authorityFiguresCaption(c.fed);
  label.coloured = true;
  label.status = failed ? FedSectionStatus::Red : FedSectionStatus::Green;
}

}  // namespace editor::fedcheck
