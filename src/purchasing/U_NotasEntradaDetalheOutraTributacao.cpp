/*
 * Edits one tax row of a purchase note, outside codes 1 to 4, in a dialog bound to a data source
 * the caller owns. Leaving a code field runs an exit handler that checks the code in the database
 * and fills the description beside it; the lookup buttons write the chosen code and call that same
 * handler, so both ways meet the same checks. Leaving the base or the rate recomputes the tax
 * value. FormShow needs a current row, since that row decides what is shown and open. The
 * demonstration classes at the end supply such a row from queries of their own.
 */
#include "purchasing/U_NotasEntradaDetalheOutraTributacao.h"

#include <QAction>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaTributacao.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
#define ROW "DS_Outra_Tributacao"
// The three code fields share one pattern: label, edit, lookup button and a read-only text bound
// to the description column that the edit's exit handler fills. ROW has to stay equal to the name
// passed to Outside in the constructor, as that is how the controls find their data source.
// DBEdit3 has no exit handler, so a tax value typed by hand stays until the base or the rate field
// is left again.
const forms::FormDeclaration kOutraTributacao{
    .name = "F_NotasEntradaDetalheOutraTributacao",
    .caption = "Detalhes Imposto",
    .controls = {
        {.name = "pnlCodigos", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "pnlCodigos", .row = 0, .column = 0, .caption = "Natureza Operação"},
        {.name = "DBEdit5", .parent = "pnlCodigos", .row = 0, .column = 1, .dataSource = ROW,
         .field = "CODIGO_NATUREZA_OPERACAO", .width = 80, .lookup = "btnNatureza"},
        {.name = "btnNatureza", .kind = Kind::LookupButton, .parent = "pnlCodigos", .row = 0, .column = 2},
        {.name = "DBText1", .kind = Kind::Text, .parent = "pnlCodigos", .row = 0, .column = 3, .dataSource = ROW,
         .field = "DESCRICAO_NATUREZA_OPERACAO", .width = 280},
        {.kind = Kind::Label, .parent = "pnlCodigos", .row = 1, .column = 0, .caption = "Imposto"},
        {.name = "DBEdit4", .parent = "pnlCodigos", .row = 1, .column = 1, .dataSource = ROW,
         .field = "CODIGO_TIPO_IMPOSTO", .width = 80, .lookup = "b_imposto"},
        {.name = "b_imposto", .kind = Kind::LookupButton, .parent = "pnlCodigos", .row = 1, .column = 2},
        {.name = "DBText2", .kind = Kind::Text, .parent = "pnlCodigos", .row = 1, .column = 3, .dataSource = ROW,
         .field = "NOME_IMPOSTO", .width = 280},
        {.name = "PanelCodigoRetencao", .kind = Kind::Panel, .row = 1, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "PanelCodigoRetencao", .row = 0, .column = 0, .caption = "Código Retenção"},
        {.name = "DBEdit6", .parent = "PanelCodigoRetencao", .row = 0, .column = 1, .dataSource = ROW,
         .field = "CODIGO_RETENCAO", .width = 80, .lookup = "b_CodigoRetencao"},
        {.name = "b_CodigoRetencao", .kind = Kind::LookupButton, .parent = "PanelCodigoRetencao", .row = 0,
         .column = 2},
        {.name = "DBText3", .kind = Kind::Text, .parent = "PanelCodigoRetencao", .row = 0, .column = 3,
         .dataSource = ROW, .field = "DESCRICAO_CODIGO_RETENCAO", .width = 280},
        {.name = "DBEdit1", .kind = Kind::AmountEdit, .row = 2, .dataSource = ROW, .field = "BASE_CALCULO",
         .caption = "Base Cálculo", .width = 130},
        {.name = "DBEdit2", .row = 3, .dataSource = ROW, .field = "ALIQUOTA", .caption = "Alíquota %", .width = 90,
         .alignRight = true},
        {.name = "DBEdit3", .kind = Kind::AmountEdit, .row = 4, .dataSource = ROW, .field = "IMPOSTO_CREDITADO",
         .caption = "Valor", .width = 130},
        {.name = "DBCheckBox1", .kind = Kind::CheckBox, .row = 5, .dataSource = ROW, .field = "DESTACADO",
         .caption = "Destacado", .values = "1;0"}},
    .handlers = {{.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBEdit4", .event = Event::Exit, .handler = "DBEdit4Exit"},
                 {.control = "DBEdit5", .event = Event::Exit, .handler = "DBEdit5Exit"},
                 {.control = "DBEdit6", .event = Event::Exit, .handler = "DBEdit6Exit"},
                 {.control = "b_imposto", .event = Event::Click, .handler = "b_impostoClick"},
                 {.control = "btnNatureza", .event = Event::Click, .handler = "btnNaturezaClick"},
                 {.control = "b_CodigoRetencao", .event = Event::Click, .handler = "b_CodigoRetencaoClick"}},
};
#undef ROW
// clang-format on

// The retention types a tax type may take.
const char* const kRetencoesDoImposto =
    "  FROM ZELVA_FIS.TIPO_RETENCAO_IRRF R, ZELVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
    " WHERE P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF AND P.CODIGO_TIPO_IMPOSTO = :imposto";

}  // namespace

