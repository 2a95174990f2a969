/*
 * Edits the open promotion's general details: builds the controls once, fills them from the model
 * when opened, and hands their contents back to the model on Confirm. openFrom loads a
 * GeneralDetailsFields through openGeneralDetails and shows it with showFields; Label34_Click
 * gathers it again with readFields and passes it to confirmGeneralDetails, showing the error log
 * when nothing is committed. One PickerBox acts as the pop-up for logo picking, description
 * editing and two guides; openPopupFrame and closePopupFrame go through setPopupOpen, which keeps
 * popupOpen_ and hides or disables the screen's own controls. The pop-up openers and Compare
 * return early while popupOpen_ is set. Toggle groups hold their state only in button colours, and
 * the brand controls follow whichever Yes/No split toggle is chosen.
 */
#include "promotion_details/GeneralDetailsScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "promotion_details/balance_comparison.h"
#include "promotion_details/promotion_guides.h"
#include "pack/promotion_file.h"
#include "rules/promotion_overview_state.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/FocusOrder.h"
#include "ui/InfoMark.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "wrestler_editor/StatsComparisonWindow.h"
#include "common/paths.h"
#include "common/text.h"

namespace editor {

namespace {

// Makes a right-aligned white caption at a twip position with the standard 390-twip row height; it
// is returned so callers can keep it, realign it or add it to coveredByPopup_.
QLabel* caption(QWidget* parent, const char* text, int left, int top, int width) {
  QLabel* label = makeLabel(parent, QString(), QString::fromLatin1(text));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setForeColour(label, White);
  setEditorFont(label, 12);
  placeTwips(label, left, top, width, 390);
  return label;
}

// What a box selects when it gets the focus.
enum class OnFocus { SelectFromCaret, SelectNothing, AsUsual };

// A box that shows its selection only while it has the focus, so a selection
// made by filling it stays out of sight until the user gets there.
class FocusBox : public QLineEdit {
 public:
  FocusBox(QWidget* parent, OnFocus onFocus) : QLineEdit(parent), onFocus_(onFocus) {}

  // Called once the box has its colours.
  void showSelection(bool shown) {
    // Hiding paints the highlight in the box's own Base and Text colours, so a selection still
    // exists but cannot be seen; this reads the current palette, which is why it must run after
    // the box's colours are set.
    QPalette p = palette();
    const QPalette& app = QApplication::palette();
    p.setColor(QPalette::Highlight, shown ? app.color(QPalette::Highlight) : p.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText,
               shown ? app.color(QPalette::HighlightedText) : p.color(QPalette::Text));
    setPalette(p);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    // The caret stays where it was; a mouse click then places it as usual.
    const int caret = cursorPosition();
    // The base handler may select text on keyboard focus; the caret saved above is used afterwards
    // to override that per onFocus_.
    QLineEdit::focusInEvent(event);
    showSelection(true);
    if (onFocus_ == OnFocus::SelectFromCaret) selectFromCaret(this, caret);
    else if (onFocus_ == OnFocus::SelectNothing) setCursorPosition(caret);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // Once focus leaves, the selection is hidden again but kept, so it reappears on the next
    // focus.
    showSelection(false);
  }

