/*
 * Sends trips to the Ravex service, cancels them there, and records the outcome on the loading
 * list. Both operations read the company's settings, stop early when it does not use the service
 * or lacks a setting, call the service, and reduce the answer to an id and a message.
 * GravaXMLEnvelopeRavex writes a readable copy of a message through SerializaObjetoRavex, a
 * visitor that the message itself drives field by field. Failures inside the call become the
 * result's message. ExibirLogRavex stands apart and appends coloured lines to a log on the screen.
 */
#include "integrations/ravexsoap/U_IntegracaoMonitoramento.h"

#include <charconv>

#include <QApplication>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "frame/DatabaseRoutines.h"
#include "integrations/ravexsoap/MontaViagemRavex.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/net/NetLog.h"
#include "platform/xml/XmlBuilder.h"

namespace zelva::ravex {

namespace {

constexpr const char* kFalhaEnvio = "Falha no envio do XML. Erro: ";

// The company's settings of the service.
struct ParametrosRavex {
    // Starts at 0, so the empty result leParametros returns for a company without a row reads as
    // "does not use the service".
    int utiliza = 0;
    QString layout;
    QString url;
    QString usuario;
    QString senha;
    QString codigoCancelamento;
};

ParametrosRavex leParametros(double codigoEmpresa)
{
    TQuery q;
    q.SQL.Add(QStringLiteral(
        "SELECT P.UTILIZA_MONITORAMENTO_VIAGEM, P.LAYOUT_INTEGRACAO, P.WEB_SERVICE_URL, P.WEB_SERVICE_HOST,\n"
        "       P.WEB_SERVICE_USUARIO, P.WEB_SERVICE_SENHA, P.CAMINHO_EXPORTACAO_XML, P.TIPO_MONITORAMENTO,\n"
        "       P.CODIGO_CANCELAMENTO\n"
        "  FROM ZELVA_VEN.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return {};
    const auto texto = [&](const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString().trimmed(); };
    // The values fill the struct by position and must follow the order of its fields; most are
    // strings, so a swap would compile unnoticed. The password alone is not trimmed: it is sent,
    // and masked, exactly as stored.
    return {q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger(),
            texto("LAYOUT_INTEGRACAO"),
            texto("WEB_SERVICE_URL"),
            texto("WEB_SERVICE_USUARIO"),
            q.FieldByName(QStringLiteral("WEB_SERVICE_SENHA")).AsString(),
            texto("CODIGO_CANCELAMENTO")};
}

// Why the company cannot call the service; empty when it can. Nothing is
// asked of a company that does not monitor its trips with Ravex over SOAP.
QString naoParametrizado(const ParametrosRavex& p)
{
    // The first gap found is the one reported: with both URL and password missing, the user sees
    // the URL message, and the password's only after the URL is filled in.
    if (p.url.isEmpty())
        return QStringLiteral("URL do webservice não está parametrizado!");
    if (p.usuario.isEmpty())
        return QStringLiteral("O Usuário do webservice não está parametrizado!");
    if (p.senha.isEmpty())
        return QStringLiteral("A Senha do webservice não está parametrizado!");
    return {};
}

// Both conditions must hold, and the layout is compared with its case: "r" does not count.
bool usaRavexSoap(const ParametrosRavex& p) { return p.utiliza == 1 && p.layout == u"R"; }

// Records the result of a send. An id above 0 means the trip was accepted: id 512 gives status A
// and protocol 512. Zero or less gives status P. Both XML texts are stored in either case.
void AtualizaRomaneioEnvioMonitoramento(const QString& envio, const QString& retorno, int id, double romaneio)
{
    TQuery grava;
    grava.SQL.Add(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO, XML_RETORNO_MONITORAMENTO "
                       "= :XML_RETORNO,\n"
                       "       STATUS_MONITORAMENTO = :STATUS, DATA_ENVIO_MONITORAMENTO = :DATA, "
                       "USUARIO_ENVIO_MONITORAMENTO = :USUARIO,\n"
                       "       PROTOCOLO_ENVIO_MONI = :PROTOCOLO\n"
                       " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    grava.ParamByName(QStringLiteral("XML_ENVIO")).SetAsString(envio);
    grava.ParamByName(QStringLiteral("XML_RETORNO")).SetAsString(retorno);
    if (id > 0) {
        grava.ParamByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("A"));
        grava.ParamByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
        grava.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
        grava.ParamByName(QStringLiteral("PROTOCOLO")).SetAsInteger(id);
    } else {
        grava.ParamByName(QStringLiteral("STATUS")).SetAsString(QStringLiteral("P"));
        // Every parameter of the statement needs a value, and nulls here also clear the date, user
        // and protocol left by an earlier accepted send.
        for (const char* nulo : {"DATA", "USUARIO", "PROTOCOLO"})
            grava.ParamByName(QLatin1String(nulo)).SetNull();
    }
    grava.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    grava.ExecSQL();
}

// Touches only the status and the two cancellation columns; the XML texts, date and protocol of
// the send stay on the list.
void AtualizaRomaneioCancelamentoMonitoramento(double romaneio)
{
    TQuery grava;
    grava.SQL.Add(
        QStringLiteral("UPDATE ZELVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = :DATA,\n"
                       "       USUARIO_CANCELAMENTO_MONI = :USUARIO\n"
                       " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    grava.ParamByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
    grava.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    grava.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    grava.ExecSQL();
}

// Whatever is not ImportarViagem is named CancelarViagem, so a further operation would need its
// own case here.
const char* nomeDe(TServico operacao)
{
    return operacao == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

// The fields of a message as the record copy writes them: every field of
// the class, in its order, with its text; numbers in decimal ("0" unset),
// flags "True" or "False", decimals in their shortest form, date-times at
// the workstation's zone as "YYYY-MM-DD hh:nn:ss", an absent value as an
// empty element; each list entry named after its class.
class SerializaObjetoRavex : public net::SoapFields {
public:
    explicit SerializaObjetoRavex(xml::XmlBuilder& xml) : m_xml(xml) {}

    // The message calls back into field() for each of its fields, and the list and nested
    // overloads call this again, so the whole tree is written by recursion.
    void objeto(const char* nome, net::SoapMessage& mensagem)
    {
        m_xml.start(nome);
        mensagem.soapFields(*this);
        m_xml.end();
    }

    // Ignored: in the copy, the service's namespace is declared once, on the operation's element.
    void ns(const char*) override {}
    void field(const char* name, net::SoapField<QString>& v) override { m_xml.element(name, v.value()); }
    void field(const char* name, net::SoapField<std::uint8_t>& v) override { inteiro(name, v.value()); }
    void field(const char* name, net::SoapField<std::int16_t>& v) override { inteiro(name, v.value()); }
    void field(const char* name, net::SoapField<std::int32_t>& v) override { inteiro(name, v.value()); }
    void field(const char* name, net::SoapField<std::int64_t>& v) override { inteiro(name, v.value()); }
    void field(const char* name, net::SoapField<bool>& v) override
    {
        m_xml.element(name, v.value() ? "True" : "False");
    }
    void field(const char* name, net::SoapField<double>& v) override
    {
        // to_chars writes the shortest text that reads back as the same number, always with a
        // point, and fits in 32 characters. It adds no terminator, so the length is passed
        // explicitly.
        char texto[32];
        const auto fim = std::to_chars(texto, texto + sizeof texto, v.value()).ptr;
        m_xml.element(name, QString::fromLatin1(texto, fim - texto));
    }
    void field(const char* name, net::SoapField<Decimal>& v, net::SoapNil) override
    {
        // An unset decimal is written empty, which keeps it apart from a real zero; 12.50 is
        // written as 12.5.
        m_xml.element(name, v.specified() ? v.value().normalized().toString() : QString());
    }
    void field(const char* name, net::SoapField<QDateTime>& v, net::SoapNil) override
    {
        // A moment of 15:00 UTC reads 12:00:00 on a workstation at UTC-3; the offset itself is not
        // written.
        m_xml.element(
            name, v.specified() ? v.value().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
    }
    void field(const char* name, net::SoapListBase& lista, const char*) override
    {
        // An empty list still writes its own element, without entries.
        m_xml.start(name);
        for (std::size_t i = 0; i < lista.size(); ++i)
            objeto(lista.item(i).soapTypeName(), lista.item(i));
        m_xml.end();
    }
    void field(const char* name, net::SoapNestedBase& aninhado) override
    {
        // Unlike a list entry, a nested message takes the field's name, not its class's.
        if (net::SoapMessage* m = aninhado.message())
            objeto(name, *m);
        else
            m_xml.element(name, QString());
    }

private:
    // Widening to 64 bits lets the four integer types share one path and keeps an 8-bit number
    // from being taken for a character.
    void inteiro(const char* name, std::int64_t valor) { m_xml.element(name, valor); }

    // Borrowed: the builder must outlive this object.
    xml::XmlBuilder& m_xml;
};

}  // namespace

// Builds the text kept as a record. The service call receives the message object separately, so
// changing this layout does not change what is sent.
QString GravaXMLEnvelopeRavex(const net::SoapMessage& mensagem, const QString& login, TServico operacao, bool resposta,
                              const QString& ns)
{
    xml::XmlBuilder xml({true, "utf-8", xml::EmptyElement::SelfClosing});
    xml.start("soap:Envelope")
        .declareNamespace("soap", "http://schemas.xmlsoap.org/soap/envelope/")
        .declareNamespace("xsd", "http://www.w3.org/2001/XMLSchema")
        .declareNamespace("xsi", "http://www.w3.org/2001/XMLSchema-instance");
    xml.start("Body");
    // Gives ImportarViagem for a request and ImportarViagemResponse for its answer. It is a named
    // variable because its characters are used again further down.
    const QByteArray nome = QByteArray(nomeDe(operacao)) + (resposta ? "Response" : "");
    xml.start(nome.constData(), ns.toUtf8().constData());
    // Written, not changed: the copy only reads the fields it is shown.
    auto& m = const_cast<net::SoapMessage&>(mensagem);
    SerializaObjetoRavex campos(xml);
    if (resposta) {
        campos.objeto(nome.constData(), m);
    } else {
        // The copy keeps who called, never the password.
        xml.element("Login", login);
        xml.element("Senha", QString());
        campos.objeto(m.soapTypeName(), m);
    }
    // Closes the operation, the body and the envelope, in that order.
    xml.end().end().end();
    return QString::fromUtf8(xml.finish());
}

// A company that does not use the service gets the untouched default result, and one with a
// missing setting gets only the message. The settings are read outside the try, so a database
// error there reaches the caller, whereas an Exception raised later is returned as text.
RetornoEnvioRavex EnviarViagemRavex(double SequencialRomaneio, double CodigoEmpresa, bool GravaRetorno)
{
    RetornoEnvioRavex r;
    const ParametrosRavex p = leParametros(CodigoEmpresa);
    if (!usaRavexSoap(p))
        return r;
    if (r.Mensagem = naoParametrizado(p); !r.Mensagem.isEmpty())
        return r;
    // Set up before the first call, so the password is masked in the answer and in error texts
    // before they are stored or shown.
    net::Masking mascara;
    mascara.addSecret(p.senha);
    try {
        const auto servico = ObtemServicoSiviraFull(false, p.url, nullptr);
        Viagem viagem;
        // A list without its header would go as an empty trip.
        if (!MontaViagemRavex(viagem, SequencialRomaneio))
            throw Exception(QStringLiteral("O romaneio %1 não tem região de venda, ou a empresa não tem CEP com "
                                           "cidade ou parâmetros comerciais: a viagem não foi enviada.")
                                .arg(QString::number(SequencialRomaneio, 'f', 0)));
        // Built before the call, so the caller still has the request text if the call fails. It
        // needs no masking, as the copy writes the password empty.
        r.XMLEnvio = GravaXMLEnvelopeRavex(viagem, p.usuario, TServico::ImportarViagem, false, p.url);
        const auto resposta = servico->ImportarViagem(p.usuario, p.senha, &viagem);
        r.XMLRetorno = mascara.text(GravaXMLEnvelopeRavex(*resposta, p.usuario, TServico::ImportarViagem, true, p.url));
        r.IdRetorno = resposta->Id.value();
        // Id 512 with the text "OK" reads "512 - OK". A refusal takes this same path, so callers
        // tell it by the id and not by the message.
        r.Mensagem = mascara.text(QString::number(r.IdRetorno) + QStringLiteral(" - ") + resposta->Mensagem.value());
        if (GravaRetorno)
            AtualizaRomaneioEnvioMonitoramento(r.XMLEnvio, r.XMLRetorno, r.IdRetorno, SequencialRomaneio);
    } catch (const Exception& e) {
        // Fields filled before the exception keep their values; only the message is replaced.
        r.Mensagem = QLatin1String(kFalhaEnvio) + mascara.text(e.Message());
    }
    return r;
}

// Follows the same steps as EnviarViagemRavex, but keeps a copy of the answer only and adds the
// company's cancellation code to the call.
RetornoCancelamentoRavex CancelarViagemRavex(int IdViagem, const QString& Identificador, const QString& Cnpj,
                                             double CodigoEmpresa, bool GravaRetorno)
{
    RetornoCancelamentoRavex r;
    const ParametrosRavex p = leParametros(CodigoEmpresa);
    if (!usaRavexSoap(p))
        return r;
    if (r.Mensagem = naoParametrizado(p); !r.Mensagem.isEmpty())
        return r;
    net::Masking mascara;
    mascara.addSecret(p.senha);
    try {
        const auto servico = ObtemServicoSiviraFull(false, p.url, nullptr);
        const auto resposta =
            servico->CancelarViagem(p.usuario, p.senha, IdViagem, Identificador, Cnpj, p.codigoCancelamento);
        r.XMLRetorno = mascara.text(GravaXMLEnvelopeRavex(*resposta, p.usuario, TServico::CancelarViagem, true, p.url));
        r.IdRetorno = resposta->Id.value();
        r.Mensagem = mascara.text(QString::number(r.IdRetorno) + QStringLiteral(" - ") + resposta->Mensagem.value());
        // A refused cancellation leaves the trip at the service, and the
        // list as it was: sent, to be cancelled again.
        if (GravaRetorno && r.IdRetorno > 0) {
            bool numero = false;
            // The service gets the identifier as given; it must be a number only when the list is
            // to be updated, since it is then the list's key. " 1234 " gives 1234, and "A12"
            // throws.
            const double romaneio = Identificador.trimmed().toDouble(&numero);
            if (!numero)
                throw EConvertError(
                    QStringLiteral("O romaneio \"%1\" da viagem cancelada não é um número.").arg(Identificador));
            AtualizaRomaneioCancelamentoMonitoramento(romaneio);
        }
    } catch (const Exception& e) {
        r.Mensagem = QLatin1String(kFalhaEnvio) + mascara.text(e.Message());
    }
    return r;
}

// Must run on the interface thread with a valid log widget.
void ExibirLogRavex(QTextEdit* log, const QString& linha, const QColor& cor)
{
    // A cursor of its own writes at the end of the document without moving the user's cursor or
    // selection.
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(cor);
    // Black marks ordinary lines; any other colour is also set in bold.
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // The break goes before the line and not after it, so the log neither starts nor ends with an
    // empty line.
    if (!log->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(linha, formato);
    if (log->isVisible() && log->isEnabled() && log->focusPolicy() != Qt::NoFocus)
        log->setFocus();
    // Painted at once, because the caller may be busy and not return to the event loop for a
    // while. processEvents can run other handlers, such as button clicks, before this returns, so
    // callers must be ready for that.
    log->repaint();
    QApplication::processEvents();
}

}  // namespace zelva::ravex
