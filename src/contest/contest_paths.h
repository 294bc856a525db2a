#pragma once
// Every folder and file of the contest tree, built from the program folder (the folder of the executable, or
// a temporary folder in tests). Nothing here touches the disk.

#include <filesystem>
#include <string>
#include <string_view>

namespace volpe {

class ContestPaths {
public:
    explicit ContestPaths(std::filesystem::path program_folder);

    const std::filesystem::path& programma() const { return programma_; } // cartella_programma
    std::filesystem::path field_day() const;                              // cartella_field_day
    std::filesystem::path da_ricalcolare() const;                         // 01_Log_da_RICALCOLARE
    std::filesystem::path ricalcolati() const;                            // 02_Log_Ita_ricalcolati
    std::filesystem::path da_inserire() const;                            // cartella_da_inserire (03_...)
    std::filesystem::path separatore() const;                             // "04 -------------------"

    // Field_day/<code> for "1A" or "2A".
    std::filesystem::path categoria(std::string_view code) const;
    std::filesystem::path x_swl() const;
    std::filesystem::path x_log_errati() const;
    std::filesystem::path x_da_ricontrollare() const;
    std::filesystem::path x_file_log_doppi() const;
    // "Y_Lista errori" (the "Y_lista errori" of older texts names the same folder).
    std::filesystem::path y_lista_errori() const;
    std::filesystem::path y_lista_errori(std::string_view code) const;

    // The program's own hidden work folder inside Field_day: work files live here and nowhere else.
    std::filesystem::path work() const;

    std::filesystem::path in_programma(std::string_view name) const { return programma_ / std::string(name); }
    std::filesystem::path in_field_day(std::string_view name) const {
        return field_day() / std::string(name);
    }

private:
    std::filesystem::path programma_;
};

namespace names {
inline constexpr std::string_view kFieldDay = "Field_day";
inline constexpr std::string_view kDaRicalcolare = "01_Log_da_RICALCOLARE";
inline constexpr std::string_view kRicalcolati = "02_Log_Ita_ricalcolati";
inline constexpr std::string_view kDaInserire = "03_Log_Ita_da_inserire";
inline constexpr std::string_view kSeparatore = "04 -------------------";
inline constexpr std::string_view kXSwl = "X-SWL";
inline constexpr std::string_view kXLogErrati = "X-log errati";
inline constexpr std::string_view kXDaRicontrollare = "X-Log da ricontrollare";
inline constexpr std::string_view kXFileLogDoppi = "X-File_log_doppi";
inline constexpr std::string_view kYListaErrori = "Y_Lista errori";
inline constexpr std::string_view kWork = ".volpe_work";
inline constexpr std::string_view kMarker = "Volpe-Brughiera.ini";
inline constexpr std::string_view kDataContest = "datacontest.dat";
inline constexpr std::string_view kStazioneJolly = "stazione_jolly.dat";
inline constexpr std::string_view kConfigExcel = "Config_excel.cnf";
inline constexpr std::string_view kClassifica1A = "1A Stazioni Fisse 144M.cla";
inline constexpr std::string_view kClassifica2A = "2A Stazioni Portatili 144M.cla";
inline constexpr std::string_view kListaErroriSuffix = " Lista errori.err";
inline constexpr std::string_view kRecomputedMarker = "recalculated for Volpe";
} // namespace names

} // namespace volpe
