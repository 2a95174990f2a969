/*
 * Builds and runs the wrestler editor page. Fixed tables place every control and carry member
 * pointers that showState and readState use to copy an EditedWrestler to and from the controls.
 * publicStrings keeps the last shown record, so readState returns it with on-screen values laid
 * over it. Clicks on value labels and the description go out through openEditBox, and the
 * promotion combo switches between free agent and contracted layouts. Confirm checks and stores,
 * Delete and Cancel return through callbacks, and the comparison and randomizer windows are made
 * on first use.
 */
#include "wrestler_editor/WrestlerEditorScreen.h"

#include <QComboBox>
#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include "common/check_state.h"
#include "common/wrestler_rules.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "ui/BusyPointer.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/InfoMark.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "ui/WebAddresses.h"
#include "wrestler_editor/RandomizerWindow.h"
#include "wrestler_editor/StatsComparisonWindow.h"
#include "wrestler_editor/randomizer.h"
#include "wrestler_editor/stats_comparison.h"
#include "wrestler_editor/wrestler_record.h"

namespace editor {

namespace {

constexpr VbColour Yellow = 0x0000FFFF;
// Top of the Compare button in twips; only its left moves, with the stat box that has the focus.
constexpr int kCompareTop = 5300;

constexpr const char* kInfoAka =
    "If the player searches in the game or the editor for the exact text you enter here, it will "
    "display this wrestler in the results.\r\n\r\nThis can be useful if the wrestler is better "
    "known by a name other than the one they are currently using.\r\n\r\nThis is optional and can "
    "be left blank.";
constexpr const char* kInfoAkaTip =
    "If the player searches in the game or the editor for the text you enter here, it will display "
    "this wrestler in the results.";
constexpr const char* kInfoBirthplace =
    "Birthplace is an optional stat and can be left blank if you wish.";
constexpr const char* kFreeAgentContract = "Free Agents do not have contracts.";
constexpr const char* kDivisionFreeAgent = "Divisions can only be set for contracted wrestlers.";
constexpr const char* kNoDivisions =
    "No divisions have been set up for this promotion. You can create some from the Promotion "
    "Overview screen of the editor.";
constexpr const char* kCancelQuestion = "No changes will be made.\r\n\r\nContinue?";
constexpr const char* kDeleteNew =
    "This wrestler has not yet been added to the Data Pack.\r\n\r\nIf you click Cancel on this "
    "screen, the changes to this wrestler will be lost.";
constexpr const char* kDeleteQuestion =
    "**** WARNING! ****\r\n\r\n\r\nAre you sure you want to delete this wrestler?";
constexpr const char* kDeleted = " has been deleted from the Data Pack.";
constexpr const char* kEntryGone =
    "This wrestler is no longer where the roster held him when this screen was opened, so "
    "nothing has been changed.";
// These two texts swap places when a wrestler moves between contracted and free agent.
constexpr const char* kNoOtherPromotions = "No other promotions";
constexpr const char* kNoRegularPromotions = "No regular promotions";

// Message for a database search refused because Normal Name is blank, built from the database name
// constant.
QString searchBlankName() {
  return QStringLiteral("The ") + QString::fromLatin1(web::kWrestlingDatabaseName) +
         QStringLiteral(" cannot be searched while the wrestler's Normal Name is blank.");
}

// Captions may hold CR LF (the date of birth); labels show a line break.
std::string captionText(const QLabel* label) {
  QString text = label->text();
  // For example, a caption shown as "line1\nline2" reads back as "line1\r\nline2".
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return toCp1252(text);
}

// A group member counts as chosen only by its back colour matching ChosenNavy; the groups keep no
// other record of the choice.
bool isChosen(const QWidget* option) { return backColour(option) == toQColor(ChosenNavy); }

template <std::size_t N>
void chooseIn(const std::array<LabelButton*, N>& group, std::size_t chosen) {
  // An index past the end leaves no member chosen.
  for (std::size_t i = 0; i < N; ++i) showChosen(group[i], i == chosen);
}

template <std::size_t N>
std::size_t chosenIn(const std::array<LabelButton*, N>& group) {
  // The first chosen member wins, and a group with none chosen reads as index 0.
  for (std::size_t i = 0; i < N; ++i)
    if (isChosen(group[i])) return i;
  return 0;
}

template <typename Choice, std::size_t N>
void showChoice(const std::array<LabelButton*, N>& group, Choice choice) {
  // The choice is cast straight to a position, so each enum value must equal its member's index in
  // the group array.
  chooseIn(group, static_cast<std::size_t>(choice));
}

template <typename Choice, std::size_t N>
Choice choiceOf(const std::array<LabelButton*, N>& group) {
  // This is the reverse cast, so it relies on the same enum-to-position agreement.
  return static_cast<Choice>(chosenIn(group));
}

template <std::size_t N>
void setShown(const std::array<LabelButton*, N>& group, bool shown) {
  for (LabelButton* b : group) b->setHidden(!shown);
}

QLabel* heading(QWidget* parent, const char* text, int left, int top, int width, int height,
                double points, Qt::Alignment align) {
  QLabel* label = makeLabel(parent, QString(), QString::fromLatin1(text));
  // Vertical centring is added only when the caller gave no vertical flag. AlignRight becomes
  // AlignRight | AlignVCenter, while AlignLeft | AlignTop is kept as given.
  label->setAlignment(align & Qt::AlignVertical_Mask ? align : align | Qt::AlignVCenter);
  setForeColour(label, White);
  setEditorFont(label, points);
  placeTwips(label, left, top, width, height);
  return label;
}

// The text boxes: name, typing limit, place, font size.
struct BoxRow {
  // One table serves building, showState and readState: each row ties a screen control to the
  // EditedWrestler field it shows.
  QLineEdit* WrestlerEditorScreen::*control;
  std::string EditedWrestler::*field;
  const char* name;
  // Places are in twips, and limit goes to setTypingLimit.
  int limit, left, top, width, height;
  double points;
};

constexpr int kNameBoxLeft = 3720, kNameBoxWidth = 5160, kStatTop = 4580, kStatHeight = 690;

// For example, AbilityTxt sits at left 2370, top 4580, width 975, height 690. Its height, being
// above 405, gives it centred text when built.
const BoxRow kBoxes[] = {
    {&WrestlerEditorScreen::LongNameTxt, &EditedWrestler::LongNameTxt, "LongNameTxt", 70,
     kNameBoxLeft, 460, kNameBoxWidth, 405, 12},
    {&WrestlerEditorScreen::NormalNameTxt, &EditedWrestler::NormalNameTxt, "NormalNameTxt", 50,
     kNameBoxLeft, 940, kNameBoxWidth, 405, 12},
    {&WrestlerEditorScreen::ShortNameTxt, &EditedWrestler::ShortNameTxt, "ShortNameTxt", 15,
     kNameBoxLeft, 1420, kNameBoxWidth, 405, 12},
    {&WrestlerEditorScreen::AKAText, &EditedWrestler::AKAText, "AKAText", 50, kNameBoxLeft, 1900,
     kNameBoxWidth, 405, 12},
    {&WrestlerEditorScreen::BornText, &EditedWrestler::BornText, "BornText", 50, 2400, 2380, 6480,
     405, 12},
    {&WrestlerEditorScreen::DrawTxt, &EditedWrestler::DrawTxt, "DrawTxt", 2, 360, kStatTop, 975,
     kStatHeight, 24},
    {&WrestlerEditorScreen::AbilityTxt, &EditedWrestler::AbilityTxt, "AbilityTxt", 2, 2370,
     kStatTop, 975, kStatHeight, 24},
    {&WrestlerEditorScreen::HardcoreTxt, &EditedWrestler::HardcoreTxt, "HardcoreTxt", 2, 4380,
     kStatTop, 975, kStatHeight, 24},
    {&WrestlerEditorScreen::CharismaTxt, &EditedWrestler::CharismaTxt, "CharismaTxt", 2, 6360,
     kStatTop, 975, kStatHeight, 24},
    {&WrestlerEditorScreen::MicSkillsTxt, &EditedWrestler::MicSkillsTxt, "MicSkillsTxt", 2, 8400,
     kStatTop, 975, kStatHeight, 24},
    {&WrestlerEditorScreen::MoraleTxt, &EditedWrestler::MoraleTxt, "MoraleTxt", 3, 10680, kStatTop,
     1215, kStatHeight, 24},
    {&WrestlerEditorScreen::ConditionTxt, &EditedWrestler::ConditionTxt, "ConditionTxt", 3, 12840,
     kStatTop, 1215, kStatHeight, 24},
};

// Name captions beside the name boxes, and the attribute headings over the stat boxes.
// Those the edit box hides carry their names.
struct CaptionPlace {
  const char* text;
  int left, top, width;
  const char* name;
};
// A non-empty name is one of the headings the edit box host hides. An empty name leaves the label
// unnamed, so that lookup finds nothing.
const CaptionPlace kNameCaptions[] = {
    {"Long:", 2520, 460, 1150, "Label1"}, {"Normal:", 2520, 940, 1150, ""},
    {"Short:", 2520, 1420, 1150, ""}, {"AKA:", 2520, 1900, 1150, "Label5"}};
// Stat headings are placed 200 twips wider on each side than listed: DRAW at 360, width 975, is
// drawn at 160, width 1375.
const CaptionPlace kStatHeadings[] = {
    {"DRAW", 360, 4220, 975, "Label24"},  {"ABILITY", 2370, 4220, 975, ""},
    {"HARDCORE", 4380, 4220, 975, ""},    {"CHARISMA", 6360, 4220, 975, ""},
    {"MIC SKILLS", 8400, 4220, 975, ""},  {"MORALE", 10680, 4220, 1215, ""},
    {"CONDITION", 12840, 4220, 1215, "Label31"}};

// Where the Compare button goes when a box takes the focus; -1 hides it.
struct FocusPlace {
  QLineEdit* WrestlerEditorScreen::*box;
  int compareLeft;
};
// Each stat's Compare left is its box's left minus 240, so AbilityTxt at 2370 gives 2130.
// CompareLabel_Click maps the button back to its box through this same table, so both must agree.
// Every box listed also gets the screen's event filter.
const FocusPlace kFocusPlaces[] = {
    {&WrestlerEditorScreen::DrawTxt, 120},       {&WrestlerEditorScreen::AbilityTxt, 2130},
    {&WrestlerEditorScreen::HardcoreTxt, 4140},  {&WrestlerEditorScreen::CharismaTxt, 6150},
    {&WrestlerEditorScreen::MicSkillsTxt, 8160}, {&WrestlerEditorScreen::MoraleTxt, -1},
    {&WrestlerEditorScreen::ConditionTxt, -1},   {&WrestlerEditorScreen::LongNameTxt, -1},
    {&WrestlerEditorScreen::NormalNameTxt, -1},  {&WrestlerEditorScreen::ShortNameTxt, -1}};

// The value labels: heading, places, the field they show and the edit box kind
// they open.
struct ValueLabelRow {
  LabelButton* WrestlerEditorScreen::*control;
  std::string EditedWrestler::*field;
  const char* name;
  const char* heading;
  bool rightColumn;
  int top, height;
  // kind is the caption sent to openEditBox on a click, except for the contract and division rows,
  // which take their own click paths.
  const char* kind;
  const char* headingName;  // "" for a heading the edit box leaves under its frame
};
// Weight and Height share top 5820 in the right column. buildValueLabels narrows Weight's value
// and moves Height's heading and value further right, so all three fit on one row.
const ValueLabelRow kValueLabels[] = {
    {&WrestlerEditorScreen::DOBLabel, &EditedWrestler::DOBLabel, "DOBLabel", "Date of Birth",
     false, 5820, 720, "Date of Birth", "DOBHeader"},
    {&WrestlerEditorScreen::RingStyle, &EditedWrestler::RingStyle, "RingStyle", "Ring Style",
     false, 6600, 420, "Ring Style", "Label35"},
    {&WrestlerEditorScreen::TagTeam, &EditedWrestler::TagTeam, "TagTeam", "Tag Team", false, 7080,
     420, "Tag Team", "Label40"},
    {&WrestlerEditorScreen::ContractExpires, &EditedWrestler::ContractExpires, "ContractExpires",
     "Contract", false, 7560, 420, "Contract Expires", "Label43"},
    {&WrestlerEditorScreen::Finisher, &EditedWrestler::Finisher, "Finisher", "Finisher", false,
     8040, 660, "Finisher", "Label47"},
    {&WrestlerEditorScreen::DivName, &EditedWrestler::DivName, "DivName", "Division", false, 8760,
     420, "Division", "Label51"},
    {&WrestlerEditorScreen::WeightLabel, &EditedWrestler::WeightLabel, "WeightLabel", "Weight",
     true, 5820, 420, "Weight", "WeightHeader"},
    {&WrestlerEditorScreen::HeightLabel, &EditedWrestler::HeightLabel, "HeightLabel", "Height",
     true, 5820, 420, "Height", "HeightHeader"},
    {&WrestlerEditorScreen::Valet, &EditedWrestler::Valet, "Valet", "Manager", true, 6300, 420,
     "Manager", ""},
    {&WrestlerEditorScreen::Stable, &EditedWrestler::Stable, "Stable", "Stable", true, 6780, 420,
     "Stable", ""},
    {&WrestlerEditorScreen::DebutLabel, &EditedWrestler::DebutLabel, "DebutLabel", "Debut", true,
     7260, 420, "Year of In-Ring Debut", "DebutHeader"},
    {&WrestlerEditorScreen::Retire, &EditedWrestler::Retire, "Retire", "Retire", true, 7740, 420,
     "Retire", ""},
    {&WrestlerEditorScreen::OtherProms, &EditedWrestler::OtherProms, "OtherProms", "Works", true,
     8220, 780, "Promotions They Work In", ""},
    {&WrestlerEditorScreen::InjuryStatus, &EditedWrestler::InjuryStatus, "InjuryStatus", "Status",
     true, 9060, 420, "Status", "Label53"},
};

// The option groups' labels: row top, label width, captions, tooltips.
struct OptionLabel {
  LabelButton* WrestlerEditorScreen::*control;
  const char* name;
  const char* caption;
  const char* tip;
};
struct OptionRow {
  // Each label in a row is width wide and starts where the previous one ends, from 9840. Four
  // 1208-wide labels span 4832, about the 4830 of the two-label rows.
  int top, width;
  std::vector<OptionLabel> labels;
};
// Row and label order here is also the options column's tab order, set at the end of
// buildControls.
const OptionRow kOptionRows[] = {
    {840, 2415, {{&WrestlerEditorScreen::FaceLabel, "FaceLabel", "Face", nullptr},
                 {&WrestlerEditorScreen::HeelLabel, "HeelLabel", "Heel", nullptr}}},
    {1320, 2415, {{&WrestlerEditorScreen::MaleLabel, "MaleLabel", "Male", nullptr},
                  {&WrestlerEditorScreen::FemaleLabel, "FemaleLabel", "Female", nullptr}}},
    {1800, 2415, {{&WrestlerEditorScreen::LightLabel, "LightLabel", "Light", nullptr},
                  {&WrestlerEditorScreen::HeavyLabel, "HeavyLabel", "Heavy", nullptr}}},
    {2280, 1208,
     {{&WrestlerEditorScreen::LowerLabel, "LowerLabel", "Lower", "Lower Carder Role"},
      {&WrestlerEditorScreen::MidLabel, "MidLabel", "Mid", "Mid Carder Role"},
      {&WrestlerEditorScreen::UpperLabel, "UpperLabel", "Upper", "Upper Carder Role"},
      {&WrestlerEditorScreen::NWLabel, "NWLabel", "N/W", "Non-Wrestling Role"}}},
    {2760, 1605, {{&WrestlerEditorScreen::Brand1, "Brand1", "Brand 1", nullptr},
                  {&WrestlerEditorScreen::Brand2, "Brand2", "Brand 2", nullptr},
                  {&WrestlerEditorScreen::AllBrands, "AllBrands", "All", nullptr}}},
    {3240, 1208, {{&WrestlerEditorScreen::BaseUSA, "BaseUSA", "USA", nullptr},
                  {&WrestlerEditorScreen::BaseUK, "BaseUK", "UK", nullptr},
                  {&WrestlerEditorScreen::BaseJapan, "BaseJapan", "Japan", nullptr},
                  {&WrestlerEditorScreen::BaseOther, "BaseOther", "Other", nullptr}}},
    {3720, 2415, {{&WrestlerEditorScreen::IndieYes, "IndieYes", "Indie Bookings", nullptr},
                  {&WrestlerEditorScreen::IndieNo, "IndieNo", "No Indies", nullptr}}},
};

struct ButtonRow {
  LabelButton* WrestlerEditorScreen::*control;
  const char* name;
  const char* caption;
  int left, top, width;
  double points;
};
// The database's caption is longer than its button is wide at the others' size.
const ButtonRow kButtons[] = {
    {&WrestlerEditorScreen::RndButton, "RndButton", "Randomizer", 360, 9600, 3735, 18},
    {&WrestlerEditorScreen::Label32, "Label32", web::kWrestlingDatabaseButton, 4195, 9600, 4095,
     12},
    {&WrestlerEditorScreen::Label8, "Label8", "Attributes", 8400, 9600, 6270, 18},
    {&WrestlerEditorScreen::Label29, "Label29", "Delete", 360, 10200, 3735, 18},
    {&WrestlerEditorScreen::Label7, "Label7", "Cancel", 4195, 10200, 4095, 18},
    {&WrestlerEditorScreen::Label34, "Label34", "Confirm", 8400, 10200, 6270, 18},
};

}  // namespace

WrestlerEditorScreen::WrestlerEditorScreen(Session& session, Services& services,
                                           MainWindow& window, ErrorLogWindow& errorLog,
                                           QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  buildControls();
  window_.addScreen(this);
}

WrestlerEditorScreen::~WrestlerEditorScreen() = default;

void WrestlerEditorScreen::buildControls() {
  setUpScreen(this, "WrestlerEditorScreen");
  setEditorFont(this, 9.75);

  ProfilePic = new LabelButton(QString(), this);
  ProfilePic->setObjectName(QStringLiteral("ProfilePic"));
  ProfilePic->setFrameStyle(QFrame::Box | QFrame::Plain);
  ProfilePic->setScaledContents(true);
  ProfilePic->setToolTip(QStringLiteral("Click to edit"));
  placeTwips(ProfilePic, 360, 240, 2000, 2000);
  // Starts with the placeholder picture until a wrestler's own picture is shown.
  showProfilePicture(std::nullopt);
  connect(ProfilePic, &LabelButton::clicked, this, [this] { editBoxRequested("Profile Picture"); });

  Label4 = heading(this, "NAMES", 3720, 100, kNameBoxWidth, 360, 12, Qt::AlignLeft);
  Label4->setObjectName(QStringLiteral("Label4"));
  for (const CaptionPlace& c : kNameCaptions)
    heading(this, c.text, c.left, c.top, c.width, 405, 12, Qt::AlignRight)
        ->setObjectName(QString::fromLatin1(c.name));
  Label6 = heading(this, "Birthplace:", 360, 2380, 1950, 405, 12, Qt::AlignRight);
  Label6->setObjectName(QStringLiteral("Label6"));
  for (const CaptionPlace& c : kStatHeadings)
    heading(this, c.text, c.left - 200, c.top, c.width + 400, 360, 9.75, Qt::AlignHCenter)
        ->setObjectName(QString::fromLatin1(c.name));

  for (const BoxRow& entry : kBoxes) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(entry.name));
    setBackColour(box, Navy);
    setForeColour(box, White);
    setEditorFont(box, entry.points);
    setTypingLimit(box, entry.limit);
    placeTwips(box, entry.left, entry.top, entry.width, entry.height);
    // Only the tall stat boxes (690) are centred; the 405-high name boxes keep left alignment.
    if (entry.height > 405) box->setAlignment(Qt::AlignCenter);
    // Stores the box through the row's member pointer, so the named screen field is set from the
    // table.
    this->*entry.control = box;
  }
  // The filter catches FocusIn on these boxes to place the Compare button and select their text.
  for (const FocusPlace& place : kFocusPlaces) (this->*place.box)->installEventFilter(this);

  // Each info mark shows its text in an information dialog; the click lambda keeps the pointer to
  // the constant text.
  const auto infoButton = [this](const char* name, const char* circle, int left, int top,
                                 const char* text) {
    InfoMark mark = makeInfoMark(this, name, circle, left, top, 300, 9.75);
    connect(mark.mark, &LabelButton::clicked, this,
            [this, text] { services_.dialogs.information(fromCp1252(text)); });
    return mark;
  };
  InfoMark aka = infoButton("infoi", "Shape1", 9000, 1995, kInfoAka);
  aka.setToolTip(QString::fromLatin1(kInfoAkaTip));
  infoi = aka.mark;
  Shape1 = aka.circle;
  const InfoMark born = infoButton("infoi2", "Shape3", 9000, 2475, kInfoBirthplace);
  infoi2 = born.mark;
  Shape3 = born.circle;

  DescText = new QPlainTextEdit(this);
  DescText->setObjectName(QStringLiteral("DescText"));
  DescText->setReadOnly(true);
  DescText->setTextInteractionFlags(Qt::NoTextInteraction);  // no caret in a locked box
  DescText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DescText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DescText->setToolTip(QStringLiteral("Click here to edit the description"));
  setBackColour(DescText, Navy);
  setForeColour(DescText, White);
  setEditorFont(DescText, 11.25);
  placeTwips(DescText, 360, 2860, 9015, 1235);
  // Mouse clicks on the read-only description reach the screen through this viewport filter, which
  // opens the Description box. Enter and Space do the same from the keyboard.
  DescText->viewport()->installEventFilter(this);
  opensOnEnterAndSpace(DescText, [this] { editBoxRequested("Description"); });
  DescText->viewport()->setCursor(Qt::PointingHandCursor);

  PromotionCombo = new QComboBox(this);
  PromotionCombo->setObjectName(QStringLiteral("PromotionCombo"));
  setBackColour(PromotionCombo, Navy);
  setForeColour(PromotionCombo, White);
  setEditorFont(PromotionCombo, 14.25);
  placeTwips(PromotionCombo, 9840, 240, 4830, 480);
  PromotionCombo->installEventFilter(this);
  // Only the user's choices run PromotionCombo_Click; showState's setCurrentIndex relies on that
  // to show a state without the contract action.
  onUserChoice(PromotionCombo, [this] { PromotionCombo_Click(); });

  buildOptionGroups();

  CompareLabel = makeNavyButton(this, "CompareLabel", "Compare", 12);
  QFont italic = CompareLabel->font();
  italic.setItalic(true);
  CompareLabel->setFont(italic);
  placeTwips(CompareLabel, 120, kCompareTop, 1455, 375);
  // Hidden until a stat box with a Compare place takes the focus.
  CompareLabel->hide();

  buildValueLabels();
  buildButtons();
  // Last, once every control the screen's filter reads is made: a property
  // set sends the filter an event. Tab walks down the names before the
  // options beside them; the options column, row by row, once the left side
  // (down to the description) is done. Rows a wrestler does not have are
  // passed over.
  tabRightAfter(NormalNameTxt, LongNameTxt);
  tabRightAfter(ShortNameTxt, NormalNameTxt);
  tabRightAfter(AKAText, ShortNameTxt);
  tabRightAfter(infoi, AKAText);
  // DescText ends the left side, and the combo follows it. Each option label then follows the one
  // before, row by row in kOptionRows order.
  tabRightAfter(PromotionCombo, DescText);
  QWidget* above = PromotionCombo;
  for (const OptionRow& row : kOptionRows)
    for (const OptionLabel& entry : row.labels) {
      tabRightAfter(this->*entry.control, above);
      above = this->*entry.control;
    }
}

