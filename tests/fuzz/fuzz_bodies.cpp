/*
 * Fuzz targets that each take raw input bytes, drive one part of the log-intake code with them and
 * check properties that must hold for any input. Each target returns an empty string when every
 * property holds and otherwise a short message naming the first one broken. Exceptions the code is
 * allowed to throw are caught and count as a pass, while any other exception becomes a message.
 * The targets run on their own, share no state, and are reached through the named list that
 * targets returns.
 */
#include "fuzz/fuzz_bodies.h"

#include "app/contest_tree.h"
#include "check/run/reference_archives.h"
#include "common/dialogs.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/province_table.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/record_qso.h"
#include "intake/header_keys.h"
#include "intake/header_values.h"
#include "intake/intake_session.h"
#include "intake/normalizzazione_edi.h"
#include "intake/struttura_log.h"
#include "intake/validazione_log.h"
#include "support/auto_dialogs.h"
#include "support/edi_builder.h"
#include "support/recording_screen.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <exception>

namespace volpe::fuzz {

namespace {

// Views the bytes as characters without copying, so the view is only valid while the caller's
// buffer lives.
std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::size_t count_of(std::string_view s, char c) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

// Counts only ASCII a to z, so bytes above 127 never count as lower-case.
bool has_lower_ascii(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string describe(const std::exception& e) {
    return std::string(e.what());
}

} // namespace

// Checks split_lines against an independent scan. For "a\r\nb\rc" the scan counts two ends (the
// CRLF once, then the lone CR), adds one for the open last line "c", expects 3 lines and the
// content "abc".
std::string fuzz_line_file(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = as_text(data, size);
    std::vector<std::string> lines;
    try {
        lines = split_lines(bytes);
    } catch (const std::exception& e) {
        return "split_lines threw: " + describe(e);
    }
    // Line ends: CRLF, LF or a lone CR, one each; a last line without an end counts too.
    std::size_t ends = 0;
    std::string content;
    // Skipping the LF after a CR makes CRLF count as one end, not two.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ++ends;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (bytes[i] == '\n') {
            ++ends;
        } else {
            content += bytes[i];
        }
    }
    // Text that does not end in CR or LF has one more line than it has ends. Empty input expects
    // no lines at all.
    const bool open_last = !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n';
    if (lines.size() != ends + (open_last ? 1 : 0))
        return "line count " + std::to_string(lines.size()) + " for " + std::to_string(ends) + " line ends";
    std::string joined;
    for (const auto& l : lines) {
        if (l.find_first_of("\r\n") != std::string::npos)
            return "a line holds a line end";
        joined += l;
    }
    if (joined != content)
        return "the lines do not hold the text between the line ends";
    // A round trip through join_crlf must give back the same lines, so joining and splitting are
    // inverse on every split result.
    if (split_lines(join_crlf(lines)) != lines)
        return "lines written with CRLF do not read back the same";
    return {};
}

// Cross-checks the four record functions on one input. The split must succeed exactly when the
// record has at least kSeparatoriCampiQso semicolons, and normalisation and the current-record
// split must succeed on exactly the same records.
std::string fuzz_qso_record(const std::uint8_t* data, std::size_t size) {
    const std::string_view record = as_text(data, size);
    const std::size_t separators = count_of(record, ';');
    try {
        const auto campi = campi_record_qso(record);
        if (campi.has_value() != (separators >= kSeparatoriCampiQso))
            return "split answers against the number of separators";
        if (campi) {
            // Rebuilds the record by joining the fields with ';' and dropping the last ';'. The
            // tail must then supply everything that follows, so nothing is lost or reordered.
            std::string back;
            for (const auto& c : campi->campo)
                back += c + ";";
            back.pop_back();
            if (back + campi->coda != record)
                return "fields and tail do not rebuild the record";
        }
        const auto norm = normalizza_record_qso(record);
        if (norm.has_value() != campi.has_value())
            return "normalisation and split disagree on a record";
        if (norm) {
            // Normalisation may change letters but must keep every separator, so field positions
            // are unchanged.
            if (count_of(*norm, ';') != separators)
                return "normalisation changed the number of separators";
            if (has_lower_ascii(*norm))
                return "normalised record holds lower-case letters";
        }
        const auto f = dividi_record_qso(record);
        if (f.has_value() != campi.has_value())
            return "current-record split and split disagree";
        if (f) {
            // The current-record split pads each field to a fixed width; only the call is bounded,
            // at 12 characters.
            if (f->qso_data.size() != 8 || f->qso_ora.size() != 8 || f->qso_modo.size() != 3 ||
                f->qso_rst_inviato.size() != 3 || f->qso_num_inviato.size() != 5 ||
                f->qso_rst_ricevuto.size() != 3 || f->qso_num_ricevuto.size() != 5 ||
                f->qso_scambio.size() != 6 || f->qso_locatore.size() != 8 || f->qso_call.size() > 12)
                return "a current-record field has the wrong width";
        }
        const std::string filled = riempi_progressivo(record);
        // Records of one or two characters are filled out to three; any other length, empty
        // included, must keep its size. For example "7" gives 3 characters, and a 40-character
        // record gives 40.
        const std::size_t expect = record.size() == 1 || record.size() == 2 ? 3 : record.size();
        if (filled.size() != expect)
            return "serial fill gave the wrong length";
        // A record counts as marked duplicate exactly when it ends in ";D", so ";D" alone is
        // marked and "D" is not.
        if (record_marcato_doppio(record) != (record.size() >= 2 && record.substr(record.size() - 2) == ";D"))
            return "duplicate mark misread";
    } catch (const std::exception& e) {
        return "record functions threw: " + describe(e);
    }
    return {};
}

