// Volpe: the program folder is the folder of the executable; every contest file lives in it.
#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/ui/volpe_application.h"
#include "common/clock.h"
#include "common/ui/qt_dialogs.h"

#include <QApplication>
#include <QFile>

#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Volpe"));

    namespace fs = std::filesystem;
    const fs::path cartella_programma(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    std::error_code ec;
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
