#pragma once

#include <memory>
#include <ostream>

#include <QString>

#include "boletos/engine/DemonstracaoBoleto.h"
#include "boletos/layouts/zbBoleto5.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "platform/report/ReportPages.h"
#include "support/QtPrinters.h"

// A boleto of the demonstration (the demo company to a demo customer)
// filled on a layout and laid out, so a test reads what each element
// prints.
namespace zelva::boletos::teste {

// Bank, due date 16/12/2026, 1.234,56, nosso número 123456, agency 1234,
// account 5678, portfolio 09; with every part printed.
[[nodiscard]] TzbTitulo titulo(const char* banco);

struct Impresso {
    std::unique_ptr<TBoleto> boleto;
    PreparedReport paginas;
    // The text an element printed (null when it did not print), on any page.
    [[nodiscard]] QString texto(const QString& elemento) const;
    [[nodiscard]] const ReportItem* item(const QString& elemento) const;
};

[[nodiscard]] Impresso imprime(TzbTitulo titulo, LeiauteBoleto leiaute);
[[nodiscard]] inline Impresso imprime(TzbTitulo titulo) { return imprime(titulo, EscolheLeiaute(titulo)); }

}  // namespace zelva::boletos::teste
