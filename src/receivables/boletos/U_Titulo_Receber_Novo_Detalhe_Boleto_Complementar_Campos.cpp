// The complementary and substitute boleto dialog's searches and field
// rules: the accounting account, kind of charge, bank and account of the
// new title, and the PlugBoleto print of a new title already registered.
#include <QEvent>
#include <QLineEdit>
#include <QLabel>
#include <QToolButton>

#include "boletos/registration/PlugBoleto.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "receivables/TituloReceberAbasSql.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

namespace zelva {

// Runs the field rules on focus changes and then hands the event on to the base form, so the
// fields still get their normal focus handling. The rules can throw, through recusa or Abort, and
// Qt does not support exceptions passing through its event handlers; hence RunGuarded around each
// call.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the account field records the bank too, so both fields start from the bank as it
    // stands at that moment.
    if (event->type() == QEvent::FocusIn && (watched == edtBanco || watched == edtContaCorrente))
        RunGuarded([this] { edtBancoEnter(); });
    // Qt sends FocusOut when the window loses activation as well as when the user moves to another
    // field, so these rules must tolerate running several times on unchanged text.
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtContaContabil)
            RunGuarded([this] { edtContaContabilExit(); });
        else if (watched == edtEspecieCobranca)
            RunGuarded([this] { edtEspecieCobrancaExit(); });
        else if (watched == edtBanco)
            RunGuarded([this] { edtBancoExit(); });
        else if (watched == edtContaCorrente)
            RunGuarded([this] { edtContaCorrenteExit(); });
    }
    return TF_Consult_Form5::eventFilter(watched, event);
}

// Returns the title editor's setting, or 0 without a list. Callers tell three cases apart: 0
// checks the code alone, any other value also requires an account in the chart, and 1 adds the
// editor's own verification.
int TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::planoContasUnificado() const
{
    return F_Titulo_Receber_Novo ? F_Titulo_Receber_Novo->F_Titulo_Receber_Novo_Detalhe->plano_contas_unificado : 0;
}

// Decides whether account lookups are narrowed to a company and its branches; without a list they
// are not.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::utilizaEmpresaLocal() const
{
    return F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->F_Titulo_Receber_Novo_Detalhe->nUtilizaEmpresaLocal == 1;
}

// The statements given here contain :WordSearch, which belongs to the search dialog; valores
// carries just the caller's own parameters.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisa(const QString& sql, int resultField,
                                                                     const std::vector<std::pair<QString, QVariant>>& valores)
{
    return EscolheNaPesquisa(sql, resultField, true, valores);
}

// Never returns, and callers rely on it: after refusing an empty result they index the row on the
// next line without an else. A disabled field is not given the focus, since it could not accept
// it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::recusa(const QString& texto, QWidget* foco)
{
    MessageDlg(texto, mtWarning, {mbOK});
    if (foco && foco->isEnabled())
        foco->setFocus();
    Abort();
}

// The search offers active, financial accounts of the group types R and I, so a chosen row
// normally passes the checks of edtContaContabilExit, which still run on it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick()
{
    QString sql = QStringLiteral(
        "SELECT X.* FROM (\n"
        "  SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
        "    FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G\n"
        "   WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')\n"
        "     AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.DESCRICAO LIKE :WordSearch) X\n");
    std::vector<std::pair<QString, QVariant>> valores;
    // Under a unified chart the code must also exist as an account of the title's company or its
    // branches with no child accounts. The filter sits outside the inner query, so it names the
    // column by its quoted alias, whose spelling must match exactly.
    if (planoContasUnificado() == 1) {
        sql += QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = X.\"Código\" AND ")
               + SqlDaEmpresaOuFilial("CC.CODIGO_EMPRESA", "CODIGO_EMPRESA")
               + QStringLiteral("\n   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)\n");
        valores.emplace_back(QStringLiteral("CODIGO_EMPRESA"), origem("CODIGO_EMPRESA").Value());
    }
    edtContaContabil->setFocus();
    // Both 2s mean the "Código" column: the rows are sorted by it and it is the value returned.
    const QVariant codigo = pesquisa(sql + QStringLiteral(" ORDER BY 2"), 2, valores);
    if (codigo.isNull())
        return;
    edtContaContabil->setText(codigo.toString());
    // Setting the text from code causes no focus change, so the exit rules are called directly to
    // fill the description and check the code.
    edtContaContabilExit();
}

