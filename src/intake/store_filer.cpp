/*
 * Writes a batch of file changes as one unit. Callers register targets with append, append_text,
 * append_with_header and write_whole. apply then validates every target, or opens the append
 * targets when append_bytes itself is the appender. Next it records whether each target existed
 * and its size or old content, and hands these records to before_writing. Only after that does it
 * write the targets in order of first registration. A failed write undoes the targets already
 * written, newest first, and rollback undoes a completed apply the same way.
 */
#include "store_filer.h"

#include "common/line_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

// Appends bytes, creating the file when missing. With O_NONBLOCK, opening a FIFO that has no
// reader fails with ENXIO instead of blocking; that case is reported like a directory, as not a
// normal file.
void append_bytes(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec))
        cartella_mancante(file.parent_path());
    FileDescriptor out = FileDescriptor::open(file, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0666);
    if (!out.valid()) {
        const int error = errno;
        throw VolpeError(errnum::kPathFileAccess, "cannot append to " + file.string(), file.string(),
                         error == EISDIR || error == ENXIO ? CausaErrore::NonFileNormale
                                                           : causa_di_errno(error));
    }
    if (!out.is_regular())
        throw VolpeError(errnum::kPathFileAccess, "not a file: " + file.string(), file.string(),
                         CausaErrore::NonFileNormale);
    // A close failure counts only when the write succeeded, so the errno of the first failure is
    // the one reported.
    bool ok = out.write_all(bytes);
    int error = ok ? 0 : errno;
    if (!out.close() && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        throw VolpeError(errnum::kPathFileAccess, "cannot append to " + file.string(), file.string(),
                         causa_di_errno(error));
}

namespace {

using AppendFunction = void (*)(const fs::path&, std::string_view);

// True only when the callable holds exactly the function pointer append_bytes. A lambda or any
// other callable, even one that calls append_bytes, makes apply go through appender_ instead of
// its own descriptors.
bool is_real_appender(const StoreTransaction::Appender& appender) {
    const auto* f = appender.target<AppendFunction>();
    return f && *f == &append_bytes;
}

} // namespace

StoreTransaction::StoreTransaction() : appender_(append_bytes), own_appends_(true) {}

StoreTransaction::StoreTransaction(Appender appender)
    : appender_(std::move(appender)), own_appends_(is_real_appender(appender_)) {}

// Closes any descriptor still open, for example when apply stopped before the writes.
StoreTransaction::~StoreTransaction() {
    close_targets();
}

void StoreTransaction::close_targets() {
    for (auto& t : targets_)
        t.fd.close();
}

namespace {

[[noreturn]] void not_a_file(const fs::path& file) {
    throw StoreFilingError(errnum::kPathFileAccess, file, "not a file: " + file.string(), true,
                           CausaErrore::NonFileNormale);
}

} // namespace

// Runs before anything is written. Each folder is tested once. Whole-file targets are only
// checked, while append targets are opened now and keep their descriptor until their write.
void StoreTransaction::open_targets() {
    std::vector<fs::path> folders_seen; // folders already found to exist
    try {
        for (auto& t : targets_) {
            const fs::path folder = t.file.parent_path();
            if (std::find(folders_seen.begin(), folders_seen.end(), folder) == folders_seen.end()) {
                std::error_code ec;
                if (!fs::is_directory(folder, ec))
                    throw StoreFilingError(errnum::kPathNotFound, t.file,
                                           "path not found: " + folder.string(), true);
                folders_seen.push_back(folder);
            }
            if (t.kind != Kind::Append) {
                check_file(t);
                continue;
            }
            // Opening for appending leaves the content as it is; O_NONBLOCK keeps a pipe from holding us up
            // (it changes nothing for an ordinary file), and a link is not followed.
            t.fd = FileDescriptor::open(t.file, O_WRONLY | O_APPEND | O_NONBLOCK);
            if (t.fd.valid()) {
                struct stat st {};
                if (!t.fd.stat(st) || !S_ISREG(st.st_mode))
                    not_a_file(t.file);
                // The size to cut back to. Restoring goes backwards through the targets, so even a file named
                // twice (two names of one file) comes back to its size before the first write.
                t.existed = true;
                t.size = static_cast<std::uintmax_t>(st.st_size);
                continue;
            }
            // The open failed. Anything other than a missing file with nothing at the path is an
            // error, and an existing entry that is not a regular file is reported as not a file.
            const int error = errno;
            std::error_code ec;
            const auto st = fs::symlink_status(t.file, ec);
            if (error != ENOENT || fs::exists(st)) {
                if (fs::exists(st) && !fs::is_regular_file(st))
                    not_a_file(t.file);
                throw StoreFilingError(errnum::kPathFileAccess, t.file, "cannot write " + t.file.string(),
                                       true, causa_di_errno(error));
            }
            // A missing file is left for write_through_descriptor to create; here the folder must
            // allow creating it.
            if (::access(folder.c_str(), W_OK | X_OK) != 0) {
                const CausaErrore causa = causa_di_errno(errno);
                throw StoreFilingError(errnum::kPathFileAccess, t.file, "cannot create " + t.file.string(),
                                       true, causa);
            }
        }
    } catch (...) {
        // Descriptors already opened for earlier targets are closed before the error goes on.
        close_targets();
        throw;
    }
}