void WrestlerEditorScreen::buildOptionGroups() {
  for (const OptionRow& row : kOptionRows) {
    int left = 9840;
    for (const OptionLabel& entry : row.labels) {
      LabelButton* b = makeNavyButton(this, entry.name, entry.caption, 12);
      placeTwips(b, left, row.top, row.width, 375);
      if (entry.tip) b->setToolTip(QString::fromLatin1(entry.tip));
      left += row.width;
      this->*entry.control = b;
    }
  }
  // Each click lambda keeps its own copy of the group array. A click marks the clicked member
  // chosen and every other member not, and hides the Compare button.
  const auto group = [this](auto members) {
    for (LabelButton* b : members)
      connect(b, &LabelButton::clicked, this, [this, members, b] {
        CompareLabel->hide();
        for (LabelButton* other : members) showChosen(other, other == b);
      });
  };
  group(dispositionGroup());
  group(genderGroup());
  group(weightClassGroup());
  group(cardRoleGroup());
  group(brandGroup());
  group(baseGroup());
  group(indieGroup());

  // The choices the screen starts with, before any wrestler is handed over.
  showChoice(dispositionGroup(), DispositionChoice::HeelLabel);
  showChoice(genderGroup(), GenderChoice::MaleLabel);
  showChoice(weightClassGroup(), WeightClassChoice::HeavyLabel);
  showChoice(cardRoleGroup(), CardRoleChoice::UpperLabel);
  showChoice(brandGroup(), BrandChoice::Brand1);
  showChoice(baseGroup(), BaseChoice::BaseUSA);
  showChoice(indieGroup(), IndieChoice::IndieNo);
  // A fresh screen starts in the free agent layout: the card role, indie and brand rows stay
  // hidden until a state or a contract choice shows them.
  for (QWidget* w : contractedControls()) w->hide();
}

