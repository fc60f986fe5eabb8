#include "entities/roles/U_Entidade2_Representante.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_CriterioPagamentoComissao.h"
#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_EspCobranca.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Representante* F_Entidade2_Representante = nullptr;

namespace {

// A row the checks before post refuse: told, then the post stops.
[[noreturn]] void recusaLinha(const QString& mensagem)
{
    MessageDlg(mensagem, mtInformation, {mbOK});
    Abort();
}

// Whether another row of the agent (by the key column) already holds the
// value.
bool outraLinhaTem(const char* tabela, const char* chave, const char* coluna, TQuery& q)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                                       " AND %2 = :VALOR AND %3 <> :CHAVE")
                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave));
    return PegaValorConsulta(sql, {{QStringLiteral("CODIGO_REPRESENTANTE"), q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                                   {QStringLiteral("VALOR"), q.FieldByName(QString::fromLatin1(coluna)).Value()},
                                   {QStringLiteral("CHAVE"), q.FieldByName(QString::fromLatin1(chave)).AsFloat()}})
               .toDouble()
           > 0;
}

}  // namespace

TF_Entidade2_Representante::TF_Entidade2_Representante(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Representante, "F_Entidade2_Representante", QStringLiteral("Agente"), parent),
      DS_Representante(&qryRepresentante), DS_Setor(&Q_Setor), DS_Regiao_Venda(&Q_Regiao_Venda), DS_Linha(&Q_Linha),
      DS_Especie_Pagamento(&Q_Especie_Pagamento), DS_Suplente(&Q_Suplente), DS_PagamentoComissao(&Q_PagamentoComissao)
{
    F_Entidade2_Representante = this;
    defineListas();
    montaAbas();
    F_Regiao = std::make_unique<TF_Entidade2_Representante_Detalhe_Regiao>(*this, this);
    F_Linha = std::make_unique<TF_Entidade2_Representante_Detalhe_Linha>(*this, this);
    F_Especie_Cobranca = std::make_unique<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>(*this, this);
    F_Suplente = std::make_unique<TF_Entidade2_Representante_Detalhe_Suplente>(*this, this);
    qryRepresentante.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    qryRepresentante.Open();
    AbreListas();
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

void TF_Entidade2_Representante::defineListas()
{
    defineLista(qryRepresentante, this, {"SELECT * FROM ZELVA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :ID_ENTIDADE"});
    defineLista(Q_Setor, this,
           {"SELECT DISTINCT SEQUENCIAL_SETOR_VENDA, NOME_SETOR FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE",
            " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY NOME_SETOR"});
    Q_Setor.AfterScroll = [this](TQuery&) { abreRegioes(); };

    // The regions are read through the view and written to the table under
    // it: the embedded database writes no view.
    defineLista(Q_Regiao_Venda, this,
           {"SELECT SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, NOME_REGIAO,",
            "       SEQUENCIAL_SETOR_VENDA, NOME_SETOR",
            "  FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE",
            " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA",
            " ORDER BY NOME_REGIAO"});
    gravaListaPorLinha(Q_Regiao_Venda, UPD_Regiao_Venda,
          "INSERT INTO ZELVA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE,"
          " SEQUENCIAL_REGIAO_VENDA) VALUES (:SEQUENCIAL_REGIAO_REPRESENTANT, :CODIGO_REPRESENTANTE, :SEQUENCIAL_REGIAO_VENDA)",
          "UPDATE ZELVA_FIN.REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"
          " WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT",
          "DELETE FROM ZELVA_FIN.REGIAO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT");
    Q_Regiao_Venda.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_REPRESENTANT"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_REGIAO_REPRESENTANTE")));
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    };
    Q_Regiao_Venda.BeforePost = [this](TQuery& q) { Q_Regiao_VendaBeforePost(q); };

    defineLista(Q_Linha, this,
           {"SELECT LR.SEQUENCIAL_LINHA_REPRESENTANTE, LR.CODIGO_REPRESENTANTE, LR.SEQUENCIAL_LINHA, LR.PRINCIPAL,",
            "       LR.DESCONTO, LR.ACRESCIMO, L.CODIGO_LINHA, L.SIGLA, L.DESCRICAO DESCRICAO_LINHA",
            "  FROM ZELVA_VEN.LINHA_REPRESENTANTE LR, ZELVA_VEN.LINHA L",
            " WHERE L.SEQUENCIAL_LINHA (+) = LR.SEQUENCIAL_LINHA AND LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY L.CODIGO_LINHA"});
    gravaListaPorLinha(Q_Linha, UPD_Linha,
          "INSERT INTO ZELVA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA_REPRESENTANTE, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA,"
          " PRINCIPAL, DESCONTO, ACRESCIMO) VALUES (:SEQUENCIAL_LINHA_REPRESENTANTE, :CODIGO_REPRESENTANTE, :SEQUENCIAL_LINHA,"
          " :PRINCIPAL, :DESCONTO, :ACRESCIMO)",
          "UPDATE ZELVA_VEN.LINHA_REPRESENTANTE SET SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA, PRINCIPAL = :PRINCIPAL,"
          " DESCONTO = :DESCONTO, ACRESCIMO = :ACRESCIMO WHERE SEQUENCIAL_LINHA_REPRESENTANTE = :OLD_SEQUENCIAL_LINHA_REPRESENTANTE",
          "DELETE FROM ZELVA_VEN.LINHA_REPRESENTANTE WHERE SEQUENCIAL_LINHA_REPRESENTANTE = :OLD_SEQUENCIAL_LINHA_REPRESENTANTE");
    Q_Linha.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA_REPRESENTANTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_LINHA_REPRESENTANTE")));
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
        for (const char* zero : {"PRINCIPAL", "DESCONTO", "ACRESCIMO"})
            q.FieldByName(QString::fromLatin1(zero)).SetAsInteger(0);
    };
    Q_Linha.BeforePost = [this](TQuery& q) { Q_LinhaBeforePost(q); };

    defineLista(Q_Especie_Pagamento, this,
           {"SELECT E.ID_ESPECIE_COBRANCA_REPRES, E.CODIGO_REPRESENTANTE, E.ID_ESPECIE_COBRANCA, E.PEDIDO_MINIMO, EC.DESCRICAO",
            "  FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES E, ZELVA_FIN.ESPECIE_COBRANCA EC",
            " WHERE EC.ID_ESPECIE_COBRANCA (+) = E.ID_ESPECIE_COBRANCA AND E.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY EC.DESCRICAO"});
    gravaListaPorLinha(Q_Especie_Pagamento, UPD_Especie_Pagamento,
          "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA_REPRES (ID_ESPECIE_COBRANCA_REPRES, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,"
          " PEDIDO_MINIMO) VALUES (:ID_ESPECIE_COBRANCA_REPRES, :CODIGO_REPRESENTANTE, :ID_ESPECIE_COBRANCA, :PEDIDO_MINIMO)",
          "UPDATE ZELVA_FIN.ESPECIE_COBRANCA_REPRES SET ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, PEDIDO_MINIMO = :PEDIDO_MINIMO"
          " WHERE ID_ESPECIE_COBRANCA_REPRES = :OLD_ID_ESPECIE_COBRANCA_REPRES",
          "DELETE FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA_REPRES = :OLD_ID_ESPECIE_COBRANCA_REPRES");
    Q_Especie_Pagamento.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA_REPRES"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_ESPECIE_COBRANCA_REPRES")));
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    };
    Q_Especie_Pagamento.BeforePost = [this](TQuery& q) { Q_Especie_PagamentoBeforePost(q); };

    defineLista(Q_Suplente, this,
           {"SELECT S.ID_SUPLENTE, S.CODIGO_REPRESENTANTE, S.CODIGO_SUPLENTE, S.DATA_INICIAL, S.DATA_FINAL,",
            "       R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL",
            "  FROM ZELVA_FIN.SUPLENTE S, ZELVA_FIN.REPRESENTANTE R",
            " WHERE R.CODIGO_REPRESENTANTE (+) = S.CODIGO_SUPLENTE AND S.CODIGO_REPRESENTANTE = :REPRESENTANTE",
            " ORDER BY S.DATA_INICIAL"});
    gravaListaPorLinha(Q_Suplente, UPD_Suplente,
          "INSERT INTO ZELVA_FIN.SUPLENTE (ID_SUPLENTE, CODIGO_REPRESENTANTE, CODIGO_SUPLENTE, DATA_INICIAL, DATA_FINAL)"
          " VALUES (:ID_SUPLENTE, :CODIGO_REPRESENTANTE, :CODIGO_SUPLENTE, :DATA_INICIAL, :DATA_FINAL)",
          "UPDATE ZELVA_FIN.SUPLENTE SET CODIGO_SUPLENTE = :CODIGO_SUPLENTE, DATA_INICIAL = :DATA_INICIAL,"
          " DATA_FINAL = :DATA_FINAL WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE",
          "DELETE FROM ZELVA_FIN.SUPLENTE WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE");
    Q_Suplente.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_SUPLENTE")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_SUPLENTE")));
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    };

    defineLista(Q_PagamentoComissao, this,
           {"SELECT C.ID_CRITERIO_PAGAMENTO_COMISSAO, C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA, C.SEQUENCIAL_ESPECIE_TITULO,",
            "       C.PERCENTUAL_PAGAMENTO, C.ID_ENTIDADE, ET.CODIGO_ESPECIE, ET.DESCRICAO, E.CODIGO_ENTIDADE, E.NOME,",
            "       EM.RAZAO_SOCIAL EMPRESA,",
            "       (SELECT SUM(X.PERCENTUAL_PAGAMENTO) FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO X",
            "         WHERE X.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE AND X.CODIGO_EMPRESA = C.CODIGO_EMPRESA) PERCENTUAL_TOTAL",
            "  FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO C, ZELVA_FIN.ESPECIE_TITULO ET, ZELVA_VEN.ENTIDADE E, ZELVA_FIS.EMPRESA EM",
            " WHERE ET.SEQUENCIAL_ESPECIE_TITULO (+) = C.SEQUENCIAL_ESPECIE_TITULO",
            "   AND E.ID_ENTIDADE (+) = C.ID_ENTIDADE",
            "   AND EM.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA",
            "   AND C.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY C.CODIGO_EMPRESA, ET.CODIGO_ESPECIE"});
    gravaListaPorLinha(Q_PagamentoComissao, UPD_PagamentoComissao,
          "INSERT INTO ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE,"
          " CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO, ID_ENTIDADE)"
          " VALUES (:ID_CRITERIO_PAGAMENTO_COMISSAO, :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA, :SEQUENCIAL_ESPECIE_TITULO,"
          " :PERCENTUAL_PAGAMENTO, :ID_ENTIDADE)",
          "UPDATE ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO SET CODIGO_EMPRESA = :CODIGO_EMPRESA,"
          " SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO = :PERCENTUAL_PAGAMENTO,"
          " ID_ENTIDADE = :ID_ENTIDADE WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO",
          "DELETE FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO"
          " WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO");
    Q_PagamentoComissao.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_CRITERIO_PAGAMENTO_COMISSAO"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO")));
        q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    };
    Q_PagamentoComissao.BeforePost = [this](TQuery& q) { Q_PagamentoComissaoBeforePost(q); };
}

