#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/message.h"

namespace editor {

// The wrestler editor's option groups, each named by its chosen label.
enum class BrandChoice { Brand1, Brand2, AllBrands };
enum class GenderChoice { MaleLabel, FemaleLabel };
enum class DispositionChoice { FaceLabel, HeelLabel };
enum class CardRoleChoice { LowerLabel, MidLabel, UpperLabel, NWLabel };
enum class WeightClassChoice { LightLabel, HeavyLabel };
enum class IndieChoice { IndieYes, IndieNo };
enum class BaseChoice { BaseUSA, BaseUK, BaseJapan, BaseOther };

// WrestlerEditing of a wrestler not yet in the roster.
inline constexpr const char* kNewWrestlerEditing = "- NEW -";
// The editor PromotionCombo's first and last items.
inline constexpr const char* kEditorFreeAgent = "Free Agent";
inline constexpr const char* kEditorOtherPromotion = "Other...";

// Everything the roster hands the wrestler editor when it opens it: a value
// for each control and public String the editor shows or later saves. The
// editor keeps no state of its own between openings, so a field left unset
// (nullopt) means "as the editor last had it".
struct EditedWrestler {
  // ---- Text boxes ----
  std::string NormalNameTxt, ShortNameTxt, LongNameTxt, AKAText, BornText;
  // The seven number boxes, trimmed.
  std::string DrawTxt, AbilityTxt, HardcoreTxt, CharismaTxt, MicSkillsTxt, MoraleTxt,
      ConditionTxt;
  bool ConditionTxtEnabled = true;  // false while the condition reads "Inj"
  std::string DescText;             // read-only description box

  // ---- Captions of the value labels (clicked to edit) ----
  std::string ContractExpires;  // "Expires <month> <year>" or "N/A"
  std::string OtherProms;       // "AB, CD", "No other promotions", "No regular promotions"
  std::string Finisher;         // "<name> (Pin)" / " (Sub)" / " (Top Rope)"
  std::string TagTeam, Stable, Valet;  // "None" for a stored "no"
  std::string InjuryStatus;     // the status details, or "Available to work"
  std::string RingStyle;
  std::string Retire;           // "20 years", "1 year", "End of year", "Retired", "Retired 1999"
  std::string DOBLabel;         // "7th October 1980\r\n(43 years old)" or "Unknown"
  std::string WeightLabel;      // "<n> lbs" or "Unknown"
  std::string HeightLabel;      // "<n> cm" or "Unknown"
  std::string DebutLabel;       // the year, or "Unknown"
  std::string DivName;          // the division's name, or "None"

  // ---- Option groups ----
  GenderChoice gender = GenderChoice::MaleLabel;
  DispositionChoice disposition = DispositionChoice::FaceLabel;
  WeightClassChoice weightClass = WeightClassChoice::HeavyLabel;
  BaseChoice base = BaseChoice::BaseUSA;
  // Shown only for a contracted wrestler (brands: only under a roster split).
  // A new wrestler leaves the choices as the editor last had them.
  std::optional<CardRoleChoice> cardRole;
  std::optional<BrandChoice> brand;
  std::optional<IndieChoice> indie;
  bool cardRoleVisible = false, brandVisible = false, indieVisible = false;

  // ---- The editor's PromotionCombo ----
  // "Free Agent", the roster selector's promotion initials, "Other...".
  std::vector<std::string> PromotionComboItems;
  std::string PromotionComboChoice;  // always one of the items

  // ---- ProfilePic ----
  // The picture file to show; none: the NoPic placeholder. A file that cannot
  // be decoded shows NoPic too, and ProfilePicFilename keeps its name.
  std::optional<PackPath> profilePicture;

  // ---- Public Strings, as the editor's Confirm writes them back ----
  std::string WrestlerEditing;      // the stored NormalName, or "- NEW -"
  std::string ProfilePicFilename;   // "None" = no picture
  std::string WrestlerDesc;
  std::string ContractExpiryDate;   // "<month> <year>" or "Free Agent"
  std::string multiproms;           // "None" or initials joined by ","
  std::string FinisherName, finishertype;
  std::string injury, status;
  std::string RetireStat;           // "R", "D" or "1" .. "30"
  std::string DOBcode;              // nine characters, or empty
  std::string HeightStat, WeightStat, RetireYear, DivStat;  // tag values, empty when absent
  std::string AttributesStat;       // "<CELEB>" or empty
  std::string StartDateOfPack;      // "1st January 2024"

  // Loading a stored wrestler hides the editor's Compare button; creating one
  // leaves it as it was.
  bool hideCompareLabel = false;
  // The roster entry being edited: Confirm stores back there only. None for a
  // new wrestler, which Confirm appends.
  std::optional<std::size_t> modelIndex;
  // Boxes to show once the editor is up (the date-of-birth warning).
  Messages messages;
};

}  // namespace editor
