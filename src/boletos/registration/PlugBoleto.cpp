/*
 * Registers the titles' boletos with a remote billing service over HTTP, fetches their PDFs and
 * keeps the database in step with the answers. The title dataset is shared state: its current row
 * gives the service addresses, the company header and the values sent, so each operation sets the
 * row before it asks for them. Including a title stores the id the service gave it; the PDF
 * operations start from that id, obtain a print protocol and poll until the file comes. Settings
 * and the token's masking are loaded once per client object, and the functions at the end make a
 * new object for each call.
 */
#include "boletos/registration/PlugBoleto.h"

#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextEdit>
#include <QTimer>

#include "boletos/layouts/zbBoletoImpressao.h"
#include "boletos/registration/MontaJsonPlugBoleto.h"
#include "boletos/registration/mapping/DeDadosParaJSON.h"
#include "boletos/registration/mapping/EscritaJson.h"
#include "boletos/registration/mapping/FMXUtils.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/net/NetLog.h"
#include "platform/net/Rest.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "platform/ui/Dialogs.h"

namespace zelva::boletos {
namespace {

const QByteArray kJson = QByteArrayLiteral("application/json");
const QColor kVermelho(Qt::red);
const QColor kVerde(0, 128, 0);

// An answer with an HTTP error status, which each operation reports its way.
class ErroHttp : public Exception {
public:
    // The status is kept apart from the text because the print request for several boletos treats
    // 400, 401, 403 and 404 differently from other statuses.
    ErroHttp(int status, const QString& texto) : Exception(texto), m_status(status) {}
    [[nodiscard]] int status() const { return m_status; }

private:
    int m_status;
};

QString texto(TQuery& q, const char* coluna)
{
    // A missing column reads as an empty text, so a title query may leave it out; columns the work
    // cannot do without are read with FieldByName instead.
    TField* f = q.FindField(QLatin1String(coluna));
    return f ? f->AsString() : QString();
}

QJsonValue membro(const QJsonValue& valor, std::initializer_list<const char*> caminho)
{
    // A missing step gives an undefined value, whose toObject is an empty object, so the walk goes
    // on without an error. On an answer without _erro, the path _erro, erros ends undefined, and
    // the caller reads an empty text or array from it.
    QJsonValue v = valor;
    for (const char* nome : caminho)
        v = v.toObject().value(QLatin1String(nome));
    return v;
}

QString textoJson(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    // The service's ids may come as text or as numbers. Seventeen significant digits keep a number
    // such as 12345678 written in full, where the default of six would give 1.23457e+07.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

// The body of a reply as text: the service writes UTF-8.
QString corpo(const net::HttpResponse& resposta) { return QString::fromUtf8(resposta.body); }

// The array of _dados of a query's reply.
QJsonArray dadosDaConsulta(const net::HttpResponse& resposta, const QString& url)
{
    // An answer without _dados gives an empty array, the same as an answer that lists nothing, so
    // callers treat both as a boleto the service does not know.
    return membro(net::jsonBody(resposta, url).object(), {"_dados"}).toArray();
}

// The file's signature is tested because a reply with a good status may still carry something
// other than the PDF.
bool ehPdf(const QByteArray& corpo) { return corpo.startsWith("%PDF-"); }

}  // namespace

TPlugBoleto::TPlugBoleto()
{
    // The wait runs an event loop, so windows go on answering while a PDF is awaited; user events
    // can therefore be handled in the middle of an operation. Zero or a negative time returns at
    // once.
    Espera = [](int ms) {
        if (ms <= 0)
            return;
        QEventLoop espera;
        QTimer::singleShot(ms, &espera, &QEventLoop::quit);
        espera.exec();
    };
}

const ConfiguracaoPlugBoleto& TPlugBoleto::configuracao()
{
    // Loaded at the first use and then kept, so a changed setting is seen only by a client object
    // made later.
    if (!m_configuracao)
        m_configuracao = std::make_unique<ConfiguracaoPlugBoleto>(ConfiguracaoPlugBoleto::lida());
    return *m_configuracao;
}

QString TPlugBoleto::mascara(const QString& texto)
{
    // The masking is built at the first use, since it needs the token from the settings. Texts
    // that quote the service pass through here before they are shown, raised or written to the
    // history.
    if (!m_mascara) {
        m_mascara = std::make_unique<net::Masking>();
        m_mascara->addSecret(configuracao().tokenSoftwareHouse);
    }
    return m_mascara->text(texto);
}

TServicosPlugBoleto TPlugBoleto::ServicosDaLinha(TQuery& titulos)
{
    TServicosPlugBoleto servicos;
    // The current row chooses the set of addresses, so the dataset must stand on a title before
    // this is called. Without the column the value is "0".
    TField* homologada = titulos.FindField(QStringLiteral("conta_homologada"));
    servicos.Producao = homologada ? homologada->AsString() : QStringLiteral("0");
    return servicos;
}

std::unique_ptr<net::HttpClient> TPlugBoleto::criarHttpPlugBoleto(TQuery& titulos)
{
    const ConfiguracaoPlugBoleto& c = configuracao();
    // The company's number comes from the current row first and from the settings second, each
    // reduced to its digits; a column holding only punctuation therefore counts as empty. With
    // neither there is no header to identify the company, and the operation stops before anything
    // is sent.
    QString cedente;
    if (TField* cnpj = titulos.FindField(QStringLiteral("CNPJ")))
        cedente = SomenteNumeros(cnpj->AsString());
    if (cedente.isEmpty())
        cedente = SomenteNumeros(c.cnpjCedentePadrao);
    if (cedente.isEmpty())
        throw Exception(QStringLiteral("O CNPJ do cedente não veio com os títulos e o padrão do PlugBoleto não está "
                                       "configurado: informe [plugboleto] cnpj_cedente."));
    auto http = std::make_unique<net::HttpClient>(net::ClientSettings::fromSettings(QStringLiteral("plugboleto")));
    // These headers go with each request of this client. The company number is fixed when the
    // client is made, so a run that makes one client at its start sends the first row's company
    // for all its titles.
    http->defaultHeaders = {{QByteArrayLiteral("Content-Type"), kJson},
                            {QByteArrayLiteral("cnpj-sh"), SomenteNumeros(c.cnpjSoftwareHouse).toLatin1()},
                            {QByteArrayLiteral("token-sh"), c.tokenSoftwareHouse.toLatin1()},
                            {QByteArrayLiteral("cnpj-cedente"), cedente.toLatin1()}};
    // The client is told both the token's value and the header that carries it, as either could
    // otherwise show up in what is logged.
    http->secrets << c.tokenSoftwareHouse;
    http->secretHeaders << QByteArrayLiteral("token-sh");
    return http;
}

void TPlugBoleto::escreverMensagemPlugBoleto(QTextEdit* mensagens, const QString& texto, const QColor& cor)
{
    if (!mensagens)
        return;
    // Colour and weight apply to text inserted from now on, so they must be set before the append;
    // lines already in the box keep their own.
    mensagens->setTextColor(cor);
    mensagens->setFontWeight(QFont::Bold);
    mensagens->append(texto);
    // Focus is taken only when the box can be seen and used.
    if (mensagens->isEnabled() && mensagens->isVisible())
        mensagens->setFocus();
}

void TPlugBoleto::registrarLogPlugBoleto(const tLogBoleto& log)
{
    // The texts are masked as they are bound, so callers may hand over raw requests and answers.
    // No commit is made here: the row belongs to whatever transaction the caller has open.
    try {
        TQuery bloco;
        bloco.SQL.Add(QStringLiteral("BEGIN"));
        bloco.SQL.Add(QStringLiteral("  ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(:p_sequencial_titulo_receber, :p_json,"));
        bloco.SQL.Add(QStringLiteral("      :p_json_retorno, :p_resultado, :p_mensagem);"));
        bloco.SQL.Add(QStringLiteral("END;"));
        bloco.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(log.sequencial_ttulo_receber);
        bloco.ParamByName(QStringLiteral("p_json")).SetAsString(mascara(log.json_envio));
        bloco.ParamByName(QStringLiteral("p_json_retorno")).SetAsString(mascara(log.json_retorno));
        bloco.ParamByName(QStringLiteral("p_resultado")).SetAsString(log.resultado);
        bloco.ParamByName(QStringLiteral("p_mensagem")).SetAsString(mascara(log.mensagem));
        bloco.ExecSQL();
    } catch (const Exception&) {
        // The history never fails the operation it records.
    }
}

void TPlugBoleto::verificarCertificadoPlugBoleto(TQuery& titulos)
{
    // Both columns must be in the query even when they hold nothing: a missing column is an error
    // of the caller's statement and raises, while an empty expiry date merely ends the check.
    TField* aviso = titulos.FindField(QStringLiteral("certificado_boleto_dias_aviso"));
    if (!aviso)
        throw Exception(QStringLiteral("Atenção! Campo [certificado_boleto_dias_aviso] não informado no processo de "
                                       "Inclusão do PlugBoleto"));
    TField* vencimento = titulos.FindField(QStringLiteral("certificado_boleto_vencimento"));
    if (!vencimento)
        throw Exception(QStringLiteral("Atenção! Campo [certificado_boleto_vencimento] não informado no processo de "
                                       "Inclusão do PlugBoleto"));
    // The floor drops the time of day, so the comparison is between whole days. Zero or less
    // stands for no date.
    const double diaVencimento = std::floor(vencimento->AsFloat());
    if (diaVencimento <= 0)
        return;
    const double hoje = std::floor(Hoje());
    const QString data = DateToStr(diaVencimento);
    // The day of expiry itself already counts as expired, so from that day on the run stops before
    // any title is sent.
    if (hoje >= diaVencimento)
        throw Exception(QStringLiteral("O Certificado está Vencido desde %1! É necessário atualizá-lo na Plataforma "
                                       "PlugBoleto e também nos Parâmetros de Cobrança! ")
                            .arg(data));
    // With the expiry on day 45010, today on day 45005 and a notice of 5 days, 5 are left and the
    // warning shows; on day 45004, 6 are left and it does not. A notice of zero turns the warning
    // off. The run goes on after the dialog.
    const double faltam = diaVencimento - hoje;
    if (aviso->AsInteger() > 0 && faltam <= aviso->AsInteger())
        MessageDlg(QStringLiteral("Faltam %1 dias para o vencimento do Certificado! É necessário atualizá-lo na "
                                  "Plataforma PlugBoleto e também nos Parâmetros de Cobrança antes do vencimento que "
                                  "é %2 !")
                       .arg(qint64(faltam))
                       .arg(data),
                   mtWarning, {mbOK});
}

tplugBoleto TPlugBoleto::consultarSituacaoBoletoPlugBoleto(TQuery& titulos)
{
    // Addresses and client are made anew from the current row, so this may be called for any title
    // without regard to the run's own client.
    const TServicosPlugBoleto servicos = ServicosDaLinha(titulos);
    const auto http = criarHttpPlugBoleto(titulos);
    const QString id = texto(titulos, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    const QString url = servicos.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + id;
    const net::HttpResponse resposta = http->get(url);
    // An error status raises rather than returning empty, because an empty id tells the include
    // run to unlink the title and register it again.
    if (!resposta.ok())
        throw ErroHttp(resposta.status, QStringLiteral("O PlugBoleto respondeu %1 à consulta do boleto %2: %3")
                                            .arg(resposta.status)
                                            .arg(id, mascara(corpo(resposta))));
    const QJsonArray dados = dadosDaConsulta(resposta, url);
    if (dados.isEmpty())
        return {};
    return {id, textoJson(dados.first().toObject().value(QLatin1String("situacao")))};
}

void TPlugBoleto::descartarBoletoPlugBoleto(TQuery& titulos, const QString& id)
{
    // The reply is not looked at: whatever status the service gives, the id is taken off the
    // titles. The update goes by id and not by title, so each title that carries the id is
    // released and can be included again.
    const TServicosPlugBoleto servicos = ServicosDaLinha(titulos);
    const auto http = criarHttpPlugBoleto(titulos);
    (void)http->post(servicos.DescartaServicoBoleto(), kJson, JsonEmAscii(ListaDescartePlugBoleto(id)).toUtf8());
    TQuery desvincula;
    desvincula.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL"));
    desvincula.SQL.Add(QStringLiteral(" WHERE ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO_PLUGBOLETO"));
    desvincula.ParamByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).SetAsString(id);
    desvincula.ExecSQL();
}

namespace {

// Links a title to the service's id (none: unlinks it), with its account's
// kind of remittance.
void vincula(const QVariant& titulo, const QVariant& conta, const QString& id)
{
    // The kind of remittance is copied from the account in the same statement, so link and kind
    // change together. This also holds when unlinking. When no account matches, the subquery finds
    // no row and the kind becomes null.
    TQuery vincula;
    vincula.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER"));
    vincula.SQL.Add(QStringLiteral("   SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO_PLUGBOLETO,"));
    vincula.SQL.Add(QStringLiteral("       TIPO_REMESSA = (SELECT TIPO_REMESSA FROM ZELVA_FIN.CONTA_CORRENTE"));
    vincula.SQL.Add(QStringLiteral("                        WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE)"));
    vincula.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    // An empty id is stored as null, which is what the PDF operation tests to skip a title.
    if (id.isEmpty())
        vincula.ParamByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).SetNull();
    else
        vincula.ParamByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).SetAsString(id);
    vincula.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(conta);
    vincula.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(titulo);
    vincula.ExecSQL();
}

QVariant contaDoTitulo(TQuery& titulos)
{
    // The account column is optional in the title query; without it the value is empty and no
    // account matches in the update.
    TField* conta = titulos.FindField(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"));
    return conta ? conta->Value() : QVariant();
}

// The links and history rows of an include run, kept until they are
// written together in one transaction: before the next exchange when the
// title before took long (a remote service, a dialog: each title is then
// written before the next is sent) or the oldest kept has waited long
// enough, at the end, and before an error leaves the run. No transaction
// is open during an exchange; within the caller's transaction they are
// written in it.
class GravacaoDaInclusao {
public:
    explicit GravacaoDaInclusao(TPlugBoleto& cliente) : m_cliente(cliente), m_anterior(cliente.Relogio()) {}
    // What an error leaves kept is written as the run ends; the error that
    // stopped it is the one to tell.
    ~GravacaoDaInclusao()
    {
        // An exception that left a destructor while another was in flight would end the program,
        // so all are swallowed here. After a normal run the list is already empty and nothing is
        // written.
        try {
            grava();
        } catch (...) {
        }
    }
    // A copy would hold the same pending rows and write them a second time.
    GravacaoDaInclusao(const GravacaoDaInclusao&) = delete;
    GravacaoDaInclusao& operator=(const GravacaoDaInclusao&) = delete;

    void vincula(TQuery& titulos, const QString& id)
    {
        // guarda must run before the push: it knows the oldest entry by finding the list still
        // empty. The values are read now because the dataset will have moved to another row by the
        // time they are written.
        guarda();
        m_pendentes.push_back({titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(),
                               contaDoTitulo(titulos), id, std::nullopt});
    }
    void registra(const tLogBoleto& log)
    {
        guarda();
        m_pendentes.push_back({{}, {}, {}, log});
    }
    // Before a title's exchanges.
    void antesDaTroca()
    {
        // The time since the previous call is the time the previous title took. If that call was
        // at 1000 ms and this one is at 1012, the 12 ms count as slow and the kept rows are
        // written. With quick titles of 3 ms, rows first kept at 1000 wait until a call at 1100 or
        // later.
        const qint64 agora = m_cliente.Relogio();
        const bool lento = agora - m_anterior >= kTituloLentoMs;
        m_anterior = agora;
        if (!m_pendentes.empty() && (lento || agora - m_desde >= kEsperaMaximaMs))
            grava();
    }
    void grava()
    {
        if (m_pendentes.empty())
            return;
        // A transaction is started and committed only when the caller has none open; inside the
        // caller's, the rows are written but their commit is left to the caller.
        TDatabase* banco = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
        const bool propria = banco && !banco->InTransaction();
        if (propria)
            banco->StartTransaction();
        // A link that cannot be written does not keep the others back.
        QString falha;
        // Entries are written in the order they were noted, so a title's link goes before its
        // history row. A failed link is remembered and the loop goes on; only the first failure's
        // message is kept.
        for (const Pendente& p : m_pendentes) {
            if (p.log) {
                m_cliente.registrarLogPlugBoleto(*p.log);
                continue;
            }
            try {
                zelva::boletos::vincula(p.titulo, p.conta, p.id);
            } catch (const Exception& e) {
                if (falha.isEmpty())
                    falha = e.Message();
            }
        }
        // Cleared before the commit: if the commit raises, the destructor finds an empty list and
        // does not try the same rows again.
        m_pendentes.clear();
        if (propria)
            banco->Commit();
        // Raised only after the commit, so the links that could be written stay written.
        if (!falha.isEmpty())
            throw Exception(falha);
    }

private:
    static constexpr qint64 kTituloLentoMs = 10;
    static constexpr qint64 kEsperaMaximaMs = 100;

    // One type serves both kinds of entry: with log set it is a history row and the other members
    // are empty, otherwise it is a link, where an empty id unlinks.
    struct Pendente {
        QVariant titulo;
        QVariant conta;
        QString id;
        std::optional<tLogBoleto> log;
    };

    void guarda()
    {
        // The waiting time is counted from the oldest kept entry, so later ones do not restart it.
        if (m_pendentes.empty())
            m_desde = m_cliente.Relogio();
    }

    TPlugBoleto& m_cliente;
    std::vector<Pendente> m_pendentes;
    qint64 m_anterior;
    qint64 m_desde = 0;
};

}  // namespace

void TPlugBoleto::vinculaTitulo(TQuery& titulos, const QString& id)
{
    // Written at once, outside the queue the include run uses.
    vincula(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value(), contaDoTitulo(titulos), id);
}

// Sends one request per title, so a refused boleto does not hold back the others. Refusals are
// gathered and told at the end, while an exception stops the run: titles before it keep their
// links, and those after it are not sent. Titles already linked to an id the service knows are
// passed over, so a stopped run can be started again.
void TPlugBoleto::incluirBoletosPlugBoleto(TQuery& titulos, TQuery& observacao, QTextEdit* mensagens)
{
    titulos.First();
    verificarCertificadoPlugBoleto(titulos);
    const auto http = criarHttpPlugBoleto(titulos);
    // All texts are built before the first request, so an error while building them leaves nothing
    // sent. Building walks the dataset to its end, hence the second First below.
    const QStringList boletos = objetosBoletoPlugBoleto(titulos, ListaTituloPlugBoleto(), observacao);
    QStringList sucessos, erros;
    titulos.First();
    const TServicosPlugBoleto servicos = ServicosDaLinha(titulos);
    GravacaoDaInclusao gravacao(*this);
    for (const QString& boleto : boletos) {
        // The texts and the rows are paired by position, so each pass through the loop must move
        // the dataset exactly one row. The test guards against a dataset that now has fewer rows
        // than texts.
        if (titulos.Eof())
            break;
        gravacao.antesDaTroca();
        const QString nossoNumero = texto(titulos, "NUMERO_TITULO_BANCO");
        bool vinculado = !texto(titulos, "ID_INTEGRACAO_PLUGBOLETO").trimmed().isEmpty();
        // A title may carry an id the service no longer knows. The old link is then noted for
        // removal and the title is sent as if it were new; the new id is queued after the removal,
        // so it is the one that stays.
        if (vinculado && consultarSituacaoBoletoPlugBoleto(titulos).id_integracao.isEmpty()) {
            gravacao.vincula(titulos, QString());
            vinculado = false;
        }
        if (vinculado) {
            titulos.Next();
            continue;
        }
        tLogBoleto log;
        log.sequencial_ttulo_receber = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // The service takes an array, so the single boleto's text is put between brackets.
        log.json_envio = u'[' + boleto + u']';
        try {
            const QString url = servicos.IncluiServicoBoleto();
            const net::HttpResponse resposta = http->post(url, kJson, JsonEmAscii(log.json_envio).toUtf8());
            log.json_retorno = TFMXUtils::ReplaceHexToString(corpo(resposta));
            if (resposta.status == 200) {
                const QJsonObject dados = membro(net::jsonBody(resposta, url).object(), {"_dados"}).toObject();
                const QJsonValue sucesso = dados.value(QLatin1String("_sucesso"));
                // An answer of status 200 must have the _sucesso array, even an empty one. Without
                // it the outcome of the boleto is unknown, and the run stops rather than guess.
                if (!sucesso.isArray())
                    throw Exception(QStringLiteral("Resposta do PlugBoleto sem _dados._sucesso à inclusão do boleto "
                                                   "com título nosso número %1.")
                                        .arg(nossoNumero));
                if (!sucesso.toArray().isEmpty()) {
                    const QString id = textoJson(membro(sucesso.toArray().first(), {"idintegracao"}));
                    const QString frase =
                        QStringLiteral("Boleto com título nosso número %1 foi incluído.").arg(nossoNumero);
                    sucessos << frase;
                    gravacao.vincula(titulos, id);
                    log.resultado = QStringLiteral("Sucesso");
                    log.mensagem = frase;
                } else {
                    // An empty _sucesso means a refusal, described by the first entry of _falha.
                    // If that is missing too, first gives an undefined value, and both the id and
                    // the error text come out empty.
                    const QJsonValue falha = dados.value(QLatin1String("_falha")).toArray().first();
                    const QString id = textoJson(membro(falha, {"_dados", "idintegracao"}));
                    const QJsonValue listaErros = membro(falha, {"_erro", "erros"});
                    // The errors may come as an object, an array or plain text. The first two are
                    // written as compact JSON and then lose their braces: {"campo":"vazio"} is
                    // shown as "campo":"vazio".
                    QString textoErros =
                        listaErros.isObject()  ? QString::fromUtf8(QJsonDocument(listaErros.toObject()).toJson(QJsonDocument::Compact))
                        : listaErros.isArray() ? QString::fromUtf8(QJsonDocument(listaErros.toArray()).toJson(QJsonDocument::Compact))
                                               : textoJson(listaErros);
                    textoErros = TFMXUtils::ReplaceHexToString(textoErros).remove(u'{').remove(u'}');
                    // A refusal that still brings an id means the service holds a boleto for this
                    // title. The title is linked to it and no error is told to the user; the text
                    // goes only into the history row.
                    if (!id.isEmpty())
                        gravacao.vincula(titulos, id);
                    else
                        erros << QStringLiteral("Ocorreu um erro:") + textoErros;
                    log.resultado = QStringLiteral("Erro");
                    log.mensagem = textoErros;
                }
            } else if (resposta.status >= 400) {
                // For 400 and 403 the text names the fields to check. With a message box it joins
                // the errors shown at the end; without one a dialog shows it at once, and it is
                // not added to the list, so it is not raised again after the loop.
                if (resposta.status == 400) {
                    if (mensagens)
                        erros << QStringLiteral("Boleto com o título nosso número %1 não foi incluído. ").arg(nossoNumero)
                              << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                                                "Cedente Convenio Número. Campos Obrigatórios. ");
                    else
                        MessageDlg(QStringLiteral(" Boleto %1 não Gerado, Verifique os campos Cedente Conta Número, "
                                                  "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.")
                                       .arg(nossoNumero),
                                   mtWarning, {mbOK});
                } else if (resposta.status == 403) {
                    if (mensagens)
                        erros << QStringLiteral("Boleto com título nosso número %1 não foi incluído. ").arg(nossoNumero)
                              << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                    else
                        MessageDlg(QStringLiteral(" Boleto %1 não Gerado, Número do Banco, Conta e/ou Dígito "
                                                  "Verificador Inválidos. ")
                                       .arg(nossoNumero),
                                   mtWarning, {mbOK});
                } else {
                    erros << QStringLiteral("Boleto com título nosso número %1 não foi incluído: o PlugBoleto "
                                            "respondeu com o status %2.")
                                 .arg(nossoNumero)
                                 .arg(resposta.status);
                }
                log.resultado = QStringLiteral("Erro");
                log.mensagem = log.json_retorno;
            }
        } catch (const Exception& e) {
            // The history row is queued before the error goes on. The queue's destructor then
            // writes it, together with what earlier titles left waiting.
            log.resultado = QStringLiteral("Erro");
            log.mensagem = e.Message();
            gravacao.registra(log);
            throw;
        }
        gravacao.registra(log);
        // Lets the windows repaint between titles.
        QCoreApplication::processEvents();
        titulos.Next();
    }
    // The last titles' rows are written before any message is shown or raised, so the outcome is
    // stored first.
    gravacao.grava();
    if (mensagens) {
        if (!erros.isEmpty())
            escreverMensagemPlugBoleto(mensagens, erros.join(u'\n'), kVermelho);
        if (!sucessos.isEmpty())
            escreverMensagemPlugBoleto(mensagens, sucessos.join(u'\n'), kVerde);
    } else if (!erros.isEmpty()) {
        // Without a message box the gathered refusals become one exception. It comes after the
        // loop, so the titles that succeeded are already linked when it is raised.
        throw Exception(erros.join(u'\n'));
    }
}

