/*
 * Talks to the document server over HTTP: sends NF-e batches, asks for their results and turns the
 * answers into TRetornoManager records. An account must be set first, as it supplies the server
 * address, the cookie and the delimiter used to read answers. Every request goes through troca,
 * which completes the address, sends it and remembers the server for later addresses that begin
 * with a slash. TratarRetornoManager sits on top, merging a parsed or freshly queried answer with
 * the rules of contingency modes.
 */
#include "edoc/server/ConexaoManager.h"

#include <QRegularExpression>
#include <QUrl>

#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kConsultaLoteNFe =
    QStringLiteral("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
                   "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=");
const QString kConsultaChaveNFe =
    QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                   "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=");

// The server reads the form as UTF-8 percent-encoded text: the header says
// that charset (the old client sent "UFT-8" as a content encoding, which
// names nothing) and no content encoding, the body being plain.
const QByteArray kTipoFormulario = "application/x-www-form-urlencoded; charset=UTF-8";
// Added to each request by troca, besides the cookie held in the client's default headers.
const net::HttpHeaders kCabecalhos{{"Accept", "*/*"}, {"Content-Language", "pt-br"}};

// Keeps the scheme, host and port and drops the rest. An address without a host gives an empty
// text, which enderecoCompleto treats as no server known.
QString autoridade(const QString& url)
{
    const QUrl u(url);
    return u.isValid() && !u.host().isEmpty() ? u.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString()
                                              : QString();
}

}  // namespace

TConexaoManager::TConexaoManager(QString titulo)
    : m_titulo(std::move(titulo)), m_http(net::ClientSettings::fromSettings(QStringLiteral("edoc"))),
      m_descricao(DescricaoSituacaoEmCache())
{
}

// Errors end here in a message box, and the account is forgotten, so callers get no exception and
// later requests fail for want of a server.
void TConexaoManager::ConfigurarConexaoManager(const QVariant& cnpj, double empresa)
{
    try {
        const auto lidos = LerParametrosEdocEmpresa(empresa);
        // A company without parameters becomes an empty set, which definirConta then refuses with
        // its message about the host.
        const TParametrosEdocEmpresa p = lidos.value_or(TParametrosEdocEmpresa{});
        const QString cnpjConta = cnpj.isNull() || !cnpj.isValid() ? p.cnpj : cnpj.toString();
        definirConta(cnpjConta, p.host, p.porta, p.grupo, p.usuario, p.senha, p.delimitador);
    } catch (const std::exception& e) {
        esquecerConta();
        MessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r")
                       + QString::fromUtf8(e.what()),
                   m_titulo, MB_ICONERROR);
    }
}

void TConexaoManager::definirConta(const QString& cnpj, const QString& host, const QString& porta, const QString& grupo,
                                   const QString& usuario, const QString& senha, const QString& delimitador)
{
    // The order decides the message: only the first empty value is reported. Pointers avoid
    // copying the texts, the password among them. All are checked before any member changes.
    const std::pair<const QString*, const char*> obrigatorios[] = {
        {&host, "Atenção! Host não configurado!"},   {&porta, "Atenção! Porta não configurada!"},
        {&grupo, "Atenção! Grupo não configurado!"}, {&usuario, "Atenção! Usuario não configurado!"},
        {&senha, "Atenção! Senha não configurada!"}, {&delimitador, "Atenção! Delimitador não configurado!"},
    };
    for (const auto& [valor, mensagem] : obrigatorios)
        if (valor->isEmpty())
            throw Exception(QString::fromUtf8(mensagem));
    m_serverUrl = EnderecoServidorEdoc(host, porta, EsquemaServidorEdoc());
    // Assigned, not appended, so the cookie of an earlier account does not stay behind.
    m_http.defaultHeaders = {{"Cookie", CookieManagerEdoc(cnpj, grupo, usuario, senha).toUtf8()}};
    // Configuring again with the same password must not add it twice.
    if (!m_http.secrets.contains(senha))
        m_http.secrets << senha;
    m_delimitador = delimitador;
}

