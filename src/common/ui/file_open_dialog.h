#pragma once
// The file-open dialog of the Qt adapter.
//
// It lists one folder from the file system itself, so that every name the folder holds is offered, whatever
// its bytes (a name that is not valid UTF-8 is shown through `path_to_qt` and given back with its very
// bytes). The list holds "..", the sub-folders (not hidden; a double click opens one) and the regular,
// non-hidden files that match the chosen filter; a filter's patterns ("*.edi") are matched without regard to
// case. A name box proposes a name and takes a typed one (a bare name in the folder shown, or a full path).
// OK, Enter or a double click on a file gives back the full path of an existing file; a name that names
// nothing there keeps the dialog open and says so. Cancel gives nothing back.

#include "common/dialogs.h"

#include <QDialog>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace volpe {

class FileOpenDialog : public QDialog {
    Q_OBJECT
public:
    FileOpenDialog(const FileOpenBox& box, QWidget* parent = nullptr);

    // The chosen file's full path (bytes as the file system holds them), once the dialog was accepted.
    const std::optional<std::string>& chosen() const { return chosen_; }
    // The folder listed.
    const std::filesystem::path& folder() const { return folder_; }

    // The filters of a "Desc|*.edi|All|*.*" text: each description with its patterns.
    struct Filter {
        QString description;
        std::vector<std::string> patterns;
    };
    static std::vector<Filter> parse_filter(std::string_view filter);
    // True when the name matches one of the patterns ("*" and "?" wildcards, ASCII letters without regard
    // to case); no patterns match every name.
    static bool matches(std::string_view name, const std::vector<std::string>& patterns);

    void accept() override;

private:
    void open_folder(const std::filesystem::path& folder);
    void list_folder();
    void item_chosen(QListWidgetItem* item);
    void item_selected(QListWidgetItem* item);
    // The path the name box names: the bytes of the listed entry it shows, else its text as a path.
    std::filesystem::path typed_path() const;

    std::vector<Filter> filters_;
    std::filesystem::path folder_;
    std::optional<std::string> chosen_;
    QLabel* folder_label_;
    QListWidget* list_;
    QLineEdit* name_;
    QComboBox* filter_;
    QLabel* warning_;
};

} // namespace volpe
