/*
 * Lists are selected and cleared with the found widget's signals blocked, restoring them when the
 * blocker leaves scope, so no handler runs from these calls.
 */
#include "check/console/ui/console_screen.h"

#include <QSignalBlocker>

namespace volpe {

void ConsoleScreen::list_select(std::string_view control, int index) {
    const QSignalBlocker blocco(trova(finestra_, control));
    QtScreen::list_select(control, index);
}

void ConsoleScreen::list_clear(std::string_view control) {
    const QSignalBlocker blocco(trova(finestra_, control));
    QtScreen::list_clear(control);
}

} // namespace volpe