void WrestlerEditorScreen::buildValueLabels() {
  for (const ValueLabelRow& entry : kValueLabels) {
    const bool isHeight = entry.control == &WrestlerEditorScreen::HeightLabel;
    const bool isWeight = entry.control == &WrestlerEditorScreen::WeightLabel;
    // Left-column headings start at 360. In the right column, Height's heading is a narrow one at
    // 11135, and every other right heading ends at 9175, just before its value at 9360.
    QLabel* title =
        !entry.rightColumn
            ? heading(this, entry.heading, 360, entry.top, 2200, 420, 14.25, Qt::AlignLeft | Qt::AlignTop)
        : isHeight
            ? heading(this, entry.heading, 11135, entry.top, 1300, 420, 14.25, Qt::AlignRight | Qt::AlignTop)
            : heading(this, entry.heading, 7000, entry.top, 2175, 420, 14.25, Qt::AlignRight | Qt::AlignTop);
    // An empty headingName leaves the heading unnamed, so the edit box host leaves it showing.
    title->setObjectName(QString::fromLatin1(entry.headingName));

    auto* value = new LabelButton(QString(), this);
    value->setObjectName(QString::fromLatin1(entry.name));
    // Only the taller rows wrap: Date of Birth (720), Finisher (660) and Works (780).
    value->setWordWrap(entry.height > 420);
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeColour(value, Yellow);
    setEditorFont(value, 14.25);
    const int left = !entry.rightColumn ? 2640 : isHeight ? 12535 : 9360;
    // Weight's value is 1700 wide and ends at 11060, before Height's heading at 11135; Height's
    // value starts at 12535.
    const int width = !entry.rightColumn ? 4300 : isWeight ? 1700 : isHeight ? 2300 : 5400;
    placeTwips(value, left, entry.top, width, entry.height);
    this->*entry.control = value;

    if (entry.control == &WrestlerEditorScreen::ContractExpires) {
      connect(value, &LabelButton::clicked, this, [this] {
        // A free agent, known by the stored expiry marker or the N/A text, has no contract to
        // edit, so a message is shown instead of the box.
        if (publicStrings.ContractExpiryDate == kEditorFreeAgent ||
            ContractExpires->text() == QStringLiteral("N/A")) {
          services_.dialogs.information(QString::fromLatin1(kFreeAgentContract));
          return;
        }
        editBoxRequested("Contract Expires");
      });
    } else if (entry.control == &WrestlerEditorScreen::DivName) {
      connect(value, &LabelButton::clicked, this, [this] { DivName_Click(); });
    } else {
      // kind points at the table's string constant, which the lambda keeps.
      const char* kind = entry.kind;
      connect(value, &LabelButton::clicked, this, [this, kind] { editBoxRequested(kind); });
    }
  }
}

