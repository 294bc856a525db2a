// The locator-check area with the error lists of the time, report and province checks and their verdict
// buttons, the log-comparison area and the small wait and state frames of the console.
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "common/ui/larghezza_testo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

namespace c = ctl::check;

namespace {

QLabel* etichetta(std::string_view nome, const QString& testo = {}) {
    return elastico(con_nome(new QLabel(testo), nome));
}

QLineEdit* casella(std::string_view nome) {
    auto* t = elastico(con_nome(new QLineEdit, nome));
    t->setReadOnly(true);
    return t;
}

// A button of a frame: its caption never widens the frame (the columns share the frame's width).
QPushButton* pulsante(Volpe_brughi_01_Check& w, std::string_view nome, const QString& caption) {
    return elastico(w.pulsante(nome, caption));
}

} // namespace

QWidget* costruisci_controllo_locatori(Volpe_brughi_01_Check& w) {
    auto* frame =
        con_nome(new QGroupBox(QStringLiteral("    Controllo Locatori    ")), c::Frame_Controllo_locatori);
    auto* l = new QGridLayout(frame);
    compatto(l);
    // The station under check and its figures.
    int r = 0;
    l->addWidget(casella(c::call_in_esame), r, 0);
    l->addWidget(casella(c::loca_in_esame), r, 1);
    l->addWidget(etichetta(c::QRB_ufficioso), r, 2);
    l->addWidget(etichetta(c::QRB_ufficiale_finale), r, 3);
    l->addWidget(etichetta(c::qrb_error), r, 4);
    l->addWidget(etichetta(c::N_dubbi), r, 5);
    l->addWidget(etichetta(c::Labelcall), r, 6);
    l->addWidget(etichetta(c::Labellocator), r, 7);

    // The titles over the lists, and the lists: the doubtful locators, the suggested calls and locators, and
    // the time and report errors or, in the province step, the province errors.
    ++r;
    l->addWidget(etichetta(c::Label3, QStringLiteral("call in esame          ha collegato               nel "
                                                     "locator     qrb     n qso")),
                 r, 0, 1, 3);
    l->addWidget(etichetta(c::Label25, QStringLiteral(" Errori di orario")), r, 5);
    l->addWidget(etichetta(ctl::errori::n_errori_time), r, 6);
    l->addWidget(etichetta(c::Lbl_prov), r, 7);
    ++r;
    l->addWidget(etichetta(c::Label11), r, 5, 1, 3);
    ++r;
    l->addWidget(w.lista(c::Lista_dubbi), r, 0, 1, 3);
    l->addWidget(w.lista(c::Lista_locatori), r, 3, 1, 2);
    // The province errors take the place of the time and report errors: shown, their list covers the other,
    // whole.
    l->addWidget(w.lista(c::Lista_err_orario), r, 5, 1, 3);
    auto* province = w.lista(c::Lista_err_prov);
    province->hide();
    l->addWidget(province, r, 5, 1, 3);
    province->raise();
    l->setRowStretch(r, 1);

    // The verdicts and look-ups of a doubtful locator.
    ++r;
    const std::pair<std::string_view, QString> verdetti[] = {
        {c::QSO_ok, QStringLiteral("&NON \xE8 un errore")},
        {c::conferma_errore, QStringLiteral("Error &Locator")},
        {c::errore_call, QStringLiteral("Errore &Call")},
        {c::database, QStringLiteral("DB e log esteri ")},
        {c::internet2, QStringLiteral("cerca in QRZ")},
        {c::Tutti_call, QStringLiteral("ric Call")},
        {c::Tutti_loc, QStringLiteral("ric Loc")},
    };
    int k = 0;
    for (const auto& [nome, testo] : verdetti) {
        QPushButton* b = pulsante(w, nome, testo);
        if (nome == c::QSO_ok)
            b->setToolTip(QStringLiteral("Se il qso selezionato \xE8 corretto premi questo tasto."));
        if (nome == c::internet2)
            b->setToolTip(QStringLiteral("Si connette a Internet per cercare il nominativo su QRZ"));
        l->addWidget(b, r, k++);
    }
    // The verdict on the selected doubt: a coloured indicator, not a button to press.
    auto* verdetto = pulsante(w, c::infoloc, {});
    verdetto->setFocusPolicy(Qt::NoFocus);
    verdetto->setFlat(true);
    verdetto->setAutoFillBackground(true);
    l->addWidget(verdetto, r, 7);
    ++r;
    l->addWidget(pulsante(w, c::vedi_locator, QStringLiteral("Visualizza sulla mappa il locatore : ")), r, 0,
                 1, 2);
    auto* in_log = etichetta(c::Locatore_in_log_arrivato, QStringLiteral("Locator in log :"));
    in_log->setAutoFillBackground(true);
    l->addWidget(in_log, r, 2, 1, 2);
    l->addWidget(casella(c::totlogesteri), r, 4);
    l->addWidget(casella(c::log_uguali), r, 5);
    l->addWidget(casella(c::log_diverso), r, 6);
    l->addWidget(pulsante(w, c::Text3, {}), r, 7);

    // The verdicts of a time, report or province error, on a row of their own: each button as wide as the
    // longest caption it takes (the three bookings name the station, a call of up to twelve characters).
    ++r;
    auto* verdetti_errori = new QHBoxLayout;
    // Every control of the row keeps its room while hidden, so the row does not move.
    verdetti_errori->addWidget(tiene_posto(largo_per(pulsante(w, c::kmerr, {}), QStringLiteral("00000"))), 1);
    const struct {
        std::string_view nome;
        QString caption;
        QString piu_lungo;
    } errori_orario[] = {
        {c::vis_log, QStringLiteral("visualizza log"), {}},
        {c::conf_err_time, QStringLiteral("conf.  error Time a :"),
         QStringLiteral(" conf. errore Time a : ")},
        {c::convalida_qso_time, QStringLiteral("convalida il qso"), {}},
        {c::conf_err_RST, QStringLiteral("conf. error RST a:"), QStringLiteral(" Conf. errore RST a : ")},
        {c::conf_err_PRO, QStringLiteral("conferma errore PROVINCIA a:"),
         QStringLiteral("Conferma errore Provincia a:  ")},
        {c::convalida_qso_prov, QStringLiteral("convalida qso"), {}},
    };
    for (const auto& e : errori_orario) {
        QPushButton* b = pulsante(w, e.nome, e.caption);
        largo_per(b, e.piu_lungo.isEmpty() ? e.caption : e.piu_lungo + call_piu_lungo());
        if (e.nome == c::vis_log || e.nome == c::conf_err_time)
            b->setEnabled(false);
        verdetti_errori->addWidget(tiene_posto(b), 1);
        if (e.nome == c::conf_err_RST)
            verdetti_errori->addWidget(
                tiene_posto(
                    largo_per(elastico(w.casella_spunta(c::Check_RST_NUM, QStringLiteral("RST + NUM"))),
                              QStringLiteral("RST + NUM"))),
                1);
    }
    l->addLayout(verdetti_errori, r, 0, 1, 8);

    // The error list, the duplicates of the time check, the counters and the progress of the checks.
    ++r;
    l->addWidget(pulsante(w, c::vis_err, QStringLiteral("visualizza errori")), r, 0);
    l->addWidget(pulsante(w, c::vis_err2, QStringLiteral("Vis. errori")), r, 1);
    l->addWidget(elastico(w.casella_spunta(c::visualizza_doppi, QStringLiteral("visual. qso doppi "))), r, 2);
    l->addWidget(casella(c::indice_loc), r, 3);
    l->addWidget(casella(c::indice_cal), r, 4);
    l->addWidget(casella(c::unici_call), r, 5);
    auto* barra_i = elastico(con_nome(new QProgressBar, c::BarI));
    barra_i->hide();
    l->addWidget(barra_i, r, 6, 1, 2);
    ++r;
    k = 0;
    for (std::string_view nome : {c::Label_err_di_time, c::Label_err_di_rst, c::Label_err_di_prov})
        l->addWidget(etichetta(nome), r, k++);

    auto* fine = con_nome(new QGroupBox, c::Frame_fine_controllo);
    auto* lf = new QVBoxLayout(fine);
    compatto(lf);
    for (const char* t : {"CONTROLLO LOG TERMINATO", "salva il controllo effettuato  cliccando su ORDINA.",
                          "Se non salvi la classifica, non si puo' uscire dal programma"})
        lf->addWidget(elastico(new QLabel(QString::fromLatin1(t))));
    fine->hide();
    l->addWidget(fine, r - 1, 6, 2, 2);
    for (int colonna = 0; colonna < 8; ++colonna)
        l->setColumnStretch(colonna, 1);
    frame->hide();
    return frame;
}

