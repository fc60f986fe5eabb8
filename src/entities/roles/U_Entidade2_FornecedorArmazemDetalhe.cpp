/*
 * Builds the dialog that edits one storage site of a supplier, working directly on the current row
 * of the supplier form's Q_Armazem. The layout and event wiring sit in a declaration that the
 * constructor turns into controls, so the supplier form has to exist first and outlive the dialog.
 * Leaving the postal code or the unit field checks the typed code against its register and writes
 * the result into the row. The search buttons hand their choice to the same exit handlers, so
 * picked and typed codes follow one path. Both exit handlers leave a row in browse state
 * untouched. The end of the code opens the dialog on demo data for the screen registry.
 */
#include "entities/roles/U_Entidade2_FornecedorArmazemDetalhe.h"

#include <QToolButton>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/ListasEntidade.h"
#include "entities/registry/U_CEP.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Unidade_Medida.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kArmazem{
    .name = "F_Entidade2_FornecedorArmazemDetalhe",
    .caption = "Armazém Detalhe",
    .controls = {{.name = "edtFornecedor", .row = 0, .dataSource = "DS_Armazem", .field = "CODIGO_FORNECEDOR",
                  .caption = "Código Fornecedor", .width = 80, .lookup = "b_Fornecedor"},
                 {.name = "b_Fornecedor", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Armazem", .field = "RAZAO_SOCIAL",
                  .width = 300},
                 {.name = "edtNome", .row = 1, .dataSource = "DS_Armazem", .field = "NOME", .caption = "Nome Armazém",
                  .width = 380, .charCase = ecUpperCase, .maxLength = 100},
                 {.name = "edtCep", .row = 2, .dataSource = "DS_Armazem", .field = "CEP", .caption = "CEP", .width = 90,
                  .lookup = "b_Cep", .maxLength = 9},
                 {.name = "b_Cep", .kind = Kind::LookupButton, .row = 2, .column = 1},
                 {.name = "b_CadastraCep", .kind = Kind::ToolButton, .row = 2, .column = 2, .caption = "+",
                  .hint = "Cadastrar Cep"},
                 {.row = 3, .dataSource = "DS_Armazem", .field = "ENDERECO", .caption = "Endereço", .width = 380,
                  .charCase = ecUpperCase, .maxLength = 100},
                 {.row = 4, .dataSource = "DS_Armazem", .field = "BAIRRO", .caption = "Bairro", .width = 240,
                  .charCase = ecUpperCase, .maxLength = 60},
                 {.row = 5, .dataSource = "DS_Armazem", .field = "CIDADE", .caption = "Cidade", .width = 240,
                  .maxLength = 60},
                 {.row = 5, .column = 1, .dataSource = "DS_Armazem", .field = "ESTADO", .caption = "UF", .width = 40,
                  .charCase = ecUpperCase, .maxLength = 2},
                 {.row = 6, .dataSource = "DS_Armazem", .field = "FONE", .caption = "Fone", .width = 140,
                  .maxLength = 20},
                 {.name = "edtUnidade", .row = 7, .dataSource = "DS_Armazem", .field = "UNIDADE_MEDIDA",
                  .caption = "Unidade Medida", .width = 60, .lookup = "b_Unidade", .charCase = ecUpperCase,
                  .maxLength = 6},
                 {.name = "b_Unidade", .kind = Kind::LookupButton, .row = 7, .column = 1},
                 {.name = "b_CadastraUnidade", .kind = Kind::ToolButton, .row = 7, .column = 2, .caption = "+",
                  .hint = "Cadastrar Unidade de Medida"},
                 {.row = 8, .dataSource = "DS_Armazem", .field = "CAPACIDADE_ARMAZENAMENTO", .caption = "Capacidade",
                  .width = 120, .alignRight = true},
                 {.kind = Kind::Memo, .row = 9, .dataSource = "DS_Armazem", .field = "OBSERVACAO",
                  .caption = "Observação", .height = 80, .maxLength = 1000}},
    .handlers = {{.control = "edtCep", .event = Event::Exit, .handler = "edtCepExit"},
                 {.control = "b_Cep", .event = Event::Click, .handler = "b_CepClick"},
                 {.control = "edtUnidade", .event = Event::Exit, .handler = "edtUnidadeExit"},
                 {.control = "b_Unidade", .event = Event::Click, .handler = "b_UnidadeClick"},
                 {.control = "b_CadastraCep", .event = Event::Click, .handler = "b_CadastraCepClick"},
                 {.control = "b_CadastraUnidade", .event = Event::Click, .handler = "b_CadastraUnidadeClick"}},
};
// clang-format on

}  // namespace

