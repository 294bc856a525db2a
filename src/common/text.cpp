/*
 * Implements the helpers declared beside it: ASCII-only case folding, number formatting and
 * reading, fixed-width fields, 1-based substrings, blank trimming, case-insensitive ordering and a
 * line built in print zones. Number text passes through num_digits, then drop_leading_zero, then
 * the sign blank of num_text; val tries a whole-number reading before building a string for
 * strtod.
 */
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace volpe {

namespace {

std::string drop_leading_zero(std::string s) {
    // A fraction below 1 loses its zero: "0.5" becomes ".5", "-0.5" becomes "-.5"; "0" alone is
    // kept.
    if (s.size() >= 2 && s[0] == '0' && s[1] == '.')
        return s.substr(1);
    if (s.size() >= 3 && s[0] == '-' && s[1] == '0' && s[2] == '.')
        return "-" + s.substr(2);
    return s;
}

std::string format_g(double value, int digits) {
    return drop_leading_zero(num_digits(value, digits));
}

} // namespace

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    upper_ascii_in_place(out);
    return out;
}

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lower_ascii_char(c);
    return out;
}

void upper_ascii_in_place(std::string& s) {
    for (char& c : s)
        c = upper_ascii_char(c);
}

bool contains(std::string_view s, std::string_view needle) {
    return s.find(needle) != std::string_view::npos;
}

bool contains_ci(std::string_view s, std::string_view upper_needle) {
    // An empty needle is found in any text, as string find finds it.
    if (upper_needle.empty())
        return true;
    if (s.size() < upper_needle.size())
        return false;
    auto matches_at = [&](std::size_t i) {
        for (std::size_t k = 0; k < upper_needle.size(); ++k)
            if (upper_ascii_char(s[i + k]) != upper_needle[k])
                return false;
        return true;
    };
    // Compared only where the first letter stands, in either case: most lines hold it seldom or nowhere.
    const std::string_view starts = s.substr(0, s.size() - upper_needle.size() + 1);
    const char first = upper_needle[0];
    // Equal to first when it is not a letter, which skips the second search.
    const char first_lower = lower_ascii_char(first);
    auto found_starting_with = [&](char c) {
        for (std::size_t i = starts.find(c); i != std::string_view::npos; i = starts.find(c, i + 1))
            if (matches_at(i))
                return true;
        return false;
    };
    return found_starting_with(first) || (first_lower != first && found_starting_with(first_lower));
}

std::string num_digits(double value, int digits) {
    // -0.0 compares equal to 0.0, so it prints "0" instead of the "-0" that %G would give.
    if (value == 0.0)
        return "0";
    char buf[64];
    // %G drops trailing zeros and writes an upper-case exponent: 0.1 with 15 digits gives "0.1",
    // 1e20 with 7 gives "1E+20".
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    return buf;
}

std::string num_plain(double value) {
    return format_g(value, 15);
}

std::string num_text(double value) {
    std::string s = num_plain(value);
    // num_digits never returns an empty text, so s[0] can be read; 0.5 gives " .5".
    return s[0] == '-' ? s : " " + s;
}

std::string num_text_single(float value) {
    std::string s = format_g(static_cast<double>(value), 7);
    return s[0] == '-' ? s : " " + s;
}

namespace {

// The value of a text that holds only digits and blanks up to its end or up to a character that cannot
// continue a number (no sign, no ".", no exponent), with at most 15 digits: the whole number those digits
// make, which a double holds exactly. nullopt for any other text, which the full reading handles.
std::optional<double> val_whole(std::string_view s) {
    // Up to 15 digits the value stays below 10^15, under 2^53, so both long long and double hold
    // it exactly.
    constexpr int kCifreEsatte = 15;
    long long n = 0;
    int cifre = 0;
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n'))
        ++i;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (c < '0' || c > '9')
            break;
        if (++cifre > kCifreEsatte)
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    // A digit run stopped by a character that could continue a number, as in "12.5", "3E2" or
    // "-5", goes to the full reading; "12abc" reads 12 here, "1 234" reads 1234, and an empty or
    // blank text reads 0.
    if (i < s.size()) {
        const char c = s[i];
        if (c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == '-' || c == '+')
            return std::nullopt;
    }
    return static_cast<double>(n);
}

} // namespace

