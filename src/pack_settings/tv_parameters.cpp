/*
 * Handles the TV parameters screen: eleven viewership figures, each tied by kFigures to its main
 * data line and to whether it is an expected figure. loadTvParameters turns the file's lines into
 * TvParameters. The caption, box and accept functions convert between those values and what the
 * user sees, CheckTvParameters vets them, and storeTvParameters converts them back into a copy of
 * the main data. Expected figures depend on the pack's start year: before 2014 they are stored as
 * ratings in millions, from 2014 as plain viewers. The pre2014 flag that most calls take comes
 * from Pre2014RatingRule.
 */
#include "pack_settings/tv_parameters.h"

#include "common/check_state.h"
#include "pack/main_data.h"
#include "common/text.h"
#include "common/value_entry.h"

namespace editor {
namespace ml = maindata_line;

namespace {

// Figures that are not expected figures are stored in tens of thousands, so a stored 150 means
// 1,500,000 viewers.
constexpr double kViewersPerUnit = 10000;    // the file's unit of viewership
constexpr double kViewersPerRating = 1000000;

// tvFigureInfo indexes this table by TvFigure's numeric value, so entries must stay in the enum's
// order. The last field marks the three expected figures.
const std::array<TvFigureInfo, kTvFigureCount> kFigures = {{
    {TvFigure::L4PrimaryStart, "L4PrimaryStartLabel", ml::PrimaryStartViewersL4,
     "Level 4 Primary Show Starting Viewership", false},
    {TvFigure::L5PrimaryStart, "L5PrimaryStartLabel", ml::PrimaryStartViewersL5,
     "Level 5 Primary Show Starting Viewership", false},
    {TvFigure::L6PrimaryStart, "L6PrimaryStartLabel", ml::PrimaryStartViewersL6,
     "Level 6 Primary Show Starting Viewership", false},
    {TvFigure::Progress4to5, "Progress4to5Label", ml::ProgressViewersL4ToL5,
     "Primary Show Viewership To Progress From Level 4 to Level 5", false},
    {TvFigure::Progress5to6, "Progress5to6Label", ml::ProgressViewersL5ToL6,
     "Primary Show Viewership To Progress From Level 5 to Level 6", false},
    {TvFigure::L4PrimaryAxe, "L4PrimaryAxeLabel", ml::AxeViewersL4,
     "Level 4 Primary Show Axed If Below This Viewership", false},
    {TvFigure::L5PrimaryAxe, "L5PrimaryAxeLabel", ml::AxeViewersL5,
     "Level 5 Primary Show Axed If Below This Viewership", false},
    {TvFigure::L6PrimaryAxe, "L6PrimaryAxeLabel", ml::AxeViewersL6,
     "Level 6 Primary Show Axed If Below This Viewership", false},
    {TvFigure::L4ExpPrimary, "L4ExpPrimaryLabel", ml::ExpectedViewersL4,
     "Level 4 Primary Show Expected Viewership", true},
    {TvFigure::L5ExpPrimary, "L5ExpPrimaryLabel", ml::ExpectedViewersL5,
     "Level 5 Primary Show Expected Viewership", true},
    {TvFigure::L6ExpPrimary, "L6ExpPrimaryLabel", ml::ExpectedViewersL6,
     "Level 6 Primary Show Expected Viewership", true},
}};

// A missing line reads as an empty string.
std::string entry(const Lines& maindata, int line) {
  return maindata.size() > idx(line) ? maindata[idx(line)] : std::string();
}

// Expected viewership in viewers, whatever unit the year stores.
double expectedViewers(const TvParameters& tv, TvFigure f, bool pre2014) {
  // A pre-2014 stored 2.5 gives 2,500,000 viewers; from 2014 the stored number is already in
  // viewers.
  const double v = valueOfText(tv[f]);
  return pre2014 ? v * kViewersPerRating : v;
}

}  // namespace

const std::array<TvFigureInfo, kTvFigureCount>& tvFigures() { return kFigures; }
const TvFigureInfo& tvFigureInfo(TvFigure figure) {
  return kFigures[static_cast<std::size_t>(figure)];
}

bool Pre2014RatingRule(const Lines& maindata) {
  // The year comes from the main data's start year line, so a move across 2014 changes how
  // expected figures are read and checked.
  return valueOfText(entry(maindata, ml::GameStartYear)) < 2014;
}

TvParameters loadTvParameters(const Lines& maindata) {
  TvParameters tv;
  for (const TvFigureInfo& f : kFigures) {
    const std::string stored = entry(maindata, f.line);
    // Expected figures are held as stored, in whichever unit the year uses. The rest are scaled up
    // to viewers, so a stored 150 is held as 1500000.
    tv[f.figure] = f.expected ? stored : formatPlain(valueOfText(stored) * kViewersPerUnit);
  }
  return tv;
}

std::string tvFigureCaption(const TvParameters& tv, TvFigure figure, bool pre2014) {
  // An expected figure of 2014 on shows its stored text as it is.
  if (tvFigureInfo(figure).expected && !pre2014) return formatFigureText(tv[figure]);
  // Before 2014 the caption shows the rating converted to viewers, so 2.5 reads as 2,500,000.
  if (tvFigureInfo(figure).expected) return formatFigure(expectedViewers(tv, figure, pre2014));
  return formatFigure(valueOfText(tv[figure]));
}

std::string tvBoxText(const TvParameters& tv, TvFigure figure, bool pre2014) {
  // Before 2014 the box is filled with viewers rather than the stored rating, so the user always
  // types viewers.
  if (tvFigureInfo(figure).expected && pre2014)
    return formatPlain(expectedViewers(tv, figure, pre2014));
  return formatDecimals(valueOfText(tv[figure]), 0);
}

std::string acceptTvEntry(TvParameters& tv, TvFigure figure, std::string_view typed,
                          bool pre2014) {
  const double value = valueOfText(typed);
  // A pre-2014 expected entry goes back to a rating with two decimals: typing 2500000 holds
  // "2.50".
  if (tvFigureInfo(figure).expected && pre2014)
    tv[figure] = formatDecimals(value / kViewersPerRating, 2);
  else
    tv[figure] = storedFormOfEntry(typed);
  return formatFigure(value);
}

// Every rule is checked and each failure adds a line in this order; an empty string means all
// pass.
std::string CheckTvParameters(const TvParameters& tv, bool pre2014) {
  using F = TvFigure;
  std::string errors;
  auto fail = [&errors](bool failed, const std::string& message) {
    if (failed) CheckMessageLine(errors, message);
  };
  auto v = [&tv](F f) { return valueOfText(tv[f]); };
  auto outOfRange = [](double x, double lo, double hi) { return x < lo || x > hi; };

  fail(outOfRange(v(F::L4PrimaryStart), kTvMin, kTvMax),
       "Value for Level 4 Primary Show Starting Viewership not within required range.");
  fail(outOfRange(v(F::L5PrimaryStart), kTvMin, kTvMax),
       "Value for Level 5 Primary Show Starting Viewership not within required range.");
  fail(outOfRange(v(F::L6PrimaryStart), kTvMin, kTvMax),
       "Value for Level 6 Primary Show Starting Viewership not within required range.");
  fail(outOfRange(v(F::Progress4to5), kTvMin, kTvMax),
       "Value for Viewership Required To Progress From Level 4 To Level 5 not within required "
       "range.");
  fail(outOfRange(v(F::Progress5to6), kTvMin, kTvMax),
       "Value for Viewership Required To Progress From Level 5 To Level 6 not within required "
       "range.");
  fail(outOfRange(v(F::L4PrimaryAxe), kTvMin, kTvMax),
       "Value for Viewership To Axe Level 4 Primary Show not within required range.");
  fail(outOfRange(v(F::L5PrimaryAxe), kTvMin, kTvMax),
       "Value for Viewership To Axe Level 5 Primary Show not within required range.");
  fail(outOfRange(v(F::L6PrimaryAxe), kTvMin, kTvMax),
       "Value for Viewership To Axe Level 6 Primary Show not within required range.");
  const F expected[] = {F::L4ExpPrimary, F::L5ExpPrimary, F::L6ExpPrimary};
  for (int level = 4; level <= 6; ++level) {
    const F f = expected[level - 4];
    // Pre-2014 expected figures are held as ratings, so they get a 0.1 to 100 range instead of the
    // viewer range.
    const bool bad = pre2014 ? outOfRange(v(f), 0.1, 100) : outOfRange(v(f), kTvMin, kTvMax);
    fail(bad, std::string("Value for Expected TV ") + (pre2014 ? "Rating" : "Viewership") +
                  " For Level " + std::to_string(level) +
                  " Primary Show not within required range.");
  }
  // Starting and progress figures may equal their neighbours, since only greater fails. Axe and
  // expected figures below must be strictly lower.
  fail(v(F::L4PrimaryStart) > v(F::L5PrimaryStart),
       "Starting Viewership for Level 5 Primary Show must be higher than Starting Viewership "
       "for Level 4 Primary Show.");
  fail(v(F::L5PrimaryStart) > v(F::L6PrimaryStart),
       "Starting Viewership for Level 6 Primary Show must be higher than Starting Viewership "
       "for Level 5 Primary Show.");
  fail(v(F::L4PrimaryStart) > v(F::Progress4to5),
       "Viewership To Progress From Level 4 To Level 5 must be higher than Starting Viewership "
       "for Level 4 Primary Show.");
  fail(v(F::L5PrimaryStart) > v(F::Progress5to6),
       "Viewership To Progress From Level 5 To Level 6 must be higher than Starting Viewership "
       "for Level 5 Primary Show.");
  fail(v(F::Progress4to5) > v(F::Progress5to6),
       "Viewership To Progress From Level 5 To Level 6 must be higher than Viewership To "
       "Progress From Level 4 To Level 5.");
  fail(v(F::L4PrimaryAxe) >= v(F::L5PrimaryAxe),
       "Viewership That Axes Level 4 Primary Show must be less than Viewership That Axes Level "
       "5 Primary Show.");
  fail(v(F::L4PrimaryAxe) >= v(F::L4PrimaryStart),
       "Viewership That Axes Level 4 Primary Show must be less than Starting Viewership For "
       "Level 4 Primary Show.");
  fail(v(F::L5PrimaryAxe) >= v(F::L6PrimaryAxe),
       "Viewership That Axes Level 5 Primary Show must be less than Viewership That Axes Level "
       "6 Primary Show.");
  fail(v(F::L5PrimaryAxe) >= v(F::L5PrimaryStart),
       "Viewership That Axes Level 5 Primary Show must be less than Starting Viewership For "
       "Level 5 Primary Show.");
  fail(v(F::L6PrimaryAxe) >= v(F::L6PrimaryStart),
       "Viewership That Axes Level 6 Primary Show must be less than Starting Viewership For "
       "Level 6 Primary Show.");
  // Both sides are held in the same unit whatever the year, so comparing them directly is enough.
  fail(v(F::L4ExpPrimary) >= v(F::L5ExpPrimary),
       "Expected viewership for Level 4 Primary Show must be lower than Expected viewership "
       "for Level 5 Primary Show.");
  fail(v(F::L5ExpPrimary) >= v(F::L6ExpPrimary),
       "Expected viewership for Level 5 Primary Show must be lower than Expected viewership "
       "for Level 6 Primary Show.");
  const F axes[] = {F::L4PrimaryAxe, F::L5PrimaryAxe, F::L6PrimaryAxe};
  for (int level = 4; level <= 6; ++level) {
    const std::string n = std::to_string(level);
    // The expected figure is converted to viewers first, because before 2014 it is held as a
    // rating while the axe figure is in viewers.
    fail(v(axes[level - 4]) > expectedViewers(tv, expected[level - 4], pre2014),
         "Viewership That Axes Level " + n +
             " Primary Show must be less than Expected Viewership For Level " + n +
             " Primary Show.");
  }
  return errors;
}

// A short file is padded to kMainDataLines first. Expected figures are written as held, and the
// rest are divided back to tens of thousands, so 1500000 is stored as 150.
Lines storeTvParameters(const Lines& maindata, const TvParameters& tv) {
  Lines out = maindata;
  if (out.size() < kMainDataLines) out.resize(kMainDataLines);
  for (const TvFigureInfo& f : kFigures) {
    out[idx(f.line)] =
        f.expected ? tv[f.figure] : formatPlain(valueOfText(tv[f.figure]) / kViewersPerUnit);
  }
  return out;
}

}  // namespace editor
