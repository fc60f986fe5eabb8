// The title editor's "Serasa/PEFIN" tab: the titles grouped in the title's
// PEFIN item and the item's boleto, issued on a temporary title that the
// database creates for the occasion and that is removed again once the
// item keeps the boleto.
#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

// Prepares the tab's two queries without opening them. Both take the edited title's key as
// :SEQUENCIAL_TITULO_RECEBER and reach the PEFIN item through its group of titles, so any title of
// the group leads to the same rows. If titles 10, 11 and 12 share an item, opening the tab on 11
// lists all three.
void TF_Titulo_Receber_Novo_Detalhe::defineConsultasSerasa()
{
    // The subselect finds the items that hold the title and the outer query lists every title of
    // those items, the edited one included. The left joins keep a title that has no index or kind.
    Q_OrigemSerasa.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER CHAVE, I.DESCRICAO DESCRICAO_INDICE,\n"
        "       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM ZELVA_FIN.SERASA_PEFIN_ITEM_TITULO X\n"
        "  JOIN ZELVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = X.SEQUENCIAL_TITULO_RECEBER\n"
        "  LEFT JOIN ZELVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        "  LEFT JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE X.ID_SERASA_PEFIN_ITEM IN (SELECT G.ID_SERASA_PEFIN_ITEM FROM ZELVA_FIN.SERASA_PEFIN_ITEM_TITULO G\n"
        "                                   WHERE G.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"));
    Q_OrigemSerasa.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral(",0.00"));
    // The left join keeps an item that has no remittance row. Its closing columns then come back
    // null, which btnVisualizaBoletoSerasaClick treats as not yet closed.
    Q_BoletoSerasa.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT I.ID_SERASA_PEFIN_ITEM, I.SEQUENCIAL_TITULO_RECEBER, I.DATA_EMISSAO, I.DATA_VENCIMENTO,\n"
        "       I.VALOR_BOLETO, I.ID_ESPECIE_COBRANCA, I.SEQUENCIAL_TITULO_GERADO, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO,\n"
        "       I.DATA_BASE, P.DATA_FECHAMENTO, P.USUARIO_FECHAMENTO, P.NUMERO_REMESSA\n"
        "  FROM ZELVA_FIN.SERASA_PEFIN_ITEM I\n"
        "  LEFT JOIN ZELVA_FIN.SERASA_PEFIN P ON P.ID_SERASA_PEFIN = I.ID_SERASA_PEFIN\n"
        " WHERE I.TIPO = 'B'\n"
        "   AND I.ID_SERASA_PEFIN_ITEM IN (SELECT G.ID_SERASA_PEFIN_ITEM FROM ZELVA_FIN.SERASA_PEFIN_ITEM_TITULO G\n"
        "                                   WHERE G.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)"));
    Q_BoletoSerasa.SetDisplayFormat(QStringLiteral("VALOR_BOLETO"), QStringLiteral(",0.00"));
    // Changes to this query's rows wait in memory until ApplyUpdates. The update statement writes
    // back the generated title's key alone, finding the row by the item key it had before the
    // change.
    Q_BoletoSerasa.CachedUpdates = true;
    Q_BoletoSerasa.UpdateObject = &Upd_BoletoSerasa;
    Upd_BoletoSerasa.ModifySQL.SetText(QStringLiteral(
        "/*PRG #4050*/ UPDATE ZELVA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :SEQUENCIAL_TITULO_GERADO\n"
        " WHERE ID_SERASA_PEFIN_ITEM = :OLD_ID_SERASA_PEFIN_ITEM"));
}

// Builds the tab and leaves its grids without rows. It must run before ReabreSerasa, which uses
// the button created here.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaSerasa()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSerasa"));
    grdOrigemSerasa = criaGrade(tab, "grdOrigemSerasa", &DS_OrigemSerasa, {
        {"CODIGO_EMPRESA", "Empresa"}, {"CHAVE", "Chave"},           {"DESCRICAO_INDICE", "Índice"},
        {"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"},
        {"VALOR", "Valor"}}, 90);
    grdBoletoSerasa = criaGrade(tab, "grdBoletoSerasa", &DS_BoletoSerasa, {
        {"NUMERO_TITULO", "Número Título"}, {"NUMERO_TITULO_BANCO", "Nosso Número"}, {"DATA_EMISSAO", "Emissão"},
        {"DATA_VENCIMENTO", "Vencimento"},  {"VALOR_BOLETO", "Valor Boleto"},        {"NUMERO_REMESSA", "Remessa"},
        {"DATA_FECHAMENTO", "Fechamento"},  {"USUARIO_FECHAMENTO", "Usuário Fechamento"}}, 100);
    btnVisualizaBoletoSerasa = new QToolButton(tab);
    btnVisualizaBoletoSerasa->setObjectName(QStringLiteral("btnVisualizaBoletoSerasa"));
    btnVisualizaBoletoSerasa->setText(QStringLiteral("Visualiza"));
    btnVisualizaBoletoSerasa->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button stays disabled until ReabreSerasa finds a boleto row.
    btnVisualizaBoletoSerasa->setEnabled(false);
    ConnectHandler(btnVisualizaBoletoSerasa, &QToolButton::clicked, this, [this] { btnVisualizaBoletoSerasaClick(); });
    auto* corpo = new QVBoxLayout(tab);
    corpo->addWidget(new QLabel(QStringLiteral("Títulos de Origem"), tab));
    corpo->addWidget(grdOrigemSerasa, 1);
    corpo->addWidget(new QLabel(QStringLiteral("Boleto"), tab));
    auto* linhaBoleto = new QHBoxLayout;
    linhaBoleto->addWidget(grdBoletoSerasa, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(btnVisualizaBoletoSerasa);
    botoes->addStretch();
    linhaBoleto->addLayout(botoes);
    corpo->addLayout(linhaBoleto, 1);
    return tab;
}

