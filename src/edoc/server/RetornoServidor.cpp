/*
 * Splits one answer line into the shared record and normalises the server's wording into a
 * situation letter. LerRetornoManager reads the fields strictly in sequence through Campos, then
 * derives the letter from the situation, the reason and the EPEC flag, and finally asks the given
 * callback for the letter's name. That callback can be the caching one built here, which queries a
 * letter only the first time. Answers reporting a server exception are handled apart, by
 * validaException, which shares no state with the line reader.
 */
#include "edoc/server/RetornoServidor.h"

#include <map>
#include <memory>

#include "edoc/server/NotaFiscalEdoc.h"
#include "platform/core/Errors.h"

namespace zelva::edoc {
namespace {

// The fields of a line, each read once from where the last one ended.
class Campos {
public:
    Campos(const QString& linha, const QString& delimitador) : m_linha(linha), m_delimitador(delimitador) {}

    // The text before the next delimiter, or the rest of the line when no
    // delimiter follows; empty once the line has ended.
    QString proximo()
    {
        if (m_inicio < 0)
            return {};
        // An empty delimiter would match at every position without advancing, so it counts as not
        // found and the whole line becomes the first field.
        const qsizetype fim = m_delimitador.isEmpty()       ? -1
                              : m_delimitador.size() == 1 ? m_linha.indexOf(m_delimitador.front(), m_inicio)
                                                          : m_linha.indexOf(m_delimitador, m_inicio);
        if (fim < 0) {
            const QString resto = m_linha.mid(m_inicio);
            // -1 marks the line as ended, and later reads give empty fields instead of starting
            // over.
            m_inicio = -1;
            return resto;
        }
        const QString campo = m_linha.mid(m_inicio, fim - m_inicio);
        m_inicio = fim + m_delimitador.size();
        return campo;
    }
    // What is left after the last delimiter read.
    QString resto() const { return m_inicio < 0 ? QString() : m_linha.mid(m_inicio); }

private:
    // References, not copies: the line and the delimiter must outlive this reader.
    const QString& m_linha;
    const QString& m_delimitador;
    qsizetype m_inicio = 0;
};

// The server's word becomes a letter, judged together with the reason: REJEITADA alone gives "D",
// but with "AUTORIZADO" in the reason, or under EPEC, it gives "P". A word no branch matches is
// returned unchanged.
QString letraDaSituacao(const QString& situacao, const QString& motivo, bool epec, PaginaEdoc pagina)
{
    const auto e = [&](const char16_t* palavra) { return situacao.compare(palavra, Qt::CaseInsensitive) == 0; };
    const QString m = motivo.toUpper();
    const auto diz = [&](const char16_t* trecho) { return m.contains(trecho); };
    const bool autorizado = diz(u"AUTORIZADO");
    QString letra = situacao;
    if (e(u"ENCERRADA"))
        letra = QStringLiteral("E");
    else if (e(u"AUTORIZADA"))
        letra = QStringLiteral("A");
    else if (e(u"CANCELADA"))
        letra = QStringLiteral("C");
    else if (e(u"DENEGADA"))
        letra = QStringLiteral("G");
    else if ((e(u"REJEITADA") || e(u"INUTILIZADA")) && !autorizado && !epec)
        letra = QStringLiteral("D");
    else if ((e(u"REJEITADA") || e(u"RECEBIDA")) && (autorizado || epec))
        letra = QStringLiteral("P");
    // Tested after the chain on purpose, since these reasons override whatever letter it chose:
    // REJEITADA with a reason containing "DUPLICIDADE" is first "D" and ends as "P".
    if (diz(u"INDEVIDO") || diz(u"EXISTE CT-E JA AUTORIZADO") || diz(u"LOTE EM PROCESSAMENTO") || diz(u"DUPLICIDADE")
        || (pagina == PaginaEdoc::MDFe && diz(u"POSTERIOR A DATA/HORA")))
        letra = QStringLiteral("P");
    return letra;
}

}  // namespace

TRetornoManager LerRetornoManager(const QString& linha, const QString& delimitador, double id, PaginaEdoc pagina,
                                  const DescricaoSituacao& descricao)
{
    TRetornoManager r;
    try {
        r.id_documento = id;
        Campos campos(linha, delimitador);
        r.protocolo = campos.proximo();
        r.chaveAcesso = campos.proximo();
        r.digitoChaveAcesso = r.chaveAcesso.right(1);
        // Fixed positions in the access key, counted from zero: character 34 is the emission type,
        // characters 20 and 21 the model. A key too short for them gives empty strings.
        r.formaEmissao = r.chaveAcesso.mid(34, 1);
        r.modeloDocumento = r.chaveAcesso.mid(20, 2);
        r.EPEC = r.modeloDocumento == u"55" && (linha.contains(u" EPEC ") || r.formaEmissao == u"4");
        // Each call consumes one field, so these reads must keep the order in which the server
        // sends them; moving one shifts all that follow.
        r.codigoRetorno = campos.proximo();
        r.descricaoRetorno = campos.proximo();
        r.situacao = campos.proximo();
        r.eMailEnviado = campos.proximo();
        r.destinatariosEmail = campos.proximo();
        r.dataCancelamento = campos.proximo();
        r.dataAutorizacao = campos.proximo();
        r.numero_documento = campos.proximo();
        r.serie_documento = campos.proximo();
        r.protocoloCancelamento = campos.proximo();
        if (pagina == PaginaEdoc::MDFe) {
            r.dataEncerramento = campos.proximo();
            r.protocoloEncerramento = campos.proximo();
        } else if (const QString xml = campos.resto(); !xml.trimmed().isEmpty()) {
            // The remainder is taken whole, so a delimiter inside the XML does not cut it. Text
            // after the closing tag is dropped; without that tag everything is kept.
            const QString fim = pagina == PaginaEdoc::CTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
            const QString processado = xml.mid(9);
            const qsizetype ate = processado.indexOf(fim);
            r.xmlDestinatario = ate < 0 ? processado : processado.left(ate + fim.size());
        }
        // Needs the reason and the EPEC flag already read, and must come before the description,
        // which is looked up by letter.
        r.situacao = letraDaSituacao(r.situacao, r.descricaoRetorno, r.EPEC, pagina);
        if (!r.situacao.isEmpty())
            r.descricaoSituacao = pagina == PaginaEdoc::NFSe ? r.situacao : descricao(r.situacao).left(100);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
                        + QString::fromUtf8(e.what()));
    }
    return r;
}

