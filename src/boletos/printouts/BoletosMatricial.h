#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "host/interface/DataSetTitulos.h"
#include "platform/dotmatrix/RDprint.h"

namespace zelva {

// The boletos of receivable titles printed on the banks' pre-printed forms
// by the dot-matrix printer. The form carries the bank's bar code and
// lines; the printout only fills in the title's fields and gives each
// title the number of the form it went on. Each form is a table of items:
// what is printed at which line and column, in which type.

// One piece of an item's text.
struct ParteBoleto {
    enum Tipo {
        Literal,         // texto as it is
        Campo,           // the field texto's text (dates as the field shows them)
        Numero,          // the field as a number: "1.234,56"
        Moeda,           // the field as currency: "R$ 1.234,56"
        Mascara,         // the field through the number mask
        Formulario,      // the running form number: "1.501"
        ValorVezesMora,  // VALOR × MORA as currency
        Notas,           // the notes block, its line texto ("1" or "2")
    };
    Tipo tipo = Literal;
    const char* texto = "";
    const char* mascara = "";
};

struct ItemBoleto {
    // When the item is printed.
    enum Condicao {
        Sempre,
        TaxaAdicional,  // VALOR_MINIMO_BOLETO greater than VALOR
    };
    int linha = 0;
    // The starting column; with terminaAntes, the column the text ends just
    // before: it starts at coluna − its length.
    int coluna = 0;
    bool terminaAntes = false;
    TFontes fontes;
    std::vector<ParteBoleto> partes;
    Condicao condicao = Sempre;
};

struct FormularioBoleto {
    const char* rotina;  // the routine's name, in its errors
    const char* banco;   // the form's name, the job's title
    // The page the form sets on the component; none: the component's own.
    std::optional<FormatoPagina> pagina;
    // The invoice numbers of the title's observations (the cooperative's
    // notes block) are read.
    bool notas = false;
    std::vector<ItemBoleto> itens;
};

[[nodiscard]] const FormularioBoleto& FormularioBancoDoBrasil();
[[nodiscard]] const FormularioBoleto& FormularioBradesco();
[[nodiscard]] const FormularioBoleto& FormularioCredinosp();
[[nodiscard]] const FormularioBoleto& FormularioReal();
[[nodiscard]] const FormularioBoleto& FormularioGorvale();

// The notes block of a title: "Nota Fiscal: " with the observations'
// invoice numbers joined by "/"; empty without observations. Its first 55
// characters go on the first notes line, the next 111 on the second.
[[nodiscard]] QString BlocoNotas(const QStringList& observacoes);

// Prints one form per record of the host's dataset (the fields the form's
// items name, numero_primeiro_boleto on the first record and
// sequencial_titulo_receber), then shows the component's set-up. Only a
// confirmed set-up records the titles: every title gets its form number in
// NUMERO_TITULO_BANCO and SITUACAO 'I' in one transaction, committed once
// the job reached its destination; a refused job records nothing, and a
// cancelled set-up neither sends nor records anything.
void ImprimeBoletosMatricial(const FormularioBoleto& formulario, TDataSet*& titulos, TRDprint*& rdprint);

void ImprimeBoletosNotaSaidaBancoDoBrasil(TDataSet*& titulos, TRDprint*& rdprint);
void ImprimeBoletosNotaSaidaBradesco(TDataSet*& titulos, TRDprint*& rdprint);
void ImprimeBoletosNotaSaidaCredinosp(TDataSet*& titulos, TRDprint*& rdprint);
void ImprimeBoletosNotaSaidaReal(TDataSet*& titulos, TRDprint*& rdprint);
void ImprimeBoletoGorvale(TDataSet*& titulos, TRDprint*& rdprint);

}  // namespace zelva
