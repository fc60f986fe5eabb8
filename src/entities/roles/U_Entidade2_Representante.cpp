#include "entities/roles/U_Entidade2_Representante.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/ListasEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/roles/ClientesRepresentante.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/RepresentanteRegras.h"
#include "entities/roles/U_CriterioPagamentoComissao.h"
#include "entities/roles/U_Entidade2_RepresentanteCateg.h"
#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_EspCobranca.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Representante* F_Entidade2_Representante = nullptr;

namespace {

// Whether another row of the agent (by the key column) already holds the
// value.
bool outraLinhaTem(const char* tabela, const char* chave, const char* coluna, TQuery& q)
{
    const QString sql = QStringLiteral(
                            "SELECT /* PRG #4379 */ COUNT(*) FROM %1 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                            " AND %2 = :VALOR AND %3 <> :CHAVE")
                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave));
    return PegaValorConsulta(sql, {{QStringLiteral("CODIGO_REPRESENTANTE"), q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                                   {QStringLiteral("VALOR"), q.FieldByName(QString::fromLatin1(coluna)).Value()},
                                   {QStringLiteral("CHAVE"), q.FieldByName(QString::fromLatin1(chave)).AsFloat()}})
               .toDouble()
           > 0;
}

// A list row inserted gets its key from the sequence and the agent's code.
void chaveNova(TQuery& q, const char* chave, const char* sequencia, double codigo)
{
    q.FieldByName(QString::fromLatin1(chave)).SetAsFloat(PegaProximoSequencial(QString::fromLatin1(sequencia)));
    q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(codigo);
}

// The legend's "Não Atualizado": a link whose ATUALIZADO is "1".
bool ClienteNaoAtualizado(TQuery& clientes, int row)
{
    const TField* atualizado = clientes.FindField(QStringLiteral("ATUALIZADO"));
    for (int i = 0; atualizado && i < clientes.FieldCount(); ++i)
        if (&clientes.Fields(i) == atualizado)
            return clientes.RowText(row, i) == u"1";
    return false;
}

QRadioButton* criaRadio(QWidget* parent, const char* nome, const QString& texto)
{
    auto* r = new QRadioButton(texto, parent);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

TDBText* criaTexto(QWidget* parent, const char* nome, TDataSource* fonte, const char* campo, int largura = 0)
{
    auto* t = criaCampo<TDBText>(parent, nome, fonte, campo);
    if (largura > 0)
        t->setMinimumWidth(largura);
    return t;
}

QGroupBox* criaGrupo(QWidget* parent, const char* nome, const QString& titulo)
{
    auto* g = new QGroupBox(titulo, parent);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

}  // namespace

TF_Entidade2_Representante::TF_Entidade2_Representante(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Representante, "F_Entidade2_Representante", QStringLiteral("Agente"), parent),
      DS_Representante(&qryRepresentante),
      DS_Tipo_Comissao(&Q_Tipo_Comissao),
      DS_Tipo_Comissao_Variavel(&Q_Tipo_Comissao_Variavel),
      DS_Bloqueio(&Q_Bloqueio),
      DS_Cliente_Representante(&Q_Cliente_Representante),
      DS_Categoria_Pedido(&Q_Categoria_Pedido),
      DS_Tabela_Preco(&Q_Tabela_Preco),
      DS_Condicao_Pagamento(&Q_Condicao_Pagamento),
      DS_Setor(&Q_Setor),
      DS_Regiao_Venda(&Q_Regiao_Venda),
      DS_Linha(&Q_Linha),
      DS_Especie_Pagamento(&Q_Especie_Pagamento),
      DS_AgenteVendedor(&Q_AgenteVendedor),
      DS_Numeracao_Pedidos(&Q_Numeracao_Pedidos),
      DS_Cota(&Q_Cota),
      DS_Suplente(&Q_Suplente),
      DS_PagamentoComissao(&Q_PagamentoComissao)
{
    F_Entidade2_Representante = this;
    defineRegistroAgente();
    defineListas();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    montaComissoes();
    montaClientes();
    TbsHistoricoBloqueio = criaPagina(PageControl1, "TbsHistoricoBloqueio", QStringLiteral("Histórico Bloqueio"));
    dbgBloqueio = criaGrade(
        TbsHistoricoBloqueio, "dbgBloqueio", &DS_Bloqueio,
        {{"DATA", "Data", 90}, {"MOTIVO", "Motivo", 320}, {"TIPO", "Tipo", 100}, {"USUARIO", "Usuário", 100}});
    (new QVBoxLayout(TbsHistoricoBloqueio))->addWidget(dbgBloqueio);
    montaPreferencias();
    montaEquipe();
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->insertWidget(principal->count() - 1, PageControl1, 1);
    setDesignSize(QSize(820, 560));

    F_Regiao = std::make_unique<TF_Entidade2_Representante_Detalhe_Regiao>(*this, this);
    F_Linha = std::make_unique<TF_Entidade2_Representante_Detalhe_Linha>(*this, this);
    F_Especie_Cobranca = std::make_unique<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>(*this, this);
    F_Suplente = std::make_unique<TF_Entidade2_Representante_Detalhe_Suplente>(*this, this);
    defineRegistro(qryRepresentante, DS_Representante);
    PageControl1->setCurrentWidget(tsComissoes);
    qryRepresentante.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    qryRepresentante.Open();
    AbreListas();
    m_tipoComissaoAnterior = qryRepresentante.IsEmpty()
                                 ? QVariant()
                                 : qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value();
}

TF_Entidade2_Representante::~TF_Entidade2_Representante()
{
    F_Regiao.reset();
    F_Linha.reset();
    F_Especie_Cobranca.reset();
    F_Suplente.reset();
    if (F_Entidade2_Representante == this)
        F_Entidade2_Representante = nullptr;
}

// clang-format off
void TF_Entidade2_Representante::defineRegistroAgente()
{
    defineLista(qryRepresentante, this,
           {"SELECT /* PRG #4379 */ R.ID_ENTIDADE, R.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL, R.NOME_FANTASIA, R.ENDERECO, R.NUMERO,",
            "       R.BAIRRO, R.CIDADE, R.CEP, R.UF, R.E_MAIL, R.FONE, R.FAX, R.CAIXA_POSTAL, R.FONE_CELULAR, R.CGC_CPF,",
            "       R.INSCRICAO_ESTADUAL_RG, R.TIPO_PESSOA, R.TIPO_AGENTE, R.COMISSAO, R.COMISSAO_AVISTA, R.COMISSAO_OUTROS,",
            "       R.PERCENTUAL_FATURAMENTO, R.PERCENTUAL_RECEBIMENTO, R.CODIGO_FUNCIONARIO, R.ID_TIPO_COMISSAO,",
            "       R.ID_TIPO_FECHAMENTO_COMISSAO, R.BLOQUEIO_AUTOMATICO, R.VERIFICA_LIMITE_CREDITO, R.RECEBE_COMISSAO_EQUIPE,",
            "       R.ID_TIPO_COMISSAO_EQUIPE, NVL(R.BASE_COMISSAO_SUPERVISOR, 'C') BASE_COMISSAO_SUPERVISOR,",
            "       R.DATA_ALTERACAO_TIPO_COMISSAO, R.USUARIO_ALTERA_TIPO_COMISSAO, R.VENDA_PADRAO, R.VENDA_BALCAO,",
            "       R.VENDA_TELEFONE, R.VENDA_VISITA, R.DESCONTO_PROMOCIONAL, R.DESCONTO_CONCEDIDO, R.DESCONTO_ESPECIAL,",
            "       R.PERCENTUAL_LIMITE_PEDIDO, R.CODIGO_CONTA_CONTABIL, R.CODIGO_OBJETO_CUSTO, R.SENHA_POCKET,",
            "       R.ABATIMENTO_AUTOMATICO_TIT, R.ACESSAR_COBRANCA, R.PARTICIPA_CAMPANHA_VENDA, R.CODIGO_GERENTE,",
            "       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TE.DESCRICAO DESCRICAO_TIPO_COMISSAO_EQUIPE, TE.COMPOSICAO,",
            "       TF.DESCRICAO DESC_TIPO_FECHAMENTO_COMISSAO, CC.CONTA NUMERO_CONTA, CC.DESCRICAO DESCRICAO_CONTA,",
            "       OC.DESCRICAO DESCRICAO_OBJ_CUSTO",
            "  FROM ZELVA_FIN.REPRESENTANTE R, ZELVA_FIN.TIPO_COMISSAO TC, ZELVA_FIN.TIPO_COMISSAO TE,",
            "       ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO TF, ZELVA_FIS.CONTA_CONTABIL CC, ZELVA_GER.OBJETO_CUSTO OC",
            " WHERE TC.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO",
            "   AND TE.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO_EQUIPE",
            "   AND TF.ID_TIPO_FECHAMENTO_COMISSAO (+) = R.ID_TIPO_FECHAMENTO_COMISSAO",
            "   AND CC.CODIGO_CONTA_CONTABIL (+) = R.CODIGO_CONTA_CONTABIL",
            "   AND OC.CODIGO_OBJETO_CUSTO (+) = R.CODIGO_OBJETO_CUSTO",
            "   AND R.ID_ENTIDADE = :ID_ENTIDADE"});
    static const char* const kColunas =
        "ID_ENTIDADE, CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF, E_MAIL,"
        " FONE, FAX, CAIXA_POSTAL, FONE_CELULAR, CGC_CPF, INSCRICAO_ESTADUAL_RG, TIPO_PESSOA, TIPO_AGENTE, COMISSAO,"
        " COMISSAO_AVISTA, COMISSAO_OUTROS, PERCENTUAL_FATURAMENTO, PERCENTUAL_RECEBIMENTO, CODIGO_FUNCIONARIO,"
        " ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO, BLOQUEIO_AUTOMATICO, VERIFICA_LIMITE_CREDITO,"
        " RECEBE_COMISSAO_EQUIPE, ID_TIPO_COMISSAO_EQUIPE, BASE_COMISSAO_SUPERVISOR, DATA_ALTERACAO_TIPO_COMISSAO,"
        " USUARIO_ALTERA_TIPO_COMISSAO, VENDA_PADRAO, VENDA_BALCAO, VENDA_TELEFONE, VENDA_VISITA, DESCONTO_PROMOCIONAL,"
        " DESCONTO_CONCEDIDO, DESCONTO_ESPECIAL, PERCENTUAL_LIMITE_PEDIDO, CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO,"
        " SENHA_POCKET, ABATIMENTO_AUTOMATICO_TIT, ACESSAR_COBRANCA, PARTICIPA_CAMPANHA_VENDA, CODIGO_GERENTE";
    const QStringList colunas = QString::fromLatin1(kColunas).split(QStringLiteral(", "));
    QStringList valores;
    QStringList atribuicoes;
    for (const QString& c : colunas) {
        valores << u':' + c;
        atribuicoes << c + QStringLiteral(" = :") + c;
    }
    usqlRepresentante.InsertSQL.Add(QStringLiteral("INSERT /* PRG #4379 */ INTO ZELVA_FIN.REPRESENTANTE (%1) VALUES (%2)")
                                        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    usqlRepresentante.ModifySQL.Add(QStringLiteral("UPDATE /* PRG #4379 */ ZELVA_FIN.REPRESENTANTE SET %1 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
                                        .arg(atribuicoes.join(QStringLiteral(", "))));
    usqlRepresentante.DeleteSQL.Add(QStringLiteral("DELETE /* PRG #4379 */ FROM ZELVA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
    qryRepresentante.CachedUpdates = true;
    qryRepresentante.UpdateObject = &usqlRepresentante;
    qryRepresentante.AfterInsert = [](TQuery& q) {
        for (const auto& [campo, valor] : ValoresNovoRepresentante())
            q.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    };
    qryRepresentante.BeforePost = [this](TQuery& q) { qryRepresentanteBeforePost(q); };
}

void TF_Entidade2_Representante::defineListas()
{
    defineLista(Q_Tipo_Comissao, this, {"SELECT /* PRG #4379 */ * FROM ZELVA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO"});
    defineLista(Q_Tipo_Comissao_Variavel, this,
           {"SELECT /* PRG #4379 */ * FROM ZELVA_FIN.TIPO_COMISSAO_VARIAVEL WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO",
            " ORDER BY FAIXA_INICIAL"});
    Q_Tipo_Comissao.AfterScroll = [this](TQuery& q) {
        ReabreQuery(Q_Tipo_Comissao_Variavel, {{QStringLiteral("ID_TIPO_COMISSAO"), q.IsEmpty() ? QVariant(0) : q.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value()}});
    };
    defineLista(Q_Bloqueio, this,
           {"SELECT /* PRG #4379 */ ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, DECODE(TIPO, 'B', 'Bloqueado', 'Desbloqueado') TIPO, USUARIO",
            "  FROM ZELVA_FIN.HIST_BLOQUEIO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY DATA"});

    defineLista(Q_Cliente_Representante, this, {});
    gravaListaPorLinha(Q_Cliente_Representante, Upd_Cliente_Representante,
          "INSERT /* PRG #4379 */ INTO ZELVA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
          " VALUES (:ID_CLIENTE_REPRESENTANTE, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE)",
          "UPDATE /* PRG #4379 */ ZELVA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = :DATA_EXCLUSAO, USUARIO_EXCLUSAO = :USUARIO_EXCLUSAO"
          " WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE",
          "UPDATE /* PRG #4379 */ ZELVA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = DECODE(DATA_EXCLUSAO, NULL, SYSDATE, NULL),"
          " USUARIO_EXCLUSAO = DECODE(DATA_EXCLUSAO, NULL, USER, NULL) WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE");

    defineLista(Q_Categoria_Pedido, this,
           {"SELECT /* PRG #4379 */ CR.ID_CATEGORIA_PEDIDO_REPRESENT, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CATEGORIA_PEDIDO,",
            "       CR.\"DEFAULT\", DECODE(CR.\"DEFAULT\", 1, 'Sim', NULL) DESCRICAO_DEFAULT, C.DESCRICAO",
            "  FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR, ZELVA_VEN.CATEGORIA_PEDIDO C",
            " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = CR.SEQUENCIAL_CATEGORIA_PEDIDO AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY CR.SEQUENCIAL_CATEGORIA_PEDIDO"});
    gravaListaPorLinha(Q_Categoria_Pedido, UPD_Categoria_Pedido,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (ID_CATEGORIA_PEDIDO_REPRESENT, CODIGO_REPRESENTANTE,"
          " SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\") VALUES (:ID_CATEGORIA_PEDIDO_REPRESENT, :CODIGO_REPRESENTANTE,"
          " :SEQUENCIAL_CATEGORIA_PEDIDO, :DEFAULT)",
          "UPDATE /* PRG #4379 */ ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"
          " \"DEFAULT\" = :DEFAULT WHERE ID_CATEGORIA_PEDIDO_REPRESENT = :OLD_ID_CATEGORIA_PEDIDO_REPRESENT",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE ID_CATEGORIA_PEDIDO_REPRESENT = :OLD_ID_CATEGORIA_PEDIDO_REPRESENT");
    Q_Categoria_Pedido.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "ID_CATEGORIA_PEDIDO_REPRESENT", "ZELVA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT", CodigoRepresentante());
        q.FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(0);
    };
    Q_Categoria_Pedido.BeforePost = [this](TQuery& q) { Q_Categoria_PedidoBeforePost(q); };

    defineLista(Q_Tabela_Preco, this,
           {"SELECT /* PRG #4379 */ TR.ID_TABELA_PRECO_REPRESENTANTE, TR.CODIGO_REPRESENTANTE, TR.SEQUENCIAL_TABELA_PRECO,",
            "       T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO",
            "  FROM ZELVA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELVA_VEN.TABELA_PRECO T",
            " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY T.NUMERO_TABELA"});
    gravaListaPorLinha(Q_Tabela_Preco, UPD_Tabela_Preco,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.TABELA_PRECO_REPRESENTANTE (ID_TABELA_PRECO_REPRESENTANTE, CODIGO_REPRESENTANTE,"
          " SEQUENCIAL_TABELA_PRECO) VALUES (:ID_TABELA_PRECO_REPRESENTANTE, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO)", "",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.TABELA_PRECO_REPRESENTANTE WHERE ID_TABELA_PRECO_REPRESENTANTE = :OLD_ID_TABELA_PRECO_REPRESENTANTE");
    defineLista(Q_Condicao_Pagamento, this,
           {"SELECT /* PRG #4379 */ CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CONDICAO_PAGAMENTO,",
            "       C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, COUNT(*) QTDE_PARCELAS",
            "  FROM ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES CR, ZELVA_VEN.CONDICAO_PAGAMENTO C, ZELVA_VEN.PARCELA_CONDICAO P",
            " WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = CR.SEQUENCIAL_CONDICAO_PAGAMENTO",
            "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = C.SEQUENCIAL_CONDICAO_PAGAMENTO",
            "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " GROUP BY CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CONDICAO_PAGAMENTO,",
            "          C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO",
            " ORDER BY C.CODIGO_CONDICAO_PAGAMENTO"});
    gravaListaPorLinha(Q_Condicao_Pagamento, UPD_Condicao_Pagamento,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES (ID_CONDICAO_PAGAMENTO_REPRES, CODIGO_REPRESENTANTE,"
          " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:ID_CONDICAO_PAGAMENTO_REPRES, :CODIGO_REPRESENTANTE, :SEQUENCIAL_CONDICAO_PAGAMENTO)", "",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES WHERE ID_CONDICAO_PAGAMENTO_REPRES = :OLD_ID_CONDICAO_PAGAMENTO_REPRES");
    defineLista(Q_Cota, this,
           {"SELECT /* PRG #4379 */ CR.ID_COTA_VENDA_REPRESENTANTE, CR.CODIGO_REPRESENTANTE, CR.ID_COTA_VENDA, C.CODIGO_COTA,",
            "       C.DESCRICAO, DECODE(C.ESPECIE, 'QT', 'Quantidade Vendida', 'Valor Vendido') ESPECIE,",
            "       DECODE(C.VOLUME_GERAL, 0, 'Não', 'Sim') VOLUME_GERAL",
            "  FROM ZELVA_VEN.COTA_VENDA_REPRESENTANTE CR, ZELVA_VEN.COTA_VENDA C",
            " WHERE C.ID_COTA_VENDA = CR.ID_COTA_VENDA AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY C.CODIGO_COTA"});
    gravaListaPorLinha(Q_Cota, UPD_Cota,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.COTA_VENDA_REPRESENTANTE (ID_COTA_VENDA_REPRESENTANTE, CODIGO_REPRESENTANTE,"
          " ID_COTA_VENDA) VALUES (:ID_COTA_VENDA_REPRESENTANTE, :CODIGO_REPRESENTANTE, :ID_COTA_VENDA)", "",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.COTA_VENDA_REPRESENTANTE WHERE ID_COTA_VENDA_REPRESENTANTE = :OLD_ID_COTA_VENDA_REPRESENTANTE");
    for (const auto& [lista, membro] : {std::pair<TQuery*, ListaRepresentante>{&Q_Tabela_Preco, ListaRepresentante::TabelaPreco},
                                        {&Q_Condicao_Pagamento, ListaRepresentante::CondicaoPagamento},
                                        {&Q_Cota, ListaRepresentante::Cota}})
        lista->AfterInsert = [this, membro](TQuery& q) {
            const MembroListaRepresentante& m = MembroLista(membro);
            chaveNova(q, m.chave, m.sequencia, CodigoRepresentante());
        };

    defineLista(Q_Setor, this,
           {"SELECT /* PRG #4379 */ DISTINCT SEQUENCIAL_SETOR_VENDA, NOME_SETOR FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE",
            " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND SEQUENCIAL_REGIAO_REPRESENTANT > 0 ORDER BY NOME_SETOR"});
    Q_Setor.AfterScroll = [this](TQuery&) { abreRegioes(); };
    defineLista(Q_Regiao_Venda, this,
           {"SELECT /* PRG #4379 */ SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, NOME_REGIAO,",
            "       SEQUENCIAL_SETOR_VENDA, NOME_SETOR",
            "  FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE",
            " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA",
            " ORDER BY NOME_REGIAO"});
    gravaListaPorLinha(Q_Regiao_Venda, UPD_Regiao_Venda,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.V_REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE,"
          " SEQUENCIAL_REGIAO_VENDA) VALUES (:SEQUENCIAL_REGIAO_REPRESENTANT, :CODIGO_REPRESENTANTE, :SEQUENCIAL_REGIAO_VENDA)",
          "UPDATE /* PRG #4379 */ ZELVA_VEN.V_REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,"
          " CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT");
    Q_Regiao_Venda.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "SEQUENCIAL_REGIAO_REPRESENTANT", "ZELVA_FIN.SQ_REGIAO_REPRESENTANTE", CodigoRepresentante());
    };
    Q_Regiao_Venda.BeforePost = [this](TQuery& q) { Q_Regiao_VendaBeforePost(q); };

    defineLista(Q_Linha, this,
           {"SELECT /* PRG #4379 */ LR.SEQUENCIAL_LINHA_REPRESENTANTE, LR.CODIGO_REPRESENTANTE, LR.SEQUENCIAL_LINHA,",
            "       NVL(LR.PRINCIPAL, 0) PRINCIPAL, DECODE(LR.PRINCIPAL, 1, 'Sim', 'Não') AGENTE_PRINCIPAL,",
            "       LR.DESCONTO, LR.ACRESCIMO, L.CODIGO_LINHA, L.SIGLA, L.DESCRICAO DESCRICAO_LINHA,",
            "       (SELECT NVL(MAX(V.VALOR), 0) FROM ZELVA_VEN.VERBA_LINHA V",
            "         WHERE V.CODIGO_REPRESENTANTE = LR.CODIGO_REPRESENTANTE AND V.SEQUENCIAL_LINHA = LR.SEQUENCIAL_LINHA) VALOR",
            "  FROM ZELVA_VEN.LINHA_REPRESENTANTE LR, ZELVA_VEN.LINHA L",
            " WHERE L.SEQUENCIAL_LINHA (+) = LR.SEQUENCIAL_LINHA AND LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY L.DESCRICAO"});
    gravaListaPorLinha(Q_Linha, UPD_Linha,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA_REPRESENTANTE, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA,"
          " PRINCIPAL, DESCONTO, ACRESCIMO) VALUES (:SEQUENCIAL_LINHA_REPRESENTANTE, :CODIGO_REPRESENTANTE, :SEQUENCIAL_LINHA,"
          " :PRINCIPAL, :DESCONTO, :ACRESCIMO)",
          "UPDATE /* PRG #4379 */ ZELVA_VEN.LINHA_REPRESENTANTE SET SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA, PRINCIPAL = :PRINCIPAL,"
          " DESCONTO = :DESCONTO, ACRESCIMO = :ACRESCIMO WHERE SEQUENCIAL_LINHA_REPRESENTANTE = :OLD_SEQUENCIAL_LINHA_REPRESENTANTE",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.LINHA_REPRESENTANTE WHERE SEQUENCIAL_LINHA_REPRESENTANTE = :OLD_SEQUENCIAL_LINHA_REPRESENTANTE");
    Q_Linha.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "SEQUENCIAL_LINHA_REPRESENTANTE", "ZELVA_VEN.SQ_LINHA_REPRESENTANTE", CodigoRepresentante());
        for (const char* zero : {"PRINCIPAL", "DESCONTO", "ACRESCIMO"})
            q.FieldByName(QString::fromLatin1(zero)).SetAsInteger(0);
    };
    Q_Linha.BeforePost = [this](TQuery& q) { Q_LinhaBeforePost(q); };

    defineLista(Q_Especie_Pagamento, this,
           {"SELECT /* PRG #4379 */ E.ID_ESPECIE_COBRANCA_REPRES, E.CODIGO_REPRESENTANTE, E.ID_ESPECIE_COBRANCA, E.PEDIDO_MINIMO,",
            "       EC.DESCRICAO, DECODE(EC.TIPO, 'CO', 'COBRANÇA', 'CA', 'CARTEIRA', 'CH', 'CHEQUE PRÉ', 'A VISTA') TIPO",
            "  FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES E, ZELVA_FIN.ESPECIE_COBRANCA EC",
            " WHERE EC.ID_ESPECIE_COBRANCA (+) = E.ID_ESPECIE_COBRANCA AND E.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY EC.DESCRICAO"});
    gravaListaPorLinha(Q_Especie_Pagamento, UPD_Especie_Pagamento,
          "INSERT /* PRG #4379 */ INTO ZELVA_FIN.ESPECIE_COBRANCA_REPRES (ID_ESPECIE_COBRANCA_REPRES, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
          " PEDIDO_MINIMO) VALUES (:ID_ESPECIE_COBRANCA_REPRES, :CODIGO_REPRESENTANTE, :ID_ESPECIE_COBRANCA, :PEDIDO_MINIMO)",
          "UPDATE /* PRG #4379 */ ZELVA_FIN.ESPECIE_COBRANCA_REPRES SET ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, PEDIDO_MINIMO = :PEDIDO_MINIMO"
          " WHERE ID_ESPECIE_COBRANCA_REPRES = :OLD_ID_ESPECIE_COBRANCA_REPRES",
          "DELETE /* PRG #4379 */ FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA_REPRES = :OLD_ID_ESPECIE_COBRANCA_REPRES");
    Q_Especie_Pagamento.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "ID_ESPECIE_COBRANCA_REPRES", "ZELVA_FIN.SQ_ESPECIE_COBRANCA_REPRES", CodigoRepresentante());
    };
    Q_Especie_Pagamento.BeforePost = [this](TQuery& q) { Q_Especie_PagamentoBeforePost(q); };

    defineLista(Q_AgenteVendedor, this,
           {"SELECT /* PRG #4379 */ AV.ID_AGENTE_VENDEDOR, AV.CODIGO_REPRESENTANTE, AV.CODIGO_VENDEDOR, R.NOME_FANTASIA \"NOME VENDEDOR\",",
            "       R.CODIGO_GERENTE",
            "  FROM ZELVA_FIN.AGENTE_VENDEDOR AV, ZELVA_FIN.REPRESENTANTE R",
            " WHERE R.CODIGO_REPRESENTANTE = AV.CODIGO_VENDEDOR AND AV.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY AV.CODIGO_VENDEDOR"});
    gravaListaPorLinha(Q_AgenteVendedor, Upd_AgenteVendedor,
          "INSERT /* PRG #4379 */ INTO ZELVA_FIN.AGENTE_VENDEDOR (ID_AGENTE_VENDEDOR, CODIGO_REPRESENTANTE, CODIGO_VENDEDOR)"
          " VALUES (:ID_AGENTE_VENDEDOR, :CODIGO_REPRESENTANTE, :CODIGO_VENDEDOR)", "",
          "DELETE /* PRG #4379 */ FROM ZELVA_FIN.AGENTE_VENDEDOR WHERE ID_AGENTE_VENDEDOR = :OLD_ID_AGENTE_VENDEDOR");
    defineLista(Q_Numeracao_Pedidos, this,
           {"SELECT /* PRG #4379 */ ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE, SEQUENCIAL_GRUPO, VALOR_LIMITE, ULTIMO_PEDIDO",
            "  FROM ZELVA_VEN.PEDIDO_CONTROLE_NUMERO WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"});
    gravaListaPorLinha(Q_Numeracao_Pedidos, UPD_Numeracao_Pedidos,
          "INSERT /* PRG #4379 */ INTO ZELVA_VEN.PEDIDO_CONTROLE_NUMERO (ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE,"
          " SEQUENCIAL_GRUPO, VALOR_LIMITE, ULTIMO_PEDIDO) VALUES (:ID_PEDIDO_CONTROLE_NUMERO, :CODIGO_REPRESENTANTE,"
          " :SEQUENCIAL_GRUPO, :VALOR_LIMITE, :ULTIMO_PEDIDO)",
          "UPDATE /* PRG #4379 */ ZELVA_VEN.PEDIDO_CONTROLE_NUMERO SET SEQUENCIAL_GRUPO = :SEQUENCIAL_GRUPO,"
          " VALOR_LIMITE = :VALOR_LIMITE, ULTIMO_PEDIDO = :ULTIMO_PEDIDO WHERE ID_PEDIDO_CONTROLE_NUMERO = :OLD_ID_PEDIDO_CONTROLE_NUMERO",
          "DELETE /* PRG #4379 */ FROM ZELVA_VEN.PEDIDO_CONTROLE_NUMERO WHERE ID_PEDIDO_CONTROLE_NUMERO = :OLD_ID_PEDIDO_CONTROLE_NUMERO");
    Q_Numeracao_Pedidos.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "ID_PEDIDO_CONTROLE_NUMERO", "ZELVA_VEN.SQ_PEDIDO_CONTROLE_NUMERO", CodigoRepresentante());
    };
    Q_Numeracao_Pedidos.AfterPost = [this](TQuery& q) {
        gravaJa(q);
        b_add_numeracao->setEnabled(false);
    };

    Q_AgenteVendedor.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "ID_AGENTE_VENDEDOR", "ZELVA_FIN.SQ_AGENTE_VENDEDOR", CodigoRepresentante());
    };

    defineLista(Q_Suplente, this,
           {"SELECT /* PRG #4379 */ S.ID_SUPLENTE, S.CODIGO_REPRESENTANTE, S.CODIGO_SUPLENTE, TRUNC(S.DATA_INICIAL) DATA_INICIAL,",
            "       TRUNC(S.DATA_FINAL) DATA_FINAL, R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL",
            "  FROM ZELVA_FIN.SUPLENTE S, ZELVA_FIN.REPRESENTANTE R",
            " WHERE R.CODIGO_REPRESENTANTE (+) = S.CODIGO_SUPLENTE AND S.CODIGO_REPRESENTANTE = :REPRESENTANTE",
            " ORDER BY S.DATA_INICIAL"});
    gravaListaPorLinha(Q_Suplente, UPD_Suplente,
          "INSERT /* PRG #4379 */ INTO ZELVA_FIN.SUPLENTE (ID_SUPLENTE, CODIGO_REPRESENTANTE, CODIGO_SUPLENTE, DATA_INICIAL, DATA_FINAL)"
          " VALUES (:ID_SUPLENTE, :CODIGO_REPRESENTANTE, :CODIGO_SUPLENTE, :DATA_INICIAL, :DATA_FINAL)",
          "UPDATE /* PRG #4379 */ ZELVA_FIN.SUPLENTE SET CODIGO_SUPLENTE = :CODIGO_SUPLENTE, DATA_INICIAL = :DATA_INICIAL,"
          " DATA_FINAL = :DATA_FINAL WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE",
          "DELETE /* PRG #4379 */ FROM ZELVA_FIN.SUPLENTE WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE");
    Q_Suplente.AfterInsert = [this](TQuery& q) { chaveNova(q, "ID_SUPLENTE", "ZELVA_FIN.SQ_SUPLENTE", CodigoRepresentante()); };
    Q_Suplente.BeforePost = [this](TQuery& q) { Q_SuplenteBeforePost(q); };

    defineLista(Q_PagamentoComissao, this,
           {"SELECT /* PRG #4379 */ C.ID_CRITERIO_PAGAMENTO_COMISSAO, C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA,",
            "       C.SEQUENCIAL_ESPECIE_TITULO, C.PERCENTUAL_PAGAMENTO, C.ID_ENTIDADE, ET.CODIGO_ESPECIE, ET.DESCRICAO,",
            "       E.CODIGO_ENTIDADE, E.NOME, EM.RAZAO_SOCIAL EMPRESA,",
            "       SUM(C.PERCENTUAL_PAGAMENTO) OVER (PARTITION BY C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA) PERCENTUAL_TOTAL",
            "  FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO C, ZELVA_FIN.ESPECIE_TITULO ET, ZELVA_FIN.REPRESENTANTE R,",
            "       ZELVA_VEN.ENTIDADE E, ZELVA_FIS.EMPRESA EM",
            " WHERE ET.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO",
            "   AND R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE",
            "   AND E.ID_ENTIDADE = C.ID_ENTIDADE",
            "   AND EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA",
            "   AND C.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY C.CODIGO_EMPRESA, E.NOME"});
    gravaListaPorLinha(Q_PagamentoComissao, UPD_PagamentoComissao,
          "INSERT /* PRG #4379 */ INTO ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE,"
          " CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO, ID_ENTIDADE)"
          " VALUES (:ID_CRITERIO_PAGAMENTO_COMISSAO, :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA, :SEQUENCIAL_ESPECIE_TITULO,"
          " :PERCENTUAL_PAGAMENTO, :ID_ENTIDADE)",
          "UPDATE /* PRG #4379 */ ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO SET CODIGO_EMPRESA = :CODIGO_EMPRESA,"
          " SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO = :PERCENTUAL_PAGAMENTO,"
          " ID_ENTIDADE = :ID_ENTIDADE WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO",
          "DELETE /* PRG #4379 */ FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO"
          " WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO");
    Q_PagamentoComissao.AfterInsert = [this](TQuery& q) {
        chaveNova(q, "ID_CRITERIO_PAGAMENTO_COMISSAO", "ZELVA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO", CodigoRepresentante());
    };
    Q_PagamentoComissao.BeforePost = [this](TQuery& q) { Q_PagamentoComissaoBeforePost(q); };
}
// clang-format on

void TF_Entidade2_Representante::montaComissoes()
{
    TDataSource* r = &DS_Representante;
    tsComissoes = criaPagina(PageControl1, "tsComissoes", QStringLiteral("Comissões"));
    rgTipoAgente = criaCampo<TDBRadioGroup>(tsComissoes, "rgTipoAgente", r, "TIPO_AGENTE");
    rgTipoAgente->setTitle(QStringLiteral("Tipo do Agente"));
    rgTipoAgente->SetItems({QStringLiteral("Gerente"), QStringLiteral("Supervisor"), QStringLiteral("Vendedor"),
                            QStringLiteral("Representante"), QStringLiteral("Filial"), QStringLiteral("Suplente"),
                            QStringLiteral("Promotor"), QStringLiteral("Demonstrador"),
                            QStringLiteral("Operador de Telemarketing"), QStringLiteral("Atendente")});
    rgTipoAgente->SetValues({QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("R"),
                             QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("M"),
                             QStringLiteral("O"), QStringLiteral("A")});
    for (int i = 0; i < rgTipoAgente->Items().size(); ++i)
        ConnectHandler(rgTipoAgente->Button(i), &QAbstractButton::clicked, this, [this] { rgTipoAgenteClick(); });

    edtTipoComissao = criaCampo<TDBEdit>(tsComissoes, "edtTipoComissao", r, "ID_TIPO_COMISSAO");
    edtTipoComissao->setMaximumWidth(70);
    sbTipoComissao = new LookupButton(tsComissoes, "sbTipoComissao");
    dbtTipoComissao = criaTexto(tsComissoes, "dbtTipoComissao", r, "DESCRICAO_TIPO_COMISSAO", 220);
    edtTipoFechamento = criaCampo<TDBEdit>(tsComissoes, "edtTipoFechamento", r, "ID_TIPO_FECHAMENTO_COMISSAO");
    edtTipoFechamento->setMaximumWidth(70);
    dbtTipoFechamento = criaTexto(tsComissoes, "dbtTipoFechamento", r, "DESC_TIPO_FECHAMENTO_COMISSAO", 220);
    ligaPesquisa(edtTipoComissao, sbTipoComissao, "ID_TIPO_COMISSAO",
                 QStringLiteral("SELECT /* PRG #4379 */ ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\""
                                " FROM ZELVA_FIN.TIPO_COMISSAO WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                 [this] { edtTipoComissaoExit(); });
    sbTipoFechamento = new LookupButton(tsComissoes, "sbTipoFechamento");
    ligaPesquisa(edtTipoFechamento, sbTipoFechamento, "ID_TIPO_FECHAMENTO_COMISSAO",
                 QStringLiteral("SELECT /* PRG #4379 */ ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\""
                                " FROM ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                 [this] { edtTipoFechamentoExit(); });

    auto* composicao = criaGrupo(tsComissoes, "gbComposicao", QStringLiteral("Composição"));
    auto* pagamento = criaGrupo(tsComissoes, "gbFormaPagamento", QStringLiteral("Forma de Pagamento"));
    TDataSource* t = &DS_Tipo_Comissao;
    dbtComissaoFixa = criaTexto(composicao, "dbtComissaoFixa", t, "COMISSAO_FIXA", 60);
    dbtComissaoVariavel = criaTexto(composicao, "dbtComissaoVariavel", t, "COMISSAO_VARIAVEL", 60);
    dbtFaturamento = criaTexto(pagamento, "dbtFaturamento", t, "FATURAMENTO", 60);
    dbtLiquidacao = criaTexto(pagamento, "dbtLiquidacao", t, "LIQUIDACAO", 60);
    const auto percentuais = [](QGroupBox* g, std::initializer_list<std::pair<const char*, TDBText*>> itens) {
        auto* f = criaCampos();
        for (const auto& [rotulo, texto] : itens)
            f->addRow(QString::fromUtf8(rotulo), criaLinha({texto, new QLabel(QStringLiteral("%"), g)}));
        g->setLayout(f);
    };
    percentuais(composicao, {{"Fixa", dbtComissaoFixa}, {"Variável", dbtComissaoVariavel}});
    percentuais(pagamento, {{"Faturamento", dbtFaturamento}, {"Liquidação", dbtLiquidacao}});

    auto* log = criaGrupo(tsComissoes, "gbLogTipoComissao", QStringLiteral("Log Tipo Comissão"));
    dbtDataAlteracao = criaTexto(log, "dbtDataAlteracao", r, "DATA_ALTERACAO_TIPO_COMISSAO", 120);
    dbtUsuarioAlteracao = criaTexto(log, "dbtUsuarioAlteracao", r, "USUARIO_ALTERA_TIPO_COMISSAO", 120);
    auto* logCampos = criaCampos();
    logCampos->addRow(QStringLiteral("Data Alteração"), dbtDataAlteracao);
    logCampos->addRow(QStringLiteral("Usuário Alteração"), dbtUsuarioAlteracao);
    log->setLayout(logCampos);

    auto* equipe = criaGrupo(tsComissoes, "gbComissaoEquipe", QStringLiteral("Recebe Comissão por Equipe"));
    gbComissaoEquipe = equipe;
    chkRecebeComissaoEquipe = criaMarca(equipe, "chkRecebeComissaoEquipe", r, "RECEBE_COMISSAO_EQUIPE",
                                        QStringLiteral("Recebe Comissão por Equipe"));
    ConnectHandler(chkRecebeComissaoEquipe, &QAbstractButton::clicked, this,
                   [this] { HabilitaComissaoEquipe(chkRecebeComissaoEquipe->isChecked() ? 1 : 0); });
    edtTipoComissaoEquipe = criaCampo<TDBEdit>(equipe, "edtTipoComissaoEquipe", r, "ID_TIPO_COMISSAO_EQUIPE");
    edtTipoComissaoEquipe->setMaximumWidth(70);
    edtTipoComissaoEquipe->OnExit = [this](QObject*) { edtTipoComissaoEquipeExit(); };
    dbtTipoComissaoEquipe = criaTexto(equipe, "dbtTipoComissaoEquipe", r, "DESCRICAO_TIPO_COMISSAO_EQUIPE", 200);
    rgBaseComissao = criaCampo<TDBRadioGroup>(equipe, "rgBaseComissao", r, "BASE_COMISSAO_SUPERVISOR");
    rgBaseComissao->setTitle(QStringLiteral("Base para o Cálculo"));
    rgBaseComissao->SetItems({QStringLiteral("Valor Comissão Equipe"), QStringLiteral("Valor Liquidação Equipe")});
    rgBaseComissao->SetValues({QStringLiteral("C"), QStringLiteral("L")});
    auto* equipeCampos = criaCampos();
    equipeCampos->addRow(chkRecebeComissaoEquipe);
    equipeCampos->addRow(QStringLiteral("Tipo Comissão"), criaLinha({edtTipoComissaoEquipe, dbtTipoComissaoEquipe}));
    equipeCampos->addRow(rgBaseComissao);
    equipe->setLayout(equipeCampos);

    pcCriterios = new QTabWidget(tsComissoes);
    pcCriterios->setObjectName(QStringLiteral("pcCriterios"));
    QWidget* variavel =
        criaPagina(pcCriterios, "tsComissaoVariavel", QStringLiteral("Critério para Comissão Variável"));
    dbgComissaoVariavel = criaGrade(variavel, "dbgComissaoVariavel", &DS_Tipo_Comissao_Variavel,
                                    {{"TIPO", "Tipo", 90},
                                     {"DESCRICAO", "Descrição", 240},
                                     {"FAIXA_INICIAL", "De %", 70},
                                     {"FAIXA_FINAL", "Até %", 70},
                                     {"PREMIO", "Prêmio %", 70}});
    (new QVBoxLayout(variavel))->addWidget(dbgComissaoVariavel);
    QWidget* criterios =
        criaPagina(pcCriterios, "tsPagamentoComissao", QStringLiteral("Critério para Pagamento Comissão"));
    dbgComissao = criaGrade(criterios, "dbgComissao", &DS_PagamentoComissao,
                            {{"CODIGO_EMPRESA", "Empresa", 60},
                             {"CODIGO_ESPECIE", "Código Espécie", 100},
                             {"PERCENTUAL_PAGAMENTO", "% Pagamento", 90},
                             {"CODIGO_ENTIDADE", "Código Entidade", 100},
                             {"NOME", "Razão Social", 260}});
    b_add_comissao = criaBotaoLista(criterios, "b_add_comissao", QStringLiteral("Adiciona"));
    b_mod_comissao = criaBotaoLista(criterios, "b_mod_comissao", QStringLiteral("Modifica"));
    b_del_comissao = criaBotaoLista(criterios, "b_del_comissao", QStringLiteral("Exclui"));
    dbtPercentualTotal = criaTexto(criterios, "dbtPercentualTotal", &DS_PagamentoComissao, "PERCENTUAL_TOTAL", 60);
    auto* listaCriterios = new QVBoxLayout(criterios);
    listaCriterios->addLayout(criaListaComBotoes(dbgComissao, {b_add_comissao, b_mod_comissao, b_del_comissao}), 1);
    listaCriterios->addLayout(
        criaLinha({new QLabel(QStringLiteral("Percentual Total"), criterios), dbtPercentualTotal}));
    for (const char* campo : {"PERCENTUAL_PAGAMENTO", "PERCENTUAL_TOTAL"})
        Q_PagamentoComissao.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",#,##,0.00"));
    for (const char* campo : {"COMISSAO_FIXA", "COMISSAO_VARIAVEL", "FATURAMENTO", "LIQUIDACAO"})
        Q_Tipo_Comissao.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral("##0.00"));
    ConnectHandler(b_add_comissao, &QToolButton::clicked, this, [this] { b_add_comissaoClick(); });
    ConnectHandler(b_mod_comissao, &QToolButton::clicked, this, [this] { b_mod_comissaoClick(); });
    ConnectHandler(b_del_comissao, &QToolButton::clicked, this, [this] { b_del_comissaoClick(); });
    dbgComissao->OnDblClick = [this] { b_mod_comissaoClick(); };

    auto* grade = new QGridLayout(tsComissoes);
    grade->addWidget(rgTipoAgente, 0, 0, 3, 1);
    auto* tipos = criaCampos();
    tipos->addRow(QStringLiteral("Tipo Comissão"), criaLinha({edtTipoComissao, sbTipoComissao, dbtTipoComissao}));
    tipos->addRow(QStringLiteral("Tipo Fechamento Comissão"),
                  criaLinha({edtTipoFechamento, sbTipoFechamento, dbtTipoFechamento}));
    grade->addLayout(tipos, 0, 1, 1, 2);
    grade->addWidget(composicao, 1, 1);
    grade->addWidget(pagamento, 1, 2);
    grade->addWidget(log, 2, 1);
    grade->addWidget(equipe, 2, 2);
    grade->addWidget(pcCriterios, 3, 0, 1, 3);
    grade->setRowStretch(3, 1);
}

void TF_Entidade2_Representante::montaClientes()
{
    TbsCliente = criaPagina(PageControl1, "TbsCliente", QStringLiteral("Clientes"));
    dbgCliente = criaGrade(TbsCliente, "dbgCliente", &DS_Cliente_Representante,
                           {{"SELECAO", "Sel.", 34},
                            {"CODIGO_CLIENTE", "Código", 60},
                            {"CGC", "CNPJ", 130},
                            {"RAZAO_SOCIAL", "Razão Social", 220},
                            {"DESCRICAO_CIDADE", "Cidade", 120},
                            {"NOME_FANTAZIA", "Fantasia", 140},
                            {"FONE", "Telefone", 100},
                            {"E_MAIL", "E-Mail", 160},
                            {"ENDERECO", "Endereço", 180},
                            {"BAIRRO", "Bairro", 100},
                            {"CEP", "CEP", 80}});
    rbAtivo = criaRadio(TbsCliente, "rbAtivo", QStringLiteral("Ativo"));
    rbExcluido = criaRadio(TbsCliente, "rbExcluido", QStringLiteral("Excluído"));
    rbAtivo->setChecked(true);
    b_seleciona_todos = criaBotaoLista(TbsCliente, "b_seleciona_todos", QStringLiteral("Selecionar Todos"));
    b_desmarca_todos = criaBotaoLista(TbsCliente, "b_desmarca_todos", QStringLiteral("Desmarcar Todos"));
    b_inverte_selecao = criaBotaoLista(TbsCliente, "b_inverte_selecao", QStringLiteral("Inverter Seleção"));
    b_adiciona_cliente = criaBotaoLista(TbsCliente, "b_adiciona_cliente", QStringLiteral("Adiciona"));
    b_exclui_cliente = criaBotaoLista(TbsCliente, "b_exclui_cliente", QStringLiteral("Exclui"));
    b_ativa_cliente = criaBotaoLista(TbsCliente, "b_ativa_cliente", QStringLiteral("Ativa"));
    b_ativa_cliente->setEnabled(false);
    Q_Cliente_Representante.SetDisplayFormat(QStringLiteral("SELECAO"), QStringLiteral("0"));
    dbgCliente->Columns[0].CheckValues = QStringLiteral("1;0");
    dbgCliente->Model()->RowTextColor = [](TQuery& q, int row) {
        return ClienteNaoAtualizado(q, row) ? QColor(0xC0, 0x00, 0x00) : QColor();
    };
    auto* legenda =
        new QLabel(QStringLiteral("<span style=\"color:#c00000\">&#9632;</span> Não Atualizado"), TbsCliente);
    auto* coluna = new QVBoxLayout(TbsCliente);
    coluna->addLayout(criaLinha({b_seleciona_todos, b_desmarca_todos, b_inverte_selecao, rbAtivo, rbExcluido}));
    coluna->addLayout(criaListaComBotoes(dbgCliente, {b_adiciona_cliente, b_exclui_cliente, b_ativa_cliente}), 1);
    coluna->addWidget(legenda);
    ConnectHandler(b_seleciona_todos, &QToolButton::clicked, this, [this] { MarcaClientes(1); });
    ConnectHandler(b_desmarca_todos, &QToolButton::clicked, this, [this] { MarcaClientes(0); });
    ConnectHandler(b_inverte_selecao, &QToolButton::clicked, this, [this] { MarcaClientes(2); });
    ConnectHandler(rbAtivo, &QRadioButton::clicked, this, [this] { rbAtivoClick(); });
    ConnectHandler(rbExcluido, &QRadioButton::clicked, this, [this] { rbExcluidoClick(); });
    ConnectHandler(b_adiciona_cliente, &QToolButton::clicked, this, [this] { b_adiciona_clienteClick(); });
    ConnectHandler(b_exclui_cliente, &QToolButton::clicked, this, [this] { b_exclui_clienteClick(); });
    ConnectHandler(b_ativa_cliente, &QToolButton::clicked, this, [this] { b_ativa_clienteClick(); });
}

void TF_Entidade2_Representante::montaPreferencias()
{
    TDataSource* r = &DS_Representante;
    Preferencias = criaPagina(PageControl1, "Preferencias", QStringLiteral("Preferências"));
    auto* agrupamento = criaGrupo(Preferencias, "rgAgrupamento", QStringLiteral("Tipo de Agente"));
    rbAtacado = criaRadio(agrupamento, "rbAtacado", QStringLiteral("Atacado"));
    rbVarejo = criaRadio(agrupamento, "rbVarejo", QStringLiteral("Varejo"));
    (new QVBoxLayout(agrupamento))->addLayout(criaLinha({rbAtacado, rbVarejo}));
    ConnectHandler(rbAtacado, &QRadioButton::clicked, this, [this] { rgAgrupamentoClick(0); });
    ConnectHandler(rbVarejo, &QRadioButton::clicked, this, [this] { rgAgrupamentoClick(1); });
    auto* contabilidade = criaGrupo(Preferencias, "gbContabilidade", QStringLiteral("Contabilidade"));
    gbContabilidade = contabilidade;
    edtContaContabil = criaCampo<TDBEdit>(contabilidade, "edtContaContabil", r, "NUMERO_CONTA");
    edtContaContabil->setMaximumWidth(90);
    dbtContaContabil = criaTexto(contabilidade, "dbtContaContabil", r, "DESCRICAO_CONTA", 200);
    sbContaContabil = new LookupButton(contabilidade, "sbContaContabil");
    ligaPesquisa(edtContaContabil, sbContaContabil, "NUMERO_CONTA",
                 QStringLiteral("SELECT /* PRG #4379 */ DISTINCT CONTA \"Conta\", CLASSIFICACAO \"Classificação\","
                                " DESCRICAO \"Descrição\" FROM ZELVA_FIS.CONTA_CONTABIL"
                                " WHERE UPPER(DESCRICAO) LIKE :WordSearch AND ATIVA = 1"
                                " AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"
                                " ORDER BY CLASSIFICACAO"),
                 [this] { edtContaContabilExit(); });
    (new QVBoxLayout(contabilidade))->addLayout(criaLinha({edtContaContabil, sbContaContabil, dbtContaContabil}));
    auto* acrescimo = criaGrupo(Preferencias, "gbAcrescimoMaximo", QStringLiteral("Acréscimo Máx. Pedido"));
    gbAcrescimoMaximo = acrescimo;
    edtPercentualLimite = criaCampo<TDBEdit>(acrescimo, "edtPercentualLimite", r, "PERCENTUAL_LIMITE_PEDIDO");
    edtPercentualLimite->setMaximumWidth(70);
    (new QVBoxLayout(acrescimo))
        ->addLayout(criaLinha({new QLabel(QStringLiteral("% Máx. Item"), acrescimo), edtPercentualLimite}));
    auto* pocket = criaGrupo(Preferencias, "gbPocket", QStringLiteral("Pocket"));
    edtSenhaPocket = criaCampo<TDBEdit>(pocket, "edtSenhaPocket", r, "SENHA_POCKET");
    edtSenhaPocket->setEchoMode(QLineEdit::Password);
    edtSenhaPocket->setMaximumWidth(120);
    (new QVBoxLayout(pocket))
        ->addLayout(criaLinha({new QLabel(QStringLiteral("Senha Pocket"), pocket), edtSenhaPocket}));

    auto* numeracao = criaGrupo(Preferencias, "gbNumeracao", QStringLiteral("Numeração dos Pedidos"));
    edtLote = criaCampo<TDBEdit>(numeracao, "edtLote", &DS_Numeracao_Pedidos, "SEQUENCIAL_GRUPO");
    edtLimite = criaCampo<TDBEdit>(numeracao, "edtLimite", &DS_Numeracao_Pedidos, "VALOR_LIMITE");
    edtUltimoPedido = criaCampo<TDBEdit>(numeracao, "edtUltimoPedido", &DS_Numeracao_Pedidos, "ULTIMO_PEDIDO");
    for (TDBEdit* e : {edtLote, edtLimite, edtUltimoPedido})
        e->setMaximumWidth(90);
    b_add_numeracao = criaBotaoLista(numeracao, "b_add_numeracao", QStringLiteral("Adiciona"));
    b_del_numeracao = criaBotaoLista(numeracao, "b_del_numeracao", QStringLiteral("Exclui"));
    (new QVBoxLayout(numeracao))
        ->addLayout(criaLinha({new QLabel(QStringLiteral("Lote"), numeracao), edtLote,
                               new QLabel(QStringLiteral("Limite"), numeracao), edtLimite,
                               new QLabel(QStringLiteral("Último Pedido"), numeracao), edtUltimoPedido, b_add_numeracao,
                               b_del_numeracao}));
    Q_Numeracao_Pedidos.SetDisplayFormat(QStringLiteral("VALOR_LIMITE"), QStringLiteral(",0.00;-,0.00"));
    ConnectHandler(b_add_numeracao, &QToolButton::clicked, this, [this] { b_add_numeracaoClick(); });
    ConnectHandler(b_del_numeracao, &QToolButton::clicked, this, [this] { b_del_numeracaoClick(); });

    pcListas = new QTabWidget(Preferencias);
    pcListas->setObjectName(QStringLiteral("pcListas"));
    const auto todas = [this](QWidget* pagina, const char* nome, ListaRepresentante lista) {
        QToolButton* b = criaBotaoLista(pagina, nome, QStringLiteral("Adicionar Todas"));
        ConnectHandler(b, &QToolButton::clicked, this, [this, lista] { AdicionarTodasClick(lista); });
        return b;
    };
    const auto exclui = [this](QWidget* pagina, const char* nome, TQuery& lista) {
        QToolButton* b = criaBotaoLista(pagina, nome, QStringLiteral("Exclui"));
        ConnectHandler(b, &QToolButton::clicked, this, [this, &lista] { ExcluiLinhaClick(lista); });
        return b;
    };

    QWidget* categorias = criaPagina(pcListas, "tsCategoria", QStringLiteral("Categoria Pedido"));
    dbgCategoria = criaGrade(categorias, "dbgCategoria", &DS_Categoria_Pedido,
                             {{"SEQUENCIAL_CATEGORIA_PEDIDO", "Código", 60},
                              {"DESCRICAO", "Nome", 260},
                              {"DESCRICAO_DEFAULT", "Padrão", 60}});
    b_add_categoria = criaBotaoLista(categorias, "b_add_categoria", QStringLiteral("Adiciona"));
    b_mod_categoria = criaBotaoLista(categorias, "b_mod_categoria", QStringLiteral("Modifica"));
    b_del_categoria = criaBotaoLista(categorias, "b_del_categoria", QStringLiteral("Exclui"));
    categorias->setLayout(
        criaListaComBotoes(dbgCategoria, {b_add_categoria, b_mod_categoria, b_del_categoria,
                                          todas(categorias, "b_todas_categoria", ListaRepresentante::Categoria)}));
    ConnectHandler(b_add_categoria, &QToolButton::clicked, this, [this] { b_add_categoriaClick(); });
    ConnectHandler(b_mod_categoria, &QToolButton::clicked, this, [this] { b_mod_categoriaClick(); });
    ConnectHandler(b_del_categoria, &QToolButton::clicked, this, [this] { b_del_categoriaClick(); });
    dbgCategoria->OnDblClick = [this] { b_mod_categoriaClick(); };

    QWidget* linhas = criaPagina(pcListas, "tsLinha", QStringLiteral("Linhas"));
    dbgLinha = criaGrade(linhas, "dbgLinha", &DS_Linha,
                         {{"AGENTE_PRINCIPAL", "Principal", 60},
                          {"CODIGO_LINHA", "Código", 60},
                          {"DESCRICAO_LINHA", "Descrição", 200},
                          {"ACRESCIMO", "Acréscimo", 80},
                          {"DESCONTO", "Desconto", 80},
                          {"VALOR", "Verba Atual", 90}});
    b_add_linha = criaBotaoLista(linhas, "b_add_linha", QStringLiteral("Adiciona"));
    b_mod_linha = criaBotaoLista(linhas, "b_mod_linha", QStringLiteral("&Modifica"));
    linhas->setLayout(criaListaComBotoes(dbgLinha, {b_add_linha, b_mod_linha, exclui(linhas, "b_del_linha", Q_Linha),
                                                    todas(linhas, "b_todas_linha", ListaRepresentante::Linha)}));
    ConnectHandler(b_add_linha, &QToolButton::clicked, this, [this] { b_add_linhaClick(); });
    ConnectHandler(b_mod_linha, &QToolButton::clicked, this, [this] { b_mod_linhaClick(); });
    dbgLinha->OnDblClick = [this] { b_mod_linhaClick(); };
    for (const char* campo : {"VALOR", "DESCONTO", "ACRESCIMO"})
        Q_Linha.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00;-,0.00"));

    QWidget* tabelas = criaPagina(pcListas, "tsTabelaPreco", QStringLiteral("Tabelas de Preço"));
    dbgTabelaPreco =
        criaGrade(tabelas, "dbgTabelaPreco", &DS_Tabela_Preco,
                  {{"NUMERO_TABELA", "Número", 70}, {"DESCRICAO", "Descrição", 260}, {"TIPO_PRECO", "Preço", 100}});
    b_add_tabela = criaBotaoLista(tabelas, "b_add_tabela", QStringLiteral("Adiciona"));
    tabelas->setLayout(
        criaListaComBotoes(dbgTabelaPreco, {b_add_tabela, exclui(tabelas, "b_del_tabela", Q_Tabela_Preco),
                                            todas(tabelas, "b_todas_tabela", ListaRepresentante::TabelaPreco)}));
    ConnectHandler(b_add_tabela, &QToolButton::clicked, this, [this] { b_add_tabelaClick(); });

    QWidget* condicoes = criaPagina(pcListas, "tsCondicao", QStringLiteral("Condições de Pagamento"));
    dbgCondicao = criaGrade(condicoes, "dbgCondicao", &DS_Condicao_Pagamento,
                            {{"CODIGO_CONDICAO_PAGAMENTO", "Código", 70},
                             {"DESCRICAO", "Descrição", 240},
                             {"QTDE_PARCELAS", "Qtde. Parcelas", 90}});
    b_add_condicao = criaBotaoLista(condicoes, "b_add_condicao", QStringLiteral("Adiciona"));
    condicoes->setLayout(
        criaListaComBotoes(dbgCondicao, {b_add_condicao, exclui(condicoes, "b_del_condicao", Q_Condicao_Pagamento),
                                         todas(condicoes, "b_todas_condicao", ListaRepresentante::CondicaoPagamento)}));
    ConnectHandler(b_add_condicao, &QToolButton::clicked, this, [this] { b_add_condicaoClick(); });

    QWidget* regioes = criaPagina(pcListas, "tsRegiao", QStringLiteral("Regiões de Venda"));
    dbgSetor = criaGrade(regioes, "dbgSetor", &DS_Setor,
                         {{"SEQUENCIAL_SETOR_VENDA", "Setor", 60}, {"NOME_SETOR", "Descrição", 200}});
    dbgRegiao = criaGrade(regioes, "dbgRegiao", &DS_Regiao_Venda,
                          {{"SEQUENCIAL_REGIAO_VENDA", "Região", 60}, {"NOME_REGIAO", "Descrição", 220}});
    b_add_regiao = criaBotaoLista(regioes, "b_add_regiao", QStringLiteral("Adiciona"));
    QToolButton* delRegiao = criaBotaoLista(regioes, "b_del_regiao", QStringLiteral("Exclui"));
    ConnectHandler(delRegiao, &QToolButton::clicked, this, [this] {
        ExcluiLinhaClick(Q_Regiao_Venda);
        m_excluiuRegiao = true;
    });
    auto* linhaRegioes = new QHBoxLayout(regioes);
    linhaRegioes->addWidget(dbgSetor, 1);
    linhaRegioes->addLayout(
        criaListaComBotoes(dbgRegiao,
                           {b_add_regiao, delRegiao, todas(regioes, "b_todas_regiao", ListaRepresentante::Regiao)}),
        2);
    ConnectHandler(b_add_regiao, &QToolButton::clicked, this, [this] { b_add_regiaoClick(); });

    QWidget* especies = criaPagina(pcListas, "tsEspecie", QStringLiteral("Espécie Pagamento"));
    dbgEspecie = criaGrade(especies, "dbgEspecie", &DS_Especie_Pagamento,
                           {{"ID_ESPECIE_COBRANCA", "Código", 60},
                            {"DESCRICAO", "Descrição", 220},
                            {"TIPO", "Tipo", 100},
                            {"PEDIDO_MINIMO", "Pedido Mínimo", 100}});
    b_add_especie = criaBotaoLista(especies, "b_add_especie", QStringLiteral("Adiciona"));
    b_mod_especie = criaBotaoLista(especies, "b_mod_especie", QStringLiteral("Modifica"));
    especies->setLayout(criaListaComBotoes(
        dbgEspecie, {b_add_especie, b_mod_especie, exclui(especies, "b_del_especie", Q_Especie_Pagamento),
                     todas(especies, "b_todas_especie", ListaRepresentante::EspeciePagamento)}));
    ConnectHandler(b_add_especie, &QToolButton::clicked, this, [this] { b_add_especieClick(); });
    ConnectHandler(b_mod_especie, &QToolButton::clicked, this, [this] { b_mod_especieClick(); });
    dbgEspecie->OnDblClick = [this] { b_mod_especieClick(); };
    Q_Especie_Pagamento.SetDisplayFormat(QStringLiteral("PEDIDO_MINIMO"), QStringLiteral(",0.00;-,0.00"));

    tsCotas = criaPagina(pcListas, "tsCotas", QStringLiteral("Cotas"));
    dbgCota = criaGrade(tsCotas, "dbgCota", &DS_Cota,
                        {{"CODIGO_COTA", "Código", 60},
                         {"DESCRICAO", "Descrição", 240},
                         {"ESPECIE", "Espécie", 130},
                         {"VOLUME_GERAL", "Volume Geral de Vendas", 140}});
    b_add_cota = criaBotaoLista(tsCotas, "b_add_cota", QStringLiteral("Adiciona"));
    tsCotas->setLayout(criaListaComBotoes(dbgCota, {b_add_cota, exclui(tsCotas, "b_del_cota", Q_Cota),
                                                    todas(tsCotas, "b_todas_cota", ListaRepresentante::Cota)}));
    ConnectHandler(b_add_cota, &QToolButton::clicked, this, [this] { b_add_cotaClick(); });
    pcListas->setTabVisible(pcListas->indexOf(tsCotas), false);

    auto* grade = new QGridLayout(Preferencias);
    grade->addWidget(agrupamento, 0, 0);
    grade->addWidget(contabilidade, 0, 1);
    grade->addWidget(acrescimo, 0, 2);
    grade->addWidget(pocket, 0, 3);
    grade->addWidget(numeracao, 1, 0, 1, 4);
    grade->addWidget(pcListas, 2, 0, 1, 4);
    grade->setRowStretch(2, 1);
}

void TF_Entidade2_Representante::montaEquipe()
{
    TabSheet3 = criaPagina(PageControl1, "TabSheet3", QStringLiteral("Equipe Vendas"));
    edtGerente = criaCampo<TDBEdit>(TabSheet3, "edtGerente", &DS_Representante, "CODIGO_GERENTE");
    edtGerente->setMaximumWidth(80);
    sbGerente = new LookupButton(TabSheet3, "sbGerente");
    lblGerente = criaRotulo(TabSheet3, "lblGerente", QString());
    AtalhoPesquisa(edtGerente, sbGerente);
    edtGerente->OnExit = [this](QObject*) { edtGerenteExit(); };
    ConnectHandler(sbGerente, &QToolButton::clicked, this, [this] {
        PoeCodigoEscolhido(
            qryRepresentante, QStringLiteral("CODIGO_GERENTE"),
            PesquisaCodigo(
                QStringLiteral("SELECT /* PRG #4379 */ CODIGO_REPRESENTANTE \"Código\", RAZAO_SOCIAL \"Razão Social\","
                               " NOME_FANTASIA \"Nome Fantasia\" FROM ZELVA_FIN.REPRESENTANTE"
                               " WHERE TIPO_AGENTE IN ('S', 'G') AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch"
                               " ORDER BY RAZAO_SOCIAL"),
                1, {}, true),
            [this] { edtGerenteExit(); });
    });
    dbgVendedor = criaGrade(TabSheet3, "dbgVendedor", &DS_AgenteVendedor,
                            {{"CODIGO_VENDEDOR", "Código", 70}, {"NOME VENDEDOR", "Vendedor", 280}});
    b_add_vendedor = criaBotaoLista(TabSheet3, "b_add_vendedor", QStringLiteral("Adiciona"));
    b_del_vendedor = criaBotaoLista(TabSheet3, "b_del_vendedor", QStringLiteral("Exclui"));
    ConnectHandler(b_add_vendedor, &QToolButton::clicked, this, [this] { b_add_vendedorClick(); });
    ConnectHandler(b_del_vendedor, &QToolButton::clicked, this, [this] { b_del_vendedorClick(); });
    auto* equipe = new QVBoxLayout(TabSheet3);
    equipe->addLayout(criaLinha({new QLabel(QStringLiteral("Gerente"), TabSheet3), edtGerente, sbGerente, lblGerente}));
    equipe->addLayout(criaListaComBotoes(dbgVendedor, {b_add_vendedor, b_del_vendedor}), 1);

    TabSheet4 = criaPagina(PageControl1, "TabSheet4", QStringLiteral("Suplente"));
    dbgSuplente = criaGrade(TabSheet4, "dbgSuplente", &DS_Suplente,
                            {{"CODIGO_SUPLENTE", "Código", 60},
                             {"RAZAO_SOCIAL", "Suplente", 220},
                             {"DATA_INICIAL", "Data Inicial", 90},
                             {"DATA_FINAL", "Data Final", 90},
                             {"FONE", "Telefone", 100},
                             {"FONE_CELULAR", "Celular", 110},
                             {"E_MAIL", "E-Mail", 180}});
    b_add_suplente = criaBotaoLista(TabSheet4, "b_add_suplente", QStringLiteral("Adiciona"));
    b_mod_suplente = criaBotaoLista(TabSheet4, "b_mod_suplente", QStringLiteral("Modifica"));
    b_del_suplente = criaBotaoLista(TabSheet4, "b_del_suplente", QStringLiteral("Exclui"));
    TabSheet4->setLayout(criaListaComBotoes(dbgSuplente, {b_add_suplente, b_mod_suplente, b_del_suplente}));
    ConnectHandler(b_add_suplente, &QToolButton::clicked, this, [this] { b_add_suplenteClick(); });
    ConnectHandler(b_mod_suplente, &QToolButton::clicked, this, [this] { b_mod_suplenteClick(); });
    ConnectHandler(b_del_suplente, &QToolButton::clicked, this, [this] { b_del_suplenteClick(); });
}

QString TF_Entidade2_Representante::texto(const char* campo)
{
    return qryRepresentante.FieldByName(QString::fromLatin1(campo)).AsString();
}

double TF_Entidade2_Representante::CodigoRepresentante()
{
    return qryRepresentante.Active() && !qryRepresentante.IsEmpty()
               ? qryRepresentante.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat()
               : 0;
}

void TF_Entidade2_Representante::AbreListas()
{
    const double codigo = CodigoRepresentante();
    for (TQuery* q : {&Q_Bloqueio, &Q_Categoria_Pedido, &Q_Tabela_Preco, &Q_Condicao_Pagamento, &Q_Setor, &Q_Linha,
                      &Q_Especie_Pagamento, &Q_AgenteVendedor})
        ReabreQuery(*q, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
    ReabreQuery(Q_Suplente, {{QStringLiteral("REPRESENTANTE"), codigo}});
    ReabreQuery(Q_Numeracao_Pedidos, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
    b_add_numeracao->setEnabled(Q_Numeracao_Pedidos.IsEmpty());
    abreRegioes();
    abreCotas();
    abreClientes();
    abreTipoComissao();
    abreCriterios();
}

void TF_Entidade2_Representante::abreRegioes()
{
    const QVariant setor = Q_Setor.Active() && !Q_Setor.IsEmpty() ? Q_Setor.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).Value()
                                                                  : QVariant(0);
    ReabreQuery(Q_Regiao_Venda, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()},
                                 {QStringLiteral("SEQUENCIAL_SETOR_VENDA"), setor}});
}

void TF_Entidade2_Representante::ligaPesquisa(TDBEdit* edit, QToolButton* botao, const char* campo, const QString& sql,
                                              const std::function<void()>& saida)
{
    AtalhoPesquisa(edit, botao);
    ConnectHandler(botao, &QToolButton::clicked, this, [this, campo, sql, saida] {
        PoeCodigoEscolhido(qryRepresentante, QString::fromLatin1(campo), PesquisaCodigo(sql, 1, {}, true), saida);
    });
    edit->OnExit = [saida](QObject*) { saida(); };
}

void TF_Entidade2_Representante::mostraLimitePedido()
{
    const bool visualiza =
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ VISUALIZA_PERC_LIMITE_PEDIDO FROM ZELVA_RH.FUNCIONARIO"
                                         " WHERE TRIM(USERNAME) = TRIM(USER)"),
                          {})
            .toInt()
        == 1;
    auto* grade = static_cast<QGridLayout*>(Preferencias->layout());
    grade->removeWidget(gbContabilidade);
    grade->addWidget(gbContabilidade, 0, 1, 1, visualiza ? 1 : 2);
    gbAcrescimoMaximo->setVisible(visualiza);
}

void TF_Entidade2_Representante::abreCotas()
{
    if (pcListas->isTabVisible(pcListas->indexOf(tsCotas)))
        ReabreQuery(Q_Cota, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
    else
        Q_Cota.Close();
}

void TF_Entidade2_Representante::abreTipoComissao()
{
    const QVariant tipo = qryRepresentante.Active() && !qryRepresentante.IsEmpty()
                              ? qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value()
                              : QVariant();
    ReabreQuery(Q_Tipo_Comissao, {{QStringLiteral("ID_TIPO_COMISSAO"), tipo.isNull() ? QVariant(0) : tipo}});
    ReabreQuery(Q_Tipo_Comissao_Variavel, {{QStringLiteral("ID_TIPO_COMISSAO"), tipo.isNull() ? QVariant(0) : tipo}});
}

void TF_Entidade2_Representante::abreCriterios()
{
    ReabreQuery(Q_PagamentoComissao, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::abreClientes()
{
    // The two views differ in their filter; the excluded one shows the
    // number of the address too.
    const bool excluidos = rbExcluido && rbExcluido->isChecked();
    Q_Cliente_Representante.Close();
    Q_Cliente_Representante.SQL.Clear();
    Q_Cliente_Representante.SQL.Add(QStringLiteral(
        "SELECT /* PRG #4379 */ 0 SELECAO, CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE,"));
    Q_Cliente_Representante.SQL.Add(QStringLiteral(
        "       CI.DESCRICAO DESCRICAO_CIDADE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.FONE, C.E_MAIL, C.ENDERECO,"));
    Q_Cliente_Representante.SQL.Add(excluidos ? QStringLiteral("       C.BAIRRO, C.CEP, C.NUMERO,")
                                              : QStringLiteral("       C.BAIRRO, C.CEP,"));
    Q_Cliente_Representante.SQL.Add(QStringLiteral("       CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO, CR.ATUALIZADO"));
    Q_Cliente_Representante.SQL.Add(
        QStringLiteral("  FROM ZELVA_FIN.CLIENTE_REPRESENTANTE CR, ZELVA_FIN.CLIENTE C, ZELVA_FIN.CIDADE CI"));
    Q_Cliente_Representante.SQL.Add(
        QStringLiteral(" WHERE C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE AND CI.ID_CIDADE (+) = C.CODIGO_CIDADE"));
    Q_Cliente_Representante.SQL.Add(QStringLiteral("   AND NVL(CR.CODIGO_REPRESENTANTE, 0) = :CODIGO_REPRESENTANTE"));
    Q_Cliente_Representante.SQL.Add(excluidos ? QStringLiteral("   AND CR.DATA_EXCLUSAO IS NOT NULL")
                                              : QStringLiteral("   AND CR.DATA_EXCLUSAO IS NULL"));
    Q_Cliente_Representante.SQL.Add(QStringLiteral(" ORDER BY CI.DESCRICAO, C.RAZAO_SOCIAL"));
    ReabreQuery(Q_Cliente_Representante, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

// show and close

void TF_Entidade2_Representante::FormShow()
{
    const QString ramo = PegaRamoAtividadeEmpresa(PegaEmpresa());
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), ramo == u"AGRI");
    pcListas->setTabVisible(pcListas->indexOf(tsCotas), ramo == u"OUTR");
    abreCotas();
    pcListas->setCurrentIndex(0);
    const QVariant agrupamento =
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ TIPO_AGRUPAMENTO FROM ZELVA_VEN.AGRUPAMENTO_AGENTE "
                                         "WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                          {{QStringLiteral("CODIGO"), CodigoRepresentante()}});
    (agrupamento.toInt() == 1 ? rbVarejo : rbAtacado)->setChecked(true);
    m_excluiuRegiao = false;
    mostraLimitePedido();
    edtGerenteExit();
    pcCriterios->setCurrentIndex(0);
    const QString documento = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == u"F"
                                  ? QStringLiteral("CPF")
                                  : QStringLiteral("CNPJ");
    dbgCliente->Columns[2].Title.Caption = documento;
    gbComissaoEquipe->setVisible(qryRepresentante.IsEmpty() || LideraEquipe(texto("TIPO_AGENTE")));
    AplicaRegraAtividade();
    HabilitaComissaoEquipe(qryRepresentante.IsEmpty()
                               ? 0
                               : qryRepresentante.FieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")).AsInteger());
}

bool TF_Entidade2_Representante::criteriosFechados()
{
    // A read-only form cannot correct its criteria: it closes whatever
    // they add up to.
    if (!Editavel() || Q_PagamentoComissao.IsEmpty())
        return true;
    std::vector<double> totais;
    for (Q_PagamentoComissao.First(); !Q_PagamentoComissao.Eof(); Q_PagamentoComissao.Next())
        totais.push_back(Q_PagamentoComissao.FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).AsFloat());
    const QString mensagem = VerificaPercentuais(totais);
    if (mensagem.isEmpty())
        return true;
    MessageDlg(mensagem, mtInformation, {mbOK});
    return false;
}

bool TF_Entidade2_Representante::listasFechadas()
{
    if (!B_Grava->isEnabled())
        return true;
    const std::vector<QVariant> parametros =
        PegaLinhaConsulta(QStringLiteral("SELECT /* PRG #4379 */ REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM "
                                         "ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                          {{QStringLiteral("EMPRESA"), PegaEmpresa()}});
    if (parametros.size() < 2)
        return true;
    const double codigo = CodigoRepresentante();
    if (parametros[0].toInt() == 1) {
        ReabreQuery(Q_Setor, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
        if (Q_Setor.IsEmpty() && !m_excluiuRegiao) {
            MessageBox(QStringLiteral("É necessário o Agente possuir um Setor/Região de Venda!!!"),
                       QStringLiteral("Mensagem"), MB_OK);
            return false;
        }
    }
    if (parametros[1].toInt() == 1
        && PegaValorConsulta(
               QStringLiteral(
                   "SELECT /* PRG #4379 */ 1 FROM ZELVA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO"),
               {{QStringLiteral("CODIGO"), codigo}})
               .isNull()) {
        MessageBox(QStringLiteral("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"),
                   QStringLiteral("Mensagem"), MB_OK);
        return false;
    }
    return true;
}

void TF_Entidade2_Representante::FormClose(TCloseAction& Action)
{
    TF_Entidade2_Papel::FormClose(Action);
    if (Action == caNone)
        return;
    if (!criteriosFechados() || !listasFechadas())
        Action = caNone;
}

// the record

void TF_Entidade2_Representante::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& e)
{
    TQuery& q = qryRepresentante;
    const auto poe = [&q](const char* campo, const QString& valor) {
        TField& f = q.FieldByName(QString::fromLatin1(campo));
        if (valor.isEmpty())
            f.Clear();
        else
            f.SetAsString(valor);
    };
    // A new agent takes the entity's code when no agent holds it; one that
    // has its code keeps it, as its lists are kept under it.
    if (q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).IsNull()) {
        const bool livre =
            PegaValorConsulta(
                QStringLiteral(
                    "SELECT /* PRG #4379 */ 1 FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                {{QStringLiteral("CODIGO"), e.CodigoEntidade}})
                .isNull();
        if (livre)
            q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsInteger(e.CodigoEntidade);
    }
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(e.ID);
    poe("TIPO_PESSOA", e.TipoPessoa.left(1));
    poe("CGC_CPF", e.CGC);
    poe("INSCRICAO_ESTADUAL_RG", e.IE);
    poe("RAZAO_SOCIAL", e.Nome);
    poe("NOME_FANTASIA", e.Fantasia);
    poe("CEP", e.CEP);
    poe("ENDERECO", e.Endereco);
    poe("NUMERO", e.Numero);
    poe("BAIRRO", e.Bairro);
    poe("CIDADE", e.Cidade);
    poe("UF", e.UF);
    poe("CAIXA_POSTAL", e.CaixaPostal);
    poe("E_MAIL", e.EMail);
    poe("FONE", e.Fone);
    poe("FAX", e.FAX);
    poe("FONE_CELULAR", e.Celular);
}

void TF_Entidade2_Representante::qryRepresentanteBeforePost(TQuery& q)
{
    const auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    const bool recebe = campo("RECEBE_COMISSAO_EQUIPE").AsInteger() == 1;
    const bool semTipoEquipe = campo("ID_TIPO_COMISSAO_EQUIPE").AsString().trimmed().isEmpty();
    if (LideraEquipe(campo("TIPO_AGENTE").AsString())) {
        if (recebe && semTipoEquipe)
            Recusa(QStringLiteral("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!"),
                   mtWarning);
        if (recebe && campo("COMPOSICAO").AsString() != u"S")
            Recusa(QStringLiteral(
                       "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro "
                       "Tipo Comissão que seja do Tipo Método Apuração Padrão."),
                   mtWarning);
    } else {
        campo("RECEBE_COMISSAO_EQUIPE").SetAsInteger(0);
        campo("ID_TIPO_COMISSAO_EQUIPE").Clear();
    }
    if (!campo("ID_TIPO_COMISSAO_EQUIPE").AsString().trimmed().isEmpty()
        && campo("RECEBE_COMISSAO_EQUIPE").AsInteger() != 1)
        Recusa(QStringLiteral(
                   "É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for "
                   "informado!"),
               mtWarning);
    if (!campo("CODIGO_GERENTE").IsNull()
        && PegaValorConsulta(
               QStringLiteral(
                   "SELECT /* PRG #4379 */ 1 FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO"
                   " AND TIPO_AGENTE IN ('S', 'G')"),
               {{QStringLiteral("CODIGO"), campo("CODIGO_GERENTE").AsFloat()}})
               .isNull())
        Recusa(QStringLiteral("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""),
               mtWarning);
    if (campo("NUMERO_CONTA").AsString().trimmed().isEmpty()) {
        campo("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        const std::vector<QVariant> conta =
            PegaLinhaConsulta(QStringLiteral("SELECT /* PRG #4379 */ CODIGO_CONTA_CONTABIL, ATIVA, "
                                             "ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)"
                                             " FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"),
                              {{QStringLiteral("CONTA"), campo("NUMERO_CONTA").AsFloat()}});
        if (conta.empty())
            Recusa(QStringLiteral("Conta Contábil não cadastrada!"), mtError);
        if (conta[1].toInt() == 0)
            Recusa(QStringLiteral("Conta Contábil informada está desativada!"), mtError);
        if (conta[2].toInt() > 0)
            Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError);
        campo("CODIGO_CONTA_CONTABIL").SetValue(conta[0]);
    }
    // The change is stamped once: the type stamped becomes the one later
    // saves compare with.
    const QVariant tipo = campo("ID_TIPO_COMISSAO").Value();
    if (TipoComissaoMudou(m_tipoComissaoAnterior, tipo)) {
        campo("DATA_ALTERACAO_TIPO_COMISSAO").SetAsDateTime(PegaDataServidor());
        campo("USUARIO_ALTERA_TIPO_COMISSAO").SetAsString(PegaUsuario());
        m_tipoComissaoAnterior = tipo;
    }
    // The handheld's password is never kept as typed.
    const QString senha = campo("SENHA_POCKET").AsString();
    const QString guardada = GuardaSenhaPocket(senha, QByteArray::number(QRandomGenerator::system()->generate64(), 16));
    if (guardada != senha)
        campo("SENHA_POCKET").SetAsString(guardada);
}

void TF_Entidade2_Representante::SalvaAntes()
{
    if (emEdicao() || CodigoRepresentante() == 0) {
        if (!emEdicao())
            qryRepresentante.IsEmpty() ? qryRepresentante.Insert() : qryRepresentante.Edit();
        GravaDados();
        // The agent's code is the one it was written with.
        qryRepresentante.Close();
        qryRepresentante.Open();
    }
    qryRepresentante.Edit();
}

// commission

void TF_Entidade2_Representante::rgTipoAgenteClick()
{
    const int escolhido = rgTipoAgente->ItemIndex();
    if (escolhido < 0)
        return;
    const QString novo = rgTipoAgente->Values().at(escolhido);
    const QString recusa =
        qryRepresentante.IsEmpty()
            ? QString()
            : RecusaTipoAgente(novo, chkRecebeComissaoEquipe->isChecked(),
                               qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).Value());
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtWarning, {mbOK});
        // The group shows the record's type again.
        const int anterior = rgTipoAgente->Values().indexOf(texto("TIPO_AGENTE"));
        if (anterior >= 0)
            rgTipoAgente->Button(anterior)->setChecked(true);
        Abort();
    }
    if (qryRepresentante.State() == dsBrowse)
        qryRepresentante.Edit();
    else if (!emEdicao())
        qryRepresentante.Insert();
    qryRepresentante.FieldByName(QStringLiteral("TIPO_AGENTE")).SetAsString(novo);
    gbComissaoEquipe->setVisible(LideraEquipe(novo));
}

void TF_Entidade2_Representante::HabilitaComissaoEquipe(int valor)
{
    const bool livre = valor == 1 && Editavel();
    LiberaControle(edtTipoComissaoEquipe, livre);
    rgBaseComissao->setEnabled(livre);
    if (valor == 0 && emEdicao() && !qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).IsNull()) {
        qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).Clear();
        qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).Clear();
    }
}

void TF_Entidade2_Representante::edtTipoComissaoExit()
{
    if (!emEdicao() || qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).IsNull())
        return;
    const QVariant descricao = PegaValorConsulta(
        QStringLiteral("SELECT /* PRG #4379 */ DESCRICAO FROM ZELVA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"),
        {{QStringLiteral("ID"), qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).AsFloat()}});
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Tipo de Comissão não Cadastrado !"), mtError, {mbOK});
        edtTipoComissao->setFocus();
        return;
    }
    PoeDescricao(qryRepresentante, QStringLiteral("DESCRICAO_TIPO_COMISSAO"), descricao);
    abreTipoComissao();
}