// Both addresses have to go. With m_serverUrl empty, the request addresses begin with a slash, and
// the empty m_hostAnterior then makes enderecoCompleto throw instead of using the old server.
void TConexaoManager::esquecerConta()
{
    m_serverUrl.clear();
    m_hostAnterior.clear();
    m_http.defaultHeaders.clear();
}

// Full addresses pass unchanged; one that begins with a slash goes to the server of the last
// exchange.
QString TConexaoManager::enderecoCompleto(const QString& endereco) const
{
    if (!endereco.startsWith(u'/'))
        return endereco;
    if (m_hostAnterior.isEmpty())
        throw Exception(QStringLiteral("O servidor de documentos não está configurado: \"%1\" não tem para onde ir.").arg(endereco));
    return m_hostAnterior + endereco;
}

QString TConexaoManager::troca(net::HttpRequest pedido)
{
    pedido.url = enderecoCompleto(pedido.url);
    pedido.headers += kCabecalhos;
    const net::HttpResponse resposta = m_http.send(pedido);
    // Set before the status is checked, so an error answer also counts as an exchange; a send that
    // throws leaves the earlier server in place.
    m_hostAnterior = autoridade(pedido.url);
    const QString texto = QString::fromUtf8(resposta.body);
    // The message carries only the path, without the query, and at most 500 characters of the
    // answer.
    if (!resposta.ok())
        throw Exception(QStringLiteral("O servidor de documentos respondeu %1 a %2 %3: %4")
                            .arg(resposta.status)
                            .arg(QString::fromLatin1(pedido.method), QUrl(pedido.url).path(), texto.left(500)));
    return texto;
}

QString TConexaoManager::get(const QString& endereco)
{
    net::HttpRequest pedido;
    pedido.url = endereco;
    return troca(pedido);
}

// Names and values are joined as they come. The caller must percent-encode them, or an "&" or "="
// inside a value would break the form apart.
QString TConexaoManager::postForm(const QString& endereco, const QList<std::pair<QString, QString>>& campos)
{
    QStringList pares;
    for (const auto& [nome, valor] : campos)
        pares << nome + u'=' + valor;
    net::HttpRequest pedido;
    pedido.method = "POST";
    pedido.url = endereco;
    pedido.headers = {{"Content-Type", kTipoFormulario}};
    pedido.body = pares.join(u'&').toUtf8();
    return troca(pedido);
}

TRetornoManager TConexaoManager::LerRetornoManager(const QString& linha, double id) const
{
    return edoc::LerRetornoManager(linha, m_delimitador, id, pagina, m_descricao);
}

