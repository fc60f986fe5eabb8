#include "edoc/server/EnvioNFSe.h"

#include <QRegularExpression>

#include "edoc/server/EnvioNFe.h"
#include "edoc/server/NotaFiscalEdoc.h"
#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2NFSeSql.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

const QString kBaseNFSe = QStringLiteral("Data_Base");
const QString kCamposConsultaNFSe = QStringLiteral(
    "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nrps,serie,nprotcanc");

QString erroNFSe(const std::exception& e) { return QString::fromUtf8(e.what()); }

QString campoSelecaoNFSe(TQuery& q, const char* nome)
{
    TField* f = q.FindField(QString::fromLatin1(nome));
    return f ? f->AsString().trimmed() : QString();
}

// The first line of an answer that holds text: a query answers one line
// per RPS and the filters match one.
QString primeiraLinhaNFSe(const QString& resposta)
{
    for (const QString& linha : resposta.split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (!linha.trimmed().isEmpty())
            return linha.trimmed();
    return {};
}

// The text between the marker (any case) and the next ")".
QString entreParentesesNFSe(const QString& linha, const QString& marcador)
{
    const qsizetype inicio = linha.indexOf(marcador, 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return {};
    const qsizetype de = inicio + marcador.size();
    const qsizetype ate = linha.indexOf(u')', de);
    return (ate < 0 ? linha.mid(de) : linha.mid(de, ate - de)).trimmed();
}

bool semRegistroNFSe(const QString& resposta) { return resposta.toUpper().contains(u"NENHUM"); }

}  // namespace

bool cidadeLayoutProprio(const QString& cidade) { return cidade.trimmed().toUpper() == u"BIRIGUI"; }

QString LinhaImpressoraNFSe(const std::optional<PreferenciaImpressaoNFSe>& preferencia)
{
    if (!preferencia || !preferencia->utilizaImpressaoEdoc || preferencia->impressoraPadraoSelecionada
        || preferencia->impressora.trimmed().isEmpty())
        return {};
    return QStringLiteral("IMPRESSORA=") + preferencia->impressora.trimmed();
}

TEnvioNFSe::TEnvioNFSe(TConexaoManager& conexao, TLogManager& log, TEnvioNFe& envioNFe)
    : m_conexao(conexao), m_log(log), m_envioNFe(envioNFe)
{}

TEnvioNFSe::Empresa TEnvioNFSe::empresaDaNota(double idNota) const
{
    const QVariant codigo = PegaValorConsulta(
        QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA"),
        {{QStringLiteral("ID_NOTA"), idNota}});
    const auto parametros = LerParametrosEdocEmpresa(codigo.toDouble());
    if (!parametros)
        throw Exception(QStringLiteral("A empresa %1 não tem os parâmetros do Manager eDoc.").arg(codigo.toLongLong()));
    return {parametros->cidade.trimmed(), parametros->uf.trimmed(), parametros->cnpj};
}

void TEnvioNFSe::gerarNFSe(TNFe& rNFe)
{
    const double id = rNFe.id_nota;
    const bool layoutProprio = cidadeLayoutProprio(empresaDaNota(id).cidade);
    QStringList lista{QStringLiteral("INCLUIRRPS")};
    const QVariant dados = PegaValorConsulta(sqlnfse::DadosImpressaoNFSe(), {{QStringLiteral("id_nota_fiscal"), id}});
    const QString impressora = LinhaImpressoraNFSe(preferenciaImpressao());
    const auto tags = [&](const QString& sql, const QString& parametro, const QVariant& valor) {
        TQuery q(kBaseNFSe);
        q.SQL.SetText(sql);
        q.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id);
        q.ParamByName(parametro).SetValue(valor);
        q.Open();
        if (!q.IsEmpty())
            AdicionarCamposTX2(lista, q);
        if (!impressora.isEmpty())
            lista << impressora;
    };
    if (!layoutProprio) {
        tags(sqlnfse::TagsNFSe(), QStringLiteral("dados_impressao"),
             dados.isNull() ? QVariant(QStringLiteral(" ")) : dados);
        adicionarEmailNFSeTX2(lista, id);
        lista << QStringLiteral("SALVARRPS");
    } else {
        tags(sqlnfse::TagsNFSeBirigui(), QStringLiteral("DADOS_IMPRESSAO"), dados);
        lista << QStringLiteral("SALVARRPS");
        TQuery faturas(kBaseNFSe);
        faturas.SQL.SetText(sqlnfse::FaturaNFSe());
        faturas.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id);
        faturas.Open();
        if (!faturas.IsEmpty() && faturas.FieldByName(QStringLiteral("CONT")).AsInteger() > 1)
            for (faturas.First(); !faturas.Eof(); faturas.Next())
                lista << QStringLiteral("INCLUIRFATURA")
                      << LinhaTx2(QStringLiteral("NumFatura"),
                                  faturas.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString())
                      << LinhaTx2(QStringLiteral("VencimentoFatura"),
                                  faturas.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsString())
                      << LinhaTx2(QStringLiteral("ValorFatura"),
                                  faturas.FieldByName(QStringLiteral("VALOR")).AsString())
                      << QStringLiteral("SALVARFATURA");
        TQuery itens(kBaseNFSe);
        itens.SQL.SetText(sqlnfse::ItensNFSeBirigui());
        itens.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id);
        itens.Open();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            lista << QStringLiteral("INCLUIRSERVICO");
            AdicionarCamposTX2(lista, itens);
            lista << QStringLiteral("SALVARSERVICO");
        }
        adicionarEmailNFSeTX2(lista, id);
    }
    rNFe.NFe = lista;
    if (const QString falha = GravarArquivoTX2NFe(id, lista); !falha.isEmpty())
        m_log.exibirLog(QStringLiteral("O TX2 da NFSe não foi guardado na nota: ") + falha, CorLog::Vermelho);
}

