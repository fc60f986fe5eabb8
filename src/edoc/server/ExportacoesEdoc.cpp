// The library's entry points of the fiscal documents that run without a
// screen.

#include <cstdint>

#include <QSaveFile>

#include "edoc/server/EnvioNFCe.h"
#include "edoc/server/EnvioNFSe.h"
#include "edoc/server/EnvioNFe.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2CTe.h"
#include "edoc/server/Tx2MDFe.h"
#include "edoc/server/Tx2NFCe.h"
#include "edoc/server/Tx2NFe.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "host/interface/Exports.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace {

// The environment label the manager screen shows for the company.
QString rotuloAmbiente(double idNota)
{
    zelva::TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA"));
    q.ParamByName(QStringLiteral("ID_NOTA")).SetAsFloat(idNota);
    q.Open();
    if (q.IsEmpty())
        throw zelva::Exception(QStringLiteral("A nota %1 não existe.").arg(qint64(idNota)));
    const auto parametros = zelva::LerParametrosEdocEmpresa(q.Fields(0).AsFloat());
    return parametros && parametros->identificacaoAmbiente == 1 ? QStringLiteral("Produção")
                                                                : QStringLiteral("Homologação");
}

// The CT-e's TX2 into the file and onto the CT-e, as the note's.
int tx2CTe(const QString& texto, const QString& caminho)
{
    bool ok = false;
    const int idCte = texto.trimmed().toInt(&ok);
    if (!ok || idCte <= 0)
        throw zelva::Exception(QStringLiteral("CTe inválido: \"%1\"").arg(texto));
    zelva::TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT 1 FROM ZELVA_FIS.CTE WHERE ID_CTE = :ID_CTE"));
    q.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(idCte);
    q.Open();
    if (q.IsEmpty())
        throw zelva::Exception(QStringLiteral("O CTe %1 não existe.").arg(idCte));
    zelva::edoc::TCTe cte;
    cte.id_cte = idCte;
    zelva::edoc::TTx2CTe montador;
    montador.MontarTX2CTe(cte);
    zelva::edoc::GravarArquivoTX2(caminho, cte.CTe);
    if (!montador.falhaAoGuardarTX2().isEmpty())
        throw zelva::Exception(
            QStringLiteral("O TX2 do CTe %1 foi gravado em %2 (%3 linha(s)), mas não foi guardado no CTe: %4")
                .arg(idCte)
                .arg(caminho)
                .arg(cte.CTe.size())
                .arg(montador.falhaAoGuardarTX2()));
    return int(cte.CTe.size());
}

// The manifest's TX2 into the file and onto the manifest. No lot is sent,
// so none is taken from the lots' sequence: the text names lot 0.
int tx2MDFe(const QString& texto, const QString& caminho)
{
    bool ok = false;
    const int idMdfe = texto.trimmed().toInt(&ok);
    if (!ok || idMdfe <= 0)
        throw zelva::Exception(QStringLiteral("MDFe inválido: \"%1\"").arg(texto));
    zelva::TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT 1 FROM ZELVA_FIS.MDFE WHERE ID_MDFE = :ID_MDFE"));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsInteger(idMdfe);
    q.Open();
    if (q.IsEmpty())
        throw zelva::Exception(QStringLiteral("O MDFe %1 não existe.").arg(idMdfe));
    zelva::edoc::TMDFe mdfe;
    mdfe.id_mdfe = idMdfe;
    zelva::edoc::TTx2MDFe().MontarTX2MDFe(mdfe, 0);
    zelva::edoc::GravarArquivoTX2(caminho, mdfe.MDFe);
    return int(mdfe.MDFe.size());
}

}  // namespace