 private:
  OnFocus onFocus_;
};

// Every text box on the screen comes from here: a FocusBox with navy and white colours, a typing
// limit and a twip position. showSelection(false) runs last because it reads the colours set just
// above.
QLineEdit* box(QWidget* parent, const char* name, int limit, int left, int top, int width,
               int height = 390, double points = 12, OnFocus onFocus = OnFocus::SelectFromCaret) {
  auto* edit = new FocusBox(parent, onFocus);
  edit->setObjectName(QString::fromLatin1(name));
  setBackColour(edit, Navy);
  setForeColour(edit, White);
  setEditorFont(edit, points);
  setTypingLimit(edit, limit);
  placeTwips(edit, left, top, width, height);
  // Only boxes taller than the 390-twip default are centred; for example MomentumTxt and the
  // production value boxes at 690 twips are centred, while the 390-twip name boxes stay
  // left-aligned.
  if (height > 390) edit->setAlignment(Qt::AlignCenter);
  edit->showSelection(false);
  return edit;
}

// Toggles are 375 twips tall and start unchosen, so a group shows no choice until choose or a
// click marks one.
LabelButton* toggle(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width) {
  LabelButton* b = makeNavyButton(parent, name, text, 12);
  placeTwips(b, left, top, width, 375);
  showChosen(b, false);
  return b;
}

// Chosen state is held only as a colour: a widget counts as chosen when its background equals
// ChosenNavy.
bool isChosen(const QWidget* option) { return backColour(option) == toQColor(ChosenNavy); }

template <std::size_t N>
void choose(const std::array<LabelButton*, N>& group, const std::optional<std::string>& caption) {
  for (LabelButton* b : group) showChosen(b, caption && toCp1252(b->text()) == *caption);
}

template <std::size_t N>
std::optional<std::string> chosenCaption(const std::array<LabelButton*, N>& group) {
  for (LabelButton* b : group)
    if (isChosen(b)) return toCp1252(b->text());
  return std::nullopt;
}

// Read-only with no text interaction, so clicks on it do nothing by themselves; the screen reacts
// to them through eventFilter and opensOnEnterAndSpace instead.
QPlainTextEdit* descriptionBox(QWidget* parent, const char* name) {
  auto* d = new QPlainTextEdit(parent);
  d->setObjectName(QString::fromLatin1(name));
  d->setReadOnly(true);
  d->setTextInteractionFlags(Qt::NoTextInteraction);  // no caret is shown
  d->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setBackColour(d, Navy);
  setForeColour(d, White);
  setEditorFont(d, 11.25);
  return d;
}

// Twip rectangles for the pop-up box; openPopupFrame reuses the frame, header, cancel and confirm
// rectangles for the description and guide kinds, so every kind shares one frame.
PickerBox::Layout logoLayout() {
  return {QRect(2280, 840, 10455, 8295), QRect(2290, 1040, 10410, 735),
          QRect(2480, 1875, 6595, 4215), QRect(9275, 1875, 3255, 1875),
          QRect(9275, 5470, 3255, 495),  QRect(2480, 6290, 10055, 2150),
          QRect(2380, 8540, 5077, 495),  QRect(7557, 8540, 5078, 495)};
}

}  // namespace

GeneralDetailsScreen::GeneralDetailsScreen(Session& session, Services& services,
                                           MainWindow& window, ErrorLogWindow& errorLog,
                                           QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  // The controls are built before the screen is registered with the main window, so it is complete
  // before the window takes it.
  buildControls();
  window_.addScreen(this);
}

void GeneralDetailsScreen::buildControls() {
  setUpScreen(this, "GeneralDetailsScreen");
  // Screen-level labels go into coveredByPopup_ so setPopupOpen can hide them while the pop-up
  // frame is drawn over them.
  coveredByPopup_.push_back(
      makeScreenHeading(this, "label1", QStringLiteral("General Details")));

  PromotionLogo = makeNavyButton(this, "PromotionLogo", "", 12);
  PromotionLogo->setScaledContents(true);
  PromotionLogo->setToolTip(QStringLiteral("Click to change the Promotion Logo"));
  placeTwips(PromotionLogo, 765, 1000, 3255, 1875);
  // Index 0 selects the promotion logo in openLogo and confirmLogo.
  connect(PromotionLogo, &LabelButton::clicked, this, [this] { openLogo(0); });

  caption(this, "Long Name:", 3900, 1000, 2600);
  LongNameTxt = box(this, "LongNameTxt", general_limits::LongName, 6600, 1000, 5655);
  caption(this, "Initials:", 3900, 1440, 2600);
  InitialsTxt = box(this, "InitialsTxt", general_limits::Initials, 6600, 1440, 5655);
  QLabel* momentum = caption(this, "Momentum", 12525, 1000, 1695);
  momentum->setAlignment(Qt::AlignCenter);
  coveredByPopup_.push_back(momentum);
  MomentumTxt = box(this, "MomentumTxt", general_limits::Momentum, 12525, 1440, 1695, 690, 24);
  MomentumTxt->setToolTip(QStringLiteral("Enter a value 1-100"));

  caption(this, "Base Country:", 3900, 1880, 2600);
  const char* const baseNames[] = {"BaseUSA", "BaseUK", "BaseJapan", "BaseOther"};
  for (std::size_t i = 0; i < 4; ++i)
    BaseToggles[i] = toggle(this, baseNames[i], kCountryCaptions[i], 6600 + 1414 * static_cast<int>(i), 1880, 1414);
  caption(this, "Level:", 3900, 2320, 2600);
  for (std::size_t i = 0; i < 6; ++i)
    LevelToggles[i] = toggle(this, QStringLiteral("Lv%1Label").arg(i + 1).toLatin1().constData(),
                             kLevelCaptions[i], 6600 + 945 * static_cast<int>(i), 2320, 945);
  levelsInfo_ = makeInfoMark(this, "infoi", "LevelsInfoCircle", 12525, 2320, 405, 12);
  infoi = levelsInfo_.mark;
  levelsInfo_.setToolTip(QStringLiteral("Click here to see what the Levels mean"));
  connect(infoi, &LabelButton::clicked, this, [this] { openLevelsGuide(); });
  caption(this, "Gender:", 3900, 2760, 2600);
  const char* const genderNames[] = {"GenderAll", "GenderMale", "GenderFemale"};
  for (std::size_t i = 0; i < 3; ++i)
    GenderToggles[i] = toggle(this, genderNames[i], kGenderCaptions[i], 6600 + 1885 * static_cast<int>(i), 2760, 1885);
  // Makes each group behave like radio buttons: a click marks the clicked button and unmarks the
  // rest. The lambda keeps a reference to the member array, which lives as long as the screen, and
  // the button is the connection's context.
  const auto group = [](auto& buttons) {
    for (LabelButton* b : buttons)
      QObject::connect(b, &LabelButton::clicked, b, [&buttons, b] {
        for (LabelButton* other : buttons) showChosen(other, other == b);
      });
  };
  group(BaseToggles);
  group(LevelToggles);
  group(GenderToggles);

  caption(this, "Starting Balance ($):", 2900, 3195, 3600);
  StartBalanceTxt = box(this, "StartBalanceTxt", general_limits::StartBalance, 6600, 3195, 5655);
  CompareLabel = makeNavyButton(this, "CompareLabel", "Compare", 11.25);
  placeTwips(CompareLabel, 12525, 3195, 1695, 390);
  CompareLabel->setToolTip(QStringLiteral("Click here to compare this promotion's balance with other promotions"));
  connect(CompareLabel, &LabelButton::clicked, this, [this] { CompareLabel_Click(); });

  caption(this, "Description:", 3900, 3600, 2600);
  DescriptionText = descriptionBox(this, "DescriptionText");
  DescriptionText->setToolTip(QStringLiteral("Click to edit the description"));
  placeTwips(DescriptionText, 6600, 3600, 7620, 795);
  // The filter goes on the viewport because the viewport, not the text box itself, receives the
  // mouse events.
  DescriptionText->viewport()->installEventFilter(this);
  opensOnEnterAndSpace(DescriptionText, [this] {
    if (!popupOpen_) openDescription();
  });

  caption(this, "Owner:", 3900, 4485, 2600);
  OwnerCombo = new QComboBox(this);
  OwnerCombo->setObjectName(QStringLiteral("OwnerCombo"));
  setBackColour(OwnerCombo, Navy);
  setForeColour(OwnerCombo, White);
  setEditorFont(OwnerCombo, 12);
  placeTwips(OwnerCombo, 6600, 4485, 7620, 390);
  onUserChoice(OwnerCombo, [this] {
    // While the combo is hidden under the pop-up, a choice does not reshow the owner rows over the
    // pop-up; setPopupOpen sets them when it closes.
    if (!OwnerCombo->isHidden()) showOwnerRows();
  });
  JobTitleLabel = caption(this, "Owner Job Title:", 2900, 4920, 3600);
  JobTitleTxt = box(this, "JobTitleTxt", general_limits::JobTitle, 6600, 4920, 7620);
  WelcomeLabel = caption(this, "Owner's Welcome Message:", 1900, 5400, 4600);
  WelcomeMsgTxt = box(this, "WelcomeMsgTxt", general_limits::WelcomeMessage, 6600, 5400, 7620);
  welcomeInfo_ = makeInfoMark(this, "Label9", "Shape3", 14400, 5400, 405, 12);
  Label9 = welcomeInfo_.mark;
  welcomeInfo_.setToolTip(QStringLiteral("Click here to see information about the Welcome Message"));
  connect(Label9, &LabelButton::clicked, this, [this] { showWelcomeMessageHelp(); });

  coveredByPopup_.push_back(caption(this, "Training Facility Name:", 2900, 5880, 3600));
  TrainingCampTxt = box(this, "TrainingCampTxt", general_limits::TrainingCamp, 6600, 5880, 5460,
                        390, 12, OnFocus::SelectNothing);
  TrainingCampCombo = new QComboBox(this);
  TrainingCampCombo->setObjectName(QStringLiteral("TrainingCampCombo"));
  for (const char* item : kTrainingCampItems) TrainingCampCombo->addItem(QString::fromLatin1(item));
  setBackColour(TrainingCampCombo, Navy);
  setForeColour(TrainingCampCombo, White);
  setEditorFont(TrainingCampCombo, 12);
  placeTwips(TrainingCampCombo, 12120, 5880, 2100, 390);
  onUserChoice(TrainingCampCombo, [this] {
    // Choosing the first entry empties the facility name; other entries leave the text as typed.
    if (TrainingCampCombo->currentIndex() == 0) TrainingCampTxt->clear();
  });

  // The third caption carries CRLF breaks, which fromCp1252Lines turns into line breaks in the
  // label.
  const char* prodCaptions[] = {"Production Values Primary Shows (1-20)",
                                "Production Values Secondary Shows (1-20)",
                                "Production Values\r\nBig Shows\r\n(1-20)",
                                "Production Values House Shows (1-20)"};
  const int prodLeft[] = {3885, 6485, 9020, 11620};
  for (int i = 0; i < 4; ++i) {
    QLabel* l = makeLabel(this, QString(), fromCp1252Lines(prodCaptions[i]));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    setForeColour(l, White);
    setEditorFont(l, 12);
    placeTwips(l, prodLeft[i], 6400, 2535, 855);
    if (i == 2) BigShowLabel = l;
    // Only the third and fourth captions are hidden while the pop-up is open; the first two stay
    // visible.
    if (i >= 2) coveredByPopup_.push_back(l);
  }
  ProdValGuide = makeNavyButton(this, "ProdValGuide", "Production Values Guide", 11.25);
  ProdValGuide->setWordWrap(true);
  placeTwips(ProdValGuide, 965, 7260, 2520, 660);
  ProdValGuide->setToolTip(QStringLiteral("Click here to get a suggestion of what production values to use"));
  connect(ProdValGuide, &LabelButton::clicked, this, [this] { openProductionValuesGuide(); });
  namespace G = general_limits;
  PSprodvalTXT = box(this, "PSprodvalTXT", G::ProductionValues, 4365, 7260, 1575, 690, 24);
  SSprodvalTXT = box(this, "SSprodvalTXT", G::ProductionValues, 6965, 7260, 1575, 690, 24);
  BSprodvalTXT = box(this, "BSprodvalTXT", G::ProductionValues, 9500, 7260, 1575, 690, 24);
  HProdValTXT = box(this, "HProdValTXT", G::ProductionValues, 12100, 7260, 1575, 690, 24,
                    OnFocus::AsUsual);
  // This box selects nothing special on focus, but after every edit it selects again from the
  // caret.
  connect(HProdValTXT, &QLineEdit::textEdited, this,
          [this] { selectFromCaret(HProdValTXT, HProdValTXT->cursorPosition()); });

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel->setAutoFillBackground(true);
  setBackColour(panel, Black);
  setForeColour(panel, White);
  placeTwips(panel, 765, 8020, 13455, 2055);
  coveredByPopup_.push_back(panel);
  Brand1Logo = makeNavyButton(this, "Brand1Logo", "", 12);
  Brand1Logo->setScaledContents(true);
  Brand1Logo->setToolTip(QStringLiteral("Brand 1 Logo"));
  placeTwips(Brand1Logo, 965, 8140, 2520, 1815);
  connect(Brand1Logo, &LabelButton::clicked, this, [this] { openLogo(1); });
  Brand2Logo = makeNavyButton(this, "Brand2Logo", "", 12);
  Brand2Logo->setScaledContents(true);
  Brand2Logo->setToolTip(QStringLiteral("Brand 2 Logo"));
  placeTwips(Brand2Logo, 11500, 8140, 2520, 1815);
  connect(Brand2Logo, &LabelButton::clicked, this, [this] { openLogo(2); });
  caption(this, "Has Brand Split?", 3600, 8140, 2700);
  SplitYes = toggle(this, "SplitYes", "Yes", 6385, 8140, 2415);
  SplitNo = toggle(this, "SplitNo", "No", 8800, 8140, 2415);
  // The second argument marks a click, so setSplit also updates both toggles and reloads the
  // stored brand logo names.
  connect(SplitYes, &LabelButton::clicked, this, [this] { setSplit(true, true); });
  connect(SplitNo, &LabelButton::clicked, this, [this] { setSplit(false, true); });
  Brand1Label = caption(this, "Brand 1 Name:", 3600, 8740, 2700);
  Brand1Txt = box(this, "Brand1Txt", G::BrandName, 6385, 8740, 4815, 390, 12,
                  OnFocus::SelectNothing);
  Brand2Label = caption(this, "Brand 2 Name:", 3600, 9220, 2700);
  coveredByPopup_.push_back(Brand2Label);
  Brand2Txt = box(this, "Brand2Txt", G::BrandName, 6385, 9220, 4815, 390, 12,
                  OnFocus::SelectNothing);
  // The brand controls are raised above the black panel so the panel never paints over them.
  for (QWidget* w : std::initializer_list<QWidget*>{Brand1Logo, Brand2Logo, SplitYes, SplitNo,
                                                    Brand1Label, Brand1Txt, Brand2Label, Brand2Txt})
    w->raise();

  Label17 = makeNavyButton(this, "Label17", "Cancel", 18);
  placeTwips(Label17, 765, 10200, 5655, 495);
  connect(Label17, &LabelButton::clicked, this, [this] { Label17_Click(); });
  Label34 = makeNavyButton(this, "Label34", "Confirm", 18);
  placeTwips(Label34, 6620, 10200, 7600, 495);
  connect(Label34, &LabelButton::clicked, this, [this] { Label34_Click(); });

  // One box serves the logos, the description and the guides; its Confirm
  // acts by the header's caption.
  picker = new PickerBox(this);
  picker->confirmClicked = [this] { BoxConfirm_Click(); };
  picker->cancelClicked = [this] { closePopupFrame(); };

  // The typing limit is the description limit, and each change is copied into the multi-line
  // preview so both show the same text.
  BoxText = box(this, "BoxText", G::Description, 2480, 1875, 10055, 390, 12, OnFocus::AsUsual);
  connect(BoxText, &QLineEdit::textChanged, this,
          [this](const QString& text) { DescriptionText2->setPlainText(text); });
  DescriptionText2 = descriptionBox(this, "DescriptionText2");
  placeTwips(DescriptionText2, 2820, 3465, 9375, 1995);

  LevelCombo = new QComboBox(this);
  LevelCombo->setObjectName(QStringLiteral("LevelCombo"));
  setBackColour(LevelCombo, Navy);
  setForeColour(LevelCombo, White);
  setEditorFont(LevelCombo, 14.25);
  placeTwips(LevelCombo, 5007, 2040, 5000, 450);
  onUserChoice(LevelCombo, [this] { LevelCombo_Click(); });
  picker->keys().addParts({BoxText, DescriptionText2, LevelCombo});
  picker->keys().setCloseWithoutCancel(picker->BoxConfirm);  // the guides' "Close"
  // Starts with the pop-up closed: its parts are hidden, popupOpen_ is false and the screen
  // controls are shown.
  closePopupFrame();
}

// A mouse release on the description's viewport opens the description editor and is consumed, but
// only while the box is enabled and no pop-up is open; every other event goes on to the base
// filter.
bool GeneralDetailsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DescriptionText->viewport() && event->type() == QEvent::MouseButtonRelease &&
      DescriptionText->isEnabled() && !popupOpen_) {
    openDescription();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A name equal to noneValue looks up no file. Both that case and a picture that fails to load show
// the bundled no-picture image, so the button never keeps an old logo.
void GeneralDetailsScreen::showLogo(LabelButton* picture, const std::string& name,
                                    const char* noneValue) {
  const auto file = name == noneValue ? std::nullopt
                                      : logoFile(generalDetailsImagesDir(session_.model), name);
  QPixmap shown = file ? loadPicture(*file) : QPixmap();
  if (shown.isNull()) shown = QPixmap(QStringLiteral(":/images/nopic.png"));
  picture->setPixmap(shown);
}

void GeneralDetailsScreen::openFrom(QWidget* caller) {
  GeneralDetailsFields f;
  // The current brand logo names go into openGeneralDetails, with an empty name replaced by
  // kNoBrandLogo.
  f.Brand1LogoFilename = Brand1LogoFilename.empty() ? kNoBrandLogo : Brand1LogoFilename;
  f.Brand2LogoFilename = Brand2LogoFilename.empty() ? kNoBrandLogo : Brand2LogoFilename;
  openGeneralDetails(session_.model, f);
  // The owner list is refilled before showFields so that setting the owner's text can match an
  // item of the current roster.
  OwnerCombo->clear();
  for (const std::string& item : ownerItems(session_.model.roster))
    OwnerCombo->addItem(fromCp1252(item));
  showFields(f);
  window_.SwitchScreen(caller, this);
  // Focus is set after switching screens so it lands on the visible screen.
  LongNameTxt->setFocus();
}

// The order matters: the owner is chosen before showOwnerRows reads it, and the brand logo names
// are stored before setSplit, which is told this is not a click, so it shows those names instead
// of reloading them from the lines.
void GeneralDetailsScreen::showFields(const GeneralDetailsFields& f) {
  PromotionLogoFilename = f.PromotionLogoFilename;
  showLogo(PromotionLogo, PromotionLogoFilename, kNoPromotionLogo);
  const auto put = [](QLineEdit* e, const std::string& text) {
    e->setText(fromCp1252(text));
    // The caret goes to the start so long texts show their beginning rather than their end.
    e->setCursorPosition(0);
  };
  put(LongNameTxt, f.LongNameTxt);
  put(InitialsTxt, f.InitialsTxt);
  put(MomentumTxt, f.MomentumTxt);
  PromDesc = f.PromDesc;
  DescriptionText->setPlainText(fromCp1252(PromDesc));
  choose(BaseToggles, f.country);
  choose(LevelToggles, f.level);
  choose(GenderToggles, f.gender);
  put(StartBalanceTxt, f.StartBalanceTxt);
  // On a non-editable combo this selects the item with matching text; with no match the current
  // item stays.
  OwnerCombo->setCurrentText(fromCp1252(f.owner));
  put(JobTitleTxt, f.JobTitleTxt);
  put(WelcomeMsgTxt, f.WelcomeMsgTxt);
  showOwnerRows();
  put(TrainingCampTxt, f.TrainingCampTxt);
  TrainingCampCombo->setCurrentIndex(f.campLevel);
  put(PSprodvalTXT, f.PSprodvalTXT);
  put(SSprodvalTXT, f.SSprodvalTXT);
  put(BSprodvalTXT, f.BSprodvalTXT);
  put(HProdValTXT, f.HProdValTXT);
  selectFromCaret(HProdValTXT, 0);
  // An unset split leaves both toggles unchosen; only the exact values Yes and No mark one.
  showChosen(SplitYes, f.split && *f.split == "Yes");
  showChosen(SplitNo, f.split && *f.split == "No");
  // Brand names are loaded only for a split promotion; otherwise setSplit below clears the boxes
  // anyway.
  if (f.hasSplit()) {
    put(Brand1Txt, f.Brand1Txt);
    put(Brand2Txt, f.Brand2Txt);
  }
  Brand1LogoFilename = f.Brand1LogoFilename;
  Brand2LogoFilename = f.Brand2LogoFilename;
  setSplit(f.hasSplit(), false);
}

void GeneralDetailsScreen::showOwnerRows() {
  // Job title, welcome message and its info mark are shown only when an owner other than
  // kNoOwnerItem is chosen.
  const bool owned = OwnerCombo->currentText() != QLatin1String(kNoOwnerItem);
  for (QWidget* w : std::initializer_list<QWidget*>{JobTitleLabel, JobTitleTxt, WelcomeLabel,
                                                    WelcomeMsgTxt})
    w->setVisible(owned);
  welcomeInfo_.setVisible(owned);  // the "i" and its circle together
}

// Choosing No disables and clears the brand boxes and pictures but leaves the logo name members as
// they are, so readFields still returns them.
void GeneralDetailsScreen::setSplit(bool yes, bool byClick) {
  if (byClick) {
    showChosen(SplitYes, yes);
    showChosen(SplitNo, !yes);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Brand1Txt, Brand2Txt, Brand1Label, Brand2Label})
    w->setEnabled(yes);
  if (!yes) {
    Brand1Txt->clear();
    Brand2Txt->clear();
    Brand1Logo->clear();
    Brand2Logo->clear();
    Brand1Logo->unsetCursor();
    Brand2Logo->unsetCursor();
    return;
  }
  // The stored logos come back: a pick made before the split was dropped is gone.
  const Lines& fed = session_.model.openPromotion.fedfile;
  const auto images = generalDetailsImagesDir(session_.model);
  if (byClick) {
    Brand1LogoFilename = brandLogoValue(images, fedLine(fed, fed_line::FedBrand1Logo));
    Brand2LogoFilename = brandLogoValue(images, fedLine(fed, fed_line::FedBrand2Logo));
  }
  showLogo(Brand1Logo, Brand1LogoFilename, kNoBrandLogo);
  showLogo(Brand2Logo, Brand2LogoFilename, kNoBrandLogo);
  Brand1Logo->setCursor(Qt::PointingHandCursor);
  Brand2Logo->setCursor(Qt::PointingHandCursor);
}

