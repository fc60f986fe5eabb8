/*
 * Asks for a destination company and previews or prints the report of one purchase note. The note
 * is the current row of the Q_Nota_Entrada of the form passed in, read when this form shows and
 * handed to the report when a button is pressed. The destination code is typed or picked from a
 * search; both ways end in the same exit handler, which looks up the name and sets
 * EmpresaDestinoOK. The last part registers the form together with a notes form for it to work on.
 */
#include "purchasing/U_RelNotasEntradaUnica.h"

#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/report/ReportPages.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_Relatorio_Nota_Entrada_Unica.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kRelNotasEntradaUnica{
    .name = "F_RelNotasEntradaUnica",
    .caption = "Nota de Entrada",
    .datasets = {{.name = "BuscaEmpresa",
                  .sql = "SELECT /*PRG#6773*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA\n"
                         " WHERE CODIGO_EMPRESA = :CodEmpresa",
                  .params = "CodEmpresa"}},
    .controls = {
        {.name = "NotaEntradaID", .row = 0, .caption = "Nota de Entrada", .width = 110, .readOnly = forms::ReadOnlyRule::Always},
        {.name = "GroupEmpresa", .kind = Kind::GroupBox, .row = 1, .caption = "Empresa"},
        {.name = "EmpresaOrigemID", .parent = "GroupEmpresa", .row = 0, .caption = "&Origem", .width = 60,
         .readOnly = forms::ReadOnlyRule::Always},
        {.name = "EmpresaOrigemRazaoSocial", .parent = "GroupEmpresa", .row = 0, .column = 1,
         .readOnly = forms::ReadOnlyRule::Always},
        {.name = "EmpresaDestinoID", .parent = "GroupEmpresa", .row = 1, .caption = "&Destino", .width = 60,
         .lookup = "BtnPesquisaEmpresaDestino"},
        {.name = "BtnPesquisaEmpresaDestino", .kind = Kind::LookupButton, .parent = "GroupEmpresa", .row = 1, .column = 1},
        {.name = "EmpresaDestinoRazaoSocial", .parent = "GroupEmpresa", .row = 1, .column = 2,
         .readOnly = forms::ReadOnlyRule::Always}},
    .handlers = {{.control = "BtnPesquisaEmpresaDestino", .event = Event::Click, .handler = "BtnPesquisaEmpresaDestinoClick"},
                 {.control = "EmpresaDestinoID", .event = Event::Exit, .handler = "EmpresaDestinoIDExit"}},
};
// clang-format on

}  // namespace

// Only a reference to the notes form is kept, so that form must outlive this one, and moving its
// query to another row changes which note is printed.
TF_RelNotasEntradaUnica::TF_RelNotasEntradaUnica(TF_NotasEntrada& notas, QWidget* parent)
    : TF_Print_Form(parent), Notas(notas)
{
    forms::FormBuilder(kRelNotasEntradaUnica)
        .Build(*this,
               {ZELVA_MEMBER(BuscaEmpresa), ZELVA_MEMBER(NotaEntradaID), ZELVA_MEMBER(GroupEmpresa),
                ZELVA_MEMBER(EmpresaOrigemID), ZELVA_MEMBER(EmpresaOrigemRazaoSocial), ZELVA_MEMBER(EmpresaDestinoID),
                ZELVA_MEMBER(BtnPesquisaEmpresaDestino), ZELVA_MEMBER(EmpresaDestinoRazaoSocial),
                ZELVA_MEMBER(BtnPesquisaEmpresaDestinoClick), ZELVA_MEMBER(EmpresaDestinoIDExit)});
    setDesignSize(QSize(460, 200));
}

void TF_RelNotasEntradaUnica::FormShow()
{
    TF_Print_Form::FormShow();
    const TQuery& nota = Notas.Q_Nota_Entrada;
    NotaEntradaID->setText(Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString());
    const double empresa = Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    // The code is read as a double and cut to a whole number for display, so 3.0 shows as 3. When
    // the note query is not open the edit is left blank instead of showing a number.
    EmpresaOrigemID->setText(nota.Active() ? QString::number(qint64(empresa)) : QString());
    EmpresaOrigemRazaoSocial->setText(PegaNomeEmpresa(empresa));
}

