#pragma once
// The base of every window of the program.
//
// A window is created on first use by the application object, which then runs its `Form_Load` once. Its
// controls carry their names (constants of the window's namespace in the core) as objectName.
//
// Each window has its own screen adapter, `schermo()`, built on the window: the window, and every engine it
// runs, change its controls by name through it, at once. A name the window lacks fails loudly (see
// common/ui/qt_screen.h). The small control operations below go through the same adapter; they serve the
// application object's cross-window services (a window never reaches into another window's widgets itself).

#include "common/ui/qt_screen.h"

#include <QMainWindow>
#include <QMargins>
#include <QString>

#include <functional>

#include <string_view>

namespace volpe {

class VolpeApplication;

class VolpeWindow : public QMainWindow {
    Q_OBJECT
public:
    VolpeWindow(VolpeApplication& app, const QString& nome);

    // The window's load procedure; runs once, right after the window is created.
    virtual void Form_Load() {}

    // The window's own screen adapter.
    Screen& schermo() { return schermo_; }

    // Runs what a handler asks of its engine. An EndProgram raised there ends the program, its message shown
    // (the one place where a window ends the program on one); false then, true when the work ran to its end
    // or returned otherwise.
    bool esegui(const std::function<void()>& azione);

    // Lays the window whole inside the available area of its screen (the screen less the desktop's task bar),
    // its frame counted: the title bar and borders the desktop drew round the window, or, before it has drawn
    // them, those of a common desktop (`kCorniceAttesa`). A window taller or wider than the area is made
    // smaller (never below its minimum size); on its first showing it is centred in the area; later it keeps
    // where the operator left it, moved back inside as far as it stuck out. Called as the window shows.
    void entro_lo_schermo();

    void imposta_visibile(const QString& controllo, bool visibile);
    void imposta_abilitato(const QString& controllo, bool abilitato);
    // The text of a button, label, text box, combo box, frame or menu item.
    void imposta_testo(const QString& controllo, const QString& testo);

protected:
    VolpeApplication& app_;
    QtScreen schermo_{this};
};

// The title bar and borders counted round a window whose desktop has not drawn them yet: those of a common
// laptop desktop (a title bar of 31 pixels and borders of 8 on Windows 10 at 100%).
inline constexpr QMargins kCorniceAttesa{8, 32, 8, 8};

// The program's bytes (Windows-1252, "\r" line breaks) as display text, and back.
QString testo_qt(std::string_view bytes);
std::string testo_volpe(const QString& testo);

// A new control carrying its control name as objectName.
template <class Widget> Widget* con_nome(Widget* w, std::string_view nome) {
    w->setObjectName(QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size())));
    return w;
}

} // namespace volpe
