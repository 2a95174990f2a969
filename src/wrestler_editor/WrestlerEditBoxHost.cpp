/*
 * Lays the edit box over the wrestler editor screen and takes it off again. The constructor makes
 * the box and fixes which screen controls the frame disables and which it hides. It also routes
 * the screen's openEditBox requests, and the box's confirmed and closed callbacks, into this
 * object. Opening reads the screen's state before freezing the screen. Closing puts the promotion
 * choice back if a custom-initials box was cancelled, brings the controls back, and shows stored
 * values on the screen.
 */
#include "wrestler_editor/WrestlerEditBoxHost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/session.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/TextConvert.h"
#include "ui/WebAddresses.h"
#include "wrestler_editor/WrestlerEditBox.h"
#include "wrestler_editor/WrestlerEditorScreen.h"

namespace editor {

namespace {

// The screen's plain headings the frame hides: "Long:", "AKA:", the Draw and
// Condition headings and those of the hidden value labels.
const char* const kHiddenHeadings[] = {"Label1",       "Label5",      "Label24",   "Label31",
                                       "Label53",      "Label35",     "Label40",   "Label43",
                                       "Label47",      "Label51",     "DOBHeader", "WeightHeader",
                                       "HeightHeader", "DebutHeader"};

// Collects the labels named in kHiddenHeadings that are direct children of the screen. A name with
// no such label is skipped, so headings the screen leaves unnamed are never hidden.
std::vector<QWidget*> headings(QWidget& screen) {
  std::vector<QWidget*> found;
  for (const char* name : kHiddenHeadings)
    if (auto* w = screen.findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
      found.push_back(w);
  return found;
}

}  // namespace

// The host is parented to the screen, so Qt deletes it with the screen; the box is a child of the
// screen too.
WrestlerEditBoxHost::WrestlerEditBoxHost(WrestlerEditorScreen& screen, Session& session,
                                         Services& services)
    : QObject(&screen), screen_(screen), session_(session) {
  box = new WrestlerEditBox(&screen, session.model, services, web::kWrestlingDatabaseName);
  WrestlerEditorScreen& s = screen;
  disabled_ = {s.FaceLabel,    s.MaleLabel,     s.LightLabel,    s.LowerLabel,  s.MidLabel,
               s.Brand1,       s.BaseUSA,       s.BaseUK,        s.IndieYes,    s.CompareLabel,
               s.RingStyle,    s.Valet,         s.TagTeam,       s.Stable,      s.ContractExpires,
               s.Retire,       s.Finisher,      s.LongNameTxt,   s.NormalNameTxt, s.ShortNameTxt,
               s.DescText,     s.AbilityTxt,    s.HardcoreTxt,   s.CharismaTxt, s.MicSkillsTxt,
               s.MoraleTxt};
  hidden_ = {s.ProfilePic,  s.PromotionCombo, s.HeelLabel,    s.FemaleLabel, s.HeavyLabel,
             s.UpperLabel,  s.NWLabel,        s.Brand2,       s.AllBrands,   s.BaseJapan,
             s.BaseOther,   s.IndieNo,        s.DrawTxt,      s.ConditionTxt, s.OtherProms,
             s.DivName,     s.InjuryStatus,   s.RndButton,    s.Label32,     s.Label8,
             s.Label29,     s.Label34,        s.Label7,       s.DescText,    s.Label6,
             s.BornText,    s.infoi2,         s.LongNameTxt,  s.NormalNameTxt, s.ShortNameTxt,
             s.AbilityTxt,  s.HardcoreTxt,    s.CharismaTxt,  s.MicSkillsTxt, s.MoraleTxt,
             s.AKAText,     s.infoi,          s.Shape1,      s.Shape3,      s.Label4,       s.DOBLabel,    s.WeightLabel,
             s.HeightLabel, s.DebutLabel};
  for (QWidget* heading : headings(screen)) hidden_.push_back(heading);

  // A caption that editBoxKindOf does not recognise opens nothing.
  screen.openEditBox = [this](const QString& caption) {
    if (const std::optional<EditBoxKind> kind = editBoxKindOf(toCp1252(caption)))
      OpenEditBox(*kind);
  };
  // currentTextChanged also fires for programmatic changes, including the empty text while the
  // combo is cleared. Empty text and the Other entry are skipped, so lastContract_ keeps the last
  // real promotion.
  connect(screen.PromotionCombo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!text.isEmpty() && text != QLatin1String(kEditorOtherPromotion))
      lastContract_ = toCp1252(text);
  });
  // Only the latest confirmed values are kept; boxClosed decides whether they reach the screen.
  box->confirmed = [this](EditBoxKind, const EditedWrestler& e) { confirmed_ = e; };
  box->closed = [this](EditBoxKind kind, bool stored) { boxClosed(kind, stored); };
}

void WrestlerEditBoxHost::OpenEditBox(EditBoxKind kind) {
  // Read before the frame: the state counts what is shown, not what it hides.
  const EditedWrestler state = screen_.readState();
  // A refused kind leaves the screen untouched, with nothing disabled or hidden.
  if (!box->mayOpen(kind, state)) return;
  box->rememberFocus();
  for (QWidget* w : disabled_) w->setEnabled(false);
  for (QWidget* w : hidden_) w->hide();
  box->open(kind, state);
}

void WrestlerEditBoxHost::CloseEditBox() {
  box->hideBox();
  const bool freeAgent =
      toCp1252(screen_.PromotionCombo->currentText()) == kEditorFreeAgent;
  const bool brands = !screen_.Brand1->isHidden();
  for (QWidget* w : disabled_) w->setEnabled(true);
  // Lower, Mid, IndieYes and Brand1 are only disabled by the frame, so their own visibility still
  // shows which rows the wrestler has. Free agents get no Upper, N/W or No Indies, and Brand2 and
  // All follow Brand1.
  for (QWidget* w : hidden_) {
    if (w == screen_.UpperLabel || w == screen_.NWLabel || w == screen_.IndieNo)
      w->setVisible(!freeAgent);
    else if (w == screen_.Brand2 || w == screen_.AllBrands)
      w->setVisible(brands);
    else
      w->show();
  }
}

void WrestlerEditBoxHost::boxClosed(EditBoxKind kind, bool stored) {
  // "Other..." is never left chosen: the earlier choice comes back, its action
  // with it, before the screen shows again by what the choice reads.
  if (kind == EditBoxKind::CustomPromotionInitials && !stored)
    setChoiceText(screen_.PromotionCombo, fromCp1252(lastContract_));
  // Runs after the combo is restored so that CloseEditBox decides free agent or contracted rows
  // from the restored choice.
  CloseEditBox();
  if (kind == EditBoxKind::CustomPromotionInitials && stored) {
    // A division names a slot of one promotion; custom initials have none.
    confirmed_.DivStat.clear();
    confirmed_.DivName = "None";
    // The roster selector is rebuilt for the new promotion only when the screen has that callback
    // set.
    if (screen_.rebuildRosterSelector) screen_.rebuildRosterSelector(confirmed_.PromotionComboChoice);
  }
  // A cancel leaves the screen as it was; only a stored box's values replace the screen's state.
  if (stored) screen_.showState(confirmed_);
}

}  // namespace editor
