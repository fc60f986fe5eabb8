// The note header editor: its tabs by the note's category, the audit of a
// changed number, the close of a divergent note, the tax check on close,
// the energy panel and the access key, the supply-note flag and the
// conference of the note's purchase orders.
#include "purchasing/U_NotasEntradaDetalhe.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "frame/AuditLog.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "purchasing/SessaoNotas.h"
#include "purchasing/U_Consulta_Divergencia_Detalhe.h"

namespace zelva::test {
namespace {

using namespace cabecalho_nota;

// The tab rules over a category's flags, from the tabs the show left.
TEST(MostraFolders, TheCategoryChoosesTheTabs)
{
    const FlagsCategoria estoque{.estoque = 1, .livroFiscal = 1};
    const FlagsCategoria servico{.servicos = 1, .estoque = 1, .contaDebito = 1};
    const FlagsCategoria frete{.frete = 1, .estoque = 1, .livroFiscal = 1};
    struct Caso {
        const char* nome;
        NotaAbas nota;
        FlagsCategoria categoria;
        bool itens, itensServico, descricao, especie, devolucao;
        bool cliente;
    } casos[] = {
        // A return note shows the return tab and the customer, whatever
        // the category's own return flag says.
        {"devolução", {.origem = "M", .devolucao = true}, estoque, false, false, false, false, true, true},
        {"categoria de devolução",
         {.origem = "M"},
         FlagsCategoria{.estoque = 1, .devolucao = 1},
         true,
         false,
         false,
         false,
         false,
         true},
        {"produtor com espécies",
         {.origem = "F", .automatica = true},
         estoque,
         false,
         false,
         false,
         true,
         false,
         false},
        {"produtor sem espécies", {.origem = "F"}, estoque, false, false, true, false, false, false},
        {"estoque", {.origem = "M"}, estoque, true, false, false, false, false, false},
        {"serviço", {.origem = "M"}, servico, false, true, false, false, false, false},
        {"frete", {.origem = "M"}, frete, false, true, false, false, false, false},
        {"sem estoque", {.origem = "M"}, FlagsCategoria{.livroFiscal = 1}, false, false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        const Abas mostradas = EscolheAbaItens(c.nota, Abas{});
        const DecisaoFolders d = MostraFolders(c.nota, c.categoria, mostradas);
        EXPECT_TRUE(d.categoriaEncontrada) << c.nome;
        EXPECT_EQ(d.abas.itens, c.itens) << c.nome;
        EXPECT_EQ(d.abas.itensServico, c.itensServico) << c.nome;
        EXPECT_EQ(d.abas.descricao, c.descricao) << c.nome;
        EXPECT_EQ(d.abas.especie, c.especie) << c.nome;
        EXPECT_EQ(d.abas.devolucao, c.devolucao) << c.nome;
        EXPECT_FALSE(d.abas.rateioFrete) << c.nome;
        EXPECT_EQ(d.cliente, c.cliente) << c.nome;
    }
}

TEST(MostraFolders, TheTaxTabAndItsGroups)
{
    const NotaAbas m{.origem = "M"};
    DecisaoFolders d = MostraFolders(m, FlagsCategoria{.estoque = 1}, Abas{});
    EXPECT_FALSE(d.abas.impostos);
    d = MostraFolders(m, FlagsCategoria{.estoque = 1, .livroFiscal = 1}, Abas{});
    EXPECT_TRUE(d.abas.impostos);
    EXPECT_TRUE(d.abas.grupoIcms);
    EXPECT_FALSE(d.abas.grupoIcmsAlto);
    EXPECT_FALSE(d.abas.grupoOutros);
    d = MostraFolders(m, FlagsCategoria{.estoque = 1, .livroFiscal = 1, .contaDebito = 1}, Abas{});
    EXPECT_TRUE(d.abas.grupoIcmsAlto);
    EXPECT_TRUE(d.abas.grupoOutros);
    d = MostraFolders(NotaAbas{.origem = "F"}, FlagsCategoria{.contaDebito = 1}, Abas{});
    EXPECT_TRUE(d.abas.impostos);
    EXPECT_FALSE(d.abas.grupoIcms);
    EXPECT_TRUE(d.abas.grupoOutros);
}

TEST(MostraFolders, TheComplementGroup)
{
    // An import category keeps the transport editable and hides the order.
    DecisaoFolders d =
        MostraFolders(NotaAbas{.origem = "M", .editando = true}, FlagsCategoria{.estoque = 1, .importacao = 1}, Abas{});
    EXPECT_TRUE(d.complemento);
    EXPECT_TRUE(d.transporte);
    EXPECT_TRUE(d.transporteEditavel);
    EXPECT_EQ(d.camposTransporte, CamposTransporte::Todos);
    EXPECT_TRUE(d.painelComplemento);
    EXPECT_FALSE(d.ordemCompra);
    // The GR-F register of a purchase shows the order.
    d = MostraFolders(NotaAbas{.origem = "M"}, FlagsCategoria{.estoque = 1, .registro88Grf = 1}, Abas{});
    EXPECT_TRUE(d.ordemCompra);
    // Any other purchase: no group, its transport emptied while editing.
    d = MostraFolders(NotaAbas{.origem = "M", .editando = true}, FlagsCategoria{.estoque = 1}, Abas{});
    EXPECT_FALSE(d.complemento);
    EXPECT_TRUE(d.limpaTransporte);
    EXPECT_FALSE(MostraFolders(NotaAbas{.origem = "M"}, FlagsCategoria{.estoque = 1}, Abas{}).limpaTransporte);
    // A producer's note shows its carrier read-only, without the modality.
    d = MostraFolders(NotaAbas{.origem = "E"}, FlagsCategoria{}, Abas{});
    EXPECT_TRUE(d.transporte);
    EXPECT_FALSE(d.transporteEditavel);
    EXPECT_EQ(d.camposTransporte, CamposTransporte::SemModalidadeTransporte);
    EXPECT_FALSE(d.painelComplemento);
    // A freight category shows only its freight modality.
    d = MostraFolders(NotaAbas{.origem = "M"}, FlagsCategoria{.frete = 1}, Abas{});
    EXPECT_TRUE(d.complemento);
    EXPECT_EQ(d.camposTransporte, CamposTransporte::SoModalidadeFrete);
}

// A category row that is missing leaves every tab as it stands and the
// print flag untouched.
TEST(MostraFolders, AMissingCategoryChangesNothing)
{
    const Abas antes{.itens = false, .itensServico = true, .impostos = false, .rateioFrete = false};
    const DecisaoFolders d = MostraFolders(NotaAbas{.origem = "M", .editando = true}, std::nullopt, antes);
    EXPECT_FALSE(d.categoriaEncontrada);
    EXPECT_EQ(d.abas, antes);
    EXPECT_FALSE(d.imprimeNota.has_value());
    EXPECT_FALSE(d.cliente.has_value());
    EXPECT_FALSE(d.complemento);
    EXPECT_EQ(MostraFolders(NotaAbas{.origem = "M", .editando = true},
                            FlagsCategoria{.estoque = 1, .imprimeNotaDevolucao = 1}, antes)
                  .imprimeNota,
              1);
}

TEST(MostraFolders, ACompanyInParaguayHasTheStampPanelAndIva)
{
    const LayoutPais paraguai = DecideLayoutPais(5860);
    EXPECT_TRUE(paraguai.painelTimbrado);
    EXPECT_EQ(paraguai.grupoImpostos, QStringLiteral("IVA"));
    EXPECT_EQ(paraguai.colunaIcms, QStringLiteral("IVA"));
    EXPECT_FALSE(paraguai.modificaTributacao);
    const LayoutPais brasil = DecideLayoutPais(55);
    EXPECT_FALSE(brasil.painelTimbrado);
    EXPECT_EQ(brasil.grupoImpostos, QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    EXPECT_TRUE(brasil.modificaTributacao);
}

class DetalheNota : public SessaoNotas {
protected:
    DetalheNota()
        : SessaoNotas(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET ATIVA_LOG_AUDITORIA = 1;\n"
                                     "UPDATE ZELVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 99\n"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = 6004;\n"
                                     "INSERT INTO ZELVA_FIS.CONTROLE_TIMBRADO (ID_CONTROLE_TIMBRADO, NUMERO_TIMBRADO,\n"
                                     "       DATA_VALIDADE, CODIGO_FORNECEDOR)\n"
                                     "    VALUES (71, '12345678', TO_DATE('31/12/2027', 'DD/MM/YYYY'), 3);\n"))
    {}

    // The note opened from the browser with "Altera", the editor handed to
    // the check; the editor's answer closes it.
    void abre(double nota, std::function<TModalResult(TF_NotasEntradaDetalhe&)> verifica)
    {
        if (!notas)
            lista();
        vaiPara(nota);
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalhe"),
                             [verifica](QDialog& d) { return verifica(static_cast<TF_NotasEntradaDetalhe&>(d)); });
        notas->B_AlteraClick();
    }
    static bool aba(TF_NotasEntradaDetalhe& e, QWidget* pagina)
    {
        return e.PageControl1->isTabVisible(e.PageControl1->indexOf(pagina));
    }
    QString auditoria()
    {
        return value(
            QStringLiteral("SELECT COUNT(1) || '|' || MAX(OBSERVACAO) FROM ZELVA.LOG_ZELVA"
                           " WHERE FORM = 'F_NotasEntradaDetalhe' AND ACTION = 'update'"));
    }
};

// A note of a stock category shows its material items; a producer's note
// its species, or its service items when it has none; a return note its
// returned items and the customer.
TEST_F(DetalheNota, EachKindOfNoteShowsItsOwnItems)
{
    abre(6001, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(aba(e, e.TabSheet2));
        EXPECT_FALSE(aba(e, e.TabSheet10) || aba(e, e.TabSheet7) || aba(e, e.TabSheet8) || aba(e, e.TabSheet4));
        EXPECT_FALSE(aba(e, e.TabSheet5));
        EXPECT_EQ(e.lblParte->text(), QStringLiteral("Fornecedor"));
        EXPECT_EQ(e.Q_Item_Entrada.RecordCount(), 2);
        return mrCancel;
    });
    abre(6601, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(aba(e, e.TabSheet8));
        EXPECT_FALSE(aba(e, e.TabSheet2) || aba(e, e.TabSheet10) || aba(e, e.TabSheet7) || aba(e, e.TabSheet4));
        EXPECT_EQ(e.Q_ItemEspecieNota.RecordCount(), 2);
        EXPECT_TRUE(e.PnlTransportadora->isVisibleTo(&e));
        EXPECT_FALSE(e.DBEdit_ModalidadeTransporte->isVisibleTo(&e));
        return mrCancel;
    });
    abre(6602, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(aba(e, e.TabSheet7));
        EXPECT_FALSE(aba(e, e.TabSheet2) || aba(e, e.TabSheet10) || aba(e, e.TabSheet8) || aba(e, e.TabSheet4));
        return mrCancel;
    });
    abre(6008, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(aba(e, e.TabSheet4));
        EXPECT_FALSE(aba(e, e.TabSheet2) || aba(e, e.TabSheet7) || aba(e, e.TabSheet8));
        EXPECT_EQ(e.lblParte->text(), QStringLiteral("Cliente"));
        EXPECT_EQ(e.DBEdit1->DataField(), QStringLiteral("CGC_CLIENTE"));
        EXPECT_EQ(e.Q_Item_Devolucao.RecordCount(), 1);
        return mrCancel;
    });
}

