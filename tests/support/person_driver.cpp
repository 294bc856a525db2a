/*
 * Drives a Qt window the way a person would. It finds controls by object name under finestra_,
 * checks that a person could see or reach them, then acts through QTest mouse and key events or
 * reads what they show. Reaching a control means its window and the control are shown, its click
 * point lies inside every parent, the window and the screen, nothing covers that point, and the
 * control is enabled. per_agire guards actions and per_leggere guards reads. Every refusal goes
 * through fallisci to segnala_ and the call returns false, empty or -1. Reads also measure cut
 * text, covered text and rendered colours.
 */
#include "support/person_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace volpe::test {

namespace {

QString nome_q(std::string_view nome) {
    // The size is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
}

// The part of `w` a person can see, in the coordinates of its window: its rectangle cut by every parent up to
// the window, and by the screen the window is on.
QRect parte_visibile(const QWidget* w) {
    const QWidget* win = w->window();
    // Starts from the control's own rectangle in window coordinates and narrows it step by step.
    QRect r(w->mapTo(win, QPoint(0, 0)), w->size());
    // Each ancestor up to the window cuts the rectangle, so a control scrolled or laid out past
    // its frame loses the part outside.
    for (const QWidget* p = w->parentWidget(); p && p != win; p = p->parentWidget())
        r &= QRect(p->mapTo(win, QPoint(0, 0)), p->size());
    r &= QRect(QPoint(0, 0), win->size());
    if (const QScreen* schermo = win->screen()) {
        QRect sullo_schermo = schermo->availableGeometry();
        // The screen's available area is in screen coordinates; shifting it by the window's
        // position brings it into window coordinates. Example: a window at 100,50 on a 1920-wide
        // screen can show x only up to 1819.
        sullo_schermo.translate(-win->geometry().topLeft());
        r &= sullo_schermo;
    }
    return r;
}

// Where a person clicks a control: at the indicator of a check box or option button, else at the centre.
QPoint punto_di_clic(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return {std::min(7, w->width() / 2), w->height() / 2};
    return w->rect().center();
}

// Whether the text `w` shows is cut: wider than the room the control gives its text (a button's contents, a
// box's area less its frame and margins, a label's contents), or, for a label that wraps its words, taller.
// A control that shows no text, or rich text, is never cut.
bool testo_tagliato(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        if (b->text().isEmpty())
            return false;
        // The style option is built as Qt paints the button, flat or not, so the contents
        // rectangle matches what is drawn.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        if (b->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        const QRect stanza = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // TextShowMnemonic measures the caption without the "&" that marks its key.
        return fm.size(Qt::TextShowMnemonic, b->text()).width() > stanza.width();
    }
    // For other buttons (check boxes, option buttons), the size hint includes the indicator and is
    // compared with the actual width.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().isEmpty() && b->sizeHint().width() > b->width();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (e->text().isEmpty())
            return false;
        const int cornice =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        // Qt's line edit keeps two pixels free on each side of its text.
        const int stanza = e->width() - 2 * cornice - 4 - e->textMargins().left() - e->textMargins().right();
        return fm.horizontalAdvance(e->text()) > stanza;
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QString t = l->text();
        if (t.isEmpty() || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
            return false;
        if (l->wordWrap())
            return l->heightForWidth(l->width()) > l->height();
        // margin() applies on both sides of the contents.
        const int stanza = l->contentsRect().width() - 2 * l->margin();
        int larghezza = 0;
        // A multi-line label is as wide as its widest line.
        for (const QString& riga : t.split(QLatin1Char('\n')))
            larghezza = std::max(larghezza, fm.horizontalAdvance(riga));
        return larghezza > stanza;
    }
    return false;
}

// Whether another control lies over part of `w` (at its left end, its middle or its right end, halfway down),
// so that a person cannot read all of its text.
bool coperto(const QWidget* w) {
    const QWidget* win = w->window();
    const int y = w->height() / 2;
    // Three points, clamped for narrow controls. Example: a control 2 px wide is tested at x = 1,
    // 1 and 0.
    for (int x : {std::min(3, w->width() - 1), w->width() / 2, std::max(0, w->width() - 4)}) {
        const QWidget* sopra = win->childAt(w->mapTo(win, QPoint(x, y)));
        // A child of `w` (such as a combo's inner box) found at the point does not count as
        // covering it.
        if (sopra && sopra != w && !w->isAncestorOf(sopra))
            return true;
    }
    return false;
}

