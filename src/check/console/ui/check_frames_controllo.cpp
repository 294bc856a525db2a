// The locator-check area, the log-comparison area and the small wait and state frames of the console.
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"
#include "check/errors/error_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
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
    return con_nome(new QLabel(testo), nome);
}

} // namespace

QWidget* costruisci_controllo_locatori(Volpe_brughi_01_Check& w) {
    auto* frame =
        con_nome(new QGroupBox(QStringLiteral("    Controllo Locatori    ")), c::Frame_Controllo_locatori);
    auto* l = new QGridLayout(frame);
    l->addWidget(con_nome(new QLineEdit, c::call_in_esame), 0, 0);
    l->addWidget(con_nome(new QLineEdit, c::loca_in_esame), 0, 1);
    l->addWidget(etichetta(c::QRB_ufficioso), 0, 2);
    l->addWidget(etichetta(c::QRB_ufficiale_finale), 0, 3);
    l->addWidget(etichetta(c::qrb_error), 0, 4);
    l->addWidget(w.lista(c::Lista_dubbi), 1, 0, 1, 2);
    l->addWidget(w.lista(c::Lista_locatori), 1, 2, 1, 2);
    l->addWidget(w.lista(c::Lista_err_orario), 1, 4, 1, 2);
    auto* province = w.lista(c::Lista_err_prov);
    province->hide();
    l->addWidget(province, 1, 6, 1, 2);
    l->addWidget(w.pulsante(c::kmerr, {}, &CheckConsole::kmerr_Click), 2, 0);
    l->addWidget(w.pulsante(c::Text3, {}, &CheckConsole::Text3_Click), 2, 1);
    l->addWidget(w.pulsante(c::infoloc, {}, nullptr), 2, 2);
    l->addWidget(w.pulsante(c::vis_err, QStringLiteral("visualizza errori"), &CheckConsole::vis_err_Click), 2,
                 3);
    l->addWidget(w.pulsante(c::vis_err2, QStringLiteral("Vis. errori"), &CheckConsole::vis_err2_Click), 2, 4);
    l->addWidget(con_nome(new QCheckBox(QStringLiteral("Visualizza doppi")), c::visualizza_doppi), 2, 5);
    l->addWidget(etichetta(ctl::errori::n_errori_time), 3, 4);
    l->addWidget(con_nome(new QCheckBox(QStringLiteral("RST + NUM")), c::Check_RST_NUM), 2, 6);
    auto* barra_i = con_nome(new QProgressBar, c::BarI);
    barra_i->hide();
    l->addWidget(barra_i, 4, 6, 1, 2);

    l->addWidget(etichetta("Label3", QStringLiteral("call in esame          ha collegato               nel "
                                                    "locator     qrb     n qso")),
                 4, 0, 1, 3);
    const char* etichette[] = {"N_dubbi",           "Label11",          "Label25",          "Labelcall",
                               "Labellocator",      "Lbl_prov",         "Label_simili",     "Label12",
                               "Label_err_di_time", "Label_err_di_rst", "Label_err_di_prov"};
    int i = 0;
    for (const char* nome : etichette) {
        l->addWidget(etichetta(nome), 5 + i / 6, i % 6);
        ++i;
    }
    for (const char* nome : {"indice_loc", "indice_cal", "unici_call"}) {
        l->addWidget(con_nome(new QLineEdit, nome), 5 + i / 6, i % 6);
        ++i;
    }
    const std::pair<std::string_view, QString> verdetti[] = {
        {c::QSO_ok, QStringLiteral("&NON \xE8 un errore")},
        {c::conferma_errore, QStringLiteral("Error &Locator")},
        {c::errore_call, QStringLiteral("Errore &Call")},
        {c::database, QStringLiteral("database")},
        {c::internet2, QStringLiteral("cerca in QRZ")},
        {c::Tutti_call, QStringLiteral("ric Call")},
        {c::Tutti_loc, QStringLiteral("ric Loc")},
        {c::no_errore, QStringLiteral("NO error")},
    };
    i = 0;
    for (const auto& [nome, testo] : verdetti) {
        QPushButton* b = w.pulsante(nome, testo, nullptr);
        if (nome == c::QSO_ok)
            b->setToolTip(QStringLiteral("Se il qso selezionato \xE8 corretto premi questo tasto."));
        if (nome == c::internet2)
            b->setToolTip(QStringLiteral("Si connette a Internet per cercare il nominativo su QRZ"));
        l->addWidget(b, 8 + i / 6, i % 6);
        ++i;
    }

    auto* fine = con_nome(new QGroupBox, c::Frame_fine_controllo);
    auto* lf = new QVBoxLayout(fine);
    lf->addWidget(new QLabel(QStringLiteral("CONTROLLO LOG TERMINATO")));
    lf->addWidget(new QLabel(QStringLiteral("salva il controllo effettuato  cliccando su ORDINA.")));
    lf->addWidget(new QLabel(QStringLiteral("Se non salvi la classifica, non si puo' uscire dal programma")));
    fine->hide();
    l->addWidget(fine, 10, 0, 1, 6);
    frame->hide();
    return frame;
}

