#pragma once
#include <string>
#include <vector>

#include "pack/pack_model.h"

namespace editor {

// The edit box's three date pickers: day "1" to "31", a full month name, a year.
struct PickedDate {
  std::string day, month, year;
  bool operator==(const PickedDate&) const = default;
};

std::vector<std::string> DayEntries();
std::vector<std::string> MonthEntries();
// The whole numbers from `first` to `last`, as texts.
std::vector<std::string> YearEntries(long long first, long long last);

// The day the pickers hold after a click: pulled back into the month, with
// every year divisible by 4 a leap year (1900 and 2100 included). An empty or
// non-numeric year counts as 0.
std::string BoxDateClamp(const std::string& day, const std::string& month,
                         const std::string& year);

// "Status" as it opens. Unavailable for an `injury` whose value is not 0; the
// date `injury` whole days after the start (1 to 2001; below 1 the start
// itself); 1 January of the start year for a negative count, one above 2001
// or one with other characters, and for any count when the start year is not
// a plain year the date service holds. The years are the start year (bounded)
// to the start year + 5, and the shown year too when it lies later.
struct StatusOpening {
  bool unavailable = false;
  PickedDate date;
  std::vector<std::string> years;
};
StatusOpening StatusOpeningOf(const std::string& injury, const PackIdentity& start);
// The example under the return date, from the chosen day and month.
std::string StatusExample(const std::string& day, const std::string& month,
                          const std::string& StartDateOfPack);
// The days from the start date to `date`, counted one day at a time up to
// 2000; "2001" when the date lies further or is never met.
std::string StatusDayCount(const PickedDate& date, const PackIdentity& start);

// "Date of Birth" as it opens: the stored code's day, month and year where the
// pickers hold them (else 1, January, start year - 99), clamped once. The years
// run from the start year - 100 to the start year - 15.
struct BirthOpening {
  PickedDate date;
  std::vector<std::string> years;
};
BirthOpening BirthOpeningOf(const std::string& DOBcode, const std::string& startYear);

// "Contract Expires" as it opens: the five years after the start year; the
// stored month and year where listed, else January and the first year.
struct ContractOpening {
  std::string month, year;
  std::vector<std::string> years;
};
ContractOpening ContractOpeningOf(const std::string& ContractExpiryDate,
                                  const std::string& startYear);

}  // namespace editor