// The text a control shows, whatever its kind (a window's is its title); nothing for a control that shows no
// text.
std::optional<QString> testo_di(const QWidget* w) {
    // The kinds are tried before the window test, so a top-level label yields its text rather than
    // its title.
    if (auto* x = qobject_cast<const QLabel*>(w))
        return x->text();
    if (auto* x = qobject_cast<const QLineEdit*>(w))
        return x->text();
    if (auto* x = qobject_cast<const QAbstractButton*>(w))
        return x->text();
    if (auto* x = qobject_cast<const QTextEdit*>(w))
        return x->toPlainText();
    if (auto* x = qobject_cast<const QPlainTextEdit*>(w))
        return x->toPlainText();
    if (auto* x = qobject_cast<const QComboBox*>(w))
        return x->currentText();
    if (auto* x = qobject_cast<const QGroupBox*>(w))
        return x->title();
    if (w->isWindow())
        return w->windowTitle();
    return std::nullopt;
}

// The room a view leaves on each side of an item's text.
int margine_testo(const QAbstractItemView* vista) {
    // The same margin is used to measure cells in cella_vista and rows in voce_intera.
    return vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
}

} // namespace

PersonDriver::PersonDriver(QWidget* finestra)
    : finestra_(finestra),
      segnala_([](const std::string& m) { QTest::qFail(m.c_str(), __FILE__, __LINE__); }) {}

PersonDriver PersonDriver::su(QWidget* finestra) const {
    PersonDriver altro(finestra);
    // A driver for another window (a dialog) keeps this driver's reporter.
    altro.segnala_ = segnala_;
    return altro;
}

bool PersonDriver::fallisci(const QString& messaggio) {
    segnala_(messaggio.toStdString());
    // Always false, so that callers can write `return fallisci(...)`.
    return false;
}

QWidget* PersonDriver::trova(std::string_view nome) const {
    if (!finestra_)
        return nullptr;
    const QString n = nome_q(nome);
    // findChild searches only below the window, so the window itself is matched by name here. With
    // duplicate names, findChild returns just one of the matches.
    if (finestra_->objectName() == n)
        return finestra_;
    return finestra_->findChild<QWidget*>(n);
}

QAction* PersonDriver::trova_azione(std::string_view nome) const {
    return finestra_ ? finestra_->findChild<QAction*>(nome_q(nome)) : nullptr;
}

QString PersonDriver::perche_non_raggiungibile(QWidget* w, QPoint punto) const {
    if (!w->window()->isVisible())
        return QStringLiteral("its window is not shown");
    if (!w->isVisible()) {
        // Walks up from the control to name the first one that was hidden explicitly. If none was,
        // the control was never shown.
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (p->isHidden())
                return QStringLiteral("it is hidden (by '%1')").arg(p->objectName());
        return QStringLiteral("it is not shown");
    }
    const QRect vista = parte_visibile(w);
    const QWidget* win = w->window();
    const QPoint nella_finestra = w->mapTo(win, punto);
    // Only the given point must be in view, so a control that is partly cut off can still be
    // reached if that point shows.
    if (!vista.contains(nella_finestra)) {
        const QRect dove(w->mapTo(win, QPoint(0, 0)), w->size());
        return QStringLiteral(
                   "it lies outside its window, its frame or the screen (at %1,%2 %3x%4 in a window "
                   "of %5x%6; %7x%8 of it seen)")
            .arg(dove.x())
            .arg(dove.y())
            .arg(dove.width())
            .arg(dove.height())
            .arg(win->width())
            .arg(win->height())
            .arg(vista.width())
            .arg(vista.height());
    }
    const QWidget* sopra = win->childAt(nella_finestra);
    // childAt gives the topmost control at the point; the control itself or one of its children
    // there means nothing covers it.
    if (sopra && sopra != w && !w->isAncestorOf(sopra))
        return QStringLiteral("it is covered by '%1'").arg(sopra->objectName());
    // An empty reason means reachable; callers test isEmpty().
    return {};
}

