// The contest panel of step 1 "1) Data e anno del contest": name, year and the contest days.
#include "main_window.h"

#include "app/contest_panel.h"
#include "app/ui/volpe_application.h"
#include "common/text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>

namespace volpe {

// Sets the window title from the program version and the chosen contest name only. Callers run it
// after the name changes: on Enter in the name box, on OK, and after a new file name is taken.
void Volpe_brughi_00_log::titolo_senza_anno() {
    const AppState& stato = app_.stato();
    setWindowTitle(testo_qt(
        volpe::titolo_senza_anno(stato.versione.versione_programma, stato.impostazioni.nome_contest_scelto)));
}

// Returns early when the panel's visibility already matches, so misura_senza_pannello_ is recorded
// only when the panel goes from hidden to shown. isVisibleTo(this) reads the panel's state
// relative to the window, so the check holds even while the window itself is hidden.
void Volpe_brughi_00_log::mostra_pannello_contest(bool visibile) {
    if (visibile == Frame_nomecontest_->isVisibleTo(this))
        return;
    if (visibile) {
        misura_senza_pannello_ = size();
        Frame_nomecontest_->setVisible(true);
        return;
    }
    Frame_nomecontest_->setVisible(false);
    // The window grew to hold the panel; once the layouts have dropped it, the former size fits again.
    centralWidget()->layout()->activate();
    // Both layouts are activated first so the window's minimum size drops back before the resize.
    // Without this the resize would be held at the larger minimum that included the panel.
    layout()->activate();
    resize(misura_senza_pannello_);
}

// Fills the box with the stored name in upper case, then stores the box text back, so the setting
// is upper case before the panel opens.
void Volpe_brughi_00_log::nome_contest_Click() {
    ContestSettings& impostazioni = app_.stato().impostazioni;
    nome_del_contest_->setText(testo_qt(upper_ascii(impostazioni.nome_contest_scelto)));
    impostazioni.nome_contest_scelto = upper_ascii(testo_volpe(nome_del_contest_->text()));
    mostra_pannello_contest(true);
}

// Only copies the choice into the box; the setting changes on the next key press in the box or on
// OK.
void Volpe_brughi_00_log::Combo1_Click() {
    nome_del_contest_->setText(Combo1_->currentText());
    nome_del_contest_->setVisible(true);
}

// Code 13 (Enter) closes the panel, stores the name and refreshes the title. Any other code stores
// the current text and leaves the title alone.
void Volpe_brughi_00_log::nome_del_contest_KeyPress(int codice) {
    ContestSettings& impostazioni = app_.stato().impostazioni;
    if (codice == 13) {
        mostra_pannello_contest(false);
        impostazioni.nome_contest_scelto = upper_ascii(testo_volpe(nome_del_contest_->text()));
        titolo_senza_anno();
        return;
    }
    impostazioni.nome_contest_scelto = upper_ascii(testo_volpe(nome_del_contest_->text()));
}

void Volpe_brughi_00_log::Combo_anno_Click() {
    const std::string anno = testo_volpe(Combo_anno_->currentText());
    if (anno_scelto_ammesso(anno, app_.dialogs()))
        app_.stato().impostazioni.anno_contest = anno;
}

void Volpe_brughi_00_log::annulla_Click() {
    mostra_pannello_contest(false);
}

void Volpe_brughi_00_log::OK_nome_contest_Click() {
    AppState& stato = app_.stato();
    const std::string anno = testo_volpe(Combo_anno_->currentText());
    // A year before 2018 changes nothing: the panel stays open for another year.
    if (!anno_scelto_ammesso(anno, app_.dialogs()))
        return;
    // The name box is reset to kBrughiera whatever was typed, before scegli_contest applies the
    // year to the settings.
    nome_del_contest_->setText(testo_qt(kBrughiera));
    scegli_contest(stato.impostazioni, anno);

    mostra_pannello_contest(false);
    titolo_senza_anno();
    // The year box shows anno_contest as it stands after scegli_contest, not the raw text that was
    // read.
    Combo_anno_->setEditText(testo_qt(stato.impostazioni.anno_contest));

    // The days are asked for last, after the panel has closed and the title is up to date; they
    // are written to the file in_field_day gives for names::kDataContest.
    chiedi_e_scrivi_giorni(stato.impostazioni, anno, app_.dialogs(),
                           stato.paths.in_field_day(names::kDataContest));
}

} // namespace volpe
