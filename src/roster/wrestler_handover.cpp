/*
 * Fills the wrestler editor's fields, either with defaults for a new wrestler or from a stored
 * record with its captions, selector items, picture and division. Loading also writes to the
 * model: a picture that cannot be found becomes "None", and a retirement status out of range
 * becomes "30". The promotion items come from the roster selector's items with its two fixed
 * leading entries dropped, and the division name and roster split are read from the FedTable's
 * promotion files on disk.
 */
#include "roster/wrestler_handover.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "common/date_service.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "roster/roster_list.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

// Zero-based index, so it is the file's ninth line; the text "Yes" there means the promotion
// splits its roster.
constexpr std::size_t kFedRosterSplitIndex = 8;  // line 9
// Division slot NN ("01" .. "10") is line 134 + NN.
constexpr std::size_t kFirstDivisionLine = 135;

// Manager, tag team and stable store "no" for none; the editor shows "None".
std::string noneForNo(const std::string& stored) { return stored == "no" ? "None" : stored; }

// The value starts empty and stays empty unless tagValue fills it.
std::string tag(const std::string& tags, std::string_view key) {
  std::string value;
  tagValue(tags, key, &value);
  return value;
}

bool present(const std::string& tags, std::string_view token) {
  return tags.find(token) != std::string::npos;
}

// Lines of a promotion file of the FedTable, or none when it is not on disk.
std::optional<Lines> promotionLines(const PackPath& packFolder, const FedTableRow& row) {
  // The file is looked up in the pack folder in any letter case; a missing file gives no lines.
  const std::optional<PackPath> path = findNoCase(packFolder, PackText(row.ListOfFedFiles));
  if (!path) return std::nullopt;
  return readLines(*path);
}

// Reads each promotion file holding the contract's initials once: whether one
// of them splits its roster, and the last one's division names.
struct ContractPromotionFiles {
  bool rosterSplit = false;
  std::optional<Lines> lastFile;

  // Initials are compared exactly and rows are walked in FedTable order: any matching file with
  // "Yes" sets rosterSplit, and lastFile ends as the last matching file that was found.
  ContractPromotionFiles(const PackModel& model, const std::string& initials) {
    const PackPath packFolder = model.packFolder();
    for (const FedTableRow& row : model.fedTable) {
      if (row.ListOfFedInitials != initials) continue;
      std::optional<Lines> lines = promotionLines(packFolder, row);
      // A row whose file is missing is passed over: it hides no earlier file.
      if (!lines) continue;
      if (lines->size() > kFedRosterSplitIndex && (*lines)[kFedRosterSplitIndex] == "Yes")
        rosterSplit = true;
      lastFile = std::move(lines);
    }
  }

  // "None" unless the slot is "01" to "10" and the file holds its line.
  std::string divisionName(const std::string& slot) const {
    // The two-digit test runs before the number is read, so "3" or "3a" both give "None".
    const bool twoDigits = slot.size() == 2 && std::isdigit(static_cast<unsigned char>(slot[0])) &&
                           std::isdigit(static_cast<unsigned char>(slot[1]));
    if (!lastFile || !twoDigits) return "None";
    const long long n = readWholeNumber(slot);
    if (n < 1 || n > 10) return "None";
    const std::size_t index = kFirstDivisionLine - 1 + static_cast<std::size_t>(n - 1);
    return index < lastFile->size() ? (*lastFile)[index] : "None";
  }
};

std::string dobCaption(const std::string& code, const PackIdentity& id, Messages& messages) {
  const ConvertDOBResult date = ConvertDOB(code);
  // A date that does not convert adds a warning, but the caption is still built from whatever text
  // ConvertDOB returned.
  if (!date.ok) messages.push_back({MessageIcon::Warning, kBadDateOfBirthMessage, ""});
  const int age =
      CalcAndShowAge2(code, id.DataPackStartNumber, id.DataPackStartMonth, id.DataPackStartYear);
  // A code without a readable year has no age worth showing.
  const std::string ageText = age == kBadAge ? "?" : std::to_string(age);
  return date.text + "\r\n(" + ageText + " years old)";
}

}  // namespace

