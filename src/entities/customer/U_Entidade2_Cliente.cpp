/*
 * Runs the customer form of an entity: it opens the customer of the entity held by Detalhe, lets
 * its tabs be edited and writes the row back. The constructor defines the queries, builds the tabs
 * and wires them; FormShow then settles what is visible and enabled from the configuration, the
 * user's rights and the row. A save goes from B_GravaClick through GravaCliente, which copies the
 * entity's data into the row, to aplicaCliente, which writes in one transaction. PodeFechar guards
 * the ways out and may itself save.
 */
#include "entities/customer/U_Entidade2_Cliente.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "entities/customer/ClienteRegras.h"
#include "entities/customer/ExportacaoPDVCliente.h"
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"
#include "entities/customer/U_Entidade2_Cliente_CND.h"
#include "entities/customer/U_Entidade2_Cliente_Dependente.h"
#include "entities/customer/U_Entidade2_Cliente_Documento_Credito.h"
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"
#include "entities/customer/U_Entidade2_Cliente_Proprietario.h"
#include "entities/customer/U_Entidade2_Cliente_Solicitacao_Credito.h"
#include "entities/customer/ValidacaoCliente.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/EnderecoCep.h"
#include "entities/registry/U_CEP.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Names the form most recently created, or null once that one is destroyed; it does not own the
// form.
TF_Entidade2_Cliente* F_Entidade2_Cliente = nullptr;

namespace {

// The columns the save writes, each from the field of the same name but
// for the name and the document, stored as NOME and CNPJ_CPF (the view
// reads them as RAZAO_SOCIAL and CGC).
const char* const kColunasGravadas[] = {
    "SEQUENCIAL_MODELO_ROTULO", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_CONTA_CONTABIL",
    "RAZAO_SOCIAL", "NOME_FANTAZIA", "ENDERECO", "NUMERO", "BAIRRO", "CGC", "INSCRICAO_ESTADUAL", "E_MAIL", "FONE", "FAX",
    "CEP_COBRANCA", "CIDADE", "CIDADE_COBRANCA", "CAIXA_POSTAL", "ENDERECO_COBRANCA", "NUMERO_COBRANCA", "BAIRRO_COBRANCA",
    "UF_COBRANCA", "CEP", "E_MAIL_COBRANCA", "FONE_COBRANCA", "FAX_COBRANCA", "CAIXA_POSTAL_COBRANCA", "TIPO_PESSOA", "UF",
    "SUFRAMA", "CGC_MATRIZ", "SEQUENCIAL_TIPO_CLIENTE", "CONTATO", "CARGO_CONTATO", "TIPO_TROCA", "SEQUENCIAL_TABELA_PRECO",
    "OBSERVACAO", "PONTO_REFERENCIA", "CODIGO_CIDADE", "CODIGO_CIDADE_COBRANCA", "QUEBRA_NOTA_ITENS", "QUEBRA_NOTA_LINHA",
    "ESPECIE_PAGAMENTO", "ID_SETOR_ENTREGA", "QUANTIDADE_DIAS_BLOQUEIO", "BLOQUEIO_AUTOMATICO", "TOTAL_ITENS_QUEBRA",
    "INCLUIR_TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "ID_TIPO_TABELA", "ORIGEM", "ID_TIPO_CADASTRO", "INSCRICAO_MUNICIPAL",
    "CNPJ_COBRANCA", "PERMITIR_DESCONTO_ESPECIAL", "ID_TIPO_FATURAMENTO", "REGIME_RICMS_DECRETO_49113",
    "INCLUIR_TELEMARKETING", "DATA_VALIDADE_SUFRAMA", "BENEFICIO_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CODIGO_EAN",
    "UTILIZA_PARAMETRO_EXPORTACAO", "HORARIO_ENTREGA", "OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS", "SEQUENCIA_ENTREGA",
    "CONSUMIDOR_FINAL", "LIMITE_DATA_PRODUCAO", "ISENTO_SUBSTITUICAO_TRIBUTARIA", "ORGAO_PUBLICO", "DESCONTO_VENDA_ECF",
    "EXPORTAR_MODULO_PDV", "ID_ARQUIVO_FATURAMENTO", "ID_CIDADE_REGIAO", "ID_CLIENTE_TAMANHO", "ID_TIPO_ATENDIMENTO",
    "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "BANDEJADO", "ID_PUBLICO_VENDAS", "ID_CANAL_VENDAS",
    "ID_CLIENTE_NIVEIS", "EXIGE_INF_PEDIDO_COMPRA_XML", "LATITUDE", "LONGITUDE", "LATITUDE_COBRANCA", "LONGITUDE_COBRANCA",
    "PERMITE_EXPEDIR_PROD_VENCIDO", "COBRAR_FRETE_VENDA", "CODIGO_MODALIDADE_FRETE", "LAYOUT_ETQ_CLIENTE_EXPEDICAO",
    "FORMA_ANALISE_CREDITO", "HORARIO_RECEBIMENTO", "CALCULA_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
    "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", "ID_LAYOUT_ARQUIVO_EXP_REC", "DIAS_VENCIMENTO_PERMITIDOS",
    "UTILIZA_DIAS_FIXOS_VENCIMENTO", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS", "MOTIVO_ICMSST_ANTECIPADO",
    "IMPRIMIR_PESO_PADRAO_DANFE", "ID_JANELA_ENTREGA"};

// These columns go into the insert alone. Changing one of their fields on an existing customer is
// not stored by the update built below.
const char* const kColunasSoNaInclusao[] = {
    "CODIGO_CLIENTE",     "ID_ENTIDADE",        "COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO",        "COMPRA_QUA_HORARIO",
    "COMPRA_QUI_HORARIO", "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO", "LIMITE_CREDITO_SOLICITADO", "STATUS_COMPRA"};

QString colunaGravada(const QString& campo)
{
    if (campo == u"RAZAO_SOCIAL")
        return QStringLiteral("NOME");
    if (campo == u"CGC")
        return QStringLiteral("CNPJ_CPF");
    return campo;
}

// The parameter keeps the field's name even where the column is called otherwise, because
// parameters are filled from the fields. A null INSCRICAO_ESTADUAL becomes '0' in the insert but
// stays null in the update, while a null IMPRIMIR_PESO_PADRAO_DANFE becomes 0 in both.
QString valorGravado(const QString& campo, bool inclusao)
{
    if (campo == u"IMPRIMIR_PESO_PADRAO_DANFE")
        return QStringLiteral("NVL(:IMPRIMIR_PESO_PADRAO_DANFE, 0)");
    if (inclusao && campo == u"INSCRICAO_ESTADUAL")
        return QStringLiteral("NVL(:INSCRICAO_ESTADUAL, '0')");
    return u':' + campo;
}

// The entity's taxpayer-registry flag, changed on this form, goes with the
// customer row in one block: both are written, or neither.
const QString kFlagSefazEntidade = QStringLiteral(
    "  UPDATE ZELVA_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = NVL(:IGNORAR_CONSULTA_SEFAZ, 0)\n"
    "   WHERE ID_ENTIDADE = :ID_ENTIDADE AND NVL(IGNORAR_CONSULTA_SEFAZ, 0) <> NVL(:IGNORAR_CONSULTA_SEFAZ, 0);\n");

// Takes the query as an argument because the save also asks it about the price table, not just
// about the customer.
bool emEdicao(const TQuery& q) { return q.State() == dsEdit || q.State() == dsInsert; }

// The day the registry started asking for owners and sales agents.
const QDate kInicioProprietarioAgente(2004, 1, 5);

}  // namespace

