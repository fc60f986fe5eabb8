/*
 * Builds a coupon's document, exchanges it with the SAT as delimited text and brings the outcome
 * back to the coupon's row. The constructor loads and checks the point of sale's parameters, so
 * the operations can rely on them. Sending stores the text, submits it and then queries the SAT,
 * and it is that query which fills `retorno` and updates the coupon. Cancelling fills `retorno`
 * alone and leaves the database as it is. Answers are split by one helper and read by position,
 * with missing positions read as empty text.
 */
#include "edoc/server/CfeSat.h"

#include "edoc/server/SatRede.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFCe.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

// Compared as text with the second field of an answer, so the leading zero counts.
const QString kSatAutorizado = QStringLiteral("06000");
const QString kSatCancelado = QStringLiteral("07000");

QString textoErroSat(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The line of a TX2 field replaced by the value given, the field kept in
// its place.
void trocarCampoSat(QStringList& linhas, const QString& campo, const QString& valor)
{
    // The "=" is part of the prefix, so a field whose name merely begins the same way is not
    // touched. With the value "2", "MOD_B06=1" becomes "MOD_B06=2". The first match ends the
    // search, and a document without the field stays as it was.
    for (QString& l : linhas)
        if (l.startsWith(campo + u'=')) {
            l = campo + u'=' + valor;
            return;
        }
}

}  // namespace