// Keeps a reference to the supplier form, not a copy, because armazem() and the bound controls
// reach the row through it.
TF_Entidade2_FornecedorArmazemDetalhe::TF_Entidade2_FornecedorArmazemDetalhe(TF_Entidade2_Fornecedor& fornecedor,
                                                                             QWidget* parent)
    : TF_DetailGrid2(parent), Fornecedor(fornecedor)
{
    // The names listed here have to match the control and handler names in kArmazem, since that is
    // how the declaration finds its members. DS_Armazem comes in through Outside because it
    // belongs to the supplier form. The lines that follow use the control pointers, so they can
    // only run after Build.
    forms::FormBuilder(kArmazem)
        .Outside("DS_Armazem", fornecedor.DS_Armazem)
        .Build(*this, {ZELVA_MEMBER(edtFornecedor), ZELVA_MEMBER(b_Fornecedor), ZELVA_MEMBER(edtNome),
                       ZELVA_MEMBER(edtCep), ZELVA_MEMBER(b_Cep), ZELVA_MEMBER(b_CadastraCep), ZELVA_MEMBER(edtUnidade),
                       ZELVA_MEMBER(b_Unidade), ZELVA_MEMBER(b_CadastraUnidade), ZELVA_MEMBER(edtCepExit),
                       ZELVA_MEMBER(b_CepClick), ZELVA_MEMBER(edtUnidadeExit), ZELVA_MEMBER(b_UnidadeClick),
                       ZELVA_MEMBER(b_CadastraCepClick), ZELVA_MEMBER(b_CadastraUnidadeClick)});
    // The supplier is the form's own.
    edtFornecedor->setEnabled(false);
    b_Fornecedor->setEnabled(false);
    // The supplier code comes first in the layout but is disabled, so typing starts at the name.
    FirstTabField = edtNome;
    setDesignSize(QSize(560, 400));
}

// Looks the query up through the supplier form at each call, so the dialog holds no row state of
// its own.
TQuery& TF_Entidade2_FornecedorArmazemDetalhe::armazem() const { return Fornecedor.Q_Armazem; }