DescricaoSituacao DescricaoSituacaoEmCache()
{
    // Shared ownership lets every copy of the returned function use the same map, which lives as
    // long as the last copy. Nothing locks it, so copies must not be called from several threads
    // at once.
    auto nomes = std::make_shared<std::map<QString, QString>>();
    return [nomes](const QString& letra) {
        const auto achado = nomes->find(letra);
        if (achado != nomes->end())
            return achado->second;
        return nomes->emplace(letra, descricaoSituacaoNFe(letra)).first->second;
    };
}

bool validaExceptionSemRetornarExcecao(const QString& retorno) { return retorno.toUpper().contains(u"EXCEPTION"); }

void validaException(const QString& retorno, const QString& delimitador)
{
    if (!validaExceptionSemRetornarExcecao(retorno))
        return;
    // The first field is dropped, the second is the name, and the rest stays uncut: with "|",
    // "EXCEPTION|Nome|a|b" raises "Nome a|b".
    QString resto = retorno;
    const qsizetype primeiro = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    resto = primeiro < 0 ? QString() : resto.mid(primeiro + delimitador.size());
    const qsizetype segundo = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    const QString nome = segundo < 0 ? resto : resto.left(segundo);
    resto = segundo < 0 ? QString() : resto.mid(segundo + delimitador.size());
    throw Exception(nome + u' ' + resto);
}

}  // namespace zelva::edoc
