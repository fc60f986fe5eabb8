/*
 * Edits the current row of the property detail's Q_Documentos in place, so the bound controls
 * write to the detail's dataset and not to a copy. FormShow reads the types, then the subtypes of
 * the row's type, and locks the controls when the row already carries an integration number.
 * Leaving the type control reloads the subtypes and moves SUB_TIPO to match. The PDF takes another
 * path: GravaArquivo posts the row first, then stores the bytes with its own UPDATE by document
 * key. The screen registered at the end builds a property detail for the dialog to stand on.
 */
#include "entities/roles/U_PropriedadeRuralDetalheDocumentos.h"

#include <memory>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "entities/roles/U_PropriedadeRuralDetalhe.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration kDocumentos{
    .name = "F_PropriedadeRuralDetalheDocumentos",
    .caption = "Documentos Propriedade Rural",
    .datasets = {{.name = "Q_Tipo", .sql = "SELECT /*PRG#3398*/ CODIGO, CODIGO || '-' || DESCRICAO DESCRICAO_TIPO\n"
                                          "  FROM ZELVA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO ORDER BY CODIGO"},
                 {.name = "Q_SubTipo", .sql = "SELECT /*PRG#3398*/ CODIGO, CODIGO || '-' || DESCRICAO DESCRICAO_SUBTIPO\n"
                                             "  FROM ZELVA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO\n"
                                             " WHERE CODIGO_TIPO = :TIPO ORDER BY CODIGO",
                  .params = "TIPO"}},
    .dataSources = {{.name = "DS_Tipo", .dataset = "Q_Tipo"}, {.name = "DS_SubTipo", .dataset = "Q_SubTipo"}},
    .controls = {
        {.kind = Kind::Text, .row = 0, .dataSource = "DS_Documentos", .field = "ID_PROPRIEDADE_RURAL_DOCTOS", .caption = "Código", .width = 80},
        {.name = "edtDescricao", .row = 1, .dataSource = "DS_Documentos", .field = "DESCRICAO", .caption = "Descrição", .maxLength = 100},
        {.name = "lcbTipo", .kind = Kind::LookupComboBox, .row = 2, .dataSource = "DS_Documentos", .field = "TIPO", .caption = "Tipo"},
        {.name = "lcbSubTipo", .kind = Kind::LookupComboBox, .row = 3, .dataSource = "DS_Documentos", .field = "SUB_TIPO", .caption = "SubTipo"},
        {.name = "edtNumero", .row = 4, .dataSource = "DS_Documentos", .field = "NUMERO", .caption = "Número", .width = 160, .maxLength = 30},
        {.name = "edtDataValidade", .kind = Kind::DateEdit, .row = 5, .dataSource = "DS_Documentos", .field = "DATA_VALIDADE", .caption = "Data Validade"},
        {.name = "txtArquivo", .kind = Kind::Text, .row = 6, .dataSource = "DS_Documentos", .field = "NOME_ARQUIVO", .caption = "Arquivo"},
        {.name = "b_Arquivo", .kind = Kind::Button, .row = 6, .column = 1, .caption = "Arquivo...", .hint = "Escolher o arquivo PDF"}},
    .handlers = {{.control = "lcbTipo", .event = Event::Exit, .handler = "lcbTipoExit"},
                 {.control = "b_Arquivo", .event = Event::Click, .handler = "b_ArquivoClick"}},
};
// clang-format on

}  // namespace

