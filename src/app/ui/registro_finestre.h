#pragma once
// The registry of the work windows: one instance of each, created on first use by the factory beside its
// window (`crea_frm_check` in check/console/ui/frm_check.cpp, ...) and loaded at that moment. "Unload"
// destroys a window, so the next use creates it afresh; a window kept (only hidden) keeps its state. The
// registry owns every window it created and destroys those still alive with itself.

#include <QPointer>

#include <array>
#include <cstddef>

namespace volpe {

class VolpeApplication;
class VolpeWindow;

enum class Finestra {
    Check,          // Volpe_brughi_01_Check, frm_check
    RinFile,        // Volpe_brughi_04_rin_file_ita, frm_rin_file
    MostraLog,      // Volpe_brughi_05_Mostra_log, frm_mostra_log
    Moltiplicatori, // Volpe_brughi_06_Moltiplicatori, frm_moltiplicatori
    Assenti,        // Volpe_brughi_07_assenti, frm_assenti
    Statistica,     // Volpe_brughi_09_statistica, frm_statistica
    Excel,          // Volpe_brughi_11_excel, frm_excel
    ClaBanda,       // Volpe_brughi_12_Cla_banda, frm_cla_banda
    Restore1km,     // Volpe_brughi_14_restore_1km, frm_restore_1km
    Info,           // Volpe_brughi_17_info, frm_info
    Archivio,       // Volpe_brughi_19_archivio, frm_archivio
};

class RegistroFinestre {
public:
    static constexpr std::size_t kFinestre = 11;

    explicit RegistroFinestre(VolpeApplication& app) : app_(app) {}
    ~RegistroFinestre();
    RegistroFinestre(const RegistroFinestre&) = delete;
    RegistroFinestre& operator=(const RegistroFinestre&) = delete;

    // The window, created (and loaded) on first use.
    VolpeWindow* finestra(Finestra f);
    // The window when it exists, else nullptr (never creates it).
    VolpeWindow* esistente(Finestra f) const;
    // Unloads a window: it is hidden and destroyed; the next use creates it afresh.
    void scarica(Finestra f);

private:
    VolpeWindow* crea(Finestra f);

    VolpeApplication& app_;
    std::array<QPointer<VolpeWindow>, kFinestre> finestre_;
};

} // namespace volpe
