#pragma once
// The print layer: a document built line by line, each line in the font last chosen, then ended, which
// sends it to the printer. The Qt adapter (common/ui/qt_printer.h) prints on the default printer, or, when
// there is none, writes the document as a PDF into the program folder; tests use a recording fake.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// The page orientation of a document (portrait by default).
enum class Orientation { Portrait, Landscape };

class Printer {
public:
    virtual ~Printer() = default;

    // Sets the orientation of every page of the document; called before the first line.
    virtual void orientation(Orientation o) = 0;
    // Every page the document makes (up to each `new_page`, and the last) goes on one sheet, painted
    // smaller when it does not fit; without it, a page that does not fit goes on over further sheets.
    virtual void whole_pages() {}

    virtual void font(std::string_view name, int points) = 0;
    // One line of text (Windows-1252 bytes).
    virtual void line(std::string_view text) = 0;
    virtual void new_page() = 0;
    // Ends the document and sends it. Gives the PDF written in place of a printer that is missing (nullopt
    // when the printer took it); throws VolpeError 75 when neither could be done.
    virtual std::optional<std::filesystem::path> end() = 0;
};

} // namespace volpe
