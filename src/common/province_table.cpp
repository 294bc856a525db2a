/*
 * Fills a province table from one constant list of code and name pairs, and gives the row that
 * holds a code. Entry i of the list becomes row i + 1, so row 0 is never written.
 * `elenco_province_click` writes both columns and rebuilds a map from code to row. `find` uses
 * that map once it holds entries, and before then falls back to a scan of the still-empty codes.
 */
#include "province_table.h"

#include "text.h"

namespace volpe {

namespace {

// One entry of the constant list; the code is the empty text for Ogliastra.
struct Province {
    const char* code;
    const char* name; // Windows-1252
};

// Alphabetical by name, with Medio Campidano among the S names and Ogliastra (no code) among the T names.
constexpr std::array<Province, ProvinceTable::kRows> kProvince{{
    {"AG", "Agrigento"},
    {"AL", "Alessandria"},
    {"AN", "Ancona"},
    {"AO", "Aosta"},
    {"AR", "Arezzo"},
    {"AP", "Ascoli Piceno"},
    {"AT", "Asti"},
    {"AV", "Avellino"},
    {"BA", "Bari"},
    {"BT", "Barletta-Andria-Trani"},
    {"BL", "Belluno"},
    {"BN", "Benevento"},
    {"BG", "Bergamo"},
    {"BI", "Biella"},
    {"BO", "Bologna"},
    {"BZ", "Bolzano"},
    {"BS", "Brescia"},
    {"BR", "Brindisi"},
    {"CA", "Cagliari"},
    {"CL", "Caltanissetta"},
    {"CB", "Campobasso"},
    {"CI", "Carbonia-Iglesias"},
    {"CE", "Caserta"},
    {"CT", "Catania"},
    {"CZ", "Catanzaro"},
    {"CH", "Chieti"},
    {"CO", "Como"},
    {"CS", "Cosenza"},
    {"CR", "Cremona"},
    {"KR", "Crotone"},
    {"CN", "Cuneo"},
    {"EN", "Enna"},
    {"FM", "Fermo"},
    {"FE", "Ferrara"},
    {"FI", "Firenze"},
    {"FG", "Foggia"},
    {"FC", "Forl\xEC-Cesena"},
    {"FR", "Frosinone"},
    {"GE", "Genova"},
    {"GO", "Gorizia"},
    {"GR", "Grosseto"},
    {"IM", "Imperia"},
    {"IS", "Isernia"},
    {"SP", "La Spezia"},
    {"AQ", "L'Aquila"},
    {"LT", "Latina"},
    {"LE", "Lecce"},
    {"LC", "Lecco"},
    {"LI", "Livorno"},
    {"LO", "Lodi"},
    {"LU", "Lucca"},
    {"MC", "Macerata"},
    {"MN", "Mantova"},
    {"MS", "Massa-Carrara"},
    {"MT", "Matera"},
    {"ME", "Messina"},
    {"MI", "Milano"},
    {"MO", "Modena"},
    {"MB", "Monza e della Brianza"},
    {"NA", "Napoli"},
    {"NO", "Novara"},
    {"NU", "Nuoro"},
    {"OT", "Olbia-Tempio"},
    {"OR", "Oristano"},
    {"PD", "Padova"},
    {"PA", "Palermo"},
    {"PR", "Parma"},
    {"PV", "Pavia"},
    {"PG", "Perugia"},
    {"PU", "Pesaro e Urbino"},
    {"PE", "Pescara"},
    {"PC", "Piacenza"},
    {"PI", "Pisa"},
    {"PT", "Pistoia"},
    {"PN", "Pordenone"},
    {"PZ", "Potenza"},
    {"PO", "Prato"},
    {"RG", "Ragusa"},
    {"RA", "Ravenna"},
    {"RC", "Reggio Calabria"},
    {"RE", "Reggio Emilia"},
    {"RI", "Rieti"},
    {"RN", "Rimini"},
    {"RM", "Roma"},
    {"RO", "Rovigo"},
    {"SA", "Salerno"},
    {"VS", "Medio Campidano"},
    {"SS", "Sassari"},
    {"SV", "Savona"},
    {"SI", "Siena"},
    {"SR", "Siracusa"},
    {"SO", "Sondrio"},
    {"TA", "Taranto"},
    {"TE", "Teramo"},
    {"TR", "Terni"},
    {"TO", "Torino"},
    {"", "Ogliastra"},
    {"TP", "Trapani"},
    {"TN", "Trento"},
    {"TV", "Treviso"},
    {"TS", "Trieste"},
    {"UD", "Udine"},
    {"VA", "Varese"},
    {"VE", "Venezia"},
    {"VB", "Verbano-Cusio-Ossola"},
    {"VC", "Vercelli"},
    {"VR", "Verona"},
    {"VV", "Vibo Valentia"},
    {"VI", "Vicenza"},
    {"VT", "Viterbo"},
}};

// The longest rows fill it exactly: "MB  Monza e della Brianza" and "BT  Barletta-Andria-Trani"
// are 25 characters each, while "AG  Agrigento" (13) is padded up to 25.
constexpr std::size_t kNameRowWidth = 25;

} // namespace

void ProvinceTable::elenco_province_click() {
    for (std::size_t i = 0; i < kProvince.size(); ++i) {
        // The list is 0-based and the table 1-based, so list entry 0 (Agrigento) lands in row 1.
        province_sigle_[i + 1] = kProvince[i].code;
        province_nomi_[i + 1] = pad(std::string(kProvince[i].code) + "  " + kProvince[i].name, kNameRowWidth);
    }
    // Emptied first so that each call rebuilds the map from the codes just written.
    row_of_code_.clear();
    for (int row = 1; row <= kRows; ++row)
        row_of_code_.emplace(province_sigle_[static_cast<std::size_t>(row)], row);
}

// Before the first fill every row's code is empty, so the scan gives row 1 for an empty code and 0
// for any other.
int ProvinceTable::find(std::string_view code) const {
    if (!row_of_code_.empty()) {
        // The map is keyed by std::string, so the view is copied into a string for the lookup.
        const auto it = row_of_code_.find(std::string(code));
        return it == row_of_code_.end() ? 0 : it->second;
    }
    // Before the first `elenco_province_click` every code is empty.
    for (int row = 1; row <= kRows; ++row)
        if (province_sigle_[static_cast<std::size_t>(row)] == code)
            return row;
    return 0;
}

} // namespace volpe
