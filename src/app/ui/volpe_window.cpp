/*
 * Gives every window its object name, a runner that turns an `EndProgram` from engine work into
 * the program's end, a fit of the window inside its screen, control changes by name through the
 * window's screen adapter, and the conversion between the program's Windows-1252 bytes and display
 * text.
 */
#include "volpe_window.h"

#include "app/ui/volpe_application.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/ui/qt_dialogs.h"

#include <QScreen>

namespace volpe {

VolpeWindow::VolpeWindow(VolpeApplication& app, const QString& nome) : app_(app) {
    setObjectName(nome);
}

namespace {

// Names are converted with Latin-1, the same encoding `con_nome` uses to set objectName, so the
// lookups match.
std::string nome_di(const QString& controllo) {
    return controllo.toLatin1().toStdString();
}

} // namespace

// Only `EndProgram` is caught here; any other exception passes on to the caller.
bool VolpeWindow::esegui(const std::function<void()>& azione) {
    try {
        azione();
    } catch (const EndProgram& fine) {
        app_.termina_programma(fine.message());
        return false;
    }
    return true;
}

void VolpeWindow::entro_lo_schermo() {
    const QScreen* schermo = screen();
    if (!schermo)
        return;
    const QRect area = schermo->availableGeometry();
    const QRect con_cornice = frameGeometry();
    const QRect finestra = geometry();
    // The frame the desktop drew, once it has drawn one; otherwise the common one.
    const QMargins cornice =
        con_cornice == finestra
            ? kCorniceAttesa
            : QMargins(finestra.left() - con_cornice.left(), finestra.top() - con_cornice.top(),
                       con_cornice.right() - finestra.right(), con_cornice.bottom() - finestra.bottom());
    // The area less the frame, never below the minimum size. For example, an area of 1920x1040
    // with margins 8,32,8,8 allows at most 1904x1000.
    const QSize massima = area.size().shrunkBy(cornice).expandedTo(minimumSize());
    resize(size().boundedTo(massima));
    // The window with its frame, where it stands now (`pos()` is the frame's corner).
    QRect intera(pos(), size().grownBy(cornice));
    // `WA_Moved` stays unset until the window has been positioned, so only that case centres it.
    if (!testAttribute(Qt::WA_Moved)) {
        intera.moveCenter(area.center());
    } else {
        if (intera.right() > area.right())
            intera.moveRight(area.right());
        if (intera.bottom() > area.bottom())
            intera.moveBottom(area.bottom());
    }
    // The left and top checks come last, so a window still larger than the area keeps its title
    // bar and left edge on screen.
    if (intera.left() < area.left())
        intera.moveLeft(area.left());
    if (intera.top() < area.top())
        intera.moveTop(area.top());
    move(intera.topLeft());
}

void VolpeWindow::imposta_visibile(const QString& controllo, bool visibile) {
    schermo_.visible(nome_di(controllo), visibile);
}

void VolpeWindow::imposta_abilitato(const QString& controllo, bool abilitato) {
    schermo_.enabled(nome_di(controllo), abilitato);
}

void VolpeWindow::imposta_testo(const QString& controllo, const QString& testo) {
    // The text is converted to the program's bytes before the adapter sees it.
    schermo_.text(nome_di(controllo), testo_volpe(testo));
}

QString testo_qt(std::string_view bytes) {
    return QtDialogs::to_display(bytes);
}

std::string testo_volpe(const QString& testo) {
    // `toStdString` yields UTF-8, which is then converted to Windows-1252.
    return utf8_to_cp1252(testo.toStdString());
}

} // namespace volpe
