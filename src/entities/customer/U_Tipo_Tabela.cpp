#include "entities/customer/U_Tipo_Tabela.h"

#include <memory>

#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/U_Tipo_Tabela_Detalhe.h"
#include "frame/DatabaseRoutines.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Tipo_Tabela* F_Tipo_Tabela = nullptr;

namespace {

void defineSql(TQuery& tipo, TUpdateSQL& atualizacao)
{
    tipo.SQL.Add(QStringLiteral("SELECT * FROM ("));
    tipo.SQL.Add(QStringLiteral("SELECT /*PRG #4751*/ T.ID_TIPO_TABELA, T.DESCRICAO, T.NECESSITA_APROVACAO, T.NECESSITA_PERMISSAO,"));
    tipo.SQL.Add(QStringLiteral("       T.ID_TIPO_ALCADA, T.PERMITIR_ALTERAR_PRECO, T.TABELA_CUSTO, T.TABELA_VENDA, T.CAMPANHA_VENDA,"));
    tipo.SQL.Add(QStringLiteral("       A.DESCRICAO DESCRICAO_TIPO_ALCADA,"));
    tipo.SQL.Add(QStringLiteral("       DECODE(NVL(T.NECESSITA_APROVACAO, 0), 0, 'Não', 'Sim') CONFIRMAR,"));
    tipo.SQL.Add(QStringLiteral("       DECODE(NVL(T.NECESSITA_PERMISSAO, 0), 0, 'Não', 'Sim') PERMISSAO,"));
    tipo.SQL.Add(QStringLiteral("       DECODE(NVL(T.PERMITIR_ALTERAR_PRECO, 0), 0, 'Não', 'Sim') ALTERACAO,"));
    tipo.SQL.Add(QStringLiteral("       DECODE(NVL(T.TABELA_CUSTO, 0), 0, 'Não', 'Sim') CUSTO,"));
    tipo.SQL.Add(QStringLiteral("       DECODE(NVL(T.TABELA_VENDA, 0), 0, 'Não', 'Sim') VENDA"));
    tipo.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.TIPO_TABELA T, ZELVA_GER.TIPO_ALCADA A"));
    tipo.SQL.Add(QStringLiteral(" WHERE A.ID_TIPO_ALCADA (+) = T.ID_TIPO_ALCADA)"));
    tipo.SQL.Add(QStringLiteral("/* Clausula WHERE */"));
    tipo.SQL.Add(QStringLiteral("/* Clausula ORDER BY */"));
    atualizacao.InsertSQL.Add(QStringLiteral("INSERT /*PRG #4751*/ INTO ZELVA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO,"
                                             " NECESSITA_APROVACAO, NECESSITA_PERMISSAO, ID_TIPO_ALCADA, PERMITIR_ALTERAR_PRECO,"
                                             " TABELA_CUSTO, CAMPANHA_VENDA, TABELA_VENDA)"));
    atualizacao.InsertSQL.Add(QStringLiteral("VALUES (:ID_TIPO_TABELA, :DESCRICAO, :NECESSITA_APROVACAO, :NECESSITA_PERMISSAO,"
                                             " :ID_TIPO_ALCADA, :PERMITIR_ALTERAR_PRECO, :TABELA_CUSTO, :CAMPANHA_VENDA,"
                                             " :TABELA_VENDA)"));
    atualizacao.ModifySQL.Add(QStringLiteral("UPDATE /*PRG #4751*/ ZELVA_VEN.TIPO_TABELA SET DESCRICAO = :DESCRICAO,"
                                             " NECESSITA_APROVACAO = :NECESSITA_APROVACAO,"
                                             " NECESSITA_PERMISSAO = :NECESSITA_PERMISSAO, ID_TIPO_ALCADA = :ID_TIPO_ALCADA,"
                                             " PERMITIR_ALTERAR_PRECO = :PERMITIR_ALTERAR_PRECO, TABELA_CUSTO = :TABELA_CUSTO,"
                                             " CAMPANHA_VENDA = :CAMPANHA_VENDA, TABELA_VENDA = :TABELA_VENDA"));
    atualizacao.ModifySQL.Add(QStringLiteral(" WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA"));
    atualizacao.DeleteSQL.Add(
        QStringLiteral("DELETE /*PRG #4751*/ FROM ZELVA_VEN.TIPO_TABELA WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA"));
    tipo.CachedUpdates = true;
    tipo.UpdateObject = &atualizacao;
}

int flag(TQuery& q, const char* coluna) { return q.FieldByName(QString::fromLatin1(coluna)).AsString().trimmed().toInt(); }

}  // namespace

