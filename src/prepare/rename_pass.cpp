#include "rename_pass.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/categories.h"
#include "contest/program_lock.h"
#include "prepare/pass_folders.h"
#include "prepare/quiet_run.h"
#include "prepare/recompute_log.h"
#include "prepare/rin_file_controls.h"

#include <algorithm>
#include <unordered_set>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTail = "     Contatta il fornitore del software";
constexpr int kBandMax = 32767; // the band is a 16-bit number
constexpr std::string_view kFirstLineStart = "[REG1TEST";
// The naming of a log ends at its tenth line at the latest (line 10 must be PBand, and a PBand line ends it).
constexpr std::size_t kRigheIntestazione = 10;

// Digits at the start of the band text, blanks among them skipped; nullopt when it does not fit 16 bits.
std::optional<int> band_number(std::string_view band) {
    int value = 0;
    for (char c : band) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > kBandMax)
            return std::nullopt;
    }
    return value;
}

// Failures during the copies end the whole program with the statement's own message.
class CopyFailure : public std::exception {
public:
    CopyFailure(int riga, const std::exception& e)
        : riga_(riga), number_(error_number_of(e)), causa_(cause_line(e)) {}
    std::string message() const {
        return " errore imprevisto riga " + std::to_string(riga_) + (riga_ == 23 ? ". " : "  ") +
               "il programma verr\xE0 terminato. prendi nota del numero :" + std::to_string(number_) + causa_;
    }

private:
    int riga_;
    int number_;
    std::string causa_; // the line naming the file and the cause, when known
};

// The log with every non-empty line ended by CRLF and without a byte-order mark; nullopt when it stays as it
// is (it is so already, or it holds nothing but line ends).
std::optional<std::string> repaired_line_ends(const std::string& bytes) {
    std::string repaired;
    repaired.reserve(bytes.size() + 2);
    for (const std::string_view line : split_line_views(without_bom(bytes))) {
        if (line.empty())
            continue;
        repaired += line;
        repaired += "\r\n";
    }
    if (repaired.empty() || repaired == bytes)
        return std::nullopt;
    return repaired;
}

} // namespace

RenamePass::RenamePass(const ContestPaths& paths, Dialogs& dialogs)
    : RenamePass(paths, dialogs, NoWindow::screen()) {}

void RenamePass::add_problem(RisultatoRinomina& outcome, const std::string& name) {
    outcome.problems.push_back(name);
    screen_.list_add(ctl::rin_file::kList1, name);
}

void RenamePass::add_copy(RisultatoRinomina& outcome, const std::string& name) {
    outcome.copies.push_back(name);
    screen_.list_add(ctl::rin_file::kList2, name);
}