std::string fuzz_normalisation(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = split_lines(as_text(data, size));
    // Answering Yes lets the checks reach the paths that only open after a confirmation.
    test::AutoDialogs dialogs; // OK to every message, Yes to every question: the code goes as deep as it can
    dialogs.default_answer(Answer::Yes);
    NormalizzazioneEdi out;
    try {
        out = normalizza_edi(lines, "1A-IQ2XX.edi", dialogs);
    } catch (const std::exception& e) {
        return "normalizza_edi threw: " + describe(e);
    }
    // A refused log must come back with no lines, except for an empty file, whose lines are not
    // checked.
    if (out.esito != EsitoNormalizzazione::Normalizzato)
        return out.righe.empty() || out.esito == EsitoNormalizzazione::FileVuoto
                   ? std::string{}
                   : "a refused log came back with lines";
    if (out.righe.size() > lines.size())
        return "the normalised log is longer than the log";
    // The header up to the first "QSORecords" line stays as it was.
    std::size_t h = 0;
    // Finds the first line containing "QSORecords". Lines up to and including it must be copied
    // unchanged.
    while (h < lines.size() && lines[h].find("QSORecords") == std::string::npos)
        ++h;
    if (h == lines.size())
        return "normalised a log without a QSORecords line";
    for (std::size_t i = 0; i <= h; ++i)
        if (i >= out.righe.size() || out.righe[i] != lines[i])
            return "header line " + std::to_string(i + 1) + " changed";
    for (std::size_t i = h + 1; i < out.righe.size(); ++i) {
        const std::string& l = out.righe[i];
        // The end marker is found case-insensitively and must be the last line. Every other record
        // line must be upper-case after normalisation.
        if (upper_ascii(l).find("[END") != std::string::npos) {
            if (i + 1 != out.righe.size())
                return "a line follows the [END line";
        } else if (has_lower_ascii(l)) {
            return "a normalised record holds lower-case letters";
        }
    }
    return {};
}

// Runs the header reading in the intake's order: control-log check, normalisation, structure,
// keys, station values, declared values, then validation. Any step that refuses the log ends the
// case as a pass. Only the widths of the values that get through are checked.
std::string fuzz_header(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines = split_lines(as_text(data, size));
    test::AutoDialogs dialogs; // OK to every message, Yes to every question: the code goes as deep as it can
    dialogs.default_answer(Answer::Yes);
    const std::string nome = "1A-IQ2XX.edi";
    try {
        if (cerca_control_log(lines))
            return {};
        const auto norm = normalizza_edi(lines, nome, dialogs);
        // An empty file goes on with its original lines, so the structure reading also sees empty
        // logs.
        if (norm.esito == EsitoNormalizzazione::Normalizzato)
            lines = norm.righe;
        else if (norm.esito != EsitoNormalizzazione::FileVuoto)
            return {};
        // Fixed contest days keep date checks steady, so a log's outcome depends only on its
        // bytes.
        const GiorniLettura giorni{"240706", "240707", "240706", "240707"};
        LetturaStruttura lettura = leggi_struttura(lines, giorni, nome, dialogs);
        if (lettura.esito != EsitoStruttura::Letta)
            return {};
        if (controlla_chiavi(lettura.log, dialogs))
            return {};
        ProvinceTable province;
        province.elenco_province_click();
        const DatiContest contest{"240706", "240707", "BRUGHIERA"};
        ValoriIntestazione valori;
        test::RecordingScreen screen;
        int blocco = 0;
        if (leggi_valori_stazione(lettura.log, contest, province, valori, screen, dialogs, blocco) !=
            EsitoIntestazione::Valida)
            return {};
        if (leggi_valori_dichiarati(lettura.log, valori, screen, dialogs, blocco) !=
            EsitoIntestazione::Valida)
            return {};
        if (valori.call_log.size() != 12)
            return "call_log is not 12 characters";
        if (valori.campo_potenza.size() != 5 || valori.campo_antenna.size() != 20 ||
            valori.campo_asl.size() != 8 || valori.campo_calldx.size() != 10 || valori.campo_qso.size() > 5 ||
            valori.campo_qrbdx.size() > 5)
            return "a classification field has the wrong width";
        DatiValidazione dati;
        dati.call_log = valori.call_log;
        dati.locatore_log = valori.locatore_log;
        dati.categoria = "1A";
        dati.qso_totali_testo = lettura.log.qso_totali_testo;
        dati.punti_dichiarati = valori.punti_dichiarati;
        dati.nome_contest_scelto = "BRUGHIERA";
        dati.anno_contest = "2024";
        const ValidazioneLog v = valida_log(lines, dati, dialogs);
        if (v.esito == EsitoValidazione::Valida && v.campo_qrb.size() != 10)
            return "campo_qrb is not 10 characters";
    } catch (const EndProgram&) {
        // The own locator refused: the program ends, as it must.
    } catch (const VolpeError&) {
        // An unexpected error that the run's trap reports.
    } catch (const std::exception& e) {
        return "the intake's reading threw: " + describe(e);
    }
    return {};
}

