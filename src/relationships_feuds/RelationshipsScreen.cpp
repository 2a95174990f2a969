/*
 * Runs the editor for the open promotion's relationships with the other promotions of the pack.
 * openFrom copies the model into the working copy TempPromRelList_ and shows the start list.
 * Clicks on List1 move through the Start, New, Create and Edit stages, and the panel of type boxes
 * and happiness boxes shows only for Create and Edit. The panel's Confirm asks, checks and applies
 * one change to the working copy and then goes back to the start list. The editor's Confirm passes
 * the working copy to confirmRelationships and either shows the error log or hands the section
 * label over and leaves.
 */
#include "relationships_feuds/RelationshipsScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "ui/ScreenParts.h"

namespace editor {

namespace {

// Font sizes are in points and positions in twips; kHappinessLimit goes to setTypingLimit for each
// happiness box.
constexpr double kListPoints = 18;
constexpr double kLabelPoints = 14.25;
constexpr double kTypeBoxPoints = 12;
constexpr int kListLeft = 4305, kListTop = 2760;
constexpr int kHappinessLimit = 3;
// Entries carry the initials they stand for, as the model's own bytes.
constexpr int kInitialsRole = Qt::UserRole;

// Whatever horizontal alignment is asked for, the label is also centred vertically and drawn in
// white.
QLabel* screenLabel(QWidget* parent, const char* name, const QString& caption, double points,
                    Qt::Alignment align) {
  QLabel* label = makeLabel(parent, QString::fromLatin1(name), caption);
  label->setAlignment(align | Qt::AlignVCenter);
  setForeColour(label, White);
  setEditorFont(label, points);
  return label;
}

// The list, type boxes and happiness boxes: white on navy.
template <class Control>
Control* navyControl(QWidget* parent, const char* name, double points) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  setBackColour(control, Navy);
  setForeColour(control, White);
  setEditorFont(control, points);
  return control;
}

QComboBox* typeBox(QWidget* parent, const char* name) {
  auto* box = navyControl<QComboBox>(parent, name, kTypeBoxPoints);
  box->setEditable(false);  // it only picks
  return box;
}

QLineEdit* happinessBox(QWidget* parent, const char* name) {
  auto* edit = navyControl<QLineEdit>(parent, name, kLabelPoints);
  setTypingLimit(edit, kHappinessLimit);
  return edit;
}

// The box is refilled on each panel opening because its items depend on the other promotion named.
// `position` indexes into promRelTypeItems(other) as it is listed.
void fillTypeBox(QComboBox* box, const std::string& other, int position) {
  box->clear();
  for (const std::string& item : promRelTypeItems(other)) box->addItem(fromCp1252(item));
  box->setCurrentIndex(position);
}

// Giving the list as parent appends the item. The initials are kept as raw bytes under
// kInitialsRole so that List1_Click reads them back with no text conversion; marker rows carry an
// empty string.
void addEntry(QListWidget* list, const std::string& text, const std::string& initials) {
  auto* item = new QListWidgetItem(fromCp1252(text), list);
  item->setData(kInitialsRole, QByteArray::fromStdString(initials));
}

// The hourglass over the screen while a change applies.
class BusyCursor {
 public:
  // The wait cursor lasts for the enclosing scope. Copying is deleted so that only one destructor
  // unsets it.
  explicit BusyCursor(QWidget* screen) : screen_(screen) { screen_->setCursor(Qt::WaitCursor); }
  ~BusyCursor() { screen_->unsetCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  QWidget* screen_;
};

}  // namespace

// Controls must exist before showPanel(false) touches them, so the screen starts with the list
// showing and the panel hidden before it is registered with the main window.
RelationshipsScreen::RelationshipsScreen(Session& session, Services& services, MainWindow& window,
                                         ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  buildControls();
  showPanel(false);
  window_.addScreen(this);
}

// Each control is created once here. The stages later change only texts, items, stage and
// visibility.
void RelationshipsScreen::buildControls() {
  setObjectName(QStringLiteral("RelationshipsScreen"));
  setWindowTitle(QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  setBackColour(this, DarkBlue);
  setForeColour(this, White);

  label1 = makeScreenHeading(this, "label1", QStringLiteral("Promotion Relationships"));
  InfoLabel = screenLabel(this, "InfoLabel", QString(), kLabelPoints, Qt::AlignHCenter);
  placeTwips(InfoLabel, 765, 1680, 13455, 375);

  List1 = navyControl<QListWidget>(this, "List1", kListPoints);
  placeTwips(List1, kListLeft, kListTop, 6375, 4815);
  // List1 reports user picks through onUserChoice rather than a direct signal connection.
  onUserChoice(List1, ListRole::Relationships, [this] { List1_Click(); });

  ComboLabel1 = screenLabel(this, "ComboLabel1", QString(), kLabelPoints, Qt::AlignRight);
  placeTwips(ComboLabel1, 225, 2520, 3495, 375);
  PromRelCombo1 = typeBox(this, "PromRelCombo1");
  placeTwips(PromRelCombo1, 3825, 2520, 9495, 390);
  ComboLabel2 = screenLabel(this, "ComboLabel2", QString(), kLabelPoints, Qt::AlignRight);
  placeTwips(ComboLabel2, 225, 3360, 3495, 375);
  PromRelCombo2 = typeBox(this, "PromRelCombo2");
  placeTwips(PromRelCombo2, 3825, 3360, 9495, 390);

  infolabel2 = screenLabel(this, "infolabel2", QString::fromLatin1(kHappinessQuestion),
                           kLabelPoints, Qt::AlignHCenter);
  placeTwips(infolabel2, 765, 4520, 13455, 375);
  Prom1HappyName = screenLabel(this, "Prom1HappyName", QString(), kLabelPoints, Qt::AlignRight);
  placeTwips(Prom1HappyName, 605, 5280, 4215, 375);
  Prom1HappyTxt = happinessBox(this, "Prom1HappyTxt");
  placeTwips(Prom1HappyTxt, 5045, 5280, 1455, 465);
  Prom2HappyName = screenLabel(this, "Prom2HappyName", QString(), kLabelPoints, Qt::AlignRight);
  placeTwips(Prom2HappyName, 6720, 5280, 2895, 375);
  Prom2HappyTxt = happinessBox(this, "Prom2HappyTxt");
  placeTwips(Prom2HappyTxt, 9840, 5280, 1455, 465);

  SubButton1 = makeNavyButton(this, "SubButton1", "Confirm New Relationship", kListPoints);
  placeTwips(SubButton1, 3690, 6420, 7605, 495);
  SubButton2 = makeNavyButton(this, "SubButton2", "Cancel", kListPoints);
  placeTwips(SubButton2, 3690, 7120, 7605, 495);
  Label17 = makeNavyButton(this, "Label17", "Cancel", kListPoints);
  placeTwips(Label17, 765, 10200, 5655, 495);
  Label34 = makeNavyButton(this, "Label34", "Confirm", kListPoints);
  placeTwips(Label34, 6620, 10200, 7605, 495);

  connect(SubButton1, &LabelButton::clicked, this, &RelationshipsScreen::SubButton1_Click);
  connect(SubButton2, &LabelButton::clicked, this, &RelationshipsScreen::SubButton2_Click);
  connect(Label17, &LabelButton::clicked, this, &RelationshipsScreen::Label17_Click);
  connect(Label34, &LabelButton::clicked, this, &RelationshipsScreen::Label34_Click);
}

const std::string& RelationshipsScreen::edited() const {
  return session_.model.openPromotion.PromEditing;
}

void RelationshipsScreen::showPanel(bool shown) {
  // The list shows before the panel hides, so the focus goes back to it.
  if (!shown) List1->show();
  // The eleven panel controls switch together. The casts give the initializer list a single
  // element type, and List1 always ends with the opposite visibility.
  for (QWidget* w : {static_cast<QWidget*>(ComboLabel1), static_cast<QWidget*>(PromRelCombo1),
                     static_cast<QWidget*>(ComboLabel2), static_cast<QWidget*>(PromRelCombo2),
                     static_cast<QWidget*>(infolabel2), static_cast<QWidget*>(Prom1HappyName),
                     static_cast<QWidget*>(Prom1HappyTxt), static_cast<QWidget*>(Prom2HappyName),
                     static_cast<QWidget*>(Prom2HappyTxt), static_cast<QWidget*>(SubButton1),
                     static_cast<QWidget*>(SubButton2)})
    w->setVisible(shown);
  // The panel is worked from its first drop-down down.
  if (shown && window()->focusWidget() == List1) PromRelCombo1->setFocus(Qt::OtherFocusReason);
  List1->setVisible(!shown);
}

void RelationshipsScreen::setStage(PromRelStage stage) {
  PromRelStage_ = stage;
  // The editor is left only from its list of relationships.
  const bool start = stage == PromRelStage::Start;
  Label17->setEnabled(start);
  Label34->setEnabled(start);
}

// Row 0 is always the create-new marker, and List1_Click recognises it by row rather than by text.
// Each relationship row carries its partner's initials.
void RelationshipsScreen::fillStartList() {
  List1->clear();
  addEntry(List1, kCreateNewEntry, std::string());
  for (const RelationshipEntry& e : relationshipEntries(TempPromRelList_, edited()))
    addEntry(List1, e.text, e.partner);
}

// The panel is hidden first so the focus falls back on the list. The stage is set last, which
// enables the editor's Cancel and Confirm again.
void RelationshipsScreen::returnToStart() {
  showPanel(false);
  InfoLabel->setText(QString::fromLatin1(kStartInfo));
  fillStartList();
  setStage(PromRelStage::Start);
}

// Each visit starts from a fresh copy of the model, so whatever an earlier visit left unconfirmed
// in TempPromRelList_ is dropped.
void RelationshipsScreen::openFrom(QWidget* caller) {
  TempPromRelList_ = openWorkingCopy(session_.model);
  returnToStart();
  placeTwips(List1, kListLeft, kListTop, 6375, 4815);
  window_.SwitchScreen(caller, this);
}

// Create takes default values; Edit reads the current values of the relationship with `partner`
// from the working copy. PromRelCombo1 belongs to the edited promotion and lists types against
// `partner`, and PromRelCombo2 is the reverse. The stage is set before the panel shows, so the
// editor's Cancel and Confirm are already disabled.
void RelationshipsScreen::openPanel(PromRelStage stage, const std::string& partner) {
  PromRelPartner_ = partner;
  const PromRelPanel values = stage == PromRelStage::Create
                                  ? createPanelValues()
                                  : editPanelValues(TempPromRelList_, edited(), partner);
  InfoLabel->setText(QString::fromLatin1(kPanelInfo));
  ComboLabel1->setText(fromCp1252("For " + edited() + ":"));
  ComboLabel2->setText(fromCp1252("For " + partner + ":"));
  fillTypeBox(PromRelCombo1, partner, values.type1);
  fillTypeBox(PromRelCombo2, edited(), values.type2);
  Prom1HappyName->setText(fromCp1252(edited()));
  Prom2HappyName->setText(fromCp1252(partner));
  Prom1HappyTxt->setText(fromCp1252(values.happiness1));
  Prom2HappyTxt->setText(fromCp1252(values.happiness2));
  SubButton1->setText(stage == PromRelStage::Create ? QStringLiteral("Confirm New Relationship")
                                                    : QStringLiteral("Confirm Changes"));
  setStage(stage);
  showPanel(true);
}

// Row 0 means create-new at Start and Back at New. For example, clicking row 0 at Start refills
// the list with Back plus each offered partner, whose text and initials are the same string, and
// moves to New. Clicking a partner there then opens the Create panel for it. While the panel
// shows, clicks do nothing.
void RelationshipsScreen::List1_Click() {
  QListWidgetItem* item = List1->currentItem();
  if (item == nullptr) return;
  const bool marker = List1->row(item) == 0;
  const std::string initials = item->data(kInitialsRole).toByteArray().toStdString();
  switch (PromRelStage_) {
    case PromRelStage::Start:
      if (!marker) {
        openPanel(PromRelStage::Edit, initials);
        return;
      }
      List1->clear();
      addEntry(List1, kBackEntry, std::string());
      for (const std::string& offer :
           newPartnerOffer(TempPromRelList_, session_.model.fedTable, edited()))
        addEntry(List1, offer, offer);
      InfoLabel->setText(fromCp1252(newPartnerInfo(edited())));
      setStage(PromRelStage::New);
      return;
    case PromRelStage::New:
      if (marker)
        returnToStart();
      else
        openPanel(PromRelStage::Create, initials);
      return;
    case PromRelStage::Create:
    case PromRelStage::Edit:
      return;
  }
}

// Returns the two type indices and the raw happiness text. Judging that text is left to
// panelProblems.
PromRelPanel RelationshipsScreen::readPanel() const {
  return {PromRelCombo1->currentIndex(), PromRelCombo2->currentIndex(),
          toCp1252(Prom1HappyTxt->text()), toCp1252(Prom2HappyTxt->text())};
}

// The steps run in order: question, checks, apply. The question is of the destructive kind when
// endsRelationship says the panel's values end the relationship. Every problem gets its own
// warning, and if there is any problem nothing changes.
void RelationshipsScreen::SubButton1_Click() {
  if (PromRelStage_ != PromRelStage::Create && PromRelStage_ != PromRelStage::Edit) return;
  const PromRelPanel panel = readPanel();
  const QuestionKind kind = endsRelationship(PromRelStage_, panel) ? QuestionKind::Destructive : QuestionKind::Safe;
  if (services_.dialogs.askYesNo(kind, fromCp1252(panelQuestion(PromRelStage_, panel))) != Answer::Yes) return;
  const auto problems =
      panelProblems(TempPromRelList_, PromRelStage_, edited(), PromRelPartner_, panel);
  for (const std::string& problem : problems) services_.dialogs.warning(fromCp1252(problem));
  if (!problems.empty()) return;
  {
    // The change applies and the start list is rebuilt from the changed working copy before the
    // cursor is restored.
    BusyCursor busy(this);
    applyPanelChange(TempPromRelList_, PromRelStage_, edited(), PromRelPartner_, panel);
    returnToStart();
  }
}

// The panel's values are dropped; the working copy stays as it was.
void RelationshipsScreen::SubButton2_Click() { returnToStart(); }

// Cancel leaves without writing TempPromRelList_ into the model; the next openFrom starts again
// from the model.
void RelationshipsScreen::Label17_Click() {
  if (PromRelStage_ != PromRelStage::Start) return;
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("No changes will be made.\r\n\r\nContinue?")) != Answer::Yes)
    return;
  leave();
}

// On failure the error log shows over this screen and the editor stays at Start with its working
// copy. sectionConfirmed and the leave callback are each skipped when unset.
void RelationshipsScreen::Label34_Click() {
  if (PromRelStage_ != PromRelStage::Start) return;
  const PromRelConfirmResult result =
      confirmRelationships(TempPromRelList_, edited(), session_.checks.FedErrors, session_.model);
  if (!result.committed) {
    errorLog_.setReport(result.errorReport);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog_.showOver(this);
    return;
  }
  if (sectionConfirmed) sectionConfirmed(result.label);
  leave();
}

void RelationshipsScreen::leave() {
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor
