#include "edoc/server/Tx2MDFe.h"

#include <gtest/gtest.h>

#include "edoc/server/Tx2.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// The demo's manifest 7581 in typing (db/demo's MDF-e file): a CT-e and two
// NF-e unloaded in Belo Horizonte, an NF-e and a paper note in Goiânia, a
// trailer of a third party, a CIOT, two toll vouchers, an insurance with
// two endorsements and a PIX payment in two instalments, under the rules of
// 2021 and 2022.
class Tx2MDFe : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QStringList monta(int id = 7581, std::optional<NotasTecnicasMDFe> notas = std::nullopt)
    {
        TMDFe mdfe;
        mdfe.id_mdfe = id;
        if (notas)
            TTx2MDFe().MontarTX2MDFe(mdfe, 41, *notas);
        else
            TTx2MDFe().MontarTX2MDFe(mdfe, 41);
        EXPECT_EQ(mdfe.chave_acesso.size(), 44);
        return mdfe.MDFe;
    }
    static QStringList com(const QStringList& linhas, const QString& inicio)
    {
        QStringList achadas;
        for (const QString& l : linhas)
            if (l.startsWith(inicio))
                achadas << l;
        return achadas;
    }
    // The lines between the first opening of a block and its closing.
    static QStringList bloco(const QStringList& linhas, const QString& abre, const QString& fecha, int qual = 0)
    {
        qsizetype de = -1;
        for (int i = 0; i <= qual; ++i)
            de = linhas.indexOf(abre, de + 1);
        if (de < 0)
            return {};
        return linhas.mid(de + 1, linhas.indexOf(fecha, de) - de - 1);
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(Tx2MDFe, TheLotsHeadingOpensTheTextAndTheKeyComesFromTheManifestsId)
{
    TMDFe mdfe;
    mdfe.id_mdfe = 7581;
    TTx2MDFe().MontarTX2MDFe(mdfe, 41);
    EXPECT_EQ(mdfe.MDFe.mid(0, 4), (QStringList{QStringLiteral("incluirenviMDFe"), QStringLiteral("idLote=41"),
                                                QStringLiteral("versao=3.00"), QStringLiteral("versao_2=3.00")}));
    EXPECT_EQ(mdfe.chave_acesso, QStringLiteral("35261211222333000181580010000007811000075811"));
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SUBSTR(ARQUIVO_TX2, 1, 15) FROM ZELVA_FIS.MDFE WHERE ID_MDFE = 7581")),
              QStringLiteral("incluirenviMDFe"));
}

TEST_F(Tx2MDFe, AManifestWithoutKeyIsRefused)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = 7581;"));
    TMDFe mdfe;
    mdfe.id_mdfe = 7581;
    try {
        TTx2MDFe().MontarTX2MDFe(mdfe, 1);
        ADD_FAILURE() << "built";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
}

// The gross weight is sent with 0.0001 more, so that no weight goes as 0.
TEST_F(Tx2MDFe, TheGrossWeightGoesWithFourPlacesAndOneTenThousandthMore)
{
    const struct {
        const char* peso;
        const char* linha;
    } casos[] = {{"1000", "qCarga_75=1000.0001"}, {"0", "qCarga_75=0.0001"}, {"12.5", "qCarga_75=12.5001"}};
    for (const auto& c : casos) {
        run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET PESO_BRUTO = %1 WHERE ID_MDFE = 7581;")
                .arg(QLatin1String(c.peso)));
        EXPECT_EQ(com(monta(), QStringLiteral("qCarga_75=")), QStringList{QString::fromLatin1(c.linha)}) << c.peso;
    }
}

// Each unloading city writes its documents inside its block, CT-e first,
// then paper CT, NF-e and paper NF; a kind without documents writes none.
TEST_F(Tx2MDFe, AnUnloadingCityHoldsItsDocumentsByKind)
{
    EXPECT_FALSE(monta().contains(QStringLiteral("incluirinfCT")));
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID,"
        " NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_TOTAL_CARGA)"
        " VALUES (75819, 7581, 2, 2, 310, '2', TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1500);"));
    const QStringList cidade =
        bloco(monta(), QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"));
    QStringList aberturas;
    for (const QString& l : cidade)
        if (l.startsWith(u"incluir"))
            aberturas << l;
    EXPECT_EQ(aberturas, (QStringList{QStringLiteral("incluirinfCTe"), QStringLiteral("incluirinfCT"),
                                      QStringLiteral("incluirinfNFe"), QStringLiteral("incluirinfNFe")}));
    EXPECT_EQ(bloco(cidade, QStringLiteral("incluirinfCT"), QStringLiteral("salvarinfCT")),
              (QStringList{QStringLiteral("nCT_52=310"), QStringLiteral("serie_53=2"),
                           QStringLiteral("dEmi_55=2026-12-20"), QStringLiteral("vCarga_56=1500.00")}));
    EXPECT_EQ(cidade.value(0), QStringLiteral("cMunDescarga_46=3106200"));
}