QWidget* PersonDriver::per_leggere(std::string_view nome, std::string_view cosa) {
    QWidget* w = trova(nome);
    if (!w) {
        fallisci(QStringLiteral("cannot %1 '%2': no such control in '%3'")
                     .arg(nome_q(cosa), nome_q(nome), finestra_ ? finestra_->objectName() : QString()));
        return nullptr;
    }
    // Reading needs only some visible part and no enabled state, so a disabled control can still
    // be read.
    if (!visibile(nome)) {
        fallisci(QStringLiteral("cannot %1 '%2': a person does not see it (%3)")
                     .arg(nome_q(cosa), nome_q(nome), perche_non_raggiungibile(w, w->rect().center())));
        return nullptr;
    }
    return w;
}

QWidget* PersonDriver::per_agire(std::string_view nome, std::string_view cosa) {
    QWidget* w = trova(nome);
    if (!w) {
        fallisci(QStringLiteral("cannot %1 '%2': no such control in '%3'")
                     .arg(nome_q(cosa), nome_q(nome), finestra_ ? finestra_->objectName() : QString()));
        return nullptr;
    }
    QString perche = perche_non_raggiungibile(w, punto_di_clic(w));
    // Placement reasons take precedence; "disabled" is reported only for a control a person could
    // otherwise click.
    if (perche.isEmpty() && !w->isEnabled())
        perche = QStringLiteral("it is disabled");
    if (!perche.isEmpty()) {
        fallisci(QStringLiteral("cannot %1 '%2': %3").arg(nome_q(cosa), nome_q(nome), perche));
        return nullptr;
    }
    return w;
}

bool PersonDriver::visibile(std::string_view nome) const {
    QWidget* w = trova(nome);
    // The control and its window must be shown and some part of the control must be inside its
    // frames and the screen.
    return w && w->window()->isVisible() && w->isVisible() && !parte_visibile(w).isEmpty();
}

bool PersonDriver::raggiungibile(std::string_view nome) const {
    QWidget* w = trova(nome);
    return w && w->isEnabled() && perche_non_raggiungibile(w, punto_di_clic(w)).isEmpty();
}

bool PersonDriver::premi(std::string_view nome) {
    QWidget* w = per_agire(nome, "press");
    if (!w)
        return false;
    // press accepts only buttons; clic accepts any control.
    if (!qobject_cast<QAbstractButton*>(w))
        return fallisci(QStringLiteral("cannot press '%1': it is not a button").arg(nome_q(nome)));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto_di_clic(w));
    return true;
}

bool PersonDriver::clic(std::string_view nome) {
    QWidget* w = per_agire(nome, "click");
    if (!w)
        return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto_di_clic(w));
    return true;
}

bool PersonDriver::spunta(std::string_view nome, bool spunta) {
    QWidget* w = per_agire(nome, "tick");
    if (!w)
        return false;
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || !b->isCheckable())
        return fallisci(QStringLiteral("cannot tick '%1': it is not a check box").arg(nome_q(nome)));
    // Clicks only when the tick differs. The second test fails if the control did not take the new
    // state.
    if (b->isChecked() != spunta)
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto_di_clic(w));
    if (b->isChecked() != spunta)
        return fallisci(QStringLiteral("'%1' did not take the tick").arg(nome_q(nome)));
    return true;
}

namespace {

// Whether the menu item can be reached from a visible window's menu bar, or from a context menu of a visible
// control, through menus that are themselves visible and enabled.
bool menu_raggiungibile(const QMenu* m, int profondita = 0) {
    // The depth limit stops the search after 8 nested menus, so menus that refer to each other in
    // a loop still end.
    if (!m || profondita > 8)
        return false;
    // menuAction is the item that opens `m` in whatever holds it.
    const QAction* apre = m->menuAction();
    if (!apre->isVisible() || !apre->isEnabled())
        return false;
    // The objects associated with that item are the bars and menus it sits on; the first bar found
    // settles the answer.
    for (const QObject* o : apre->associatedObjects()) {
        if (const auto* barra = qobject_cast<const QMenuBar*>(o))
            return barra->isVisible() && barra->isEnabled();
        if (const auto* sopra = qobject_cast<const QMenu*>(o);
            sopra && menu_raggiungibile(sopra, profondita + 1))
            return true;
    }
    // A pop-up menu that no bar holds is opened by its window's own handler (a right click): its window must
    // show.
    return apre->associatedObjects().isEmpty() && m->parentWidget() &&
           m->parentWidget()->window()->isVisible();
}

} // namespace

