// The rename window (step 3).
#include "app/ui/placeholder_window.h"
#include "app/ui/volpe_application.h"

#include <QPushButton>

namespace volpe {

VolpeWindow* VolpeApplication::crea_frm_rin_file() {
    auto* w = new PlaceholderWindow(*this, QStringLiteral("Volpe_brughi_04_rin_file_ita"),
                                    QStringLiteral("V O L P E  Brughiera VHF - Verifica e Rinomina log Italia"));
    auto* rinomina = new QPushButton(QStringLiteral("&Rinomina i file"));
    rinomina->setVisible(false);
    w->aggiungi_controllo(rinomina, QStringLiteral("rinomina"));
    w->alla_creazione([this, rinomina] {
        rinomina->setEnabled(true);
        if (stato_.rinomina_da_menu == 1)
            rinomina->setVisible(true);
    });
    w->aggiungi_pulsante(QStringLiteral("torna_menu"), QStringLiteral("&Esci"), [this] {
        stato_.rinomina_da_menu = 0;
        lascia(Finestra::RinFile, Uscita::Nascondi);
    });
    w->aggiungi_voce_menu(QStringLiteral("esci"), QStringLiteral("Esci"),
                          [this] { lascia(Finestra::RinFile, Uscita::Nascondi); });
    return w;
}

} // namespace volpe
