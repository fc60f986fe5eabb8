// The title editor's "Conversão" tab: the conversions the title was an
// origin or a destination of, the origin titles of them all, and the titles
// the last of them made.
#include <QGroupBox>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/ui/Grid.h"
#include "receivables/TituloReceberAbasSql.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {
namespace {

// The conversions the origin grid lists are bound through this key.
constexpr int kChaveConversoes = 50;

}  // namespace

// Gives the queries of three tabs their owner, SQL and number formats; nothing is opened here.
// Q_Comissao and Q_HistCancelamentoBaixa are tied to the list's data source, while Q_Conversao,
// Q_Destino and Q_Comissao_Transferida get their key as a parameter each time they are reopened.
void TF_Titulo_Receber_Novo_Detalhe::defineConsultasConversao()
{
    for (TQuery* q : {&Q_Conversao, &Q_Origem, &Q_Destino, &Q_Comissao, &Q_Comissao_Transferida, &Q_HistCancelamentoBaixa})
        q->Owner = this;
    Q_Conversao.SQL.SetText(SqlConversoesTitulo());
    Q_Origem.SQL.SetText(SqlOrigensConversao());
    // The format groups thousands and keeps two decimals: 1234.5 shows as 1,234.50, with the
    // separators of the locale.
    Q_Origem.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Destino.SQL.SetText(SqlDestinosConversao());
    Q_Destino.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    Q_Comissao.SQL.SetText(SqlComissoesTitulo());
    Q_Comissao.SetDataSource(&Lista.DS_Titulo_Receber);
    for (const char* c : {"VALOR_BASE", "VALOR_COMISSAO"})
        Q_Comissao.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    Q_Comissao_Transferida.SQL.SetText(SqlComissaoTransferida());
    Q_HistCancelamentoBaixa.SQL.SetText(SqlCancelamentosBaixa());
    Q_HistCancelamentoBaixa.SetDataSource(&Lista.DS_Titulo_Receber);
    Q_HistCancelamentoBaixa.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
}

// Stacks two framed grids over separate data sources. They differ in the key column,
// SEQUENCIAL_TITULO_ORIGEM against SEQUENCIAL_TITULO_DESTINO, and the lower one also starts with
// CODIGO_EMPRESA_LOCAL.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaConversao()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabConversao"));
    auto* origem = new QGroupBox(QStringLiteral("Origem"), tab);
    grdOrigem = criaGrade(origem, "grdOrigem", &DS_Origem,
                          {{"CODIGO_EMPRESA", "Empresa", 70},
                           {"SEQUENCIAL_TITULO_ORIGEM", "Chave", 80},
                           {"DESCRICAO_INDICE", "Índice", 120},
                           {"CODIGO_ESPECIE", "Espécie", 70},
                           {"NUMERO_TITULO", "Número Título", 120},
                           {"DATA_VENCIMENTO", "Vencimento", 100},
                           {"VALOR", "Valor", 110}});
    (new QVBoxLayout(origem))->addWidget(grdOrigem);
    auto* destino = new QGroupBox(QStringLiteral("Destino"), tab);
    grdDestino = criaGrade(destino, "grdDestino", &DS_Destino,
                           {{"CODIGO_EMPRESA_LOCAL", "Local", 60},
                            {"CODIGO_EMPRESA", "Empresa", 70},
                            {"SEQUENCIAL_TITULO_DESTINO", "Chave", 80},
                            {"DESCRICAO_INDICE", "Índice", 120},
                            {"CODIGO_ESPECIE", "Espécie", 70},
                            {"NUMERO_TITULO", "Número Título", 120},
                            {"DATA_VENCIMENTO", "Vencimento", 100},
                            {"VALOR", "Valor", 110}});
    (new QVBoxLayout(destino))->addWidget(grdDestino);
    auto* corpo = new QVBoxLayout(tab);
    // Equal stretch splits the height evenly between the two groups.
    corpo->addWidget(origem, 1);
    corpo->addWidget(destino, 1);
    return tab;
}

// The order matters: Q_Conversao is read first, its keys fill the list that Q_Origem depends on,
// and its last key is the parameter of Q_Destino. Reopening the grids before the loop would show
// the conversions of an earlier title.
void TF_Titulo_Receber_Novo_Detalhe::ReabreConversoes(const QVariant& chave)
{
    ReabreQuery(Q_Conversao, {{QStringLiteral("p_sequencial_titulo_origem"), chave}});
    // Empties the key list first; otherwise the conversions of the previous title would stay in it
    // and their origins would be listed too.
    LimpaClausulaIn(kChaveConversoes);
    // Stays null when the title has no conversion, and Q_Destino is then reopened with that null.
    QVariant ultima;
    for (Q_Conversao.First(); !Q_Conversao.Eof(); Q_Conversao.Next()) {
        // Overwritten on each row, so it ends with the last one in the query's order. With rows
        // 11, 14 and 20, all three enter the list and ultima ends as 20.
        ultima = Q_Conversao.FieldByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).AsInteger();
        InsereClausulaIn(kChaveConversoes, ultima);
    }
    // Takes no parameter because its conversions come from the list filled in the loop above.
    ReabreQuery(Q_Origem, {});
    ReabreQuery(Q_Destino, {{QStringLiteral("sequencial_conversao"), ultima}});
}

}  // namespace zelva
