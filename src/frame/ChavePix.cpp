/*
 * Holds the table of PIX key kinds and the rules built on it. The same kind drives the box's
 * length, the filter on each key pressed and the final check that gives the normalised key.
 * Nothing here touches a screen or keeps state between calls.
 */
#include "frame/ChavePix.h"

namespace zelva {
namespace {

// ASCII digits only; QChar::isDigit would also take the digits of other scripts.
bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }

constexpr QChar kBackspace = QChar(8);

}  // namespace

const std::vector<ItemTipoChavePix>& ItensTipoChavePix()
{
    // The position of each item is its TipoChavePix value, and the functions below cast between
    // the two, so the order must follow the enum.
    static const std::vector<ItemTipoChavePix> itens = {
        {"Telefone", "01", 14},        {"E-mail", "02", 77},          {"CPF/CNPJ", "03", 14},
        {"Chave Aleatória", "04", 40}, {"Dados Bancários", "05", 40},
    };
    return itens;
}

TipoChavePix TipoChavePixDoItem(int item)
{
    return item >= 0 && item < int(ItensTipoChavePix().size()) ? TipoChavePix(item) : TipoChavePix::Nenhum;
}

TipoChavePix TipoChavePixDoValor(const QString& tipoChave)
{
    const auto& itens = ItensTipoChavePix();
    // The match is exact: "03" is found at index 2 and gives CpfCnpj, while "3" gives Nenhum.
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (tipoChave == QLatin1String(itens[i].valor))
            return TipoChavePix(int(i));
    return TipoChavePix::Nenhum;
}

int TamanhoMaximoChavePix(TipoChavePix tipo)
{
    // Nenhum is -1 and must not reach the index.
    return tipo == TipoChavePix::Nenhum ? 40 : ItensTipoChavePix()[std::size_t(tipo)].tamanhoMaximo;
}

TeclaChavePix TeclaNaChavePix(TipoChavePix tipo, const QString& texto, QChar tecla)
{
    if (tipo != TipoChavePix::Telefone && tipo != TipoChavePix::CpfCnpj)
        return {};
    if (!ehDigito(tecla) && tecla != kBackspace)
        return {false, std::nullopt};
    // With "1" in the box and "2" pressed, the text becomes "+551" and the 2 then makes "+5512".
    if (tipo == TipoChavePix::Telefone && texto.size() == 1 && ehDigito(texto[0]))
        return {true, QStringLiteral("+55") + texto};
    return {};
}

ChavePixVerificada VerificaChavePix(TipoChavePix tipo, const QString& chave)
{
    const QString aparada = chave.trimmed();
    if (aparada.isEmpty())
        return {std::nullopt, chave};
    switch (tipo) {
    case TipoChavePix::Email:
        if (!aparada.contains(u'@'))
            return {QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), chave};
        return {std::nullopt, chave};
    case TipoChavePix::CpfCnpj: {
        QString digitos;
        bool soDocumento = true;
        for (const QChar c : aparada) {
            if (ehDigito(c))
                digitos += c;
            else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
                soDocumento = false;
        }
        // "123.456.789-09" leaves 11 digits and passes; "123.456.789-0X" is refused for its
        // letter.
        if (!soDocumento || (digitos.size() != 11 && digitos.size() != 14))
            return {QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."),
                    chave};
        return {std::nullopt, digitos};
    }
    case TipoChavePix::Telefone: {
        // "+55 (11) 90000-0000" is kept as "+5511900000000".
        QString telefone = aparada.startsWith(u'+') ? QStringLiteral("+") : QString();
        for (const QChar c : aparada)
            if (ehDigito(c))
                telefone += c;
        return {std::nullopt, telefone};
    }
    case TipoChavePix::Aleatoria:
    case TipoChavePix::DadosBancarios:
    case TipoChavePix::Nenhum: break;
    }
    return {std::nullopt, chave};
}

bool ContaFavorecidoEditavelBanrisul(bool grupoHabilitado, TipoChavePix tipo)
{
    return !grupoHabilitado || tipo == TipoChavePix::DadosBancarios || tipo == TipoChavePix::Nenhum;
}

}  // namespace zelva
