#pragma once
// The main window's panel for the file-name correction of a refused log: the error panel "Errore Nome File",
// the new name's box and the reload panel. "Rinomina il file in modo corretto" proposes a name, OK or Enter
// takes the typed name, "salva file" saves the log under it and "&Ricarica il File" reads it again; "ESCI",
// Esc and a click on the error panel close the panels.
//
// The panel's frames carry their control names, so the intake session (intake/intake_session.h) shows and
// hides them through the main window's screen adapter. The typed name is read from its box when it is used,
// so an edit made after Enter is saved as typed.

#include <QWidget>

#include <filesystem>
#include <string>

namespace volpe {

class PannelloInserimento;
class VolpeApplication;
class Volpe_brughi_00_log;

class PannelloCorrezioneNome : public QWidget {
    Q_OBJECT
public:
    PannelloCorrezioneNome(VolpeApplication& app, Volpe_brughi_00_log& finestra,
                           PannelloInserimento& inserimento, QWidget* parent);

public slots:
    void categoria_non_conforme_Click();
    void Command1_Click();
    void ok_salva_Click();
    void ricarica_file_Click();
    void Frame_nomefile_Click();
    void Label74_Click();

public:
    // A key typed in the new-name box (13 = Enter, 27 = Esc).
    void rinomina_file_KeyPress(int codice);

private:
    void crea_controlli();
    void collega();
    void prendi_nuovo_nome_file(bool da_pulsante);
    void proponi_per_ricarica(const std::string& nuovo_nome);
    std::string nome_file_rifiutato();
    std::string testo_di(const char* nome) const;

    VolpeApplication& app_;
    Volpe_brughi_00_log& finestra_;
    PannelloInserimento& inserimento_;
    std::filesystem::path cartella_rinomina_; // the refused log's folder, kept when the proposal is made
    // The log as last saved under a typed name: a further name typed renames it, since the refused name is
    // gone; empty until a save, and again when another log is refused or read.
    std::filesystem::path salvato_;
};

} // namespace volpe
