// The side-by-side views of the time, report and province rows, the button that shows them and the log of
// the unique-call detail.
#include "check/console/error_views.h"

#include "check/console/error_view_messages.h"
#include "check/run/console_controls.h"
#include "check/run/report_row.h"
#include "check/search/partner_search.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/store_formats.h"

#include <algorithm>

namespace volpe {

using namespace ctl::check;
namespace m = msg_viste;

namespace {

std::string con_barre(std::string call) {
    std::replace(call.begin(), call.end(), '_', '/');
    return call;
}

// The text after the last blank, trailing blanks removed.
std::string dopo_ultimo_blank(std::string_view riga) {
    const std::string_view r = rtrim_view(riga);
    const std::size_t p = r.rfind(' ');
    return std::string(p == std::string_view::npos ? r : r.substr(p + 1));
}

// A call of letters and digits only: the only kind a file name is built from.
bool call_di_lettere_e_cifre(std::string_view call) {
    return !call.empty() && std::all_of(call.begin(), call.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

constexpr std::string_view kMancaPoolContest =
    " Manca un file IMPORTANTE per il programma  ' Ita_somma_qso.qso '\r senza questo file non si pu\xF2 "
    "proseguire\r Il programma \xE8 terminato";

} // namespace

RigaInVista riga_tempo_in_vista(std::string_view riga, std::size_t l) {
    RigaInVista v;
    v.numero = mid(riga, 1, 3);
    v.partner = rtrim(mid(riga, l + 16, 12));
    v.chiave = mid(riga, l + 11, 3);
    v.km = dopo_ultimo_blank(riga);
    return v;
}

ErrorViews::ErrorViews(CheckConsole& console, StationDriver& driver, QsoSearch& ricerche,
                       ExchangeChecks& scambi, Screen& screen, Dialogs& dialogs,
                       const ControlliErrori* errori)
    : console_(console), driver_(driver), ricerche_(ricerche), scambi_(scambi), errori_(errori),
      screen_(screen), dialogs_(dialogs) {
    console_.gestore_lista(Lista_err_orario, [this] { Lista_err_orario_Click(); });
    console_.gestore_lista(Lista_err_prov, [this] { Lista_err_prov_Click(); });
    // The view button; the report and province steps' own buttons are the error checks'.
    console_.gestore_pulsante(vis_log, [this] { vis_log_Click(); });
    console_.gestore_pulsante(log_call, [this] { log_call_Click(); });
}

int ErrorViews::selezione(std::string_view lista) const {
    const auto& sel = console_.stato().selezione;
    const auto it = sel.find(lista);
    return it == sel.end() ? -1 : it->second;
}

int ErrorViews::riempi_log_esame(const std::string& call, std::size_t coda, std::string_view cerca) {
    ricerche_.svuota_log_call_esame();
    const PoolIndicizzato& pool = driver_.snapshot().pool_categoria();
    if (!pool.esiste())
        throw VolpeError(errnum::kFileNotFound, "pool della categoria");
    RigheTitolare t = righe_del_titolare(pool, call, call + " ", coda, cerca);
    for (std::string& r : t.righe)
        ricerche_.aggiungi_log_call_esame(std::move(r));
    return cerca.empty() ? -1 : t.prima_con;
}

void ErrorViews::nascondi_pulsanti_classifica() {
    for (std::string_view b :
         {unici, cek_rst, aggiorna_punt_class, elenco, Solo_Classifica, torna_menu, ordina})
        screen_.visible(b, false);
    screen_.visible(Picture_semaf, false);
}

// ---------------------------------------------------------------------------------------------------------
// A row of the time or report list.

void ErrorViews::Lista_err_orario_Click() {
    ConsoleState& s = console_.stato();
    StatoRicerche& r = ricerche_.stato();
    int passo = 1;
    in_trappola(dialogs_, passo, m::kCodaVista, [&] {
        if (s.vista_errore_tempo || s.flag_vista_numeri) {
            screen_.visible(cerca_qso2, false);
            screen_.visible(cerca_senza_like, false);
        }
        console_.chiudi_Click();
        screen_.visible(Lbl_qso_err, false);

        passo = 2;
        const std::vector<std::string>& lista = driver_.lista_err_orario();
        if (!lista.empty() && lista.front() == m::kRiepilogo) {
            for (std::string_view b : {convalida_qso_time, conf_err_time, vis_log})
                screen_.enabled(b, false);
            return;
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
        screen_.enabled(conf_err_time, !s.flag_vista_numeri);
        screen_.enabled(conf_err_RST, s.flag_vista_numeri);

        passo = 4;
        ricerche_.svuota_log_call_esame();
        const int k = selezione(Lista_err_orario);
        const std::string riga = k >= 0 && static_cast<std::size_t>(k) < lista.size()
                                     ? rtrim(lista[static_cast<std::size_t>(k)])
                                     : "";
        const std::string c = console_.in_esame().call_in_esame();
        // A report row is read from the row the check kept; a time row by its columns.
        RigaInVista v;
        const auto& rapporto = scambi_.righe_rapporto();
        const bool riga_rapporto =
            s.controllo_rst_eseguito && k >= 0 && static_cast<std::size_t>(k) < rapporto.size() &&
            rapporto[static_cast<std::size_t>(k)].testo == lista[static_cast<std::size_t>(k)];
        if (riga_rapporto) {
            const RigaErrRapporto& x = rapporto[static_cast<std::size_t>(k)];
            v = RigaInVista{
                x.numero,           x.partner, right(x.inviato, 3), num_plain(x.km), right(x.ricevuto, 3),
                right(x.inviato, 3)};
        } else if (!s.controllo_rst_eseguito && errori_ != nullptr && k >= 0 &&
                   static_cast<std::size_t>(k) < errori_->righe_orario().size() &&
                   errori_->righe_orario()[static_cast<std::size_t>(k)].testo() ==
                       lista[static_cast<std::size_t>(k)]) {
            const RigaErroreOrario& x = errori_->righe_orario()[static_cast<std::size_t>(k)];
            v = RigaInVista{x.ricevuto, x.partner, left(x.ora_partner, 3), num_plain(x.km), "", ""};
        } else if (!riga.empty()) {
            v = riga_tempo_in_vista(riga, c.size());
            if (s.controllo_rst_eseguito && c.size() >= 3 && c.size() <= 10) {
                const NumeriRigaReport n = numeri_riga_report(riga, c.size());
                v.partner = rtrim(mid(riga, c.size() + 22, 10));
                v.chiave = n.trasmesso;
                v.n1 = n.ricevuto;
                v.n2 = n.trasmesso;
            }
        }
        scambi_.imposta_qrb_riga_errore(v.km);
        screen_.caption(kmerr, v.km);
        if (riga.empty()) {
            dialogs_.message(m::kDeviSelezionare, m::kVisualizzaLog);
            return;
        }

        passo = 5;
        const std::string p = con_barre(v.partner);
        if (!s.controllo_rst_eseguito && !s.flag_vista_numeri) {
            screen_.caption(ha_ricevuto, "");
            screen_.caption(ha_trasmesso, "");
        }
        screen_.caption(Label16, " Log in esame : " + c);
        screen_.caption(Label17, " log del corrisp. :" + p);
        screen_.text(Messaggio, " corrispondente=" + p);

        passo = 6;
        driver_.snapshot().aggiorna_ricerche(console_.classifica().categoria());
        riempi_log_esame(c, kCodaSommaQso, {});
        const std::size_t e = ricerche_.log_call_esame().size();
        const int n = static_cast<int>(val(v.numero));
        // Any number past the station's QSOs is told (the last row and one more alike).
        if (n > static_cast<int>(e)) {
            ricerche_.svuota_corrispondente();
            dialogs_.message(m::numero_oltre(p, c));
        } else if (n >= 1) {
            console_.seleziona(List_log_call_esame, n - 1);
            screen_.caption(Label17, " log del corrisp. :" + p);
        } else {
            screen_.list_select(List_log_call_esame, -1);
            s.selezione.insert_or_assign(std::string(List_log_call_esame), -1);
            screen_.caption(Label17, " log del corrisp. :" + p);
        }

        passo = 7;
        ricerche_.svuota_corrispondente();
        const StoreSnapshot& snap = driver_.snapshot();
        if (!snap.pool_contest().esiste())
            throw EndProgram(std::string(kMancaPoolContest));
        int evidenziata = -1;
        std::size_t q = 0;
        const auto dal_file = [&](const PoolIndicizzato& pool) {
            for (const std::size_t j : pool.del_titolare(p)) {
                const std::string_view l = pool.righe()[j];
                ricerche_.aggiungi_log_corrispondente(p + " " +
                                                      std::string(record_di_pool(l, kCodaSommaQso)));
                ++q;
                if (l.find(c) != std::string_view::npos && l.find(v.chiave) != std::string_view::npos)
                    evidenziata = static_cast<int>(q) - 1;
            }
        };
        dal_file(snap.pool_contest());
        const bool trovato = q > 0;
        if (trovato)
            ricerche_.seleziona_corrispondente(evidenziata);

        passo = 8;
        if (!trovato) {
            screen_.caption(Label_banda, "Banda " + banda_da_categoria(console_.classifica().categoria()));
            const PoolIndicizzato& banda = snap.file_banda();
            if (!banda.esiste()) {
                for (const std::string& l : {std::string(m::kNonVisualizzabileFinestra), std::string(),
                                             m::log_non_arrivato(p), std::string()})
                    ricerche_.aggiungi_log_corrispondente(l);
                return;
            }
            dal_file(banda);
            if (q > 0)
                ricerche_.seleziona_corrispondente(evidenziata);
            if (ricerche_.log_corrispondente().empty())
                for (const std::string& l : {std::string(m::kNonVisualizzabile), std::string(),
                                             m::altra_categoria(p), std::string(m::kControlloManuale)})
                    ricerche_.aggiungi_log_corrispondente(l);
        }

        passo = 9;
        const int sel_esame = selezione(List_log_call_esame);
        const auto& esame = ricerche_.log_call_esame();
        const std::string riga_esame = sel_esame >= 0 && static_cast<std::size_t>(sel_esame) < esame.size()
                                           ? esame[static_cast<std::size_t>(sel_esame)]
                                           : std::string();
        const bool doppio_in_esame =
            riga_esame.size() >= 2 && riga_esame.substr(riga_esame.size() - 2) == ";D";
        const auto didascalie = [&] {
            const std::string p2 = mid(" log del corrisp. :" + p, 20);
            screen_.caption(cerca_qso2, "Visualizza solo i qso di " + c + " nel log di " + p2);
            screen_.caption(cerca_senza_like, "Visualizza solo i qso di " + c + " nel log di " + p2);
            r.call_da_cercare = p;
            screen_.caption(cerca_qso_rst, " Cerca il qso fatto con " + p);
        };
        if (!s.flag_vista_numeri) {
            if (riga_esame.find(p) == std::string::npos) {
                screen_.visible(Frame_Log_errori_tempo, true);
                s.frame_log_errori_tempo_visibile = true;
                screen_.visible(Frame_Classifica_gene_banda, false);
                console_.nascondi_archivio();
                nascondi_pulsanti_classifica();
                dialogs_.message(m::non_corrisponde_tempo(c));
                screen_.visible(cerca_qso2, false);
            }
            if (doppio_in_esame)
                screen_.visible(cerca_primo_qso, true);
            didascalie();
            screen_.text(Lbl_qso_err, "");
        }
        bool diverso = false;
        bool doppio = false;
        if (s.flag_vista_numeri) {
            if (riga_esame.find(p) == std::string::npos) {
                screen_.visible(Frame_Log_errori_tempo, true);
                s.frame_log_errori_tempo_visibile = true;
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
                diverso = true;
                screen_.visible(cerca_qso2, false);
                screen_.visible(Lbl_qso_err, true);
                screen_.text(Lbl_qso_err, m::qso_non_corrisponde(c, v.numero, p));
                console_.nascondi_archivio();
                nascondi_pulsanti_classifica();
            }
            if (doppio_in_esame) {
                screen_.visible(cerca_primo_qso, true);
                doppio = true;
            }
        }
        didascalie();

        passo = 10;
        const bool numeri = c.size() >= 3 && c.size() <= 10 && s.controllo_rst_eseguito;
        screen_.caption(ha_ricevuto, numeri && s.flag_vista_numeri ? v.n1 : "");
        screen_.caption(ha_trasmesso, numeri && s.flag_vista_numeri ? v.n2 : "");
        std::string ric;
        std::size_t pv = 0, conta = 0;
        while (conta < 7 && (pv = riga_esame.find(';', pv)) != std::string::npos) {
            ++conta;
            ++pv;
        }
        if (conta == 7)
            ric = riga_esame.substr(pv, 3);
        screen_.caption(ric_visualiz, ric);

        passo = 11;
        if (diverso) {
            const auto righe_doppi =
                try_read_lines(file_di_riferimento(console_.contesto().paths.field_day(), names::kEstDoppi));
            if (!righe_doppi)
                return;
            bool colpo = false;
            for (const std::string& l : *righe_doppi)
                if (trim(campo(l, colonne_qso_doppio::kCall)) == p &&
                    l.find(";" + v.n1 + ";") != std::string::npos) {
                    dialogs_.message(m::doppio_estero(c, v.n1, p));
                    colpo = true;
                }
            if (colpo) {
                ricerche_.cerca_qso_rst_Click();
                screen_.visible(cerca_primo_qso, true);
            }
        }
        if (doppio) {
            dialogs_.message(m::doppio_esame(c, v.n1, p));
            vis_log_Click();
        }
    });
}

// ---------------------------------------------------------------------------------------------------------
// A row of the province list.

void ErrorViews::Lista_err_prov_Click() {
    ConsoleState& s = console_.stato();
    StatoRicerche& r = ricerche_.stato();
    int passo = 1;
    in_trappola(dialogs_, passo, m::kCodaVista, [&] {
        console_.chiudi_Click();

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
        const std::string call = console_.in_esame().call_in_esame();
        screen_.caption(conf_err_PRO, "Conferma errore Provincia a:  " + call);

        passo = 3;
        const int k = selezione(Lista_err_prov);
        const auto& righe = scambi_.righe_provincia();
        if (k < 0 || static_cast<std::size_t>(k) >= righe.size()) {
            dialogs_.message(m::kDeviSelezionare, m::kVisualizzaLog);
            return;
        }
        const RigaErrProvincia& riga = righe[static_cast<std::size_t>(k)];
        scambi_.imposta_qrb_riga_errore(num_plain(riga.km));
        screen_.caption(kmerr, scambi_.qrb_riga_errore());
        screen_.caption(qrb_error, scambi_.qrb_riga_errore());

        passo = 4;
        screen_.caption(ha_ricevuto, "");
        screen_.caption(ha_trasmesso, "");
        const std::string& partner = riga.partner;
        screen_.caption(Label16, " Log in esame : " + call);
        screen_.caption(Label17, " log del corrisp. :" + partner);
        screen_.text(Messaggio, " corrispondente=" + partner);

        passo = 5;
        driver_.snapshot().aggiorna_ricerche(console_.classifica().categoria());
        const int posizione = riempi_log_esame(call, kCodaSommaQso, partner);
        screen_.list_select(List_log_call_esame, posizione);
        s.selezione.insert_or_assign(std::string(List_log_call_esame), posizione);

        passo = 6;
        ricerche_.svuota_corrispondente();
        const std::string base = call_base(partner);
        const ContestPaths& paths = console_.contesto().paths;
        std::optional<std::vector<std::string>> log;
        if (call_di_lettere_e_cifre(base))
            for (std::string_view cat : {"2A", "1A"}) {
                log = try_read_lines(
                    file_di_riferimento(paths.categoria(cat), std::string(cat) + "-" + base + ".edi"));
                if (log)
                    break;
            }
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
        r.call_da_cercare = base;
        screen_.caption(cerca_qso_rst, " Cerca il qso fatto con " + base);
        screen_.caption(ha_ricevuto, riga.scambio);
        screen_.caption(ha_trasmesso, riga.provincia);
    });
}

// ---------------------------------------------------------------------------------------------------------
// The button that shows the prepared view, and the unique-call detail's log.

void ErrorViews::vis_log_Click() {
    ConsoleState& s = console_.stato();
    StatoRicerche& r = ricerche_.stato();
    const auto segnala = [&](const std::exception&) { dialogs_.message(m::kSelezionaUnQso); };
    in_trappola(segnala, [&] {
        console_.nascondi_archivio();
        nascondi_pulsanti_classifica();
        screen_.visible(Cek_pro, false);
        const bool extra =
            console_.contesto().opzioni.check12.valore == 0 && !s.flag_vista_numeri && !s.vista_errore_tempo;
        screen_.visible(Label_extra_info_not, extra);
        screen_.visible(vis, extra);
        const bool province = r.lista_err_prov_visibile;
        const int k = selezione(province ? Lista_err_prov : Lista_err_orario);
        if (k < 0) {
            dialogs_.message(m::kSelezionaUnQso);
            return;
        }
        screen_.visible(Frame_Log_errori_tempo, true);
        s.frame_log_errori_tempo_visibile = true;
        screen_.visible(Label_info_errati, false);
        if (!s.flag_vista_numeri) {
            screen_.caption(ha_ricevuto, "");
            screen_.caption(ha_trasmesso, "");
            s.vista_errore_tempo = true;
            screen_.visible(cerca_senza_like, true);
            screen_.visible(cerca_qso2, false);
        } else {
            s.vista_errore_tempo = false;
            screen_.visible(cerca_senza_like, false);
            screen_.visible(cerca_qso2, true);
        }
        screen_.visible(Frame_Classifica_gene_banda, false);
        screen_.enabled(elenco, false);
        if (province) {
            screen_.visible(cerca_senza_like, false);
            screen_.visible(cerca_qso2, false);
        }
    });
}

void ErrorViews::log_call_Click() {
    ConsoleState& s = console_.stato();
    StatoRicerche& r = ricerche_.stato();
    int passo = 1;
    in_trappola(dialogs_, passo, m::kCodaLogCall, [&] {
        const bool extra = console_.contesto().opzioni.check12.valore == 0 && !s.flag_vista_numeri &&
                           !s.vista_errore_tempo && driver_.stazione().unici_terminati == 1;
        screen_.visible(Label_extra_info_not, extra);
        screen_.visible(vis, extra);
        if (s.flag_vista_numeri) {
            screen_.visible(cerca_qso2, false);
            screen_.visible(cerca_senza_like, false);
        }
        if (s.list_errori_visibile) {
            screen_.visible(List_errori, false);
            s.list_errori_visibile = false;
        }

        passo = 2;
        ricerche_.svuota_corrispondente();
        ricerche_.svuota_log_call_esame();
        if (r.call_unici.empty()) {
            // No unique call left: the start of the report check instead of a log.
            screen_.visible(Frame_chk_rst, true);
            screen_.visible(check_N_ric, true);
            screen_.focus(check_N_ric);
            screen_.visible(Frame_unici, false);
            screen_.enabled(cek_rst, true);
            return;
        }

        passo = 3;
        const int k = selezione(Call_unici);
        if (k < 0 || static_cast<std::size_t>(k) >= r.call_unici.size()) {
            dialogs_.message(m::kSelezionaUnQsoUnici, m::kVisualizzaLog);
        } else {
            const std::string u = rtrim(mid(r.call_unici[static_cast<std::size_t>(k)], 13, 12));
            screen_.caption(Label16, " Log in esame : " + console_.in_esame().call_in_esame());
            screen_.caption(Label17, "");
            driver_.snapshot().aggiorna_ricerche(console_.classifica().categoria());
            const int posizione = riempi_log_esame(console_.in_esame().call_in_esame(), kCodaVistaPool, u);
            if (!ricerche_.log_call_esame().empty()) {
                screen_.list_select(List_log_call_esame, posizione);
                s.selezione.insert_or_assign(std::string(List_log_call_esame), posizione);
            }
        }

        passo = 4;
        screen_.visible(Frame_Log_errori_tempo, true);
        s.frame_log_errori_tempo_visibile = true;
        screen_.visible(Frame_Classifica_gene_banda, false);
    });
}

} // namespace volpe
