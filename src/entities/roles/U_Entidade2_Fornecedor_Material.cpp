/*
 * Edits one material row of a supplier in a dialog with a cached dataset of its own. A caller runs
 * PreparaDetalhe first, which keeps the ids and loads or appends the row, and then FormShow, which
 * locks or frees the material. Leaving an edit fills in the material's name and a default supplier
 * code; Grava writes the cached row and has the supplier form show its materials again. The
 * supplier form is held by reference and also supplies the modifica flag, so it must outlive the
 * dialog. The demonstration class at the end goes through the same steps in the same order.
 */
#include "entities/roles/U_Entidade2_Fornecedor_Material.h"

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kFornecedorMaterial{
    .name = "F_Entidade2_Fornecedor_Material",
    .caption = "Material",
    .datasets =
        {{.name = "Q_MaterialFornecedor",
          .sql = "SELECT SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, NOME_MATERIAL,\n"
                 "       CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CATEGORIA, SUBCATEGORIA,\n"
                 "       GRUPO, SUBGRUPO\n"
                 "  FROM ZELVA_MAT.V_MATERIAL_FORNECEDOR\n"
                 " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_MATERIAL = :CODIGO_MATERIAL",
          .params = "CODIGO_FORNECEDOR;CODIGO_MATERIAL",
          .update = "UPD_MaterialFornecedor",
          .insertSql = "INSERT INTO ZELVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,\n"
                       "       CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CATEGORIA,\n"
                       "       SUBCATEGORIA, GRUPO, SUBGRUPO)\n"
                       "VALUES (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL,\n"
                       "       :CODIGO_UNIDADE_MEDIDA, :CODIGO_MATERIAL_FORNECEDOR, :DESCRICAO, :CATEGORIA,\n"
                       "       :SUBCATEGORIA, :GRUPO, :SUBGRUPO)",
          .modifySql = "UPDATE ZELVA_MAT.MATERIAL_FORNECEDOR\n"
                       "   SET CODIGO_MATERIAL = :CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,\n"
                       "       CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR, DESCRICAO = :DESCRICAO,\n"
                       "       CATEGORIA = :CATEGORIA, SUBCATEGORIA = :SUBCATEGORIA, GRUPO = :GRUPO,\n"
                       "       SUBGRUPO = :SUBGRUPO\n"
                       " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR",
          .deleteSql = "DELETE FROM ZELVA_MAT.MATERIAL_FORNECEDOR\n"
                       " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR",
          .cachedUpdates = true},
         {.name = "Q_UnidadeMedida",
          .sql = "SELECT UNIDADE, DESCRICAO FROM ZELVA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO"}},
    .dataSources = {{.name = "DS_MaterialFornecedor", .dataset = "Q_MaterialFornecedor"},
                    {.name = "DS_UnidadeMedida", .dataset = "Q_UnidadeMedida"}},
    .controls = {{.name = "edtMaterial", .row = 0, .dataSource = "DS_MaterialFornecedor", .field = "CODIGO_MATERIAL",
                  .caption = "Material", .width = 80, .lookup = "b_Material"},
                 {.name = "b_Material", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.name = "txtMaterial", .kind = Kind::Text, .row = 0, .column = 2,
                  .dataSource = "DS_MaterialFornecedor", .field = "NOME_MATERIAL", .flat = true},
                 {.name = "edtCodigoFornecedor", .row = 1, .dataSource = "DS_MaterialFornecedor",
                  .field = "CODIGO_MATERIAL_FORNECEDOR", .caption = "Código Material no Fornecedor", .width = 160,
                  .lookup = "b_Material", .maxLength = 30},
                 {.name = "edtDescricao", .row = 2, .dataSource = "DS_MaterialFornecedor", .field = "DESCRICAO",
                  .caption = "Descrição", .lookup = "b_Material", .maxLength = 40},
                 {.name = "cbUnidade", .kind = Kind::LookupComboBox, .row = 3, .dataSource = "DS_MaterialFornecedor",
                  .field = "CODIGO_UNIDADE_MEDIDA", .caption = "Unidade Medida", .width = 200},
                 {.name = "edtCategoria", .row = 4, .dataSource = "DS_MaterialFornecedor", .field = "CATEGORIA",
                  .caption = "Categoria", .lookup = "b_Material", .maxLength = 60},
                 {.name = "edtSubcategoria", .row = 5, .dataSource = "DS_MaterialFornecedor", .field = "SUBCATEGORIA",
                  .caption = "Subcategoria", .lookup = "b_Material", .maxLength = 60},
                 {.name = "edtGrupo", .row = 6, .dataSource = "DS_MaterialFornecedor", .field = "GRUPO",
                  .caption = "Grupo", .lookup = "b_Material", .maxLength = 60},
                 {.name = "edtSubgrupo", .row = 7, .dataSource = "DS_MaterialFornecedor", .field = "SUBGRUPO",
                  .caption = "Subgrupo", .lookup = "b_Material", .maxLength = 60}},
    .handlers = {{.control = "Q_MaterialFornecedor", .event = Event::AfterInsert,
                  .handler = "Q_MaterialFornecedorAfterInsert"},
                 {.control = "b_Material", .event = Event::Click, .handler = "b_MaterialClick"},
                 {.control = "edtMaterial", .event = Event::Exit, .handler = "edtMaterialExit"},
                 {.control = "edtCodigoFornecedor", .event = Event::Exit, .handler = "edtMaterialExit"},
                 {.control = "edtDescricao", .event = Event::Exit, .handler = "edtMaterialExit"},
                 {.control = "edtCategoria", .event = Event::Exit, .handler = "edtMaterialExit"},
                 {.control = "edtSubcategoria", .event = Event::Exit, .handler = "edtMaterialExit"},
                 {.control = "edtGrupo", .event = Event::Exit, .handler = "edtMaterialExit"},
                 {.control = "edtSubgrupo", .event = Event::Exit, .handler = "edtMaterialExit"}},
};
// clang-format on

}  // namespace