// The TX2 of a document as the server would receive it, into a file
// (Windows-1252, CR LF) and onto the note; a note that could not keep it
// (a user who may not change it) fails the call once the file is written. `tipo` and `arquivo` are UTF-8
// texts ("nfe", "nfse", "nfce", "cte" or "mdfe"; the file's path), `id` the document's key as text,
// `linhas` the address of an int that receives the number of lines.
ZELVA_EXPORT_FUNCTION void ex_edoc_tx2(std::intptr_t tipo, std::intptr_t id, std::intptr_t arquivo,
                                       std::intptr_t linhas)
{
    const QString documento = QString::fromUtf8(reinterpret_cast<const char*>(tipo)).trimmed().toLower();
    if (documento == u"cte") {
        *reinterpret_cast<int*>(linhas) = tx2CTe(QString::fromUtf8(reinterpret_cast<const char*>(id)),
                                                 QString::fromUtf8(reinterpret_cast<const char*>(arquivo)));
        return;
    }
    if (documento == u"mdfe") {
        *reinterpret_cast<int*>(linhas) = tx2MDFe(QString::fromUtf8(reinterpret_cast<const char*>(id)),
                                                  QString::fromUtf8(reinterpret_cast<const char*>(arquivo)));
        return;
    }
    if (documento != u"nfe" && documento != u"nfse" && documento != u"nfce")
        throw zelva::Exception(
            QStringLiteral(
                "O TX2 de \"%1\" ainda não está disponível nesta versão: só os de nfe, nfse, nfce, cte e mdfe.")
                .arg(documento));
    bool ok = false;
    const int idNota = QString::fromUtf8(reinterpret_cast<const char*>(id)).trimmed().toInt(&ok);
    if (!ok || idNota <= 0)
        throw zelva::Exception(
            QStringLiteral("Nota inválida: \"%1\"").arg(QString::fromUtf8(reinterpret_cast<const char*>(id))));
    const QString caminhoArquivo = QString::fromUtf8(reinterpret_cast<const char*>(arquivo));
    if (documento == u"nfce") {
        // The coupon as the point of sale sends it, in its company's
        // environment.
        zelva::TQuery doCupom(zelva::edoc::BaseCupom());
        doCupom.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
        doCupom.ParamByName(QStringLiteral("ID_CUPOM")).SetAsInteger(idNota);
        doCupom.Open();
        const QVariant empresa = doCupom.IsEmpty() ? QVariant() : doCupom.Fields(0).Value();
        if (empresa.isNull())
            throw zelva::Exception(QStringLiteral("O cupom %1 não existe.").arg(idNota));
        const auto parametros = zelva::LerParametrosEdocEmpresa(empresa.toDouble());
        zelva::edoc::ContextoTx2NFCe contexto;
        contexto.ambiente = parametros && parametros->identificacaoAmbiente == 1 ? QStringLiteral("Produção")
                                                                                 : QStringLiteral("Homologação");
        zelva::edoc::TNFCe cupom;
        cupom.id_NFCe = idNota;
        zelva::edoc::TTx2NFCe(contexto).MontarTX2NFCe(cupom);
        zelva::edoc::GravarArquivoTX2(caminhoArquivo, cupom.NFCe);
        *reinterpret_cast<int*>(linhas) = int(cupom.NFCe.size());
        return;
    }
    if (documento == u"nfse") {
        // The RPS alone, without the server and a user's printer; a note
        // that could not keep its text fails the call once the file is
        // written.
        (void)rotuloAmbiente(idNota);  // the note must exist
        struct LogRps : zelva::edoc::TLogManager {
            void exibirLog(const QString& texto, zelva::edoc::CorLog cor) override
            {
                if (cor == zelva::edoc::CorLog::Vermelho)
                    falha = texto;
            }
            QString falha;
        } log;
        zelva::edoc::TConexaoManager conexao;
        zelva::edoc::TEnvioNFe envioNFe(conexao, log);
        zelva::edoc::TEnvioNFSe envio(conexao, log, envioNFe);
        zelva::edoc::TNFe rps;
        rps.id_nota = idNota;
        envio.gerarNFSe(rps);
        zelva::edoc::GravarArquivoTX2(caminhoArquivo, rps.NFe);
        *reinterpret_cast<int*>(linhas) = int(rps.NFe.size());
        if (!log.falha.isEmpty())
            throw zelva::Exception(log.falha);
        return;
    }
    zelva::edoc::TNFe nfe;
    nfe.id_nota = idNota;
    zelva::edoc::ContextoTx2NFe contexto;
    contexto.ambiente = rotuloAmbiente(idNota);
    zelva::edoc::TTx2NFe montador(contexto);
    montador.MontarTX2NFe(nfe);
    const QString& caminho = caminhoArquivo;
    zelva::edoc::GravarArquivoTX2(caminho, nfe.NFe);
    *reinterpret_cast<int*>(linhas) = int(nfe.NFe.size());
    // The file is whole; the note's copy is what the job promised too.
    if (!montador.falhaAoGuardarTX2().isEmpty())
        throw zelva::Exception(
            QStringLiteral("O TX2 da nota %1 foi gravado em %2 (%3 linha(s)), mas não foi guardado na "
                           "nota: %4")
                .arg(idNota)
                .arg(caminho)
                .arg(nfe.NFe.size())
                .arg(montador.falhaAoGuardarTX2()));
}

