#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_service.h"
#include "pack/pack_model.h"

namespace editor {

// The wizard's stages, by the names the screen shows in its state.
enum class FeudStage { START, TYPE, GENDER, PEOPLE, FINAL };

inline constexpr const char* kCreateNewFeudItem = "- Create New -";
inline constexpr const char* kBackItem = "- Back -";
inline constexpr const char* kSelectWrestlerItem = "- Select Wrestler -";
inline constexpr const char* kSinglesFeudItem = "Singles Feud";
inline constexpr const char* kTagTeamFeudItem = "Tag Team Feud";

// A feud as the wizard holds it between clicks: PGFType, PGFGender, the
// participant slots PGFWrestler1 .. PGFWrestler4 (a singles feud is slot 1
// against slot 4), the date pickers and the heat.
struct FeudDraft {
  std::string type;
  std::string gender;
  std::array<std::string, 4> wrestlers;
  DateRegister date;
  int heat = 50;
};

// The list text of a record: "A vs B (50%)" by its participants for a singles
// feud, by its side names for any other type.
std::string feudItem(const PreGameFeudRecord& feud);
std::vector<std::string> feudItems(const std::vector<PreGameFeudRecord>& feuds);
// The record a list text stands for, compared with both forms of every
// record; when several give the text, the last of them.
std::optional<std::size_t> findFeudByItem(const std::vector<PreGameFeudRecord>& feuds,
                                          std::string_view item);

// The items of the day-number picker ("1" .. "31") and of the year picker
// (the year before the pack's start year, then the start year).
std::vector<std::string> dayNumberItems();
std::array<std::string, 2> yearItems(std::string_view startYear);

// A stored heat as the heat control takes it: 0 to 100 rounded half to even,
// 50 for anything else (an empty text reads as 0).
int storedHeat(std::string_view FeudHeat);

// A stored record as the wizard opens it: gender from the roster's first
// participant ("Male" when nobody bears the name), the stored start date when
// each part is an item of its picker and otherwise the pack's start, clamped
// once as a pick would be, and the heat.
FeudDraft loadFeud(const PreGameFeudRecord& feud, const std::vector<WrestlerRecord>& roster,
                   const PackIdentity& identity);
// A new feud: the pack's start date, clamped once, heat 50, empty slots.
FeudDraft newFeud(const PackIdentity& identity);

// The wrestlers the participant choosers offer, in roster order: under
// contract to `prom`, of `gender`, not retired ("R"), and in no other feud of
// the promotion than the `edited` one.
std::vector<std::string> participantOffer(const std::vector<WrestlerRecord>& roster,
                                          const std::string& prom, const std::string& gender,
                                          const std::vector<PreGameFeudRecord>& feuds,
                                          std::optional<std::size_t> edited);

// The participants stage's checks on the four choosers' texts, messages in order.
std::vector<std::string> checkChosenParticipants(const std::string& type,
                                                 const std::array<std::string, 4>& chosen);

// "W1 vs W4" for a singles feud, "W1/W2 vs W3/W4" for a tag feud, nullopt for
// any other type.
std::optional<std::string> feudMatchup(const FeudDraft& draft);
// "How much heat does this feud have on Sunday, 1st May 2022?"
std::string heatQuestion(const PackIdentity& identity);

// The feud's intensity: the average draw of its participants against the
// promotion level's threshold, the dispositions of slot 1 and slot 4, the
// gender, less the days it has run; never below 7.
int FeudIntensity(const FeudDraft& draft, const std::vector<WrestlerRecord>& roster,
                  std::string_view FedLevel, int days);

// The final stage's Accept: the checks (their warnings in order); with none,
// the record is built and stored in place of the `edited` record or appended.
// A partial record of a damaged list is refused with a warning naming
// `feudsFileName`.
struct FeudAcceptance {
  std::vector<std::string> warnings;
  bool stored = false;
};
FeudAcceptance acceptFeud(PackModel& model, const FeudDraft& draft,
                          std::optional<std::size_t> edited, const std::string& feudsFileName);
// True when `edited` is the partial last record of a list that is not whole.
bool isPartialFeud(const OpenPromotion& open, std::optional<std::size_t> edited);
std::string damagedFeudMessage(const std::string& feudsFileName);

// Removes a record; removing the partial last record leaves a whole list.
void deleteFeud(OpenPromotion& open, std::size_t index);

// The feuds file's name of the open promotion ("" when it has no FedTable row).
std::string openFeudsFileName(const PackModel& model);

}  // namespace editor