TF_Entidade2_Fornecedor_Material::TF_Entidade2_Fornecedor_Material(TF_Entidade2_Fornecedor& fornecedor, QWidget* parent)
    : TDetalheGravacaoPropria(parent), Fornecedor(fornecedor)
{
    // The names listed here are those of the declaration above. Its seven edits share
    // edtMaterialExit as their exit handler, so leaving any one of them runs the same fill-in; the
    // unit combo has no handler.
    forms::FormBuilder(kFornecedorMaterial)
        .Build(*this, {ZELVA_MEMBER(Q_MaterialFornecedor), ZELVA_MEMBER(UPD_MaterialFornecedor),
                       ZELVA_MEMBER(DS_MaterialFornecedor), ZELVA_MEMBER(Q_UnidadeMedida),
                       ZELVA_MEMBER(DS_UnidadeMedida), ZELVA_MEMBER(edtMaterial), ZELVA_MEMBER(b_Material),
                       ZELVA_MEMBER(txtMaterial), ZELVA_MEMBER(edtCodigoFornecedor), ZELVA_MEMBER(edtDescricao),
                       ZELVA_MEMBER(cbUnidade), ZELVA_MEMBER(edtCategoria), ZELVA_MEMBER(edtSubcategoria),
                       ZELVA_MEMBER(edtGrupo), ZELVA_MEMBER(edtSubgrupo), ZELVA_MEMBER(Q_MaterialFornecedorAfterInsert),
                       ZELVA_MEMBER(b_MaterialClick), ZELVA_MEMBER(edtMaterialExit)});
    // The combo writes UNIDADE into the row's CODIGO_UNIDADE_MEDIDA and shows DESCRICAO. Its list
    // is empty until FormShow opens Q_UnidadeMedida.
    cbUnidade->SetListSource(&DS_UnidadeMedida);
    cbUnidade->SetKeyField(QStringLiteral("UNIDADE"));
    cbUnidade->SetListField(QStringLiteral("DESCRICAO"));
    setDesignSize(QSize(480, 300));
    // Both events end in aplicaEstado, so the save button is worked out again when the dataset
    // enters or leaves editing and when its data changes.
    DS_MaterialFornecedor.OnStateChange = [this](TDataSource&) { aplicaEstado(); };
    DS_MaterialFornecedor.OnDataChange = [this](TDataSource&, TField*) { aplicaEstado(); };
    // The inherited MainTable points at this dialog's own query, not at the supplier form's list
    // of materials.
    MainTable = &Q_MaterialFornecedor;
}