// A freight category shows its items as services and asks the destination
// state; any other clears it.
TEST_F(DetalheNota, AFreightCategoryAsksTheDestinationState)
{
    abre(6002, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(aba(e, e.TabSheet10));
        EXPECT_FALSE(aba(e, e.TabSheet2));
        EXPECT_FALSE(e.lblUFDestino->isHidden());
        EXPECT_TRUE(e.Q_UF_Destino.Active());
        EXPECT_FALSE(e.DBEdit_ModalidadeTransporte->isVisibleTo(&e)) << "only the freight modality";
        return mrCancel;
    });
    run(QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET UF_DESTINO = 'SP' WHERE SEQUENCIAL_NOTA_ENTRADA = 6603;\n"));
    lista();
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(e.lblUFDestino->isHidden());
        EXPECT_FALSE(e.Q_UF_Destino.Active());
        EXPECT_TRUE(campo("UF_DESTINO").IsNull());
        return mrCancel;
    });
}

// Fixed fault: the tabs that no rule sets kept the state the previous note
// left them in. Every show starts from the screen as designed.
TEST_F(DetalheNota, EveryShowStartsFromTheDesignedTabs)
{
    abre(6602, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_FALSE(aba(e, e.TabSheet5));
        EXPECT_FALSE(aba(e, e.TabSheet2));
        return mrCancel;
    });
    abre(6004, [this](TF_NotasEntradaDetalhe& e) {
        // Its category row is missing: no name, and only the item tab chosen.
        EXPECT_TRUE(campo("NOME_CATEGORIA").AsString().isEmpty());
        EXPECT_TRUE(aba(e, e.TabSheet5));
        EXPECT_TRUE(aba(e, e.TabSheet3));
        EXPECT_TRUE(aba(e, e.TabSheet2));
        EXPECT_FALSE(aba(e, e.TabSheet7));
        return mrCancel;
    });
}

