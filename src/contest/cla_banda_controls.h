#pragma once
// The control names of the band-classification window `Volpe_brughi_12_Cla_banda`: the check console fills
// its list and its title box, the window itself prints and deletes.

#include <array>
#include <string_view>

namespace volpe::ctl::cla_banda {

inline constexpr std::string_view kFinestra = "Volpe_brughi_12_Cla_banda";
inline constexpr std::string_view orientamento = "orientamento";
inline constexpr std::string_view verticale = "verticale";
inline constexpr std::string_view orizzontale = "orizzontale";
inline constexpr std::string_view Text1 = "Text1";
inline constexpr std::string_view stampa_cla = "stampa_cla";
inline constexpr std::string_view Cancella_log = "Cancella_log";
inline constexpr std::string_view esci_da_cla = "esci_da_cla";
inline constexpr std::string_view Frame_Class_banda_espansa = "Frame_Class_banda_espansa";
inline constexpr std::string_view visualizza_classifica = "visualizza_classifica";

// Every control above, for the test that checks them against the window.
inline constexpr std::array<std::string_view, 9> kTutti{
    orientamento,
    verticale,
    orizzontale,
    Text1,
    stampa_cla,
    Cancella_log,
    esci_da_cla,
    Frame_Class_banda_espansa,
    visualizza_classifica,
};

} // namespace volpe::ctl::cla_banda
