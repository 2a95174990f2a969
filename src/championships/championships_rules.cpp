/*
 * Rules over the open promotion's title records, whose properties are tag strings such as
 * "<TYP=SING>" held in TitleTags and tested by plain substring search. An interim title is tied to
 * its parent by two tags: the parent carries "<HASINT>", and the interim carries "<INTERIM=" plus
 * the parent's name. applyInterimChange, deleteTitle and ChampionshipsLeavingCheck each keep these
 * pairs in step. Functions that erase records take the shown record's index by reference and lower
 * it through removeRecord, so the caller's index keeps naming the same record.
 */
#include "championships/championships_rules.h"

#include <algorithm>

#include "common/paths.h"
#include "common/start_year.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor::titles {
namespace {

const std::vector<std::string> kTypeTags{"<TYP=SING>", "<TYP=TAG>", "<TYP=TRIO>"};

void eraseAll(std::string& tags, const std::string& tag) { tags = removeTag(tags, tag); }

// Keeps the tag string free of duplicates when a confirm repeats the type the record already has.
void appendOnce(std::string& tags, const std::string& tag) {
  if (!contains(tags, tag)) tags += tag;
}

// Digits with at most one point from the start; 0 when there are none.
double leadingNumber(const std::string& text) {
  std::size_t end = 0;
  bool point = false;
  while (end < text.size()) {
    const char ch = text[end];
    // Only the first point belongs to the number; a second point ends the run, so "1.2.3" reads as
    // 1.2.
    if (ch == '.' && !point) {
      point = true;
    } else if (ch < '0' || ch > '9') {
      break;
    }
    ++end;
  }
  const std::string number = text.substr(0, end);
  // Neither an empty run nor a lone point is passed to readNumber; both count as 0.
  if (number.empty() || number == ".") return 0;
  return readNumber(number);
}

bool numberWithin(const std::string& text, double high) {
  const double v = leadingNumber(text);
  // Both tests must pass: the whole text must satisfy IsNumericCheck, and its leading number must
  // lie in 0..high. With high 100, "70" passes and "150" fails.
  return IsNumericCheck(text) && v >= 0 && v <= high;
}

// Erases index `at` and keeps `pos` on the same record. Erasing a record before it shifts it down
// one, so pos 4 with at 1 becomes 3. When at equals pos, pos is unchanged and then names the
// record that followed.
void removeRecord(std::vector<TitleRecord>& titles, std::size_t at, std::size_t& pos) {
  titles.erase(titles.begin() + static_cast<std::ptrdiff_t>(at));
  if (at < pos) --pos;
}

}  // namespace