// A category the user may not use (here an inactive one) leaves the name
// empty, while its tab rules still apply.
TEST_F(DetalheNota, ACategoryNotAllowedShowsNoNameButKeepsItsTabs)
{
    run(
        QStringLiteral("UPDATE ZELVA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = 0 WHERE ID_CATEGORIA_NOTA_ENTRADA = 3;\n"
                       "UPDATE ZELVA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 3\n"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = 6603;\n"));
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(campo("NOME_CATEGORIA").AsString().isEmpty());
        EXPECT_FALSE(aba(e, e.TabSheet2)) << "a category without stock shows no material items";
        EXPECT_FALSE(aba(e, e.TabSheet5));
        return mrCancel;
    });
}

// A changed number is audited once, after the save commits, with the old
// and the new number; a save without a change, or one that fails, writes
// nothing.
TEST_F(DetalheNota, AChangedNumberIsAuditedOnceTheSaveCommits)
{
    const auto grava = [this](const char* numero, bool falha) {
        abre(6603, [this, numero, falha](TF_NotasEntradaDetalhe& e) {
            campo("NOTA_ENTRADA").SetAsString(QString::fromLatin1(numero));
            if (falha)
                EXPECT_THROW(e.B_GravaClick(), EDatabaseError);
            else
                e.B_GravaClick();
            return mrCancel;
        });
    };
    grava("000414", false);
    EXPECT_EQ(auditoria(), QStringLiteral("0|"));
    grava("000415", false);
    EXPECT_EQ(auditoria(), QStringLiteral("1|(Alteração) Numero Antigo da Nota: 000414 - Numero Novo da Nota: 000415"
                                          " - Usuário: DEMO - Data: 17/12/2026"));
    run(QStringLiteral("REVOKE EXECUTE ON ZELVA_MAT.ATUALIZA_NOTA_ENTRADA FROM ZELVA_USER;\n"));
    sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
    grava("000416", true);
    EXPECT_EQ(auditoria().left(2), QStringLiteral("1|")) << "a failed save leaves no audit line";
}