// The entity comes from the detail returned by DetalheAberto and is kept by reference, so the
// detail has to be open before this form is created and must outlive it.
TF_Entidade2_Cliente::TF_Entidade2_Cliente(QWidget* parent)
    : TF_DetailGrid2(parent), Detalhe(DetalheAberto()), dsCliente(&qryCliente), dsLocalEntrega(&qryLocalEntrega),
      dsGrupoCliente(&qryGrupoCliente), DS_ParametroConta(&Q_ParametroConta), DS_Dependentes(&Q_Dependentes),
      DS_Bloqueio(&Q_Bloqueio), DS_Instrucao_Cliente(&Q_Instrucao_Cliente), DS_Especie_Cobranca(&Q_Especie_Cobranca),
      DS_Ocorrencia(&Q_Ocorrencia), DS_Entidade2_Proprietario(&Q_Entidade2_Proprietario),
      DS_Entidade2_Fornecedor(&Q_Entidade2_Fornecedor), DS_Entidade2_Informacao(&Q_Entidade2_Informacao),
      DS_Cliente_Linha(&Q_Cliente_Linha), DS_RestricaoSIFCliente(&Q_RestricaoSIFCliente),
      DS_Modelo_Etiqueta(&Q_Modelo_Etiqueta), DS_Categoria_Pedido_Cliente(&Q_Categoria_Pedido_Cliente),
      dsContatoCliente(&qryContatoCliente), DS_Secao(&Q_Secao), DS_CategoriaSaida(&Q_CategoriaSaida), dsCND(&qryCND),
      DS_Limite(&Q_Limite), DS_Documentacao(&Q_Documentacao), DS_Propriedade(&Q_Propriedade),
      DS_TabelaPreco(&Q_TabelaPreco), DS_ModalidadeFrete(&Q_ModalidadeFrete), DS_CNAECliente(&Q_CNAECliente),
      DS_ClienteRepresentante(&Q_ClienteRepresentante), dsMatriz(&qryMatriz), dsFilial(&qryFilial)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente"));
    setWindowTitle(QStringLiteral("Entidade Cliente"));
    F_Entidade2_Cliente = this;
    B_Grava->setToolTip(QStringLiteral("Grava os dados do cliente"));
    B_Sair->setToolTip(QStringLiteral("Fecha o formulário do cliente"));

    // The order is queries, tabs, wiring. PageControl1 has to exist before the calls that build
    // its tabs, and PgCtrl_Preferencias must be set by the time its signal is connected further
    // down.
    defineConsultas();
    defineConsultasSatelites();
    definePreferencias();
    defineConsultasCredito();
    defineConsultasProprietarios();
    defineConsultasComerciais();
    defineContatosSecoes();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    montaDadosPessoais();
    montaEnderecos();
    montaPreferencias();
    montaOutrasAbas();
    layout()->addWidget(PageControl1);
    setDesignSize(QSize(1020, 700));
    ligaConsultas();
    ligaSatelites();
    ligaPreferencias();
    ligaCredito();
    ligaProprietarios();
    ligaEnderecos();
    ligaComercial();
    ligaTabelaPreco();
    ligaContabil();
    ligaContatosSecoes();
    ligaExportacao();
    ligaAnexos();
    // Connected after the tabs are in place: adding the first page to an empty QTabWidget already
    // changes the current index, which would run the handler on a half-built form.
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    ConnectHandler(PgCtrl_Preferencias, &QTabWidget::currentChanged, this, [this] { PgCtrl_PreferenciasChange(); });
    // Both events lead to the same refresh. A change of state moves the save button, and a change
    // of data may bring another head office.
    dsCliente.OnDataChange = [this](TDataSource&, TField*) { dsClienteDataChange(); };
    dsCliente.OnStateChange = [this](TDataSource&) { dsClienteDataChange(); };

    // Creation: the form's own entry, masks and the customer.
    B_Novo->setVisible(false);
    B_Novo->setFixedWidth(0);
    PageControl1->setCurrentWidget(tsDadosPessoais);
    MASK_CNPJ = PegaConfiguracao(QStringLiteral("MASCARA_CNPJ")).toString();
    MASK_CPF = PegaConfiguracao(QStringLiteral("MASCARA_CPF")).toString();
    criaDialogosCredito();
    criaDialogosProprietarios();
    // The customer is opened here and not in FormShow, whose first steps already read its fields.
    qryCliente.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    qryCliente.Open();
    for (TQuery* q : {&qryLocalEntrega, &qryGrupoCliente, &Q_ParametroConta})
        abreDoCliente(*q);
    FSolicitouAlteracaoCredito = false;
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente()
{
    // The handlers call back into this form. They are taken off first because the queries and
    // sources are destroyed after this body has run, when an event could still reach a form that
    // is already half gone.
    dsCliente.OnDataChange = nullptr;
    dsCliente.OnStateChange = nullptr;
    // Cleared only while it still names this form: if A is open and B is created, the pointer
    // names B, and freeing A must leave it so.
    if (F_Entidade2_Cliente == this)
        F_Entidade2_Cliente = nullptr;
}

