/*
 * Completes the customer, rural property and carrier of the browser's current note and saves them
 * before printing. The dialog has no dataset of its own: it edits the browser's Q_Nota_Entrada and
 * leaves situacao_impressao and id_propriedade there. FormShow has to run first, since it reads
 * the billing method into m_metodo, on which the property handlers and the OK check branch. A
 * search button stores its choice and then calls the matching exit handler, which looks up the
 * name to show. OK saves through the browser's GravaNotaEntrada; Cancel leaves the open edit to
 * the caller.
 */
#include "purchasing/U_Nota_Entrada_Impressao.h"

#include <QLabel>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/U_NotasEntrada.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kNotaEntradaImpressao{
    .name = "F_Nota_Entrada_Impressao",
    .caption = "Impressão",
    .controls = {
        {.name = "Label1", .kind = Kind::Label, .row = 0, .caption = "Cliente"},
        {.name = "DBEdit1", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada", .field = "CODIGO_CLIENTE", .width = 80,
         .lookup = "b_Cliente"},
        {.name = "b_Cliente", .kind = Kind::LookupButton, .row = 0, .column = 2},
        {.name = "DBText1", .kind = Kind::Text, .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "RAZAO_SOCIAL_CLIENTE"},
        {.name = "Label2", .kind = Kind::Label, .row = 1, .caption = "Propriedade"},
        {.name = "Edit_Propriedade", .row = 1, .column = 1, .width = 80, .lookup = "b_propriedade"},
        {.name = "b_propriedade", .kind = Kind::LookupButton, .row = 1, .column = 2},
        {.name = "Lb_Propriedade", .kind = Kind::Label, .row = 1, .column = 3, .caption = "-"},
        {.name = "Label3", .kind = Kind::Label, .row = 2, .caption = "Transportadora"},
        {.name = "DBEdit2", .row = 2, .column = 1, .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_TRANSPORTADORA",
         .width = 80, .lookup = "b_transportadora"},
        {.name = "b_transportadora", .kind = Kind::LookupButton, .row = 2, .column = 2},
        {.name = "Lb_Transportadora", .kind = Kind::Label, .row = 2, .column = 3, .caption = "-"}},
    .handlers = {{.control = "b_Cliente", .event = Event::Click, .handler = "b_ClienteClick"},
                 {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "b_propriedade", .event = Event::Click, .handler = "b_propriedadeClick"},
                 {.control = "Edit_Propriedade", .event = Event::Exit, .handler = "Edit_PropriedadeExit"},
                 {.control = "b_transportadora", .event = Event::Click, .handler = "b_transportadoraClick"},
                 {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"}},
};
// clang-format on

// A search's choice in the word-search style, the first operator and field.
QVariant pesquisa(const QString& sql, int coluna)
{
    // The searches of this dialog all pass 2 as the column, and in each of their SELECTs the
    // second column is the code that gets stored. A column inserted before it would change what
    // the note receives.
    return PesquisaGlobal2Aberta().Open(sql, coluna, 1, 1, pgWordSearch);
}

// An invalid and a null QVariant both count as no choice; the callers then return with the note as
// it was.
bool escolhido(const QVariant& valor) { return valor.isValid() && !valor.isNull(); }

}  // namespace

TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(TF_NotasEntrada& notas, QWidget* parent)
    : TFilter(parent), Notas(notas)
{
    // DBEdit1, DBText1 and DBEdit2 are bound to the browser's own data source, so typing in them
    // changes the browser's note directly. Edit_Propriedade has no data source: its text reaches
    // the note just through Edit_PropriedadeExit and B_OKClick.
    forms::FormBuilder(kNotaEntradaImpressao)
        .Outside("DS_Nota_Entrada", notas.DS_Nota_Entrada)
        .Build(*this, {ZELVA_MEMBER(Label1), ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(b_Cliente), ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(Label2), ZELVA_MEMBER(Edit_Propriedade), ZELVA_MEMBER(b_propriedade),
                       ZELVA_MEMBER(Lb_Propriedade), ZELVA_MEMBER(Label3), ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(b_transportadora), ZELVA_MEMBER(Lb_Transportadora), ZELVA_MEMBER(b_ClienteClick),
                       ZELVA_MEMBER(DBEdit1Exit), ZELVA_MEMBER(b_propriedadeClick), ZELVA_MEMBER(Edit_PropriedadeExit),
                       ZELVA_MEMBER(b_transportadoraClick), ZELVA_MEMBER(DBEdit2Exit)});
    setDesignSize(QSize(520, 190));
}