void TF_Entidade2_Representante::montaAbas()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto botoes = [](QWidget* pagina, std::initializer_list<std::pair<QToolButton**, std::pair<const char*, const char*>>> lista) {
        for (const auto& [botao, nome] : lista)
            *botao = criaBotaoLista(pagina, nome.first, QString::fromUtf8(nome.second));
    };

    QWidget* regioes = criaPagina(PageControl1, "tsRegiao", QStringLiteral("Regiões de Venda"));
    dbgSetor = criaGrade(regioes, "dbgSetor", &DS_Setor, {{"SEQUENCIAL_SETOR_VENDA", "Setor", 60}, {"NOME_SETOR", "Nome", 200}});
    dbgRegiao = criaGrade(regioes, "dbgRegiao", &DS_Regiao_Venda,
                          {{"SEQUENCIAL_REGIAO_VENDA", "Região", 60}, {"NOME_REGIAO", "Nome", 240}});
    botoes(regioes, {{&b_add_regiao, {"b_add_regiao", "Adiciona"}}});
    auto* r = new QHBoxLayout(regioes);
    r->addWidget(dbgSetor, 1);
    r->addLayout(criaListaComBotoes(dbgRegiao, {b_add_regiao}), 2);

    QWidget* linhas = criaPagina(PageControl1, "tsLinha", QStringLiteral("Linhas"));
    dbgLinha = criaGrade(linhas, "dbgLinha", &DS_Linha,
                         {{"CODIGO_LINHA", "Código", 60}, {"SIGLA", "Sigla", 60}, {"DESCRICAO_LINHA", "Descrição", 220},
                          {"DESCONTO", "Desconto", 80}, {"ACRESCIMO", "Acréscimo", 80}, {"PRINCIPAL", "Principal", 60}});
    botoes(linhas, {{&b_add_linha, {"b_add_linha", "Adiciona"}}, {&b_mod_linha, {"b_mod_linha", "&Modifica"}}});
    linhas->setLayout(criaListaComBotoes(dbgLinha, {b_add_linha, b_mod_linha}));

    QWidget* especies = criaPagina(PageControl1, "tsEspecie", QStringLiteral("Espécies Cobrança"));
    dbgEspecie = criaGrade(especies, "dbgEspecie", &DS_Especie_Pagamento,
                           {{"ID_ESPECIE_COBRANCA", "Código", 60}, {"DESCRICAO", "Descrição", 240}, {"PEDIDO_MINIMO", "Pedido Mínimo", 110}});
    botoes(especies, {{&b_add_especie, {"b_add_especie", "Adiciona"}}, {&b_mod_especie, {"b_mod_especie", "Modifica"}}});
    especies->setLayout(criaListaComBotoes(dbgEspecie, {b_add_especie, b_mod_especie}));

    QWidget* suplentes = criaPagina(PageControl1, "tsSuplente", QStringLiteral("Suplentes"));
    dbgSuplente = criaGrade(suplentes, "dbgSuplente", &DS_Suplente,
                            {{"CODIGO_SUPLENTE", "Suplente", 60}, {"RAZAO_SOCIAL", "Nome", 220}, {"DATA_INICIAL", "Início", 90},
                             {"DATA_FINAL", "Fim", 90}});
    botoes(suplentes, {{&b_add_suplente, {"b_add_suplente", "Adiciona"}},
                       {&b_mod_suplente, {"b_mod_suplente", "Modifica"}},
                       {&b_del_suplente, {"b_del_suplente", "Exclui"}}});
    suplentes->setLayout(criaListaComBotoes(dbgSuplente, {b_add_suplente, b_mod_suplente, b_del_suplente}));

    QWidget* comissoes = criaPagina(PageControl1, "tsComissao", QStringLiteral("Pagamento Comissão"));
    dbgComissao = criaGrade(comissoes, "dbgComissao", &DS_PagamentoComissao,
                            {{"EMPRESA", "Empresa", 160}, {"CODIGO_ESPECIE", "Espécie", 60}, {"NOME", "Entidade", 200},
                             {"PERCENTUAL_PAGAMENTO", "% Pagamento", 90}, {"PERCENTUAL_TOTAL", "% Total", 80}});
    botoes(comissoes, {{&b_add_comissao, {"b_add_comissao", "Adiciona"}},
                       {&b_mod_comissao, {"b_mod_comissao", "Modifica"}},
                       {&b_del_comissao, {"b_del_comissao", "Exclui"}}});
    comissoes->setLayout(criaListaComBotoes(dbgComissao, {b_add_comissao, b_mod_comissao, b_del_comissao}));

    b_adiciona_cliente = criaBotao(ToolBar1, "b_adiciona_cliente", QStringLiteral("&Clientes"),
                                   QStringLiteral("Adiciona clientes ao agente"), QSize(67, 26), B_Sair);
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->insertWidget(principal->count() - 1, PageControl1, 1);
    setDesignSize(QSize(760, 460));

    const std::pair<QToolButton*, void (TF_Entidade2_Representante::*)()> acoes[] = {
        {b_add_regiao, &TF_Entidade2_Representante::b_add_regiaoClick},
        {b_add_linha, &TF_Entidade2_Representante::b_add_linhaClick},
        {b_mod_linha, &TF_Entidade2_Representante::b_mod_linhaClick},
        {b_add_especie, &TF_Entidade2_Representante::b_add_especieClick},
        {b_mod_especie, &TF_Entidade2_Representante::b_mod_especieClick},
        {b_add_suplente, &TF_Entidade2_Representante::b_add_suplenteClick},
        {b_mod_suplente, &TF_Entidade2_Representante::b_mod_suplenteClick},
        {b_del_suplente, &TF_Entidade2_Representante::b_del_suplenteClick},
        {b_add_comissao, &TF_Entidade2_Representante::b_add_comissaoClick},
        {b_mod_comissao, &TF_Entidade2_Representante::b_mod_comissaoClick},
        {b_del_comissao, &TF_Entidade2_Representante::b_del_comissaoClick},
        {b_adiciona_cliente, &TF_Entidade2_Representante::b_adiciona_clienteClick}};
    for (const auto& [botao, acao] : acoes)
        ConnectHandler(botao, &QToolButton::clicked, this, [this, acao] { (this->*acao)(); });
    dbgEspecie->OnDblClick = [this] { b_mod_especieClick(); };
    dbgComissao->OnDblClick = [this] { b_mod_comissaoClick(); };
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
    for (TQuery* q : {&Q_Setor, &Q_Linha, &Q_Especie_Pagamento, &Q_PagamentoComissao})
        ReabreQuery(*q, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
    ReabreQuery(Q_Suplente, {{QStringLiteral("REPRESENTANTE"), codigo}});
    abreRegioes();
}