void TF_Entidade2_Representante::edtTipoFechamentoExit()
{
    TField& tipo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"));
    if (!emEdicao() || tipo.IsNull())
        return;
    PoeDescricao(
        qryRepresentante, QStringLiteral("DESC_TIPO_FECHAMENTO_COMISSAO"),
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ DESCRICAO FROM ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO"
                                         " WHERE ID_TIPO_FECHAMENTO_COMISSAO = :ID"),
                          {{QStringLiteral("ID"), tipo.AsFloat()}}));
}

void TF_Entidade2_Representante::edtContaContabilExit()
{
    if (!emEdicao())
        return;
    const QString conta = qryRepresentante.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    PoeDescricao(qryRepresentante, QStringLiteral("DESCRICAO_CONTA"),
                 conta.isEmpty() ? QVariant()
                                 : PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ DESCRICAO FROM"
                                                                    " ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"
                                                                    " AND ATIVA = 1"),
                                                     {{QStringLiteral("CONTA"), conta}}));
}

void TF_Entidade2_Representante::edtTipoComissaoEquipeExit()
{
    if (!emEdicao())
        return;
    TField& tipo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"));
    if (tipo.IsNull()) {
        qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).Clear();
        return;
    }
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /* PRG #4379 */ DESCRICAO, COMPOSICAO FROM ZELVA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"),
        {{QStringLiteral("ID"), tipo.AsFloat()}});
    if (linha.empty()) {
        MessageDlg(QStringLiteral("Tipo de Comissão não Cadastrado !"), mtError, {mbOK});
        edtTipoComissaoEquipe->setFocus();
        return;
    }
    PoeDescricao(qryRepresentante, QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE"), linha[0]);
    PoeDescricao(qryRepresentante, QStringLiteral("COMPOSICAO"), linha[1]);
}

