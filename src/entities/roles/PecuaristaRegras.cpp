/*
 * Turns form values passed in as plain arguments into captions, control states, a form height and
 * refusal messages. The functions keep no state and do not call one another, so they can be used
 * in any order. A check answers with the first message that applies, or with nullopt when there is
 * nothing to refuse.
 */
#include "entities/roles/PecuaristaRegras.h"

namespace zelva {

namespace {

// A name made only of spaces counts as missing; any other is returned untrimmed.
QString ouPadrao(const QString& nome, const char* padrao)
{
    return nome.trimmed().isEmpty() ? QString::fromUtf8(padrao) : nome;
}

}  // namespace

LegendaDocumento LegendaCpfCnpj(FormaJuridica forma, const ConfiguracaoDocumento& c)
{
    switch (forma) {
    case FormaJuridica::Empresa:
        return c.empresaNoBrasil
                   ? LegendaDocumento{QStringLiteral("CNPJ"), c.mascaraCnpj}
                   : LegendaDocumento{ouPadrao(c.nomenclaturaRegistroExterior, "CNPJ"), c.mascaraExteriorJuridica};
    case FormaJuridica::PessoaFisica:
        return c.empresaNoBrasil
                   ? LegendaDocumento{QStringLiteral("CPF"), c.mascaraCpf}
                   : LegendaDocumento{ouPadrao(c.nomenclaturaFisicaExterior, "CPF"), c.mascaraExteriorFisica};
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case FormaJuridica::Estrangeiro: break;
    }
    return {QStringLiteral("NºDocumento"), QString()};
}

EstadoFunrural EstadoDoFunrural(bool destacaFunrural, const QString& incidencia)
{
    // The rate needs both conditions: an incidence of 'F' left over while FUNRURAL is not stated
    // apart does not enable it.
    return {destacaFunrural, destacaFunrural && incidencia == u"F"};
}

int AlturaFormularioPecuarista(bool lotesReservados) { return lotesReservados ? 502 : 413; }

std::optional<QString> RecusaLotes(bool lotesReservados, std::optional<double> inicial, std::optional<double> final)
{
    if (!lotesReservados)
        return std::nullopt;
    // The presence test comes first because dereferencing an empty optional is undefined.
    if (!inicial || *inicial <= 0)
        return QStringLiteral("Atenção! O campo Lote Inicial deve conter valor maior que Zero. ");
    if (!final || *final <= 0)
        return QStringLiteral("Atenção! O campo Lote Final deve conter valor maior que Zero. ");
    // Both bounds are known to be present and positive here. Equal bounds pass as a range of one
    // lot: 5 to 5 is accepted, 5 to 4 refused.
    if (*final < *inicial)
        return QStringLiteral("Atenção! O Lote Final não pode ser menor que o Lote Inicial. ");
    return std::nullopt;
}

std::optional<QString> RecusaDocumento(const DocumentoPecuarista& d)
{
    if ((d.tipo == 2 || d.tipo == 4) && !d.temValidade)
        return QStringLiteral("Informe a Data de Validade! ");
    // A certificate lacking both date and result is told about the date first.
    if (d.tipo == 1 && !d.temEmissao)
        return QStringLiteral("Informe a Data de Emissão Certidão! ");
    if (d.tipo == 1 && !d.temResultado)
        return QStringLiteral("Informe o Resultado! ");
    return std::nullopt;
}

}  // namespace zelva
