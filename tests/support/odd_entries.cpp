/*
 * Plants entries that are not regular files and checks afterwards that they are still there. plant
 * creates each kind with the filesystem library, or with mkfifo for a FIFO. still_there inspects
 * the entry without following links, so a link counts only while it is still a link.
 */
#include "support/odd_entries.h"

#include <stdexcept>
#include <sys/stat.h>

namespace volpe::test {

namespace fs = std::filesystem;

std::vector<OddEntry> all_odd_entries() {
    // Each kind appears once, in a fixed order, for tests that loop over every kind.
    return {OddEntry::RelativeLink, OddEntry::AbsoluteLink, OddEntry::Fifo, OddEntry::Folder};
}

std::string name_of(OddEntry kind) {
    switch (kind) {
    case OddEntry::RelativeLink:
        return "RelativeLink";
    case OddEntry::AbsoluteLink:
        return "AbsoluteLink";
    case OddEntry::Fifo:
        return "Fifo";
    case OddEntry::Folder:
        return "Folder";
    }
    // Reached only for a value outside the enum.
    return "?";
}

void plant(OddEntry kind, const fs::path& where, const fs::path& outside) {
    switch (kind) {
    case OddEntry::RelativeLink:
        // A relative link resolves from the folder that holds it, so the target is made relative
        // to `where`'s parent.
        fs::create_symlink(fs::relative(outside, where.parent_path()), where);
        return;
    case OddEntry::AbsoluteLink:
        fs::create_symlink(fs::absolute(outside), where);
        return;
    case OddEntry::Fifo:
        // mkfifo does not throw as the filesystem calls do, so a failure is turned into an
        // exception here.
        if (::mkfifo(where.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo failed: " + where.string());
        return;
    case OddEntry::Folder:
        fs::create_directory(where);
        return;
    }
}

bool still_there(OddEntry kind, const fs::path& where) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target was replaced still counts as a
    // link. On an error, `ec` is set and every kind reports false.
    const auto st = fs::symlink_status(where, ec);
    switch (kind) {
    case OddEntry::RelativeLink:
    case OddEntry::AbsoluteLink:
        return fs::is_symlink(st);
    case OddEntry::Fifo:
        return fs::is_fifo(st);
    case OddEntry::Folder:
        return fs::is_directory(st);
    }
    return false;
}

} // namespace volpe::test
