#include "contest/indice_librerie.h"

#include "common/errors.h"
#include "common/file_descriptor.h"
#include "common/line_file.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace volpe {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCall = 12;
// How many of the last bytes read are kept to recognise that the file still continues them.
constexpr std::size_t kByteDiControllo = 64;

std::int64_t nanosecondi(const struct timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + static_cast<std::int64_t>(t.tv_nsec);
}

} // namespace

bool IndiceLibrerie::Lettura::contiene_stazione(std::string_view call_log) const {
    if (call_log.size() != kCall)
        return false;
    return stazioni_->count(std::string(call_log)) > 0 || inizio_ultima_ == call_log;
}

void IndiceLibrerie::consuma(Stato& s, std::string_view blocco) {
    // A piece of line at a time: the bytes up to the next CR or LF are taken together.
    std::size_t i = 0;
    while (i < blocco.size()) {
        if (s.dopo_cr) {
            s.dopo_cr = false;
            if (blocco[i] == '\n') { // the LF of a CRLF
                ++i;
                continue;
            }
        }
        std::size_t fine = i;
        while (fine < blocco.size() && blocco[fine] != '\r' && blocco[fine] != '\n')
            ++fine;
        const std::string_view pezzo = blocco.substr(i, fine - i);
        if (s.inizio_riga.size() < kCall)
            s.inizio_riga.append(pezzo.substr(0, kCall - s.inizio_riga.size()));
        s.lunghezza_riga += pezzo.size();
        if (fine == blocco.size())
            break; // the line goes on in the next block
        ++s.righe_complete;
        if (s.lunghezza_riga >= kCall)
            s.stazioni.insert(s.inizio_riga);
        s.inizio_riga.clear();
        s.lunghezza_riga = 0;
        s.dopo_cr = blocco[fine] == '\r';
        i = fine + 1;
    }
}

std::optional<IndiceLibrerie::Lettura> IndiceLibrerie::leggi(const fs::path& file) {
    // One open and one fstat of the open file; a pipe does not hold the reader up (it is no regular file and
    // is not read), and a link is not followed.
    struct stat st {};
    const FileDescriptor in = open_regular(file, st);
    if (!in.valid()) {
        file_.erase(file);
        return std::nullopt;
    }
    const auto dimensione = static_cast<std::uintmax_t>(st.st_size);
    const std::int64_t modificato = nanosecondi(st.st_mtim);

    Stato& s = file_[file];
    // Does the file still continue what was read? Same file, not shorter, grown or untouched since, and the
    // last bytes read still in their place.
    bool continua = s.letti > 0 && s.dispositivo == static_cast<std::uintmax_t>(st.st_dev) &&
                    s.inode == static_cast<std::uintmax_t>(st.st_ino) && dimensione >= s.letti &&
                    (dimensione > s.letti || modificato == s.modificato_ns);
    if (continua) {
        std::string presenti(s.ultimi_byte.size(), '\0');
        const auto da = static_cast<std::uintmax_t>(s.letti - s.ultimi_byte.size());
        continua =
            in.pread_full(presenti.data(), presenti.size(), da) == static_cast<long long>(presenti.size()) &&
            presenti == s.ultimi_byte;
    }
    if (!continua)
        s = Stato{};
    s.dispositivo = static_cast<std::uintmax_t>(st.st_dev);
    s.inode = static_cast<std::uintmax_t>(st.st_ino);
    s.modificato_ns = modificato;

    // Whole blocks at a time, only what was not read before.
    char blocco[1 << 16];
    long long n = 0;
    while ((n = in.pread_full(blocco, sizeof blocco, s.letti)) > 0) {
        const auto letti = static_cast<std::size_t>(n);
        const std::string_view letto(blocco, letti);
        consuma(s, letto);
        s.letti += letti;
        if (letti >= kByteDiControllo) {
            s.ultimi_byte.assign(letto.substr(letti - kByteDiControllo));
        } else {
            s.ultimi_byte += letto;
            if (s.ultimi_byte.size() > kByteDiControllo)
                s.ultimi_byte.erase(0, s.ultimi_byte.size() - kByteDiControllo);
        }
    }
    if (n < 0) {
        const int error = errno;
        file_.erase(file);
        throw VolpeError(errnum::kPathFileAccess, "cannot read " + file.string(), file.string(),
                         cause_of_errno(error, ErrorCause::Unreadable));
    }

    Lettura out;
    out.righe_ = s.righe_complete + (s.lunghezza_riga > 0 ? 1 : 0);
    out.stazioni_ = &s.stazioni;
    if (s.lunghezza_riga >= kCall)
        out.inizio_ultima_ = s.inizio_riga;
    return out;
}

} // namespace volpe
