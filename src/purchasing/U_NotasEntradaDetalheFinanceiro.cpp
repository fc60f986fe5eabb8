/*
 * Runs the cost distribution of a purchase note: showing its rows and totals, adding, changing and
 * deleting rows, filling them from an apportionment table and checking each row before it is
 * posted. The button handlers make their checks first, then save the header where needed, open the
 * shared row dialog and reload the totals. The dataset handlers give a new row its defaults and
 * hold the posting rules, which borrow the dialog's account query. Refusals and aborts have to
 * leave by exception, as the code after them relies on the check having passed. CriaFinanceiro
 * must run before a row is edited.
 */
#include <cmath>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/forms/DetailGridRules.h"
#include "payables/CompanheirosApoio.h"
#include "payables/DistribuicaoFinanceiraRegras.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "purchasing/NotasEntradaFinanceiro.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheCusto.h"

namespace zelva {

namespace financeiro_nota {

bool EntradaAntesDoSistemaCusto(const std::optional<TDateTime>& sistema, const std::optional<TDateTime>& entrada)
{
    return sistema && entrada && std::floor(*sistema) > std::floor(*entrada);
}

// Nothing left counts as exhausted only once something has been distributed. With 0.00 left and
// 500.00 distributed the answer is true; with 0.00 and 0.00 it is false, so a note without value
// can still get its first row.
bool SemSaldo(Currency aDistribuir, Currency distribuido)
{
    return aDistribuir.cents() == 0 && distribuido.cents() > 0;
}

// An exact match in whole cents, without tolerance: a note of 100.00 with an item difference of
// -2.50 needs 97.50 distributed, 9750 cents on both sides.
bool TotalConfere(Currency valorNota, Currency difItens, Currency distribuido)
{
    return (valorNota + difItens).cents() == distribuido.cents();
}

QString MensagemTotalNaoConfere(Currency distribuido, Currency valorNota)
{
    const QString mascara = QStringLiteral("#,###,##0.00");
    return QStringLiteral("O total do rateio custo ( ") + FormatNumberMask(distribuido, mascara)
           + QStringLiteral(" ) não confere com o \r\nvalor da nota ( ") + FormatNumberMask(valorNota, mascara)
           + QStringLiteral(" ) !");
}

// Approved (A) or checked (V) titles need the special right, except those of origin P: A with
// origin P gives false, V with an empty origin gives true.
bool TituloPedeDireito(const QString& situacaoAprovacao, const QString& origem)
{
    return (situacaoAprovacao == QLatin1String("A") || situacaoAprovacao == QLatin1String("V"))
           && origem != QLatin1String("P");
}

}  // namespace financeiro_nota

using namespace financeiro_nota;

namespace {

// Keeps a missing date apart from a real one, which lets EntradaAntesDoSistemaCusto skip its
// comparison.
std::optional<TDateTime> dataDoCampo(const TField& campo)
{
    if (campo.IsNull())
        return std::nullopt;
    return campo.AsDateTime();
}

// A closed or empty query counts as 0.00, so callers need no test of their own. Without a totals
// row SemSaldo sees 0.00 twice and lets the row be added.
Currency moedaDe(TQuery& q, const char* campo)
{
    if (!q.Active() || q.IsEmpty())
        return Currency{};
    return q.FieldByName(QString::fromLatin1(campo)).AsCurrency();
}

}  // namespace

// Constructor and destructor are defined where the row dialog's class is complete, because
// destroying a unique_ptr's object requires the full type.
PaginaFinanceiroNota::PaginaFinanceiroNota() = default;
PaginaFinanceiroNota::~PaginaFinanceiroNota() = default;

// An unchecked downcast: it holds only while the page is the base part of a
// TF_NotasEntradaDetalhe, and the editor's own members can be used only once that object is
// constructed.
TF_NotasEntradaDetalhe& PaginaFinanceiroNota::editorNota() { return static_cast<TF_NotasEntradaDetalhe&>(*this); }

forms::PartMembers PartesFinanceiro(PaginaFinanceiroNota& p)
{
    return forms::PartMembers(p, {ZELVA_MEMBER(Q_validaAlteracaoDistribuicao),
                                  ZELVA_MEMBER(Q_Titulo_Pagar),
                                  ZELVA_MEMBER(Upd_DistribuicaoCusto),
                                  ZELVA_MEMBER(DBGrid9),
                                  ZELVA_MEMBER(b_AdicionaCusto),
                                  ZELVA_MEMBER(b_ModificaCusto),
                                  ZELVA_MEMBER(b_ExcluiCusto),
                                  ZELVA_MEMBER(Panel19),
                                  ZELVA_MEMBER(Edit2),
                                  ZELVA_MEMBER(SpeedButton11),
                                  ZELVA_MEMBER(SpeedButton12),
                                  ZELVA_MEMBER(Label39),
                                  ZELVA_MEMBER(b_AdicionaCustoClick),
                                  ZELVA_MEMBER(b_ModificaCustoClick),
                                  ZELVA_MEMBER(b_ExcluiCustoClick),
                                  ZELVA_MEMBER(DBGrid9TitleClick),
                                  ZELVA_MEMBER(SpeedButton11Click),
                                  ZELVA_MEMBER(SpeedButton12Click),
                                  ZELVA_MEMBER(Edit2Exit),
                                  ZELVA_MEMBER(Q_DistribuicaoCustoAfterInsert),
                                  ZELVA_MEMBER(Q_DistribuicaoCustoBeforePost),
                                  ZELVA_MEMBER(Q_DistribuicaoCustoAfterScroll),
                                  ZELVA_MEMBER(Q_Total_CustoAfterOpen)});
}

// One dialog serves every row and keeps its state between uses. The handlers below dereference it
// without a null test, so it has to exist before the first of them runs.
void PaginaFinanceiroNota::CriaFinanceiro()
{
    F_NotasEntradaDetalheCusto = std::make_unique<TF_NotasEntradaDetalheCusto>(editorNota());
}

void PaginaFinanceiroNota::MostraFinanceiro()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    const bool unificado = e.plano_contas_unificado == 1;
    // The apportionment panel needs both conditions: the unified chart in force and the TabSheet2
    // page hidden.
    Panel19->setVisible(unificado && !e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet2)));
    // Under the unified chart the commitment is itself a ledger account's number, so its column is
    // renamed and the separate account columns are hidden.
    if (TColumn* empenho = DBGrid9->Columns.FindByField(QStringLiteral("DESCRICAO_EMPENHO")))
        empenho->Title.Caption = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    for (const char* coluna : {"CONTA", "DESCRICAO_CONTA_CONTABIL"})
        if (TColumn* c = DBGrid9->Columns.FindByField(QString::fromLatin1(coluna)))
            c->Visible = !unificado;
    const QVariant chave = e.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // Rows, totals and titles are opened with the same key, so that the page shows one note
    // throughout.
    for (TQuery* q : {&e.Q_DistribuicaoCusto, &e.Q_Total_Custo, &Q_Titulo_Pagar})
        ReabreQuery(*q, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave}});
}