void WrestlerEditorScreen::buildButtons() {
  // Every button shares the height 495, and click handlers are wired only after the table has set
  // every member pointer.
  for (const ButtonRow& entry : kButtons) {
    LabelButton* b = makeNavyButton(this, entry.name, entry.caption, entry.points);
    placeTwips(b, entry.left, entry.top, entry.width, 495);
    this->*entry.control = b;
  }
  connect(Label8, &LabelButton::clicked, this, [this] { editBoxRequested("Attributes"); });
  connect(CompareLabel, &LabelButton::clicked, this, [this] { CompareLabel_Click(); });
  connect(RndButton, &LabelButton::clicked, this, [this] { RndButton_Click(); });
  connect(Label32, &LabelButton::clicked, this, [this] { Label32_Click(); });
  connect(Label29, &LabelButton::clicked, this, [this] { Label29_Click(); });
  connect(Label7, &LabelButton::clicked, this, [this] { Label7_Click(); });
  connect(Label34, &LabelButton::clicked, this, [this] { Label34_Click(); });
}

std::vector<QWidget*> WrestlerEditorScreen::contractedControls() const {
  // These are the rows only a contracted wrestler has: card role, indie and brand.
  return {LowerLabel, MidLabel, UpperLabel, NWLabel, IndieYes, IndieNo, Brand1, Brand2, AllBrands};
}

