#include "line_file.h"

#include "errors.h"
#include "file_descriptor.h"
#include "file_operations.h"
#include "fs_util.h"
#include "memory_pages.h"
#include "parallel_blocks.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace volpe {

namespace fs = std::filesystem;

std::string_view without_bom(std::string_view bytes) {
    if (bytes.starts_with(kBomUtf8))
        bytes.remove_prefix(kBomUtf8.size());
    return bytes;
}

namespace {

// Where the line that starts at `from` ends: the first CR or LF from there, or `n` for none. Sixteen
// bytes at a time where the processor can, since every large store is split on every read.
std::size_t line_end(const char* p, std::size_t from, std::size_t n) {
    std::size_t i = from;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto m = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        if (m != 0)
            return i + static_cast<std::size_t>(std::countr_zero(m));
    }
#endif
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n')
            return i;
    return n;
}

// Gives each line of `bytes` to `give` (as a pointer and a length), in order.
template <class Give> void each_line(std::string_view bytes, Give&& give) {
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t start = 0;
    while (start < n) {
        // The line ends at its first CR or LF; CR LF together end one line.
        const std::size_t end = line_end(p, start, n);
        give(p + start, end - start); // at the end of the text: a last line without a line end
        start = end + 1;
        if (end < n && p[end] == '\r' && start < n && p[start] == '\n')
            ++start;
    }
}

// The lines of `bytes` after those already in `lines`.
void append_line_views(std::string_view bytes, std::vector<std::string_view>& lines) {
    each_line(bytes, [&](const char* p, std::size_t n) { lines.emplace_back(p, n); });
}

// How many lines `each_line` gives of `bytes`: one for each LF, each CR and a last line without a line end,
// less one for each CR LF. Sixteen bytes at a time where the processor can, each byte's finds added up in a
// byte of its own (at most 255 blocks at a time, so that none overflows).
std::size_t count_line_views(std::string_view bytes) {
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t ends = 0; // CR and LF
    std::size_t cr_lf = 0;
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i vcr = _mm_set1_epi8('\r');
    const __m128i vlf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    const auto sum = [&](__m128i counts) {
        const __m128i s = _mm_sad_epu8(counts, zero);
        return static_cast<std::size_t>(_mm_cvtsi128_si32(s)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(s, s)));
    };
    // A block is taken while the byte after it is in the text too, for the LF of a CR at its end.
    while (i + 17 <= n) {
        __m128i ends_here = zero;
        __m128i cr_lf_here = zero;
        for (int k = 0; k < 255 && i + 17 <= n; ++k, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
            const __m128i is_cr = _mm_cmpeq_epi8(v, vcr);
            ends_here = _mm_sub_epi8(ends_here, _mm_or_si128(is_cr, _mm_cmpeq_epi8(v, vlf)));
            cr_lf_here = _mm_sub_epi8(cr_lf_here, _mm_and_si128(is_cr, _mm_cmpeq_epi8(next, vlf)));
        }
        ends += sum(ends_here);
        cr_lf += sum(cr_lf_here);
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == '\n') {
            ++ends;
        } else if (p[i] == '\r') {
            ++ends;
            if (i + 1 < n && p[i + 1] == '\n')
                ++cr_lf;
        }
    }
    const bool last_open = n > 0 && p[n - 1] != '\n' && p[n - 1] != '\r';
    return ends - cr_lf + (last_open ? 1 : 0);
}

std::vector<std::string_view> split_line_views_in_one(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // Room for lines of some thirty characters, so that a long text is not moved as it grows.
    lines.reserve(bytes.size() / 32 + 1);
    advise_large_pages(lines.data(), lines.capacity() * sizeof(std::string_view));
    append_line_views(bytes, lines);
    return lines;
}

// From this size on, the text is split on every core.
constexpr std::size_t kSplitOnEveryCore = 1 << 20;

} // namespace

