#include "common/report/uscita_pdf.h"

#include "common/cp1252.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace {

constexpr std::string_view kInizioPdf = "%PDF-";
constexpr std::string_view kFinePdf = "%%EOF";
// The tail read back to find "%%EOF": the marker and the line ends or blanks a writer may put after it.
constexpr std::size_t kCoda = 64;

} // namespace

UscitaPdf::UscitaPdf(FileDescriptor& fd) : fd_(fd) {
    open(QIODevice::WriteOnly);
}

qint64 UscitaPdf::readData(char*, qint64) {
    return -1;
}

qint64 UscitaPdf::writeData(const char* data, qint64 len) {
    if (errore_ != 0)
        return -1;
    if (!fd_.write_all(std::string_view(data, static_cast<std::size_t>(len)))) {
        errore_ = errno != 0 ? errno : EIO;
        return -1;
    }
    return len;
}

bool termina_con_eof(std::string_view coda) {
    while (!coda.empty() && (coda.back() == '\r' || coda.back() == '\n' || coda.back() == ' '))
        coda.remove_suffix(1);
    return coda.ends_with(kFinePdf);
}

void UscitaPdf::verifica(const std::filesystem::path& file, int numero) const {
    const std::string nome = utf8_to_cp1252(file.string());
    const auto fallito = [&](int errno_valore, CausaErrore altrimenti) {
        const CausaErrore causa = causa_di_errno(errno_valore, altrimenti);
        // A denied access is the file access error, whoever writes.
        throw VolpeError(causa == CausaErrore::AccessoNegato ? errnum::kPathFileAccess : numero,
                         "PDF not written whole: " + file.string(), nome, causa);
    };
    if (errore_ != 0)
        fallito(errore_, CausaErrore::Nessuna);
    // A full disk may be reported only when the data is put on it.
    if (::fsync(fd_.get()) != 0 && errno != EINVAL)
        fallito(errno, CausaErrore::Nessuna);
    struct stat st {};
    if (!fd_.stat(st))
        fallito(errno, CausaErrore::Nessuna);
    const auto dimensione = static_cast<std::uintmax_t>(st.st_size);
    const FileDescriptor lettura = fd_.reopen_for_reading();
    if (!lettura.valid())
        fallito(errno, CausaErrore::Nessuna);
    std::string inizio(kInizioPdf.size(), '\0');
    std::string coda(std::min<std::uintmax_t>(kCoda, dimensione), '\0');
    if (dimensione < kInizioPdf.size() + kFinePdf.size() ||
        lettura.pread_full(inizio.data(), inizio.size(), 0) != static_cast<long long>(inizio.size()) ||
        lettura.pread_full(coda.data(), coda.size(), dimensione - coda.size()) !=
            static_cast<long long>(coda.size()) ||
        inizio != kInizioPdf || !termina_con_eof(coda))
        fallito(0, CausaErrore::FileIncompleto);
}

} // namespace volpe