bool PersonDriver::voce_raggiungibile(std::string_view azione) const {
    QAction* a = trova_azione(azione);
    // The item must be enabled itself and sit on a menu path that a person can open.
    return a && a->isEnabled() && voce_vista(a);
}

bool PersonDriver::voce_vista(const QAction* a) const {
    if (!a->isVisible())
        return false;
    for (const QObject* o : a->associatedObjects()) {
        if (const auto* m = qobject_cast<const QMenu*>(o); m && menu_raggiungibile(m))
            return true;
        // An item that sits on the menu bar itself.
        if (const auto* barra = qobject_cast<const QMenuBar*>(o);
            barra && barra->isVisible() && barra->isEnabled())
            return true;
    }
    return false;
}

bool PersonDriver::menu(std::string_view azione) {
    QAction* a = trova_azione(azione);
    if (!a)
        return fallisci(QStringLiteral("cannot choose '%1': no such menu item").arg(nome_q(azione)));
    // finestra_ is non-null here, because trova_azione finds an action only when a window is set.
    if (!finestra_->isVisible())
        return fallisci(QStringLiteral("cannot choose '%1': its window is not shown").arg(nome_q(azione)));
    if (!a->isVisible() || !a->isEnabled())
        return fallisci(QStringLiteral("cannot choose '%1': it is %2")
                            .arg(nome_q(azione), a->isVisible() ? "disabled" : "hidden"));
    if (!voce_raggiungibile(azione))
        return fallisci(QStringLiteral("cannot choose '%1': its menu cannot be opened").arg(nome_q(azione)));
    // trigger() runs the item without opening the menus; the checks above stand in for opening
    // them.
    a->trigger();
    return true;
}

bool PersonDriver::scrivi(std::string_view nome, const QString& testo) {
    QWidget* w = per_agire(nome, "type into");
    if (!w)
        return false;
    auto* riga = qobject_cast<QLineEdit*>(w);
    auto* area = qobject_cast<QTextEdit*>(w);
    auto* semplice = qobject_cast<QPlainTextEdit*>(w);
    auto* combo = qobject_cast<QComboBox*>(w);
    // An editable combo box takes typing through its own line edit.
    if (combo && combo->isEditable())
        riga = combo->lineEdit();
    if (!riga && !area && !semplice)
        return fallisci(QStringLiteral("cannot type into '%1': it is not a text box").arg(nome_q(nome)));
    if ((riga && riga->isReadOnly()) || (area && area->isReadOnly()) || (semplice && semplice->isReadOnly()))
        return fallisci(QStringLiteral("cannot type into '%1': it is read-only").arg(nome_q(nome)));
    QWidget* bersaglio = riga ? static_cast<QWidget*>(riga) : w;
    QTest::mouseClick(bersaglio, Qt::LeftButton, Qt::NoModifier, bersaglio->rect().center());
    bersaglio->setFocus(Qt::MouseFocusReason);
    // Select-all and Delete clear any old text, then keyClicks types one key at a time so that
    // validators and handlers see each key.
    QTest::keyClick(bersaglio, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(bersaglio, Qt::Key_Delete);
    QTest::keyClicks(bersaglio, testo);
    return true;
}

bool PersonDriver::tasto(std::string_view nome, int tasto, Qt::KeyboardModifiers modificatori) {
    QWidget* w = per_agire(nome, "press a key on");
    if (!w)
        return false;
    QWidget* bersaglio = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        bersaglio = combo->lineEdit();
    // The key goes to the control that has the focus, so the focus is set first.
    bersaglio->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(bersaglio, static_cast<Qt::Key>(tasto), modificatori);
    return true;
}

namespace {

QAbstractItemView* vista_di(QWidget* w) {
    return qobject_cast<QAbstractItemView*>(w);
}

} // namespace

bool PersonDriver::seleziona(std::string_view lista, int riga, Qt::KeyboardModifiers modificatori) {
    QWidget* w = per_agire(lista, "select in");
    // The view is looked up before the null test but used only after it.
    auto* vista = w ? vista_di(w) : nullptr;
    if (!w)
        return false;
    if (!vista)
        return fallisci(QStringLiteral("cannot select in '%1': it is not a list").arg(nome_q(lista)));
    // Rows are addressed in column 0 under the view's root.
    const QModelIndex i = vista->model()->index(riga, 0, vista->rootIndex());
    if (!i.isValid())
        return fallisci(QStringLiteral("cannot select row %1 of '%2': it has %3 rows")
                            .arg(riga)
                            .arg(nome_q(lista))
                            .arg(vista->model()->rowCount(vista->rootIndex())));
    vista->scrollTo(i);
    const QRect r = vista->visualRect(i);
    QPoint punto = r.center();
    // Clicks 20 px in from the row's left edge, or at its centre if the row is narrower. Example:
    // a row from x 0 to 299 is clicked at x 20.
    punto.setX(std::min(punto.x(), r.left() + 20));
    // If the row's point is still outside the viewport after scrolling, it cannot be clicked.
    if (!vista->viewport()->rect().contains(punto))
        return fallisci(QStringLiteral("cannot select row %1 of '%2': it cannot be scrolled into view")
                            .arg(riga)
                            .arg(nome_q(lista)));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, modificatori, punto);
    return true;
}