// Must run before FormShow. CMaterial is the material of the row to change; for a new row pass a
// code that finds nothing, as the demonstration does with -1, together with Insere true.
void TF_Entidade2_Fornecedor_Material::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial,
                                                      bool Insere)
{
    // Kept before Append runs, because Append fires Q_MaterialFornecedorAfterInsert, which copies
    // m_fornecedor into the new row. Set later, the row would get the supplier of the previous
    // call. Family and group are not stored in the row; they only narrow the search in
    // b_MaterialClick.
    m_fornecedor = CFornec;
    m_familia = CFamilia;
    m_grupo = CGrupo;
    ReabreQuery(Q_MaterialFornecedor,
                {{QStringLiteral("CODIGO_FORNECEDOR"), CFornec}, {QStringLiteral("CODIGO_MATERIAL"), CMaterial}});
    if (Insere)
        Q_MaterialFornecedor.Append();
}

void TF_Entidade2_Fornecedor_Material::FormShow()
{
    // The units are read once and kept until fechamento closes them, so showing the dialog again
    // while it is open costs no second query.
    if (!Q_UnidadeMedida.Active())
        Q_UnidadeMedida.Open();
    // New or existing is told by the supplier form's flag, not by the dataset's state, so whoever
    // opens the dialog must keep modifica the opposite of the Insere given to PreparaDetalhe. On
    // an existing row the material is locked and the focus starts at the supplier's code.
    const bool novo = !Fornecedor.modifica;
    edtMaterial->setReadOnly(!novo);
    edtMaterial->setEnabled(novo);
    b_Material->setEnabled(novo);
    (novo ? static_cast<QWidget*>(edtMaterial) : edtCodigoFornecedor)->setFocus();
}

void TF_Entidade2_Fornecedor_Material::Q_MaterialFornecedorAfterInsert(TQuery& DataSet)
{
    // The key is fetched when the row is appended, so it is already there when the insert
    // statement binds it. A row given up before saving leaves its number unused.
    DataSet.FieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
        .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_MAT.SQ_MATERIAL_FORNECEDOR")));
    DataSet.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(m_fornecedor);
}

void TF_Entidade2_Fornecedor_Material::aplicaEstado()
{
    // The menu entry copies the button's state, so the two ways to save are open or closed
    // together.
    B_Grava->setEnabled(emEdicao());
    Grava1->setEnabled(B_Grava->isEnabled());
}

// The name beside the material, and the supplier's code taken from the
// material's when none was given.
void TF_Entidade2_Fornecedor_Material::edtMaterialExit(QObject*)
{
    // The lines below write into fields, which needs a row being edited or inserted; leaving an
    // edit while only looking at the row changes nothing.
    if (!emEdicao())
        return;
    TField& nome = Q_MaterialFornecedor.FieldByName(QStringLiteral("NOME_MATERIAL"));
    // Reads the material edit whichever edit was left, so the sender does not matter.
    const QString material = edtMaterial->text().trimmed();
    if (material.isEmpty()) {
        // Cleared only when it holds something, so an empty name is not written again. The
        // supplier's code stays as it is.
        if (!nome.IsNull())
            nome.Clear();
        return;
    }
    // NOME_MATERIAL comes from the view and is in neither the insert nor the update statement, so
    // the name put here is for display and is not stored with the row.
    PoeDescricao(Q_MaterialFornecedor, QStringLiteral("NOME_MATERIAL"),
                 PegaValorCampo(QStringLiteral("ZELVA_MAT.MATERIAL"), QStringLiteral("Nome"),
                                QStringLiteral("Codigo_Material"), QString(), material));
    TField& codigo = Q_MaterialFornecedor.FieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
    // Blanks count as empty. With material 1520 and no supplier code, the code becomes "1520"; a
    // code such as "AB-7" already typed is kept, even if the material changes afterwards.
    if (codigo.AsString().trimmed().isEmpty())
        codigo.SetAsString(material);
}

void TF_Entidade2_Fornecedor_Material::b_MaterialClick()
{
    // The other edits name b_Material as their lookup too, so the handler tests the button itself:
    // while the material is locked, no route into this method may replace it.
    if (!b_Material->isEnabled())
        return;
    // Only materials of the family and group given to PreparaDetalhe are offered. The search text
    // :wordsearch is not bound here; it is left to PesquisaCodigo.
    const QVariant material = PesquisaCodigo(
        QStringLiteral("SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\" FROM ZELVA_MAT.MATERIAL\n"
                       " WHERE NOME LIKE :wordsearch AND CODIGO_FAMILIA = :FAMILIA AND CODIGO_GRUPO = :GRUPO"),
        2, {{QStringLiteral("FAMILIA"), m_familia}, {QStringLiteral("GRUPO"), m_grupo}}, true);
    // A picked code goes through the same exit handler as a typed one, so it gets its name and
    // default supplier code as well.
    PoeCodigoEscolhido(Q_MaterialFornecedor, QStringLiteral("CODIGO_MATERIAL"), material,
                       [this] { edtMaterialExit(edtMaterial); });
}

