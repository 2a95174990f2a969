/*
 * Tests venue editing in two parts. The first is pure functions: the capacity bands and area
 * filter of the venue list, captions, the checks a draft must pass, and storing by index. The
 * second is saving or deleting venues.txt in a pack built on disk by PackBuilder. The helper venue
 * varies only name, capacity and area on top of sampleVenue. The helper texts asserts that every
 * message is a warning while collecting its text, and shown keeps each icon for tests that expect
 * information messages.
 */
#include "optional_sections/venue_editing.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "common/text_file.h"
#include "pack/venues_file.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

VenueRecord venue(const std::string& name, const std::string& capacity,
                  const std::string& area = "USA") {
  VenueRecord v = sampleVenue(name);
  v.VenueCapacity = capacity;
  v.VenueArea = area;
  return v;
}

// Passing one record through linesFromRecords shows its fields in stored order.
Lines fields(const VenueRecord& v) { return linesFromRecords(std::vector<VenueRecord>{v}); }

std::vector<std::string> texts(const Messages& messages) {
  std::vector<std::string> out;
  for (const Message& m : messages) {
    // Every check message is expected to be a warning, so any other icon fails here along with the
    // text.
    EXPECT_EQ(m.icon, MessageIcon::Warning) << m.text;
    out.push_back(m.text);
  }
  return out;
}

// These exact strings are expected by several tests below.
constexpr const char* kRange = "Capacity must be a number from 10 to 1,000,000.";
constexpr const char* kNotNumber = "Capacity is not a valid number.";
constexpr const char* kNameTaken = "A venue with this name already exists in the file.";

