/*
 * Holds the rules and files behind the contest settings: checks on days and years, the days the
 * contest panel proposes, and reading and writing datacontest.dat and stazione_jolly.dat. Days
 * first pass verifica_giorni_contest (shape, real date, order). Where they enter the program,
 * verifica_giorni_dati then adds the 2018 floor, and carica_datacontest copies days into
 * ContestSettings only after that. Both writers go through sostituisci_file, so each file is
 * replaced whole. The refusal messages are built in msg_contest from fixed texts.
 */
#include "contest_settings.h"

#include "common/call_rule.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/transazione.h"

namespace volpe {

namespace {
constexpr std::size_t kLunghezzaGiorno = 6;
constexpr std::size_t kRigheDataContest = 2;
// Compared as a number after val, so "2031" is above it and "2030" is not.
constexpr double kUltimoAnnoConDate = 2030;
// It fails giorno_valido, so a proposed "------" can never become a held day.
constexpr std::string_view kGiornoSconosciuto = "------";
// Why the year matters: the classifications of step 5 are refused for an earlier contest.
constexpr std::string_view kSoloDal2018 =
    "\r Il programma controlla solo i contest dal 2018 in poi:"
    "\r con un anno precedente le classifiche (punto 5) non sono valide.";

} // namespace

// Example: "2017" gives " Anno del contest 2017 non accettato." followed by the two lines of
// kSoloDal2018.
std::string msg_contest::anno_prima_del_2018(std::string_view anno_contest) {
    return " Anno del contest " + std::string(anno_contest) + " non accettato." + std::string(kSoloDal2018);
}

std::string msg_contest::giorno_prima_del_2018(std::string_view yymmdd) {
    // The year shown is rebuilt from the first two characters: "171231" gives "(anno 2017)".
    return " Data contest " + std::string(yymmdd) + " non accettata (anno 20" + left(yymmdd, 2) + ")." +
           std::string(kSoloDal2018);
}

std::string msg_contest::call_jolly_non_valido(std::string_view digitato) {
    return " Call della stazione jolly non valido: [" + std::string(digitato) +
           "]\r Scrivi un call di al massimo 12 caratteri, solo lettere, cifre e '/'.";
}

std::string msg_contest::file_jolly_non_valido(std::string_view letto, std::string_view in_uso) {
    return " Il file " + std::string(names::kStazioneJolly) + " contiene un call non valido: [" +
           std::string(letto) + "]\r Stazione jolly in uso: " + std::string(in_uso) +
           "\r Scrivi il call giusto nella finestra del punto 6 (Moltiplicatori).";
}

// Only the year and the name are set here; the day fields and date_assegnate are left as they are.
void ContestSettings::valori_iniziali(const CalendarDate& oggi) {
    anno_contest = std::to_string(oggi.year);
    nome_contest_scelto = std::string(kNomeNonScelto);
}

bool ContestSettings::contest_scelto() const {
    // Both sides are upper-cased, so "SCEGLI NOME CONTEST" read back from the file still counts as
    // not chosen.
    return upper_ascii(nome_contest_scelto) != upper_ascii(kNomeNonScelto);
}

const std::vector<DateContest>& tabella_date_contest() {
    // Built once, on the first call, and shared by reference afterwards. From 2021 on the rows
    // carry "--" in place of the day, so they fail giorno_valido and can only be proposed, never
    // held.
    static const std::vector<DateContest> tabella{
        {"2018", "180729", "180729"}, {"2019", "190728", "190728"}, {"2020", "200726", "200726"},
        {"2021", "2107--", "2107--"}, {"2022", "2207--", "2207--"}, {"2023", "2307--", "2307--"},
        {"2024", "2407--", "2407--"}, {"2025", "2507--", "2507--"},
    };
    return tabella;
}

std::optional<GiorniProposti> giorni_proposti(std::string_view anno, std::string_view nome,
                                              const ContestSettings& attuali) {
    // Starting from the held days means that any year or name without a table row proposes them
    // unchanged.
    GiorniProposti proposti{attuali.data_inizio_contest, attuali.data_fine_contest};
    // Only the name exactly "BRUGHIERA", compared with case, picks a row.
    for (const auto& riga : tabella_date_contest())
        if (anno == riga.anno && nome == kBrughiera)
            proposti = {riga.inizio, riga.fine};
    // The table is scanned first, but a year that is not a number still returns nullopt: "20x5"
    // gives nullopt.
    if (!is_integer_text(anno))
        return std::nullopt;
    // Example: "2031" proposes "------" for both days even when days are held.
    if (val(anno) > kUltimoAnnoConDate)
        proposti = {std::string(kGiornoSconosciuto), std::string(kGiornoSconosciuto)};
    return proposti;
}

bool giorno_valido(std::string_view yymmdd) {
    if (yymmdd.size() != kLunghezzaGiorno || !is_all_digits(yymmdd))
        return false;
    // The two-digit year always falls in 2000–2099: "991231" is read as 31 December 2099.
    const int anno = 2000 + static_cast<int>(val(yymmdd.substr(0, 2)));
    const int mese = static_cast<int>(val(yymmdd.substr(2, 2)));
    const int giorno = static_cast<int>(val(yymmdd.substr(4, 2)));
    // Rejects, for instance, month 13 or "230230" (30 February).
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
    // inizio > fine compares text; with six digits each this follows date order, so "230730"
    // followed by "230729" is refused.
    if (!giorno_valido(inizio) || !giorno_valido(fine) || inizio > fine)
        return std::string(msg_contest::kDataNonValida);
    return std::nullopt;
}

std::optional<std::string> verifica_giorni_dati(std::string_view inizio, std::string_view fine) {
    // Shape and order are checked first, so the 2018 message appears only for days that are
    // otherwise valid. Only the first day is checked against the floor.
    if (auto avviso = verifica_giorni_contest(inizio, fine))
        return avviso;
    if (!giorno_contest_ammesso(inizio))
        return msg_contest::giorno_prima_del_2018(inizio);
    return std::nullopt;
}

bool anno_contest_ammesso(std::string_view anno_contest) {
    // A text comparison: for four-digit years, "2017" is refused and "2018" admitted.
    return !(anno_contest < kPrimoAnnoContest);
}

bool giorno_contest_ammesso(std::string_view yymmdd) {
    // For six-digit days, "171231" is refused and "180101" admitted.
    return !(yymmdd < kPrimoGiornoContest);
}

std::optional<std::string> verifica_anno_contest(std::string_view anno_contest, std::string_view fine) {
    if (!anno_contest_ammesso(anno_contest))
        return msg_contest::anno_prima_del_2018(anno_contest);
    // The year is checked first, so a year before 2018 hides a bad last day; an empty last day is
    // skipped.
    if (!fine.empty() && !giorno_contest_ammesso(fine))
        return msg_contest::giorno_prima_del_2018(fine);
    return std::nullopt;
}

std::pair<std::string, std::string> giorni_di_datacontest(std::string_view riga1) {
    // Example: "180729180729" gives ("180729", "180729"). An eight-character line "18072918" gives
    // "180729" and "072918", which overlap; the day checks then decide.
    return {left(riga1, kLunghezzaGiorno), right(riga1, kLunghezzaGiorno)};
}

LetturaDataContest carica_datacontest(const std::filesystem::path& file, ContestSettings& impostazioni) {
    LetturaDataContest lettura;
    const auto righe = try_read_lines(file);
    // When try_read_lines gives nothing, presente stays false and the settings are untouched.
    if (!righe)
        return lettura;
    lettura.presente = true;
    // An empty file passes here and gives two empty lines, so the check below returns
    // kMancaInizio.
    if (righe->size() > kRigheDataContest)
        throw VolpeError(errnum::kSubscript, "datacontest.dat holds more than two lines", file.string(),
                         ErrorCause::TooManyLines);
    const std::string riga1 = righe->size() > 0 ? (*righe)[0] : std::string();
    const std::string riga2 = righe->size() > 1 ? (*righe)[1] : std::string();

    // The name is taken before the days are checked, so a file with refused days still sets
    // nome_contest_scelto.
    impostazioni.nome_contest_scelto = upper_ascii(riga2);
    const auto [inizio, fine] = giorni_di_datacontest(riga1);
    lettura.avviso = verifica_giorni_dati(inizio, fine);
    // On a refused day, none of the day fields, the year or date_assegnate change.
    if (lettura.avviso)
        return lettura;

    impostazioni.data_inizio_contest = inizio;
    impostazioni.data_fine_contest = fine;
    impostazioni.data_inizio_digitata = inizio;
    impostazioni.data_fine_digitata = fine;
    // The year comes from the first day: "180729" gives "2018".
    impostazioni.anno_contest = "20" + left(inizio, 2);
    impostazioni.date_assegnate = 1;
    return lettura;
}

void scrivi_datacontest(const ContestPaths& paths, std::string_view inizio, std::string_view fine,
                        std::string_view nome) {
    sostituisci_file(paths, paths.in_field_day(names::kDataContest),
                     join_crlf({std::string(inizio) + std::string(fine), std::string(nome)}));
}

std::optional<std::string> call_jolly_ammesso(std::string_view digitato) {
    // Example: " iz2abc/p " becomes "IZ2ABC/P" before the length and character checks.
    std::string call = upper_ascii(trim_view(digitato));
    if (call.empty() || call.size() > kLarghezzaCall || !is_allowed_call(call))
        return std::nullopt;
    return call;
}

std::optional<std::string> carica_call_jolly(const std::filesystem::path& file,
                                             ContestSettings& impostazioni) {
    const auto righe = try_read_lines(file);
    if (!righe)
        return std::nullopt;
    // Only the first line counts; an empty file is read as an empty call and refused.
    const std::string letta = righe->empty() ? std::string() : righe->front();
    const auto call = call_jolly_ammesso(letta);
    // On refusal, call_jolly is unchanged, and the message names both the line read and the call
    // still in use.
    if (!call)
        return msg_contest::file_jolly_non_valido(letta, impostazioni.call_jolly);
    impostazioni.call_jolly = *call;
    return std::nullopt;
}

void scrivi_call_jolly(const ContestPaths& paths, std::string_view call) {
    // The call is written exactly as given; nothing here checks it.
    sostituisci_file(paths, paths.in_field_day(names::kStazioneJolly), join_crlf({std::string(call)}));
}

} // namespace volpe