QWidget* costruisci_log_errori(Volpe_brughi_01_Check& w) {
    auto* frame =
        con_nome(new QGroupBox(QStringLiteral("Estratto log dei call in errore")), c::Frame_Log_errori_tempo);
    auto* l = new QGridLayout(frame);
    compatto(l);
    l->addWidget(etichetta(c::Label16, QStringLiteral("Log in esame :")), 0, 0, 1, 3);
    l->addWidget(etichetta(c::Label17, QStringLiteral("Log del corrisp. : ")), 0, 3, 1, 3);
    l->addWidget(w.lista(c::List_log_call_esame), 1, 0, 1, 3);
    l->addWidget(w.lista(c::List_log_corrispondente), 1, 3, 1, 3);
    l->setRowStretch(1, 1);
    // The searches, on two rows of their own: each button as wide as the longest caption it takes (the
    // searches in the partner's log name the station and its partner).
    const QString nel_log = QStringLiteral("Visualizza solo i qso di %1 nel log di %1").arg(call_piu_lungo());
    const struct {
        std::string_view nome;
        QString caption;
        QString piu_lungo;
        int riga;
    } pulsanti[] = {
        {c::cerca_qso2, QStringLiteral("cerca qso 2"), nel_log, 0},
        {c::cerca_senza_like, QStringLiteral("cerca senza like"), nel_log, 0},
        {c::Cerca_con_like, QStringLiteral("like"), {}, 0},
        {c::cerca_qso_rst, QStringLiteral("cerca qso in rst"),
         QStringLiteral(" Cerca il qso fatto con ") + call_piu_lungo(), 1},
        {c::cerca_primo_qso, QStringLiteral("cerca solo qso con il corrispondente"), {}, 1},
        {c::cerca_qso3, QStringLiteral("Cerca con locator"), {}, 1},
        {c::Nonelui, QStringLiteral("Non \xE8 lui ?"), {}, 1},
        {c::vis, QStringLiteral("Non \xE8 LUI ?"), {}, 1},
    };
    QHBoxLayout* righe_ricerche[] = {new QHBoxLayout, new QHBoxLayout};
    for (const auto& p : pulsanti) {
        QPushButton* b = pulsante(w, p.nome, p.caption);
        largo_per(b, p.piu_lungo.isEmpty() ? p.caption : p.piu_lungo);
        // Hidden or disabled until an operation of the console shows or enables them; a hidden one keeps its
        // room, so the row does not move.
        if (p.nome == c::cerca_primo_qso || p.nome == c::cerca_senza_like || p.nome == c::Cerca_con_like)
            b->hide();
        if (p.nome == c::Nonelui)
            b->setEnabled(false);
        righe_ricerche[p.riga]->addWidget(tiene_posto(b), 1);
    }
    righe_ricerche[0]->addWidget(
        tiene_posto(largo_per(pulsante(w, c::chiudi, QStringLiteral("chiudi")), QStringLiteral("chiudi"))),
        1);
    l->addLayout(righe_ricerche[0], 2, 0, 1, 6);
    l->addLayout(righe_ricerche[1], 3, 0, 1, 6);
    const std::pair<std::string_view, QString> numeri[] = {
        {c::Label29, QStringLiteral("Numero ricevuto ")}, {c::ha_ricevuto, {}},  {c::ric_visualiz, {}},
        {c::Label30, QStringLiteral("Num. Tx ")},         {c::ha_trasmesso, {}},
    };
    int i = 0;
    for (const auto& [nome, testo] : numeri)
        l->addWidget(etichetta(nome, testo), 4, i++);
    l->addWidget(etichetta(c::Label_banda, QStringLiteral("banda")), 4, 5);
    l->addWidget(
        etichetta(c::Label26,
                  QStringLiteral("clikka su un qso per visualizzare sull' altra finestra il suo log.")),
        5, 0, 1, 3);
    l->addWidget(casella(c::Lbl_qso_err), 5, 3, 1, 3);
    auto* info =
        etichetta(c::Label_info_errati,
                  QStringLiteral("(0)= OK o anagramma        (1) UN carattere errato nel call         "
                                 "(2) DUE o pi\xF9 caratteri errati nel call"));
    info->hide();
    l->addWidget(info, 6, 0, 1, 6);
    for (int colonna = 0; colonna < 6; ++colonna)
        l->setColumnStretch(colonna, 1);
    frame->hide();
    return frame;
}