QString TEnvioNFSe::consultar(const QString& filtro)
{
    const QString resposta = m_conexao.get(m_conexao.ServerURL() + kCamposConsultaNFSe + filtro);
    m_conexao.validaException(resposta);
    return resposta;
}

QString TEnvioNFSe::consultarPorHandle(const QString& handle)
{
    return consultar(QStringLiteral("&visao=TspdNFSe&Filtro=handle=") + CodificaURL(handle));
}

QString TEnvioNFSe::consultarPorId(double idNota)
{
    return consultar(QStringLiteral("&visao=TspdNFSe&Filtro=idintegracao=") + QString::number(qint64(idNota)));
}

QString TEnvioNFSe::consultarPorNumero(const Empresa& empresa, const QString& numero, const QString& serie)
{
    return consultar(QStringLiteral("&Visao=TspdNFSe&Filtro=cnpj=") + empresa.cnpj + QStringLiteral("+and+nrps=")
                     + CodificaURL(numero) + QStringLiteral("+and+serie=") + CodificaURL(serie));
}

void TEnvioNFSe::TransmitirNFSe(TQuery& selecao)
{
    selecao.First();
    if (selecao.Eof())
        return;
    const Empresa empresa = empresaDaNota(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
    m_log.exibirLog(QStringLiteral("Montando lote de envio NFSe..."), CorLog::Preto);
    QStringList lote{QStringLiteral("formato=tx2")};
    if (!cidadeLayoutProprio(empresa.cidade))
        lote << QStringLiteral("padrao=TecnoNFSe");
    lote << QStringLiteral("nomecidade=") + empresa.cidade;
    // The number each RPS went with: a rejected one is named to the user.
    std::map<qint64, QString> numeros;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        setarSituacaoNFeProcessamento(id);
        // The number the database gave the note when it went to processing.
        const QString numero = PegaValorConsulta(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM ZELVA_NFE.NOTA_FISCAL"
                                                                " WHERE ID_NOTA_FISCAL = :ID_NOTA"),
                                                 {{QStringLiteral("ID_NOTA"), id}})
                                   .toString();
        numeros[qint64(id)] = numero;
        TNFe rps;
        rps.id_nota = int(id);
        gerarNFSe(rps);
        lote += rps.NFe;
        m_log.exibirLog(QStringLiteral("NFSe ") + numero + QStringLiteral(" adicionada ao lote."), CorLog::Preto);
    }
    m_log.exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), CorLog::Preto);
    const QString resposta = m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/envia"),
                                                {{QStringLiteral("arquivo"), CodificaURL(TextoTX2(lote))}});
    for (QString linha : resposta.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        try {
            if (linha.toUpper().contains(u"ESPDMANNFSEJAEXISTE")) {
                linha =
                    primeiraLinhaNFSe(consultarPorNumero(empresa, entreParentesesNFSe(linha, QStringLiteral("rps(")),
                                                         entreParentesesNFSe(linha, QStringLiteral("série("))));
            } else {
                const QString handle = linha.section(m_conexao.delimitador(), 0, 0).trimmed();
                if (handle.isEmpty())
                    break;
                m_conexao.validaException(linha);
                linha = primeiraLinhaNFSe(consultarPorHandle(handle));
                // Only an RPS the city left rejected may take the city's key
                // by hand; a resolve then settles it on the server.
                const TRetornoManager lido = lerRetornoNFSe(linha);
                if (lido.descricaoSituacao.toUpper() == u"REJEITADA" && informarChaveNFSe) {
                    const auto numero = numeros.find(qint64(lido.id_documento));
                    if (informarChaveNFSe(numero == numeros.end() ? lido.numero_documento : numero->second)) {
                        m_conexao.validaException(m_conexao.postForm(
                            m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                            {{QStringLiteral("NomeCidade"), CodificaURL(empresa.cidade + empresa.uf)},
                             {QStringLiteral("Handle"), CodificaURL(handle)}}));
                        linha = primeiraLinhaNFSe(consultarPorHandle(handle));
                    }
                }
            }
            aplicarLinha(linha);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_log.exibirLog(erroNFSe(e), CorLog::Vermelho);
            atualizarLista();
        }
    }
}

