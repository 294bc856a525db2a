/*
 * Books confirmed errors into a station's error list and builds the refusal texts its bookings
 * show. prenota_errore first checks that a check is open and that the corrected value differs,
 * then takes the program-folder lock. Inside a trap it resolves the list path, reads the list or
 * rebuilds its header, and tests the penalty rule. It then appends one entry as a transaction
 * through appendi and updates the station, the row and the list view. A local step counter lets a
 * failure message name how far the booking got, and numero_di_errno turns a system error from the
 * append into one of the numbers the messages test.
 */
#include "check/run/error_list.h"

#include "check/run/console_controls.h"
#include "check/run/error_messages.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/file_descriptor.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/error_list_path.h"
#include "contest/program_lock.h"
#include "contest/transazione.h"

#include <cerrno>

namespace volpe {

using namespace ctl::check;

namespace {

// The classic numbers of the two failures a booking names for the operator, and of the others.
constexpr int kErroreInUso = 33;
constexpr int kErroreDiscoPieno = 61;
constexpr int kErroreDispositivo = 57;
constexpr int kNomeFileErrato = 52;

// Maps an errno from a failed append onto the numbers segnala tests. Denied or read-only access
// gives kPathFileAccess, a busy file kErroreInUso, and a full disk, quota or oversized file
// kErroreDiscoPieno. A missing path gives kPathNotFound and anything else kErroreDispositivo.
int numero_di_errno(int e) {
    switch (e) {
    case EACCES:
    case EPERM:
    case EROFS:
        return errnum::kPathFileAccess;
    case EBUSY:
    case ETXTBSY:
        return kErroreInUso;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kErroreDiscoPieno;
    case ENOENT:
    case ENOTDIR:
        return errnum::kPathNotFound;
    default:
        return kErroreDispositivo;
    }
}

// Appends `testo` to the list (`intestazione` first when the list is missing) as a change of its own
// (transazione.h): on a failure the list is as it was, and the error carries the number of the failure.
void appendi(const ContestPaths& paths, const std::filesystem::path& file, std::string testo,
             std::string intestazione) {
    Transazione t(paths);
    t.aggiungi(file, std::move(testo), std::move(intestazione));
    try {
        t.esegui();
    } catch (const ErroreTransazione& e) {
        // A system error code takes precedence over the error's own number. The rethrown error
        // keeps the message, file, cause and restore outcome, so the caller still learns whether
        // the list was put back.
        const int numero = e.errore_di_sistema() ? numero_di_errno(e.errore_di_sistema()) : e.number();
        throw ErroreTransazione(VolpeError(numero, e.what(), e.file(), e.cause()), e.ripristinato(),
                                e.non_ripristinati(), e.errore_di_sistema());
    }
}

} // namespace

// Scans every line, header lines included. Partner compares right-trimmed values, so trailing
// blanks on either side are ignored. PartnerETipo compares the call_in_colonna form of the partner
// exactly and also needs the entry's type field, trimmed, to equal parola_tipo. A rule value
// outside the switch reaches the final false.
bool call_gia_penalizzato(const std::vector<std::string>& righe, RegolaPenalita regola,
                          std::string_view partner, std::string_view parola_tipo) {
    switch (regola) {
    case RegolaPenalita::NessunaPerTipo:
        return false;
    case RegolaPenalita::Partner: {
        const std::string_view p = rtrim_view(partner);
        for (const std::string& r : righe)
            if (rtrim(partner_di_voce(r)) == p)
                return true;
        return false;
    }
    case RegolaPenalita::PartnerETipo: {
        const std::string p = call_in_colonna(partner);
        for (const std::string& r : righe)
            if (partner_di_voce(r) == p && trim(tipo_di_voce(r, 16)) == parola_tipo)
                return true;
        return false;
    }
    }
    return false;
}

std::string primo_pezzo_rifiuto(std::string_view call) {
    return std::string(msg_errori::kGiaPresenteInizio) + std::string(call) +
           std::string(msg_errori::kGiaPresenteFine);
}

std::string primo_pezzo_rifiuto_largo(std::string_view call) {
    return std::string(msg_errori::kGiaPresenteInizioLargo) + std::string(call) +
           std::string(msg_errori::kGiaPresenteFineLargo);
}

std::string messaggio_corretto_uguale(std::string_view parola_tipo, std::string_view valore) {
    // Gives "locatore" when parola_tipo equals tipo_errore::kLocator trimmed, and "call" for any
    // other word, "errore call" included. The corrected value is trimmed, and the text ends with
    // the shared closing piece after a line break.
    const std::string_view cosa = parola_tipo == trim_view(tipo_errore::kLocator) ? "locatore" : "call";
    return std::string(msg_errori::kCorrettoUgualeInizio) + std::string(cosa) +
           std::string(msg_errori::kCorrettoUgualeMezzo) + trim(valore) +
           std::string(msg_errori::kCorrettoUgualeFine) + "\r" + std::string(msg_errori::kGiaPresente6);
}

// Joins the pieces with "\r". The fifth piece is empty, or a single blank when quinto_blank is
// set, so the text always has six lines.
std::string messaggio_rifiuto(std::string_view primo_pezzo, bool quinto_blank) {
    return std::string(primo_pezzo) + "\r" + std::string(msg_errori::kGiaPresente2) + "\r" +
           std::string(msg_errori::kGiaPresente3) + "\r" + std::string(msg_errori::kGiaPresente4) + "\r" +
           (quinto_blank ? " " : "") + "\r" + std::string(msg_errori::kGiaPresente6);
}

std::vector<std::string> intestazione_ricreata(const StationRun& run) {
    const ContestSettings& imp = run.console.impostazioni;
    return IntestazioneListaErrori::ricreata(imp.nome_contest_scelto, imp.anno_contest,
                                             run.stazione.call_in_esame(), run.stazione.locatore(),
                                             run.stazione.dichiarati(), run.console.classifica.categoria())
        .righe();
}

EsitoPrenotazione prenota_errore(StationRun& run, const Prenotazione& p) {
    StazioneInEsame& st = run.stazione;
    // Only the station whose check is in progress takes a booking: before a check, or after its score block,
    // an entry would stand in its list that its classification row never counts.
    if (!run.driver.controllo_aperto())
        return EsitoPrenotazione::Rifiutata;
    // A correction to the value logged is no error: nothing to take away.
    if (!p.valore_registrato.empty() &&
        equals_ci(trim_view(p.valore_registrato), trim_view(p.valore_corretto))) {
        run.dialogs.message(messaggio_corretto_uguale(p.parola_tipo, p.valore_corretto));
        return EsitoPrenotazione::Rifiutata;
    }
    // A booking writes the station's list: only under the lock of the program folder.
    if (!cartella_riservata(run.console.paths, run.dialogs))
        return EsitoPrenotazione::Fallita;
    // linea records the step reached (1 path, 2 read, 3 rule, 4 append, 5 figures, 6 view). The
    // lambda captures it by reference, so a failure message reports the step where the throw
    // happened.
    int linea = 1;
    // Every report names the list and the cause under the message.
    const auto segnala = [&](const std::exception& e) {
        const int n = error_number_of(e);
        // The denied and busy messages apply only when the booking enables them. A non-empty
        // custom text replaces the standard one, and the cause line always follows.
        if (n == errnum::kPathFileAccess && p.messaggio_75)
            run.dialogs.message(
                (p.messaggio_protetto.empty() ? std::string(msg_errori::kProtetto) : p.messaggio_protetto) +
                cause_line(e));
        else if (n == kErroreInUso && p.messaggio_33)
            run.dialogs.message(std::string(msg_errori::kInUsoInizio) + std::to_string(linea) +
                                (p.messaggio_in_uso_fine.empty() ? std::string(msg_errori::kInUsoFine)
                                                                 : p.messaggio_in_uso_fine) +
                                cause_line(e));
        else
            run.dialogs.message(errore_imprevisto(e, linea, p.coda_errore));
    };
    const auto esito = in_trap(segnala, [&] {
        // The call names the list's file: only a call the call rule admits, of a console category.
        const std::string& call = st.call_in_esame();
        const auto ammessa =
            lista_errori_in_console(run.console.paths, run.console.classifica.categoria(), call);
        // A call with no admitted list is raised as a bad-file-name error, which segnala reports
        // through the unexpected-error message.
        if (!ammessa)
            throw VolpeError(kNomeFileErrato, "call not admitted: " + call);
        const std::filesystem::path& percorso = *ammessa;

        linea = 2;
        auto righe = try_read_lines(percorso);
        std::vector<std::string> intestazione;
        // For a missing list, the rebuilt header serves both as the lines the rule scans and as
        // the text appendi writes first. intestazione stays empty when the list was read, which
        // makes appendi write no header.
        if (!righe) {
            intestazione = intestazione_ricreata(run);
            righe = intestazione;
        }

        linea = 3;
        // A refusal returns before anything is written, so neither the list nor the station
        // changes.
        if (call_gia_penalizzato(*righe, p.regola, p.partner, p.parola_tipo)) {
            run.dialogs.message(p.messaggio_rifiuto);
            return EsitoPrenotazione::Rifiutata;
        }

        linea = 4;
        // The entry's ordinal is the station's error count plus one; after three booked errors the
        // entry gets 4. appendi throws on a failed write, so st.prenota and the later steps run
        // only after the append succeeded.
        appendi(run.console.paths, percorso, tracciato_errore(st.n_errori_lista() + 1, p.voce) + "\r\n",
                intestazione.empty() ? std::string() : join_crlf(intestazione));
        // Without penalizza no km are passed, so the unique-call marking leaves every figure as it
        // was.
        st.prenota(p.penalizza ? std::optional<Km>(p.km) : std::nullopt, p.partner);
        run.console.classifica.segna_da_salvare();

        linea = 5;
        if (p.penalizza) {
            run.screen.caption(QRB_ufficiale_finale, num_plain(st.qrb_finale()));
            run.screen.caption(evidenzia, st.evidenzia());
            run.screen.foreground(evidenzia, colours::kRed);
            run.screen.background(evidenzia, colours::kLightGrey);
        }

        linea = 6;
        // The view is reloaded only while it shows, and its last line is selected only when the
        // reload left rows.
        if (run.console.lista_errori.visibile()) {
            run.console.lista_errori.carica();
            if (!run.console.lista_errori.righe().empty())
                run.console.comandi.seleziona(List_errori,
                                              static_cast<int>(run.console.lista_errori.righe().size()) - 1);
        }
        return EsitoPrenotazione::Scritta;
    });
    // A result with no value counts as Fallita.
    return esito.value_or(EsitoPrenotazione::Fallita);
}

} // namespace volpe
