/*
 * Edits the number, protocol and validity of one certificate row through controls bound to the
 * carrier form's data source, so the dialog holds no copy of the row. The demo screen at the end
 * builds a carrier form, lays the dialog over it and then moves the list to the requested row.
 */
#include "entities/roles/U_Entidade2_Transportadora_CND.h"

#include "entities/roles/U_Entidade2_Transportadora.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Kind;

// clang-format off
const forms::FormDeclaration kCnd{
    .name = "F_Entidade2_Transportadora_CND",
    .caption = "Certidão de Negatividade de Débitos",
    .controls =
        {{.name = "edtNumero", .row = 0, .dataSource = "dsCND", .field = "NUMERO", .caption = "Número", .width = 200,
          .charCase = ecUpperCase, .maxLength = 30},
         {.name = "edtProtocolo", .row = 1, .dataSource = "dsCND", .field = "PROTOCOLO", .caption = "Protocolo",
          .width = 160, .charCase = ecUpperCase, .maxLength = 30},
         {.name = "edtValidade", .kind = Kind::DateEdit, .row = 2, .dataSource = "dsCND", .field = "DATA_VALIDADE",
          .caption = "Validade"}},
};
// clang-format on

}  // namespace

// The carrier form is kept by reference, so it must outlive the dialog.
TF_Entidade2_Transportadora_CND::TF_Entidade2_Transportadora_CND(TF_Entidade2_Transportadora& transportadora,
                                                                 QWidget* parent)
    : TF_DetailGrid5(parent), Transportadora(transportadora)
{
    // The controls name their data source as text; this ties "dsCND" to the carrier form's object,
    // so both spellings must agree.
    forms::FormBuilder(kCnd)
        .Outside("dsCND", transportadora.dsCND)
        .Build(*this, {ZELVA_MEMBER(edtNumero), ZELVA_MEMBER(edtProtocolo), ZELVA_MEMBER(edtValidade)});
    setDesignSize(QSize(420, 170));
}

namespace {

// The base order matters: the demo carrier is built first, so m_transportadora exists when the
// dialog takes its reference, and it is destroyed last.
class CndDemonstracao final : private TransportadoraDemonstracao, public TF_Entidade2_Transportadora_CND {
public:
    explicit CndDemonstracao(const QString& registro)
        : TransportadoraDemonstracao(), TF_Entidade2_Transportadora_CND(*m_transportadora)
    {
        posiciona(m_transportadora->qryCND, "ID_TRANSPORTADORA_CND", registro);
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Transportadora_CND,
             {.caption = "Certidão de Negatividade de Débitos",
              .openedBy = "\"&Adiciona\" e \"&Modifica\" da aba CND da transportadora",
              .record = "a certidão (ID_TRANSPORTADORA_CND) da transportadora 7401; sem ela, a primeira"},
             [](const QString& registro) { return std::make_unique<zelva::CndDemonstracao>(registro); })
