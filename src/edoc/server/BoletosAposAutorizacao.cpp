/*
 * Generates and sends the boletos of authorised notes, or hands the work to the registration
 * callback. processarBoletosAposAutorizacao reopens the notes and chooses by remittance type; for
 * "SM", gerarBoletosNotas lists the notes under key 7 of ZELVA.CLAUSULA_IN and their outgoing
 * notes under key 9, checks the accounts and runs the boleto form. abrirDocumentosFinanceiros and
 * verificarHomologacaoContasBoleto both read key 7, so it must be filled before they are called.
 * Standard exceptions end as red lines in the log.
 */
#include "edoc/server/BoletosAposAutorizacao.h"

#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "edoc/server/ChecagensEdoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

// The SQL of this file repeats this 7 as a literal, so the two must change together.
constexpr int kNotasBoleto = 7;
constexpr int kNotasSaidaBoleto = 9;

// Owns the system's boleto form and passes the calls of the interface on to it, turning each bool
// into the 0 or 1 the form's fields hold.
class FormularioBoletoDoSistema : public FormularioBoletoNotas {
public:
    void setEmpresa(double empresa) override { m_form.Empresa = empresa; }
    void setNotaDevolucao(bool devolucao) override { m_form.NotaDevolucao = devolucao ? 1 : 0; }
    void setEnviaBoletoApenasSeNaoExistir(bool apenasSeNaoExistir) override
    {
        m_form.EnviaBoletoApenasSeNaoExistir = apenasSeNaoExistir ? 1 : 0;
    }
    bool GerenciarGeracaoBoleto(int operacao, bool enviar, bool somenteLinhaDigitavel) override
    {
        // The number is cast without a check, so callers must pass a value that TOperacaoBoleto
        // has.
        return m_form.GerenciarGeracaoBoleto(boletos::TOperacaoBoleto(operacao), enviar, somenteLinhaDigitavel);
    }

private:
    boletos::TF_eDocImpressaoBoleto m_form;
};

// A column of the notes' query; the note's own where the query lacks it
// (the manager's selection reads no origin).
QString campoDaNota(TQuery& query, const char* coluna)
{
    if (TField* campo = query.FindField(QString::fromLatin1(coluna)))
        return campo->AsString();
    // A column name can't be a bound parameter, so coluna goes into the SQL text as it stands:
    // pass only names fixed in the code. This path costs one query per call.
    return PegaValorConsulta(
               QStringLiteral("SELECT %1 FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")
                   .arg(QString::fromLatin1(coluna)),
               {{QStringLiteral("ID_NOTA_FISCAL"), query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value()}})
        .toString();
}

bool temTipoServico(const QString& tipo) { return tipo == u"PM" || tipo == u"PA" || tipo == u"PG"; }

}  // namespace