void TF_Nota_Entrada_Impressao::FormShow()
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    // Fills the carrier's name for the code the note already has. It does not depend on the
    // billing method, so it can run before m_metodo is read.
    DBEdit2Exit(DBEdit2);
    // Read before the first call to Edit_PropriedadeExit, which picks the property table by it. A
    // setting that is empty or holds another word falls to the last branch below, where the
    // property is hidden.
    m_metodo = PegaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString().trimmed();
    const QString propriedade = nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsString();
    if (m_metodo == u"METODO_A") {
        for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(b_propriedade),
                           static_cast<QWidget*>(Edit_Propriedade), static_cast<QWidget*>(Lb_Propriedade)})
            w->setVisible(true);
        Lb_Propriedade->setText(QStringLiteral("-"));
        Edit_Propriedade->setText(propriedade);
        Edit_PropriedadeExit(Edit_Propriedade);
        bool numero = false;
        // The conversion's flag tells an empty code from a number: a null customer or customer 0
        // gives "G", while customer 35 gives "I".
        const double cliente = nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString().toDouble(&numero);
        Notas.situacao_impressao = numero && cliente != 0 ? QStringLiteral("I") : QStringLiteral("G");
    } else if (m_metodo == u"METODO_C") {
        // Under this method the customer is not asked, and B_OKClick accordingly skips its check
        // that the customer is registered.
        for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(DBEdit1),
                           static_cast<QWidget*>(b_Cliente), static_cast<QWidget*>(DBText1)})
            w->setVisible(false);
        Edit_Propriedade->setText(propriedade);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(b_propriedade),
                           static_cast<QWidget*>(Edit_Propriedade), static_cast<QWidget*>(Lb_Propriedade)})
            w->setVisible(false);
        // The emptied box matters on OK: B_OKClick takes an empty text as no property and clears
        // ID_PROPRIEDADE_RURAL, so a hidden leftover would be saved with the note.
        Edit_Propriedade->clear();
    }
    // The exit handlers that write to the note do nothing outside an edit, so it is opened here.
    // When the dialog is cancelled this edit is still open, and b_imprime_notaClick undoes it.
    if (!nota.Editing())
        nota.Edit();
    Notas.id_propriedade = 0;
}

void TF_Nota_Entrada_Impressao::b_ClienteClick()
{
    const QVariant cliente = pesquisa(
        QStringLiteral("SELECT /*PRG#6773*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\", CGC \"CGC\",\n"
                       "       NOME_FANTAZIA \"Fantasia\" FROM ZELVA_FIN.CLIENTE"),
        2);
    if (!escolhido(cliente))
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    // Writing a field needs the note in edit; FormShow opened that edit, and this covers its
    // having ended since.
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    // Setting the field from code does not make the user leave the control, so the exit handler is
    // called by hand to bring the customer's name along.
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Impressao::DBEdit1Exit(QObject*)
{
    // The name is written to the note itself, which DBText1 displays, and not to a label. Outside
    // an edit there is nothing to write to, so the handler leaves.
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        return;
    nota.FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_CLIENTE"), QString(),
                                 nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString()));
}

void TF_Nota_Entrada_Impressao::b_propriedadeClick()
{
    QVariant propriedade;
    if (m_metodo == u"METODO_A") {
        // The method decides table and text column together: METODO_A uses ZELVA_COOP with
        // ENDERECO, the others ZELVA_PEC with DESCRICAO. Edit_PropriedadeExit has to make the same
        // choice, or the label would describe a property of the other table.
        QString sql = QStringLiteral(
            "SELECT /*PRG#6773*/ ENDERECO \"Endereço\", ID_PROPRIEDADE_RURAL \"Código\"\n"
            "  FROM ZELVA_COOP.PROPRIEDADE_RURAL");
        // The customer's own properties; the entity is the database's
        // number, written as such.
        const QVariant entidade = PegaValorCampo(
            QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_CLIENTE"),
            QString(), Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString());
        // With a customer on the note, entity 812 for example adds "WHERE ID_ENTIDADE = 812"; a
        // note with no customer gets the unfiltered list. The conversion to an integer lets
        // nothing but a number into the text.
        if (!Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull())
            sql += QStringLiteral("\n WHERE ID_ENTIDADE = ") + QString::number(entidade.toLongLong());
        propriedade = pesquisa(sql, 2);
    } else {
        propriedade =
            pesquisa(QStringLiteral("SELECT /*PRG#6773*/ DESCRICAO \"Descrição\", ID_PROPRIEDADE_RURAL \"Código\"\n"
                                    "  FROM ZELVA_PEC.PROPRIEDADE_RURAL"),
                     2);
    }
    if (!escolhido(propriedade))
        return;
    Edit_Propriedade->setText(propriedade.toString());
    Edit_PropriedadeExit(Edit_Propriedade);
}