// The totals come from their query and not from a sum in memory, so a change to the rows shows
// only after this reload.
void PaginaFinanceiroNota::ReabreTotaisCusto()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    ReabreQuery(e.Q_Total_Custo,
                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  e.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
}

void PaginaFinanceiroNota::Q_Total_CustoAfterOpen(TQuery& DataSet)
{
    for (const char* campo : {"VALOR_TOTAL", "VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
        DataSet.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00"));
}

void PaginaFinanceiroNota::dataSistemaCusto()
{
    TQuery sistema(QStringLiteral("Data_Base"));
    companheiros::abre(sistema, QStringLiteral("SELECT DATA_SISTEMA_CUSTO_NE FROM ZELVA.CONFIG_ZELVA"));
    // The check is switched off by a missing configuration row as well as by a null date;
    // emptiness is tested before the first field is read.
    const std::optional<TDateTime> inicio = sistema.IsEmpty() ? std::nullopt : dataDoCampo(sistema.Fields(0));
    const TField& entrada = editorNota().Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("DATA_ENTRADA"));
    if (EntradaAntesDoSistemaCusto(inicio, dataDoCampo(entrada)))
        Recusa(QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!"), mtWarning);
}

// Saves pending header changes and leaves the header in edit mode, as the caller found it. A
// header that was not being edited is left alone.
void PaginaFinanceiroNota::gravaCabecalho()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    TQuery& nota = e.Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        return;
    e.Grava();
    // Grava may end the edit, and the user is still in the middle of working on the note.
    if (!nota.Editing())
        nota.Edit();
}

void PaginaFinanceiroNota::verificaTitulos(bool todos, const QString& mensagem)
{
    if (PegaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return;
    TQuery& titulos = Q_Titulo_Pagar;
    // Reloaded so that an approval given since the page was shown is taken into account.
    ReabreQuery(titulos,
                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  editorNota().Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    const auto pedeDireito = [&titulos] {
        return TituloPedeDireito(titulos.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString(),
                                 titulos.FieldByName(QStringLiteral("ORIGEM")).AsString());
    };
    bool pede = false;
    if (todos) {
        // Every title of the note, the earlier ones as well.
        for (titulos.First(); !titulos.Eof() && !pede; titulos.Next())
            pede = pedeDireito();
    } else {
        pede = !titulos.IsEmpty() && pedeDireito();
    }
    // The user's right is queried only when a title asks for it.
    if (pede && !distribuicao_financeira::PodeAlterarDistribuicaoAprovada())
        Recusa(mensagem, mtInformation);
}

void PaginaFinanceiroNota::b_AdicionaCustoClick()
{
    if (!b_AdicionaCusto->isEnabled())
        return;
    TF_NotasEntradaDetalhe& e = editorNota();
    // The date check comes before the save, so a note refused for its entry date is not written by
    // this click.
    dataSistemaCusto();
    gravaCabecalho();
    // The balance is judged on totals read after the header was saved, not on those left from the
    // last scroll.
    ReabreTotaisCusto();
    if (SemSaldo(moedaDe(e.Q_Total_Custo, "A_DISTRIBUIR"), moedaDe(e.Q_Total_Custo, "VALOR_DISTRIBUIDO")))
        Recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), mtWarning);
    F_NotasEntradaDetalheCusto->NovoRegistro(e.Q_DistribuicaoCusto);
    // The dialog may have added a row, so the totals are read again however it was closed.
    ReabreTotaisCusto();
}

void PaginaFinanceiroNota::b_ModificaCustoClick()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    TQuery& custos = e.Q_DistribuicaoCusto;
    if (!custos.Active() || custos.IsEmpty())
        return;
    // A row found here means that the commitment's distribution comes from the note's items. This
    // test stands before the button's state, so the user gets the explanation even while the
    // button is disabled.
    ReabreQuery(Q_validaAlteracaoDistribuicao,
                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  e.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                 {QStringLiteral("CODIGO_EMPENHO"), custos.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()}});
    if (!Q_validaAlteracaoDistribuicao.IsEmpty())
        Recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
                              "distribuição do item. Por favor, altere a distribuição pelo item !"),
               mtInformation);
    if (!b_ModificaCusto->isEnabled())
        return;
    if (!distribuicao_financeira::PodeAlterarDistribuicao())
        Recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"), mtInformation);
    // Changing a row looks at every title of the note, whereas deleting one looks at a single
    // title.
    verificaTitulos(true, QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de "
                                         "Títulos Aprovados ou Vistados !"));
    // A header that cannot be saved keeps what the user typed, and no row
    // opens over it.
    try {
        gravaCabecalho();
    } catch (const EAbort&) {
        // EAbort passes on without a message. Other errors are shown, the header is put back into
        // edit mode with its values, and Abort then stops the dialog from opening.
        throw;
    } catch (const Exception& erro) {
        MessageBox(erro.Message(), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        if (!e.Notas.Q_Nota_Entrada.Editing())
            e.Notas.Q_Nota_Entrada.Edit();
        Abort();
    }
    // The dialog is reused, so the flag may still be true from an earlier row; cleared, it holds
    // back the field checks until the new row is shown.
    F_NotasEntradaDetalheCusto->vchecaFormShow = false;
    F_NotasEntradaDetalheCusto->AlteraRegistro(custos);
    ReabreTotaisCusto();
}