// A material the supplier sells already is told by the constraint's name;
// the save fails and the dialog stays open.
void TF_Entidade2_Fornecedor_Material::Grava()
{
    // Comes before the write, so that what the exit handlers fill in is part of the row saved.
    ExecutaOnExit();
    try {
        GravaCachePropria(Q_MaterialFornecedor);
    } catch (const EAbort&) {
        // An abort raised further in passes on unchanged, without a message from here.
        throw;
    } catch (const EDatabaseError& e) {
        // The cause is found by looking for the constraint's name in the server's message; any
        // other database error gets the general text.
        MessageBox(e.ServerMessage().contains(u"ZELVA_MAT.MAT0166_0001")
                       ? QStringLiteral("Este material já está cadastrado.")
                       : QStringLiteral("Erro durante a gravação dos dados."),
                   QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        // Raised once the user has been told, so the caller sees the save fail and the supplier's
        // grid is not refreshed below.
        Abort();
    }
    // The code is read back from the row, since for a new row it is not known before the user has
    // chosen it.
    Fornecedor.AtualizaGridMaterial(m_fornecedor,
                                    Q_MaterialFornecedor.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsInteger());
}

void TF_Entidade2_Fornecedor_Material::B_NovoClick()
{
    // If this save fails, its exception leaves the method before Append, so the row at fault stays
    // on screen to be corrected.
    if (emEdicao())
        Grava();
    Q_MaterialFornecedor.Append();
}

void TF_Entidade2_Fornecedor_Material::fechamento(TCloseAction& Action)
{
    // The base class decides first. When it answers caNone the dialog stays open, so its datasets
    // must stay open too.
    TDetalheGravacaoPropria::fechamento(Action);
    if (Action == caNone)
        return;
    Q_UnidadeMedida.Close();
    Q_MaterialFornecedor.Close();
}

namespace {

// Holds the supplier form in a base class because TF_Entidade2_Fornecedor_Material needs a
// reference to it when constructed: bases are built in the order listed, and members only after
// all of them. Destruction runs the other way round, so the dialog goes before the form it refers
// to.
class MaterialDemonstracao {
protected:
    explicit MaterialDemonstracao(int codigo) : m_tela(NoDetalheDaEntidade<TF_Entidade2_Fornecedor>(codigo)) {}
    std::unique_ptr<QDialog> m_tela;
};

// The demo supplier's material of its second group, as "Modifica" opens it.
class FornecedorMaterialDemonstracao final : private MaterialDemonstracao, public TF_Entidade2_Fornecedor_Material {
public:
    // The pointer is kept as QDialog; the cast relies on NoDetalheDaEntidade having been asked for
    // a TF_Entidade2_Fornecedor.
    explicit FornecedorMaterialDemonstracao(int codigo)
        : MaterialDemonstracao(codigo), TF_Entidade2_Fornecedor_Material(static_cast<TF_Entidade2_Fornecedor&>(*m_tela))
    {
        TQuery& grupos = Fornecedor.Q_FornecedorGrupo;
        // Moves to the last group before anything is read, because the ids passed below come from
        // the current group row.
        grupos.Last();
        TQuery& materiais = Fornecedor.Q_FornecedorMaterial;
        // Set before FormShow reads it, and kept the opposite of the last argument below: with no
        // material, modifica is false and a row is appended with key -1.
        Fornecedor.modifica = !materiais.IsEmpty();
        PreparaDetalhe(grupos.IsEmpty() ? 0 : grupos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger(),
                       grupos.IsEmpty() ? 0 : grupos.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsInteger(),
                       grupos.IsEmpty() ? 0 : grupos.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsInteger(),
                       materiais.IsEmpty() ? -1 : materiais.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(),
                       materiais.IsEmpty());
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Fornecedor_Material,
             {.caption = "Material",
              .openedBy = "\"Adiciona\" e \"Modifica\" dos materiais da aba \"Fornecimento\" do fornecedor",
              .record = "o código da entidade do fornecedor; sem ele, 7301"},
             [](const QString& registro) {
                 return std::make_unique<zelva::FornecedorMaterialDemonstracao>(
                     registro.isEmpty() ? 7301 : zelva::CodigoEntidadeDemonstracao(registro));
             })
