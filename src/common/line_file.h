#pragma once
// Reading and writing the program's text files.
//
// Files are bytes (Windows-1252). Reading treats CRLF, LF and a lone CR as line ends; a final line without a
// line end is a line; a line end at the end of the file adds no empty line. Writing ends every line with
// CRLF. A rewrite goes through a temporary file in the target's folder that is written, synced and renamed
// over the target, its folder synced then (file_operations.h), so the old content stays whole until the new
// one is complete and on the disk: a program that fails mid-write, or a power cut, leaves the old file or the
// new one, never a cut one. Failures throw VolpeError with the classic number (53 file not found, 75 access
// error, 76 path not found).

#include "file_descriptor.h"
#include "fs_util.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

std::vector<std::string> split_lines(std::string_view bytes);
// The same lines as views into `bytes` (which must outlive them), for reading a whole file without a copy of
// every line.
std::vector<std::string_view> split_line_views(std::string_view bytes);
// The first line of `bytes` (not empty), which then holds the bytes after the line's end (CR LF being one
// end): taken one after the other, the lines `split_line_views` gives.
std::string_view take_line(std::string_view& bytes);
// The UTF-8 byte-order mark some programs write at the start of a text file: a mark of the encoding, not part
// of the text. A log's first line is read after it.
inline constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
// `bytes` without a leading UTF-8 byte-order mark.
std::string_view without_bom(std::string_view bytes);
// The number of lines in `bytes`, a line break being CR LF, LF or a lone CR; a last line without a break
// counts too.
std::size_t count_lines(std::string_view bytes);
std::string join_crlf(const std::vector<std::string>& lines);

// The whole file as bytes; nullopt when it does not exist or is not a regular file (a symbolic link is not
// followed, and counts as no regular file).
std::optional<std::string> try_read_bytes(const std::filesystem::path& file);
std::string read_bytes(const std::filesystem::path& file);
// The same bytes read straight into `buffer`, a buffer used again from file to file (it grows for a larger
// file and never shrinks, so reading many files allocates only for the largest): a view of the file's bytes
// in it, good until the buffer is used again; nullopt as try_read_bytes. With `identita`, the file's
// identity as it was opened, before it was read (none for a file not read).
std::optional<std::string_view> try_read_bytes_into(const std::filesystem::path& file, std::string& buffer,
                                                    FileIdentity* identita = nullptr);

// A file's lines a piece at a time, for a reader that walks them once from the first to the last and keeps
// none: the lines `split_line_views` gives for the whole file, held a piece of about `piece` bytes at a time
// in one buffer that is used again, so that a large file costs no more memory than a piece.
class LinesInPieces {
public:
    // Opens the file as `open_regular` does: not `found()` when it does not exist or is not a regular file.
    explicit LinesInPieces(std::filesystem::path file, std::size_t piece = std::size_t{1} << 20);
    bool found() const { return fd_.valid(); }
    // The next piece's lines into `lines` (views into the reader's buffer, good until the next call); false,
    // with `lines` empty, once every line has been given. Throws VolpeError 75 when the file cannot be read.
    bool next(std::vector<std::string_view>& lines);
    // The next piece as bytes, not cut into lines: whole lines, the last one with its line end unless it is
    // the file's last (a view into the reader's buffer, good until the next call); false, with `bytes` empty,
    // once every byte has been given. `split_line_views` of the pieces gives the lines `next` gives.
    bool next_bytes(std::string_view& bytes);
    // Where in the file `line`, a line of the last piece given, begins.
    std::uintmax_t place(std::string_view line) const {
        return dropped_ + static_cast<std::uintmax_t>(line.data() - buffer_.data());
    }
    // The file's `count` bytes from `offset` on, appended to `into`, from the file this reader opened and
    // without moving its place (several threads may read at once). False when the file holds fewer; throws
    // VolpeError 75 when it cannot be read.
    bool read_at(std::uintmax_t offset, std::size_t count, std::string& into) const;

private:
    std::filesystem::path file_;
    FileDescriptor fd_;
    std::size_t piece_;
    std::string buffer_;         // sized once for a piece (and a line longer than one), never cleared
    std::size_t held_ = 0;       // the bytes of `buffer_` read and not yet dropped
    std::size_t given_ = 0;      // the bytes at the start of `buffer_` whose lines were given
    std::uintmax_t dropped_ = 0; // the bytes of the file before `buffer_`'s first
    bool at_end_ = false;        // the file has no more bytes to read
};

// Whether two files hold the same bytes, read a piece at a time side by side; false when either is missing,
// is not a regular file or cannot be read.
bool same_bytes(const std::filesystem::path& a, const std::filesystem::path& b);

std::optional<std::vector<std::string>> try_read_lines(const std::filesystem::path& file);
std::vector<std::string> read_lines(const std::filesystem::path& file);

// Only the start of a file, for a reader that needs no more: its first `count` bytes (fewer when the file is
// shorter; fails as read_bytes), or its first `count` lines as try_read_lines would give them (fewer when
// the file holds fewer; nullopt when it does not exist or is not a regular file).
std::string read_first_bytes(const std::filesystem::path& file, std::size_t count);
std::optional<std::vector<std::string>> try_read_first_lines(const std::filesystem::path& file,
                                                             std::size_t count);

// The file opened for reading, with its status in `st`; an invalid descriptor when it does not exist or is
// not a regular file (a link is not followed, and a pipe is never read: it is opened without blocking and
// found no regular file). Throws VolpeError 75 (cause: unreadable, or what the operating system says) when a
// regular file cannot be opened or its status read.
FileDescriptor open_regular(const std::filesystem::path& file, struct stat& st);

// The first name tried for the temporary file of an atomic replacement of `file`: a hidden name beside it.
std::filesystem::path temporary_name(const std::filesystem::path& file);

// A new temporary file in `target`'s folder, opened for writing: ".<name>.volpe-tmp", or the same name with a
// number when that one is taken. It is created new (O_CREAT | O_EXCL | O_NOFOLLOW), so a file or link already
// standing at that name is never written through. Its path is put in `tmp`. Throws VolpeError 76 when the
// folder is missing, 75 when the file cannot be made.
FileDescriptor create_temporary(const std::filesystem::path& target, std::filesystem::path& tmp);
// True when `name` is a name of a temporary file the program makes (`temporary_name`, or one of the numbered
// names `create_temporary` tries after it): ".", a name, ".volpe-tmp" and at most a number from 2 to 1000.
bool is_temporary_name(std::string_view name);

// Throws the error of a folder that is not there to write into: VolpeError 76 naming the folder, with the
// cause of a missing file or folder (ENOENT), or of a path that is not a folder (ENOTDIR) when something
// else stands at its name.
[[noreturn]] void throw_missing_folder(const std::filesystem::path& folder);

// Atomic and durable replacement (a new temporary file, written and synced, renamed over the target, the
// folder synced). Something other than a regular file at the target's name (a link, a folder, a pipe) is
// refused and left as it is (`refuse_not_regular_target`, fs_util.h). The folder must exist.
void write_bytes_atomic(const std::filesystem::path& file, std::string_view bytes);
void write_lines_atomic(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Appends lines (CRLF each), creating the file when missing. Only a regular file is appended to: a link, a
// folder or a pipe at that name is refused (VolpeError 75, cause NonFileNormale). A failed append (VolpeError
// 75 with the cause) leaves the file as it was: cut back to its old size, or removed when the append created
// it.
void append_lines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Creates an empty file when missing (opening for append and closing).
void touch_file(const std::filesystem::path& file);

} // namespace volpe