// Polls the protocol's address until the PDF comes or the time is up; oQue only completes the
// error message.
QByteArray TPlugBoleto::baixaPdf(net::HttpClient& http, const TServicosPlugBoleto& servicos, const QString& protocolo,
                                 const QString& oQue)
{
    const QString url = servicos.ProtocoloPDF() + protocolo;
    const ConfiguracaoPlugBoleto& c = configuracao();
    QElapsedTimer relogio;
    relogio.start();
    net::HttpResponse resposta;
    // Waits before asking, and checks the limit only after asking, so there is at least one
    // request. With an interval of 2000 ms and a limit of 5000, requests go out after about 2, 4
    // and 6 seconds, and the third is the last.
    for (;;) {
        Espera(c.intervaloPdfMs);
        resposta = http.get(url);
        if (resposta.ok() && ehPdf(resposta.body))
            return resposta.body;
        if (relogio.elapsed() >= c.esperaPdfMs)
            break;
    }
    // The last reply tells why the file did not come. It is masked before it is cut to 300
    // characters, since a cut through the token would leave a part that the masking no longer
    // recognises.
    throw Exception(QStringLiteral("O PlugBoleto não entregou o PDF %1 em %2 segundos (protocolo %3): status %4, %5")
                        .arg(oQue)
                        .arg(c.esperaPdfMs / 1000.0)
                        .arg(protocolo)
                        .arg(resposta.status)
                        .arg(mascara(corpo(resposta)).left(300)));
}

