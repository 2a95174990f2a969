#pragma once
#include <array>
#include <optional>
#include <string>

#include "common/message.h"
#include "pack/pack_model.h"
#include "common/random.h"
#include "roster/edited_wrestler.h"

namespace editor {

// The randomizer's seven attributes, in the order they are checked and drawn.
enum class RandomAttribute { Draw, Ability, Hardcore, Charisma, MicSkills, Morale, Condition };
inline constexpr std::size_t kRandomAttributes = 7;

struct RandomAttributeInfo {
  const char* tickName;   // "Check2"
  const char* caption;    // the tick box's caption, trailing blanks kept
  const char* lowerName;  // "DrawMin"
  const char* upperName;  // "DrawMax"
  int highest;            // 99 or 100
  const char* rangeMessage;
};
const RandomAttributeInfo& randomAttributeInfo(std::size_t attribute);

// The ticks and bounds the user set; they outlive each opening.
struct RandomizerChoices {
  bool autoDescription = false;  // Check1
  bool ringStyle = false;        // Check9
  bool dateOfBirth = false;      // Check10
  std::array<bool, kRandomAttributes> attribute{};
  std::array<int, kRandomAttributes> lower{1, 1, 1, 1, 1, 1, 1};
  std::array<int, kRandomAttributes> upper{99, 99, 99, 99, 99, 100, 100};
  bool anyTicked() const;
  void tickAll(bool ticked);
};

// What Confirm reads from the editor. A gender or weight class that is not
// chosen is nullopt.
struct RandomizerEditor {
  std::string LongName, RingStyle, FinisherName;
  std::optional<GenderChoice> gender;
  std::optional<WeightClassChoice> weightClass;
};
RandomizerEditor randomizerEditorFrom(const EditedWrestler& wrestler);

inline constexpr const char* kRandomizerNoTick = "You must have checked at least one box!";
inline constexpr const char* kRandomizerNoDescriptionInfo =
    "Not enough information entered to create auto-description.";

// Confirm's checks in order: the one message to show, or none.
std::optional<Message> randomizerCheck(const RandomizerChoices& choices,
                                       const RandomizerEditor& editor);

// The description the randomizer writes for this long name, style, class,
// gender and finisher.
std::string autoDescription(const RandomizerEditor& editor);

// What Confirm writes back into the editor; unset fields stay as they are.
struct RandomizerResult {
  std::optional<std::string> RingStyle;
  std::optional<std::string> WrestlerDesc;  // also the DescText box
  std::array<std::optional<std::string>, kRandomAttributes> attributes;
  std::optional<std::string> DOBcode, RetireStat, Retire, DOBLabel;
};

// The draws, in order: ring style, attributes, date of birth (month, day,
// year). Run only after randomizerCheck found nothing.
RandomizerResult randomizerDraws(const RandomizerChoices& choices, const RandomizerEditor& editor,
                                 const PackIdentity& pack, Random& random);

// Writes the drawn values into the editor's fields.
void applyRandomizerResult(const RandomizerResult& result, EditedWrestler& wrestler);

}  // namespace editor
