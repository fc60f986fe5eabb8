/*
 * Edits a delivery place of the customer in the customer form's dataset, mostly by way of its CEP.
 * A typed CEP is handled when its box is left, and a searched one is put in the row first and then
 * follows the same path, unless the service has already returned the whole address. Three things
 * steer that path: whether the CEP service is in use, whether the entity is foreign, and whether
 * the row is in insert or edit. They also decide which address boxes the user may type in.
 */
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/ClienteRegras.h"
#include "entities/customer/EnderecoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "entities/registry/EnderecoCep.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/registry/U_CEP.h"
#include "entities/registry/U_CepCadastro.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// Makes a bound edit that turns what is typed into upper case. The number and the masked boxes are
// created without it.
TDBEdit* campo(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* e = criaCampo<TDBEdit>(parent, name, source, field);
    e->CharCase = ecUpperCase;
    return e;
}

}  // namespace

TF_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Local_Entrega"));
    setWindowTitle(QStringLiteral("Local de entrega"));
    TDataSource* l = &cliente.dsLocalEntrega;
    dbeCEP = criaCampo<TDBMaskEdit>(this, "dbeCEP", l, "CEP");
    dbeCEP->SetEditMask(MascaraEdicao(QString::fromLatin1(kMascaraCep)));
    dbeCEP->setMaximumWidth(100);
    sbPesquisaCEP = new LookupButton(this, "sbPesquisaCEP");
    dbeEndereco = campo(this, "dbeEndereco", l, "ENDERECO");
    dbeEndereco->setMinimumWidth(300);
    DBENUMERO = criaCampo<TDBEdit>(this, "DBENUMERO", l, "NUMERO");
    DBENUMERO->setMaxLength(20);
    DBENUMERO->setMaximumWidth(90);
    dbeBairro = campo(this, "dbeBairro", l, "BAIRRO");
    dbeCidade = campo(this, "dbeCidade", l, "CIDADE");
    dbeUF = criaCampo<TDBMaskEdit>(this, "dbeUF", l, "UF");
    // The mask takes up to two letters and turns them into upper case.
    dbeUF->SetEditMask(MascaraEdicao(QStringLiteral(">ll")));
    dbeUF->setMaximumWidth(40);
    DBEPONTOREFERENCIA = campo(this, "DBEPONTOREFERENCIA", l, "PONTO_REFERENCIA");
    dbeItinerario = campo(this, "dbeItinerario", l, "ITINERARIO");
    dbeTelefone = campo(this, "dbeTelefone", l, "TELEFONE");
    Label1 = criaRotulo(this, "Label1", QStringLiteral("CNPJ"));
    dbeCnpj = criaCampo<TDBMaskEdit>(this, "dbeCnpj", l, "CNPJ_COBRANCA");
    dbeCnpj->setMinimumWidth(160);
    dbeRazaoSocial = campo(this, "dbeRazaoSocial", l, "RAZAO_SOCIAL");
    Label5 = criaRotulo(this, "Label5", QStringLiteral("Inscrição Estadual"));
    dbeInscricaoEstadual = campo(this, "dbeInscricaoEstadual", l, "INSCRICAO_ESTADUAL");
    dbeNumeroMatricula = campo(this, "dbeNumeroMatricula", l, "NUMERO_MATRICULA");
    edtLatitude = campo(this, "edtLatitude", l, "LATITUDE");
    edtLongitude = campo(this, "edtLongitude", l, "LONGITUDE");

    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("CEP"), criaLinha({dbeCEP, sbPesquisaCEP}));
    campos->addRow(QStringLiteral("Endereço/Número"), criaLinha({dbeEndereco, DBENUMERO}, false));
    campos->addRow(QStringLiteral("Bairro"), dbeBairro);
    campos->addRow(QStringLiteral("Cidade/UF"), criaLinha({dbeCidade, dbeUF}, false));
    campos->addRow(QStringLiteral("Ponto de Referência"), DBEPONTOREFERENCIA);
    campos->addRow(QStringLiteral("Itinerário / Observações"), dbeItinerario);
    campos->addRow(QStringLiteral("Telefone"), dbeTelefone);
    campos->addRow(Label1, criaLinha({dbeCnpj}));
    campos->addRow(QStringLiteral("Razão Social"), dbeRazaoSocial);
    campos->addRow(Label5, dbeInscricaoEstadual);
    campos->addRow(QStringLiteral("Número Matrícula"), dbeNumeroMatricula);
    campos->addRow(QStringLiteral("Latitude/Longitude"), criaLinha({edtLatitude, edtLongitude}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(620, 460));

    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    AtalhoPesquisa(dbeCEP, sbPesquisaCEP);
    ConnectHandler(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(); });
    // As the dialog is made: city and state read-only, street and district
    // until the show decides.
    dbeCidade->SetReadOnly(true);
    dbeUF->SetReadOnly(true);
    // City and state start read-only as well as disabled, so opening them later takes both steps,
    // as dbeCEPExit does for a foreign entity.
    HabilitaCamposEndereco(false);
    FirstTabField = dbeCEP;
}

