/*
 * Adds one group, all groups of a family or everything to a supplier through a stored procedure,
 * where a code of 0 means all. The edits are not bound to a dataset; their text is parsed each
 * time a code is needed. Changing the family decides whether a group may be entered, and leaving
 * an edit or picking from a list looks up the name. SpeedButton2Click asks before the two wide
 * cases, calls Incluir and then has the supplier form reopen its list.
 */
#include "entities/roles/U_Entidade2_Fornecedor_Grupo_Adiciona.h"

#include <QLabel>
#include <QLineEdit>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "frame/DatabaseRoutines.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kFornecedorGrupoAdiciona{
    .name = "F_Entidade2_Fornecedor_Grupo_Adiciona",
    .caption = "Família / Grupo",
    .controls = {{.name = "edtFamilia", .row = 0, .caption = "Família", .width = 80, .lookup = "b_Familia",
                  .alignRight = true},
                 {.name = "b_Familia", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.name = "lblFamilia", .kind = Kind::Label, .row = 0, .column = 2, .caption = "<Todas>"},
                 {.name = "edtGrupo", .row = 1, .caption = "Grupo", .width = 80, .lookup = "b_Grupo", .alignRight = true},
                 {.name = "b_Grupo", .kind = Kind::LookupButton, .row = 1, .column = 1},
                 {.name = "lblGrupo", .kind = Kind::Label, .row = 1, .column = 2, .caption = "<Todos>"}},
    .handlers = {{.control = "edtFamilia", .event = Event::Exit, .handler = "edtFamiliaExit"},
                 {.control = "edtGrupo", .event = Event::Exit, .handler = "edtGrupoExit"},
                 {.control = "b_Familia", .event = Event::Click, .handler = "b_FamiliaClick"},
                 {.control = "b_Grupo", .event = Event::Click, .handler = "b_GrupoClick"}},
};
// clang-format on

double numero(const QLineEdit* edit) { return edit->text().remove(u'.').trimmed().toDouble(); }

}  // namespace

TF_Entidade2_Fornecedor_Grupo_Adiciona::TF_Entidade2_Fornecedor_Grupo_Adiciona(TF_Entidade2_Fornecedor& fornecedor,
                                                                               QWidget* parent)
    : TFilter5(parent), Fornecedor(fornecedor)
{
    forms::FormBuilder(kFornecedorGrupoAdiciona)
        .Build(*this,
               {ZELVA_MEMBER(edtFamilia), ZELVA_MEMBER(b_Familia), ZELVA_MEMBER(lblFamilia), ZELVA_MEMBER(edtGrupo),
                ZELVA_MEMBER(b_Grupo), ZELVA_MEMBER(lblGrupo), ZELVA_MEMBER(edtFamiliaExit), ZELVA_MEMBER(edtGrupoExit),
                ZELVA_MEMBER(b_FamiliaClick), ZELVA_MEMBER(b_GrupoClick)});
    edtFamilia->setText(QStringLiteral("0"));
    edtGrupo->setText(QStringLiteral("0"));
    // The signal also fires when setText changes the text, so a family picked from the list goes
    // through the same rule as a typed one.
    ConnectHandler(edtFamilia, &QLineEdit::textChanged, this, [this] { edtFamiliaChange(); });
}

// The text loses its dots and outer blanks before conversion, so "1.234" gives 1234. Empty text or
// text that is no number gives 0, the value for all.
double TF_Entidade2_Fornecedor_Grupo_Adiciona::Familia() const { return numero(edtFamilia); }
double TF_Entidade2_Fornecedor_Grupo_Adiciona::Grupo() const { return numero(edtGrupo); }

// The edit and its search button are locked together, or the list could still fill a locked edit.
// While locked, the edit takes the button colour as its background.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::liberaGrupo(bool livre)
{
    edtGrupo->setEnabled(livre);
    b_Grupo->setEnabled(livre);
    edtGrupo->setStyleSheet(livre ? QString() : QStringLiteral("background-color: palette(button)"));
}

// The family starts at 0, and a group has no meaning without a family.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::FormShow() { liberaGrupo(false); }

