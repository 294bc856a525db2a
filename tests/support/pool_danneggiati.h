#pragma once
// Category pools damaged as a disk, a kill or a hand leaves them, for the steps that score from a pool (the
// check console, step 6): each case the whole file's bytes and the line a step must name.

#include "contest/coerenza_archivi.h"

#include <cstddef>
#include <string>
#include <vector>

namespace volpe::test {

struct PoolDanneggiato {
    const char* nome;
    std::string byte;  // the pool file
    std::size_t linea; // the first damaged line, from 1
    std::string riga;  // that line
    bool non_testo;    // it holds bytes that are no text (else: it has not the shape of a pool line)
};

// The damaged pools made from the sound lines `buone` (at least two, each a whole pool line):
// - the file replaced by binary bytes;
// - the sound lines followed by a block of zero bytes (the end of a file a power cut left unwritten);
// - the last line cut inside its record;
// - the last line cut inside its station's call;
// - a control byte inside the second line.
inline std::vector<PoolDanneggiato> pool_danneggiati(const std::vector<std::string>& buone) {
    const auto unite = [](const std::vector<std::string>& righe) {
        std::string out;
        for (const std::string& r : righe)
            out += r + "\r\n";
        return out;
    };
    std::string binario;
    for (int i = 0; i < 300; ++i) {
        const char c = static_cast<char>((i * 37 + 11) % 256);
        binario += c == '\r' || c == '\n' ? '\0' : c;
    }
    const std::string zeri(512, '\0');
    std::vector<std::string> nel_record = buone;
    nel_record.back().resize(30);
    std::vector<std::string> nel_call = buone;
    nel_call.back().resize(nel_call.back().size() - 4);
    std::vector<std::string> controllo = buone;
    controllo[1][15] = '\x01';
    return {
        {"BinaryBytes", binario, 1, binario, true},
        {"ZeroBytesAfterTheLines", unite(buone) + zeri, buone.size() + 1, zeri, true},
        {"LineCutInsideItsRecord", unite(nel_record), buone.size(), nel_record.back(), false},
        {"LineCutInsideItsCall", unite(nel_call), buone.size(), nel_call.back(), false},
        {"ControlByteInALine", unite(controllo), 2, controllo[1], true},
    };
}

// The refusal of the check of the stores for the pool `file` damaged as `caso`.
inline ArchivioRifiutato rifiuto_del_pool(const PoolDanneggiato& caso, const std::filesystem::path& file) {
    ArchivioRifiutato r;
    r.file = file;
    r.riga = caso.linea;
    r.testo = caso.riga;
    r.motivo = std::string(caso.non_testo ? msg_archivi::kNonTesto : msg_archivi::kRigaQso);
    return r;
}

} // namespace volpe::test
