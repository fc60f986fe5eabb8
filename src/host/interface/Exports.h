#pragma once

// The extern "C" entry points of the library, each defined and registered by
// one line at the end of the unit that holds its routine, at file scope:
//   ZELVA_PAYMENT_EXPORT(cnab240, 0, "CNAB 240", zelva::GeraPagamentoEletronicoCNAB240)
// The host calls them by name with the original's 32-bit arguments, here
// intptr_t; host objects come by reference (the address of the host's
// variable holding the object), except the payment password dialog, which
// comes as the object.

#include <cstdint>

#include <QString>

#include "host/interface/HostObjects.h"
#include "platform/core/ExportRegistry.h"

class QDialog;

namespace zelva::exports {

template <class T>
T*& hostVariable(std::intptr_t address)
{
    return *reinterpret_cast<T**>(address);
}

template <class T>
T* hostObject(std::intptr_t address)
{
    return reinterpret_cast<T*>(address);
}

// The original passed a Delphi boolean: only the low byte counts.
inline bool modalFlag(std::intptr_t value)
{
    return (value & 0xFF) != 0;
}

inline ExportEntry entry(ExportKind kind, const char* name)
{
    ExportEntry e;
    e.kind = kind;
    e.name = QString::fromUtf8(name);
    return e;
}

inline ExportEntry captionedEntry(ExportKind kind, const char* name, const char* caption, const char* menu = "")
{
    ExportEntry e = entry(kind, name);
    e.caption = QString::fromUtf8(caption);
    e.menu = QString::fromUtf8(menu);
    return e;
}

inline ExportEntry bankEntry(ExportKind kind, const char* name, const char* key, int bankCode = 0,
                             const char* layout = "")
{
    ExportEntry e = entry(kind, name);
    e.key = QString::fromUtf8(key);
    e.bankCode = bankCode;
    e.layout = QString::fromUtf8(layout);
    return e;
}

inline ExportEntry notePrintoutEntry(const char* name, const char* caption, NotePrintoutRoutine routine)
{
    ExportEntry e = captionedEntry(ExportKind::NotePrintout, name, caption);
    e.notePrintout = routine;
    return e;
}

}  // namespace zelva::exports

#define ZELVA_EXPORT_FUNCTION extern "C" __attribute__((visibility("default")))

#define ZELVA_REGISTER_EXPORT_(exportName, declared)                                                              \
    static const ::zelva::ExportRegistration zelvaExport_##exportName{::zelva::exports::declared};

// A form export: (ignored, modal flag); the routine takes the flag. The host
// offers it in the menu of the path ("Financeiro/Contas a Pagar").
#define ZELVA_FORM_EXPORT(exportName, menuPath, menuCaption, routine)                                             \
    ZELVA_EXPORT_FUNCTION void exportName(std::intptr_t, std::intptr_t modal)                                     \
    {                                                                                                             \
        routine(::zelva::exports::modalFlag(modal));                                                              \
    }                                                                                                             \
    ZELVA_REGISTER_EXPORT_(exportName,                                                                            \
                           captionedEntry(::zelva::ExportKind::Form, #exportName, menuCaption, menuPath))

// A payment-file writer, ex_gera_pagamento_eletronico_<key>, for the
// accounts of a bank (0: every bank) and layout ("": any layout of the bank).
#define ZELVA_PAYMENT_EXPORT(bankKey, bank, bankLayout, routine)                                                  \
    ZELVA_EXPORT_FUNCTION void ex_gera_pagamento_eletronico_##bankKey(std::intptr_t form, std::intptr_t senha)    \
    {                                                                                                             \
        routine(::zelva::exports::hostVariable<::zelva::TF_Enviar_Pagamento_Banco>(form),                         \
                ::zelva::exports::hostObject<::zelva::TF_Enviar_Pagamento_Banco_Senha>(senha));                   \
    }                                                                                                             \
    ZELVA_REGISTER_EXPORT_(ex_gera_pagamento_eletronico_##bankKey,                                                \
                           bankEntry(::zelva::ExportKind::PaymentWriter, "ex_gera_pagamento_eletronico_" #bankKey, \
                                     #bankKey, bank, bankLayout))

// A return-file reader, ex_processar_retorno_<key>.
#define ZELVA_RETURN_EXPORT(bankKey, routine)                                                                     \
    ZELVA_EXPORT_FUNCTION void ex_processar_retorno_##bankKey(std::intptr_t form)                                 \
    {                                                                                                             \
        routine(::zelva::exports::hostVariable<::zelva::TF_Processar_Retorno>(form));                             \
    }                                                                                                             \
    ZELVA_REGISTER_EXPORT_(ex_processar_retorno_##bankKey,                                                        \
                           bankEntry(::zelva::ExportKind::ReturnReader, "ex_processar_retorno_" #bankKey, #bankKey))

// A printout of the host's title dataset on its dot-matrix print component.
#define ZELVA_TITLES_PRINTOUT_EXPORT(exportName, menuCaption, routine)                                            \
    ZELVA_EXPORT_FUNCTION void exportName(std::intptr_t titulos, std::intptr_t rdprint)                           \
    {                                                                                                             \
        routine(::zelva::exports::hostVariable<::zelva::TDataSet>(titulos),                                       \
                ::zelva::exports::hostVariable<::zelva::TRDprint>(rdprint));                                      \
    }                                                                                                             \
    ZELVA_REGISTER_EXPORT_(exportName,                                                                            \
                           captionedEntry(::zelva::ExportKind::TitlesPrintout, #exportName, menuCaption))

// A purchase-note printout, which the note browser calls by the name its
// configuration gives: (the browser form, its dot-matrix print component,
// the note's key); the routine takes the form and the component.
#define ZELVA_NOTE_PRINTOUT_EXPORT(exportName, menuCaption, routine)                             \
    ZELVA_EXPORT_FUNCTION void exportName(std::intptr_t form, std::intptr_t rdprint, double key) \
    {                                                                                            \
        routine(*::zelva::exports::hostObject<QDialog>(form),                                    \
                *::zelva::exports::hostObject<::zelva::TRDprint>(rdprint), key);                 \
    }                                                                                            \
    static const ::zelva::ExportRegistration zelvaExport_##exportName{                           \
        ::zelva::exports::notePrintoutEntry(#exportName, menuCaption, &exportName)};

// A printout from the host's invoice form.
#define ZELVA_INVOICE_PRINTOUT_EXPORT(exportName, menuCaption, routine)                                           \
    ZELVA_EXPORT_FUNCTION void exportName(std::intptr_t form)                                                     \
    {                                                                                                             \
        routine(::zelva::exports::hostVariable<::zelva::TF_Nota_Saida>(form));                                    \
    }                                                                                                             \
    ZELVA_REGISTER_EXPORT_(exportName,                                                                            \
                           captionedEntry(::zelva::ExportKind::InvoicePrintout, #exportName, menuCaption))
