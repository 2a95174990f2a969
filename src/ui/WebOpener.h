#pragma once
#include <QUrl>

namespace editor {

class Dialogs;

// Opens a web address in the default browser. Never a shell or a command line.
class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // False when the system could not hand the address to a browser.
  virtual bool openUrl(const QUrl& address) = 0;
};

class DesktopWebOpener : public WebOpener {
 public:
  bool openUrl(const QUrl& address) override;
};

// Opens a web address; only http and https are opened. A failure shows a
// message and the program goes on.
void OpenWebAddress(WebOpener& opener, Dialogs& dialogs, const QUrl& address);

}  // namespace editor
