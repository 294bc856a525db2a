#pragma once
// What the score confirmation asks of the console to save the classification in hand: the rows sorted with
// the station's row and their bytes (`classifica_ordinata`), the rows and the file content noted after the
// change that wrote them (`classifica_scritta`), the save and sort that follow (`ordina_Click`, or
// `ordina_dopo_conferma` when the confirmation wrote the file itself), and whether the row chosen in the
// classification list is the station in hand's (`stazione_in_mano_scelta`). The console implements it; the
// chain hands it to the error checks, which own the confirmation.

#include "check/run/classifica_in_mano.h"

namespace volpe {

class Transazione;

class SalvataggioConsole {
public:
    using ClassificaOrdinata = ClassificaInMano::Salvataggio;
    virtual ~SalvataggioConsole() = default;
    virtual ClassificaOrdinata classifica_ordinata(int& linea) = 0;
    virtual void classifica_scritta(ClassificaOrdinata c, const Transazione& t) = 0;
    virtual void ordina_Click() = 0;
    virtual void ordina_dopo_conferma() = 0;
    virtual bool stazione_in_mano_scelta() const = 0;

protected:
    SalvataggioConsole() = default;
    SalvataggioConsole(const SalvataggioConsole&) = default;
    SalvataggioConsole& operator=(const SalvataggioConsole&) = default;
};

} // namespace volpe
