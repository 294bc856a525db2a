#include "recompute_pass.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/program_lock.h"
#include "contest/record_qso.h"
#include "contest/transazione.h"
#include "prepare/pass_folders.h"
#include "prepare/quiet_run.h"
#include "prepare/recompute_check.h"
#include "prepare/recompute_log.h"
#include "prepare/restore_1km_controls.h"

#include <algorithm>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr int kLineaInizio = 10;
constexpr int kLineaLettura = 20;
constexpr int kLineaRecord = 30;
constexpr int kLineaSpostamento = 40;
constexpr int kLineaScrittura = 50;

} // namespace

RecomputePass::RecomputePass(const ContestPaths& paths, Dialogs& dialogs)
    : RecomputePass(paths, dialogs, NoWindow::screen()) {}

void RecomputePass::end_program(const std::string& text, const std::string& title, Icon icon) {
    dialogs_.show(MessageBox{text, title, Buttons::Ok, icon, 1});
    take_back_written();
    throw EndProgram("");
}

void RecomputePass::take_back_written() {
    written_.clear();
}

bool RecomputePass::write_outputs() {
    Transazione outputs(paths_);
    // A copy of the same name already in the folder before the pass is appended to.
    for (auto& [output, bytes] : written_)
        outputs.aggiungi(output, std::move(bytes));
    take_back_written();
    try {
        outputs.esegui();
    } catch (const ErroreTransazione& e) {
        dialogs_.message(msg_transazione::modifica_fallita(e, kLineaScrittura, " Modulo ricalcolo log"));
        return false;
    }
    return true;
}

RisultatoRicalcolo RecomputePass::rinomina_Click(const fs::path& folder,
                                                 const std::vector<std::string>& listed) {
    RisultatoRicalcolo outcome;
    if (!cartella_riservata(paths_, dialogs_))
        return outcome;
    const std::vector<std::string> files = solo_file_normali(folder, listed, dialogs_);
    take_back_written();
    linea_ = kLineaInizio;
    remove_file(paths_.in_field_day(kFileNonCorretti));

    // Every log that passes its check without the operator is worked out at once on the same core, its lines
    // still in hand, and its bytes let go: the loop below writes each log in list order and works the others
    // out with the operator (quiet_run.h). A check that does not complete drops what was worked out.
    std::vector<std::optional<WorkedOut>> worked_out(files.size());
    RecomputeCheck check(dialogs_);
    const RisultatoControlloRicalcolo checked = check.controlla_log_ricalcolo(
        folder, files, [&](std::size_t i, const std::vector<std::string_view>& lines) {
            worked_out[i] = work_out_quietly(folder, files[i], lines);
            return worked_out[i].has_value();
        });
    if (!checked.completed)
        return outcome;

    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& name = files[i];
        screen_.list_select(ctl::restore_1km::kLista_file, static_cast<int>(i));
        record_call_.clear();
        record_mode_.clear();
        const auto segnala = [&](const std::exception& e) {
            dialogs_.message(" Errore imprevisto numero: " + std::to_string(error_number_of(e)) +
                             " nella linea : " + std::to_string(linea_) +
                             " Modulo ricalcolo log   call= " + trim(record_call_) + "modo " + record_mode_ +
                             "  selezionato " + (folder / name).string() + cause_line(e));
        };
        const bool ricalcolato = in_trap(segnala, [&] {
            if (recompute_log(folder, name, checked.logs[i], std::move(worked_out[i])) == EsitoLog::Written)
                outcome.recomputed.push_back(name);
            else
                outcome.moved.push_back(name);
        });
        if (!ricalcolato) {
            // Nothing of this pass is written: a retry starts from the same folders.
            take_back_written();
            outcome.recomputed.clear();
            return outcome;
        }
    }
    if (!write_outputs()) {
        outcome.recomputed.clear();
        return outcome;
    }

    show_completed(outcome);
    dialogs_.message(" finito");
    outcome.completed = true;
    read_follow_up_list(outcome);
    return outcome;
}

void RecomputePass::show_recomputed(const RisultatoRicalcolo& outcome) {
    namespace c = ctl::restore_1km;
    // The pass runs only while 02_Log_Ita_ricalcolati holds no log, so what it wrote is what that folder now
    // holds; its names come in the order of the chosen folder's list, which sorts the same way.
    screen_.list_clear(c::kLista_file_dest);
    for (const std::string& name : outcome.recomputed)
        screen_.list_add(c::kLista_file_dest, name);
}

void RecomputePass::show_completed(const RisultatoRicalcolo& outcome) {
    show_recomputed(outcome);
    screen_.enabled(ctl::restore_1km::kRinomina, false);
    screen_.background(ctl::restore_1km::kRinomina, colours::kWhite);
}