bool PersonDriver::rotella(std::string_view nome, int scatti) {
    QWidget* w = per_agire(nome, "turn the wheel over");
    if (!w)
        return false;
    auto* vista = vista_di(w);
    QWidget* sotto = vista ? vista->viewport() : w;
    const QPointF punto = QRectF(sotto->rect()).center();
    // One notch is 120 eighths of a degree; a wheel turned down scrolls towards the later rows.
    QWheelEvent e(punto, sotto->mapToGlobal(punto), QPoint(), QPoint(0, -120 * scatti), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event at once, without going through the event queue.
    QApplication::sendEvent(sotto, &e);
    return true;
}

bool PersonDriver::doppio_clic(std::string_view lista, int riga) {
    // seleziona has already checked the list and the row, so the lookups below cannot fail.
    if (!seleziona(lista, riga))
        return false;
    auto* vista = vista_di(trova(lista));
    const QModelIndex i = vista->model()->index(riga, 0, vista->rootIndex());
    const QRect r = vista->visualRect(i);
    QPoint punto = r.center();
    punto.setX(std::min(punto.x(), r.left() + 20));
    // The double click lands on the same point that seleziona clicked.
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    return true;
}

bool PersonDriver::seleziona(std::string_view lista, const QString& testo) {
    const QStringList righe = voci(lista);
    // Matches the whole column-0 text; with repeated rows the first is chosen.
    const auto i = righe.indexOf(testo);
    if (i < 0)
        return fallisci(QStringLiteral("cannot select '%1' in '%2': no such row").arg(testo, nome_q(lista)));
    return seleziona(lista, static_cast<int>(i));
}

bool PersonDriver::scegli(std::string_view nome, const QString& voce) {
    QWidget* w = per_agire(nome, "choose in");
    if (!w)
        return false;
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo)
        return fallisci(QStringLiteral("cannot choose in '%1': it is not a combo box").arg(nome_q(nome)));
    const int i = combo->findText(voce);
    if (i < 0)
        return fallisci(QStringLiteral("cannot choose '%1' in '%2': no such entry").arg(voce, nome_q(nome)));
    // What the drop-down list does when a person clicks an entry.
    combo->setCurrentIndex(i);
    // setCurrentIndex does not emit the activated signals, which Qt emits only on a person's
    // choice, so they are emitted here.
    emit combo->activated(i);
    emit combo->textActivated(combo->itemText(i));
    return true;
}

bool PersonDriver::clic_cella(std::string_view griglia, int riga, int colonna) {
    QWidget* w = per_agire(griglia, "click a cell of");
    auto* vista = w ? vista_di(w) : nullptr;
    if (!w)
        return false;
    if (!vista)
        return fallisci(QStringLiteral("cannot click a cell of '%1': it is not a grid").arg(nome_q(griglia)));
    const QModelIndex i = vista->model()->index(riga, colonna, vista->rootIndex());
    if (!i.isValid())
        return fallisci(
            QStringLiteral("cannot click cell %1,%2 of '%3'").arg(riga).arg(colonna).arg(nome_q(griglia)));
    vista->scrollTo(i);
    // A cell is clicked at its centre, unlike a row, which is clicked 20 px in.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, vista->visualRect(i).center());
    return true;
}

QString PersonDriver::testo(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read");
    if (!w)
        return {};
    // An empty text is a valid answer; only a control with no text at all is refused.
    if (const std::optional<QString> t = testo_di(w))
        return *t;
    fallisci(QStringLiteral("cannot read '%1': it shows no text").arg(nome_q(nome)));
    return {};
}