void abrirDocumentosFinanceiros(TQuery& query)
{
    // Closed and cleared first, so the same query object can be filled again without adding to its
    // old text.
    query.Close();
    query.SQL.Clear();
    // The notes' outgoing notes and whether they are charged as trade
    // bills (a charge species of type "CA", the order's or the note's):
    // those get no boleto.
    query.SQL.Add(
        QStringLiteral("SELECT NS.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA, N.ORIGEM, NS.SEQUENCIAL_ROMANEIO,"));
    query.SQL.Add(QStringLiteral("       (SELECT RO.DISTRIBUIR FROM ZELVA_VEN.ROMANEIO RO"));
    query.SQL.Add(QStringLiteral("         WHERE RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO) DISTRIBUIR,"));
    // The loading list's orders sold by an agent who is the customer himself
    // on a pass-through commission: such a list is billed note by note.
    query.SQL.Add(QStringLiteral("       (SELECT COUNT(*) FROM ZELVA_VEN.PEDIDO P, ZELVA_FIN.REPRESENTANTE RE,"));
    query.SQL.Add(QStringLiteral("               ZELVA_FIN.CLIENTE CL, ZELVA_FIN.TIPO_COMISSAO TC"));
    query.SQL.Add(QStringLiteral("         WHERE P.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"));
    query.SQL.Add(QStringLiteral("           AND RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"));
    query.SQL.Add(
        QStringLiteral("           AND CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND CL.ID_ENTIDADE = RE.ID_ENTIDADE"));
    query.SQL.Add(
        QStringLiteral("           AND TC.ID_TIPO_COMISSAO = RE.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R') MARCHANT,"));
    query.SQL.Add(QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ZELVA_FIN.ESPECIE_COBRANCA E"));
    query.SQL.Add(QStringLiteral("                          WHERE E.TIPO = 'CA'"));
    query.SQL.Add(
        QStringLiteral("                            AND E.ID_ESPECIE_COBRANCA IN (SELECT T.ID_ESPECIE_COBRANCA"));
    query.SQL.Add(
        QStringLiteral("                                  FROM ZELVA_FIN.TITULO_RECEBER T, "
                       "ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"));
    query.SQL.Add(
        QStringLiteral("                                 WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"));
    query.SQL.Add(QStringLiteral(
        "                                   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER))"));
    query.SQL.Add(QStringLiteral("            THEN 'S' ELSE 'N' END DUPLICATA"));
    query.SQL.Add(QStringLiteral("  FROM ZELVA_MAT.NOTA_SAIDA NS, ZELVA_NFE.NOTA_FISCAL N"));
    query.SQL.Add(QStringLiteral(" WHERE N.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 7)"));
    // A note without an outgoing note gives no row and so gets no boleto.
    query.SQL.Add(QStringLiteral("   AND NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"));
    // gerarBoletosNotas keeps the company of the last row it counts, which in this order is the
    // lowest SEQUENCIAL_NOTA_SAIDA not charged as a trade bill.
    query.SQL.Add(QStringLiteral(" ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC"));
    query.Open();
}

std::unique_ptr<FormularioBoletoNotas> formularioBoletoSistema()
{
    return std::make_unique<FormularioBoletoDoSistema>();
}

TBoletosAposAutorizacao::TBoletosAposAutorizacao(TLogManager& log) : m_log(log) {}

QString TBoletosAposAutorizacao::tipoRemessa() const
{
    // Without a callback, or when it returns nothing, the type is "SM", which leads to the boleto
    // form.
    const QString tipo = buscarTipoRemessaBoleto ? buscarTipoRemessaBoleto() : QString();
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

void TBoletosAposAutorizacao::processarBoletosAposAutorizacao(TQuery& query)
{
    try {
        // Run again so that SITUACAO is read as it stands now; gerarBoletosNotas drops the notes
        // whose situation does not begin with "A".
        query.Close();
        query.Open();
        const QString tipo = tipoRemessa();
        // These types end here, even when no callback is set: the boleto form is not used for
        // them.
        if (temTipoServico(tipo)) {
            if (registrarBoletosPlugBoleto)
                registrarBoletosPlugBoleto();
            return;
        }
        if (tipo != u"SM")
            return;
        // The row the query stands on after opening decides for the whole run: a LINHA_DIGITAVEL
        // already filled gives operation 1, an empty or absent one 0.
        const TField* linha = query.FindField(QStringLiteral("LINHA_DIGITAVEL"));
        const bool reenvio = linha && !linha->AsString().isEmpty();
        gerarBoletosNotas(query, reenvio ? 1 : 0);
    } catch (const std::exception& e) {
        // Logged and not passed on, so a failure with the boletos does not reach the caller.
        m_log.exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

void TBoletosAposAutorizacao::gerarBoletosNotas(TQuery& query, int operacao)
{
    try {
        // Asked once, for the company of the current row, and applied to all the notes of the
        // query.
        const bool devolucao =
            verificarDevolucaoEntradaBoleto(query.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        LimpaClausulaIn(kNotasBoleto);
        for (query.First(); !query.Eof(); query.Next()) {
            if (!query.FieldByName(QStringLiteral("SITUACAO")).AsString().startsWith(u'A'))
                continue;
            // A note of origin "DE" enters only when the check above allowed it; notes of other
            // origins always do.
            if (campoDaNota(query, "ORIGEM") != u"DE" || devolucao)
                InsereClausulaIn(kNotasBoleto, query.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        }
        TQuery financeiros(QStringLiteral("Data_Base"));
        abrirDocumentosFinanceiros(financeiros);
        int comBoleto = 0;
        double empresa = 0;
        for (; !financeiros.Eof(); financeiros.Next()) {
            // Outgoing notes charged as trade bills are left out of key 9 and of the count, so a
            // run with nothing else builds no form.
            if (financeiros.FieldByName(QStringLiteral("DUPLICATA")).AsString() == u"S")
                continue;
            InsereClausulaIn(kNotasSaidaBoleto,
                             financeiros.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
            empresa = financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
            ++comBoleto;
        }
        // The type is asked again, so a call that did not come through
        // processarBoletosAposAutorizacao also generates for "SM" only.
        if (tipoRemessa() == u"SM" && comBoleto > 0) {
            std::unique_ptr<FormularioBoletoNotas> formulario = criarFormularioBoleto();
            formulario->setEmpresa(empresa);
            formulario->setEnviaBoletoApenasSeNaoExistir(true);
            // The note the walk above ended on, as the form's caller had it.
            query.Last();
            if (campoDaNota(query, "ORIGEM") == u"DE" && devolucao) {
                formulario->setNotaDevolucao(true);
                // Replaces the 0 or 1 the caller chose. The last note alone decides this for the
                // whole batch.
                operacao = 2;
            }
            m_log.exibirLog(QString(), CorLog::Preto);
            try {
                // When the accounts do not pass, the form is not run and the caller of this method
                // gets no result that says so.
                if (verificarHomologacaoContasBoleto()) {
                    m_log.exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), CorLog::Preto);
                    if (formulario->GerenciarGeracaoBoleto(operacao, true, false))
                        m_log.exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), CorLog::Verde);
                    else
                        m_log.exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), CorLog::Vermelho);
                }
            } catch (const std::exception& e) {
                m_log.exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
            }
        }
    } catch (const std::exception& e) {
        m_log.exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
    // Done after success and failure alike, in a try of its own. The start of a run clears only
    // key 7, so the next one relies on key 9 being emptied here.
    try {
        LimpaClausulaIn(kNotasBoleto);
        LimpaClausulaIn(kNotasSaidaBoleto);
    } catch (const std::exception& e) {
        m_log.exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
    }
}

// Tells whether every account behind the notes of key 7 may issue boletos. Titles are grouped by
// charge species, account and authorisation code, so each combination is checked once however many
// titles share it.
bool TBoletosAposAutorizacao::verificarHomologacaoContasBoleto()
{
    TQuery grupos(QStringLiteral("Data_Base"));
    grupos.SQL.Add(QStringLiteral("SELECT G.ID_ESPECIE_COBRANCA, G.CONTA, G.SUPPLIER_CODIGO_AUTORIZACAO,"));
    grupos.SQL.Add(QStringLiteral("       CC.NUMERO_CONTA || '-' || CC.DIGITO_CONTA NUMERO_CONTA"));
    grupos.SQL.Add(QStringLiteral("  FROM (SELECT T.ID_ESPECIE_COBRANCA,"));
    // The first account found counts: the correspondent one, then the title's own, then the
    // bank's. A title with no correspondent account, its own account 12 and a bank account 30 is
    // checked on 12. The GROUP BY has to repeat this expression.
    grupos.SQL.Add(
        QStringLiteral("               NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, "
                       "B.SEQUENCIAL_CONTA_CORRENTE)) CONTA,"));
    grupos.SQL.Add(QStringLiteral("               T.SUPPLIER_CODIGO_AUTORIZACAO"));
    grupos.SQL.Add(
        QStringLiteral("          FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"));
    grupos.SQL.Add(QStringLiteral("               ZELVA_MAT.NOTA_SAIDA NS, ZELVA_FIN.BANCO B"));
    grupos.SQL.Add(
        QStringLiteral("         WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 7)"));
    grupos.SQL.Add(QStringLiteral("           AND R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"));
    grupos.SQL.Add(QStringLiteral("           AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"));
    // The outer join keeps titles without a bank; the one on CONTA_CORRENTE likewise keeps groups
    // without an account, so they are checked too and not passed over.
    grupos.SQL.Add(QStringLiteral("           AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO"));
    grupos.SQL.Add(QStringLiteral("         GROUP BY T.ID_ESPECIE_COBRANCA,"));
    grupos.SQL.Add(
        QStringLiteral("               NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, "
                       "B.SEQUENCIAL_CONTA_CORRENTE)),"));
    grupos.SQL.Add(QStringLiteral("               T.SUPPLIER_CODIGO_AUTORIZACAO) G, ZELVA_FIN.CONTA_CORRENTE CC"));
    grupos.SQL.Add(QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE (+) = G.CONTA"));
    grupos.Open();
    // Stays false when the notes have no titles, and then no boleto is generated.
    bool apto = false;
    for (; !grupos.Eof(); grupos.Next()) {
        // A group with a supplier authorisation code passes without a check of its account.
        if (!grupos.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().isEmpty())
            apto = true;
        else
            apto = VerificaHomologacaoBoleto(grupos.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), true,
                                             grupos.FieldByName(QStringLiteral("CONTA")).AsFloat(),
                                             grupos.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat());
        // One group that fails refuses the whole batch, so the rest need not be checked.
        if (!apto)
            break;
    }
    return apto;
}

}  // namespace zelva::edoc
