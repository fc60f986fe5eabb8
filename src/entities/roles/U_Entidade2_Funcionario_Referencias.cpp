/*
 * Edits the current row of a data source that the opener passes in; the dialog has no query of its
 * own, so what is typed goes to the opener's dataset. A declaration lays out the controls, and
 * saving is left to the base class. A global pointer tracks the dialog created last. For the
 * demonstration screen, a helper base class first builds a worker form and moves its list to the
 * reference asked for, and the dialog is then built on that form's source.
 */
#include "entities/roles/U_Entidade2_Funcionario_Referencias.h"

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Terceiro.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Set by the constructor and cleared by the destructor; it doesn't own the dialog, and it is null
// until one is created.
TF_Entidade2_Funcionario_Referencias* F_Entidade2_Funcionario_Referencias = nullptr;

namespace {

using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const forms::FormDeclaration kReferencias{
    .name = "F_Entidade2_Funcionario_Referencias",
    .caption = "Detalhes da Referência",
    .controls =
        {{.name = "dbtCodigo", .kind = Kind::Text, .row = 0, .dataSource = "dsReferencias", .field = "ID_FUNCIONARIO_REFERENCIA", .caption = "Código", .width = 80},
         {.name = "dbeNome", .row = 1, .dataSource = "dsReferencias", .field = "NOME", .caption = "Nome", .width = 360, .charCase = ecUpperCase, .maxLength = 100},
         {.name = "rgReferencia", .kind = Kind::RadioGroup, .row = 2, .dataSource = "dsReferencias", .field = "REFERENCIA", .caption = "Tipo de Referência", .items = "Pessoal;Comercial", .values = "P;C"},
         {.name = "dbeFone1", .row = 3, .column = 0, .dataSource = "dsReferencias", .field = "FONE1", .caption = "Telefones", .width = 140, .charCase = ecUpperCase, .maxLength = 20},
         {.name = "dbeFone2", .row = 3, .column = 1, .dataSource = "dsReferencias", .field = "FONE2", .width = 140, .charCase = ecUpperCase, .maxLength = 20},
         {.name = "dbmObservacao", .kind = Kind::Memo, .row = 4, .dataSource = "dsReferencias", .field = "OBSERVACAO", .caption = "Observação", .height = 110}},
};
// clang-format on

}  // namespace

// The controls stay bound to the caller's source, so that source must outlive the dialog. Outside
// supplies it under the name the declaration uses, \"dsReferencias\", and the two names must stay
// equal.
TF_Entidade2_Funcionario_Referencias::TF_Entidade2_Funcionario_Referencias(TDataSource& referencias, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    forms::FormBuilder(kReferencias)
        .Outside("dsReferencias", referencias)
        .Build(*this, {ZELVA_MEMBER(dbtCodigo), ZELVA_MEMBER(dbeNome), ZELVA_MEMBER(rgReferencia),
                       ZELVA_MEMBER(dbeFone1), ZELVA_MEMBER(dbeFone2), ZELVA_MEMBER(dbmObservacao)});
    FirstTabField = dbeNome;
    setDesignSize(QSize(470, 330));
    F_Entidade2_Funcionario_Referencias = this;
}

TF_Entidade2_Funcionario_Referencias::~TF_Entidade2_Funcionario_Referencias()
{
    // Another dialog may have taken the pointer since. If A is created and then B, destroying A
    // leaves the pointer on B.
    if (F_Entidade2_Funcionario_Referencias == this)
        F_Entidade2_Funcionario_Referencias = nullptr;
}

namespace {

// The demo worker 9301 shown, its references listed: the dialog edits the
// one asked for, or the first.
class ReferenciaDemonstracao {
protected:
    explicit ReferenciaDemonstracao(const QString& registro)
        : m_entidade(std::make_unique<EntidadeDemonstracao>(9301)),
          m_terceiro(std::make_unique<TF_Entidade2_Terceiro>())
    {
        m_terceiro->FormShow();
        // An empty text skips the search and leaves the list where it stands. Otherwise \"12\" is
        // looked up as 12, and a key that isn't found throws, so the dialog never opens on a
        // different reference from the one requested.
        if (!registro.isEmpty()
            && !m_terceiro->qryReferencias.Locate(QStringLiteral("ID_FUNCIONARIO_REFERENCIA"), {registro.toDouble()}))
            throw Exception(QStringLiteral("O terceiro de demonstração não tem a referência ") + registro + u'.');
    }
    // The entity outlives the form that reads it.
    std::unique_ptr<EntidadeDemonstracao> m_entidade;
    std::unique_ptr<TF_Entidade2_Terceiro> m_terceiro;
};

// The order of the bases matters. The helper is built first, so m_terceiro exists when its
// dsReferencias is passed to the dialog; destruction runs the other way, so the dialog is gone
// before the source it is bound to.
class ReferenciasDemonstracao final : private ReferenciaDemonstracao, public TF_Entidade2_Funcionario_Referencias {
public:
    explicit ReferenciasDemonstracao(const QString& registro)
        : ReferenciaDemonstracao(registro), TF_Entidade2_Funcionario_Referencias(m_terceiro->dsReferencias)
    {}
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Funcionario_Referencias,
             {.caption = "Detalhes da Referência",
              .openedBy = "\"&Adiciona\" e \"&Modifica\" da aba Referências do terceiro",
              .record = "a referência (ID_FUNCIONARIO_REFERENCIA) do terceiro 9301; sem ela, a primeira"},
             [](const QString& registro) { return std::make_unique<zelva::ReferenciasDemonstracao>(registro); })
