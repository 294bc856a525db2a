/*
 * Runs the unique-calls stage of a station's check on screen and carries out the operator's
 * verdicts on the listed calls. `unici_Click` resets the controls, may ask for a forced call,
 * brings the snapshot's two indexes up to date, runs `controllo_unici` and fills `Call_unici`.
 * Choosing an entry builds its detail through `dettaglio_unico`, and the search buttons refine
 * that detail from `dati()`. The libraries and snapshot of the last run are kept in `librerie_`
 * and `snapshot_`, and later clicks read them through `run_in_uso` and `snapshot_in_uso`. Once no
 * unique call, same-locator choice or similar line is left, `fine_stadio` hands the station to the
 * not-in-log step.
 */
#include "check/unique/unique_checks.h"

#include "check/run/console_controls.h"
#include "check/unique/probable_call.h"
#include "check/unique/unique_call_detail.h"
#include "check/unique/unique_controls.h"
#include "check/unique/unique_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <functional>

namespace volpe {

using namespace ctl::check;

namespace {

// The verdicts on the unique call in view.
constexpr std::string_view kVerdettiUnico[] = {error_call_unici, Errore_locatore, marca_unico, ok_call_unici};

// The call the operator forces into the list, asked until it is the worked call of one of the station's QSOs
// (upper case, blanks at both ends left out); empty when the operator gives none.
std::string chiedi_call_forzato(Dialogs& dialogs, const StationLibraries& libs, std::string_view stazione) {
    // Asks until the answer is empty or matches a QSO, with no limit on attempts; " i2abc " is
    // taken as "I2ABC" and matches a QSO whose call field, trimmed, is "I2ABC".
    for (;;) {
        const std::string risposta =
            trim(upper_ascii(dialogs.ask(msg_unici::kCallForzato, msg_unici::kTitoloErrorCall)));
        // The empty answer is the caller's sign to turn the option off.
        if (risposta.empty())
            return risposta;
        for (const RigaLibreria* q : libs.esame())
            if (trim(q->call()) == risposta)
                return risposta;
        // The answer matched none of the station's QSOs: the operator is told so and asked again.
        dialogs.message(msg_unici::call_forzato_assente(risposta, stazione));
    }
}

} // namespace

// Registers the three lists with the console's command table and binds the list, leave and button
// events to this object's handlers, so the object must outlive those registrations.
UniqueChecks::UniqueChecks(ConsolePerUnici console, PilotaStadi& driver, Screen& screen, Dialogs& dialogs,
                           NotInLogStep& notlog, LogSearches& ricerche)
    : console_(console), driver_(driver), screen_(screen), dialogs_(dialogs), notlog_(notlog),
      ricerche_(ricerche), voci_(screen, Call_unici),
      scelta_call_unici_(screen, lista_call_unici, frame_.lista_call_unici),
      scelta_list2_(screen, List2_unici, frame_.list2_unici) {
    console_.comandi.registra_lista(Call_unici, voci_);
    console_.comandi.registra_lista(lista_call_unici, scelta_call_unici_);
    console_.comandi.registra_lista(List2_unici, scelta_list2_);
    console_.comandi.gestore_lista(Call_unici, [this] { Call_unici_Click(); });
    console_.comandi.gestore_lista(lista_call_unici, [this] { lista_call_unici_Click(); });
    console_.comandi.gestore_lascia(Call_unici, [this] { unico_lasciato(); });
    console_.comandi.gestore_pulsante(ctl::check::cerca_probabile, [this] { cerca_probabile_Click(); });
    console_.comandi.gestore_pulsante(ctl::check::cerca_su_tutto, [this] { cerca_su_tutto_Click(); });
    console_.comandi.gestore_pulsante(ctl::check::ric_in_quel_locatore,
                                      [this] { ric_in_quel_locatore_Click(); });
    console_.comandi.gestore_pulsante(massimo5, [this] { massimo5_Click(); });
    // The four verdicts act on the station run, so they are bound through the driver's run-taking
    // handlers rather than as plain buttons.
    const std::pair<std::string_view, void (UniqueChecks::*)(StationRun&)> con_run[] = {
        {ok_call_unici, &UniqueChecks::ok_call_unici_Click},
        {error_call_unici, &UniqueChecks::error_call_unici_Click},
        {Errore_locatore, &UniqueChecks::Errore_locatore_Click},
        {marca_unico, &UniqueChecks::marca_unico_Click},
    };
    driver_.gestori_con_run(*this, con_run);
}

// Each value is passed only when set; `nullopt` leaves the searches' current call or armed log as
// it was.
void UniqueChecks::passa_alle_ricerche(const std::optional<std::string>& da_cercare,
                                       const std::optional<std::string>& da_armare) {
    if (da_cercare)
        ricerche_.imposta_call_da_cercare(*da_cercare);
    if (da_armare)
        ricerche_.arma_log_calldacercare(*da_armare);
}

// Empty when nothing is armed; otherwise the view points into the searches' stored string and
// stays valid only while that string is unchanged.
std::string_view UniqueChecks::call_armato() const {
    const std::optional<std::string>& call = ricerche_.call_armato();
    return call ? std::string_view(*call) : std::string_view();
}

// The run with the libraries and snapshot of the last `unici_Click`; before any run it falls back
// to the run's own libraries and the driver's snapshot.
StationRun UniqueChecks::run_in_uso(const StationRun& run) const {
    return con_librerie(run, librerie_ != nullptr ? *librerie_ : run.librerie, snapshot_in_uso());
}

const StoreSnapshot& UniqueChecks::snapshot_in_uso() const {
    return snapshot_ != nullptr ? *snapshot_ : driver_.snapshot();
}

std::optional<std::string> UniqueChecks::call_unico_scelto() const {
    if (const VoceUnico* v = voci_.scelta())
        return v->qso.call_lavorato();
    return std::nullopt;
}

// Bundles what the detail and search functions read; `altre_` is the other logs' lines set by the
// last `unici_Click`.
DatiUnici UniqueChecks::dati() const {
    return DatiUnici{altre_,
                     console_.archivi.dati(),
                     snapshot_in_uso().libreria_totale().elenco(),
                     snapshot_in_uso().partecipanti().elenco(),
                     console_.in_esame.call_in_esame(),
                     opz_massimo_5_,
                     console_.spunte.visualizza_messaggi()};
}

// Rebuilds only the indexes whose sources changed, recording the counters the unique-call index
// was built from so that the next call can compare against them.
void UniqueChecks::aggiorna_indice(const StationRun& run) {
    const ReferenceArchives& a = console_.archivi.dati();
    const StoreSnapshot& snapshot = run.snapshot;
    // Same snapshot means the unique index was built on this very snapshot object and the
    // snapshot's libraries have not been indexed again since.
    const bool stesso_snapshot = indici_.unici && &indici_.unici->snapshot() == &snapshot &&
                                 indici_.indicizzazioni == snapshot.librerie().indicizzazioni();
    // The line index depends only on the snapshot, so it is rebuilt only for a different or
    // re-indexed snapshot, or when none exists yet.
    const bool nuove_righe = !stesso_snapshot || !indici_.righe;
    // The unique-call index copies the snapshot's station list and foreign library and the call book: made
    // again when the snapshot read the list or the library again, or a call book was read.
    const bool nuovi_unici =
        !stesso_snapshot || indici_.partecipanti != snapshot.partecipanti().indicizzazioni() ||
        indici_.libreria != snapshot.libreria_totale().indicizzazioni() || indici_.book != a.letture_book;
    // The two indexes read the snapshot and the archives and nothing of each other: they are built side by
    // side, and taken only once both are made.
    std::shared_ptr<const IndiceRighe> righe;
    std::unique_ptr<IndiceUnici> unici;
    std::vector<std::function<void()>> lavori;
    if (nuove_righe)
        lavori.emplace_back([&] { righe = std::make_shared<const IndiceRighe>(snapshot); });
    if (nuovi_unici)
        lavori.emplace_back(
            [&] { unici = std::make_unique<IndiceUnici>(snapshot, a, snapshot.libreria_totale().elenco()); });
    run_together(lavori);
    if (righe)
        indici_.righe = std::move(righe);
    // A different snapshot forces both rebuilds, so the counters recorded here always describe the
    // index now held in `indici_.unici`.
    if (unici) {
        indici_.unici = std::move(unici);
        indici_.indicizzazioni = snapshot.librerie().indicizzazioni();
        indici_.partecipanti = snapshot.partecipanti().indicizzazioni();
        indici_.libreria = snapshot.libreria_totale().indicizzazioni();
        indici_.book = a.letture_book;
    }
}

void UniqueChecks::mostra_simili(ElencoScelto<RigaSimile> simili) {
    driver_.lista_simili().mostra_simili(std::move(simili));
}

// The searches are updated first because `applica` reads `call_armato()`, which must already show
// the newly armed call.
void UniqueChecks::mostra_frame(const std::optional<std::string>& da_cercare,
                                const std::optional<std::string>& da_armare) {
    passa_alle_ricerche(da_cercare, da_armare);
    applica(frame_, call_armato(), screen_);
    console_.lampeggio.mostra_troppi_numeri(frame_.troppi_numeri_visibile);
    console_.lampeggio.timer(frame_.timer);
}

void UniqueChecks::unici_Click(StationRun& run) {
    // Does nothing unless the driver has the unique-call stage open.
    if (!run.driver.stadio_unici_aperto())
        return;
    const CheckOptions& opzioni = console_.opzioni;
    const StazioneInEsame& st = run.stazione;
    // `linea` is passed by reference and set step by step (1, 2, 3, 4, 7, 13…), so `in_trap` sees
    // the step reached when the body stops.
    int linea = 1;
    in_trap(dialogs_, linea, msg_unici::kCodaUnici, [&] {
        for (std::string_view c : {Label_extra_info_not, vis, Attendi_calcolo})
            screen_.visible(c, false);
        screen_.list_clear(lista_call_unici);
        screen_.caption(messaggio_unici, "");
        // The time check's summary (" gli orari rientrano ...") belongs to the stage before.
        screen_.text(Messaggio, "");
        screen_.caption(vedi_locator, "Trova Locatore :");
        screen_.background(vedi_locator, Colour::button_face());
        screen_.enabled(vedi_locator, false);
        screen_.text(Text2, "");

        linea = 2;
        if (opzioni.assegna_errore_qso()) {
            // Asked on every run while the option is on.
            const std::string risposta = chiedi_call_forzato(dialogs_, run.librerie, st.call_in_esame());
            // No call given: the option goes off, and its tick with it.
            if (risposta.empty())
                console_.azioni.togli_assegna_errore_qso();
            // Stored even when empty, which clears any forced call left by the previous station.
            forzato_.call = risposta;
        }

        linea = 3;
        // The red light again: the exchange checks that turned it green are still to come.
        screen_.visible(Picture_semaf, true);
        screen_.background(Picture_semaf, colours::kRed);
        console_.lista_errori.nascondi();
        screen_.caption(vis_err2, "Visualizza errori");
        screen_.background(vis_err2, Colour::button_face());
        screen_.text(unici_call, "0");
        driver_.lista_simili().svuota_spiegazioni();
        for (std::string_view c :
             {Frame_Controllo_locatori, Frame_chk_rst, messaggio_locatore, NO_in_log, no_errore, vedi_log2})
            screen_.visible(c, false);
        console_.frame_log.chiudi();
        for (std::string_view c :
             {internet, cerca_su_tutto, ric_in_quel_locatore, Errore_locatore, messaggio_unici, ok_call_unici,
              marca_unico, error_call_unici, OM_UN_ok, log_calldacercare, log_call,
              Frame_Classifica_gene_banda, Label_unici, lista_call_unici, Call_unici})
            screen_.visible(c, true);
        for (std::string_view b : kVerdettiUnico)
            screen_.enabled(b, true);
        screen_.text(indice_cal, std::to_string(st.n_errori_locatori()));
        screen_.enabled(load_cla_banda, false);
        screen_.enabled(elenco, false);
        screen_.caption(Locatore_in_log_arrivato, "");

        linea = 4;
        // Frame and verdict restart empty, so no detail of the previous station's unique call
        // carries over.
        frame_ = FrameUnici{};
        verdetto_ = DatiVerdetto{};
        // The red box starts afresh with the frame: the mark of the last station's similar-call search goes
        // with its colour.
        svuota_dettaglio_unico();
        driver_.lista_simili().svuota_simili();
        screen_.caption(nome_del_log, console_.in_esame.call_in_esame() + " - " + st.locatore());
        voci_.svuota();
        screen_.text(num_unici, "0");
        screen_.caption(Label_cate, console_.classifica.categoria());
        screen_.text(call_in_esame, console_.in_esame.call_in_esame());
        screen_.text(loca_in_esame, st.locatore());

        linea = 7;
        // Kept for later clicks (`run_in_uso`, `snapshot_in_uso`), which must work on the data
        // this check was run on.
        librerie_ = &run.librerie;
        snapshot_ = &run.snapshot;
        // Must come before `altre_righe`, which takes `indici_.righe` instead of building its own
        // line index.
        aggiorna_indice(run);
        altre_ = altre_righe(run.librerie, indici_.righe);
        // Field order follows `OpzioniUnici`: database, with-log and foreign-log options, presence
        // limit, the assign-error flag as 0 or 1, and the forced call.
        const OpzioniUnici o{opzioni.Check5().valore,
                             opzioni.check6().valore,
                             opzioni.Call_logestero().valore,
                             opzioni.limite_presenze(),
                             opzioni.assegna_errore_qso() ? 1 : 0,
                             forzato_.call};
        linea = 13;
        RisultatoUnici esito = controllo_unici(*indici_.unici, run.librerie, o);
        for (VoceUnico& v : esito.voci)
            voci_.aggiungi(std::move(v));
        screen_.visible(Bar2, false);

        linea = 16;
        // The forced call made it into the list: it is marked as listed and the option's tick goes
        // off, as for an empty answer.
        if (esito.forzato_elencato) {
            forzato_.elencato = 1;
            console_.azioni.togli_assegna_errore_qso();
        }

        linea = 17;
        // Nothing listed: the no-unique message appears only when messages are shown, and the
        // ranking update is offered.
        if (voci_.empty()) {
            if (console_.spunte.visualizza_messaggi())
                dialogs_.message(msg_unici::kSenzaUnici);
            screen_.visible(aggiorna_punt_class, true);
            screen_.caption(messaggio_unici, "");
        }
        // The count shown is what is still to be examined, taken from the list and the similar
        // lines, not the raw number of entries.
        screen_.text(num_unici, std::to_string(n_unici_da_esaminare(*this, driver_.lista_simili())));

        linea = 19;
        if (!voci_.empty()) {
            screen_.visible(Frame_unici, true);
            console_.comandi.seleziona(Call_unici, 0);
            // The entrant's own declaration of the selected call.
            const ElencoPartecipanti& stazioni = run.snapshot.partecipanti().elenco();
            // Each station-list line with the selected call overwrites the message, so with
            // duplicates the last such line is the one shown.
            for (std::size_t k : stazioni.con_call(verdetto_.call_selezionato)) {
                const Partecipante& p = stazioni[k];
                frame_.messaggio_locatore_visibile = true;
                frame_.messaggio_locatore = " Nel log inviato " + call_in_colonna(p.colonna_call()) +
                                            " ha dichiarato: " + std::string(p.locatore());
                screen_.visible(messaggio_locatore, true);
                screen_.text(messaggio_locatore, frame_.messaggio_locatore);
            }
        } else {
            // No unique call at all: the station's unique-call stage is closed at once.
            run.stazione.termina_unici();
        }

        linea = 22;
        // Already finished, for instance with no entries: the not-in-log step runs now, and if it
        // does not run the rest of the setup is skipped.
        if (stadio_finito() && !fine_stadio(run, true))
            return;

        linea = 23;
        screen_.background(QSO_ok, Colour::button_face());
        screen_.background(convalida_qso_time, Colour::button_face());
        // Focus goes to the accept button only when there are entries and no same-locator list
        // awaits a choice.
        if (!voci_.empty() && frame_.lista_call_unici.empty()) {
            screen_.visible(Attendi_calcolo, false);
            screen_.visible(Frame_unici, true);
            screen_.enabled(Frame_unici, true);
            screen_.focus(ok_call_unici);
        }
        console_.azioni.imposta_barra_orizzontale(Call_unici);
        screen_.visible(Bar2, false);
    });
}

void UniqueChecks::svuota_dettaglio_unico() {
    screen_.text(Indica_unico, "");
    screen_.text(casella_rossa, "");
    screen_.background(casella_rossa, Colour::window_background());
    screen_.text(Text2, "");
}

// Finished means no unique call left to examine, no same-locator call to choose and no similar
// line pending.
bool UniqueChecks::stadio_finito() const {
    return n_unici_da_esaminare(*this, driver_.lista_simili()) == 0 && frame_.lista_call_unici.empty() &&
           driver_.lista_simili().empty();
}

bool UniqueChecks::fine_stadio(StationRun& run, bool avvia_rst) {
    // `Lista_simili` is empty here: the not-in-log check fills it.
    screen_.visible(Frame_unici, false);
    // The unique call last detailed goes with its stage.
    svuota_dettaglio_unico();
    screen_.visible(ric_notinlog, true);
    screen_.caption(Locatore_in_log_arrivato, "");
    screen_.refresh();
    // The not-in-log step sees the same libraries and snapshot the unique check used.
    StationRun r = run_in_uso(run);
    const bool eseguito = notlog_.not_Click(r);
    screen_.visible(ric_notinlog, false);
    if (!eseguito) {
        // The station stays under check: its frame shows again, so that the operator can skip the step
        // with "SALTA" and save.
        screen_.visible(Frame_unici, true);
        return false;
    }
    screen_.text(num_unici, std::to_string(n_unici_da_esaminare(*this, driver_.lista_simili())));
    // The lines are declared decided only when asked for and if, after the not-in-log step, the
    // stage still counts as finished.
    if (avvia_rst && stadio_finito())
        driver_.righe_decise(StadioCatena::unici);
    return true;
}

void UniqueChecks::riempi_lista_simili() {
    // Archives are made sure of before the early return, so they are loaded even with no entry
    // selected.
    console_.archivi.assicura_archivi();
    if (voci_.scelta() == nullptr)
        return;
    ElencoScelto<RigaSimile> simili = driver_.lista_simili().simili();
    volpe::riempi_lista_simili(frame_, verdetto_, simili, dati(), true);
    mostra_frame();
    mostra_simili(std::move(simili));
}

// Leaving the list disables the verdicts, so they cannot act while no unique call is in view.
void UniqueChecks::unico_lasciato() {
    for (std::string_view b : kVerdettiUnico)
        screen_.enabled(b, false);
    frame_.om_un_ok.clear();
    screen_.caption(OM_UN_ok, "");
}

void UniqueChecks::Call_unici_Click() {
    if (voci_.scelta() == nullptr)
        return;
    // A unique call in view: its verdicts act on it (an entry let go put them away).
    for (std::string_view b : kVerdettiUnico)
        screen_.enabled(b, true);
    in_trap(dialogs_, 0, msg_unici::kCodaDettaglio, [&] {
        const VoceUnico voce = *voci_.scelta();
        ElencoScelto<RigaSimile> simili;
        DettaglioUnico dettaglio = dettaglio_unico(dati(), voce.qso, simili);
        frame_ = std::move(dettaglio.frame);
        verdetto_ = std::move(dettaglio.verdetto);
        // The entry's call is the one the web and archive look-ups now take, as a doubt's call is in the
        // locator frame.
        console_.call.proponi(*this);
        // Read before `simili` is moved into `mostra_simili`; a negative value means no similar
        // line to preselect.
        const int scelta = simili.scelta;
        mostra_frame(dettaglio.da_cercare, dettaglio.ricerca_su_log);
        mostra_simili(std::move(simili));
        for (const MessageBox& box : frame_.avvisi)
            dialogs_.show(box);
        if (scelta >= 0)
            console_.comandi.seleziona(Lista_simili, scelta);
    });
}

void UniqueChecks::lista_call_unici_Click() {
    // The chosen same-locator call is looked up in the station list, and the result is both
    // searched and armed.
    const auto da_cercare = volpe::lista_call_unici_Click(frame_, snapshot_in_uso().partecipanti().elenco());
    passa_alle_ricerche(da_cercare, da_cercare);
    applica_ricerca_su_log(frame_, call_armato(), screen_);
}

void UniqueChecks::cerca_probabile_Click() {
    if (voci_.scelta() == nullptr)
        return;
    // Needs a selected entry, whose QSO the probable-call search starts from.
    const auto da_cercare = volpe::cerca_probabile(frame_, verdetto_, dati(), voci_.scelta()->qso);
    mostra_frame(da_cercare, da_cercare);
}

void UniqueChecks::cerca_su_tutto_Click() {
    in_trap(dialogs_, 0, msg_unici::kCodaLookup, [&] {
        ElencoScelto<RigaSimile> simili;
        volpe::cerca_su_tutto_Click(frame_, verdetto_, simili, dati());
        mostra_frame();
        mostra_simili(std::move(simili));
    });
}

void UniqueChecks::ric_in_quel_locatore_Click() {
    volpe::ric_in_quel_locatore_Click(frame_, verdetto_, dati());
    mostra_frame();
}

void UniqueChecks::massimo5_Click() {
    // Toggles between 1 and 0; any value other than 1 becomes 1.
    opz_massimo_5_ = opz_massimo_5_ == 1 ? 0 : 1;
    screen_.checked(massimo5, opz_massimo_5_ == 1);
}

// Removes the selected entry; an empty list closes the stage for the station, otherwise the first
// entry is selected.
void UniqueChecks::togli_selezionata(StationRun& run) {
    screen_.visible(aggiorna_punt_class, true);
    if (voci_.scelta() != nullptr) {
        voci_.togli(static_cast<std::size_t>(voci_.indice()));
    }
    if (voci_.empty()) {
        run.stazione.termina_unici();
    } else {
        console_.comandi.seleziona(Call_unici, 0);
    }
}

void UniqueChecks::dopo_verdetto(StationRun& run, bool fuoco) {
    const StazioneInEsame& st = console_.in_esame;
    // With no entries left, the same-locator choices and similar lines are cleared so that
    // `stadio_finito` can hold.
    if (voci_.empty()) {
        scelta_call_unici_.svuota();
        driver_.lista_simili().svuota_simili();
    }
    screen_.text(num_unici, std::to_string(voci_.size()));
    console_.frame_log.chiudi();
    for (std::string_view c : {Frame_Classifica_gene_banda, elenco, Solo_Classifica, Picture_semaf})
        screen_.visible(c, true);
    bool chiuso = false;
    // `chiuso` is checked again after the not-in-log step, which may fill the similar list, and
    // acted on only after the buttons are enabled again.
    if (stadio_finito()) {
        if (!fine_stadio(run, false))
            return;
        chiuso = stadio_finito();
    }
    screen_.text(indice_loc, std::to_string(st.n_errori_lista()));
    screen_.text(indice_cal, std::to_string(st.n_errori_lista()));
    console_.azioni.abilita_pulsanti();
    // The focus on the verdict the chosen same-locator call suggests: the unique call itself, or another.
    const VoceUnico* voce = voci_.scelta();
    const RigaLocatoreUnico* stesso_locatore = frame_.lista_call_unici.scelto();
    // Suggests an error when the chosen same-locator call, trimmed, differs from the entry's call,
    // and acceptance when they match.
    if (fuoco && voce != nullptr && stesso_locatore != nullptr)
        screen_.focus(trim(voce->qso.call) != trim(stesso_locatore->call) ? error_call_unici : ok_call_unici);
    if (chiuso)
        driver_.righe_decise(StadioCatena::unici);
}

void UniqueChecks::ok_call_unici_Click(StationRun& run) {
    screen_.background(cerca_su_tutto, Colour::button_face());
    screen_.background(messaggio_unici, Colour::button_face());
    if (voci_.scelta() != nullptr) {
        bool accetta = true;
        // Confirmation is asked only when the call is not unique in the foreign library and no
        // decision was suggested; a "No" keeps the entry.
        if (verdetto_.unico_in_libreria_estera != 1 && verdetto_.decisione_suggerita == 0)
            accetta = dialogs_.show(MessageBox{std::string(msg_unici::kValido),
                                               std::string(msg_unici::kTitoloValutato), Buttons::YesNo,
                                               Icon::None, 1}) == Answer::Yes;
        if (accetta) {
            verdetto_.decisione_suggerita = 0;
            screen_.background(evidenzia, colours::kLightGrey);
            screen_.foreground(evidenzia, colours::kRed);
            // The entry goes only when accepted, while `dopo_verdetto` runs either way.
            togli_selezionata(run);
        }
    }
    dopo_verdetto(run, true);
    // Any verdict on this path clears the forced call's listed mark.
    forzato_.elencato = 0;
}

} // namespace volpe
