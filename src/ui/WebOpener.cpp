/*
 * Opens addresses through the WebOpener interface, and tests can supply their own opener. Any
 * address that is not a valid http or https one, or that the opener fails to open, gets the same
 * warning.
 */
#include "ui/WebOpener.h"

#include <QDesktopServices>

#include "ui/Dialogs.h"

namespace editor {

bool DesktopWebOpener::openUrl(const QUrl& address) { return QDesktopServices::openUrl(address); }

void OpenWebAddress(WebOpener& opener, Dialogs& dialogs, const QUrl& address) {
  const QString scheme = address.scheme();
  const bool web = address.isValid() && (scheme == u"https" || scheme == u"http");
  // The opener is never called for any other scheme, and a false from it falls through to the
  // warning.
  if (web && opener.openUrl(address)) return;
  dialogs.warning(QStringLiteral("The web page could not be opened:\n\n") +
                  address.toDisplayString());
}

}  // namespace editor
