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

// True when the line holds something besides blanks and control characters: a line the rewrite may not
// drop.
bool ha_testo(std::string_view riga) {
    return std::any_of(riga.begin(), riga.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

// The refusal of the line at `numero`, named as `chi` ("il qso" in the QSO part, "la riga" in the header):
// what is wrong with it (`difetto`), the line itself, and what to check (`controlla`).
std::string messaggio_riga_rifiutata(std::string_view chi, int numero, std::string_view nome_file_log,
                                     std::string_view difetto, std::string_view riga,
                                     std::string_view controlla) {
    std::string m = " " + std::string(chi) + " " + num_text(numero) + " di " + std::string(nome_file_log) +
                    "  " + std::string(difetto);
    m += "\r  " + std::string(riga) + "        ";
    m += "\r probabilmente il log \xE8 stato corretto manualmente.          ";
    m += "\r " + std::string(controlla);
    m += "\r l'inserimento \xE8 sospeso, correggi il log.";
    return m;
}

std::string messaggio_record_errato(int numero, std::string_view nome_file_log, std::string_view record) {
    return messaggio_riga_rifiutata("il qso", numero, nome_file_log, "non contiene i dati che servono. ",
                                    record, "Controlla che ci siano 14 punti e virgola nel record (;)    ");
}

std::string messaggio_fine_anticipata(int numero, std::string_view nome_file_log, std::string_view riga) {
    return messaggio_riga_rifiutata("il qso", numero, nome_file_log,
                                    "\xE8 una riga di fine log ([END) seguita da altre righe. ", riga,
                                    "Controlla che la riga [END sia l'ultima del log e che nessun qso la "
                                    "contenga    ");
}

// The refusal of a header line that holds "QSORecords" before the "[QSORecords" line: the header would end
// there, and the lines after it up to the "[QSORecords" line would be lost by the rewrite.
std::string messaggio_qsorecords_anticipato(int numero, std::string_view nome_file_log,
                                            std::string_view riga) {
    return messaggio_riga_rifiutata("la riga", numero, nome_file_log,
                                    "contiene 'QSORecords' prima della riga [QSORecords. ", riga,
                                    "Controlla che solo la riga [QSORecords;<qso>] contenga la parola "
                                    "QSORecords    ");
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
    // The header ends at its first line holding "QSORecords" and the QSO part starts after the "[QSORecords"
    // line: when those are two lines, the rewrite would lose the lines between them and the "[QSORecords"
    // line itself, so the log is refused as it is, the early line named.
    if (!contains(intestazione.back(), "[QSORecords") &&
        std::any_of(righe_log.begin() + static_cast<std::ptrdiff_t>(intestazione.size()), righe_log.end(),
                    [](const std::string& riga) { return contains(riga, "[QSORecords"); })) {
        const int numero = static_cast<int>(intestazione.size());
        dialogs.message(messaggio_qsorecords_anticipato(numero, nome_file_log, intestazione.back()), {},
                        Icon::Critical);
        out.contarighe_2 = numero;
        out.esito = EsitoNormalizzazione::QsoRecordsAnticipato;
        return out;
    }

    // QSO part: the non-empty lines after the "[QSORecords" line, up to and including the first "[END" line
    // (the end marker in any case of its letters, as the records below recognise it). The lines after it are
    // only looked at: one that holds anything but blanks would be lost by the rewrite (a record overwritten
    // by "[EnD" ends the part before the records and the end line that follow it), so the log is refused.
    std::vector<std::string_view> corpo;
    corpo.reserve(righe_log.size());
    bool in_qsorecords = false;
    bool fine_letta = false;
    bool testo_dopo_fine = false;
    for (const auto& riga : righe_log) {
        if (fine_letta) {
            if (ha_testo(riga)) {
                testo_dopo_fine = true;
                break;
            }
            continue;
        }
        if (!in_qsorecords) {
            if (contains(riga, "[QSORecords"))
                in_qsorecords = true;
            continue;
        }
        if (riga.empty())
            continue;
        corpo.push_back(riga);
        fine_letta = contains_ci(riga, "[END");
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
                if (testo_dopo_fine) {
                    dialogs.message(messaggio_fine_anticipata(out.contarighe_2, nome_file_log, record), {},
                                    Icon::Critical);
                    out.esito = EsitoNormalizzazione::RecordErrato;
                    return;
                }
                normalizzate.emplace_back(record);
                continue;
            }
            // A line too short to be a record is dropped only when it holds nothing but blanks; one with
            // text is a record without the fields it needs.
            if (!conteggio_separatori_valido(record) || (record.size() < 6 && ha_testo(record))) {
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
