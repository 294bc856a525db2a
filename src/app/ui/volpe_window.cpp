#include "volpe_window.h"

#include "app/ui/volpe_application.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/ui/qt_dialogs.h"

namespace volpe {

VolpeWindow::VolpeWindow(VolpeApplication& app, const QString& nome) : app_(app) {
    setObjectName(nome);
}

namespace {

std::string nome_di(const QString& controllo) {
    return controllo.toLatin1().toStdString();
}

} // namespace

bool VolpeWindow::esegui(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
        return false;
    }
    return true;
}

void VolpeWindow::imposta_visibile(const QString& controllo, bool visibile) {
    schermo_.visible(nome_di(controllo), visibile);
}

void VolpeWindow::imposta_abilitato(const QString& controllo, bool abilitato) {
    schermo_.enabled(nome_di(controllo), abilitato);
}

void VolpeWindow::imposta_testo(const QString& controllo, const QString& testo) {
    schermo_.text(nome_di(controllo), testo_volpe(testo));
}

QString testo_qt(std::string_view bytes) {
    return QtDialogs::to_display(bytes);
}

std::string testo_volpe(const QString& testo) {
    return utf8_to_cp1252(testo.toStdString());
}

} // namespace volpe