// Closing a note asks nothing when no data differs, even for a divergent
// note the close puts in edit; the tax check runs only after a summary tax
// changed.
TEST_F(DetalheNota, TheCloseAsksOnlyForChangesAndChecksTaxesOnlyWhenTheyChanged)
{
    run(QStringLiteral("UPDATE ZELVA_MAT.NOTA_ENTRADA SET SITUACAO = 'D' WHERE SEQUENCIAL_NOTA_ENTRADA = 6003;\n"));
    lista();
    // The browser lists no divergent note; here its list shows them too.
    for (TQuery* q : {&notas->Q_Nota_Entrada, &notas->qryGrid}) {
        q->Close();
        q->SQL.SetText(
            q->SQL.Text()
                .replace(QStringLiteral("V.SITUACAO NOT IN ('A', 'D', 'V')"), QStringLiteral("V.SITUACAO <> 'A'"))
                .replace(QStringLiteral("V.SITUACAO = 'F' OR"), QStringLiteral("V.SITUACAO IN ('F', 'D') OR")));
    }
    notas->b_executaClick();
    // Without the right to the note package, a close that called it fails.
    const auto semPacote = [this](bool sem) {
        run(sem ? QStringLiteral("REVOKE EXECUTE ON ZELVA_MAT.PKG_NOTA_ENTRADA FROM ZELVA_USER;\n")
                : QStringLiteral("GRANT EXECUTE ON ZELVA_MAT.PKG_NOTA_ENTRADA TO ZELVA_USER;\n"));
        sessao->runScript(QStringLiteral("SET ROLE ZELVA_USER IDENTIFIED BY papel1;\n"));
    };
    abre(6003, [&](TF_NotasEntradaDetalhe& e) {
        EXPECT_EQ(campo("SITUACAO").AsString(), QStringLiteral("D"));
        semPacote(true);
        TCloseAction acao = caHide;
        e.FormClose(acao);
        EXPECT_EQ(acao, caHide);
        EXPECT_EQ(notas->Q_Nota_Entrada.State(), dsEdit);
        semPacote(false);
        return mrCancel;
    });
    abre(6003, [&](TF_NotasEntradaDetalhe& e) {
        e.alterou_tributacao = true;
        campo("OBSERVACOES").SetAsString(QStringLiteral("conferida"));
        responder.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        semPacote(true);
        TCloseAction acao = caHide;
        EXPECT_THROW(e.FormClose(acao), EDatabaseError) << "the tax check ran";
        semPacote(false);
        return mrCancel;
    });
}