// The reverse of showFields: text boxes are read as CP1252, toggle groups as the chosen caption or
// unset, and the logo names and description come from members, because their controls show only a
// picture or a wrapped copy.
GeneralDetailsFields GeneralDetailsScreen::readFields() const {
  GeneralDetailsFields f;
  const auto text = [](const QLineEdit* e) { return toCp1252(e->text()); };
  f.InitialsTxt = text(InitialsTxt);
  f.LongNameTxt = text(LongNameTxt);
  f.MomentumTxt = text(MomentumTxt);
  f.StartBalanceTxt = text(StartBalanceTxt);
  f.JobTitleTxt = text(JobTitleTxt);
  f.WelcomeMsgTxt = text(WelcomeMsgTxt);
  f.PSprodvalTXT = text(PSprodvalTXT);
  f.SSprodvalTXT = text(SSprodvalTXT);
  f.BSprodvalTXT = text(BSprodvalTXT);
  f.HProdValTXT = text(HProdValTXT);
  f.Brand1Txt = text(Brand1Txt);
  f.Brand2Txt = text(Brand2Txt);
  f.TrainingCampTxt = text(TrainingCampTxt);
  f.country = chosenCaption(BaseToggles);
  f.level = chosenCaption(LevelToggles);
  f.gender = chosenCaption(GenderToggles);
  // With neither toggle chosen, split stays unset rather than becoming No.
  if (isChosen(SplitYes)) f.split = "Yes";
  else if (isChosen(SplitNo)) f.split = "No";
  f.owner = toCp1252(OwnerCombo->currentText());
  f.campLevel = TrainingCampCombo->currentIndex();
  f.PromotionLogoFilename = PromotionLogoFilename;
  f.Brand1LogoFilename = Brand1LogoFilename;
  f.Brand2LogoFilename = Brand2LogoFilename;
  f.PromDesc = PromDesc;
  return f;
}

