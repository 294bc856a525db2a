#include "intake/normalizzazione_edi.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/text.h"
#include "contest/record_qso.h"

#include <algorithm>

namespace volpe {

namespace {

// Statement labels of the step, shown by the unexpected-error message.
constexpr int kLineaRecord = 30;
constexpr int kLineaRicostruzione = 40;

constexpr std::string_view kCodaErrore = "Modulo 001     Contatta il fornitore del software";

// The count rule: exactly 14 ";", or fewer when the line holds at least one blank.
bool conteggio_separatori_valido(std::string_view riga) {
    const auto separatori = std::count(riga.begin(), riga.end(), ';');
    const auto blank = std::count(riga.begin(), riga.end(), ' ');
    return separatori == kSeparatoriRecordQso || (separatori < kSeparatoriRecordQso && blank > 0);
}

std::string messaggio_record_errato(int numero, std::string_view nome_file_log, std::string_view record) {
    std::string m = " il qso " + num_text(numero) + " di " + std::string(nome_file_log) +
                    "  non contiene i dati che servono. ";
    m += "\r  " + std::string(record) + "        ";
    m += "\r probabilmente il log \xE8 stato corretto manualmente.          ";
    m += "\r Controlla che ci siano 14 punti e virgola nel record (;)    ";
    m += "\r l'inserimento \xE8 sospeso, correggi il log.";
    return m;
}

} // namespace

NormalizzazioneEdi normalizza_edi(const std::vector<std::string>& righe_log, std::string_view nome_file_log,
                                  Dialogs& dialogs) {
    NormalizzazioneEdi out;

    // Header: every line up to and including the first one that holds "QSORecords".
    if (righe_log.empty()) {
        dialogs.message("problemi con il file edi , controlla !!!");
        out.esito = EsitoNormalizzazione::FileVuoto;
        return out;
    }
    std::vector<std::string> intestazione;
    for (const auto& riga : righe_log) {
        intestazione.push_back(riga);
        if (contains(riga, "QSORecords"))
            break;
    }

    // QSO part: the non-empty lines after the "[QSORecords" line, up to and including the first "[END" line.
    // The end marker is the one the records below recognise, whatever the case of its letters: a log with two
    // (a record overwritten by "[EnD", then its own end line) is read up to the first, and nothing follows
    // the end line of the normalised log.
    std::vector<std::string_view> corpo;
    corpo.reserve(righe_log.size());
    bool in_qsorecords = false;
    for (const auto& riga : righe_log) {
        if (!in_qsorecords) {
            if (contains(riga, "[QSORecords"))
                in_qsorecords = true;
            continue;
        }
        if (riga.empty())
            continue;
        corpo.push_back(riga);
        if (contains_ci(riga, "[END"))
            break;
    }
    if (corpo.empty()) {
        dialogs.message("Problemi con il file edi , manca la riga QSORecord, (qso dichiarati)!2!");
        out.esito = EsitoNormalizzazione::MancaRigaQsoRecord;
        return out;
    }

    int linea = kLineaRecord;
    const auto segnala = [&](const std::exception& e) {
        dialogs.message(errore_imprevisto(e, linea, kCodaErrore, nome_file_log));
        out.righe.clear();
        out.esito = EsitoNormalizzazione::ErroreImprevisto;
    };
    in_trap(segnala, [&] {
        std::vector<std::string> normalizzate;
        normalizzate.reserve(corpo.size());
        for (const std::string_view record : corpo) {
            ++out.contarighe_2;
            if (contains_ci(record, "[END")) {
                normalizzate.emplace_back(record);
                continue;
            }
            if (!conteggio_separatori_valido(record)) {
                dialogs.message(messaggio_record_errato(out.contarighe_2, nome_file_log, record), {},
                                Icon::Critical);
                out.esito = EsitoNormalizzazione::RecordErrato;
                return;
            }
            if (record.size() < 6)
                continue;
            auto normalizzato = normalizza_record_qso(record);
            if (!normalizzato)
                throw VolpeError(5, "record without the fields to split");
            normalizzate.push_back(std::move(*normalizzato));
        }

        linea = kLineaRicostruzione;
        if (intestazione.size() + normalizzate.size() > kMaxRigheNormalizzate)
            throw VolpeError(errnum::kSubscript, "log too long for the rebuild", {},
                             ErrorCause::TooManyLines);
        out.righe = std::move(intestazione);
        out.righe.insert(out.righe.end(), std::make_move_iterator(normalizzate.begin()),
                         std::make_move_iterator(normalizzate.end()));
        out.esito = EsitoNormalizzazione::Normalizzato;
    });
    return out;
}

} // namespace volpe
