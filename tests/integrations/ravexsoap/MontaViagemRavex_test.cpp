/*
 * Checks the trip that MontaViagemRavex builds from a loading list, against a test database whose
 * list 5004 has two notes. The fixture attaches a TDatabase to that connection and fixes the
 * workstation clock. A test changes rows through executa or pedido, calls MontaViagemRavex on 5004
 * and reads the filled Viagem; entregas and numero turn the result into short texts to compare.
 * The rows must be changed before the call, since the trip is built from what the database holds
 * at that moment.
 */
#include "integrations/ravexsoap/MontaViagemRavex.h"

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/StatementTrace.h"
#include "support/TestDatabase.h"

namespace zelva::ravex {
namespace {

// An unset field gives "-", so it cannot pass for a zero. The text keeps the decimal's scale,
// which lets a test tell 1860.750, as stored, from 1860.8, rounded to one place.
QString numero(const Campo<Decimal>& c) { return c.specified() ? c.value().toString() : QStringLiteral("-"); }

class ViagemRavex : public ::testing::Test {
protected:
    // The queries here are created without a connection, so the handle has to be attached before
    // the first executa.
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { database.SetHandle(nullptr); }

    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }

    // An order of the list with its authorised note: the client, its
    // delivery place (0: none), loading order, representative (0: none),
    // the note's gross weight and value.
    void pedido(int seq, int cliente, int local, int ordem, int representante, const char* peso, const char* valor,
                int romaneio = 5004)
    {
        // Each arg fills the lowest-numbered marker left, so the calls follow the numbers and not
        // the order in the SQL: %7, the list, stands fourth but is filled last. A zero
        // representative or place becomes the word NULL. The delivery date, 16/12/2026 10:00, is
        // earlier than the demo list's latest, 17/12/2026 14:00, so an added order does not move
        // that list's estimates.
        executa(
            QStringLiteral("INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                           "SEQUENCIAL_ROMANEIO, TIPO_PEDIDO, VALOR_TOTAL, SITUACAO, CODIGO_REPRESENTANTE, "
                           "ORDEM_CARREGAMENTO, SEQUENCIAL_LOCAL_ENTREGA, DATA_ENTREGA) VALUES (%1, 3, %2, %7, 'V', "
                           "%6, 'F', %4, %3, %5, TO_DATE('16/12/2026 10:00', 'DD/MM/YYYY HH24:MI'))")
                .arg(seq)
                .arg(cliente)
                .arg(ordem)
                .arg(representante ? QString::number(representante) : QStringLiteral("NULL"))
                .arg(local ? QString::number(local) : QStringLiteral("NULL"))
                .arg(QLatin1String(valor))
                .arg(romaneio));
        // seq is at once the key of the order, the key of the note and the note's number, so order
        // 500411 shows up as note 500411 in a delivery. It must be free in both tables.
        executa(
            QStringLiteral("INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
                           "ESPECIE, SERIE, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, VALOR_TOTAL, "
                           "SITUACAO, PESO_BRUTO, PESO_LIQUIDO) VALUES (%1, 3, %1, 'NFE', '2', %2, %5, %1, %4, 'I', "
                           "%3, %3)")
                .arg(seq)
                .arg(cliente)
                .arg(QLatin1String(peso))
                .arg(QLatin1String(valor))
                .arg(romaneio));
    }