// Writes one own-append target through its descriptor, then closes the descriptor.
void StoreTransaction::write_through_descriptor(Target& t) {
    if (!t.fd.valid()) {
        // Missing at the check: created now (or found created meanwhile by someone else).
        t.fd = FileDescriptor::open(t.file, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
        // Recorded as new, so that restoring removes the file.
        t.existed = false;
        t.size = 0;
        // If someone else created the file between the check and the write, the code appends to it
        // instead, and its current size becomes the size to restore.
        if (!t.fd.valid() && errno == EEXIST) {
            t.fd = FileDescriptor::open(t.file, O_WRONLY | O_APPEND | O_NONBLOCK);
            struct stat st {};
            if (t.fd.valid() && (!t.fd.stat(st) || !S_ISREG(st.st_mode)))
                not_a_file(t.file);
            t.existed = true;
            t.size = static_cast<std::uintmax_t>(st.st_size);
        }
        if (!t.fd.valid()) {
            const CausaErrore causa = causa_di_errno(errno);
            throw VolpeError(errnum::kPathFileAccess, "cannot append to " + t.file.string(), t.file.string(),
                             causa);
        }
    }
    // Marked before writing, so a partly written target is restored too.
    t.touched = true;
    std::string bytes;
    // The header goes only into a file that did not exist before this write.
    if (!t.existed && t.has_header)
        bytes = t.header + "\r\n";
    bytes += join_crlf(t.lines);
    bool ok = t.fd.write_all(bytes);
    int error = ok ? 0 : errno;
    if (!t.fd.close() && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        throw VolpeError(errnum::kPathFileAccess, "cannot append to " + t.file.string(), t.file.string(),
                         causa_di_errno(error));
}

// Returns the one target of a path, adding it at the end on first use. Paths are compared as
// given, so two spellings of one file are two targets. The returned reference points into targets_
// and is used by the callers here before any other target is added.
StoreTransaction::Target& StoreTransaction::target(const fs::path& file, Kind kind) {
    if (applied_)
        throw std::logic_error("store transaction already applied");
    for (auto& t : targets_) {
        if (t.file == file) {
            if (t.kind != kind)
                throw std::logic_error("one file written two ways: " + file.string());
            return t;
        }
    }
    Target t;
    t.file = file;
    t.kind = kind;
    targets_.push_back(std::move(t));
    return targets_.back();
}

// Lines from repeated calls accumulate in call order.
void StoreTransaction::append(const fs::path& file, std::vector<std::string> lines) {
    auto& t = target(file, Kind::Append);
    t.lines.insert(t.lines.end(), std::make_move_iterator(lines.begin()),
                   std::make_move_iterator(lines.end()));
}

void StoreTransaction::append_text(const fs::path& file, std::string righe) {
    // Only empty text, or text ending in CRLF, is accepted: "a\r\nb\r\n" is stored as the single
    // line "a\r\nb".
    if (!righe.empty() && (righe.size() < 2 || righe.compare(righe.size() - 2, 2, "\r\n") != 0))
        throw std::invalid_argument("append_text: the text must end with CRLF");
    auto& t = target(file, Kind::Append);
    // Empty text still registers the target, so apply checks the file and creates it when missing.
    if (righe.empty())
        return;
    righe.resize(righe.size() - 2); // kept as one line: the CRLF that ends every line is written back
    t.lines.push_back(std::move(righe));
}

void StoreTransaction::append_with_header(const fs::path& file, std::string header,
                                          std::vector<std::string> lines) {
    auto& t = target(file, Kind::Append);
    // The first header given for a file is kept; later headers are ignored, but their lines are
    // still added.
    if (!t.has_header) {
        t.header = std::move(header);
        t.has_header = true;
    }
    t.lines.insert(t.lines.end(), std::make_move_iterator(lines.begin()),
                   std::make_move_iterator(lines.end()));
}

void StoreTransaction::write_whole(const fs::path& file, std::vector<std::string> lines) {
    // The last call for a file decides its whole content.
    auto& t = target(file, Kind::Whole);
    t.lines = std::move(lines);
}

// In order of first registration.
std::vector<fs::path> StoreTransaction::targets() const {
    std::vector<fs::path> out;
    for (const auto& t : targets_)
        out.push_back(t.file);
    return out;
}

void StoreTransaction::check_target(const Target& t) const {
    std::error_code ec;
    const fs::path folder = t.file.parent_path();
    if (!fs::is_directory(folder, ec))
        throw StoreFilingError(errnum::kPathNotFound, t.file, "path not found: " + folder.string(), true);
    check_file(t);
}

// Validates one target without changing it. An existing entry must be a regular file that can be
// opened for appending; a missing one needs a folder that allows writing and searching.
void StoreTransaction::check_file(const Target& t) const {
    std::error_code ec;
    const fs::path folder = t.file.parent_path();
    const auto st = fs::symlink_status(t.file, ec);
    if (fs::exists(st)) {
        if (!fs::is_regular_file(st))
            not_a_file(t.file);
        // Opening for appending and closing again leaves the content as it is.
        const FileDescriptor probe = FileDescriptor::open(t.file, O_WRONLY | O_APPEND | O_NONBLOCK);
        if (!probe.valid()) {
            const CausaErrore causa = causa_di_errno(errno);
            throw StoreFilingError(errnum::kPathFileAccess, t.file, "cannot write " + t.file.string(), true,
                                   causa);
        }
    } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        const CausaErrore causa = causa_di_errno(errno);
        throw StoreFilingError(errnum::kPathFileAccess, t.file, "cannot create " + t.file.string(), true,
                               causa);
    }
}

void StoreTransaction::check() const {
    for (const auto& t : targets_)
        check_target(t);
}

// Fills in existed, size and, for an existing whole-file target, old_content; restore and
// before_writing use these.
void StoreTransaction::record_targets() {
    for (auto& t : targets_) {
        if (own_appends_ && t.kind == Kind::Append) {
            // Recorded by the opening: a target without a descriptor did not exist.
            t.existed = t.fd.valid();
            if (!t.existed)
                t.size = 0;
            continue;
        }
        // Other targets are measured now with ::stat, which follows links.
        struct stat st {};
        t.existed = ::stat(t.file.c_str(), &st) == 0;
        t.size = t.existed ? static_cast<std::uintmax_t>(st.st_size) : 0;
        if (t.kind == Kind::Whole && t.existed)
            t.old_content = read_bytes(t.file);
    }
}

// The order is: validate every target, record their state, call before_writing, then write.
// Nothing is written before before_writing has returned, and a second apply throws.
void StoreTransaction::apply(const BeforeWriting& before_writing) {
    if (applied_)
        throw std::logic_error("store transaction already applied");
    if (own_appends_)
        open_targets();
    else
        check();
    try {
        record_targets();
        if (before_writing) {
            std::vector<Recorded> records;
            records.reserve(targets_.size());
            for (const auto& t : targets_)
                records.push_back({t.file, t.kind == Kind::Whole, t.existed, t.size,
                                   t.kind == Kind::Whole && t.existed ? &t.old_content : nullptr});
            before_writing(records);
        }
    } catch (const StoreFilingError&) {
        close_targets();
        throw;
    } catch (const std::exception& e) {
        // Nothing has been written yet. A failure on a file of its own (the journal) names that file and its
        // cause.
        close_targets();
        // Other errors become a StoreFilingError naming the VolpeError's own file when there is
        // one, otherwise the first target, or an empty path when there are no targets.
        const auto* v = dynamic_cast<const VolpeError*>(&e);
        const fs::path file = v && !v->file().empty() ? fs::path(v->file())
                              : targets_.empty()      ? fs::path()
                                                      : targets_.front().file;
        throw StoreFilingError(error_number_of(e), file, e.what(), true,
                               v ? v->causa() : CausaErrore::Nessuna);
    }
    // Targets are written in registration order; write_hook_, when set, runs before each one.
    for (auto& t : targets_) {
        try {
            if (write_hook_)
                write_hook_(t.file);
            if (own_appends_ && t.kind == Kind::Append) {
                write_through_descriptor(t);
                continue;
            }
            // Marked before the write, so a failure inside appender_ or write_lines_atomic still
            // restores this target.
            t.touched = true;
            if (t.kind == Kind::Append) {
                std::string bytes;
                if (!t.existed && t.has_header)
                    bytes = t.header + "\r\n";
                bytes += join_crlf(t.lines);
                appender_(t.file, bytes);
            } else {
                write_lines_atomic(t.file, t.lines);
            }
        } catch (const std::exception& e) {
            // Restores every touched target, newest first. The error lists the files that could
            // not be restored, and its flag is true only when none are left.
            close_targets();
            const int number = error_number_of(e);
            const auto* cause = dynamic_cast<const VolpeError*>(&e);
            const auto left = restore();
            std::string what = "cannot write " + t.file.string() + ": " + e.what();
            for (const auto& p : left)
                what += "; not restored: " + p.string();
            throw StoreFilingError(number, t.file, what, left.empty(),
                                   cause ? cause->causa() : CausaErrore::Nessuna);
        }
    }
    // Set only after every write succeeded, so rollback does nothing after a failed apply.
    applied_ = true;
}

namespace {

// A file that is already gone counts as removed.
bool togli(const fs::path& file) {
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

} // namespace

// Undoes an append. A file that did not exist is removed; otherwise it must still be a regular
// file, and it is cut back to the recorded size. A file smaller than recorded gives false. For
// example, a file recorded at 120 bytes that now has 180 is truncated to 120.
bool ripristina_aggiunta(const fs::path& file, bool esisteva, std::uintmax_t size) {
    if (!esisteva)
        return togli(file);
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (static_cast<std::uintmax_t>(st.st_size) == size)
        return true;
    if (static_cast<std::uintmax_t>(st.st_size) < size)
        return false;
    return ::truncate(file.c_str(), static_cast<off_t>(size)) == 0;
}

bool ripristina_intero(const fs::path& file, bool esisteva, const std::string& contenuto) {
    // A leftover temporary of an atomic write is removed first, and whether that succeeded is part
    // of the result.
    bool ok = togli(temporary_name(file));
    if (!esisteva)
        return togli(file) && ok;
    try {
        // The old content is written back only when the file is unreadable or differs from it.
        const auto ora = try_read_bytes(file);
        if (!ora || *ora != contenuto)
            write_bytes_atomic(file, contenuto);
    } catch (const std::exception&) {
        return false;
    }
    return ok;
}

// Works newest target first and only on touched targets. Each is then marked untouched, so a later
// restore skips it. Returns the files that could not be restored.
std::vector<fs::path> StoreTransaction::restore() {
    std::vector<fs::path> left;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        auto& t = *it;
        if (!t.touched)
            continue;
        const bool ok = t.kind == Kind::Append ? ripristina_aggiunta(t.file, t.existed, t.size)
                                               : ripristina_intero(t.file, t.existed, t.old_content);
        if (!ok)
            left.push_back(t.file);
        t.touched = false;
    }
    return left;
}

void StoreTransaction::rollback() {
    if (!applied_)
        return;
    // The completed apply wrote every target, so all of them are restored.
    for (auto& t : targets_)
        t.touched = true;
    const auto left = restore();
    // Cleared even when some files are left, so a second rollback does nothing.
    applied_ = false;
    if (!left.empty()) {
        std::string what = "files not restored:";
        for (const auto& p : left)
            what += " " + p.string();
        throw StoreFilingError(errnum::kPathFileAccess, left.front(), what, false);
    }
}

} // namespace volpe
