#include "qt_screen.h"

#include "common/ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace volpe {

namespace {

QString nome_qt(std::string_view nome) {
    return QString::fromLatin1(nome.data(), static_cast<int>(nome.size()));
}

// The property of an area of places (`area_dei_posti`): the window units of its top-left corner.
constexpr const char* kOrigineArea = "volpe_origine_area";

// A disabled button on a background of its own looks disabled as any disabled button does: its colour faded
// two thirds of the way towards the plain button face, and its caption the grey of a disabled caption, moved
// only as far as it must to stand out from that faded colour as much as a disabled caption stands out from
// the plain face (a contrast as a reader's eye weighs it). It stands out no more: a darker caption reads as
// a live one. Both contrasts are taken on the colours the style paints, which may grade and lighten the
// colour it is given.
double luce(const QColor& c) {
    const auto lineare = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.red()) + 0.7152 * lineare(c.green()) + 0.0722 * lineare(c.blue());
}

double contrasto(const QColor& a, const QColor& b) {
    const double la = luce(a), lb = luce(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor sfondo_spento(const QColor& sfondo, const QColor& faccia) {
    const auto verso = [](int s, int f) { return (s + f * 2) / 3; };
    return QColor(verso(sfondo.red(), faccia.red()), verso(sfondo.green(), faccia.green()),
                  verso(sfondo.blue(), faccia.blue()));
}

// The colour the style paints inside a disabled push button with the style sheet `css` (empty: the plain
// face): the mean of the middle of a button drawn off screen, measured once for each style sheet.
QColor dipinto_spento(const QString& css) {
    static QHash<QString, QRgb> misurati;
    if (const auto it = misurati.constFind(css); it != misurati.cend())
        return QColor::fromRgb(*it);
    QPushButton prova;
    prova.setStyleSheet(css);
    prova.setEnabled(false);
    prova.resize(64, 24);
    const QImage immagine = prova.grab().toImage();
    long long r = 0, g = 0, b = 0, n = 0;
    for (int y = immagine.height() / 4; y < immagine.height() * 3 / 4; ++y)
        for (int x = immagine.width() / 4; x < immagine.width() * 3 / 4; ++x) {
            const QColor c = immagine.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    const QColor medio =
        n > 0 ? QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n))
              : QColor(Qt::lightGray);
    misurati.insert(css, medio.rgb());
    return medio;
}

QColor testo_spento(const QColor& sfondo, const QColor& faccia, const QColor& testo_disabilitato) {
    const double voluto = contrasto(testo_disabilitato, faccia);
    const int base = qGray(testo_disabilitato.rgb());
    // The grey nearest the disabled caption's that stands out enough, on either side of the background.
    int scelto = -1;
    for (int grigio = 0; grigio <= 255; ++grigio)
        if (contrasto(QColor(grigio, grigio, grigio), sfondo) >= voluto &&
            (scelto < 0 || std::abs(grigio - base) < std::abs(scelto - base)))
            scelto = grigio;
    if (scelto < 0)
        scelto = luce(sfondo) > 0.18 ? 0 : 255;
    return QColor(scelto, scelto, scelto);
}

// Background and text colour of a control, kept as properties and drawn through its style sheet. A system
// colour clears the property, so the control draws with its style's own colour.
void ridisegna(QWidget* w) {
    QString css;
    QString bordo;
    const QColor sfondo = w->property("volpe_sfondo").value<QColor>();
    QColor testo = w->property("volpe_testo").value<QColor>();
    const bool spento = w->property("volpe_spento").toBool();
    if (spento)
        testo = sfondo.isValid() ? sfondo : w->palette().color(w->backgroundRole());
    if (sfondo.isValid()) {
        css += QStringLiteral("background-color: %1;").arg(sfondo.name());
        // A flat button draws no panel of its own: with a border of the style sheet it is drawn by the style
        // sheet, background included.
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->isFlat())
            bordo = QStringLiteral("border: 1px solid %1;").arg(sfondo.darker(150).name());
        css += bordo;
    }
    if (testo.isValid())
        css += QStringLiteral("color: %1;").arg(testo.name());
    if (sfondo.isValid() && !spento && qobject_cast<QAbstractButton*>(w)) {
        // The application's palette for the control, which its own style sheet does not change.
        const QPalette tavolozza = QApplication::palette(w);
        const QColor spento_sfondo =
            sfondo_spento(sfondo, tavolozza.color(QPalette::Active, QPalette::Button));
        const QColor spento_testo = testo_spento(
            dipinto_spento(QStringLiteral("background-color: %1;").arg(spento_sfondo.name()) + bordo),
            dipinto_spento(QString()), tavolozza.color(QPalette::Disabled, QPalette::ButtonText));
        css = QStringLiteral("* { %1 } *:disabled { background-color: %2; color: %3; }")
                  .arg(css, spento_sfondo.name(), spento_testo.name());
    }
    w->setStyleSheet(css);
}

void colora(QWidget* w, const char* proprieta, const Colour& c) {
    w->setProperty(proprieta, c.system == Colour::System::None ? QColor(c.r, c.g, c.b) : QColor());
    ridisegna(w);
}

