// The library's entry point of a point of sale's operations on a coupon,
// run without a screen.
#include "edoc/server/ExportacoesPDV.h"

#include <cstdint>

#include <QSaveFile>

#include "edoc/server/EnvioNFe.h"
#include "edoc/server/ModosPDV.h"
#include "edoc/server/OperacoesNFCe.h"
#include "edoc/server/Tx2NFCe.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace {

// "nome=valor" a line each.
QString opcaoPDV(const QString& opcoes, const QString& nome)
{
    // The value is the rest of the line after the first "=", so "justificativa=a=b" gives "a=b".
    // The name is trimmed before the comparison but the value is not, which is why callers trim
    // it. When a name is repeated, its first line wins.
    for (const QString& linha : opcoes.split(u'\n'))
        if (linha.section(u'=', 0, 0).trimmed() == nome)
            return linha.section(u'=', 1);
    // A missing option and one with an empty value look the same to the caller, which tests for
    // emptiness.
    return QString();
}

void gravarFitaPDV(const QString& arquivo, const zelva::edoc::TFitaNFCe& fita)
{
    if (arquivo.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves an earlier tape of that name whole.
    QSaveFile f(arquivo);
    // The three steps run in order and the first that fails raises. A tape without lines still
    // makes a file, holding one line break.
    if (!f.open(QIODevice::WriteOnly) || f.write((fita.linhas.join(u'\n') + u'\n').toUtf8()) < 0 || !f.commit())
        throw zelva::Exception(QStringLiteral("A fita não pôde ser gravada em %1.").arg(arquivo));
}

}  // namespace

