/*
 * Builds the captions of the championships screen's two reference links and opens their addresses.
 * Each opener turns an empty lookup into a warning dialog, and otherwise hands the built address
 * to OpenWebAddress while the label shows the wait cursor.
 */
#include "championships/TitleReferenceLinks.h"

#include <QWidget>

#include "common/message.h"
#include "ui/Services.h"
#include "ui/WebAddresses.h"

namespace editor {

namespace {

void warn(Services& services, const char* text) {
  services.dialogs.message(DialogIcon::Warning, QString::fromLatin1(text),
                           QString::fromLatin1(kProgramTitle));
}

// The label may be null. When there is one, it shows the wait cursor only for the OpenWebAddress
// call and then the pointing hand again, whatever that call did.
void open(Services& services, QWidget* label, const QUrl& address) {
  if (label) label->setCursor(Qt::WaitCursor);
  OpenWebAddress(services.web, services.dialogs, address);
  if (label) label->setCursor(Qt::PointingHandCursor);
}

}  // namespace

QString championSearchCaption() {
  return QStringLiteral("Count Them on ") + QString::fromLatin1(web::kWrestlingDatabaseName);
}

QString championSearchTooltip() {
  return QStringLiteral("Click here to open the ") + QString::fromLatin1(web::kWrestlingDatabaseName) +
         QStringLiteral(" profile of the current champion(s), where all their defences can be "
                        "viewed under 'Matches'");
}

void openTitleArticle(Services& services, QWidget* label, const QString& typedTitleName) {
  if (typedTitleName.isEmpty()) {
    warn(services, kNoTitleNameWarning);
    if (label) label->setCursor(Qt::PointingHandCursor);
    return;
  }
  open(services, label, web::encyclopediaArticle(typedTitleName));
}

void openChampionSearch(Services& services, QWidget* label, const QString& champion) {
  // An empty choice and the "- Vacant -" placeholder both leave nobody to look up. The cursor is
  // reset here because open() never runs on this path.
  if (champion.isEmpty() || champion == u"- Vacant -") {
    warn(services, kNoChampionWarning);
    if (label) label->setCursor(Qt::PointingHandCursor);
    return;
  }
  open(services, label, web::wrestlingDatabaseSearch(champion));
}

}  // namespace editor