std::string fuzz_intake_run(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    // Builds a full contest tree in a temporary folder with its marker and lock, and writes the
    // contest data before the settings read it back. The fuzz bytes become the only log in the
    // intake folder, and the dialogs queue its path for the file prompt.
    test::TempDir dir;
    const ContestPaths paths(dir.path());
    crea_albero(paths);
    crea_marcatore(paths);
    test::lock_program(paths);
    write_lines_atomic(paths.in_field_day(names::kDataContest), {"240706240707", "BRUGHIERA"});
    const fs::path log = paths.da_inserire() / "1A-IQ2XX.edi";
    write_bytes_atomic(log, as_text(data, size));

    ContestSettings settings;
    settings.valori_iniziali(CalendarDate{2024, 7, 10});
    carica_datacontest(paths.in_field_day(names::kDataContest), settings);
    ProvinceTable province;
    province.elenco_province_click();
    CategoryColours colours;
    ReloadFlags flags;
    test::AutoDialogs dialogs;
    dialogs.queue_file(log.string());
    try {
        Screen& screen = NoWindow::screen();
        IntakeSession session(paths, dialogs, screen, settings, province, colours, flags);
        session.caricaedi_Click(OpzioniInserimento{true, true});
    } catch (const std::exception& e) {
        return "the intake run threw: " + describe(e);
    }
    // Where the log can be: the intake folder, the reject folders, and the category folders (beside the
    // stores).
    int copies = 0;
    // Reports, logs of QSOs and text files written beside the log are skipped by extension.
    // Whatever the outcome, the log must end up in exactly one of these folders.
    for (const fs::path& folder : {paths.da_inserire(), paths.x_da_ricontrollare(), paths.x_log_errati(),
                                   paths.x_file_log_doppi(), paths.categoria("1A"), paths.categoria("2A")}) {
        for (const auto& f : list_files(folder)) {
            const std::string ext = upper_ascii(f.extension().string());
            if (ext == ".QSO" || ext == ".SLX" || ext == ".ERR" || ext == ".TXT")
                continue;
            ++copies;
        }
    }
    if (copies != 1)
        return "after the run the log is in " + std::to_string(copies) + " places";
    // A finished run must leave the work folder empty.
    if (!list_files(paths.work()).empty())
        return "work files left behind";
    return {};
}

// conta_righe_book must not throw at all. decodifica_book may refuse input only with VolpeError,
// which counts as a pass.
std::string fuzz_call_book(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = as_text(data, size);
    try {
        conta_righe_book(bytes);
    } catch (const std::exception& e) {
        return "conta_righe_book threw: " + describe(e);
    }
    std::vector<std::string> righe;
    try {
        righe = decodifica_book(bytes);
    } catch (const VolpeError&) {
        return {};
    } catch (const std::exception& e) {
        return "decodifica_book threw other than VolpeError: " + describe(e);
    }
    // Each decoded row uses kTestoRecordBook characters of text plus two more bytes of input. For
    // example, with a row length of 18, a 100-byte input can hold at most 5 rows (5 × 20 = 100).
    if (righe.size() * (2 + kTestoRecordBook) > size)
        return "more rows than the file can hold";
    for (const auto& r : righe)
        if (r.size() != kTestoRecordBook)
            return "a row is not 18 characters";
    return {};
}

// Built once on first call. Each entry pairs the name used to pick a target with its function.
const std::vector<Target>& targets() {
    static const std::vector<Target> all{
        {"line_file", &fuzz_line_file},         {"qso_record", &fuzz_qso_record},
        {"normalisation", &fuzz_normalisation}, {"header", &fuzz_header},
        {"intake_run", &fuzz_intake_run},       {"call_book", &fuzz_call_book}};
    return all;
}

} // namespace volpe::fuzz