void TF_Entidade2_Representante::edtGerenteExit()
{
    const bool temGerente = qryRepresentante.Active() && !qryRepresentante.IsEmpty()
                            && !qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE")).IsNull();
    if (!temGerente) {
        lblGerente->clear();
        return;
    }
    const double gerente = qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE")).AsFloat();
    lblGerente->setText(PegaValorCampo(QStringLiteral("ZELVA_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_REPRESENTANTE"),
                                       QStringLiteral("tipo_agente IN ('S','G')"), gerente)
                            .toString());
}

void TF_Entidade2_Representante::rgAgrupamentoClick(int tipo)
{
    SalvaAntes();
    // The grouping is the agent's own row, written in a transaction of its
    // own: what the entity detail has pending is not committed with it.
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(
        QStringLiteral("UPDATE /* PRG #4379 */ ZELVA_VEN.AGRUPAMENTO_AGENTE SET TIPO_AGRUPAMENTO = :TIPO"
                       " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"));
    q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    TOwnTransaction transacao(q.Database());
    q.ExecSQL();
    if (q.RowsAffected() == 0) {
        TQuery insere(QStringLiteral("Data_Base"));
        insere.SQL.Add(QStringLiteral(
            "INSERT /* PRG #4379 */ INTO ZELVA_VEN.AGRUPAMENTO_AGENTE (ID_AGRUPAMENTO_AGENTE, CODIGO_REPRESENTANTE,"
            " TIPO_AGRUPAMENTO) VALUES (ZELVA_VEN.SQ_AGRUPAMENTO_AGENTE.NEXTVAL, :CODIGO_REPRESENTANTE, :TIPO)"));
        insere.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
        insere.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
        insere.ExecSQL();
    }
    transacao.Commit();
}

