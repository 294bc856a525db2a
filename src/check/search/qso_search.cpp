// The searches of the check console: each handler brings the snapshot up to date, asks the pure search of
// partner_search.h for its rows and shows them.
#include "check/search/qso_search.h"

#include "check/run/console_controls.h"
#include "check/search/search_messages.h"
#include "common/call_rule.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

namespace volpe {

using namespace ctl::check;
namespace m = msg_ricerca;

namespace {

// The two separators differ in length: the 73-dash one goes into the partner's list as a plain
// row, the 79-dash one into the log under exam wrapped as a message row.
const std::string kSeparatoreCorrisp = " " + std::string(73, '-');
const std::string kSeparatoreEsame = " " + std::string(79, '-');

} // namespace

// The snapshot is brought up to date by the outermost handler only: the searches one handler calls in
// turn read the same files.
class QsoSearch::Aggiornamento {
public:
    // The depth is tested before it is incremented, so only the handler that finds it at 0
    // refreshes. A handler called from another one, such as cerca_qso2_Click from
    // cerca_qso_rst_Click, reads the snapshot the outer one refreshed.
    explicit Aggiornamento(QsoSearch& s) : s_(s) {
        if (s_.profondita_++ == 0)
            s_.aggiorna();
    }
    // The destructor runs on every way out of the handler, a throw included, so the depth is back
    // to 0 once the outermost handler ends.
    ~Aggiornamento() { --s_.profondita_; }
    // A copy would decrement the shared depth a second time in its own destructor, so copying is
    // forbidden.
    Aggiornamento(const Aggiornamento&) = delete;
    Aggiornamento& operator=(const Aggiornamento&) = delete;

private:
    QsoSearch& s_;
};

// Wires the console to this object: both lists are registered, only the log under exam gets a
// click handler, and the table pairs each button name with the member function to run on this
// object.
QsoSearch::QsoSearch(ConsolePerRicerche console, PilotaStadi& driver, const VistaProvince& province,
                     Screen& screen, Dialogs& dialogs, Beeper& beeper)
    : console_(console), driver_(driver), province_(province), screen_(screen), dialogs_(dialogs),
      beeper_(beeper), esame_(screen, List_log_call_esame), corrisp_(screen, List_log_corrispondente) {
    console_.comandi.registra_lista(List_log_call_esame, esame_);
    console_.comandi.registra_lista(List_log_corrispondente, corrisp_);
    console_.comandi.gestore_lista(List_log_call_esame, [this] { List_log_call_esame_Click(); });
    const std::pair<std::string_view, void (QsoSearch::*)()> pulsanti[] = {
        {cerca_qso2, &QsoSearch::cerca_qso2_Click},
        {cerca_qso_rst, &QsoSearch::cerca_qso_rst_Click},
        {cerca_qso3, &QsoSearch::cerca_qso3_Click},
        {cerca_primo_qso, &QsoSearch::cerca_primo_qso_Click},
        {Cerca_con_like, &QsoSearch::Cerca_con_like_Click},
        {cerca_senza_like, &QsoSearch::cerca_senza_like_Click},
        {vis, &QsoSearch::vis_Click},
        {log_calldacercare, &QsoSearch::log_calldacercare_Click},
        {Nonelui, &QsoSearch::Nonelui_Click},
        {infoloc, &QsoSearch::infoloc_Click},
    };
    console_.comandi.gestori_pulsanti(*this, pulsanti);
    console_.comandi.gestore_tasto(
        Text2, [this](int tasto, std::string_view testo) { return Text2_KeyPress(tasto, testo); });
}

// Refreshes the snapshot's search files for the category now shown; it is reached only through
// Aggiornamento.
void QsoSearch::aggiorna() {
    driver_.snapshot().aggiorna_ricerche(console_.classifica.categoria());
}

// The chosen row of the log under exam gives the partner. With no choice, or an empty row chosen,
// the first row is used instead; with no rows at all, VolpeError 5 is thrown. Example: no
// selection and three rows gives the first row's partner.
std::string QsoSearch::partner_esame_scelto() const {
    const RigaLogEsame* riga = esame_.scelta();
    if (riga == nullptr || riga->vuota())
        riga = esame_.empty() ? nullptr : &esame_.front();
    if (riga == nullptr)
        throw VolpeError(5, "no row in the log under exam");
    return riga->partner();
}

// ---------------------------------------------------------------------------------------------------------
// The partner search.

void QsoSearch::cerca_qso2_Click() {
    cerca_qso_partner(QsoInEsame::Presente);
}

// The absent case returns before Aggiornamento is built, so it writes its four rows without
// refreshing the snapshot and returns empty results.
EsitiRicerca QsoSearch::cerca_qso_partner(QsoInEsame qso) {
    if (qso == QsoInEsame::Assente) {
        const std::string& call = console_.in_esame.call_in_esame();
        for (std::string riga : {std::string(m::kQsoNonEsiste) + call, std::string(),
                                 std::string(m::kProblemaProgramma), std::string()})
            aggiungi_log_corrispondente(std::move(riga));
        return {};
    }
    Aggiornamento a(*this);
    EsitiRicerca esiti;
    int linea = 1;
    // `linea` is set before each step and passed by reference to in_trap together with the message
    // tail, so it holds the last step reached when the body throws.
    in_trap(dialogs_, linea, m::kCodaCercaQso2, [&] {
        linea = 2;
        screen_.visible(Label_info_errati, false);
        // The received and sent captions are cleared only outside the numbers view, where they are
        // not in use.
        if (!driver_.lista_err_orario().vista_numeri()) {
            screen_.caption(ha_ricevuto, "");
            screen_.caption(ha_trasmesso, "");
        }
        linea = 3;
        svuota_corrispondente();
        const std::string call_in_esame = console_.in_esame.call_in_esame();
        const std::string cut = partner_esame_scelto();
        screen_.caption(Label16, "Log del call in esame : " + call_in_esame);
        screen_.caption(Label17, "log di:" + cut + "   non c'\xE8 " + call_in_esame);
        // The pure search expects the call form of the partner, converted here from the row's
        // file-name form.
        const std::string call_corrispondente = call_from_file_name(cut);
        linea = 4;
        const StoreSnapshot& s = driver_.snapshot();
        RisultatoPartner esito = ricerca_partner(s.ricerche().pool_categoria(), s.ricerche().pool_contest(),
                                                 call_in_esame, call_corrispondente);
        // The results are copied before any row is added, so they are returned even when a later
        // step throws inside the trap.
        esiti = esito.esiti;
        if (esito.info_errati)
            screen_.visible(Label_info_errati, true);
        for (std::string& riga : esito.righe)
            aggiungi_log_corrispondente(std::move(riga));
        // A pool missing when opened ends the search without a message.
        if (esito.pool_mancante)
            return;
        linea = 8;
        // The fall-back searches run only when the partner search listed nothing.
        if (corrisp_.empty())
            fall_back(call_corrispondente);
    });
    return esiti;
}

// `a` holds when neither the numbers view nor the time-error view is on. A partner not starting
// with "I" gets the exact search in the numbers view and the similar search otherwise. A partner
// starting with "I" gets the exact search when `a` holds and the similar search otherwise.
// Example: "DL1ABC" with both views off runs the similar search, then the exact search, which
// clears the list first, then the similar search again only if the exact one listed nothing.
void QsoSearch::fall_back(const std::string& call_corrispondente) {
    const bool a =
        !driver_.lista_err_orario().vista_numeri() && !driver_.lista_err_orario().vista_errore_tempo();
    // rfind from position 0 tests only the first character. An empty call gives npos, so it counts
    // as not starting with "I".
    if (call_corrispondente.rfind('I', 0) != 0) {
        if (driver_.lista_err_orario().vista_numeri())
            cerca_senza_like_Click();
        else
            Cerca_con_like_Click();
    } else if (a) {
        cerca_senza_like_Click();
    } else {
        Cerca_con_like_Click();
    }
    if (a) {
        cerca_senza_like_Click();
        if (corrisp_.empty())
            Cerca_con_like_Click();
        // When `a` holds, the errors label is hidden even if a search showed it.
        screen_.visible(Label_info_errati, false);
    }
}

// ---------------------------------------------------------------------------------------------------------
// By exchanged numbers, by locator, and the narrowed log.

void QsoSearch::cerca_qso_rst_Click() {
    Aggiornamento a(*this);
    // This look-up leaves without a message.
    const auto senza_messaggio = [](const std::exception&) {};
    in_trap(senza_messaggio, [&] {
        // The typed call is copied before the list is cleared; it is the text each row is searched
        // for.
        const std::string partner = call_da_cercare_;
        svuota_log_call_esame();
        const std::string call = console_.in_esame.call_in_esame();
        const PoolIndicizzato& pool = driver_.snapshot().ricerche().pool_categoria();
        // A missing category pool leaves the list empty and no label changed.
        if (!pool.esiste())
            return;
        // These are the rows of the call under exam in the category pool, each prefixed with the
        // call and a blank and cut by the sum-QSO tail. The index kept is the first row holding
        // the typed call anywhere in its line.
        RigheTitolare t = righe_del_titolare(pool, call, call + " ", kCodaSommaQso, partner);
        for (RigaLogEsame& riga : t.righe)
            aggiungi_log_call_esame(std::move(riga));
        // The matching row is selected before the partner search, because that search takes its
        // partner from the chosen row.
        if (t.prima_con >= 0) {
            console_.comandi.seleziona(List_log_call_esame, t.prima_con);
            cerca_qso2_Click();
            screen_.enabled(Nonelui, true);
            screen_.enabled(cerca_qso3, true);
        }
        // The numbers are shown whether or not a row matched, but not when the category pool is
        // missing.
        mostra_numeri();
    });
}

void QsoSearch::mostra_numeri() {
    // The two numbers of the chosen report row, for a call under exam of 3 to 10 characters.
    const RigaErrRapporto* rapporto = driver_.lista_err_orario().rapporto_scelto();
    const std::size_t n = console_.in_esame.call_in_esame().size();
    // Example: a call under exam of 2 or 11 characters blanks both captions even with a report row
    // chosen.
    const bool numeri = rapporto != nullptr && n >= 3 && n <= 10;
    screen_.caption(ha_ricevuto, numeri ? rapporto->numero_ricevuto() : std::string());
    screen_.caption(ha_trasmesso, numeri ? rapporto->numero_inviato() : std::string());
    // The received number as the station under exam logged it in the chosen QSO.
    const RigaLogEsame* esame = esame_.scelta();
    // This caption follows the chosen row of the log under exam alone, whatever the length test
    // above gave.
    screen_.caption(ric_visualiz, esame != nullptr ? esame->numero_ricevuto() : std::string());
}

void QsoSearch::cerca_qso3_Click() {
    Aggiornamento a(*this);
    int linea = 1;
    in_trap(dialogs_, linea, m::kCodaCercaQso3, [&] {
        svuota_corrispondente();
        const std::string partner = call_da_cercare_;
        const std::string locatore = console_.in_esame.locatore();
        linea = 2;
        screen_.caption(Label16, " Log del call in esame : " + console_.in_esame.call_in_esame());
        screen_.caption(Label17, " log di:" + partner);
        linea = 3;
        const StoreSnapshot& snap = driver_.snapshot();
        // A line is listed when it holds both the locator and the typed call as substrings
        // anywhere, not as fields. An empty locator or call matches every line, since find of an
        // empty string returns 0.
        const auto elenca = [&](const PoolIndicizzato& pool) {
            for (std::string_view riga : pool.righe())
                if (riga.find(locatore) != std::string_view::npos &&
                    riga.find(partner) != std::string_view::npos)
                    aggiungi_log_corrispondente(std::string(pool.titolare_di(riga)) + " " +
                                                std::string(senza_coda(riga, kCodaSommaQso)));
        };
        // A missing contest pool throws, and in_trap reports it at step 3.
        if (!snap.ricerche().pool_contest().esiste())
            throw VolpeError(errnum::kFileNotFound, "contest pool missing");
        elenca(snap.ricerche().pool_contest());
        linea = 4;
        // A blank row parts the contest-pool rows from the band-file rows.
        aggiungi_log_corrispondente(" ");
        linea = 5;
        const std::string banda = banda_da_categoria(console_.classifica.categoria());
        screen_.caption(Label_banda, "Banda " + banda);
        linea = 6;
        // With the band file missing, the contest-pool rows stay listed and a message names the
        // partner.
        if (!snap.esteri().file_banda().esiste()) {
            dialogs_.message(std::string(m::kIlLogDi) + partner + std::string(m::kNonPervenuto));
            return;
        }
        elenca(snap.esteri().file_banda());
    });
}

// Filters the list already shown, with no refresh and no trap. The rows are copied first because
// clearing the list empties what they are read from. An empty call keeps every non-empty row.
void QsoSearch::cerca_primo_qso_Click() {
    const std::string& partner = call_da_cercare_;
    const std::vector<RigaLogEsame> copia = esame_.righe();
    svuota_log_call_esame();
    for (const RigaLogEsame& riga : copia)
        if (partner.empty() ? !riga.vuota() : riga.contiene(partner))
            aggiungi_log_call_esame(riga);
    if (esame_.empty())
        dialogs_.message(std::string(m::kNonRisultano) + upper_ascii(partner));
}

// ---------------------------------------------------------------------------------------------------------
// Similar-call and exact searches.

void QsoSearch::Cerca_con_like_Click() {
    Aggiornamento a(*this);
    int linea = 1;
    in_trap(dialogs_, linea, m::kCodaConLike, [&] {
        // The search runs only on an empty partner list, so after an exact search that listed rows
        // this handler only sets the scroll bar.
        if (corrisp_.empty()) {
            linea = 2;
            svuota_corrispondente();
            linea = 3;
            const std::string partner = partner_esame_scelto();
            screen_.caption(Label16, " Log del call in esame : " + console_.in_esame.call_in_esame());
            screen_.caption(Label17, " log di:" + partner);
            linea = 5;
            // The rating and separator rows are asked for only when both view flags are off.
            const bool messaggi = !driver_.lista_err_orario().vista_errore_tempo() &&
                                  !driver_.lista_err_orario().vista_numeri();
            RisultatoSimili simili = ricerca_simili(driver_.snapshot().esteri().est_tutti_log(),
                                                    console_.in_esame.call_in_esame(), partner, messaggi);
            for (std::string& riga : simili.righe)
                aggiungi_log_corrispondente(std::move(riga));
            if (simili.info_errati)
                screen_.visible(Label_info_errati, true);
            // The rows read before the bad line are already listed when the error is thrown, so
            // they stay visible under in_trap's message.
            if (simili.errore)
                throw VolpeError(5, "est-tutti_log.qso: a line too short for its layout");
        }
        linea = 7;
        console_.azioni.imposta_barra_orizzontale(List_log_corrispondente);
    });
}

void QsoSearch::cerca_senza_like_Click() {
    Aggiornamento a(*this);
    int linea = 1;
    in_trap(dialogs_, linea, m::kCodaSenzaLike, [&] {
        svuota_corrispondente();
        const StoreSnapshot& snap = driver_.snapshot();
        linea = 2;
        const std::string partner = partner_esame_scelto();
        screen_.caption(Label16, " Log in esame : " + console_.in_esame.call_in_esame());
        linea = 3;
        // The partner's locator, looked up with the partner as the row writes it.
        std::string locatore;
        // The foreign-locator map is keyed by the partner as the row writes it, not by the
        // converted call.
        if (const std::string* l = snap.esteri().locatore_estero(partner))
            locatore = *l;
        linea = 4;
        if (locatore.empty()) {
            // A missing participants list ends the program and names the field-day path. When the
            // partner appears several times, the last entry's locator is used.
            if (!snap.partecipanti().presente())
                throw EndProgram(std::string(m::kPartecipantiMancanti) +
                                 (console_.paths.field_day()).string() +
                                 std::string(m::kPartecipantiMancantiCoda));
            const auto& righe = snap.partecipanti().con_call(partner);
            if (!righe.empty())
                locatore = snap.partecipanti().elenco()[righe.back()].locatore();
        }
        linea = 5;
        screen_.caption(Label17, " log di:" + partner + " - " + locatore);
        linea = 8;
        // The partner is passed in its row form, since ricerca_esatta converts it itself.
        RisultatoEsatto esatto = ricerca_esatta(snap.ricerche().pool_contest(), snap.esteri().file_banda(),
                                                console_.in_esame.call_in_esame(), partner);
        for (std::string& riga : esatto.righe)
            aggiungi_log_corrispondente(std::move(riga));
        // A partner found in the contest pool leaves the band caption unchanged and shows no
        // message.
        if (esatto.trovato_nel_pool)
            return;
        linea = 10;
        screen_.caption(Label_banda, "Banda " + banda_da_categoria(console_.classifica.categoria()));
        // Only a band file that was needed and missing gives the message, which names the
        // converted call.
        if (esatto.banda_mancante)
            dialogs_.message(std::string(m::kIlLogDi) + call_from_file_name(partner) +
                             std::string(m::kNonPervenuto));
    });
}

void QsoSearch::vis_Click() {
    screen_.visible(cerca_senza_like, true);
}

// ---------------------------------------------------------------------------------------------------------
// The partner's log, the typed-call search, "Non è lui ?".

void QsoSearch::List_log_call_esame_Click() {
    // While the province-errors list is visible, a click on the log does nothing at all.
    if (province_.lista_err_prov_visibile())
        return;
    screen_.visible(Label_info_errati, false);
    if (driver_.lista_err_orario().vista_numeri()) {
        screen_.visible(cerca_qso2, false);
        screen_.visible(cerca_senza_like, false);
    }
    // Both button captions are cleared even when the log frame is hidden and the handler stops
    // below.
    screen_.caption(cerca_qso2, "");
    screen_.caption(cerca_senza_like, "");
    if (!console_.frame_log.visibile())
        return;
    Aggiornamento a(*this);
    int linea = 4;
    in_trap(dialogs_, linea, m::kCodaLogPartner, [&] {
        svuota_corrispondente();
        linea = 5;
        const RigaLogEsame* riga = esame_.scelta();
        // Unlike partner_esame_scelto, there is no fall-back to the first row: a click with no
        // chosen row is an error.
        if (riga == nullptr)
            throw VolpeError(5, "no row chosen in the log under exam");
        const std::string cut = riga->partner();
        linea = 6;
        screen_.caption(Label16, " Log in esame : " + console_.in_esame.call_in_esame());
        screen_.caption(Label17, " log di:" + cut);
        const std::string testo =
            "Visualizza solo i qso di " + console_.in_esame.call_in_esame() + " nel log di " + cut;
        screen_.caption(cerca_qso2, testo);
        screen_.caption(cerca_senza_like, testo);
        const std::string partner = call_from_file_name(cut);
        linea = 8;
        const PoolIndicizzato& pool = driver_.snapshot().ricerche().pool_contest();
        if (!pool.esiste())
            throw VolpeError(errnum::kFileNotFound, "contest pool missing");
        LogPartner l = log_partner(pool, console_.in_esame.call_in_esame(), partner);
        for (std::string& r : l.righe)
            aggiungi_log_corrispondente(std::move(r));
        linea = 9;
        // The chosen row is the later QSO that holds the call under exam whole in a field.
        if (l.selezione >= 0)
            seleziona_corrispondente(l.selezione);
        linea = 10;
        // Four explanatory rows replace an empty list, and the partner search button is disabled
        // since it has no log to read.
        if (!l.trovato && corrisp_.empty()) {
            aggiungi_log_corrispondente(std::string(m::kLogNonVisualizzabile));
            aggiungi_log_corrispondente("");
            aggiungi_log_corrispondente(std::string(m::kIlLogDi) + partner + std::string(m::kAltraCategoria));
            aggiungi_log_corrispondente(std::string(m::kNonPervenutoRiga));
            screen_.enabled(cerca_qso2, false);
        }
    });
}

// Until a call is armed, the button shows its design caption.
std::string QsoSearch::caption_log_calldacercare() const {
    return call_armato_ ? std::string(kCaptionCercaSuLog) + *call_armato_
                        : std::string(m::kCaptionCercaSuLogDesign);
}

// Arming stores the call and enables the button; the search itself runs only on a click.
void QsoSearch::arma_log_calldacercare(std::string_view call) {
    call_armato_ = std::string(call);
    screen_.caption(log_calldacercare, caption_log_calldacercare());
    screen_.enabled(log_calldacercare, true);
}

void QsoSearch::log_calldacercare_Click() {
    // No call armed yet: the button still has its own caption.
    if (!call_armato_)
        return;
    screen_.caption(cerca_qso_rst, " Cerca il qso fatto con " + call_da_cercare_);
    screen_.text(Lbl_qso_err, "");
    screen_.visible(Lbl_qso_err, false);
    screen_.caption(ha_trasmesso, "");
    screen_.caption(ha_ricevuto, "");
    screen_.enabled(cerca_qso2, false);
    // The armed call is copied before the snapshot refresh and the trap, so later steps use this
    // value even if the call is armed again.
    std::string cercato = *call_armato_;
    Aggiornamento a(*this);
    int linea = 3;
    in_trap(dialogs_, linea, m::kCodaCallDaCercare, [&] {
        console_.frame_log.mostra(true);
        screen_.visible(Frame_Classifica_gene_banda, false);
        svuota_corrispondente();
        svuota_log_call_esame();
        linea = 4;
        // With no unique call chosen, the text is empty and matches every line, so the whole log
        // of the call under exam is listed.
        const std::string unico = driver_.controlli_unici().call_unico_scelto().value_or(std::string());
        linea = 5;
        screen_.caption(Label16, " Log in esame : " + console_.in_esame.call_in_esame());
        screen_.caption(Label17, "");
        const std::string call = console_.in_esame.call_in_esame();
        linea = 6;
        const StoreSnapshot& snap = driver_.snapshot();
        if (!snap.ricerche().pool_categoria().esiste())
            throw VolpeError(errnum::kFileNotFound, "category pool missing");
        for (std::size_t k : snap.ricerche().pool_categoria().del_titolare(call)) {
            const std::string_view riga = snap.ricerche().pool_categoria().righe()[k];
            if (riga.find(unico) != std::string_view::npos)
                aggiungi_log_call_esame(RigaLogEsame::qso(call + "   ", senza_coda(riga, kCodaSommaQso)));
        }
        linea = 7;
        svuota_corrispondente();
        linea = 8;
        // When the armed call is the call under exam, only its own log is listed.
        if (call == cercato)
            return;
        cercato = call_from_file_name(cercato);
        linea = 10;
        if (!snap.ricerche().pool_contest().esiste())
            throw VolpeError(errnum::kFileNotFound, "contest pool missing");
        bool log_trovato = false;
        bool qso_trovato = false;
        // `log_trovato` is set by any line of the searched station, `qso_trovato` only by a line
        // holding the call under exam. Contest rows are listed only for lines of the second kind.
        for (std::size_t k : snap.ricerche().pool_contest().del_titolare(cercato)) {
            const std::string_view riga = snap.ricerche().pool_contest().righe()[k];
            log_trovato = true;
            if (riga.find(call) != std::string_view::npos) {
                aggiungi_log_corrispondente(cercato + " " + std::string(senza_coda(riga, kCodaSommaQso)));
                qso_trovato = true;
            }
        }
        linea = 11;
        // Both must hold to stop here. A log found without the QSO goes on to the band file.
        if (log_trovato && qso_trovato) {
            for (std::string riga : {std::string(" "), kSeparatoreCorrisp,
                                     " nel log di " + cercato + " c'\xE8 il qso dichiarato da " + call,
                                     std::string(" "), std::string(" ")})
                aggiungi_log_corrispondente(std::move(riga));
            for (std::string riga : {std::string(" "), kSeparatoreEsame,
                                     " il call dichiarato da " + call + " si trova nel log di " + cercato,
                                     std::string(" "), std::string(m::kVerificaOrario)})
                aggiungi_log_call_esame(RigaLogEsame::messaggio(std::move(riga)));
            return;
        }
        linea = 12;
        screen_.caption(Label_banda, "Banda " + banda_da_categoria(console_.classifica.categoria()));
        int da_scegliere = -1;
        // A missing band file counts as a log without the QSO.
        for (std::size_t k : snap.esteri().file_banda().del_titolare(cercato)) {
            const std::string_view riga = snap.esteri().file_banda().righe()[k];
            // The band-file rows are cut by the pool view's tail, not the sum-QSO tail used above.
            aggiungi_log_corrispondente(cercato + " " + std::string(senza_coda(riga, kCodaVistaPool)));
            if (riga.find(call) != std::string_view::npos)
                da_scegliere = static_cast<int>(corrisp_.size()) - 1;
        }
        linea = 13;
        // No band line holds the call under exam, so the log under exam says the searched station
        // did not work it.
        if (da_scegliere < 0) {
            for (std::string riga : {std::string(" "), kSeparatoreEsame,
                                     " il qso con " + unico + " non si trova nel log di '" + cercato + "'",
                                     std::string(" "), " " + cercato + " NON ha collegato " + call})
                aggiungi_log_call_esame(RigaLogEsame::messaggio(std::move(riga)));
            return;
        }
        linea = 14;
        seleziona_corrispondente(da_scegliere);
        for (std::string riga :
             {std::string(" "), kSeparatoreEsame,
              " il qso con " + unico + " si trova nel log di '" + cercato + "'", std::string(" ")})
            aggiungi_log_call_esame(RigaLogEsame::messaggio(std::move(riga)));
    });
}

// The returned key is the one the box goes on with: ASCII lower-case letters come back upper-case.
// Example: 'k' becomes 'K'.
int QsoSearch::Text2_KeyPress(int tasto, std::string_view testo) {
    screen_.focus(Text2);
    screen_.enabled(log_calldacercare, true);
    if (tasto >= 'a' && tasto <= 'z')
        tasto = tasto - 'a' + 'A';
    // Enter (13) sets the call from the box, arms it, updates the caption and runs the search at
    // once. Escape (27) changes nothing.
    if (tasto == 13) {
        imposta_call_da_cercare(std::string(testo));
        call_armato_ = call_da_cercare_;
        screen_.caption(log_calldacercare, caption_log_calldacercare());
        log_calldacercare_Click();
    } else if (tasto != 27) {
        // The box has not taken the key yet: the call is what was typed before it.
        imposta_call_da_cercare(std::string(testo));
    }
    return tasto;
}

// Lists the rows of the call under exam and selects the first one holding the typed call, as
// cerca_qso_rst_Click does. Here a missing category pool ends the program, and the locator search
// runs instead of the partner search. That nested handler does not refresh the snapshot again.
void QsoSearch::Nonelui_Click() {
    Aggiornamento a(*this);
    int linea = 1;
    in_trap(dialogs_, linea, m::kCodaNonelui, [&] {
        const std::string partner = call_da_cercare_;
        linea = 2;
        const std::string call = console_.in_esame.call_in_esame();
        svuota_log_call_esame();
        linea = 3;
        const PoolIndicizzato& pool = driver_.snapshot().ricerche().pool_categoria();
        if (!pool.esiste())
            throw EndProgram(std::string(m::kPoolMancante));
        RigheTitolare t = righe_del_titolare(pool, call, call + " ", kCodaSommaQso, partner);
        for (RigaLogEsame& riga : t.righe)
            aggiungi_log_call_esame(std::move(riga));
        linea = 4;
        if (t.prima_con >= 0)
            console_.comandi.seleziona(List_log_call_esame, t.prima_con);
        linea = 5;
        cerca_qso3_Click();
        linea = 6;
        // The partner search button comes back while this button and the locator search are
        // hidden.
        screen_.visible(cerca_qso2, true);
        screen_.visible(Nonelui, false);
        screen_.visible(cerca_qso3, false);
    });
}

// The button gives two beeps and nothing else.
void QsoSearch::infoloc_Click() {
    beeper_.beep();
    beeper_.beep();
}

} // namespace volpe