std::vector<std::string_view> split_line_views(std::string_view bytes) {
    if (bytes.size() < kSplitOnEveryCore)
        return split_line_views_in_one(bytes);
    // Cut just after a LF, where a line always starts (a LF either ends a line or ends the CR LF that does):
    // each piece then holds exactly the lines the whole text has there.
    const std::size_t n = block_count(bytes.size(), kSplitOnEveryCore / 4);
    std::vector<std::size_t> cuts{0};
    for (std::size_t b = 1; b < n; ++b) {
        const std::size_t lf = bytes.find('\n', bytes.size() / n * b);
        if (lf == std::string_view::npos)
            break;
        if (lf + 1 > cuts.back() && lf + 1 < bytes.size())
            cuts.push_back(lf + 1);
    }
    cuts.push_back(bytes.size());
    const std::size_t pieces = cuts.size() - 1;
    const auto piece = [&](std::size_t k) { return bytes.substr(cuts[k], cuts[k + 1] - cuts[k]); };
    // The lines of each piece counted first, so that the table is made once at its size and each piece's
    // lines are written straight into their place.
    std::vector<std::size_t> first(pieces + 1, 0);
    for_blocks(
        pieces,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                first[k + 1] = count_line_views(piece(k));
        },
        1);
    for (std::size_t k = 0; k < pieces; ++k)
        first[k + 1] += first[k];
    std::vector<std::string_view> lines;
    lines.reserve(first[pieces]);
    advise_large_pages(lines.data(), lines.capacity() * sizeof(std::string_view));
    prepare_pages_for_writing(lines.data(), first[pieces] * sizeof(std::string_view));
    lines.resize(first[pieces]);
    for_blocks(
        pieces,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k) {
                std::string_view* out = lines.data() + first[k];
                each_line(piece(k),
                          [&](const char* p, std::size_t len) { *out++ = std::string_view(p, len); });
            }
        },
        1);
    return lines;
}

std::string_view take_line(std::string_view& bytes) {
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    const std::size_t end = line_end(p, 0, n);
    std::size_t next = end + 1;
    if (end < n && p[end] == '\r' && next < n && p[next] == '\n')
        ++next;
    bytes.remove_prefix(std::min(next, n));
    return {p, end};
}

std::vector<std::string> split_lines(std::string_view bytes) {
    const std::vector<std::string_view> views = split_line_views(bytes);
    if (bytes.size() < kSplitOnEveryCore)
        return {views.begin(), views.end()};
    // A large text's lines are copied on every core.
    std::vector<std::string> lines(views.size());
    for_blocks(views.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            lines[k] = views[k];
    });
    return lines;
}

std::size_t count_lines(std::string_view bytes) {
    return count_line_views(bytes);
}

std::string join_crlf(const std::vector<std::string>& lines) {
    std::size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

namespace {

[[noreturn]] void fail(int number, const std::string& what, const fs::path& file, int error,
                       ErrorCause altrimenti) {
    throw VolpeError(number, what + " " + file.string(), file.string(), cause_of_errno(error, altrimenti));
}

} // namespace

FileDescriptor open_regular(const fs::path& file, struct stat& st) {
    FileDescriptor fd = FileDescriptor::open_for_reading(file);
    if (!fd.valid()) {
        const int error = errno;
        if (error == ENOENT || error == ELOOP || error == ENOTDIR || error == ENXIO)
            return fd;
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(file, ec)))
            return fd;
        fail(errnum::kPathFileAccess, "cannot open", file, error, ErrorCause::Unreadable);
    }
    if (!fd.stat(st))
        fail(errnum::kPathFileAccess, "cannot read", file, errno, ErrorCause::Unreadable);
    if (!S_ISREG(st.st_mode))
        return FileDescriptor();
    return fd;
}

namespace {

// Appends up to `count` further bytes of the file to `bytes`; false once the file has no more.
bool read_more(FileDescriptor& in, std::size_t count, std::string& bytes, const fs::path& file) {
    const std::size_t had = bytes.size();
    bytes.resize(had + count);
    const long long n = in.read_full(bytes.data() + had, count);
    if (n < 0)
        fail(errnum::kPathFileAccess, "cannot read", file, errno, ErrorCause::Unreadable);
    bytes.resize(had + static_cast<std::size_t>(n));
    return static_cast<std::size_t>(n) == count;
}

} // namespace

