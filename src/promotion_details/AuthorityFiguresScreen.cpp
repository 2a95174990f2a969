/*
 * Edits the open promotion's four authority figures, two per brand, each a figure picked from a
 * list plus a job title. openFrom reads the fed file, asks the rules for the offer and the stored
 * figures, fills every slot, and shows slots 3 and 4 and the brand headers only for a split
 * promotion. Confirm passes shown() with the fed file and FedErrors to confirmAuthorityFigures; a
 * failure shows its report in the error log and keeps the screen, a success reports the section
 * label and leaves. names_ follows the user's picks, titles_ every change of a title box, both in
 * Windows-1252.
 */
#include "promotion_details/AuthorityFiguresScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/Dialogs.h"
#include "ui/EditorFont.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/ScreenParts.h"
#include "ui/Services.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"

namespace editor {

namespace {

constexpr double kCaptionPoints = 14.25;
constexpr double kBoxPoints = 14.25;
constexpr double kButtonPoints = 18;
// The most characters the title boxes take, applied through setTypingLimit.
constexpr int kTitleLimit = 30;
constexpr VbColour kBrandYellow = 0x0000FFFF;

// Right-aligned so each caption ends beside its box.
QLabel* rowCaption(QWidget* parent, const QString& name, const char* caption) {
  QLabel* label = makeLabel(parent, name, QString::fromLatin1(caption));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setForeColour(label, White);
  setEditorFont(label, kCaptionPoints);
  return label;
}

// Shared by the combo boxes and the title boxes so both get the same colours and font.
template <class Control>
Control* navyBox(QWidget* parent, const QString& name) {
  auto* control = new Control(parent);
  control->setObjectName(name);
  setBackColour(control, Navy);
  setForeColour(control, White);
  setEditorFont(control, kBoxPoints);
  return control;
}

}  // namespace

AuthorityFiguresScreen::AuthorityFiguresScreen(Session& session, Services& services, MainWindow& window,
                                               ErrorLogWindow& errorLog, QWidget* parent)
    : QWidget(parent), session_(session), services_(services), window_(window), errorLog_(errorLog) {
  // The controls exist before the window registers the screen.
  buildControls();
  window_.addScreen(this);
}

void AuthorityFiguresScreen::buildControls() {
  setUpScreen(this, "AuthorityFiguresScreen");
  label1 = makeScreenHeading(this, "label1", QStringLiteral("Authority Figures"));

  // Twips; each row sits 600 below its header plus 1500 per row, with the title 600 lower, so
  // brand 2, row 2 has its combo at 6780 and its title at 7380.
  constexpr int kGroupTop[] = {1080, 4680};
  for (int brand = 0; brand < 2; ++brand) {
    QLabel* header = makeLabel(this, QStringLiteral("BrandHeader%1").arg(brand + 1));
    header->setAlignment(Qt::AlignCenter);
    setForeColour(header, kBrandYellow);
    setEditorFont(header, kButtonPoints);
    placeTwips(header, 765, kGroupTop[brand], 13455, 450);
    (brand == 0 ? BrandHeader1 : BrandHeader2) = header;
    for (int row = 0; row < 2; ++row) {
      // Slots 0 and 1 belong to brand 1, slots 2 and 3 to brand 2.
      const int slot = brand * 2 + row;
      const int top = kGroupTop[brand] + 600 + row * 1500;
      figureCaptions[slot] = rowCaption(this, QStringLiteral("FigureCaption%1").arg(slot + 1),
                                        row == 0 ? "Authority Figure #1:" : "Authority Figure #2:");
      placeTwips(figureCaptions[slot], 600, top, 4200, 450);
      auto* combo = navyBox<QComboBox>(this, QStringLiteral("AuthFig%1Combo").arg(slot + 1));
      combo->setEditable(false);  // it only picks
      placeTwips(combo, 5000, top, 7000, 450);
      // Only this path updates names_ from the combo; openFrom sets names_ directly.
      onUserChoice(combo, [this, slot] { figureChosen(slot); });
      AuthFigCombo[slot] = combo;

      titleCaptions[slot] = rowCaption(this, QStringLiteral("TitleCaption%1").arg(slot + 1), "Job Title:");
      placeTwips(titleCaptions[slot], 600, top + 600, 4200, 450);
      auto* title = navyBox<QLineEdit>(this, QStringLiteral("AuthFig%1Title").arg(slot + 1));
      setTypingLimit(title, kTitleLimit);
      placeTwips(title, 5000, top + 600, 7000, 450);
      // Typed or set by the opening: the title text follows the box.
      connect(title, &QLineEdit::textChanged, this,
              [this, slot](const QString& text) { titles_[slot] = toCp1252(text); });
      AuthFigTitle[slot] = title;
    }
  }

  CancelButton = makeNavyButton(this, "CancelButton", "Cancel", kButtonPoints);
  placeTwips(CancelButton, 765, 10200, 5655, 495);
  ConfirmButton = makeNavyButton(this, "ConfirmButton", "Confirm", kButtonPoints);
  placeTwips(ConfirmButton, 8565, 10200, 5655, 495);
  connect(CancelButton, &LabelButton::clicked, this, &AuthorityFiguresScreen::CancelButton_Click);
  connect(ConfirmButton, &LabelButton::clicked, this, &AuthorityFiguresScreen::ConfirmButton_Click);
}

void AuthorityFiguresScreen::figureChosen(int slot) {
  const QString entry = AuthFigCombo[slot]->currentText();
  // The no-figure entry becomes an empty name.
  names_[slot] = entry == QLatin1String(kNoFigure) ? std::string() : toCp1252(entry);
}

AuthorityFigures AuthorityFiguresScreen::shown() const {
  AuthorityFigures s;
  for (int slot = 0; slot < kAuthorityFigureSlots; ++slot) {
    const QString entry = AuthFigCombo[slot]->currentText();
    // A combo with no current item, as the unused slots are left, also yields an empty name.
    if (AuthFigCombo[slot]->currentIndex() >= 0 && entry != QLatin1String(kNoFigure))
      s.names[slot] = toCp1252(entry);
    // Titles are read even from hidden slots.
    s.titles[slot] = toCp1252(AuthFigTitle[slot]->text());
  }
  return s;
}

void AuthorityFiguresScreen::openFrom(QWidget* caller) {
  const Lines& fedfile = session_.model.openPromotion.fedfile;
  const bool split = authorityFiguresSplit(fedfile);
  const AuthorityFigureOffer offer =
      authorityFigureOffer(session_.model.roster, session_.model.openPromotion.PromEditing, split);
  const AuthorityFigures stored = openAuthorityFigures(fedfile, offer, split);
  for (int slot = 0; slot < kAuthorityFigureSlots; ++slot) {
    names_[slot] = stored.names[slot];
    titles_[slot] = stored.titles[slot];
    QComboBox* combo = AuthFigCombo[slot];
    combo->clear();
    for (const std::string& entry : offer.forSlot(slot)) combo->addItem(fromCp1252(entry));
    // An unsplit promotion uses only the first two slots.
    const bool used = split || slot < 2;
    if (used) {
      // An empty stored name selects the no-figure entry; a name missing from this slot's offer
      // makes findText return -1, leaving the combo blank.
      const std::string& choice = stored.names[slot].empty() ? std::string(kNoFigure) : stored.names[slot];
      combo->setCurrentIndex(combo->findText(fromCp1252(choice), Qt::MatchExactly));
    } else {
      // Unused slots are left blank so shown() reports no name for them.
      combo->setCurrentIndex(-1);
    }
    // Setting the text fires textChanged when the text differs, which also refreshes titles_.
    AuthFigTitle[slot]->setText(fromCp1252(stored.titles[slot]));
    for (QWidget* w : {static_cast<QWidget*>(figureCaptions[slot]), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(titleCaptions[slot]), static_cast<QWidget*>(AuthFigTitle[slot])})
      w->setVisible(used);
  }
  BrandHeader1->setText(fromCp1252("Brand 1 - " + fedLine(fedfile, fed_line::FedBrand1Name)));
  BrandHeader2->setText(fromCp1252("Brand 2 - " + fedLine(fedfile, fed_line::FedBrand2Name)));
  // The brand headers appear only when the figures are split by brand.
  BrandHeader1->setVisible(split);
  BrandHeader2->setVisible(split);
  window_.SwitchScreen(caller, this);
  AuthFigCombo[0]->setFocus();
}

// Reads the boxes through shown(), not names_ and titles_.
void AuthorityFiguresScreen::ConfirmButton_Click() {
  const AuthorityFigures edited = shown();
  const AuthorityFiguresConfirm result = confirmAuthorityFigures(
      edited, session_.model.openPromotion.fedfile, session_.checks.FedErrors);
  // On failure the screen stays open with the report over it and nothing is left.
  if (!result.committed) {
    errorLog_.setReport(result.errorReport);
    errorLog_.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog_.showOver(this);
    return;
  }
  // The callbacks are optional; an unset one is skipped.
  if (sectionConfirmed) sectionConfirmed(result.label);
  leave();
}

void AuthorityFiguresScreen::CancelButton_Click() {
  // Only an explicit Yes leaves; the promotion is untouched since edits live only in this screen.
  if (services_.dialogs.askYesNo(QuestionKind::Destructive,
                                 QStringLiteral("No changes will be made.\r\n\r\nContinue?")) != Answer::Yes)
    return;
  leave();
}

void AuthorityFiguresScreen::leave() {
  // Does nothing when no return callback is set.
  if (returnToPromotionOverview) returnToPromotionOverview(this);
}

}  // namespace editor
