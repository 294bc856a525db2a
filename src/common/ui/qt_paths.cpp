/*
 * Converts file names between bytes and QString so that every byte sequence survives the trip both
 * ways. path_to_qt checks the whole name with is_valid_utf8; if it passes, the name goes to
 * QFile::decodeName. Otherwise path_to_qt walks the name with valid_sequence, decoding each valid
 * sequence as UTF-8 and turning every other byte into a lone low surrogate. path_from_qt reverses
 * this: it splits the string at those surrogates, encodes each run between them with
 * QFile::encodeName, and writes each surrogate back as its byte.
 */
#include "qt_paths.h"

#include <QFile>

namespace volpe {

namespace {

// Example: byte 0xE8 becomes U+DCE8. A byte below 0x80 is always a valid sequence, so only
// 0x80..0xFF are ever carried.
constexpr char16_t kEscapeBase = 0xDC00; // U+DC80..U+DCFF carry the bytes 0x80..0xFF

// The length of the valid UTF-8 sequence starting at `i`, 0 when the byte there starts none.
std::size_t valid_sequence(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = b(i);
    if (lead < 0x80)
        return 1;
    std::size_t len = 0;
    char32_t cp = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and a lead from 0xF5 up would pass U+10FFFF,
    // so both return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short at the end gives 0: its lead is carried alone, and each following byte
    // is checked afresh.
    if (i + len > s.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // No overlong form, no surrogate, nothing past U+10FFFF.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = valid_sequence(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

} // namespace

QString path_to_qt(std::string_view bytes) {
    if (is_valid_utf8(bytes))
        return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QString out;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = valid_sequence(bytes, i);
        if (n == 0) {
            // Example "log\xE8.edi": "." is no continuation byte, so 0xE8 is carried as U+DCE8 and
            // the rest decodes as ASCII.
            out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        out += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(n));
        i += n;
    }
    return out;
}

std::string path_from_qt(const QString& path) {
    std::string out;
    QString run; // the text since the last carried byte, turned into bytes by the file system's encoding
    auto flush = [&] {
        if (!run.isEmpty())
            out += QFile::encodeName(run).toStdString();
        run.clear();
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        const bool carried =
            c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && !(i > 0 && path[i - 1].isHighSurrogate());
        if (carried) {
            flush();
            out += static_cast<char>(c - kEscapeBase);
        } else {
            run += path[i];
        }
    }
    // Writes out the run that follows the last carried byte.
    flush();
    return out;
}

} // namespace volpe
