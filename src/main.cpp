// Volpe: the program folder is the folder of the executable; every contest file lives in it.
#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/ui/volpe_application.h"
#include "common/clock.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/qt_paths.h"

#include <QApplication>

#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Volpe"));

    namespace fs = std::filesystem;
    // The executable's own path as the file system holds it (any bytes); Qt's path only where the operating
    // system does not give it.
    std::error_code ec;
    fs::path cartella_programma = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || cartella_programma.empty())
        cartella_programma = fs::path(volpe::path_from_qt(QCoreApplication::applicationDirPath()));
    const fs::path cartella_avvio = fs::current_path(ec);

    volpe::AppState stato(cartella_programma, cartella_avvio);
    volpe::QtDialogs dialogs;
    volpe::SystemClock clock;
    volpe::SpreadsheetEnvironment excel(cartella_programma);
    volpe::VolpeApplication volpe_app(stato, dialogs, clock, excel);
    // The program ends at once: exit, not quit, so that no window is asked to close (a work window that
    // declines its close would otherwise keep the program running).
    QObject::connect(
        &volpe_app, &volpe::VolpeApplication::fine_programma, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    if (!volpe_app.avvia())
        return 0;
    return app.exec();
}