namespace {

// The protocol of a print request's reply.
QString protocoloDaImpressao(const net::HttpResponse& resposta, const QString& url)
{
    // Without the _dados object there is no protocol to poll, so the error is raised here instead
    // of after the whole waiting time.
    const QJsonValue dados = net::jsonBody(resposta, url).object().value(QLatin1String("_dados"));
    if (!dados.isObject())
        throw Exception(QStringLiteral("Atenção boleto não processado! Objeto _dados não encontrado"));
    return textoJson(dados.toObject().value(QLatin1String("protocolo")));
}

}  // namespace

void TPlugBoleto::gravarBoletoImpressoPlugBoleto(const TDadosBoleto& dados, const QString& sistema,
                                                 const QString& justificativa)
{
    // The calling system decides the origin: "M" for FINANCEIRO, "A" for GESTAO_VENDAS. For any
    // other system both origin and justification are stored as null, even when a justification was
    // given.
    QString origem, motivo;
    if (sistema == QLatin1String("FINANCEIRO")) {
        origem = QStringLiteral("M");
        motivo = justificativa;
    } else if (sistema == QLatin1String("GESTAO_VENDAS")) {
        origem = QStringLiteral("A");
        motivo = justificativa;
    }
    TQuery insere;
    insere.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"));
    insere.SQL.Add(QStringLiteral("       NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, JUSTIFICATIVA, VALOR_BOLETO)"));
    insere.SQL.Add(QStringLiteral("VALUES (ZELVA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,"));
    insere.SQL.Add(QStringLiteral("        :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :JUSTIFICATIVA, :VALOR_BOLETO)"));
    insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(dados.sequencialTitulo);
    insere.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(dados.nomeArquivo);
    insere.ParamByName(QStringLiteral("BOLETO_IMPRESSO")).SetValue(dados.arquivoBoleto);
    insere.ParamByName(QStringLiteral("ORIGEM")).SetValue(origem.isEmpty() ? QVariant() : QVariant(origem));
    // An empty text is bound as an empty variant, so that the column takes null.
    insere.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetValue(motivo.isEmpty() ? QVariant() : QVariant(motivo));
    insere.ParamByName(QStringLiteral("VALOR_BOLETO")).SetAsCurrency(dados.valorBoleto);
    insere.ExecSQL();
}

