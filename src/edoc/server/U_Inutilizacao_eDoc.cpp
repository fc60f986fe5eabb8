/*
 * Voids a range of NF-e or NFS-e numbers for the current company and lists the earlier ones. The
 * flag set by setarTipoInutilizacao chooses the list, the server path and, with the company's
 * MENSAGEIRO, the route. inutiliza checks the row typed into Q_inutilizacaoEdoc and
 * enviarInutilizacao sends it either through the local kit or to the document server. Both routes
 * save the row only on code 102, with the protocol received, and then call abrirConsultas, which
 * reloads the list and leaves the entry query empty for the next range.
 */
#include "edoc/server/U_Inutilizacao_eDoc.h"

#include <QAction>
#include <QEvent>
#include <QToolBar>
#include <QToolButton>

#include "edoc/common/LeitoresRetorno.h"
#include "edoc/kit/ComponenteKit.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "edoc/server/ConexaoManager.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/forms/GravacaoPropria.h"
#include "frame/text/UrlText.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Event;
using forms::Kind;

// The NF-e voidings are those the authority gave a protocol; the NFS-e
// ones those of the company's service-note series, always sent through the
// document server.
const char* const kSqlInutilizacoesNFe =
    "SELECT I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.DATA_CRIACAO, I.USUARIO_CRIACAO,\n"
    "       SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO, I.INDICADOR_OPERACAO,\n"
    "       P.MENSAGEIRO\n"
    "  FROM ZELVA_MAT.INUTILIZACAO_NFE I\n"
    "  LEFT JOIN ZELVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = I.CODIGO_EMPRESA\n"
    " WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND I.NUMERO_PROTOCOLO IS NOT NULL\n"
    " ORDER BY I.DATA_CRIACAO DESC";
// Runs in the same Q_Inutilizacoes as the statement above, under the same grid columns, so the two
// must keep the same column names. The inner join means that a company without a row in
// ZELVA_VEN.PARAMETROS, or with no SERIE_NFSE there, lists nothing.
const char* const kSqlInutilizacoesNFSe =
    "SELECT I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.DATA_CRIACAO, I.USUARIO_CRIACAO,\n"
    "       SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO, I.INDICADOR_OPERACAO,\n"
    "        'M' MENSAGEIRO\n"
    "  FROM ZELVA_MAT.INUTILIZACAO_NFE I\n"
    "  JOIN ZELVA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = I.CODIGO_EMPRESA\n"
    " WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND I.SERIE = V.SERIE_NFSE\n"
    " ORDER BY I.DATA_CRIACAO DESC";

