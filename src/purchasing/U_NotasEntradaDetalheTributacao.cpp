/*
 * Shows one summary tax row of a purchase note, with nearly everything locked so that normally
 * just the annotation is typed. The constructor closes the fields, B_NovoClick opens the tax type
 * for a new row, and a click on IPI then frees or zeroes the rate and value according to a
 * setting. Leaving the rate field recomputes the value. FormShow picks the first field to focus
 * from what is enabled at that moment and afterwards applies the stricter lock for returns. The
 * classes at the end provide a demonstration row.
 */
#include "purchasing/U_NotasEntradaDetalheTributacao.h"

#include <QAbstractButton>
#include <QFrame>

#include "frame/DatabaseRoutines.h"
#include "platform/ui/Application.h"
#include "frame/ScreenControls.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaTributacao.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

namespace {

using forms::Kind;

// clang-format off
#define ROW "ds_grid_tributacao"
// Items and values are paired by position, so the index of a choice is not the code stored: IPI
// has index 1 and stores 2, ISS has index 4 and stores 11. Handlers that test ItemIndex depend on
// this order, so a new item belongs at the end.
const forms::FormDeclaration kTributacao{
    .name = "F_NotasEntradaDetalheTributacao",
    .caption = "Nota Entrada Tributacão  Detalhes",
    .controls = {
        {.name = "PnlTributacao", .kind = Kind::Panel, .row = 0, .flat = true},
        {.name = "cxDBRadioGroup1", .kind = Kind::RadioGroup, .parent = "PnlTributacao", .row = 0,
         .dataSource = ROW, .field = "CODIGO_TIPO_IMPOSTO", .caption = "Tipo Imposto",
         .items = "ICMS;IPI;PIS;COFINS;ISS", .values = "1;2;3;4;11"},
        {.name = "cx", .kind = Kind::RadioGroup, .parent = "PnlTributacao", .row = 1, .dataSource = ROW,
         .field = "CODIGO_TIPO_TRIBUTACAO", .caption = "Tipo",
         .items = "Tributado;Isentas;Outras;Difirença;Substituição Tributária", .values = "1;2;3;4;5"},
        {.name = "DBEdit6", .kind = Kind::AmountEdit, .parent = "PnlTributacao", .row = 2, .dataSource = ROW,
         .field = "BASE_CALCULO", .caption = "Base Cálculo", .width = 130},
        {.name = "DBEdit7", .parent = "PnlTributacao", .row = 3, .dataSource = ROW, .field = "ALIQUOTA",
         .caption = "Alíquota %", .width = 90, .alignRight = true},
        {.name = "DBEdit8", .kind = Kind::AmountEdit, .parent = "PnlTributacao", .row = 4, .dataSource = ROW,
         .field = "IMPOSTO_CREDITADO", .caption = "Valor Imposto", .width = 130},
        {.name = "DBEdit9", .parent = "PnlTributacao", .row = 5, .dataSource = ROW, .field = "ALIQUOTA_ICMS_CORRESP",
         .caption = "Alíquota Correspondente %", .width = 90, .alignRight = true},
        {.kind = Kind::Label, .parent = "PnlTributacao", .row = 6, .caption = "Observações"},
        {.name = "DBMemo1", .kind = Kind::Memo, .parent = "PnlTributacao", .row = 7, .dataSource = ROW,
         .field = "OBSERVACOES", .height = 90, .maxLength = 4000}},
    .handlers = {{.control = "DBEdit7", .event = forms::Event::Exit, .handler = "DBEdit7Exit"}},
};
#undef ROW
// clang-format on

void travaCampo(QWidget* campo, bool livre) { LiberaControle(campo, livre); }

}  // namespace