void TPlugBoleto::guardaPdf(const QString& tela, const TDadosBoleto& dados, const QString& sistema,
                            const QString& justificativa)
{
    // The calling screen decides what happens to the PDF: E-DOC replaces the title's stored
    // boletos, TITULOS_RECEBER adds one beside them, and for any other screen nothing is stored.
    const bool substitui = tela == QLatin1String("E-DOC");
    if (!substitui && tela != QLatin1String("TITULOS_RECEBER"))
        return;
    TQuery apaga;
    // Delete and insert share one transaction, so a title does not lose its stored boleto when the
    // new one cannot be written.
    TTransaction transacao(apaga.Database());
    if (substitui) {
        apaga.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.TITULO_RECEBER_BOLETO"));
        apaga.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
        apaga.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(dados.sequencialTitulo);
        apaga.ExecSQL();
    }
    gravarBoletoImpressoPlugBoleto(dados, sistema, justificativa);
    transacao.Commit();
}

// Handles each linked title by itself: an error is shown and recorded, and the loop goes on with
// the next title. Only EAbort leaves the loop early.
void TPlugBoleto::consultarPdfBoletoPlugBoleto(TQuery& titulos, const QString& sistema, const QString& tela,
                                               const QString& justificativa, QTextEdit* mensagens)
{
    titulos.First();
    const TServicosPlugBoleto servicos = ServicosDaLinha(titulos);
    const auto http = criarHttpPlugBoleto(titulos);
    for (; !titulos.Eof(); titulos.Next()) {
        TField& campoId = titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        // A title without an id was not registered with the service, so there is nothing to ask
        // for and no history row is written.
        if (campoId.IsNull())
            continue;
        const QString id = campoId.AsString();
        tLogBoleto log;
        log.sequencial_ttulo_receber = titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        bool falha = false;
        try {
            // The address stands in the history as what was sent, as this request has no body.
            log.json_envio = servicos.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + id;
            const net::HttpResponse consulta = http->get(log.json_envio);
            log.json_retorno = corpo(consulta);
            if (!consulta.ok())
                throw Exception(QStringLiteral("O PlugBoleto respondeu %1 à consulta do boleto %2: %3")
                                    .arg(consulta.status)
                                    .arg(id, mascara(log.json_retorno)));
            // The print request is made only for a boleto the service lists.
            if (dadosDaConsulta(consulta, log.json_envio).isEmpty())
                throw Exception(QStringLiteral("O boleto %1 do título nosso número %2 não é conhecido pelo PlugBoleto: "
                                               "nenhum PDF foi guardado.")
                                    .arg(id, texto(titulos, "NUMERO_TITULO_BANCO")));
            const QString urlImpressao = servicos.SolicitandoPDF();
            const net::HttpResponse impressao =
                http->post(urlImpressao, kJson,
                           JsonEmAscii(montarJsonImpressaoPlugBoleto(titulos, ListaImpressaoPlugBoleto(), {id})).toUtf8());
            log.json_retorno = corpo(impressao);
            // Tested before the status, so that a failed boleto is discarded whatever status the
            // answer has. Discarding also unlinks the title, which lets a later include run send
            // it again.
            if (log.json_retorno.contains(QLatin1String("FALHA"))) {
                (void)http->get(servicos.ConsultaBoleto() + QStringLiteral("?idIntegracao=") + id);
                descartarBoletoPlugBoleto(titulos, id);
                const QString aviso =
                    QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
                if (mensagens)
                    escreverMensagemPlugBoleto(mensagens, aviso, kVermelho);
                else
                    MessageDlg(aviso, mtWarning, {mbOK});
                // The history row of a failed boleto carries the short message in place of the
                // service's answer.
                log.json_retorno.clear();
                log.resultado = QStringLiteral("erro");
                log.mensagem = QStringLiteral("Boleto em situação de Falha");
                falha = true;
            } else {
                if (!impressao.ok())
                    throw Exception(QStringLiteral("O PlugBoleto respondeu %1 ao pedido de impressão do boleto %2: %3")
                                        .arg(impressao.status)
                                        .arg(id, mascara(log.json_retorno)));
                // Still being processed is no error: the protocol is there and the download below
                // waits for the file. Only the history message differs.
                if (log.json_retorno.contains(QLatin1String("PROCESSANDO")))
                    log.mensagem = QStringLiteral("Impressão em processamento");
                const QString protocolo = protocoloDaImpressao(impressao, urlImpressao);
                TDadosBoleto dados;
                dados.sequencialTitulo = log.sequencial_ttulo_receber;
                dados.valorBoleto = titulos.FieldByName(QStringLiteral("VALOR")).AsCurrency();
                dados.arquivoBoleto = baixaPdf(*http, servicos, protocolo, QStringLiteral("do boleto ") + id);
                // The name holds the day and the id, so two fetches of one boleto on the same day
                // give the same name.
                dados.nomeArquivo =
                    QStringLiteral("pb_%1_%2.pdf").arg(FormatDateMask(Hoje(), QStringLiteral("dd-mm-yyyy")), id);
                guardaPdf(tela, dados, sistema, justificativa);
            }
            // The failure branch raises nothing and has already set its own result, which must not
            // be overwritten here.
            if (!falha)
                log.resultado = QStringLiteral("Sucesso");
        } catch (const EAbort&) {
            // The title's row is recorded before the whole run is left, as the common call below
            // is not reached.
            registrarLogPlugBoleto(log);
            throw;
        } catch (const Exception& e) {
            log.resultado = QStringLiteral("Erro");
            log.mensagem = mascara(e.Message());
            if (mensagens)
                escreverMensagemPlugBoleto(mensagens, log.mensagem, kVermelho);
            else
                MessageDlg(log.mensagem, mtError, {mbOK});
        }
        // Reached after success, failure and reported error alike, so each title asked for leaves
        // one history row.
        registrarLogPlugBoleto(log);
        QCoreApplication::processEvents();
    }
}

