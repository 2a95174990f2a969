#include "common/paths.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && toLower(a) == toLower(b);
}
}  // namespace

fs::path diskName(std::string_view text) { return fs::path(cp1252ToUtf8(text)); }

std::optional<std::string> nameText(const fs::path& entry) {
  return utf8ToCp1252Exact(entry.filename().native());
}

std::string shownName(const fs::path& entry) {
  return utf8ToCp1252(entry.filename().native());
}

std::string shownPath(const fs::path& path, const fs::path& base) {
  const fs::path rel = path.lexically_relative(base);
  if (rel.empty() || *rel.begin() == "..") return shownName(path);
  std::string out;
  for (const fs::path& part : rel) {
    if (part.empty() || part == ".") continue;
    if (!out.empty()) out += '\\';
    out += utf8ToCp1252(part.native());
  }
  return out.empty() ? shownName(path) : out;
}

bool isLink(const fs::path& entry) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(entry, ec));
}

// Start-up accepts these folders in any letter case, so every later path must
// find them the same way; the exact name stands when there is none yet.
fs::path dataPacksDir(const fs::path& gameFolder) {
  return entryNoCase(gameFolder, kDataPacksFolder);
}

fs::path packDir(const fs::path& gameFolder, const std::string& packName) {
  return dataPacksDir(gameFolder) / diskName(packName);
}

fs::path defaultMainDataPath(const fs::path& gameFolder) {
  const fs::path data = entryNoCase(gameFolder, kDataFolder);
  return entryNoCase(data, "maindata.qz1");
}

bool isBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::optional<fs::path> findNoCase(const fs::path& dir, std::string_view name) {
  if (!isBareName(name)) return std::nullopt;
  std::error_code ec;
  fs::path exact = dir / diskName(name);
  if (fs::exists(exact, ec)) return exact;
  const std::string lowered = toLower(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const auto text = nameText(it->path());
    if (text && text->size() == lowered.size() && toLower(*text) == lowered) return it->path();
  }
  return std::nullopt;
}

fs::path entryNoCase(const fs::path& dir, std::string_view name) {
  return findNoCase(dir, name).value_or(dir / diskName(name));
}

std::vector<std::string> listFilesWithExtension(const fs::path& dir, std::string_view extension,
                                                std::vector<std::string>* unheld) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (it->is_symlink(fec) || !it->is_regular_file(fec)) continue;
    const std::string shown = shownName(it->path());
    if (shown.size() < extension.size() ||
        !equalNoCase(std::string_view(shown).substr(shown.size() - extension.size()), extension))
      continue;
    if (auto text = nameText(it->path()))
      names.push_back(std::move(*text));
    else if (unheld)
      unheld->push_back(shown);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// A file-system pattern knows only "*" and "?": every other character of it
// stands for itself in the wildcard matcher.
std::string lowerFilePattern(std::string_view pattern) {
  std::string out;
  for (char c : pattern) {
    if (c == '#' || c == '[')
      out += std::string("[") + c + "]";
    else
      out += c;
  }
  return toLower(out);
}
}  // namespace

std::vector<std::string> File1(const fs::path& dir, std::string_view patterns) {
  std::vector<std::string> lowered;
  for (const std::string& p : split(patterns, ';'))
    if (!p.empty()) lowered.push_back(lowerFilePattern(p));
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
    const std::string disk = it->path().filename().string();
    const std::string name = utf8ToCp1252(disk);
    if (cp1252ToUtf8(name) != disk) continue;  // not a Windows-1252 name
    const std::string lower = toLower(name);
    if (std::any_of(lowered.begin(), lowered.end(),
                    [&](const std::string& p) { return wildcardMatch(lower, p); }))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());  // names equal but for case: one order on every run
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  return names;
}

std::string shownFolderPath(const fs::path& dir, bool endWithSeparator) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(dir, ec);
  std::string shown = utf8ToCp1252((ec ? dir : absolute).string());
  const char separator = static_cast<char>(fs::path::preferred_separator);
  if (endWithSeparator && (shown.empty() || shown.back() != separator)) shown += separator;
  return shown;
}

std::vector<ListedName> listSubfolders(const fs::path& dir) {
  std::vector<ListedName> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code dec;
    if (it->is_symlink(dec) || !it->is_directory(dec)) continue;
    fs::path name = it->path().filename();
    if (name.native().rfind('.', 0) == 0) continue;
    auto text = nameText(name);
    names.push_back({std::move(name), std::move(text)});
  }
  return names;
}

bool isInside(const fs::path& inner, const fs::path& outer) {
  std::error_code ec1, ec2;
  const fs::path a = fs::weakly_canonical(inner, ec1);
  const fs::path b = fs::weakly_canonical(outer, ec2);
  if (ec1 || ec2) return false;
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // trailing separator
    if (ai == a.end() || *ai != *bi) return false;
  }
  return true;
}

bool pictureExists(const std::filesystem::path& dir, std::string_view name) {
  const auto found = findNoCase(dir, name);
  std::error_code ec;
  return found && std::filesystem::is_regular_file(*found, ec);
}

}  // namespace editor
