/*
 * A group box holding the contest year and name controls, hidden until shown. The year list, the
 * name box and the two buttons feed the shared settings in the app state, and the panel calls back
 * into the window only to refresh its title. mostra records the window's size when the panel opens
 * and restores it when the panel closes. Key presses in the name box reach
 * nome_del_contest_KeyPress through the panel's own event filter. OK stores the chosen year,
 * resets the name, then asks for the contest days and writes them under the app's paths.
 */
#include "app/ui/pannello_contest.h"

#include "app/contest_panel.h"
#include "app/ui/volpe_application.h"
#include "app/ui/volpe_brughi_00_log.h"
#include "common/text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace volpe {

// The year box accepts typed years but NoInsert keeps them out of the list, which holds only 2018
// to 2030.
PannelloContest::PannelloContest(VolpeApplication& app, Volpe_brughi_00_log& finestra)
    : QGroupBox(QStringLiteral("Conferma anno contest")), app_(app), finestra_(finestra) {
    setObjectName(QStringLiteral("Frame_nomecontest"));
    auto* layout = new QGridLayout(this);
    Combo_anno_ = con_nome(new QComboBox(this), "Combo_anno");
    Combo_anno_->setEditable(true);
    Combo_anno_->setInsertPolicy(QComboBox::NoInsert);
    // The years a person chooses from, in their order.
    for (int anno = 2018; anno <= 2030; ++anno)
        Combo_anno_->addItem(QString::number(anno));
    Combo1_ = con_nome(new QComboBox(this), "Combo1");
    Combo1_->addItem(QStringLiteral("BRUGHIERA"));
    nome_del_contest_ = con_nome(new QLineEdit(QStringLiteral("BRUGHIERA"), this), "nome_del_contest");
    // The panel filters its own name box, so eventFilter below sees every key pressed there.
    nome_del_contest_->installEventFilter(this);
    OK_nome_contest_ = con_nome(new QPushButton(QStringLiteral("OK"), this), "OK_nome_contest");
    annulla_ = con_nome(new QPushButton(QStringLiteral("annulla"), this), "annulla");
    layout->addWidget(Combo_anno_, 0, 0);
    layout->addWidget(Combo1_, 0, 1);
    layout->addWidget(nome_del_contest_, 1, 0, 1, 2);
    layout->addWidget(OK_nome_contest_, 2, 0);
    layout->addWidget(annulla_, 2, 1);
    setVisible(false);

    // activated fires only on a user's choice, not on setEditText, so mostra_anno and OK never
    // trigger these handlers.
    connect(Combo1_, &QComboBox::activated, this, &PannelloContest::Combo1_Click);
    connect(Combo_anno_, &QComboBox::activated, this, &PannelloContest::Combo_anno_Click);
    connect(OK_nome_contest_, &QPushButton::clicked, this, &PannelloContest::OK_nome_contest_Click);
    connect(annulla_, &QPushButton::clicked, this, &PannelloContest::annulla_Click);
}

void PannelloContest::mostra_anno(const std::string& anno) {
    Combo_anno_->setEditText(testo_qt(anno));
}

void PannelloContest::mostra(bool visibile) {
    // Same rule as the window's version: the size is recorded only when the panel goes from hidden
    // to shown, and visibility is judged relative to the window.
    if (visibile == isVisibleTo(&finestra_))
        return;
    if (visibile) {
        misura_senza_pannello_ = finestra_.size();
        setVisible(true);
        return;
    }
    setVisible(false);
    // The window grew to hold the panel; once the layouts have dropped it, the former size fits again.
    finestra_.centralWidget()->layout()->activate();
    finestra_.layout()->activate();
    finestra_.resize(misura_senza_pannello_);
}

// Normalises the stored name to upper case through the box before the panel opens.
void PannelloContest::nome_contest_Click() {
    ContestSettings& impostazioni = app_.stato().impostazioni;
    nome_del_contest_->setText(testo_qt(upper_ascii(impostazioni.nome_contest_scelto)));
    impostazioni.nome_contest_scelto = upper_ascii(testo_volpe(nome_del_contest_->text()));
    mostra(true);
}

void PannelloContest::Combo1_Click() {
    nome_del_contest_->setText(Combo1_->currentText());
    nome_del_contest_->setVisible(true);
}

// 13 is Enter: it closes the panel, stores the name and refreshes the window title. Other codes
// only store the text.
void PannelloContest::nome_del_contest_KeyPress(int codice) {
    ContestSettings& impostazioni = app_.stato().impostazioni;
    if (codice == 13) {
        mostra(false);
        impostazioni.nome_contest_scelto = upper_ascii(testo_volpe(nome_del_contest_->text()));
        finestra_.titolo_senza_anno();
        return;
    }
    impostazioni.nome_contest_scelto = upper_ascii(testo_volpe(nome_del_contest_->text()));
}

void PannelloContest::Combo_anno_Click() {
    const std::string anno = testo_volpe(Combo_anno_->currentText());
    if (anno_scelto_ammesso(anno, app_.dialogs()))
        app_.stato().impostazioni.anno_contest = anno;
}

void PannelloContest::annulla_Click() {
    mostra(false);
}

// A refused year leaves the panel open with nothing changed. On success the name is reset and the
// year applied, then the panel closes, the title and year box are refreshed and the days are asked
// for.
void PannelloContest::OK_nome_contest_Click() {
    AppState& stato = app_.stato();
    const std::string anno = testo_volpe(Combo_anno_->currentText());
    // A year before 2018 changes nothing: the panel stays open for another year.
    if (!anno_scelto_ammesso(anno, app_.dialogs()))
        return;
    nome_del_contest_->setText(testo_qt(kBrughiera));
    scegli_contest(stato.impostazioni, anno);

    mostra(false);
    finestra_.titolo_senza_anno();
    Combo_anno_->setEditText(testo_qt(stato.impostazioni.anno_contest));

    chiedi_e_scrivi_giorni(stato.impostazioni, anno, app_.dialogs(), stato.paths);
}

// The filter runs before the box handles the key, so a non-Enter key stores the text as it was
// before that key. For example, typing A after BRUGHIER stores BRUGHIER, and Enter stores the full
// name. Keys without text, such as arrows, are ignored.
bool PannelloContest::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == nome_del_contest_ && evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        const bool invio = tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
        if (invio)
            nome_del_contest_KeyPress(13);
        else if (!tasto->text().isEmpty())
            nome_del_contest_KeyPress(tasto->text().at(0).unicode());
    }
    // The base class's answer leaves the event to the box, so the typed character still goes in.
    return QGroupBox::eventFilter(oggetto, evento);
}

} // namespace volpe
