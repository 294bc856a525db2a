/*
 * Reads file status into FileIdentity, lists a folder's entries, and copies, moves, renames and
 * removes files without replacing what already stands at a name. copy_no_overwrite reads a source
 * from open_regular into a temporary from create_temporary. put_in_place then gives it the first
 * name free_name finds, with a rename that refuses an existing target. move_file first tries a
 * hard link plus removal of the old name, falling back to copy_no_overwrite and unlink.
 * Regular-file checks look at a link itself through symlink_status or lstat.
 */
#include "fs_util.h"

#include "errors.h"
#include "file_descriptor.h"
#include "line_file.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace volpe {

FileIdentity identity_of(const struct ::stat& st) {
    FileIdentity i;
    i.exists = true;
    i.regular = S_ISREG(st.st_mode);
    i.device = static_cast<std::uintmax_t>(st.st_dev);
    i.inode = static_cast<std::uintmax_t>(st.st_ino);
    i.size = static_cast<std::uintmax_t>(st.st_size);
    // Seconds and nanoseconds joined into one count: tv_sec 3 with tv_nsec 250 gives 3000000250.
    i.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    i.changed_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return i;
}

FileIdentity file_identity(const std::filesystem::path& file, bool follow_links) {
    struct ::stat st {};
    const int result = follow_links ? ::stat(file.c_str(), &st) : ::lstat(file.c_str(), &st);
    // Any failed call, whether the file is missing or cannot be looked at, gives the default
    // identity with `exists` false.
    return result == 0 ? identity_of(st) : FileIdentity{};
}

namespace fs = std::filesystem;

bool is_hidden_name(std::string_view file_name) {
    return !file_name.empty() && file_name.front() == '.';
}

namespace {

void sort_by_name(std::vector<fs::path>& files) {
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return less_ci(a.filename().string(), b.filename().string());
    });
}

// The entries of `folder` named like its files (not hidden, ending with `extension` when given), split into
// regular files and everything else; a symbolic link is looked at itself, never followed.
void list_entries(const fs::path& folder, std::string_view extension, std::vector<fs::path>* regular,
                  std::vector<fs::path>* other) {
    std::error_code ec;
    // An error opening the folder or advancing stops the listing with what was gathered; a missing
    // folder yields empty lists.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (is_hidden_name(name) || (!extension.empty() && !ends_with_ci(name, extension)))
            continue;
        std::error_code e2;
        // is_regular_file follows a link, so a link to a regular file passes it and is then sent
        // to `other` by is_symlink; an entry whose status cannot be read lands in `other` too.
        const bool is_regular = it->is_regular_file(e2) && !it->is_symlink(e2);
        auto* into = is_regular ? regular : other;
        if (into)
            into->push_back(it->path());
    }
    if (regular)
        sort_by_name(*regular);
    if (other)
        sort_by_name(*other);
}

} // namespace

std::vector<fs::path> list_files(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    list_entries(folder, extension, &files, nullptr);
    return files;
}

std::vector<fs::path> list_not_regular(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> entries;
    list_entries(folder, extension, nullptr, &entries);
    return entries;
}

bool is_regular_no_link(const fs::path& file) {
    std::error_code ec;
    // A missing path or a status error gives a status that is not regular, so false.
    return fs::is_regular_file(fs::symlink_status(file, ec));
}

bool is_not_regular_entry(const fs::path& entry) {
    std::error_code ec;
    const auto st = fs::symlink_status(entry, ec);
    return fs::exists(st) && !fs::is_regular_file(st);
}

std::string not_regular_message(const fs::path& entry) {
    return " il file " + entry.filename().string() +
           " non \xE8 un file normale (collegamento, cartella o file speciale):\r"
           " non viene elaborato e resta dove si trova";
}

void throw_not_regular(const fs::path& file) {
    throw VolpeError(errnum::kPathFileAccess, "not a regular file: " + file.string(), file.string(),
                     ErrorCause::NotRegularFile);
}

void refuse_not_regular_target(const fs::path& file) {
    if (is_not_regular_entry(file))
        throw_not_regular(file);
}

bool cartella_con_file(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return false;
    for (const auto& entry : it) {
        std::error_code e2;
        if (entry.is_regular_file(e2) && !entry.is_symlink(e2) &&
            !is_hidden_name(entry.path().filename().string()))
            return true;
    }
    return false;
}

fs::path free_name(const fs::path& target) {
    std::error_code ec;
    // Looked at without following links, so a dangling link still occupies its name.
    if (!fs::exists(fs::symlink_status(target, ec)))
        return target;
    const fs::path folder = target.parent_path();
    const std::string stem = target.stem().string();
    const std::string ext = target.extension().string();
    for (int n = 2;; ++n) {
        // With "/in/log.edi" and "/in/log(2).edi" taken, "/in/log(3).edi" is returned; "a.tar.gz"
        // becomes "a.tar(2).gz", and a name without extension just gains "(2)".
        fs::path candidate = folder / (stem + "(" + std::to_string(n) + ")" + ext);
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
}

namespace {

[[noreturn]] void refuse_not_regular(const fs::path& from) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec)))
        throw VolpeError(errnum::kFileNotFound, "file not found: " + from.string());
    throw_not_regular(from);
}

