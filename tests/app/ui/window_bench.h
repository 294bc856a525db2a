#pragma once
// A program folder in a temporary folder, the shared state, scripted dialogs that fail the running Qt test on
// an unexpected prompt, a fixed date and the application object: everything a window test starts from. While
// the bench lives, a critical message (a control name a window lacks) fails the running test.

#include "app/app_state.h"
#include "app/spreadsheet_environment.h"
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "common/clock.h"
#include "support/fail_on_critical.h"
#include "support/person_driver.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <filesystem>

namespace volpe::test {

struct WindowBench {
    // `gia_usato`: the contest folder exists, so start-up runs to its end.
    explicit WindowBench(bool gia_usato = true) {
        dialogs.set_failure_handler(
            [](const std::string& m) { QTest::qFail(m.c_str(), __FILE__, __LINE__); });
        if (gia_usato)
            std::filesystem::create_directory(dir / "Field_day");
    }

    Volpe_brughi_00_log* log() { return app.frm_log(); }
    // Starts the program the first time it is called (the folders written before then decide which steps the
    // main window offers); later calls do nothing.
    void parti() {
        if (avviato_)
            return;
        avviato_ = true;
        if (!app.avvia())
            QTest::qFail("the program did not start", __FILE__, __LINE__);
    }
    // For tests of the application object that create real windows whose loads may speak: any prompt is
    // answered Cancel/No without failing the test.
    void tollera_messaggi() {
        dialogs.set_failure_handler([](const std::string&) {});
    }
    // A person at the main window, or at another window of the program.
    PersonDriver persona() { return PersonDriver(log()); }
    static PersonDriver persona(QWidget* finestra) { return PersonDriver(finestra); }
    QAction* voce(const char* nome) { return log()->findChild<QAction*>(QString::fromLatin1(nome)); }
    template <class W = QWidget> W* controllo(const char* nome) {
        return log()->findChild<W*>(QString::fromLatin1(nome));
    }
    // Destroys the windows unloaded so far.
    static void elimina_scaricate() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FailOnCritical critical_messages_fail; // first: it outlives the windows
    TempDir dir;
    AppState stato{dir.path()};
    ScriptedDialogs dialogs;
    FixedClock clock{{2024, 5, 1}};
    SpreadsheetEnvironment excel{dir.path()};
    VolpeApplication app{stato, dialogs, clock, excel};

private:
    bool avviato_ = false;
};

} // namespace volpe::test