void RecomputePass::read_follow_up_list(RisultatoRicalcolo& outcome) {
    const auto names = try_read_lines(paths_.in_field_day(kFileNonCorretti));
    if (!names)
        return;
    int count = 0;
    for (const auto& name : *names) {
        if (!is_bare_file_name(name))
            continue;
        ++count;
        remove_file(paths_.ricalcolati() / name);
        // Its recomputed copy is gone, so its source must stay.
        std::erase(outcome.recomputed, name);
    }
    if (count == 0)
        return;
    show_recomputed(outcome);
    dialogs_.message(" Attenzione , sono stati spostati alcuni file perche non corretti\r"
                     " Controlla nella directory  'Log da ricontrollare' i file da correggere");
}

std::optional<std::string> RecomputePass::correct_character(std::string_view line, char wrong,
                                                            const std::string& name, int riga) {
    const std::size_t pos = line.find(wrong);
    if (pos == std::string_view::npos)
        return std::nullopt;
    std::string corrected(line);
    std::replace(corrected.begin(), corrected.end(), wrong, ';');
    const bool colon = wrong == ':';
    dialogs_.message(" attenzione carattere non valido del qso alla riga " + std::to_string(riga) +
                     "\r del log di   " + name + (colon ? "\r   " : "\r ") +
                     (colon ? "\r C'\xE8 un due punti (:)  al posto del (;) punto e virgola"
                            : "\r C'\xE8 un punto (.)  al posto del (;) punto e virgola ") +
                     "\r nella posizione del carattere numero " + std::to_string(pos + 1) +
                     "\r il programma corregge automaticamente l' errore.\r  " +
                     (colon ? "\r qso originale = " : "\r qso  originale  = ") + std::string(line) + "\r  " +
                     (colon ? "\r qso corretto  = " : "\r qso  corretto   = ") + corrected);
    return corrected;
}

std::optional<RecomputePass::WorkedOut>
RecomputePass::work_out_quietly(const fs::path& folder, const std::string& name,
                                const std::vector<std::string_view>& lines) const noexcept {
    try {
        NoOperator no_operator;
        RecomputePass pass(paths_, no_operator);
        if (auto text = pass.recompute_text(folder, name, lines))
            return WorkedOut{std::move(*text), std::move(pass.record_call_), std::move(pass.record_mode_)};
    } catch (...) {
        // Worked again in list order, with the operator.
    }
    return std::nullopt;
}

RecomputePass::EsitoLog RecomputePass::recompute_log(const fs::path& folder, const std::string& name,
                                                     std::string_view bytes,
                                                     std::optional<WorkedOut> worked_out) {
    std::optional<std::string> text;
    if (worked_out) {
        text = std::move(worked_out->text);
        record_call_ = std::move(worked_out->record_call);
        record_mode_ = std::move(worked_out->record_mode);
    } else {
        text = recompute_text(folder, name, split_line_views(without_bom(bytes)));
    }
    if (!text)
        return EsitoLog::Moved;
    linea_ = kLineaScrittura;
    write_output(paths_.ricalcolati() / name, std::move(*text));
    return EsitoLog::Written;
}

