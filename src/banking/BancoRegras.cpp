/*
 * Holds the bank registry's rules as plain functions: the defaults for a new bank, the correction
 * of its first remittance number, and the tests for an ISPB character and a column name. The
 * functions share no state and don't call each other. The checks only answer or correct; acting on
 * the result is left to the caller.
 */
#include "banking/BancoRegras.h"

namespace zelva {

const std::vector<std::pair<QString, QVariant>>& ValoresIniciaisBanco()
{
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const std::vector<std::pair<QString, QVariant>> valores = [] {
        std::vector<std::pair<QString, QVariant>> v{
            {QStringLiteral("BANCO_CORRESPONDENTE"), 0},
            {QStringLiteral("TIPO_NUMERACAO_BOLETO"), QStringLiteral("B")},
            {QStringLiteral("NUMERO_DOCUMENTO_BOLETO"), QStringLiteral("T")},
        };
        const char* const posicoesCheque[] = {
            "COLUNA_ANO_CHEQUE2", "COLUNA_VALOR_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA_CHEQUE2",
            "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_ANO_CHEQUE3", "COLUNA_VALOR_CHEQUE3",
            "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3",
            "IMPRESSAO_OITAVOS", "COLUNA_ANO", "LINHA_ANO", "COLUNA_DATA", "COLUNA_NOMINAL", "COLUNA_EXTENSO2",
            "COLUNA_EXTENSO1", "COLUNA_VALOR", "QUANTIDADE_CHEQUES", "LINHA_DATA", "LINHA_NOMINAL",
            "LINHA_EXTENSO2", "LINHA_EXTENSO1", "LINHA_VALOR", "LARGURA", "QUANTIDADE_LINHAS"};
        for (const char* campo : posicoesCheque)
            v.emplace_back(QString::fromLatin1(campo), 0);
        v.emplace_back(QStringLiteral("ANO_QUANTIDADE_CASAS"), 4);
        v.emplace_back(QStringLiteral("DESCRICAO_VENCIMENTO"), QStringLiteral("BOM PARA "));
        v.emplace_back(QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("CNAB 240"));
        v.emplace_back(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"), 1);
        return v;
    }();
    return valores;
}

int NumeroInicialRemessa(const QVariant& valor)
{
    bool ok = false;
    // The conversion must succeed as well as reach 1: " 12 " gives 12, while "", "abc", "1.5", "0"
    // and "-3" give 1.
    const int numero = valor.toString().trimmed().toInt(&ok);
    return ok && numero >= 1 ? numero : 1;
}

// Compared with the plain digits, because QChar::isDigit would also accept the digits of other
// scripts.
bool CaractereAceitoIspb(QChar c) { return c >= u'0' && c <= u'9'; }

bool EhNomeDeColuna(const QString& nome)
{
    // The empty test comes first because front() below needs at least one character.
    if (nome.isEmpty() || nome.size() > 30)
        return false;
    const auto letra = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (!letra(nome.front()))
        return false;
    for (const QChar c : nome)
        if (!letra(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'$' && c != u'#')
            return false;
    return true;
}

}  // namespace zelva