void PaginaFinanceiroNota::b_ExcluiCustoClick()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    TQuery& custos = e.Q_DistribuicaoCusto;
    if (!b_ExcluiCusto->isEnabled() || !custos.Active() || custos.IsEmpty())
        return;
    if (!distribuicao_financeira::PodeAlterarDistribuicao())
        Recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"), mtInformation);
    // False limits the check to the one title on which the reopened query stands.
    verificaTitulos(false, QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de "
                                          "Títulos Aprovados ou Vistados !"));
    F_NotasEntradaDetalheCusto->ExcluiRegistro(custos);
    ReabreTotaisCusto();
}

void PaginaFinanceiroNota::DBGrid9TitleClick(TGridViewColumn& Column)
{
    ordenaPorCampo(editorNota().Q_DistribuicaoCusto, Column.BoundFieldName());
}

void PaginaFinanceiroNota::SpeedButton11Click()
{
    Edit2->setFocus();
    const QVariant escolhido = companheiros::pesquisa(distribuicao_financeira::SqlPesquisaTabelaRateio(), {}, 1);
    // A null result means nothing was chosen, and the number already in the box stays.
    if (escolhido.isNull())
        return;
    Edit2->setText(escolhido.toString());
    // Setting the text from code does not run the exit handler, so the description is refreshed by
    // hand.
    Edit2Exit(Edit2);
}

