/*
 * Shows one electronic invoice with its stored events, fetches further events and saves the marked
 * ones as files. Q_NFe holds the invoice and supplies the company, access key and id that the
 * other methods read, so it must be open before they run. A fetch goes through the component kit
 * or the document server; both paths test each event with eventoGuardado, insert it with
 * guardaEvento and finally reopen Q_Eventos to refresh the grid. Marking and exporting walk
 * Q_Eventos and use its "check" column, which the select supplies as 0.
 */
#include "purchasing/U_Consultar_Eventos_NFe.h"

#include <memory>

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSaveFile>

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/common/LeitoresRetorno.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/search/C_PesquisaBase.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/FileOpener.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/EventosNFe.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// One half of the Q_NFe statement; PAIS is the comparison that ends it. The halves are joined with
// "<> 5860" and "= 5860", which exclude each other, so UNION ALL cannot return the invoice twice
// on that account. NVL matters here: a null country code becomes 0, and 0 <> 5860 picks the first
// half, whereas a bare null would fail both comparisons. A change to the column list made here
// reaches both halves alike, as the union needs.
#define ZELVA_NFE_EVENTOS(PAIS)                                                                                  \
    "SELECT /*PRG#6773*/ N.*, V.CNPJ_EMIT,\n"                                                                    \
    "       DECODE(N.TIPO_DOCUMENTO, 1, 'Saída', 'Entrada') TIPO,\n"                                            \
    "       SUBSTR(ZELVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO), 1, 100) SITUACAO_NOTA,\n"                           \
    "       SUBSTR(ZELVA_NFE.DESCRICAO_FORMA_EMISSAO(N.FORMA_EMISSAO), 1, 100) MODO,\n"                          \
    "       N.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(N.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,\n"    \
    "       N.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(N.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')\n" \
    "         PROTOCOLO_CANCELAMENTO,\n"                                                                         \
    "       ZELVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(N.SEQUENCIAL_NOTA) LINHA_DIGITAVEL\n"                 \
    "  FROM ZELVA_NFE.NOTA_FISCAL N, ZELVA_NFE.VW_NFE2 V\n"                                                      \
    " WHERE V.ID_NOTA = N.ID_NOTA_FISCAL\n"                                                                      \
    "   AND N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"                                                                \
    "   AND (SELECT NVL(C.CODIGO_PAIS_EMPRESA, 0) FROM ZELVA.CONFIG_ZELVA C) " PAIS "\n"

