#include "recompute_check.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/locator.h"
#include "common/text.h"
#include "contest/record_qso.h"
#include "prepare/quiet_run.h"
#include "prepare/recompute_log.h"

#include <algorithm>
#include <array>
#include <optional>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr int kLineaLettura = 10;
constexpr int kLineaRighe = 20;
constexpr int kLineaChiavi = 30;

struct HeaderKey {
    std::string_view key;
    std::string_view line_end;
    std::string_view further;
};

// In the order they are tested at the end of a log.
constexpr std::array<HeaderKey, 5> kHeaderKeys{{
    {"PCall=", " manca la riga numero 4  PCall=",
     "\r Nel log manca il nominativo del log. Programma terminato \r Esci e correggi"},
    {"PWWLo=", " manca la riga numero 5  PWWLo=",
     "\r Nel log manca il Locatore. Programma terminato \r Esci e correggi"},
    {"PExch=", " manca la riga numero 6  PExch=", "\r Programma terminato. Esci e correggi"},
    {"PSect=", " manca la riga numero 9  PSect=",
     "\r Nel log manca la categoria di partecipazione. Programma terminato \r Esci e correggi"},
    {"PBand=", " manca la riga numero 10  PBand=",
     "\r Nel log manca la Frequenza di partecipazione. Programma terminato \r Esci e correggi"},
}};

} // namespace

void RecomputeCheck::end_program(const std::string& text, const std::string& title, Icon icon) {
    dialogs_.show(MessageBox{text, title, Buttons::Ok, icon, 1});
    throw EndProgram("");
}

RisultatoControlloRicalcolo RecomputeCheck::controlla_log_ricalcolo(const fs::path& folder,
                                                                    const std::vector<std::string>& files,
                                                                    const AfterQuietCheck& after) {
    RisultatoControlloRicalcolo result;
    result.logs.resize(files.size());

    // Every log is read and checked on all cores without the operator, ahead of the loop below (quiet_run.h).
    struct QuietCheck {
        bool read = false;
        bool passed = false;
        std::optional<std::string> last_worked_call; // of the log's last record, when it has one
    };
    std::vector<QuietCheck> quiet(files.size());
    const ParallelWork quiet_checks(files.size(), [&](std::size_t i) {
        try {
            NoOperator no_operator;
            RecomputeCheck check(no_operator);
            result.logs[i] = read_bytes(folder / files[i]);
            quiet[i].read = true;
            const std::vector<std::string_view> lines = split_line_views(without_bom(result.logs[i]));
            check.check_log(folder, files[i], lines);
            quiet[i].passed = true;
            quiet[i].last_worked_call = check.last_worked_call_;
            if (after && after(i, lines))
                std::string().swap(result.logs[i]);
        } catch (...) {
            // Worked again below, with the operator.
        }
    });

    // In list order, as the operator sees it: a log that did not pass is checked again (read again only when
    // it could not be read).
    last_worked_call_.reset();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& name = files[i];
        quiet_checks.wait_for(i);
        if (quiet[i].passed) {
            if (quiet[i].last_worked_call)
                last_worked_call_ = quiet[i].last_worked_call;
            continue;
        }
        const auto segnala = [&](const std::exception& e) {
            dialogs_.message(" Errore imprevisto numero: " + std::to_string(error_number_of(e)) +
                             " nella linea : " + std::to_string(linea_) + " Modulo controllo log   call= " +
                             trim(last_worked_call_.value_or(std::string())) + "  selezionato " +
                             (folder / name).string() + cause_line(e));
        };
        const bool controllato = in_trap(segnala, [&] {
            linea_ = kLineaLettura;
            if (!quiet[i].read)
                result.logs[i] = read_bytes(folder / name);
            check_log(folder, name, split_line_views(without_bom(result.logs[i])));
        });
        if (!controllato)
            return {};
    }
    result.completed = true;
    return result;
}