    // Each delivery's key and its notes' numbers, "code: n1 n2".
    static QStringList entregas(const Viagem& v)
    {
        QStringList lista;
        for (std::size_t i = 0; i < v.Entregas.size(); ++i) {
            const Entrega& e = v.Entregas[i];
            QString linha = e.Codigo.value() + u':';
            for (std::size_t n = 0; n < e.NotasFiscais.size(); ++n)
                linha += u' ' + e.NotasFiscais[n].Numero.value();
            lista << linha;
        }
        return lista;
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    WorkstationClockScope relogio{EncodeDate(2026, 12, 15) + EncodeTime(9, 30, 0)};
};

TEST_F(ViagemRavex, TheDemoListIsATripOfTwoDeliveries)
{
    Viagem v;
    // Covers the one call, from here to stop. The counts below look for a name that marks one of
    // the statements, so a query that starts to mention another's name changes them. With 2
    // deliveries and 2 notes they add up to 1 + 1 + 2 + 2 = 6.
    test::StatementTrace lidas(tdb.connection().handle());
    ASSERT_TRUE(MontaViagemRavex(v, 5004));
    lidas.stop();
    // 2 + D + N: the header, the deliveries, each delivery's notes and each
    // note's lines.
    EXPECT_EQ(lidas.countContaining(QLatin1StringView("PESAGEM")), 1);
    EXPECT_EQ(lidas.countContaining(QLatin1StringView("CHAVE")), 1);
    EXPECT_EQ(lidas.countContaining(QLatin1StringView("NOME_REPRESENTANTE")), 2);
    EXPECT_EQ(lidas.countContaining(QLatin1StringView("ITEM_SAIDA_PRODUTO")), 2);

    EXPECT_EQ(v.Identificador.value(), QStringLiteral("5004"));
    EXPECT_EQ(v.CNPJUnidade.value(), QStringLiteral("77.888.999/0001-81"));
    EXPECT_EQ(v.IdTransportadora.value(), 6301);
    EXPECT_EQ(
        v.CodigoOrigem.value() + u'|' + v.Origem.value() + u'|' + v.CodigoDestino.value() + u'|' + v.Destino.value(),
        QStringLiteral("4305108| |1|Campinas e Região"));
    EXPECT_EQ(v.TemperaturaMinima.value(), -18);
    EXPECT_EQ(v.TemperaturaMaxima.value(), -12);
    EXPECT_EQ(v.Motorista.value() + u'|' + v.Placa.value() + u'|' + v.FoneMotorista.value() + u'|' + v.Tipo.value(),
              QStringLiteral("Carlos Mendes Prado|IJK 5F67||CONGELADO"));
    // The trip's weight is not the sum of its deliveries, which would be 512.4 + 1860.8 = 2373.2,
    // and it keeps its three places. The value does agree with its deliveries: 1234.5 + 8694.4 =
    // 9928.9.
    EXPECT_EQ(numero(v.Peso), QStringLiteral("38420.500"));
    EXPECT_EQ(numero(v.Cubagem), QStringLiteral("0"));
    EXPECT_EQ(numero(v.Valor), QStringLiteral("9928.9"));
    EXPECT_TRUE(v.IdCliente.specified() && v.IdCliente.value() == 0);

    // The place-less client's delivery first (loading order 1), the
    // distribution centre's after; every estimate the trip's latest date.
    ASSERT_EQ(entregas(v), (QStringList{QStringLiteral("33.444.555/0001-81: 80401"), QStringLiteral("CD: 80402")}));
    const QDateTime ultima(QDate(2026, 12, 17), QTime(14, 0));
    EXPECT_EQ(v.EstimativaInicio.value(), ultima);
    EXPECT_EQ(v.EstimativaFim.value(), ultima);
    // A delivery without a place has a CNPJ for its key; one with a place has that place's code,
    // CD here.
    const Entrega& cliente = v.Entregas[0];
    EXPECT_EQ(cliente.Sequencia.value(), 1);
    EXPECT_EQ(cliente.Referencia.value(), QStringLiteral("Supermercado Conceição Ltda"));
    EXPECT_EQ(cliente.Endereco.value() + u'|' + cliente.Bairro.value() + u'|' + cliente.Cidade.value(),
              QStringLiteral("Avenida São João 1500|Centro|Jundiaí"));
    EXPECT_EQ(numero(cliente.Latitude) + u' ' + numero(cliente.Longitude), QStringLiteral("-23.186123 -46.884456"));
    EXPECT_EQ(cliente.EstimativaInicio.value(), ultima);
    EXPECT_EQ(numero(cliente.Peso) + u' ' + numero(cliente.Valor), QStringLiteral("512.4 1234.5"));
    const Entrega& cd = v.Entregas[1];
    EXPECT_EQ(cd.Endereco.value(), QStringLiteral("Rodovia do Café 4100"));
    // A delivery's figures have one decimal place: the note's 1860.750 becomes 1860.8 and its
    // 8694.36 becomes 8694.4. The note itself, checked below, keeps the stored figures.
    EXPECT_EQ(numero(cd.Peso) + u' ' + numero(cd.Valor), QStringLiteral("1860.8 8694.4"));

    const NotaFiscal& nota = cd.NotasFiscais[0];
    EXPECT_EQ(nota.Sequencia.value(), 2);
    EXPECT_EQ(nota.Serie.value(), 1);
    EXPECT_EQ(nota.TipoOperacao.value() + u'|' + nota.CodigoVendedor.value() + u'|' + nota.NomeVendedor.value(),
              QStringLiteral("E|51|Carlos Menezes Representações Ltda"));
    EXPECT_EQ(nota.Observacoes.value(), QStringLiteral("Pedido 500402 Doca 3"));
    EXPECT_EQ(nota.Referencia.value(), QStringLiteral("Açougue União Paraná Ltda"));
    EXPECT_EQ(numero(nota.Peso) + u' ' + numero(nota.PesoLiquido) + u' ' + numero(nota.Valor),
              QStringLiteral("1860.750 1790.200 8694.36"));
    EXPECT_EQ(nota.DivisaoEmpresarial.value(), 1);
    EXPECT_EQ(nota.NomeGerente.value() + nota.CodigoPromotor.value(), QStringLiteral("  "));
    EXPECT_EQ(nota.EstimativaFim.value(), ultima);

    // A batched line weighs its batches and their tare; a carcass shipped
    // by its gross weight weighs that, and has no batch to date it.
    ASSERT_EQ(nota.Itens.size(), 2u);
    const Item& costela = nota.Itens[0];
    EXPECT_EQ(costela.Sequencia.value(), 1);
    EXPECT_EQ(costela.Codigo.value() + u'|' + costela.Descricao.value() + u'|' + costela.Unidade.value(),
              QStringLiteral("10245|Costela bovina congelada|Quilograma"));
    EXPECT_EQ(numero(costela.PesoTotalBruto), QStringLiteral("334.4"));
    EXPECT_EQ(numero(costela.PesoTotalLiquido) + u' ' + numero(costela.Quantidade),
              QStringLiteral("320.0000 320.0000"));
    EXPECT_EQ(numero(costela.ValorUnitario), QStringLiteral("18.9000000"));
    EXPECT_EQ(costela.FabricadoEm.value(), QDateTime(QDate(2026, 12, 5), QTime(0, 0)));
    EXPECT_EQ(costela.ValidoAte.value(), QDateTime(QDate(2027, 12, 5), QTime(0, 0)));
    // From the fixture's 15/12/2026 09:30 to 05/12/2027 00:00 there are 354 days and 14.5 hours;
    // the part of a day is dropped.
    EXPECT_EQ(costela.DiasValidade.value(), 354);
    EXPECT_EQ(costela.Lote.value(), QStringLiteral(" "));
    const Item& carcaca = nota.Itens[1];
    EXPECT_EQ(numero(carcaca.PesoTotalBruto), QStringLiteral("1520.75"));
    EXPECT_EQ(carcaca.Unidade.value(), QStringLiteral("Quilograma"));
    EXPECT_FALSE(carcaca.ValidoAte.specified());
    EXPECT_EQ(carcaca.DiasValidade.value(), 0);
    EXPECT_EQ(numero(cliente.NotasFiscais[0].Itens[0].PesoTotalBruto), QStringLiteral("501.6"));
}

// The header joins the list's sales region and its company's postal code
// with that code's city: a list without them has no trip.
TEST_F(ViagemRavex, AListWithoutItsRegionOrTheCompanysCityHasNoTrip)
{
    // Each change breaks the header's joins at another point: the list loses its region, the
    // postal code loses its city, and the company moves to a postal code that finds no city.
    const char* semCabecalho[] = {
        "UPDATE ZELVA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = NULL WHERE SEQUENCIAL_ROMANEIO = 5004",
        "UPDATE ZELVA_FIN.CEP SET CODIGO_CIDADE = NULL WHERE CEP = '95100-000'",
        "UPDATE ZELVA_FIS.EMPRESA SET CEP = '95999-000' WHERE CODIGO_EMPRESA = 3",
    };
    for (const char* mudanca : semCabecalho) {
        // Not committed, so the change is undone when the pass ends. Otherwise the first change
        // alone would make the later cases pass.
        TTransaction desfaz(database);
        executa(QString::fromUtf8(mudanca));
        Viagem v;
        EXPECT_FALSE(MontaViagemRavex(v, 5004)) << mudanca;
        // A false return leaves the trip unfilled, so a caller must look at the result before
        // using it.
        EXPECT_FALSE(v.Identificador.specified()) << mudanca;
        EXPECT_FALSE(v.Entregas.specified()) << mudanca;
    }
}

// Client 6302 already has goods going to the centre, so its order without a place has to open a
// third delivery under its CNPJ, while the new order of client 6301 joins the delivery that client
// already has.
TEST_F(ViagemRavex, ANoteIsDeliveredOnceAndOnlyWithItsRepresentative)
{
    // The client of the centre also buys without a place, and some orders
    // have no representative.
    pedido(500410, 6302, 0, 3, 51, "75.5", "300");
    pedido(500411, 6301, 0, 1, 51, "722.16", "10");
    pedido(500412, 6301, 0, 1, 0, "999", "999");
    executa(QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET PESO_BRUTO = 522 WHERE SEQUENCIAL_NOTA_SAIDA = 500401"));
    Viagem v;
    ASSERT_TRUE(MontaViagemRavex(v, 5004));
    EXPECT_EQ(entregas(v), (QStringList{QStringLiteral("33.444.555/0001-81: 80401 500411"), QStringLiteral("CD: 80402"),
                                        QStringLiteral("66.777.888/0001-81: 500410")}));
    // 522 + 722.16 in one place: the note with no representative counts for
    // nothing.
    EXPECT_EQ(numero(v.Entregas[0].Peso) + u' ' + numero(v.Entregas[0].Valor), QStringLiteral("1244.2 1244.5"));
    EXPECT_EQ(numero(v.Entregas[2].Peso), QStringLiteral("75.5"));
    EXPECT_EQ(numero(v.Valor), QStringLiteral("10238.9"));
}

// Ties go up: 0.05 gives 0.1, and 100.04 + 0.01 = 100.05 gives 100.1. The sum comes before the
// rounding, since rounding first would make that case 100.0 + 0.0 = 100.0. A zero sum still shows
// its place, 0.0.
TEST_F(ViagemRavex, WeightsAreSummedToOnePlace)
{
    const struct {
        const char* primeira;
        const char* segunda;
        const char* soma;
    } cases[] = {{"1234.56", "10.0", "1244.6"}, {"0", "0", "0.0"}, {"0.05", "0", "0.1"}, {"100.04", "0.01", "100.1"}};
    for (const auto& c : cases) {
        TTransaction desfaz(database);
        executa(QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET PESO_BRUTO = %1 WHERE SEQUENCIAL_NOTA_SAIDA = 500401")
                    .arg(QLatin1String(c.primeira)));
        pedido(500420, 6301, 0, 1, 51, c.segunda, "1");
        Viagem v;
        ASSERT_TRUE(MontaViagemRavex(v, 5004));
        EXPECT_EQ(numero(v.Entregas[0].Peso), QLatin1String(c.soma)) << c.primeira << " + " << c.segunda;
    }
}

// The call still names the master, 5004. Once marked as having transshipment lists it gives no
// deliveries of its own: notes 80401 and 80402 drop out of the trip, and the note of list 5005,
// which points to 5004 as its master, takes their place.
TEST_F(ViagemRavex, AMasterListTravelsAsItsTransshipmentLists)
{
    executa(QStringLiteral(
        "UPDATE ZELVA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1 WHERE SEQUENCIAL_ROMANEIO = 5004"));
    executa(
        QStringLiteral("INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, "
                       "SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA) VALUES (5005, 3, "
                       "TO_DATE('16/12/2026', 'DD/MM/YYYY'), 5004, 1)"));
    pedido(500451, 6302, 631, 1, 51, "200", "500", 5005);
    Viagem v;
    ASSERT_TRUE(MontaViagemRavex(v, 5004));
    EXPECT_EQ(entregas(v), QStringList{QStringLiteral("CD: 500451")});
    // The date of the one order on list 5005; the later 17/12/2026 14:00 belongs to the master's
    // own orders and no longer counts.
    EXPECT_EQ(v.EstimativaInicio.value(), QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    EXPECT_EQ(numero(v.Valor), QStringLiteral("500.0"));
}

}  // namespace
}  // namespace zelva::ravex