// clang-format off
const forms::FormDeclaration kConsultarEventosNFe{
    .name = "F_Consultar_Eventos_NFe",
    .caption = "Consultar Eventos NF-e",
    .datasets = {
        {.name = "Q_NFe",
         .sql = ZELVA_NFE_EVENTOS("<> 5860") "UNION ALL\n" ZELVA_NFE_EVENTOS("= 5860"),
         .params = "ID_NOTA_FISCAL"},
        {.name = "Q_Eventos",
         .sql = "SELECT /*PRG#6773*/ 0 \"check\", E.ID_NOTA_FISCAL_EVENTOS, E.ID_NOTA_FISCAL, E.HANDLE_EDOC, E.DATA_HORA,\n"
                "       E.TIPO, E.PROTOCOLO, E.SITUACAO, E.MOTIVO, E.XML\n"
                "  FROM ZELVA_NFE.NOTA_FISCAL_EVENTOS E\n"
                " WHERE E.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
                " ORDER BY E.ID_NOTA_FISCAL_EVENTOS",
         .params = "ID_NOTA_FISCAL",
         .update = "Up_Eventos",
         .modifySql = "UPDATE /*PRG#6773*/ ZELVA_NFE.NOTA_FISCAL_EVENTOS\n"
                      "   SET ID_NOTA_FISCAL_EVENTOS = :ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL = :ID_NOTA_FISCAL,\n"
                      "       HANDLE_EDOC = :HANDLE_EDOC, DATA_HORA = :DATA_HORA, TIPO = :TIPO, PROTOCOLO = :PROTOCOLO,\n"
                      "       SITUACAO = :SITUACAO, MOTIVO = :MOTIVO, XML = :XML\n"
                      " WHERE ID_NOTA_FISCAL_EVENTOS = :OLD_ID_NOTA_FISCAL_EVENTOS",
         .cachedUpdates = true},
        {.name = "Q_EventoProtocolo",
         .sql = "SELECT /*PRG#6773*/ 1 FROM ZELVA_NFE.NOTA_FISCAL_EVENTOS\n"
                " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND PROTOCOLO = :PROTOCOLO",
         .params = "ID_NOTA_FISCAL;PROTOCOLO"},
        {.name = "Q_EventoHandle",
         .sql = "SELECT /*PRG#6773*/ 1 FROM ZELVA_NFE.NOTA_FISCAL_EVENTOS\n"
                " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND HANDLE_EDOC = :HANDLE_EDOC",
         .params = "ID_NOTA_FISCAL;HANDLE_EDOC"},
        {.name = "Q_InsereEvento",
         .sql = "INSERT /*PRG#6773*/ INTO ZELVA_NFE.NOTA_FISCAL_EVENTOS\n"
                "       (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, HANDLE_EDOC, DATA_HORA, TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML)\n"
                "VALUES (:ID_NOTA_FISCAL_EVENTOS, :ID_NOTA_FISCAL, :HANDLE_EDOC, :DATA_HORA, :TIPO, :PROTOCOLO, :SITUACAO,\n"
                "        :MOTIVO, :XML)",
         .params = "ID_NOTA_FISCAL_EVENTOS;ID_NOTA_FISCAL;HANDLE_EDOC;DATA_HORA;TIPO;PROTOCOLO;SITUACAO;MOTIVO;XML"}},
    .dataSources = {{.name = "DS_NFe", .dataset = "Q_NFe"}, {.name = "DS_Eventos", .dataset = "Q_Eventos"}},
    .controls = {
        {.name = "B_Visualiza", .kind = Kind::Button, .row = 0, .caption = "&Sair"},
        {.name = "B_Imprime", .kind = Kind::Button, .row = 0, .column = 1, .caption = "&Localizar"},
        {.name = "B_Exportar", .kind = Kind::Button, .row = 0, .column = 2, .caption = "&Baixar XML"},
        {.name = "PanelNFe", .kind = Kind::Panel, .row = 1, .grid = true},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 0, .column = 1, .dataSource = "DS_NFe", .field = "ID_NOTA_FISCAL",
         .caption = "ID"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 0, .column = 3, .dataSource = "DS_NFe", .field = "TIPO",
         .caption = "Tipo"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 0, .column = 5, .dataSource = "DS_NFe",
         .field = "NUMERO_DOCUMENTO", .caption = "Documento"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 1, .column = 1, .dataSource = "DS_NFe", .field = "CHAVE_ACESSO",
         .caption = "Chave de Acesso", .columnSpan = 5},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 2, .column = 1, .dataSource = "DS_NFe",
         .field = "ID_ENTIDADE_DEST", .caption = "Entidade"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 2, .column = 3, .dataSource = "DS_NFe", .field = "NOME_DEST",
         .caption = "Razão Social", .columnSpan = 3},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 3, .column = 1, .dataSource = "DS_NFe", .field = "DATA_EMISSAO",
         .caption = "Data Emissão"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 3, .column = 3, .dataSource = "DS_NFe", .field = "VALOR_TOTAL",
         .caption = "Valor", .alignRight = true},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 4, .column = 1, .dataSource = "DS_NFe", .field = "SITUACAO_NOTA",
         .caption = "Situação"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 4, .column = 3, .dataSource = "DS_NFe", .field = "MODO",
         .caption = "Modo"},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 5, .column = 1, .dataSource = "DS_NFe", .field = "PROTOCOLO",
         .caption = "Protocolo", .columnSpan = 3},
        {.kind = Kind::Text, .parent = "PanelNFe", .row = 5, .column = 5, .dataSource = "DS_NFe",
         .field = "USUARIO_CRIACAO", .caption = "Feito por"},
        {.name = "GroupCancelamento", .kind = Kind::GroupBox, .row = 2, .caption = " Cancelamento "},
        {.kind = Kind::Text, .parent = "GroupCancelamento", .row = 0, .dataSource = "DS_NFe",
         .field = "PROTOCOLO_CANCELAMENTO", .caption = "Protocolo"},
        {.kind = Kind::Text, .parent = "GroupCancelamento", .row = 1, .dataSource = "DS_NFe",
         .field = "USUARIO_CANCELAMENTO", .caption = "Feito por"},
        {.name = "GroupEventos", .kind = Kind::GroupBox, .row = 3, .caption = " Eventos vinculados à NF-e  "},
        {.name = "cxGridEventos", .kind = Kind::TableView, .parent = "GroupEventos", .row = 0,
         .dataSource = "DS_Eventos"},
        {.name = "b_SelecionarTodos", .kind = Kind::Button, .parent = "GroupEventos", .row = 1,
         .caption = "Selecionar Todos"},
        {.name = "b_DesmarcarTodos", .kind = Kind::Button, .parent = "GroupEventos", .row = 1, .column = 1,
         .caption = "Desmarcar Todos"},
        {.name = "b_InverterSelecao", .kind = Kind::Button, .parent = "GroupEventos", .row = 1, .column = 2,
         .caption = "Inverter Seleção"}},
    .columns = {{.grid = "cxGridEventos", .field = "check", .caption = "Sel.", .width = 32, .checkValues = "1;0"},
                {.grid = "cxGridEventos", .field = "DATA_HORA", .caption = "Data Hora", .width = 150,
                 .format = "dd/mm/yyyy hh:nn:ss"},
                {.grid = "cxGridEventos", .field = "TIPO", .caption = "Evento", .width = 140},
                {.grid = "cxGridEventos", .field = "PROTOCOLO", .caption = "Protocolo", .width = 140},
                {.grid = "cxGridEventos", .field = "SITUACAO", .caption = "Situação", .width = 70},
                {.grid = "cxGridEventos", .field = "MOTIVO", .caption = "Retorno SEFAZ", .width = 250}},
    .handlers = {{.control = "B_Visualiza", .event = Event::Click, .handler = "B_VisualizaClick"},
                 {.control = "B_Imprime", .event = Event::Click, .handler = "B_ImprimeClick"},
                 {.control = "B_Exportar", .event = Event::Click, .handler = "B_ExportarClick"},
                 {.control = "b_SelecionarTodos", .event = Event::Click, .handler = "b_SelecionarTodosClick"},
                 {.control = "b_DesmarcarTodos", .event = Event::Click, .handler = "b_DesmarcarTodosClick"},
                 {.control = "b_InverterSelecao", .event = Event::Click, .handler = "b_InverterSelecaoClick"},
                 {.control = "Q_Eventos", .event = Event::OnNewRecord, .handler = "Q_EventosNewRecord"},
                 {.control = "Q_NFe", .event = Event::AfterOpen, .handler = "Q_NFeAfterOpen"}},
};
// clang-format on