// clang-format off
const forms::FormDeclaration kInutilizacaoEdoc{
    .name = "F_Inutilizacao_eDoc",
    .caption = "Inutilização",
    .datasets = {
        // Opened for an id never given: empty, so typing starts a new range.
        {.name = "Q_inutilizacaoEdoc",
         .sql = "SELECT ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO,\n"
                "       USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO\n"
                "  FROM ZELVA_MAT.INUTILIZACAO_NFE WHERE ID_INUTILIZACAO_NFE = :ID_INUTILIZACAO_NFE",
         .params = "ID_INUTILIZACAO_NFE",
         .update = "UPD_inutilizacaoEdoc",
         .insertSql = "INSERT INTO ZELVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL,\n"
                      "       DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)\n"
                      "VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, SYSDATE, USER, :MOTIVO,\n"
                      "        :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO)",
         .cachedUpdates = true},
        {.name = "Q_Inutilizacoes", .sql = kSqlInutilizacoesNFe, .params = "CODIGO_EMPRESA"},
    },
    .dataSources = {
        {.name = "DS_inutilizacaoEdoc", .dataset = "Q_inutilizacaoEdoc"},
        {.name = "DS_Inutilizacoes", .dataset = "Q_Inutilizacoes"},
    },
    .controls = {
        {.name = "DBEditSerie", .row = 0, .dataSource = "DS_inutilizacaoEdoc", .field = "SERIE", .caption = "Série", .width = 60, .maxLength = 5},
        {.name = "DBEditNumeroInicial", .row = 1, .dataSource = "DS_inutilizacaoEdoc", .field = "NUMERO_INICIAL", .caption = "Faixa Inicial", .width = 100, .alignRight = true},
        {.name = "DBEditNumeroFinal", .row = 2, .dataSource = "DS_inutilizacaoEdoc", .field = "NUMERO_FINAL", .caption = "Faixa Final", .width = 100, .alignRight = true},
        {.name = "cmbOperacao", .kind = Kind::DropDownList, .row = 3, .caption = "Operação", .width = 120, .items = "0 - Entrada;1 - Saída"},
        {.name = "DBEditMotivo", .row = 4, .dataSource = "DS_inutilizacaoEdoc", .field = "MOTIVO", .caption = "Motivo", .maxLength = 255},
        {.name = "cxGridInutilizacoes", .kind = Kind::TableView, .row = 5, .dataSource = "DS_Inutilizacoes", .height = 220},
    },
    .columns = {
        {.grid = "cxGridInutilizacoes", .field = "SERIE", .caption = "Série", .width = 45},
        {.grid = "cxGridInutilizacoes", .field = "NUMERO_INICIAL", .caption = "Faixa Inicial", .width = 75},
        {.grid = "cxGridInutilizacoes", .field = "NUMERO_FINAL", .caption = "Faixa Final", .width = 75},
        {.grid = "cxGridInutilizacoes", .field = "MOTIVO_FORMATADO", .caption = "Motivo", .width = 215},
        {.grid = "cxGridInutilizacoes", .field = "DATA_CRIACAO", .caption = "Data", .width = 80, .format = "dd/mm/yyyy"},
        {.grid = "cxGridInutilizacoes", .field = "NUMERO_PROTOCOLO", .caption = "Protocolo", .width = 135},
        {.grid = "cxGridInutilizacoes", .field = "USUARIO_CRIACAO", .caption = "Usuário", .width = 80},
        {.grid = "cxGridInutilizacoes", .field = "INDICADOR_OPERACAO", .caption = "Operação", .width = 60},
    },
    .handlers = {
        {.control = "Q_inutilizacaoEdoc", .event = Event::OnNewRecord, .handler = "Q_inutilizacaoEdocNewRecord"},
    },
};
// clang-format on

// The operation changes with the mouse only: a key stroke in the combo
// would change it unseen while the user types the range.
class TeclasDescartadasInutilizacao : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event here, so the combo never sees the key. ShortcutOverride is
    // held back too, because Qt sends it ahead of the key press itself. Mouse events go on as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// The database's year, two digits, as the authority numbers voidings.
QString anoServidorInutilizacao() { return toQDateTime(PegaDataServidor()).toString(QStringLiteral("yy")); }

// What follows the first comma of the text (all of it when there is none).
QString aposVirgulaInutilizacao(const QString& texto) { return texto.mid(texto.indexOf(u',') + 1); }

}  // namespace

// The builder has to run first, as it gives the control pointers their values; the settings below
// then adjust what it made. The queries are not opened here but in FormShow, when the kind of note
// is known.
TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget* parent) : TF_DetailGrid5(parent)
{
    forms::FormBuilder(kInutilizacaoEdoc)
        .Build(*this, {ZELVA_MEMBER(Q_inutilizacaoEdoc), ZELVA_MEMBER(UPD_inutilizacaoEdoc),
                       ZELVA_MEMBER(DS_inutilizacaoEdoc), ZELVA_MEMBER(Q_Inutilizacoes), ZELVA_MEMBER(DS_Inutilizacoes),
                       ZELVA_MEMBER(DBEditSerie), ZELVA_MEMBER(DBEditNumeroInicial), ZELVA_MEMBER(DBEditNumeroFinal),
                       ZELVA_MEMBER(DBEditMotivo), ZELVA_MEMBER(cmbOperacao), ZELVA_MEMBER(cxGridInutilizacoes),
                       ZELVA_MEMBER(Q_inutilizacaoEdocNewRecord)});
    setObjectName(QStringLiteral("TF_Inutilizacao_eDoc"));
    resize(860, 460);
    // A range is written only by an accepted voiding: the form has no row
    // of its own to start or save.
    mostraBotao(B_Novo, false);
    mostraBotao(B_Grava, false);
    // A widget placed in a QToolBar is shown and hidden through the action that holds it, so the
    // separator's action is looked up and hidden instead of the widget itself.
    for (QAction* lugar : ToolBar1->actions())
        if (QWidget* w = ToolBar1->widgetForAction(lugar); w && w == m_separator1)
            lugar->setVisible(false);
    B_Inutilizar = criaBotao(ToolBar1, "B_Inutilizar", QStringLiteral("&Inutilizar"),
                             QStringLiteral("Inutiliza faixa de numeração"), QSize(75, 26), B_Sair);
    ConnectHandler(B_Inutilizar, &QToolButton::clicked, this, [this] { B_InutilizarClick(); });
    // Starts on "1 - Saída". The position in the list is also the value stored in
    // INDICADOR_OPERACAO, so the order of the items must not change.
    cmbOperacao->setCurrentIndex(1);
    // The combo is the filter's parent and deletes it along with itself.
    cmbOperacao->installEventFilter(new TeclasDescartadasInutilizacao(cmbOperacao));
    cxGridInutilizacoes->SetReadOnly(true);
}

TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() = default;

// Has to be called before the dialog is shown, since FormShow picks the list by this value. Only 1
// means service notes; any other value is treated as NF-e.
void TF_Inutilizacao_eDoc::setarTipoInutilizacao(int pnota_servico_eletronica)
{
    nota_servico_eletronica = pnota_servico_eletronica;
}

void TF_Inutilizacao_eDoc::FormShow()
{
    TF_DetailGrid5::FormShow();
    abrirConsultas();
}

// Serves both as the first load and as the reset after a saved voiding. It reloads the list and
// reopens the entry query without a row, which also drops whatever that query still held.
void TF_Inutilizacao_eDoc::abrirConsultas()
{
    Q_Inutilizacoes.Close();
    Q_Inutilizacoes.SQL.Clear();
    // The text is exchanged while the query is closed, and the parameter is set only afterwards,
    // because it belongs to the new statement.
    Q_Inutilizacoes.SQL.Add(
        QString::fromUtf8(nota_servico_eletronica == 1 ? kSqlInutilizacoesNFSe : kSqlInutilizacoesNFe));
    Q_Inutilizacoes.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    Q_Inutilizacoes.Open();
    Q_inutilizacaoEdoc.Close();
    // No row equals a null id, so the query opens empty and the first value typed starts a new
    // record, which runs Q_inutilizacaoEdocNewRecord.
    Q_inutilizacaoEdoc.ParamByName(QStringLiteral("ID_INUTILIZACAO_NFE")).SetNull();
    Q_inutilizacaoEdoc.Open();
}

