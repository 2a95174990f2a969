/*
 * Loads the open promotion's general details from its fed file lines into GeneralDetailsFields,
 * checks them, and writes them back. openGeneralDetails clips each text to its box limit, maps
 * option lines to captions, and replaces missing logos and unknown owners with their "none"
 * values. confirmGeneralDetails runs checkGeneralDetails and stops on any failure. When the checks
 * pass, it registers a promotion in creation or applies an initials change, then lets writeBack
 * set every line through oneLine. All reads and writes go through line(), which pads the file
 * first.
 */
#include "promotion_details/general_details.h"

#include <algorithm>

#include "common/check_state.h"
#include "common/message.h"
#include "common/paths.h"
#include "common/text.h"
#include "pack_settings/visuals.h"
#include "promotion_details/promotion_guides.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_create.h"
#include "pack/promotion_file.h"
#include "rules/promotion_overview_state.h"

namespace editor {

namespace fs = std::filesystem;
namespace L = fed_line;

namespace {

// A file shorter than kPromotionFileLines is padded first, so a line within that count reads as
// empty instead of out of range. After the first padding no call resizes again, so references
// taken by earlier calls stay valid.
std::string& line(Lines& fedfile, int n) {
  if (fedfile.size() < kPromotionFileLines) fedfile.resize(kPromotionFileLines);
  return fedfile[fedIdx(n)];
}

// The limit counts bytes, which are characters in Windows-1252: with limit 3, "1000" becomes
// "100".
std::string cut(const std::string& text, int limit) {
  return text.substr(0, std::min(text.size(), static_cast<std::size_t>(limit)));
}

// The caption of `captions` equal to `value`, if any.
template <std::size_t N>
std::optional<std::string> chosen(const std::array<const char*, N>& captions,
                                  const std::string& value) {
  // Only an exact match counts: a stored level "7" gives nullopt, so no level is chosen and the
  // check reports it.
  for (const char* caption : captions)
    if (value == caption) return std::string(caption);
  return std::nullopt;
}

// A box's text as one line of the file: a pasted line break must never split it.
std::string oneLine(std::string text) {
  // Each break character becomes one space: "a\r\nb" becomes "a  b".
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

PackPath generalDetailsImagesDir(const PackModel& model) {
  return packImagesDir(model.packFolder());
}

std::optional<PackPath> logoFile(const PackPath& imagesDir, const std::string& name) {
  return findFileNoCase(imagesDir, PackText(name));
}

std::vector<std::string> ownerItems(const std::vector<WrestlerRecord>& roster) {
  std::vector<std::string> names;
  names.reserve(roster.size());
  for (const WrestlerRecord& w : roster) names.push_back(w.NormalName);
  // A stable sort keeps equal names in roster order. "N/A" is inserted after the sort so it stays
  // first.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  names.insert(names.begin(), kNoOwnerItem);
  return names;
}

std::string houseProductionDefault(const std::string& level) {
  // The level's position pairs it with its guide row: level "4" is index 3, giving house value
  // "6".
  for (std::size_t i = 0; i < kLevelCaptions.size(); ++i)
    if (level == kLevelCaptions[i]) return kProductionValuesGuide[i].house;
  return {};
}

std::string brandLogoValue(const PackPath& imagesDir, const std::string& stored) {
  if (stored.empty() || stored == kNoBrandLogo || !logoFile(imagesDir, stored)) return kNoBrandLogo;
  return stored;
}

void openGeneralDetails(PackModel& model, GeneralDetailsFields& f) {
  Lines& fed = model.openPromotion.fedfile;
  const PackPath images = generalDetailsImagesDir(model);
  namespace G = general_limits;

  const std::string& logo = line(fed, L::FedLogo);
  // The default logo is used when the line is empty, is already the default, or names no file
  // found in the images folder.
  f.PromotionLogoFilename = (logo.empty() || logo == kNoPromotionLogo || !logoFile(images, logo))
                                ? std::string(kNoPromotionLogo)
                                : logo;
  f.LongNameTxt = cut(line(fed, L::FedLongName), G::LongName);
  f.InitialsTxt = cut(line(fed, L::FedInitials), G::Initials);
  f.MomentumTxt = cut(line(fed, L::FedMomentum), G::Momentum);
  f.PromDesc = line(fed, L::FedDescription);
  f.country = chosen(kCountryCaptions, line(fed, L::FedCountry));
  f.level = chosen(kLevelCaptions, line(fed, L::FedLevel));
  const std::string& code = line(fed, L::FedCodeLine);
  // When both tags are present, "<MEN>" wins. With neither tag the gender is "All", so opening
  // always sets a gender.
  f.gender = hasTag(code, "<MEN>") ? "Male" : hasTag(code, "<FEM>") ? "Female" : "All";
  f.StartBalanceTxt = cut(line(fed, L::FedStartBalance), G::StartBalance);

  const std::string& owner = line(fed, L::FedOwner);
  f.owner = kNoOwnerItem;
  // The owner is shown only when the stored name matches a roster NormalName exactly; "NA" or an
  // unknown name shows "N/A".
  if (owner != "NA")
    for (const WrestlerRecord& w : model.roster)
      if (w.NormalName == owner) {
        f.owner = owner;
        break;
      }
  // In these lines "-" stands for no text.
  const auto unlessDash = [](const std::string& s) { return s == "-" ? std::string() : s; };
  f.JobTitleTxt = cut(unlessDash(line(fed, L::FedOwnerJobTitle)), G::JobTitle);
  f.WelcomeMsgTxt = cut(unlessDash(line(fed, L::FedOwnerWelcomeMessage)), G::WelcomeMessage);

  const std::string& camp = line(fed, L::FedTrainingCampName);
  const std::string& campLevel = line(fed, L::FedTrainingCampLevel);
  f.TrainingCampTxt.clear();
  f.campLevel = 0;
  // A camp is kept only with level "1", "2" or "3"; the digit gives campLevel, for example "2"
  // becomes 2. Otherwise a stored name is dropped and the level is 0.
  if (camp != "-" && (campLevel == "1" || campLevel == "2" || campLevel == "3")) {
    f.TrainingCampTxt = cut(camp, G::TrainingCamp);
    f.campLevel = campLevel[0] - '0';
  }

  f.PSprodvalTXT = cut(line(fed, L::FedPrimaryProdValues), G::ProductionValues);
  f.SSprodvalTXT = cut(line(fed, L::FedSecondaryProdValues), G::ProductionValues);
  f.BSprodvalTXT = cut(line(fed, L::FedBigShowProdValues), G::ProductionValues);
  std::string& house = line(fed, L::FedHouseProdValues);
  if (house != "-") {
    f.HProdValTXT = cut(house, G::ProductionValues);
  } else {
    // A level outside 1 to 6 suggests nothing: the box stays empty and the line "-".
    f.HProdValTXT = houseProductionDefault(line(fed, L::FedLevel));
    // The default is written into fedfile at once, so merely opening the editor changes the house
    // line.
    if (!f.HProdValTXT.empty()) house = f.HProdValTXT;
  }

  f.split = chosen(kSplitCaptions, line(fed, L::FedRosterSplit));
  // Without a split only the brand names are cleared; the logo variables keep their previous
  // values.
  if (f.hasSplit()) {
    f.Brand1Txt = cut(line(fed, L::FedBrand1Name), G::BrandName);
    f.Brand2Txt = cut(line(fed, L::FedBrand2Name), G::BrandName);
    f.Brand1LogoFilename = brandLogoValue(images, line(fed, L::FedBrand1Logo));
    f.Brand2LogoFilename = brandLogoValue(images, line(fed, L::FedBrand2Logo));
  } else {
    f.Brand1Txt.clear();
    f.Brand2Txt.clear();
  }
}

bool digitsInRange(const std::string& text, int low, int high) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // Leading zeros are skipped: "007" reads as 7. A text of zeros only is 0 and passes only when
  // `low` is 0 or less.
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string::npos) return low <= 0;
  // More than six significant digits fails here, so stoi only ever sees values of at most 999999,
  // which an int holds.
  if (text.size() - first > 6) return false;
  const int value = std::stoi(text.substr(first));
  return value >= low && value <= high;
}

void checkGeneralDetails(const PackModel& model, GeneralDetailsFields& f, bool inCreation,
                         std::string& FedErrors) {
  // Every check runs even after a failure, so FedErrors collects all failures in this order.
  FedErrors.clear();
  const auto fail = [&FedErrors](bool failed, const char* message) {
    if (failed) CheckMessageLine(FedErrors, message);
  };
  const std::string initials = trim(f.InitialsTxt);
  const std::string& editing = model.openPromotion.PromEditing;
  fail(f.LongNameTxt.empty(), "Promotion Long Name cannot be blank.");
  fail(initials.empty(), "Promotion Initials cannot be blank.");
  bool taken = false;
  // The open promotion's own initials are skipped, so keeping the same initials passes. The
  // comparison uses the trimmed text.
  if (!initials.empty() && initials != editing)
    for (const FedTableRow& row : model.fedTable)
      if (row.ListOfFedInitials == initials) taken = true;
  fail(taken, "The Promotion Initials entered already exist in this Data Pack and cannot be used.");
  // A new promotion's initials name its file; characters a file name cannot
  // hold are replaced there, so only a name that is no bare name is refused.
  fail(inCreation && !initials.empty() &&
           (initials == kNewPromotionInitials || !isBareName(initials)),
       kInvalidInitialsMessage);
  fail(!digitsInRange(f.MomentumTxt, 1, 100), "Promotion Momentum is not a valid value.");
  fail(!f.country, "No Promotion Base Country has been selected.");
  fail(!f.level, "No Promotion Level has been selected.");
  fail(!f.gender, "No Promotion Gender has been selected.");
  fail(f.StartBalanceTxt.empty(), "Starting Balance cannot be blank.");
  // This runs only on a non-empty balance, so a blank balance gets one message, not two.
  fail(!f.StartBalanceTxt.empty() && !IsNumericCheck(f.StartBalanceTxt),
       "Starting Balance is a non-valid value.");
  fail(f.PromDesc.empty(), "Promotion Description cannot be blank.");
  fail(f.JobTitleTxt.empty() && f.hasOwner(),
       "Owner Job Title must be entered if an Owner is selected.");
  fail(!digitsInRange(f.PSprodvalTXT, 1, 20), "Primary Show Production Values is not a value 1-20.");
  fail(!digitsInRange(f.SSprodvalTXT, 1, 20),
       "Secondary Show Production Values is not a value 1-20.");
  fail(!digitsInRange(f.BSprodvalTXT, 1, 20), "Big Show Production Values is not a value 1-20.");
  fail(!digitsInRange(f.HProdValTXT, 1, 20), "House Show Production Values is not a value 1-20.");
  fail(f.hasSplit() && f.Brand1Txt.empty(), "Brand 1 Name cannot be blank.");
  fail(f.hasSplit() && f.Brand2Txt.empty(), "Brand 2 Name cannot be blank.");
  // Brand names are compared after trimming, and only when Brand 1 has text, since a blank name
  // already has its own message.
  fail(f.hasSplit() && !f.Brand1Txt.empty() && trim(f.Brand1Txt) == trim(f.Brand2Txt),
       "Brand 1 and Brand 2 cannot have the same name.");
  // The check ignores case and needs the space, so "Theatre" passes and "The Dojo" fails.
  fail(toLower(f.TrainingCampTxt).rfind("the ", 0) == 0,
       "Training Facility name should not start with 'the'.");
  fail(f.TrainingCampTxt.empty() && f.campLevel != 0,
       "You have not entered a name for the Training Camp.");
  if (f.campLevel == 0) f.TrainingCampTxt.clear();
  // The level is compared as its caption "1".
  fail(f.level && *f.level == "1" && f.campLevel != 0,
       "Level 1 Promotions cannot have any Training Camp investment.");
}

namespace {

// The row is appended to fedTable. Its file name comes from newPromotionFileName given the rows
// already present, OGinitials starts equal to the initials, and open.row points at the new last
// row.
void registerNewPromotion(PackModel& model, const GeneralDetailsFields& f,
                          const std::string& initials) {
  OpenPromotion& open = model.openPromotion;
  open.PromEditing = initials;
  FedTableRow row;
  row.ListOfFedFiles = newPromotionFileName(model.packFolder(), model.fedTable, initials);
  row.ListOfFedInitials = initials;
  row.OGinitials = initials;
  row.ListOfFedLevels = f.level.value_or("");
  row.ListOfFedCountries = f.country.value_or("");
  model.fedTable.push_back(std::move(row));
  open.row = model.fedTable.size() - 1;
}

void writeGenderTag(std::string& code, const std::string& gender) {
  // Tags that disagree with the gender are removed before the matching one is added; "All" or no
  // gender leaves neither tag.
  const bool male = gender == "Male", female = gender == "Female";
  if (!male && hasTag(code, "<MEN>")) code = removeTag(code, "<MEN>");
  if (!female && hasTag(code, "<FEM>")) code = removeTag(code, "<FEM>");
  if (male && !hasTag(code, "<MEN>")) code = addTag(code, "<MEN>");
  if (female && !hasTag(code, "<FEM>")) code = addTag(code, "<FEM>");
}

void writeBack(PackModel& model, GeneralDetailsFields& f, const std::string& initials) {
  Lines& fed = model.openPromotion.fedfile;
  const PackPath images = generalDetailsImagesDir(model);
  // Every value passes through oneLine, so a pasted break never adds a line to the file.
  const auto set = [&fed](int n, const std::string& value) { line(fed, n) = oneLine(value); };

  set(L::FedInitials, initials);
  set(L::FedLongName, f.LongNameTxt);
  // The field itself is reset as well, so the editor then holds the default logo name.
  if (f.PromotionLogoFilename.empty() || !logoFile(images, f.PromotionLogoFilename))
    f.PromotionLogoFilename = kNoPromotionLogo;
  set(L::FedLogo, f.PromotionLogoFilename);
  set(L::FedLevel, f.level.value_or(""));
  set(L::FedStartBalance, f.StartBalanceTxt);
  writeGenderTag(line(fed, L::FedCodeLine), f.gender.value_or(""));
  set(L::FedDescription, f.PromDesc);
  // Without an owner the lines take "NA" and "-", the values openGeneralDetails reads as no owner.
  const bool owned = f.hasOwner();
  set(L::FedOwner, owned ? f.owner : "NA");
  set(L::FedOwnerJobTitle, owned ? f.JobTitleTxt : "-");
  set(L::FedOwnerWelcomeMessage, owned && !f.WelcomeMsgTxt.empty() ? f.WelcomeMsgTxt : "-");
  // A camp name of "-" is written as an empty line, not "-".
  if (f.TrainingCampTxt == "-") f.TrainingCampTxt.clear();
  set(L::FedTrainingCampName, f.TrainingCampTxt);
  set(L::FedTrainingCampLevel, std::to_string(f.campLevel));
  const bool split = f.hasSplit();
  set(L::FedRosterSplit, split ? "Yes" : "No");
  set(L::FedBrand1Name, split ? f.Brand1Txt : "");
  set(L::FedBrand2Name, split ? f.Brand2Txt : "");
  // Brand logos are checked against the images folder only when the roster is split; otherwise
  // both lines take "-".
  if (split) {
    for (std::string* logo : {&f.Brand1LogoFilename, &f.Brand2LogoFilename})
      if (logo->empty() || !logoFile(images, *logo)) *logo = kNoBrandLogo;
    set(L::FedBrand1Logo, f.Brand1LogoFilename);
    set(L::FedBrand2Logo, f.Brand2LogoFilename);
  } else {
    set(L::FedBrand1Logo, kNoBrandLogo);
    set(L::FedBrand2Logo, kNoBrandLogo);
  }
  set(L::FedPrimaryProdValues, f.PSprodvalTXT);
  set(L::FedSecondaryProdValues, f.SSprodvalTXT);
  set(L::FedBigShowProdValues, f.BSprodvalTXT);
  set(L::FedHouseProdValues, f.HProdValTXT);
  set(L::FedMomentum, f.MomentumTxt);
  set(L::FedCountry, f.country.value_or(""));
}

}  // namespace

GeneralDetailsConfirmResult confirmGeneralDetails(PackModel& model, GeneralDetailsFields& f,
                                                  bool inCreation, std::string& FedErrors,
                                                  PromotionOverviewState& overview) {
  GeneralDetailsConfirmResult result;
  checkGeneralDetails(model, f, inCreation, FedErrors);
  // On failure nothing is registered or written, but checkGeneralDetails may already have cleared
  // the camp name.
  if (!FedErrors.empty()) {
    result.errorReport = std::string(kErrorsHeading) + kCrLf + FedErrors;
    return result;
  }
  // These are the same trimmed initials the checks tested, with line breaks also replaced; the box
  // is updated to match.
  const std::string initials = oneLine(trim(f.InitialsTxt));
  f.InitialsTxt = initials;
  // A promotion in creation whose initials still equal PromEditing takes the other branch, the
  // same as an existing promotion.
  if (inCreation && initials != model.openPromotion.PromEditing) {
    registerNewPromotion(model, f, initials);
  } else {
    if (initials != model.openPromotion.PromEditing) {
      changeOpenPromotionInitials(model, initials);
      // The overview heading changes only when the initials change.
      overview.heading = promotionOverviewHeading(initials);
    }
    changeOpenPromotionLevelAndCountry(model, f.level.value_or(""), f.country.value_or(""));
  }
  // The write-back comes after the row is registered or renamed, so the initials line matches the
  // row.
  writeBack(model, f, initials);
  result.committed = true;
  // A committed confirm always gives a green, coloured label.
  result.label.coloured = true;
  result.label.status = FedSectionStatus::Green;
  return result;
}

}  // namespace editor