QStringList PersonDriver::voci(std::string_view lista) {
    QWidget* w = per_leggere(lista, "read the rows of");
    if (!w)
        return {};
    QStringList righe;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Reads every entry of a combo, not only those the drop-down shows at once.
        for (int i = 0; i < combo->count(); ++i)
            righe << combo->itemText(i);
        return righe;
    }
    auto* vista = vista_di(w);
    if (!vista) {
        fallisci(QStringLiteral("cannot read the rows of '%1': it is not a list").arg(nome_q(lista)));
        return {};
    }
    const QAbstractItemModel* m = vista->model();
    // Only column 0 of the rows under the root is read.
    for (int i = 0; i < m->rowCount(vista->rootIndex()); ++i)
        righe << m->index(i, 0, vista->rootIndex()).data().toString();
    return righe;
}

int PersonDriver::riga_scelta(std::string_view lista) {
    QWidget* w = per_leggere(lista, "read the selection of");
    if (!w)
        return -1;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    auto* vista = vista_di(w);
    if (!vista) {
        fallisci(QStringLiteral("cannot read the selection of '%1': it is not a list").arg(nome_q(lista)));
        return -1;
    }
    const QModelIndex i = vista->currentIndex();
    // A current row that is not selected counts as no selection.
    if (!i.isValid() || (vista->selectionModel() && !vista->selectionModel()->isSelected(i)))
        return -1;
    return i.row();
}

int PersonDriver::prima_riga_vista(std::string_view lista) {
    QWidget* w = per_leggere(lista, "read the top row of");
    if (!w)
        return -1;
    auto* vista = vista_di(w);
    if (!vista) {
        fallisci(QStringLiteral("cannot read the top row of '%1': it is not a list").arg(nome_q(lista)));
        return -1;
    }
    // The layout of a list that was just filled is made before it is read, as before it is painted.
    vista->doItemsLayout();
    // The item at 1,1 of the viewport; an empty list gives an invalid index, whose row is −1.
    return vista->indexAt(QPoint(1, 1)).row();
}

bool PersonDriver::spuntato(std::string_view nome) {
    // A name that belongs only to a menu item is read from its action, with no visibility check.
    if (QAction* a = trova_azione(nome); a && !trova(nome))
        return a->isChecked();
    QWidget* w = per_leggere(nome, "read the tick of");
    if (!w)
        return false;
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b)
        return fallisci(QStringLiteral("cannot read the tick of '%1': it is not a button").arg(nome_q(nome)));
    return b->isChecked();
}

QAbstractItemView* PersonDriver::griglia_da_leggere(std::string_view griglia, std::string_view cosa) {
    QWidget* w = per_leggere(griglia, cosa);
    auto* vista = w ? vista_di(w) : nullptr;
    // A missing control has already been reported by per_leggere; only a control that is not a
    // grid is reported here.
    if (w && !vista)
        fallisci(QStringLiteral("cannot %1 '%2': it is not a grid").arg(nome_q(cosa), nome_q(griglia)));
    return vista;
}

QString PersonDriver::cella(std::string_view griglia, int riga, int colonna) {
    QAbstractItemView* vista = griglia_da_leggere(griglia, "read a cell of");
    if (!vista)
        return {};
    // Reads the model, whether or not the cell is scrolled into view; an invalid cell gives an
    // empty string.
    return vista->model()->index(riga, colonna, vista->rootIndex()).data().toString();
}

QString PersonDriver::cella_vista(std::string_view griglia, int riga, int colonna) {
    QAbstractItemView* vista = griglia_da_leggere(griglia, "read a cell of");
    if (!vista)
        return {};
    const QModelIndex i = vista->model()->index(riga, colonna, vista->rootIndex());
    vista->scrollTo(i);
    // Only the part of the cell inside the viewport counts. Example: with a margin of 3, a cell 80
    // px wide leaves 74 px before the text is elided.
    const QRect cella = vista->visualRect(i).intersected(vista->viewport()->rect());
    // The text is drawn inside the cell less the delegate's margin on each side.
    const QString testo = i.data().toString();
    return vista->fontMetrics().elidedText(testo, vista->textElideMode(),
                                           cella.width() - 2 * margine_testo(vista));
}