// The question names the table by its description.
void PaginaFinanceiroNota::Edit2Exit(QObject*)
{
    Label39->setText(distribuicao_financeira::DescricaoTabelaRateio(Edit2->text()));
}

void PaginaFinanceiroNota::SpeedButton12Click()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    dataSistemaCusto();
    // The header is saved before the procedure runs, since that works in the database and sees
    // nothing of unsaved edits.
    gravaCabecalho();
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    bool inteiro = false;
    const qint64 tabela = texto.toLongLong(&inteiro);
    // Text that is not a whole number, or is too large for 64 bits, stops here: "12" goes on as
    // 12, "12a" raises the error.
    if (!inteiro)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um número inteiro válido"));
    // The label may still describe an earlier number, and the question below quotes it.
    Edit2Exit(Edit2);
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label39->text()
                       + QLatin1Char('?'),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    const QVariant chave = e.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    {
        // An error in the procedure skips the Commit. The block ends the transaction object before
        // the rows are read again.
        TOwnTransaction transacao(BaseDeDados());
        companheiros::executa(
            QStringLiteral("BEGIN\n"
                           "  ZELVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO("
                           ":p_id_tabela_rateio, :p_sequencial_nota_entrada);\n"
                           "END;"),
            {{QStringLiteral("p_id_tabela_rateio"), tabela}, {QStringLiteral("p_sequencial_nota_entrada"), chave}});
        transacao.Commit();
    }
    // The procedure inserts its rows behind the open query, which shows them only when reopened.
    ReabreQuery(e.Q_DistribuicaoCusto, {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave}});
}

void PaginaFinanceiroNota::Q_DistribuicaoCustoAfterInsert(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("M"));
    // The totals must be fresh before VALOR is proposed: an A_DISTRIBUIR of 600.00 becomes a VALOR
    // of 600.00, and without a totals row the proposal is 0.00.
    ReabreTotaisCusto();
    DataSet.FieldByName(QStringLiteral("VALOR")).SetAsCurrency(moedaDe(editorNota().Q_Total_Custo, "A_DISTRIBUIR"));
}

void PaginaFinanceiroNota::Q_DistribuicaoCustoAfterScroll(TQuery&)
{
    // In situation F, moving between rows leaves the totals as they were last opened.
    if (editorNota().Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("F"))
        ReabreTotaisCusto();
}