void GeneralDetailsScreen::setPopupOpen(bool open) {
  popupOpen_ = open;
  // Owner rows must come back only when an owner is chosen, so showOwnerRows' test is repeated
  // here.
  const bool owned = OwnerCombo->currentText() != QLatin1String(kNoOwnerItem);
  // Brand1Txt and Brand2Txt are shown again on close whatever the split; only their enabled state
  // below follows SplitYes.
  for (QWidget* w : std::initializer_list<QWidget*>{
           PromotionLogo, Brand1Logo, Brand2Logo, CompareLabel, ProdValGuide, Label17, Label34,
           TrainingCampTxt, TrainingCampCombo, LongNameTxt, InitialsTxt, StartBalanceTxt,
           DescriptionText, OwnerCombo, MomentumTxt, PSprodvalTXT, SSprodvalTXT, BSprodvalTXT,
           HProdValTXT, Brand1Txt, Brand2Txt})
    w->setVisible(!open);
  for (QWidget* w : std::initializer_list<QWidget*>{LongNameTxt, InitialsTxt, StartBalanceTxt,
                                                    DescriptionText, OwnerCombo, MomentumTxt,
                                                    PSprodvalTXT, SSprodvalTXT, BSprodvalTXT,
                                                    HProdValTXT, JobTitleTxt, WelcomeMsgTxt})
    w->setEnabled(!open);
  for (QWidget* w : std::initializer_list<QWidget*>{JobTitleTxt, JobTitleLabel, WelcomeLabel,
                                                    WelcomeMsgTxt})
    w->setVisible(!open && owned);
  welcomeInfo_.setVisible(!open && owned);
  const bool split = isChosen(SplitYes);
  Brand1Txt->setEnabled(!open && split);
  Brand2Txt->setEnabled(!open && split);
  for (auto* b : BaseToggles) b->setEnabled(!open);
  for (auto* b : LevelToggles) b->setEnabled(!open);
  for (auto* b : GenderToggles) b->setEnabled(!open);
  for (QWidget* w : std::initializer_list<QWidget*>{SplitYes, SplitNo, infoi}) w->setEnabled(!open);
  // The "i" is drawn on its own circle, which the frame does not wholly cover.
  levelsInfo_.setVisible(!open);
  // Runs last so that screen labels hidden by the pop-up return only after the controls above are
  // set.
  for (QWidget* w : coveredByPopup_) w->setVisible(!open);
}