void TEnvioNFSe::aplicarLinha(const QString& linha)
{
    m_conexao.validaException(linha);
    const TRetornoManager retorno = lerRetornoNFSe(linha);
    aplicarSituacaoNFSe(retorno);
    m_envioNFe.exibirRetornoDocumento(retorno, QStringLiteral("NFS-e"));
}

TRetornoManager TEnvioNFSe::lerRetornoNFSe(const QString& linha) const
{
    TRetornoManager r;
    try {
        const QString& d = m_conexao.delimitador();
        const auto campo = [&](int i) { return linha.section(d, i, i).trimmed(); };
        r.protocolo = campo(0);
        bool ok = false;
        r.id_documento = campo(1).toDouble(&ok);
        if (!ok)
            throw Exception(QStringLiteral("O código de integração \"%1\" não é de uma nota.").arg(campo(1)));
        r.descricaoRetorno = campo(2);
        const QString situacao = campo(3).toUpper();
        r.eMailEnviado = campo(4);
        r.destinatariosEmail = campo(5);
        r.dataCancelamento = campo(6);
        r.dataAutorizacao = campo(7);
        r.numero_documento = campo(8);
        r.serie_documento = campo(9);
        r.protocoloCancelamento = campo(10);
        r.descricaoSituacao = situacao;
        if (situacao == u"AUTORIZADA")
            r.situacao = QStringLiteral("A");
        else if (situacao == u"CANCELADA")
            r.situacao = QStringLiteral("C");
        else if (situacao == u"DENEGADA")
            r.situacao = QStringLiteral("G");
        else if (situacao == u"REGISTRADA" || situacao == u"PENDENTE" || situacao == u"REJEITADA")
            r.situacao = QStringLiteral("D");
        else
            r.situacao = situacao;
        if (r.descricaoRetorno.isEmpty())
            r.descricaoRetorno = r.descricaoSituacao;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
                        + erroNFSe(e));
    }
    return r;
}

void TEnvioNFSe::aplicarSituacaoNFSe(const TRetornoManager& retorno)
{
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == u"A") {
        setarSituacaoNFeAutorizada(retorno);
    } else if (s == u"G") {
        setarSituacaoNFeDenegada(id);
    } else if (s == u"C") {
        m_envioNFe.setarSituacaoNFeCancelada(id, retorno.chaveAcesso, retorno.protocoloCancelamento,
                                             retorno.dataCancelamento);
    } else if (s == u"P") {
        setarSituacaoNFeProcessamento(id);
    } else if (s == u"D") {
        descartarNFSe(id);
        setarSituacaoNFeDigitacao(id);
    }
}

QString TEnvioNFSe::buscarHandleNFSe(double idNota)
{
    const Empresa empresa = empresaDaNota(idNota);
    const QString id = QString::number(qint64(idNota));
    const QString resposta = m_conexao.get(
        m_conexao.ServerURL()
        + QStringLiteral("/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=")
        + empresa.cnpj + QStringLiteral("+and+idintegracao=") + id);
    m_conexao.validaException(resposta);
    if (semRegistroNFSe(resposta))
        throw Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + empresa.cnpj
                        + QStringLiteral("Código Integração: ") + id);
    return primeiraLinhaNFSe(resposta);
}

void TEnvioNFSe::descartarNFSe(double idNota)
{
    try {
        const QString handle = buscarHandleNFSe(idNota);
        m_conexao.validaException(
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                               {{QStringLiteral("NomeCidade"), CodificaURL(empresaDaNota(idNota).cidade)},
                                {QStringLiteral("handle"), CodificaURL(handle)}}));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + erroNFSe(e));
    }
}

