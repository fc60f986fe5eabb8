/*
 * Shows one remark of the supplier in a dialog that has no dataset of its own: it works on the
 * current row of the supplier form's Q_Ocorrencia through that form's data source, so the form
 * must outlive it. The memo is the one control to type in. FormShow settles whether it may be
 * changed and then hands over to the base class.
 */
#include "entities/roles/U_Entidade2_Fornecedor_Ocorrencia.h"

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kOcorrencia{
    .name = "F_Entidade2_Fornecedor_Ocorrencia",
    .caption = "Fornecedor Ocorrência",
    .controls = {{.kind = Kind::Text, .row = 0, .column = 0, .dataSource = "DS_Ocorrencia",
                  .field = "ID_OCORRENCIA_FORNECEDOR", .caption = "Número", .width = 80},
                 {.kind = Kind::Text, .row = 0, .column = 1, .dataSource = "DS_Ocorrencia", .field = "USUARIO",
                  .caption = "Criação", .width = 120},
                 {.kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Ocorrencia", .field = "DATA_CRIACAO",
                  .caption = "Data", .width = 90},
                 {.name = "mmHistorico", .kind = Kind::Memo, .row = 1, .dataSource = "DS_Ocorrencia",
                  .field = "HISTORICO", .height = 180, .columnSpan = 3},
                 {.kind = Kind::Text, .row = 2, .column = 0, .dataSource = "DS_Ocorrencia", .field = "USUARIO_LEITURA",
                  .caption = "Baixado", .width = 120},
                 {.kind = Kind::Text, .row = 2, .column = 1, .dataSource = "DS_Ocorrencia", .field = "DATA_LEITURA",
                  .caption = "Data", .width = 90}},
};
// clang-format on

}  // namespace

TF_Entidade2_Fornecedor_Ocorrencia::TF_Entidade2_Fornecedor_Ocorrencia(TF_Entidade2_Fornecedor& fornecedor,
                                                                       QWidget* parent)
    : TF_DetailGrid2(parent), Fornecedor(fornecedor)
{
    // DS_Ocorrencia is named by the controls but not declared in kOcorrencia, so Outside has to
    // supply it before Build looks the name up.
    forms::FormBuilder(kOcorrencia)
        .Outside("DS_Ocorrencia", fornecedor.DS_Ocorrencia)
        .Build(*this, {ZELVA_MEMBER(mmHistorico)});
    FirstTabField = mmHistorico;
    setDesignSize(QSize(520, 320));
}

void TF_Entidade2_Fornecedor_Ocorrencia::FormShow()
{
    // Done before the base class shows the form, so the memo, which is also FirstTabField, already
    // has its final state; a disabled Qt widget cannot take the focus.
    mmHistorico->setEnabled(Fornecedor.Q_Ocorrencia.FieldByName(QStringLiteral("USUARIO_LEITURA")).IsNull());
    TF_DetailGrid2::FormShow();
}

namespace {

// The demo supplier's newest remark, as "Modifica" opens it.
class OcorrenciaDemonstracao {
protected:
    // A base class rather than a member, so that the supplier form exists before the dialog that
    // takes a reference to it.
    OcorrenciaDemonstracao() : m_tela(NoDetalheDaEntidade<TF_Entidade2_Fornecedor>(7301)) {}
    std::unique_ptr<QDialog> m_tela;
};

class FornecedorOcorrenciaDemonstracao final : private OcorrenciaDemonstracao,
                                               public TF_Entidade2_Fornecedor_Ocorrencia {
public:
    FornecedorOcorrenciaDemonstracao()
        : TF_Entidade2_Fornecedor_Ocorrencia(static_cast<TF_Entidade2_Fornecedor&>(*m_tela))
    {
        // The dialog's constructor leaves MainTable to whoever opens it, so it is set here, before
        // FormShow.
        MainTable = &Fornecedor.Q_Ocorrencia;
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Fornecedor_Ocorrencia,
             {.caption = "Fornecedor Ocorrência",
              .openedBy = "\"Adiciona\" e \"Modifica\" da aba \"Ocorrência\" do fornecedor"},
             [] { return std::make_unique<zelva::FornecedorOcorrenciaDemonstracao>(); })
