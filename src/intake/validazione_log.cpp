/*
 * Validates one log's QSO section in memory and returns what the window and the filing need in one
 * `ValidazioneLog`. `valida_log` copies the section and checks the own locator. Then `ciclo_qso`
 * walks the lines in order, filling one table row per line and stopping at the first fatal check.
 * Its `FineCiclo` tells the caller whether an outcome is already set or the general failure block
 * must run. Only a loop that ends Completo with no rejected locator goes on to the score
 * comparison, the error-list header, the duplicate search and the span.
 */
#include "intake/validazione_log.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/log_archiviato.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"
#include "intake/error_list_start.h"
#include "intake/qso_duplicates.h"

#include <algorithm>

namespace volpe {

namespace {

// Shown by every general failure, after the message of the check that led there, so a refused line
// can bring two dialogs.
constexpr std::string_view kMessaggioFallimento =
    " ATTENZIONE !!!   Il log ha dei problemi , inserimento annullato. Controlla il log.";
constexpr std::string_view kLocatoreProprioErrato =
    " LOCATORE ERRATO     programma terminato - controlla log";

// Characters no QSO record may hold, each with its message and its reject flag.
struct CarattereVietato {
    char carattere;
    std::string_view messaggio;
    // Pointer to the member of `FlagScartoQso` that this character raises, so one loop sets the
    // right flag for each entry.
    bool FlagScartoQso::*flag;
};
// Checked in this order on the line as read; the first one found stops the validation, so a line
// with both reports only the full stop.
constexpr CarattereVietato kCaratteriVietati[] = {
    {'.', " Nel log ci sono qso con caratteri non ammessi ( . ) punto", &FlagScartoQso::err_carattere},
    {'\t', " Nel log ci sono qso con caratteri non ammessi (Tabulazione)", &FlagScartoQso::err_tabulazione},
};

std::string n_testo(int n) {
    return std::to_string(n);
}

// The general failure block: the log goes to the reject routing and its error list is not started.
void fallimento_generale(ValidazioneLog& out, Dialogs& dialogs) {
    dialogs.message(kMessaggioFallimento);
    // Clearing the list means no header or duplicate lines survive from a failure thrown after
    // they were built.
    out.lista_errori.clear();
    out.validazione_fallita = true;
    out.log_con_problemi = true;
    out.esito = EsitoValidazione::Fallita;
}

std::string messaggio_locatore(std::string_view locatore, int n, std::string_view call,
                               std::string_view riga) {
    std::string m = " Il locatore " +
                    (locatore.empty() ? std::string(" non c'\xE8 il valore ") : std::string(locatore)) +
                    " del QSO n\xB0 " + n_testo(n) + " di " + std::string(call) + " \xE8 SBAGLIATO.";
    m += "\r ";
    m += "\r  qso da verificare  " + std::string(riga) + "     ";
    m += "\r Controlla numeri e lettere, non ci possono essere numeri oltre ai due centrali, verifica la "
         "lettera O "
         "con lo zero 0 ";
    m += "\r le lettere valide sono da AA a XX, non validi Y e Z e i simboli ??.";
    m += "\r Inserimento interrotto. ";
    m += "\r Il log NON verr\xE0 inserito \xE8 verr\xE0 spostato nella directory 'file errati'. ";
    return m;
}

std::string messaggio_stesso_call(std::string_view call, std::string_view call_log, std::string_view riga,
                                  int n) {
    std::string m = "In questo log il qso con " + std::string(call) +
                    " \xE8 uguale al proprietario del log (" + std::string(call_log) + ")";
    m += "\r    ";
    m += "\r " + std::string(riga);
    m += "\r  ";
    m += "\r Non \xE8 possibile inserire SE STESSI nel log. Se \xE8 un qso da considerare errato, ";
    m += "\r \xE8 nessario segnalarlo con ERROR e non inserire lo stesso call del log.";
    m += "\r Sostituisci " + std::string(call) + " con 'ERROR'     qso numero " + n_testo(n);
    m += "\r  ";
    return m;
}

std::string messaggio_provincia(std::string_view call_log, int n, std::string_view riga,
                                std::string_view scambio) {
    std::string m = " Attenzione, nel log di " + std::string(call_log) + " il qso numero " + n_testo(n);
    m += "\r " + std::string(riga);
    m += "\r ";
    m += "\r Non risulta corretto.";
    m += "\r la sigla della provincia ha piu di 2 caratteri:  \"" + std::string(scambio) + "\"";
    m += "\r Esci e correggi il log.";
    return m;
}

std::string messaggio_punti(int n, std::string_view riga, std::string_view punti) {
    std::string m = " Il qso numero " + n_testo(n) + " ha un punteggio che non \xE8 un numero:  \"" +
                    std::string(punti) + "\"";
    m += "\r " + std::string(riga);
    m += "\r Esci e correggi il log.";
    return m;
}

// The QSO section as the work file holds it; the contest name of the header on the way.
void copia_sezione_qso(const std::vector<std::string>& righe_log, ValidazioneLog& out) {
    out.righe_lavoro.reserve(righe_log.size());
    bool in_sezione = false;
    for (const auto& riga : righe_log) {
        // A line holding "[END" anywhere ends the copy, even before the QSO section starts.
        if (contains(riga, "[END"))
            break;
        if (!in_sezione) {
            // Any header line holding "TName" sets the name; a later one replaces an earlier one.
            if (contains(riga, "TName"))
                out.nome_contest_log = mid(riga, 7);
            // The "QSORecords" line opens the section but is not copied itself.
            if (contains(riga, "QSORecords"))
                in_sezione = true;
            continue;
        }
        // Empty lines are dropped, so QSO numbers count only the non-empty lines of the section.
        if (!riga.empty())
            out.righe_lavoro.push_back(riga);
    }
}

// Completo means every line passed; Uscito means a check refused the log and the caller must run
// the general failure block; Concluso means the outcome is set and nothing more runs.
enum class FineCiclo { Completo, Uscito, Concluso };

// The QSO loop. Returns Concluso when the validation has already reached its outcome (an early stop).
FineCiclo ciclo_qso(const DatiValidazione& dati, const std::string& locatore_log,
                    const LocatorPosition& pos_log, DurataDelLog& durata, ValidazioneLog& out,
                    Dialogs& dialogs) {
    // The declared QSO count. Lines past it still get a table row and their ";D" mark but are not
    // checked, so with N = 40 a 41st line is only marked.
    const double qso_totali = val(dati.qso_totali_testo);
    const std::string call_log_trim = trim(upper_ascii(dati.call_log));
    // Room for every row the loop can fill and the one after the QSOs, so the table is never moved.
    out.tabella.riserva(static_cast<int>(out.righe_lavoro.size()) + 1);
    std::string riga_qso_copia; // the line in hand upper-cased: one buffer for every line of the log
    int n = 0;
    for (const std::string& riga : out.righe_lavoro) {
        ++n;
        // Updated before any stop, so after a stop it holds the number of the line in hand.
        out.contarighe_2 = n;
        riga_qso_copia = riga;
        upper_ascii_in_place(riga_qso_copia);
        // Counted on the upper-cased copy, anywhere in the line, so "error" in any case and any
        // field counts.
        if (contains(riga_qso_copia, "ERROR"))
            ++out.num_qso_error;
        for (const auto& vietato : kCaratteriVietati) {
            if (riga.find(vietato.carattere) == std::string::npos)
                continue;
            ++out.num_qso_error;
            dialogs.message(std::string(vietato.messaggio) + "\r correggi il log.    qso n\xB0 " +
                            n_testo(n));
            out.flag.*vietato.flag = true;
            out.log_respinto = true;
            out.esito = EsitoValidazione::Fermata;
            return FineCiclo::Concluso;
        }
        // The row is made before the skip and the checks, so every line, checked or not, has its
        // row.
        RigaQsoTab& tab = out.tabella.riga_mut(n);
        const bool marca_d_letta = record_marcato_doppio(riga);
        tab.qso_marca_d_tab = marca_d_letta ? ";D" : "";

        // Lines shorter than 6 characters are skipped as well.
        if (static_cast<double>(n) > qso_totali || riga.size() < 6)
            continue;
        // Only lines that pass the skip reach this, so the 1500th QSO line that gets here throws
        // and ends in the general failure block.
        if (n >= kMaxRigheQsoValidate)
            throw VolpeError(errnum::kSubscript, "too many QSO lines", {}, ErrorCause::TooManyLines);

        // Fields 1 and 2 as read, the others from the upper-cased copy.
        // Both copies have their ";" in the same places: the time (field 2) is the text between the first
        // two.
        const auto maiuscola = campi_record_vista(riga_qso_copia);
        if (!maiuscola)
            throw VolpeError(5, "QSO record without the fields to split");
        // Field numbers are 1-based as the record counts them; `campo(4)` is the mode.
        auto campo = [&](std::size_t k) { return maiuscola->campo[k - 1]; };

        // Time.
        const std::size_t inizio_ora = riga.find(';') + 1;
        const std::string ora = riga.substr(inizio_ora, riga.find(';', inizio_ora) - inizio_ora);
        std::string errore_ora;
        // Checked in this order: empty, not 4 characters, starting with "24", non-digits. So
        // "2400" gets the "00" advice and "12O5" the letter-O advice.
        if (ora.empty())
            errore_ora = " Orario non valido. Il qso " + n_testo(n) + " non ha orario  Ora: " + ora;
        else if (ora.size() != 4)
            errore_ora = " Orario non valido controlla log. ora: " + ora;
        else if (ora.compare(0, 2, "24") == 0)
            errore_ora = " Orario non valido   ora: " + ora + "  - correggi con '00'";
        else if (!is_all_digits(ora))
            errore_ora = " Ora non valida. Ci sono caratteri al posto dei numeri \r controlla log di : " +
                         dati.call_log + " orario = " + ora +
                         "\r errore comune: lettera O al posto del numero ZERO.";
        // Fixed fields: cut or padded with blanks to their width.
        out.qso_ora = fit(ora, 8);
        // `qso_ora` was set above even for a refused time, since the bad-time name is built from
        // it.
        if (!errore_ora.empty()) {
            dialogs.message(errore_ora);
            out.err_ora_qso = true;
            out.esito = EsitoValidazione::OraNonValida;
            return FineCiclo::Concluso;
        }
        // A time that passed the text checks but that the span cannot record is thrown and ends in
        // the general failure block.
        if (!durata.registra(n, ora))
            throw VolpeError(errnum::kTypeMismatch, "QSO time is no clock time");

        // Worked call, and the fields the libraries take from the record.
        const CampiLibreria libreria = campi_libreria(*maiuscola);
        const std::string_view qso_call_senza_blank = trim_view(libreria.call);
        const std::string qso_call_trim(libreria.call);
        // Both calls are compared trimmed, the log's call upper-cased too; a match refuses the
        // log.
        if (qso_call_senza_blank == call_log_trim) {
            dialogs.message(
                messaggio_stesso_call(qso_call_senza_blank, trim(dati.call_log), riga_qso_copia, n));
            out.log_respinto = true;
            return FineCiclo::Uscito;
        }
        // An ERROR line may lack its mode and gets no distance; it stops once its row is filled.
        const bool errore = qso_call_senza_blank == "ERROR";

        // Mode and sent report.
        const std::string_view campo_modo = campo(4);
        if (campo_modo.empty() && !errore) {
            dialogs.message("il qso n\xB0" + num_text(n) +
                            " \xE8 privo del modo di emissione.  IL LOG NON E' VALIDO");
            out.riga_control_log = tracciato_control_log(dati.call_log);
            out.manca_modo = true;
            return FineCiclo::Uscito;
        }
        std::string qso_modo = fit(campo_modo, 3);
        // An all-blank mode becomes SSB, and so does the empty mode of an ERROR line.
        if (qso_modo == "   ")
            qso_modo = "SSB";
        // The sent report is 3 characters: a third one other than a blank makes the QSO a CW one.
        const std::string_view qso_rst_inviato = campo(5);
        // A report of "599" makes the QSO CW; "59 " or a report shorter than 3 characters leaves
        // the mode as read.
        if (qso_rst_inviato.size() >= 3 && qso_rst_inviato[2] != ' ')
            qso_modo = "CW ";

        // Sent serial number: its first 5 characters (the blanks that pad it to 5 do not count in its value).
        const std::string_view qso_num_inviato = campo(6).substr(0, 5);
        const double progressivo = val(qso_num_inviato);
        // The serial must equal the line's QSO number, so a gap or a repeat refuses the log.
        if (progressivo != static_cast<double>(n)) {
            dialogs.message(" il qso numero " + n_testo(n) + "  riporta il progressivo  " +
                                fit(qso_num_inviato, 5),
                            {}, progressivo > n ? Icon::Exclamation : Icon::None);
            out.inserimento_fallito = true;
            out.log_respinto = true;
            out.flag.err_manca_qso = true;
            return FineCiclo::Uscito;
        }

        // Received report and number, exchange.
        // The received report and number (fields 7 and 8) are not checked here; then the exchange.
        const std::string_view qso_scambio = trim_view(campo(9));
        const bool italiano = !qso_call_trim.empty() && qso_call_trim[0] == 'I';
        if (italiano && qso_scambio.size() > 2) {
            dialogs.message(messaggio_provincia(dati.call_log, n, riga_qso_copia, qso_scambio));
            // Concluso, not Uscito, so this refusal skips the general failure block.
            out.esito = EsitoValidazione::ProvinciaNonValida;
            return FineCiclo::Concluso;
        }
        // An empty Italian exchange is only counted, not refused.
        if (italiano && qso_scambio.empty())
            ++out.qso_ita_senza_provincia;

        // Locator (its first 8 characters) and points; the row of the table.
        const std::string_view qso_locatore = campo(10).substr(0, 8);
        const std::string_view qso_punti = libreria.punti;
        if (!valore_punti(qso_punti)) { // the filing could not store it
            dialogs.message(messaggio_punti(n, riga_qso_copia, trim(qso_punti)));
            out.log_respinto = true;
            return FineCiclo::Uscito;
        }
        // The row takes the library's call, locator, points and exchange and the mode worked out
        // above; only non-ERROR lines get a distance below.
        tab.qso_call_tab = qso_call_trim;
        tab.qso_locatore_tab = libreria.locatore;
        tab.qso_punti_testo_tab = qso_punti;
        tab.qso_modo_tab = std::move(qso_modo);
        tab.qso_scambio_tab = libreria.scambio;
        if (errore)
            continue;

        // Distance.
        const std::string_view locatore_dx = trim_view(qso_locatore);
        int qrb_km = 0;
        // Only a trimmed locator of exactly 6 characters that passes the rule gets a distance; an
        // 8-character one goes to the error branch.
        if (locatore_dx.size() == 6 && locatore_valido(locatore_dx)) {
            qrb_km = calcola_qrb(locatore_log, pos_log, locatore_dx, locatore_in_coordinate(locatore_dx));
        } else if (!marca_d_letta) {
            dialogs.message(messaggio_locatore(locatore_dx, n, qso_call_trim, riga_qso_copia),
                            " LOCATORE ERRATO", Icon::Critical);
            out.flag.err_locatore = true;
            out.qso_locatore_errato = n;
            out.log_respinto = true;
            continue;
        }
        tab.qso_qrb_tab = qrb_km;
        out.totale_km += qrb_km;
        out.qrbkm = qrb_km;
        // `sommaqrb` keeps the sum before a ";D" QSO is taken off: after 100 km, a ";D" QSO of 50
        // km leaves `sommaqrb` at 150 and `totale_km` at 100.
        out.sommaqrb = out.totale_km;
        if (marca_d_letta)
            out.totale_km -=
                qrb_km; // a QSO the station marks as duplicate keeps its distance out of the total
    }
    return FineCiclo::Completo;
}

} // namespace

ValidazioneLog valida_log(const std::vector<std::string>& righe_log, const DatiValidazione& dati,
                          Dialogs& dialogs) {
    ValidazioneLog out;
    // An exception the trap hands to `segnala` ends in the general failure block, with the counts
    // reached so far left in the result.
    const auto segnala = [&](const std::exception&) { fallimento_generale(out, dialogs); };
    in_trap(segnala, [&] {
        copia_sezione_qso(righe_log, out);
        // No QSO line at all, or an "[END" before the section, stops with Fermata and without the
        // general failure block.
        if (out.righe_lavoro.empty()) {
            dialogs.message("problemi con il file edi , controlla !!!");
            out.log_respinto = true;
            out.esito = EsitoValidazione::Fermata;
            return;
        }

        const std::string locatore_log = upper_ascii(dati.locatore_log);
        // The own locator is checked once, before any QSO, since every distance is measured from
        // its position.
        if (!locatore_valido(locatore_log))
            throw EndProgram(std::string(kLocatoreProprioErrato));
        const LocatorPosition pos_log = locatore_in_coordinate(locatore_log);

        DurataDelLog durata;
        const FineCiclo fine = ciclo_qso(dati, locatore_log, pos_log, durata, out, dialogs);
        // Concluso means the loop has already set the outcome and shown its message.
        if (fine == FineCiclo::Concluso)
            return;
        // Wrong locators let the loop finish but set `log_respinto`, so they also reach the
        // general failure block here.
        if (fine == FineCiclo::Uscito || out.log_respinto) {
            fallimento_generale(out, dialogs);
            return;
        }

        // Every QSO passed: declared score, error-list start, duplicates, span.
        const int n = out.contarighe_2;
        out.tabella.riga_mut(n);
        out.punteggio = confronta_punteggio(dati.punti_dichiarati, out.totale_km);
        out.lista_errori =
            intestazione_lista_errori(dati.nome_contest_scelto, dati.anno_contest, dati.call_log,
                                      locatore_log, out.punteggio.punti_dichiarati_testo, dati.categoria);
        // The search starts from the total without the ";D" distances and gives the final total
        // less the undeclared duplicates.
        RicercaDoppi doppi = cerca_doppi(out.tabella, n, dati.qso_non_validi_dichiarati, out.totale_km);
        out.qso_doppi_rilevati = doppi.qso_doppi_rilevati;
        out.totale_km_finale = doppi.totale_km_finale;
        out.doppio_non_dichiarato = doppi.doppio_non_dichiarato;
        out.num_doppi_non_dichiarati = doppi.num_doppi_non_dichiarati;
        out.seconda_passata_doppi = doppi.seconda_passata;
        // The duplicate lines follow the six header lines built just above.
        out.lista_errori.insert(out.lista_errori.end(), doppi.righe_lista_errori.begin(),
                                doppi.righe_lista_errori.end());
        // Built from the final total, after the undeclared duplicates are taken off.
        out.campo_qrb = campo_qrb_di(out.totale_km_finale);
        out.durata_contest = durata.minuti();
        out.tmp_contest = durata.testo();
        out.esito = EsitoValidazione::Valida;
    });
    return out;
}

} // namespace volpe