// Opens the logo picker for the promotion (0) or a brand (1 or 2); brand logos can be picked only
// while SplitYes is chosen. logoKind_ remembers the target for confirmLogo.
void GeneralDetailsScreen::openLogo(int which) {
  if (popupOpen_) return;
  if (which != 0 && !isChosen(SplitYes)) return;
  logoKind_ = which;
  const std::string& stored =
      which == 0 ? PromotionLogoFilename : which == 1 ? Brand1LogoFilename : Brand2LogoFilename;
  PickerBox::Kind kind;
  kind.title = QString::fromLatin1(which == 0 ? "Promotion Logo" : which == 1 ? "Brand 1 Logo"
                                                                             : "Brand 2 Logo");
  kind.folder = generalDetailsImagesDir(session_.model);
  kind.patterns = "*.jpg;*.gif;*.bmp";
  kind.noneValue = which == 0 ? kNoPromotionLogo : kNoBrandLogo;
  const std::string folder = shownFolderPath(kind.folder, true);
  kind.info = which == 0
                  ? "Promotion logos are located in: " + folder +
                        "\r\n\r\nRecommended size: 217 x 125 pixels (or similar ratio)\r\n\r\n"
                        "Note: If no image is specified, the game will use a default logo."
                  : "Brand logos are located in: " + folder +
                        "\r\n\r\nRecommended size: 280 x 200 pixels (or similar ratio)\r\n\r\n"
                        "Note: If no image is specified, the game will not show a logo.";
  kind.layout = logoLayout();
  // A name stored in another letter case picks the listed file.
  std::string start = stored;
  const auto listed = File1(kind.folder, kind.patterns);
  // An exact match in the folder listing is kept. Otherwise the first name that matches ignoring
  // case is used, so a stored LOGO.JPG starts on a listed logo.jpg; with no match the stored name
  // is passed unchanged.
  if (std::find(listed.begin(), listed.end(), stored) == listed.end())
    for (const std::string& name : listed)
      if (toLower(name) == toLower(stored)) {
        start = name;
        break;
      }
  setPopupOpen(true);
  picker->open(kind, start);
}