// The point of sale's operations on a coupon, as a point of sale calls the
// manager: `operacao` ("enviar") and `cupom` UTF-8 texts, `fita` the path of
// the file that receives the tape (UTF-8, a line each; empty for none),
// `emitido` the address of an int set to 1 when the coupon was issued. The
// coupon is sent in its point of sale's emission form.
ZELVA_EXPORT_FUNCTION void ex_edoc_pdv(std::intptr_t operacao, std::intptr_t cupom, std::intptr_t fita,
                                       std::intptr_t emitido)
{
    const QString op = QString::fromUtf8(reinterpret_cast<const char*>(operacao)).trimmed().toLower();
    if (op != u"enviar")
        throw zelva::Exception(
            QStringLiteral("A operação \"%1\" do ponto de venda ainda não está disponível nesta versão: só enviar.")
                .arg(op));
    bool ok = false;
    const int idCupom = QString::fromUtf8(reinterpret_cast<const char*>(cupom)).trimmed().toInt(&ok);
    if (!ok || idCupom <= 0)
        throw zelva::Exception(
            QStringLiteral("Cupom inválido: \"%1\"").arg(QString::fromUtf8(reinterpret_cast<const char*>(cupom))));
    zelva::TQuery q(zelva::edoc::BaseCupom());
    q.SQL.Add(
        QStringLiteral("SELECT C.CODIGO_EMPRESA, NVL(V.TIPO_EMISSAO, 1) TIPO_EMISSAO, P.CONTINGENCIA_FORMA,"
                       "       NVL(P.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo"
                       " sistema') MOTIVO"
                       "  FROM ZELVA_PDV.CUPOM C, ZELVA_PDV.PDV V, ZELVA_PDV.PARAMETROS P"
                       " WHERE C.ID_CUPOM = :ID_CUPOM AND V.SEQUENCIAL_PDV(+) = C.SEQUENCIAL_PDV"
                       "   AND P.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsInteger(idCupom);
    q.Open();
    if (q.IsEmpty())
        throw zelva::Exception(QStringLiteral("O cupom %1 não existe.").arg(idCupom));
    const double empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    zelva::edoc::TFormaEmissao forma;
    forma.codigo = short(q.FieldByName(QStringLiteral("TIPO_EMISSAO")).AsInteger());
    forma.descricao = forma.codigo == 1 ? QStringLiteral("Normal")
                                        : q.FieldByName(QStringLiteral("CONTINGENCIA_FORMA")).AsString().trimmed();
    forma.MotivoContingencia = forma.codigo == 1 ? QString() : q.FieldByName(QStringLiteral("MOTIVO")).AsString();
    const auto parametros = zelva::LerParametrosEdocEmpresa(empresa);

    zelva::edoc::TConexaoManager conexao;
    conexao.ConfigurarConexaoManager(QVariant(), empresa);
    zelva::edoc::TEnvioNFe envioNFe(conexao, zelva::edoc::LogSemTela());
    zelva::edoc::TEnvioNFCe envio(conexao, zelva::edoc::LogSemTela(), envioNFe);
    envio.ambiente = parametros && parametros->identificacaoAmbiente == 1 ? QStringLiteral("Produção")
                                                                          : QStringLiteral("Homologação");
    zelva::edoc::TFitaNFCe tape;
    const QString arquivo = QString::fromUtf8(reinterpret_cast<const char*>(fita));
    const auto gravarFita = [&] {
        if (arquivo.isEmpty())
            return;
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write((tape.linhas.join(u'\n') + u'\n').toUtf8()) < 0 || !f.commit())
            throw zelva::Exception(QStringLiteral("A fita não pôde ser gravada em %1.").arg(arquivo));
    };
    bool resultado = false;
    try {
        resultado = envio.EnviarNFCe(idCupom, &tape, forma, zelva::edoc::teNFCE);
    } catch (...) {
        gravarFita();
        throw;
    }
    gravarFita();
    *reinterpret_cast<int*>(emitido) = resultado ? 1 : 0;
}