QAction* azione_di(QObject* o) {
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->menuAction();
    return qobject_cast<QAction*>(o);
}

// A widget that is not a menu (a menu's states are its action's).
QWidget* widget_di(QObject* o) {
    return qobject_cast<QMenu*>(o) ? nullptr : qobject_cast<QWidget*>(o);
}

// A call that does not fit the control's kind (a progress on a label, items on a button) is a fault of the
// engine, reported as loudly as an unknown name.
void fuori_tipo(const QObject* o, const char* chiamata) {
    const QByteArray nome = o->objectName().toLatin1();
    qCritical("Screen: %s does not apply to control %s (%s)", chiamata, nome.constData(),
              o->metaObject()->className());
    Q_ASSERT_X(false, "QtScreen", "call does not fit the control's kind");
}

} // namespace

void colora_sfondo(QWidget* w, const QColor& sfondo) {
    colora(w, "volpe_sfondo", Colour::rgb(sfondo.red(), sfondo.green(), sfondo.blue()));
}

bool imposta_testo_di(QObject* o, const QString& testo) {
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(testo);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(testo);
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(testo);
    else if (auto* c = qobject_cast<QComboBox*>(o))
        c->setEditText(testo);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(testo);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(testo);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(testo);
    else
        return false;
    return true;
}

QObject* QtScreen::trova(QWidget* window, std::string_view control) {
    if (!window)
        return nullptr;
    const QString nome = nome_qt(control);
    if (window->objectName() == nome)
        return window;
    return window->findChild<QObject*>(nome);
}

QObject* QtScreen::controllo(std::string_view control) const {
    QObject* o = trova(window_, control);
    if (!o) {
        const QByteArray nome(control.data(), static_cast<qsizetype>(control.size()));
        const QByteArray finestra = window_ ? window_->objectName().toLatin1() : QByteArray("(nessuna)");
        qCritical("Screen: window %s has no control named %s", finestra.constData(), nome.constData());
        Q_ASSERT_X(false, "QtScreen", "unknown control name");
    }
    return o;
}

void QtScreen::text(std::string_view control, std::string_view value) {
    if (QObject* o = controllo(control); o && !imposta_testo_di(o, QtDialogs::to_display(value)))
        fuori_tipo(o, "text");
}

void QtScreen::caption(std::string_view control, std::string_view value) {
    text(control, value);
}

QWidget* QtScreen::widget(std::string_view control, const char* chiamata) const {
    QObject* o = controllo(control);
    if (!o)
        return nullptr;
    QWidget* w = widget_di(o);
    if (!w)
        fuori_tipo(o, chiamata);
    return w;
}

void QtScreen::background(std::string_view control, Colour colour) {
    if (QWidget* w = widget(control, "background"))
        colora(w, "volpe_sfondo", colour);
}

void QtScreen::foreground(std::string_view control, Colour colour) {
    if (QWidget* w = widget(control, "foreground"))
        colora(w, "volpe_testo", colour);
}

void QtScreen::visible(std::string_view control, bool on) {
    QObject* o = controllo(control);
    if (QAction* a = azione_di(o))
        a->setVisible(on);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(on);
}

void QtScreen::enabled(std::string_view control, bool on) {
    QObject* o = controllo(control);
    if (QAction* a = azione_di(o))
        a->setEnabled(on);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
}

void QtScreen::checked(std::string_view control, bool on) {
    QObject* o = controllo(control);
    if (QAction* a = azione_di(o)) {
        a->setCheckable(true);
        a->setChecked(on);
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        b->setChecked(on);
    } else if (o) {
        fuori_tipo(o, "checked");
    }
}

void QtScreen::focus(std::string_view control) {
    if (QWidget* w = widget(control, "focus"))
        w->setFocus();
}

void QtScreen::list_clear(std::string_view control) {
    QObject* o = controllo(control);
    if (auto* l = qobject_cast<QListWidget*>(o)) {
        l->clear();
        // The rows it takes next show from the first: the list lays its rows out later, and would otherwise
        // keep the offset it was scrolled to, as far as the new rows reach.
        l->scrollToTop();
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        c->clear();
    } else if (o) {
        fuori_tipo(o, "list_clear");
    }
}

void QtScreen::list_add(std::string_view control, std::string_view item) {
    QObject* o = controllo(control);
    if (auto* l = qobject_cast<QListWidget*>(o))
        l->addItem(QtDialogs::to_display(item));
    else if (auto* c = qobject_cast<QComboBox*>(o))
        c->addItem(QtDialogs::to_display(item));
    else if (o)
        fuori_tipo(o, "list_add");
}

void QtScreen::list_select(std::string_view control, int index) {
    QObject* o = controllo(control);
    if (auto* l = qobject_cast<QListWidget*>(o))
        l->setCurrentRow(index);
    else if (auto* c = qobject_cast<QComboBox*>(o))
        c->setCurrentIndex(index);
    else if (o)
        fuori_tipo(o, "list_select");
}

