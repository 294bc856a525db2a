#pragma once
// The desktop's browser for the console's web look-ups: an address becomes a strict https `QUrl` opened by
// `QDesktopServices::openUrl`; anything else is not opened.

#include "check/run/web_pages.h"

namespace volpe {

class QtWebPages final : public WebPages {
public:
    void apri(const std::string& indirizzo) override;
};

} // namespace volpe
