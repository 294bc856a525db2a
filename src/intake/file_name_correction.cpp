/*
 * Corrects the name of a log refused for its file name. It proposes a name, manages the rename
 * panels, and saves the log under the typed name. Saving checks the name in reading order, reads
 * the old file, refuses a name already in the folder, and writes the new file atomically with
 * PSect set to the name's first two characters. Only then does it delete the old file, deleting
 * the new one again if that fails. Each outcome is returned in `SalvaNome` and reflected in the
 * window's buttons.
 */
#include "file_name_correction.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/main_window_controls.h"
#include "intake/file_name_rule.h"

#include <system_error>

namespace volpe {

using namespace ctl::frm_log;

namespace fs = std::filesystem;

namespace msg {
const char* const kMancaNomeFile = " manca il nome del file ";
const char* const kMancaEstensione = " Manca l'estensione .EDI";
const char* const kMancaNomeFileSoloEstensione = " Manca il nome del file";
const char* const kCategoriaErrata = " errata / Mancante  Categoria  ";
const char* const kMancaNomeCall = " manca nome del call";
const char* const kNomeNonAmmesso = " Il nome del file non pu\xF2 contenere / \\ oppure ..";
const char* const kCallTroppoCorto = " Attenzione !! Nome call troppo corto";
const char* const kUnSoloEdi = " ci deve essere un solo .EDI    correggi";
const char* const kNomeEsistente = " attenzione nome file gia esistente. cambia nome";
const char* const kRinominaNonRiuscita =
    " Non \xE8 stato possibile salvare il file con il nuovo nome: il log non \xE8 stato modificato.";
const char* const kModulo002 = " modulo 002   Contatta il fornitore del software";
} // namespace msg

std::string proponi_nome_file(std::string_view nome) {
    // For example, "1A-X.EDI.EDI" is proposed as "1A-X.EDI".
    if (ends_with_ci(nome, ".EDI.EDI"))
        return std::string(nome.substr(0, nome.size() - 4));
    // The search starts at index 3, so the "-" after a category prefix such as "1A-" is not taken
    // as a separator.
    for (std::size_t i = 3; i < nome.size(); ++i) {
        if (nome[i] == '_' || nome[i] == '-')
            return proposta_al_separatore(nome, i);
    }
    // A name with a second dot is cut after its first dot and given "EDI": "1A-CALL.X.txt" becomes
    // "1A-CALL.EDI". A name with one dot or none comes back unchanged.
    std::size_t punti = 0;
    std::size_t primo = 0;
    for (std::size_t i = 0; i < nome.size(); ++i) {
        if (nome[i] != '.')
            continue;
        if (++punti == 1)
            primo = i;
        else
            return std::string(nome.substr(0, primo + 1)) + "EDI";
    }
    return std::string(nome);
}

void mostra_proposta_nome(std::string_view nome_file_log, Screen& s) {
    s.visible(kFrameAssegnacat, true);
    s.text(kRinominaFile, proponi_nome_file(nome_file_log));
    s.focus(kRinominaFile);
}

void prendi_nuovo_nome(std::string_view nuovo_nome, bool da_pulsante, Screen& s) {
    // Only a name taken from the button hides the reload button.
    if (da_pulsante)
        s.visible(kRicaricaFile, false);
    s.visible(kFrameRicarica, true);
    s.caption(kFileRinominato, nuovo_nome);
    // A name taken can be saved (again after a save under an earlier name).
    s.enabled(kOkSalva, true);
    s.focus(kOkSalva);
}

void chiudi_pannelli_nome(Screen& s) {
    for (const char* frame : {kFrameNomefile, kFrameAssegnacat, kFrameRicarica})
        s.visible(frame, false);
}

void chiudi_pannello_errore_nome(Screen& s) {
    s.visible(kFrameNomefile, false);
}

// Unlike the category rewrite, this keeps empty lines and touches only PSect lines, not PBand.
std::vector<std::string> righe_con_nuova_sezione(const std::vector<std::string>& righe,
                                                 std::string_view categoria) {
    std::vector<std::string> out;
    out.reserve(righe.size());
    for (const std::string& riga : righe) {
        if (contains_ci(riga, "PSECT="))
            out.push_back("PSect=" + std::string(categoria));
        else
            out.push_back(riga);
    }
    return out;
}

namespace {

// True when the folder holds an entry whose name equals `nome` without regard to case.
bool nome_occupato(const fs::path& cartella, std::string_view nome) {
    // The exact path is checked first, then every entry is compared without regard to case. A
    // listing error ends the scan and counts as free.
    std::error_code ec;
    if (fs::exists(fs::symlink_status(cartella / std::string(nome), ec)))
        return true;
    for (fs::directory_iterator it(cartella, ec), end; !ec && it != end; it.increment(ec)) {
        if (equals_ci(it->path().filename().string(), nome))
            return true;
    }
    return false;
}

// The checks of the typed name, in the order the operator reads them; nullopt when the name passes.
std::optional<EsitoSalvaNome> controlla_nome(std::string_view n, Dialogs& dialogs) {
    auto rifiuta = [&](const char* testo, EsitoSalvaNome esito = EsitoSalvaNome::Rifiutato) {
        dialogs.message(testo);
        return std::optional<EsitoSalvaNome>(esito);
    };
    if (n.empty())
        return rifiuta(msg::kMancaNomeFile);
    if (!ends_with_ci(n, ".EDI"))
        return rifiuta(msg::kMancaEstensione);
    if (n == ".EDI")
        return rifiuta(msg::kMancaNomeFileSoloEstensione);
    // The prefix check is case-sensitive, so "1a-X.EDI" is refused as a wrong category.
    if (!n.starts_with("1A-") && !n.starts_with("2A-"))
        return rifiuta(msg::kCategoriaErrata, EsitoSalvaNome::RifiutatoCategoria);
    // A dot at position 4 means nothing stands between "1A-" and the extension, as in "1A-.EDI".
    if (instr(n, ".") == 4)
        return rifiuta(msg::kMancaNomeCall);
    if (!is_bare_file_name(n) || contains(n, ".."))
        return rifiuta(msg::kNomeNonAmmesso);
    return std::nullopt;
}

} // namespace

SalvaNome salva_con_nuovo_nome(const fs::path& cartella_log, std::string_view nome_file_rifiutato,
                               std::string_view nuovo_nome, Screen& screen, Dialogs& dialogs) {
    SalvaNome esito;
    if (auto rifiuto = controlla_nome(nuovo_nome, dialogs)) {
        esito.esito = *rifiuto;
        if (esito.esito == EsitoSalvaNome::RifiutatoCategoria)
            screen.focus(kRinominaFile);
        return esito;
    }
    // A dot at position 5 means a one-character call, e.g. "1A-X.EDI"; that name gets a warning
    // but is still accepted.
    if (instr(nuovo_nome, ".") == 5)
        dialogs.message(msg::kCallTroppoCorto);
    screen.caption(kFileRinominato, nuovo_nome);
    // The category is taken before the ".EDI.EDI" refusal, so that return carries it with `esito`
    // left at its default and nothing written.
    esito.nuova_categoria = left(nuovo_nome, 2);
    if (ends_with_ci(nuovo_nome, ".EDI.EDI")) {
        dialogs.message(msg::kUnSoloEdi);
        return esito;
    }

    const fs::path vecchio = cartella_log / std::string(nome_file_rifiutato);
    const fs::path nuovo = cartella_log / std::string(nuovo_nome);
    std::vector<std::string> righe;
    const auto segnala = [&](const std::exception& e) {
        dialogs.message(errore_imprevisto(e, 0, msg::kModulo002));
        esito.esito = EsitoSalvaNome::Fallito;
    };
    // The refused log is read before the name-taken check, so a missing old file is reported as an
    // unexpected module 002 error.
    const bool riuscito = in_trap(segnala, [&] { righe = read_lines(vecchio); });
    if (!riuscito)
        return esito;
    // A new name that differs from the refused one only in case also counts as taken, since the
    // old file is still in the folder.
    if (nome_occupato(cartella_log, nuovo_nome)) {
        dialogs.message(msg::kNomeEsistente);
        esito.esito = EsitoSalvaNome::Esistente;
        return esito;
    }
    const auto non_scritto = [&](const std::exception& e) {
        dialogs.message(msg::kRinominaNonRiuscita + cause_line(e, nuovo.string()), {}, Icon::Exclamation);
        esito.esito = EsitoSalvaNome::Fallito;
    };
    // The new file is complete before the old one is removed, so a write failure leaves the old
    // log untouched.
    if (!in_trap(non_scritto,
                 [&] { write_lines_atomic(nuovo, righe_con_nuova_sezione(righe, esito.nuova_categoria)); }))
        return esito;
    std::error_code ec;
    // If the old file cannot be removed, the new copy is deleted again so the log is never left
    // under two names.
    if (!fs::remove(vecchio, ec) || ec) {
        fs::remove(nuovo, ec);
        dialogs.message(msg::kRinominaNonRiuscita, {}, Icon::Exclamation);
        esito.esito = EsitoSalvaNome::Fallito;
        return esito;
    }
    esito.esito = EsitoSalvaNome::Salvato;
    esito.nuovo_percorso = nuovo;
    // The refused log is gone under its old name: "salva file" has nothing left to save until a new name is
    // taken.
    screen.enabled(kOkSalva, false);
    screen.visible(kCaricaedi, true);
    screen.visible(kMarcafile, false);
    screen.enabled(kMarcatura, false);
    screen.visible(kRicaricaFile, true);
    screen.focus(kRicaricaFile);
    return esito;
}

} // namespace volpe
