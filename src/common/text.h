#pragma once
// Text and number helpers for the fixed-column files and the messages of Volpe.
//
// Every file field built from a number follows the same rules: a non-negative number carries one leading
// blank, a negative one its "-"; a fraction below 1 has no leading zero (" .5", "-.5"); doubles print with at
// most 15 significant digits, singles with at most 7; the decimal separator is ".". Upper-casing is
// ASCII-only so that Windows-1252 bytes above 127 pass through untouched.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace volpe {

// One character upper- or lower-cased (ASCII letters only; every other byte unchanged).
constexpr char upper_ascii_char(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char lower_ascii_char(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// An ASCII letter (either case) and an ASCII digit: a byte of Windows-1252 above 127 is neither.
constexpr bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string upper_ascii(std::string_view s);
// The same, over the text in place (a buffer kept for every line of a log).
void upper_ascii_in_place(std::string& s);
std::string lower_ascii(std::string_view s);

// True when `s` contains `needle`, letter case as it stands.
bool contains(std::string_view s, std::string_view needle);
// True when `s` contains `upper_needle` (given in upper case) whatever the case of the letters of `s`.
bool contains_ci(std::string_view s, std::string_view upper_needle);

// Number as a file field: leading blank when not negative (" 476", "-3", " .5").
std::string num_text(double value);
// The same for single-precision values (7 significant digits).
std::string num_text_single(float value);
// Number as concatenated into a message: no leading blank ("476", "-3", ".5").
std::string num_plain(double value);
// Number with at most `digits` significant digits, no leading blank, the zero before a fraction kept
// ("0.9375", "1.2E+20"): the text of a value a box shows or a comparison reads.
std::string num_digits(double value, int digits);

// Numeric prefix of a text: leading blanks skipped, blanks and tabs inside the number ignored, optional
// sign, digits, one ".", an exponent (E or D). 0 when there is no number.
double val(std::string_view s);

// Whole number of a text when the whole text (blanks around it aside) is an integer, else false.
bool is_integer_text(std::string_view s);
bool is_all_digits(std::string_view s);
// The value of a short number: a text of 1 to `max_digits` digits (at most 9) and nothing else. -1 for any
// other text: empty, longer, or holding a blank, a sign or a letter.
int short_number(std::string_view s, std::size_t max_digits);

// Pads with blanks on the right and cuts to exactly `width` characters (a fixed-length field).
std::string fit(std::string_view s, std::size_t width);
// Appends `fit(s, width)` to `out` without a string of its own (for lines built field by field).
void append_fit(std::string& out, std::string_view s, std::size_t width);
// Pads with blanks on the left to `width` (right-justified); cuts on the right when longer.
std::string fit_right(std::string_view s, std::size_t width);
// Appends blanks up to `width`; never cuts.
std::string pad(std::string_view s, std::size_t width);
// First `width` characters.
std::string cut(std::string_view s, std::size_t width);

// 1-based substring: characters start..start+len-1; empty when start is past the end.
std::string mid(std::string_view s, std::size_t start, std::size_t len = std::string_view::npos);
std::string left(std::string_view s, std::size_t len);
std::string right(std::string_view s, std::size_t len);
// 1-based position of `needle` in `s` from `start`, 0 when absent.
std::size_t instr(std::string_view s, std::string_view needle, std::size_t start = 1);

// Blanks only (not tabs) are trimmed: a tab in a field is data.
std::string trim(std::string_view s);
std::string ltrim(std::string_view s);
std::string rtrim(std::string_view s);
// `s` with every blank taken out.
std::string without_blanks(std::string_view s);
// The same, as views into `s` (no copy).
std::string_view trim_view(std::string_view s);
std::string_view rtrim_view(std::string_view s);

bool starts_with_ci(std::string_view s, std::string_view prefix);
bool ends_with_ci(std::string_view s, std::string_view suffix);
bool equals_ci(std::string_view a, std::string_view b);
// Two texts alike, compared character by character: for the short texts (calls, provinces) compared once per
// QSO, where a call to the library's block compare costs more than the comparison itself.
inline bool equals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
// Name order without regard to case, the order of a file list box: ASCII letters compare as lower case (so
// "_" comes before the letters); two names equal but for case keep byte order, so the order is total.
bool less_ci(std::string_view a, std::string_view b);
// Sorts into the order of less_ci, each text folded once instead of at every comparison (for long lists).
void sort_ci(std::vector<std::string>& texts);
void sort_ci(std::vector<std::string_view>& texts);
// The indices of `texts` in the order sort_ci gives them, for values kept beside the texts.
std::vector<std::size_t> order_ci(const std::vector<std::string>& texts);

// A line printed item by item: `add` writes an item right after the previous one, `next_zone` moves to the
// start of the next 14-column print zone (zones start at columns 1, 15, 29, ...; always at least one column
// forward). `add_number` writes a number the way a print statement does: sign blank, digits, one blank after.
class PrintLine {
public:
    static constexpr std::size_t kZoneWidth = 14;
    PrintLine& add(std::string_view item);
    PrintLine& add_number(double value);
    PrintLine& next_zone();
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace volpe
