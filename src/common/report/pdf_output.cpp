#include "common/report/pdf_output.h"

#include "common/cp1252.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace volpe {

namespace {

constexpr std::string_view kPdfStart = "%PDF-";
constexpr std::string_view kPdfEnd = "%%EOF";
// The tail read back to find "%%EOF": the marker and the line ends or blanks a writer may put after it.
constexpr std::size_t kTailBytes = 64;

} // namespace

PdfOutput::PdfOutput(FileDescriptor& fd) : fd_(fd) {
    open(QIODevice::WriteOnly);
}

qint64 PdfOutput::readData(char*, qint64) {
    return -1;
}

qint64 PdfOutput::writeData(const char* data, qint64 len) {
    if (error_ != 0)
        return -1;
    if (!fd_.write_all(std::string_view(data, static_cast<std::size_t>(len)))) {
        error_ = errno != 0 ? errno : EIO;
        return -1;
    }
    return len;
}

bool ends_with_eof(std::string_view tail) {
    while (!tail.empty() && (tail.back() == '\r' || tail.back() == '\n' || tail.back() == ' '))
        tail.remove_suffix(1);
    return tail.ends_with(kPdfEnd);
}

void PdfOutput::verify(const std::filesystem::path& file, int number) const {
    const std::string name = utf8_to_cp1252(file.string());
    const auto fail = [&](int errno_value, ErrorCause otherwise) {
        const ErrorCause cause = cause_of_errno(errno_value, otherwise);
        // A denied access is the file access error, whoever writes.
        throw VolpeError(cause == ErrorCause::AccessDenied ? errnum::kPathFileAccess : number,
                         "PDF not written whole: " + file.string(), name, cause);
    };
    if (error_ != 0)
        fail(error_, ErrorCause::None);
    // A full disk may be reported only when the data is put on it.
    if (::fsync(fd_.get()) != 0 && errno != EINVAL)
        fail(errno, ErrorCause::None);
    struct stat st {};
    if (!fd_.stat(st))
        fail(errno, ErrorCause::None);
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    const FileDescriptor reader = fd_.reopen_for_reading();
    if (!reader.valid())
        fail(errno, ErrorCause::None);
    std::string head(kPdfStart.size(), '\0');
    std::string tail(std::min<std::uintmax_t>(kTailBytes, size), '\0');
    if (size < kPdfStart.size() + kPdfEnd.size() ||
        reader.pread_full(head.data(), head.size(), 0) != static_cast<long long>(head.size()) ||
        reader.pread_full(tail.data(), tail.size(), size - tail.size()) !=
            static_cast<long long>(tail.size()) ||
        head != kPdfStart || !ends_with_eof(tail))
        fail(0, ErrorCause::Incomplete);
}

} // namespace volpe