double val(std::string_view s) {
    // Serial numbers, points and counts are plain whole numbers: read without building a copy for strtod.
    if (const auto intero = val_whole(s))
        return *intero;
    std::string digits;
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n'))
            ++i;
    };
    skip_blanks();
    // One sign at most; blanks after it are skipped by the loop, so "- 5" reads -5.
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        digits += s[i++];
    bool seen_dot = false;
    bool seen_digit = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (c >= '0' && c <= '9') {
            digits += c;
            seen_digit = true;
        } else if (c == '.' && !seen_dot) {
            digits += c;
            seen_dot = true;
        } else {
            break;
        }
    }
    // A text with no digit, such as "-" or ".", reads 0 and any exponent after it is ignored.
    if (!seen_digit)
        return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        // A D exponent is written as E for strtod and kept only when a digit follows: "1D3" reads
        // 1000, "1E" reads 1.
        std::string exp = "E";
        if (j < s.size() && (s[j] == '-' || s[j] == '+'))
            exp += s[j++];
        std::size_t start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            exp += s[j++];
        if (j > start)
            digits += exp;
    }
    double v = std::strtod(digits.c_str(), nullptr);
    // An overflowing exponent such as "1E999" gives infinity, which reads as 0.
    return std::isfinite(v) ? v : 0.0;
}