// Puts the supplier's name into the row for the read-only text beside the code. It is looked up
// from the CODIGO_FORNECEDOR already in the row, so that field must be filled before the dialog is
// shown.
void TF_Entidade2_FornecedorArmazemDetalhe::FormShow()
{
    // Writing a field needs a row in insert or edit state; one in browse state keeps the name it
    // already has.
    TQuery& q = armazem();
    if (q.State() != dsBrowse)
        defineCampo(q, "RAZAO_SOCIAL",
                    PegaValorCampo(QStringLiteral("ZELVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                   q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()));
    // Runs last, so the base class finds the name already in the row.
    TF_DetailGrid2::FormShow();
}

// A postal code not registered, an empty one included, clears what it would
// have filled.
void TF_Entidade2_FornecedorArmazemDetalhe::edtCepExit(QObject*)
{
    TQuery& q = armazem();
    // Without this, merely tabbing through the field of a row that is only being viewed would try
    // to write to it.
    if (q.State() == dsBrowse)
        return;
    // The inner join means a postal code whose city is missing from CIDADE counts as not
    // registered too. The code is trimmed before it is compared.
    const std::vector<QVariant> cep = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#4371*/ C.DESCRICAO, CEP.LOGRADOURO, C.UF FROM ZELVA_FIN.CEP, ZELVA_FIN.CIDADE C\n"
                       " WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE AND CEP.CEP = :CEP"),
        {{QStringLiteral("CEP"), q.FieldByName(QStringLiteral("CEP")).AsString().trimmed()}});
    // The indexes follow the SELECT order: 0 is the city name, 1 the street, 2 the state. A result
    // of {"Campinas", "Rua A", "SP"} thus sets CIDADE, ENDERECO and ESTADO in that order. BAIRRO
    // is not part of the query and keeps its value.
    defineCampo(q, "CIDADE", cep.empty() ? QVariant() : cep[0]);
    defineCampo(q, "ENDERECO", cep.empty() ? QVariant() : cep[1]);
    defineCampo(q, "ESTADO", cep.empty() ? QVariant() : cep[2]);
}

void TF_Entidade2_FornecedorArmazemDetalhe::b_CepClick()
{
    const QVariant cep = PesquisaGlobal2Aberta().Open(
        QStringLiteral("SELECT CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\",        C.DESCRICAO \"Cidade\", C.UF "
                       "\"Estado\"   FROM ZELVA_FIN.CEP, ZELVA_FIN.CIDADE C  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE"),
        1, 3, 1, pgWordSearch);
    // The exit handler is passed along because setting the field from code does not leave the
    // control, and the address would otherwise not follow the chosen code.
    PoeCodigoEscolhido(armazem(), QStringLiteral("CEP"), cep, [this] { edtCepExit(edtCep); });
}

// A unit not registered is cleared without a word.
void TF_Entidade2_FornecedorArmazemDetalhe::edtUnidadeExit(QObject*)
{
    TQuery& q = armazem();
    // A unit made only of blanks becomes empty here and returns before the lookup.
    const QString unidade = q.FieldByName(QStringLiteral("UNIDADE_MEDIDA")).AsString().trimmed();
    if (q.State() == dsBrowse || unidade.isEmpty())
        return;
    // Searches the register by the code and reads back that same column, so the lookup doubles as
    // the check: " KG " is searched as "KG" and, if registered, replaced by the stored "KG".
    defineCampo(q, "UNIDADE_MEDIDA",
                PegaValorCampo(QStringLiteral("ZELVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                               QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade));
}

void TF_Entidade2_FornecedorArmazemDetalhe::b_UnidadeClick()
{
    const QVariant unidade = PesquisaCodigo(QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Unidade_Medida "
                                                           "\"Código\" FROM ZELVA_Mat.Unidade_Medida "),
                                            2);
    // Runs the chosen unit through the same check as a typed one.
    PoeCodigoEscolhido(armazem(), QStringLiteral("UNIDADE_MEDIDA"), unidade, [this] { edtUnidadeExit(edtUnidade); });
}

void TF_Entidade2_FornecedorArmazemDetalhe::b_CadastraCepClick()
{
    // Created on the stack with this dialog as parent: it is destroyed when the handler ends,
    // before the parent, so Qt does not delete it a second time. The row is not changed here; the
    // address is looked up when edtCep is next left.
    TF_CEP cep(this);
    ShowModal(cep);
}

void TF_Entidade2_FornecedorArmazemDetalhe::b_CadastraUnidadeClick()
{
    // Moves the focus to the unit field before the register opens, so that leaving the field
    // afterwards runs edtUnidadeExit on what was typed.
    edtUnidade->setFocus();
    TF_Unidade_Medida unidades(this);
    ShowModal(unidades);
}

namespace {

// The demo supplier's first storage site, as "&Modifica" opens it.
class ArmazemDemonstracao {
protected:
    // Held in a base class so that the supplier form exists before the dialog that refers to it.
    ArmazemDemonstracao() : m_tela(NoDetalheDaEntidade<TF_Entidade2_Fornecedor>(7301)) {}
    std::unique_ptr<QDialog> m_tela;
};

// The order of the bases matters: m_tela is built before the dialog's constructor takes its
// reference and destroyed after the dialog is gone. Swapping them would leave the reference
// without an object.
class FornecedorArmazemDemonstracao final : private ArmazemDemonstracao, public TF_Entidade2_FornecedorArmazemDetalhe {
public:
    // The downcast relies on NoDetalheDaEntidade having been asked for a TF_Entidade2_Fornecedor.
    FornecedorArmazemDemonstracao()
        : TF_Entidade2_FornecedorArmazemDetalhe(static_cast<TF_Entidade2_Fornecedor&>(*m_tela))
    {
        MainTable = &Fornecedor.Q_Armazem;
        // Edit has to come before FormShow, which fills in the supplier's name only when the row
        // is out of browse state.
        Fornecedor.Q_Armazem.Edit();
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Stands outside the namespace, hence the qualified name in the factory. Each call builds a new
// dialog together with its own supplier form, and both go when the returned pointer is released.
ZELVA_SCREEN(TF_Entidade2_FornecedorArmazemDetalhe,
             {.caption = "Armazém Detalhe",
              .openedBy = "\"&Adiciona\" e \"&Modifica\" da aba \"Armazém\" do fornecedor"},
             [] { return std::make_unique<zelva::FornecedorArmazemDemonstracao>(); })