// Loads both grids for the title with the given key and enables the button only when the title's
// item has a boleto. The click handler also calls it halfway through, to read what the database
// block wrote.
void TF_Titulo_Receber_Novo_Detalhe::ReabreSerasa(const QVariant& chave)
{
    ReabreQuery(Q_OrigemSerasa, {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}});
    ReabreQuery(Q_BoletoSerasa, {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}});
    btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa.IsEmpty());
}

// Has the database create the temporary title, issues the boleto on it, then deletes the title and
// clears the item's link to it. An error on the way rolls back, drops the cached changes and
// reaches the caller.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick()
{
    if (!btnVisualizaBoletoSerasa->isEnabled() || !Q_BoletoSerasa.Active() || Q_BoletoSerasa.IsEmpty())
        return;
    // Looks the column up at each call, so after the query is reopened the same lambda reads the
    // new current row.
    const auto item = [this](const char* coluna) -> TField& { return Q_BoletoSerasa.FieldByName(QString::fromLatin1(coluna)); };
    // The refusal needs both closing columns to be null; one filled column is enough to go on.
    // Abort runs before the try block, so no transaction has been started here and none is rolled
    // back.
    if (item("DATA_FECHAMENTO").IsNull() && item("USUARIO_FECHAMENTO").IsNull()) {
        MessageDlg(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ") + item("NUMERO_REMESSA").AsString()
                       + QStringLiteral(" ainda não foi fechada. Por favor, verifique!"),
                   mtError, {mbOK});
        Abort();
    }
    TDatabase& base = Q_BoletoSerasa.Database();
    // The key is copied before the query is reopened, since the current row is lost then and the
    // key is needed to find it again.
    const QVariant idItem = item("ID_SERASA_PEFIN_ITEM").Value();
    // A transaction that is already open is joined, and the commit or rollback below then ends it
    // together with its earlier work.
    if (!base.InTransaction())
        base.StartTransaction();
    try {
        TQuery bloco(base);
        // The block's own COMMIT makes the generated title permanent at once, so the handler's
        // rollback reaches only what is done after it. The returned key stays inside the block;
        // the code below reads it from the item.
        bloco.SQL.SetText(QStringLiteral("DECLARE\n"
                                         "  v_titulo NUMBER;\n"
                                         "BEGIN\n"
                                         "  v_titulo := zelva_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item);\n"
                                         "  COMMIT;\n"
                                         "END;"));
        bloco.ParamByName(QStringLiteral("p_id_serasa_pefin_item")).SetValue(idItem);
        bloco.ExecSQL();
        ReabreSerasa(campo("CHAVE").Value());
        // Reopening need not leave the cursor on the same item when the title belongs to several,
        // so the row is located by key before the generated title is read from it.
        if (!Q_BoletoSerasa.Locate(QStringLiteral("ID_SERASA_PEFIN_ITEM"), {idItem}))
            throw Exception(QStringLiteral("O item do Serasa/PEFIN não foi encontrado."));
        const QVariant temporario = item("SEQUENCIAL_TITULO_GERADO").Value();
        LimpaClausulaIn(10);
        InsereClausulaIn(10, QVariant(temporario.toDouble()));
        {
            // The inner scope destroys the generator before the temporary title is deleted. The
            // base date passed to GerarBoleto comes from the reopened row.
            boletos::TF_eDocImpressaoBoleto geracao(this);
            geracao.ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
            geracao.ID_SERASA_PEFIN_ITEM = idItem.toDouble();
            geracao.Imprimir = 0;
            geracao.Empresa = campo("CODIGO_EMPRESA").AsFloat();
            (void)geracao.GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, item("DATA_BASE").AsDateTime(), QString(),
                                      true, true, false);
        }
        // The key was saved in a variable before the boleto was issued. If it were null, the
        // comparison would match no row and nothing would be deleted.
        TQuery apaga(base);
        apaga.SQL.SetText(QStringLiteral("/*PRG #4050*/ DELETE FROM ZELVA_FIN.TITULO_RECEBER\n"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_gerado"));
        apaga.ParamByName(QStringLiteral("sequencial_titulo_gerado")).SetValue(temporario);
        apaga.ExecSQL();
        TQuery desliga(base);
        desliga.SQL.SetText(QStringLiteral("/*PRG #4050*/ UPDATE ZELVA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = NULL\n"
                                           " WHERE ID_SERASA_PEFIN_ITEM = :id_serasa_pefin_item"));
        desliga.ParamByName(QStringLiteral("id_serasa_pefin_item")).SetValue(idItem);
        desliga.ExecSQL();
        // Cached changes are sent before the commit, but the cache is only marked as done after
        // it. A failed commit therefore still finds them pending, and CancelUpdates can discard
        // them.
        Q_BoletoSerasa.ApplyUpdates();
        if (base.InTransaction())
            base.Commit();
        Q_BoletoSerasa.CommitUpdates();
    } catch (...) {
        // The error may arrive when no transaction is open any more, hence the test before the
        // rollback.
        if (base.InTransaction())
            base.Rollback();
        Q_BoletoSerasa.CancelUpdates();
        throw;
    }
}

}  // namespace zelva