// Checks the row in numbered steps and also completes it: the account's key is filled in and the
// cost object may be cleared. A refusal keeps the row from being posted, and some refusals name
// the dialog field to correct.
void PaginaFinanceiroNota::Q_DistribuicaoCustoBeforePost(TQuery& DataSet)
{
    using namespace distribuicao_financeira;
    TF_NotasEntradaDetalhe& e = editorNota();
    TF_NotasEntradaDetalheCusto& dialogo = *F_NotasEntradaDetalheCusto;
    // Read from the configuration here because the dialog's own copy is refreshed only when it is
    // shown.
    const bool unificado = PegaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1;
    const QVariant empresa = e.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    TField& empenhoCampo = DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    TField& objetoCampo = DataSet.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    const QVariant empenho = empenhoCampo.Value();
    // A commitment made only of spaces counts as none, which ends the checks at step 2.
    const bool comEmpenho = !empenhoCampo.AsString().trimmed().isEmpty();
    const std::vector<std::pair<QString, QVariant>> p{{QStringLiteral("EMPRESA"), empresa},
                                                      {QStringLiteral("EMPENHO"), empenho},
                                                      {QStringLiteral("OBJETO"), objetoCampo.Value()}};
    // These inner joins tie the object to the database user, so an object not assigned to that
    // user brings the counts below to zero.
    const QString doUsuario = QStringLiteral(
        "  JOIN ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        "  JOIN ZELVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER\n");

    // 1. The object, when both are given, is one the user may charge.
    if (comEmpenho && !objetoCampo.IsNull()) {
        if (!unificado) {
            const int n =
                PegaValorConsulta(
                    QStringLiteral("SELECT /*PRG#6773*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O\n") + doUsuario
                        + QStringLiteral(
                            "  JOIN ZELVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                            "       AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
                            " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO"),
                    p)
                    .toInt();
            if (n == 0)
                Recusa(QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"),
                       mtWarning, dialogo.DBEdit1);
        } else {
            // The LEFT JOIN keeps an object that is not linked to the account, so this count
            // covers the user's right, the active flag and the account being of the last level.
            // The link itself is tested in step 4.
            const int n =
                PegaValorConsulta(
                    QStringLiteral("SELECT /*PRG#6773*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O\n") + doUsuario
                        + QStringLiteral("  JOIN ZELVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = :EMPENHO AND ")
                        + QLatin1String(kContaDaEmpresa)
                        + QStringLiteral(
                            "\n  LEFT JOIN ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                            "       ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                            "      AND CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
                            " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1\n"
                            "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                    p)
                    .toInt();
            // The row's own account decides whether its objects are
            // restricted: more than one listed asks for one of them.
            TQuery contaDaLinha(QStringLiteral("Data_Base"));
            companheiros::abre(
                contaDaLinha, QString::fromUtf8(kSqlContaContabil),
                {{QStringLiteral("codigo_empenho"), empenho}, {QStringLiteral("codigo_empresa"), empresa}});
            const int objetosDaConta =
                contaDaLinha.IsEmpty() ? 0
                                       : contaDaLinha.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
            // With a count of 0, an account listing two objects is refused here, while one listing
            // a single object or none goes on to the later steps.
            if (n == 0 && objetosDaConta > 1)
                Recusa(QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"),
                       mtError, dialogo.DBEdit1);
        }
        if (!EmpenhoDeDespesa(empenho))
            Recusa(QString::fromUtf8(kMensagemGrupoEmpenho), mtError);
    }

    // 2. Without a commitment nothing more is asked.
    if (!comEmpenho)
        return;

    // 3. The account typed: of the company, of the last level.
    TField& conta = DataSet.FieldByName(QStringLiteral("CONTA"));
    if (!conta.AsString().trimmed().isEmpty()) {
        // MIN yields one row even when no account matches, its value then being null, so the null
        // test below covers an unknown number and an account of another company.
        const QVariant chave = PegaValorConsulta(
            QStringLiteral("SELECT /*PRG#6773*/ MIN(CC.CODIGO_CONTA_CONTABIL) FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
                           " WHERE CC.CONTA = :CONTA AND ")
                + QLatin1String(kContaDaEmpresa),
            {{QStringLiteral("CONTA"), conta.Value()}, {QStringLiteral("EMPRESA"), empresa}});
        if (chave.isNull())
            Recusa(QStringLiteral("Conta Contábil inválida !"), mtError, dialogo.DBEdit3);
        // The level is asked by key, so the number has to be resolved first; 1 means that the
        // account has others below it.
        if (PegaValorConsulta(QStringLiteral("SELECT ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:CONTA) FROM DUAL"),
                              {{QStringLiteral("CONTA"), chave}})
                .toInt()
            == 1)
            Recusa(QStringLiteral("Conta Contábil não é do último nível !"), mtError, dialogo.DBEdit3);
        DataSet.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(chave);
    }

    // 4. The unified chart: the account the commitment names.
    if (!unificado)
        return;
    dialogo.plano_contas_unificado = 1;
    // Loads Q_ContaContabil, on which PossuiObjetoCusto and PossuiCentroCusto report, so it must
    // come before all that follows. It may also change the row's cost object, which is why
    // objetoCampo is read again below instead of reusing the value taken for step 1.
    dialogo.verifica_conta_contabil(empenho);
    TQuery& contaEmpenho = dialogo.Q_ContaContabil;
    // The commitment's account replaces any key that step 3 stored.
    if (!contaEmpenho.IsEmpty())
        DataSet.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
            .SetValue(contaEmpenho.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    // One listed object is enough to require a match here, unlike the limit in step 1. An empty
    // cost object is refused too, since a null parameter equals no row and the count is 0.
    if (dialogo.PossuiObjetoCusto() >= 1) {
        const int n =
            PegaValorConsulta(
                QStringLiteral("SELECT /*PRG#6773*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O,\n"
                               "       ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                               " WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1\n"
                               "   AND CO.CODIGO_CONTA_CONTABIL = :CONTA AND O.CODIGO_OBJETO_CUSTO = :OBJETO"),
                {{QStringLiteral("CONTA"), contaEmpenho.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()},
                 {QStringLiteral("OBJETO"), objetoCampo.Value()}})
                .toInt();
        if (n == 0)
            Recusa(
                QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                mtError);
    }
    // An account without a cost centre carries no cost object, so whatever the row still holds is
    // removed before posting.
    if (dialogo.PossuiCentroCusto() == 0 && !objetoCampo.IsNull())
        objetoCampo.Clear();
    if (PegaValorConsulta(SqlEmpenhoValido(true),
                          {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("EMPENHO"), empenho}})
            .toInt()
        == 0)
        Recusa(
            QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                           "necessário configurá-la no cadastro de Plano de Contas! "),
            mtError);
}

// Stops the caller when the distributed value does not match the note, but only while the
// distribution page is the current one; from another page a difference passes silently. The totals
// are used as last opened.
void PaginaFinanceiroNota::VerificaTotalDistribuicao()
{
    TF_NotasEntradaDetalhe& e = editorNota();
    TQuery& nota = e.Notas.Q_Nota_Entrada;
    const Currency valorNota = nota.FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency();
    const Currency distribuido = moedaDe(e.Q_Total_Custo, "VALOR_DISTRIBUIDO");
    if (TotalConfere(valorNota, e.dif_mercadoria, distribuido) || e.PageControl1->currentWidget() != e.TabSheet9)
        return;
    MessageDlg(MensagemTotalNaoConfere(distribuido, valorNota), mtError, {mbOK});
    e.PageControl1->setCurrentWidget(e.TabSheet9);
    // Focus is given only if no parent inside the editor hides the grid.
    if (DBGrid9->isVisibleTo(&e))
        DBGrid9->setFocus();
    // The header goes back into edit mode before Abort, so that the user can correct the note
    // right away.
    if (!nota.Editing())
        nota.Edit();
    Abort();
}

}  // namespace zelva