void WrestlerEditorScreen::showProfilePicture(const std::optional<PackPath>& file) {
  // A missing file and a picture that fails to load both fall back to the bundled placeholder.
  QPixmap shown = file ? loadPicture(*file) : QPixmap();
  if (shown.isNull()) shown = QPixmap(QStringLiteral(":/images/nopic.png"));
  ProfilePic->setPixmap(shown);
}

void WrestlerEditorScreen::open(const EditedWrestler& edited, QWidget* caller) {
  // The state is shown before the switch, so the page appears already filled in.
  showState(edited);
  window_.SwitchScreen(caller, this);
  // A stored wrestler starts in his long name; a new one leaves the focus on the screen.
  if (!isNew()) LongNameTxt->setFocus();
}

void WrestlerEditorScreen::showState(const EditedWrestler& e) {
  // Keeps the whole record, so fields without a control survive into readState.
  publicStrings = e;
  for (const BoxRow& entry : kBoxes) (this->*entry.control)->setText(fromCp1252(e.*entry.field));
  ConditionTxt->setEnabled(e.ConditionTxtEnabled);
  DescText->setPlainText(fromCp1252(e.DescText));
  for (const ValueLabelRow& entry : kValueLabels)
    (this->*entry.control)->setText(fromCp1252Lines(e.*entry.field));

  showChoice(dispositionGroup(), e.disposition);
  showChoice(genderGroup(), e.gender);
  showChoice(weightClassGroup(), e.weightClass);
  showChoice(baseGroup(), e.base);
  // An optional choice changes its group only when set; otherwise the group keeps what it showed.
  // Visibility comes separately from the flags.
  if (e.cardRole) showChoice(cardRoleGroup(), *e.cardRole);
  if (e.brand) showChoice(brandGroup(), *e.brand);
  if (e.indie) showChoice(indieGroup(), *e.indie);
  setShown(cardRoleGroup(), e.cardRoleVisible);
  setShown(brandGroup(), e.brandVisible);
  setShown(indieGroup(), e.indieVisible);

  std::vector<std::string> items = e.PromotionComboItems;
  // A choice missing from the list is added so it can be shown, before a trailing Other entry if
  // there is one. For example, items A, B, Other with choice X become A, B, X, Other.
  if (std::find(items.begin(), items.end(), e.PromotionComboChoice) == items.end()) {
    const bool otherLast = !items.empty() && items.back() == kEditorOtherPromotion;
    items.insert(otherLast ? items.end() - 1 : items.end(), e.PromotionComboChoice);
  }
  PromotionCombo->clear();
  for (const std::string& item : items) PromotionCombo->addItem(fromCp1252(item));
  // Shown without the contract action: the state already says what it would.
  PromotionCombo->setCurrentIndex(PromotionCombo->findText(fromCp1252(e.PromotionComboChoice)));
  // contractPromotion_ is the promotion the division slot belongs to, so PromotionCombo_Click can
  // tell a real change; the Other entry never becomes it.
  if (e.PromotionComboChoice != kEditorOtherPromotion) contractPromotion_ = e.PromotionComboChoice;

  showProfilePicture(e.profilePicture);
  if (e.hideCompareLabel) CompareLabel->hide();
}

