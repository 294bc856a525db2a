#pragma once
// The console's screen adapter: the common Qt adapter, except that a selection the engine makes is shown
// with the list's signals blocked. The engine runs the list's handler itself (`ComandiConsole::seleziona`),
// so the widget's own signal must not run it a second time.

#include "common/ui/qt_screen.h"

#include <QPointer>
#include <QWidget>

namespace volpe {

class ConsoleScreen : public QtScreen {
public:
    explicit ConsoleScreen(QWidget* window) : QtScreen(window), finestra_(window) {}
    void list_select(std::string_view control, int index) override;
    // Emptying a list is no click either.
    void list_clear(std::string_view control) override;

private:
    QPointer<QWidget> finestra_;
};

} // namespace volpe