RisultatoRinomina RenamePass::rinomina_Click(const fs::path& folder, const std::vector<std::string>& listed,
                                             int log_files, int txt_files) {
    RisultatoRinomina outcome;
    if (!cartella_riservata(paths_, dialogs_))
        return outcome;
    if (log_files > 0 || txt_files > 0) {
        dialogs_.message("  Ci sono dei file con estensione non conforme. Controlla i file\r"
                         "  prima della rinomina, oppure eliminali se non sono file del contest ");
        return outcome;
    }
    const std::vector<std::string> files = solo_file_normali(folder, listed, dialogs_);
    outcome.end = RisultatoRinomina::End::Stopped;
    screen_.list_clear(ctl::rin_file::kList1);
    screen_.visible(ctl::rin_file::kAvvertenza, false);
    screen_.visible(ctl::rin_file::kLabel3, false);
    screen_.background(ctl::rin_file::kFile_nonvalidi, colours::kWhite);
    nomi_sorgente_.assign(files.size(), std::string());
    nomi_nuovi_.assign(files.size(), std::string());
    esiti_.assign(files.size(), Esito::Rinominato);
    contatore_doppi_ = 0;

    const auto segnala = [&](const std::exception& e) {
        // A copy that failed ends the program after its own message.
        if (const auto* f = dynamic_cast<const CopyFailure*>(&e)) {
            dialogs_.message(f->message());
            throw EndProgram("");
        }
        dialogs_.message(errore_imprevisto(e, linea_, kTail));
    };
    bool copiati = false;
    const bool riuscito = in_trap(segnala, [&] {
        {
            // Every log is read and its repair worked out on all cores, ahead of the loop that writes the
            // repairs in list order (a log that could not be read is read again in its turn, to be reported
            // there).
            struct Ahead {
                bool read = false;
                std::optional<std::string> repaired;
            };
            std::vector<Ahead> ahead(files.size());
            const ParallelWork reading(files.size(), [&](std::size_t i) {
                try {
                    ahead[i].repaired = repaired_line_ends(read_bytes(folder / files[i]));
                    ahead[i].read = true;
                } catch (...) {
                    ahead[i] = {};
                }
            });
            for (std::size_t i = 0; i < files.size(); ++i) {
                reading.wait_for(i);
                linea_ = 70;
                if (ahead[i].read)
                    put_repair(folder / files[i], ahead[i].repaired);
                else
                    repair_line_ends(folder / files[i]);
            }
        }

        std::vector<bool> set_aside(files.size(), false);
        for (std::size_t i = 0; i < files.size(); ++i) {
            linea_ = 80;
            if (const auto nome = set_aside_if_bad(folder, files[i])) {
                set_aside[i] = true;
                esiti_[i] = Esito::NonValido;
                add_problem(outcome, *nome);
            }
        }

        std::unordered_set<std::string> nomi_dati;
        for (std::size_t i = 0; i < files.size(); ++i) {
            linea_ = 87;
            if (set_aside[i])
                continue;
            auto naming = name_from_header(folder / files[i], i, files[i], outcome);
            if (!naming) {
                // Not copied: listed under the name it keeps in the chosen folder.
                esiti_[i] = Esito::NonValido;
                add_problem(outcome, files[i]);
                continue;
            }
            linea_ = 127;
            outcome.call_log = naming->call;
            std::string nuovo = naming->nome;
            nomi_sorgente_[i] = files[i];
            if (contains(nuovo, "00")) {
                add_problem(outcome, nuovo);
                esiti_[i] = Esito::NonValido;
            }
            while (nomi_dati.contains(nuovo)) {
                ++contatore_doppi_;
                nuovo = "00-" + naming->code + "-" + naming->call + "-" + num_text(contatore_doppi_);
                add_problem(outcome, nuovo);
                esiti_[i] = Esito::Doppio;
            }
            nomi_nuovi_[i] = nuovo;
            nomi_dati.insert(nuovo);
        }

        linea_ = 600;
        copiati = copy_all(folder, outcome);
    });
    if (!riuscito || !copiati)
        return outcome;

    linea_ = 200;
    // Each log counts once: ready for the intake, listed as a problem, or listed as a duplicate.
    outcome.letti = static_cast<int>(files.size());
    outcome.rinominati = static_cast<int>(std::ranges::count(esiti_, Esito::Rinominato));
    outcome.nonvalidi = static_cast<int>(std::ranges::count(esiti_, Esito::NonValido));
    outcome.doppi = static_cast<int>(std::ranges::count(esiti_, Esito::Doppio));
    outcome.end = RisultatoRinomina::End::Completed;
    return outcome;
}

void RenamePass::repair_line_ends(const fs::path& log) {
    linea_ = 70;
    put_repair(log, repaired_line_ends(read_bytes(log)));
}

void RenamePass::put_repair(const fs::path& log, const std::optional<std::string>& repaired) {
    if (!repaired)
        return;
    linea_ = 73;
    write_bytes_atomic(log, *repaired);
}

std::optional<std::string> RenamePass::set_aside_if_bad(const fs::path& folder, const std::string& name) {
    const fs::path log = folder / name;
    // Only the start of the first line counts (no line end can stand among its first characters), read after
    // a byte-order mark.
    const std::string bytes = read_first_bytes(log, kBomUtf8.size() + kFirstLineStart.size());
    const std::string_view start = without_bom(bytes).substr(0, kFirstLineStart.size());
    if (bytes.empty() || start == kFirstLineStart)
        return std::nullopt;
    linea_ = 85;
    const fs::path nuovo = free_name(folder / (name + std::string(kSetAsideSuffix)));
    rename_file(log, nuovo);
    return nuovo.filename().string();
}

RenamePass::Naming RenamePass::non_valido(std::string testo) {
    std::string nome = std::string(kCategoriaNessuna) + "-" + testo + ".edi";
    return Naming{std::string(kCategoriaNessuna), std::move(testo), std::move(nome)};
}

