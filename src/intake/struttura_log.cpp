/*
 * Reads the lines of a log into the rows the later stages use, stopping at the first structural
 * fault after showing a message. leggi_struttura walks the lines once: each is cut at a tabulation
 * and stored, an empty line gives its slot to the next, the "[QSORecords;N]" line fixes the first
 * QSO row and the declared count, and every QSO row's date is checked against the days. After each
 * line the first row must be "[REG1TEST;1]". Each early exit trims righe to the rows counted and
 * sets esito; a full read derives the last QSO row at the end.
 */
#include "struttura_log.h"

#include "common/errors.h"
#include "common/text.h"

#include <algorithm>
#include <array>

namespace volpe {

namespace {

// Matched as substrings of the upper-cased ninth line.
constexpr std::array<std::string_view, 7> kParoleControlLog = {
    "CONTROL LOG", "CONTROLL LOG", "CONTROL", "CHECK LOG", "CHECK", "CONTROLLOG", "CHECKLOG"};

const std::string kIntestazioneRegolare = "[REG1TEST;1]";

// Dialog lines are parted by "\r"; n is the QSO's number within the section and data the six
// characters read as its date.
std::string messaggio_data(const std::string& nome_file_log, const GiorniLettura& g, int n,
                           const std::string& data) {
    return "                                 ATTENZIONE                 \r"
           "     nel log di  " +
           nome_file_log +
           " le date dei qso       \r"
           "     non corrispondono ai giorni del contest.               \r"
           "     \r"
           "     Le date del contest sono:  " +
           g.data_inizio_contest + " - " + g.data_fine_contest +
           "\r"
           "     sul log risulta che la data del qso numero " +
           num_text(n) + " \xE8 : <" + data +
           " >     \r"
           "  \r"
           "     Il file sar\xE0 spostato nella directory 'X-Log da ricontrollare'\r"
           "     \xE8 sar\xE0 necessario uscire e correggere il log manualmente.   ";
}

std::string problemi_con(const std::string& nome_file_log) {
    return "                      Problemi con log di:  " + nome_file_log +
           "   \r"
           " Controlla che l'intestazione sia conforme alle direttive IARU REG 1  \r";
}

// The tests of the first line, made after every line read. True when the read must stop.
bool prima_riga_errata(const std::string& riga1, const std::string& nome_file_log, Dialogs& dialogs) {
    // A first line over 20 characters means the file was not broken into lines, tested before the
    // header text.
    if (riga1.size() > 20) {
        dialogs.message(" \xE8 probabile che il file non sia 'formattato' correttamente' con \r"
                        " i ritorni a capo per ogni record. Controlla il file con un altro programma");
        return true;
    }
    if (riga1 == kIntestazioneRegolare)
        return false;
    // Any other first line stops the read; the message tells a wrong length from a wrong
    // 12-character text.
    if (riga1.size() != 12) {
        dialogs.message(problemi_con(nome_file_log) + " riga 1 non conforme = " + riga1 + "- ci sono " +
                        std::to_string(riga1.size()) +
                        " cartteri e\r"
                        " non inizia con la scritta : [REG1TEST;1]. Controlla il log");
    } else {
        dialogs.message(problemi_con(nome_file_log) + " riga 1 non conforme = " + riga1 +
                        "\r"
                        " il file deve iniziare con [REG1TEST;1]. Controlla il log");
    }
    return true;
}

} // namespace

const std::string& StrutturaLog::riga(int k) const {
    static const std::string kVuota;
    // Rows outside 1..contarighe, zero and negatives included, read as one shared empty string.
    if (k < 1 || k > contarighe())
        return kVuota;
    return righe[static_cast<std::size_t>(k - 1)];
}

std::string& StrutturaLog::riga_mut(int k) {
    if (k < 1 || k > contarighe())
        throw VolpeError(errnum::kSubscript, "row out of range");
    return righe[static_cast<std::size_t>(k - 1)];
}

bool cerca_control_log(const std::vector<std::string>& righe_file) {
    if (righe_file.size() < 9)
        return false;
    const std::string riga9 = upper_ascii(righe_file[8]);
    for (auto parola : kParoleControlLog)
        if (contains(riga9, parola))
            return true;
    return false;
}

LetturaStruttura leggi_struttura(const std::vector<std::string>& righe_file, const GiorniLettura& giorni,
                                 const std::string& nome_file_log, Dialogs& dialogs, int* blocco) {
    int blocco_locale = 0;
    // Without a caller's location number the updates go to a local nobody reads.
    int& blocco_in_corso = blocco ? *blocco : blocco_locale;
    LetturaStruttura out;
    StrutturaLog& s = out.log;
    // Slot k-1 holds row k; a dropped empty line leaves its slot to the next line.
    std::vector<std::string>& righe = s.righe;
    int contarighe = 0;
    int ultima_dichiarata = 0;
    bool fine_letta = false;

    righe.reserve(std::min(righe_file.size(), static_cast<std::size_t>(kMaxRigheLettura)));
    std::string riga; // the line in hand: one buffer for every line of the log
    for (const std::string& letta : righe_file) {
        blocco_in_corso = kBloccoLettura;
        ++contarighe;
        if (contarighe > kMaxRigheLettura)
            throw VolpeError(errnum::kSubscript, "log too long", {}, ErrorCause::TooManyLines);
        riga = letta;
        // Everything from the first tabulation on is dropped, and the message is shown once per
        // such line.
        const auto tab = riga.find('\t');
        if (tab != std::string::npos) {
            riga.erase(tab);
            dialogs.message("Log_manipolato, Tabulazioni  nelle righe");
        }
        // After a dropped empty line its slot already exists and is overwritten; otherwise the
        // vector grows by one.
        if (static_cast<int>(righe.size()) < contarighe)
            righe.resize(static_cast<std::size_t>(contarighe));
        righe[static_cast<std::size_t>(contarighe - 1)] = riga;

        blocco_in_corso = kBloccoTestRighe;
        if (contains(riga, "QSORecords"))
            ultima_dichiarata = to_int16(val(mid(riga, 13, 4)), "QSO count out of range");
        // Only rows after the QSO header and before "[END" are dated; an empty line exactly the
        // declared count past the header is exempt. Example: first QSO row 16, 25 declared: an
        // empty row 41 is not checked.
        if (riga.starts_with("[END"))
            fine_letta = true;
        else if (s.prima_riga_qso > 1 && !fine_letta &&
                 !(riga.empty() && contarighe - s.prima_riga_qso == ultima_dichiarata)) {
            const std::string data = left(riga, 6);
            if (data != giorni.data_inizio_file && data != giorni.data_fine_file) {
                // Row 16 with prima_riga_qso 16 is QSO 1.
                const int n = contarighe - s.prima_riga_qso + 1;
                dialogs.show(
                    MessageBox{messaggio_data(nome_file_log, giorni, n, data.empty() ? " riga vuota " : data),
                               {},
                               Buttons::Ok,
                               Icon::Critical,
                               1});
                out.esito = EsitoStruttura::DataQsoErrata;
                out.qso_data_errata = n;
                righe.resize(static_cast<std::size_t>(contarighe));
                return out;
            }
        }

        if (riga.empty()) {
            // Uncounted so that the next line reuses its slot and rows hold no empty line.
            --contarighe;
        }
        // The test runs even for an empty line: an empty first line is stored as row 1 before
        // being uncounted, so it fails here.
        const std::string riga1 = righe.empty() ? std::string() : righe[0];
        if (prima_riga_errata(riga1, nome_file_log, dialogs)) {
            // When the line in hand was empty and uncounted, this drops its slot.
            righe.resize(static_cast<std::size_t>(contarighe));
            out.esito = EsitoStruttura::Intestazione;
            return out;
        }
        if (riga.empty())
            continue;

        if (riga.compare(0, 11, "[QSORecords") == 0) {
            s.prima_riga_qso = contarighe + 1;
            if (riga.size() < 13)
                throw VolpeError(5, "short QSORecords line");
            // The count lies between ";" and the last character: "[QSORecords;25]" (15 characters)
            // gives substr(12, 2), "25".
            s.qso_totali_testo = riga.substr(12, riga.size() - 13);
            s.qso_totali_valore = val(s.qso_totali_testo);
            if (s.qso_totali_valore == 0) {
                dialogs.message(" Attenzione  \r In questo log \xE8 stato dichiarato che i qso sono ZERO \r"
                                " controlla la riga  " +
                                riga +
                                " del log\r  \r"
                                " NON \xE8 possibile inserire un log con ZERO qso.\r propritario = " +
                                nome_file_log);
                righe.resize(static_cast<std::size_t>(contarighe));
                out.esito = EsitoStruttura::ZeroQso;
                return out;
            }
        }
        if (riga.starts_with("[END")) {
            // From here ultima_dichiarata holds the row before "[END" instead of the declared
            // count.
            ultima_dichiarata = contarighe - 1;
            s.fine_trovata = true;
        }
        // When the tenth kept row is read, each "." in it becomes ",".
        if (contarighe == 10)
            for (char& c : righe[9])
                if (c == '.')
                    c = ',';
    }
    blocco_in_corso = kBloccoTestRighe;
    // Drops the slot of a trailing empty line.
    righe.resize(static_cast<std::size_t>(contarighe));

    // Closing the read.
    s.ultima_riga_qso = ultima_dichiarata;
    // Example: QSO rows 16-40 and "[END" at row 41 give ultima_riga_qso 40 and num_righe_qso 24;
    // without "[END" the last row read is taken instead.
    if (s.ultima_riga_qso == 0)
        s.ultima_riga_qso = contarighe - 1;
    if (!s.fine_trovata)
        s.ultima_riga_qso = contarighe;
    s.num_righe_qso = s.ultima_riga_qso - s.prima_riga_qso;
    return out;
}

} // namespace volpe
