#pragma once
// The colours of the check console's category choice (`Option1` for "1A", `Option2` for "2A") and the
// visibility of its label `La_info`, kept in the engine so that the filing can recolour them while the
// console window is not shown; the console reads them when it shows itself.
//
// `leggiclass` reads the two classification files: a category whose file holds a station row still to be
// examined (columns 92-101 blank) turns red and shows `La_info`; any other file (only the header, or even no
// line at all) turns light cyan; a missing file leaves its colour as it was. Any read error ends the pass
// silently.

#include "contest/contest_paths.h"

#include <optional>
#include <string_view>

namespace volpe {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kRossoCategoriaDaEsaminare{255, 0, 0};
inline constexpr Rgb kCianoCategoriaEsaminata{192, 255, 255};

class CategoryColours {
public:
    // nullopt: the button keeps the colour the console window gave it.
    std::optional<Rgb> colour(std::string_view categoria) const;
    bool la_info_visible() const { return la_info_visible_; }
    // The console hides the label before it recolours (its load and its station list).
    void hide_la_info() { la_info_visible_ = false; }

    // Reads "1A Stazioni Fisse 144M.cla" and then "2A Stazioni Portatili 144M.cla" in Field_day.
    void leggiclass(const ContestPaths& paths);

private:
    std::optional<Rgb> option1_;
    std::optional<Rgb> option2_;
    bool la_info_visible_ = false;
};

} // namespace volpe
