#include "volpe_window.h"

#include "common/cp1252.h"
#include "common/ui/qt_dialogs.h"
#include "common/ui/qt_screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace volpe {

VolpeWindow::VolpeWindow(VolpeApplication& app, const QString& nome) : app_(app) {
    setObjectName(nome);
}

void VolpeWindow::imposta_visibile(const QString& controllo, bool visibile) {
    if (auto* w = findChild<QWidget*>(controllo))
        w->setVisible(visibile);
    else if (auto* a = findChild<QAction*>(controllo))
        a->setVisible(visibile);
}

void VolpeWindow::imposta_abilitato(const QString& controllo, bool abilitato) {
    if (auto* w = findChild<QWidget*>(controllo))
        w->setEnabled(abilitato);
    else if (auto* a = findChild<QAction*>(controllo))
        a->setEnabled(abilitato);
}

void VolpeWindow::imposta_testo(const QString& controllo, const QString& testo) {
    imposta_testo_di(findChild<QObject*>(controllo), testo);
}

void VolpeWindow::svuota_lista(const QString& controllo) {
    QObject* o = findChild<QObject*>(controllo);
    if (auto* l = qobject_cast<QListWidget*>(o))
        l->clear();
    else if (auto* c = qobject_cast<QComboBox*>(o))
        c->clear();
}

QString testo_qt(std::string_view bytes) {
    return QtDialogs::to_display(bytes);
}

std::string testo_volpe(const QString& testo) {
    return utf8_to_cp1252(testo.toStdString());
}

} // namespace volpe