LinesInPieces::LinesInPieces(fs::path file, std::size_t piece) : file_(std::move(file)), piece_(piece) {
    struct stat st {};
    fd_ = open_regular(file_, st);
}

bool LinesInPieces::next(std::vector<std::string_view>& lines) {
    lines.clear();
    std::string_view bytes;
    if (!next_bytes(bytes))
        return false;
    append_line_views(bytes, lines);
    return true;
}

bool LinesInPieces::next_bytes(std::string_view& bytes) {
    bytes = {};
    if (!fd_.valid())
        return false;
    // The bytes after the lines given go to the start of the buffer, which keeps its size: a piece is read
    // into room that is already there, not into room made (and filled with zeros) for each piece.
    std::memmove(buffer_.data(), buffer_.data() + given_, held_ - given_);
    dropped_ += given_;
    held_ -= given_;
    given_ = 0;
    // Read on until the buffer holds a whole line: up to its last LF, after which a line always starts (the
    // bytes after it wait for the next piece), or to the end of the file.
    std::size_t cut = std::string::npos;
    while (cut == std::string::npos) {
        const std::size_t had = held_;
        if (!at_end_) {
            if (buffer_.size() < held_ + piece_)
                buffer_.resize(held_ + piece_);
            const long long n = fd_.read_full(buffer_.data() + held_, piece_);
            if (n < 0)
                fail(errnum::kPathFileAccess, "cannot read", file_, errno, ErrorCause::Unreadable);
            held_ += static_cast<std::size_t>(n);
            at_end_ = static_cast<std::size_t>(n) < piece_;
        }
        if (at_end_) {
            cut = held_;
            break;
        }
        // (The bytes held back from the piece before hold no LF.)
        const std::size_t lf = std::string_view(buffer_.data() + had, held_ - had).rfind('\n');
        if (lf != std::string_view::npos)
            cut = had + lf + 1;
    }
    if (cut == 0)
        return false;
    bytes = std::string_view(buffer_.data(), cut);
    given_ = cut;
    return true;
}

bool same_bytes(const fs::path& a, const fs::path& b) {
    struct stat sa {};
    struct stat sb {};
    try {
        FileDescriptor fa = open_regular(a, sa);
        FileDescriptor fb = open_regular(b, sb);
        if (!fa.valid() || !fb.valid() || sa.st_size != sb.st_size)
            return false;
        // Pieces the heap gives back, not fresh pages.
        constexpr std::size_t kPiece = std::size_t{1} << 16;
        std::string ba(kPiece, '\0');
        std::string bb(kPiece, '\0');
        while (true) {
            const long long na = fa.read_full(ba.data(), kPiece);
            const long long nb = fb.read_full(bb.data(), kPiece);
            if (na < 0 || na != nb || std::memcmp(ba.data(), bb.data(), static_cast<std::size_t>(na)) != 0)
                return false;
            if (static_cast<std::size_t>(na) < kPiece)
                return true;
        }
    } catch (const VolpeError&) {
        return false;
    }
}

bool LinesInPieces::read_at(std::uintmax_t offset, std::size_t count, std::string& into) const {
    const std::size_t had = into.size();
    into.resize(had + count);
    const long long n = fd_.pread_full(into.data() + had, count, offset);
    if (n < 0)
        fail(errnum::kPathFileAccess, "cannot read", file_, errno, ErrorCause::Unreadable);
    into.resize(had + static_cast<std::size_t>(n));
    return static_cast<std::size_t>(n) == count;
}

std::optional<std::string> try_read_bytes(const fs::path& file) {
    // One open and one fstat of the open file: the size and the kind of file come from what was opened.
    struct stat st {};
    FileDescriptor fd = open_regular(file, st);
    if (!fd.valid())
        return std::nullopt;
    std::string bytes;
    if (!fd.read_rest(bytes, static_cast<std::size_t>(st.st_size)))
        fail(errnum::kPathFileAccess, "cannot read", file, errno, ErrorCause::Unreadable);
    return bytes;
}