// The data source is kept by reference and must outlive the dialog. Controls are built first, then
// locked, so every later rule starts from closed fields and opens what it needs.
TF_NotasEntradaDetalheTributacao::TF_NotasEntradaDetalheTributacao(TDataSource& ds_grid_tributacao, QWidget* parent)
    : TF_DetailGrid5(parent), m_linhas(ds_grid_tributacao)
{
    forms::FormBuilder(kTributacao)
        .Outside("ds_grid_tributacao", ds_grid_tributacao)
        .Build(*this, {ZELVA_MEMBER(PnlTributacao), ZELVA_MEMBER(cxDBRadioGroup1), ZELVA_MEMBER(cx),
                       ZELVA_MEMBER(DBEdit6), ZELVA_MEMBER(DBEdit7), ZELVA_MEMBER(DBEdit8), ZELVA_MEMBER(DBEdit9),
                       ZELVA_MEMBER(DBMemo1), ZELVA_MEMBER(DBEdit7Exit)});
    cxDBRadioGroup1->SetColumns(3);
    // Qt emits clicked when the user acts, not when a button is checked from code, so showing
    // another row does not run the IPI rule and change its values. Each button needs its own
    // connection.
    for (int i = 0; i < cxDBRadioGroup1->Items().size(); ++i)
        ConnectHandler(cxDBRadioGroup1->Button(i), &QAbstractButton::clicked, this, [this] { cxDBRadioGroup1Click(); });
    // The rows come from the items: only the annotation is typed, unless a
    // rule frees a field.
    cxDBRadioGroup1->setEnabled(false);
    cx->setEnabled(false);
    for (QWidget* campo : {static_cast<QWidget*>(DBEdit6), static_cast<QWidget*>(DBEdit7),
                           static_cast<QWidget*>(DBEdit8), static_cast<QWidget*>(DBEdit9)})
        travaCampo(campo, false);
    setDesignSize(QSize(460, 420));
    FormCreate();
}

// Looks the data set up at each use and raises an exception if none is attached, so callers can
// work with a reference without testing for null.
TQuery& TF_NotasEntradaDetalheTributacao::linha() const
{
    TQuery* linhas = m_linhas.DataSet();
    if (!linhas)
        throw Exception(QStringLiteral("Tributação da nota não aberta"));
    return *linhas;
}

// The first of the four fields found enabled takes the initial focus, and the annotation takes it
// when none is. For example, with the base locked and the rate open, the focus starts in the rate.
// This is settled before the base class's FormShow is called.
void TF_NotasEntradaDetalheTributacao::FormShow()
{
    FirstTabField = DBMemo1;
    for (QWidget* campo : {static_cast<QWidget*>(DBEdit6), static_cast<QWidget*>(DBEdit7),
                           static_cast<QWidget*>(DBEdit8), static_cast<QWidget*>(DBEdit9)})
        if (campo->isEnabled()) {
            FirstTabField = campo;
            break;
        }
    TF_DetailGrid5::FormShow();
    // On a return, an existing row may have nothing but its annotation changed. The lock is
    // applied after the base class's FormShow so that it has the last word, and a row being
    // inserted is not affected.
    if (nota_devolucao == 1 && linha().State() == dsEdit) {
        cxDBRadioGroup1->setEnabled(false);
        cx->setEnabled(false);
        for (QWidget* campo : {static_cast<QWidget*>(DBEdit6), static_cast<QWidget*>(DBEdit7),
                               static_cast<QWidget*>(DBEdit9), static_cast<QWidget*>(DBEdit8)})
            travaCampo(campo, false);
        DBMemo1->setEnabled(true);
    }
}

// The constructor leaves the tax type disabled because existing rows get it from the items. A new
// row has none, so the choice is opened here, which is also what lets a user reach
// cxDBRadioGroup1Click.
void TF_NotasEntradaDetalheTributacao::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    cxDBRadioGroup1->setEnabled(true);
}

void TF_NotasEntradaDetalheTributacao::cxDBRadioGroup1Click()
{
    // Index 1 is IPI; the other taxes have no rule here and leave the fields as they stand.
    if (cxDBRadioGroup1->ItemIndex() != 1)
        return;
    // With the setting at 0 no IPI is credited: rate and value are locked and both set to 0, while
    // the base keeps its amount. An empty or non-numeric setting also converts to 0 and takes this
    // branch.
    if (PegaConfiguracao(QStringLiteral("RECUPERA_IPI")).toInt() == 0) {
        travaCampo(DBEdit7, false);
        travaCampo(DBEdit8, false);
        TQuery& row = linha();
        if (!row.Editing())
            row.Edit();
        row.FieldByName(QStringLiteral("ALIQUOTA")).SetValue(0);
        row.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).SetValue(0);
        return;
    }
    // Indexes 1 to 3 are Isentas, Outras and Difirença, and for these the locks stay as they are.
    // Tributado (0) and Substituição Tributária (4) go on to open the rate and the value for
    // typing.
    const int tipo = cx->ItemIndex();
    if (tipo == 1 || tipo == 2 || tipo == 3)
        return;
    travaCampo(DBEdit7, true);
    travaCampo(DBEdit8, true);
    travaCampo(DBEdit9, false);
}