std::optional<std::string> RecomputePass::recompute_text(const fs::path& folder, const std::string& name,
                                                         const std::vector<std::string_view>& lines) {
    const fs::path input = folder / name;
    linea_ = kLineaLettura;
    const std::string own_call = own_call_of(lines);
    const std::string base_call = base_call_of(own_call);

    std::string out; // the recomputed log, every line ended by CRLF
    std::size_t size = kRecomputedEndLine.size() + 2;
    for (const std::string_view line : lines)
        size += line.size() + 4; // CRLF, and room for the points
    out.reserve(size);
    auto put_line = [&out](std::string_view line) {
        out += line;
        out += "\r\n";
    };
    std::string own_locator;
    // The own locator as last checked, upper-cased, and its centre.
    std::optional<std::string> own_read;
    std::string own;
    bool own_valid = false;
    LocatorPosition own_position;
    std::string edited; // the line in hand when it had to be changed before it is read
    bool correction_zone = false;
    bool qso_section = false;
    bool end_seen = false;
    int line_number = 0;
    int qso_records_line = 0;
    int qso_ordinal = 0;

    for (std::string_view line : lines) {
        linea_ = kLineaLettura;
        ++line_number;
        if (line_number == 4 && contains(line, " ")) {
            edited = without_blanks(upper_ascii(line));
            line = edited;
        }
        if (contains(line, "QSORecords")) {
            correction_zone = true;
            qso_records_line = line_number;
        }
        if (contains(line, "[END"))
            correction_zone = false;
        if (correction_zone) {
            for (const char wrong : {':', '.'}) {
                if (auto corrected = correct_character(line, wrong, name, line_number - qso_records_line)) {
                    edited = std::move(*corrected);
                    line = edited;
                }
            }
        }
        if (contains_ci(line, "PWWLO"))
            own_locator = trim(mid(line, 7));
        if (contains(line, "[END;")) {
            out += kRecomputedEndLine;
            put_line(line);
            end_seen = true;
            break;
        }
        if (line.empty())
            continue;
        if (!qso_section) {
            put_line(line);
            if (contains(line, "QSORecords"))
                qso_section = true;
            continue;
        }

        linea_ = kLineaRecord;
        ++qso_ordinal;
        if (own_locator != own_read) {
            own_read = own_locator;
            own = upper_ascii(own_locator);
            own_valid = locatore_valido(own);
            if (own_valid)
                own_position = locatore_in_coordinate(own);
        }
        if (!own_valid)
            end_program(" Il Locatore di " + own_call + " \xE8 errato " + own +
                        "\r programma terminato - controlla log e ripeti procedura");
        const bool declared_duplicate = line.ends_with(";D");
        if (line.size() < 6)
            continue;
        const auto record = campi_record_vista(line);
        if (!record) {
            // An end line without ";" ("[END]") is no QSO: the end marker closes the log instead.
            if (contains(line, "[END"))
                continue;
            throw VolpeError(errnum::kSubscript,
                             "record with fewer than eleven fields: " + std::string(line));
        }
        const auto& fields = record->campo;
        const bool own_call_record = is_own_call_record(fields[2], own_call, base_call);
        record_call_ = fields[2];
        record_mode_ = fields[3];

        int points = 0;
        bool mark_duplicate = false;
        if (contains(line, "ERROR")) {
            points = 0;
        } else if (own_call_record) {
            points = 0;
            mark_duplicate = !line.ends_with("D");
        } else if (declared_duplicate) {
            points = 0;
        } else {
            const std::string partner = upper_ascii(trim_view(fields[9]));
            if (partner == own) {
                points = 1;
            } else {
                if (!is_qso_locator(partner))
                    end_program("Il locatore del QSO n\xB0 " + std::to_string(qso_ordinal) + " nel log di " +
                                    name + "\r risulta essere '" + partner +
                                    " '  probabilmente \xE8 SBAGLIATO." + std::string(kLocatoreQsoCoda) +
                                    elenco_da_correggere(
                                        name, {{line_number, qso_ordinal, difetto_locatore(partner)}}),
                                " LOCATORE ERRATO", Icon::Critical);
                if (own_call.starts_with("I") && !own.starts_with("JN") && !own.starts_with("JM")) {
                    const Answer answer = dialogs_.show(MessageBox{
                        testa_locatore_fuori_italia(own) + "\r  \r Vuoi confermare questo locatore ?" +
                            "\r    \r SI= avanti         NO= sposta file e prosegui   ",
                        " Conferma Locatore ", Buttons::YesNo, Icon::Critical, 2});
                    if (answer != Answer::Yes) {
                        move_to_ricontrollare(input, name);
                        return std::nullopt;
                    }
                }
                points = calcola_qrb(own, own_position, partner, locatore_in_coordinate(partner));
            }
        }

        // The first ten fields (the worked call as it stands, the others without their blanks at either end),
        // the points, then the rest of the record as read.
        for (std::size_t k = 0; k < 10; ++k) {
            out += k == 2 ? fields[k] : trim_view(fields[k]);
            out += ';';
        }
        out += std::to_string(points);
        out += record->coda;
        if (mark_duplicate)
            out += 'D';
        out += "\r\n";
    }
    if (!end_seen)
        put_line(kRecomputedEndLine);
    return out;
}

void RecomputePass::write_output(const fs::path& output, std::string bytes) {
    // A place the copy could not take (a link, a folder, a pipe) is named now, with the log in hand.
    refuse_not_regular_target(output);
    // Texts for one output are joined by the change, in the order they come.
    written_.emplace_back(output, std::move(bytes));
}

void RecomputePass::move_to_ricontrollare(const fs::path& input, const std::string& name) {
    // The operator is told the log was moved only once it has been; a failure goes to the pass's error
    // message, which names the log where it still is.
    linea_ = kLineaSpostamento;
    copy_no_overwrite(input, paths_.x_da_ricontrollare() / (name + " - locatore errato.edi"));
    if (!remove_file(input))
        throw VolpeError(errnum::kPathFileAccess, "cannot remove " + input.string());
    append_lines(paths_.in_field_day(kFileNonCorretti), {name});
    dialogs_.message("                                 ATTENZIONE                 "
                     "\r     Il file \xE8 stato spostato nella directory 'x-log da ricontrollare'"
                     "\r     \xE8 necessario uscire e correggere il log manualmente.   ",
                     {}, Icon::Critical);
}

} // namespace volpe
