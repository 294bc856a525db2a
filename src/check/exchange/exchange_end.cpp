/*
 * Builds the message that ends the program when the report or province check meets an exchange
 * table it cannot build, and throws it as an EndProgram.
 */
#include "check/exchange/exchange_end.h"

#include "common/errors.h"
#include "contest/store_formats.h"

namespace volpe {

namespace {

// A record with too few fields stops its split (invalid procedure call).
constexpr int kErroreRecord = 5;

} // namespace

// Each separator position is appended with its 1-based number; positions {3, 10} give " PV1=3
// PV2=10". The last line read and the call that call_di_pool takes from it close the message.
std::string messaggio_tabella_non_valida(const TabellaNonValida& e, int numero, int passo) {
    std::string m = " errore imprevisto numero: " + std::to_string(numero) +
                    " nella linea : " + std::to_string(passo) +
                    "\r cek_rst - 7 - Contatta il fornitore G= " + std::to_string(e.righe_pool()) + "\r";
    for (std::size_t k = 0; k < e.separatori().size(); ++k)
        m += " PV" + std::to_string(k + 1) + "=" + std::to_string(e.separatori()[k]);
    m += "\r qso che da errore \xE8 " + e.ultima_riga() +
         "\r Programma terminato. correggi il qso nel log che da errore\r cerca nel log di " +
         std::string(call_di_pool(e.ultima_riga()));
    return m;
}

void termina_per_tabella(const TabellaNonValida& e, int passo) {
    // Every table failure is reported with the fixed error number kErroreRecord.
    throw EndProgram(messaggio_tabella_non_valida(e, kErroreRecord, passo));
}

} // namespace volpe