// Eleven years, oldest first. If startYearForLists gives 1990, the list runs from "1980" to
// "1990".
std::vector<std::string> titleChangeYears(const std::string& startYear) {
  const long long start = startYearForLists(startYear);
  std::vector<std::string> years;
  for (long long y = start - 10; y <= start; ++y) years.push_back(std::to_string(y));
  return years;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool isInterim(const TitleRecord& t) { return contains(t.TitleTags, "<INTERIM="); }
bool hasInterim(const TitleRecord& t) { return contains(t.TitleTags, "<HASINT>"); }
bool isBriefcase(const TitleRecord& t) { return contains(t.TitleTags, "<BC>"); }
bool isTitle(const TitleRecord& t) { return contains(t.TitleTags, "<TITLE>"); }
std::string interimTag(const std::string& parentName) { return "<INTERIM=" + parentName + ">"; }

TitleType typeOf(const std::string& tags) {
  if (contains(tags, "<TYP=SING>")) return TitleType::Singles;
  if (contains(tags, "<TYP=TAG>")) return TitleType::Tag;
  if (contains(tags, "<TYP=TRIO>")) return TitleType::Trios;
  return TitleType::None;
}

std::string withTag(const std::string& tags, const std::vector<std::string>& group, const std::string& chosen) {
  std::string out = tags;
  for (const std::string& tag : group) eraseAll(out, tag);
  return out + chosen;
}

std::string cardLevelText(CardLevel level) {
  switch (level) {
    case CardLevel::Lower: return "L";
    case CardLevel::LowMid: return "LM";
    case CardLevel::Mid: return "M";
    case CardLevel::Upper: return "U";
    case CardLevel::None: break;
  }
  return "";
}

CardLevel cardLevelOf(const std::string& text) {
  if (text == "L") return CardLevel::Lower;
  if (text == "LM") return CardLevel::LowMid;
  if (text == "M") return CardLevel::Mid;
  if (text == "U") return CardLevel::Upper;
  return CardLevel::None;
}

// A new title is a vacant singles title for any gender and weight, marked "<TITLE>", on all brands
// and at mid-card level. Its image and briefcase target are "-", and its name and holder stay
// empty for the user to fill.
TitleRecord newTitleRecord(const std::string& prom) {
  TitleRecord t;
  t.TitleOwnerInitials = prom;
  t.TitleValue = "70";
  t.TitleHiddenValue = "50";
  t.TitleBrand = "All";
  t.TitleChampionText = "Vacant";
  t.TitleReignDays = "0";
  t.TitleRecordHolder = "No Record Yet";
  t.TitleRecordReignDays = "0";
  t.TitleDefences = "0";
  t.TitleBriefcaseTarget = "-";
  t.TitleTags = "<TYP=SING><GEN=A><WEI=A><TITLE>";
  t.TitleCardLevel = "M";
  t.TitleImage = "-";
  return t;
}

std::string interimName(const std::string& parentText, const std::string& prom) {
  const std::string prefix = prom + " ";
  // The prefix needs the initials followed by a space: with initials "QRS", "QRSWorld" becomes
  // "Interim QRSWorld".
  if (parentText.starts_with(prefix)) return prom + " Interim " + parentText.substr(prefix.size());
  return "Interim " + parentText;
}

// Built from the new-title defaults, so the interim starts vacant with no defences. It then takes
// the parent's value, brand, level and image. Its tags are the parent's whole tag string plus the
// link naming the parent, so type, gender and weight tags carry over.
TitleRecord interimRecord(const TitleRecord& parent, const std::string& prom, const DateRegister& start) {
  TitleRecord t = newTitleRecord(prom);
  t.TitleName = interimName(parent.TitleName, prom);
  t.TitleHolderName = interimName(parent.TitleHolderName, prom);
  t.TitleValue = parent.TitleValue;
  t.TitleHiddenValue = parent.TitleHiddenValue;
  t.TitleBrand = parent.TitleBrand;
  t.TitleWonDate = LongDate(start);
  t.TitleHistoryText = t.TitleName + " Created";
  t.TitleTags = parent.TitleTags + interimTag(parent.TitleName);
  t.TitleCardLevel = parent.TitleCardLevel;
  t.TitleImage = parent.TitleImage;
  return t;
}

// Retired wrestlers ("R") never qualify, and with onlyThisPromotion neither do wrestlers
// contracted elsewhere. Gender All admits everyone, None admits nobody, and otherwise the gender
// must match. With split "No" any brand passes. With "Yes", a wrestler passes on a matching brand,
// on "All", or when the filter brand is All. Any other split value passes nobody.
std::vector<std::size_t> championChoices(const std::vector<WrestlerRecord>& roster, const ChampionFilter& f) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const WrestlerRecord& w = roster[i];
    if (f.onlyThisPromotion && w.ContractPromotion != f.prom) continue;
    if (w.RetirementStatus == "R") continue;
    const bool gender = (w.Gender == "Female" && f.gender == GenderChoice::Female) ||
                        (w.Gender == "Male" && f.gender == GenderChoice::Male) || f.gender == GenderChoice::All;
    if (!gender) continue;
    bool brand = f.split == "No";
    if (f.split == "Yes")
      brand = (w.BrandAssignment == "Brand 2" && f.brand == BrandChoice::Brand2) ||
              (w.BrandAssignment == "Brand 1" && f.brand == BrandChoice::Brand1) || w.BrandAssignment == "All" ||
              f.brand == BrandChoice::All;
    if (brand) out.push_back(i);
  }
  return out;
}

std::string pluralHolder(const std::string& holder, TitleType type) {
  if ((type == TitleType::Tag || type == TitleType::Trios) && toLower(holder).ends_with(" champion"))
    return holder + "s";
  return holder;
}

