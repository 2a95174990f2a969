/*
 * Checks the randomizer's ticked choices, draws values into a RandomizerResult, and then writes
 * that result onto an EditedWrestler. Drawing reads a copy of five editor fields and never touches
 * the wrestler. applyRandomizerResult is the only writer, and it only changes fields whose
 * optional was filled. When both are ticked, the description uses the freshly drawn ring style. A
 * drawn date of birth also sets the retirement years from the age it gives.
 */
#include "wrestler_editor/randomizer.h"

#include "common/date_service.h"
#include "common/start_year.h"
#include "common/text.h"

namespace editor {

namespace {

// The position of each entry is the attribute index used by the choices' ticks and bounds and by
// the boxes in applyRandomizerResult: Draw, Ability, Hardcore, Charisma, Mic Skills, Morale,
// Condition.
const RandomAttributeInfo kAttributes[kRandomAttributes] = {
    {"Check2", "Create Random Draw     ", "DrawMin", "DrawMax", 99, "Invalid range for Draw."},
    {"Check3", "Create Random Ability          ", "AbilityMin", "AbilityMax", 99,
     "Invalid range for Ability."},
    {"Check4", "Create Random Hardcore", "HCMin", "HCMax", 99, "Invalid range for Hardcore."},
    {"Check5", "Create Random Charisma", "CharismaMin", "CharismaMax", 99,
     "Invalid range for Charisma."},
    {"Check6", "Create Random Mic Skills", "MicMin", "MicMax", 99, "Invalid range for Mic Skills."},
    {"Check7", "Create Random Morale", "MoraleMin", "MoraleMax", 100, "Invalid range for Morale."},
    {"Check8", "Create Random Condition", "CondMin", "CondMax", 100,
     "Invalid range for Condition."},
};

// Holds the eight styles without "Non-Worker", so a drawn style never takes the one-line
// Non-Worker description.
const char* const kRingStyles[8] = {"Basic Wrestler", "Big Man",         "Cruiserweight",
                                    "Hardcore",       "High Flyer",      "Old Heavyweight",
                                    "Powerful",       "Technical"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int daysInDrawnMonth(int month) {
  switch (month) {
    case 2: return 28;  // never 29 February, whatever the year
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

// Pads only values below 10, so 7 gives "07" and 12 gives "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

// The index must be below kRandomAttributes.
const RandomAttributeInfo& randomAttributeInfo(std::size_t attribute) {
  return kAttributes[attribute];
}

bool RandomizerChoices::anyTicked() const {
  if (autoDescription || ringStyle || dateOfBirth) return true;
  for (bool ticked : attribute)
    if (ticked) return true;
  return false;
}

// Sets only the ticks; the lower and upper bounds are left as they were.
void RandomizerChoices::tickAll(bool ticked) {
  autoDescription = ringStyle = dateOfBirth = ticked;
  attribute.fill(ticked);
}

RandomizerEditor randomizerEditorFrom(const EditedWrestler& wrestler) {
  return {wrestler.LongNameTxt, wrestler.RingStyle, wrestler.FinisherName, wrestler.gender,
          wrestler.weightClass};
}

// Reports only the first problem it meets: no tick at all, then the first ticked attribute whose
// bounds are out of order, then missing description inputs. Equal bounds such as 50 to 50 are
// refused.
std::optional<Message> randomizerCheck(const RandomizerChoices& choices,
                                       const RandomizerEditor& editor) {
  auto warning = [](const char* text) { return Message{MessageIcon::Warning, text, {}}; };
  if (!choices.anyTicked()) return warning(kRandomizerNoTick);
  for (std::size_t i = 0; i < kRandomAttributes; ++i)
    if (choices.attribute[i] && choices.upper[i] <= choices.lower[i])
      return warning(kAttributes[i].rangeMessage);
  // Also tested when the ring style is ticked, even though the drawn style would replace an empty
  // one.
  if (choices.autoDescription &&
      (editor.RingStyle.empty() || editor.FinisherName.empty() || editor.LongName.empty() ||
       !editor.weightClass || !editor.gender))
    return warning(kRandomizerNoDescriptionInfo);
  return std::nullopt;
}

// For example, "Ann", LightLabel, "High Flyer", FemaleLabel and "Dive" give "Ann is a Lightweight
// who works a High Flyer style and finishes her opponents with the Dive." Any other weight class
// reads Heavyweight, and any other gender reads his.
std::string autoDescription(const RandomizerEditor& editor) {
  if (editor.RingStyle == "Non-Worker") return "Non-Worker.";
  std::string text = editor.LongName + " is a ";
  text += editor.weightClass == WeightClassChoice::LightLabel ? "Lightweight who works "
                                                              : "Heavyweight who works ";
  text += editor.RingStyle == "Old Heavyweight" ? "an Old Heavyweight style "
                                                : "a " + editor.RingStyle + " style ";
  text += editor.gender == GenderChoice::FemaleLabel ? "and finishes her opponents with the "
                                                     : "and finishes his opponents with the ";
  return text + editor.FinisherName + ".";
}

RandomizerResult randomizerDraws(const RandomizerChoices& choices, const RandomizerEditor& editor,
                                 const PackIdentity& pack, Random& random) {
  RandomizerResult result;
  // A working copy, so the drawn style feeds the description without changing the caller's editor.
  RandomizerEditor now = editor;
  if (choices.ringStyle) {
    now.RingStyle = kRingStyles[random.between(1, 8) - 1];
    result.RingStyle = now.RingStyle;
  }
  if (choices.autoDescription) result.WrestlerDesc = autoDescription(now);
  for (std::size_t i = 0; i < kRandomAttributes; ++i)
    if (choices.attribute[i])
      result.attributes[i] = std::to_string(random.between(choices.lower[i], choices.upper[i]));
  if (choices.dateOfBirth) {
    const int month = random.between(1, 12);
    // The day is capped at the month's length, so a drawn date never falls on 31 April or 29
    // February.
    const int day = random.between(1, daysInDrawnMonth(month));
    // A damaged start year draws from the default one, so the code keeps its
    // nine characters and the age its sense.
    const int startYear = static_cast<int>(startYearForLists(pack.DataPackStartYear));
    const int year = random.between(startYear - 50, startYear - 17);
    // Day, three-letter month and year: day 7, month 3, year 1960 give "07Mar1960".
    const std::string code = twoDigits(day) + kMonths[month - 1] + std::to_string(year);
    const int age = CalcAndShowAge2(code, pack.DataPackStartNumber, pack.DataPackStartMonth,
                                    std::to_string(startYear));
    // Age 30 gives 18 years; age 17 gives 31, capped to 30; age 50 gives -2, raised to 1. The
    // Retire text matches the wording of RetireEntries.
    int years = 48 - age;
    if (years > 30) years = 30;
    if (years < 1) years = 1;
    result.DOBcode = code;
    result.RetireStat = std::to_string(years);
    result.Retire = years == 1 ? "1 Year" : std::to_string(years) + " Years";
    result.DOBLabel = ConvertDOB(code).text + kCrLf + "(" + std::to_string(age) + " years old)";
  }
  return result;
}

// Overwrites only the fields the result holds.
void applyRandomizerResult(const RandomizerResult& result, EditedWrestler& wrestler) {
  if (result.RingStyle) wrestler.RingStyle = *result.RingStyle;
  // The description goes to both fields, so they agree.
  if (result.WrestlerDesc) wrestler.WrestlerDesc = wrestler.DescText = *result.WrestlerDesc;
  // Listed in the same order as kAttributes, since index i of the result belongs to box i.
  std::string* boxes[kRandomAttributes] = {&wrestler.DrawTxt,     &wrestler.AbilityTxt,
                                           &wrestler.HardcoreTxt, &wrestler.CharismaTxt,
                                           &wrestler.MicSkillsTxt, &wrestler.MoraleTxt,
                                           &wrestler.ConditionTxt};
  for (std::size_t i = 0; i < kRandomAttributes; ++i)
    if (result.attributes[i]) *boxes[i] = *result.attributes[i];
  if (result.DOBcode) wrestler.DOBcode = *result.DOBcode;
  if (result.RetireStat) wrestler.RetireStat = *result.RetireStat;
  if (result.Retire) wrestler.Retire = *result.Retire;
  if (result.DOBLabel) wrestler.DOBLabel = *result.DOBLabel;
}

}  // namespace editor
