#pragma once
// The print layer on Qt: the default printer through QPrinter; with no printer installed, a PDF written
// with QPdfWriter into `pdf_folder` under `pdf_name`, through a temporary file renamed over the target.

#include "common/printer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace volpe {

class QtPrinter : public Printer {
public:
    QtPrinter(std::filesystem::path pdf_folder, std::string pdf_name);

    void orientation(Orientation o) override { orientation_ = o; }
    void whole_pages() override { whole_pages_ = true; }
    void font(std::string_view name, int points) override;
    void line(std::string_view text) override;
    void new_page() override;
    std::optional<std::filesystem::path> end() override;

private:
    struct Line {
        std::string font;
        int points = 10;
        std::string text;
        bool page_break = false;
    };
    std::filesystem::path pdf_folder_;
    std::string pdf_name_;
    Orientation orientation_ = Orientation::Portrait;
    bool whole_pages_ = false;
    std::string font_ = "Courier New";
    int points_ = 10;
    std::vector<Line> lines_;
};

} // namespace volpe
