#pragma once
#include <array>
#include <string>
#include <string_view>

#include "common/text_file.h"

namespace editor {

// The eleven figures of the TV parameters, in the order of their checks.
enum class TvFigure {
  L4PrimaryStart, L5PrimaryStart, L6PrimaryStart, Progress4to5, Progress5to6,
  L4PrimaryAxe, L5PrimaryAxe, L6PrimaryAxe, L4ExpPrimary, L5ExpPrimary, L6ExpPrimary
};
inline constexpr std::size_t kTvFigureCount = 11;

struct TvFigureInfo {
  TvFigure figure;
  const char* control;  // the figure's label, also the box's key
  int line;             // of the main data file
  const char* title;    // the box's title
  bool expected;        // an expected viewership (stored as typed, or as a rating before 2014)
};
const std::array<TvFigureInfo, kTvFigureCount>& tvFigures();
const TvFigureInfo& tvFigureInfo(TvFigure figure);

// Before 2014 the game stores expected viewership as a rating (viewers / 1,000,000).
bool Pre2014RatingRule(const Lines& maindata);

inline constexpr double kTvMin = 1000;
inline constexpr double kTvMax = 100000000;

// The working values: viewership in whole viewers, expected figures as stored.
struct TvParameters {
  std::array<std::string, kTvFigureCount> values;
  std::string& operator[](TvFigure f) { return values[static_cast<std::size_t>(f)]; }
  const std::string& operator[](TvFigure f) const { return values[static_cast<std::size_t>(f)]; }
};

TvParameters loadTvParameters(const Lines& maindata);
// The figure's caption in "#,#00", in viewers.
std::string tvFigureCaption(const TvParameters& tv, TvFigure figure, bool pre2014);
// What the box's entry is filled with.
std::string tvBoxText(const TvParameters& tv, TvFigure figure, bool pre2014);
// Takes an accepted entry into the working value; returns the figure's new caption.
std::string acceptTvEntry(TvParameters& tv, TvFigure figure, std::string_view typed,
                          bool pre2014);
// Every check in order; the error text is one CR LF "- ..." line per failure.
std::string CheckTvParameters(const TvParameters& tv, bool pre2014);
// A copy of `maindata` holding the eleven values.
Lines storeTvParameters(const Lines& maindata, const TvParameters& tv);

}  // namespace editor