QWidget* costruisci_log_errori(Volpe_brughi_01_Check& w) {
    auto* frame =
        con_nome(new QGroupBox(QStringLiteral("Estratto log dei call in errore")), c::Frame_Log_errori_tempo);
    auto* l = new QGridLayout(frame);
    l->addWidget(etichetta(c::Label16), 0, 0, 1, 4);
    l->addWidget(etichetta(c::Label17), 0, 4, 1, 4);
    l->addWidget(w.lista(c::List_log_call_esame), 1, 0, 1, 4);
    l->addWidget(w.lista(c::List_log_corrispondente), 1, 4, 1, 4);
    // The buttons without a handler of the console's own run the handler an engine registered for them
    // (the searches, the error checks).
    const std::pair<std::string_view, QString> pulsanti[] = {
        {c::convalida_qso_time, testo_qt(c::convalida_qso_time)},
        {c::conf_err_time, testo_qt(c::conf_err_time)},
        {c::cerca_qso2, testo_qt(c::cerca_qso2)},
        {c::cerca_senza_like, QStringLiteral("cerca senza like")},
        {c::cerca_qso3, QStringLiteral("Cerca con locator")},
        {c::cerca_qso_rst, QStringLiteral("cerca qso in rst")},
        {c::cerca_primo_qso, QStringLiteral("cerca solo qso con il corrispondente")},
        {c::Nonelui, QStringLiteral("Non \xE8 lui ?")},
        {c::conf_err_RST, testo_qt(c::conf_err_RST)},
        {c::vis_log, testo_qt(c::vis_log)},
        {c::vedi_locator, testo_qt(c::vedi_locator)},
        {c::conf_err_PRO, testo_qt(c::conf_err_PRO)},
        {c::convalida_qso_prov, testo_qt(c::convalida_qso_prov)},
        {c::vis, QStringLiteral("Non \xE8 LUI ?")},
    };
    int i = 0;
    for (const auto& [nome, caption] : pulsanti) {
        QPushButton* b = w.pulsante(nome, caption, nullptr);
        // Hidden or disabled until an operation of the console shows or enables them.
        if (nome == c::cerca_primo_qso || nome == c::cerca_senza_like)
            b->hide();
        if (nome == c::Nonelui)
            b->setEnabled(false);
        l->addWidget(b, 2 + i / 7, i % 7);
        ++i;
    }
    auto* like = w.pulsante(c::Cerca_con_like, QStringLiteral("like"), nullptr);
    like->hide();
    l->addWidget(like, 3, 7);
    l->addWidget(w.pulsante(c::chiudi, QStringLiteral("chiudi"), &CheckConsole::chiudi_Click), 4, 7);
    const std::string_view etichette[] = {
        c::Label29,     c::Label30,      c::Label_banda, c::Locatore_in_log_arrivato,
        c::ha_ricevuto, c::ha_trasmesso, c::ric_visualiz};
    i = 0;
    for (std::string_view nome : etichette)
        l->addWidget(etichetta(nome), 4, i++);
    l->addWidget(
        etichetta(c::Label26,
                  QStringLiteral("clikka su un qso per visualizzare sull' altra finestra il suo log.")),
        5, 0, 1, 4);
    auto* lbl_qso_err = con_nome(new QLineEdit, c::Lbl_qso_err);
    l->addWidget(lbl_qso_err, 5, 4, 1, 2);
    auto* info =
        etichetta(c::Label_info_errati,
                  QStringLiteral("(0)= OK o anagramma        (1) UN carattere errato nel call         "
                                 "(2) DUE o pi\xF9 caratteri errati nel call"));
    info->hide();
    l->addWidget(info, 6, 0, 1, 8);
    frame->hide();
    return frame;
}

QWidget* costruisci_attese(Volpe_brughi_01_Check&) {
    auto* colonna = new QWidget;
    auto* l = new QVBoxLayout(colonna);
    auto* attendi = con_nome(new QGroupBox, c::Attendi_calcolo);
    auto* la = new QVBoxLayout(attendi);
    for (const char* t : {"ATTENDI....", "Controllo in corso.....", "Confronto delle province",
                          "Confronto dei numeri scambiati.", "Errori di orario"})
        la->addWidget(new QLabel(QString::fromLatin1(t)));
    attendi->hide();
    l->addWidget(attendi);
    auto* chk = con_nome(new QGroupBox, c::Frame_chk_rst);
    auto* lc = new QVBoxLayout(chk);
    lc->addWidget(
        con_nome(new QPushButton(QStringLiteral("check  n\xB0 ric.")), ctl::check::check_N_ric.data()));
    lc->addWidget(new QLabel(QStringLiteral("Clicca per avviare il controlo")));
    chk->hide();
    l->addWidget(chk);
    auto* notinlog = con_nome(new QGroupBox, c::ric_notinlog);
    (new QVBoxLayout(notinlog))->addWidget(new QLabel(QStringLiteral("NOT in LOG ricerca in corso....")));
    notinlog->hide();
    l->addWidget(notinlog);
    auto* terminato = con_nome(new QGroupBox, c::Controllo_terminato);
    auto* lt = new QVBoxLayout(terminato);
    lt->addWidget(etichetta(ctl::check::Labelcallterminato.data()));
    lt->addWidget(new QLabel(QStringLiteral("Controllo Terminato. ")));
    auto* seleziona = new QLabel(
        QStringLiteral("Seleziona un altro call in elenco oppure cambia classifica o torna men\xF9."));
    seleziona->setWordWrap(true);
    lt->addWidget(seleziona);
    terminato->hide();
    l->addWidget(terminato);
    return colonna;
}

} // namespace volpe