// Puts the row in edit if needed, then stores the base times the rate as a percentage: 2,000.00 at
// 10 gives 200.00. A value typed by hand is replaced whenever the rate field is left.
void TF_NotasEntradaDetalheTributacao::DBEdit7Exit(QObject*)
{
    TQuery& row = linha();
    if (!row.Editing())
        row.Edit();
    const Currency base = row.FieldByName(QStringLiteral("BASE_CALCULO")).AsCurrency();
    const Decimal aliquota = row.FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal();
    row.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).SetAsCurrency(base.aplicaPercentual(aliquota));
}

namespace {

// The demo's summary row as "M&odifica" of the tax tab leaves it: the
// row's note listed, the row current and in edit.
class ResumoDemonstracao {
protected:
    // Finds the note from the tax row's key, lists that note's summary rows and puts the wanted
    // one in edit. A key without a row raises an exception before any query is opened for the
    // dialog.
    explicit ResumoDemonstracao(const QString& registro)
    {
        const QVariant id = registro.isEmpty() ? QVariant(901) : QVariant(registro.toLongLong());
        const QVariant nota =
            PegaValorCampo(QStringLiteral("ZELVA_MAT.TRIBUTACAO_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                           QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), QString(), id);
        if (nota.isNull())
            throw Exception(QStringLiteral("Tributação de nota de entrada ") + id.toString()
                            + QStringLiteral(" não encontrada"));
        m_demoUpdate.ModifySQL.Add(QString::fromLatin1(kUpdGridTributacao));
        m_demoLinhas.SQL.Add(QString::fromLatin1(kSqlGridTributacao));
        m_demoLinhas.UpdateObject = &m_demoUpdate;
        m_demoLinhas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(nota);
        m_demoLinhas.ParamByName(QStringLiteral("codigo_pais")).SetValue(55);
        m_demoLinhas.ParamByName(QStringLiteral("frete")).SetValue(0);
        m_demoLinhas.Open();
        // The list holds the note's other summary rows too, so the row must be current before Edit
        // is called on it.
        m_demoLinhas.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {id});
        m_demoLinhas.Edit();
    }
    TQuery m_demoLinhas;
    TUpdateSQL m_demoUpdate;
    TDataSource m_demoFonte{&m_demoLinhas};
};

// The data base class comes first so that its query and data source exist before the dialog is
// given them, and are destroyed after it.
class TributacaoDemonstracao final : private ResumoDemonstracao, public TF_NotasEntradaDetalheTributacao {
public:
    explicit TributacaoDemonstracao(const QString& registro)
        : ResumoDemonstracao(registro), TF_NotasEntradaDetalheTributacao(m_demoFonte)
    {
        MainTable = &m_demoLinhas;
        // Called once the row is current and in edit, since FormShow tests the row's state for the
        // lock on returns.
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Opened by the header editor's tax tab on its summary list; the host alone
// opens it on a demo row.
ZELVA_SCREEN(TF_NotasEntradaDetalheTributacao,
             {.caption = "Nota Entrada Tributacão  Detalhes",
              .openedBy = "M&odifica do grupo ICMS/IPI/PIS/COFINS/ISS da aba Impostos da nota de entrada "
                          "(TF_NotasEntradaDetalhe)",
              .record = "o SEQUENCIAL_TRIBUTACAO_ENTRADA da linha; sem ele, a 901 da nota 6201 da demonstração"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 // Without a key, an open header editor lends its own data source and the dialog
                 // works on the editor's current row. Otherwise the demonstration class opens the
                 // row itself.
                 if (registro.isEmpty() && zelva::F_NotasEntradaDetalhe)
                     return std::make_unique<zelva::TF_NotasEntradaDetalheTributacao>(
                         zelva::F_NotasEntradaDetalhe->ds_grid_tributacao);
                 return std::make_unique<zelva::TributacaoDemonstracao>(registro);
             })