std::optional<std::string_view> try_read_bytes_into(const fs::path& file, std::string& buffer,
                                                    FileIdentity* identita) {
    struct stat st {};
    FileDescriptor fd = open_regular(file, st);
    if (identita)
        *identita = fd.valid() ? identity_of(st) : FileIdentity{};
    if (!fd.valid())
        return std::nullopt;
    // One byte more than the size its status gave: a file that grew since is read on until its end.
    std::size_t letti = 0;
    std::size_t ancora = static_cast<std::size_t>(st.st_size) + 1;
    for (;;) {
        if (buffer.size() < letti + ancora)
            buffer.resize(letti + ancora);
        const long long n = fd.read_full(buffer.data() + letti, ancora);
        if (n < 0)
            fail(errnum::kPathFileAccess, "cannot read", file, errno, ErrorCause::Unreadable);
        letti += static_cast<std::size_t>(n);
        if (static_cast<std::size_t>(n) < ancora)
            return std::string_view(buffer.data(), letti);
        ancora = std::max<std::size_t>(letti, std::size_t{1} << 16);
    }
}

std::string read_bytes(const fs::path& file) {
    auto bytes = try_read_bytes(file);
    if (!bytes)
        throw VolpeError(errnum::kFileNotFound, "file not found: " + file.string());
    return std::move(*bytes);
}

std::optional<std::vector<std::string>> try_read_lines(const fs::path& file) {
    auto bytes = try_read_bytes(file);
    if (!bytes)
        return std::nullopt;
    return split_lines(*bytes);
}

std::vector<std::string> read_lines(const fs::path& file) {
    return split_lines(read_bytes(file));
}

std::string read_first_bytes(const fs::path& file, std::size_t count) {
    struct stat st {};
    FileDescriptor in = open_regular(file, st);
    if (!in.valid())
        throw VolpeError(errnum::kFileNotFound, "file not found: " + file.string());
    std::string bytes;
    read_more(in, count, bytes, file);
    return bytes;
}

std::optional<std::vector<std::string>> try_read_first_lines(const fs::path& file, std::size_t count) {
    struct stat st {};
    FileDescriptor in = open_regular(file, st);
    if (!in.valid())
        return std::nullopt;
    std::string bytes;
    for (std::size_t block = 1 << 14;; block = bytes.size()) {
        const bool more = read_more(in, block, bytes, file);
        std::vector<std::string_view> lines = split_line_views(bytes);
        // Before the end of the file, a last line without its line end may go on in the bytes not read yet.
        const bool last_cut = more && !lines.empty() && !bytes.ends_with('\r') && !bytes.ends_with('\n');
        if (last_cut)
            lines.pop_back();
        if (lines.size() >= count || !more) {
            lines.resize(std::min(lines.size(), count));
            return std::vector<std::string>(lines.begin(), lines.end());
        }
    }
}

namespace {

constexpr std::string_view kTemporarySuffix = ".volpe-tmp";
constexpr int kTemporaryTries = 1000;

} // namespace

fs::path temporary_name(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return folder / std::string(".").append(file.filename().string()).append(kTemporarySuffix);
}

bool is_temporary_name(std::string_view name) {
    const std::size_t at = name.rfind(kTemporarySuffix);
    // "." and at least one character of the target's name before the suffix.
    if (at == std::string_view::npos || at < 2 || name.front() != '.')
        return false;
    const std::string_view number = name.substr(at + kTemporarySuffix.size());
    if (number.empty())
        return true;
    if (number.size() > 4 || number.front() == '0')
        return false;
    int n = 0;
    for (const char c : number) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    return n >= 2 && n <= kTemporaryTries;
}

void throw_missing_folder(const fs::path& folder) {
    std::error_code ec;
    const bool altro = fs::exists(fs::symlink_status(folder, ec));
    throw VolpeError(errnum::kPathNotFound, "path not found: " + folder.string(), folder.string(),
                     system_cause(altro ? ENOTDIR : ENOENT));
}

