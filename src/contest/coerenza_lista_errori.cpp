#include "contest/coerenza_lista_errori.h"

#include "common/call_rule.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/call_column.h"
#include "contest/classification_file.h"
#include "contest/coerenza_stadi.h"
#include "contest/error_list_entry.h"
#include "contest/error_list_path.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <vector>

namespace volpe {

namespace fs = std::filesystem;

namespace {

using coerenza::con_controllo;

// A km field of an error list: a number as the program writes it (digits, a point, a "-" before them).
bool campo_numerico(std::string_view campo) {
    return !trim_view(campo).starts_with('+') && testo_numerico(campo);
}
// ---------------------------------------------------------------------------------------------------------
// An error list against its row.

// The header the intake writes (or a booking re-creates) is its first six lines: a rule of "=", the contest,
// a line of its own, the station's call, a rule of "-", the column titles.
constexpr std::size_t kRigheIntestazione = 6;

bool riga_di(std::string_view riga, char c, std::size_t n) {
    return riga.size() == n && riga.find_first_not_of(c) == std::string_view::npos;
}

bool intestazione_di(const std::vector<std::string_view>& righe, std::string_view call) {
    if (righe.size() < kRigheIntestazione || !riga_di(righe[0], '=', 77) || !riga_di(righe[4], '-', 77) ||
        !righe[5].starts_with("  n     Call") || !righe[3].starts_with(" Call: "))
        return false;
    const std::string_view nome = rtrim_view(righe[3].substr(7, kLarghezzaCall));
    return nome == call || nome == call_in_file_name(call);
}

bool riga_doppio(std::string_view riga) {
    return riga.find(kMarcaDoppioNonDichiarato) != std::string_view::npos;
}

// The score block: five lines, "FINAL SCORE" in the last.
constexpr std::size_t kRigheBlocco = 5;
bool blocco_da(const std::vector<std::string_view>& righe, std::size_t k) {
    return k + kRigheBlocco == righe.size() && righe[k].starts_with(std::string(44, ' ') + "-----") &&
           righe[k + 2].substr(44).starts_with("Punti qrb validi") &&
           righe[k + 4].substr(44).starts_with("FINAL SCORE");
}
double numero_blocco(std::string_view riga) {
    return val(riga.substr(std::min<std::size_t>(riga.size(), 44 + 23)));
}

bool tipo_noto(std::string_view riga) {
    const std::string_view tipo = tipo_di_voce(riga);
    for (std::string_view t : {tipo_errore::kNumRic, tipo_errore::kProvRic, tipo_errore::kTime,
                               tipo_errore::kCall, tipo_errore::kLocator, tipo_errore::kUnico})
        if (tipo == t)
            return true;
    return tipo.starts_with(tipo_errore::kNotInLog);
}

// The km an entry takes away: its km field whole (a time entry's one column further left).
double km_voce(std::string_view riga) {
    const bool time = tipo_di_voce(riga) == tipo_errore::kTime;
    return val(campo(riga, time ? colonne_errore::kKmTime : colonne_errore::kKm));
}

bool voce_unico(std::string_view riga) {
    return tipo_di_voce(riga) == tipo_errore::kUnico;
}

// An entry of the check with its number `n`: its ordinal, a type the check writes and a km field.
bool voce_ben_formata(std::string_view riga, std::size_t n) {
    if (riga.size() < colonne_errore::kKmTime.inizio || !tipo_noto(riga))
        return false;
    const std::string ordinale = campo_ordinale(static_cast<int>(n));
    if (campo(riga, colonne_errore::kOrdinale) !=
        std::string_view(ordinale).substr(0, colonne_errore::kOrdinale.larghezza))
        return false;
    const bool time = tipo_di_voce(riga) == tipo_errore::kTime;
    return campo_numerico(campo(riga, time ? colonne_errore::kKmTime : colonne_errore::kKm));
}

} // namespace

std::optional<ArchivioRifiutato> rifiuto_lista_errori(const fs::path& file,
                                                      const std::optional<std::string_view>& byte,
                                                      std::string_view riga_cla, std::string_view categoria,
                                                      const fs::path& classifica) {
    const std::string call = call_di_riga(riga_cla);
    const auto rifiuto = [&](std::size_t k, std::string_view testo, std::string motivo, Rimedio rimedio) {
        ArchivioRifiutato r;
        r.file = file;
        r.riga = k;
        r.testo = std::string(testo);
        r.motivo = std::move(motivo);
        r.call = call;
        r.categoria = std::string(categoria);
        r.rimedio = rimedio;
        return r;
    };
    // A list that is not there is not compared (the step that needs it says so).
    if (!byte)
        return std::nullopt;
    const std::vector<std::string_view> righe = split_line_views(*byte);
    for (std::size_t k = 0; k < righe.size(); ++k)
        if (con_controllo(righe[k]))
            return rifiuto(k + 1, righe[k], std::string(msg_archivi::kNonTesto),
                           k < kRigheIntestazione ? Rimedio::CancellaEReinserisci : Rimedio::Ricontrollare);
    if (!intestazione_di(righe, call))
        return rifiuto(righe.empty() ? 0 : 1, righe.empty() ? std::string_view() : righe[0],
                       "l'intestazione della lista errori di " + call +
                           " non \xE8 come la scrive l'inserimento dei log",
                       Rimedio::CancellaEReinserisci);
    // The intake's lines: the header, the undeclared duplicates, the empty line after them.
    std::size_t k = kRigheIntestazione;
    while (k < righe.size() && riga_doppio(righe[k]))
        ++k;
    if (k < righe.size() && righe[k].empty())
        ++k;
    // The check's entries, numbered from 1, and the score block that closes them.
    std::optional<std::size_t> blocco;
    int errori = 0;
    int voci = 0;
    double km = 0;
    for (; k < righe.size(); ++k) {
        if (blocco_da(righe, k)) {
            blocco = k;
            break;
        }
        ++voci;
        if (!voce_ben_formata(righe[k], static_cast<std::size_t>(voci)))
            return rifiuto(k + 1, righe[k],
                           "non \xE8 la voce " + std::to_string(voci) +
                               " della lista errori come la scrive il controllo",
                           Rimedio::Ricontrollare);
        if (!voce_unico(righe[k])) {
            ++errori;
            km += km_voce(righe[k]);
        }
    }
    const double dichiarati = val(num_plain(km_dichiarati_di_riga(riga_cla)));
    const double finale = val(RigaClassifica{riga_cla}.finale());
    const auto disaccordo = [&](const std::string& cosa) {
        return rifiuto(0, {},
                       "la lista errori di " + call + " e la sua riga della classifica" +
                           (classifica.empty() ? std::string() : " " + classifica.string()) +
                           " non concordano: " + cosa,
                       Rimedio::Ricontrollare);
    };
    if (blocco && numero_blocco(righe[*blocco + 4]) != finale)
        return disaccordo("il punteggio finale della lista \xE8 " +
                          num_plain(numero_blocco(righe[*blocco + 4])) + ", quello della classifica " +
                          num_plain(finale));
    if (riga_gia_controllata(riga_cla)) {
        const double errori_riga = val(campo(riga_cla, colonne_cla::kErr));
        const double km_riga = val(campo(riga_cla, colonne_cla::kErrQrb));
        if (errori_riga != errori || static_cast<float>(km_riga) != static_cast<float>(km))
            return disaccordo("la lista ha " + std::to_string(errori) + " errori per " + num_plain(km) +
                              " km, la classifica " + num_plain(errori_riga) + " errori per " +
                              num_plain(km_riga) + " km");
        if (val(num_plain(dichiarati - km_riga)) != finale)
            return disaccordo("i km finali (" + num_plain(finale) + ") non sono i dichiarati (" +
                              num_plain(dichiarati) + ") meno i persi (" + num_plain(km_riga) + ")");
        return std::nullopt;
    }
    // A station not checked: its final km are the claimed ones (a check under way writes its row only when it
    // ends), or, once its check was saved after "SALTA", the claimed ones less what its entries took away.
    if (finale != dichiarati && val(num_plain(dichiarati - km)) != finale)
        return disaccordo("i km finali (" + num_plain(finale) + ") non sono i dichiarati (" +
                          num_plain(dichiarati) + ") n\xE9 i dichiarati meno quelli della lista (" +
                          num_plain(km) + ")");
    return std::nullopt;
}

namespace coerenza {

std::optional<ArchivioRifiutato> stadio_liste_errori(Lettura& l) {
    for (int c = 0; c < 2; ++c) {
        const Elenco& e = l.classifiche[c];
        if (l.richiesti.liste_errori[c] == Uso::No || !e.presente)
            continue;
        std::vector<std::size_t> righe;
        for (const auto& [call, k] : e.per_call[c])
            if (!l.esclusa.di(call, c))
                righe.push_back(k);
        std::sort(righe.begin(), righe.end());
        std::vector<std::optional<ArchivioRifiutato>> esiti(righe.size());
        std::vector<std::pair<fs::path, FileIdentity>> lette(righe.size());
        for_blocks(
            righe.size(),
            [&](std::size_t da, std::size_t a) {
                for (std::size_t i = da; i < a; ++i) {
                    const std::string_view riga = e.righe[righe[i]];
                    const fs::path lista = percorso_lista_errori(l.paths, kCategorie[c], call_di_riga(riga));
                    lette[i] = {lista, file_identity(lista)};
                    const std::optional<std::string> byte = try_read_bytes(lista);
                    esiti[i] = rifiuto_lista_errori(
                        lista, byte ? std::optional<std::string_view>(*byte) : std::nullopt, riga,
                        kCategorie[c], e.file);
                }
            },
            64);
        for (auto& esito : esiti)
            if (esito)
                return esito;
        for (auto& letta : lette)
            l.letti_uno_per_stazione.push_back(std::move(letta));
    }
    return std::nullopt;
}

} // namespace coerenza

} // namespace volpe
