#pragma once
// A file held in memory as it was last read, read again only when it changed: when its status
// (`FileIdentity`: existence, kind, device and inode, size, modification and change times) differs from the
// one it was read at. The holder of a store keeps one per file it reads and refreshes it before each use, so
// using the store again and again costs one look at each file's status while nothing changes.
//
// A file that does not exist counts as empty; one that exists but is no regular file (a folder, a link to
// nothing) counts as empty and not found. A file that exists but cannot be read throws VolpeError 75 and
// leaves what was held as it was.
//
// The files of several stores are refreshed together by `refresh_together`: read side by side when large,
// each store whose files changed then making its index, all of them at once.

#include "common/fs_util.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

class WatchedFile {
public:
    WatchedFile() = default;
    explicit WatchedFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Where the file is read. A holder that finds its file's name whatever its case sets the name found
    // before each refresh: another file there has another status, and is read.
    const std::filesystem::path& path() const { return path_; }
    void set_path(std::filesystem::path path) { path_ = std::move(path); }

    // The file as read: the status taken before the read (a change made while reading shows at the next
    // look), its bytes, and whether a regular file was found and read.
    struct Reading {
        FileIdentity identity;
        std::string bytes;
        bool found = false;
    };
    // The file changed since it was last taken (`now`: its status, just taken); true before the first take.
    bool changed(const FileIdentity& now) const { return !taken_ || !(now == identity_); }
    // The file as it now stands, or nothing when it did not change. Changes nothing held; throws VolpeError
    // 75 for a file that exists but cannot be read.
    std::optional<Reading> read_if_changed(const FileIdentity& now) const;
    // Holds a reading's bytes; its lines are left to `split`.
    void take(Reading&& reading);
    // Holds content read elsewhere: bytes shared with another holder of the same file, or none at all when
    // the holder reads and keeps what it needs itself.
    void take(const FileIdentity& identity, std::shared_ptr<const std::string> bytes, bool found);
    // Splits the bytes held into lines (views into them).
    void split();
    // Reads the file again and splits it when it changed; true when it did.
    bool refresh();
    // Lets go of the bytes and lines (the holder keeps what it needs); the status stays, so the file is not
    // read again until it changes.
    void release();
    // Forgets what was held and the status: the next refresh reads the file whatever its status.
    void forget();

    // The status at the last take.
    const FileIdentity& identity() const { return identity_; }
    // The file existed at the last take.
    bool exists() const { return identity_.exists; }
    // The last take found a regular file and read it.
    bool found() const { return found_; }
    const std::shared_ptr<const std::string>& bytes() const { return bytes_; }
    // The lines of the bytes held, in file order, once split.
    const std::vector<std::string_view>& lines() const { return lines_; }
    // How many times the file was taken: what a test, or an index built on it, watches.
    int reads() const { return reads_; }

private:
    std::filesystem::path path_;
    FileIdentity identity_;
    bool taken_ = false;
    bool found_ = false;
    std::shared_ptr<const std::string> bytes_; // shared with whoever indexes the same bytes
    std::vector<std::string_view> lines_;
    int reads_ = 0;
};

// One store's files and the index it makes from them once any of them changed.
struct WatchedStore {
    std::vector<WatchedFile*> files;
    std::function<void()> index;
};

// Brings the files of `stores` up to date: only the files that changed are read, side by side when together
// they are large (4 MB or more), one after the other otherwise; only when every read succeeded is any of them
// taken, so a failed read (VolpeError 75) leaves every store as it was. Then every store one of whose files
// changed makes its index, side by side with the others when the reads were. When nothing changed, nothing
// is started.
void refresh_together(std::span<const WatchedStore> stores);

} // namespace volpe
