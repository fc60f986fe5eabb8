/*
 * Builds two dialogs that serve the list of correction letters: the editor where a letter is typed
 * and sent, and the print dialog. Neither works alone: whoever opens one must set lista and
 * vEmpresa, and the OK and print handlers throw without a list. The editor hands the sending to
 * the list and then reads back its cStat and e-mail status. The print dialog takes the note, the
 * preferences and the server connection from the list. In both, the company's messenger setting,
 * "M" or anything else, decides between the document server and the kit.
 */
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "edoc/server/PreferenciasImpressao.h"
#include "edoc/server/U_CartaCorrecaoEletronica.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kCartaCorrecaoDetalhe{
    .name = "F_CartaCorrecaoEletronicaDetalhe",
    .caption = "Carta de Correção Eletrônica",
    .controls = {
        {.name = "GroupTexto", .kind = Kind::GroupBox, .row = 0, .caption = "Texto da Correção"},
        {.name = "cxMemoTextoCorrecao", .kind = Kind::Memo, .parent = "GroupTexto", .row = 0, .height = 140,
         .maxLength = 1000},
        {.name = "GroupProgresso", .kind = Kind::GroupBox, .row = 1, .caption = "Progresso da Operação"},
        {.name = "logProgresso", .kind = Kind::Memo, .parent = "GroupProgresso", .row = 0, .height = 140,
         .readOnly = forms::ReadOnlyRule::Always},
        {.name = "B_Grava", .kind = Kind::Button, .row = 2, .caption = "&OK", .width = 90, .pushRight = true},
    },
    .handlers = {{.control = "B_Grava", .event = Event::Click, .handler = "B_GravaClick"}},
};

// The control and handler names are repeated in the member list given to Build in the constructor,
// so a renamed one has to change in both places.
const forms::FormDeclaration kCartaCorrecaoImpressao{
    .name = "F_CartaCorrecaoEletronicaImpressao",
    .caption = "Impressão da Carta de Correção Eletrônica",
    .controls = {
        {.name = "GroupGerenciador", .kind = Kind::GroupBox, .row = 0, .caption = "Gerenciador e-Doc"},
        {.name = "CheckUtilizaImpressaoEdoc", .kind = Kind::CheckBox, .parent = "GroupGerenciador", .row = 0,
         .caption = "Utilizar Gerenciador eDoc"},
        {.name = "ComboBoxImpressoras", .kind = Kind::DropDownList, .parent = "GroupGerenciador", .row = 1, .width = 260},
        {.name = "B_Print", .kind = Kind::Button, .row = 1, .caption = "&Imprime", .width = 90, .pushRight = true},
    },
    .handlers = {{.control = "CheckUtilizaImpressaoEdoc", .event = Event::Click, .handler = "CheckUtilizaImpressaoEdocClick"},
                 {.control = "B_Print", .event = Event::Click, .handler = "B_PrintClick"}},
};
// clang-format on

}  // namespace

TF_CartaCorrecaoEletronicaDetalhe::TF_CartaCorrecaoEletronicaDetalhe(QWidget* parent) : TF_Single_Form(parent)
{
    // The class gives its control pointers no initial value; Build fills them, so no control may
    // be touched before it returns.
    forms::FormBuilder(kCartaCorrecaoDetalhe)
        .Build(*this, {ZELVA_MEMBER(GroupTexto), ZELVA_MEMBER(cxMemoTextoCorrecao), ZELVA_MEMBER(GroupProgresso),
                       ZELVA_MEMBER(logProgresso), ZELVA_MEMBER(B_Grava), ZELVA_MEMBER(B_GravaClick)});
    setObjectName(QStringLiteral("TF_CartaCorrecaoEletronicaDetalhe"));
    setDesignSize(QSize(620, 420));
}