void TEnvioNFSe::resolverNFSe(TQuery& selecao)
{
    m_log.exibirLog(QStringLiteral("Resolvendo..."), CorLog::Preto);
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const QString numero = campoSelecaoNFSe(selecao, "NUMERO_DOCUMENTO");
        try {
            m_log.exibirLog(QStringLiteral("NFSe ") + numero, CorLog::Preto);
            m_log.exibirLog(QStringLiteral("Consultando primeira tentativa..."), CorLog::Preto);
            QString resposta = consultarPorId(id);
            if (semRegistroNFSe(resposta)) {
                m_log.exibirLog(QStringLiteral("  NFSe não localizada..."), CorLog::Preto);
                m_log.exibirLog(QStringLiteral("Consultando segunda tentativa......"), CorLog::Preto);
                resposta = consultarPorNumero(empresaDaNota(id), numero, campoSelecaoNFSe(selecao, "SERIE"));
            }
            if (!semRegistroNFSe(resposta) && !primeiraLinhaNFSe(resposta).isEmpty()) {
                m_log.exibirLog(QStringLiteral("Resolvendo NFSe..."), CorLog::Preto);
                aplicarLinha(primeiraLinhaNFSe(resposta));
            } else {
                setarSituacaoNFeDigitacao(id);
                m_log.exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), CorLog::Preto);
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_log.exibirLog(erroNFSe(e), CorLog::Vermelho);
            atualizarLista();
        }
    }
}

bool TEnvioNFSe::verificaSelecaoReenviarEmailNFSe(TQuery& selecao)
{
    QStringList recusadas;
    int linhas = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        const QString situacao = campoSelecaoNFSe(selecao, "SITUACAO");
        if (!situacao.startsWith(u'A') && !situacao.startsWith(u'C'))
            recusadas << campoSelecaoNFSe(selecao, "NUMERO_DOCUMENTO");
    }
    selecao.First();
    if (!recusadas.isEmpty()) {
        MessageDlg(QStringLiteral("Para a(s) NFSe(s) ") + recusadas.join(u',')
                       + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                        "e-mail de NFSes Autorizadas ou Canceladas! "),
                   mtWarning, {mbOK});
        return false;
    }
    if (linhas == 0) {
        MessageDlg(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "), mtWarning, {mbOK});
        return false;
    }
    return true;
}

void TEnvioNFSe::enviarEmailNFSe(double idNota, const QString& destinatario, const QString& numero, double idEntidade)
{
    const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
    const QString texto =
        QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
    m_log.exibirLog(QStringLiteral("Configurando envio de email..."), CorLog::Preto);
    m_log.exibirLog(QStringLiteral("Carregando parâmetros..."), CorLog::Preto);
    TQuery emails(kBaseNFSe);
    emails.SQL.Add(QStringLiteral("SELECT /*PRG# 9100*/ EMAIL FROM ZELVA_VEN.ENTIDADE_EMAIL"));
    emails.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' ORDER BY ID_ENTIDADE_EMAIL"));
    emails.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    emails.Open();
    if (emails.IsEmpty()) {
        m_log.exibirLog(QStringLiteral("Não existe email cadastrado para destinatário: ") + destinatario
                            + QStringLiteral(", nota :") + numero,
                        CorLog::Vermelho);
        return;
    }
    const Empresa empresa = empresaDaNota(idNota);
    for (emails.First(); !emails.Eof(); emails.Next()) {
        const QList<std::pair<QString, QString>> campos{
            {QStringLiteral("EmailTomador"), emails.Fields(0).AsString().trimmed()},
            {QStringLiteral("Handle"), buscarHandleNFSe(idNota)},
            {QStringLiteral("CNPJ"), empresa.cnpj},
            {QStringLiteral("NomeCidade"), empresa.cidade},
            {QStringLiteral("EmailCCo"), QString()},
            {QStringLiteral("EmailCC"), QString()},
            {QStringLiteral("Assunto"), assunto},
            {QStringLiteral("Texto"), texto}};
        QList<std::pair<QString, QString>> codificados;
        for (const auto& [nome, valor] : campos)
            codificados.append({nome, CodificaURL(valor)});
        m_log.exibirLog(QStringLiteral("Enviando email..."), CorLog::Preto);
        const QString resposta =
            m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfse/email"), codificados);
        m_log.exibirLog(QStringLiteral("Recuperando retorno..."), CorLog::Preto);
        m_conexao.validaException(resposta);
        m_log.exibirLog(QString(resposta).remove(QStringLiteral("OK,")) + QStringLiteral("! Nota: ") + numero
                            + QStringLiteral(" ! Destinatário :") + destinatario,
                        CorLog::Verde);
    }
}

}  // namespace zelva::edoc
