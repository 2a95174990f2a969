#pragma once
#include "common/paths.h"
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message.h"
#include "common/overview_status.h"
#include "pack/records.h"

namespace editor {

// The venues screen's working copy: venue i is entry i, in file order.
using Venues = std::vector<VenueRecord>;

inline constexpr std::array<const char*, 5> kAreaFilterEntries = {"All Areas", "USA", "UK",
                                                                   "Japan", "Other"};
inline constexpr std::array<const char*, 11> kCapacityFilterEntries = {
    "All Capacities",           "Capacity <= 500",          "Capacity 501 - 1,000",
    "Capacity 1,001 - 2,500",   "Capacity 2,501 - 5,000",   "Capacity 5,001 - 10,000",
    "Capacity 10,001 - 15,000", "Capacity 15,001 - 20,000", "Capacity 20,001 - 25,000",
    "Capacity 25,001 - 50,000", "Capacity > 50,000"};
// The area words of the four area buttons, left to right.
inline constexpr std::array<const char*, 4> kVenueAreas = {"USA", "UK", "Japan", "Other"};

// Whether a capacity text passes the capacity filter entry (an index of
// kCapacityFilterEntries); bands are bounded by the text's numeric value.
bool capacityPasses(std::size_t band, std::string_view capacity);

// One row of the shown list: the venue's name and its index in the working copy.
struct ListedVenue {
  std::string name;
  std::size_t index = 0;
};
// The venues that pass both filters, in list order. `area` is the area filter's text.
std::vector<ListedVenue> listVenues(const Venues& venues, std::string_view area,
                                    std::size_t capacityBand);
// "Venues Listed: " and the count in "#,###", "0" for none.
std::string venuesListedCaption(std::size_t count);
// A capacity as its value label shows it: "#,###" of its value, a text that is
// not a number unchanged.
std::string capacityCaption(std::string_view capacity);

// What the details panel holds at "Confirm". `area` is the chosen area
// button's caption, none when no button is chosen.
struct VenueDraft {
  std::string name, townState, town, capacity, exclusiveTo;
  std::optional<std::string> area;
};

inline constexpr std::size_t kVenueNameLimit = 40;
inline constexpr std::size_t kTownStateLimit = 50;
inline constexpr std::size_t kTownLimit = 25;
inline constexpr std::size_t kCapacityLimit = 7;

// The "Town Only" text filled in from "Town & State": the part before its first
// comma, while "Town Only" is still empty; none when it stays as it is.
std::optional<std::string> townAutoFill(std::string_view town, std::string_view townState);

struct VenueCheck {
  Messages messages;     // in the order the checks run; empty when all passed
  std::string capacity;  // the capacity box after its commas were removed
  bool ok() const { return messages.empty(); }
};
// Runs every check of "Confirm". `edited` is the index of the venue being
// edited, none while adding.
VenueCheck checkVenue(const Venues& venues, const VenueDraft& draft,
                      std::optional<std::size_t> edited);

// The record a passing draft stores (capacity as the check left it).
VenueRecord venueFromDraft(const VenueDraft& draft, const std::string& capacity);
// Appends the venue (none) or replaces the one edited; its index either way.
std::size_t storeVenue(Venues& venues, const VenueRecord& venue,
                       std::optional<std::size_t> edited);

// "Confirm & Save" after its Yes: writes the venues, or deletes the file when
// there are none. `panel` is set only when the file on disk changed as
// announced (or there was nothing to change); a failure is the one warning.
struct VenuesSave {
  Messages messages;
  std::optional<StatusLabel> panel;
};
VenuesSave saveVenues(const PackPath& packFolder, const Venues& venues);

// "Delete The File" after its Yes. Nothing when the file was deleted, else the
// warning that names the failure.
Messages deleteVenuesFile(const PackPath& packFolder);
bool venuesFileExists(const PackPath& packFolder);

StatusLabel noVenuesPanel();
// The damaged caption, which makes the screen warn as it opens.
bool venuesPanelDamaged(const StatusLabel& panel);

}  // namespace editor
