#pragma once
// The heap between the logs of a batch.
//
// A filed log frees a few hundred KB at once (its lines, its QSO table, the texts of its stores). The C
// library hands the top of the heap back to the operating system whenever that much is free at once, so every
// log of a batch would fault the same pages in again. After this call the program keeps what it freed for the
// next log; the memory in use is unchanged and the peak stays that of the largest log. Called by the intake
// session; calling it again changes nothing. Without the GNU C library it does nothing.

namespace volpe {

void mantieni_memoria_liberata();

} // namespace volpe