// Gets one PDF with the boletos of all linked titles, saves it and returns its path. The file's
// name is fixed, so each run replaces the file of the run before in the same folder.
QString TPlugBoleto::solicitarImpressaoBoletosPlugBoleto(TQuery& titulos, const QString& acao, const QString& pasta,
                                                         QTextEdit* mensagens)
{
    const QString arquivo =
        QDir(pasta.isEmpty() ? PastaBoletosPDF() : pasta).filePath(QStringLiteral("MORVENIXPlugBoleto.pdf"));
    // Reopened so that ids stored since the dataset was first read are seen.
    titulos.Close();
    titulos.Open();
    const TServicosPlugBoleto servicos = ServicosDaLinha(titulos);
    const auto http = criarHttpPlugBoleto(titulos);
    QStringList ids;
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        TField& id = titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (!id.IsNull())
            ids << id.AsString();
    }
    // The loop left the dataset after its last row, while the print request takes its values from
    // the current row.
    titulos.First();
    const auto exige = [this](const net::HttpResponse& resposta, const QString& oQue) {
        if (resposta.status >= 400)
            throw ErroHttp(resposta.status, QStringLiteral("O PlugBoleto respondeu %1 %2: %3")
                                                .arg(resposta.status)
                                                .arg(oQue, mascara(corpo(resposta)).left(300)));
    };
    try {
        // One query asks for all ids at once, joined by commas: ids 12 and 15 are sent as 12,15.
        const QString urlConsulta = servicos.ConsultaBoleto() + QStringLiteral("?IdIntegracao=") + ids.join(u',');
        const net::HttpResponse consulta = http->get(urlConsulta);
        exige(consulta, QStringLiteral("à consulta dos boletos"));
        const QJsonArray dados = dadosDaConsulta(consulta, urlConsulta);
        if (dados.isEmpty() && mensagens)
            escreverMensagemPlugBoleto(mensagens, QStringLiteral("Não foi possível solicitar os Boletos"), kVermelho);
        // The print request lists the ids the service returned, not those stored in the titles, so
        // an id it does not know is left out.
        QStringList impressao;
        for (const QJsonValue& boleto : dados)
            impressao << textoJson(boleto.toObject().value(QLatin1String("idintegracao")));
        const QString urlImpressao = servicos.SolicitandoPDF();
        const net::HttpResponse pedido =
            http->post(urlImpressao, kJson,
                       JsonEmAscii(montarJsonImpressaoPlugBoleto(titulos, ListaImpressaoPlugBoleto(), impressao)).toUtf8());
        exige(pedido, QStringLiteral("ao pedido de impressão dos boletos"));
        const QByteArray pdf =
            baixaPdf(*http, servicos, protocoloDaImpressao(pedido, urlImpressao), QStringLiteral("dos boletos"));
        // QSaveFile writes beside the target and puts the file in place only at commit, so a
        // failed write leaves an earlier PDF as it was. Comparing the size catches a short write.
        QSaveFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(pdf) != pdf.size() || !saida.commit())
            throw Exception(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo, saida.errorString()));
    } catch (const ErroHttp& e) {
        // For these four statuses the user gets a general warning and the operation is aborted.
        // Other statuses go on as errors with the service's masked answer, as do exceptions of
        // other types, such as a PDF that did not come in time.
        if (e.status() == 400 || e.status() == 401 || e.status() == 403 || e.status() == 404) {
            MessageDlg(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "), mtWarning,
                       {mbOK});
            Abort();
        }
        throw;
    }
    // Any other action only saves the file, and the caller works with the returned path.
    if (acao == QLatin1String("Print"))
        PrintWithSpooler(arquivo);
    else if (acao == QLatin1String("Open"))
        OpenWithDesktop(arquivo);
    return arquivo;
}

void incluirBoletosPlugBoleto(TQuery& titulos, TQuery& observacao, QTextEdit* mensagens)
{
    // The client lives only for this call, so settings are loaded anew each time and nothing is
    // kept between calls.
    TPlugBoleto().incluirBoletosPlugBoleto(titulos, observacao, mensagens);
}

void consultarPdfBoletoPlugBoleto(TQuery& titulos, const QString& sistema, const QString& tela,
                                  const QString& justificativa, QTextEdit* mensagens)
{
    TPlugBoleto().consultarPdfBoletoPlugBoleto(titulos, sistema, tela, justificativa, mensagens);
}

QString solicitarImpressaoBoletosPlugBoleto(TQuery& titulos, const QString& acao, const QString& pasta,
                                            QTextEdit* mensagens)
{
    return TPlugBoleto().solicitarImpressaoBoletosPlugBoleto(titulos, acao, pasta, mensagens);
}

}  // namespace zelva::boletos
