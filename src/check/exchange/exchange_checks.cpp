// The report and province steps of the check chain: the two checks, the province view and its waiver.
#include "check/exchange/exchange_checks.h"

#include "check/exchange/exchange_end.h"
#include "check/run/console_controls.h"
#include "check/run/error_controls.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/contest_paths.h"

#include <algorithm>

namespace volpe {

using namespace ctl::check;

namespace {

// The trailing line that both waivers hand to in_trap along with their step number; it is shown
// with the unexpected-error message.
constexpr std::string_view kCodaConvalida = "   6 Contatta il fornitore del software";

} // namespace

// The province list is built over the screen and Lista_err_prov before the registrations below
// hand it, and this object's handlers, to the console and the driver. The lambdas capture this, so
// the object must outlive both registries.
ExchangeChecks::ExchangeChecks(ConsolePerScambi console, PilotaStadi& driver, Screen& screen,
                               Dialogs& dialogs)
    : console_(console), screen_(screen), dialogs_(dialogs), provincia_(screen, Lista_err_prov) {
    console_.comandi.registra_lista(Lista_err_prov, provincia_);
    driver.gestore_con_run(convalida_qso_prov, [this](StationRun& run) { convalida_qso_prov_Click(run); });
    console_.comandi.gestore_spunta(Check_RST_NUM, [this](bool spuntato) { Check_RST_NUM_Click(spuntato); });
    console_.comandi.gestore_pulsante(menu_RST_NUM, [this] { menu_RST_NUM_Click(); });
}

// The tick box and the menu item both show rst_num_, so a click on either sets both ticks. The new
// value is read only when the next report check builds its OpzioniRapporto.
void ExchangeChecks::Check_RST_NUM_Click(bool spuntato) {
    rst_num_ = spuntato;
    screen_.checked(Check_RST_NUM, spuntato);
    screen_.checked(menu_RST_NUM, spuntato);
}

// fonte_ rebuilds the table only when the snapshot has read its files again since the last build,
// so checks in a row reuse one table. termina_per_tabella turns a TabellaNonValida into an
// EndProgram that carries passo. Since that call never returns, the return below is reached only
// with a built table.
const TabellaScambi& ExchangeChecks::tabella(StationRun& run, int passo) {
    try {
        fonte_.aggiorna(run.driver.snapshot());
    } catch (const TabellaNonValida& e) {
        termina_per_tabella(e, passo);
    }
    return fonte_.tabella();
}

// ---------------------------------------------------------------------------------------------------------
// The report and serial-number check.

void ExchangeChecks::cek_rst_Click(StationRun& run) {
    // Without an open station check the button does nothing, not even the screen changes.
    if (!run.driver.controllo_aperto())
        return;
    const CheckOptions& opzioni = console_.opzioni;
    // passo follows the step reached, so the message that segnala builds for an exception caught
    // by in_trap names where the failure happened.
    int passo = 1;
    const auto segnala = [&](const std::exception& e) {
        dialogs_.message(" ERRORE non previsto in 'cek_rst' alla riga: " + std::to_string(passo) +
                         cause_line(e));
    };
    in_trap(segnala, [&] {
        screen_.visible(Frame_Controllo_locatori, true);
        screen_.visible(Attendi_calcolo, true);
        screen_.visible(messaggio_locatore, true);
        screen_.visible(List2_unici, true);
        screen_.visible(lista_notlog, false);
        for (std::string_view c : {Label_info_not, Label_err_di_time, Label_extra_info_not})
            screen_.visible(c, false);
        screen_.visible(Label_err_di_rst, true);
        screen_.caption(Label25, " Errori di RAPPORTO");
        screen_.visible(vis, false);
        for (std::string_view t : {totlogesteri, log_uguali, log_diverso})
            screen_.text(t, "");
        // cek_rst is disabled before the computation starts, and nothing in this method enables it
        // again.
        screen_.enabled(cek_rst, false);
        // A province list of an earlier run is not this station's.
        mostra_province(false);

        passo = 2;
        run.stazione.controlla_rapporto();
        screen_.visible(Frame_chk_rst, false);
        screen_.visible(Frame_unici, false);
        screen_.refresh();
        ListaErrOrario& rapporti = run.driver.lista_err_orario();
        // The list is emptied before the new rows are added, so rows left by the time check or an
        // earlier run never mix with this check's rows.
        rapporti.svuota();
        screen_.visible(ctl::errori::Bar1, true);
        screen_.visible(BarI, true);

        passo = 3;
        const TabellaScambi& t = tabella(run, passo);
        const std::string& call = console_.in_esame.call_in_esame();
        // intestazione_err_rapporto gives no title for calls shorter than 4 characters, and then
        // Label11 keeps its previous caption. A call of 6 characters takes the third title, and
        // any call of 9 or more takes the last.
        if (const auto titolo = intestazione_err_rapporto(call.size()))
            screen_.caption(Label11, *titolo);

        passo = 4;
        BarreConfronto barre(screen_, ctl::errori::Bar1, BarI, t.size());
        RisultatoRapporto esito =
            controllo_rapporto(t, call, OpzioniRapporto{rst_num_, opzioni.NO_piumeno1().valore == 1}, &barre);
        barre.fine();
        rapporti.mostra_rapporti(std::move(esito.righe));
        console_.azioni.imposta_barra_orizzontale(Lista_err_orario);

        passo = 5;
        // messaggio_esito is empty when rows were listed. Otherwise, with for example 40 compared
        // and 25 QSOs in the library, it reports 25 of 25, since the count shown is capped at the
        // library's.
        mostra_esito(Lista_err_orario, rapporti.size(), " Errori di RAPPORTO",
                     messaggio_esito(esito.elencati, esito.confrontati, run.librerie.n_qso_esame()));
        for (std::string_view b : {vis_log, conf_err_time, convalida_qso_time, conf_err_RST})
            screen_.enabled(b, false);

        passo = 6;
        // The list's earlier rows went when it was emptied for this check: only doubts still waiting hold the
        // station back (the report rows are this check's own).
        const bool in_sospeso = run.driver.n_dubbi_locatore() != 0;
        // The unique-call button turns green and is armed, with elenco disabled, only when unique
        // calls still wait and no locator doubt does.
        if (run.driver.controlli_unici().unici_da_decidere() && !in_sospeso) {
            screen_.background(unici, colours::kGreen);
            screen_.enabled(unici, true);
            screen_.enabled(elenco, false);
        }
        // kmerr turns red while either list still holds rows; mostra_esito has just put it back to
        // the button colour.
        if (!rapporti.empty() || !provincia_.empty())
            screen_.background(kmerr, colours::kRed);

        passo = 7;
        screen_.visible(Frame_chk_rst, false);
        screen_.visible(cerca_qso2, false);
        screen_.visible(cerca_senza_like, true);
        screen_.background(Picture_semaf, colours::kGreen);
        console_.azioni.abilita_pulsanti();

        passo = 8;
        // When there are rows, the first one is chosen so that what acts on a chosen row finds
        // one.
        if (!rapporti.empty())
            console_.comandi.seleziona(Lista_err_orario, 0);
        // The driver is told the report rows are out and decides from them what opens next.
        run.driver.righe_decise(StadioCatena::rapporto);
        // A check that found nothing to decide leaves no doubt to look up.
        if (rapporti.empty() && !in_sospeso && provincia_.empty())
            for (std::string_view b : {database, Tutti_call, Tutti_loc})
                screen_.enabled(b, false);
    });
}

// The end of either check's computation: the wait over, the count of rows listed, the list in black and the
// buttons of the doubts' frame put back; `titolo` heads the list and `messaggio` gives the counts.
void ExchangeChecks::mostra_esito(std::string_view lista, std::size_t righe, std::string_view titolo,
                                  const std::string& messaggio) {
    screen_.visible(Attendi_calcolo, false);
    screen_.refresh();
    screen_.visible(ctl::errori::Bar1, false);
    screen_.visible(BarI, false);
    screen_.caption(ctl::errori::n_errori_time, std::to_string(righe));
    // Both checks paint the list black and kmerr plain here; the callers then turn kmerr red when
    // rows remain.
    screen_.foreground(lista, Colour::rgb(0, 0, 0));
    screen_.background(kmerr, Colour::button_face());
    // The log view and the waiver act on a row: the click on a row arms them, not the list's filling.
    for (std::string_view b : {conferma_errore, errore_call}) {
        screen_.enabled(b, false);
        screen_.background(b, Colour::button_face());
    }
    screen_.enabled(QSO_ok, false);
    screen_.caption(Label25, titolo);
    screen_.text(Messaggio, messaggio);
}

void ExchangeChecks::mostra_province(bool visibile) {
    screen_.visible(Lista_err_prov, visibile);
    // The flag is what lista_err_prov_visibile reports, so the list is shown or hidden only
    // through this method to keep the two in step.
    province_visibili_ = visibile;
}

// ---------------------------------------------------------------------------------------------------------
// The province check and its waiver.

void ExchangeChecks::Cek_pro_Click(StationRun& run) {
    if (!run.driver.controllo_aperto())
        return;
    int passo = 1;
    const auto segnala = [&](const std::exception& e) {
        dialogs_.message(" ERRORE non previsto in 'cek_rst' alla riga: " + std::to_string(passo) +
                         cause_line(e));
    };
    in_trap(segnala, [&] {
        // The province list is shown at the start, while the report check hides it.
        mostra_province(true);
        screen_.visible(Attendi_calcolo, true);
        screen_.background(cek_rst, Colour::button_face());
        screen_.enabled(cek_rst, false);
        // Cek_pro is coloured and disabled together with cek_rst, so neither check can be started
        // from its button while this one runs.
        screen_.background(Cek_pro, Colour::rgb(128, 255, 128));
        screen_.enabled(Cek_pro, false);
        screen_.caption(Label25, " Errori di PROVINCE");
        screen_.visible(Label_err_di_time, false);
        screen_.visible(Label_err_di_rst, false);
        screen_.visible(Label_err_di_prov, true);

        passo = 2;
        screen_.visible(Frame_chk_rst, false);
        screen_.visible(Frame_unici, false);
        screen_.visible(Frame_Controllo_locatori, true);
        screen_.refresh();
        // Rows of an earlier province check are dropped before the new ones are added below.
        provincia_.svuota();
        screen_.visible(ctl::errori::Bar1, true);
        screen_.visible(BarI, true);

        passo = 3;
        const TabellaScambi& t = tabella(run, passo);
        const std::string& call = console_.in_esame.call_in_esame();
        screen_.caption(Label11, kIntestazioneErrProvincia);

        passo = 4;
        // Partners' provinces are read from the station list of run.snapshot, through a lambda
        // that holds it by reference and is used only inside controllo_provincia.
        const StoreSnapshot& snapshot = run.snapshot;
        BarreConfronto barre(screen_, ctl::errori::Bar1, BarI, t.size());
        RisultatoProvincia esito = controllo_provincia(
            t, call, [&snapshot](std::string_view c) { return snapshot.partecipanti().provincia(c); },
            &barre);
        barre.fine();
        // The rows are moved into provincia_, which from here on keeps them for the views, the
        // bookings and the waiver.
        for (RigaErrProvincia& r : esito.righe)
            provincia_.aggiungi(std::move(r));
        console_.azioni.imposta_barra_orizzontale(Lista_err_prov);

        passo = 5;
        mostra_esito(Lista_err_prov, provincia_.size(), " Errori di Province",
                     messaggio_esito(esito.elencati, esito.confrontati, run.librerie.n_qso_esame()));

        passo = 6;
        // Only when rows are listed are the other exchange buttons disabled and the province
        // booking and waiver buttons shown; with no rows, the screen keeps what mostra_esito set.
        if (!provincia_.empty()) {
            for (std::string_view b : {vis_log, conf_err_time, convalida_qso_time, conf_err_RST})
                screen_.enabled(b, false);
            screen_.visible(conf_err_PRO, true);
            screen_.enabled(conf_err_PRO, true);
            screen_.visible(convalida_qso_prov, true);
            screen_.enabled(aggiorna_punt_class, false);
            screen_.background(kmerr, colours::kRed);
        }
        screen_.visible(Frame_chk_rst, false);
        console_.azioni.abilita_pulsanti();
        if (!provincia_.empty())
            console_.comandi.seleziona(Lista_err_prov, 0);
    });
}

void ExchangeChecks::convalida_qso_prov_Click(StationRun& run) {
    int passo = 1;
    in_trap(dialogs_, passo, kCodaConvalida, [&] {
        apri_convalida();
        screen_.visible(Picture_semaf, true);

        passo = 2;
        // With no row chosen nothing is removed, but the ranking frame still shows and the driver
        // is still told.
        if (provincia_.scelta() != nullptr) {
            // The QSO counts as correct: its row goes, nothing is written to the error list.
            provincia_.togli(static_cast<std::size_t>(provincia_.indice()));
            dopo_riga_convalidata(Lista_err_prov, provincia_.size());
        }

        passo = 3;
        screen_.visible(Frame_Classifica_gene_banda, true);
        // The driver is told after every waiver, whether or not a row went, and decides from the
        // rows left whether what follows opens.
        run.driver.righe_decise(StadioCatena::province);
    });
}

void ExchangeChecks::convalida_riga_rapporto(StationRun& run) {
    int passo = 1;
    in_trap(dialogs_, passo, kCodaConvalida, [&] {
        apri_convalida();

        passo = 2;
        ListaErrOrario& rapporti = run.driver.lista_err_orario();
        if (rapporti.rapporto_scelto() != nullptr) {
            rapporti.togli(static_cast<std::size_t>(rapporti.indice()));
            dopo_riga_convalidata(Lista_err_orario, rapporti.size());
        }
        // Once the last report row goes, the report buttons are disabled, since no row is left for
        // them to act on.
        if (rapporti.empty())
            for (std::string_view b : {conf_err_time, vis_log, convalida_qso_time, conf_err_RST})
                screen_.enabled(b, false);

        passo = 3;
        // As after a report booking, the driver is told the report rows changed.
        run.driver.righe_decise(StadioCatena::rapporto);
    });
}

void ExchangeChecks::apri_convalida() {
    console_.frame_log.mostra(false);
    screen_.visible(Frame_Classifica_gene_banda, true);
    for (std::string_view b : kRigaPulsanti)
        screen_.visible(b, true);
}

void ExchangeChecks::dopo_riga_convalidata(std::string_view lista, std::size_t righe) {
    // The count shows the rows left, and kmerr goes back to the button colour even when rows
    // remain.
    screen_.caption(ctl::errori::n_errori_time, std::to_string(righe));
    screen_.background(kmerr, Colour::button_face());
    // With no row left nothing is chosen, since choosing index 0 needs a row.
    if (righe != 0)
        console_.comandi.seleziona(lista, 0);
}

} // namespace volpe