namespace zelva::edoc {

// The coupon's row supplies the company, point of sale, key and emission form; the operation then
// runs on objects built for this call alone. Bad input and a missing coupon raise before the tape
// exists, so they write no file.
bool executarOperacaoPDV(const QString& operacao, const QString& cupom, const QString& arquivoFita,
                         const QString& opcoes)
{
    const QString op = operacao.trimmed().toLower();
    bool ok = false;
    // toInt refuses the whole text when a part is not a digit: "12a" leaves ok false, and "0" or
    // "-3" fail the range test.
    const int idCupom = cupom.trimmed().toInt(&ok);
    if (!ok || idCupom <= 0)
        throw zelva::Exception(QStringLiteral("Cupom inválido: \"%1\"").arg(cupom));
    zelva::TQuery q(BaseCupom());
    // The outer joins, marked (+), keep the coupon's row when it has no point of sale or its
    // company has no parameters. The emission type then falls back to 1 and the point of sale to
    // 0.
    q.SQL.Add(
        QStringLiteral("SELECT C.CODIGO_EMPRESA, NVL(C.SEQUENCIAL_PDV, 0) SEQUENCIAL_PDV, C.CHAVE_ACESSO, C.EMAIL,"
                       "       C.CRIACAO_USER, NVL(V.TIPO_EMISSAO, 1) TIPO_EMISSAO, P.CONTINGENCIA_FORMA,"
                       "       NVL(P.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo"
                       " sistema') MOTIVO"
                       "  FROM ZELVA_PDV.CUPOM C, ZELVA_PDV.PDV V, ZELVA_PDV.PARAMETROS P"
                       " WHERE C.ID_CUPOM = :ID_CUPOM AND V.SEQUENCIAL_PDV(+) = C.SEQUENCIAL_PDV"
                       "   AND P.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsInteger(idCupom);
    q.Open();
    if (q.IsEmpty())
        throw zelva::Exception(QStringLiteral("O cupom %1 não existe.").arg(idCupom));
    // Reads from q's current row, so it may only be called before q.Close().
    const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); };
    const double empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const double pdv = q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat();
    const QString chave = campo("CHAVE_ACESSO");
    TFormaEmissao forma;
    forma.codigo = short(q.FieldByName(QStringLiteral("TIPO_EMISSAO")).AsInteger());
    // Type 1 is normal emission and carries no contingency reason; another type takes its
    // description and reason from the company's parameters.
    forma.descricao = forma.codigo == 1 ? QStringLiteral("Normal") : campo("CONTINGENCIA_FORMA");
    forma.MotivoContingencia = forma.codigo == 1 ? QString() : campo("MOTIVO");
    // The option wins when it has text; otherwise the user who created the coupon is taken. The
    // e-mails below follow the same rule.
    const QString usuario = opcaoPDV(opcoes, QStringLiteral("usuario")).trimmed().isEmpty()
                                ? campo("CRIACAO_USER")
                                : opcaoPDV(opcoes, QStringLiteral("usuario")).trimmed();
    const QString emails = opcaoPDV(opcoes, QStringLiteral("emails")).trimmed().isEmpty()
                               ? campo("EMAIL")
                               : opcaoPDV(opcoes, QStringLiteral("emails")).trimmed();
    q.Close();

    // These objects are built from one another, so their declaration order matters: the connection
    // comes first and outlives the rest.
    TConexaoManager conexao;
    TEnvioNFe envioNFe(conexao, LogSemTela());
    TEnvioNFCe envio(conexao, LogSemTela(), envioNFe);
    TModosPDV modos(conexao, LogSemTela());
    TOperacoesNFCe operacoes(conexao, envio, modos);
    // Company and point of sale are set once here, ahead of whichever operation is chosen below.
    operacoes.setarParametrosEDocNFCe(empresa, tcDBE, pdv, oePDV);

    // Declared outside the try so that the catch can still write what the operation had put on the
    // tape.
    TFitaNFCe tape;
    const QString& arquivo = arquivoFita;
    // Reads the coupon's status afresh from the database. Resolving and cancelling are judged by
    // the stored status after the call, not by what the call returns.
    const auto situacao = [&] {
        zelva::TQuery s(BaseCupom());
        s.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
        s.ParamByName(QStringLiteral("ID_CUPOM")).SetAsInteger(idCupom);
        s.Open();
        return s.Fields(0).AsString().trimmed();
    };
    bool feito = false;
    try {
        if (op == u"enviar") {
            feito = operacoes.EnviarNFCe(idCupom, &tape, forma, teNFCE);
        } else if (op == u"consultar") {
            const TRetornoManager r = operacoes.ConsultarNFCe(idCupom, chave, &tape, teNFCE);
            // Only status "A" counts as success; a query that is answered with another status ends
            // normally with false.
            feito = r.situacao.trimmed().toUpper() == u"A";
        } else if (op == u"resolver") {
            (void)operacoes.ResolverNFCe(idCupom, chave, &tape, teNFCE);
            feito = situacao() == u"A";
        } else if (op == u"reenviar") {
            feito = operacoes.ReenviarNFCe(idCupom, &tape, forma, usuario, teNFCE, 0);
        } else if (op == u"cancelar") {
            const QString justificativa = opcaoPDV(opcoes, QStringLiteral("justificativa")).trimmed();
            // Raised inside the try, so the tape file is written even for a refused cancellation.
            if (justificativa.isEmpty())
                throw zelva::Exception(QStringLiteral("Informe a justificativa do cancelamento."));
            operacoes.CancelarNFCe(idCupom, chave, justificativa, &tape, usuario, teNFCE);
            feito = situacao() == u"C";
        } else if (op == u"descartar") {
            operacoes.DescartarNFCe(idCupom, chave, &tape, teNFCE);
            // Here true means only that the call raised nothing; no status is read back.
            feito = true;
        } else if (op == u"imprimir") {
            operacoes.ImprimirNFCe(chave, &tape);
            feito = true;
        } else if (op == u"email") {
            if (emails.isEmpty())
                throw zelva::Exception(QStringLiteral("O cupom %1 não tem e-mail: informe os endereços.").arg(idCupom));
            operacoes.EnviarEmailNFCe(idCupom, emails, chave, &tape, teNFCE);
            feito = true;
        } else {
            // An unknown name is found out only here, after the coupon was read and the connection
            // objects were built.
            throw zelva::Exception(QStringLiteral("A operação \"%1\" do ponto de venda não existe.").arg(op));
        }
    } catch (...) {
        // The tape is written first, then the same exception goes on to the caller.
        gravarFitaPDV(arquivo, tape);
        throw;
    }
    gravarFitaPDV(arquivo, tape);
    return feito;
}

}  // namespace zelva::edoc

// The operation of executarOperacaoPDV as the host calls it: `operacao`,
// `cupom`, `fita` and `opcoes` UTF-8 texts, `resultado` the address of an
// int set to 1 when the operation ended as it meant.
ZELVA_EXPORT_FUNCTION void ex_edoc_pdv_operacao(std::intptr_t operacao, std::intptr_t cupom, std::intptr_t fita,
                                                std::intptr_t opcoes, std::intptr_t resultado)
{
    // QString::fromUtf8 turns a null address into an empty text: for the tape that means no file,
    // for the coupon an exception. When the operation raises, the assignment is not reached and
    // the int keeps its former value.
    const auto texto = [](std::intptr_t t) { return QString::fromUtf8(reinterpret_cast<const char*>(t)); };
    *reinterpret_cast<int*>(resultado) =
        zelva::edoc::executarOperacaoPDV(texto(operacao), texto(cupom), texto(fita), texto(opcoes)) ? 1 : 0;
}