// Runs at each change of the text, not just on leaving the edit: typing 12 passes through here for
// 1 and again for 12.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::edtFamiliaChange()
{
    // The old name no longer fits the changed code, so it is dropped until edtFamiliaExit looks up
    // the new one.
    lblFamilia->setText(QStringLiteral("<Todas>"));
    if (Familia() != 0) {
        liberaGrupo(true);
        return;
    }
    // Back at family 0 the group is zeroed before it is locked. Otherwise a group typed earlier
    // would remain with no family, a pair that SpeedButton2Click does not include.
    edtGrupo->setText(QStringLiteral("0"));
    lblGrupo->setText(QStringLiteral("<Todos>"));
    liberaGrupo(false);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::edtFamiliaExit(QObject*)
{
    // Family 0 has no record to look up, so the label and the lock are set directly.
    if (Familia() == 0) {
        lblFamilia->setText(QStringLiteral("<Todas>"));
        liberaGrupo(false);
        edtFamilia->setFocus();
        return;
    }
    // This name also appears in the question SpeedButton2Click asks before including a whole
    // family.
    lblFamilia->setText(PegaValorCampo(QStringLiteral("ZELVA_MAT.FAMILIA"), QStringLiteral("Nome"),
                                       QStringLiteral("Codigo_Familia"), QString(), Familia())
                            .toString());
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::edtGrupoExit(QObject*)
{
    // Zero or a negative code is not looked up; the label shows that no single group is chosen.
    if (Grupo() <= 0) {
        lblGrupo->setText(QStringLiteral("<Todos>"));
        return;
    }
    // Both codes are in the condition, so a group code that exists only under another family does
    // not match.
    lblGrupo->setText(PegaValorConsulta(QStringLiteral("SELECT /*PRG#7652*/ NOME FROM ZELVA_MAT.GRUPO\n"
                                                       " WHERE CODIGO_GRUPO = :GRUPO AND CODIGO_FAMILIA = :FAMILIA"),
                                        {{QStringLiteral("GRUPO"), Grupo()}, {QStringLiteral("FAMILIA"), Familia()}})
                          .toString());
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::b_FamiliaClick()
{
    // Offers only families with at least one active group the supplier does not have yet. The join
    // yields a row per such group, so DISTINCT keeps a family with three of them from showing
    // three times. The code is column 1 here.
    const QVariant familia = PesquisaCodigo(
        QStringLiteral(
            "SELECT /*PRG#7652*/ DISTINCT F.CODIGO_FAMILIA \"Código\", F.NOME \"Familia\"\n"
            "  FROM ZELVA_MAT.FAMILIA F, ZELVA_MAT.GRUPO G\n"
            " WHERE G.CODIGO_FAMILIA = F.CODIGO_FAMILIA AND G.ATIVO = 1\n"
            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.GRUPO_FORNECEDOR GF\n"
            "                    WHERE GF.CODIGO_FORNECEDOR = :FORNECEDOR\n"
            "                      AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)\n"
            " ORDER BY F.CODIGO_FAMILIA"),
        1, {{QStringLiteral("FORNECEDOR"), Fornecedor.CodigoFornecedor()}});
    // Closing the list without a choice leaves the edit and its label as they were.
    if (!familia.isValid() || familia.isNull())
        return;
    // The new text first runs edtFamiliaChange, which unlocks the group and resets the label. The
    // exit handler is then called by hand, since setText does not cause an exit, and puts the name
    // in place.
    edtFamilia->setText(familia.toString());
    edtFamiliaExit(edtFamilia);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::b_GrupoClick()
{
    // The list is filtered by family, so without one the user gets a message and is sent back to
    // the family edit.
    if (Familia() <= 0) {
        MessageBox(QStringLiteral("O código da família não é válido."), QStringLiteral("Mensagem"),
                   MB_OK | MB_ICONINFORMATION);
        edtFamilia->setFocus();
        return;
    }
    // The same conditions as in the family list, held to one family: active groups the supplier
    // does not have yet.
    const QVariant grupo = PesquisaCodigo(
        QStringLiteral(
            "SELECT /*PRG#7652*/ G.CODIGO_GRUPO \"Código\", G.NOME \"Grupo\" FROM ZELVA_MAT.GRUPO G\n"
            " WHERE G.CODIGO_FAMILIA = :FAMILIA AND G.ATIVO = 1\n"
            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_MAT.GRUPO_FORNECEDOR GF\n"
            "                    WHERE GF.CODIGO_FORNECEDOR = :FORNECEDOR\n"
            "                      AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)\n"
            " ORDER BY G.CODIGO_GRUPO, G.CODIGO_FAMILIA"),
        1, {{QStringLiteral("FAMILIA"), Familia()}, {QStringLiteral("FORNECEDOR"), Fornecedor.CodigoFornecedor()}});
    if (!grupo.isValid() || grupo.isNull())
        return;
    edtGrupo->setText(grupo.toString());
    edtGrupoExit(edtGrupo);
}

// All three codes are doubles, so swapped arguments would still compile; the order is family,
// supplier, group. Family 12 in full for supplier 7301 is Incluir(12, 7301, 0).
void TF_Entidade2_Fornecedor_Grupo_Adiciona::Incluir(double codigo_familia, double codigo_fornecedor,
                                                     double codigo_grupo)
{
    // The block runs on the database of the supplier's own list, which is reopened afterwards. No
    // commit is issued here.
    TQuery bloco(Fornecedor.Q_FornecedorGrupo.Database());
    bloco.SQL.Add(QStringLiteral("BEGIN"));
    bloco.SQL.Add(QStringLiteral(
        "  zelva_mat.pkg_grupo_fornecedor.incluir(:p_codigo_familia, :p_codigo_fornecedor, :p_codigo_grupo);"));
    bloco.SQL.Add(QStringLiteral("END;"));
    // The parameters are bound by name, so their order here need not follow that of the call.
    bloco.ParamByName(QStringLiteral("p_codigo_familia")).SetAsFloat(codigo_familia);
    bloco.ParamByName(QStringLiteral("p_codigo_fornecedor")).SetAsFloat(codigo_fornecedor);
    bloco.ParamByName(QStringLiteral("p_codigo_grupo")).SetAsFloat(codigo_grupo);
    bloco.ExecSQL();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::SpeedButton2Click()
{
    TFilter5::SpeedButton2Click();
    // The codes are read once, so the tests, the question and the call work on the same values.
    // Family 12 with group 3 is included without a question; family 12 with group 0, or 0 with 0,
    // is asked about first.
    const double fornecedor = Fornecedor.CodigoFornecedor();
    const double familia = Familia();
    const double grupo = Grupo();
    if (familia > 0 && grupo > 0)
        Incluir(familia, fornecedor, grupo);
    else if (familia == 0 && grupo == 0) {
        // Nothing narrows this case, so it needs a yes; any other answer includes nothing.
        if (MessageBox(QStringLiteral("Deseja incluir todas as familias e grupos ?"), QStringLiteral("Mensagem"),
                       MB_YESNO | MB_ICONINFORMATION)
            == mrYes)
            Incluir(0, fornecedor, 0);
    } else if (familia > 0 && grupo == 0) {
        // The question names the family by its label, so the user sees the name and not just the
        // code typed.
        if (MessageBox(QStringLiteral("Deseja incluir todos os registros da familia \"") + lblFamilia->text()
                           + QStringLiteral("\" ?"),
                       QStringLiteral("Mensagem"), MB_YESNO | MB_ICONINFORMATION)
            == mrYes)
            Incluir(familia, fornecedor, 0);
    }
    // Reached in all cases, also after a refused question, when the list is merely read again.
    Fornecedor.AbreFamiliasGrupos();
}

namespace {

// Keeps the supplier form alive for the dialog, whose reference to it does not own it.
class AdicionaDemonstracao {
protected:
    explicit AdicionaDemonstracao(int codigo) : m_tela(NoDetalheDaEntidade<TF_Entidade2_Fornecedor>(codigo)) {}
    std::unique_ptr<QDialog> m_tela;
};

// The holder comes first among the bases, so the supplier form exists when the dialog's
// constructor takes it.
class FornecedorGrupoAdicionaDemonstracao final : private AdicionaDemonstracao,
                                                  public TF_Entidade2_Fornecedor_Grupo_Adiciona {
public:
    explicit FornecedorGrupoAdicionaDemonstracao(int codigo)
        : AdicionaDemonstracao(codigo),
          TF_Entidade2_Fornecedor_Grupo_Adiciona(static_cast<TF_Entidade2_Fornecedor&>(*m_tela))
    {
        // Called directly so that the group is locked as soon as the demonstration is built.
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Fornecedor_Grupo_Adiciona,
             {.caption = "Família / Grupo",
              .openedBy = "\"Adicionar &Todos\" da aba \"Fornecimento\" do fornecedor",
              .record = "o código da entidade do fornecedor; sem ele, 7301"},
             [](const QString& registro) {
                 // Without a record the dialog is shown for entity 7301; a given one is converted
                 // to a code before the supplier form is opened.
                 return std::make_unique<zelva::FornecedorGrupoAdicionaDemonstracao>(
                     registro.isEmpty() ? 7301 : zelva::CodigoEntidadeDemonstracao(registro));
             })
