#pragma once
// The check console window `Volpe_brughi_01_Check`: a thin class that builds the console's frames, menus and
// button row (one file per group, check_frames_*.cpp and check_menus.cpp) and hands every click, tick and key
// by the control's name to the console's handlers (`ComandiConsole`), where the console and each engine of
// its chain registered their own; the engines drive the window back through its screen adapter. It is created
// hidden at start-up and never unloaded.
//
// The window is the engine's host: it sets its own title and visibility, runs the blink timer, beeps, and
// reaches the main window, the archive window and the band-classification window through the application
// object. An `EndProgram` from a handler ends the program through the application object.

#include "app/ui/volpe_window.h"
#include "check/console/catena_controlli.h"
#include "check/console/error_checks.h"
#include "check/console/ui/console_screen.h"
#include "check/console/ui/qt_web_pages.h"
#include "check/run/check_console.h"
#include "check/run/station_driver.h"
#include "common/ui/lista_cliccabile.h"

#include <QSizePolicy>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QKeyEvent;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace volpe {

class Volpe_brughi_01_Check : public VolpeWindow, public ConsoleHost, public Beeper {
    Q_OBJECT
public:
    explicit Volpe_brughi_01_Check(VolpeApplication& app);
    ~Volpe_brughi_01_Check() override;

    CheckConsole& motore() { return *motore_; }
    // The engines of the check chain.
    CatenaControlli& catena() { return *catena_; }
    // The per-station chain, the locator stage and the error checks.
    StationDriver& stazione() { return catena_->stazione(); }
    LocatorChecks& locatori() { return catena_->locatori(); }
    ErrorChecks& errori() { return catena_->errori(); }

    void Form_Load() override;
    // The main window's step-5 item opens the console through its engine.
    void apri_dal_menu(std::string_view titolo);

    // The console's screen adapter.
    Screen& schermo() { return *screen_; }

    // ConsoleHost.
    void titolo(std::string_view testo) override;
    void console_attiva(bool on) override;
    void imposta_barra_orizzontale(std::string_view lista) override;
    void timer(bool attivo) override;
    void torna_al_menu(bool caricaedi_visibile) override;
    void mostra_principale() override;
    void nascondi_principale() override;
    Screen& archivio() override;
    void mostra_archivio(bool on) override;
    void elenca_cla_banda(std::string_view contenuto, std::string_view nome_cla_mostra) override;
    void mostra_cla_banda(bool on) override;
    // Beeper.
    void beep() override;

    // Builders' helpers: a control named `nome` whose click (a button's, a menu item's, an option button's),
    // tick (a check box's, with the tick left on it) or chosen row goes to the handler registered for it.
    QPushButton* pulsante(std::string_view nome, const QString& caption);
    // A menu item of `menu`, a menu or the menu bar.
    QAction* voce(QWidget* menu, std::string_view nome, const QString& caption);
    QRadioButton* opzione(std::string_view nome, const QString& caption);
    QCheckBox* casella_spunta(std::string_view nome, const QString& caption);
    ListaCliccabile* lista(std::string_view nome);

protected:
    void showEvent(QShowEvent* event) override;
    // The close box leaves as "Exit - torna menu generale" does, with its refusals: the window is never
    // simply hidden with the main window hidden too.
    void closeEvent(QCloseEvent* event) override;
    // A click on the label `Label7` (labels have no click of their own).
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    // A key pressed in `Text2`: the engine's key handler decides the character the box takes; Enter is
    // the handler's alone. True when the event is consumed.
    bool tasto_text2(QLineEdit* casella, QKeyEvent* evento);
    // The click of control `nome` handed to its handler.
    void clic(const std::string& nome);

    std::unique_ptr<ConsoleScreen> screen_;
    std::unique_ptr<CheckConsole> motore_;
    std::unique_ptr<CatenaControlli> catena_;
    QtWebPages pagine_;
    SystemConnectionCheck connessione_;
    QTimer* timer1_ = nullptr;
    std::optional<QtScreen> schermo_archivio_;
};

// A control whose text never widens its frame: the frame's columns share its width, whatever the captions
// the engine gives.
template <class Widget> Widget* elastico(Widget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setHorizontalPolicy(QSizePolicy::Ignored);
    w->setSizePolicy(p);
    return w;
}
// A control that the checks show and hide keeps its room while hidden, so that its row does not move.
template <class Widget> Widget* tiene_posto(Widget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    return w;
}
// The small margins and spacing of the console's frames, so that every area fits a laptop screen.
void compatto(QLayout* l);
// A call as long as a call can be (twelve characters, the width of its column), for the room of a caption
// that names one.
QString call_piu_lungo();

// The frames of the console, each built into the window (check_frames_*.cpp, check_menus.cpp).
QWidget* costruisci_scelta(Volpe_brughi_01_Check& w);
QWidget* costruisci_classifica(Volpe_brughi_01_Check& w);
QWidget* costruisci_pulsanti(Volpe_brughi_01_Check& w);
QWidget* costruisci_controllo_locatori(Volpe_brughi_01_Check& w);
QWidget* costruisci_log_errori(Volpe_brughi_01_Check& w);
QWidget* costruisci_unici(Volpe_brughi_01_Check& w);
QWidget* costruisci_attese(Volpe_brughi_01_Check& w);
void costruisci_menu(Volpe_brughi_01_Check& w);

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_check(VolpeApplication& app);

} // namespace volpe