// The detail is held by reference and must outlive the dialog, because the methods below reach the
// document through Detalhe.Q_Documentos.
TF_PropriedadeRuralDetalheDocumentos::TF_PropriedadeRuralDetalheDocumentos(TF_PropriedadeRuralDetalhe& detalhe,
                                                                           QWidget* parent)
    : TF_DetailGrid5(parent), Detalhe(detalhe)
{
    // The controls name DS_Documentos, which is not among this form's own data sources, so it has
    // to be handed in from the detail before Build binds them.
    forms::FormBuilder(kDocumentos)
        .Outside("DS_Documentos", detalhe.DS_Documentos)
        .Build(*this, {ZELVA_MEMBER(Q_Tipo), ZELVA_MEMBER(DS_Tipo), ZELVA_MEMBER(Q_SubTipo), ZELVA_MEMBER(DS_SubTipo),
                       ZELVA_MEMBER(edtDescricao), ZELVA_MEMBER(lcbTipo), ZELVA_MEMBER(lcbSubTipo),
                       ZELVA_MEMBER(edtNumero), ZELVA_MEMBER(edtDataValidade), ZELVA_MEMBER(txtArquivo),
                       ZELVA_MEMBER(b_Arquivo), ZELVA_MEMBER(lcbTipoExit), ZELVA_MEMBER(b_ArquivoClick)});
    // Both combos store CODIGO in the document and show the code joined to its description: code 2
    // described as Mapa reads 2-Mapa.
    lcbTipo->SetListSource(&DS_Tipo);
    lcbTipo->SetKeyField(QStringLiteral("CODIGO"));
    lcbTipo->SetListField(QStringLiteral("DESCRICAO_TIPO"));
    lcbSubTipo->SetListSource(&DS_SubTipo);
    lcbSubTipo->SetKeyField(QStringLiteral("CODIGO"));
    lcbSubTipo->SetListField(QStringLiteral("DESCRICAO_SUBTIPO"));
    setDesignSize(QSize(520, 280));
    FirstTabField = edtDescricao;
    FormCreate();
}

// TIPO is a bind parameter, so the query is closed and opened again for a new type to change the
// list.
void TF_PropriedadeRuralDetalheDocumentos::abreSubTipos()
{
    Q_SubTipo.Close();
    Q_SubTipo.ParamByName(QStringLiteral("TIPO"))
        .SetAsFloat(Detalhe.Q_Documentos.FieldByName(QStringLiteral("TIPO")).AsFloat());
    Q_SubTipo.Open();
}

// The order matters: the types are read, a new row gets its type, and only then are the subtypes
// opened, since abreSubTipos takes the type from the document.
void TF_PropriedadeRuralDetalheDocumentos::FormShow()
{
    TQuery& doc = Detalhe.Q_Documentos;
    Q_Tipo.Close();
    Q_Tipo.Open();
    // A new document starts on the lowest type code, the first row under ORDER BY CODIGO. With no
    // types the field is left alone, and a row opened for editing keeps its own type.
    if (doc.State() == dsInsert && !Q_Tipo.IsEmpty())
        doc.FieldByName(QStringLiteral("TIPO")).SetValue(Q_Tipo.FieldByName(QStringLiteral("CODIGO")).Value());
    // Kept so that lcbTipoExit can tell a changed type from merely passing through the control.
    oldTipo = doc.FieldByName(QStringLiteral("TIPO")).AsFloat();
    abreSubTipos();
    // A row being inserted is open whatever its integration number, an existing one only while
    // that number is 0; with 57 there, the controls are disabled.
    HabilitaComponentes(doc.State() == dsInsert || doc.FieldByName(QStringLiteral("ID_INTEGRACAO")).AsFloat() == 0);
    TF_DetailGrid5::FormShow();
}

void TF_PropriedadeRuralDetalheDocumentos::HabilitaComponentes(bool habilita)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{edtDescricao, lcbTipo, lcbSubTipo, edtNumero, edtDataValidade, b_Arquivo})
        w->setEnabled(habilita);
}

