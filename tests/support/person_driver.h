#pragma once
// The one way a window test acts on a window: as a person with a mouse and a keyboard would. A control is
// found by its objectName inside the driver's window; it can be pressed, ticked, chosen, typed into or read
// only when a person could reach it: shown with every parent, enabled (for actions), inside its window and
// its frames, and not covered by another control. Anything else fails the running Qt test with the control's
// name and the reason, and the action does nothing (it returns false, so `QVERIFY(d.premi(...))` stops the
// test there).
//
// Presses are real mouse events at the control's centre (a check box or option button at its indicator), so a
// handler runs exactly as it runs for the operator. A list row is scrolled into view first, as a person
// would.

#include <QColor>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

class QAbstractItemView;
class QAction;
class QWidget;

namespace volpe::test {

class PersonDriver {
public:
    explicit PersonDriver(QWidget* finestra);

    // Another window, with the same failure handler.
    PersonDriver su(QWidget* finestra) const;
    QWidget* finestra() const { return finestra_; }

    // Replaces how a refused action is reported (by default a failure of the running Qt test).
    void al_fallimento(std::function<void(const std::string&)> segnala) { segnala_ = std::move(segnala); }

    // --- acting -------------------------------------------------------------------------------------------
    // A push button, check box or option button: one left click.
    bool premi(std::string_view nome);
    // Any other control that acts on a click (a label, a picture): one left click at its centre.
    bool clic(std::string_view nome);
    // A check box (or checkable button) brought to `spunta` by clicking it when it is not already so.
    bool spunta(std::string_view nome, bool spunta);
    // A menu item: its menu must be reachable from the window's menu bar through visible, enabled menus.
    bool menu(std::string_view azione);
    // A text box emptied and typed into, key by key.
    bool scrivi(std::string_view nome, const QString& testo);
    // One key on a control (Return in a text box, Down in a list, ...).
    bool tasto(std::string_view nome, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // The mouse wheel turned by `scatti` notches over a list (or any scrolled control), down when positive.
    bool rotella(std::string_view nome, int scatti);
    // A list row (0-based) clicked (with Ctrl held, a selected row is let go), or double-clicked.
    bool seleziona(std::string_view lista, int riga, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    bool doppio_clic(std::string_view lista, int riga);
    // The first row whose text is `testo` clicked.
    bool seleziona(std::string_view lista, const QString& testo);
    // A combo box's entry chosen from its list.
    bool scegli(std::string_view combo, const QString& voce);
    // A grid cell clicked.
    bool clic_cella(std::string_view griglia, int riga, int colonna);

    // --- reading (what a person sees; reading a control that is not shown fails)
    // ----------------------------
    QString testo(std::string_view nome);
    QStringList voci(std::string_view lista);
    int riga_scelta(std::string_view lista);
    // The row a list shows at its top (0-based; -1 when it shows none).
    int prima_riga_vista(std::string_view lista);
    bool spuntato(std::string_view nome);
    QString cella(std::string_view griglia, int riga, int colonna);
    // What a person sees of a grid cell's text once the cell is scrolled into view: the whole text, or the
    // grid's shortened form of it (cut, with an ellipsis) when its column, or the part of it inside the
    // grid's view, is too narrow.
    QString cella_vista(std::string_view griglia, int riga, int colonna);
    int righe(std::string_view griglia);
    // A progress bar as it stands: its value and its maximum ({-1, -1} when it cannot be read).
    QPair<int, int> barra(std::string_view nome);
    // Where a control stands and how big it is, in the coordinates of the named frame (or other control) that
    // holds it, both seen; an empty rectangle when it cannot be read.
    QRect posto(std::string_view nome, std::string_view dentro);

    // Whether a person sees the control (shown with its parents and not outside its window); never fails.
    bool visibile(std::string_view nome) const;
    // Whether a person can act on it: seen, enabled and not covered; never fails.
    bool raggiungibile(std::string_view nome) const;
    // Whether a menu item can be reached; never fails.
    bool voce_raggiungibile(std::string_view azione) const;
    // The caption of a menu item as its menu (or the menu bar) shows it, enabled or not; reading an item no
    // menu a person can open shows fails.
    QString testo_voce(std::string_view azione);

    // The named controls that show (with every parent) but stick out of the window or of a frame that holds
    // them, so that part of them cannot be seen: empty when the window shows everything it shows in full.
    QStringList fuori_vista() const;

    // Whether a person reads a list's row whole, without scrolling the list sideways: false when the row is
    // wider than the list's view.
    bool voce_intera(std::string_view lista, int riga);
    // Whether a menu item shows a tick box (ticked or not), so that a person reads it as an option; never
    // fails.
    bool mostra_spunta(std::string_view azione) const;
    // The text of the label that names a control (the label whose buddy it is), as a person reads it beside
    // the control; empty when no label shown names it.
    QString etichetta_di(std::string_view nome);

    // Whether a person reads the control's whole text (a button's or a label's caption, a box's value): false
    // when the text is wider (or, wrapped, taller) than the room the control gives it, so part of it is cut
    // off, or when another control lies over part of it. Reading a control that is not shown fails.
    bool testo_intero(std::string_view nome);
    // The named controls that show a text a person cannot read whole (as testo_intero), each as "name: text";
    // empty when every text shown is read whole.
    QStringList testi_tagliati() const;
    // The colour a person sees most of in the middle of the control (its central half, as the window draws
    // it now, with whatever covers it): the background of a button or a box, the fill of a picture.
    QColor colore(std::string_view nome);
    // The colour of the text drawn on the control: of the colours drawn in its middle, the one that stands
    // out most from the background (`colore`); the background itself when nothing else is drawn there.
    QColor colore_testo(std::string_view nome);
    // How well the text drawn on the control stands out from its background, as a reader's eye weighs it:
    // from 1 (none) to 21 (black on white); 3 is the least a caption needs to be read.
    double contrasto_testo(std::string_view nome);

private:
    QWidget* trova(std::string_view nome) const;
    QAction* trova_azione(std::string_view nome) const;
    // The item is shown on a menu a person can open, or on the menu bar.
    bool voce_vista(const QAction* a) const;
    // Why a person could not act on `w` at `punto` (in its own coordinates), or an empty string.
    QString perche_non_raggiungibile(QWidget* w, QPoint punto) const;
    // The control found, shown, enabled and uncovered, or null after reporting why not.
    QWidget* per_agire(std::string_view nome, std::string_view cosa);
    QWidget* per_leggere(std::string_view nome, std::string_view cosa);
    // The grid named, found and seen, or null after reporting why not.
    QAbstractItemView* griglia_da_leggere(std::string_view griglia, std::string_view cosa);
    bool fallisci(const QString& messaggio);

    QWidget* finestra_;
    std::function<void(const std::string&)> segnala_;
};

} // namespace volpe::test
