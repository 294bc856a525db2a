/*
 * Decodes call-book records into fixed 18-character rows, failing with a VolpeError at the first
 * malformed record, and counts the usable text lines of a book.
 */
#include "check/run/reference_archives.h"

#include "common/errors.h"
#include "common/line_file.h"

namespace volpe {

namespace {

constexpr int kChiamataNonValida = 5;
constexpr int kLetturaOltreFine = 62;

} // namespace

std::vector<std::string> decodifica_book(std::string_view bytes, const std::string& file) {
    const auto rotto = [&](int numero, const std::string& cosa) {
        return VolpeError(numero, "call book: " + cosa, file, ErrorCause::Unreadable);
    };
    std::vector<std::string> righe;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Checked before each record; since `pos` never passes the end, the subtraction cannot
        // wrap.
        if (bytes.size() - pos < 2)
            throw rotto(kLetturaOltreFine, "length cut short");
        const auto basso = static_cast<std::uint8_t>(bytes[pos]);
        const auto alto = static_cast<std::uint8_t>(bytes[pos + 1]);
        // Low byte first, read as signed: bytes 20 and 0 give a length of 20, while a high byte of
        // 128 or more gives a negative length.
        const auto lunghezza = static_cast<std::int16_t>(static_cast<std::uint16_t>(basso | (alto << 8)));
        pos += 2;
        if (lunghezza < 0 || static_cast<std::size_t>(lunghezza) < kTestoRecordBook)
            throw rotto(kChiamataNonValida, "record length " + std::to_string(lunghezza));
        // The whole record must lie in the file, not only its first 18 bytes.
        if (bytes.size() - pos < static_cast<std::size_t>(lunghezza))
            throw rotto(kLetturaOltreFine, "record cut short");
        std::string riga(kTestoRecordBook, ' ');
        for (std::size_t i = 0; i < kTestoRecordBook; ++i) {
            // Each stored byte is lowered by the offset: a stored 78 becomes 65, the letter A.
            const int codice = static_cast<std::uint8_t>(bytes[pos + i]) - kScostamentoBook;
            if (codice < 0)
                throw rotto(kChiamataNonValida, "byte below the offset");
            riga[i] = static_cast<char>(codice);
        }
        righe.push_back(std::move(riga));
        // Skips the whole record, so the bytes after the 18th are never read.
        pos += static_cast<std::size_t>(lunghezza);
    }
    return righe;
}

long conta_righe_book(std::string_view bytes) {
    long n = 0;
    for (std::string_view riga : split_line_views(bytes))
        if (riga.size() > kLunghezzaMinimaRigaBook)
            ++n;
    return n;
}

} // namespace volpe
