#include "common/watched_file.h"

#include "common/line_file.h"
#include "common/parallel_blocks.h"

namespace volpe {

namespace {

// The files' size from which they are read and indexed side by side.
constexpr std::uintmax_t kSizeInParallel = 4 << 20;

} // namespace

std::optional<WatchedFile::Reading> WatchedFile::read_if_changed(const FileIdentity& now) const {
    if (!changed(now))
        return std::nullopt;
    Reading r;
    r.identity = now;
    if (now.exists) {
        auto bytes = try_read_bytes(path_);
        if (bytes) {
            r.bytes = std::move(*bytes);
            r.found = true;
        }
    }
    return r;
}

void WatchedFile::take(Reading&& reading) {
    // The file is held as read and its lines are views into it: no copy of each line. The lines are split
    // once the bytes stand where they stay.
    take(reading.identity, std::make_shared<const std::string>(std::move(reading.bytes)), reading.found);
}

void WatchedFile::take(const FileIdentity& identity, std::shared_ptr<const std::string> bytes, bool found) {
    lines_.clear();
    bytes_ = std::move(bytes);
    identity_ = identity;
    found_ = found;
    taken_ = true;
    ++reads_;
}

void WatchedFile::split() {
    lines_ = bytes_ ? split_line_views(*bytes_) : std::vector<std::string_view>{};
}

bool WatchedFile::refresh() {
    auto reading = read_if_changed(file_identity(path_));
    if (!reading)
        return false;
    take(std::move(*reading));
    split();
    return true;
}

void WatchedFile::release() {
    lines_.clear();
    bytes_.reset();
}

void WatchedFile::forget() {
    release();
    taken_ = false;
}

void refresh_together(std::span<const WatchedStore> stores) {
    std::vector<WatchedFile*> files;
    for (const WatchedStore& s : stores)
        files.insert(files.end(), s.files.begin(), s.files.end());
    const std::size_t n = files.size();
    // Only the files that changed are read, side by side when they are large: small files are read and
    // indexed one after the other, and nothing at all is started when no file changed.
    std::vector<FileIdentity> now(n);
    std::uintmax_t size = 0;
    bool to_read = false;
    for (std::size_t k = 0; k < n; ++k) {
        now[k] = file_identity(files[k]->path());
        if (files[k]->changed(now[k])) {
            to_read = true;
            size += now[k].size;
        }
    }
    if (!to_read)
        return;
    const std::size_t per_thread = size >= kSizeInParallel ? 1 : n;
    std::vector<std::optional<WatchedFile::Reading>> read(n);
    for_blocks(
        n,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                read[k] = files[k]->read_if_changed(now[k]);
        },
        per_thread);
    std::vector<char> changed(n, 0);
    for (std::size_t k = 0; k < n; ++k)
        if (read[k]) {
            files[k]->take(std::move(*read[k]));
            changed[k] = 1;
        }
    for_blocks(
        n,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                if (changed[k])
                    files[k]->split();
        },
        per_thread);
    // Each index is made from its own files, all of them at once.
    std::vector<std::function<void()>> indexes;
    std::size_t first = 0;
    for (const WatchedStore& s : stores) {
        bool any = false;
        for (std::size_t k = first; k < first + s.files.size(); ++k)
            any = any || changed[k] != 0;
        first += s.files.size();
        if (any)
            indexes.push_back(s.index);
    }
    run_together(indexes, per_thread);
}

} // namespace volpe