// Takes the picker's pending choice into the name member chosen by logoKind_, redraws that
// picture, then closes the pop-up.
void GeneralDetailsScreen::confirmLogo() {
  const std::string choice = picker->pendingChoice();
  if (logoKind_ == 0) {
    PromotionLogoFilename = choice;
    showLogo(PromotionLogo, choice, kNoPromotionLogo);
  } else {
    (logoKind_ == 1 ? Brand1LogoFilename : Brand2LogoFilename) = choice;
    showLogo(logoKind_ == 1 ? Brand1Logo : Brand2Logo, choice, kNoBrandLogo);
  }
  closePopupFrame();
}

// An open picker means a logo is being chosen. Otherwise the header caption decides: Description
// saves the text, and any other caption, which is a guide, just closes.
void GeneralDetailsScreen::BoxConfirm_Click() {
  const QString kind = picker->BoxHeader->text();
  if (picker->isOpen()) {
    confirmLogo();
  } else if (kind == QLatin1String("Description")) {
    // A blank description is refused and the pop-up stays open so it can be corrected.
    if (BoxText->text().isEmpty()) {
      services_.dialogs.warning(QStringLiteral("Description cannot be blank."));
      return;
    }
    PromDesc = toCp1252(BoxText->text());
    DescriptionText->setPlainText(fromCp1252(PromDesc));
    closePopupFrame();
  } else {
    closePopupFrame();  // the guides' "Close"
  }
}