// Gives the complete temporary file `tmp` the first free name from `to` on; a name taken meanwhile is never
// replaced. Returns that name.
fs::path put_in_place(const fs::path& tmp, const fs::path& to) {
    for (int tries = 0;; ++tries) {
        const fs::path target = free_name(to);
        // RENAME_NOREPLACE fails with EEXIST when the name was taken after free_name looked; the
        // loop then asks free_name again.
        if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        int error = errno;
        // These errors mean the flag itself is unsupported, not that the target exists.
        if (error == EINVAL || error == ENOSYS) {
            // A file system without the no-replace rename: a second name (link() refuses an existing
            // target), then the temporary name removed.
            if (::link(tmp.c_str(), target.c_str()) == 0) {
                ::unlink(tmp.c_str());
                return target;
            }
            error = errno;
        }
        // Only EEXIST is retried, until `tries` passes 100; any other error, including one from
        // link(), becomes VolpeError.
        if (error != EEXIST || tries > 100)
            throw VolpeError(errnum::kPathFileAccess,
                             "cannot rename " + tmp.string() + " to " + target.string(), target.string(),
                             cause_of_errno(error));
    }
}

} // namespace

fs::path copy_no_overwrite(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    struct stat st {};
    // open_regular returns an invalid descriptor for a missing or non-regular source (other open
    // failures throw), and both go to refuse_not_regular.
    FileDescriptor in = open_regular(from, st);
    if (!in.valid())
        refuse_not_regular(from);
    if (!fs::is_directory(to.parent_path(), ec))
        throw_missing_folder(to.parent_path());
    // The copy is written whole under a temporary name and only then given its name: a copy that fails
    // half-way leaves nothing under the target's name.
    fs::path tmp;
    FileDescriptor out = create_temporary(to, tmp);
    // Every failure after the temporary exists ends here: close it, remove it, throw with the
    // cause from `error`, `otherwise` as the alternative.
    auto fail = [&](const std::string& what, const fs::path& file, int error, ErrorCause otherwise) {
        out.close();
        fs::remove(tmp, ec);
        throw VolpeError(errnum::kPathFileAccess, what, file.string(), cause_of_errno(error, otherwise));
    };
    std::string block(1 << 16, '\0');
    for (;;) {
        const long long n = in.read_full(block.data(), block.size());
        if (n < 0) {
            const int error = errno;
            fail("cannot read " + from.string(), from, error, ErrorCause::Unreadable);
        }
        if (n == 0)
            break;
        if (!out.write_all(std::string_view(block.data(), static_cast<std::size_t>(n)))) {
            const int error = errno;
            fail("cannot copy " + from.string() + " to " + to.string(), to, error, ErrorCause::None);
        }
        // A short read ends the loop: a 100000-byte source is read as 65536 then 34464 bytes, with
        // no third read.
        if (static_cast<std::size_t>(n) < block.size())
            break;
    }
    if (!out.close()) {
        const int error = errno;
        fail("cannot copy " + from.string() + " to " + to.string(), to, error, ErrorCause::None);
    }
    try {
        return put_in_place(tmp, to);
    } catch (...) {
        fs::remove(tmp, ec);
        throw;
    }
}

fs::path move_file(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // Only a regular file is moved: a link (which would arrive as a link to somewhere else, or dangling), a
    // folder or a pipe stays where it is.
    if (!is_regular_no_link(from))
        refuse_not_regular(from);
    if (fs::is_directory(to.parent_path(), ec)) {
        // On one file system a second name for the same file, then the old name removed: nothing is copied,
        // and link() refuses a target that already exists, so nothing is overwritten.
        const fs::path target = free_name(to);
        // link() fails across file systems, where hard links are unsupported, or when the name was
        // taken meanwhile; every failure falls through to the copy.
        if (::link(from.c_str(), target.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0)
                return target;
            // The old name could not go: the new one is removed so the file keeps only its
            // original name.
            const int error = errno;
            ::unlink(target.c_str());
            throw VolpeError(errnum::kPathFileAccess, "cannot remove " + from.string(), from.string(),
                             cause_of_errno(error));
        }
    }
    // Another file system (or no hard links there): copy, then delete the original.
    const fs::path target = copy_no_overwrite(from, to);
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        // The original could not be deleted: the copy is removed so the file exists once, at its
        // old name.
        fs::remove(target, ec);
        throw VolpeError(errnum::kPathFileAccess, "cannot remove " + from.string(), from.string(),
                         cause_of_errno(error));
    }
    return target;
}

void rename_file(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!is_regular_no_link(from))
        refuse_not_regular(from);
    if (fs::exists(fs::symlink_status(to, ec)))
        throw VolpeError(errnum::kPathFileAccess, "target exists: " + to.string(), to.string(),
                         system_cause(EEXIST));
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        int error = errno;
        // Any error but EINVAL or ENOSYS refuses; for those two the plain rename() is tried, and
        // only its failure refuses, its errno taken next.
        const bool refused = (error != EINVAL && error != ENOSYS) || ::rename(from.c_str(), to.c_str()) != 0;
        if (refused && (error == EINVAL || error == ENOSYS))
            error = errno; // the plain rename's own failure
        if (refused)
            throw VolpeError(errnum::kPathFileAccess, "cannot rename " + from.string(), from.string(),
                             cause_of_errno(error));
    }
}

bool remove_file(const fs::path& file) {
    std::error_code ec;
    // A folder is never removed; a link is removed itself, not what it points to.
    if (fs::is_directory(fs::symlink_status(file, ec)))
        return false;
    fs::remove(file, ec);
    // Errors from remove are ignored: a name with nothing left there, including one already
    // missing, gives true.
    return !fs::exists(fs::symlink_status(file, ec));
}

namespace {

fs::path resolved(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(folder, ec);
    // weakly_canonical resolves the existing part; on error the path is only tidied lexically,
    // "a/./b/../c" becoming "a/c".
    return ec ? folder.lexically_normal() : p;
}

} // namespace

bool same_folder(const fs::path& a, const fs::path& b) {
    return a == b || resolved(a) == resolved(b);
}

bool is_bare_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // "log.edi" and "..." pass; "in/log.edi", "in\log.edi" and a name holding a NUL byte fail.
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace volpe