QWidget* costruisci_attese(Volpe_brughi_01_Check& w) {
    auto* colonna = new QWidget;
    auto* l = new QVBoxLayout(colonna);
    compatto(l);
    auto* attendi = con_nome(new QGroupBox, c::Attendi_calcolo);
    auto* la = new QVBoxLayout(attendi);
    compatto(la);
    for (const char* t : {"ATTENDI....", "Controllo in corso.....", "Confronto delle province",
                          "Confronto dei numeri scambiati.", "Errori di orario"})
        la->addWidget(elastico(new QLabel(QString::fromLatin1(t))));
    attendi->hide();
    l->addWidget(attendi);
    auto* chk = con_nome(new QGroupBox, c::Frame_chk_rst);
    auto* lc = new QVBoxLayout(chk);
    compatto(lc);
    lc->addWidget(elastico(w.pulsante(c::check_N_ric, QStringLiteral("check  n\xB0 ric."))));
    lc->addWidget(elastico(new QLabel(QStringLiteral("Clicca per avviare il controlo"))));
    chk->hide();
    l->addWidget(chk);
    auto* notinlog = con_nome(new QGroupBox, c::ric_notinlog);
    auto* ln = new QVBoxLayout(notinlog);
    compatto(ln);
    ln->addWidget(elastico(new QLabel(QStringLiteral("NOT in LOG ricerca in corso...."))));
    notinlog->hide();
    l->addWidget(notinlog);
    auto* terminato = con_nome(new QGroupBox, c::Controllo_terminato);
    auto* lt = new QVBoxLayout(terminato);
    compatto(lt);
    lt->addWidget(etichetta(c::Labelcallterminato));
    lt->addWidget(elastico(new QLabel(QStringLiteral("Controllo Terminato. "))));
    auto* seleziona = elastico(new QLabel(
        QStringLiteral("Seleziona un altro call in elenco oppure cambia classifica o torna men\xF9.")));
    seleziona->setWordWrap(true);
    lt->addWidget(seleziona);
    terminato->hide();
    l->addWidget(terminato);
    return colonna;
}

} // namespace volpe