void TF_CartaCorrecaoEletronicaDetalhe::B_GravaClick()
{
    if (!lista)
        throw Exception(QStringLiteral("O editor da carta de correção foi aberto sem a sua lista."));
    // The list of the company's messenger setting sends: the server's for
    // "M", the kit's otherwise. The editor's own list is of one kind; a
    // setting changed since it opened must not send through the other way.
    const QString tela = BuscarMensageiroEmpresa(vEmpresa) == u"M"
                             ? QStringLiteral("TF_CartaCorrecaoEletronica")
                             : QStringLiteral("TF_CartaCorrecaoEletronicaComponente");
    // The kit's list sets its name in its constructor. If the list was opened while the setting
    // was "M" and the company has since moved to the kit, tela ends in "Componente", the names
    // differ and nothing is sent.
    if (lista->objectName() != tela)
        throw Exception(
            QStringLiteral("O envio de documentos fiscais da empresa mudou desde que a lista de cartas de "
                           "correção foi aberta: feche-a e abra-a de novo."));
    IImplementsCCe* envio = lista;
    envio->enviarCCE(this);
    // Any code but 135, an empty one included, leaves the editor open. After 135 the letter is
    // registered whatever became of the e-mail, so a failed e-mail only changes the message and
    // the editor closes all the same.
    if (envio->getcStat() != u"135")
        return;
    if (envio->getcStatusEmail())
        MessageBox(QStringLiteral("Carta de Correção enviada com sucesso! "), windowTitle(), MB_ICONINFORMATION);
    else
        MessageBox(
            QStringLiteral("Carta de Correção enviada com sucesso! \rATENÇÃO: Ocorreu um erro de envio de e-mail do "
                           "xml ao destinatário. Por favor execute o reenvio de e-mail manualmente na tela anterior."),
            windowTitle(), MB_ICONWARNING);
    close();
}

void TF_CartaCorrecaoEletronicaDetalhe::habilitarControles(bool habilitar)
{
    // OK, Sair and the text are switched together, so that while they are disabled no second OK,
    // edit or Sair can come in.
    B_Grava->setEnabled(habilitar);
    B_Sair->setEnabled(habilitar);
    cxMemoTextoCorrecao->setEnabled(habilitar);
}

void TF_CartaCorrecaoEletronicaDetalhe::limparFormulario()
{
    cxMemoTextoCorrecao->clear();
    logProgresso->clear();
}