TSAT::TSAT(TTipoConexao tipoConexao, double idCupom)
    : m_tipoConexao(tipoConexao), m_idCupom(idCupom), m_base(BaseCupom(tipoConexao))
{
    TQuery q(m_base);
    // The outer joins keep the coupon's row even when it has no point of sale or its company has
    // no parameters. An empty result therefore means that the coupon itself is missing, while
    // missing settings come back as nulls and are caught by the checks below.
    q.SQL.Add(
        QStringLiteral("SELECT V.SAT_ENDERECO, V.SAT_PORTA, V.SERIE_NOTA, V.NFCE_IMPRESSORA, V.FORMA_IMPRESSAO,"
                       "       P.SAT_DELIMITADOR, ZELVA.SO_NUMERO(P.SAT_CNPJ_SOFTWARE_HOUSE) SAT_CNPJ_SOFTWARE_HOUSE,"
                       "       P.SAT_VERSAO, P.SAT_MODELO, P.SAT_ASSINATURA, C.ID_ENTIDADE, C.UF_DEST, C.CIDADE_DEST,"
                       "       C.BAIRRO_DEST, C.ENDERECO_DEST"
                       "  FROM ZELVA_PDV.VW_CUPOM C, ZELVA_PDV.PDV V, ZELVA_PDV.PARAMETROS P"
                       " WHERE C.ID_CUPOM = :ID_CUPOM AND V.SEQUENCIAL_PDV(+) = C.SEQUENCIAL_PDV"
                       "   AND P.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
    q.Open();
    if (q.IsEmpty())
        throw Exception(QStringLiteral("O cupom %1 não existe.").arg(qint64(idCupom)));
    const auto texto = [&q](const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString().trimmed(); };
    m_endereco = texto("SAT_ENDERECO");
    m_porta = texto("SAT_PORTA");
    // The delimiter may be a blank: it is taken as it stands.
    m_delimitador = q.FieldByName(QStringLiteral("SAT_DELIMITADOR")).AsString();
    m_serie = texto("SERIE_NOTA");
    m_impressora = texto("NFCE_IMPRESSORA");
    m_formaImpressao = texto("FORMA_IMPRESSAO");
    m_cnpjSoftwareHouse = texto("SAT_CNPJ_SOFTWARE_HOUSE");
    m_versao = texto("SAT_VERSAO");
    m_modelo = texto("SAT_MODELO");
    m_assinatura = texto("SAT_ASSINATURA");
    // Checked for every coupon, even when a device in charge will answer in place of the network
    // one.
    if (m_endereco.isEmpty() || m_porta.isEmpty())
        throw Exception(QStringLiteral(
            "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
    // Tested untrimmed, so a single blank passes. An empty delimiter must not get through: split
    // would then cut an answer into single characters and the field positions would mean nothing.
    if (m_delimitador.isEmpty())
        throw Exception(
            QStringLiteral("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
                           "zelva_pdv.parametros campo sat_delimitador."));
    if (m_cnpjSoftwareHouse.isEmpty())
        throw Exception(QStringLiteral("O CNPJ da Software House não está parametrizado."));
    if (m_versao.isEmpty())
        throw Exception(QStringLiteral("A versão do SAT utilizado não está parametrizada."));
    if (m_modelo.isEmpty())
        throw Exception(QStringLiteral("O modelo de documento utilizado para o SAT não está parametrizado."));
    if (m_assinatura.isEmpty())
        throw Exception(QStringLiteral("A assinatura do SAT não está parametrizada."));
    // A customer named on the coupon goes on the CF-e with the address of
    // the registry.
    if (!q.FieldByName(QStringLiteral("ID_ENTIDADE")).IsNull()) {
        if (texto("UF_DEST").isEmpty())
            throw Exception(QStringLiteral("O estado (UF) do cliente do cupom não está informado no cadastro."));
        if (texto("CIDADE_DEST").isEmpty())
            throw Exception(QStringLiteral("A cidade do cliente do cupom não está informada no cadastro."));
        if (texto("BAIRRO_DEST").isEmpty())
            throw Exception(QStringLiteral("O bairro do cliente do cupom não está informado no cadastro."));
        if (texto("ENDERECO_DEST").isEmpty())
            throw Exception(QStringLiteral("O endereço do cliente do cupom não está informado no cadastro."));
    }
}

TSAT::~TSAT() = default;

// The device in charge is looked up on each call, so one set later takes over even if the network
// client already exists. That client is created on first need and then kept for the life of this
// object, which owns it; the device in charge is not owned here.
device::FiscalDevice& TSAT::sat()
{
    if (device::FiscalDevice* emCarga = device::FiscalDeviceInCharge())
        return *emCarga;
    if (!m_rede)
        m_rede = std::make_unique<TSatRede>(m_endereco, m_porta);
    return *m_rede;
}

// "123|06000|0000|Emitido com sucesso" split by "|" gives the code at index 1 and the message at
// index 3. Callers read with value(), which returns empty text past the end, so a short answer
// does not break them.
QStringList TSAT::campos(const QString& resposta) const { return resposta.trimmed().split(m_delimitador); }

// The consumer note's builder produces the lines; the model and series are then overwritten with
// the point of sale's own, and the identification is inserted.
QStringList TSAT::montarTX2CFe(bool existeCST900, TTipoEnvioNFCe tipo) const
{
    ContextoTx2NFCe contexto;
    contexto.conexao = m_tipoConexao;
    TNFCe nota;
    nota.id_NFCe = m_idCupom;
    nota.TipoEnvio = tipo;
    TTx2NFCe(contexto).MontarTX2NFCe(nota);
    QStringList linhas = nota.NFCe;
    trocarCampoSat(linhas, QStringLiteral("MOD_B06"), m_modelo);
    trocarCampoSat(linhas, QStringLiteral("SERIE_B07"), m_serie);
    // The coupon's id is the integration id the SAT is queried by.
    const QStringList identificacao{QStringLiteral("IDINTEGRACAO_SAT=") + QString::number(qint64(m_idCupom)),
                                    QStringLiteral("CNPJ_SOFTWARE_HOUSE_SAT=") + m_cnpjSoftwareHouse,
                                    QStringLiteral("ASSINATURA_SAT=") + m_assinatura,
                                    QStringLiteral("VERSAO_SAT=") + m_versao,
                                    QStringLiteral("CST900_SAT=") + (existeCST900 ? u'1' : u'0')};
    // Adding `i` keeps the fields in their listed order right after INCLUIR: with INCLUIR at index
    // 1 they land on 2 to 6. If the line were absent, indexOf would give -1 and they would go to
    // the front of the list.
    const qsizetype inicio = linhas.indexOf(QStringLiteral("INCLUIR"));
    for (qsizetype i = 0; i < identificacao.size(); ++i)
        linhas.insert(inicio + 1 + i, identificacao.at(i));
    return linhas;
}

void TSAT::enviarCFESat(bool existeCST900, TTipoEnvioNFCe tipo, TRetornoManager& retorno)
{
    try {
        QStringList lote{QStringLiteral("Formato=tx2")};
        lote += montarTX2CFe(existeCST900, tipo);
        const QString texto = TextoTX2(lote);
        // The text is stored before the SAT is called, and the very same string is sent, so the
        // coupon holds what was submitted.
        TQuery q(m_base);
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM"));
        q.ParamByName(QStringLiteral("TXT2")).SetAsString(texto);
        q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(m_idCupom);
        q.ExecSQL();
        const QString resposta = sat().execute(comandoSat::Enviar, {texto});
        const QStringList f = campos(resposta);
        // The SAT's message is raised when it gives one; otherwise the whole answer is, so that
        // the error is not left blank.
        if (f.value(1).trimmed() != kSatAutorizado)
            throw Exception(f.value(3).trimmed().isEmpty() ? resposta.trimmed() : f.value(3).trimmed());
        // The send answer serves to detect a refusal; the key, number, series and date come from
        // this query. A failure in it, or in the printing below, is also raised under the sending
        // error's text.
        ConsultarCFeSAT(retorno);
        // The point of sale that has the server print ("E") has the SAT
        // print on its printer; the others print the coupon themselves.
        if (retorno.situacao == u"A" && m_formaImpressao == u"E" && !m_impressora.isEmpty())
            (void)sat().execute(comandoSat::Imprimir, {retorno.chaveAcesso, m_impressora});
    } catch (const EAbort&) {
        // An abort passes through unchanged. Its handler must stay ahead of the general one, which
        // would wrap it in the error message.
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r")
                        + textoErroSat(e));
    }
}

void TSAT::ConsultarCFeSAT(TRetornoManager& retorno)
{
    // Must be the same text that montarTX2CFe writes to IDINTEGRACAO_SAT. The cast to qint64
    // matters: QString::number on the double itself would turn 12345678 into "1.23457e+07".
    const QString resposta = sat().execute(comandoSat::Consultar, {QString::number(qint64(m_idCupom))});
    if (resposta.trimmed().isEmpty())
        throw Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Looked for in the whole answer before it is split, so that an unknown coupon raises its own
    // exception type instead of being read as fields.
    if (resposta.contains(u"Nenhum registro foi encontrado", Qt::CaseInsensitive))
        throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    const QStringList f = campos(resposta);
    const QString codigo = f.value(1).trimmed();
    retorno.id_documento = m_idCupom;
    if (codigo == kSatAutorizado) {
        retorno.situacao = QStringLiteral("A");
        retorno.codigoRetorno = QStringLiteral("100");
        retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (codigo == kSatCancelado) {
        retorno.situacao = QStringLiteral("C");
        retorno.codigoRetorno = QStringLiteral("101");
        retorno.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    } else {
        // Any other code is not an error here: `retorno` carries the SAT's code and message with
        // an empty situation, and the method returns before it touches the coupon.
        retorno.situacao.clear();
        retorno.codigoRetorno = codigo;
        retorno.descricaoRetorno = f.value(3).trimmed();
    }
    retorno.chaveAcesso = f.value(4).trimmed();
    retorno.digitoChaveAcesso = retorno.chaveAcesso.right(1);
    retorno.numero_documento = f.value(5).trimmed();
    retorno.serie_documento = f.value(6).trimmed();
    retorno.dataAutorizacao = f.value(7).trimmed();
    if (retorno.situacao.isEmpty())
        return;
    TQuery atual(m_base);
    atual.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
    atual.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(m_idCupom);
    atual.Open();
    // Querying a coupon whose situation is already recorded writes nothing, so repeated queries
    // leave its row alone.
    if (atual.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() == retorno.situacao)
        return;
    TQuery q(m_base);
    // NVL keeps the stored value wherever the SAT gave none, so a partial answer does not erase a
    // key, number, series or date already on the coupon.
    q.SQL.Add(
        QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET SITUACAO = :SITUACAO, CHAVE_ACESSO = NVL(:CHAVE, CHAVE_ACESSO),"
                       "       NUMERO_CUPOM = NVL(:NUMERO, NUMERO_CUPOM), SERIE = NVL(:SERIE, SERIE),"
                       "       DATA_AUTORIZACAO = NVL(TO_DATE(:DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS'),"
                       "                              DATA_AUTORIZACAO)"
                       " WHERE ID_CUPOM = :ID_CUPOM"));
    // Binds empty text as null explicitly, which is what makes NVL fall back to the column.
    const auto vinculo = [&q](const char* nome, const QString& valor) {
        TParam& p = q.ParamByName(QLatin1String(nome));
        valor.isEmpty() ? p.SetNull() : p.SetAsString(valor);
    };
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(retorno.situacao);
    vinculo("CHAVE", retorno.chaveAcesso);
    bool numerico = false;
    // "000123" is bound as 123, while empty text or "12A" fails the conversion and is bound as
    // null, keeping the stored number.
    const qint64 numero = retorno.numero_documento.toLongLong(&numerico);
    if (numerico)
        q.ParamByName(QStringLiteral("NUMERO")).SetAsInteger(numero);
    else
        q.ParamByName(QStringLiteral("NUMERO")).SetNull();
    vinculo("SERIE", retorno.serie_documento);
    vinculo("DATA_AUTORIZACAO", retorno.dataAutorizacao);
    q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(m_idCupom);
    q.ExecSQL();
}

// A refusal is returned, not thrown: the situation is left empty and the description joins the
// code and the message. Unlike the query, a success keeps the SAT's own code in codigoRetorno
// instead of "101", and recording the cancellation on the coupon is left to the caller or to a
// later query.
void TSAT::CancelarCFESAT(const QString& chave, TRetornoManager& retorno)
{
    const QStringList f = campos(sat().execute(comandoSat::Cancelar, {chave}));
    const QString codigo = f.value(1).trimmed();
    const QString descricao = f.value(3).trimmed();
    retorno.id_documento = m_idCupom;
    retorno.codigoRetorno = codigo;
    if (codigo == kSatCancelado) {
        retorno.situacao = QStringLiteral("C");
        retorno.descricaoRetorno = descricao;
    } else {
        retorno.situacao.clear();
        retorno.descricaoRetorno =
            QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + codigo + QStringLiteral(": ") + descricao;
    }
}

}  // namespace zelva::edoc
