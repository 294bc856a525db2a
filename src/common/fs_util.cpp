#include "fs_util.h"

#include "errors.h"
#include "text.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>

namespace volpe {

namespace fs = std::filesystem;

bool is_hidden_name(std::string_view file_name) {
    return !file_name.empty() && file_name.front() == '.';
}

std::vector<fs::path> list_files(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return files;
    for (const auto& entry : it) {
        std::error_code e2;
        if (!entry.is_regular_file(e2))
            continue;
        const std::string name = entry.path().filename().string();
        if (is_hidden_name(name))
            continue;
        if (!ends_with_ci(name, extension))
            continue;
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return less_ci(a.filename().string(), b.filename().string());
    });
    return files;
}

bool cartella_con_file(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return false;
    for (const auto& entry : it) {
        std::error_code e2;
        if (entry.is_regular_file(e2) && !is_hidden_name(entry.path().filename().string()))
            return true;
    }
    return false;
}

fs::path free_name(const fs::path& target) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(target, ec)))
        return target;
    const fs::path folder = target.parent_path();
    const std::string stem = target.stem().string();
    const std::string ext = target.extension().string();
    for (int n = 2;; ++n) {
        fs::path candidate = folder / (stem + "(" + std::to_string(n) + ")" + ext);
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
}

fs::path copy_no_overwrite(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        throw VolpeError(errnum::kFileNotFound, "file not found: " + from.string());
    if (!fs::is_directory(to.parent_path(), ec))
        throw VolpeError(errnum::kPathNotFound, "path not found: " + to.parent_path().string());
    const fs::path target = free_name(to);
    if (!fs::copy_file(from, target, fs::copy_options::none, ec) || ec)
        throw VolpeError(errnum::kPathFileAccess, "cannot copy " + from.string() + " to " + target.string());
    return target;
}

fs::path move_file(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::is_regular_file(from, ec) && fs::is_directory(to.parent_path(), ec)) {
        // On one file system a second name for the same file, then the old name removed: nothing is copied,
        // and link() refuses a target that already exists, so nothing is overwritten.
        const fs::path target = free_name(to);
        if (::link(from.c_str(), target.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0)
                return target;
            ::unlink(target.c_str());
            throw VolpeError(errnum::kPathFileAccess, "cannot remove " + from.string());
        }
    }
    // Another file system (or no hard links there): copy, then delete the original.
    const fs::path target = copy_no_overwrite(from, to);
    if (!fs::remove(from, ec) || ec) {
        fs::remove(target, ec);
        throw VolpeError(errnum::kPathFileAccess, "cannot remove " + from.string());
    }
    return target;
}

void rename_file(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec))
        throw VolpeError(errnum::kFileNotFound, "file not found: " + from.string());
    if (fs::exists(fs::symlink_status(to, ec)))
        throw VolpeError(errnum::kPathFileAccess, "target exists: " + to.string());
    fs::rename(from, to, ec);
    if (ec)
        throw VolpeError(errnum::kPathFileAccess, "cannot rename " + from.string());
}

bool remove_file(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return false;
    fs::remove(file, ec);
    return !fs::exists(fs::symlink_status(file, ec));
}

namespace {

fs::path resolved(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(folder, ec);
    return ec ? folder.lexically_normal() : p;
}

} // namespace

bool same_folder(const fs::path& a, const fs::path& b) {
    return a == b || resolved(a) == resolved(b);
}

bool is_bare_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace volpe
