/*
 * Fills Qt lists from the file system. `DirListBox::setPath` normalises the folder, lists its
 * chain of ancestors from the root down with growing indentation, then lists its visible
 * sub-folders one step deeper. Each entry keeps its path's bytes under `kPathRole`. Activating an
 * entry calls `setPath` with those bytes, and every `setPath` ends by emitting `pathChanged`.
 * `FileListBox::refresh` rebuilds the rows and `names_` together from `list_files`, so the two
 * stay in step. `DriveListBox` fills itself once, at construction, from `QDir::drives`.
 */
#include "folder_lists.h"

#include "common/fs_util.h"
#include "common/text.h"
#include "common/ui/qt_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// A root such as "/" has an empty file name, so its whole path is shown instead of a blank entry.
QString display_name(const fs::path& p) {
    const std::string name = p.filename().string();
    return path_to_qt(name.empty() ? p.string() : name);
}

// Each entry keeps its folder's path as the bytes the file system gave, whatever their encoding.
constexpr int kPathRole = Qt::UserRole;

} // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, &DirListBox::open_item);
}

void DirListBox::open_item(QListWidgetItem* item) {
    if (item)
        setPath(fs::path(item->data(kPathRole).toByteArray().toStdString()));
}

void DirListBox::setPath(const fs::path& folder) {
    // `lexically_normal` keeps a trailing separator ("a/b/" stays "a/b/", with an empty file
    // name), so the next step trims it to "a/b". A bare root has no relative path and is left as
    // it is.
    path_ = folder.lexically_normal();
    if (path_.has_relative_path() && !path_.has_filename())
        path_ = path_.parent_path();
    clear();
    std::vector<fs::path> chain;
    // This builds the chain from the folder itself up to the top. It stops where `parent_path`
    // returns the same path (a root) or an empty path. Example: "/a/b" gives "/a/b", "/a", "/",
    // reversed to root-first.
    for (fs::path p = path_;; p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.parent_path() || p.empty())
            break;
    }
    std::reverse(chain.begin(), chain.end());
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const auto& p : chain) {
        // The indentation is two spaces per level: the root has none, its child has two, and so
        // on.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + display_name(p), this);
        item->setData(kPathRole, QByteArray::fromStdString(p.string()));
        current = item;
        ++depth;
    }
    std::vector<fs::path> subfolders;
    std::error_code ec;
    // An error opening or advancing the folder silently ends the listing; the ancestor entries are
    // still shown.
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        const std::string name = it->path().filename().string();
        // An entry whose type check fails is skipped, not treated as an error.
        if (it->is_directory(e2) && !is_hidden_name(name))
            subfolders.push_back(it->path());
    }
    std::sort(subfolders.begin(), subfolders.end(), [](const fs::path& a, const fs::path& b) {
        return less_ci(a.filename().string(), b.filename().string());
    });
    for (const auto& p : subfolders) {
        // `depth` now equals the chain length, so the sub-folders sit one step deeper than the
        // folder itself.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + display_name(p), this);
        item->setData(kPathRole, QByteArray::fromStdString(p.string()));
    }
    // `current` is the last chain entry, the folder itself, so the selection marks where the
    // listing stands.
    setCurrentItem(current);
    emit pathChanged();
}

FileListBox::FileListBox(std::string extension, QWidget* parent)
    : QListWidget(parent), extension_(std::move(extension)) {}

void FileListBox::setPath(const fs::path& folder) {
    path_ = folder;
    refresh();
}

void FileListBox::refresh() {
    clear();
    names_.clear();
    // `names_` receives the raw file names while the rows show their Qt form, so the rows and
    // `names_` share indices.
    for (const auto& file : list_files(path_, extension_)) {
        names_.push_back(file.filename().string());
        addItem(path_to_qt(names_.back()));
    }
}

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    // The text shown uses native separators; the item data keeps Qt's form, which `drive()`
    // converts back.
    for (const QFileInfo& drive : QDir::drives())
        addItem(QDir::toNativeSeparators(drive.absolutePath()), drive.absolutePath());
}

fs::path DriveListBox::drive() const {
    return fs::path(path_from_qt(currentData().toString()));
}

} // namespace volpe