int PersonDriver::righe(std::string_view griglia) {
    QAbstractItemView* vista = griglia_da_leggere(griglia, "count the rows of");
    if (!vista)
        return 0;
    return vista->model()->rowCount(vista->rootIndex());
}

QPair<int, int> PersonDriver::barra(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read the bar");
    if (!w)
        return {-1, -1};
    auto* b = qobject_cast<QProgressBar*>(w);
    if (!b) {
        fallisci(QStringLiteral("cannot read the bar '%1': it is not a progress bar").arg(nome_q(nome)));
        return {-1, -1};
    }
    return {b->value(), b->maximum()};
}

QRect PersonDriver::posto(std::string_view nome, std::string_view dentro) {
    QWidget* w = per_leggere(nome, "read the place of");
    QWidget* cornice = per_leggere(dentro, "read the place in");
    // Both controls are looked up first, so a failure of either one is reported.
    if (!w || !cornice)
        return {};
    if (!cornice->isAncestorOf(w)) {
        fallisci(QStringLiteral("cannot read the place of '%1': '%2' does not hold it")
                     .arg(nome_q(nome), nome_q(dentro)));
        return {};
    }
    // The rectangle is relative to `dentro`, not to the window.
    return QRect(w->mapTo(cornice, QPoint(0, 0)), w->size());
}

QStringList PersonDriver::fuori_vista() const {
    QStringList fuori;
    if (!finestra_ || !finestra_->isVisible())
        return fuori;
    for (QWidget* w : finestra_->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        // Unnamed controls, Qt's internal parts, hidden controls and separate windows are skipped.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")) || !w->isVisible() || w->isWindow())
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        const QRect intera(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        // A control is listed as soon as any part of it is cut away.
        if (parte_visibile(w) != intera)
            fuori << n;
    }
    return fuori;
}

bool PersonDriver::testo_intero(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read the whole text of");
    // The text must fit its room and must not be covered.
    return w && !testo_tagliato(w) && !coperto(w);
}

QStringList PersonDriver::testi_tagliati() const {
    QStringList tagliati;
    if (!finestra_ || !finestra_->isVisible())
        return tagliati;
    for (QWidget* w : finestra_->findChildren<QWidget*>()) {
        // A control without a name (a fixed caption beside a box) is named by its kind.
        const QString n =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        // Unnamed controls are checked too, but only if some part of them can be seen.
        if (n.startsWith(QLatin1String("qt_")) || !w->isVisible() || w->isWindow() ||
            parte_visibile(w).isEmpty())
            continue;
        const std::optional<QString> testo = testo_di(w);
        if (testo && !testo->isEmpty() && (testo_tagliato(w) || coperto(w)))
            tagliati << QStringLiteral("%1: %2").arg(n, *testo);
    }
    return tagliati;
}

namespace {

// How many pixels of each colour the window draws in the middle of `w` (its central half).
QHash<QRgb, int> colori_in_mezzo(QWidget* w) {
    QWidget* win = w->window();
    const QRect dove(w->mapTo(win, QPoint(0, 0)), w->size());
    // The central half of the control, a quarter in from each edge and at least 1 px. Example:
    // 100×40 at 10,20 gives 50×20 at 35,30.
    const QRect mezzo(dove.x() + dove.width() / 4, dove.y() + dove.height() / 4,
                      std::max(1, dove.width() / 2), std::max(1, dove.height() / 2));
    // Grabbing the window's region renders whatever the window draws there, including controls on
    // top of `w`.
    const QImage immagine = win->grab(mezzo).toImage();
    QHash<QRgb, int> conta;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            ++conta[immagine.pixel(x, y) & RGB_MASK];
    return conta;
}

QRgb piu_frequente(const QHash<QRgb, int>& conta) {
    QRgb piu = 0;
    int volte = -1;
    // On a tie, the colour the hash visits first wins; an empty count gives black.
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > volte) {
            piu = it.key();
            volte = it.value();
        }
    return piu;
}

// The background (the colour on most pixels) and the glyphs' own colour of one count of a control's pixels:
// among the colours drawn on a few pixels at least (an edge's blend is drawn on fewer), the farthest from the
// background.
std::pair<QColor, QColor> sfondo_e_testo(const QHash<QRgb, int>& conta) {
    const QColor sfondo(piu_frequente(conta));
    const auto distanza = [&sfondo](const QColor& c) {
        return std::abs(c.red() - sfondo.red()) + std::abs(c.green() - sfondo.green()) +
               std::abs(c.blue() - sfondo.blue());
    };
    QColor testo = sfondo;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() >= 3 && distanza(QColor(it.key())) > distanza(testo))
            testo = QColor(it.key());
    return {sfondo, testo};
}

} // namespace