// An empty field is accepted as it is. Otherwise the description is loaded first and the code
// checked afterwards, so a refused code still shows what it stands for; an unknown one shows a
// blank description.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit()
{
    const QString codigo = edtContaContabil->text().trimmed();
    if (codigo.isEmpty())
        return;
    txtDescricaoContaContabil->setText(
        PegaValorConsulta(QStringLiteral("SELECT DESCRICAO FROM ZELVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigo}})
            .toString());
    const int plano = planoContasUnificado();
    // The pointer needs no test of its own here: planoContasUnificado returns 1 only when the list
    // exists.
    if (plano == 1)
        F_Titulo_Receber_Novo->F_Titulo_Receber_Novo_Detalhe->verifica_conta_contabil(codigo);
    if (plano != 0) {
        const std::vector<QVariant> conta = PegaLinhaConsulta(
            QStringLiteral("SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC\n"
                           " WHERE E.CODIGO_EMPENHO = :CODIGO AND CC.CONTA = E.CODIGO_EMPENHO AND ")
                + SqlDaEmpresaOuFilial("CC.CODIGO_EMPRESA", "EMPRESA")
                + QStringLiteral("\n   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
            {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("EMPRESA"), origem("CODIGO_EMPRESA").Value()}});
        // A missing row is treated like an inactive one. The empty test must come first, because
        // conta[0] does not exist without a row, and recusa ends the method, which makes conta[1]
        // valid below.
        if (conta.empty() || conta[0].toInt() == 0)
            recusa(QStringLiteral("Conta Contábil Desativada!!"), edtContaContabil);
        if (conta[1].toInt() == 0)
            recusa(QStringLiteral("Conta Contábil não ativada para Financeiro!!"), edtContaContabil);
        return;
    }
    // Reached only with the setting at 0, where the code is checked by itself with no matching
    // chart account required.
    const std::vector<QVariant> empenho = PegaLinhaConsulta(
        QStringLiteral("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ZELVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
        {{QStringLiteral("CODIGO"), codigo}});
    if (empenho.empty() || empenho[0].toInt() == 0)
        recusa(QStringLiteral("Empenho Desativado!!"), edtContaContabil);
    if (empenho[1].toInt() == 0)
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"), edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick()
{
    edtEspecieCobranca->setFocus();
    const QVariant especie = pesquisa(QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                                                     "  FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE DESCRICAO LIKE :WordSearch\n"
                                                     " ORDER BY DESCRICAO"),
                                      1);
    if (especie.isNull())
        return;
    edtEspecieCobranca->setText(especie.toString());
    edtEspecieCobrancaExit();
}

// The kind of charge governs the bank. A kind of type "CO" on a source title without a
// correspondent bank imposes its own bank and locks the field; any other leaves the bank free. In
// both cases the account chosen before is dropped.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit()
{
    const QString especie = edtEspecieCobranca->text().trimmed();
    if (especie.isEmpty()) {
        txtDescricaoEspecieCobranca->setText(QStringLiteral("< Todos >"));
        return;
    }
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ZELVA_FIN.ESPECIE_COBRANCA\n"
                       " WHERE ID_ESPECIE_COBRANCA = :ESPECIE"),
        {{QStringLiteral("ESPECIE"), especie}});
    txtDescricaoEspecieCobranca->setText(linha.empty() ? QString() : linha[0].toString());
    // Must come before the bank is set: edtBancoExit may load that bank's default account, which
    // clearing afterwards would wipe out.
    LimpaContaCorrente();
    const bool cobranca = !linha.empty() && linha[1].toString() == QLatin1String("CO");
    if (cobranca && origem("BANCO_CORRESPONDENTE").IsNull()) {
        edtBanco->setText(linha[2].toString());
        edtBancoExit();
        // The exit rules run first because they compare with the previous bank; recording the new
        // one beforehand would make it look unchanged and skip the default account. Recording it
        // afterwards makes this bank the starting point for the next comparison.
        edtBancoEnter();
        LiberaControle(edtBanco, false);
        LiberaControle(btnBanco, false);
    } else {
        // Unlocks what an earlier kind of charge may have locked.
        LiberaControle(edtBanco, true);
        LiberaControle(btnBanco, true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick()
{
    edtBanco->setFocus();
    // Called explicitly because setFocus raises no FocusIn when the field already has the focus,
    // and the bank before the search must be known to tell a change.
    edtBancoEnter();
    const QVariant banco = pesquisa(QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO\n"
                                                   " WHERE NOME LIKE :WordSearch ORDER BY NOME"),
                                    2);
    if (banco.isNull())
        return;
    edtBanco->setText(banco.toString());
    edtBancoExit();
}

// Remembers the bank before editing. Empty or non-numeric text converts to 0, the same value that
// edtBancoExit treats as no bank.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter()
{
    OldCodBanco = edtBanco->text().trimmed().toDouble();
}

// Validates the bank, loads its name and, when the bank changed, its default account. It can end
// in an exception, so a caller must not count on its own next lines running.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit()
{
    const double banco = edtBanco->text().trimmed().toDouble();
    // An empty field ends here without a message, which also stops the handler that called this
    // one.
    if (banco == 0) {
        NewCodBanco = 0;
        txtDescricaoBanco->clear();
        Abort();
    }
    const QVariant nome = PegaValorConsulta(QStringLiteral("SELECT NOME FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :BANCO"),
                                            {{QStringLiteral("BANCO"), banco}});
    if (nome.isNull())
        recusa(QStringLiteral("Banco inválido! Verifique!"), edtBanco);
    txtDescricaoBanco->setText(nome.toString());
    NewCodBanco = banco;
    // The default account is loaded only if the setting is 1 and the bank really changed. Entering
    // on bank 10 and leaving on 10 keeps an account picked by hand; leaving on 20 replaces it with
    // the default of 20.
    if (PegaConfiguracao(QStringLiteral("conta_corrente_titulo_receber")).toInt() != 1 || NewCodBanco == OldCodBanco)
        return;
    // The bank's default account, of the title's company or its branches
    // when the company of each title counts.
    QString sql = QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME FROM ZELVA_FIN.BANCO B, ZELVA_FIN.CONTA_CORRENTE C\n"
                                 " WHERE B.CODIGO_BANCO = :BANCO AND C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE");
    std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("BANCO"), banco}};
    if (utilizaEmpresaLocal()) {
        sql += QStringLiteral("\n   AND ") + SqlDaEmpresaOuFilial("C.CODIGO_EMPRESA", "EMPRESA");
        valores.emplace_back(QStringLiteral("EMPRESA"), origem("CODIGO_EMPRESA").Value());
    }
    const std::vector<QVariant> conta = PegaLinhaConsulta(sql, valores);
    // A bank without a default account, or one with a blank number, leaves the account fields as
    // they are; B_GravarClick later checks the number against the bank. The three values are set
    // together so key, number and name describe one account.
    if (!conta.empty() && !conta[1].toString().trimmed().isEmpty()) {
        v_sequencial_conta_corrente = conta[0].toDouble();
        edtContaCorrente->setText(conta[1].toString());
        txtDescricaoContaCorrente->setText(conta[2].toString());
    }
}

