/*
 * Lays out and drives the dialog for one policy row of a carrier. The form is described as data in
 * kSeguro and built against the carrier form's own data source, so the controls edit the current
 * row of qryTransportadora_Seguro and the dialog keeps no copy of it. A typed insurer code is
 * checked when its field is left, and the search button passes the same handler along for a picked
 * code. The demonstration class at the end builds a carrier first and then the dialog on one of
 * its policies.
 */
#include "entities/roles/U_Entidade2_Transportadora_Seguro.h"

#include "entities/registry/ConsultaCodigo.h"
#include "entities/roles/U_Entidade2_Transportadora.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kSeguro{
    .name = "F_Entidade2_Transportadora_Seguro",
    .caption = "Detalhes Transportadora Seguro",
    .controls =
        {{.name = "edtSeguradora", .row = 0, .dataSource = "DsQryTransportadora_Seguro", .field = "ID_SEGURADORA",
          .caption = "Seguradora", .width = 60, .lookup = "b_Seguradora"},
         {.name = "b_Seguradora", .kind = Kind::LookupButton, .row = 0, .column = 1},
         {.kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DsQryTransportadora_Seguro",
          .field = "NOME_SEGURADORA"},
         {.name = "edtApolice", .row = 1, .dataSource = "DsQryTransportadora_Seguro", .field = "NUMERO_APOLICE",
          .caption = "Nº Apólice", .width = 160, .charCase = ecUpperCase, .maxLength = 30},
         {.name = "edtDataContrato", .kind = Kind::DateEdit, .row = 2, .dataSource = "DsQryTransportadora_Seguro",
          .field = "DATA_CONTRATO", .caption = "Data Contrato"},
         {.name = "edtDataValidade", .kind = Kind::DateEdit, .row = 3, .dataSource = "DsQryTransportadora_Seguro",
          .field = "DATA_VALIDADE", .caption = "Data Validade"},
         {.name = "edtValorApolice", .kind = Kind::AmountEdit, .row = 4, .dataSource = "DsQryTransportadora_Seguro",
          .field = "VALOR_LIMITE_APOLICE", .caption = "Valor Garantia Apólice", .width = 130},
         {.name = "edtValorFracionado", .kind = Kind::AmountEdit, .row = 5, .dataSource = "DsQryTransportadora_Seguro",
          .field = "VALOR_LIMITE_FRACIONADO", .caption = "Valor Garantia Fracionado", .width = 130},
         {.kind = Kind::Text, .row = 6, .dataSource = "DsQryTransportadora_Seguro", .field = "USUARIO_CRIACAO",
          .caption = "Usuário"},
         {.kind = Kind::Text, .row = 7, .dataSource = "DsQryTransportadora_Seguro", .field = "DATA_CRIACAO",
          .caption = "Data"}},
    .handlers = {{.control = "edtSeguradora", .event = Event::Exit, .handler = "edtSeguradoraExit"},
                 {.control = "b_Seguradora", .event = Event::Click, .handler = "b_SeguradoraClick"}},
};
// clang-format on

}  // namespace

// Keeps a reference to the carrier form, through which the handlers reach the policy row, so that
// form has to outlive this dialog.
TF_Entidade2_Transportadora_Seguro::TF_Entidade2_Transportadora_Seguro(TF_Entidade2_Transportadora& transportadora,
                                                                       QWidget* parent)
    : TF_DetailGrid5(parent), Transportadora(transportadora)
{
    // kSeguro names its data source, controls and handlers by string. Outside supplies the source
    // that the declaration does not create, and the member list ties the other names to this
    // class, so a rename has to be made in both places. The control pointers have no initialiser
    // and must not be used before Build.
    forms::FormBuilder(kSeguro)
        .Outside("DsQryTransportadora_Seguro", transportadora.DsQryTransportadora_Seguro)
        .Build(*this, {ZELVA_MEMBER(edtSeguradora), ZELVA_MEMBER(edtApolice), ZELVA_MEMBER(edtDataContrato),
                       ZELVA_MEMBER(edtDataValidade), ZELVA_MEMBER(edtValorApolice), ZELVA_MEMBER(edtValorFracionado),
                       ZELVA_MEMBER(b_Seguradora), ZELVA_MEMBER(edtSeguradoraExit), ZELVA_MEMBER(b_SeguradoraClick)});
    setDesignSize(QSize(520, 300));
}