EditedWrestler WrestlerEditorScreen::readState() const {
  // Starts from the last shown record, so fields without controls pass through unchanged.
  EditedWrestler e = publicStrings;
  for (const BoxRow& entry : kBoxes) e.*entry.field = toCp1252((this->*entry.control)->text());
  e.ConditionTxtEnabled = ConditionTxt->isEnabled();
  e.DescText = toCp1252(DescText->toPlainText());
  // Value labels come back through captionText, which turns shown line breaks into CR LF.
  for (const ValueLabelRow& entry : kValueLabels) e.*entry.field = captionText(this->*entry.control);

  e.disposition = choiceOf<DispositionChoice>(dispositionGroup());
  e.gender = choiceOf<GenderChoice>(genderGroup());
  e.weightClass = choiceOf<WeightClassChoice>(weightClassGroup());
  e.base = choiceOf<BaseChoice>(baseGroup());
  // Optional choices are always filled from the groups, even hidden ones; whether a row applies is
  // carried by the visibility flags below.
  e.cardRole = choiceOf<CardRoleChoice>(cardRoleGroup());
  e.brand = choiceOf<BrandChoice>(brandGroup());
  e.indie = choiceOf<IndieChoice>(indieGroup());
  // Hidden, not merely off screen: the screen may not be the shown page.
  e.cardRoleVisible = !LowerLabel->isHidden();
  e.brandVisible = !Brand1->isHidden();
  e.indieVisible = !IndieYes->isHidden();

  e.PromotionComboItems.clear();
  for (int i = 0; i < PromotionCombo->count(); ++i)
    e.PromotionComboItems.push_back(toCp1252(PromotionCombo->itemText(i)));
  e.PromotionComboChoice = toCp1252(PromotionCombo->currentText());
  e.hideCompareLabel = CompareLabel->isHidden();
  return e;
}

