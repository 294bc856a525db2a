/*
 * Implements a folder browser whose list entries keep each name's raw bytes and its entry kind in
 * item data roles, so choosing an entry never rebuilds the name from its displayed text. The
 * constructor builds the widgets, finds the starting folder and calls open_folder. open_folder
 * normalises folder_ and calls list_folder, which rebuilds the list under the current filter.
 * Double clicks go to item_chosen, selection changes to item_selected, and OK or Enter to accept.
 * accept resolves the name box through typed_path, then opens a folder, shows a warning, or stores
 * chosen_ and closes the dialog.
 */
#include "file_open_dialog.h"

#include "common/fs_util.h"
#include "common/text.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/qt_paths.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

namespace {

// What a list entry stands for; the entry's name bytes are kept beside it.
enum class Voce { Superiore, Cartella, File };
// Two custom roles: nuova_voce sets the name bytes and the Voce kind, and nome_di and voce_di read
// them back.
constexpr int kRuoloNome = Qt::UserRole;
constexpr int kRuoloVoce = Qt::UserRole + 1;

Voce voce_di(const QListWidgetItem* item) {
    return static_cast<Voce>(item->data(kRuoloVoce).toInt());
}

std::string nome_di(const QListWidgetItem* item) {
    return item->data(kRuoloNome).toByteArray().toStdString();
}

// The list becomes the item's parent through the constructor, so list_->clear() frees it.
QListWidgetItem* nuova_voce(QListWidget* list, const QString& text, const std::string& nome, Voce voce) {
    auto* item = new QListWidgetItem(text, list);
    item->setData(kRuoloNome, QByteArray::fromStdString(nome));
    item->setData(kRuoloVoce, static_cast<int>(voce));
    return item;
}

// The sub-folders of `folder` that are folders themselves (a link is not followed), not hidden, sorted by
// name without regard to case.
std::vector<std::string> sottocartelle(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The loop stops at the first error in opening or advancing, so an unreadable folder gives an
    // empty or partial list instead of throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code st_ec;
        const std::string name = it->path().filename().string();
        // symlink_status keeps a link to a folder out of the sub-folders; if the status call
        // fails, the status is not a directory and the entry is skipped.
        if (!is_hidden_name(name) && fs::is_directory(it->symlink_status(st_ec)))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), less_ci);
    return names;
}

// "*" and "?" over bytes, ASCII letters without regard to case.
bool corrisponde(std::string_view name, std::string_view pattern) {
    // A greedy match with one backtrack point: stella is the last "*" seen and ripresa the name
    // position where it began to absorb. On a mismatch the star takes one more byte and matching
    // resumes after it. Example, "log.EDI" against "*.edi": "." fails on "l", so the star retries
    // from 1, 2 and 3 until "." meets "." and "edi" matches "EDI".
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t stella = std::string_view::npos;
    std::size_t ripresa = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            stella = p++;
            ripresa = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || lower_ascii_char(pattern[p]) == lower_ascii_char(name[n]))) {
            ++n;
            ++p;
        } else if (stella != std::string_view::npos) {
            p = stella + 1;
            n = ++ripresa;
        } else {
            return false;
        }
    }
    // Once the name is used up, only stars may remain in the pattern: "" matches "*", but "a" does
    // not match "a?".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

std::vector<FileOpenDialog::Filter> FileOpenDialog::parse_filter(std::string_view filter) {
    std::vector<Filter> out;
    const QStringList parts = QString::fromStdString(std::string(filter)).split(QLatin1Char('|'));
    // Parts are taken in pairs of description and patterns, and a last description without
    // patterns is dropped. Example: "Log|*.edi;*.log|All|*.*" gives "Log (*.edi *.log)" with two
    // patterns and "All (*.*)" with one.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        Filter f;
        QStringList shown;
        for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            // A piece of blanks between semicolons is dropped, so "*.edi; ;*.log" gives two
            // patterns.
            if (pattern.isEmpty())
                continue;
            shown << pattern;
            f.patterns.push_back(pattern.toStdString());
        }
        // Shown as the description with its patterns, as Qt's own dialog shows a filter.
        f.description = parts[i] + QStringLiteral(" (") + shown.join(QLatin1Char(' ')) + QStringLiteral(")");
        out.push_back(std::move(f));
    }
    return out;
}

bool FileOpenDialog::matches(std::string_view name, const std::vector<std::string>& patterns) {
    // Also reached when the combo has no valid index and list_folder passes its empty list.
    if (patterns.empty())
        return true;
    for (const std::string& pattern : patterns)
        // "*.*" stands for every file, a name without an extension too.
        if (pattern == "*.*" || corrisponde(name, pattern))
            return true;
    return false;
}