// Both arguments are kept as references and stay the caller's, so they must outlive the dialog.
// The data source gives the tax row being edited; the query is only read, for the entry category
// and the origin of the note.
TF_NotasEntradaDetalheOutraTributacao::TF_NotasEntradaDetalheOutraTributacao(TDataSource& DS_Outra_Tributacao,
                                                                             TQuery& Q_Nota_Entrada, QWidget* parent)
    : TF_DetailGrid2(parent), m_linhas(DS_Outra_Tributacao), m_notas(Q_Nota_Entrada)
{
    // The declaration refers to controls and handlers by text, and this list ties those names to
    // the class members. Renaming a control or a handler therefore means changing the declaration,
    // this list and the header together.
    forms::FormBuilder(kOutraTributacao)
        .Outside("DS_Outra_Tributacao", DS_Outra_Tributacao)
        .Build(*this, {ZELVA_MEMBER(pnlCodigos),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(btnNatureza),
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(b_imposto),
                       ZELVA_MEMBER(DBText2),
                       ZELVA_MEMBER(PanelCodigoRetencao),
                       ZELVA_MEMBER(DBEdit6),
                       ZELVA_MEMBER(b_CodigoRetencao),
                       ZELVA_MEMBER(DBText3),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBCheckBox1),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBEdit4Exit),
                       ZELVA_MEMBER(DBEdit5Exit),
                       ZELVA_MEMBER(DBEdit6Exit),
                       ZELVA_MEMBER(b_impostoClick),
                       ZELVA_MEMBER(btnNaturezaClick),
                       ZELVA_MEMBER(b_CodigoRetencaoClick)});
    // A widget placed in a QToolBar is shown and hidden through the QAction that carries it, not
    // through its own setVisible, so the action of B_Novo has to be searched for first.
    // HabilitaControles may still enable the button later, but it stays out of sight.
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    setDesignSize(QSize(560, 300));
    FormCreate();
}

// Asks the data source for its data set on every call instead of keeping a pointer, so the
// handlers work on whatever data set is attached at that moment. A data source without one raises
// an exception here rather than leading to a null dereference in a handler.
TQuery& TF_NotasEntradaDetalheOutraTributacao::linha() const
{
    TQuery* linhas = m_linhas.DataSet();
    if (!linhas)
        throw Exception(QStringLiteral("Outros impostos da nota não abertos"));
    return *linhas;
}

TField& TF_NotasEntradaDetalheOutraTributacao::campo(const char* nome) const
{
    return linha().FieldByName(QString::fromLatin1(nome));
}

// Unlike campo, this tolerates a column that the note query does not select: the result is then an
// invalid QVariant. The callers rely on that, either passing it on as a query parameter or
// comparing it as text.
QVariant TF_NotasEntradaDetalheOutraTributacao::daNota(const char* nome) const
{
    const TField* f = m_notas.FindField(QString::fromLatin1(nome));
    return f ? f->Value() : QVariant();
}

// A DESC_ORIGEM that is missing or null turns into an empty text here, so such a note counts as an
// ordinary one and its taxes stay editable. The comparison is exact, in capitals and without
// accents.
bool TF_NotasEntradaDetalheOutraTributacao::devolucao() const
{
    return daNota("DESC_ORIGEM").toString() == QLatin1String("DEVOLUCAO");
}

// Called before the handlers write to the row, since it may still be in browse state. A row
// already being edited is left alone, so values typed earlier in the same edit are kept.
void TF_NotasEntradaDetalheOutraTributacao::editaLinha()
{
    if (!linha().Editing())
        linha().Edit();
}

