#pragma once
// The console's own buttons and lists as the stages ask for them, without the rest of the console: the
// buttons of the ranking frame shown again (`chiudi_Click`, which also closes the two logs, and
// `abilita_pulsanti`) and a list given its horizontal scroll extent after a fill
// (`imposta_barra_orizzontale`). The console implements it; the chain hands it to the stages that use it.

#include <string_view>

namespace volpe {

class AzioniConsole {
public:
    virtual ~AzioniConsole() = default;
    virtual void chiudi_Click() = 0;
    virtual void abilita_pulsanti() = 0;
    // Asks the window to give `lista` a horizontal scroll extent exactly when its widest item does not fit
    // (`estensione_orizzontale`, list_extent.h); the engines that fill a list call it after the fill.
    virtual void imposta_barra_orizzontale(std::string_view lista) = 0;
    virtual void beep() = 0;
    // The declared duplicates shown: the time check runs, "no control time" unticked, and the label of the
    // time check says so.
    virtual void controllo_orario_con_doppi() = 0;
    // The unique-call check switches "assegna errore qso" off (its tick goes with it).
    virtual void togli_assegna_errore_qso() = 0;

protected:
    AzioniConsole() = default;
    AzioniConsole(const AzioniConsole&) = default;
    AzioniConsole& operator=(const AzioniConsole&) = default;
};

} // namespace volpe