namespace {

// The criterion dialog is made for each use and released after it, the
// list read again even when the dialog failed.
void comCriterio(TF_Entidade2_Representante& representante, const std::function<void(TF_CriterioPagamentoComissao&)>& uso)
{
    const auto libera = [&representante] {
        delete F_CriterioPagamentoComissao;
        F_CriterioPagamentoComissao = nullptr;
        ReabreQuery(representante.Q_PagamentoComissao,
                    {{QStringLiteral("CODIGO_REPRESENTANTE"), representante.CodigoRepresentante()}});
    };
    // A new agent is written first, so the criterion carries its code; one
    // in browse stays so.
    if (representante.qryRepresentante.State() == dsEdit || representante.qryRepresentante.State() == dsInsert
        || representante.CodigoRepresentante() == 0)
        representante.SalvaAntes();
    F_CriterioPagamentoComissao = new TF_CriterioPagamentoComissao(representante);
    try {
        uso(*F_CriterioPagamentoComissao);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

}  // namespace

void TF_Entidade2_Representante::b_add_comissaoClick()
{
    comCriterio(*this, [this](TF_CriterioPagamentoComissao& d) { d.NovoRegistro(Q_PagamentoComissao); });
}

void TF_Entidade2_Representante::b_mod_comissaoClick()
{
    if (!Q_PagamentoComissao.IsEmpty())
        comCriterio(*this, [this](TF_CriterioPagamentoComissao& d) { d.AlteraRegistro(Q_PagamentoComissao); });
}

void TF_Entidade2_Representante::b_del_comissaoClick()
{
    if (!Q_PagamentoComissao.IsEmpty())
        comCriterio(*this, [this](TF_CriterioPagamentoComissao& d) { (void)d.ExcluiRegistro(Q_PagamentoComissao, true, mrNone); });
}

// customers

void TF_Entidade2_Representante::MarcaClientes(int modo)
{
    TQuery& q = Q_Cliente_Representante;
    if (!q.Active())
        return;
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            const int marca = q.FieldByName(QStringLiteral("SELECAO")).AsInteger();
            q.Edit();
            q.FieldByName(QStringLiteral("SELECAO")).SetAsInteger(modo == 2 ? (marca != 0 ? 0 : 1) : modo);
            q.Post();
        }
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void TF_Entidade2_Representante::rbAtivoClick()
{
    abreClientes();
    b_adiciona_cliente->setEnabled(true);
    b_exclui_cliente->setEnabled(true);
    b_ativa_cliente->setEnabled(false);
    Q_Cliente_Representante.SetDisplayFormat(QStringLiteral("SELECAO"), QStringLiteral("0"));
}

void TF_Entidade2_Representante::rbExcluidoClick()
{
    abreClientes();
    b_adiciona_cliente->setEnabled(false);
    b_exclui_cliente->setEnabled(false);
    b_ativa_cliente->setEnabled(!Q_Cliente_Representante.IsEmpty());
}

void TF_Entidade2_Representante::b_adiciona_clienteClick()
{
    if (!b_adiciona_cliente->isEnabled() || !Detalhe.Verifica_Permissao_Manutencao_Agente())
        return;
    SalvaAntes();
    TF_Entidade2_Representante_Adiciona_Cliente dialogo(this);
    ShowModal(dialogo);
    abreClientes();
}

void TF_Entidade2_Representante::b_exclui_clienteClick()
{
    if (!b_exclui_cliente->isEnabled() || !Detalhe.Verifica_Permissao_Manutencao_Agente())
        return;
    if (MessageDlg(QStringLiteral("Todos os clientes selecionados serão excluídos. Confirma?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        return;
    TQuery& q = Q_Cliente_Representante;
    const TDateTime agora = PegaDataServidor();
    const QString usuario = PegaUsuario();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("SELECAO")).AsInteger() != 1)
            continue;
        q.Edit();
        q.FieldByName(QStringLiteral("DATA_EXCLUSAO")).SetAsDateTime(agora);
        q.FieldByName(QStringLiteral("USUARIO_EXCLUSAO")).SetAsString(usuario);
        q.Post();
        gravaJa(q);
    }
    abreClientes();
}

void TF_Entidade2_Representante::b_ativa_clienteClick()
{
    if (!b_ativa_cliente->isEnabled() || !Detalhe.Verifica_Permissao_Manutencao_Agente())
        return;
    if (MessageDlg(QStringLiteral("Todos os clientes selecionados serão ativados novamente. Confirma?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        return;
    TQuery& q = Q_Cliente_Representante;
    q.First();
    while (!q.Eof()) {
        if (q.FieldByName(QStringLiteral("SELECAO")).AsInteger() != 1) {
            q.Next();
            continue;
        }
        // The update object's delete brings the link back.
        q.Delete();
        gravaJa(q);
    }
    b_ativa_cliente->setEnabled(!q.IsEmpty());
}

// the lists

void TF_Entidade2_Representante::b_add_categoriaClick()
{
    if (emEdicao() || CodigoRepresentante() == 0)
        SalvaAntes();
    TF_Entidade2_RepresentanteCateg dialogo(*this);
    dialogo.NovoRegistro(Q_Categoria_Pedido);
    ReabreQuery(Q_Categoria_Pedido, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_mod_categoriaClick()
{
    if (Q_Categoria_Pedido.IsEmpty())
        return;
    if (emEdicao())
        SalvaAntes();
    TF_Entidade2_RepresentanteCateg dialogo(*this);
    dialogo.AlteraRegistro(Q_Categoria_Pedido);
    ReabreQuery(Q_Categoria_Pedido, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_del_categoriaClick()
{
    if (Q_Categoria_Pedido.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"),
                   QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    TF_Entidade2_RepresentanteCateg dialogo(*this);
    (void)dialogo.ExcluiRegistro(Q_Categoria_Pedido, true, mrNone);
    ReabreQuery(Q_Categoria_Pedido, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_regiaoClick()
{
    SalvaAntes();
    Q_Regiao_Venda.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    F_Regiao->NovoRegistro(Q_Regiao_Venda);
    ReabreQuery(Q_Setor, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
    abreRegioes();
}

void TF_Entidade2_Representante::b_add_linhaClick()
{
    SalvaAntes();
    F_Linha->NovoRegistro(Q_Linha);
    ReabreQuery(Q_Linha, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_mod_linhaClick()
{
    if (Q_Linha.IsEmpty())
        return;
    SalvaAntes();
    F_Linha->AlteraRegistro(Q_Linha);
    ReabreQuery(Q_Linha, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_especieClick()
{
    SalvaAntes();
    F_Especie_Cobranca->NovoRegistro(Q_Especie_Pagamento);
}

void TF_Entidade2_Representante::b_mod_especieClick()
{
    if (Q_Especie_Pagamento.IsEmpty())
        return;
    SalvaAntes();
    F_Especie_Cobranca->AlteraRegistro(Q_Especie_Pagamento);
}

void TF_Entidade2_Representante::AdicionarTodasClick(ListaRepresentante lista)
{
    // The categories are linked without saving the agent first, unless it
    // is new and has no code to link them to.
    if (lista != ListaRepresentante::Categoria || CodigoRepresentante() == 0)
        SalvaAntes();
    if (MessageDlg(QString::fromUtf8(MembroLista(lista).pergunta), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    (void)AdicionaTodas(lista, CodigoRepresentante());
    AbreListas();
}

void TF_Entidade2_Representante::ExcluiLinhaClick(TQuery& lista)
{
    SalvaAntes();
    if (lista.IsEmpty()
        || MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    lista.Delete();
    gravaJa(lista);
}

void TF_Entidade2_Representante::ligaEscolhido(TQuery& lista, const char* campo, const QVariant& escolhido)
{
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    lista.Insert();
    lista.FieldByName(QString::fromLatin1(campo)).SetValue(escolhido);
    lista.Post();
    gravaJa(lista);
    ReabreQuery(lista, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_tabelaClick()
{
    SalvaAntes();
    dbgTabelaPreco->setFocus();
    ligaEscolhido(
        Q_Tabela_Preco, "SEQUENCIAL_TABELA_PRECO",
        PesquisaCodigo(
            QStringLiteral(
                "SELECT /* PRG #4379 */ T.DESCRICAO \"DESCRIÇÃO\", T.NUMERO_TABELA \"NÚMERO TABELA\","
                " T.SEQUENCIAL_TABELA_PRECO \"SEQUENCIAL\" FROM ZELVA_VEN.TABELA_PRECO T"
                " WHERE UPPER(T.DESCRICAO) LIKE :WordSearch AND NVL(T.CANCELADO, 0) <> 1 AND NOT EXISTS (SELECT 1 FROM"
                " ZELVA_VEN.TABELA_PRECO_REPRESENTANTE TR WHERE TR.SEQUENCIAL_TABELA_PRECO ="
                " T.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
            3, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true));
}

void TF_Entidade2_Representante::b_add_condicaoClick()
{
    SalvaAntes();
    const QVariant codigo = PesquisaCodigo(
        QStringLiteral("SELECT /* PRG #4379 */ C.CODIGO_CONDICAO_PAGAMENTO \"Código\", C.DESCRICAO \"Descrição\""
                       " FROM ZELVA_VEN.CONDICAO_PAGAMENTO C WHERE UPPER(C.DESCRICAO) LIKE :WordSearch AND NOT EXISTS "
                       "(SELECT 1 FROM"
                       " ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES CR WHERE CR.SEQUENCIAL_CONDICAO_PAGAMENTO ="
                       " C.SEQUENCIAL_CONDICAO_PAGAMENTO AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
        1, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true);
    if (!codigo.isValid() || codigo.isNull())
        return;
    // The search gives the condition's code, typed as text; the list links
    // its sequence.
    ligaEscolhido(
        Q_Condicao_Pagamento, "SEQUENCIAL_CONDICAO_PAGAMENTO",
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ SEQUENCIAL_CONDICAO_PAGAMENTO FROM"
                                         " ZELVA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigo.toString()}}));
}

void TF_Entidade2_Representante::b_add_cotaClick()
{
    SalvaAntes();
    ligaEscolhido(
        Q_Cota, "ID_COTA_VENDA",
        PesquisaCodigo(QStringLiteral("SELECT /* PRG #4379 */ C.CODIGO_COTA \"Código\", C.DESCRICAO"
                                      " \"Descrição\", C.ID_COTA_VENDA \"Sequencial\" FROM ZELVA_VEN.COTA_VENDA C"
                                      " WHERE UPPER(C.DESCRICAO) LIKE :WordSearch AND NOT EXISTS (SELECT 1 FROM "
                                      "ZELVA_VEN.COTA_VENDA_REPRESENTANTE CR"
                                      " WHERE CR.ID_COTA_VENDA = C.ID_COTA_VENDA"
                                      " AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
                       3, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true));
}

// order numbering

void TF_Entidade2_Representante::b_add_numeracaoClick()
{
    if (!b_add_numeracao->isEnabled())
        return;
    SalvaAntes();
    Q_Numeracao_Pedidos.Insert();
    edtLote->setFocus();
}

void TF_Entidade2_Representante::b_del_numeracaoClick()
{
    ExcluiLinhaClick(Q_Numeracao_Pedidos);
    b_add_numeracao->setEnabled(Q_Numeracao_Pedidos.IsEmpty());
}

// sellers and substitutes

QString TF_Entidade2_Representante::SqlPesquisaVendedor()
{
    // An agent does not lead itself.
    return QStringLiteral(
        "SELECT /* PRG #4379 */ R.NOME_FANTASIA \"Fantasia\", R.CODIGO_REPRESENTANTE \"Código\", R.CGC_CPF "
        "\"CPF/CNPJ\""
        "  FROM ZELVA_FIN.REPRESENTANTE R"
        " WHERE R.CODIGO_REPRESENTANTE <> :CODIGO_REPRESENTANTE"
        "   AND UPPER(R.NOME_FANTASIA) LIKE :WordSearch"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.AGENTE_VENDEDOR AV"
        "                    WHERE AV.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND AV.CODIGO_VENDEDOR = "
        "R.CODIGO_REPRESENTANTE)");
}

void TF_Entidade2_Representante::b_add_vendedorClick()
{
    SalvaAntes();
    ligaEscolhido(Q_AgenteVendedor, "CODIGO_VENDEDOR",
                  PesquisaCodigo(SqlPesquisaVendedor(), 2,
                                 {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true));
}

void TF_Entidade2_Representante::b_del_vendedorClick()
{
    SalvaAntes();
    if (Q_AgenteVendedor.IsEmpty()
        || MessageDlg(QStringLiteral("Deseja excluir este registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    Q_AgenteVendedor.Delete();
    gravaJa(Q_AgenteVendedor);
}

void TF_Entidade2_Representante::b_add_suplenteClick()
{
    if (qryRepresentante.State() == dsInsert || CodigoRepresentante() == 0)
        SalvaAntes();
    F_Suplente->NovoRegistro(Q_Suplente);
}

void TF_Entidade2_Representante::b_mod_suplenteClick()
{
    if (!Q_Suplente.IsEmpty())
        F_Suplente->AlteraRegistro(Q_Suplente);
}

void TF_Entidade2_Representante::b_del_suplenteClick()
{
    if (!Q_Suplente.IsEmpty())
        F_Suplente->ExcluiRegistro(Q_Suplente);
}

// checks before post

void TF_Entidade2_Representante::Q_Regiao_VendaBeforePost(TQuery& q)
{
    if (outraLinhaTem("ZELVA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_REPRESENTANT", "SEQUENCIAL_REGIAO_VENDA", q))
        Recusa(QStringLiteral("Região de venda já cadastrada!"), mtInformation);
}

// The check leaves out the row itself, so a line whose discount alone
// changed is saved.
void TF_Entidade2_Representante::Q_LinhaBeforePost(TQuery& q)
{
    if (q.FieldByName(QStringLiteral("PRINCIPAL")).AsInteger() != 1)
        q.FieldByName(QStringLiteral("PRINCIPAL")).Clear();
    if (outraLinhaTem("ZELVA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA", q))
        Recusa(QStringLiteral("Linha já cadastrada!"), mtInformation);
}

void TF_Entidade2_Representante::Q_Especie_PagamentoBeforePost(TQuery& q)
{
    if (outraLinhaTem("ZELVA_FIN.ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA", q))
        Recusa(QStringLiteral("Espécie pagamento já cadastrada!"), mtInformation);
}

void TF_Entidade2_Representante::Q_PagamentoComissaoBeforePost(TQuery& q)
{
    if (PegaValorConsulta(
            QStringLiteral("SELECT /* PRG #4379 */ 1 FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE"),
            {{QStringLiteral("ID_ENTIDADE"), q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()}})
            .isNull())
        Recusa(QStringLiteral("Entidade não cadastrada como Fornecedor!"), mtInformation);
}

void TF_Entidade2_Representante::Q_Categoria_PedidoBeforePost(TQuery& q)
{
    const TField& categoria = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    const double codigo = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    if ((q.State() == dsInsert || categoria.Value() != categoria.OldValue()) && !VerificaCategoriaPedido(codigo))
        Abort();
    q.FieldByName(QStringLiteral("DESCRICAO_DEFAULT"))
        .SetValue(q.FieldByName(QStringLiteral("DEFAULT")).AsInteger() == 1 ? QVariant(QStringLiteral("Sim"))
                                                                            : QVariant());
}

void TF_Entidade2_Representante::Q_SuplenteBeforePost(TQuery& q)
{
    const TField& inicial = q.FieldByName(QStringLiteral("DATA_INICIAL"));
    const TField& final = q.FieldByName(QStringLiteral("DATA_FINAL"));
    if (!inicial.IsNull() && !final.IsNull() && final.AsDateTime() < inicial.AsDateTime())
        Recusa(QStringLiteral("A Data Final deve ser maior ou igual à Data Inicial!"), mtInformation);
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Representante,
             {.caption = "Agente",
              .openedBy = "o botão \"&Detalhe\" do tipo Agente no detalhe da entidade",
              .record = "o código da entidade; sem ele, 7101"},
             [](const QString& registro) {
                 return zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Representante>(
                     registro.isEmpty() ? 7101 : zelva::CodigoEntidadeDemonstracao(registro));
             })
