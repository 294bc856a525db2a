#pragma once
// File-system helpers shared by every step.
//
// Deletions and moves always name exact paths. A copy or move never overwrites: an occupied target gets a
// numbered suffix before the extension ("name(2).edi", "name(3).edi", ...). Failures throw VolpeError.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace volpe {

// What tells a file from the same file changed since it was looked at: its device and inode (a file replaced
// by a rename is another file), its size, and its modification and change times. A cache of a file's content
// keyed on it reads the file again only when it differs.
struct FileIdentity {
    bool exists = false;
    bool regular = false;
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity identity_of(const struct ::stat& st);
// `file` as stat(2) sees it, or lstat(2) (a link not followed) when `follow_links` is false; nothing
// (`exists` false, every field zero) when it cannot be looked at.
FileIdentity file_identity(const std::filesystem::path& file, bool follow_links = true);

// A hidden file is one whose name starts with ".".
bool is_hidden_name(std::string_view file_name);

// True when `folder` holds at least one ordinary, non-hidden file; sub-folders do not count and a missing
// folder holds none.
bool cartella_con_file(const std::filesystem::path& folder);

// The ordinary, non-hidden files directly inside `folder`, sorted by name without regard to case (`less_ci`),
// as a file list box shows them. `extension`, when given (".edi"), keeps only names ending with it, without
// regard to case. A missing folder lists nothing. Only regular files count: a symbolic link (even to a
// regular file), a folder or a pipe is not listed.
std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder,
                                              std::string_view extension = {});
// What `list_files` leaves out of the same names: the links, folders, pipes and devices of `folder` named
// like its files (not hidden, ending with `extension` when given), sorted by name.
std::vector<std::filesystem::path> list_not_regular(const std::filesystem::path& folder,
                                                    std::string_view extension = {});
// True when `file` is itself a regular file (a link is not followed).
bool is_regular_no_link(const std::filesystem::path& file);
// True when something stands at `entry` that is not a regular file: a link (wherever it points), a folder, a
// pipe or a device. False when nothing is there.
bool is_not_regular_entry(const std::filesystem::path& entry);
// The message that refuses a log which is not a regular file and leaves it where it is.
std::string not_regular_message(const std::filesystem::path& entry);
// Throws the refusal of `file` because what stands at its name is not a regular file: VolpeError 75 naming
// it, cause NotRegularFile ("non \xE8 un file normale").
[[noreturn]] void throw_not_regular(const std::filesystem::path& file);
// Every writer's look at the name it writes, before it writes: something other than a regular file standing
// there (a link, wherever it points; a folder; a pipe; a device) is refused as `throw_not_regular` says, and
// left as it is, so that no writer replaces it or writes through it. Nothing there, or a regular file,
// passes.
void refuse_not_regular_target(const std::filesystem::path& file);

// `target` when it is free, else the first free "stem(N)ext" with N = 2, 3, ...
std::filesystem::path free_name(const std::filesystem::path& target);

// Copies `from` to `to` (or to its free name when occupied); returns the path written. The copy is written
// under a new temporary name in the target's folder and renamed into place only when complete (a rename that
// never replaces a file); on failure the temporary is removed, nothing is left under the target's name, and
// VolpeError names the file and the cause. Only a regular file is copied (a link is refused, not followed).
std::filesystem::path copy_no_overwrite(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves a file: on one file system by giving it the new name and removing the old one, elsewhere by copying
// it and then deleting the original. The target never overwrites an existing file (free name). Returns the
// final path. On failure the original is left in place. A link, a folder or a pipe is refused (VolpeError 75,
// cause NonFileNormale) and stays where it is.
std::filesystem::path move_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames inside one folder; refuses (VolpeError 75: access error) an occupied target, and a source that is
// not a regular file.
void rename_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Deletes exactly this file when it exists; true when it is gone afterwards.
bool remove_file(const std::filesystem::path& file);

// True when `a` and `b` name the same folder: spelt alike, or alike once links, "." and ".." are resolved
// (a part that does not exist yet is compared as spelt, tidied).
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);

// True when `name` is a bare file name: not empty, no "/" or "\", not "." or "..".
bool is_bare_file_name(std::string_view name);

} // namespace volpe