// Takes the id from the sequence when the record starts, not inside the INSERT. The id is thus
// known before the row is saved, and enviarKit needs it to attach the XML to that row.
void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocNewRecord(TQuery& DataSet)
{
    DataSet.FieldByName(QStringLiteral("ID_INUTILIZACAO_NFE"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_INUTILIZACAO_NFE")));
    // The combo is not bound to a field, so its position is copied into the row here: 0 for "0 -
    // Entrada", 1 for "1 - Saída".
    DataSet.FieldByName(QStringLiteral("INDICADOR_OPERACAO")).SetAsInteger(cmbOperacao->currentIndex());
}

void TF_Inutilizacao_eDoc::B_InutilizarClick()
{
    // Comes before the question, since inutiliza reads the fields of the row and not the text in
    // the edits.
    ExecutaOnExit();
    if (MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        return;
    inutiliza();
}

// Checks the row and stops at the first failure. Abort leaves by exception, so recusa does not
// return and the later lines can count on the earlier checks. With nothing typed, the first check
// already refuses.
void TF_Inutilizacao_eDoc::inutiliza()
{
    TQuery& q = Q_inutilizacaoEdoc;
    const auto campo = [&q](const char* nome) -> const TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    const auto recusa = [](const char* mensagem, TMsgDlgType tipo) {
        MessageDlg(QString::fromUtf8(mensagem), tipo, {mbOK});
        Abort();
    };
    if (campo("NUMERO_INICIAL").IsNull())
        recusa("O Campo faixa inicial deve ser preenchido!", mtError);
    if (campo("NUMERO_FINAL").IsNull())
        recusa("O Campo faixa final deve ser preenchido!", mtError);
    // A series made only of blanks is not null, so it is trimmed and tested for emptiness as well.
    if (campo("SERIE").IsNull() || campo("SERIE").AsString().trimmed().isEmpty())
        recusa("O Campo Série deve ser preenchido!", mtError);
    // Compared as numbers, not as text. Equal ends pass: 25 to 25 voids one number.
    if (campo("NUMERO_FINAL").AsFloat() < campo("NUMERO_INICIAL").AsFloat())
        recusa("O campo faixa inicial não pode ser maior que o campo faixa final!", mtWarning);
    if (campo("MOTIVO").AsString().length() < 15)
        recusa("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", mtError);

    q.Edit();
    // The company is filled in here, just before sending, and the call below reads it back from
    // the row. The INSERT takes it from the same field.
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    try {
        enviarInutilizacao(campo("NUMERO_INICIAL").AsString(), campo("NUMERO_FINAL").AsString(),
                           campo("CODIGO_EMPRESA").AsFloat(), campo("SERIE").AsString(), campo("MOTIVO").AsString());
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!\r") + QString::fromUtf8(e.what()));
    }
}

// Chooses the route. The kit is used only for a note type other than 1, with parameters found and
// a MENSAGEIRO other than "M"; everything else goes to the server. A company without parameters
// takes the server route too, and enviarServidor reports them missing. Errors other than EAbort
// are told here and not passed on.
void TF_Inutilizacao_eDoc::enviarInutilizacao(const QString& numeroInicial, const QString& numeroFinal,
                                              double codigoEmpresa, const QString& serie, const QString& motivo)
{
    try {
        // Service notes always go through the document server.
        const auto parametros = LerParametrosEdocEmpresa(codigoEmpresa);
        if (nota_servico_eletronica != 1 && parametros && parametros->mensageiro != u"M")
            enviarKit(numeroInicial, numeroFinal, codigoEmpresa, serie, motivo, parametros->cnpj);
        else
            enviarServidor(numeroInicial, numeroFinal, codigoEmpresa, serie, motivo);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(e.what()),
                   mtError, {mbOK});
    }
}

// Sends through the local component, which answers with XML. The answer is shown whatever it says,
// but only an accepted one is stored.
void TF_Inutilizacao_eDoc::enviarKit(const QString& numeroInicial, const QString& numeroFinal, double codigoEmpresa,
                                     const QString& serie, const QString& motivo, const QString& cnpj)
{
    const auto kit = CriarComponenteNFe(static_cast<int>(codigoEmpresa));
    // The year comes from the database server through anoServidorInutilizacao, so a wrong clock on
    // the workstation does not change it.
    const QString xml = kit->InutilizarNF(QString(), anoServidorInutilizacao(), cnpj, QStringLiteral("55"), serie,
                                          numeroInicial, numeroFinal, motivo);
    const TRetornoManager resposta = LerRetornoInutilizacao(xml);
    MessageDlg(resposta.codigoRetorno + QStringLiteral(" - ") + resposta.descricaoRetorno, mtInformation, {mbOK});
    // Any code but 102 ends here with nothing saved. The typed range stays in the row, so the user
    // can correct it and send again.
    if (resposta.codigoRetorno != u"102")
        return;
    // Read while the row is still there: the id is needed after the save, and abrirConsultas
    // closes this query and reopens it empty.
    const double id = Q_inutilizacaoEdoc.FieldByName(QStringLiteral("ID_INUTILIZACAO_NFE")).AsFloat();
    Q_inutilizacaoEdoc.Edit();
    Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(resposta.protocolo);
    // The row has to be saved before gravarXMLInutilizacao, whose UPDATE finds it by id and would
    // otherwise match nothing.
    GravaCachePropria(Q_inutilizacaoEdoc);
    gravarXMLInutilizacao(id, xml);
    abrirConsultas();
}

// Stores the answer in a statement of its own because the INSERT of the range has no XML column.
// Only the kit route calls it; the server route keeps the protocol alone.
void TF_Inutilizacao_eDoc::gravarXMLInutilizacao(double idInutilizacao, const QString& xml)
{
    try {
        TQuery q(BaseDeDados());
        q.SQL.Add(QStringLiteral(
            "UPDATE ZELVA_MAT.INUTILIZACAO_NFE SET XML = :XML WHERE ID_INUTILIZACAO_NFE = :ID_INUTILIZACAO_NFE"));
        q.ParamByName(QStringLiteral("XML")).SetAsString(xml);
        q.ParamByName(QStringLiteral("ID_INUTILIZACAO_NFE")).SetAsFloat(idInutilizacao);
        q.ExecSQL();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Adds a prefix that tells this failure from one in the sending. When it is raised, the
        // save of the range has already been run.
        throw Exception(QStringLiteral("Problemas ao setar o XML da inutilizacao!\r") + QString::fromUtf8(e.what()));
    }
}

// Posts the range to the document server and has the answer checked and recorded. It reads the
// parameters itself, so it can also be called when the caller found none.
void TF_Inutilizacao_eDoc::enviarServidor(const QString& numeroInicial, const QString& numeroFinal,
                                          double codigoEmpresa, const QString& serie, const QString& motivo)
{
    const auto lidos = LerParametrosEdocEmpresa(codigoEmpresa);
    // Without parameters there is no host or account to send to. The exception is shown by
    // enviarInutilizacao, and the row stays as typed.
    if (!lidos)
        throw Exception(
            QStringLiteral("A empresa %1 não tem parâmetros do eDoc.").arg(static_cast<int>(codigoEmpresa)));
    const TParametrosEdocEmpresa& p = *lidos;
    const QString ano = anoServidorInutilizacao();
    TConexaoManager conexao(windowTitle());
    // The voiding's answer is read by its own rules, not by the delimiter:
    // a company that never set one still voids.
    conexao.definirConta(p.cnpj, p.host, p.porta, p.grupo, p.usuario, p.senha,
                         p.delimitador.isEmpty() ? QStringLiteral("|") : p.delimitador);
    // Only the path tells the server which kind of note is meant; the fields sent are the same for
    // both.
    const QString caminho = nota_servico_eletronica == 1 ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza")
                                                         : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
    // Every value encoded: a reason holding "&" or "=" stays one field.
    const QString resposta =
        conexao.postForm(conexao.ServerURL() + caminho, {{QStringLiteral("Grupo"), CodificaURL(p.grupo)},
                                                         {QStringLiteral("CNPJ"), CodificaURL(p.cnpj)},
                                                         {QStringLiteral("Ano"), ano},
                                                         {QStringLiteral("Serie"), CodificaURL(serie)},
                                                         {QStringLiteral("NFIni"), CodificaURL(numeroInicial)},
                                                         {QStringLiteral("NFFin"), CodificaURL(numeroFinal)},
                                                         {QStringLiteral("Justificativa"), CodificaURL(motivo)}});
    // The order is essential: the next call saves the row without looking at the code, so a
    // refusal has to be thrown here first.
    validaException(resposta);
    validaRetornoInutilizacao(resposta);
}

// Lets an answer through only if it has no "EXCEPTION", no "REJEICAO" in any letter case, and
// contains "|102|". An empty answer lacks the last one and is therefore a refusal.
void TF_Inutilizacao_eDoc::validaException(const QString& retorno)
{
    const QString maiusculo = retorno.toUpper();
    if (!retorno.contains(u"EXCEPTION") && !maiusculo.contains(u"REJEICAO") && maiusculo.contains(u"|102|"))
        return;
    // Cuts the text after the first comma twice: "EErro,5,Serie invalida" is told as "Serie
    // invalida". Where a comma is missing, the cut leaves the text whole.
    throw Exception(aposVirgulaInutilizacao(aposVirgulaInutilizacao(retorno)));
}

// Splits an accepted answer. "777|102|Aceito" becomes "777 102 Aceito": the protocol is 777 and
// the message "102 Aceito". If the part after the protocol holds a comma, the message is only what
// follows the first one.
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno)
{
    QString texto = retorno.trimmed();
    texto.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype branco = texto.indexOf(u' ');
    // With no blank in the text the whole of it is the protocol and the message is empty.
    setarProtocolo(branco < 0 ? texto : texto.left(branco));
    setarRetorno(branco < 0 ? QString() : aposVirgulaInutilizacao(texto.mid(branco + 1)));
    Q_inutilizacaoEdoc.Edit();
    // Set before the save, since the INSERT writes it and the NF-e list shows only rows that have
    // a protocol.
    Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(m_protocolo);
    GravaCachePropria(Q_inutilizacaoEdoc);
    abrirConsultas();
    // Shown last, when the range is saved and already in the list. The text sits in a member, so
    // reopening the queries does not affect it.
    MessageDlg(m_retorno, mtInformation, {mbOK});
}

}  // namespace zelva::edoc

// Opened by the document managers' "Inutiliza" button on the NF-e and NFS-e
// pages; alone it voids NF-e numbers of the current company.
ZELVA_SCREEN(TF_Inutilizacao_eDoc,
             {.caption = "Inutilização",
              .openedBy = "o botão \"Inutiliza\" dos gerenciadores de documentos fiscais (TF_eDoc)"},
             [] { return std::make_unique<zelva::edoc::TF_Inutilizacao_eDoc>(); })
