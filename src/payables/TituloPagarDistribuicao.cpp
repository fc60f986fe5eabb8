/*
 * Splits a payable title's value over commitments and cost objects, and keeps that split in step
 * with the title. The constructor hooks into the editor's queries, buttons and save; from then on,
 * each row is checked before it is posted, and the totals are reopened as rows change. For titles
 * that come from an entry note, a database package can regenerate the rows. When that happens
 * during a title's save, m_pendente carries the request from the post to the commit handler, so
 * title and split are written in one transaction, and m_falhouPacote tells a package failure from
 * other aborts.
 */
#include "payables/TituloPagarDistribuicao.h"

#include <cmath>

#include <QLabel>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/Recusa.h"
#include "payables/CompanheirosApoio.h"
#include "payables/DistribuicaoFinanceiraRegras.h"
#include "payables/RateioCusto.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/core/Rateio.h"
#include "platform/ui/Application.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace zelva {

using namespace companheiros;

namespace {

const char* const kNotaTravada =
    "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário "
    "ajustar a Distribuição Financeira da Nota!";

// The day notes began to carry their own distribution (null: never).
std::optional<TDateTime> dataSistemaCustoNE()
{
    TQuery q(QStringLiteral("Data_Base"));
    abre(q, QStringLiteral("SELECT DATA_SISTEMA_CUSTO_NE FROM ZELVA.CONFIG_ZELVA"));
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return std::nullopt;
    // The time is cut off so that the callers compare whole days.
    return std::floor(q.Fields(0).AsDateTime());
}

// Null and zero count as different, although both may give the same Centavos. Comparing through
// Centavos keeps differences in how the two variants hold the number from passing for a change.
bool mesmoValor(const QVariant& a, const QVariant& b) { return a.isNull() == b.isNull() && Centavos(a) == Centavos(b); }

// Gives the queries a number to compare with when no object is filled in: in SQL a comparison with
// null is never true.
QVariant ouZero(const TField& f) { return f.IsNull() ? QVariant(0) : f.Value(); }

}  // namespace