TF_Tipo_Tabela::TF_Tipo_Tabela(QWidget* parent)
    : TF_EntryGrid2(parent), Q_Tipo_Tabela(QStringLiteral("Data_Base")), DS_Tipo_Tabela(&Q_Tipo_Tabela),
      DBGrid1(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_Tipo_Tabela"));
    setWindowTitle(QStringLiteral("Tipos Tabela"));
    Q_Tipo_Tabela.Owner = this;
    defineSql(Q_Tipo_Tabela, Upd_Tipo_Tabela);
    Q_Tipo_Tabela.AfterInsert = [this](TQuery& q) { Q_Tipo_TabelaAfterInsert(q); };
    Q_Tipo_Tabela.BeforePost = [this](TQuery& q) { Q_Tipo_TabelaBeforePost(q); };
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DS_Tipo_Tabela);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("ID_TIPO_TABELA"), QStringLiteral("Código"), 60);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260);
    DBGrid1->AddColumn(QStringLiteral("CONFIRMAR"), QStringLiteral("Necessita Aprovação"), 120);
    DBGrid1->AddColumn(QStringLiteral("PERMISSAO"), QStringLiteral("Necessita Permissão"), 120).Visible = false;
    DBGrid1->AddColumn(QStringLiteral("ALTERACAO"), QStringLiteral("Permite Alterar Preço"), 130);
    DBGrid1->AddColumn(QStringLiteral("CUSTO"), QStringLiteral("Tabela Custo"), 90);
    DBGrid1->AddColumn(QStringLiteral("VENDA"), QStringLiteral("Tabela Venda"), 90);
    DBGrid1->OnHeaderClick = [this](TGridViewColumn& column) { OnCliqueTitulo(column); };
    DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
    layout()->addWidget(DBGrid1);
    Grid = DBGrid1;
    B_Print->setEnabled(true);
    setDesignSize(QSize(880, 420));
    FormCreate();
}

TF_Tipo_Tabela::~TF_Tipo_Tabela() { FormDestroy(); }

void TF_Tipo_Tabela::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = &Q_Tipo_Tabela;
}

void TF_Tipo_Tabela::FormDestroy() { TF_EntryGrid2::FormDestroy(); }

void TF_Tipo_Tabela::abreDetalhe(Operacao operacao)
{
    // Released when the operation ends, also by an error.
    auto detalhe = std::make_unique<TF_Tipo_Tabela_Detalhe>(*this, this);
    switch (operacao) {
    case Operacao::Novo:
        detalhe->NovoRegistro(Q_Tipo_Tabela);
        break;
    case Operacao::Altera:
        detalhe->AlteraRegistro(Q_Tipo_Tabela);
        break;
    case Operacao::Exclui:
        detalhe->ExcluiRegistro(Q_Tipo_Tabela);
        break;
    }
}

void TF_Tipo_Tabela::B_NovoClick() { abreDetalhe(Operacao::Novo); }

void TF_Tipo_Tabela::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    abreDetalhe(Operacao::Altera);
}

void TF_Tipo_Tabela::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    abreDetalhe(Operacao::Exclui);
}

void TF_Tipo_Tabela::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}

void TF_Tipo_Tabela::DBGrid1DblClick() { abreDetalhe(Operacao::Altera); }

void TF_Tipo_Tabela::Q_Tipo_TabelaAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_TIPO_TABELA")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_TIPO_TABELA")));
    DataSet.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("NECESSITA_PERMISSAO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("TABELA_CUSTO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("PERMITIR_ALTERAR_PRECO")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("TABELA_VENDA")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("CAMPANHA_VENDA")).SetAsInteger(0);
}

void TF_Tipo_Tabela::Q_Tipo_TabelaBeforePost(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ALTERACAO")).SetAsString(SimNao(flag(DataSet, "PERMITIR_ALTERAR_PRECO")));
    DataSet.FieldByName(QStringLiteral("CONFIRMAR")).SetAsString(SimNao(flag(DataSet, "NECESSITA_APROVACAO")));
    DataSet.FieldByName(QStringLiteral("PERMISSAO")).SetAsString(SimNao(flag(DataSet, "NECESSITA_PERMISSAO")));
    DataSet.FieldByName(QStringLiteral("CUSTO")).SetAsString(SimNao(flag(DataSet, "TABELA_CUSTO")));
    DataSet.FieldByName(QStringLiteral("VENDA")).SetAsString(SimNao(flag(DataSet, "TABELA_VENDA")));
}

void AbreTipoTabela()
{
    auto lista = std::make_unique<TF_Tipo_Tabela>();
    F_Tipo_Tabela = lista.get();
    struct Limpa {
        ~Limpa() { F_Tipo_Tabela = nullptr; }
    } limpa;
    ShowModal(*lista);
}

}  // namespace zelva

ZELVA_SCREEN(TF_Tipo_Tabela, {.caption = "Tipos Tabela", .openedBy = "o botão \"Cadastrar Tipo de Tabela\" do cliente",
                              .menu = {"Cadastros", "&Tipos de tabela de preço...", 30}}, [] {
    auto lista = std::make_unique<zelva::TF_Tipo_Tabela>();
    lista->Q_Tipo_Tabela.Open();
    return lista;
})
