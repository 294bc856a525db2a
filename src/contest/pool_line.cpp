/*
 * Types one pool line into a `RigaPool` that keeps offset and length pairs into the line instead
 * of copies. It also keeps small packed values for the time and mode, the last three digits of the
 * received number and the exchange values. The line's bytes must outlive the `RigaPool`.
 */
#include "contest/pool_line.h"

#include "common/text.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <cmath>
#include <string>

namespace volpe {

// Packs a text of up to 7 bytes into one number: the low byte holds the length plus 1, then each
// byte in turn. For example, "AB" gives 3 | 'A'<<8 | 'B'<<16. Equal packs mean equal texts, ""
// gives 1, and 0 marks a text too long to pack.
std::uint64_t testo_breve(std::string_view testo) {
    if (testo.size() > 7)
        return 0;
    std::uint64_t n = testo.size() + 1;
    for (std::size_t k = 0; k < testo.size(); ++k)
        n |= static_cast<std::uint64_t>(static_cast<unsigned char>(testo[k])) << (8 * (k + 1));
    return n;
}

bool stessa_ora(const RigaPool& a, const RigaPool& b) {
    return stesso_breve(a.ora_breve, b.ora_breve, [&] { return a.ora() == b.ora(); });
}

bool stesso_modo(const RigaPool& a, const RigaPool& b) {
    return stesso_breve(a.modo_breve, b.modo_breve, [&] { return a.modo() == b.modo(); });
}

RigaPool leggi_riga_pool(std::string_view riga) {
    RigaPool p;
    p.riga = riga;
    // A line too short to hold the pool's tail comes back with `qso` still false, which
    // `riga_pool_danneggiata` takes as damage unless the line is blank.
    if (riga.size() < kCodaCallPool)
        return p;
    const std::string_view record = record_di_pool(riga, kCodaSommaQso);
    const auto campi = campi_record_vista(record);
    if (!campi)
        return p;
    p.qso = true;
    // Where a view into the line stands in it.
    const auto campo = [riga](std::string_view v) {
        // An empty view stores offset 0, because its data pointer need not lie inside the line.
        return RigaPool::Campo{static_cast<std::uint32_t>(v.empty() ? 0 : v.data() - riga.data()),
                               static_cast<std::uint32_t>(v.size())};
    };
    p.n_titolare = static_cast<std::uint8_t>(rtrim_view(call_di_pool(riga)).size());
    p.campo_call = campo(campi->call_lavorato());
    const std::string_view campo_ora = campi->campo[1];
    p.campo_ora_ = campo(campo_ora);
    // Records the 1-based place of the first non-digit among the time's first four characters;
    // with four digits the field is left unchanged.
    for (std::size_t k = 0; k < 4 && k < campo_ora.size(); ++k)
        if (campo_ora[k] < '0' || campo_ora[k] > '9') {
            p.ora_non_numerica = static_cast<std::int8_t>(k + 1);
            break;
        }
    p.n_ora = static_cast<std::uint8_t>(rtrim_view(campo_ora.substr(0, 8)).size());
    p.minuti = minuti_ora_qso(p.ora());
    p.campo_modo = campo(trim_view(campi->campo[3]));
    p.ora_breve = testo_breve(p.ora());
    p.modo_breve = testo_breve(p.modo());
    p.km = val(campi->campo[10]);
    const double ricevuto = val(campi->campo[7]);
    // A whole number in range gives its last three digits by arithmetic: 1234 gives "234" and 7
    // gives "007". Any other value goes through `num_plain`, padded with zeros and cut to its last
    // three characters.
    if (ricevuto >= 0 && ricevuto < 1e15 && ricevuto == std::floor(ricevuto)) {
        // A whole number prints as its plain digits: the last three, zeros in front, without formatting it.
        auto resto = static_cast<long long>(ricevuto) % 1000;
        for (int k = 2; k >= 0; --k, resto /= 10)
            p.ricevuto[k] = static_cast<char>('0' + resto % 10);
    } else {
        const std::string numero = num_plain(ricevuto);
        const std::string tre = right("0000" + numero, 3);
        for (std::size_t k = 0; k < 3; ++k)
            p.ricevuto[k] = k < tre.size() ? tre[k] : '0';
    }
    p.doppio = doppio_di_pool(riga);
    const ValoriScambio valori = valori_scambio(*campi);
    p.codice_modo = valori.codice_modo;
    p.valore_inviato = valori.inviato;
    p.valore_ricevuto = valori.ricevuto;
    p.campo_scambio = campo(valori.scambio);
    return p;
}

} // namespace volpe
