#pragma once

#include <optional>

#include <QString>

namespace zelva {

// What the cattle-rancher form decides by itself, with no widget and no
// database: the caption and mask of its document, the FUNRURAL controls,
// the reserved lots and the checks of a document.

// The entity detail's legal form, as its radio group numbers it.
enum class FormaJuridica { Empresa = 0, PessoaFisica = 1, Estrangeiro = 2 };

// The company's settings that name and mask a document.
struct ConfiguracaoDocumento {
    bool empresaNoBrasil = true;
    QString mascaraCnpj;
    QString mascaraCpf;
    QString nomenclaturaRegistroExterior;
    QString nomenclaturaFisicaExterior;
    QString mascaraExteriorJuridica;
    QString mascaraExteriorFisica;
};

struct LegendaDocumento {
    QString legenda;
    QString mascara;  // in the configuration's notation; empty: none
};

// "CNPJ" or "CPF" with the masks of the configuration for a company in
// Brazil; abroad, the names the company gives them (those two when none)
// with its masks abroad; a foreigner's "NºDocumento" takes no mask.
[[nodiscard]] LegendaDocumento LegendaCpfCnpj(FormaJuridica forma, const ConfiguracaoDocumento& configuracao);

// The FUNRURAL box: the incidence is chosen only while FUNRURAL is stated
// apart, and a rate is typed only on the payroll incidence ('F'); anywhere
// else an edited record carries rate 0 on the revenue ('R').
struct EstadoFunrural {
    bool incidenciaEditavel = false;
    bool aliquotaHabilitada = false;
};
[[nodiscard]] EstadoFunrural EstadoDoFunrural(bool destacaFunrural, const QString& incidencia);

// The form is taller by the box of the reserved lots when they are in use.
[[nodiscard]] int AlturaFormularioPecuarista(bool lotesReservados);

// The refusal of a reserved lot range (both bounds above zero, the final
// one not below the initial one); none when the lots are not in use.
[[nodiscard]] std::optional<QString> RecusaLotes(bool lotesReservados, std::optional<double> inicial,
                                                 std::optional<double> final);

// A document as its checks see it; the types 1 (a certificate, with its
// issue date and result) and 2 and 4 (with an expiry date) ask more.
struct DocumentoPecuarista {
    int tipo = 0;
    bool temValidade = false;
    bool temEmissao = false;
    bool temResultado = false;
};
[[nodiscard]] std::optional<QString> RecusaDocumento(const DocumentoPecuarista& documento);

}  // namespace zelva