bool WrestlerEditorScreen::eventFilter(QObject* watched, QEvent* event) {
  // Enter, including keypad Enter because the keypad modifier is masked off, on the Other entry
  // runs the combo's choice and is consumed. Any other key or modifier passes on.
  if (event->type() == QEvent::KeyPress && watched == PromotionCombo &&
      toCp1252(PromotionCombo->currentText()) == kEditorOtherPromotion) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      PromotionCombo_Click();
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    // Focus entering the combo takes the Compare button away.
    if (watched == PromotionCombo) CompareLabel->hide();
    for (const FocusPlace& place : kFocusPlaces) {
      QLineEdit* box = this->*place.box;
      if (watched != box) continue;
      // The box takes the focus first, so the selection below is the last word.
      static_cast<QObject*>(box)->event(event);
      focusRule(box);
      // Returning true stops the focus event from reaching the box a second time.
      return true;
    }
  }
  if (watched == DescText->viewport() && event->type() == QEvent::MouseButtonRelease &&
      DescText->isEnabled()) {
    editBoxRequested("Description");
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void WrestlerEditorScreen::focusRule(QLineEdit* box) {
  for (const FocusPlace& place : kFocusPlaces) {
    if (this->*place.box != box) continue;
    // Morale, Condition and the name boxes have no Compare place, so the button is hidden for
    // them.
    if (place.compareLeft < 0) {
      CompareLabel->hide();
    } else {
      placeTwips(CompareLabel, place.compareLeft, kCompareTop, 1455, 375);
      // Tab reaches it from its stat box, before the next one.
      tabRightAfter(CompareLabel, box);
      CompareLabel->show();
    }
  }
  // From the caret to the end, so that typing replaces what the program set.
  // Setting a text leaves the caret at its end: that counts as the start.
  const int length = static_cast<int>(box->text().size());
  // For example, text "75" with the caret at 2 selects all of it, while the caret at 1 selects
  // only "5".
  selectFromCaret(box, box->cursorPosition() == length ? 0 : box->cursorPosition());
}

void WrestlerEditorScreen::editBoxRequested(const char* kind) {
  // Without a host callback, requests do nothing.
  if (!openEditBox) return;
  CompareLabel->hide();
  openEditBox(QString::fromLatin1(kind));
}

void WrestlerEditorScreen::PromotionCombo_Click() {
  const std::string chosen = toCp1252(PromotionCombo->currentText());
  if (chosen == kEditorOtherPromotion) {
    // A command: an arrow or a typed name only shows it; Enter or a click opens the box.
    if (movedByKey(PromotionCombo)) return;
    if (openEditBox) openEditBox(QStringLiteral("Custom Promotion Initials"));
    return;
  }
  // The contract label reading N/A is what marks the current layout as free agent.
  const bool wasFreeAgent = ContractExpires->text() == QStringLiteral("N/A");
  const bool toFreeAgent = chosen == kEditorFreeAgent;
  // A division slot names a division of one promotion only.
  if (chosen != contractPromotion_) {
    publicStrings.DivStat.clear();
    DivName->setText(QStringLiteral("None"));
  }
  contractPromotion_ = chosen;

  // Contracted to free agent: the contract rows go, the expiry becomes the free agent marker, and
  // the works text swaps to its free agent wording.
  if (!wasFreeAgent && toFreeAgent) {
    for (QWidget* w : contractedControls()) w->hide();
    publicStrings.ContractExpiryDate = kEditorFreeAgent;
    ContractExpires->setText(QStringLiteral("N/A"));
    if (OtherProms->text() == QLatin1String(kNoOtherPromotions))
      OtherProms->setText(QString::fromLatin1(kNoRegularPromotions));
    return;
  }
  // The brand row shows only for a promotion that RosterSplitTest accepts; free agents never have
  // it.
  const bool split = !toFreeAgent && RosterSplitTest(session_.model, chosen);
  setShown(brandGroup(), split);
  // Only a move from free agent to a promotion goes on. Contracted to contracted, and free agent
  // to free agent, stop after the brand row.
  if (!wasFreeAgent || toFreeAgent) return;

  setShown(cardRoleGroup(), true);
  // The indie row comes back set to No Indies, while the card role keeps its last choice.
  showChoice(indieGroup(), IndieChoice::IndieNo);
  setShown(indieGroup(), true);
  if (OtherProms->text() == QLatin1String(kNoRegularPromotions))
    OtherProms->setText(QString::fromLatin1(kNoOtherPromotions));
  // A new contract gets a random expiry from the pack's start year, shown after "Expires ".
  publicStrings.ContractExpiryDate =
      RandomContractExpiry(session_.model.identity.DataPackStartYear, services_.random);
  ContractExpires->setText(QStringLiteral("Expires ") +
                           fromCp1252(publicStrings.ContractExpiryDate));
}

void WrestlerEditorScreen::DivName_Click() {
  const std::string chosen = toCp1252(PromotionCombo->currentText());
  if (chosen == kEditorFreeAgent) {
    services_.dialogs.information(QString::fromLatin1(kDivisionFreeAgent));
    return;
  }
  bool divisions = false;
  {
    // The busy pointer covers only the lookup and is gone before any dialog appears.
    BusyPointer busy;
    divisions = PromotionHasDivisions(session_.model, chosen);
  }
  if (!divisions) {
    services_.dialogs.information(QString::fromLatin1(kNoDivisions));
    return;
  }
  editBoxRequested("Division");
}

void WrestlerEditorScreen::showSilentChanges(const EditedWrestler& checked) {
  // Puts the checked record's contract expiry, retirement year and condition onto publicStrings
  // and the screen. Confirm calls this before looking at errors, so these show even when the store
  // is refused.
  publicStrings.ContractExpiryDate = checked.ContractExpiryDate;
  publicStrings.RetireYear = checked.RetireYear;
  ContractExpires->setText(fromCp1252(checked.ContractExpires));
  ConditionTxt->setText(fromCp1252(checked.ConditionTxt));
  ConditionTxt->setEnabled(checked.ConditionTxtEnabled);
}

void WrestlerEditorScreen::Label34_Click() {
  EditedWrestler e = readState();
  std::string errors;
  StoreResult stored = StoreResult::Gone;
  {
    BusyPointer busy;
    // Warnings left from an earlier check are dropped before this one runs.
    session_.checks.WarningsFound.clear();
    errors = CheckWrestlerRecord(e, session_.model, services_.random);
    showSilentChanges(e);
    // Nothing is stored while any error remains; stored stays Gone in that case but is read only
    // when there are no errors.
    if (errors.empty()) stored = StoreWrestlerRecord(e, session_.model);
  }
  if (!errors.empty()) {
    // The report is the errors heading, a CR LF, then the error text.
    errorLog_.setReport(std::string(kErrorsHeading) + "\r\n" + errors);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::Next));
    errorLog_.showOver(this);
    return;
  }
  // Gone means the roster entry this screen was opened for is no longer there, and nothing was
  // changed.
  if (stored == StoreResult::Gone) {
    services_.dialogs.warning(QString::fromLatin1(kEntryGone));
    return;
  }
  // Both callbacks are optional; after a store the list is refreshed before leaving.
  if (listWrestlers) listWrestlers();
  if (returnToRoster) returnToRoster(this, false);
}

