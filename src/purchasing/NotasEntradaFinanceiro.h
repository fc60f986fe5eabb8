#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zelva {

class LookupButton;
class TDBEdit;
class TDBGrid;
class TDBText;
class TF_NotasEntradaDetalhe;
class TF_NotasEntradaDetalheCusto;
class TGridViewColumn;

// The note's cost rows with the descriptions of their commitment, object
// and account (:SEQUENCIAL_NOTA_ENTRADA), and how a row is written.
inline constexpr char kSqlDistribuicaoCusto[] =
    "SELECT /*PRG#6773*/ C.ID_NOTA_ENTRADA_CUSTO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO,\n"
    "       C.CODIGO_CONTA_CONTABIL, C.VALOR, C.ORIGEM, E.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       O.DESCRICAO DESCRICAO_OBJETO_CUSTO, CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA\n"
    "  FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO C, ZELVA_GER.EMPENHO E, ZELVA_GER.OBJETO_CUSTO O, ZELVA_FIS.CONTA_CONTABIL "
    "CC\n"
    " WHERE E.CODIGO_EMPENHO(+) = C.CODIGO_EMPENHO\n"
    "   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
    "   AND CC.CODIGO_CONTA_CONTABIL(+) = C.CODIGO_CONTA_CONTABIL\n"
    "   AND C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY C.ID_NOTA_ENTRADA_CUSTO";
inline constexpr char kUpdDistribuicaoCustoModify[] =
    "UPDATE /*PRG#6773*/ ZELVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
    "       CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR\n"
    " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO";
inline constexpr char kUpdDistribuicaoCustoInsert[] =
    "INSERT /*PRG#6773*/ INTO ZELVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,\n"
    "       CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
    "VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,\n"
    "        :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)";
inline constexpr char kUpdDistribuicaoCustoDelete[] =
    "DELETE /*PRG#6773*/ FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO";
// What the stored rows distribute of the note's value, and what is left.
inline constexpr char kSqlTotalCusto[] =
    "SELECT /*PRG#6773*/ N.VALOR_TOTAL,\n"
    "       (SELECT NVL(SUM(C.VALOR), 0) FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO C\n"
    "         WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) VALOR_DISTRIBUIDO,\n"
    "       NVL(N.VALOR_TOTAL, 0) - (SELECT NVL(SUM(C.VALOR), 0) FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO C\n"
    "         WHERE C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) A_DISTRIBUIR\n"
    "  FROM ZELVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
// The note's rows of a commitment that the items' own distribution holds.
inline constexpr char kSqlValidaAlteracaoDistribuicao[] =
    "SELECT /*PRG#6773*/ C.ID_NOTA_ENTRADA_CUSTO FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO C\n"
    " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
    "   AND EXISTS (SELECT 1 FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA I\n"
    "                WHERE I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
    "                  AND I.CODIGO_EMPENHO = C.CODIGO_EMPENHO)";
// The note's payable titles and their approval.
inline constexpr char kSqlTitulosNota[] =
    "SELECT /*PRG#6773*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.SITUACAO_APROVACAO, T.ORIGEM\n"
    "  FROM ZELVA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY T.SEQUENCIAL_TITULO_PAGAR";

// The rules of the page, with no screen and no database.
namespace financeiro_nota {

// The cost system began after the note entered: no distribution for it.
[[nodiscard]] bool EntradaAntesDoSistemaCusto(const std::optional<TDateTime>& sistema,
                                              const std::optional<TDateTime>& entrada);
// Nothing is left to distribute once something was: an over-distributed
// note (below zero) and a note with nothing distributed still take rows.
[[nodiscard]] bool SemSaldo(Currency aDistribuir, Currency distribuido);
// The note's value, with what its items' changes added since the show,
// against what its rows distribute, to the cent.
[[nodiscard]] bool TotalConfere(Currency valorNota, Currency difItens, Currency distribuido);
[[nodiscard]] QString MensagemTotalNaoConfere(Currency distribuido, Currency valorNota);
// An approved or endorsed title not of the payables' own origin ("P")
// asks the user the right to change an approved distribution.
[[nodiscard]] bool TituloPedeDireito(const QString& situacaoAprovacao, const QString& origem);

}  // namespace financeiro_nota

// The "Financeiro" page of the note editor: its list of cost rows, its
// buttons and apportionment-table bar, the row's check before it is
// written, and the check on close that the rows add up to the note. The
// editor derives from it; its controls are declared on the editor's page.
struct PaginaFinanceiroNota {
    TQuery Q_validaAlteracaoDistribuicao;
    TQuery Q_Titulo_Pagar;
    TUpdateSQL Upd_DistribuicaoCusto;

    TDBGrid* DBGrid9;
    QPushButton* b_AdicionaCusto;
    QPushButton* b_ModificaCusto;
    QPushButton* b_ExcluiCusto;
    QFrame* Panel19;
    TDBEdit* Edit2;
    LookupButton* SpeedButton11;
    QPushButton* SpeedButton12;
    QLabel* Label39;
    // The row dialog, made once with the editor.
    std::unique_ptr<TF_NotasEntradaDetalheCusto> F_NotasEntradaDetalheCusto;

    void b_AdicionaCustoClick();
    void b_ModificaCustoClick();
    void b_ExcluiCustoClick();
    void DBGrid9TitleClick(TGridViewColumn& Column);
    void SpeedButton11Click();
    void SpeedButton12Click();
    void Edit2Exit(QObject* Sender);
    void Q_DistribuicaoCustoAfterInsert(TQuery& DataSet);
    void Q_DistribuicaoCustoBeforePost(TQuery& DataSet);
    void Q_DistribuicaoCustoAfterScroll(TQuery& DataSet);
    void Q_Total_CustoAfterOpen(TQuery& DataSet);

    // The balance on close: a note whose rows do not add up to it, closed
    // on this page, tells so, stays on the page and is not closed (a
    // silent abort).
    void VerificaTotalDistribuicao();
    // The totals of the stored rows read again.
    void ReabreTotaisCusto();

protected:
    PaginaFinanceiroNota();
    ~PaginaFinanceiroNota();
    // Made with the editor: the dialog, the grid's formats.
    void CriaFinanceiro();
    // The page as the show leaves it: its bar and columns by the chart of
    // accounts, its rows and totals read.
    void MostraFinanceiro();

private:
    TF_NotasEntradaDetalhe& editorNota();
    void dataSistemaCusto();
    void gravaCabecalho();
    void verificaTitulos(bool todos, const QString& mensagem);
};

forms::PartMembers PartesFinanceiro(PaginaFinanceiroNota& p);

}  // namespace zelva
