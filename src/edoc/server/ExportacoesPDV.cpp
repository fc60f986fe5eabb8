// The library's entry point of a point of sale's operations on a coupon
// after its send, run without a screen.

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
    for (const QString& linha : opcoes.split(u'\n'))
        if (linha.section(u'=', 0, 0).trimmed() == nome)
            return linha.section(u'=', 1);
    return QString();
}

void gravarFitaPDV(const QString& arquivo, const zelva::edoc::TFitaNFCe& fita)
{
    if (arquivo.isEmpty())
        return;
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write((fita.linhas.join(u'\n') + u'\n').toUtf8()) < 0 || !f.commit())
        throw zelva::Exception(QStringLiteral("A fita não pôde ser gravada em %1.").arg(arquivo));
}

}  // namespace

// A point of sale's operation on a coupon after its send: `operacao`
// ("consultar", "resolver", "reenviar", "cancelar", "descartar",
// "imprimir" or "email"), `cupom` and `opcoes` UTF-8 texts, the options a
// "nome=valor" line each (justificativa, usuario, emails), `fita` the path
// of the file that receives the tape (empty for none), `resultado` the
// address of an int set to 1 when the coupon ended as the operation meant
// (authorised after a query, a resolve or a resend; cancelled after a
// cancellation; the request made for the others). The point of sale's own
// server account is used; the coupon is re-sent in its point of sale's
// emission form.
ZELVA_EXPORT_FUNCTION void ex_edoc_pdv_operacao(std::intptr_t operacao, std::intptr_t cupom, std::intptr_t fita,
                                                std::intptr_t opcoes, std::intptr_t resultado)
{
    using namespace zelva::edoc;
    const QString op = QString::fromUtf8(reinterpret_cast<const char*>(operacao)).trimmed().toLower();
    const QString extras = QString::fromUtf8(reinterpret_cast<const char*>(opcoes));
    bool ok = false;
    const int idCupom = QString::fromUtf8(reinterpret_cast<const char*>(cupom)).trimmed().toInt(&ok);
    if (!ok || idCupom <= 0)
        throw zelva::Exception(
            QStringLiteral("Cupom inválido: \"%1\"").arg(QString::fromUtf8(reinterpret_cast<const char*>(cupom))));
    zelva::TQuery q(BaseCupom());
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
    const auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); };
    const double empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    const double pdv = q.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat();
    const QString chave = campo("CHAVE_ACESSO");
    TFormaEmissao forma;
    forma.codigo = short(q.FieldByName(QStringLiteral("TIPO_EMISSAO")).AsInteger());
    forma.descricao = forma.codigo == 1 ? QStringLiteral("Normal") : campo("CONTINGENCIA_FORMA");
    forma.MotivoContingencia = forma.codigo == 1 ? QString() : campo("MOTIVO");
    const QString usuario = opcaoPDV(extras, QStringLiteral("usuario")).trimmed().isEmpty()
                                ? campo("CRIACAO_USER")
                                : opcaoPDV(extras, QStringLiteral("usuario")).trimmed();
    const QString emails = opcaoPDV(extras, QStringLiteral("emails")).trimmed().isEmpty()
                               ? campo("EMAIL")
                               : opcaoPDV(extras, QStringLiteral("emails")).trimmed();
    q.Close();

    TConexaoManager conexao;
    TEnvioNFe envioNFe(conexao, LogSemTela());
    TEnvioNFCe envio(conexao, LogSemTela(), envioNFe);
    TModosPDV modos(conexao, LogSemTela());
    TOperacoesNFCe operacoes(conexao, envio, modos);
    operacoes.setarParametrosEDocNFCe(empresa, tcDBE, pdv, oePDV);

    TFitaNFCe tape;
    const QString arquivo = QString::fromUtf8(reinterpret_cast<const char*>(fita));
    const auto situacao = [&] {
        zelva::TQuery s(BaseCupom());
        s.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
        s.ParamByName(QStringLiteral("ID_CUPOM")).SetAsInteger(idCupom);
        s.Open();
        return s.Fields(0).AsString().trimmed();
    };
    bool feito = false;
    try {
        if (op == u"consultar") {
            const TRetornoManager r = operacoes.ConsultarNFCe(idCupom, chave, &tape, teNFCE);
            feito = r.situacao.trimmed().toUpper() == u"A";
        } else if (op == u"resolver") {
            (void)operacoes.ResolverNFCe(idCupom, chave, &tape, teNFCE);
            feito = situacao() == u"A";
        } else if (op == u"reenviar") {
            feito = operacoes.ReenviarNFCe(idCupom, &tape, forma, usuario, teNFCE, 0);
        } else if (op == u"cancelar") {
            const QString justificativa = opcaoPDV(extras, QStringLiteral("justificativa")).trimmed();
            if (justificativa.isEmpty())
                throw zelva::Exception(QStringLiteral("Informe a justificativa do cancelamento."));
            operacoes.CancelarNFCe(idCupom, chave, justificativa, &tape, usuario, teNFCE);
            feito = situacao() == u"C";
        } else if (op == u"descartar") {
            operacoes.DescartarNFCe(idCupom, chave, &tape, teNFCE);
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
            throw zelva::Exception(QStringLiteral("A operação \"%1\" do ponto de venda não existe.").arg(op));
        }
    } catch (...) {
        gravarFitaPDV(arquivo, tape);
        throw;
    }
    gravarFitaPDV(arquivo, tape);
    *reinterpret_cast<int*>(resultado) = feito ? 1 : 0;
}
