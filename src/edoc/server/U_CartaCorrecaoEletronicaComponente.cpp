/*
 * Sends, queries, e-mails and previews the correction letters of one NF-e through the kit, by
 * overriding steps of the server's list. The kit is created for the company in Q_NFe, so the note
 * must be open before anything calls componente(). The kit answers in text: it passes through
 * validaException, a reader turns it into a TRetornoManager, and validaRetornoTratado leaves
 * situation, motive and protocol in the base class. E-mail and preview start from the XML stored
 * with the letter, which gravarXmlCarta first writes to the private folder.
 */
#include "edoc/server/U_CartaCorrecaoEletronicaComponente.h"

#include <QFile>

#include "edoc/common/LeitoresRetorno.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "edoc/server/RetornoServidor.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

// The text is encoded once and the written count is compared with the encoded size, so a partial
// write throws as well as a failed open. Characters would be the wrong measure: "ção" has 3 but
// takes 5 bytes in UTF-8.
void gravarArquivoCCe(const QString& arquivo, const QString& texto)
{
    QFile f(arquivo);
    const QByteArray bytes = texto.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}

}  // namespace

TF_CartaCorrecaoEletronicaComponente::TF_CartaCorrecaoEletronicaComponente(QWidget* parent)
    : TF_CartaCorrecaoEletronica(parent)
{
    // B_GravaClick of the editor compares this name with the one the company's setting asks for; a
    // different spelling would make it refuse to send.
    setObjectName(QStringLiteral("TF_CartaCorrecaoEletronicaComponente"));
}

TF_CartaCorrecaoEletronicaComponente::~TF_CartaCorrecaoEletronicaComponente() = default;