// Makes the subtype follow the type. If oldTipo is 1 and the user leaves the control on 2, the
// subtypes of 2 are read and SUB_TIPO takes the first of them; leaving it on 1 again changes
// nothing, so a chosen subtype survives.
void TF_PropriedadeRuralDetalheDocumentos::lcbTipoExit(QObject*)
{
    TQuery& doc = Detalhe.Q_Documentos;
    const double tipo = doc.FieldByName(QStringLiteral("TIPO")).AsFloat();
    if (tipo == oldTipo)
        return;
    abreSubTipos();
    if (doc.State() == dsBrowse)
        doc.Edit();
    TField& subTipo = doc.FieldByName(QStringLiteral("SUB_TIPO"));
    // The old subtype came from the previous type's list, so it is not kept even when the new type
    // has no subtypes.
    if (Q_SubTipo.IsEmpty())
        subTipo.Clear();
    else
        subTipo.SetValue(Q_SubTipo.FieldByName(QStringLiteral("CODIGO")).Value());
    // Moved on last: if the reload raises, oldTipo still holds the former type and the next exit
    // tries again.
    oldTipo = tipo;
}

void TF_PropriedadeRuralDetalheDocumentos::b_ArquivoClick()
{
    const std::optional<QString> escolhido =
        ChooseFile(QStringLiteral("Arquivo"), QString(), QStringLiteral("Arquivos pdf (*.pdf)"), QStringLiteral("pdf"));
    // A cancelled choice, a blank path or a file that does not exist ends here with the document
    // untouched.
    if (!escolhido || escolhido->trimmed().isEmpty() || !QFileInfo::exists(*escolhido))
        return;
    GravaArquivo(*escolhido);
}

void TF_PropriedadeRuralDetalheDocumentos::GravaArquivo(const QString& caminho)
{
    TQuery& doc = Detalhe.Q_Documentos;
    // What the service already has is its copy: it is not replaced here.
    if (doc.FieldByName(QStringLiteral("ID_INTEGRACAO")).AsFloat() > 0)
        return;
    // The file is opened before the row is posted, so one that cannot be opened raises while the
    // pending edits are still as they were.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
    const QByteArray bytes = arquivo.readAll();
    const QString nome = QFileInfo(caminho).fileName();
    // The UPDATE below finds its row by key, so a document still being inserted must be posted
    // before it.
    if (doc.State() == dsEdit || doc.State() == dsInsert)
        doc.Post();
    TQuery grava;
    grava.SQL.Add(
        QStringLiteral("UPDATE /*PRG#3398*/ ZELVA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS\n"
                       "   SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
                       " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :ID_PROPRIEDADE_RURAL_DOCTOS"));
    grava.ParamByName(QStringLiteral("ARQUIVO")).SetValue(bytes);
    grava.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    grava.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"))
        .SetAsFloat(doc.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).AsFloat());
    grava.ExecSQL();
    // The UPDATE went past the dataset, so the name is set on the row in memory as well for
    // txtArquivo to show it. The last Edit puts the row back in edit state, so the user can go on
    // typing.
    doc.Edit();
    doc.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(nome);
    doc.Post();
    doc.Edit();
}

}  // namespace zelva

namespace {

// The property detail the dialog stands on, with the documents of demo
// property 2 read.
struct DocumentosPropriedadeDemonstracao {
    DocumentosPropriedadeDemonstracao()
    {
        zelva::TQuery& documentos = detalhe.Q_Documentos;
        documentos.ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(2);
        documentos.Open();
    }
    zelva::TF_PropriedadeRuralDetalhe detalhe;
};

// The property's first document, as "Altera" opens it.
class DocumentoPropriedadeDemonstracao final : private DocumentosPropriedadeDemonstracao,
                                               public zelva::TF_PropriedadeRuralDetalheDocumentos {
public:
    // The private base is listed first and so is built first, which gives the dialog a finished
    // detail to refer to; on destruction the dialog goes before the detail.
    DocumentoPropriedadeDemonstracao() : TF_PropriedadeRuralDetalheDocumentos(detalhe)
    {
        MainTable = &detalhe.Q_Documentos;
        MainTable->First();
        // The row is in edit state before FormShow runs, so the type preset for new rows does not
        // apply.
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_PropriedadeRuralDetalheDocumentos,
             {.caption = "Documentos Propriedade Rural",
              .openedBy = "os botões da aba de documentos da propriedade rural"},
             [] { return std::make_unique<DocumentoPropriedadeDemonstracao>(); })
