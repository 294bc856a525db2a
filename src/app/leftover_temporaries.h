#pragma once
// The temporary files a stopped program left behind.
//
// Every rewrite goes through a hidden temporary file beside its target (".<name>.volpe-tmp", or the same
// name with a number), renamed over the target when complete; a program killed half-way leaves it there.
// At start-up, once this program holds the folder and no unfinished filing is left to undo, those files
// are removed: only regular files whose names are exactly the program's temporary names, only directly in
// the program folder, the folders of the contest tree and the work folder; in the work folder also the copies
// of a classification that step 6's sessions keep (".<name>.volpe-undo", numbered or not), none of which is
// still named by a journal once no change is left to undo, and the temporary files of the workbook writer
// ("tmp." and ten letters or digits), which it removes as soon as it has them open. A link, a folder or any
// other name is left where it is, and nothing is ever followed through a link.

#include "contest/contest_paths.h"

#include <filesystem>
#include <vector>

namespace volpe {

// Removes the leftover temporary files; returns those removed. Removes nothing unless this process holds
// the lock of the folder (program_lock.h). A file that cannot be removed is passed over.
std::vector<std::filesystem::path> rimuovi_temporanei_rimasti(const ContestPaths& paths);

} // namespace volpe