bool is_all_digits(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int short_number(std::string_view s, std::size_t max_digits) {
    // At most 9 digits keeps the value below 10^9, inside an int.
    if (s.empty() || s.size() > std::min<std::size_t>(max_digits, 9))
        return -1;
    int n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool is_integer_text(std::string_view s) {
    std::string t = trim(s);
    // One sign is dropped after trimming; a sign alone leaves an empty text, which is_all_digits
    // rejects.
    if (!t.empty() && (t[0] == '-' || t[0] == '+'))
        t.erase(0, 1);
    return is_all_digits(t);
}

std::string fit(std::string_view s, std::size_t width) {
    std::string out;
    append_fit(out, s, width);
    return out;
}

void append_fit(std::string& out, std::string_view s, std::size_t width) {
    // Cuts and pads in one step: "ABCDE" at width 3 gives "ABC", "AB" at width 4 gives "AB" and
    // two blanks.
    const std::size_t n = std::min(width, s.size());
    out.append(s.substr(0, n));
    out.append(width - n, ' ');
}

std::string fit_right(std::string_view s, std::size_t width) {
    if (s.size() >= width)
        return std::string(s.substr(0, width));
    return std::string(width - s.size(), ' ') + std::string(s);
}

std::string pad(std::string_view s, std::size_t width) {
    std::string out(s);
    if (out.size() < width)
        out.resize(width, ' ');
    return out;
}

std::string cut(std::string_view s, std::size_t width) {
    return std::string(s.substr(0, std::min(width, s.size())));
}

std::string mid(std::string_view s, std::size_t start, std::size_t len) {
    // Start 0 is read as 1: mid("HELLO", 2, 3) gives "ELL", and a len past the end stops at the
    // end.
    if (start == 0)
        start = 1;
    if (start > s.size())
        return {};
    return std::string(s.substr(start - 1, len));
}

std::string left(std::string_view s, std::size_t len) {
    return cut(s, len);
}

std::string right(std::string_view s, std::size_t len) {
    if (len >= s.size())
        return std::string(s);
    return std::string(s.substr(s.size() - len));
}

std::size_t instr(std::string_view s, std::string_view needle, std::size_t start) {
    if (start == 0)
        start = 1;
    // Start may be one past the last character, where only an empty needle is found; the 0-based
    // find is turned back into 1-based, so instr("ABCABC", "C", 4) gives 6.
    if (start > s.size() + 1)
        return 0;
    std::size_t p = s.find(needle, start - 1);
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string ltrim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ')
        ++b;
    return std::string(s.substr(b));
}

std::string rtrim(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ')
        --e;
    return std::string(s.substr(0, e));
}

std::string trim(std::string_view s) {
    return ltrim(rtrim(s));
}

std::string_view rtrim_view(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string without_blanks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

std::string_view trim_view(std::string_view s) {
    s = rtrim_view(s);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

bool equals_ci(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_ascii_char(a[i]) != upper_ascii_char(b[i]))
            return false;
    return true;
}

bool less_ci(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Folded bytes compare as unsigned, so a Windows-1252 byte above 127 sorts after every
        // ASCII one.
        const auto ca = static_cast<unsigned char>(lower_ascii_char(a[i]));
        const auto cb = static_cast<unsigned char>(lower_ascii_char(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    // Equal when folded: the shorter text comes first, then plain byte order puts "ABC" before
    // "abc".
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

namespace {

// The first eight folded characters of `text` as one number, the first character highest, missing characters
// as 0: for two texts whose numbers differ, the numbers are in the order of less_ci (folding keeps the length
// and texts compare their bytes as unsigned characters); equal numbers leave the order to less_ci itself.
std::uint64_t prefisso_ripiegato(std::string_view text) {
    std::uint64_t chiave = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const auto c = i < text.size() ? static_cast<unsigned char>(lower_ascii_char(text[i])) : 0u;
        // Eight shifts put the first character in the top byte; "ab" has a zero where "abc" has
        // 'c', so it sorts first, as in less_ci.
        chiave = (chiave << 8) | c;
    }
    return chiave;
}

// Sorts into the order of less_ci, comparing first the folded prefixes, computed once per text, so that most
// comparisons are one of two numbers and no folded copy of a text is made.
template <typename Text> std::vector<std::size_t> order_ci_by_key(const std::vector<Text>& texts) {
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    keys.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        keys.emplace_back(prefisso_ripiegato(texts[i]), i);
    // std::sort is not stable, but less_ci is total, so only identical texts tie and their indices
    // may come out in either order.
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return less_ci(texts[a.second], texts[b.second]);
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const auto& k : keys)
        order.push_back(k.second);
    return order;
}

template <typename Text> void sort_ci_by_key(std::vector<Text>& texts) {
    // Each index appears once in the order, so each text is moved exactly once into the new
    // vector.
    std::vector<Text> sorted;
    sorted.reserve(texts.size());
    for (std::size_t i : order_ci_by_key(texts))
        sorted.push_back(std::move(texts[i]));
    texts = std::move(sorted);
}

} // namespace

void sort_ci(std::vector<std::string>& texts) {
    sort_ci_by_key(texts);
}
void sort_ci(std::vector<std::string_view>& texts) {
    sort_ci_by_key(texts);
}
std::vector<std::size_t> order_ci(const std::vector<std::string>& texts) {
    return order_ci_by_key(texts);
}

bool starts_with_ci(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equals_ci(s.substr(0, prefix.size()), prefix);
}

bool ends_with_ci(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && equals_ci(s.substr(s.size() - suffix.size()), suffix);
}

PrintLine& PrintLine::add(std::string_view item) {
    text_ += item;
    return *this;
}

PrintLine& PrintLine::add_number(double value) {
    // num_text gives the sign blank and this adds the blank after: 5 writes " 5 ", -5 writes "-5
    // ".
    text_ += num_text(value);
    text_ += ' ';
    return *this;
}

PrintLine& PrintLine::next_zone() {
    // The next multiple of 14 past the current length: 0 or 13 characters move to 14, 14 moves to
    // 28.
    std::size_t next = (text_.size() / kZoneWidth + 1) * kZoneWidth;
    text_.resize(next, ' ');
    return *this;
}

} // namespace volpe
