#pragma once
// The province check of one station: for each of its QSOs, the exchange it received compared with the
// partner's own province in the station list; a QSO that differs is listed when the partner's log holds it
// too (the station list is taken as the truth, since a QSO record carries only the received exchange).
//
// The rows carry the text shown in `Lista_err_prov` and, apart from it, the values the booking and the view
// use, so an exchange or province of another length than two (which moves the text's later columns) never
// misleads them.

#include "check/exchange/tabella_scambi.h"
#include "check/run/comparison_progress.h"
#include "common/km.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class PoolIndicizzato;

// The province of a call in the station list (empty when the call is not in it).
using ProvinciaDi = std::function<std::string(std::string_view call)>;

// One listed QSO.
struct RigaErrProvincia {
    std::string testo;     // the row of `Lista_err_prov`
    std::string numero;    // the station's serial as the partner logged it, in normal form
    std::string scambio;   // the exchange the station received
    std::string provincia; // the partner's province from the station list
    std::string partner;   // the partner's call, whole
    Km km;                 // the station's km for the QSO
    std::size_t riga_esame = 0;
    std::size_t riga_partner = 0;
    // The station's own record of the QSO, as the view finds it again in the station's log: its mode
    // (`RigaScambio::codice_modo`) and its sent report and serial in normal form.
    std::uint16_t codice_modo = 256;
    std::string inviato;
};

struct RisultatoProvincia {
    std::vector<RigaErrProvincia> righe;
    std::size_t elencati = 0;
    std::size_t confrontati = 0; // every table row, for each QSO whose exchange differs
};

// The province-error row: the number, the station's call over 10 columns, the exchange, "  |  ", the
// province, the partner's call over 10 columns and the km.
std::string tracciato_err_provincia(std::string_view numero, std::string_view call_esame,
                                    std::string_view scambio, std::string_view provincia,
                                    std::string_view partner, Km km);

// The caption of `Label11` above the province rows.
inline constexpr std::string_view kIntestazioneErrProvincia =
    "           Provincia ricevuta da :            |       Prov. inviata da:             qrb";

// The check over the table for the station `call_esame` (written with "/").
// `avanzamento`, when given, hears of each partner record met for a differing exchange and of each of the
// station's rows done.
RisultatoProvincia controllo_provincia(const TabellaScambi& tabella, std::string_view call_esame,
                                       const ProvinciaDi& provincia_di,
                                       AvanzamentoConfronto* avanzamento = nullptr);

// The position, among the station's lines of a category pool (`PoolIndicizzato::del_titolare`), of the QSO
// a province row is about: the first line with the row's partner, its mode and sent report and serial; so
// that of two QSOs with one partner (one per mode) the view shows the one listed. -1 when no line matches.
int posizione_qso_provincia(const PoolIndicizzato& pool, std::string_view call_esame,
                            const RigaErrProvincia& riga);

} // namespace volpe
