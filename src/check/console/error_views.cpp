// The side-by-side views of the time, report and province rows, the button that shows them and the log of
// the unique-call detail.
#include "check/console/error_views.h"

#include "check/console/error_view_messages.h"
#include "check/run/console_controls.h"
#include "check/search/partner_search.h"
#include "common/call_rule.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/log_call_name.h"
#include "contest/store_formats.h"

namespace volpe {

using namespace ctl::check;
namespace m = msg_viste;

namespace {

// The message of the EndProgram thrown when the contest pool is missing; the partner's view cannot
// go on without it.
constexpr std::string_view kMancaPoolContest =
    " Manca un file IMPORTANTE per il programma  ' Ita_somma_qso.qso '\r senza questo file non si pu\xF2 "
    "proseguire\r Il programma \xE8 terminato";

} // namespace

// Each handler captures this, so the views must outlive the console's registrations; the row
// clicks, the leave handlers and the two buttons are all wired here.
ErrorViews::ErrorViews(ConsolePerViste console, PilotaStadi& driver, QsoSearch& ricerche,
                       ExchangeChecks& scambi, Screen& screen, Dialogs& dialogs)
    : console_(console), driver_(driver), ricerche_(ricerche), scambi_(scambi), screen_(screen),
      dialogs_(dialogs) {
    console_.comandi.gestore_lista(Lista_err_orario, [this] { Lista_err_orario_Click(); });
    console_.comandi.gestore_lista(Lista_err_prov, [this] { Lista_err_prov_Click(); });
    // Leaving a time-list row puts away all three verdicts, conf_err_RST among them, since the
    // same list also shows report rows.
    console_.comandi.gestore_lascia(Lista_err_orario, [this] {
        riga_lasciata({conf_err_time, convalida_qso_time, conf_err_RST});
    });
    console_.comandi.gestore_lascia(Lista_err_prov, [this] {
        riga_lasciata({conf_err_PRO, convalida_qso_prov});
    });
    // The view button; the report and province steps' own buttons are the error checks'.
    console_.comandi.gestore_pulsante(vis_log, [this] { vis_log_Click(); });
    console_.comandi.gestore_pulsante(log_call, [this] { log_call_Click(); });
}

// Empties the station's list and fills it with the lines of call in the category pool, cut by
// coda. It returns the index righe_del_titolare gives for the first line holding cerca, or -1 when
// cerca is empty. A missing pool throws kFileNotFound out of this method.
int ErrorViews::riempi_log_esame(const std::string& call, std::size_t coda, std::string_view cerca) {
    ricerche_.svuota_log_call_esame();
    const PoolIndicizzato& pool = driver_.snapshot().ricerche().pool_categoria();
    if (!pool.esiste())
        throw VolpeError(errnum::kFileNotFound, "pool della categoria");
    RigheTitolare t = righe_del_titolare(pool, call, call + " ", coda, cerca);
    for (RigaLogEsame& r : t.righe)
        ricerche_.aggiungi_log_call_esame(std::move(r));
    return cerca.empty() ? -1 : t.prima_con;
}

// Hides kRigaPulsanti, the sort button and the semaphore picture together.
void ErrorViews::nascondi_pulsanti_classifica() {
    // The view stands over the classification: the whole row of its buttons goes with it, the stage buttons
    // "check prov" and "time" included, until the view is closed.
    for (std::string_view b : kRigaPulsanti)
        screen_.visible(b, false);
    screen_.visible(ordina, false);
    screen_.visible(Picture_semaf, false);
}

// Besides the verdicts, the QRB and the kmerr caption are cleared, so the distance of a row let go
// is not shown beside the next.
void ErrorViews::riga_lasciata(std::initializer_list<std::string_view> verdetti) {
    for (std::string_view b : verdetti)
        screen_.enabled(b, false);
    screen_.enabled(vis_log, false);
    scambi_.imposta_qrb_riga_errore("");
    screen_.caption(kmerr, "");
}

// ---------------------------------------------------------------------------------------------------------
// A row of the time or report list.

void ErrorViews::Lista_err_orario_Click() {
    // Raised before each stage and handed to in_trap by reference with kCodaVista, so what the
    // trap reports carries the last step set. The stages stop early on the duration summary, on no
    // row chosen, or when no partner log can be shown.
    int passo = 1;
    in_trap(dialogs_, passo, m::kCodaVista, [&] {
        if (!apri_vista_riga(passo))
            return;
        passo = 4;
        const std::optional<RigaInVista> v = riga_in_vista();
        if (!v)
            return;
        const std::string c = console_.in_esame.call_in_esame();
        const std::string p = call_from_file_name(v->partner);
        passo = 5;
        intesta_vista(p, c);
        passo = 6;
        mostra_log_esame(*v, p, c);
        passo = 7;
        if (!mostra_log_partner(*v, p, c, passo))
            return;
        passo = 9;
        const Confronto confronto = confronta_qso_esame(*v, p, c);
        passo = 10;
        mostra_numeri_vista(*v, c);
        passo = 11;
        avvisa_doppi(*v, p, c, confronto);
    });
}

// Closes any open view and resets the search buttons, then enables the verdict that fits the
// list's view. It returns false, with the view and verdict buttons off, when the list shows the
// duration summary.
bool ErrorViews::apri_vista_riga(int& passo) {
    const ListaErrOrario& lista = driver_.lista_err_orario();
    if (lista.vista_errore_tempo() || lista.vista_numeri()) {
        screen_.visible(cerca_qso2, false);
        screen_.visible(cerca_senza_like, false);
    }
    console_.azioni.chiudi_Click();
    screen_.visible(Lbl_qso_err, false);

    // The duration summary has no view.
    passo = 2;
    // The summary has no view, so the two time verdicts and the view button are turned off rather
    // than left acting on it.
    if (lista.riepilogo_in_vista()) {
        for (std::string_view b : {convalida_qso_time, conf_err_time, vis_log})
            screen_.enabled(b, false);
        return false;
    }

    passo = 3;
    for (std::string_view b : {cerca_qso3, Nonelui}) {
        screen_.visible(b, false);
        screen_.enabled(b, false);
    }
    screen_.caption(cerca_qso2, "");
    screen_.caption(cerca_senza_like, "");
    screen_.visible(cerca_qso_rst, false);
    screen_.visible(cerca_primo_qso, false);
    screen_.enabled(vis_log, true);
    screen_.enabled(convalida_qso_time, true);
    // A time row can be booked only through conf_err_time and a report row only through
    // conf_err_RST; the list's view picks which one is enabled.
    screen_.enabled(conf_err_time, !lista.vista_numeri());
    screen_.enabled(conf_err_RST, lista.vista_numeri());
    return true;
}

// A report row is tried first, then a time row. For a report row the key is the number sent, n1
// the number received and n2 the number sent. For a time row the key is the first three characters
// of the partner's time, as left gives them, with no numbers.
std::optional<RigaInVista> ErrorViews::riga_in_vista() {
    ricerche_.svuota_log_call_esame();
    const ListaErrOrario& lista = driver_.lista_err_orario();
    std::optional<RigaInVista> v;
    if (const RigaErrRapporto* x = lista.rapporto_scelto())
        v = RigaInVista{x->numero,    x->partner,           x->numero_inviato(),
                        x->km.text(), x->numero_ricevuto(), x->numero_inviato()};
    else if (const RigaErroreOrario* x = lista.orario_scelto())
        v = RigaInVista{x->ricevuto, x->partner, left(x->ora_partner, 3), x->km.text(), "", ""};
    // Without a row the QRB and kmerr are set to empty, so no distance from an earlier row
    // lingers.
    const std::string km = v ? v->km : std::string();
    scambi_.imposta_qrb_riga_errore(km);
    screen_.caption(kmerr, km);
    if (!v)
        dialogs_.message(m::kDeviSelezionare, m::kVisualizzaLog);
    return v;
}

void ErrorViews::intesta_vista(const std::string& p, const std::string& c) {
    // The received and sent captions are cleared only when the report has not been checked and the
    // list is not in its numbers view; otherwise mostra_numeri_vista sets them.
    if (!console_.in_esame.rapporto_controllato() && !driver_.lista_err_orario().vista_numeri()) {
        screen_.caption(ha_ricevuto, "");
        screen_.caption(ha_trasmesso, "");
    }
    screen_.caption(Label16, " Log in esame : " + c);
    screen_.caption(Label17, " log del corrisp. :" + p);
    console_.frame_log.nomina_corrispondente(p);
}

// Refreshes the searches for the current category and lists the station's whole log with no
// search. The row's number, as val reads it, picks the QSO: rows are 0-based and numbers 1-based,
// so number 3 selects index 2.
void ErrorViews::mostra_log_esame(const RigaInVista& v, const std::string& p, const std::string& c) {
    driver_.snapshot().aggiorna_ricerche(console_.classifica.categoria());
    riempi_log_esame(c, kCodaSommaQso, {});
    const std::size_t e = ricerche_.log_call_esame().size();
    const int n = static_cast<int>(val(v.numero));
    // Any number past the station's QSOs is told (the last row and one more alike).
    if (n > static_cast<int>(e)) {
        ricerche_.svuota_corrispondente();
        dialogs_.message(m::numero_oltre(p, c));
    } else if (n >= 1) {
        console_.comandi.seleziona(List_log_call_esame, n - 1);
        screen_.caption(Label17, " log del corrisp. :" + p);
    } else {
        ricerche_.mostra_scelta_log_call_esame(-1);
        screen_.caption(Label17, " log del corrisp. :" + p);
    }
}

// Fills the partner's list from the contest pool, then from the foreign band file. It returns
// false only when the band file is missing, after the not-arrived placeholder lines, and the row
// click then stops before the comparison. A missing contest pool ends the program.
bool ErrorViews::mostra_log_partner(const RigaInVista& v, const std::string& p, const std::string& c,
                                    int& passo) {
    ricerche_.svuota_corrispondente();
    const StoreSnapshot& snap = driver_.snapshot();
    if (!snap.ricerche().pool_contest().esiste())
        throw EndProgram(std::string(kMancaPoolContest));
    int evidenziata = -1;
    std::size_t q = 0;
    // Each line of p goes in prefixed with p and a space, and q counts them across both files, so
    // the highlighted index fits the list. A later line holding both the station's call and the
    // key replaces an earlier one; with no such line the choice stays -1.
    const auto dal_file = [&](const PoolIndicizzato& pool) {
        for (const std::size_t j : pool.del_titolare(p)) {
            const std::string_view l = pool.righe()[j];
            ricerche_.aggiungi_log_corrispondente(p + " " + std::string(record_di_pool(l, kCodaSommaQso)));
            ++q;
            if (l.find(c) != std::string_view::npos && l.find(v.chiave) != std::string_view::npos)
                evidenziata = static_cast<int>(q) - 1;
        }
    };
    dal_file(snap.ricerche().pool_contest());
    if (q > 0) {
        ricerche_.seleziona_corrispondente(evidenziata);
        return true;
    }

    // Not in the contest pool: the band file of the foreign logs.
    passo = 8;
    // The band label comes from the category before the band file is read.
    screen_.caption(Label_banda, "Banda " + banda_da_categoria(console_.classifica.categoria()));
    const PoolIndicizzato& banda = snap.esteri().file_banda();
    if (!banda.esiste()) {
        for (const std::string& l : {std::string(m::kNonVisualizzabileFinestra), std::string(),
                                     m::log_non_arrivato(p), std::string()})
            ricerche_.aggiungi_log_corrispondente(l);
        return false;
    }
    dal_file(banda);
    if (q > 0)
        ricerche_.seleziona_corrispondente(evidenziata);
    // A band file with nothing of the partner still returns true: the list gets the not-viewable,
    // other-category and manual-check lines.
    if (ricerche_.log_corrispondente().empty())
        for (const std::string& l : {std::string(m::kNonVisualizzabile), std::string(), m::altra_categoria(p),
                                     std::string(m::kControlloManuale)})
            ricerche_.aggiungi_log_corrispondente(l);
    return true;
}

// Compares against the station's QSO chosen by mostra_log_esame. With none chosen, as when the
// number was past the count, the QSO counts as not naming the partner. Only the report branch sets
// diverso and doppio.
ErrorViews::Confronto ErrorViews::confronta_qso_esame(const RigaInVista& v, const std::string& p,
                                                      const std::string& c) {
    const RigaLogEsame* esame = ricerche_.log_call_esame().scelta();
    // The station's QSO in view names the partner, and is a declared duplicate.
    const bool nomina_partner = esame != nullptr && esame->contiene(p);
    const bool doppio_in_esame = esame != nullptr && esame->doppio();
    const auto didascalie = [&] {
        screen_.caption(cerca_qso2, "Visualizza solo i qso di " + c + " nel log di " + p);
        screen_.caption(cerca_senza_like, "Visualizza solo i qso di " + c + " nel log di " + p);
        ricerche_.imposta_call_da_cercare(p);
        screen_.caption(cerca_qso_rst, " Cerca il qso fatto con " + p);
    };
    Confronto esito;
    // For time rows a mismatch opens the log frame over the classification with a message; a
    // duplicate only shows the first-QSO search.
    if (!driver_.lista_err_orario().vista_numeri()) {
        if (!nomina_partner) {
            console_.frame_log.mostra(true);
            screen_.visible(Frame_Classifica_gene_banda, false);
            console_.archivi.nascondi_archivio();
            nascondi_pulsanti_classifica();
            dialogs_.message(m::non_corrisponde_tempo(c));
            screen_.visible(cerca_qso2, false);
        }
        if (doppio_in_esame)
            screen_.visible(cerca_primo_qso, true);
        didascalie();
        screen_.text(Lbl_qso_err, "");
    } else {
        // For report rows a mismatch also offers the partner searches, writes the detail into
        // Lbl_qso_err and marks the result, so avvisa_doppi reads the duplicates file.
        if (!nomina_partner) {
            console_.frame_log.mostra(true);
            screen_.visible(Frame_Classifica_gene_banda, false);
            screen_.enabled(elenco, false);
            screen_.visible(cerca_qso_rst, true);
            for (std::string_view b : {Nonelui, cerca_qso3}) {
                screen_.visible(b, true);
                screen_.enabled(b, true);
            }
            screen_.visible(Picture_semaf, false);
            screen_.caption(cerca_qso_rst, " Cerca il qso fatto con " + p);
            dialogs_.message(m::kNonCorrispondeRapporto);
            esito.diverso = true;
            screen_.visible(cerca_qso2, false);
            screen_.visible(Lbl_qso_err, true);
            screen_.text(Lbl_qso_err, m::qso_non_corrisponde(c, v.numero, p));
            console_.archivi.nascondi_archivio();
            nascondi_pulsanti_classifica();
        }
        if (doppio_in_esame) {
            screen_.visible(cerca_primo_qso, true);
            esito.doppio = true;
        }
    }
    didascalie();
    return esito;
}

void ErrorViews::mostra_numeri_vista(const RigaInVista& v, const std::string& c) {
    // The numbers appear only for a call of 3 to 10 characters, with the report checked and the
    // list in its numbers view; otherwise both captions are emptied.
    const bool numeri = c.size() >= 3 && c.size() <= 10 && console_.in_esame.rapporto_controllato() &&
                        driver_.lista_err_orario().vista_numeri();
    screen_.caption(ha_ricevuto, numeri ? v.n1 : "");
    screen_.caption(ha_trasmesso, numeri ? v.n2 : "");
    const RigaLogEsame* esame = ricerche_.log_call_esame().scelta();
    // The number received is shown from the station's chosen QSO; it stays empty when none is
    // chosen.
    screen_.caption(ric_visualiz, esame != nullptr ? esame->numero_ricevuto() : std::string());
}

void ErrorViews::avvisa_doppi(const RigaInVista& v, const std::string& p, const std::string& c,
                              const Confronto& confronto) {
    if (confronto.diverso) {
        // When the duplicates file in the field-day folder cannot be read, the method returns with
        // no warning from it.
        const auto righe_doppi =
            try_read_lines(file_di_riferimento(console_.paths.field_day(), names::kEstDoppi));
        if (!righe_doppi)
            return;
        bool colpo = false;
        for (const std::string& l : *righe_doppi)
            if (trim(call_di_qso_doppio(l)) == p && l.find(";" + v.n1 + ";") != std::string::npos) {
                dialogs_.message(m::doppio_estero(c, v.n1, p));
                colpo = true;
            }
        // However many lines matched, the partner search and the first-QSO button follow once.
        if (colpo) {
            ricerche_.cerca_qso_rst_Click();
            screen_.visible(cerca_primo_qso, true);
        }
    }
    if (confronto.doppio) {
        dialogs_.message(m::doppio_esame(c, v.n1, p));
        // After the warning the prepared view is opened at once, as if the view button were
        // pressed.
        vis_log_Click();
    }
}

// ---------------------------------------------------------------------------------------------------------
// A row of the province list.

void ErrorViews::Lista_err_prov_Click() {
    // Clears every widget a time or report view may have left, then needs a chosen province row.
    // It fills the station's log at the QSO with the partner and the partner's log from its
    // category file. The row's exchange and province go into the received and sent captions.
    int passo = 1;
    in_trap(dialogs_, passo, m::kCodaVista, [&] {
        console_.azioni.chiudi_Click();

        passo = 2;
        for (std::string_view c : {Lbl_qso_err, convalida_qso_time, conf_err_time})
            screen_.visible(c, false);
        for (std::string_view b : {cerca_qso2, cerca_senza_like}) {
            screen_.caption(b, "");
            screen_.visible(b, false);
        }
        for (std::string_view b : {cerca_qso3, cerca_qso_rst, cerca_primo_qso, Nonelui})
            screen_.visible(b, false);
        screen_.enabled(vis_log, true);
        for (std::string_view b : {conf_err_RST, Text3, kmerr})
            screen_.visible(b, false);
        ricerche_.svuota_log_call_esame();
        ricerche_.svuota_corrispondente();
        for (std::string_view l : {Label29, Label30, Label_banda})
            screen_.caption(l, "");
        for (std::string_view c : {Label26, Locatore_in_log_arrivato, vedi_locator})
            screen_.visible(c, false);
        const std::string call = console_.in_esame.call_in_esame();
        screen_.caption(conf_err_PRO, "Conferma errore Provincia a:  " + call);

        passo = 3;
        // With no row chosen, the message is given before any verdict is enabled, so they stay as
        // the leave handler left them.
        if (scambi_.lista_provincia().scelta() == nullptr) {
            dialogs_.message(m::kDeviSelezionare, m::kVisualizzaLog);
            return;
        }
        const RigaErrProvincia riga = *scambi_.lista_provincia().scelta();
        // A row in view: its verdicts act on it (a row let go put them away).
        for (std::string_view b : {conf_err_PRO, convalida_qso_prov})
            screen_.enabled(b, true);
        scambi_.imposta_qrb_riga_errore(riga.km.text());
        screen_.caption(kmerr, scambi_.qrb_riga_errore());
        screen_.caption(qrb_error, scambi_.qrb_riga_errore());

        passo = 4;
        // The numbers of a report row viewed before have nothing to do with a province row.
        for (std::string_view l : {ha_ricevuto, ha_trasmesso, ric_visualiz})
            screen_.caption(l, "");
        const std::string& partner = riga.partner;
        screen_.caption(Label16, " Log in esame : " + call);
        screen_.caption(Label17, " log del corrisp. :" + partner);
        console_.frame_log.nomina_corrispondente(partner);

        passo = 5;
        driver_.snapshot().aggiorna_ricerche(console_.classifica.categoria());
        // The partner is the search text, so this gives the first line of the station's log
        // holding it.
        int posizione = riempi_log_esame(call, kCodaSommaQso, partner);
        // Of two QSOs with the partner (one per mode), the one the row is about, not merely the first.
        if (const int esatta =
                posizione_qso_provincia(driver_.snapshot().ricerche().pool_categoria(), call, riga);
            esatta >= 0)
            posizione = esatta;
        ricerche_.mostra_scelta_log_call_esame(posizione);

        passo = 6;
        ricerche_.svuota_corrispondente();
        // The partner's log in the category it is filed in, as the station list whose province the row
        // compares says, under the name the rename pass gives its call there (only a call of capitals,
        // digits and "/" names a file): another station's log of that name in the other category (IW9U/P's
        // 2A-IW9U.edi beside IW9U/6's 1A-IW9U.edi) is never taken for it. The call it is filed under is the
        // one searched for.
        const std::string base = call_from_file_name(pulisci_call(partner));
        const ContestPaths& paths = console_.paths;
        std::optional<std::vector<std::string>> log;
        // The category comes from the participants list. A log is read only for a non-empty
        // allowed call in a known category; otherwise, or when the file cannot be read, the
        // not-arrived lines name the cleaned call.
        const std::string cat = driver_.snapshot().partecipanti().categoria(partner);
        if (!partner.empty() && is_allowed_call(partner) && is_known_category(cat))
            log = try_read_lines(file_di_riferimento(paths.categoria(cat), nome_file_log(cat, partner)));
        if (log) {
            for (std::string& l : *log)
                ricerche_.aggiungi_log_corrispondente(std::move(l));
            ricerche_.seleziona_corrispondente(5);
        } else {
            for (const std::string& l : {std::string(m::kNonVisualizzabileFinestra), std::string(),
                                         m::log_non_arrivato(base), std::string()})
                ricerche_.aggiungi_log_corrispondente(l);
        }

        passo = 7;
        // The search call is the cleaned call, so the search buttons look for the name the partner
        // is filed under.
        ricerche_.imposta_call_da_cercare(base);
        screen_.caption(cerca_qso_rst, " Cerca il qso fatto con " + base);
        // The captions reused for received and sent numbers carry the row's exchange and province
        // here.
        screen_.caption(ha_ricevuto, riga.scambio);
        screen_.caption(ha_trasmesso, riga.provincia);
    });
}

// ---------------------------------------------------------------------------------------------------------
// The button that shows the prepared view, and the unique-call detail's log.

void ErrorViews::vis_log_Click() {
    // Any exception in the view is answered with the same select-a-QSO message as a missing row.
    const auto segnala = [&](const std::exception&) { dialogs_.message(m::kSelezionaUnQso); };
    in_trap(segnala, [&] {
        // Without a row chosen there is nothing to view: the window stays as it was, its buttons in place.
        const bool province = scambi_.lista_err_prov_visibile();
        // The province list is used when it is visible, otherwise the time list; an index of -1 or
        // past its size ends the click, leaving the window untouched.
        const int k = province ? scambi_.lista_provincia().indice() : driver_.lista_err_orario().indice();
        const std::size_t righe =
            province ? scambi_.lista_provincia().size() : driver_.lista_err_orario().size();
        if (k < 0 || static_cast<std::size_t>(k) >= righe) {
            dialogs_.message(m::kSelezionaUnQso);
            return;
        }
        console_.archivi.nascondi_archivio();
        nascondi_pulsanti_classifica();
        // The extra-info label and its button show only with option check12 at 0 and the list in
        // neither its numbers view nor its time-error view.
        const bool extra = console_.opzioni.check12().valore == 0 &&
                           !driver_.lista_err_orario().vista_numeri() &&
                           !driver_.lista_err_orario().vista_errore_tempo();
        screen_.visible(Label_extra_info_not, extra);
        screen_.visible(vis, extra);
        console_.frame_log.mostra(true);
        screen_.visible(Label_info_errati, false);
        // Outside the numbers view the time-error log is shown with the search that does not use
        // like; in the numbers view the other search is shown instead.
        if (!driver_.lista_err_orario().vista_numeri()) {
            screen_.caption(ha_ricevuto, "");
            screen_.caption(ha_trasmesso, "");
            driver_.lista_err_orario().mostra_log_errore_tempo(true);
            screen_.visible(cerca_senza_like, true);
            screen_.visible(cerca_qso2, false);
        } else {
            driver_.lista_err_orario().mostra_log_errore_tempo(false);
            screen_.visible(cerca_senza_like, false);
            screen_.visible(cerca_qso2, true);
        }
        screen_.visible(Frame_Classifica_gene_banda, false);
        screen_.enabled(elenco, false);
        // Province rows get neither search: both are hidden after the branch above showed one.
        if (province) {
            screen_.visible(cerca_senza_like, false);
            screen_.visible(cerca_qso2, false);
        }
    });
}

// Also gated on the unique-call check being finished for the extra info, and hides the error list
// first. With no unique call left to decide, it offers the next stage and closes the unique frame
// instead of a log.
void ErrorViews::log_call_Click() {
    int passo = 1;
    in_trap(dialogs_, passo, m::kCodaLogCall, [&] {
        const bool extra =
            console_.opzioni.check12().valore == 0 && !driver_.lista_err_orario().vista_numeri() &&
            !driver_.lista_err_orario().vista_errore_tempo() && console_.in_esame.unici_terminati();
        screen_.visible(Label_extra_info_not, extra);
        screen_.visible(vis, extra);
        if (driver_.lista_err_orario().vista_numeri()) {
            screen_.visible(cerca_qso2, false);
            screen_.visible(cerca_senza_like, false);
        }
        if (console_.lista_errori.visibile())
            console_.lista_errori.nascondi();

        passo = 2;
        ricerche_.svuota_corrispondente();
        ricerche_.svuota_log_call_esame();
        if (!driver_.controlli_unici().unici_da_decidere()) {
            // No unique call left: the start of the report check instead of a log.
            driver_.offri_stadio_dopo_unici();
            screen_.visible(Frame_unici, false);
            return;
        }

        passo = 3;
        // With no unique call chosen, only the message is given, but the log frame is still shown
        // at step 4.
        const std::optional<std::string> scelto = driver_.controlli_unici().call_unico_scelto();
        if (!scelto) {
            dialogs_.message(m::kSelezionaUnQsoUnici, m::kVisualizzaLog);
        } else {
            const std::string& u = *scelto;
            screen_.caption(Label16, " Log in esame : " + console_.in_esame.call_in_esame());
            screen_.caption(Label17, "");
            driver_.snapshot().aggiorna_ricerche(console_.classifica.categoria());
            // The unique call is the search text, so the station's log opens at its first line
            // holding that call; an empty log gets no choice.
            const int posizione = riempi_log_esame(console_.in_esame.call_in_esame(), kCodaVistaPool, u);
            if (!ricerche_.log_call_esame().empty())
                ricerche_.mostra_scelta_log_call_esame(posizione);
        }

        passo = 4;
        console_.frame_log.mostra(true);
        screen_.visible(Frame_Classifica_gene_banda, false);
    });
}

} // namespace volpe