// Shared setup for the description and guide kinds: the frame, header and buttons go to
// logoLayout's positions, and the button captions are reset because a guide may have renamed
// Confirm to Close. Callers then show their own parts.
void GeneralDetailsScreen::openPopupFrame(const char* kind) {
  picker->keys().aboutToOpen();
  setPopupOpen(true);
  const PickerBox::Layout at = logoLayout();
  placeTwips(picker->Shape2, at.frame.x(), at.frame.y(), at.frame.width(), at.frame.height());
  placeTwips(picker->BoxHeader, at.header.x(), at.header.y(), at.header.width(), at.header.height());
  picker->BoxHeader->setText(QString::fromLatin1(kind));
  picker->BoxConfirm->setText(QStringLiteral("Confirm"));
  picker->BoxCancel->setText(QStringLiteral("Cancel"));
  placeTwips(picker->BoxCancel, at.cancel.x(), at.cancel.y(), at.cancel.width(), at.cancel.height());
  placeTwips(picker->BoxConfirm, at.confirm.x(), at.confirm.y(), at.confirm.width(),
             at.confirm.height());
  showRaised({picker->Shape2, picker->BoxHeader});
}

void GeneralDetailsScreen::showRaised(std::initializer_list<QWidget*> controls) {
  for (QWidget* w : controls) {
    w->show();
    w->raise();
  }
}

// Hides the picker and all three kind-specific controls, whichever kind was open, before the
// screen controls return.
void GeneralDetailsScreen::closePopupFrame() {
  picker->close();
  for (QWidget* w : std::initializer_list<QWidget*>{BoxText, DescriptionText2, LevelCombo})
    w->hide();
  setPopupOpen(false);
}