// All blank checks come first, then one pass over the other records. A record matching both name
// and holder adds both clash warnings, and each further clashing record repeats them. The record
// at pos is skipped so a title never clashes with itself.
std::vector<std::string> confirmWarnings(const std::vector<TitleRecord>& titles, std::size_t pos,
                                         const TitleEdit& edit) {
  std::vector<std::string> out;
  if (edit.name.empty()) out.emplace_back("Title name cannot be blank!");
  if (edit.holder.empty()) out.emplace_back("Holder name cannot be blank!");
  if (edit.value.empty()) out.emplace_back("Title value cannot be blank!");
  if (edit.history.empty()) out.emplace_back("Title History text cannot be blank!");
  if (edit.defences.empty()) out.emplace_back("Title Defences cannot be blank!");
  for (std::size_t k = 0; k < titles.size(); ++k) {
    if (k == pos) continue;
    if (titles[k].TitleName == edit.name) out.emplace_back("There is already a title with this name in this promotion.");
    if (titles[k].TitleHolderName == edit.holder)
      out.emplace_back("There is already a title with this holder name in this promotion.");
  }
  return out;
}

void writeConfirmed(TitleRecord& t, const TitleEdit& edit) {
  t.TitleName = edit.name;
  t.TitleHolderName = edit.holder;
  // Singles clears all three champion lines, tag clears only the third so the pair is kept, and
  // trios keeps all three. TitleType::None leaves tags and champions untouched.
  switch (edit.type) {
    case TitleType::Singles:
      eraseAll(t.TitleTags, "<TYP=TAG>");
      eraseAll(t.TitleTags, "<TYP=TRIO>");
      appendOnce(t.TitleTags, "<TYP=SING>");
      t.TitleChampion1.clear();
      t.TitleChampion2.clear();
      t.TitleChampion3.clear();
      break;
    case TitleType::Tag:
      eraseAll(t.TitleTags, "<TYP=SING>");
      eraseAll(t.TitleTags, "<TYP=TRIO>");
      appendOnce(t.TitleTags, "<TYP=TAG>");
      t.TitleChampion3.clear();
      break;
    case TitleType::Trios:
      eraseAll(t.TitleTags, "<TYP=SING>");
      eraseAll(t.TitleTags, "<TYP=TAG>");
      appendOnce(t.TitleTags, "<TYP=TRIO>");
      break;
    case TitleType::None: break;
  }
  // CardLevel::None keeps the stored level instead of writing an empty one.
  if (edit.level != CardLevel::None) t.TitleCardLevel = cardLevelText(edit.level);
  t.TitleValue = edit.value;
}

InterimResult applyInterimChange(std::vector<TitleRecord>& titles, std::size_t& pos, bool ticked,
                                 const std::string& prom, const DateRegister& start,
                                 const PackTitles& saved) {
  InterimResult r;
  TitleRecord& parent = titles[pos];
  if (ticked) {
    // Only a singles title with no interim link asks for one; any other request is dropped.
    if (isInterim(parent) || hasInterim(parent) || typeOf(parent.TitleTags) != TitleType::Singles) return r;
    // The candidate name is checked against the records in memory and the other promotions' saved
    // titles. A clash refuses the request without changing anything.
    r.name = interimName(parent.TitleName, prom);
    const bool inMemory = std::any_of(titles.begin(), titles.end(),
                                      [&](const TitleRecord& t) { return t.TitleName == r.name; });
    if (inMemory || saved.nameCount(r.name) > 0) {
      r.outcome = InterimOutcome::Refused;
      return r;
    }
    TitleRecord interim = interimRecord(parent, prom, start);
    // `parent` refers into `titles`, so its tag is added before push_back, which may reallocate
    // the vector. The interim was copied from the parent before this line, so it carries no
    // "<HASINT>" of its own.
    parent.TitleTags += "<HASINT>";
    titles.push_back(std::move(interim));
    r.outcome = InterimOutcome::Created;
    return r;
  }
  // Unticking always drops the parent's "<HASINT>" and removes every record carrying this parent's
  // interim link. The result names the last record removed, or is NotFound when none was.
  eraseAll(parent.TitleTags, "<HASINT>");
  const std::string tag = interimTag(parent.TitleName);
  r.outcome = InterimOutcome::NotFound;
  // i advances only when nothing was erased, because erase moves the next record into slot i.
  for (std::size_t i = 0; i < titles.size();) {
    if (contains(titles[i].TitleTags, tag)) {
      r.name = titles[i].TitleName;
      r.outcome = InterimOutcome::Removed;
      removeRecord(titles, i, pos);
    } else {
      ++i;
    }
  }
  return r;
}