// Models 06, 28 and 29 show the energy panel, typed values kept and empty
// ones from the company's parameters; any other model hides it. A note
// printed here never takes its access key by hand.
TEST_F(DetalheNota, TheEnergyPanelAndTheAccessKeyFollowTheModel)
{
    abre(6604, [this](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(e.pnlNotaEnergiaEletrica->isVisibleTo(&e));
        EXPECT_EQ(campo("CODIGO_TIPO_LIGACAO").AsString(), QStringLiteral("03"));
        EXPECT_EQ(campo("CODIGO_GRUPO_TENSAO").AsString(), QStringLiteral("01"));
        EXPECT_FALSE(e.DBEdit_ChaveAcessoNFe->isEnabled()) << "model 06 is not electronic";
        for (const char* modelo : {"28", "29"}) {
            campo("CODIGO_MODELO_DOCUMENTO").SetAsString(QString::fromLatin1(modelo));
            campo("CODIGO_TIPO_LIGACAO").SetAsString(QStringLiteral("02"));
            e.ExibePainelEnergiaEletrica();
            EXPECT_TRUE(e.pnlNotaEnergiaEletrica->isVisibleTo(&e)) << modelo;
            EXPECT_EQ(campo("CODIGO_TIPO_LIGACAO").AsString(), QStringLiteral("02")) << modelo;
        }
        campo("CODIGO_MODELO_DOCUMENTO").SetAsString(QStringLiteral("55"));
        e.ExibePainelEnergiaEletrica();
        EXPECT_FALSE(e.pnlNotaEnergiaEletrica->isVisibleTo(&e));
        EXPECT_EQ(campo("CODIGO_TIPO_LIGACAO").AsString(), QStringLiteral("0"));
        e.Notas.Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
    abre(6001, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_FALSE(e.pnlNotaEnergiaEletrica->isVisibleTo(&e));
        EXPECT_TRUE(e.DBEdit_ChaveAcessoNFe->isEnabled()) << "model 55, not printed here";
        return mrCancel;
    });
    abre(6008, [](TF_NotasEntradaDetalhe& e) {
        EXPECT_FALSE(e.DBEdit_ChaveAcessoNFe->isEnabled()) << "model 55 of a return note printed here";
        return mrCancel;
    });
}

// The header's field exits copy what the code they hold names, and refuse
// a code that names nothing.
TEST_F(DetalheNota, TheFieldExitsCopyWhatTheCodeNamesOrRefuseIt)
{
    abre(6603, [this](TF_NotasEntradaDetalhe& e) {
        campo("CODIGO_MODALIDADE_TRANSPORTE").SetAsString(QStringLiteral("09"));
        e.DBEdit_ModalidadeTransporteExit(nullptr);
        EXPECT_EQ(campo("ID_MODALIDADE_TRANSPORTE").AsInteger(), 2);
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE_TRANSP").AsString(), QStringLiteral("Sem transporte"));
        EXPECT_TRUE(e.DBEdit_Placa->isHidden());
        campo("CODIGO_MODALIDADE_TRANSPORTE").SetAsString(QStringLiteral("01"));
        e.DBEdit_ModalidadeTransporteExit(nullptr);
        EXPECT_FALSE(e.DBEdit_Placa->isHidden());
        campo("CODIGO_MODALIDADE_TRANSPORTE").SetAsString(QStringLiteral("77"));
        responder.expectMessage(QStringLiteral("Modalidade de Transporte não encontrada!"));
        EXPECT_THROW(e.DBEdit_ModalidadeTransporteExit(nullptr), EAbort);
        campo("CODIGO_MODALIDADE_TRANSPORTE").Clear();
        e.DBEdit_ModalidadeTransporteExit(nullptr);
        EXPECT_TRUE(campo("ID_MODALIDADE_TRANSPORTE").IsNull());
        EXPECT_EQ(campo("UTILIZA_PLACA").AsInteger(), 0);

        e.PageControl1->setCurrentWidget(e.TabSheet2);
        campo("CODIGO_MODELO_DOCUMENTO").SetAsString(QStringLiteral("98"));
        responder.expectMessage(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"));
        EXPECT_THROW(e.DBEdtModeloDocumentoExit(nullptr), EAbort);
        EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet1);
        EXPECT_TRUE(campo("ID_MODELO_DOCUMENTO_EFD").IsNull());
        campo("CODIGO_MODELO_DOCUMENTO").SetAsString(QStringLiteral("06"));
        e.DBEdtModeloDocumentoExit(nullptr);
        EXPECT_EQ(campo("ID_MODELO_DOCUMENTO_EFD").AsInteger(), 4);
        EXPECT_EQ(campo("DESCRICAO_MODELO_DOCUMENTO").AsString(),
                  QStringLiteral("Nota Fiscal/Conta de Energia Elétrica"));
        EXPECT_TRUE(e.pnlNotaEnergiaEletrica->isVisibleTo(&e));

        campo("NUMERO_TIMBRADO").SetAsString(QStringLiteral("12345678"));
        e.DBEdit_NumeroTimbradoExit(nullptr);
        EXPECT_EQ(campo("ID_CONTROLE_TIMBRADO").AsInteger(), 71);
        EXPECT_EQ(campo("DATA_VALIDADE").AsDateTime(), EncodeDate(2027, 12, 31));
        campo("NUMERO_TIMBRADO").SetAsString(QStringLiteral("87654321"));
        responder.expectMessage(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"));
        EXPECT_THROW(e.DBEdit_NumeroTimbradoExit(nullptr), EAbort);
        campo("NUMERO_TIMBRADO").Clear();
        e.DBEdit_NumeroTimbradoExit(nullptr);
        EXPECT_TRUE(campo("ID_CONTROLE_TIMBRADO").IsNull());

        campo("ORIGEM_FRETE").SetAsInteger(3);
        e.DBEdit_CidadeOrigemExit(nullptr);
        EXPECT_EQ(campo("CID_ORIG_DESC").AsString(), QStringLiteral("Goiânia"));
        campo("DESTINO_FRETE").SetAsInteger(9999);
        e.DBEdit_CidadeDestinoExit(nullptr);
        EXPECT_TRUE(campo("CID_DEST_DESC").AsString().isEmpty());
        e.Notas.Q_Nota_Entrada.CancelUpdates();
        return mrCancel;
    });
}

// A confirmed change of an item saves the note, makes its taxes anew from
// its items and lists them on the tax tab.
TEST_F(DetalheNota, AConfirmedItemChangeMakesTheNotesTaxesAnew)
{
    // The items' fiscal codes as the demo's checked items carry them.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 1102,\n"
        "       CODIGO_SITUACAO_TRIBUTARIA = '040', SITUACAO_TRIBUTARIA_IPI = '03',\n"
        "       SITUACAO_TRIBUTARIA_PIS = '70', SITUACAO_TRIBUTARIA_COFINS = '70', CODIGO_BASE_CREDITO = 1,\n"
        "       CODIGO_TIPO_CREDITO = 101, UTILIZACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = 6001;\n"));
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        EXPECT_TRUE(e.Q_Grid_Tributacao.IsEmpty());
        responder.expectForm(QStringLiteral("F_NotasEntradaDetalheItem"), [&e](QDialog&) {
            e.Q_Item_Entrada.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"))
                .SetAsString(QStringLiteral("CX-40"));
            e.Q_Item_Entrada.Post();
            e.Q_Item_Entrada.ApplyUpdates();
            e.Q_Item_Entrada.CommitUpdates();
            return mrOk;
        });
        e.b_modifica_itemClick();
        EXPECT_FALSE(e.Q_Grid_Tributacao.IsEmpty());
        return mrCancel;
    });
    EXPECT_NE(
        value(QStringLiteral("SELECT COUNT(1) FROM ZELVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6001")),
        QStringLiteral("0"));
}