// The editor becomes the QObject parent and so deletes this object. The handlers set below capture
// this and are stored in the editor, its queries and the dialog, so none of them may be called
// after this object is gone.
DistribuicaoTitulo::DistribuicaoTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista,
                                       TF_Titulo_Pagar_Detalhe_Custo& dialogo)
    : QObject(&editor), m_editor(editor), m_lista(lista), m_dialogo(dialogo)
{
    setObjectName(QStringLiteral("DistribuicaoTitulo"));
    const QString colunas = QStringLiteral(
        "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
        "       CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO");
    // The key is not among the updated columns; the row is found by :OLD_ID_CUSTO_TITULO_PAGAR.
    Upd_Custo_Titulo_Pagar.ModifySQL.SetText(QStringLiteral("UPDATE /*PRG #4044*/ ZELVA_FIN.CUSTO_TITULO_PAGAR SET ") + colunas
                                             + QStringLiteral("\n WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"));
    // In Oracle, DECODE treats two nulls as equal, so a row inserted without a value is stored
    // with 0. The update has no such replacement and writes the value as it stands.
    Upd_Custo_Titulo_Pagar.InsertSQL.SetText(QStringLiteral(
        "INSERT /*PRG #4044*/ INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
        "       CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO)\n"
        "VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO,\n"
        "       DECODE(:VALOR, NULL, 0, :VALOR), :OBSERVACAO, :ID_HISTORICO)"));
    Upd_Custo_Titulo_Pagar.DeleteSQL.SetText(QStringLiteral(
        "DELETE /*PRG #4044*/ FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"));

    TQuery& custo = editor.Q_Custo_Titulo_Pagar;
    custo.UpdateObject = &Upd_Custo_Titulo_Pagar;
    custo.AfterOpen = [this](TQuery& q) { Q_Custo_Titulo_PagarAfterOpen(q); };
    custo.AfterInsert = [this](TQuery& q) { Q_Custo_Titulo_PagarAfterInsert(q); };
    custo.BeforePost = [this](TQuery& q) { Q_Custo_Titulo_PagarBeforePost(q); };
    custo.BeforeDelete = [this](TQuery& q) { Q_Custo_Titulo_PagarBeforeDelete(q); };
    // Moving to another row reads the totals again, so the amount still to be split follows the
    // rows the database holds at that moment.
    custo.AfterScroll = [this](TQuery&) { reabreTotais(); };
    editor.Q_Total_Custo.AfterOpen = [this](TQuery& q) { Q_Total_CustoAfterOpen(q); };

    editor.OnGeraCustoTituloPagar = [this] { GeraCustoTituloPagar(); };
    editor.OnVerificaRateio = [this] { Verifica_Rateio(); };
    editor.DefineAcaoCompanheiro(editor.b_adiciona, [this] { b_adicionaClick(); });
    editor.DefineAcaoCompanheiro(editor.b_modifica, [this] { b_modificaClick(); });
    editor.DefineAcaoCompanheiro(editor.b_exclui, [this] { b_excluiClick(); });
    editor.DefineAcaoCompanheiro(editor.SpeedButton4, [this] { SpeedButton4Click(); });
    ConnectHandler(editor.SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    editor.Edit2->OnExit = [this](QObject*) { Edit2Exit(); };
    editor.DBGrid2->OnDblClick = [this] { b_modificaClick(); };
    // A split row saved in the dialog leads back to the regeneration check, which does nothing
    // when the title has rows and its value has not changed.
    dialogo.AposGravar = [this] { GeraCustoTituloPagar(); };

    // The regeneration a title's save brought waits for the title's row to
    // be written, then runs inside the same transaction: a failure rolls
    // the save back with it.
    editor.OnCommit = [this, anterior = editor.OnCommit](int operacao) {
        // The handler that was there before is kept in the capture and runs first; replacing it
        // without this call would drop its work from the save.
        if (anterior)
            anterior(operacao);
        if (operacao != 0 || !m_pendente)
            return;
        // Cleared before the package runs, so a failure does not leave a request behind that a
        // later, unrelated save would carry out.
        m_pendente = false;
        try {
            executaPacote();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            // Tells GeraCustoTituloPagar that the package ended the save, after which it swallows
            // the abort and puts the title back into edit. An EAbort raised inside the package
            // call passes without the mark and is treated like another stop.
            m_falhouPacote = true;
            throw ERecusa(
                QStringLiteral("Erro ao atualizar a Distribuição Financeira. (") + e.Message() + QLatin1Char(')'),
                mtError);
        }
        reabreCusto();
    };
}

DistribuicaoTitulo::~DistribuicaoTitulo() = default;

TQuery& DistribuicaoTitulo::titulo() const { return m_lista.Q_TituloPagar; }

TField& DistribuicaoTitulo::campo(const char* nome) const { return m_lista.Q_TituloPagar.FieldByName(QString::fromLatin1(nome)); }

bool DistribuicaoTitulo::devolucao() const { return m_lista.utiliza_devolucao != 0; }

// When this holds, the check of the split and the warning after a deletion are both skipped, since
// the user could not correct the split.
bool DistribuicaoTitulo::semDireitoDistribuicao() const { return m_editor.aprovacao && !m_editor.altera_distribuicao; }

// Shows the message and then raises an abort, so it does not return. The checks in this class rely
// on that: code after a refusal runs only when the condition was met.
void DistribuicaoTitulo::recusa(const QString& mensagem, int tipo)
{
    MessageDlg(mensagem, static_cast<TMsgDlgType>(tipo), {mbOK});
    Abort();
}

// Loads the split of the current title, then its totals. It is needed after the package has run,
// because the package writes to the table without passing through this dataset.
void DistribuicaoTitulo::reabreCusto()
{
    TQuery& q = m_editor.Q_Custo_Titulo_Pagar;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    q.Open();
    reabreTotais();
}

void DistribuicaoTitulo::reabreTotais()
{
    if (!titulo().Active())
        return;
    TQuery& q = m_editor.Q_Total_Custo;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    q.Open();
}

// Checks the right to change the split, for adding (0), changing (1) or excluding (2); another
// number takes the word for adding. It returns true or aborts through recusa, so the click
// handlers can ignore the result.
bool DistribuicaoTitulo::VerificaPermissaoDistribuicao(int acao)
{
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    const QString palavra = QString::fromLatin1(palavras[acao < 0 || acao > 2 ? 0 : acao]);
    if (!distribuicao_financeira::PodeAlterarDistribuicao())
        recusa(QStringLiteral("Usuário não possui permissão para ") + palavra + QStringLiteral(" a Distribuição Financeira !"),
               mtInformation);
    // The second right is asked for only when payment approval is switched on and the title's
    // status is 'A' or 'V'. A title whose ORIGEM is 'P' is exempt from it.
    if (PegaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return true;
    const QString situacao = campo("SITUACAO_APROVACAO").AsString();
    if (situacao != QLatin1String("A") && situacao != QLatin1String("V"))
        return true;
    if (campo("ORIGEM").AsString() != QLatin1String("P")) {
        if (!distribuicao_financeira::PodeAlterarDistribuicaoAprovada())
            recusa(QStringLiteral("Usuário não possui permissão para ") + palavra
                       + QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                   mtInformation);
    }
    return true;
}

void DistribuicaoTitulo::b_adicionaClick()
{
    VerificaPermissaoDistribuicao(0);
    TQuery& t = titulo();
    const bool armazenado = t.State() == dsBrowse && mesmoValor(campo("VALOR").Value(), campo("VALOR").OldValue());
    if (!armazenado) {
        m_editor.Gravar(t);
        if (devolucao()) {
            m_editor.Q_Custo_Titulo_Pagar.Insert();
            (void)ShowModal(m_dialogo);
        } else {
            if (t.State() != dsEdit && t.State() != dsInsert)
                t.Edit();
            m_dialogo.NovoRegistro(m_editor.Q_Custo_Titulo_Pagar);
        }
    }
    if (t.State() != dsEdit && t.State() != dsInsert)
        t.Edit();
    m_editor.desabilita_origem_avulso();
}

void DistribuicaoTitulo::b_modificaClick()
{
    VerificaPermissaoDistribuicao(1);
    // The grid's double click comes here as well and ignores the state of the button, so that
    // state is tested again.
    if (!m_editor.b_modifica->isEnabled() || m_editor.Q_Custo_Titulo_Pagar.IsEmpty())
        return;
    TQuery& t = titulo();
    // A new title, or one whose value differs from the stored one, is saved before its split is
    // touched, so that the row being changed belongs to a stored title with the current value.
    if (t.State() == dsInsert || !mesmoValor(campo("VALOR").Value(), campo("VALOR").OldValue()))
        m_editor.Gravar(t);
    // With devolucao the row is put into edit here and the dialog is merely shown; otherwise the
    // dialog's own method takes over the whole change.
    if (devolucao()) {
        m_editor.Q_Custo_Titulo_Pagar.Edit();
        (void)ShowModal(m_dialogo);
    } else {
        m_dialogo.AlteraRegistro(m_editor.Q_Custo_Titulo_Pagar);
    }
}

void DistribuicaoTitulo::b_excluiClick()
{
    VerificaPermissaoDistribuicao(2);
    if (m_editor.Q_Custo_Titulo_Pagar.IsEmpty())
        return;
    if (devolucao())
        m_editor.Q_Custo_Titulo_Pagar.Delete();
    else
        m_dialogo.ExcluiRegistro(m_editor.Q_Custo_Titulo_Pagar);
    // The warning below reads the totals, so they have to be reopened after the row is gone.
    reabreTotais();
    if (!semDireitoDistribuicao())
        avisaFaltaDistribuir();
}

// Warns of the part that is not split yet and stays silent when A_DISTRIBUIR is zero or negative.
// Without a totals row nothing has been split, so the title's whole value is named.
void DistribuicaoTitulo::avisaFaltaDistribuir()
{
    TQuery& totais = m_editor.Q_Total_Custo;
    QString falta;
    if (totais.Active() && !totais.IsEmpty()) {
        if (totais.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsFloat() <= 0)
            return;
        falta = totais.FieldByName(QStringLiteral("A_DISTRIBUIR")).DisplayText();
    } else {
        falta = campo("VALOR").DisplayText();
    }
    MessageDlg(QStringLiteral("Atenção! Faltam ") + falta + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"),
               mtWarning, {mbOK});
}

void DistribuicaoTitulo::Q_Custo_Titulo_PagarAfterOpen(TQuery& q)
{
    q.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("##,###,##0.00"));
}

// Proposes what is left to split as the value of the new row. The totals are reopened first so
// that the proposal counts the rows stored up to now; with no totals row it is the title's whole
// value.
void DistribuicaoTitulo::Q_Custo_Titulo_PagarAfterInsert(TQuery& q)
{
    reabreTotais();
    TQuery& totais = m_editor.Q_Total_Custo;
    q.FieldByName(QStringLiteral("VALOR"))
        .SetValue(totais.Active() && !totais.IsEmpty() ? totais.FieldByName(QStringLiteral("A_DISTRIBUIR")).Value()
                                                       : campo("VALOR").Value());
}

void DistribuicaoTitulo::Q_Total_CustoAfterOpen(TQuery& q)
{
    const QString mascara = campo("VALOR").DisplayFormat().isEmpty() ? QStringLiteral(",0.00") : campo("VALOR").DisplayFormat();
    q.SetDisplayFormat(QStringLiteral("VALOR_DISTRIBUIDO"), mascara);
    q.SetDisplayFormat(QStringLiteral("A_DISTRIBUIR"), mascara);
    // An empty totals query would leave both labels blank. They are therefore pointed at the
    // title's own value, which is all still to be split, and go back to A_DISTRIBUIR as soon as
    // there is a row.
    const bool comLinha = !q.IsEmpty();
    for (TDBText* aDistribuir : {m_editor.DBText12, m_dialogo.DBText12}) {
        aDistribuir->SetDataSource(comLinha ? &m_editor.DS_Total_Custo : &m_lista.DS_TituloPagar);
        aDistribuir->SetDataField(comLinha ? QStringLiteral("A_DISTRIBUIR") : QStringLiteral("VALOR"));
    }
}

// Tells whether the entry note rules this title's split. Both title and note must have origin 'M',
// and the note must have been entered on or after the day notes began to carry their own split. If
// that day is 10 March, a note entered on 10 March at 15:00 locks the title and one of 9 March
// does not. A missing note, entry date or start day means no lock.
bool DistribuicaoTitulo::travadoPelaNota() const
{
    if (campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() || campo("ORIGEM").AsString() != QLatin1String("M"))
        return false;
    TQuery nota(QStringLiteral("Data_Base"));
    abre(nota, QStringLiteral("SELECT ORIGEM, DATA_ENTRADA FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
         {{QStringLiteral("NOTA"), campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    if (nota.IsEmpty() || nota.Fields(0).AsString() != QLatin1String("M") || nota.Fields(1).IsNull())
        return false;
    const auto desde = dataSistemaCustoNE();
    return desde && *desde <= std::floor(nota.Fields(1).AsDateTime());
}

// Runs the checks on a split row in order, and the first refusal stops the post. Two schemes
// exist: with unificado at 0 the commitment is tied to company and object through EMPENHO_CONTA;
// otherwise it is matched with an account of the chart through CONTA_CONTABIL. In the second
// scheme most object checks refuse only if the dialog reports more than one object for the
// account. Last, the row receives its history key.
void DistribuicaoTitulo::Q_Custo_Titulo_PagarBeforePost(TQuery& q)
{
    const int unificado = m_editor.plano_contas_unificado;
    const int objetosConta = m_dialogo.possuiObjetoCusto();
    const QVariant empresa = campo("CODIGO_EMPRESA").Value();
    const QVariant empenho = q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    TField& objetoCampo = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    const bool comObjeto = !objetoCampo.IsNull();
    const QVariant objeto = ouZero(objetoCampo);
    const Parametros p{{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("EMPENHO"), empenho},
                       {QStringLiteral("OBJETO"), objeto}};
    // The outer joins keep an object that has no account: NVL then compares the commitment with
    // itself and the object counts for whatever commitment was typed. With a null commitment the
    // comparison is never true and the count is 0. The text ends inside the WHERE clause, so
    // further conditions can be appended.
    const QString contasDoUsuario = QStringLiteral(
        "SELECT COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O\n"
        "  JOIN ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        "  JOIN ZELVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER\n"
        "  LEFT JOIN ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        "  LEFT JOIN ZELVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
        "  LEFT JOIN ZELVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CC.CONTA\n"
        " WHERE O.ATIVO = 1 AND NVL(EM.CODIGO_EMPENHO, :EMPENHO) = :EMPENHO");
    // The subselect is closed here, so the object condition added further down applies to the
    // outer query.
    const QString empenhosDoUsuario =
        QStringLiteral("SELECT COUNT(*) FROM ZELVA_GER.EMPENHO_CONTA EC, ZELVA_GER.EMPENHO E\n"
                       " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = :EMPENHO AND E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
                       "   AND EC.CODIGO_OBJETO_CUSTO IN (")
        + QLatin1String(kObjetosUsuario) + QLatin1Char(')');

    // 1. The commitment and the object visible to the user.
    const QString calculo = PegaConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    // This setting switches off only the visibility checks of this step; the later steps run for
    // every method.
    if (calculo != QLatin1String("METODO_C")) {
        if (unificado != 0) {
            if (contagem(contasDoUsuario, p) == 0 && objetosConta > 1)
                recusa(QStringLiteral("Conta Contábil Inexistente ou não permitida para o usuário!"), mtWarning);
        } else if (contagem(empenhosDoUsuario, p) == 0) {
            recusa(QStringLiteral("Empenho Inexistente ou não permitido para o usuário!"), mtWarning);
        }
        if (comObjeto) {
            if (unificado != 0) {
                // Turning the outer join into an inner one demands that the object be linked to an
                // account. The replacement searches for this exact wording, so a change to the
                // join in contasDoUsuario has to be made here too, or the stricter count becomes
                // the loose one again.
                const int n = contagem(QString(contasDoUsuario)
                                           .replace(QStringLiteral("LEFT JOIN ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO"),
                                                    QStringLiteral("JOIN ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO"))
                                           + QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :OBJETO"),
                                       p);
                if (n == 0 && unificado == 1 && objetosConta > 1)
                    recusa(QStringLiteral("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a "
                                          "conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"),
                           mtWarning);
            } else if (contagem(empenhosDoUsuario + QStringLiteral(" AND EC.CODIGO_OBJETO_CUSTO = :OBJETO"), p) == 0) {
                recusa(QStringLiteral("Objeto Custo Inexistente ou não permitido para o usuário!"), mtWarning);
            }
        }
    }

    // 2. The commitment against the object.
    if (unificado != 0) {
        const int n = contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZELVA_FIS.CONTA_CONTABIL CC\n"
                                              " WHERE CO.CODIGO_OBJETO_CUSTO = :OBJETO AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
                                              "   AND CC.CONTA = :EMPENHO"),
                               p);
        if (n == 0 && objetosConta > 1)
            recusa(QStringLiteral("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"), mtWarning);
    } else {
        // A row without an object is looked up with object 0 here, so under this scheme leaving
        // the object empty does not bypass the check.
        const int n = contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_GER.EMPENHO_CONTA EC, ZELVA_GER.EMPENHO E\n"
                                              " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
                                              "   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
                                              "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
                               p);
        if (n == 0)
            recusa(QStringLiteral("Empenho não cadastrado ou não permitido para o objeto de custo!"), mtWarning);
    }

    // 3. The object is one of the user's.
    if (comObjeto) {
        const QString sql =
            unificado != 0 ? contasDoUsuario + QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :OBJETO")
                           : QStringLiteral("SELECT COUNT(*) FROM ZELVA_GER.EMPENHO_CONTA EC\n"
                                            " WHERE EC.CODIGO_OBJETO_CUSTO = :OBJETO AND EC.CODIGO_EMPENHO = :EMPENHO\n"
                                            "   AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO IN (")
                                 + QLatin1String(kObjetosUsuario) + QLatin1Char(')');
        // With EMPENHO_CONTA an object that is not found is always refused; with the chart it is
        // refused only for unificado 1 and an account with more than one object.
        if (contagem(sql, p) == 0 && (unificado == 0 || (unificado == 1 && objetosConta > 1)))
            recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning);
    }

    // 4. The commitment's group: expenses or non-operating.
    if (!distribuicao_financeira::EmpenhoDeDespesa(empenho))
        recusa(QString::fromUtf8(distribuicao_financeira::kMensagemGrupoEmpenho), mtError);

    // 5. The minimum term from issue to due date.
    TQuery prazo(QStringLiteral("Data_Base"));
    abre(prazo,
         QStringLiteral("SELECT dias_minimo_vencimento, (trunc(:data_vencimento) - trunc(:data_emissao)) dias\n"
                        "  FROM ZELVA_FIN.PARAMETROS WHERE codigo_empresa = :codigo_empresa_local"),
         {{QStringLiteral("data_vencimento"), campo("DATA_VENCIMENTO").Value()},
          {QStringLiteral("data_emissao"), campo("DATA_EMISSAO").Value()},
          {QStringLiteral("codigo_empresa_local"), campo("CODIGO_EMPRESA_LOCAL").Value()}});
    // The limit comes from the local company's parameters. A settled title drops it to 0, and
    // after that a limit set for the commitment replaces it.
    int minimo = prazo.IsEmpty() ? 0 : prazo.Fields(0).AsInteger();
    const int dias = prazo.IsEmpty() ? 0 : prazo.Fields(1).AsInteger();
    TField* baixa = titulo().FindField(QStringLiteral("DATA_BAIXA"));
    if (baixa && !baixa->IsNull())
        minimo = 0;
    // The query yields -1 when the commitment has no limit of its own, which keeps the general
    // one, while 0 switches the check off. With a general limit of 5, one of 10 for the commitment
    // and 7 days from issue to due date, the limit is 10 and the row needs a release.
    const QVariant porEmpenho = valor(
        QStringLiteral("select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento\n"
                       "  from ZELVA_FIN.PARAMETROS_EMPENHO e, ZELVA_FIN.PARAMETROS p\n"
                       " where p.id_parametro = e.id_parametro and p.codigo_empresa = :codigo_empresa\n"
                       "   and e.codigo_empenho = :codigo_empenho"),
        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("codigo_empenho"), empenho}});
    if (!porEmpenho.isNull() && porEmpenho.toInt() >= 0)
        minimo = porEmpenho.toInt();
    // The release is asked for only after the term has proved too short, and a result of 0 means
    // there is none.
    if (minimo > 0 && dias < minimo
        && VerificaLiberacaoVencimento(campo("NUMERO_TITULO").AsString(), usuarioBanco(), campo("CODIGO_EMPRESA").AsFloat(),
                                       campo("CODIGO_FORNECEDOR").AsFloat(), campo("DATA_VENCIMENTO").AsDateTime())
               == 0)
        recusa(QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(minimo) + QStringLiteral(" dias!"),
               mtInformation);

    // 6. The unified chart: the account the commitment names.
    if (m_dialogo.plano_contas_unificado == 1) {
        // The account is looked up for this row's commitment before the dialog's account query and
        // object count are read. The count taken at the start of the method is not used in this
        // step.
        m_dialogo.verifica_conta_contabil(empenho);
        TQuery& conta = m_dialogo.Q_ContaContabil;
        if (m_dialogo.possuiObjetoCusto() >= 1) {
            const QVariant permitido = valor(
                QStringLiteral("SELECT /*PRG #1754*/ O.CODIGO_OBJETO_CUSTO FROM ZELVA_GER.OBJETO_CUSTO O, ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                               " WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1\n"
                               "   AND CO.CODIGO_CONTA_CONTABIL = :CONTA AND O.CODIGO_OBJETO_CUSTO = :OBJETO"),
                {{QStringLiteral("CONTA"), conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()},
                 {QStringLiteral("OBJETO"), ouZero(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")))}});
            if (permitido.isNull())
                recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), mtError);
        }
        // An account without cost centres keeps no object, so the one that was filled in is
        // removed before the row is written.
        if (!conta.IsEmpty() && conta.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0)
            q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        if (!empenho.isNull()) {
            // The commitment must be an active financial one of group type 'D' or 'I', and its
            // account must belong to the company or to a head company it is a branch of.
            // POSSUI_FILHOS = 0 restricts the match to accounts without accounts below them.
            const int n = contagem(
                QStringLiteral("SELECT COUNT(*) FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC\n"
                               " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
                               "   AND E.CODIGO_GRUPO_EMPENHO IN (SELECT G.CODIGO_GRUPO_EMPENHO FROM ZELVA_GER.GRUPO_EMPENHO G WHERE G.TIPO IN ('D', 'I'))\n"
                               "   AND CC.CONTA = E.CODIGO_EMPENHO\n"
                               "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
                               "        (SELECT FI.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                               "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("EMPRESA"), empresa}});
            if (n == 0)
                recusa(QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                                      "cadastro de Plano de Contas! "),
                       mtError);
        }
    }

    // 7. The note's own distribution decides commitment and object.
    if (travadoPelaNota()) {
        const bool novo = q.State() == dsInsert;
        const auto mudou = [&q](const char* nome) {
            TField& f = q.FieldByName(QString::fromLatin1(nome));
            return f.Value() != f.OldValue();
        };
        // Other columns of a locked row, such as its value and remark, can still be changed; new
        // rows and a different commitment or object are refused.
        if (novo || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            recusa(QString::fromUtf8(kNotaTravada), mtError);
    }

    // 8. The history's key.
    q.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                 QStringLiteral("CODIGO_HISTORICO"), QString(),
                                 q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value()));
}