std::optional<RenamePass::Naming> RenamePass::name_from_header(const fs::path& log, std::size_t index,
                                                               const std::string& name,
                                                               RisultatoRinomina& outcome) {
    linea_ = 90;
    auto lines = try_read_first_lines(log, kRigheIntestazione);
    if (!lines)
        return std::nullopt; // gone since it was listed: no name
    if (!lines->empty())
        lines->front() = std::string(without_bom(lines->front()));

    // Every value belongs to this log alone.
    std::string call;
    bool have_call = false;
    std::string psect;
    for (std::size_t row = 1; row <= lines->size(); ++row) {
        if (row > kRigheLogMax)
            throw VolpeError(errnum::kSubscript, "too many lines in " + log.string(), log.string(),
                             ErrorCause::TooManyLines);
        const std::string& line = (*lines)[row - 1];
        const std::string upper = upper_ascii(line);
        linea_ = 90;
        if (row == 1 && (contains(upper, "<BR") || line.size() != 12))
            return non_valido(std::string(kLogNonValido) + num_text(index));
        linea_ = 91;
        if (contains(upper, "PCALL")) {
            call = mid(line, 7);
            if (contains(call, " "))
                call = without_blanks(upper_ascii(call));
            replace_call_separators(call);
            have_call = true;
        }
        linea_ = 92;
        if ((row == 9 && !upper.starts_with("PSECT")) || (row == 10 && !upper.starts_with("PBAND"))) {
            dialogs_.message(
                std::string(row == 9 ? " Manca 'PSect' - Log errato  " : " Manca 'PBand' - Log errato  ") +
                name);
            return non_valido(pulisci_call(std::string(kLogNonValido)));
        }
        linea_ = 94;
        if (contains(upper, "PSECT"))
            psect = upper_ascii(mid(line, 7));
        if (!contains(upper, "PBAND"))
            continue;

        linea_ = 95;
        std::string pband = mid(line, 7);
        std::replace(pband.begin(), pband.end(), '.', ',');
        const std::optional<int> band = band_number(pband);

        linea_ = 96;
        if (!have_call)
            return non_valido(std::string(kLogNonValido));
        if (!band)
            return non_valido(call + " no frequenza");
        if (val(pband) == val(psect))
            return non_valido(call + " categoria errata");
        const std::string kind_text = trim(psect);
        std::string kind;
        if (contains(kind_text, "1A"))
            kind = "SINGLE";
        else if (contains(kind_text, "2A"))
            kind = "MULTI";
        else if (contains(kind_text, "FISSO") || contains(kind_text, "FISSA"))
            kind = "SINGLE";
        else if (contains(kind_text, "PORTATILE"))
            kind = "MULTI";
        else
            return non_valido(call + " no categoria");
        int banda = *band;
        if (banda == 145 || banda == 146)
            banda = 144;
        if (banda != 144)
            return non_valido(call + " no frequenza");
        // A call whose every side of its "/" is an area, a prefix or a suffix names no station: the intake
        // could not file it, so it is named "00" and listed, to be renamed by hand.
        if (!call_trovato(call))
            return non_valido(call + " no call");
        outcome.testo_banda = num_text(banda) + "M";
        const std::string code = kind == "SINGLE" ? "1A" : "2A";
        return Naming{code, pulisci_call(call), nome_file_log(code, call)};
    }
    return std::nullopt; // the header ended before it said enough: no name
}

bool RenamePass::copy_all(const fs::path& folder, RisultatoRinomina& outcome) {
    const fs::path da_inserire = paths_.da_inserire();
    for (std::size_t k = 0; k < nomi_nuovi_.size(); ++k) {
        std::string nuovo;
        std::string sorgente;
        fs::path source;
        fs::path target;
        int riga = 23;
        try {
            nuovo = nomi_nuovi_[k];
            if (nuovo.empty())
                continue; // set aside or not named: listed already
            for (char& c : nuovo)
                if (static_cast<unsigned char>(c) < 45)
                    c = '_';
            riga = 24;
            nuovo = cut(nuovo, 50);
            sorgente = nomi_sorgente_[k];
            if (sorgente.empty())
                continue;
            riga = 25;
            source = folder / sorgente;
            riga = 26;
            target = da_inserire / nuovo;
        } catch (const std::exception& e) {
            throw CopyFailure(riga, e);
        }

        linea_ = 30;
        std::error_code ec;
        if (!fs::is_directory(da_inserire, ec)) {
            dialogs_.message(" controlla il file  (" + sorgente +
                             ")  che causa l'errore. il file non \xE8 corretto");
            return false;
        }
        if (fs::exists(fs::symlink_status(target, ec))) {
            do {
                nuovo = "00-" + sorgente + " Call doppio" + num_text(++contatore_doppi_);
                target = da_inserire / nuovo;
            } while (fs::exists(fs::symlink_status(target, ec)));
            esiti_[k] = Esito::Doppio;
            add_problem(outcome, nuovo);
        }

        try {
            const fs::path written = copy_no_overwrite(source, target);
            add_copy(outcome, written.filename().string());
            outcome.copied_sources.push_back(sorgente);
        } catch (const std::exception& e) {
            throw CopyFailure(35, e);
        }
    }
    return true;
}

std::optional<std::vector<std::string>> RenamePass::leggi_copia(const ContestPaths& paths,
                                                                const std::string& name) {
    if (!is_bare_file_name(name))
        return std::nullopt;
    auto lines = try_read_lines(paths.da_inserire() / name);
    if (lines)
        std::erase_if(*lines, [](const std::string& l) { return l.empty(); });
    return lines;
}

} // namespace volpe