#undef ZELVA_NFE_EVENTOS

// "Erro ao executar consulta:" and what failed, then the fetch stops.
[[noreturn]] void erroConsulta(const std::exception& e)
{
    // Called from inside the catch blocks of both fetches, so the exception's text is still valid
    // while the message is open.
    MessageDlg(QStringLiteral("Erro ao executar consulta:") + QString::fromUtf8(e.what()), mtError, {mbOK});
    // Abort leaves by an exception, which is what makes the noreturn promise hold; the callers
    // have no return of their own after this call.
    Abort();
}

// Ends a fetch that found no events. Both paths call it before their storing loop, so nothing is
// inserted and Q_Eventos is left as it stands.
[[noreturn]] void nenhumRegistro()
{
    MessageDlg(QStringLiteral("Nenhum registro encontrado."), mtInformation, {mbOK});
    Abort();
}

}  // namespace

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(QWidget* parent) : TForm(parent)
{
    // Each name in the declaration that the code needs, handlers included, is matched to a member
    // here; the widget pointers used below are set by this call.
    forms::FormBuilder(kConsultarEventosNFe)
        .Build(*this, {ZELVA_MEMBER(Q_NFe),
                       ZELVA_MEMBER(DS_NFe),
                       ZELVA_MEMBER(Q_Eventos),
                       ZELVA_MEMBER(Up_Eventos),
                       ZELVA_MEMBER(DS_Eventos),
                       ZELVA_MEMBER(Q_EventoProtocolo),
                       ZELVA_MEMBER(Q_EventoHandle),
                       ZELVA_MEMBER(Q_InsereEvento),
                       ZELVA_MEMBER(B_Visualiza),
                       ZELVA_MEMBER(B_Imprime),
                       ZELVA_MEMBER(B_Exportar),
                       ZELVA_MEMBER(PanelNFe),
                       ZELVA_MEMBER(GroupCancelamento),
                       ZELVA_MEMBER(GroupEventos),
                       ZELVA_MEMBER(b_SelecionarTodos),
                       ZELVA_MEMBER(b_DesmarcarTodos),
                       ZELVA_MEMBER(b_InverterSelecao),
                       ZELVA_MEMBER(cxGridEventos),
                       ZELVA_MEMBER(B_VisualizaClick),
                       ZELVA_MEMBER(B_ImprimeClick),
                       ZELVA_MEMBER(B_ExportarClick),
                       ZELVA_MEMBER(b_SelecionarTodosClick),
                       ZELVA_MEMBER(b_DesmarcarTodosClick),
                       ZELVA_MEMBER(b_InverterSelecaoClick),
                       ZELVA_MEMBER(Q_EventosNewRecord),
                       ZELVA_MEMBER(Q_NFeAfterOpen)});
    // Starts at 1 because column 0 is the "Sel." checkbox, the one column the user may change. The
    // declaration has six columns, so 1 to 5 become read-only.
    for (int i = 1; i < cxGridEventos->ColumnCount(); ++i)
        cxGridEventos->Column(i).ReadOnly = true;
    setDesignSize(QSize(880, 560));
}