std::string interimMessage(const InterimResult& r) {
  switch (r.outcome) {
    case InterimOutcome::Created: return r.name + " has now been created.";
    case InterimOutcome::Refused:
      return "Cannot create Interim title as there is already a title named " + r.name + " in this Data Pack.";
    case InterimOutcome::Removed: return r.name + " has been deleted.";
    case InterimOutcome::NotFound: return "No Interim title for this Championship was found.";
    case InterimOutcome::None: break;
  }
  return "";
}

int deleteTitle(std::vector<TitleRecord>& titles, std::size_t pos, const std::string& prom) {
  // A copy, because the sweeps below erase records and shift the one at pos.
  const TitleRecord t = titles[pos];
  int briefcases = 0;
  // Deleting an interim title frees each parent of the promotion whose link it carries by dropping
  // "<HASINT>". The interim itself is the only record removed.
  if (isInterim(t)) {
    for (TitleRecord& parent : titles)
      if (parent.TitleOwnerInitials == prom && contains(t.TitleTags, interimTag(parent.TitleName)))
        eraseAll(parent.TitleTags, "<HASINT>");
  } else {
    const std::string tag = interimTag(t.TitleName);
    // Erases every record of the promotion other than the one at pos that the predicate picks.
    // removeRecord keeps pos on the record being deleted, so the final erase still hits it.
    auto sweep = [&](auto&& dependant) {
      for (std::size_t i = 0; i < titles.size();) {
        const TitleRecord& d = titles[i];
        if (i != pos && d.TitleOwnerInitials == prom && dependant(d)) {
          removeRecord(titles, i, pos);
          continue;
        }
        ++i;
      }
    };
    // Interim titles are swept only when the record claims one. Briefcases aimed at the record by
    // name are swept only when it is a "<TITLE>", and each one swept is counted in the return
    // value.
    if (hasInterim(t)) sweep([&](const TitleRecord& d) { return contains(d.TitleTags, tag); });
    if (isTitle(t))
      sweep([&](const TitleRecord& d) {
        const bool aimed = d.TitleBriefcaseTarget == t.TitleName && isBriefcase(d);
        briefcases += aimed;
        return aimed;
      });
  }
  titles.erase(titles.begin() + static_cast<std::ptrdiff_t>(pos));
  return briefcases;
}