// The state is read from the customer's delivery place dataset itself, so the answer does not
// depend on MainTable being set.
bool TF_Entidade2_Cliente_Local_Entrega::emEdicao() const
{
    const TDataSetState estado = Cliente.qryLocalEntrega.State();
    return estado == dsEdit || estado == dsInsert;
}

bool TF_Entidade2_Cliente_Local_Entrega::entidadeEstrangeira() const { return Cliente.Detalhe.Estrangeira(); }

// A setting of 1 means addresses come from the CEP service; with any other value dbeCEPExit and
// the search use the installation's own tables.
bool TF_Entidade2_Cliente_Local_Entrega::usaServico() const
{
    return Cliente.Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") == 1;
}

// The argument rules street and district alone. City and state are locked on every call, even with
// true, so a caller that wants them open must open them afterwards.
void TF_Entidade2_Cliente_Local_Entrega::HabilitaCamposEndereco(bool Habilitar)
{
    HabilitaCampoEndereco(dbeEndereco, Habilitar);
    HabilitaCampoEndereco(dbeBairro, Habilitar);
    HabilitaCampoEndereco(dbeCidade, false);
    HabilitaCampoEndereco(dbeUF, false);
}

// The document's label and mask are the customer form's.
void TF_Entidade2_Cliente_Local_Entrega::FormShow()
{
    FirstTabField = dbeCEP;
    TF_DetailGrid2::FormShow();
    // Street and district can be typed for a foreign customer or when the service is off.
    // Otherwise they stay locked when the dialog is shown, waiting for the service to answer.
    HabilitaCamposEndereco(Cliente.ClienteEstrangeiro() || Cliente.Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") == 0);
    const TF_Entidade2_Cliente::TDocumento documento = Cliente.DocumentoEntidade(true);
    Label1->setText(documento.Rotulo);
    // The mask is optional; without one the box keeps the mask it has.
    if (documento.Mascara)
        dbeCnpj->SetEditMask(*documento.Mascara);
}

// The address from the CEP, while the place is changed: a foreign entity
// types its own with the service in use; a Brazilian one gets it from the
// service and stays in the CEP until the service knows it; without the
// service the installation's tables fill what they know.
void TF_Entidade2_Cliente_Local_Entrega::dbeCEPExit(QObject*)
{
    // Everything below writes to the row or opens boxes for typing, so merely passing through the
    // CEP of a row that is only shown does nothing.
    if (!emEdicao())
        return;
    TQuery& local = Cliente.qryLocalEntrega;
    const bool estrangeira = entidadeEstrangeira();
    if (usaServico() && estrangeira) {
        // This call locks city and state, so the loop that opens them has to come after it.
        // Read-only is lifted separately, as the constructor set it.
        HabilitaCamposEndereco(true);
        for (QWidget* e : std::initializer_list<QWidget*>{dbeCidade, dbeUF})
            HabilitaCampoEndereco(e, true);
        dbeCidade->SetReadOnly(false);
        dbeUF->SetReadOnly(false);
        return;
    }
    const QString cep = local.FieldByName(QStringLiteral("CEP")).AsString().trimmed();
    if (usaServico()) {
        // The address is filled in only when the service's answer is accepted; otherwise the row
        // keeps the address it had.
        if (RespostaCepServico(Cliente.Detalhe.F_CEP_Detalhe->Consulta(cep), false, dbeCEP, true))
            PreencheEnderecoServico(local, Cliente.Detalhe.F_CEP_Detalhe->Dados,
                                    {"ENDERECO", "BAIRRO", "CIDADE", "UF", dbeEndereco, dbeBairro, DBENUMERO});
        return;
    }
    // Without the service the user may correct street and district, whatever the tables know about
    // the CEP.
    HabilitaCamposEndereco(true);
    // The street is looked up only when the row has none, so one typed by hand survives a change
    // of CEP. A foreign entity or an empty CEP gets no street from the tables.
    if (!cep.isEmpty() && !estrangeira && local.FieldByName(QStringLiteral("ENDERECO")).AsString().isEmpty())
        local.FieldByName(QStringLiteral("ENDERECO")).SetAsString(LogradouroCep(cep));
    // City and state are settled in order. A city known for the CEP wins. If none is known and
    // APROVACAO_LIMITE_CREDITO is 1, both are emptied. Otherwise a place being edited takes them
    // from the entity's main address, while a new place keeps what it has. So with the setting at
    // 0 and an unknown CEP, editing a place of an entity in a given city puts that city in the
    // row.
    if (const std::optional<TCidadeCep> cidade = CidadeDoCep(cep)) {
        local.FieldByName(QStringLiteral("CIDADE")).SetAsString(cidade->Descricao);
        local.FieldByName(QStringLiteral("UF")).SetAsString(cidade->UF);
    } else if (PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1) {
        local.FieldByName(QStringLiteral("CIDADE")).Clear();
        local.FieldByName(QStringLiteral("UF")).Clear();
    } else if (local.State() == dsEdit) {
        TQuery& entidade = Cliente.Detalhe.qryEntidade;
        local.FieldByName(QStringLiteral("CIDADE")).SetAsString(entidade.FieldByName(QStringLiteral("CIDADE")).AsString());
        local.FieldByName(QStringLiteral("UF")).SetAsString(entidade.FieldByName(QStringLiteral("UF")).AsString());
    }
    // This is a warning and not a refusal: it comes after the fields are filled and does not undo
    // them. An empty CEP is not reported.
    if (!cep.isEmpty() && !CepComCidadeValida(cep))
        MessageDlg(kCepInvalido, mtWarning, {mbOK});
}

void TF_Entidade2_Cliente_Local_Entrega::sbPesquisaCEPClick()
{
    // A disabled button blocks clicks but not a direct call of this method, so the state is tested
    // here too.
    if (!sbPesquisaCEP->isEnabled())
        return;
    TQuery& local = Cliente.qryLocalEntrega;
    if (usaServico() && !entidadeEstrangeira()) {
        const int resposta = Cliente.Detalhe.F_CEP_Detalhe->Pesquisa();
        // This answer ends the search before the row is touched, so a row that was only being
        // shown is not put in edit.
        if (resposta == -2)
            return;
        if (!emEdicao())
            local.Edit();
        if (!RespostaCepServico(resposta, false, dbeCEP, false))
            return;
        // The search found the CEP itself, so it is written along with the address. dbeCEPExit is
        // not called here, because the address is already at hand.
        local.FieldByName(QStringLiteral("CEP")).SetAsString(Cliente.Detalhe.F_CEP_Detalhe->Dados.CEP);
        PreencheEnderecoServico(local, Cliente.Detalhe.F_CEP_Detalhe->Dados,
                                {"ENDERECO", "BAIRRO", "CIDADE", "UF", dbeEndereco, dbeBairro, DBENUMERO});
        return;
    }
    // Reached without the service or for a foreign entity: the CEP is picked from the
    // installation's tables.
    dbeCEP->setFocus();
    const QVariant cep = PesquisaGlobal2Aberta().Open(SqlPesquisaCep(), 1, 3, 2, pgWordSearch);
    if (cep.isNull() || !cep.isValid())
        return;
    // The row must be in edit before the CEP is set, and also because dbeCEPExit returns at once
    // in any other state.
    if (!emEdicao())
        local.Edit();
    local.FieldByName(QStringLiteral("CEP")).SetValue(cep);
    // From here a chosen CEP is treated like a typed one, with the same filling and the same
    // warning.
    dbeCEPExit(dbeCEP);
}

void TF_Entidade2_Cliente_Local_Entrega::FormKeyPress(QObject* Sender, QChar& Key)
{
    // Keys typed in the latitude and longitude boxes are checked against the text already there. A
    // refused key is replaced by a null character and the base class does not see it; accepted
    // keys and those of other boxes go on to it.
    for (TDBEdit* coordenada : {edtLatitude, edtLongitude})
        if (Sender == coordenada && !FiltraTeclaCoordenada(coordenada->text(), Key)) {
            Key = QChar();
            return;
        }
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

}  // namespace zelva

namespace {

// The first delivery place of demo customer 1001, as "Modifica" opens it.
class LocalEntregaDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Local_Entrega {
public:
    // The demo customer is built before the dialog, whose constructor already uses its data
    // source.
    LocalEntregaDemonstracao() : TF_Entidade2_Cliente_Local_Entrega(*cliente)
    {
        // The first place is shown without being put in edit, so leaving the CEP box changes
        // nothing until an edit starts, for instance when a CEP is chosen in the search.
        cliente->qryLocalEntrega.First();
        FormShow();
    }
};

}  // namespace

// Registers the screen; the factory returns a new demo dialog, already on its first delivery
// place, at each call.
ZELVA_SCREEN(TF_Entidade2_Cliente_Local_Entrega,
             {.caption = "Local de entrega", .openedBy = "os botões da lista \"Local de Entrega\" do cliente"},
             [] { return std::make_unique<LocalEntregaDemonstracao>(); })