// The session knows whether a supply note is being edited: 1 for a note on
// its material items, 0 for any other and once the editor is gone.
TEST_F(DetalheNota, TheSessionKnowsWhetherASupplyNoteIsOpen)
{
    const auto suprimento = [this] {
        return PegaValorConsulta(QStringLiteral("SELECT ZELVA_MAT.PKG_NOTA_ENTRADA.GET_NOTA_SUPRIMENTO FROM DUAL"))
            .toInt();
    };
    abre(6001, [&](TF_NotasEntradaDetalhe&) {
        EXPECT_EQ(suprimento(), 1);
        return mrCancel;
    });
    abre(6601, [&](TF_NotasEntradaDetalhe&) {
        EXPECT_EQ(suprimento(), 0);
        return mrCancel;
    });
    abre(6001, [](TF_NotasEntradaDetalhe&) { return mrCancel; });
    notas.reset();
    EXPECT_EQ(suprimento(), 0);
}

// The conference tab colours the divergences as their dialog does, and its
// button opens the dialog on the note shown.
TEST_F(DetalheNota, TheConferenceTabShowsTheNotesDivergences)
{
    abre(6001, [this](TF_NotasEntradaDetalhe& e) {
        EXPECT_EQ(e.Q_Divergencia.RecordCount(), 3);
        const auto cor = e.grdConferencia->Model()->RowTextColor;
        EXPECT_EQ(cor(e.Q_Divergencia, 0), QColor(Qt::red));
        EXPECT_EQ(cor(e.Q_Divergencia, 2), QColor(Qt::black));
        responder.expectForm(QStringLiteral("F_Consulta_Divergencia_Detalhe"), [](QDialog& d) {
            auto& dialogo = static_cast<TF_Consulta_Divergencia_Detalhe&>(d);
            EXPECT_EQ(dialogo.Q_Compra.RecordCount(), 3);
            return mrOk;
        });
        e.b_divergenciasClick();
        return mrCancel;
    });
}

}  // namespace
}  // namespace zelva::test