void TF_RelNotasEntradaUnica::BtnPesquisaEmpresaDestinoClick()
{
    EmpresaDestinoID->setFocus();
    const QVariant empresa = PesquisaGlobal2Aberta().Open(
        QStringLiteral(
            "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA "),
        1, 2, 1, pgWordSearch);
    // A search that ends without a choice leaves the destination already entered, and its name, as
    // they were.
    if (!empresa.isValid() || empresa.isNull())
        return;
    EmpresaDestinoID->setText(empresa.toString());
    // Setting the text from code does not leave the edit, so the handler is called by hand;
    // otherwise the name and EmpresaDestinoOK would still belong to the previous code.
    EmpresaDestinoIDExit(EmpresaDestinoID);
}

void TF_RelNotasEntradaUnica::EmpresaDestinoIDExit(QObject*)
{
    // Cleared first, so that each early return below leaves it false; it turns true only when a
    // company row was found.
    EmpresaDestinoOK = false;
    const QString texto = EmpresaDestinoID->text().trimmed();
    // A blank destination is accepted without a message; just the name is cleared.
    if (texto.isEmpty()) {
        EmpresaDestinoRazaoSocial->clear();
        return;
    }
    bool numero = false;
    // The code must be a whole number that fits an int. 12 goes on to the search, while 12a or 1.5
    // gets the message and the focus returns to the edit.
    const int codigo = texto.toInt(&numero);
    if (!numero) {
        MessageDlg(QStringLiteral("%1 não é um código válido.").arg(EmpresaDestinoID->text()), mtError, {mbOK});
        EmpresaDestinoID->setFocus();
        return;
    }
    try {
        // The query may still be open from the last code. Closing it first makes Open run again
        // with the new parameter instead of keeping the old row.
        BuscaEmpresa.Close();
        BuscaEmpresa.ParamByName(QStringLiteral("CodEmpresa")).SetAsInteger(codigo);
        BuscaEmpresa.Open();
    } catch (const EDatabaseError&) {
        // An unreadable company is no destination; the report is not held
        // up by it.
        return;
    }
    // An unregistered code stays in the edit with its name emptied, and the user is warned but not
    // sent back to it.
    EmpresaDestinoRazaoSocial->setText(
        BuscaEmpresa.IsEmpty() ? QString() : BuscaEmpresa.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
    EmpresaDestinoOK = !BuscaEmpresa.IsEmpty();
    if (!EmpresaDestinoOK)
        MessageDlg(QStringLiteral("Atenção! A empresa %1 não está cadastrada.").arg(codigo), mtWarning, {mbOK});
}

// Serves both ways out: B_Imprime as Sender leads to the printer, any other sender to the preview.
void TF_RelNotasEntradaUnica::B_VisualizaClick(QObject* Sender)
{
    TF_Relatorio_Nota_Entrada_Unica relatorio(Notas.Q_Nota_Entrada, this);
    // The destination goes to the report as the text in the edit, and must be set before Preview
    // or Prepare is called.
    relatorio.SetEmpresaDestino(EmpresaDestinoID->text());
    if (Sender != B_Imprime) {
        relatorio.Preview();
        return;
    }
    // The same printer object goes through the dialog and on to the page output, so the printer
    // and settings the user picks there are the ones used.
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    // The pages are prepared only after the dialog is confirmed, so cancelling it prepares and
    // prints nothing.
    if (ShowModal(dialogo) != mrOk)
        return;
    impressora.setDocName(QStringLiteral("Nota de Entrada"));
    PrintReportPages(relatorio.Prepare(), impressora);
}

namespace {

// The base that holds m_notas is listed first: it is built before the form's constructor takes the
// reference and destroyed after the form is gone.
class RelNotaDemonstracao final : private NotasEntradaDemonstracao, public TF_RelNotasEntradaUnica {
public:
    RelNotaDemonstracao() : TF_RelNotasEntradaUnica(*m_notas) {}
};

}  // namespace

}  // namespace zelva

// The factory takes no record key; the note shown is the one on which the form behind m_notas
// stands.
ZELVA_SCREEN(TF_RelNotasEntradaUnica,
             {.caption = "Nota de Entrada",
              .openedBy = "a impressão da nota única da consulta de notas de entrada (BtnImprime1)"},
             [] { return std::make_unique<zelva::RelNotaDemonstracao>(); })