void TF_Entidade2_Transportadora_Seguro::FormShow()
{
    TF_DetailGrid5::FormShow();
    // A disabled or hidden insurer field is not asked to take the focus.
    if (edtSeguradora->isEnabled() && edtSeguradora->isVisible())
        edtSeguradora->setFocus();
}

void TF_Entidade2_Transportadora_Seguro::edtSeguradoraExit(QObject*)
{
    TQuery& seguro = Transportadora.qryTransportadora_Seguro;
    const double seguradora = seguro.FieldByName(QStringLiteral("ID_SEGURADORA")).AsFloat();
    // A code that reads as 0 ends the handler with no query and no message, so the field can be
    // left without an insurer.
    if (seguradora == 0)
        return;
    const QVariant nome =
        PegaValorConsulta(QStringLiteral("SELECT NOME FROM ZELVA_FIS.SEGURADORA WHERE ID_SEGURADORA = :ID"),
                          {{QStringLiteral("ID"), seguradora}});
    // Null stands for an unknown code. Name and code are cleared together so the row does not keep
    // a code that has no insurer, and the focus goes back for another try. Abort comes last
    // because the steps above it must be done before the handler is left.
    if (nome.isNull()) {
        MessageDlg(QStringLiteral("Seguradora não Cadastrada no Sistema!"), mtWarning, {mbOK});
        seguro.FieldByName(QStringLiteral("NOME_SEGURADORA")).Clear();
        seguro.FieldByName(QStringLiteral("ID_SEGURADORA")).Clear();
        edtSeguradora->setFocus();
        Abort();
    }
    seguro.FieldByName(QStringLiteral("NOME_SEGURADORA")).SetValue(nome);
}

void TF_Entidade2_Transportadora_Seguro::b_SeguradoraClick()
{
    edtSeguradora->setFocus();
    // The handler is passed as a callback so that a picked code gets the same check and name as a
    // typed one. Picking 15, for example, has NOME read for ID_SEGURADORA = 15 and put in
    // NOME_SEGURADORA.
    PoeCodigoEscolhido(Transportadora.qryTransportadora_Seguro, QStringLiteral("ID_SEGURADORA"),
                       PesquisaGlobal5Aberta().Open(QStringLiteral("SELECT /*PRG # 6003*/ ID_SEGURADORA \"Código\", "
                                                                   "NOME \"Nome\" FROM ZELVA_FIS.SEGURADORA"),
                                                    1, 2, 3, pgWordSearch),
                       [this] { edtSeguradoraExit(edtSeguradora); });
}

namespace {

// The order of the bases matters: C++ builds them as listed here, so m_transportadora exists when
// the dialog takes its reference, and the dialog is destroyed before the carrier.
class SeguroDemonstracao final : private TransportadoraDemonstracao, public TF_Entidade2_Transportadora_Seguro {
public:
    explicit SeguroDemonstracao(const QString& registro)
        : TransportadoraDemonstracao(), TF_Entidade2_Transportadora_Seguro(*m_transportadora)
    {
        posiciona(m_transportadora->qryTransportadora_Seguro, "ID_TRANSPORTADORA_SEGURO", registro);
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Transportadora_Seguro,
             {.caption = "Detalhes Transportadora Seguro",
              .openedBy = "\"&Adiciona\" e \"&Modifica\" da aba Seguro da transportadora",
              .record = "o seguro (ID_TRANSPORTADORA_SEGURO) da transportadora 7401; sem ele, o primeiro"},
             [](const QString& registro) { return std::make_unique<zelva::SeguroDemonstracao>(registro); })