void TF_CartaCorrecaoEletronicaDetalhe::exibirLog(const QString& texto, const QColor& cor)
{
    const bool vermelho = cor == QColor(Qt::red);
    QString linha = texto;
    // The pair is replaced before the lone carriage return; the other way round, each carriage
    // return and line feed pair would give two breaks instead of one.
    linha.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Escaping comes before the break tags go in: a less-than sign in the message shows as itself,
    // while the breaks stay markup.
    linha = linha.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    // arg takes the three values in one call, which replaces them in a single pass, so a "%1"
    // inside the message is left alone.
    logProgresso->appendHtml(QStringLiteral("<span style=\"white-space:pre-wrap;color:%1;%2\">%3</span>")
                                 .arg(cor.name(), vermelho ? QStringLiteral("font-weight:bold") : QString(), linha));
    if (isVisible())
        logProgresso->setFocus();
    // Lets the new line be painted while the caller keeps the thread busy. User input is held
    // back, so a click cannot start another handler in the middle of the operation.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TF_CartaCorrecaoEletronicaDetalhe::textoDigitado() const
{
    // toPlainText separates lines with a line feed alone, so the replacement cannot double a
    // carriage return. Each break adds one character: "ab" and "cd" on two lines are 5 characters
    // in the memo and 6 here.
    return cxMemoTextoCorrecao->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(QWidget* parent) : TF_Single_Form(parent)
{
    forms::FormBuilder(kCartaCorrecaoImpressao)
        .Build(*this, {ZELVA_MEMBER(GroupGerenciador), ZELVA_MEMBER(CheckUtilizaImpressaoEdoc),
                       ZELVA_MEMBER(ComboBoxImpressoras), ZELVA_MEMBER(B_Print),
                       ZELVA_MEMBER(CheckUtilizaImpressaoEdocClick), ZELVA_MEMBER(B_PrintClick)});
    setObjectName(QStringLiteral("TF_CartaCorrecaoEletronicaImpressao"));
    setDesignSize(QSize(420, 160));
}

void TF_CartaCorrecaoEletronicaImpressao::FormShow()
{
    TF_Single_Form::FormShow();
    // Without "M" the document server does not take part: its group is disabled and neither the
    // preference nor the printers are read.
    if (BuscarMensageiroEmpresa(vEmpresa) != u"M") {
        GroupGerenciador->setEnabled(false);
        return;
    }
    GroupGerenciador->setEnabled(true);
    // The checks run from left to right, so the field is read only from an open query with a row;
    // a user with no saved preference gets the box unticked.
    const bool usa =
        lista && lista->Q_UsuarioPreferencias.Active() && !lista->Q_UsuarioPreferencias.IsEmpty()
        && lista->Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).AsInteger() != 0;
    CheckUtilizaImpressaoEdoc->setChecked(usa);
    // Called directly because setChecked changes nothing when the box already has that value, and
    // the printer list must still be brought into line with it.
    CheckUtilizaImpressaoEdocClick();
}

void TF_CartaCorrecaoEletronicaImpressao::CheckUtilizaImpressaoEdocClick()
{
    // Emptied first, so ticking the box again does not add the printers a second time.
    ComboBoxImpressoras->clear();
    if (!CheckUtilizaImpressaoEdoc->isChecked()) {
        ComboBoxImpressoras->setVisible(false);
        return;
    }
    ComboBoxImpressoras->setVisible(true);
    if (!lista)
        return;
    const QString impressoras = lista->Q_Parametros.Active() && !lista->Q_Parametros.IsEmpty()
                                    ? lista->Q_Parametros.FieldByName(QStringLiteral("IMPRESSORAS_EDOC")).AsString()
                                    : QString();
    const QString salva = lista->Q_UsuarioPreferencias.Active() && !lista->Q_UsuarioPreferencias.IsEmpty()
                              ? lista->Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA")).AsString()
                              : QString();
    const ImpressorasEdoc escolha = listaImpressorasEdoc(impressoras, salva);
    ComboBoxImpressoras->addItems(escolha.nomes);
    // The index refers to the order of nomes, so it can be set only after the items are in.
    // B_PrintClick takes index 0 as no particular printer.
    ComboBoxImpressoras->setCurrentIndex(escolha.selecionada);
}

void TF_CartaCorrecaoEletronicaImpressao::B_PrintClick()
{
    if (!lista)
        throw Exception(QStringLiteral("A impressão da carta de correção foi aberta sem a sua lista."));
    const QString chave = lista->Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    if (CheckUtilizaImpressaoEdoc->isChecked()) {
        // Index 0, or -1 for an empty list, sends no printer name; from 1 on the chosen name is
        // sent. It is encoded because a space or an ampersand in it would break the query string.
        const QString impressora =
            ComboBoxImpressoras->currentIndex() > 0 ? CodificaURL(ComboBoxImpressoras->currentText()) : QString();
        TConexaoManager& conexao = lista->conexao();
        // The connection belongs to the list, and a server address already set there is used
        // again.
        if (conexao.ServerURL().isEmpty())
            conexao.ConfigurarConexaoManager(lista->Q_NFe.FieldByName(QStringLiteral("CNPJ_EMITENTE_NFE")).AsString(),
                                             vEmpresa);
        const QString retorno =
            conexao.get(conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=")
                        + chave + QStringLiteral("&Impressora=") + impressora
                        + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"));
        conexao.validaException(retorno);
    } else if (BuscarMensageiroEmpresa(vEmpresa) == u"M") {
        const QString pdf = lista->baixarPdf();
        if (!ImprimeArquivo(pdf))
            throw Exception(QStringLiteral("Não foi possível imprimir o arquivo ") + pdf);
    } else {
        // The kit's letters print from the XML kept with the note's latest
        // letter.
        const QString xml =
            PegaValorConsulta(
                QStringLiteral("SELECT C.XML FROM ZELVA_NFE.NOTA_FISCAL_CCE C WHERE C.ID_NOTA_FISCAL = :ID"
                               " AND C.SEQUENCIAL_EVENTO = (SELECT MAX(M.SEQUENCIAL_EVENTO)"
                               " FROM ZELVA_NFE.NOTA_FISCAL_CCE M WHERE M.ID_NOTA_FISCAL = :ID)"),
                {{QStringLiteral("ID"), lista->Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()}})
                .toString();
        if (xml.trimmed().isEmpty())
            throw Exception(QStringLiteral("A carta de correção não tem o XML do evento guardado."));
        const QString arquivoXml = ArquivoTemporarioCCe(chave, QStringLiteral(".xml"));
        QFile f(arquivoXml);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml.toUtf8()) < 0)
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivoXml);
        f.close();
        const QString pdf = ArquivoTemporarioCCe(chave, QStringLiteral(".pdf"));
        // The kit is a temporary that ends with this statement; what the printing needs from it is
        // the file at pdf.
        CriarComponenteNFe(vEmpresa)->ExportarCCe(xml, pdf);
        if (!ImprimeArquivo(pdf))
            throw Exception(QStringLiteral("Não foi possível imprimir o arquivo ") + pdf);
    }
    MessageBox(QStringLiteral("Documento impresso na impressora padrão!"), windowTitle(), MB_ICONINFORMATION);
}

}  // namespace zelva::edoc