namespace {

// Adds one warning per way a roster entry cannot hold the title: a male holder of a "<GEN=F>"
// title or a female holder of a "<GEN=M>" title. Under split "Yes", a holder of one numbered brand
// on the other brand's title also gets a warning. "All" on either side passes the brand test.
struct MemberTests {
  const LeavingInput& in;
  const TitleRecord& t;
  std::vector<std::string>& out;
  void operator()(const WrestlerRecord& w) const {
    if ((w.Gender == "Male" && contains(t.TitleTags, "<GEN=F>")) ||
        (w.Gender == "Female" && contains(t.TitleTags, "<GEN=M>")))
      out.push_back(w.NormalName + "'s gender is not eligible for the title '" + t.TitleName + "'.");
    if (in.split == "Yes" && ((w.BrandAssignment == "Brand 1" && t.TitleBrand == "Brand 2") ||
                              (w.BrandAssignment == "Brand 2" && t.TitleBrand == "Brand 1")))
      out.push_back(w.NormalName + "'s Brand is not eligible for the title '" + t.TitleName + "'.");
  }
};

// Checks a team holder line, with members 2 for tag and 3 for trios. The checks run in order: an
// empty champion text, then the first blank member of a non-vacant team, then repeated members;
// the first to fail reports once and ends the check. After that, members are looked up by
// NormalName, and each one not found gets its own message.
void checkTeam(const LeavingInput& in, const TitleRecord& t, std::vector<std::string>& out, int members) {
  const std::string& n = t.TitleName;
  if (t.TitleChampionText.empty()) {
    out.push_back("The Current Champions of title '" + n + "' are blank.");
    return;
  }
  const bool vacant = t.TitleChampionText == "Vacant";
  const std::string* m[3] = {&t.TitleChampion1, &t.TitleChampion2, &t.TitleChampion3};
  const char* ordinal[3] = {"first", "second", "third"};
  for (int k = 0; k < members; ++k)
    if (!vacant && m[k]->empty()) {
      out.push_back(std::string("The ") + ordinal[k] + " member of the team holding title '" + n + "' is blank.");
      return;
    }
  // A pair compares only its first two members; a trio compares all three pairs.
  const bool same = *m[0] == *m[1] || (members == 3 && (*m[0] == *m[2] || *m[1] == *m[2]));
  if (!vacant && same) {
    out.push_back("The holders of the title '" + n + "' cannot be the same person.");
    return;
  }
  if (vacant) return;
  bool found[3] = {false, false, false};
  const MemberTests tests{in, t, out};
  // A roster name that appears twice is found twice and tested twice.
  for (const WrestlerRecord& w : *in.roster)
    for (int k = 0; k < members; ++k)
      if (w.NormalName == *m[k]) {
        found[k] = true;
        tests(w);
      }
  for (int k = 0; k < members; ++k)
    if (!found[k])
      out.push_back(std::string("The ") + ordinal[k] + " member of the team holding the title '" + n +
                    "' does not exist in the database.");
}

}  // namespace

