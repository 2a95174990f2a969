/*
 * Holds the rules behind the venues screen: filtering the venue list by area and capacity band,
 * checking a draft from the details boxes, turning it into a record and storing it, and saving or
 * deleting the venues file. checkVenue gathers every warning for a draft and returns its capacity
 * with commas removed. venueFromDraft fills in a default area and exclusivity, and storeVenue
 * replaces the edited venue or appends a new one. Capacity bands are decided on the capacity text
 * itself, digit by digit, never through a double. The Venues list belongs to the caller; nothing
 * here keeps state.
 */
#include "optional_sections/venue_editing.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "pack/record_file.h"
#include "common/text.h"
#include "common/value_entry.h"
#include "pack/venues_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

Message warning(std::string text) { return {MessageIcon::Warning, std::move(text), {}}; }
Message information(std::string text) { return {MessageIcon::Information, std::move(text), {}}; }

// The upper bounds of the bands after "All Capacities" and before "> 50,000".
constexpr long long kBandTops[] = {500, 1000, 2500, 5000, 10000, 15000, 20000, 25000, 50000};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the number a capacity text begins with (read as the filter reads
// it: blanks anywhere skipped, an exponent included, no number is 0) lies
// above `bound` (not negative). Decided on its digits, never rounded, so a
// figure past a double's precision falls in its own band.
bool numberAbove(std::string_view text, long long bound) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  long long point = -1;
  // Reading stops at the first character that is neither a digit nor the first point, so "12a"
  // reads as 12 and "1.2.3" as 1.2.
  for (; i < s.size(); ++i) {
    if (isDigit(s[i]))
      digits += s[i];
    else if (s[i] == '.' && point < 0)
      point = static_cast<long long>(digits.size());
    else
      break;
  }
  // With no point, every digit is a whole digit.
  if (point < 0) point = static_cast<long long>(digits.size());
  long long exponent = 0;
  // An exponent counts only after digits; its digits stop adding once it reaches a million, far
  // past any bound, so it cannot overflow.
  if (!digits.empty() && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool down = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) down = s[j++] == '-';
    for (; j < s.size() && isDigit(s[j]); ++j)
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[j] - '0');
    if (down) exponent = -exponent;
  }
  // Leading zeros are dropped and `lead` shifts the point: "0.05" leaves digits "5" with -1 whole
  // digits, so whole is 0 and fraction is set.
  const std::size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
  digits.erase(0, lead);
  if (digits.empty() || negative) return false;  // zero, or below every bound
  // For "1.5e3" the digits are "15", the point comes after one digit and the exponent adds 3,
  // giving four whole digits.
  const long long wholeDigits = point - static_cast<long long>(lead) + exponent;
  // More than 18 whole digits means at least 10^18, above every bound and too large for `whole`.
  if (wholeDigits > 18) return true;
  long long whole = 0;
  bool fraction = false;
  // Positions past the digits count as zeros, so "1.5e3" builds 1, 15, 150, 1500; any nonzero
  // digit after the point sets `fraction`.
  for (long long k = 0; k < std::max<long long>(wholeDigits, static_cast<long long>(digits.size())); ++k) {
    const int digit = k < static_cast<long long>(digits.size()) ? digits[static_cast<std::size_t>(k)] - '0' : 0;
    if (k < wholeDigits)
      whole = whole * 10 + digit;
    else if (digit != 0)
      fraction = true;
  }
  // A fraction lifts an equal whole above the bound: 500.5 is above 500, while 500.0 is not.
  return whole > bound || (whole == bound && fraction);
}

}  // namespace

bool capacityPasses(std::size_t band, std::string_view capacity) {
  if (band == 0) return true;
  const std::size_t last = std::size(kBandTops) + 1;
  if (band >= last) return numberAbove(capacity, kBandTops[std::size(kBandTops) - 1]);
  // Band 1 has no floor, so text with no number or a negative one falls there.
  const bool aboveFloor = band == 1 || numberAbove(capacity, kBandTops[band - 2]);
  return aboveFloor && !numberAbove(capacity, kBandTops[band - 1]);
}

std::vector<ListedVenue> listVenues(const Venues& venues, std::string_view area,
                                    std::size_t capacityBand) {
  // The first area entry lists every area; any other entry must equal the venue's area exactly.
  const bool allAreas = area == kAreaFilterEntries[0];
  std::vector<ListedVenue> listed;
  for (std::size_t i = 0; i < venues.size(); ++i) {
    const VenueRecord& v = venues[i];
    if (!allAreas && v.VenueArea != area) continue;
    if (!capacityPasses(capacityBand, v.VenueCapacity)) continue;
    // The venue's index into `venues` goes with its name, so a choice in the sorted list still
    // finds the record.
    listed.push_back({v.VenueName, i});
  }
  // Stable, so venues with equal names keep their file order.
  std::stable_sort(listed.begin(), listed.end(), [](const ListedVenue& a, const ListedVenue& b) {
    return listOrderLess(a.name, b.name);
  });
  return listed;
}

std::string venuesListedCaption(std::size_t count) {
  return "Venues Listed: " + formatGrouped(static_cast<long long>(count), 1);
}

std::string capacityCaption(std::string_view capacity) {
  // "#,###": grouped, no leading zeros, so zero is the empty text; an exponent
  // counts ("1e3" is 1,000).
  std::string shown = formatFigureText(capacity, 1);
  return shown == "0" ? std::string() : shown;
}

