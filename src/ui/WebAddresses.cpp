/*
 * Builds every https address the editor opens. address() sets scheme, host and path and
 * percent-encodes each query value whole. The named helpers add the fixed host and path for each
 * use. Titles and names are percent-encoded before they go into a path or query.
 */
#include "ui/WebAddresses.h"

#include <QUrlQuery>

namespace editor::web {

QUrl address(const char* host, const QString& path,
             const std::vector<std::pair<QString, QString>>& query) {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(QString::fromLatin1(host));
  url.setPath(path, QUrl::TolerantMode);
  // An empty list leaves the address with no "?" at all.
  if (!query.empty()) {
    QUrlQuery items;
    for (const auto& [key, value] : query) {
      // Encoded here, "+", "&", "=" and "#" included; QUrlQuery keeps the escapes.
      items.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    url.setQuery(items);
  }
  return url;
}

QUrl encyclopediaSearch(const QString& text) {
  return address(kEncyclopediaHost, QStringLiteral("/w/index.php"),
                 {{QStringLiteral("search"), text}});
}

QUrl tvViewershipReference() { return encyclopediaArticle(QStringLiteral("Nielsen ratings")); }

QUrl encyclopediaArticle(const QString& title) {
  // Spaces become underscores before encoding, so "A B" becomes "A_B" and not "A%20B".
  QString name = title;
  name.replace(u' ', u'_');
  // The title is one path segment: a "/" or "?" in it stays part of the name.
  return address(kEncyclopediaHost,
                 QStringLiteral("/wiki/") + QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

QUrl encyclopediaListArticle(const QString& name) {
  QString text = name;
  // Turning "%27" back into "'" first means the encoding below yields one "%27", not "%2527".
  text.replace(QStringLiteral("%27"), QStringLiteral("'"));
  return address(kEncyclopediaHost, QStringLiteral("/wiki/List_of_") +
                                        QString::fromLatin1(QUrl::toPercentEncoding(text)));
}

QUrl wrestlingDatabaseSearch(const QString& name) {
  QByteArray value = QUrl::toPercentEncoding(name);
  // A name such as "Big Ace" becomes "Big+Ace"; any "+" typed in the name was already encoded as
  // "%2B", so it stays apart from the blanks.
  value.replace("%20", "+");
  QUrl url = address(kWrestlingDatabaseHost, QStringLiteral("/"));
  // The query is set whole in StrictMode because its value is already encoded and must not be
  // escaped again.
  url.setQuery(QStringLiteral("id=666&search=") + QString::fromLatin1(value), QUrl::StrictMode);
  return url;
}

QUrl fileHost1Home() { return address(kFileHost1, QStringLiteral("/")); }
QUrl fileHost2Home() { return address(kFileHost2, QStringLiteral("/")); }
QUrl forumHome() { return address(kForumHost, QStringLiteral("/")); }

}  // namespace editor::web
