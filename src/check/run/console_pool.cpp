// The stores the checks score from, checked against one another (coerenza_archivi.h) when a classification
// is loaded and before a station is taken: a store that disagrees is named and no station is taken. (A
// station's error list is rebuilt from the intake's lines when the station is taken: checking a station again
// is the way out for a list that disagrees with its row.)
#include "check/run/check_console.h"
#include "check/run/console_messages.h"
#include "contest/classification_file.h"
#include "contest/pool_senza_righe.h"
#include "contest/store_formats.h"

namespace volpe {

std::vector<FileIdentity> CheckConsole::identita_archivi() {
    // Named once: the console looks at them before every take.
    if (file_sorvegliati_.empty())
        file_sorvegliati_ = ArchiviRichiesti::del_passo(Passo::Console).file_sorvegliati(ctx_.paths);
    return identita_di(file_sorvegliati_);
}

bool CheckConsole::righe_nel_pool(std::string_view call) const {
    for (const std::size_t k : snapshot_.pool().del_titolare(call))
        if (snapshot_.pool().righe()[k].categoria() == classifica_.categoria())
            return true;
    return false;
}

std::filesystem::path CheckConsole::pool_categoria() const {
    return store_paths(ctx_.paths, classifica_.categoria()).somma_qso;
}

std::optional<ArchivioRifiutato> CheckConsole::controlla_coerenza() {
    std::vector<FileIdentity> ora = identita_archivi();
    CoerenzaArchivi coerenza(ctx_.paths);
    // The stores the snapshot has just brought up to date are checked as it holds them, not read again.
    const auto tenuto = [&](const WatchedFile& f, const std::filesystem::path& nome) {
        if (f.path() != nome)
            return;
        const bool diviso = !f.bytes() || f.bytes()->empty() || !f.lines().empty();
        coerenza.gia_letto(nome, {f.bytes() ? f.bytes() : std::make_shared<const std::string>(), f.found()},
                           diviso ? &f.lines() : nullptr);
    };
    for (int c = 0; c < 2; ++c) {
        const StorePaths sp = store_paths(ctx_.paths, c == 0 ? "1A" : "2A");
        tenuto(*snapshot_.pool().file()[c], sp.somma_qso);
        tenuto(*snapshot_.librerie().file()[c], sp.lib_banda);
    }
    const StorePaths sp = store_paths(ctx_.paths, "1A");
    tenuto(snapshot_.doppi().file(), sp.qso_doppi);
    tenuto(snapshot_.partecipanti().tenuto(), sp.partecipanti_ita);
    const bool filing_come_era = filing_coerente_ && *filing_coerente_ == ora;
    std::optional<ArchivioRifiutato> rifiuto = coerenza.rifiuto(ArchiviRichiesti::del_passo(
        filing_come_era ? Passo::ConsoleClassifica : Passo::Console, classifica_.categoria()));
    if (!rifiuto)
        filing_coerente_ = ora;
    else if (!filing_come_era)
        filing_coerente_.reset();
    coerenza_ = CoerenzaTrovata{classifica_.categoria(), std::move(ora), rifiuto};
    return rifiuto;
}

void CheckConsole::segnala_pool_categoria() {
    coerenza_.reset();
    const std::vector<std::string>& righe = classifica_.righe();
    // A classification read with no station row may be one cut or emptied: the stores are looked at all the
    // same.
    try {
        snapshot_.aggiorna();
        if (const auto rifiuto = controlla_coerenza()) {
            dialogs_.message(msg_archivi::rifiutato(*rifiuto, msg_console::kNessunaControllabile));
            return;
        }
    } catch (const std::exception&) {
        // A store that cannot be read now is read again, and its failure told, when a station is taken.
        coerenza_.reset();
        return;
    }
    std::vector<std::string> senza;
    for (std::size_t k = 1; k < righe.size(); ++k)
        if (stazione_con_qso(righe[k]) && !righe_nel_pool(call_di_riga_vista(righe[k])))
            senza.push_back(call_di_riga(righe[k]));
    if (!senza.empty())
        dialogs_.message(msg_pool::stazioni_senza_righe(senza, pool_categoria(),
                                                        senza.size() == 1 ? msg_console::kNonControllabile
                                                                          : msg_console::kNonControllabili));
}

bool CheckConsole::archivi_in_ordine(std::string_view conseguenza) {
    snapshot_.aggiorna();
    // The stores are checked again when any of them changed since they were (a log filed or deleted
    // meanwhile), or when they were refused.
    if (!coerenza_ || coerenza_->categoria != classifica_.categoria() || coerenza_->rifiuto ||
        coerenza_->identita != identita_archivi()) {
        if (const auto rifiuto = controlla_coerenza()) {
            dialogs_.message(msg_archivi::rifiutato(*rifiuto, conseguenza));
            return false;
        }
    }
    return true;
}

bool CheckConsole::pool_in_ordine_per(std::string_view riga) {
    if (!archivi_in_ordine(msg_console::kNonControllabile))
        return false;
    if (stazione_con_qso(riga) && !righe_nel_pool(call_di_riga_vista(riga))) {
        dialogs_.message(msg_pool::stazioni_senza_righe({call_di_riga(riga)}, pool_categoria(),
                                                        msg_console::kNonControllabile));
        return false;
    }
    return true;
}

} // namespace volpe