// Lists the accounts of the bank now in the field, so the bank has to be set before the search.
// The column positions are part of the contract: callers ask for 5 to get the key, and a column
// inserted in the select would shift it.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    QString sql = QStringLiteral(
        "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\",\n"
        "       C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
        "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B\n"
        " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "   AND A.CODIGO_BANCO = :BANCO AND C.NOME LIKE :WordSearch");
    std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("BANCO"), edtBanco->text().trimmed()}};
    if (utilizaEmpresaLocal()) {
        sql += QStringLiteral("\n   AND ") + SqlDaEmpresaOuFilial("C.CODIGO_EMPRESA", "LOCAL");
        valores.emplace_back(QStringLiteral("LOCAL"), origem("CODIGO_EMPRESA_LOCAL").Value());
    }
    return pesquisa(sql + QStringLiteral("\n ORDER BY C.NUMERO_CONTA"), colunaRetorno, valores);
}

// Asks for the account's key rather than its number, since a number can belong to more than one
// account, and then reads number and name by that key. A cancelled search leaves the previous
// account in place.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick()
{
    edtContaCorrente->setFocus();
    const QVariant chave = pesquisaContaCorrente(5);
    if (chave.isNull())
        return;
    v_sequencial_conta_corrente = chave.toDouble();
    const std::vector<QVariant> conta = PegaLinhaConsulta(
        QStringLiteral("SELECT NUMERO_CONTA, NOME FROM ZELVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
        {{QStringLiteral("CONTA"), chave}});
    edtContaCorrente->setText(conta.empty() ? QString() : conta[0].toString());
    txtDescricaoContaCorrente->setText(conta.empty() ? QString() : conta[1].toString());
}

// Turns the typed number into an account key. An empty field clears the key, a number with several
// accounts in the bank asks the user to choose, and a failed lookup empties the account
// altogether.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit()
{
    const QString numero = edtContaCorrente->text().trimmed();
    if (numero.isEmpty()) {
        v_sequencial_conta_corrente = 0;
        txtDescricaoContaCorrente->clear();
        return;
    }
    try {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A\n"
                                     " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :BANCO\n"
                                     "   AND C.NUMERO_CONTA = :CONTA");
        std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("BANCO"), edtBanco->text().trimmed()},
                                                          {QStringLiteral("CONTA"), numero}};
        if (utilizaEmpresaLocal()) {
            sql += QStringLiteral("\n   AND ") + SqlDaEmpresaOuFilial("C.CODIGO_EMPRESA", "LOCAL");
            valores.emplace_back(QStringLiteral("LOCAL"), origem("CODIGO_EMPRESA_LOCAL").Value());
        }
        // Only two or more accounts with this number in the bank call for a choice by the user;
        // otherwise the number is looked up directly.
        if (PegaValorConsulta(sql, valores).toInt() < 2) {
            const std::vector<QVariant> conta = PegaLinhaConsulta(
                QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM ZELVA_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :CONTA"),
                {{QStringLiteral("CONTA"), numero}});
            // Caught at the end of this method, where it leads to the same cleared account as a
            // database error.
            if (conta.empty())
                throw Exception(QStringLiteral("Conta corrente ") + numero + QStringLiteral(" não encontrada."));
            v_sequencial_conta_corrente = conta[0].toDouble();
            txtDescricaoContaCorrente->setText(conta[1].toString());
            return;
        }
        MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada "
                                  "na pesquisa a seguir!"),
                   mtWarning, {mbOK});
        const QVariant chave = pesquisaContaCorrente(5);
        if (chave.isNull()) {
            edtContaCorrente->clear();
            txtDescricaoContaCorrente->clear();
            return;
        }
        v_sequencial_conta_corrente = chave.toDouble();
        txtDescricaoContaCorrente->setText(
            PegaValorConsulta(QStringLiteral("SELECT NOME FROM ZELVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
                              {{QStringLiteral("CONTA"), chave}})
                .toString());
    } catch (const EAbort&) {
        // EAbort is a deliberate stop and goes on to the caller; this handler must stay ahead of
        // the general one, which would take it for a failed lookup and clear the account.
        throw;
    } catch (const std::exception&) {
        LimpaContaCorrente();
    }
}