// Only builds the statements and handlers; nothing is opened here. The insert and the update come
// from the same list, so a column added to kColunasGravadas reaches both, provided the SELECT
// returns a field with that name to fill the parameter.
void TF_Entidade2_Cliente::defineConsultas()
{
    qryCliente.Owner = this;
    qryCliente.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ V.*,"));
    qryCliente.SQL.Add(QStringLiteral("       CT.CONTA, CT.DESCRICAO DESCRICAO_CONTA,"));
    qryCliente.SQL.Add(QStringLiteral("       TC.CODIGO CODIGO_TIPO_CADASTRO, TC.DESCRICAO DESCRICAO_TIPO_CADASTRO,"));
    qryCliente.SQL.Add(QStringLiteral("       TF.DESCRICAO DESCRICAO_TIPO_FATURAMENTO,"));
    qryCliente.SQL.Add(QStringLiteral("       TP.DESCRICAO DESCRICAO_TABELA_PRECO, TP.NUMERO_TABELA,"));
    qryCliente.SQL.Add(QStringLiteral("       AF.DESCRICAO DESCRICAO_ARQUIVO_FATURAMENTO,"));
    qryCliente.SQL.Add(QStringLiteral("       LS.VALOR_SOLICITADO, LS.SITUACAO,"));
    // DECODE has no default, so a customer without a request, or with another letter, gets a null
    // INFO_SITUACAO. FormShow tests the field for null when it decides on the request button.
    qryCliente.SQL.Add(QStringLiteral("       DECODE(LS.SITUACAO, 'A', 'Aprovado', 'P', 'Pendente', 'E', 'Em Avaliação', 'C', 'Recusada')"
                                      " INFO_SITUACAO,"));
    qryCliente.SQL.Add(QStringLiteral("       LE.DESCRICAO LAYOUT_ETQ_CLIENTE_DESCRICAO,"));
    qryCliente.SQL.Add(QStringLiteral("       TA.DESCRICAO DESC_FORMA_ANALISE_CREDITO,"));
    qryCliente.SQL.Add(QStringLiteral("       LA.DESCRICAO DESCRICAO_LAYOUT,"));
    qryCliente.SQL.Add(QStringLiteral("       E.IGNORAR_CONSULTA_SEFAZ,"));
    qryCliente.SQL.Add(QStringLiteral("       JE.DESCRICAO DESCRICAO_JANELA_ENTREGA,"));
    qryCliente.SQL.Add(QStringLiteral("       CM.DETALHE_TIPO_CLIENTE, CM.UTILIZA_TABELA_PRECO_PADRAO, CM.TIPO_CLIENTE_SEQ_TABELA_PRECO,"));
    qryCliente.SQL.Add(QStringLiteral("       CM.DESCRICAO_CLIENTE_TAMANHO, CM.DESCRICAO_TIPO_ATENDIMENTO, CM.DESCRICAO_CLIENTE_METRAGEM,"));
    qryCliente.SQL.Add(QStringLiteral("       CM.DESCRICAO_CLIENTE_FUNCIONARIO, CM.NIVEL, CM.DESCRICAO_PUBLICO_VENDAS, CM.DESCRICAO_CANAL_VENDAS,"));
    // The limit as the credit panel shows it: the customer's own when it
    // has one, else what was asked for.
    qryCliente.SQL.Add(QStringLiteral("       CASE WHEN NVL(C.LIMITE_CREDITO, 0) = 0 AND NVL(LS.VALOR_SOLICITADO, 0) = 0 THEN LS.VALOR_SOLICITADO"));
    // The branches are tried in order. A limit of 500 with 800 asked for gives 500; no limit with
    // 800 asked for gives 800; no limit and nothing asked for gives null through the first branch,
    // and that null also counts in FormShow's test for the request button.
    qryCliente.SQL.Add(QStringLiteral("            WHEN C.LIMITE_CREDITO > 0 THEN C.LIMITE_CREDITO"));
    qryCliente.SQL.Add(QStringLiteral("            WHEN LS.VALOR_SOLICITADO > 0 THEN LS.VALOR_SOLICITADO"));
    qryCliente.SQL.Add(QStringLiteral("            ELSE NVL(LS.VALOR_SOLICITADO, 0) END LIMITE_CREDITO_AJUSTADO"));
    qryCliente.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.V_CLIENTE V, ZELVA_FIN.CLIENTE C, ZELVA_VEN.ENTIDADE E,"));
    qryCliente.SQL.Add(QStringLiteral("       ZELVA_FIS.CONTA_CONTABIL CT, ZELVA_FIN.TIPO_CADASTRO TC, ZELVA_VEN.TIPO_FATURAMENTO TF,"));
    qryCliente.SQL.Add(QStringLiteral("       ZELVA_VEN.TABELA_PRECO TP, ZELVA_VEN.ARQUIVO_FATURAMENTO AF, ZELVA_FIN.LIMITE_SOLICITACAO LS,"));
    qryCliente.SQL.Add(QStringLiteral("       ZELVA_VEN.LAYOUT_EXP LE, ZELVA_FIN.TIPO_ANALISE_CREDITO TA, ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC LA,"));
    qryCliente.SQL.Add(QStringLiteral("       ZELVA_VEN.JANELA_ENTREGA JE, ZELVA_FIN.V_CLIENTE_COMERCIAL CM"));
    qryCliente.SQL.Add(QStringLiteral(" WHERE C.ID_ENTIDADE = V.ID_ENTIDADE"));
    qryCliente.SQL.Add(QStringLiteral("   AND E.ID_ENTIDADE = V.ID_ENTIDADE"));
    qryCliente.SQL.Add(QStringLiteral("   AND V.ID_ENTIDADE = :ID_ENTIDADE"));
    qryCliente.SQL.Add(QStringLiteral("   AND CM.ID_ENTIDADE = V.ID_ENTIDADE"));
    // From here on the joins are outer, since these references are optional: without the (+) a
    // customer with no account or no delivery window would disappear from the result. C, E and CM
    // are joined plainly, so the customer needs a row in each of them.
    qryCliente.SQL.Add(QStringLiteral("   AND CT.CODIGO_CONTA_CONTABIL (+) = C.CODIGO_CONTA_CONTABIL"));
    qryCliente.SQL.Add(QStringLiteral("   AND TC.ID_TIPO_CADASTRO (+) = C.ID_TIPO_CADASTRO"));
    qryCliente.SQL.Add(QStringLiteral("   AND TF.ID_TIPO_FATURAMENTO (+) = C.ID_TIPO_FATURAMENTO"));
    qryCliente.SQL.Add(QStringLiteral("   AND TP.SEQUENCIAL_TABELA_PRECO (+) = C.SEQUENCIAL_TABELA_PRECO"));
    qryCliente.SQL.Add(QStringLiteral("   AND AF.ID_ARQUIVO_FATURAMENTO (+) = C.ID_ARQUIVO_FATURAMENTO"));
    qryCliente.SQL.Add(QStringLiteral("   AND LS.ID_LIMITE_SOLICITACAO (+) = C.ID_LIMITE_SOLICITACAO"));
    qryCliente.SQL.Add(QStringLiteral("   AND LE.ID_LAYOUT_EXP (+) = C.LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    qryCliente.SQL.Add(QStringLiteral("   AND TA.ID_TIPO_ANALISE_CREDITO (+) = C.FORMA_ANALISE_CREDITO"));
    qryCliente.SQL.Add(QStringLiteral("   AND LA.ID_LAYOUT_ARQUIVO_EXP_REC (+) = C.ID_LAYOUT_ARQUIVO_EXP_REC"));
    qryCliente.SQL.Add(QStringLiteral("   AND JE.ID_JANELA_ENTREGA (+) = C.ID_JANELA_ENTREGA"));
    qryCliente.SQL.Add(QStringLiteral(" ORDER BY V.RAZAO_SOCIAL"));

    QStringList atribuicoes;
    QStringList colunas;
    QStringList valores;
    for (const char* c : kColunasGravadas) {
        const QString campo = QString::fromLatin1(c);
        // For RAZAO_SOCIAL this gives "NOME = :RAZAO_SOCIAL": the column takes the stored name and
        // the parameter the field's name. The insert below pairs the same two through its separate
        // lists.
        atribuicoes << colunaGravada(campo) + QStringLiteral(" = ") + valorGravado(campo, false);
        colunas << colunaGravada(campo);
        valores << valorGravado(campo, true);
    }
    // Columns and values are joined by position, so each pass must append to both lists or the
    // ones after it would shift.
    for (const char* c : kColunasSoNaInclusao) {
        colunas << QString::fromLatin1(c);
        valores << u':' + QString::fromLatin1(c);
    }
    // The two updates form one anonymous PL/SQL block, hence the semicolon after each statement
    // and the closing END;. The row is found by :OLD_ID_ENTIDADE, the key as it was read, because
    // GravaCliente sets ID_ENTIDADE again on each save.
    updCliente.ModifySQL.Add(QStringLiteral("BEGIN"));
    updCliente.ModifySQL.Add(QStringLiteral("  UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE SET ") + atribuicoes.join(QStringLiteral(", ")));
    updCliente.ModifySQL.Add(QStringLiteral("   WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE;"));
    updCliente.ModifySQL.Add(kFlagSefazEntidade + QStringLiteral("END;"));
    updCliente.InsertSQL.Add(QStringLiteral("BEGIN"));
    updCliente.InsertSQL.Add(QStringLiteral("  INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE (") + colunas.join(QStringLiteral(", ")) + u')');
    updCliente.InsertSQL.Add(QStringLiteral("  VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(");"));
    updCliente.InsertSQL.Add(kFlagSefazEntidade + QStringLiteral("END;"));
    updCliente.DeleteSQL.Add(QStringLiteral("DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    // With cached updates a Post changes only the local copy. The statements above run when
    // aplicaCliente calls ApplyUpdates, and CommitUpdates then clears the pending changes.
    qryCliente.CachedUpdates = true;
    qryCliente.UpdateObject = &updCliente;
    for (const char* limite : {"LIMITE_CREDITO", "LIMITE_CREDITO_AJUSTADO"})
        qryCliente.SetDisplayFormat(QString::fromLatin1(limite), QStringLiteral("###,###,##0.00"));
    qryCliente.SetDisplayFormat(QStringLiteral("DESCONTO_VENDA_ECF"), QStringLiteral("##0.00"));
    qryCliente.AfterInsert = [this](TQuery& q) { qryClienteAfterInsert(q); };
    qryCliente.BeforePost = [this](TQuery& q) { qryClienteBeforePost(q); };
    qryCliente.AfterOpen = [this](TQuery& q) { qryClienteAfterOpen(q); };
    dsCliente.Owner = this;

    Q_ValidaPanel.Owner = this;
    // Gives a row only if the user has a permission line for the company. With none the query is
    // empty, and FormShow hides the limit panel.
    Q_ValidaPanel.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,"));
    Q_ValidaPanel.SQL.Add(QStringLiteral("       NVL(A.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO"));
    Q_ValidaPanel.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.PARAMETROS P, ZELVA_VEN.PERMISSAO_ANALISE_CREDITO A"));
    Q_ValidaPanel.SQL.Add(QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_ValidaPanel.SQL.Add(QStringLiteral("   AND A.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    Q_ValidaPanel.SQL.Add(QStringLiteral("   AND A.USUARIO = :USUARIO"));

    Q_Parametros.Owner = this;
    Q_Parametros.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ NVL(PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA"));
    Q_Parametros.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    Q_ParametrosVenda.Owner = this;
    // A parameter that was never filled in reads as 0, which the readers take as switched off.
    Q_ParametrosVenda.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ NVL(OBRIG_INF_ADIC_PRE_CADASTRO, 0) OBRIG_INF_ADIC_PRE_CADASTRO,"));
    Q_ParametrosVenda.SQL.Add(QStringLiteral("       NVL(TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA,"));
    Q_ParametrosVenda.SQL.Add(QStringLiteral("       NVL(OBRIGA_INF_HORARIO_RECEBIMENTO, 0) OBRIGA_INF_HORARIO_RECEBIMENTO"));
    Q_ParametrosVenda.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    qryMatriz.Owner = this;
    qryMatriz.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ C.CODIGO_CLIENTE, C.CGC CGC_MATRIZ, E.NOME"));
    qryMatriz.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CLIENTE C, ZELVA_VEN.ENTIDADE E"));
    qryMatriz.SQL.Add(QStringLiteral(" WHERE E.ID_ENTIDADE (+) = C.ID_ENTIDADE AND C.CGC = :CGC_MATRIZ"));
    qryMatriz.AfterOpen = [this](TQuery& q) { q.FieldByName(QStringLiteral("CGC_MATRIZ")).SetDisplayFormat(QString()); };
    qryFilial.Owner = this;
    qryFilial.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ E.CPF_CNPJ, E.NOME, E.FANTASIA"));
    qryFilial.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CLIENTE C, ZELVA_VEN.ENTIDADE E"));
    qryFilial.SQL.Add(QStringLiteral(" WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CGC_MATRIZ = :CGC_MATRIZ"));
    // Keeps the head office out of its own list of branches, since its customer row may name its
    // own CNPJ as head office.
    qryFilial.SQL.Add(QStringLiteral("   AND E.CPF_CNPJ <> C.CGC_MATRIZ"));
    qryFilial.SQL.Add(QStringLiteral(" ORDER BY E.NOME"));
    // :CGC_MATRIZ is filled from the field of that name in the current row of qryMatriz, which is
    // why that query gives its CGC the alias CGC_MATRIZ. The branches thus follow whichever head
    // office is opened.
    qryFilial.SetDataSource(&dsMatriz);
}

bool TF_Entidade2_Cliente::EmEdicao() const { return emEdicao(qryCliente); }

bool TF_Entidade2_Cliente::ClienteEstrangeiro()
{
    // While the query is closed the answer is false and no field is read, so callers need not test
    // for an open customer first.
    return qryCliente.Active() && qryCliente.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == u"E";
}

// Collects what the customer rules need from the configuration, the session and the parameter
// queries. Each of the two queries is opened by the first call that finds it closed and is reused
// while it stays open.
TContextoCliente TF_Entidade2_Cliente::Contexto()
{
    TContextoCliente c;
    c.CalculoFaturamento = PegaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString().trimmed();
    c.TotalItensNota = PegaConfiguracao(QStringLiteral("TOTAL_ITENS_NOTA")).toInt();
    c.AprovacaoLimiteCredito = PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1;
    c.Empresa = PegaEmpresa();
    c.Usuario = PegaUsuario();
    if (!Q_ParametrosVenda.Active()) {
        Q_ParametrosVenda.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(c.Empresa);
        Q_ParametrosVenda.Open();
    }
    c.ObrigaInfAdicPreCadastro = Q_ParametrosVenda.FieldByName(QStringLiteral("OBRIG_INF_ADIC_PRE_CADASTRO")).AsInteger() == 1;
    c.ObrigaHorarioRecebimento = Q_ParametrosVenda.FieldByName(QStringLiteral("OBRIGA_INF_HORARIO_RECEBIMENTO")).AsInteger() == 1;
    if (!Q_Parametros.Active()) {
        Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(c.Empresa);
        Q_Parametros.Open();
    }
    c.PercentualMoraEmpresa = Q_Parametros.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsFloat();
    // Passed as a function, so the point-of-sale check runs only if a rule asks for it. It
    // captures this, so the context must not be kept beyond the life of the form.
    c.PermiteDesabilitarECF = [this] { return !recusaIntegradoPDV(); };
    return c;
}

// The document's label and mask by the entity's legal form and the
// company's country; the show names a foreign entity's document
// "NºDocumento". Abroad without a name of its own the mask is left alone.
TF_Entidade2_Cliente::TDocumento TF_Entidade2_Cliente::DocumentoEntidade(bool exibicao)
{
    const QString tipo = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
    // An empty mask is not the same as no mask: ApresentaDocumento applies the empty one, which
    // takes the old mask off the edit, but leaves the edit alone on nullopt.
    if (tipo == u"E")
        return {exibicao ? QStringLiteral("NºDocumento") : QStringLiteral("CNPJ/CPF"), QString()};
    const bool fisica = tipo == u"F";
    const QString proprio = fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ");
    if (Detalhe.EmpresaNoBrasil())
        return {proprio, MascaraEdicao(fisica ? MASK_CPF : MASK_CNPJ)};
    const auto config = [this](const char* coluna) {
        return Detalhe.Q_ConfigZelva.FieldByName(QString::fromLatin1(coluna)).AsString().trimmed();
    };
    // For a natural person with a company abroad and "DNI" configured, the label is "DNI" with the
    // mask configured beside it. If that name is blank, the label falls back to "CPF" and the mask
    // is left as it is.
    const QString nome = config(fisica ? "EXTERIOR_NOMENCLATURA_FISICA" : "NOMENCLATURA_REGISTRO_EXTERIOR");
    if (nome.isEmpty())
        return {proprio, std::nullopt};
    return {nome, MascaraEdicao(config(fisica ? "EXTERIOR_MASCARA_PESSOA_FISICA" : "EXTERIOR_MASCARA_PESSOA_JURID"))};
}

void TF_Entidade2_Cliente::ApresentaDocumento(bool exibicao)
{
    const TDocumento documento = DocumentoEntidade(exibicao);
    Label5->setText(documento.Rotulo);
    // The network grid shows the same document in its first column, so its title has to change
    // with the label; the grid needs at least one column by now.
    dbgRede->Columns[0].Title.Caption = documento.Rotulo;
    if (documento.Mascara)
        dbeCGC->SetEditMask(*documento.Mascara);
}

// Brings the form in line with the entity and the row each time it is shown. Parameter queries are
// closed before being opened, so that the current company and user take effect. The order counts:
// HabilitaComponentes switches the form as a whole, and the finer locks on the situation, the
// credit, the rights and the limit are set after it.
void TF_Entidade2_Cliente::FormShow()
{
    const int empresa = PegaEmpresa();
    Q_ValidaPanel.Close();
    Q_ValidaPanel.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    Q_ValidaPanel.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    Q_ValidaPanel.Open();
    ApresentaDocumento(true);
    const bool dependentes = PegaConfiguracao(QStringLiteral("CONTROLA_DEPENDENTE")).toString() == u"1";
    PageControl1->setTabVisible(PageControl1->indexOf(TsDependentes), dependentes);
    PageControl1->setTabVisible(PageControl1->indexOf(TsInformacoes),
                                PegaConfiguracao(QStringLiteral("CLIENTE_FORNECEDOR")).toString() == u"1");
    abreSatelites();
    HabilitaEdicaoCampo(dbeSuframa, true);
    dbeSuframa->setEnabled(true);
    if (qryCliente.FieldByName(QStringLiteral("CODIGO_SITUACAO")).AsFloat() != 0)
        DBESITUACAOExit(DBESITUACAO);
    if (VerificaPermissaoRegiaoVenda() && dbeRegiaoVenda->isEnabled() && dbeRegiaoVenda->isVisible() && isVisible())
        dbeRegiaoVenda->setFocus();
    PageControl1->setCurrentWidget(tsDadosPessoais);

    // Origin: a row kept in another system stays read-only here.
    TField& origem = qryCliente.FieldByName(QStringLiteral("ORIGEM"));
    // Only "C" marks a row kept in this system. A row without an origin is given "C" before the
    // test below, or it would be locked together with the rows of other systems.
    if (origem.AsString().isEmpty() && !EmEdicao()) {
        qryCliente.Edit();
        qryCliente.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("C"));
    }
    if (qryCliente.FieldByName(QStringLiteral("ORIGEM")).AsString() != u"C") {
        HabilitaComponentes(this, false);
        DBCheckBox4->setEnabled(false);
        // The call above switched this button off with the rest; it is enabled again so that the
        // user can still leave the form.
        B_Sair->setEnabled(true);
    } else {
        HabilitaComponentes(this, true);
        (void)VerificaPermissaoRegiaoVenda();
        DBCheckBox4->setEnabled(true);
    }
    // A new customer may always be given its situation; for a stored one HabilitaSituacao decides.
    if (qryCliente.State() == dsInsert) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblSituacao, DBESITUACAO, sbPesquisaSituacao, sbCadastroSituacao})
            w->setEnabled(true);
        HabilitaEdicaoCampo(DBESITUACAO, true);
    } else {
        HabilitaSituacao(Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    }

    const bool credito = PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1;
    PageControl1->setTabVisible(PageControl1->indexOf(TbSCredito), credito);
    if (credito)
        aplicaCredito();
    const bool agri = PegaRamoAtividadeEmpresa(empresa) == u"AGRI";
    // The property tab belongs to companies of the "AGRI" branch, and its query is opened only for
    // them.
    PageControl1->setTabVisible(PageControl1->indexOf(TabPropriedade), agri);
    if (agri) {
        Q_Propriedade.Close();
        Q_Propriedade.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        Q_Propriedade.Open();
    }
    // Once ticked, the box is locked; an unticked one may still be set.
    DBCheckBox3->setEnabled(!DBCheckBox3->isChecked());
    const bool juridica = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == u"J";
    Label40->setVisible(juridica);
    DBEdit21->setVisible(juridica);
    // The billing address is opened for typing when the customer is foreign or when the CEP web
    // service is not in use.
    HabilitaEnderecoCobranca(ClienteEstrangeiro() || Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") == 0);
    aplicaDireitos();
    // Any row in the table is enough, whatever its company; ROWNUM = 1 stops the query at the
    // first.
    PageControl1->setTabVisible(PageControl1->indexOf(tabECF),
                                !PegaValorConsulta(QStringLiteral("SELECT 1 FROM ZELVA_PDV.PARAMETRO_EMPRESA WHERE ROWNUM = 1")).isNull());
    // Steps that normally follow an exit or a click are run here for the values just loaded,
    // because the user has not touched those controls yet.
    edtRotaExit(edtRota);
    habilitaDesabilitaECF(qryCliente.FieldByName(QStringLiteral("EXPORTAR_MODULO_PDV")).AsInteger() == 1);
    HabilitaLayoutExpedicao(DBCHK_enviaemail->isChecked());
    vIdTipoAtendimentoOld = qryCliente.FieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).AsFloat();
    vCodigoTipoClienteOld = qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).AsFloat();
    // Opened afresh for the current company, because Contexto() uses this query as it stands
    // whenever it is open.
    Q_ParametrosVenda.Close();
    Q_ParametrosVenda.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    Q_ParametrosVenda.Open();

    // An inactive entity is shown, not changed; the locks of the origin,
    // the situation and the credit tab above hold for an active one.
    if (Detalhe.qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0) {
        HabilitaComponentes(this, false);
        cbExportarParaModuloPDV->setEnabled(false);
        B_Sair->setEnabled(true);
    } else {
        cbExportarParaModuloPDV->setEnabled(true);
        // The save starts switched off; dsClienteDataChange sets it again at the next change of
        // the row or of its state.
        B_Grava->setEnabled(false);
    }
    Q_TabelaPreco.Close();
    Q_TabelaPreco.Open();
    Q_ModalidadeFrete.Close();
    Q_ModalidadeFrete.Open();

    panLimiteCredito->setVisible(!Q_ValidaPanel.IsEmpty()
                                 && Q_ValidaPanel.FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() == 1);
    if (!EmEdicao()) {
        // The row is put into edit so that the form is ready for typing. PodeFechar undoes this
        // without a question if nothing was changed.
        qryCliente.Edit();
        const std::optional<QString> situacaoLimite =
            SituacaoLimiteCredito(qryCliente.FieldByName(QStringLiteral("LIMITE_CREDITO")).AsCurrency());
        // When the limit has a situation text of its own, that text replaces the one read by the
        // query, and the limit can no longer be typed over.
        if (situacaoLimite) {
            qryCliente.FieldByName(QStringLiteral("INFO_SITUACAO")).SetAsString(*situacaoLimite);
            DBE_LimiteCliente->setEnabled(false);
        }
    }
    const bool solicita = Q_ValidaPanel.FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() == 1;
    const bool algumLimite = !qryCliente.FieldByName(QStringLiteral("INFO_SITUACAO")).IsNull()
                             || !qryCliente.FieldByName(QStringLiteral("LIMITE_CREDITO")).IsNull()
                             || !qryCliente.FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).IsNull();
    // The button needs both the user's permission and something to go on. With INFO_SITUACAO,
    // LIMITE_CREDITO and LIMITE_CREDITO_AJUSTADO all null it stays off even for a user with the
    // permission.
    B_SolicitarCredito->setEnabled(solicita && algumLimite);
    // Keeps the limit's text as shown; B_GravaClick compares against it to tell whether another
    // limit was asked for, so it is taken after the row has been filled.
    SetGuardaValorCredito(DBE_LimiteCliente->text());
    const bool analiseTerceiros = Detalhe.Configuracao("ANALISE_CREDITO_TERCEIROS") != 0;
    DBEditFormaAnaliseCredito->setEnabled(analiseTerceiros);
    b_formaAnaliseCredito->setEnabled(analiseTerceiros);
    DBCheckBox10->setEnabled(PegaConfiguracao(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")).toInt() == 0);
    Q_CNAECliente.Close();
    Q_CNAECliente.Open();
    P_HorarioRecebimento();
    chkDiasFixosClick();
    V_SequencialTipoCliente_OLD = qryCliente.FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsFloat();
    // Kept for PgCtrl_PreferenciasChange, which makes the price table grid read-only while the
    // standard table is in use.
    V_UtilizaTabelaPrecoPadrao = qryCliente.FieldByName(QStringLiteral("UTILIZA_TABELA_PRECO_PADRAO")).AsInteger() == 1;
    // Taken last, after FormShow's own writes to the origin and the limit's situation, so that
    // PodeFechar does not mistake them for changes made by the user.
    m_valoresMostrados = valoresCliente();
}

// Lists the fields as text in the query's order, so that two lists can be compared by value. A
// closed query gives an empty list.
QStringList TF_Entidade2_Cliente::valoresCliente()
{
    QStringList valores;
    if (!qryCliente.Active())
        return valores;
    for (int i = 0; i < qryCliente.FieldCount(); ++i)
        valores << qryCliente.Fields(i).AsString();
    return valores;
}

// The head-office CNPJ: only a user whose registry set-up for customers
// allows it may change it.
void TF_Entidade2_Cliente::aplicaDireitos()
{
    TQuery direito(QStringLiteral("Data_Base"));
    direito.SQL.Add(QStringLiteral("SELECT /*PRG#4358*/ I.ALTERA_CNPJ_MATRIZ"));
    direito.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ITEM_SETUP_ENTIDADE I, ZELVA_VEN.SETUP_ENTIDADE S, ZELVA_VEN.TIPO_ENTIDADE T"));
    direito.SQL.Add(QStringLiteral(" WHERE S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"));
    direito.SQL.Add(QStringLiteral("   AND T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE"));
    direito.SQL.Add(QStringLiteral("   AND T.CODIGO_TIPO_ENTIDADE = 1"));
    direito.SQL.Add(QStringLiteral("   AND S.USERNAME = :USERNAME"));
    direito.ParamByName(QStringLiteral("USERNAME")).SetAsString(PegaUsuario());
    direito.Open();
    // A user without a set-up row has no right, so the head-office CNPJ is locked unless the right
    // is expressly given.
    const bool altera = !direito.IsEmpty() && direito.FieldByName(QStringLiteral("ALTERA_CNPJ_MATRIZ")).AsInteger() == 1;
    HabilitaEdicaoCampo(dbeCNPJMatriz, altera);
    dbeCNPJMatriz->SetReadOnly(!altera);
}

// Locks the situation once the entity is a customer already, meaning that it has both the link to
// the role and a customer row. While either is missing, PegaValorConsulta finds nothing and the
// situation stays open.
void TF_Entidade2_Cliente::HabilitaSituacao(double idEntidade)
{
    const bool cliente = !PegaValorConsulta(
                              QStringLiteral("SELECT 1 FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE R, ZELVA_VEN.TIPO_ENTIDADE T,"
                                             " ZELVA_FIN.CLIENTE C"
                                             " WHERE T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 1"
                                             "   AND C.ID_ENTIDADE = R.ID_ENTIDADE AND R.ID_ENTIDADE = :ID_ENTIDADE"),
                              {{QStringLiteral("ID_ENTIDADE"), idEntidade}})
                              .isNull();
    for (QWidget* w : std::initializer_list<QWidget*>{DBESITUACAO, sbPesquisaSituacao, sbCadastroSituacao})
        w->setEnabled(!cliente);
    HabilitaEdicaoCampo(DBESITUACAO, !cliente);
    if (!cliente) {
        lblSituacao->setEnabled(true);
        dbtSituacao->setEnabled(true);
    }
}

void TF_Entidade2_Cliente::HabilitaMotivoAntecipacaoICMSST(bool habilita) { RdG_MotivoAntecipacaoICMSST->setEnabled(habilita); }

// Offers as choices the receiving hours already used by customers, each once and in order. When
// none exists, the list gets a single empty item instead of being left without any.
void TF_Entidade2_Cliente::P_HorarioRecebimento()
{
    TQuery horarios(QStringLiteral("Data_Base"));
    horarios.SQL.Add(QStringLiteral("SELECT DISTINCT HORARIO_RECEBIMENTO FROM ZELVA_FIN.CLIENTE"));
    horarios.SQL.Add(QStringLiteral(" WHERE HORARIO_RECEBIMENTO IS NOT NULL ORDER BY HORARIO_RECEBIMENTO"));
    horarios.Open();
    QStringList itens;
    for (; !horarios.Eof(); horarios.Next())
        itens << horarios.Fields(0).AsString();
    if (itens.isEmpty())
        itens << QString();
    cxDBCB_HorarioRecebimento->SetItems(itens);
}

void TF_Entidade2_Cliente::PageControl1Change()
{
    QWidget* aba = PageControl1->currentWidget();
    // Work that only one tab needs is put off until that tab is opened.
    if (aba == TbsCliente_Repres) {
        abreDoCliente(Q_ClienteRepresentante);
    } else if (aba == tsEnderecoCobranca) {
        // For a new customer, entering the tab runs the CEP's exit handler as if its edit had just
        // been left.
        if (qryCliente.State() == dsInsert)
            dbeCEPExit(dbeCEP);
    } else if (aba == TbsContabilidade) {
        Pnl_ContaAnaliticaAutomatica->setVisible(UtilizaContaAnaliticaAutomatica(PegaEmpresa()));
        // isVisible() would also be false if the tab or the form were not on screen yet.
        // isVisibleTo asks only about the panel within its tab, so it returns the choice made on
        // the line above.
        if (Pnl_ContaAnaliticaAutomatica->isVisibleTo(TbsContabilidade))
            PreparaContaAnaliticaAutomatica();
    } else if (aba == tsPreferencias) {
        PgCtrl_Preferencias->setCurrentWidget(tsEspecieCobranca);
        HabilitaMotivoAntecipacaoICMSST(qryCliente.FieldByName(QStringLiteral("CALCULA_ICMSST_ANTECIPADO")).AsInteger() == 1);
    }
}

void TF_Entidade2_Cliente::PgCtrl_PreferenciasChange()
{
    // Set at each visit to the tab from the flag FormShow read, so that the grid follows the
    // customer currently shown.
    if (PgCtrl_Preferencias->currentWidget() == tsTabelaPreco)
        dbgTabelaPreco->SetReadOnly(V_UtilizaTabelaPrecoPadrao);
}

void TF_Entidade2_Cliente::dsClienteDataChange()
{
    B_Grava->setEnabled(EmEdicao());
    Grava1->setEnabled(B_Grava->isEnabled());
    if (!qryCliente.Active())
        return;
    const QString matriz = qryCliente.FieldByName(QStringLiteral("CGC_MATRIZ")).AsString();
    // The handler runs at each change of the row, so the head office is queried again only when
    // its CNPJ differs from the last one opened.
    if (qryMatriz.Active() && m_matrizAberta == matriz)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        qryMatriz.Close();
        qryMatriz.ParamByName(QStringLiteral("CGC_MATRIZ")).SetAsString(matriz);
        // Noted before the opening. Should Open fail, the query is not active, so the test above
        // does not take this CNPJ as loaded and the next change tries again.
        m_matrizAberta = matriz;
        qryMatriz.Open();
        if (!qryFilial.Active())
            qryFilial.Open();
    } catch (...) {
        // Qt stacks override cursors, so each one set needs exactly one restore: here when a query
        // fails, below when it succeeds.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// save

void TF_Entidade2_Cliente::B_GravaClick()
{
    // Decided from the limit as typed, before the save can touch the row or its controls; the
    // request itself is written further down.
    SetSolicitouAlteracaoCredito(DBE_LimiteCliente->text() != GuardaValorCredito());
    if (emEdicao(Q_TabelaPreco))
        Q_TabelaPreco.Post();
    // With the web service in use, a bad billing CEP takes the user to its edit before anything of
    // the customer is written. GravaCliente still makes its own CEP check, for either
    // configuration.
    if (Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") == 1
        && !ValidaCEPCobranca(qryCliente.FieldByName(QStringLiteral("CEP_COBRANCA")).AsString())) {
        PageControl1->setCurrentWidget(tsEnderecoCobranca);
        dbeCEP->setFocus();
        return;
    }
    if (!ValidaCNPJMatriz())
        return;
    if (!GravaCliente())
        return;
    // The new limit is requested only after the customer was saved, so a refused save leaves no
    // request behind.
    if (SolicitouAlteracaoCredito())
        InsereLimiteCredito(qryCliente);
    // The save ends in the same check as the exit button. The form can therefore stay open, for
    // want of an owner or a sales agent, although the row is already written.
    if (PodeFechar())
        done(mrOk);
}

bool TF_Entidade2_Cliente::ValidaCEPCobranca(const QString& cep)
{
    // A foreign customer passes without a look-up. For the others an empty CEP is refused without
    // a message, and an unknown one with a message naming it.
    if (ClienteEstrangeiro())
        return true;
    if (cep.trimmed().isEmpty())
        return false;
    if (CepCadastrado(cep))
        return true;
    MessageDlg(MensagemCepNaoCadastrado(cep), mtInformation, {mbOK});
    return false;
}

bool TF_Entidade2_Cliente::ValidaCNPJMatriz()
{
    const QString matriz = qryCliente.FieldByName(QStringLiteral("CGC_MATRIZ")).AsString();
    // Only a legal entity with a head office filled in is checked; a blank one is allowed.
    if (qryCliente.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() != u"J" || matriz.trimmed().isEmpty())
        return true;
    const QString valido =
        PegaValorConsulta(QStringLiteral("SELECT ZELVA_MAT.cnpj(:CGC_MATRIZ) valido FROM DUAL"), {{QStringLiteral("CGC_MATRIZ"), matriz}})
            .toString();
    // Only the exact answer "N" refuses the number; any other, an empty one included, lets it
    // pass. The number made up of nines is accepted whatever the function says.
    if (valido != u"N" && matriz != u"99.999.999/9999-99")
        return true;
    MessageDlg(QStringLiteral("CNPJ Matriz inválido! "), mtInformation, {mbOK});
    return false;
}

// The row is written only with a billing CEP that will let the form
// close: the check the save ends with comes before anything is written.
bool TF_Entidade2_Cliente::GravaCliente()
{
    inserindoNovo = false;
    if (qryCliente.State() == dsInsert) {
        // A new customer takes the entity's code. It has to be set before the insert, since
        // CODIGO_CLIENTE is not among the columns of the update.
        qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE"))
            .SetValue(Detalhe.qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        // Remembered in a flag because the row leaves the insert state when it is posted, and the
        // steps after the write still need to know.
        inserindoNovo = true;
    }
    // Reads the entity's data from the detail again at each save, so the copies made below match
    // what the detail holds now.
    Detalhe.PegaDadosEntidade(Entidade);
    if (qryCliente.State() == dsBrowse)
        qryCliente.Edit();
    // Stores an empty value as null instead of an empty text. A numeric 0 is not empty, since its
    // text is "0", and is written as 0.
    const auto poe = [this](const char* campo, const QVariant& valor) {
        TField& f = qryCliente.FieldByName(QString::fromLatin1(campo));
        if (valor.toString().isEmpty())
            f.Clear();
        else
            f.SetValue(valor);
    };
    poe("ID_ENTIDADE", Entidade.ID);
    poe("TIPO_PESSOA", Entidade.TipoPessoa);
    poe("UF", Entidade.UF);
    poe("CEP", Entidade.CEP);
    poe("CIDADE", Entidade.Cidade);
    poe("FONE", Entidade.Fone);
    poe("INSCRICAO_ESTADUAL", Entidade.IE);
    poe("NOME_FANTAZIA", Entidade.Fantasia);
    poe("RAZAO_SOCIAL", Entidade.Nome);
    poe("ENDERECO", Entidade.Endereco);
    poe("NUMERO", Entidade.Numero);

    const QString cepCobranca = qryCliente.FieldByName(QStringLiteral("CEP_COBRANCA")).AsString();
    if (Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") == 1) {
        // The look-up stands first in the condition, so it runs for foreign customers as well; for
        // them its result is ignored. 0 means the CEP was found.
        if (Detalhe.F_CEP_Detalhe->Consulta(cepCobranca) != 0 && !ClienteEstrangeiro()) {
            MessageDlg(kCepNaoEncontrado, mtError, {mbOK});
            return false;
        }
    } else if (!Detalhe.Estrangeira() && !CepComCidadeValida(cepCobranca)) {
        MessageDlg(kCepNaoEncontrado, mtWarning, {mbOK});
        return false;
    }

    // A flag changed here while the detail edits its entity goes into the
    // detail's row too, so that the detail's own save keeps it.
    if (Detalhe.EmEdicao()) {
        const QVariant flag = qryCliente.FieldByName(QStringLiteral("IGNORAR_CONSULTA_SEFAZ")).Value();
        TField& daEntidade = Detalhe.qryEntidade.FieldByName(QStringLiteral("IGNORAR_CONSULTA_SEFAZ"));
        // Compared first, so that an unchanged flag does not write into the detail's row.
        if (flag.isValid() && daEntidade.Value() != flag)
            daEntidade.SetValue(flag);
    }
    try {
        aplicaCliente();
    } catch (...) {
        // The row was posted before the failure, so it is put back into edit: the save button
        // follows that state, and the user can correct the data and try again. The exception goes
        // on, so the steps for a finished save below are skipped.
        if (qryCliente.State() == dsBrowse)
            qryCliente.Edit();
        throw;
    }
    // Comes after the transaction has been committed, because it discards the pending changes;
    // done earlier, a failed write would have nothing left to apply again.
    qryCliente.CommitUpdates();
    if (inserindoNovo) {
        // The customer now exists in the database, so the queries that depend on it are opened
        // again.
        abreSatelites();
        if (Entidade.TipoPessoa == u"J"
            && VerificaConsultaSefaz(QStringLiteral("ENTIDADE"), Entidade.ID, 0)) {
            // The new customer's code stands for both the company and the
            // customer the look-up's occurrence is written for.
            const double codigo = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
            Detalhe.ConsultarDadosSefaz(Entidade.CGC, Entidade.UF, codigo, codigo, TF_Entidade2_Detalhe::Consulta);
        }
    }
    return true;
}

// Applies the customer row and the entity's link to the role, in one short
// transaction; a refusal of the database is told by the update-error table,
// once the transaction is over, and ends the save silently. The row's
// checks, which may talk to the user, run as it is posted, before the
// transaction. The point-of-sale deliveries of a customer switched off go
// with the row, or stay.
void TF_Entidade2_Cliente::aplicaCliente()
{
    // Posting runs the row's BeforePost handler, so a refusal there ends the save before the
    // transaction exists.
    if (emEdicao(qryCliente))
        qryCliente.Post();
    try {
        // Asked before the transaction starts, so that the answer is settled by the time the row
        // is applied.
        const bool retiraDoPDV = saiDoPDV();
        // Local to the try block, so it is destroyed before a handler below is entered: the
        // messages do not wait for the user with the transaction still open.
        TOwnTransaction transacao(qryCliente.Database());
        qryCliente.ApplyUpdates();
        if (retiraDoPDV)
            CancelaEntregasPendentesPDV(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        Detalhe.GravaRelacionamento(TPapel::Cliente);
        // Commits last, so that the customer row, the cancelled deliveries and the link to the
        // role take effect together.
        transacao.Commit();
    } catch (const EAbort&) {
        // An EAbort has nothing to tell the user, so it passes on as it is, without a message from
        // here.
        throw;
    } catch (const EDatabaseError& e) {
        const TErroGravacaoCliente erro = ErroGravacaoCliente(e.ServerMessage(), e.Message());
        if (qryCliente.State() == dsBrowse)
            qryCliente.Edit();
        // A known error brings its message, the tab to show and whether to go to the situation; an
        // unknown one is shown as a plain error and the tab stays as it is.
        if (erro.Conhecido) {
            MessageBox(erro.Mensagem, QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
            if (erro.Aba == TAbaCliente::DadosPessoais)
                PageControl1->setCurrentWidget(tsDadosPessoais);
            else if (erro.Aba == TAbaCliente::Preferencias)
                PageControl1->setCurrentWidget(tsPreferencias);
            // HabilitaSituacao locks this edit for an existing customer, and a disabled widget
            // cannot take the focus.
            if (erro.FocaSituacao && DBESITUACAO->isEnabled())
                DBESITUACAO->setFocus();
        } else {
            MessageDlg(erro.Mensagem, mtError, {mbOK});
        }
        // The user has been told, so the failure goes on as an EAbort. A plain return would let
        // GravaCliente carry on to CommitUpdates as though the row had been written.
        Abort();
    }
}

// close

void TF_Entidade2_Cliente::B_SairClick()
{
    if (PodeFechar())
        done(mrCancel);
}

void TF_Entidade2_Cliente::FormClose(TCloseAction& Action)
{
    if (!PodeFechar())
        Action = caNone;
}

// Answers whether the form may close and also does what closing requires: it saves or cancels the
// row, checks for an owner and a sales agent, and closes queries. Once it answers true the head
// office and its branches are closed and the limit is locked, so call it only when the close is to
// follow.
bool TF_Entidade2_Cliente::PodeFechar()
{
    // A customer only put into edit, nothing in it changed, is left as it
    // was without a question.
    if (EmEdicao() && qryCliente.State() == dsEdit && !qryCliente.UpdatesPending()
        && (!VerificaDadosAlterados(&qryCliente) || valoresCliente() == m_valoresMostrados))
        qryCliente.Cancel();
    // Still in edit at this point means that there are changes, or that the customer is new: the
    // test above asks for dsEdit, so a row being inserted is never dropped without the question.
    if (EmEdicao()) {
        const TModalResult resposta =
            MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (resposta == mrYes) {
            try {
                // A save that was refused, by its result or by an EAbort, keeps the form open. Any
                // other exception goes on to the caller.
                if (!GravaCliente())
                    return false;
            } catch (const EAbort&) {
                return false;
            }
        } else if (resposta == mrNo) {
            // Cancel drops what is being typed in the current row; CancelUpdates drops changes
            // already posted but not yet applied.
            qryCliente.Cancel();
            qryCliente.CancelUpdates();
        } else {
            // Neither yes nor no: the form stays open and the row stays in edit as it was.
            return false;
        }
    }
    const TDateTime cadastro = Detalhe.qryEntidade.FieldByName(QStringLiteral("DATA_CADASTRO")).AsDateTime();
    // The comparison is strict and against midnight of the starting day: an entity registered on
    // that day at 10:00 is checked, one at 00:00 exactly is not.
    if (cadastro > fromQDate(kInicioProprietarioAgente)) {
        TQuery tipo(QStringLiteral("Data_Base"));
        tipo.SQL.Add(QStringLiteral("SELECT NVL(PROPRIETARIO, 0) PROPRIETARIO, NVL(AGENTE_VENDA, 0) AGENTE_VENDA"));
        tipo.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.TIPO_CADASTRO WHERE CODIGO = :CODIGO"));
        // The type is taken from the edit's text. An empty or non-numeric text becomes 0, and if
        // no type has that code the customer is asked for nothing.
        tipo.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(DBEdit20->text().trimmed().toDouble());
        tipo.Open();
        const bool exige = !tipo.IsEmpty()
                           && (tipo.FieldByName(QStringLiteral("PROPRIETARIO")).AsInteger() == 1
                               || tipo.FieldByName(QStringLiteral("AGENTE_VENDA")).AsInteger() == 1);
        // Both counts leave out rows with the id 0. The agent count does include a row whose id is
        // null: NVL turns it into -1, and -1 <> 0 holds, whereas null <> 0 would drop the row.
        if (exige) {
            const QVariant codigo = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
            const auto existe = [&codigo](const char* sql) {
                return PegaValorConsulta(QString::fromLatin1(sql), {{QStringLiteral("CODIGO_CLIENTE"), codigo}}).toDouble() > 0;
            };
            // Customer type 14 is excused from having an owner, but the agent is still asked for
            // below.
            if (qryCliente.FieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).AsInteger() != 14
                && !existe("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_PROPRIETARIO"
                           " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND ID_CLIENTE_PROPRIETARIO <> 0")) {
                MessageDlg(QStringLiteral("É necessário incluir o proprietário"), mtWarning, {mbOK});
                return false;
            }
            // A removed agent is no agent of the customer any more.
            if (!existe("SELECT COUNT(*) FROM ZELVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"
                        " AND NVL(ID_CLIENTE_REPRESENTANTE, -1) <> 0 AND DATA_EXCLUSAO IS NULL")) {
                MessageDlg(QStringLiteral("É necessário incluir o Agente de Venda!"), mtWarning, {mbOK});
                return false;
            }
        }
    }
    for (TQuery* q : {&qryFilial, &qryMatriz, &qryGrupoCliente, &qryLocalEntrega})
        q->Close();
    DBE_LimiteCliente->setEnabled(false);
    B_SolicitarCredito->setEnabled(false);
    return true;
}

void TF_Entidade2_Cliente::FormKeyPress(QObject* Sender, QChar& Key)
{
    // A null character is how a key is swallowed. For a coordinate edit the handler also returns
    // at once, so the base never sees the refused key.
    for (TDBEdit* coordenada : {dbeLatitude, dbeLongitude, dbeLatitudeCobranca, dbeLongitudeCobranca})
        if (Sender == coordenada && !FiltraTeclaCoordenada(coordenada->text(), Key)) {
            Key = QChar();
            return;
        }
    if (Sender == edtDiasPermitidos) {
        // The days edit may clear the key itself. If it does, the base is not called; a key it
        // accepts goes on to the base like one typed in any other edit.
        edtDiasPermitidosKeyPress(Sender, Key);
        if (Key.isNull())
            return;
    }
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

}  // namespace zelva

// Demo customer 1001 (Distribuidora Vale Verde), or the entity the caller
// chose (1006 has no customer row yet: a new customer), from its entity
// detail.
ZELVA_SCREEN(TF_Entidade2_Cliente,
             {.caption = "Entidade Cliente",
              .openedBy = "o botão \"&Detalhe\" do tipo Cliente no detalhe da entidade",
              .record = "o código da entidade; sem ele, 1001"},
             [](const QString& registro) {
                 auto cliente = zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Cliente>(
                     zelva::CodigoEntidadeDemonstracao(registro));
                 // The constructor only opens the customer; visibility, locks and the edit state
                 // come from FormShow, so it is called before the form is handed over. The cast
                 // holds because the form was created as this very type just above.
                 static_cast<zelva::TF_Entidade2_Cliente*>(cliente.get())->FormShow();
                 return cliente;
             })
