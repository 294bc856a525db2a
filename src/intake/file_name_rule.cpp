/*
 * Checks a log's file name against the intake rule and builds what a refusal shows. Each check
 * returns nullopt when the name passes, or a refusal with its message, proposal and caption flag.
 * The first check in `controlla_resto_nome` gets its proposal from `proposta_al_separatore`. Its
 * later checks run only when the earlier ones pass.
 */
#include "file_name_rule.h"

#include "common/text.h"

namespace volpe {

namespace {

const std::string kRegolaNome = " il nome file deve contenere solo [ CATEGORIA-CALL.EDI ]";
const std::string kDeviRinominare = " devi rinominare il file per continuare.";

bool ha_cifra(std::string_view testo) {
    return testo.find_first_of("0123456789") != std::string_view::npos;
}

std::string non_corretto(std::string_view nome_file) {
    return " il nome del file ( " + std::string(nome_file) + " ) non \xE8 corretto.";
}

} // namespace

std::string nome_file_di(std::string_view percorso) {
    const auto pos = percorso.find_last_of("\\/");
    return std::string(pos == std::string_view::npos ? percorso : percorso.substr(pos + 1));
}

std::string nome_file_mostrato(std::string_view nome_file) {
    return trim(cut(nome_file, kNomeFileMostrato));
}

// A name shorter than three characters can never match, so it is refused. This refusal has no
// message and no proposal: only the caption is blanked.
std::optional<NomeFileRifiutato> controlla_prefisso(std::string_view nome_file) {
    const std::string prefisso = upper_ascii(left(nome_file, 3));
    if (prefisso == "1A-" || prefisso == "2A-")
        return std::nullopt;
    NomeFileRifiutato r;
    r.esempio_vuoto = true;
    return r;
}

std::optional<NomeFileRifiutato> controlla_resto_nome(std::string_view nome_file) {
    // `i` counts from 1, so starting at 4 skips the "-" of the prefix. In "2A-QX1ABC_2.edi" the
    // "_" is found at 0-based 9, which gives "2A-QX1ABC.EDI".
    for (std::size_t i = 4; i <= nome_file.size(); ++i) {
        const char c = nome_file[i - 1];
        if (c != '_' && c != '-')
            continue;
        NomeFileRifiutato r;
        r.messaggio =
            " A T T E N Z I O N E \r" + non_corretto(nome_file) + "\r" + kRegolaNome + "\r" + kDeviRinominare;
        std::string proposta = proposta_al_separatore(nome_file, i - 1);
        // When the proposal would end in a doubled extension, the name without its last four
        // characters is proposed instead.
        if (ends_with_ci(proposta, ".EDI.EDI"))
            proposta = left(nome_file, nome_file.size() >= 4 ? nome_file.size() - 4 : 0);
        r.proposta = proposta;
        return r;
    }
    if (ends_with_ci(nome_file, ".EDI.EDI")) {
        NomeFileRifiutato r;
        r.messaggio = " Ci deve essere un solo [ .EDI ]  correggi";
        r.proposta = left(nome_file, nome_file.size() - 4);
        return r;
    }
    int punti = 0;
    std::size_t primo_punto = 0;
    // The position is 1-based, so 0 can mean "none yet" and `left` keeps the dot: "1A-X.A.edi"
    // gives "1A-X.EDI".
    for (std::size_t i = 1; i <= nome_file.size(); ++i) {
        if (nome_file[i - 1] != '.')
            continue;
        ++punti;
        if (primo_punto == 0)
            primo_punto = i;
        if (punti > 1) {
            NomeFileRifiutato r;
            r.messaggio = " A T T E N Z I O N E     troppi PUNTI nel nome \r" + non_corretto(nome_file) +
                          "\r" + kRegolaNome + "\r" + kDeviRinominare;
            r.proposta = left(nome_file, primo_punto) + "EDI";
            return r;
        }
    }
    return std::nullopt;
}

std::string proposta_al_separatore(std::string_view nome_file, std::size_t pos) {
    const std::string_view prima = nome_file.substr(0, pos);
    // The part after the separator is taken as the call only when it holds a digit. Otherwise the
    // name is cut at the separator.
    if (prima.size() >= 3 && !ha_cifra(prima.substr(3))) {
        const std::string_view resto = nome_file.substr(pos + 1);
        const std::string_view call = resto.substr(0, resto.find_first_of("._-"));
        if (ha_cifra(call))
            return std::string(prima.substr(0, 3)) + std::string(call) + ".edi";
    }
    return std::string(prima) + ".EDI";
}

int cifre_nel_nome(std::string_view nome_file) {
    int cifre = 0;
    // For "1A-DK2VR.edi" the count is 1.
    for (std::size_t i = 4; i <= nome_file.size(); ++i) {
        const char c = nome_file[i - 1];
        if (c == '.' || c == '-' || c == '_')
            break;
        if (c >= '0' && c <= '9')
            ++cifre;
    }
    return cifre;
}

} // namespace volpe
