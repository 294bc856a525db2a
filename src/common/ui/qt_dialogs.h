#pragma once
// The Qt adapter of the operator-dialog interface: message boxes, input boxes and the file-open dialog.
// Texts arrive as Windows-1252 bytes with "\r" line breaks and are shown as Unicode with new lines. A title
// wider than the text it stands over is shown above the text as well: the bar that holds a title may cut it,
// and its words are then read whole in the box.

#include "common/dialogs.h"

#include <QString>

class QWidget;

namespace volpe {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void set_parent(QWidget* parent) { parent_ = parent; }

    Answer show(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox& box) override;
    std::optional<std::string> open_file(const FileOpenBox& box) override;

    // Windows-1252 bytes to display text ("\r" and "\r\n" become new lines).
    static QString to_display(std::string_view bytes);
    // "Desc|*.edi|All|*.*" to Qt's "Desc (*.edi);;All (*.*)".
    static QString to_qt_filter(std::string_view filter);

private:
    QWidget* parent_;
};

} // namespace volpe