// The edits go through LiberaControle and the buttons and check box through plain setEnabled. The
// call sets every one of them to the same flag, so a narrower rule, such as the fixed rate in
// FormShow, has to be applied after it or it would be undone.
void TF_NotasEntradaDetalheOutraTributacao::HabilitaControles(bool flag)
{
    for (QWidget* edit :
         {static_cast<QWidget*>(DBEdit5), static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(DBEdit6),
          static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(DBEdit3)})
        LiberaControle(edit, flag);
    for (QWidget* outro :
         {static_cast<QWidget*>(btnNatureza), static_cast<QWidget*>(b_imposto), static_cast<QWidget*>(b_CodigoRetencao),
          static_cast<QWidget*>(DBCheckBox1), static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava)})
        outro->setEnabled(flag);
    for (QAction* item : {Novo1, Grava1})
        item->setEnabled(flag);
    // Leaving the screen must remain possible when everything else is locked, as for the taxes of
    // a return, so both ways out are enabled whatever the flag says.
    B_Sair->setEnabled(true);
    Sair1->setEnabled(true);
}

void TF_NotasEntradaDetalheOutraTributacao::FormShow()
{
    FirstTabField = DBEdit5;
    TF_DetailGrid2::FormShow();
    // For a row just opened, the panel goes by tax code 5. Once a code is entered, DBEdit4Exit
    // decides again from the INCLUIR_DIRF column of the tax type.
    PanelCodigoRetencao->setVisible(campo("CODIGO_TIPO_IMPOSTO").AsInteger() == 5);
    // A row being inserted has no tax type yet, so RETENCAO_FONTE and the kind of rate have
    // nothing to say. The check box starts hidden, and DBEdit4Exit settles both points when a code
    // is entered.
    if (linha().State() == dsInsert) {
        DBCheckBox1->setVisible(false);
        HabilitaControles(!devolucao());
        return;
    }
    DBCheckBox1->setVisible(campo("RETENCAO_FONTE").AsInteger() == 1);
    HabilitaControles(!devolucao());
    // Kind "F" takes its rate from the tax type, so the rate field is locked. This comes after
    // HabilitaControles, which would otherwise open the field again.
    if (campo("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == QLatin1String("F"))
        LiberaControle(DBEdit2, false);
}

// Recomputes the tax value from the row's base and rate: a base of 1,000.00 at a rate of 1.5 gives
// 15.00. It runs each time the field is left, even with the base unchanged, and replaces whatever
// value the row held.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit(QObject*)
{
    editaLinha();
    campo("IMPOSTO_CREDITADO")
        .SetAsCurrency(campo("BASE_CALCULO").AsCurrency().aplicaPercentual(campo("ALIQUOTA").AsDecimal()));
}

// The value follows the rate as the rate times the base, at the value
// column's cents.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit(QObject*)
{
    editaLinha();
    campo("IMPOSTO_CREDITADO")
        .SetAsCurrency(campo("BASE_CALCULO").AsCurrency().aplicaPercentual(campo("ALIQUOTA").AsDecimal()));
}

// Reads the tax type in one query and derives the rest of the screen from it: name, rate,
// retention panel, focus and check box. The tax value is not computed here; it follows when the
// base or the rate field is left.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit(QObject*)
{
    // The results are used by position below, so the order of the select list matters: 0 name, 1
    // RETENCAO_FONTE, 2 INCLUIR_DIRF, 3 kind of rate, 4 fixed rate, 5 all categories allowed, 6
    // count of matches with the note's category. Codes 1 to 4 are excluded because the summary tax
    // screen handles them; they give an empty result, as does an unknown code.
    const std::vector<QVariant> tipo = PegaLinhaConsulta(
        QStringLiteral("SELECT T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF, T.TIPO_ALIQUOTA_IMP_RETENCAO,\n"
                       "       T.ALIQUOTA_FIXA_IMP_RETENCAO, NVL(T.PERMITIR_TODAS_CATEGORIAS, 1),\n"
                       "       (SELECT COUNT(*) FROM ZELVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                       "         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                       "           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria) POSSUI_CATEGORIA\n"
                       "  FROM ZELVA_FIS.TIPO_IMPOSTO T\n"
                       " WHERE T.CODIGO_TIPO_IMPOSTO = :imposto AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)"),
        {{QStringLiteral("categoria"), daNota("SEQUENCIAL_CATEGORIA_ENTRADA")},
         {QStringLiteral("imposto"), campo("CODIGO_TIPO_IMPOSTO").Value()}});
    if (tipo.empty())
        return;
    // Both facts are taken before anything changes, because the code below may show or hide the
    // check box. isVisibleTo(this) tells whether it would appear once the dialog is shown, so the
    // answer also holds while the dialog itself is still hidden.
    const bool nova = linha().State() == dsInsert;
    const bool destacadoOculto = !DBCheckBox1->isVisibleTo(this);
    editaLinha();
    campo("NOME_IMPOSTO").SetValue(tipo[0]);
    // A tax is refused only when it is restricted to categories and the note's category is not
    // among them. With PERMITIR_TODAS_CATEGORIAS 0 and a count of 0 it is refused; with 0 and a
    // count of 1 it passes; a null setting is read as 1 and passes too.
    if (tipo[5].toInt() == 0 && tipo[6].toInt() <= 0)
        Recusa(QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique "
                              "o cadastro de Tipo Imposto!"),
               mtWarning);
    if (tipo[3].toString() == QLatin1String("F")) {
        LiberaControle(DBEdit2, false);
        campo("ALIQUOTA").SetValue(tipo[4]);
    } else {
        LiberaControle(DBEdit2, true);
    }
    if (tipo[2].toInt() == 1) {
        PanelCodigoRetencao->setVisible(true);
        DBEdit6->setFocus();
    } else {
        PanelCodigoRetencao->setVisible(false);
        // The code belongs to the tax chosen before. Left in place, it would stay on the row
        // behind a hidden panel and be stored with a tax that takes none.
        campo("CODIGO_RETENCAO").Clear();
        DBEdit1->setFocus();
    }
    if (tipo[1].toInt() == 1) {
        // DESTACADO starts at 0 on a new row, or when the check box was hidden until now and the
        // user had no say in it. If the box was already showing on an existing row, the user's
        // mark is kept when the field is merely left again.
        if (nova || destacadoOculto)
            campo("DESTACADO").SetValue(0);
        DBCheckBox1->setVisible(true);
    } else {
        DBCheckBox1->setVisible(false);
    }
}

// An empty code is accepted and leaves the description alone. Any other code must be used by at
// least one item of this note, in one of the three item tables; the same :nota value serves all
// three subqueries.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit(QObject*)
{
    if (campo("CODIGO_NATUREZA_OPERACAO").IsNull())
        return;
    const QVariant nome = PegaValorConsulta(
        QStringLiteral(
            "SELECT N.NOME FROM ZELVA_MAT.NATUREZA_OPERACAO N\n"
            " WHERE N.CODIGO_NATUREZA_OPERACAO = :natureza\n"
            "   AND (EXISTS (SELECT 1 FROM ZELVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = :nota\n"
            "                   AND I.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)\n"
            "        OR EXISTS (SELECT 1 FROM ZELVA_PEC.ITEM_ESPECIE_NOTA E WHERE E.SEQUENCIAL_NOTA_ENTRADA = :nota\n"
            "                   AND E.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)\n"
            "        OR EXISTS (SELECT 1 FROM ZELVA_PEC.ITEM_DESCRICAO_NOTA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :nota\n"
            "                   AND D.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO))"),
        {{QStringLiteral("natureza"), campo("CODIGO_NATUREZA_OPERACAO").Value()},
         {QStringLiteral("nota"), campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    if (nome.isNull())
        Recusa(QStringLiteral("Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor "
                              "verifique!"),
               mtError, DBEdit5);
    editaLinha();
    campo("DESCRICAO_NATUREZA_OPERACAO").SetValue(nome);
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit6Exit(QObject*)
{
    // The code is tested as a number but searched as text, so leading zeros survive: "0012" passes
    // as 12 and is sent as "0012". Zero, negative numbers and text that is not a number, which
    // converts to 0, are refused before the database is asked.
    TField& codigo = campo("CODIGO_RETENCAO");
    if (CampoVazio(codigo) || codigo.AsString().toLongLong() <= 0)
        Recusa(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."), mtWarning);
    // The shared tail ends inside its WHERE clause, which is why a further AND can be appended.
    // Since b_CodigoRetencaoClick lists from the same tail, a code picked there belongs to the set
    // that is checked here.
    const QVariant descricao =
        PegaValorConsulta(QStringLiteral("SELECT R.DESCRICAO") + QLatin1String(kRetencoesDoImposto)
                              + QStringLiteral(" AND R.CODIGO_RETENCAO = :codigo"),
                          {{QStringLiteral("imposto"), campo("CODIGO_TIPO_IMPOSTO").Value()},
                           {QStringLiteral("codigo"), codigo.AsString()}});
    if (descricao.isNull())
        Recusa(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro "
                              "de Tipo Imposto!"),
               mtWarning);
    editaLinha();
    campo("DESCRICAO_CODIGO_RETENCAO").SetValue(descricao);
}

void TF_NotasEntradaDetalheOutraTributacao::b_impostoClick()
{
    DBEdit4->setFocus();
    // The list applies the category rule of DBEdit4Exit, with null again read as allowed, and adds
    // that the tax must be meant for entries and belong to the country. The country is read back
    // from the parameter the row query was opened with, so the two cannot disagree.
    const QVariant escolhido = EscolheNaPesquisa(
        QStringLiteral("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n"
                       "  FROM ZELVA_FIS.TIPO_IMPOSTO T, ZELVA_FIS.PAIS_TIPO_IMPOSTO PT, ZELVA_FIS.PAIS P\n"
                       " WHERE T.ENTRADA = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)\n"
                       "   AND PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.ID_PAIS = PT.ID_PAIS\n"
                       "   AND P.CODIGO_PAIS = :codigo_pais\n"
                       "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
                       "        OR (T.PERMITIR_TODAS_CATEGORIAS = 0\n"
                       "            AND EXISTS (SELECT 1 FROM ZELVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                       "                         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                       "                           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :categoria)))\n"
                       " ORDER BY T.CODIGO_TIPO_IMPOSTO"),
        1, false,
        {{QStringLiteral("codigo_pais"), linha().ParamByName(QStringLiteral("codigo_pais")).Bound().value},
         {QStringLiteral("categoria"), daNota("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_TIPO_IMPOSTO").SetValue(escolhido);
    // Writing the field does not make the edit lose focus, so the exit handler is called directly
    // to fill in the name and set up the other controls. It moves the focus on to the retention
    // code or the base, and the next line brings it back to the tax code.
    DBEdit4Exit(DBEdit4);
    DBEdit4->setFocus();
}

void TF_NotasEntradaDetalheOutraTributacao::btnNaturezaClick()
{
    DBEdit5->setFocus();
    // The true argument goes with the :wordsearch placeholder, which is not among the parameters
    // given here; the other two choosers have no such placeholder and pass false. A cancelled
    // search returns null and leaves the row untouched.
    const QVariant escolhido = EscolheNaPesquisa(
        QStringLiteral("SELECT N.CODIGO_NATUREZA_OPERACAO \"Código\", N.NOME \"Descrição\"\n"
                       "  FROM ZELVA_MAT.NATUREZA_OPERACAO N\n"
                       " WHERE UPPER(N.NOME) LIKE :wordsearch\n"
                       "   AND N.CODIGO_NATUREZA_OPERACAO IN (SELECT I.CODIGO_NATUREZA_OPERACAO\n"
                       "          FROM ZELVA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = :nota)\n"
                       " ORDER BY N.CODIGO_NATUREZA_OPERACAO"),
        1, true, {{QStringLiteral("nota"), campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_NATUREZA_OPERACAO").SetValue(escolhido);
    DBEdit5Exit(DBEdit5);
}

void TF_NotasEntradaDetalheOutraTributacao::b_CodigoRetencaoClick()
{
    DBEdit6->setFocus();
    // The shared tail has no line break at its end, so ORDER BY brings its own. The list depends
    // on the tax code now on the row, which must be chosen first; without one, no retention type
    // matches.
    const QVariant escolhido =
        EscolheNaPesquisa(QStringLiteral("SELECT R.CODIGO_RETENCAO \"Código Retenção\", R.DESCRICAO \"Descrição\"\n")
                              + QLatin1String(kRetencoesDoImposto) + QStringLiteral("\n ORDER BY R.CODIGO_RETENCAO"),
                          1, false, {{QStringLiteral("imposto"), campo("CODIGO_TIPO_IMPOSTO").Value()}});
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_RETENCAO").SetValue(escolhido);
    DBEdit6Exit(DBEdit6);
    DBEdit6->setFocus();
}

namespace {

// The demo's other tax as "Modifica" of the tax tab leaves it: its note as
// the browser's header, the note's other taxes listed, the row in edit.
class OutroImpostoDemonstracao {
protected:
    // Opens the note first and the taxes second, because the tax query takes its freight flag from
    // the note. A key with no tax row raises an exception, so the dialog is never built on an
    // empty set.
    explicit OutroImpostoDemonstracao(const QString& registro)
    {
        const QVariant id = registro.isEmpty() ? QVariant(911) : QVariant(registro.toLongLong());
        const QVariant nota =
            PegaValorCampo(QStringLiteral("ZELVA_MAT.TRIBUTACAO_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                           QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), QString(), id);
        if (nota.isNull())
            throw Exception(QStringLiteral("Imposto de nota de entrada ") + id.toString()
                            + QStringLiteral(" não encontrado"));
        m_demoNota.SQL.Add(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                           "       NVL(EH_FRETE, 0) EH_FRETE\n"
                           "  FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :nota"));
        m_demoNota.ParamByName(QStringLiteral("nota")).SetValue(nota);
        m_demoNota.Open();
        m_demoUpdate.InsertSQL.Add(QString::fromLatin1(kUpdOutraTributacaoInsert));
        m_demoUpdate.ModifySQL.Add(QString::fromLatin1(kUpdOutraTributacaoModify));
        m_demoUpdate.DeleteSQL.Add(QString::fromLatin1(kUpdOutraTributacaoDelete));
        m_demoLinhas.SQL.Add(QString::fromLatin1(kSqlOutraTributacao));
        m_demoLinhas.UpdateObject = &m_demoUpdate;
        m_demoLinhas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(nota);
        m_demoLinhas.ParamByName(QStringLiteral("codigo_pais")).SetValue(55);
        m_demoLinhas.ParamByName(QStringLiteral("frete"))
            .SetValue(m_demoNota.FieldByName(QStringLiteral("EH_FRETE")).Value());
        m_demoLinhas.Open();
        // The query lists all other taxes of the note, so the wanted row has to be made current
        // before Edit, which acts on the current row.
        m_demoLinhas.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA"), {id});
        m_demoLinhas.Edit();
    }
    TQuery m_demoNota;
    TQuery m_demoLinhas;
    TUpdateSQL m_demoUpdate;
    TDataSource m_demoFonte{&m_demoLinhas};
};

// The order of the bases matters. C++ builds them as listed, so the queries are open before the
// dialog receives references to them, and destroys them in reverse, so the dialog goes first.
class OutraTributacaoDemonstracao final : private OutroImpostoDemonstracao,
                                          public TF_NotasEntradaDetalheOutraTributacao {
public:
    explicit OutraTributacaoDemonstracao(const QString& registro)
        : OutroImpostoDemonstracao(registro), TF_NotasEntradaDetalheOutraTributacao(m_demoFonte, m_demoNota)
    {
        MainTable = &m_demoLinhas;
        // FormShow reads the state and columns of the current row, which is already in edit here
        // because the first base has finished its work.
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Opened by the header editor's tax tab on its other taxes; the host alone
// opens it on a demo row.
ZELVA_SCREEN(TF_NotasEntradaDetalheOutraTributacao,
             {.caption = "Detalhes Imposto",
              .openedBy = "A&diciona e Modifica do grupo Outros Impostos da aba Impostos da nota de entrada "
                          "(TF_NotasEntradaDetalhe)",
              .record = "o SEQUENCIAL_TRIBUTACAO_ENTRADA do imposto; sem ele, o IRRF 911 da nota 6211 da "
                        "demonstração"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 // With the header editor open and no key given, the dialog shares the editor's
                 // live data source and note query, so changes land in the editor's own row. A
                 // given key, or no open editor, leads to the demonstration row.
                 if (registro.isEmpty() && zelva::F_NotasEntradaDetalhe)
                     return std::make_unique<zelva::TF_NotasEntradaDetalheOutraTributacao>(
                         zelva::F_NotasEntradaDetalhe->DS_Outra_Tributacao,
                         zelva::F_NotasEntradaDetalhe->Notas.Q_Nota_Entrada);
                 return std::make_unique<zelva::OutraTributacaoDemonstracao>(registro);
             })
