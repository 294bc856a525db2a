#include "line_file.h"

#include "errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

std::vector<std::string_view> split_line_views(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t next_lf = bytes.find('\n'); // the first LF from `start` on (npos: none)
    while (start < bytes.size()) {
        if (next_lf != std::string_view::npos && next_lf < start)
            next_lf = bytes.find('\n', start);
        // The line ends at its first CR or LF; a CR that ends it stands before the next LF.
        std::size_t end = bytes.substr(0, next_lf).find('\r', start);
        if (end == std::string_view::npos)
            end = next_lf;
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start)); // a last line without a line end
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

std::vector<std::string> split_lines(std::string_view bytes) {
    const std::vector<std::string_view> views = split_line_views(bytes);
    return {views.begin(), views.end()};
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

// The file opened for reading from its start; nullopt when it does not exist or is not a regular file.
std::optional<std::ifstream> open_for_reading(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw VolpeError(errnum::kPathFileAccess, "cannot open " + file.string());
    return in;
}

// Appends up to `count` further bytes of `in` to `bytes`; false once the file has no more.
bool read_more(std::ifstream& in, std::size_t count, std::string& bytes, const fs::path& file) {
    const std::size_t had = bytes.size();
    bytes.resize(had + count);
    in.read(bytes.data() + had, static_cast<std::streamsize>(count));
    bytes.resize(had + static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        throw VolpeError(errnum::kPathFileAccess, "cannot read " + file.string());
    return !in.eof();
}

} // namespace

std::optional<std::string> try_read_bytes(const fs::path& file) {
    // One open and one fstat of the open file: the size and the kind of file come from what was opened.
    // O_NONBLOCK keeps a pipe from holding the reader up (it is no regular file and is not read).
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            return std::nullopt;
        throw VolpeError(errnum::kPathFileAccess, "cannot open " + file.string());
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw VolpeError(errnum::kPathFileAccess, "cannot read " + file.string());
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    std::string bytes;
    // Room for the whole file plus one byte, so that the end shows without another round when the size holds.
    std::size_t room = static_cast<std::size_t>(st.st_size) + 1;
    bytes.resize(room);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() + (1 << 16));
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw VolpeError(errnum::kPathFileAccess, "cannot read " + file.string());
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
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
    auto in = open_for_reading(file);
    if (!in)
        throw VolpeError(errnum::kFileNotFound, "file not found: " + file.string());
    std::string bytes;
    read_more(*in, count, bytes, file);
    return bytes;
}

std::optional<std::vector<std::string>> try_read_first_lines(const fs::path& file, std::size_t count) {
    auto in = open_for_reading(file);
    if (!in)
        return std::nullopt;
    std::string bytes;
    for (std::size_t block = 1 << 14;; block = bytes.size()) {
        const bool more = read_more(*in, block, bytes, file);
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

fs::path temporary_name(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return folder / std::string(".").append(file.filename().string()).append(".volpe-tmp");
}

void write_bytes_atomic(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (fs::is_directory(file, ec))
        throw VolpeError(errnum::kPathFileAccess, "is a folder: " + file.string());
    const fs::path tmp = temporary_name(file);
    {
        FILE* out = std::fopen(tmp.c_str(), "wb");
        if (!out) {
            // The folder is looked at only when the temporary file cannot be made, to name the failure.
            if (!fs::is_directory(folder, ec))
                throw VolpeError(errnum::kPathNotFound, "path not found: " + folder.string());
            throw VolpeError(errnum::kPathFileAccess, "cannot write " + tmp.string());
        }
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        ok = std::fflush(out) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;
        if (!ok) {
            fs::remove(tmp, ec);
            throw VolpeError(errnum::kPathFileAccess, "cannot write " + tmp.string());
        }
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw VolpeError(errnum::kPathFileAccess, "cannot replace " + file.string());
    }
}

void write_lines_atomic(const fs::path& file, const std::vector<std::string>& lines) {
    write_bytes_atomic(file, join_crlf(lines));
}

void append_lines(const fs::path& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        throw VolpeError(errnum::kPathFileAccess, "is a folder: " + file.string());
    if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec))
        throw VolpeError(errnum::kPathNotFound, "path not found: " + file.parent_path().string());
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        throw VolpeError(errnum::kPathFileAccess, "cannot append to " + file.string());
    const std::string bytes = join_crlf(lines);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out)
        throw VolpeError(errnum::kPathFileAccess, "cannot append to " + file.string());
}

void touch_file(const fs::path& file) {
    append_lines(file, {});
}

} // namespace volpe
