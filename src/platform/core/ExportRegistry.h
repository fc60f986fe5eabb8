#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

namespace zelva {

// What the host does with an export, and so what it must know of it and
// pass it. The printouts take the host's title dataset and dot-matrix print
// component (boletos), or its invoice form (duplicatas). A purchase-note
// printout is the library's own: the note browser calls the one its
// configuration names.
enum class ExportKind { Form, PaymentWriter, ReturnReader, TitlesPrintout, InvoicePrintout, NotePrintout };

// A purchase-note printout as the browser calls it: its form, its
// dot-matrix print component and the note's key.
using NotePrintoutRoutine = void (*)(std::intptr_t form, std::intptr_t rdprint, double key);

// One extern "C" export of the extension library, as the unit that defines
// it declares it.
struct ExportEntry {
    ExportKind kind = ExportKind::Form;
    QString name;      // ex_gera_pagamento_eletronico_cnab240
    QString caption;   // forms and printouts: the menu caption
    QString menu;      // forms: where the host's window offers it, "Financeiro/Contas a Pagar"
    QString key;       // writers and readers: the bank as typed on the command line (cnab240)
    int bankCode = 0;  // writers: the bank served; 0 for every bank of the layout
    QString layout;    // writers: the account's LEIAUTE_PAGFOR ("CNAB 240"); empty for any layout of the bank
    NotePrintoutRoutine notePrintout = nullptr;  // note printouts: the routine itself
};

class ExportRegistration;

// The exports of the loaded library, filled by the units that define them
// as the library loads and emptied of them as it unloads. One instance for
// the host and the library it loads, so the host learns the exports from
// the library itself. Lists are ordered by key, then export name, so they
// never depend on the order the units happened to be initialised in.
class ExportRegistry {
public:
    [[nodiscard]] static ExportRegistry& instance();

    // Each export once, however many copies of its unit registered it.
    [[nodiscard]] std::vector<ExportEntry> entries(ExportKind kind) const;
    // Writers and readers by key, forms and printouts by export name.
    [[nodiscard]] std::optional<ExportEntry> find(ExportKind kind, const QString& keyOrName) const;
    // The keys of the writers or readers, the export names of the others.
    [[nodiscard]] QStringList keys(ExportKind kind) const;
    // The writers that take a batch of an account of this bank and layout:
    // the bank's own first, then those of every bank of the layout (the
    // generic CNAB 240), each group by key.
    [[nodiscard]] QStringList writersFor(int bankCode, const QString& layout) const;

private:
    friend class ExportRegistration;
    void add(const ExportRegistration* owner, const ExportEntry& entry);
    void remove(const ExportRegistration* owner);

    std::vector<std::pair<const ExportRegistration*, ExportEntry>> m_entries;
};

// Keeps one entry in the registry for its own life: a static object of the
// unit that defines the export, made when its library loads and destroyed
// when it unloads (see host/interface/Exports.h).
class ExportRegistration {
public:
    explicit ExportRegistration(const ExportEntry& entry);
    ~ExportRegistration();
    ExportRegistration(const ExportRegistration&) = delete;
    ExportRegistration& operator=(const ExportRegistration&) = delete;
};

}  // namespace zelva