// The trailers are vehicles 2 to 4, each only when set: a third one alone
// still gives its block.
TEST_F(Tx2MDFe, AThirdVehicleWithoutASecondIsItsOwnTrailer)
{
    run(QStringLiteral(
        "UPDATE ZELVA_FIS.MDFE_VEICULO SET ORDEM = 3, OUTRO_PROPRIETARIO = 0 WHERE ID_MDFE_VEICULO = 75812;"));
    const QStringList l = monta();
    EXPECT_EQ(l.count(QStringLiteral("incluirveicReboque")), 1);
    EXPECT_EQ(bloco(l, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque")),
              (QStringList{QStringLiteral("cInt_rodo_16=RB-07"), QStringLiteral("placa_rodo_17=GHT7C55"),
                           QStringLiteral("tara_rodo_18=7200"), QStringLiteral("capKG_rodo_19=25000"),
                           QStringLiteral("capM3_rodo_20=90"), QStringLiteral("tpCar_rodo_43=02"),
                           QStringLiteral("UF_rodo_44=SP")}));
}

// The contractors go only when the manifest has neither a complete CIOT
// nor a toll voucher; their contract only under the 2022.001 rules.
TEST_F(Tx2MDFe, TheContractorsGoOnlyWithoutCiotAndTollVouchers)
{
    const QString contratante = QStringLiteral("INCLUIRINFCONTRATANTE");
    EXPECT_FALSE(monta().contains(contratante));
    run(QStringLiteral("DELETE FROM ZELVA_FIS.MDFE_CIOT WHERE ID_MDFE = 7581;"));
    EXPECT_FALSE(monta().contains(contratante));
    run(QStringLiteral(
        "DELETE FROM ZELVA_FIS.MDFE_VALE_PEDAGIO WHERE ID_MDFE = 7581;"
        "INSERT INTO ZELVA_FIS.MDFE_CIOT (ID_MDFE_CIOT, ID_MDFE, NUMERO_REGISTRO) VALUES (75819, 7581, '9');"
        "UPDATE ZELVA_FIS.MDFE_CONTRATANTE SET NUMERO_CONTRATO = 'CT-9', VALOR_CONTRATO_GLOBAL = 4800"
        " WHERE ID_MDFE = 7581;"));
    const QStringList l = monta();
    EXPECT_FALSE(l.contains(QStringLiteral("INCLUIRINFCIOT")));
    EXPECT_EQ(bloco(l, contratante, QStringLiteral("SALVARINFCONTRATANTE")),
              (QStringList{QStringLiteral("CNPJ_rodo_173=31444555000160"),
                           QStringLiteral("xNome_210=Supermercados Serra Mineira S.A."),
                           QStringLiteral("NroContrato_219=CT-9"), QStringLiteral("vContratoGlobal_220=4800.00")}));
    EXPECT_TRUE(com(monta(7581, NotasTecnicasMDFe{}), QStringLiteral("NroContrato_219")).isEmpty());
}

// Under the 2021.001 rules a PIX key takes the place of bank and agency;
// without them the PIX key is not sent and the bank is.
TEST_F(Tx2MDFe, APixKeyTakesThePlaceOfTheBankUnderThe2021Rules)
{
    const QStringList com2021 =
        bloco(monta(7581, NotasTecnicasMDFe{1, 1, 1}), QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
    EXPECT_TRUE(com2021.contains(QStringLiteral("PIX_215=fretes@rotaverde.invalid")));
    EXPECT_TRUE(com(com2021, QStringLiteral("codBanco_191")).isEmpty());
    EXPECT_TRUE(com(com2021, QStringLiteral("codAgencia_192")).isEmpty());
    const QStringList antes =
        bloco(monta(7581, NotasTecnicasMDFe{}), QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
    EXPECT_TRUE(com(antes, QStringLiteral("PIX_215")).isEmpty());
    EXPECT_TRUE(antes.contains(QStringLiteral("codBanco_191=001")));
    EXPECT_TRUE(antes.contains(QStringLiteral("codAgencia_192=33217")));
    EXPECT_TRUE(com(antes, QStringLiteral("vAdiant_216")).isEmpty());
    EXPECT_TRUE(com(antes, QStringLiteral("tpAntecip_218")).isEmpty());
}

// The notes' start dates for the manifest decide what is in force.
TEST_F(Tx2MDFe, TheTechnicalNotesInForceComeFromTheirStartDates)
{
    const NotasTecnicasMDFe todas = notasTecnicasMDFe(7581);
    EXPECT_EQ(todas.nt2021001, 1);
    EXPECT_EQ(todas.nt2021002, 1);
    EXPECT_EQ(todas.nt2022001, 1);
    run(
        QStringLiteral("DELETE FROM ZELVA_PDV.NOTA_TECNICA_VIGENCIA WHERE MODELO_DOCUMENTO = '58'"
                       " AND CODIGO_TECNICO = '2022.001';"));
    EXPECT_EQ(notasTecnicasMDFe(7581).nt2022001, 0);
    EXPECT_EQ(com(monta(), QStringLiteral("tpAntecip_218")), QStringList{});
}

// A carrier type outside ETC, TAC and CTC sends no transporter type; the
// responsible's hash goes only when the company sends it.
TEST_F(Tx2MDFe, OptionalHeaderFields)
{
    run(QStringLiteral("UPDATE ZELVA_FIS.MDFE SET TIPO_TRANSPORTADOR = 'NS' WHERE ID_MDFE = 7581;"));
    EXPECT_TRUE(com(monta(), QStringLiteral("tpTransp_20")).isEmpty());
    EXPECT_TRUE(com(monta(), QStringLiteral("idCSRT_183")).isEmpty());
    run(
        QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 7"
                       " WHERE CODIGO_EMPRESA = 1;"));
    test::EnvScope csrt{"ZELVA_EDOC_CSRT_7", "segredo-do-csrt"};
    const QStringList l = monta();
    EXPECT_EQ(com(l, QStringLiteral("idCSRT_183=")), QStringList{QStringLiteral("idCSRT_183=7")});
    EXPECT_EQ(
        com(l, QStringLiteral("hashCSRT_184=")),
        QStringList{QStringLiteral("hashCSRT_184=")
                    + HashCSRT(QStringLiteral("7"), QStringLiteral("35261211222333000181580010000007811000075811"))});
}

}  // namespace
}  // namespace zelva::edoc