void TConexaoManager::TratarRetornoManager(double id, const QString& chave, const QString& linha, const QString& modo,
                                           bool consultar, TRetornoManager& retorno)
{
    // Cleared before the try block, so after a failure the caller's record holds only the document
    // id and nothing of an earlier answer.
    retorno = TRetornoManager{};
    retorno.id_documento = id;
    try {
        // Upper case because the words searched below are in capitals. Contingency is judged from
        // the line received, even when the key is then queried.
        const QString texto = linha.toUpper();
        bool contingencia = false;
        if (modo == u"FS-DA")
            contingencia = texto.contains(u"REGISTRADA") && texto.contains(u"999");
        else if (modo == u"CONTINGENCIA")
            contingencia = texto.contains(u"REGISTRADA");
        else if (modo == u"DPEC")
            contingencia = texto.contains(u"DPEC") && texto.contains(u"124") && texto.contains(u"RECEBIDO");
        else if (modo == u"EPEC")
            contingencia = texto.contains(u"EPEC") && texto.contains(u"124")
                           && (texto.contains(u"RECEBIDO") || texto.contains(u"ENVIAD"));

        TRetornoManager lido;
        if (consultar) {
            if (pagina != PaginaEdoc::NFe)
                throw Exception(QStringLiteral("A consulta por chave do CT-e e do MDF-e vem com as suas páginas do gerenciador."));
            lido = consultarNFePorChave(chave, id);
        } else {
            lido = LerRetornoManager(linha, id);
        }
        // Copied field by field so that the id set above stays.
        retorno.protocolo = lido.protocolo;
        retorno.chaveAcesso = lido.chaveAcesso;
        retorno.digitoChaveAcesso = lido.digitoChaveAcesso;
        retorno.codigoRetorno = lido.codigoRetorno;
        retorno.descricaoRetorno = lido.descricaoRetorno;
        retorno.situacao = lido.situacao;
        retorno.descricaoSituacao = lido.descricaoSituacao;
        retorno.eMailEnviado = lido.eMailEnviado;
        retorno.destinatariosEmail = lido.destinatariosEmail;
        retorno.descricaoFormaEmissao = lido.descricaoFormaEmissao;
        retorno.dataCancelamento = lido.dataCancelamento;
        retorno.dataAutorizacao = lido.dataAutorizacao;
        retorno.serie_documento = lido.serie_documento;
        retorno.numero_documento = lido.numero_documento;
        retorno.xmlDestinatario = lido.xmlDestinatario;
        retorno.EPEC = lido.EPEC;
        // Added to the server's description, not put in its place, so the user still sees the
        // original reason.
        if (retorno.EPEC && retorno.codigoRetorno == u"468")
            retorno.descricaoRetorno += QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e "
                                                       "Realize a Trasmissão da NFe Novamente.");
        // Must follow the copying, which would overwrite these values. In mode "EPEC", a line with
        // "EPEC", "124" and "ENVIADO" ends with code "124" and situation "P", whatever code was
        // read; mode "FS-DA" ends with "999".
        if (contingencia) {
            const bool registrada = modo == u"FS-DA" || modo == u"CONTINGENCIA";
            retorno.codigoRetorno = registrada ? QStringLiteral("999") : QStringLiteral("124");
            retorno.situacao = QStringLiteral("P");
            retorno.descricaoSituacao = QStringLiteral("Processamento");
            retorno.descricaoRetorno = modo == u"CONTINGENCIA" ? QStringLiteral("MDFe emitido em Contingência")
                                                               : QStringLiteral("NFe emitida em Contingência ") + modo;
            retorno.descricaoFormaEmissao = modo;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r")
                        + QString::fromUtf8(e.what()));
    }
}

QString TConexaoManager::enviarLoteNFe(const QString& texto)
{
    // The batch text is encoded here because postForm does not do it.
    const QString resposta = postForm(m_serverUrl + QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                      {{QStringLiteral("arquivo"), CodificaURL(texto)}});
    validaException(resposta);
    return resposta;
}

QStringList TConexaoManager::consultarLoteNFe(qint64 lote)
{
    const QString resposta = get(m_serverUrl + kConsultaLoteNFe + QString::number(lote));
    validaException(resposta);
    // Accepts both line endings and drops empty lines, so a line break at the end adds no empty
    // entry.
    return resposta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

TRetornoManager TConexaoManager::consultarNFePorChave(const QString& chave, double id)
{
    const QString resposta = get(m_serverUrl + kConsultaChaveNFe + chave);
    validaException(resposta);
    // Only the first line is read, without its carriage return: "a\r\nb" gives "a".
    return LerRetornoManager(resposta.section(u'\n', 0, 0).remove(u'\r'), id);
}

// Tells the server whether to print the taxable unit, judged from the notes listed under key 1,
// which must be filled beforehand. The address is relative, so an earlier exchange must have set
// the server or the request throws.
void TConexaoManager::configurarImpressaoUnidadeTributada()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ COUNT(*) FROM ZELVA_NFE.ITEM_NOTA I"));
    q.SQL.Add(QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELVA.CLAUSULA_IN WHERE CHAVE = 1)"));
    // NVL makes an item without a taxable unit compare equal to its own unit, so it does not count
    // as different.
    q.SQL.Add(QStringLiteral("   AND I.UNIDADE_MEDIDA <> NVL(I.UNIDADE_TRIBUTAVEL, I.UNIDADE_MEDIDA)"));
    q.Open();
    // COUNT returns a row even with no items, so the field can be read without testing for an
    // empty result.
    const bool imprime = q.Fields(0).AsInteger() > 0 || PegaNomeParametro() == u"HULDANE";
    q.Close();
    validaException(get(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=")
                        + (imprime ? QStringLiteral("1") : QStringLiteral("0"))));
}

}  // namespace zelva::edoc
