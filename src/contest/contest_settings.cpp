#include "contest_settings.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"

namespace volpe {

namespace {
constexpr std::size_t kLunghezzaGiorno = 6;
constexpr std::size_t kRigheDataContest = 2;
constexpr double kUltimoAnnoConDate = 2030;
constexpr std::string_view kGiornoSconosciuto = "------";

} // namespace

void ContestSettings::valori_iniziali(const CalendarDate& oggi) {
    anno_contest = std::to_string(oggi.year);
    nome_contest_scelto = std::string(kNomeNonScelto);
}

bool ContestSettings::contest_scelto() const {
    return upper_ascii(nome_contest_scelto) != upper_ascii(kNomeNonScelto);
}

const std::vector<DateContest>& tabella_date_contest() {
    static const std::vector<DateContest> tabella{
        {"2018", "180729", "180729"}, {"2019", "190728", "190728"}, {"2020", "200726", "200726"},
        {"2021", "2107--", "2107--"}, {"2022", "2207--", "2207--"}, {"2023", "2307--", "2307--"},
        {"2024", "2407--", "2407--"}, {"2025", "2507--", "2507--"},
    };
    return tabella;
}

std::optional<GiorniProposti> giorni_proposti(std::string_view anno, std::string_view nome,
                                              const ContestSettings& attuali) {
    GiorniProposti proposti{attuali.data_inizio_contest, attuali.data_fine_contest};
    for (const auto& riga : tabella_date_contest())
        if (anno == riga.anno && nome == kBrughiera)
            proposti = {riga.inizio, riga.fine};
    if (!is_integer_text(anno))
        return std::nullopt;
    if (val(anno) > kUltimoAnnoConDate)
        proposti = {std::string(kGiornoSconosciuto), std::string(kGiornoSconosciuto)};
    return proposti;
}

bool giorno_valido(std::string_view yymmdd) {
    if (yymmdd.size() != kLunghezzaGiorno || !is_all_digits(yymmdd))
        return false;
    const int anno = 2000 + static_cast<int>(val(yymmdd.substr(0, 2)));
    const int mese = static_cast<int>(val(yymmdd.substr(2, 2)));
    const int giorno = static_cast<int>(val(yymmdd.substr(4, 2)));
    return is_real_date(anno, mese, giorno);
}

std::optional<std::string> verifica_giorni_contest(std::string_view inizio, std::string_view fine) {
    // An empty day is reported as missing below; any other must be all digits.
    if ((!inizio.empty() && !is_all_digits(inizio)) || (!fine.empty() && !is_all_digits(fine)))
        return std::string(msg_contest::kDataNonValida);
    if (inizio.empty())
        return std::string(msg_contest::kMancaInizio);
    if (fine.empty())
        return std::string(msg_contest::kMancaFine);
    if (!giorno_valido(inizio) || !giorno_valido(fine) || inizio > fine)
        return std::string(msg_contest::kDataNonValida);
    return std::nullopt;
}

LetturaDataContest carica_datacontest(const std::filesystem::path& file, ContestSettings& impostazioni) {
    LetturaDataContest lettura;
    const auto righe = try_read_lines(file);
    if (!righe)
        return lettura;
    lettura.presente = true;
    if (righe->size() > kRigheDataContest)
        throw VolpeError(errnum::kSubscript, "datacontest.dat holds more than two lines", file.string(),
                         CausaErrore::TroppeRighe);
    const std::string riga1 = righe->size() > 0 ? (*righe)[0] : std::string();
    const std::string riga2 = righe->size() > 1 ? (*righe)[1] : std::string();

    impostazioni.nome_contest_scelto = upper_ascii(riga2);
    const std::string inizio = left(riga1, kLunghezzaGiorno);
    const std::string fine = right(riga1, kLunghezzaGiorno);
    lettura.avviso = verifica_giorni_contest(inizio, fine);
    if (lettura.avviso)
        return lettura;

    impostazioni.data_inizio_contest = inizio;
    impostazioni.data_fine_contest = fine;
    impostazioni.data_inizio_digitata = inizio;
    impostazioni.data_fine_digitata = fine;
    impostazioni.anno_contest = "20" + left(inizio, 2);
    impostazioni.date_assegnate = 1;
    return lettura;
}

void scrivi_datacontest(const std::filesystem::path& file, std::string_view inizio, std::string_view fine,
                        std::string_view nome) {
    write_lines_atomic(file, {std::string(inizio) + std::string(fine), std::string(nome)});
}

} // namespace volpe