void TF_CartaCorrecaoEletronicaComponente::FormShow()
{
    TF_CartaCorrecaoEletronica::FormShow();
    // Assigning here destroys a kit that componente() may have created before the list was shown,
    // so no reference to it may be kept across FormShow.
    spdNFe = CriarComponenteNFe(Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
}

TspdNFe& TF_CartaCorrecaoEletronicaComponente::componente()
{
    if (!spdNFe)
        spdNFe = CriarComponenteNFe(Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    return *spdNFe;
}

void TF_CartaCorrecaoEletronicaComponente::B_NovoClick()
{
    TF_CartaCorrecaoEletronica::B_NovoClick();
    Q_NFe.Close();
    Q_NFe.Open();
}

QString TF_CartaCorrecaoEletronicaComponente::descricaoSituacao(const QString& situacao)
{
    // The text comes from the database and is cut at 100 characters. validaRetornoTratado compares
    // it with "Autorizada", so a change of wording there changes which events count as accepted.
    return PegaValorConsulta(QStringLiteral("SELECT ZELVA_NFE.DESCRICAO_SITUACAO(:SITUACAO) FROM DUAL"),
                             {{QStringLiteral("SITUACAO"), situacao}})
        .toString()
        .left(100);
}

TRetornoManager TF_CartaCorrecaoEletronicaComponente::formatarRetornoConsulta(double id_documento,
                                                                              const TRetornoManager& retorno)
{
    TRetornoManager r = retorno;
    r.id_documento = id_documento;
    const QString chave = retorno.chaveAcesso.isEmpty() ? Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()
                                                        : retorno.chaveAcesso;
    r.chaveAcesso = chave;
    r.digitoChaveAcesso = chave.right(1);
    // Positions count from 0 in the 44 digits: 20-21 model, 22-24 series, 25-33 number, 34 form of
    // emission. With "55", "001" and "000000123" from position 20 on, the number is "000000123",
    // leading zeros kept.
    r.numero_documento = chave.mid(25, 9);
    r.serie_documento = chave.mid(22, 3);
    r.formaEmissao = chave.mid(34, 1);
    r.modeloDocumento = chave.mid(20, 2);
    r.EPEC =
        r.modeloDocumento == u"55" && (retorno.descricaoSituacao.toUpper().contains(u"EPEC") || r.formaEmissao == u"4");
    // The authority's code and text move to the return fields, because situacao and
    // descricaoSituacao are overwritten just below with the converted situation. A code that is
    // not a number is converted as 0.
    r.codigoRetorno = retorno.situacao;
    r.descricaoRetorno = retorno.descricaoSituacao;
    bool numero = false;
    const int cStat = retorno.situacao.toInt(&numero);
    r.situacao = ConverterCStatSituacao(numero ? cStat : 0);
    r.descricaoSituacao = descricaoSituacao(r.situacao);
    return r;
}

void TF_CartaCorrecaoEletronicaComponente::validaRetornoTratado(const TRetornoManager& retSefaz, const QString& tipo)
{
    // A query arrives with its situation already converted by formatarRetornoConsulta, so it is
    // only described here. An event still carries the raw code, which is converted below first.
    if (tipo == u"C") {
        m_motivo = retSefaz.descricaoRetorno;
        exibirLog(m_motivo, Qt::black);
        m_situacao = descricaoSituacao(retSefaz.situacao);
        return;
    }
    bool numero = false;
    const int cStat = retSefaz.situacao.toInt(&numero);
    m_situacao = descricaoSituacao(ConverterCStatSituacaoEvento(numero ? cStat : 0));
    m_motivo = retSefaz.descricaoRetorno;
    if (m_situacao != u"Autorizada") {
        // A refused event keeps the raw code as its situation and returns before the protocol is
        // assigned.
        m_situacao = retSefaz.situacao;
        exibirLog(retSefaz.descricaoRetorno, Qt::red);
        return;
    }
    exibirLog(retSefaz.descricaoRetorno, Qt::darkGreen);
    m_protocolo = retSefaz.protocolo;
}

void TF_CartaCorrecaoEletronicaComponente::consultarNFeManagerEdoc()
{
    TRetornoManager retorno;
    try {
        const QString resposta = componente().ConsultarNF(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
        validaException(resposta, QStringLiteral("|"));
        retorno = formatarRetornoConsulta(m_idNota, LerRetornoProtocoloNFe(resposta));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
                        + QString::fromUtf8(e.what()));
    }
    validaRetornoTratado(retorno, QStringLiteral("C"));
}

QString TF_CartaCorrecaoEletronicaComponente::transmitirEvento(const TConexaoManager::EventoCCe& evento)
{
    TspdNFe& kit = componente();
    const QString resposta = kit.EnviarCCe(evento.chave, evento.correcao, evento.fuso, evento.sequencia,
                                           QStringLiteral("0"), evento.orgao, evento.dhEvento);
    validaException(resposta, QStringLiteral("|"));
    validaRetornoTratado(LerRetornoEventoCTe(resposta), QStringLiteral("T"));
    // The file name holds the key without the sequence number, so the letters of one note share it
    // and it is read straight after the send. If it is absent or cannot be opened, the result is
    // an empty string.
    QFile xml(kit.GetDiretorioXmlDestinatario() + evento.chave + QStringLiteral("-cce.xml"));
    if (xml.exists() && xml.open(QIODevice::ReadOnly))
        return QString::fromUtf8(xml.readAll());
    return {};
}

QString TF_CartaCorrecaoEletronicaComponente::gravarXmlCarta()
{
    const QString chave = Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    const QString xml =
        PegaValorConsulta(
            QStringLiteral("SELECT XML FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
                           " AND SEQUENCIAL_EVENTO = :SEQUENCIAL_EVENTO"),
            {{QStringLiteral("ID_NOTA_FISCAL"), m_idNota},
             {QStringLiteral("SEQUENCIAL_EVENTO"),
              MainTable.FieldByName(QStringLiteral("SEQUENCIAL_EVENTO")).AsInteger()}})
            .toString();
    if (xml.trimmed().isEmpty())
        throw Exception(QStringLiteral("A carta de correção não tem o XML do evento guardado."));
    const QString arquivo = ArquivoTemporarioCCe(chave, QStringLiteral(".xml"));
    gravarArquivoCCe(arquivo, xml);
    return arquivo;
}

void TF_CartaCorrecaoEletronicaComponente::prepararEmail()
{
    // Both paths stay in the members for the enviarEmail calls that follow, so the files are made
    // once for all the addresses.
    m_arquivoXml = gravarXmlCarta();
    m_arquivoPdf =
        ArquivoTemporarioCCe(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), QStringLiteral(".pdf"));
    QFile xml(m_arquivoXml);
    (void)xml.open(QIODevice::ReadOnly);
    componente().ExportarCCe(QString::fromUtf8(xml.readAll()), m_arquivoPdf);
}

void TF_CartaCorrecaoEletronicaComponente::enviarEmail(const QString& destinatario)
{
    TQuery smtp(BaseDeDados());
    smtp.SQL.SetText(
        QStringLiteral("SELECT SERVIDOR_SMTP, PORTA_SMTP, EMAIL_REMETENTE FROM ZELVA_NFE.PARAMETROS"
                       " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    smtp.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsInteger(Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    smtp.Open();
    TConfiguracaoEmailKit email;
    email.servidorSmtp = smtp.FieldByName(QStringLiteral("SERVIDOR_SMTP")).AsString();
    email.porta = smtp.FieldByName(QStringLiteral("PORTA_SMTP")).AsInteger();
    email.remetente = smtp.FieldByName(QStringLiteral("EMAIL_REMETENTE")).AsString();
    // The login is the installation's, as every other secret: no column
    // others can read holds it, and the kit must speak TLS with the server.
    email.usuario = Settings::value(QStringLiteral("smtp"), QStringLiteral("usuario"));
    email.senha = Settings::value(QStringLiteral("smtp"), QStringLiteral("senha"));
    email.autenticacao = true;
    email.timeoutMs = 60000;
    email.tentativas = 2;
    email.tlsObrigatorio = true;
    email.destinatario = destinatario;
    email.assunto = QStringLiteral("Envio de Nota Fiscal Eletrônica");
    email.mensagem = QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica");
    // The recipient travels in the configuration, not in the send call, so it must be set again
    // before each send.
    componente().SetConfiguracaoEmail(email);
    componente().EnviarNotaDestinatarioAnexos(m_arquivoPdf, m_arquivoXml);
    exibirLog(QStringLiteral("Enviando email..."), Qt::black);
}

void TF_CartaCorrecaoEletronicaComponente::B_FiltroClick()
{
    const QString xml = gravarXmlCarta();
    componente().ImprimirCCe(xml, 0);
    QString pdf = xml;
    // Drops ".xml", exactly four characters, so "key.xml" opens as "key.pdf"; the preview relies
    // on the kit placing its PDF beside the XML under the same name.
    pdf.chop(4);
    AbreArquivo(pdf + QStringLiteral(".pdf"));
}

void TF_CartaCorrecaoEletronicaComponente::B_PrintClick() { B_FiltroClick(); }

}  // namespace zelva::edoc

// The demo's authorised note 9301 and its letters through the kit, or the
// note given.
ZELVA_SCREEN(TF_CartaCorrecaoEletronicaComponente,
             {.caption = "Carta de Correção Eletrônica",
              .openedBy = "Carta de Correção da consulta de notas de entrada (TF_NotasEntrada), componente fiscal",
              .record = "a NF-e autorizada (ID_NOTA_FISCAL; 9301 sem ele)"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 auto lista = std::make_unique<zelva::edoc::TF_CartaCorrecaoEletronicaComponente>();
                 lista->abrirNota(registro.isEmpty() ? 9301 : registro.toInt());
                 // abrirNota has to come first: FormShow creates the kit from the company of the
                 // open note.
                 lista->FormShow();
                 return lista;
             })
