/*
 * Lays out and drives the dialog that holds a carrier's series for one company. The controls are
 * built from kSerie on the carrier form's data source, so they edit the current row of
 * qryTransportadora_Serie directly. On showing, a flag of the carrier decides whether the
 * out-of-state series can be edited. Leaving the company field, or picking a company in the
 * search, refreshes the company name beside the code.
 */
#include "entities/roles/U_Entidade2_Transportadora_Serie.h"

#include "entities/registry/ConsultaCodigo.h"
#include "entities/roles/U_Entidade2_Transportadora.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kSerie{
    .name = "F_Entidade2_Transportadora_Serie",
    .caption = "Detalhes Configuração por Empresa",
    .controls =
        {{.name = "edtEmpresa", .row = 0, .dataSource = "dsQryTransportadora_Serie", .field = "CODIGO_EMPRESA",
          .caption = "Empresa", .width = 60, .lookup = "b_Empresa"},
         {.name = "b_Empresa", .kind = Kind::LookupButton, .row = 0, .column = 1},
         {.kind = Kind::Text, .row = 0, .column = 2, .dataSource = "dsQryTransportadora_Serie",
          .field = "RAZAO_SOCIAL"},
         {.name = "edtSerieTransporte", .row = 1, .dataSource = "dsQryTransportadora_Serie",
          .field = "SERIE_TRANSPORTE", .caption = "Série", .width = 50, .maxLength = 3},
         {.name = "edtSerieForaEstado", .row = 2, .dataSource = "dsQryTransportadora_Serie",
          .field = "SERIE_TRANSPORTE_FORA_ESTADO", .caption = "Série Fora Estado", .width = 50, .maxLength = 3},
         {.kind = Kind::Text, .row = 3, .dataSource = "dsQryTransportadora_Serie", .field = "SERIE_MDFE",
          .caption = "Série MDF-e", .width = 50, .alignRight = true}},
    .handlers = {{.control = "edtEmpresa", .event = Event::Exit, .handler = "edtEmpresaExit"},
                 {.control = "b_Empresa", .event = Event::Click, .handler = "b_EmpresaClick"}},
};
// clang-format on

}  // namespace

// The carrier form is held by reference and supplies both the series row and the flag read in
// FormShow, so it has to live longer than the dialog.
TF_Entidade2_Transportadora_Serie::TF_Entidade2_Transportadora_Serie(TF_Entidade2_Transportadora& transportadora,
                                                                     QWidget* parent)
    : TF_DetailGrid5(parent), Transportadora(transportadora)
{
    // The names listed here must match those in kSerie. The SERIE_MDFE and RAZAO_SOCIAL texts have
    // no name there and so no member here: they are display only.
    forms::FormBuilder(kSerie)
        .Outside("dsQryTransportadora_Serie", transportadora.dsQryTransportadora_Serie)
        .Build(*this, {ZELVA_MEMBER(edtEmpresa), ZELVA_MEMBER(edtSerieTransporte), ZELVA_MEMBER(edtSerieForaEstado),
                       ZELVA_MEMBER(b_Empresa), ZELVA_MEMBER(edtEmpresaExit), ZELVA_MEMBER(b_EmpresaClick)});
    setDesignSize(QSize(460, 200));
}

void TF_Entidade2_Transportadora_Serie::FormShow()
{
    TF_DetailGrid5::FormShow();
    // The flag is compared as text, so "1" turns the out-of-state series on and any other value,
    // an empty one included, turns it off.
    const bool foraEstado =
        Transportadora.QryTransportadora.FieldByName(QStringLiteral("UTILIZA_SERIE_TRAN_FORA_ESTADO")).AsString()
        == u"1";
    edtSerieForaEstado->setEnabled(foraEstado);
    TQuery& serie = Transportadora.qryTransportadora_Serie;
    // With the flag off, a row opened for change loses its old out-of-state series: a stored "5"
    // is cleared as the dialog shows. The test for dsEdit leaves rows in other states, such as one
    // being inserted, untouched.
    if (!foraEstado && serie.State() == dsEdit)
        serie.FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).Clear();
}

void TF_Entidade2_Transportadora_Serie::edtEmpresaExit(QObject*)
{
    TQuery& serie = Transportadora.qryTransportadora_Serie;
    // The lookup result is written without a test. A null result therefore blanks the name, while
    // the typed code stays and the user may leave the field.
    serie.FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetValue(
            PegaValorConsulta(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"),
                              {{QStringLiteral("C"), serie.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()}}));
}

void TF_Entidade2_Transportadora_Serie::b_EmpresaClick()
{
    edtEmpresa->setFocus();
    // The callback fills RAZAO_SOCIAL by the same path as a typed code, so the name shown follows
    // the code picked.
    PoeCodigoEscolhido(
        Transportadora.qryTransportadora_Serie, QStringLiteral("CODIGO_EMPRESA"),
        PesquisaGlobal5Aberta().Open(QStringLiteral("SELECT /*PRG # 6003*/ CODIGO_EMPRESA \"Código Empresa\", "
                                                    "RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA"),
                                     1, 2, 1, pgWordSearch),
        [this] { edtEmpresaExit(edtEmpresa); });
}

namespace {

// TransportadoraDemonstracao is listed first so that its carrier is built before the dialog that
// refers to it and is destroyed after it.
class SerieDemonstracao final : private TransportadoraDemonstracao, public TF_Entidade2_Transportadora_Serie {
public:
    explicit SerieDemonstracao(const QString& registro)
        : TransportadoraDemonstracao(), TF_Entidade2_Transportadora_Serie(*m_transportadora)
    {
        // The positioning waits for the constructor body, when both the carrier and the dialog
        // bound to its query exist.
        posiciona(m_transportadora->qryTransportadora_Serie, "SEQUENCIAL_TRANSPORTADORA_CTE", registro);
    }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Transportadora_Serie,
             {.caption = "Detalhes Configuração por Empresa",
              .openedBy = "\"&Adiciona\" e \"&Modifica\" de Configuração por Empresa da transportadora",
              .record = "a série (SEQUENCIAL_TRANSPORTADORA_CTE) da transportadora 7401; sem ela, a primeira"},
             [](const QString& registro) { return std::make_unique<zelva::SerieDemonstracao>(registro); })