void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(double id_nota_fiscal)
{
    // Both queries get the same id and are open before ShowModal, which returns when the form is
    // closed. Closing first lets the form be used again for another invoice.
    Q_NFe.Close();
    Q_NFe.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    Q_NFe.Open();
    Q_Eventos.Close();
    Q_Eventos.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    Q_Eventos.Open();
    (void)ShowModal(*this);
}

// A fetch disables "&Localizar" and does not enable it again, whether it succeeds or stops;
// showing the form does.
void TF_Consultar_Eventos_NFe::FormShow() { B_Imprime->setEnabled(true); }

// The button captioned "&Sair", whatever its name suggests: it closes both queries and then the
// form.
void TF_Consultar_Eventos_NFe::B_VisualizaClick()
{
    Q_Eventos.Close();
    Q_NFe.Close();
    close();
}

void TF_Consultar_Eventos_NFe::Q_NFeAfterOpen(TQuery& DataSet)
{
    // Done after each opening, when the query's fields exist. The mask groups thousands and pads
    // to two decimals, so 1234.5 shows its cents as 50.
    DataSet.SetDisplayFormat(QStringLiteral("VALOR_TOTAL"), QStringLiteral("###,###,##0.00"));
}

void TF_Consultar_Eventos_NFe::Q_EventosNewRecord(TQuery& DataSet)
{
    // A new row starts unmarked, in line with the 0 the select gives, so the export passes over it
    // until it is marked.
    DataSet.FieldByName(QStringLiteral("check")).SetAsInteger(0);
}

