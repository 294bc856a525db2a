/*
 * Holds the helpers the log check and the recompute pass share. They find the own call and its
 * base call, tell whether a record's worked call is the station itself, and test partner locators.
 * They also build the shared message texts and the list of lines to correct.
 */
#include "recompute_log.h"

#include "common/locator.h"
#include "common/text.h"

namespace volpe {

std::string own_call_of(const std::vector<std::string_view>& lines) {
    // The first PCALL line wins, and its text from the 7th character on skips "PCall=", so
    // "PCall=IW9U" gives "IW9U".
    for (const auto& line : lines)
        if (starts_with_ci(line, "PCALL"))
            return mid(line, 7);
    return {};
}

std::string base_call_of(std::string_view own_call) {
    // The "/" is counted from 1, with 0 when there is none. For "IW9U/6" it sits at 5, so the base
    // is left(4) = "IW9U", while "I/IW9U" gives 2 and mid(3) = "IW9U".
    const std::size_t slash = instr(own_call, "/");
    std::string base;
    if (slash == 0)
        base = std::string(own_call);
    else if (slash == 1)
        base.clear();
    else if (slash <= 4)
        base = mid(own_call, slash + 1);
    else
        base = left(own_call, slash - 1);
    if (base.size() < kMinBaseCall)
        base.clear();
    return base;
}

bool is_own_call_record(std::string_view worked_call, std::string_view own_call, std::string_view base_call) {
    const std::string worked = upper_ascii(trim_view(worked_call));
    // A blank worked call is never the station, even when the own call is empty too.
    if (worked.empty())
        return false;
    return worked == upper_ascii(trim_view(own_call)) ||
           (!base_call.empty() && worked == upper_ascii(base_call));
}

const std::string_view kLocatoreQsoCoda =
    "\r                     "
    "\r Controlla numeri e lettere. Non ci possono essere numeri oltre ai due centrali,"
    "\r verifica la lettera O con lo zero 0, "
    "\r le lettere valide sono: da AA a XX. Non sono validi le lettere Y e Z."
    "\r PROGRAMMA TERMINATO. Correggi e ripeti.\r  ";

std::string testa_locatore_fuori_italia(std::string_view own_locator) {
    return std::string(" A T T E N Z I O N E !!!!") +
           "\r Il nominativo del log \xE8 italiano ma il locatore dichiarato NON \xE8 in italia." +
           "\r Il locatore dichiarato \xE8 : " + std::string(own_locator) +
           "   Gli squares italiani sono solo JN o JM.";
}

std::string difetto_separatori(long trovati) {
    return std::to_string(trovati) + " punti e virgola al posto di 14";
}

std::string difetto_locatore(std::string_view partner) {
    return "locatore \"" + std::string(partner) + "\" errato";
}

std::string elenco_da_correggere(std::string_view name, const std::vector<RigaDaCorreggere>& righe,
                                 const std::vector<std::string>& altre) {
    if (righe.empty() && altre.empty())
        return {};
    std::string out = "\r  \r Righe da correggere nel log " + std::string(name) + ":";
    // Only the first kMaxRigheDaCorreggere lines are written. With 23 lines, 20 are listed and
    // then " ... e altre 3 righe".
    for (std::size_t i = 0; i < righe.size() && i < kMaxRigheDaCorreggere; ++i)
        out += "\r riga " + std::to_string(righe[i].riga) + " (qso " + std::to_string(righe[i].qso) +
               "): " + righe[i].difetto;
    if (righe.size() > kMaxRigheDaCorreggere)
        out += "\r ... e altre " + std::to_string(righe.size() - kMaxRigheDaCorreggere) + " righe";
    for (const std::string& a : altre)
        out += "\r" + a;
    return out;
}

// The length is tested first, so whatever locatore_valido accepts, only six-character text passes.
bool is_qso_locator(std::string_view upper_locator) {
    return upper_locator.size() == 6 && locatore_valido(upper_locator);
}

} // namespace volpe