void DistribuicaoTitulo::Q_Custo_Titulo_PagarBeforeDelete(TQuery&)
{
    if (travadoPelaNota())
        recusa(QString::fromUtf8(kNotaTravada), mtError);
}

// Refuses to go on while the split does not match the title's value. It applies only when the
// title's kind demands a split and the user may change it; an empty title, or one with no value,
// passes.
void DistribuicaoTitulo::Verifica_Rateio()
{
    TQuery& t = titulo();
    if (!m_editor.AtivaOuDesativa || !t.Active() || t.IsEmpty() || Centavos(campo("VALOR").Value()) == 0)
        return;
    const QVariant obrigatorio = PegaValorCampo(QStringLiteral("ZELVA_FIN.ESPECIE_TITULO"),
                                                QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"), QStringLiteral("CODIGO_ESPECIE"),
                                                QString(), campo("CODIGO_ESPECIE").Value());
    if (obrigatorio.toInt() != 1 || semDireitoDistribuicao())
        return;
    // The sum is taken from the table and not from the open dataset, so it covers what has been
    // written so far. Without rows it is null.
    const QVariant total = valor(QStringLiteral("SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM ZELVA_FIN.CUSTO_TITULO_PAGAR \n"
                                                " WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo "),
                                 {{QStringLiteral("sequencial_titulo"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    if (RateioConfere(campo("VALOR").Value(), total))
        return;
    // The callback and the return to edit must come before recusa, which does not return. They
    // leave the title open for the user to correct the split.
    if (AoRecusarRateio)
        AoRecusarRateio();
    if (t.State() == dsBrowse)
        t.Edit();
    recusa(MensagemRateioNaoConfere(campo("VALOR").Value(), total), mtError);
}

// The package reads its three keys from the current title row. No transaction is opened here; the
// caller decides which one the call belongs to.
void DistribuicaoTitulo::executaPacote()
{
    executa(QStringLiteral("BEGIN ZELVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
                           ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); END;"),
            {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
             {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), campo("SEQUENCIAL_TITULO_PAGAR").Value()},
             {QStringLiteral("DATA_VENCIMENTO"), campo("DATA_VENCIMENTO").Value()}});
}

// Regenerates the split from the entry note, at a moment that depends on the title's state. A new
// title waits for its post. A title in edit is saved first, and the post made by that save enters
// here again, finds updates pending and leaves the package to OnCommit. In other cases the package
// runs at once.
void DistribuicaoTitulo::GeraCustoTituloPagar()
{
    // The value's own exit runs first (it comes back here, and stops).
    static bool movendoFoco = false;
    if (movendoFoco)
        return;
    if (m_editor.DBEdit7->hasFocus()) {
        movendoFoco = true;
        m_editor.dbMultaPerc->setFocus();
        movendoFoco = false;
    }
    TQuery& t = titulo();
    if (!t.Active() || t.IsEmpty() || campo("SEQUENCIAL_NOTA_ENTRADA").IsNull() || campo("DATA_EMISSAO").IsNull())
        return;
    const auto desde = dataSistemaCustoNE();
    // The title's issue date decides here, while travadoPelaNota goes by the note's entry date. A
    // title issued on the start day is included.
    if (!desde || *desde > std::floor(campo("DATA_EMISSAO").AsDateTime()))
        return;
    const bool semLinhas = contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :S"),
                                    {{QStringLiteral("S"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}})
                           == 0;
    const bool valorMudou = t.State() == dsInsert || !mesmoValor(campo("VALOR").Value(), campo("VALOR").OldValue());
    // With rows present and the value unchanged the split is left alone, so changes made to it by
    // hand are not overwritten.
    if (!semLinhas && !valorMudou)
        return;
    TDatabase& database = t.Database();
    switch (t.State()) {
    case dsInsert:
        // Not stored yet: its save comes back here from the list's post.
        return;
    case dsEdit:
        // The title's save and the package in one transaction: the save's
        // post comes back here and leaves the package to the save's commit.
        m_falhouPacote = false;
        // The mark is reset beforehand so that an earlier package failure is not taken for one of
        // this save.
        try {
            m_editor.Gravar(t);
        } catch (const EAbort&) {
            m_pendente = false;
            // An abort from elsewhere, such as a refused check, goes on to the caller. After a
            // package failure the method continues instead: the title returns to edit and the
            // split is read again, as the save has been rolled back.
            if (!m_falhouPacote)
                throw;
            if (t.State() != dsEdit && t.State() != dsInsert)
                t.Edit();
        } catch (...) {
            // The request is dropped here too, because the save it was waiting for did not
            // succeed.
            m_pendente = false;
            throw;
        }
        reabreCusto();
        return;
    default:
        break;
    }
    if (t.UpdatesPending()) {
        // Posted by the title's save, before its transaction: the save's
        // commit runs it.
        m_pendente = true;
        return;
    }
    // A transaction is committed or rolled back only by the code that started it. If one is
    // already open, its owner decides about the package's work together with its own.
    const bool proprio = !database.InTransaction();
    if (proprio)
        database.StartTransaction();
    try {
        executaPacote();
        if (proprio)
            database.Commit();
    } catch (const Exception& e) {
        if (proprio && database.InTransaction())
            database.Rollback();
        MessageDlg(QStringLiteral("Erro ao atualizar a Distribuição Financeira. (") + e.Message() + QLatin1Char(')'), mtError,
                   {mbOK});
        // Within someone else's transaction the abort tells the owner that the package failed.
        // With a transaction of its own, the rollback has already undone the work, so the method
        // just reloads the split.
        if (!proprio)
            Abort();
    }
    reabreCusto();
}

void DistribuicaoTitulo::SpeedButton4Click()
{
    m_editor.Edit2->setFocus();
    const QVariant escolhido = pesquisa5(distribuicao_financeira::SqlPesquisaTabelaRateio(), {}, 1);
    // A null result means no table was chosen, and the number typed before stays.
    if (escolhido.isNull())
        return;
    m_editor.Edit2->setText(escolhido.toString());
    // Setting the text from code does not count as leaving the field, so the description is
    // refreshed by hand.
    Edit2Exit();
}

// Label44 shows the description of the table typed, so the confirmation
// names it.
void DistribuicaoTitulo::Edit2Exit()
{
    m_editor.Label44->setText(distribuicao_financeira::DescricaoTabelaRateio(m_editor.Edit2->text()));
}

// Fills the split from an apportionment table, through a package that works on the stored title.
// That is why the title is saved first and the split is reloaded at the end.
void DistribuicaoTitulo::SpeedButton5Click()
{
    TQuery& t = titulo();
    TField* baixa = t.FindField(QStringLiteral("DATA_BAIXA"));
    const bool semBaixa = !baixa || baixa->IsNull();
    // Besides a new title and a changed value, a title in edit is saved as well, as long as it has
    // no settlement date. This happens before the table number is looked at, so the title is saved
    // even if the field is empty or the user then answers no.
    if (t.State() == dsInsert || !mesmoValor(campo("VALOR").Value(), campo("VALOR").OldValue())
        || (t.State() == dsEdit && semBaixa)) {
        if (devolucao()) {
            m_editor.Gravar(t);
        } else {
            m_editor.Grava();
            if (t.State() != dsEdit && t.State() != dsInsert)
                t.Edit();
        }
    }
    const QString texto = m_editor.Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    bool inteiro = false;
    // The whole text must be an integer: "12" passes, while "12a" raises the conversion error
    // before the question is asked.
    const qint64 tabela = texto.toLongLong(&inteiro);
    if (!inteiro)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um número inteiro válido"));
    Edit2Exit();
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + m_editor.Label44->text()
                       + QLatin1Char('?'),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    executa(QStringLiteral(" begin     \n"
                           "   zelva_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar); \n"
                           " end;      "),
            {{QStringLiteral("p_id_tabela_rateio"), tabela},
             {QStringLiteral("p_sequencial_titulo_pagar"), campo("SEQUENCIAL_TITULO_PAGAR").Value()}});
    // The rows were added by the package, so the dataset and the totals do not show them until
    // they are reopened.
    reabreCusto();
}

}  // namespace zelva
