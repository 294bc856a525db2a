#pragma once
// Qt lists over the file system that stand in for the drive, folder and file list boxes of the preparation
// windows. They fill themselves synchronously from the disk, so what they show is what the passes read.
//
// DirListBox: the chosen folder's ancestors (from the root down, each indented one step more) followed by its
// sub-folders, sorted by name without regard to case. A double click (or Enter) on an entry opens that
// folder; setting the path from code does the same. Every change of path emits `pathChanged` at once, before
// the setter returns.
//
// FileListBox: the ordinary, non-hidden files of one folder whose names end with its extension (without
// regard to case), sorted by name without regard to case (a file list box's order, which decides the order in
// which a pass works on them); `names()` are the entries as last listed, the files a pass works on.
//
// DriveListBox: the drives (file-system roots) the machine offers.

#include <QComboBox>
#include <QListWidget>

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    const std::filesystem::path& path() const { return path_; }
    void setPath(const std::filesystem::path& folder);

signals:
    void pathChanged();

private:
    void open_item(QListWidgetItem* item);

    std::filesystem::path path_;
};

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    // `extension` as ".edi".
    explicit FileListBox(std::string extension, QWidget* parent = nullptr);

    const std::filesystem::path& path() const { return path_; }
    // Points the list at `folder` and lists it.
    void setPath(const std::filesystem::path& folder);
    void refresh();
    const std::vector<std::string>& names() const { return names_; }

private:
    std::string extension_;
    std::filesystem::path path_;
    std::vector<std::string> names_;
};

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);
    std::filesystem::path drive() const;
};

} // namespace volpe