void GeneralDetailsScreen::openDescription() {
  if (popupOpen_) return;
  openPopupFrame("Description");
  // The stored description is cut to the box's typing limit before it is shown, so a longer stored
  // text loses its tail if it is confirmed.
  BoxText->setText(fromCp1252(PromDesc.substr(0, general_limits::Description)));
  BoxText->setCursorPosition(0);  // the text is read from its start
  DescriptionText2->setPlainText(BoxText->text());
  placeTwips(picker->BoxInfo, 2820, 2865, 10055, 400);
  picker->BoxInfo->setText(QStringLiteral("Multi-Line Preview:"));
  showRaised({BoxText, picker->BoxInfo, DescriptionText2, picker->BoxCancel, picker->BoxConfirm});
  BoxText->setFocus();
}

void GeneralDetailsScreen::openLevelsGuide() {
  if (popupOpen_) return;
  openPopupFrame("Promotion Levels");
  placeGuideClose();
  // The levels text goes in a tall information area to the right of the pop-up, and only that area
  // and the Close button are shown.
  placeTwips(picker->BoxInfo, 5480, 2040, 5000, 4000);
  picker->BoxInfo->setText(fromCp1252Lines(levelsGuideText()));
  showRaised({picker->BoxInfo, picker->BoxConfirm});
  picker->keys().opened();
}

void GeneralDetailsScreen::openProductionValuesGuide() {
  if (popupOpen_) return;
  openPopupFrame("Production Values Guide");
  // The guide rows are reloaded each time the guide opens, so the combo always matches
  // kProductionValuesGuide.
  LevelCombo->clear();
  for (const ProductionValuesGuideRow& row : kProductionValuesGuide)
    LevelCombo->addItem(QString::fromLatin1(row.entry));
  // The level chosen on the screen now, not the stored one; none chosen: no entry.
  int level = -1;
  // The position of the chosen caption in kLevelCaptions is used as the guide row; for example,
  // the third level toggle gives index 2.
  if (const auto chosen = chosenCaption(LevelToggles))
    for (std::size_t i = 0; i < kLevelCaptions.size(); ++i)
      if (*chosen == kLevelCaptions[i]) level = static_cast<int>(i);
  LevelCombo->setCurrentIndex(level);
  placeGuideClose();
  // The information is cleared first because LevelCombo_Click leaves it untouched when no row is
  // selected (index -1).
  picker->BoxInfo->clear();
  LevelCombo_Click();
  placeTwips(picker->BoxInfo, 5007, 3040, 5000, 4000);
  showRaised({LevelCombo, picker->BoxInfo, picker->BoxConfirm});
  picker->keys().opened();
}

// Acts only while the production values guide is the open pop-up; an index outside the guide rows,
// including -1, changes nothing.
void GeneralDetailsScreen::LevelCombo_Click() {
  if (!popupOpen_ || picker->BoxHeader->text() != QLatin1String("Production Values Guide")) return;
  const int level = LevelCombo->currentIndex();
  if (level < 0 || level >= static_cast<int>(kProductionValuesGuide.size())) return;
  picker->BoxInfo->setText(fromCp1252Lines(
      productionValuesGuideText(kProductionValuesGuide[static_cast<std::size_t>(level)])));
}

void GeneralDetailsScreen::placeGuideClose() {
  picker->BoxConfirm->setText(QStringLiteral("Close"));
  // The single Close button spans from the Cancel button's left edge to the Confirm button's right
  // edge: 2380 + 10255 = 12635, the same as 7557 + 5078.
  placeTwips(picker->BoxConfirm, 2380, 8540, 10255, 495);
}

void GeneralDetailsScreen::showWelcomeMessageHelp() {
  services_.dialogs.show(Message{MessageIcon::Information, welcomeMessageHelpText(), {}});
}

void GeneralDetailsScreen::CompareLabel_Click() {
  if (popupOpen_ || !comparisonWindow) return;
  const ComparisonTable table = balanceComparison(session_.model);
  // A comparison needs at least two rows; with fewer, a warning is shown instead of the window.
  if (table.rows.size() < 2) {
    services_.dialogs.warning(QString::fromLatin1(kNotEnoughSavedPromotions));
    return;
  }
  comparisonWindow->showFor(this, table);
}

// Leaves without reading the fields, so edits are dropped only after the user answers Yes.
void GeneralDetailsScreen::Label17_Click() {
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("No changes will be made.\r\n\r\nContinue?")) != Answer::Yes)
    return;
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

void GeneralDetailsScreen::Label34_Click() {
  // confirmGeneralDetails may change f, so the training facility text is written back even when
  // the commit fails.
  GeneralDetailsFields f = readFields();
  const bool inCreation = session_.promotionOverview.creation == PromotionCreation::Template;
  const GeneralDetailsConfirmResult result = confirmGeneralDetails(
      session_.model, f, inCreation, session_.checks.FedErrors, session_.promotionOverview);
  TrainingCampTxt->setText(fromCp1252(f.TrainingCampTxt));
  // On failure the error log is shown over this screen and the user stays here to correct the
  // fields.
  if (!result.committed) {
    errorLog_.setReport(result.errorReport);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog_.showOver(this);
    return;
  }
  // The logo names are taken back from f because the confirm step may have changed them, so the
  // screen matches what was committed.
  PromotionLogoFilename = f.PromotionLogoFilename;
  Brand1LogoFilename = f.Brand1LogoFilename;
  Brand2LogoFilename = f.Brand2LogoFilename;
  if (sectionConfirmed) sectionConfirmed(result.label);
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor
