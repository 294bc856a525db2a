// The unique-call and not-in-log area of the console.
#include "check/console/ui/message_strip.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/unique/frame_unici.h"
#include "check/unique/unique_controls.h"
#include "common/ui/larghezza_testo.h"
#include "common/ui/qt_screen.h"

#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace volpe {

namespace c = ctl::check;

namespace {

constexpr int kLunghezzaLinea = 28;

// The areas of the two message strips stand in the same column of the frame and share its left edge, so the
// Left of one strip shows against the Left of the other.
constexpr ControlPlacement kBordoStrisce{
    .left = std::min(kDisegnoMessaggioUnici.left, kDisegnoTroppiNumeri.left)};

// One of the red lines drawn on the frame (beside `lista_notlog`, or the arrows of the probable call).
QFrame* linea_rossa(std::string_view nome, QFrame::Shape forma = QFrame::HLine) {
    auto* f = con_nome(new QFrame, nome);
    f->setFrameShape(forma);
    f->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background-color: rgb(255, 0, 0);"));
    f->setFixedSize(forma == QFrame::HLine ? QSize(kLunghezzaLinea, 3) : QSize(3, kLunghezzaLinea));
    // A blinking line keeps its room, so the frame does not move while it blinks.
    return tiene_posto(f);
}

// A button of the frame whose caption never widens the frame; the graphical-style ones paint the background
// the engine gives them.
QPushButton* pulsante(Volpe_brughi_01_Check& w, std::string_view nome, const QString& caption,
                      bool colorato = false) {
    QPushButton* b = elastico(w.pulsante(nome, caption));
    b->setAutoFillBackground(colorato);
    return b;
}

QLabel* etichetta(std::string_view nome, const QString& testo = {}) {
    return elastico(con_nome(new QLabel(testo), nome));
}

QLineEdit* casella(std::string_view nome, const QString& testo = {}) {
    auto* t = elastico(con_nome(new QLineEdit(testo), nome));
    t->setReadOnly(true);
    return t;
}

// The not-in-log stage's two warnings.
QString info_not() {
    return QStringLiteral(
        " ATTENZIONE. I NOT IN LOG sono rilevati solo se : si \u00E8 errato a scrivere una lettera del call "
        "corretto , oppure se alcune lettere sono invertite. Nel caso di pi\u00F9 di una lettera errata "
        "pu\u00F2 essere un call VERO e non un not in log. Verifica in caso di dubbi il log del "
        "corrispondente.");
}

QString extra_info_not() {
    return QStringLiteral(
        " Attenzione. Se si sbaglia a scrivere un call e cambia una lettera , pu\u00F2 capitare che quel "
        "call "
        "esista veramente , inoltre la ricerca arriva anche  a due lettere sbagliate o posizionate in modo "
        "diverso , in questo modo si possono creare situazioni strane. ");
}

} // namespace

QWidget* costruisci_unici(Volpe_brughi_01_Check& w) {
    auto* frame = con_nome(new QGroupBox, c::Frame_unici);
    auto* l = new QGridLayout(frame);
    compatto(l);
    // The station and the state of the review, with the blinking warning on a call's digits where the window
    // opens it.
    int r = 0;
    auto* label7 = etichetta(c::Label7, QStringLiteral("Categoria :"));
    l->addWidget(label7, r, 0);
    l->addWidget(etichetta(c::Label_cate), r, 1);
    l->addWidget(etichetta(c::nome_del_log), r, 2, 1, 2);
    auto* om = elastico(w.pulsante(c::OM_UN_ok, {}));
    om->setAutoFillBackground(true);
    om->setEnabled(false);
    l->addWidget(om, r, 4);
    l->addWidget(elastico(w.pulsante(c::nasondi, QStringLiteral("SALTA"))), r, 5);
    // The foreign logs' bar: the detail of a unique call puts it back to its start; no step shows it.
    auto* bar_est = con_nome(new QProgressBar, ctl::check::bar_est);
    bar_est->hide();
    l->addWidget(bar_est, r, 8);

    // The selected unique call, the mark of the similar-call search, and the warning on the call's digits in
    // the area where the detail moves and sizes it.
    ++r;
    l->addWidget(casella(c::Indica_unico), r, 0, 1, 3);
    l->addWidget(casella(c::casella_rossa), r, 3);
    auto* troppi = casella(c::troppi_numeri, QStringLiteral("MANCA IL NUMERO NEL CALL"));
    // Yellow also while it blinks (the blink redraws it from this colour).
    troppi->setProperty("volpe_sfondo", QColor(255, 255, 0));
    troppi->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);"));
    l->addWidget(area_dei_posti(troppi, kDisegnoTroppiNumeri, {kBordoStrisce, kPostoTroppiNumeri}), r, 4, 1,
                 4, Qt::AlignLeft | Qt::AlignVCenter);

    // The titles and the lists: the unique QSOs, the calls of the locator, the presences, the similar calls,
    // the not-in-log explanation with its red lines.
    ++r;
    l->addWidget(etichetta(c::Label_unici, QStringLiteral("Call       Locator  km   n.")), r, 0);
    l->addWidget(casella(c::num_unici), r, 1);
    l->addWidget(etichetta(c::Label12), r, 2, 1, 2);
    // Over the similar calls and the not-in-log list: room for "Il call ' UNICO ' è molto simile …" whole.
    l->addWidget(etichetta(c::Label_simili), r, 4, 1, 4);
    ++r;
    l->addWidget(w.lista(c::Call_unici), r, 0, 1, 2);
    l->addWidget(w.lista(c::lista_call_unici), r, 2);
    l->addWidget(w.lista(c::List2_unici), r, 3);
    l->addWidget(w.lista(c::Lista_simili), r, 4, 1, 2);
    auto* notlog = new QHBoxLayout;
    auto* linee = new QVBoxLayout;
    // Shown only while they blink, pointing at a probable not-in-log.
    for (std::string_view nome : {c::Line9, c::Line1, c::Line8}) {
        QFrame* linea = linea_rossa(nome, QFrame::HLine);
        linea->hide();
        linee->addWidget(linea);
    }
    notlog->addLayout(linee);
    auto* lista_notlog = w.lista(c::lista_notlog);
    // A note is longer than the list is wide: its words wrap onto the lines of its row, so the whole note
    // reads without scrolling sideways.
    lista_notlog->setWordWrap(true);
    lista_notlog->setResizeMode(QListView::Adjust);
    lista_notlog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_notlog->hide();
    notlog->addWidget(lista_notlog, 1);
    l->addLayout(notlog, r, 6, 1, 2);
    l->setRowStretch(r, 1);

    // The hint line and the message strip, the probable correct call with the arrows.
    ++r;
    auto* suggerimento = casella(c::messaggio_locatore);
    suggerimento->setStyleSheet(QStringLiteral("background-color: rgb(255, 192, 192);"));
    l->addWidget(suggerimento, r, 0, 1, 4);
    // The message strip in the area where the detail moves and sizes it (grown upwards to two lines).
    auto* striscia = con_nome(new StrisciaMessaggio, c::messaggio_unici);
    striscia->setAutoFillBackground(true);
    l->addWidget(area_dei_posti(striscia, kDisegnoMessaggioUnici,
                                {kBordoStrisce, kPostoMessaggioUnici, kPostoMessaggioUniciAlto}),
                 r, 4, 1, 4, Qt::AlignLeft | Qt::AlignVCenter);
    ++r;
    l->addWidget(pulsante(w, c::cerca_probabile, QStringLiteral("Probabile call corretto"), true), r, 0);
    l->addWidget(pulsante(w, c::Prob_call_corretto, {}), r, 1);
    auto* frecce = new QHBoxLayout;
    for (std::string_view nome : {c::Line2, c::Line3, c::Line4, c::Line5, c::Line6, c::Line7})
        frecce->addWidget(linea_rossa(nome));
    l->addLayout(frecce, r, 2);
    l->addWidget(etichetta(c::Label13, QStringLiteral("Call errato")), r, 3);
    l->addWidget(etichetta(c::call_scorretto), r, 4);
    l->addWidget(etichetta(c::Label22), r, 5);
    l->addWidget(etichetta(c::Label1), r, 6);
    l->addWidget(etichetta(c::Label32), r, 7);

    // The verdicts on a unique call and on a not-in-log row.
    ++r;
    auto* errore_call = pulsante(w, c::error_call_unici, QStringLiteral("Error &Call"), true);
    errore_call->setToolTip(QStringLiteral("Se l'errore \u00E8 il call , premi questo tasto"));
    auto* errore_locatore = pulsante(w, c::Errore_locatore, QStringLiteral("Error &Locator"), true);
    errore_locatore->setToolTip(QStringLiteral("Se l'errore \u00E8 il locatore premi qui"));
    l->addWidget(pulsante(w, c::ok_call_unici, QStringLiteral("&NON \u00E8 errore"), true), r, 0);
    l->addWidget(errore_call, r, 1);
    l->addWidget(errore_locatore, r, 2);
    l->addWidget(pulsante(w, c::marca_unico, QStringLiteral("Call Unic&o"), true), r, 3);
    l->addWidget(pulsante(w, c::log_call, QStringLiteral("Visualizza Log")), r, 4);
    for (auto [nome, testo, colonna] : {std::tuple{c::NO_in_log, "NOT in log", 5},
                                        {c::no_errore, "NO error", 6},
                                        {c::vedi_log2, "visualizza  i log ", 7}}) {
        QPushButton* b = pulsante(w, nome, QString::fromLatin1(testo));
        b->setAutoFillBackground(true);
        b->hide();
        l->addWidget(b, r, colonna);
    }

    // The look-ups of a unique call and the search in another station's log, on a row of their own: each
    // control as wide as the longest text it shows (a call of up to twelve characters where one is named).
    ++r;
    // Every control of the row keeps its room while hidden, so the row does not move; each takes a share of
    // what is left over (a control of no share would be laid out with no room beside the others).
    auto* ricerche = new QHBoxLayout;
    const QString lungo = call_piu_lungo();
    auto* dappertutto = pulsante(w, c::cerca_su_tutto, QStringLiteral("cerca dappertutto"));
    dappertutto->hide();
    auto* in_locatore = pulsante(w, c::ric_in_quel_locatore, QStringLiteral("Cerca in"));
    in_locatore->setEnabled(false);
    const QString cambia = QStringLiteral("Cambia log di ricerca (call + enter)");
    auto* text2 = elastico(con_nome(new QLineEdit, c::Text2));
    text2->installEventFilter(&w);
    const std::tuple<QWidget*, QString, int> riga_ricerche[] = {
        {dappertutto, QStringLiteral("cerca dappertutto"), 1},
        {in_locatore, QStringLiteral("cerca in JN45"), 1},
        // Opens the look-up page of the selected unique call.
        {pulsante(w, c::internet, QStringLiteral("cerca su QRZ")),
         QStringLiteral("cerca %1 su QRZ").arg(lungo), 1},
        {etichetta({}, cambia), cambia, 1},
        {text2, lungo, 1},
        {pulsante(w, c::log_calldacercare, QStringLiteral("cerca su log di"), true),
         QStringLiteral("cerca  sul log di ") + lungo, 1},
        {casella(c::Messaggio), QStringLiteral(" corrispondente=") + lungo, 2},
    };
    for (const auto& [controllo, piu_lungo, allarga] : riga_ricerche)
        ricerche->addWidget(tiene_posto(largo_per(controllo, piu_lungo)), allarga);
    l->addLayout(ricerche, r, 0, 1, 8);

    // The counts of the review and the not-in-log warnings.
    ++r;
    l->addWidget(etichetta(c::Label14, QStringLiteral("Nominativi unici    effettivi")), r, 0);
    l->addWidget(etichetta(c::Label18, QStringLiteral("Errori /Unici")), r, 1);
    for (auto [nome, testo, colonna] :
         {std::tuple{c::Label_info_not, info_not(), 2}, {c::Label_extra_info_not, extra_info_not(), 5}}) {
        auto* avviso = etichetta(nome, testo);
        avviso->setWordWrap(true);
        QFont piccolo = avviso->font();
        piccolo.setPointSizeF(piccolo.pointSizeF() * 0.85);
        avviso->setFont(piccolo);
        avviso->hide();
        l->addWidget(avviso, r, colonna, 1, 3);
    }
    for (int colonna = 0; colonna < 8; ++colonna)
        l->setColumnStretch(colonna, 1);
    frame->hide();
    // The label's click only beeps.
    label7->installEventFilter(&w);
    return frame;
}

} // namespace volpe