void WrestlerEditorScreen::Label7_Click() {
  // Any answer but Yes keeps the screen open.
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kCancelQuestion)) != Answer::Yes)
    return;
  // Passes true for a cancel, while confirm and delete pass false.
  if (returnToRoster) returnToRoster(this, true);
}

void WrestlerEditorScreen::Label29_Click() {
  // A new wrestler has nothing in the pack to delete; the message says Cancel discards it instead.
  if (isNew()) {
    services_.dialogs.information(QString::fromLatin1(kDeleteNew));
    return;
  }
  if (services_.dialogs.askYesNo(QuestionKind::Destructive, QString::fromLatin1(kDeleteQuestion)) != Answer::Yes)
    return;
  // A failed delete means the entry is no longer where the roster held it.
  if (!DeleteEditedWrestler(publicStrings, session_.model)) {
    services_.dialogs.warning(QString::fromLatin1(kEntryGone));
    return;
  }
  services_.dialogs.information(fromCp1252(publicStrings.WrestlerEditing) +
                                QString::fromLatin1(kDeleted));
  if (chooseFilterAgain) chooseFilterAgain();
  if (returnToRoster) returnToRoster(this, false);
}

void WrestlerEditorScreen::Label32_Click() {
  const QString name = NormalNameTxt->text();
  if (name.isEmpty()) {
    services_.dialogs.warning(searchBlankName());
    return;
  }
  // The wait cursor is shown only on this button while the address opens, then the pointing hand
  // returns.
  Label32->setCursor(Qt::WaitCursor);
  CompareLabel->hide();
  OpenWebAddress(services_.web, services_.dialogs, web::wrestlingDatabaseSearch(name));
  Label32->setCursor(Qt::PointingHandCursor);
}

StatsComparisonWindow& WrestlerEditorScreen::comparisonWindow() {
  // Made on first use and kept by the screen from then on.
  if (!comparison_) comparison_ = std::make_unique<StatsComparisonWindow>(services_.programEnd);
  return *comparison_;
}

RandomizerWindow& WrestlerEditorScreen::randomizerWindow() {
  if (!randomizer_) {
    randomizer_ = std::make_unique<RandomizerWindow>(services_.dialogs, services_.random,
                                                     services_.programEnd);
    // The result is laid over the screen's current state, so fields the randomizer leaves alone
    // keep their unsaved edits.
    randomizer_->confirmed = [this](const RandomizerResult& result) {
      EditedWrestler e = readState();
      applyRandomizerResult(result, e);
      showState(e);
    };
  }
  return *randomizer_;
}

void WrestlerEditorScreen::CompareLabel_Click() {
  // The button's pixel x is converted back to twips to find which stat's Compare place it stands
  // at; a position matching none does nothing.
  const std::optional<CompareStat> stat = compareStatAtLeft(CompareLabel->x() * kTwipsPerPixel);
  if (!stat) return;
  QLineEdit* statBox = nullptr;
  for (const FocusPlace& place : kFocusPlaces)
    if (place.compareLeft == compareLabelLeft(*stat)) statBox = this->*place.box;
  const CompareRequest request{*stat,
                               toCp1252(NormalNameTxt->text()),
                               publicStrings.WrestlerEditing,
                               isNew(),
                               toCp1252(statBox->text()),
                               toCp1252(PromotionCombo->currentText())};
  // Any refusal is shown, and the comparison window does not open.
  const Messages refusals = compareChecks(request, session_.model.roster);
  if (!refusals.empty()) {
    services_.dialogs.showAll(refusals);
    return;
  }
  comparisonWindow().showFor(this, FillStatsComparison(request, session_.model.roster));
}

void WrestlerEditorScreen::RndButton_Click() {
  // The randomizer opens on the current, unsaved state.
  randomizerWindow().openOver(this, randomizerEditorFrom(readState()), session_.model.identity);
}

}  // namespace editor