// The day number with its ordinal suffix, then the month and the year, separated by spaces.
std::string StartDateOfPack(const PackIdentity& identity) {
  return identity.DataPackStartNumber + OrdinalSuffix(identity.DataPackStartNumber) + " " +
         identity.DataPackStartMonth + " " + identity.DataPackStartYear;
}

// Drops "All Wrestlers" and "Free Agents" from the roster's items, then puts kEditorFreeAgent
// first and kEditorOtherPromotion last; with only the two fixed items, the result is just those
// two.
std::vector<std::string> editorPromotionItems(const std::vector<std::string>& rosterSelectorItems) {
  std::vector<std::string> items{kEditorFreeAgent};
  if (rosterSelectorItems.size() > 2)
    items.insert(items.end(), rosterSelectorItems.begin() + 2, rosterSelectorItems.end());
  items.push_back(kEditorOtherPromotion);
  return items;
}

// An unknown type leaves the name bare.
std::string finisherCaption(const std::string& name, const std::string& type) {
  if (type == "p") return name + " (Pin)";
  if (type == "s") return name + " (Sub)";
  if (type == "t") return name + " (Top Rope)";
  return name;
}

// "D" reads "End of year" and "1" takes the singular; any other status is shown as a count, for
// example "20" becomes "20 years".
std::string retireCaption(const std::string& retireStat) {
  if (retireStat == "D") return "End of year";
  if (retireStat == "1") return "1 year";
  return retireStat + " years";
}

// N commas mean N + 1 entries, so this is true exactly when the entries exceed kWorkInEntriesMax.
bool workInLineTooLong(const std::string& multiproms) {
  return static_cast<std::size_t>(std::count(multiproms.begin(), multiproms.end(), ',')) >=
         kWorkInEntriesMax;
}

// "None" is worded by contract state; otherwise a space follows each comma, so "AB,CD" is shown as
// "AB, CD".
std::string otherPromsCaption(const std::string& multiproms, bool contracted) {
  if (multiproms == "None") return contracted ? "No other promotions" : "No regular promotions";
  if (workInLineTooLong(multiproms))
    return "More than " + std::to_string(kWorkInEntriesMax) + " entries";
  std::string shown;
  for (char c : multiproms) {
    shown += c;
    if (c == ',') shown += ' ';
  }
  return shown;
}

// The Images folder and then People inside it are each resolved in any letter case.
PackPath peoplePicturesDir(const PackPath& packFolder) {
  return entryNoCase(entryNoCase(packFolder, kImagesFolder), "People");
}

std::optional<PackPath> findPeoplePicture(const PackPath& packFolder, std::string_view name) {
  return findFileNoCase(peoplePicturesDir(packFolder), PackText(std::string(name)));
}

// The defaults describe a free agent: no contract expiry, no other promotions, full condition and
// no injury.
EditedWrestler PrepareNewWrestler(const std::vector<std::string>& rosterSelectorItems,
                                  const PackIdentity& identity) {
  EditedWrestler e;
  e.WrestlerEditing = kNewWrestlerEditing;
  e.ProfilePicFilename = "None";
  e.PromotionComboItems = editorPromotionItems(rosterSelectorItems);
  e.PromotionComboChoice = kEditorFreeAgent;
  e.gender = GenderChoice::MaleLabel;
  e.DrawTxt = e.AbilityTxt = e.MicSkillsTxt = e.HardcoreTxt = e.CharismaTxt = "50";
  e.DescText = "Click to enter a description.";
  e.ContractExpires = "N/A";
  e.ContractExpiryDate = "Free Agent";
  e.OtherProms = "No regular promotions";
  e.multiproms = "None";
  e.disposition = DispositionChoice::FaceLabel;
  e.Finisher = "Un-named (Pin)";
  e.finishertype = "p";
  e.TagTeam = e.Stable = e.Valet = "None";
  e.injury = "0";
  e.InjuryStatus = "Available to work";
  e.ConditionTxt = "100";
  e.ConditionTxtEnabled = true;
  e.RingStyle = "Basic Wrestler";
  e.MoraleTxt = "75";
  e.Retire = "20 years";
  e.RetireStat = "20";
  e.weightClass = WeightClassChoice::HeavyLabel;
  e.base = BaseChoice::BaseUSA;
  e.DOBLabel = e.WeightLabel = e.HeightLabel = e.DebutLabel = "Unknown";
  e.DivName = "None";
  e.StartDateOfPack = StartDateOfPack(identity);
  return e;
}

