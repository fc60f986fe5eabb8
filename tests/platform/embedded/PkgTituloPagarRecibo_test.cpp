#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "SessaoRotinas.h"

namespace zelva {
namespace {

// The routines the payment receipts call, on the demo titles settled on
// 16/12/2026, with 2101, 2102, 2103 and 2108 marked under key 0.
class ReciboRoutines : public test::SessaoRotinas {
protected:
    ReciboRoutines()
        : SessaoRotinas(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_TITULO_PAGAR\n"
                                        "  FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (2101, 2102, 2103, 2108);\n"),
                        EncodeDate(2026, 12, 17) + 0.5)
    {
    }
};

TEST_F(ReciboRoutines, DocumentsAreFormattedWhenTheirDigitsFit)
{
    const struct {
        const char* chamada;
        const char* esperado;
    } casos[] = {
        {"ZELVA.FORMATA_CNPJ('11222333000181')", "11.222.333/0001-81"},
        {"ZELVA.FORMATA_CNPJ('11.222.333/0001-81')", "11.222.333/0001-81"},
        {"ZELVA.FORMATA_CPF('12345678909')", "123.456.789-09"},
        // Not a document of that kind: as stored.
        {"ZELVA.FORMATA_CNPJ('12345678909')", "12345678909"},
        {"ZELVA.FORMATA_CPF(' isento ')", "isento"},
        {"ZELVA.FORMATA_CNPJ(NULL)", "<null>"},
        {"ZELVA.FORMATA_RG_INSCRICAO(' 110.042.490.114 ')", "110.042.490.114"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(valor(QString::fromLatin1(caso.chamada)), QString::fromUtf8(caso.esperado)) << caso.chamada;
}

// The joined texts of a payee's marked titles, in due-date order; a date
// keeps the titles a paying settlement paid on that day, a company and a
// settled flag keep theirs.
TEST_F(ReciboRoutines, JoinedTextsOfThePayeesMarkedTitles)
{
    const QString dia = QStringLiteral("TO_DATE('16/12/2026', 'DD/MM/YYYY')");
    const QString pkg = QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR.");
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_NUMERO_TITULO(3, NULL, NULL, NULL)")), QStringLiteral("000125/2, 000125/1"));
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_DATA_VENCIMENTO(3, NULL, 1, 1)")), QStringLiteral("10/12/2026, 16/12/2026"));
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_DATA_EMISSAO(2, %1, 1, 1)").arg(dia)), QStringLiteral("02/12/2026"));
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_OBS_TITULO_RECIBO(3, %1, 1, 1)").arg(dia)),
              QStringLiteral("Embalagens de dezembro, 2ª parcela; Embalagens de dezembro, 1ª parcela"));
    // Nothing paid them on 15/12; none are open; none of company 2.
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_NUMERO_TITULO(3, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1, 1)")),
              QStringLiteral("<null>"));
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_NUMERO_TITULO(3, NULL, 1, 0)")), QStringLiteral("<null>"));
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_NUMERO_TITULO(3, NULL, 2, NULL)")), QStringLiteral("<null>"));
    // Title 2104 of the same payee is not marked.
    EXPECT_EQ(valor(pkg + QStringLiteral("CONCATENA_NUMERO_TITULO(5, NULL, NULL, NULL)")), QStringLiteral("RPA-0915"));
}

// What was paid counts bank and invoice settlements; the open value does
// not go below zero when interest was paid on top.
TEST_F(ReciboRoutines, PaidOpenAndNetAmounts)
{
    const QString pkg = QStringLiteral("ZELVA_FIN.PKG_TITULO_PAGAR.");
    EXPECT_EQ(valor(pkg + QStringLiteral("VALOR_PAGO(2102)")), QStringLiteral("1015"));
    EXPECT_EQ(valor(pkg + QStringLiteral("VALOR_ABERTO(2102)")), QStringLiteral("0"));
    EXPECT_EQ(valor(pkg + QStringLiteral("VALOR_PAGO(2104)")), QStringLiteral("400"));
    EXPECT_EQ(valor(pkg + QStringLiteral("VALOR_ABERTO(2104)")), QStringLiteral("50"));
    // Six days late at 2,50 a day; the abatement off.
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.VALOR_LIQUIDO_PAGAR(2102)")), QStringLiteral("1015"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.VALOR_LIQUIDO_PAGAR(2104)")), QStringLiteral("400"));
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.VALOR_LIQUIDO_PAGAR(999999)")), QStringLiteral("<null>"));
}

// A title's charges and discounts as the receipts print them: the fine once
// past the first due date and the discount once up to its date, whatever
// the days; the daily interest and discount by the day.
TEST_F(ReciboRoutines, AFineAndADiscountCountOnce)
{
    tdb.connection().runScript(QStringLiteral(
        "UPDATE ZELVA_FIN.TITULO_PAGAR SET MULTA = 10 WHERE SEQUENCIAL_TITULO_PAGAR = 2102;\n"
        "UPDATE ZELVA_FIN.TITULO_PAGAR SET DESCONTO = 18.95, DATA_DESCONTO = TO_DATE('16/12/2026', 'DD/MM/YYYY')\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = 2101;\n"
        "UPDATE ZELVA_FIN.TITULO_PAGAR SET DESCONTO_DIARIO = 1, DATA_BAIXA = TO_DATE('12/12/2026', 'DD/MM/YYYY')\n"
        " WHERE SEQUENCIAL_TITULO_PAGAR = 2108;\nCOMMIT;\n"));
    const auto linha = [this](int chave) {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT MULTA_DEVIDA, MORA_DEVIDA, DESCONTO_DEVIDO, DESCONTO_DIARIO_DEVIDO, ACRESCIMOS, DESCONTOS,"
                                 " VALOR_LIQUIDO FROM ZELVA_FIN.V_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.Open();
        QStringList out;
        for (int i = 0; i < q.FieldCount(); ++i)
            out.append(q.Fields(i).AsString());
        return out.join(QLatin1Char(' '));
    };
    // Six days late: a fine of 10 and 6 x 2,50.
    EXPECT_EQ(linha(2102), QStringLiteral("10 15 0 0 25 0 1025"));
    // Paid on the discount's day: the discount, not 0 days of it.
    EXPECT_EQ(linha(2101), QStringLiteral("0 0 18.95 0 0 18.95 24000"));
    // Settled four days before its due date: 4 x 1 of daily discount.
    EXPECT_EQ(linha(2108), QStringLiteral("0 0 0 4 0 4 346"));
}

}  // namespace
}  // namespace zelva