LeavingResult ChampionshipsLeavingCheck(std::vector<TitleRecord>& titles, const LeavingInput& in) {
  LeavingResult result;
  std::vector<std::string>& out = result.messages;
  DateRegisters regs;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    TitleRecord& t = titles[i];
    const std::string& n = t.TitleName;
    const bool tag = contains(t.TitleTags, "<TYP=TAG>"), trio = contains(t.TitleTags, "<TYP=TRIO>"),
               sing = contains(t.TitleTags, "<TYP=SING>");
    // Singles never keep team lines, and a vacant team keeps none.
    if (((tag || trio) && t.TitleChampionText == "Vacant") || sing) {
      t.TitleChampion1.clear();
      t.TitleChampion2.clear();
      t.TitleChampion3.clear();
    }
    if (n.empty()) out.push_back("Title Name has not been entered for the title '" + n + "'.");
    if (t.TitleHolderName.empty()) out.push_back("Title Holder Name has not been entered for the title '" + n + "'.");
    if (!tag && !trio && !sing) out.push_back("Title Type for the title '" + n + "' is not valid.");
    if (t.TitleValue.empty())
      out.push_back("Title Value for the title '" + n + "' is blank.");
    else if (!numberWithin(t.TitleValue, 100))
      out.push_back("Title Value for the title '" + n + "' is not valid.");
    if (!contains(t.TitleTags, "<GEN=A>") && !contains(t.TitleTags, "<GEN=F>") && !contains(t.TitleTags, "<GEN=M>"))
      out.push_back("Title Gender for the title '" + n + "' is not valid.");
    if (!contains(t.TitleTags, "<WEI=A>") && !contains(t.TitleTags, "<WEI=H>") && !contains(t.TitleTags, "<WEI=L>"))
      out.push_back("Title Weight Class for the title '" + n + "' is not valid.");
    // A blank brand is reported under any split other than "No", and otherwise becomes "All". A
    // numbered brand is reported when the promotion has split "No".
    if (!t.TitleBrand.empty()) {
      const bool branded = t.TitleBrand == "Brand 2" || t.TitleBrand == "Brand 1";
      if (t.TitleBrand != "All" && !branded) out.push_back("Brand value for the title '" + n + "' is not valid.");
      if (branded && in.split == "No")
        out.push_back("The title '" + n + "' is Brand Specific, but this promotion has no Brand Split.");
    } else if (in.split != "No") {
      out.push_back("Brand value for the title '" + n + "' is blank.");
    } else {
      t.TitleBrand = "All";
    }
    if (sing) {
      if (t.TitleChampionText.empty()) {
        out.push_back("Current Champion for the title '" + n + "' is blank.");
      } else if (t.TitleChampionText != "Vacant") {
        bool found = false;
        const MemberTests tests{in, t, out};
        for (const WrestlerRecord& w : *in.roster)
          if (w.NormalName == t.TitleChampionText) {
            found = true;
            tests(w);
          }
        if (!found) out.push_back("The Current Champion for the title '" + n + "' does not exist in the database.");
      }
    }
    if (tag) checkTeam(in, t, out, 2);
    if (trio) checkTeam(in, t, out, 3);
    // The won date is split into regs and walked to the start date with a limit of 10000. A
    // negative result from DayWalk is reported as a date problem; any other result is written as
    // the reign days.
    FullDateToParts(regs, t.TitleWonDate);
    const int days = DayWalk(regs, regs.in, in.start, 10000);
    if (days < 0)
      out.push_back("There is a problem with the date the Title '" + n + "' was won.");
    else
      t.TitleReignDays = std::to_string(days);
    // The record holder and its reign are reset on every record, whatever they held.
    t.TitleRecordHolder = "No Record Yet";
    t.TitleRecordReignDays = "0";
    // Blank defences become "0"; anything else must read as 0 to 10000.
    if (t.TitleDefences.empty())
      t.TitleDefences = "0";
    else if (!numberWithin(t.TitleDefences, 10000))
      out.push_back("The number of defences of the title '" + n + "' is not valid.");
    if (t.TitleHistoryText.empty()) out.push_back("The Text for Title History for the title '" + n + "' is blank.");
    // An empty image or "-" means no image, so no file is looked for.
    if (!t.TitleImage.empty() && t.TitleImage != "-") {
      if (!pictureExists(in.picturesDir, PackText(t.TitleImage)))
        out.push_back("The image file for the title '" + n + "' cannot be found in the Championships folder.");
    }
    if (cardLevelOf(t.TitleCardLevel) == CardLevel::None) out.push_back("Title Level for title '" + n + "' is not valid.");
    // A briefcase keeps its target and never becomes a title.
    if (!isBriefcase(t)) {
      if (t.TitleBriefcaseTarget != "-") t.TitleBriefcaseTarget = "-";
      if (!isTitle(t)) t.TitleTags += "<TITLE>";
    }
    // An interim marks with "<HASINT>" every parent of the promotion whose link it carries,
    // including parents earlier in the loop.
    if (isInterim(t))
      for (TitleRecord& parent : titles)
        if (parent.TitleOwnerInitials == in.prom && contains(titles[i].TitleTags, interimTag(parent.TitleName)) &&
            !hasInterim(parent))
          parent.TitleTags += "<HASINT>";
    TitleRecord& now = titles[i];
    // A parent whose link no record of the promotion carries loses its "<HASINT>".
    if (hasInterim(now)) {
      const std::string claim = interimTag(now.TitleName);
      const bool any = std::any_of(titles.begin(), titles.end(), [&](const TitleRecord& j) {
        return j.TitleOwnerInitials == in.prom && contains(j.TitleTags, claim);
      });
      if (!any) eraseAll(now.TitleTags, "<HASINT>");
    }
    // Clashes with the saved pack are checked only when saved titles were supplied.
    if (in.saved) {
      if (in.saved->nameClashes(now.TitleOwnerInitials, now.TitleName) > 0)
        out.push_back("The Title Name '" + now.TitleName + "' is used for more than one Championship in this Data Pack.");
      if (in.saved->holderClashes(now.TitleOwnerInitials, now.TitleHolderName) > 0)
        out.push_back("The Holder Name '" + now.TitleHolderName +
                      "' is used for more than one Championship in this Data Pack.");
    }
    // Only records owned by the promotion are counted, although every record in the vector is
    // checked and repaired.
    result.count += now.TitleOwnerInitials == in.prom;
  }
  return result;
}

std::string ownTitlesFileName(const PackModel& model) {
  const auto& row = model.openPromotion.row;
  // An index past the fed table gives "" just as a missing row does.
  if (!row || *row >= model.fedTable.size()) return "";
  return championshipsFileName(model.fedTable[*row].FedBaseName());
}

}  // namespace editor::titles