void TF_Consultar_Eventos_NFe::B_ImprimeClick()
{
    // Disabled before the work starts, so a second click cannot begin another fetch.
    B_Imprime->setEnabled(false);
    const int empresa = Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    // Only an exact "N" chooses the kit; an empty or different setting leads to the document
    // server.
    if (edoc::BuscarMensageiroEmpresa(empresa) == u"N")
        LocalizarEventosComponente();
    else
        LocalizarEventosManager();
}

// Tells whether the current invoice already has an event with this value. campo must name a
// parameter of the query passed in: PROTOCOLO goes with Q_EventoProtocolo, HANDLE_EDOC with
// Q_EventoHandle. The invoice id is part of the test, so the same value under another invoice does
// not count.
bool TF_Consultar_Eventos_NFe::eventoGuardado(TQuery& consulta, const char* campo, const QVariant& valor)
{
    consulta.Close();
    consulta.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetValue(Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    consulta.ParamByName(QString::fromLatin1(campo)).SetValue(valor);
    consulta.Open();
    const bool guardado = !consulta.IsEmpty();
    // The answer is taken before closing, because IsEmpty needs the open result; closing leaves
    // the query ready for the next event.
    consulta.Close();
    return guardado;
}

// Inserts one event under the current invoice with a fresh key. It does not look for duplicates,
// so callers ask eventoGuardado first. The row goes straight to the table and not through
// Q_Eventos, so the grid shows it after a reopen.
void TF_Consultar_Eventos_NFe::guardaEvento(const QVariant& handle, TDateTime dataHora, const QString& tipo,
                                            const QString& protocolo, const QString& situacao, const QString& motivo,
                                            const QByteArray& xml)
{
    // Returns the parameter by reference; the explicit return type is needed, or the lambda would
    // deduce a plain TParam and the setters would act on a copy.
    const auto valor = [this](const char* nome) -> TParam& {
        return Q_InsereEvento.ParamByName(QString::fromLatin1(nome));
    };
    valor("ID_NOTA_FISCAL_EVENTOS")
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_NFE.SQ_NOTA_FISCAL_EVENTOS")));
    valor("ID_NOTA_FISCAL").SetValue(Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    // Null for events from the kit, which are recognised by protocol; events from the server carry
    // their number here and are recognised by it.
    valor("HANDLE_EDOC").SetValue(handle);
    valor("DATA_HORA").SetAsDateTime(dataHora);
    valor("TIPO").SetAsString(tipo);
    valor("PROTOCOLO").SetAsString(protocolo);
    valor("SITUACAO").SetAsString(situacao);
    valor("MOTIVO").SetAsString(motivo);
    valor("XML").SetValue(xml);
    Q_InsereEvento.ExecSQL();
}

void TF_Consultar_Eventos_NFe::LocalizarEventosComponente()
{
    // Declared outside the block because the answer and the parsed events are needed after the try
    // has ended.
    QString resposta;
    edoc::TRetEventos eventos;
    {
        const Ampulheta ampulheta;
        try {
            const std::unique_ptr<edoc::TspdNFe> nfe =
                edoc::CriarComponenteNFe(Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
            // The whole answer is kept besides being parsed, since it is stored with each event
            // further down.
            resposta = nfe->ConsultarNF(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
            eventos = edoc::LerProcEvento(resposta);
        } catch (const EAbort&) {
            // Must come before the general handler: an abort is passed on as it is, without an
            // error message of its own.
            throw;
        } catch (const std::exception& e) {
            erroConsulta(e);
        }
    }
    // Tested once the hourglass block has ended, so the message does not appear within it.
    if (eventos.Eventos.empty())
        nenhumRegistro();
    {
        const Ampulheta ampulheta;
        // Each event keeps the authority's whole answer: the reader gives
        // the events without their own pieces of it.
        const QByteArray xml = resposta.toUtf8();
        for (const edoc::TRecEvento& evento : eventos.Eventos) {
            // Makes the fetch repeatable: with three events in the answer and two protocols
            // already stored, one row is inserted.
            if (eventoGuardado(Q_EventoProtocolo, "PROTOCOLO", evento.protocolo))
                continue;
            // The text must fit the pattern in full; one without seconds, for example, gives an
            // invalid value. The event is still stored then, with 0 as its date and time.
            const QDateTime quando = QDateTime::fromString(evento.data, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            guardaEvento(QVariant(), quando.isValid() ? fromQDateTime(quando) : 0, evento.evento, evento.protocolo,
                         evento.situacao, evento.retorno, xml);
        }
    }
    // Runs the select again to bring in the new rows. As it yields "check" as a constant 0, marks
    // made before the fetch are lost.
    Q_Eventos.Reopen();
}

void TF_Consultar_Eventos_NFe::LocalizarEventosManager()
{
    // The NF-e's own company's server and account answer for it, whatever
    // company the user works in.
    const auto parametros = LerParametrosEdocEmpresa(Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    // A company without parameters gets an empty set, so the checks below need no separate case:
    // the empty host is reported first.
    const TParametrosEdocEmpresa p = parametros.value_or(TParametrosEdocEmpresa{});
    // Pairs a pointer to each required value with its message. The order decides what the user
    // sees, as the loop stops at the first one missing: with both port and password empty, the
    // port is named. The pointers refer to p, which outlives the loop.
    const std::pair<const QString*, const char*> obrigatorios[] = {
        {&p.host, "Atenção! Host não configurado!"},   {&p.porta, "Atenção! Porta não configurada!"},
        {&p.grupo, "Atenção! Grupo não configurado!"}, {&p.usuario, "Atenção! Usuario não configurado!"},
        {&p.senha, "Atenção! Senha não configurada!"}, {&p.delimitador, "Atenção! Delimitador não configurado!"},
    };
    // A value made up of blanks counts as missing.
    for (const auto& [valor, mensagem] : obrigatorios)
        if (valor->trimmed().isEmpty()) {
            MessageDlg(QString::fromUtf8(mensagem), mtWarning, {mbOK});
            Abort();
        }
    // Kept as a member only after the checks, so it is never set from a blank value; the answer is
    // split with it below.
    e_delimitador = p.delimitador;
    // HTTPS unless the installation says otherwise: the cookie carries the
    // account's password.
    ServerURL = EnderecoServidorEdoc(p.host.toLower(), p.porta, EsquemaServidorEdoc());

    QString resposta;
    {
        const Ampulheta ampulheta;
        try {
            net::HttpClient http(net::ClientSettings::fromSettings(QStringLiteral("edoc")));
            // Registered before the request is sent, because the Cookie header built below
            // contains this password.
            http.secrets << p.senha;
            http.secretHeaders << QByteArrayLiteral("Cookie");
            net::HttpRequest pedido;
            // The access key in the path selects the invoice; the company's account goes in the
            // cookie.
            pedido.url =
                ServerURL + CaminhoConsultaEventos(Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
            pedido.headers = {{"Cookie", CookieManagerEdoc(p.cnpj, p.grupo, p.usuario, p.senha).toUtf8()},
                              {"Content-Type", "text/html"},
                              {"Content-Language", "pt-br"},
                              {"Accept", "*/*"},
                              {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
            // The body is decoded inside the try, so a failure while sending ends in the same
            // error message as one while setting up the client.
            resposta = QString::fromUtf8(http.send(pedido).body);
        } catch (const std::exception& e) {
            erroConsulta(e);
        }
    }
    // The server may report an error as ordinary text, which raises no exception in send. The test
    // is case-sensitive and has to precede the parsing, or the error text would be read as events.
    if (resposta.contains(QStringLiteral("EXCEPTION"))) {
        MessageDlg(QStringLiteral("Ocorreu um erro ao executar consulta: \"") + resposta + u'"', mtWarning, {mbOK});
        Abort();
    }
    // An empty result also arrives as text. It is told apart here, so the user gets a plain notice
    // and the parser is not handed a sentence.
    if (resposta.contains(QStringLiteral("Nenhum registro encontrado")))
        nenhumRegistro();
    {
        const Ampulheta ampulheta;
        for (const EventoServidor& evento : LeEventosServidor(resposta, e_delimitador)) {
            bool numero = false;
            // Blanks around the number are allowed: " 1523 " gives 1523. An empty or non-numeric
            // handle leaves numero false.
            const qint64 handle = evento.handle.trimmed().toLongLong(&numero);
            // The order matters: without a valid number the right side is not evaluated, so no
            // lookup runs for the meaningless 0 that toLongLong returns.
            if (!numero || eventoGuardado(Q_EventoHandle, "HANDLE_EDOC", handle))
                continue;
            // Yields a day without a time, unlike the kit path, which keeps hours to seconds. If
            // no day can be read, the event is stored with 0.
            const std::optional<QDate> dia = DataEventoServidor(evento.dataHora);
            // Each event is stored with XML taken from its own record, whereas the kit path gives
            // all events of an answer the same text.
            guardaEvento(handle, dia ? fromQDate(*dia) : 0, evento.tipo, evento.protocolo, evento.situacao,
                         evento.motivo, XmlEventoServidor(evento.xml).toUtf8());
        }
    }
    // As in the kit path, the reread shows the new rows and clears earlier marks.
    Q_Eventos.Reopen();
}

void TF_Consultar_Eventos_NFe::B_ExportarClick()
{
    // No value means the choice was cancelled; the method then ends before touching the query.
    const auto pasta = ChooseFolder(QStringLiteral("Selecione a pasta"), QDir::homePath());
    if (!pasta)
        return;
    int salvos = 0;
    const QString chave = Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    // The loop below moves the query's cursor. The row is remembered and the controls are cut off,
    // so the grid does not scroll along and the user returns to the same event.
    const int linha = Q_Eventos.RecNo();
    Q_Eventos.DisableControls();
    try {
        for (Q_Eventos.First(); !Q_Eventos.Eof(); Q_Eventos.Next()) {
            const TField& xml = Q_Eventos.FieldByName(QStringLiteral("XML"));
            // A marked event without XML is passed over silently and not counted: with three
            // marked and one lacking XML, salvos ends at 2.
            if (Q_Eventos.FieldByName(QStringLiteral("check")).AsInteger() != 1 || xml.IsNull())
                continue;
            // QSaveFile writes to a temporary file and replaces the target at commit. If anything
            // fails before that, a file already there under this name stays intact.
            QSaveFile arquivo(QDir(*pasta).filePath(
                NomeArquivoEvento(chave, Q_Eventos.FieldByName(QStringLiteral("TIPO")).AsString(),
                                  Q_Eventos.FieldByName(QStringLiteral("ID_NOTA_FISCAL_EVENTOS")).AsLargeInt())));
            // Each step runs only if the one before succeeded. The first failure ends the whole
            // export, but files committed for earlier events remain in the folder.
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(xml.AsBytes()) < 0 || !arquivo.commit())
                throw Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                    .arg(arquivo.fileName(), arquivo.errorString()));
            ++salvos;
        }
    } catch (...) {
        // Every way out of the loop must restore the row and enable the controls again, or the
        // grid would stay frozen; the exception is then passed on unchanged.
        Q_Eventos.SetRecNo(linha);
        Q_Eventos.EnableControls();
        throw;
    }
    Q_Eventos.SetRecNo(linha);
    Q_Eventos.EnableControls();
    // With nothing saved there is no message and no question; MessageDlg is not reached when
    // salvos is 0.
    if (salvos > 0
        && MessageDlg(QStringLiteral("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?"), mtConfirmation,
                      mbYesNo)
               == mrYes)
        (void)OpenFolderWithDesktop(*pasta);
}

// Sets the mark of each event to valor, 1 or 0. The mark exists only in the query's result: the
// update statement of Up_Eventos has no "check" column, and the query is declared with cached
// updates.
void TF_Consultar_Eventos_NFe::MarcaEventos(int valor)
{
    // Same precaution as in the export: the loop runs to the end, so the row is put back
    // afterwards on both the normal and the failing path.
    const int linha = Q_Eventos.RecNo();
    Q_Eventos.DisableControls();
    try {
        for (Q_Eventos.First(); !Q_Eventos.Eof(); Q_Eventos.Next()) {
            // Each row needs its own Edit and Post, since the field can be set only while its row
            // is being edited.
            Q_Eventos.Edit();
            Q_Eventos.FieldByName(QStringLiteral("check")).SetAsInteger(valor);
            Q_Eventos.Post();
        }
    } catch (...) {
        Q_Eventos.SetRecNo(linha);
        Q_Eventos.EnableControls();
        throw;
    }
    Q_Eventos.SetRecNo(linha);
    Q_Eventos.EnableControls();
}

// Flips each mark with the same walk as MarcaEventos, but decides row by row, so it cannot share
// that method's single value.
void TF_Consultar_Eventos_NFe::InverteMarcaEventos()
{
    const int linha = Q_Eventos.RecNo();
    Q_Eventos.DisableControls();
    try {
        for (Q_Eventos.First(); !Q_Eventos.Eof(); Q_Eventos.Next()) {
            TField& marca = Q_Eventos.FieldByName(QStringLiteral("check"));
            Q_Eventos.Edit();
            // Any value other than 1 counts as unmarked and becomes 1; marks of 1, 0, 1 turn into
            // 0, 1, 0.
            marca.SetAsInteger(marca.AsInteger() == 1 ? 0 : 1);
            Q_Eventos.Post();
        }
    } catch (...) {
        Q_Eventos.SetRecNo(linha);
        Q_Eventos.EnableControls();
        throw;
    }
    Q_Eventos.SetRecNo(linha);
    Q_Eventos.EnableControls();
}

void TF_Consultar_Eventos_NFe::b_SelecionarTodosClick() { MarcaEventos(1); }

void TF_Consultar_Eventos_NFe::b_DesmarcarTodosClick() { MarcaEventos(0); }

void TF_Consultar_Eventos_NFe::b_InverterSelecaoClick() { InverteMarcaEventos(); }

}  // namespace zelva

// An NF-e of the demo's own issue with its events (the key: the NF-e's
// ID_NOTA_FISCAL).
ZELVA_SCREEN(TF_Consultar_Eventos_NFe,
             {.caption = "Consultar Eventos NF-e",
              .openedBy = "Eventos da consulta de notas de entrada (TF_NotasEntrada)",
              .record = "o ID_NOTA_FISCAL da NF-e; sem ele, a NF-e 9301 da demonstração"},
             [](const QString& registro) {
                 bool numero = false;
                 const double id = registro.isEmpty() ? 9301 : registro.toDouble(&numero);
                 if (!registro.isEmpty() && !numero)
                     throw zelva::Exception(QStringLiteral("\"%1\" não é o ID_NOTA_FISCAL de uma NF-e.").arg(registro));
                 auto form = std::make_unique<zelva::TF_Consultar_Eventos_NFe>();
                 // Binds and opens the queries itself instead of calling ConsultaEventosNFe, which
                 // would show the form modally before it could be returned.
                 form->Q_NFe.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
                 form->Q_NFe.Open();
                 // Checked before the events are opened, because the buttons read company and
                 // access key from this row.
                 if (form->Q_NFe.IsEmpty())
                     throw zelva::Exception(QStringLiteral("A NF-e %1 não existe.").arg(registro));
                 form->Q_Eventos.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id);
                 form->Q_Eventos.Open();
                 return form;
             })
