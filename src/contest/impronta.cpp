/*
 * Computes a fingerprint (size and hash) of a string at once or of a file read in 64 KiB blocks
 * from offset zero.
 */
#include "contest/impronta.h"

#include "common/file_descriptor.h"

namespace volpe {

bool impronta_del_file(const FileDescriptor& fd, Impronta& impronta) {
    std::string blocco(1 << 16, '\0');
    CalcoloImpronta h;
    impronta = {};
    for (;;) {
        const long long n = fd.pread_full(blocco.data(), blocco.size(), impronta.dimensione);
        if (n < 0)
            return false;
        h.aggiungi(std::string_view(blocco.data(), static_cast<std::size_t>(n)));
        impronta.dimensione += static_cast<std::uintmax_t>(n);
        // A read shorter than the block ends the file; a size that is a multiple of it ends with a
        // read of zero bytes.
        if (static_cast<std::size_t>(n) < blocco.size()) {
            impronta.hash = h.fine();
            return true;
        }
    }
}

Impronta impronta_di(std::string_view bytes) {
    CalcoloImpronta h;
    h.aggiungi(bytes);
    return {bytes.size(), h.fine()};
}

} // namespace volpe
