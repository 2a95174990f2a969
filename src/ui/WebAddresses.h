#pragma once
#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

namespace editor::web {

// Every web address the editor opens is built here, from these hosts.
inline constexpr const char* kEncyclopediaHost = "en.wikipedia.org";
// Where packs are shared: two file-hosting sites and the game's forum.
inline constexpr const char* kFileHost1 = "www.mediafire.com";
inline constexpr const char* kFileHost2 = "www.dropbox.com";
// The game's community has no public address yet; .example never resolves.
inline constexpr const char* kForumHost = "forum.quazmire-tollvane.example";

// The online wrestling database searched from the promotion overview, and the
// caption of the button that searches it.
inline constexpr const char* kWrestlingDatabaseHost = "www.ringside-archive.example";
inline constexpr const char* kWrestlingDatabaseButton = "Ringside Archive Profile";
// Its name as the championships screen's champion search link shows it.
inline constexpr const char* kWrestlingDatabaseName = "Ringside Archive";

// An https address; each query value is percent-encoded whole, so user text
// can never add a parameter or change the path.
QUrl address(const char* host, const QString& path,
             const std::vector<std::pair<QString, QString>>& query = {});

// The encyclopedia's search (it goes straight to an article whose title matches)
// and one of its articles by title.
QUrl encyclopediaSearch(const QString& text);
QUrl encyclopediaArticle(const QString& title);
// The encyclopedia's list article "/wiki/List_of_" and a name that may already
// hold "%27" for an apostrophe (never encoded twice).
QUrl encyclopediaListArticle(const QString& name);

// The database's search for a name: "/?id=666&search=" and the name, blanks as
// "+" and every other character that could change the address percent-encoded.
QUrl wrestlingDatabaseSearch(const QString& name);

// The reference page of recent TV viewership figures (weekly shows editor).
QUrl tvViewershipReference();

// Home pages of the file hosts and the forum.
QUrl fileHost1Home();
QUrl fileHost2Home();
QUrl forumHome();

}  // namespace editor::web