void TF_Entidade2_Representante::abreRegioes()
{
    const QVariant setor = Q_Setor.Active() && !Q_Setor.IsEmpty() ? Q_Setor.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).Value()
                                                                  : QVariant(0);
    ReabreQuery(Q_Regiao_Venda, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()},
                                 {QStringLiteral("SEQUENCIAL_SETOR_VENDA"), setor}});
}

void TF_Entidade2_Representante::garanteRepresentante()
{
    if (CodigoRepresentante() != 0)
        return;
    gravaPapel();
    qryRepresentante.Close();
    qryRepresentante.Open();
    AbreListas();
}

// the lists' buttons

void TF_Entidade2_Representante::b_add_regiaoClick()
{
    garanteRepresentante();
    Q_Regiao_Venda.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    F_Regiao->NovoRegistro(Q_Regiao_Venda);
    ReabreQuery(Q_Setor, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
    abreRegioes();
}

void TF_Entidade2_Representante::b_add_linhaClick()
{
    garanteRepresentante();
    F_Linha->NovoRegistro(Q_Linha);
    ReabreQuery(Q_Linha, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_mod_linhaClick()
{
    if (Q_Linha.IsEmpty())
        return;
    F_Linha->AlteraRegistro(Q_Linha);
    ReabreQuery(Q_Linha, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_especieClick()
{
    garanteRepresentante();
    F_Especie_Cobranca->NovoRegistro(Q_Especie_Pagamento);
}

void TF_Entidade2_Representante::b_mod_especieClick()
{
    if (!Q_Especie_Pagamento.IsEmpty())
        F_Especie_Cobranca->AlteraRegistro(Q_Especie_Pagamento);
}

void TF_Entidade2_Representante::b_add_suplenteClick()
{
    garanteRepresentante();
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
    garanteRepresentante();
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

void TF_Entidade2_Representante::b_adiciona_clienteClick()
{
    TF_Entidade2_Representante_Adiciona_Cliente dialogo(this);
    ShowModal(dialogo);
}

// checks before post

void TF_Entidade2_Representante::Q_Regiao_VendaBeforePost(TQuery& q)
{
    if (outraLinhaTem("ZELVA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_REPRESENTANT", "SEQUENCIAL_REGIAO_VENDA", q))
        recusaLinha(QStringLiteral("Região de venda já cadastrada!"));
}

// The check leaves out the row itself, so a line whose discount alone
// changed is saved.
void TF_Entidade2_Representante::Q_LinhaBeforePost(TQuery& q)
{
    if (q.FieldByName(QStringLiteral("PRINCIPAL")).AsInteger() != 1)
        q.FieldByName(QStringLiteral("PRINCIPAL")).Clear();
    if (outraLinhaTem("ZELVA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA", q))
        recusaLinha(QStringLiteral("Linha já cadastrada!"));
}

void TF_Entidade2_Representante::Q_Especie_PagamentoBeforePost(TQuery& q)
{
    if (outraLinhaTem("ZELVA_FIN.ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA", q))
        recusaLinha(QStringLiteral("Espécie pagamento já cadastrada!"));
}

void TF_Entidade2_Representante::Q_PagamentoComissaoBeforePost(TQuery& q)
{
    if (PegaValorConsulta(QStringLiteral("SELECT 1 FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                          {{QStringLiteral("ID_ENTIDADE"), q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()}})
            .isNull())
        recusaLinha(QStringLiteral("Entidade não cadastrada como Fornecedor!"));
}

}  // namespace zelva

namespace {

class FormularioDemonstracao final : private zelva::AgenteDemonstracao, public zelva::TF_Entidade2_Representante {
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Representante,
             {.caption = "Agente", .openedBy = "o botão \"&Detalhe\" do tipo Agente no detalhe da entidade"},
             [] { return std::make_unique<FormularioDemonstracao>(); })