FileDescriptor create_temporary(const fs::path& target, fs::path& tmp) {
    std::error_code ec;
    const fs::path first = temporary_name(target);
    const fs::path folder = first.parent_path();
    // The temporary file is always a new file: a name already taken (by a file, or by a link someone planted
    // there) is never opened, the next name is tried instead.
    for (int n = 1;; ++n) {
        tmp = n == 1 ? first : fs::path(first).concat(std::to_string(n));
        FileDescriptor fd = FileDescriptor::open(tmp, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd.valid())
            return fd;
        const int error = errno;
        if (error == EEXIST && n < kTemporaryTries)
            continue;
        // The folder is looked at only when the temporary file cannot be made, to name the failure.
        if (!fs::is_directory(folder, ec))
            throw_missing_folder(folder);
        fail(errnum::kPathFileAccess, "cannot write", tmp, error, ErrorCause::None);
    }
}

void write_bytes_atomic(const fs::path& file, std::string_view bytes) {
    // A link at the name is refused, never replaced by a file of ours: the link is the operator's.
    refuse_not_regular_target(file);
    std::error_code ec;
    fs::path tmp;
    FileDescriptor out = create_temporary(file, tmp);
    // The new content is on the disk before its name replaces the old one: a power cut never leaves the
    // name on a file the disk does not hold whole.
    bool ok = out.write_all(bytes) && sync_file(out, tmp);
    int error = ok ? 0 : errno;
    if (!out.close() && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        fail(errnum::kPathFileAccess, "cannot write", file, error, ErrorCause::None);
    }
    // rename() replaces the name itself: nothing is ever written through what stands at the target's name.
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        error = errno;
        fs::remove(tmp, ec);
        fail(errnum::kPathFileAccess, "cannot replace", file, error, ErrorCause::None);
    }
    // The new name made durable: the replacement is done when this returns.
    if (!sync_folder(tmp.parent_path()))
        fail(errnum::kPathFileAccess, "cannot write", file, errno, ErrorCause::None);
}

void write_lines_atomic(const fs::path& file, const std::vector<std::string>& lines) {
    write_bytes_atomic(file, join_crlf(lines));
}

namespace {

// Puts an appended file back as it was before a failed append: cut back to the size it had (`before`), or
// removed when the append created it. Only the file the append had open is touched (the same device and inode
// at the name).
void put_back(FileDescriptor& out, const fs::path& file, const struct stat& before, bool created) {
    struct stat now {};
    if (created) {
        if (::lstat(file.c_str(), &now) == 0 && now.st_dev == before.st_dev && now.st_ino == before.st_ino)
            ::unlink(file.c_str());
        return;
    }
    if (!out.valid())
        out = FileDescriptor::open(file, O_WRONLY | O_NONBLOCK);
    if (out.valid() && out.stat(now) && now.st_dev == before.st_dev && now.st_ino == before.st_ino)
        (void)::ftruncate(out.get(), before.st_size);
}

} // namespace

void append_lines(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec))
        throw_missing_folder(file.parent_path());
    // A link is not followed and a pipe does not hold the writer up: only a regular file is appended to. The
    // file is opened first without creating it, so that a file this append creates is known as such.
    bool created = false;
    FileDescriptor out = FileDescriptor::open(file, O_WRONLY | O_APPEND | O_NONBLOCK);
    if (!out.valid() && errno == ENOENT) {
        out = FileDescriptor::open(file, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NONBLOCK, 0666);
        created = out.valid();
    }
    if (!out.valid()) {
        const int error = errno;
        const ErrorCause causa =
            error == EISDIR || error == ENXIO ? ErrorCause::NotRegularFile : cause_of_errno(error);
        throw VolpeError(errnum::kPathFileAccess, "cannot append to " + file.string(), file.string(), causa);
    }
    struct stat before {};
    if (!out.stat(before))
        fail(errnum::kPathFileAccess, "cannot append to", file, errno, ErrorCause::None);
    if (!S_ISREG(before.st_mode))
        throw_not_regular(file);
    bool ok = out.write_all(join_crlf(lines));
    int error = ok ? 0 : errno;
    if (ok && !out.close()) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // A failed append leaves the file as it was: never a part of a line at its end (a full disk writes
        // what fits).
        put_back(out, file, before, created);
        fail(errnum::kPathFileAccess, "cannot append to", file, error, ErrorCause::None);
    }
}

void touch_file(const fs::path& file) {
    append_lines(file, {});
}

} // namespace volpe
