#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "platform/core/DateTime.h"
#include "platform/database/Connection.h"

namespace zelva {

class TApplication;
class TF_Erro;
class TDataModule_Library;

// The library's application object and its global objects, alive from load
// (InicializaBiblioteca) to LibExit; the other units read them.
extern TApplication* Application;
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;

// What runs when the host loads the library: creates the application object
// and the global objects, in their order.
void InicializaBiblioteca();

// The load as dlopen runs it: a failure there cannot fail the load, so it is
// kept and raised by DBSync, the host's first call.
void CarregaBiblioteca() noexcept;
// Ends the application object and with it every form it still owns.
void DescarregaBiblioteca() noexcept;

// Takes over the host's session (handle) and the parameters it left in
// ZELVA.zelva_session, then the language they name.
void DBSync(db::Connection* handle);

// Frees the global objects before the host unloads the library.
void LibExit();

// The parameter lines the host left in ZELVA.zelva_session (rows named
// "*BDE*<name>", in n_value order), one "name=value" line each; the rows are
// deleted in the same session.
[[nodiscard]] QString PegaParametrosSessao();

// Shows a form that an export created: modally and then freed, but only
// when the server clock is within 0.125 day of the local one (otherwise a
// warning, and the form is freed unshown); modeless, with no clock check,
// when the flag is clear. The local clock is a parameter so that the limits
// can be checked exactly.
void MostraFormulario(QDialog* form, bool modal, const std::function<TDateTime()>& localClock = &Now);

}  // namespace zelva