// The demo's second letter of note 9301, or the letter given.
ZELVA_SCREEN(
    TF_CartaCorrecaoEletronicaDetalhe,
    {.caption = "Carta de Correção Eletrônica",
     .openedBy = "Novo da carta de correção eletrônica (TF_CartaCorrecaoEletronica)",
     .record = "a carta de correção (ID_NOTA_FISCAL_CCE; 2 sem ele)"},
    [](const QString& registro) -> std::unique_ptr<QDialog> {
        const std::vector<std::pair<QString, QVariant>> parametro{
            {QStringLiteral("ID"), registro.isEmpty() ? 2 : registro.toInt()}};
        const int nota =
            zelva::PegaValorConsulta(
                QStringLiteral("SELECT ID_NOTA_FISCAL FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL_CCE = :ID"),
                parametro)
                .toInt();
        const QString texto =
            zelva::PegaValorConsulta(
                QStringLiteral("SELECT TEXTO_CORRECAO FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL_CCE = :ID"),
                parametro)
                .toString();
        auto lista = std::make_unique<zelva::edoc::TF_CartaCorrecaoEletronica>();
        lista->abrirNota(nota);
        auto* editor = lista->editor;
        // The editor loses its parent before it becomes the parent of the list; otherwise each
        // could end up owning the other.
        editor->setParent(nullptr, Qt::Dialog);
        editor->vEmpresa = lista->Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        editor->cxMemoTextoCorrecao->setPlainText(texto);
        // From here the editor owns the list, which must outlive the typing because B_GravaClick
        // sends through it. release leaves the deletion to the Qt parent alone.
        lista.release()->setParent(editor, Qt::Window);
        return std::unique_ptr<QDialog>(editor);
    })

ZELVA_SCREEN(TF_CartaCorrecaoEletronicaImpressao,
             {.caption = "Impressão da Carta de Correção Eletrônica",
              .openedBy = "Imprime da carta de correção eletrônica (TF_CartaCorrecaoEletronica)",
              .record = "a NF-e autorizada (ID_NOTA_FISCAL; 9301 sem ele)"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 auto lista = std::make_unique<zelva::edoc::TF_CartaCorrecaoEletronica>();
                 lista->abrirNota(registro.isEmpty() ? 9301 : registro.toInt());
                 lista->FormShow();
                 auto impressao = std::make_unique<zelva::edoc::TF_CartaCorrecaoEletronicaImpressao>();
                 impressao->vEmpresa = lista->Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
                 // The pointer is set before the dialog's FormShow, which reads the user's
                 // preference and the printers through it. The list then becomes a child of the
                 // dialog and lives as long as it.
                 impressao->lista = lista.get();
                 lista.release()->setParent(impressao.get(), Qt::Window);
                 impressao->FormShow();
                 return impressao;
             })