void RecomputeCheck::check_log(const fs::path& folder, const std::string& name,
                               const std::vector<std::string_view>& lines) {
    const fs::path log = folder / name;
    const std::string own_call = own_call_of(lines);

    linea_ = kLineaRighe;
    std::array<std::string, 6> header; // lines 1 to 5
    std::array<bool, kHeaderKeys.size()> present{};
    std::string own_locator;
    // The own locator as last checked, upper-cased, and whether it follows the rule.
    std::optional<std::string> own_read;
    std::string own;
    bool own_valid = false;
    bool count_zone = false;
    bool qso_section = false;
    int qso_ordinal = 0;
    int line_number = 0;

    // The first defect ends the program with its own message; the log is read to its end all the same, so
    // that the message also lists every line to correct (a wrong count of ";", a wrong partner locator) and
    // the header lines missing: the operator mends the whole log before step 2 runs again.
    struct Difetto {
        std::string text;
        std::string title;
        Icon icon = Icon::None;
    };
    std::optional<Difetto> primo;
    // True when the defect is the first: the one the message is about.
    const auto difetto = [&primo](std::string text, std::string title = {}, Icon icon = Icon::None) {
        if (primo)
            return false;
        primo = Difetto{std::move(text), std::move(title), icon};
        return true;
    };
    std::vector<RigaDaCorreggere> da_correggere;
    // A fault of the whole log (the own locator, wrong or outside Italy) is met again at every record: the
    // first time, it is the message when no defect came before it, and is listed otherwise.
    std::vector<std::string> visti;
    std::vector<std::string> del_log;
    const auto del_log_anche = [&](std::string breve, std::string testo) {
        if (std::find(visti.begin(), visti.end(), breve) != visti.end())
            return;
        visti.push_back(breve);
        if (!difetto(std::move(testo)))
            del_log.push_back(std::move(breve));
    };

    for (const auto& line : lines) {
        ++line_number;
        if (line.empty())
            continue;
        if (line_number <= 5)
            header[line_number] = line;
        for (std::size_t k = 0; k < kHeaderKeys.size(); ++k)
            if (!present[k] && contains(line, kHeaderKeys[k].key))
                present[k] = true;
        if (line_number == 5 && header[3] == "-SUP") {
            std::string text =
                std::string(" ATTENZIONE ") + "\r il log di \"" + name +
                "\" \xE8 stato scritto con un programma obsoleto," +
                "\r del quale si \xE8 a conoscenza dell' errore prodotto. " +
                "\r Il programma crea sulla terza riga un scritta supplementare che non deve esserci" +
                "\r esci ed elimina la terza riga con la scritta '-SUP' dell' intestazione" + "\r  ";
            for (int r = 1; r <= 5; ++r)
                text += "\r riga " + std::to_string(r) + "    " + header[r];
            text += "\r  \r Elimina la riga 3, salva e ripeti procedura";
            difetto(std::move(text));
        }
        const bool opens_zone = contains(line, "QSORecords");
        bool separatori_errati = false;
        if (!opens_zone) {
            if (contains(line, "[END"))
                continue;
            if (count_zone) {
                const auto separators = std::count(line.begin(), line.end(), ';');
                if (separators != 14) {
                    separatori_errati = true;
                    difetto(
                        " il log di " + log.string() + " \xE8 errato non \xE8 possibile elaborarlo" +
                        "\r   \r in questo log mancano alcuni delimitatori dei campi dati (;)" +
                        "\r controlla se ogni qso abbia 14 punti e virgola.\r  \r Nel qso " +
                        std::to_string(qso_ordinal + 1) + " sotto elencato ci sono " +
                        std::to_string(separators) + " punti e virgola al posto di 14." +
                        "\r Aggiungili e correggi manualmente il log.\r  \r il qso che crea problemi \xE8:" +
                        "\r  " + std::string(line) + "\r \r Programma terminato");
                    da_correggere.push_back({line_number, qso_ordinal + 1, difetto_separatori(separators)});
                }
            }
        }
        if (contains_ci(line, "PWWLO"))
            own_locator = trim(mid(line, 7));
        if (!qso_section) {
            if (opens_zone) {
                qso_section = true;
                count_zone = true;
            }
            continue;
        }
        if (opens_zone)
            count_zone = true;

        ++qso_ordinal;
        // A record whose fields are not all there is listed once, for its ";".
        if (separatori_errati)
            continue;
        if (own_locator != own_read) {
            own_read = own_locator;
            own = upper_ascii(own_locator);
            own_valid = locatore_valido(own);
        }
        if (!own_valid)
            del_log_anche(" Il Locatore di " + own_call + " \xE8 errato " + own,
                          " Il Locatore di " + own_call + " \xE8 errato " + own +
                              "\r programma terminato - controlla log e ripeti procedura");
        if (line.size() < 6)
            continue;
        const auto record = campi_record_vista(line);
        if (!record)
            continue; // cannot happen: every counted line holds fourteen ";"
        const auto& fields = record->campo;
        last_worked_call_ = std::string(fields[2]);
        if (contains(line, "ERROR"))
            continue;
        const std::string partner = upper_ascii(trim_view(fields[9]));
        if (partner == own)
            continue;
        if (!is_qso_locator(partner)) {
            difetto("Il locatore del QSO n\xB0 " + std::to_string(qso_ordinal) + " nel log di " + name +
                        "\r risulta essere \"" + partner + "\"   probabilmente \xE8 SBAGLIATO." +
                        std::string(kLocatoreQsoCoda),
                    " LOCATORE ERRATO", Icon::Critical);
            da_correggere.push_back({line_number, qso_ordinal, difetto_locatore(partner)});
            continue;
        }
        if (own_valid && own_call.starts_with("I") && !own.starts_with("JN") && !own.starts_with("JM"))
            del_log_anche(" Il locatore dichiarato " + own + " NON \xE8 in italia",
                          testa_locatore_fuori_italia(own) +
                              "\r  \r programma terminato controlla manualmente e riprova");
    }

    linea_ = kLineaChiavi;
    // A header line missing is a defect like the others: the message when none came before it, listed
    // otherwise.
    for (std::size_t k = 0; k < kHeaderKeys.size(); ++k)
        if (!present[k] && !difetto(" Attenzione nel log di " + name + std::string(kHeaderKeys[k].line_end) +
                                    std::string(kHeaderKeys[k].further)))
            del_log.emplace_back(kHeaderKeys[k].line_end);
    if (primo)
        end_program(primo->text + elenco_da_correggere(name, da_correggere, del_log), primo->title,
                    primo->icon);
}

} // namespace volpe