void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit(QObject*)
{
    const QString codigo = Edit_Propriedade->text().trimmed();
    // Under METODO_A just the label changes here; the note's property is written later by
    // B_OKClick. The other methods go on and store the code in the note at once.
    if (m_metodo == u"METODO_A") {
        Lb_Propriedade->setText(PegaValorCampo(QStringLiteral("ZELVA_COOP.PROPRIEDADE_RURAL"),
                                               QStringLiteral("ENDERECO"), QStringLiteral("ID_PROPRIEDADE_RURAL"),
                                               QString(), codigo)
                                    .toString());
        return;
    }
    Lb_Propriedade->setText(PegaValorCampo(QStringLiteral("ZELVA_PEC.PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_PROPRIEDADE_RURAL"), QString(), codigo)
                                .toString());
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        return;
    bool numero = false;
    // The text counts only if all of it is a number: "17" stores 17, while an empty text or "17a"
    // clears the field.
    const double id = codigo.toDouble(&numero);
    TField& campo = nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    if (numero)
        campo.SetAsFloat(id);
    else
        campo.Clear();
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick()
{
    const QVariant transportadora = pesquisa(
        QStringLiteral("SELECT /*PRG#6773*/ RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
                       "  FROM ZELVA_VEN.TRANSPORTADORA"),
        2);
    if (!escolhido(transportadora))
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetValue(transportadora);
    DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Impressao::DBEdit2Exit(QObject*)
{
    // Only reads the note, so it also works before FormShow opens the edit. A code without a
    // registered carrier shows "-".
    const QVariant nome =
        PegaValorCampo(QStringLiteral("ZELVA_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                       QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QString(),
                       Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsString());
    Lb_Transportadora->setText(nome.isNull() ? QStringLiteral("-") : nome.toString());
}

void TF_Nota_Entrada_Impressao::B_OKClick()
{
    // The focus is dropped first so that a value still being typed reaches the note before the
    // checks below read it.
    SetActiveControl(nullptr);
    TQuery& nota = Notas.Q_Nota_Entrada;
    // Looking the code up by itself is a test of existence: null means that no customer has it.
    // The refusal puts the focus on the customer's field.
    if (m_metodo != u"METODO_C"
        && PegaValorCampo(QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                          QStringLiteral("CODIGO_CLIENTE"), QString(),
                          nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString())
               .isNull())
        Recusa(QStringLiteral("Cliente não cadastrado !"), mtError, DBEdit1);
    if (!nota.Editing())
        nota.Edit();
    TField& cgcCliente = nota.FieldByName(QStringLiteral("CGC_CLIENTE"));
    // An empty CGC_CLIENTE is filled from the supplier's CGC, but only when a customer is
    // registered under that same CGC: the lookup searches and returns one column, so it yields
    // either the CGC itself or null.
    if (cgcCliente.AsString().isEmpty())
        cgcCliente.SetValue(PegaValorCampo(QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("CGC"),
                                           QStringLiteral("CGC"), QString(),
                                           nota.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString()));
    const QString propriedade = Edit_Propriedade->text().trimmed();
    TField& idPropriedade = nota.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    if (propriedade.isEmpty()) {
        idPropriedade.Clear();
    } else {
        // The code is kept twice, in the browser's id_propriedade and in the note's field;
        // FormShow and B_CancelaClick reset the first to 0.
        Notas.id_propriedade = propriedade.toDouble();
        idPropriedade.SetAsFloat(Notas.id_propriedade);
    }
    // The modal result comes after the save. A refused or failed save raises out of
    // GravaNotaEntrada, so the caller does not see mrOk and does not print.
    Notas.GravaNotaEntrada();
    SetModalResult(mrOk);
}

void TF_Nota_Entrada_Impressao::B_CancelaClick()
{
    Notas.id_propriedade = 0;
    SetModalResult(mrCancel);
}

}  // namespace zelva

namespace zelva {
namespace {

// The order of the bases matters: the demonstration base comes first, so its m_notas exists when
// the dialog's constructor takes a reference to it, and it is destroyed after the dialog.
class ImpressaoNotaDemonstracao final : private NotasEntradaDemonstracao, public TF_Nota_Entrada_Impressao {
public:
    ImpressaoNotaDemonstracao() : TF_Nota_Entrada_Impressao(*m_notas) {}
};

}  // namespace
}  // namespace zelva

// The dialog on the demo's first note of December 2026.
ZELVA_SCREEN(TF_Nota_Entrada_Impressao,
             {.caption = "Impressão",
              .openedBy = "a impressão da nota da consulta de notas de entrada (b_imprime_nota)"},
             [] { return std::make_unique<zelva::ImpressaoNotaDemonstracao>(); })
