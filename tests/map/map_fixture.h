#pragma once
// A contest folder for the map tests: the statistics work files, the station list and the total library
// written line by line, and readers of the draw commands.

#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/stats_work_files.h"
#include "contest/store_formats.h"
#include "map/map_commands.h"
#include "map/map_layers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace volpe::test {

inline std::string stazione(std::string_view call, std::string_view loc, std::string_view cat,
                            std::string_view banda = "144M") {
    return tracciato_partecipante(call, loc, cat, banda, "VA");
}

// A total-library line: titolare, worked call, worked locator, titolare's category.
inline std::string qso_totale(std::string_view titolare, std::string_view worked, std::string_view loc,
                              std::string_view cat) {
    return fit(titolare, 12) + fit(worked, 12) + fit(loc, 6) + " " + fit(cat, 2) + " 120  ";
}

template <class T> std::vector<T> di_tipo(const mappe::Comandi& c) {
    std::vector<T> v;
    for (const auto& x : c)
        if (const T* t = std::get_if<T>(&x))
            v.push_back(*t);
    return v;
}

class MapTest : public ::testing::Test {
public:
    void SetUp() override { std::filesystem::create_directories(paths.field_day()); }

    void locatori(const std::vector<std::string>& l) {
        write_crlf(paths.in_field_day(stats_names::kLocNoDoppi), l);
    }
    void quadrati(const std::vector<std::string>& l) {
        write_crlf(paths.in_field_day(stats_names::kQuadrati), l);
    }
    void stazioni(const std::vector<std::string>& l) {
        write_crlf(paths.in_field_day(store_names::kPartecipantiIta), l);
    }
    void libreria(const std::vector<std::string>& l) {
        write_crlf(paths.in_field_day(store_names::kLibreriaTotale), l);
    }

    // The message of a map that refused the station list at its line `riga`, as the check of the stores tells
    // it, and drew nothing.
    void lista_rifiutata(const std::optional<std::string>& messaggio, const mappe::Comandi& comandi,
                         int riga) const {
        ASSERT_TRUE(messaggio.has_value());
        EXPECT_TRUE(messaggio->starts_with(" Il file\r " +
                                           paths.in_field_day(store_names::kPartecipantiIta).string() +
                                           "\r alla riga " + std::to_string(riga) + ":"))
            << *messaggio;
        EXPECT_TRUE(messaggio->ends_with(mappe::kMsgNonDisegnate)) << *messaggio;
        EXPECT_TRUE(di_tipo<mappe::Cerchio>(comandi).empty());
    }

    TempDir dir;
    ContestPaths paths{dir.path()};
};

} // namespace volpe::test