// The key is reset along with the texts; left behind, it would still be sent on saving for an
// account no longer on screen.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente()
{
    edtContaCorrente->clear();
    txtDescricaoContaCorrente->clear();
    v_sequencial_conta_corrente = 0;
}

// Joins through the title's account, so a title without one gives an empty text, which matches
// neither of the kinds b_imprimeClick sends to PlugBoleto.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber)
{
    return PegaValorConsulta(QStringLiteral("SELECT C.TIPO_REMESSA FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.TITULO_RECEBER T\n"
                                            " WHERE C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
                                            "   AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                             {{QStringLiteral("TITULO"), ATituloReceber}})
        .toString();
}

// Runs in a fixed order: the title's parameters are read, the bank observation is read with values
// from them, the boleto is included, and only then is its printing requested. The later queries
// take their keys from the first one, so it must stay open throughout.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::imprimePlugBoleto(double novo)
{
    Q_ParametrosPlugBoleto.Close();
    // Goes back to the text saved by FormShow; if FormShow has not run, the saved text is empty
    // and the current one is used.
    Q_ParametrosPlugBoleto.SQL.SetText(FSQLPlugBoleto.isEmpty() ? Q_ParametrosPlugBoleto.SQL.Text() : FSQLPlugBoleto);
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("TITULO_RECEBER")).SetAsFloat(novo);
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(Date());
    Q_ParametrosPlugBoleto.Open();
    // Gives a null value when the query found no title, so the calls below pass null parameters
    // instead of reading a field of an empty result.
    const auto dado = [this](const char* coluna) {
        return Q_ParametrosPlugBoleto.IsEmpty() ? QVariant()
                                                : Q_ParametrosPlugBoleto.FieldByName(QString::fromLatin1(coluna)).Value();
    };
    ReabreQuery(Q_Obs_Banco, {{QStringLiteral("BANCO"), dado("CODIGO_BANCO")},
                              {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), dado("SEQ_CONTA_CORRENTE_DEFAULT")}});
    boletos::TPlugBoleto cliente;
    cliente.incluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco, nullptr);
    ReabreQuery(Q_SolicitaPlugBoleto, {{QStringLiteral("TITULO_RECEBER"), dado("SEQUENCIAL_TITULO_RECEBER")}});
    (void)cliente.solicitarImpressaoBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
}

// Closes the queries opened by imprimePlugBoleto, which leaves them open after printing; FormClose
// calls this so they do not stay open behind a closed dialog.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fechaQueriesPlugBoleto()
{
    Q_ParametrosPlugBoleto.Close();
    Q_Obs_Banco.Close();
    Q_SolicitaPlugBoleto.Close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(TCloseAction&) { fechaQueriesPlugBoleto(); }

}  // namespace zelva