std::optional<std::string> townAutoFill(std::string_view town, std::string_view townState) {
  if (!town.empty()) return std::nullopt;
  const auto comma = townState.find(',');
  // Only an empty Town box is filled, from the text before the first comma, cut to kTownLimit:
  // "Los Angeles, California" gives "Los Angeles"; a comma at the very start gives nothing.
  if (comma == std::string_view::npos || comma == 0) return std::nullopt;
  return std::string(townState.substr(0, std::min(comma, kTownLimit)));
}

VenueCheck checkVenue(const Venues& venues, const VenueDraft& draft,
                      std::optional<std::size_t> edited) {
  VenueCheck check;
  Messages& m = check.messages;
  // Each failing test adds its own warning and none stops the rest, so the user sees every problem
  // at once.
  if (!draft.area) m.push_back(warning("No Area has been selected for this venue."));

  if (draft.name.empty()) {
    m.push_back(warning("Venue name cannot be blank."));
  } else {
    // Keeping the edited venue's own name is no clash, even when another venue
    // from a file made elsewhere shares it.
    const bool ownName = edited && *edited < venues.size() &&
                         venues[*edited].VenueName == draft.name;
    // When the name is new to this venue, every venue already using it adds its own warning.
    if (!ownName)
      for (const VenueRecord& v : venues)
        if (v.VenueName == draft.name)
          m.push_back(warning("A venue with this name already exists in the file."));
  }

  if (draft.townState.empty()) m.push_back(warning("Town & State cannot be blank."));
  if (draft.town.empty()) m.push_back(warning("Town Only cannot be blank."));
  // Compared literally: wildcard characters in a town stand for themselves.
  if (!draft.townState.empty() && !draft.town.empty() &&
      draft.townState.rfind(draft.town + ",", 0) != 0)
    m.push_back(warning(std::string("Town & State not entered correctly.") + kCrLf + "Example:" +
                        kCrLf + "Los Angeles, California"));

  check.capacity = draft.capacity;
  if (draft.capacity.empty()) {
    m.push_back(warning("Capacity cannot be blank."));
  } else {
    // Commas are removed before the tests and in the capacity returned, so "1,000" is checked and
    // stored as "1000".
    std::erase(check.capacity, ',');
    const char* range = "Capacity must be a number from 10 to 1,000,000.";
    if (!IsNumericCheck(check.capacity)) {
      m.push_back(warning("Capacity is not a valid number."));
    } else if (std::count(check.capacity.begin(), check.capacity.end(), '.') > 1) {
      // The game reads the file's capacity as a number: "1.2.3" is none.
      m.push_back(warning(range));
    } else {
      const double v = readNumber(check.capacity);
      // Both bounds are inclusive: 10 and 1,000,000 pass.
      if (v < 10 || v > 1000000) m.push_back(warning(range));
    }
  }
  return check;
}

VenueRecord venueFromDraft(const VenueDraft& draft, const std::string& capacity) {
  // A missing area or any text other than the three listed becomes "Other"; an empty exclusivity
  // is stored as "None".
  std::string area = "Other";
  if (draft.area && (*draft.area == "USA" || *draft.area == "UK" || *draft.area == "Japan"))
    area = *draft.area;
  return {draft.name,
          draft.townState,
          draft.town,
          capacity,
          area,
          draft.exclusiveTo.empty() ? std::string("None") : draft.exclusiveTo};
}

std::size_t storeVenue(Venues& venues, const VenueRecord& venue,
                       std::optional<std::size_t> edited) {
  // An index out of range is treated as an add and appended; either way the venue's index is
  // returned.
  if (edited && *edited < venues.size()) {
    venues[*edited] = venue;
    return *edited;
  }
  venues.push_back(venue);
  return venues.size() - 1;
}

bool venuesFileExists(const PackPath& packFolder) {
  return isPackEntry(packFilePath(packFolder, kVenuesFileName));
}

StatusLabel noVenuesPanel() { return VenuesInfoLabel({VenuesFileKind::None, 0}); }

bool venuesPanelDamaged(const StatusLabel& panel) {
  // The damaged state is recognised by its caption alone.
  return panel.caption == VenuesInfoLabel({VenuesFileKind::Damaged, 0}).caption;
}

VenuesSave saveVenues(const PackPath& packFolder, const Venues& venues) {
  VenuesSave save;
  if (!venues.empty()) {
    const SaveResult written = writeVenuesFile(packFolder, venues);
    // A write that is not clean warns; a write that did not happen at all returns with no panel
    // set.
    if (!written.clean()) save.messages.push_back(warning(written.error()));
    if (!written) return save;
    // Written but not clean: the panel is read from disk and the warning stands in place of the
    // success message.
    if (!written.clean()) {
      // Saved, only perhaps not lasting: the warning says so in place of success.
      save.panel = VenuesInfoLabel(venuesFileState(packFolder));
      return save;
    }
  } else if (venuesFileExists(packFolder)) {
    if (Status deleted = deleteEmptiedFile(packFolder, kVenuesFileName); !deleted) {
      save.messages.push_back(warning(deleted.error()));
      return save;
    }
    save.messages.push_back(
        information("As there are no venues created, the venues file has been deleted."));
  } else {
    save.messages.push_back(
        information("There are no venues to save and no venues file - no changes made."));
  }
  // Both empty-list cases also end here, so their own notice is followed by "Saved to file.".
  save.panel = VenuesInfoLabel(venuesFileState(packFolder));
  save.messages.push_back(information("Saved to file."));
  return save;
}

Messages deleteVenuesFile(const PackPath& packFolder) {
  // A failed delete gives a single warning; success gives no messages.
  if (Status deleted = deletePackFile(packFolder, kVenuesFileName, DeleteWhy::WholeRemoved); !deleted)
    return {warning(deleted.error())};
  return {};
}

}  // namespace editor