FileOpenDialog::FileOpenDialog(const FileOpenBox& box, QWidget* parent)
    : QDialog(parent), filters_(parse_filter(box.filter)) {
    setObjectName(QStringLiteral("FileOpenDialog"));
    setWindowTitle(box.title.empty() ? QStringLiteral("Apri") : QtDialogs::to_display(box.title));

    folder_label_ = new QLabel(this);
    folder_label_->setObjectName(QStringLiteral("cartella"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("elenco"));
    auto* name_label = new QLabel(QStringLiteral("Nome file:"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("nome"));
    name_label->setBuddy(name_);
    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("filtro"));
    // Combo indices equal indices into filters_, and list_folder relies on that.
    for (const Filter& f : filters_)
        filter_->addItem(f.description);
    // With no filters the combo stays hidden, its index is -1, and every file is listed.
    filter_->setVisible(!filters_.empty());
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("avviso"));
    warning_->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("pulsanti"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("annulla"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(folder_label_);
    layout->addWidget(list_);
    layout->addWidget(name_label);
    layout->addWidget(name_);
    layout->addWidget(filter_);
    layout->addWidget(warning_);
    layout->addWidget(buttons);
    resize(520, 400);

    connect(buttons, &QDialogButtonBox::accepted, this, &FileOpenDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FileOpenDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &FileOpenDialog::item_chosen);
    // Moving through the list with the keys also updates the name box.
    connect(list_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) { item_selected(item); });
    // A new filter relists the same folder.
    connect(filter_, &QComboBox::currentIndexChanged, this, [this](int) { list_folder(); });

    // A folder that is missing opens at its nearest existing ancestor.
    fs::path folder = box.folder.empty() ? fs::path("/") : fs::path(box.folder);
    std::error_code ec;
    // A failing status check counts as "not a folder". The loop climbs until a folder exists or
    // only the root is left: "/home/op/log/old", if missing, becomes "/home/op/log".
    while (!fs::is_directory(folder, ec) && folder.has_relative_path())
        folder = folder.parent_path();
    open_folder(folder);
    name_->setText(path_to_qt(box.proposed_name));
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // The proposed name is compared by its bytes. Making its item current runs item_selected,
        // which writes the same display text into the name box.
        if (voce_di(item) == Voce::File && nome_di(item) == box.proposed_name) {
            list_->setCurrentItem(item);
            break;
        }
    }
    // The focus goes to the name box, so a typed name goes straight into it and Enter accepts.
    name_->setFocus();
}

void FileOpenDialog::open_folder(const fs::path& folder) {
    // Example: "/a/b/../c/" normalises to "/a/c/", and the trailing separator is then removed to
    // give "/a/c". "/" has no relative path and stays as it is.
    folder_ = folder.lexically_normal();
    if (folder_.has_relative_path() && !folder_.has_filename())
        folder_ = folder_.parent_path(); // no trailing separator
    folder_label_->setText(path_to_qt(folder_.string()));
    // Hides a warning left from the previous folder.
    warning_->setVisible(false);
    list_folder();
}

void FileOpenDialog::list_folder() {
    const std::vector<std::string> none;
    const int f = filter_->currentIndex();
    const auto& patterns = f >= 0 && static_cast<std::size_t>(f) < filters_.size()
                               ? filters_[static_cast<std::size_t>(f)].patterns
                               : none;
    list_->clear();
    // ".." is offered everywhere but at the root.
    if (folder_.has_relative_path())
        nuova_voce(list_, QStringLiteral(".."), "..", Voce::Superiore);
    for (const std::string& name : sottocartelle(folder_))
        nuova_voce(list_, path_to_qt(name) + QLatin1Char('/'), name, Voce::Cartella);
    for (const fs::path& file : list_files(folder_)) {
        const std::string name = file.filename().string();
        // Filters apply to files only; sub-folders are always listed.
        if (matches(name, patterns))
            nuova_voce(list_, path_to_qt(name), name, Voce::File);
    }
}

void FileOpenDialog::item_selected(QListWidgetItem* item) {
    // Only a file copies its name into the box; moving onto a folder keeps what was typed.
    if (item && voce_di(item) == Voce::File)
        name_->setText(item->text());
}

void FileOpenDialog::item_chosen(QListWidgetItem* item) {
    if (!item)
        return;
    if (voce_di(item) == Voce::Superiore) {
        open_folder(folder_.parent_path());
        return;
    }
    if (voce_di(item) == Voce::Cartella) {
        open_folder(folder_ / nome_di(item));
        return;
    }
    // The item is made current first so that typed_path finds it with its display text in the name
    // box and returns its stored bytes.
    list_->setCurrentItem(item);
    accept();
}

fs::path FileOpenDialog::typed_path() const {
    const QString text = name_->text();
    if (text.isEmpty())
        return {};
    const QListWidgetItem* item = list_->currentItem();
    // While the box shows exactly the current file's display text, its stored bytes are used. A
    // name that was escaped for display therefore comes back unchanged; other text goes through
    // path_from_qt.
    if (item && voce_di(item) == Voce::File && item->text() == text)
        return folder_ / nome_di(item);
    const fs::path typed = path_from_qt(text);
    // Relative text, "sub/log.edi" too, is taken under the folder shown.
    return typed.is_absolute() ? typed : folder_ / typed;
}

void FileOpenDialog::accept() {
    // Enter on a folder of the list opens it.
    QListWidgetItem* item = list_->currentItem();
    // Enter in the list on ".." or a folder navigates instead of accepting.
    if (list_->hasFocus() && item && voce_di(item) != Voce::File) {
        item_chosen(item);
        return;
    }
    const fs::path path = typed_path();
    // An empty name box leaves the dialog open and does nothing.
    if (path.empty())
        return;
    std::error_code ec;
    // fs::status follows links, so a typed link to a folder opens that folder.
    const auto st = fs::status(path, ec);
    if (fs::is_directory(st)) {
        open_folder(path);
        name_->clear();
        return;
    }
    // A dangling link exists by its own status and is accepted.
    if (!fs::exists(fs::symlink_status(path, ec))) {
        warning_->setText(QStringLiteral("File non trovato: ") + path_to_qt(path.filename().string()));
        warning_->setVisible(true);
        return;
    }
    // chosen_ holds the path's native bytes.
    chosen_ = path.string();
    QDialog::accept();
}

} // namespace volpe