std::optional<EditedWrestler> LoadWrestlerIntoEditor(
    PackModel& model, std::size_t index, const std::vector<std::string>& rosterSelectorItems) {
  // An index past the roster's end returns nothing and changes nothing.
  if (index >= model.roster.size()) return std::nullopt;
  // Not const, because the picture and the retirement status may be repaired in the model.
  WrestlerRecord& w = model.roster[index];
  const std::string& tags = w.WrestlerTags;
  // Contracted means the stored text is not exactly "Free Agent"; a padded " Free Agent" counts as
  // contracted.
  const bool contracted = w.ContractPromotion != kFreeAgent;
  EditedWrestler e;
  e.modelIndex = index;
  e.hideCompareLabel = true;

  // Birth date.
  e.DOBcode = textAfterFirst(tags, "<DOB=", 9).value_or("");
  // Without a DOB tag the label reads "Unknown" and no warning is added.
  e.DOBLabel = e.DOBcode.empty() ? "Unknown" : dobCaption(e.DOBcode, model.identity, e.messages);

  e.LongNameTxt = w.LongName;
  e.NormalNameTxt = w.NormalName;
  e.ShortNameTxt = w.ShortName;
  e.DescText = e.WrestlerDesc = w.WrestlerDescription;

  // The contract's promotion, chosen among the items; one the selector does
  // not hold is added so that the editor shows and keeps it.
  e.PromotionComboItems = editorPromotionItems(rosterSelectorItems);
  e.PromotionComboChoice = trim(w.ContractPromotion);
  bool listed = false;
  for (const std::string& item : e.PromotionComboItems) listed = listed || item == e.PromotionComboChoice;
  // A promotion missing from the items goes in before the last item, so kEditorOtherPromotion
  // stays last.
  if (!listed) e.PromotionComboItems.insert(e.PromotionComboItems.end() - 1, e.PromotionComboChoice);

  // Each choice has a fallback: anything other than "Face" gives Heel, anything other than "Male"
  // gives Female, and anything other than "Light" gives Heavy.
  e.disposition = trim(w.Disposition) == "Face" ? DispositionChoice::FaceLabel
                                                : DispositionChoice::HeelLabel;
  e.gender = trim(w.Gender) == "Male" ? GenderChoice::MaleLabel : GenderChoice::FemaleLabel;
  e.weightClass = trim(w.WeightClass) == "Light" ? WeightClassChoice::LightLabel
                                                 : WeightClassChoice::HeavyLabel;
  const std::string role = trim(w.CardRole);
  e.cardRole = role == "1"   ? CardRoleChoice::LowerLabel
               : role == "2" ? CardRoleChoice::MidLabel
               : role == "3" ? CardRoleChoice::UpperLabel
                             : CardRoleChoice::NWLabel;
  const std::string brand = trim(w.BrandAssignment);
  e.brand = brand == "Brand 1"   ? BrandChoice::Brand1
            : brand == "Brand 2" ? BrandChoice::Brand2
                                 : BrandChoice::AllBrands;

  e.DrawTxt = trim(w.DrawValue);
  e.AbilityTxt = trim(w.AbilityValue);
  e.HardcoreTxt = trim(w.HardcoreValue);
  e.CharismaTxt = trim(w.CharismaValue);
  e.MicSkillsTxt = trim(w.MicSkillsValue);
  e.MoraleTxt = trim(w.MoraleValue);
  e.ConditionTxt = trim(w.ConditionValue);
  // A condition of "Inj" disables the condition box.
  e.ConditionTxtEnabled = e.ConditionTxt != "Inj";

  // Picture: a name that leads to no picture is repaired in the model.
  e.profilePicture = findPeoplePicture(model.packFolder(), w.ProfilePicture);
  // The repair is made in the model itself, so a later save writes "None".
  if (!e.profilePicture) w.ProfilePicture = "None";

  e.indie = trim(w.IndieBookings) == "Yes" ? IndieChoice::IndieYes : IndieChoice::IndieNo;
  // The tags are tested in the order UK, USA, Japan, so when several base tags are present the
  // first found in that order wins.
  e.base = present(tags, "<BASE=UK>")    ? BaseChoice::BaseUK
           : present(tags, "<BASE=USA>") ? BaseChoice::BaseUSA
           : present(tags, "<BASE=JAP>") ? BaseChoice::BaseJapan
                                         : BaseChoice::BaseOther;

  e.RingStyle = w.RingStyleName;
  e.Valet = noneForNo(w.ManagerName);
  e.TagTeam = noneForNo(w.TagTeamName);
  e.Stable = noneForNo(w.StableName);

  e.ContractExpiryDate = w.ContractExpiry;
  e.ContractExpires = contracted ? "Expires " + w.ContractExpiry : "N/A";
  e.RetireYear = tag(tags, "RET");
  if (w.RetirementStatus == "R") {
    e.Retire = tagValue(tags, "RET", nullptr) ? "Retired " + e.RetireYear : "Retired";
  } else {
    const std::string& r = w.RetirementStatus;
    // Any status that is neither "D" nor a number from 1 to 30 becomes "30": "45" or "x" would
    // show "30 years".
    if (r != "D" && (!IsNumericCheck(r) || readNumber(r) < 1 || readNumber(r) > 30))
      w.RetirementStatus = "30";
    e.Retire = retireCaption(w.RetirementStatus);
  }
  e.RetireStat = w.RetirementStatus;

  e.FinisherName = w.FinishingMove;
  e.finishertype = w.FinishingMoveType;
  e.Finisher = finisherCaption(w.FinishingMove, w.FinishingMoveType);
  e.multiproms = w.OtherPromotions;
  e.OtherProms = otherPromsCaption(w.OtherPromotions, contracted);

  // Division and roster split, from the promotion files on disk.
  e.DivName = "None";
  if (contracted) {
    // Promotion files are read only for a contracted wrestler, and their initials are matched
    // against the stored contract text untrimmed.
    const ContractPromotionFiles files(model, w.ContractPromotion);
    if (const auto slot = textAfterFirst(tags, "<DIV=", 2)) {
      // A short hand-written slot ends at its tag's close, so a store writes it back as it stood.
      e.DivStat = slot->substr(0, slot->find('>'));
      e.DivName = files.divisionName(e.DivStat);
    }
    // Only a contracted wrestler sets brandVisible; for a free agent it keeps its default.
    e.brandVisible = files.rosterSplit;
  }

  e.injury = w.InjuryDays;
  e.status = w.StatusDetails;
  // Injury days of "0" mean the wrestler is available; otherwise the stored status details are
  // shown.
  e.InjuryStatus = w.InjuryDays != "0" ? w.StatusDetails : "Available to work";
  e.cardRoleVisible = e.indieVisible = contracted;

  e.AKAText = tag(tags, "ASN");
  e.WeightStat = tag(tags, "WEI");
  // The labels follow whether the tag is present, so a present but empty weight tag shows " lbs".
  e.WeightLabel = tagValue(tags, "WEI", nullptr) ? e.WeightStat + " lbs" : "Unknown";
  e.HeightStat = tag(tags, "HEI");
  e.HeightLabel = tagValue(tags, "HEI", nullptr) ? e.HeightStat + " cm" : "Unknown";
  e.DebutLabel = tagValue(tags, "DEB", nullptr) ? tag(tags, "DEB") : "Unknown";
  e.BornText = tag(tags, "BORN");

  e.WrestlerEditing = w.NormalName;
  e.ProfilePicFilename = w.ProfilePicture;
  // Only the CELEB attribute is carried into the editor.
  e.AttributesStat = present(tags, "<CELEB>") ? "<CELEB>" : "";
  e.StartDateOfPack = StartDateOfPack(model.identity);
  return e;
}

}  // namespace editor