// Each row gives an index into kCapacityFilterEntries, a stored capacity and whether it passes.
// Band 0 takes any text. Band 1 holds 500, "5e-1" and text with no number such as "abc" or "", but
// not 500.5. Band 2 runs from 500.5 to 1000.
TEST(VenueListTest, capacityBandsAreBoundedByValue) {
  const struct {
    std::size_t band;
    const char* capacity;
    bool passes;
  } cases[] = {
      {0, "anything", true},
      {1, "500", true},         {1, "500.5", false},   {1, "abc", true},  {1, "", true},
      {2, "500.5", true},       {2, "1000", true},     {2, "1001", false}, {2, "500", false},
      {3, "1,500", false},  // reads as 1
      {3, " 2500", true},       {4, "2500", false},    {4, "5000", true},
      {5, "10000", true},       {6, "10000.01", true}, {6, "15000", true}, {7, "20000", true},
      {8, "25000", true},       {9, "25001", true},    {9, "50000", true}, {10, "50000", false},
      {10, "50000.1", true},
      // An exponent counts, and digits past a double's precision decide.
      {1, "1e3", false},        {2, "1e3", true},       {2, "1 000", true},  {1, "5e-1", true},
      {9, "50000.0000000000000001", false}, {10, "50000.0000000000000001", true},
      {10, "1e999", true},      {1, "-1e999", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(capacityPasses(c.band, c.capacity), c.passes)
        << kCapacityFilterEntries[c.band] << " / '" << c.capacity << "'";
}

TEST(VenueListTest, filtersByExactAreaAndSortsNamesKeepingIndexes) {
  const Venues venues = {venue("b Arena", "1000", "UK"), venue("A Hall", "500", "UK"),
                         venue("B arena", "1000", "UK"), venue("Yard", "1001", "UK"),
                         venue("Dome", "800", "usa"),     venue("Hangar", "900", "Moon")};
  // Band 2 keeps the two capacity-1000 venues and drops 500 and 1001; the area must match exactly,
  // case included.
  const auto uk = listVenues(venues, "UK", 2);
  ASSERT_EQ(uk.size(), 2u);
  // Names that differ only in case stand next to each other, in file order.
  EXPECT_EQ(uk[0].name, "b Arena");
  // index is the venue's position in the source vector, so sorting does not lose which record each
  // row edits.
  EXPECT_EQ(uk[0].index, 0u);
  EXPECT_EQ(uk[1].index, 2u);

  EXPECT_TRUE(listVenues(venues, "USA", 0).empty());  // "usa" is no area word
  const auto all = listVenues(venues, "All Areas", 0);
  std::vector<std::string> names;
  for (const auto& v : all) names.push_back(v.name);
  // The sort ignores letter case, so "A Hall" comes before "b Arena".
  EXPECT_THAT(names, ElementsAre("A Hall", "b Arena", "B arena", "Dome", "Hangar", "Yard"));
}

TEST(VenueListTest, countAndCapacityCaptions) {
  EXPECT_EQ(venuesListedCaption(0), "Venues Listed: 0");
  EXPECT_EQ(venuesListedCaption(7), "Venues Listed: 7");
  // Counts and whole capacities take thousands separators.
  EXPECT_EQ(venuesListedCaption(1204), "Venues Listed: 1,204");
  EXPECT_EQ(capacityCaption("12500"), "12,500");
  EXPECT_EQ(capacityCaption("1000000"), "1,000,000");
  // A decimal is rounded for display, so 12.5 shows as 13.
  EXPECT_EQ(capacityCaption("12.5"), "13");
  EXPECT_EQ(capacityCaption("big"), "big");
  EXPECT_EQ(capacityCaption("1.2.3"), "1.2.3");
  // Zero shows as empty, text that is not one number is shown unchanged, and an exponent is
  // written out in full.
  EXPECT_EQ(capacityCaption("0"), "");
  EXPECT_EQ(capacityCaption("1e3"), "1,000");
  // A 23-digit whole number, beyond any 64-bit integer, is still grouped.
  EXPECT_EQ(capacityCaption("99999999999999999999999"), "99,999,999,999,999,999,999,999");
  // Beyond any value: shown as stored, never as a bound.
  const std::string huge = std::string(400, '9') + ".5";
  EXPECT_EQ(capacityCaption(huge), huge);
}

// A draft that passes every check. It leaves the exclusivity empty, which storing turns into
// "None".
VenueDraft fullDraft() {
  return {"New Hall", "Leeds, Yorkshire", "Leeds", "12,500", "", std::string("UK")};
}

TEST(VenueConfirmTest, emptyDraftGivesFiveMessagesInOrder) {
  // Every blank field is reported, none stopping the next, with the area first; a blank capacity
  // gets its own message rather than the range one.
  const VenueCheck check = checkVenue({}, VenueDraft{}, std::nullopt);
  EXPECT_THAT(texts(check.messages),
              ElementsAre("No Area has been selected for this venue.", "Venue name cannot be blank.",
                          "Town & State cannot be blank.", "Town Only cannot be blank.",
                          "Capacity cannot be blank."));
}

TEST(VenueConfirmTest, everyFailingCheckSpeaksInItsOrder) {
  VenueDraft d = fullDraft();
  d.area.reset();
  d.townState = "Leeds Yorkshire";
  d.capacity = "9";
  // The name clash is found against the existing venues passed in, and one message comes from each
  // failing check in the same fixed order.
  const VenueCheck check = checkVenue({venue("New Hall", "100")}, d, std::nullopt);
  EXPECT_THAT(texts(check.messages),
              ElementsAre("No Area has been selected for this venue.", kNameTaken,
                          "Town & State not entered correctly.\r\nExample:\r\nLos Angeles, California",
                          kRange));
}

TEST(VenueConfirmTest, capacityForms) {
  const struct {
    const char* typed;
    const char* stored;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"12,500", "12500", nullptr}, {"10", "10", nullptr},         {"1000000", "1000000", nullptr},
      {"12.5", "12.5", nullptr},    {"9", "9", kRange},             {"1000001", "1000001", kRange},
      {",", "", kRange},            {" 500", " 500", kNotNumber},   {"5 000", "5 000", kNotNumber},
      {"-50", "-50", kNotNumber},   {"1.2.3", "1.2.3", kRange},     {"500.5.1", "500.5.1", kRange},
      {"9.99", "9.99", kRange},     {"1,0,0,0", "1000", nullptr},
  };
  for (const auto& c : cases) {
    VenueDraft d = fullDraft();
    d.capacity = c.typed;
    const VenueCheck check = checkVenue({}, d, std::nullopt);
    // The stored form is returned even when the check refuses it.
    EXPECT_EQ(check.capacity, c.stored) << c.typed;
    if (c.message)
      EXPECT_THAT(texts(check.messages), ElementsAre(c.message)) << c.typed;
    else
      EXPECT_TRUE(check.ok()) << c.typed;
  }
}

TEST(VenueConfirmTest, townAndStateBeginsLiterallyWithTheTown) {
  const struct {
    const char* townState;
    const char* town;
    bool ok;
  } cases[] = {
      {"Leeds, Yorkshire", "Leeds", true},  {"Leeds,Yorkshire", "Leeds", true},
      {"Leeds Yorkshire", "Leeds", false},  {"leeds, Yorkshire", "Leeds", false},
      {"Leeds, Yorkshire", "Lee", false},   {"Leeds, Yorkshire", "L?eds", false},
      {"L*s, Yorkshire", "L*s", true},      {"Leeds, Yorkshire", "*", false},
      {"[Leeds, Yorkshire", "[Leeds", true},
  };
  for (const auto& c : cases) {
    VenueDraft d = fullDraft();
    d.townState = c.townState;
    d.town = c.town;
    EXPECT_EQ(checkVenue({}, d, std::nullopt).ok(), c.ok) << c.townState << " / " << c.town;
  }
}

TEST(VenueConfirmTest, townOnlyIsFilledFromTheTextBeforeTheFirstComma) {
  // The town is filled only when it is empty and something precedes the first comma; it comes from
  // the text before that comma.
  EXPECT_EQ(townAutoFill("", "Los Angeles, California, USA"), "Los Angeles");
  EXPECT_EQ(townAutoFill("", "Los Angeles"), std::nullopt);
  EXPECT_EQ(townAutoFill("", ", California"), std::nullopt);
  EXPECT_EQ(townAutoFill("Los", "Los Angeles, California"), std::nullopt);
  // The filled town is cut to 25 characters.
  EXPECT_EQ(townAutoFill("", std::string(30, 'x') + ","), std::string(25, 'x'));
}

TEST(VenueConfirmTest, twoVenuesOfOneNameAreEachReachedByIndex) {
  Venues venues = {venue("Twin", "100"), venue("Other", "200"), venue("Twin", "300")};
  // Adding the shared name is refused once for each venue that has it.
  VenueDraft d = fullDraft();
  d.name = "Twin";
  // Each existing venue with the name gives its own message, so two twins give two.
  EXPECT_THAT(texts(checkVenue(venues, d, std::nullopt).messages), ElementsAre(kNameTaken, kNameTaken));
  // Editing the second twin keeps its name and changes it alone.
  const VenueCheck check = checkVenue(venues, d, 2);
  ASSERT_TRUE(check.ok());
  // storeVenue overwrites the indexed record and returns its index; index 0 is untouched.
  EXPECT_EQ(storeVenue(venues, venueFromDraft(d, check.capacity), 2), 2u);
  EXPECT_EQ(venues[0].VenueCapacity, "100");
  EXPECT_EQ(venues[2].VenueCapacity, "12500");
  EXPECT_EQ(venues[2].VenueTown, "Leeds");
  // Renaming to another venue's name is refused.
  d.name = "Other";
  EXPECT_THAT(texts(checkVenue(venues, d, 0).messages), ElementsAre(kNameTaken));
  // Adding appends at the end.
  d.name = "Third";
  // Without an index the venue is appended, and its new index, 3, is returned.
  EXPECT_EQ(storeVenue(venues, venueFromDraft(d, "500"), std::nullopt), 3u);
  EXPECT_EQ(venues.size(), 4u);
}

TEST(VenueConfirmTest, storedRecordTakesAreaWordAndNoneForNoExclusivity) {
  VenueDraft d = fullDraft();
  EXPECT_THAT(fields(venueFromDraft(d, "12500")),
              ElementsAre("New Hall", "Leeds, Yorkshire", "Leeds", "12500", "UK", "None"));
  d.exclusiveTo = "AAA,BBB";
  d.area = "Other";
  // A set exclusivity is stored as typed, and so is the area word.
  EXPECT_EQ(venueFromDraft(d, "10").VenueExclusiveTo, "AAA,BBB");
  EXPECT_EQ(venueFromDraft(d, "10").VenueArea, "Other");
}

// Members are built in declaration order: the game folder first, then the pack inside it.
struct SaveFixture {
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Venues Pack"};
};

std::vector<std::pair<MessageIcon, std::string>> shown(const Messages& messages) {
  std::vector<std::pair<MessageIcon, std::string>> out;
  for (const Message& m : messages) out.emplace_back(m.icon, m.text);
  return out;
}

TEST(VenuesSaveTest, writesVenuesByteExactAndCountsThem) {
  SaveFixture f;
  const VenuesSave save =
      saveVenues(PackPath::fromDisk(f.pack.folder()), {VenueRecord{"Hall", "Leeds, Yorkshire", "Leeds", "12500", "UK", "None"}});
  EXPECT_THAT(shown(save.messages), ElementsAre(std::pair(MessageIcon::Information, std::string("Saved to file."))));
  ASSERT_TRUE(save.panel);
  EXPECT_EQ(*save.panel, (StatusLabel{"01 Venues", StatusColour::Green}));
  // The file holds six CRLF-ended lines per venue in record order.
  EXPECT_EQ(readBytes(f.pack.folder() / "venues.txt"),
            "Hall\r\nLeeds, Yorkshire\r\nLeeds\r\n12500\r\nUK\r\nNone\r\n");
}

TEST(VenuesSaveTest, noVenuesDeletesTheFileOrSaysThereIsNothing) {
  SaveFixture f;
  f.pack.venues({sampleVenue("Hall")});
  // Saving an empty list removes an existing file and adds a note before the usual success
  // message.
  const auto deleted = saveVenues(PackPath::fromDisk(f.pack.folder()), {});
  EXPECT_FALSE(fs::exists(f.pack.folder() / "venues.txt"));
  EXPECT_THAT(shown(deleted.messages),
              ElementsAre(std::pair(MessageIcon::Information,
                                    std::string("As there are no venues created, the venues file has been deleted.")),
                          std::pair(MessageIcon::Information, std::string("Saved to file."))));
  EXPECT_EQ(deleted.panel, noVenuesPanel());

  // A second empty save finds no file, says so, and still reports success.
  const auto nothing = saveVenues(PackPath::fromDisk(f.pack.folder()), {});
  EXPECT_EQ(nothing.messages.front().text,
            "There are no venues to save and no venues file - no changes made.");
  EXPECT_EQ(nothing.messages.back().text, "Saved to file.");
  EXPECT_EQ(nothing.panel, noVenuesPanel());
}

TEST(VenuesSaveTest, failedWriteIsNamedAndSetsNoPanel) {
  SaveFixture f;
  // A folder where the file should be: neither a write nor a delete can succeed.
  fs::create_directories(f.pack.folder() / "venues.txt" / "inner");
  // Writing venues and deleting with none both fail; each gives a single warning naming the file
  // and sets no panel.
  for (const Venues& venues : {Venues{sampleVenue("Hall")}, Venues{}}) {
    const VenuesSave save = saveVenues(PackPath::fromDisk(f.pack.folder()), venues);
    ASSERT_EQ(save.messages.size(), 1u);
    EXPECT_EQ(save.messages[0].icon, MessageIcon::Warning);
    EXPECT_THAT(save.messages[0].text, ::testing::HasSubstr("venues.txt"));
    EXPECT_FALSE(save.panel);
  }
  EXPECT_THAT(texts(deleteVenuesFile(PackPath::fromDisk(f.pack.folder()))),
              ElementsAre(::testing::HasSubstr("could not be deleted")));
}

// The file is in place when the folder's sync fails: saved, its panel taken,
// and the caution said in place of the success.
TEST(VenuesSaveTest, failedFinalFolderSync_savedWithTheCaution) {
  SaveFixture f;
  const VenuesSave save = [&] {
    // The fault exists only inside the lambda, so the later read runs without it.
    FolderSyncFault fails([](const fs::path&) { return true; });
    return saveVenues(PackPath::fromDisk(f.pack.folder()), {sampleVenue("Hall")});
  }();
  ASSERT_EQ(save.messages.size(), 1u);
  EXPECT_EQ(save.messages[0].icon, MessageIcon::Warning);
  EXPECT_THAT(save.messages[0].text,
              ::testing::HasSubstr("The file 'venues.txt' has been written, but the change may "
                                   "not last a power loss"));
  ASSERT_TRUE(save.panel);
  EXPECT_EQ(*save.panel, (StatusLabel{"01 Venues", StatusColour::Green}));
  // The record was written despite the caution.
  EXPECT_EQ(readVenuesFile(PackPath::fromDisk(f.pack.folder())).records.size(), 1u);
}

}  // namespace
}  // namespace editor
