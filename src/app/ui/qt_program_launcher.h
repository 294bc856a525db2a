#pragma once
// The Qt adapter of `ProgramLauncher`: starts the program detached, by its absolute path, with no arguments
// and no shell.

#include "app/about_info.h"

namespace volpe {

class QtProgramLauncher : public ProgramLauncher {
public:
    bool start(const std::filesystem::path& program) override;
};

} // namespace volpe