void QtScreen::list_set(std::string_view control, int index, std::string_view item) {
    QObject* o = controllo(control);
    if (auto* l = qobject_cast<QListWidget*>(o)) {
        if (QListWidgetItem* voce = l->item(index))
            voce->setText(QtDialogs::to_display(item));
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (index >= 0 && index < c->count())
            c->setItemText(index, QtDialogs::to_display(item));
    } else if (o) {
        fuori_tipo(o, "list_set");
    }
}

void QtScreen::cell(std::string_view control, int row, int column, std::string_view value) {
    QObject* o = controllo(control);
    auto* g = qobject_cast<QTableWidget*>(o);
    if (!g) {
        if (o)
            fuori_tipo(o, "cell");
        return;
    }
    QTableWidgetItem* item = g->item(row, column);
    if (!item) {
        item = g->itemPrototype() ? g->itemPrototype()->clone() : new QTableWidgetItem;
        g->setItem(row, column, item);
    }
    item->setText(QtDialogs::to_display(value));
}

void QtScreen::progress(std::string_view control, int value) {
    QObject* o = controllo(control);
    auto* p = qobject_cast<QProgressBar*>(o);
    if (!p) {
        if (o)
            fuori_tipo(o, "progress");
        return;
    }
    p->setValue(value);
    constexpr qint64 kIntervalloMs = 40;
    if (p->isVisible() && (!ultimo_ridisegno_.isValid() || ultimo_ridisegno_.elapsed() >= kIntervalloMs)) {
        p->repaint();
        ultimo_ridisegno_.restart();
    }
}

void QtScreen::progress_maximum(std::string_view control, int maximum) {
    QObject* o = controllo(control);
    if (auto* p = qobject_cast<QProgressBar*>(o))
        p->setRange(0, std::max(0, maximum));
    else if (o)
        fuori_tipo(o, "progress");
}

void QtScreen::blink(std::string_view control, bool on) {
    QWidget* w = widget(control, "blink");
    if (!w)
        return;
    auto* timer = w->findChild<QTimer*>(QStringLiteral("volpe_lampeggio"), Qt::FindDirectChildrenOnly);
    if (!on) {
        delete timer;
        w->setProperty("volpe_spento", false);
        ridisegna(w);
        return;
    }
    if (timer)
        return;
    timer = new QTimer(w);
    timer->setObjectName(QStringLiteral("volpe_lampeggio"));
    QObject::connect(timer, &QTimer::timeout, w, [w] {
        w->setProperty("volpe_spento", !w->property("volpe_spento").toBool());
        ridisegna(w);
    });
    timer->start(500);
}

void QtScreen::place(std::string_view control, const ControlPlacement& posto) {
    QWidget* w = widget_di(controllo(control));
    if (!w)
        return;
    if (posto.font > 0) {
        QFont f = w->font();
        f.setPointSize(posto.font);
        w->setFont(f);
    }
    if (posto.width >= 0)
        w->setFixedWidth(pixel_da_twips(posto.width));
    if (posto.height >= 0)
        w->setFixedHeight(pixel_da_twips(posto.height));
    const QWidget* padre = w->parentWidget();
    if (!padre)
        return;
    const QVariant origine = padre->property(kOrigineArea);
    if (!origine.isValid() && padre->layout())
        return;
    const QPoint o = origine.isValid() ? origine.toPoint() : QPoint(0, 0);
    QPoint dove = w->pos();
    if (posto.left >= 0)
        dove.setX(pixel_da_twips(posto.left - o.x()));
    if (posto.top >= 0)
        dove.setY(pixel_da_twips(posto.top - o.y()));
    w->move(dove);
}

int pixel_da_twips(int twips) {
    return (twips + 7) / 15;
}

QWidget* area_dei_posti(QWidget* controllo, const ControlPlacement& disegno,
                        std::initializer_list<ControlPlacement> posti) {
    // The rectangle of each place in twips, a field not given taken from the place at opening.
    const auto rettangolo = [&disegno](const ControlPlacement& p) {
        return QRect(p.left >= 0 ? p.left : disegno.left, p.top >= 0 ? p.top : disegno.top,
                     p.width >= 0 ? p.width : disegno.width, p.height >= 0 ? p.height : disegno.height);
    };
    QRect unione = rettangolo(disegno);
    for (const ControlPlacement& p : posti)
        unione = unione.united(rettangolo(p));
    auto* area = new QWidget;
    area->setProperty(kOrigineArea, unione.topLeft());
    area->setFixedSize(pixel_da_twips(unione.width()), pixel_da_twips(unione.height()));
    controllo->setParent(area);
    const QRect inizio = rettangolo(disegno).translated(-unione.topLeft());
    controllo->setGeometry(pixel_da_twips(inizio.left()), pixel_da_twips(inizio.top()),
                           pixel_da_twips(inizio.width()), pixel_da_twips(inizio.height()));
    controllo->setFixedSize(controllo->size());
    return area;
}

void QtScreen::refresh() {
    if (window_)
        window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace volpe