QColor PersonDriver::colore(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read the colour of");
    return w ? QColor(piu_frequente(colori_in_mezzo(w))) : QColor();
}

QColor PersonDriver::colore_testo(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read the text colour of");
    return w ? sfondo_e_testo(colori_in_mezzo(w)).second : QColor();
}

double PersonDriver::contrasto_testo(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read the text colour of");
    if (!w)
        return 0;
    const auto [sfondo, testo] = sfondo_e_testo(colori_in_mezzo(w));
    const auto luce = [](const QColor& c) {
        const auto lineare = [](double v) {
            v /= 255.0;
            // Each channel is scaled to 0..1 and made linear; the weights below are each channel's
            // share of perceived light.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineare(c.red()) + 0.7152 * lineare(c.green()) + 0.0722 * lineare(c.blue());
    };
    const double a = luce(sfondo), b = luce(testo);
    // The ratio is at least 1. Example: white on black gives 1.05/0.05 = 21, and a control whose
    // text colour equals its background gives 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool PersonDriver::voce_intera(std::string_view lista, int riga) {
    QWidget* w = per_leggere(lista, "read a row of");
    auto* vista = w ? vista_di(w) : nullptr;
    if (!w)
        return false;
    if (!vista)
        return fallisci(QStringLiteral("cannot read a row of '%1': it is not a list").arg(nome_q(lista)));
    const QModelIndex i = vista->model()->index(riga, 0, vista->rootIndex());
    if (!i.isValid())
        return fallisci(QStringLiteral("cannot read row %1 of '%2'").arg(riga).arg(nome_q(lista)));
    const QString testo = i.data().toString();
    // The viewport's width less the margin on both sides; column widths are not taken into
    // account.
    const int larghezza = vista->viewport()->width() - 2 * margine_testo(vista);
    // A wrapping list view is measured by height at that width, and any other view only by width.
    if (auto* elenco = qobject_cast<QListView*>(vista); elenco && elenco->wordWrap()) {
        // Rows that wrap their words: the text, wrapped to the view's width, must fit in its row's height.
        const QRect riga_vista = vista->visualRect(i);
        const QRect scritto =
            vista->fontMetrics().boundingRect(QRect(0, 0, larghezza, 100000), Qt::TextWordWrap, testo);
        return scritto.width() <= larghezza && scritto.height() <= riga_vista.height();
    }
    return vista->fontMetrics().horizontalAdvance(testo) <= larghezza;
}

QString PersonDriver::testo_voce(std::string_view azione) {
    const QAction* a = trova_azione(azione);
    if (!a) {
        fallisci(QStringLiteral("cannot read '%1': no such menu item").arg(nome_q(azione)));
        return {};
    }
    // finestra_ is non-null here, because the action was found.
    if (!finestra_->isVisible() || !voce_vista(a)) {
        fallisci(
            QStringLiteral("cannot read '%1': it is not on a menu a person can open").arg(nome_q(azione)));
        return {};
    }
    // The caption as the menu draws it: a "&" marks the key of the item and is not drawn ("&&" draws one).
    const QString t = a->text();
    QString vista;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Example: "&File" shows "File", "A&&B" shows "A&B", and a "&" at the very end is kept.
        if (t[i] == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        vista += t[i];
    }
    return vista;
}

bool PersonDriver::mostra_spunta(std::string_view azione) const {
    const QAction* a = trova_azione(azione);
    return a && a->isCheckable();
}

QString PersonDriver::etichetta_di(std::string_view nome) {
    QWidget* w = per_leggere(nome, "read the label of");
    if (!w)
        return {};
    // The first visible label whose buddy is the control. With none, an empty string is returned
    // and nothing is reported.
    for (const QLabel* l : finestra_->findChildren<QLabel*>())
        if (l->buddy() == w && l->isVisible() && !parte_visibile(l).isEmpty())
            return l->text();
    return {};
}

} // namespace volpe::test
