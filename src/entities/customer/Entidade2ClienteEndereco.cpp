// The customer's billing address from its CEP, and the map of the main and
// the billing address.
#include <QToolButton>

#include "entities/customer/ClienteRegras.h"
#include "entities/customer/EnderecoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/EnderecoCep.h"
#include "entities/registry/U_CEP.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"

namespace zelva {

// Connects the billing CEP field and the address buttons to their handlers, so the controls must
// already exist when it runs. Leaving the field and picking a CEP in the own-table search both end
// in dbeCEPExit. The postal-code service search fills the address through preencheCobrancaServico
// instead.
void TF_Entidade2_Cliente::ligaEnderecos()
{
    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    AtalhoPesquisa(dbeCEP, btnPesquisaCEPCobranca);
    ConnectHandler(btnPesquisaCEPCobranca, &QToolButton::clicked, this, [this] { btnPesquisaCEPCobrancaClick(); });
    ConnectHandler(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(); });
    ConnectHandler(btnMapsPrincipal, &QToolButton::clicked, this, [this] { btnMapsPrincipalClick(); });
    ConnectHandler(btnMapsCobranca, &QToolButton::clicked, this, [this] { btnMapsCobrancaClick(); });
}

void TF_Entidade2_Cliente::HabilitaEnderecoCobranca(bool habilita)
{
    HabilitaCampoEndereco(dbeEndereco, habilita);
    HabilitaCampoEndereco(dbeBairro, habilita);
    // City and state stay locked even when habilita is true, because dbeCEPExit derives them from
    // the CEP and would overwrite anything typed.
    HabilitaCampoEndereco(dbeCidade, false);
    HabilitaCampoEndereco(dbeUF, false);
}

void TF_Entidade2_Cliente::preencheCobrancaServico()
{
    // Dados holds the answer of a query to the service, so Consulta or Pesquisa has to come first
    // and its reply has to be accepted by RespostaCepServico. The braces name the billing columns
    // that receive the address.
    PreencheEnderecoServico(qryCliente, Detalhe.F_CEP_Detalhe->Dados,
                            {"ENDERECO_COBRANCA", "BAIRRO_COBRANCA", "CIDADE_COBRANCA", "UF_COBRANCA", dbeEndereco, dbeBairro,
                             dbeNumeroCobranca});
}

// The billing address from the CEP, while the customer is changed. With
// the postal-code service an unknown CEP of a Brazilian customer keeps the
// user in the CEP; with the own tables an unknown CEP is only told.
void TF_Entidade2_Cliente::dbeCEPExit(QObject*)
{
    // Focus also leaves the field while the customer is only being viewed, and then no field may
    // be written.
    if (!EmEdicao())
        return;
    const QString cep = qryCliente.FieldByName(QStringLiteral("CEP_COBRANCA")).AsString().trimmed();
    if (Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") == 1) {
        if (RespostaCepServico(Detalhe.F_CEP_Detalhe->Consulta(cep), ClienteEstrangeiro(), dbeCEP, true))
            preencheCobrancaServico();
        return;
    }
    HabilitaEnderecoCobranca(true);
    // The empty test comes first, so a blank CEP is never validated. A street already there is
    // kept: with "Rua A" typed, a new CEP changes the city and state but not the street.
    if (!cep.isEmpty() && ValidaCEPCobranca(cep) && EmEdicao()
        && qryCliente.FieldByName(QStringLiteral("ENDERECO_COBRANCA")).AsString().isEmpty())
        qryCliente.FieldByName(QStringLiteral("ENDERECO_COBRANCA")).SetAsString(LogradouroCep(cep));
    const std::optional<TCidadeCep> cidadeCep = CidadeDoCep(cep);
    // Without a city for the CEP, the old city and state are cleared only when
    // APROVACAO_LIMITE_CREDITO is 1. With another setting they stay as they were.
    if (cidadeCep) {
        qryCliente.FieldByName(QStringLiteral("CIDADE_COBRANCA")).SetAsString(cidadeCep->Descricao);
        qryCliente.FieldByName(QStringLiteral("UF_COBRANCA")).SetAsString(cidadeCep->UF);
    } else if (PegaConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1) {
        qryCliente.FieldByName(QStringLiteral("CIDADE_COBRANCA")).Clear();
        qryCliente.FieldByName(QStringLiteral("UF_COBRANCA")).Clear();
    }
    if (!cep.isEmpty() && !CepComCidadeValida(cep))
        MessageDlg(kCepInvalido, mtWarning, {mbOK});
}

void TF_Entidade2_Cliente::btnPesquisaCEPCobrancaClick()
{
    if (!btnPesquisaCEPCobranca->isEnabled())
        return;
    if (Detalhe.Configuracao("UTILIZA_WEBSERVICE_CEP") != 1) {
        sbPesquisaCEPClick();
        return;
    }
    const int resposta = Detalhe.F_CEP_Detalhe->Pesquisa();
    // This reply leaves before Edit, so the customer is not put into edit for nothing.
    if (resposta == -2)
        return;
    if (!EmEdicao())
        qryCliente.Edit();
    if (!RespostaCepServico(resposta, ClienteEstrangeiro(), dbeCEP, false))
        return;
    // Consulta is not needed here, since Pesquisa already left the chosen address in Dados. The
    // CEP itself is written separately because preencheCobrancaServico does not list its column.
    qryCliente.FieldByName(QStringLiteral("CEP_COBRANCA")).SetAsString(Detalhe.F_CEP_Detalhe->Dados.CEP);
    preencheCobrancaServico();
}

// The search over the installation's own CEPs, by city first.
void TF_Entidade2_Cliente::sbPesquisaCEPClick()
{
    dbeCEP->setFocus();
    const QVariant cep = PesquisaGlobal5Aberta().Open(SqlPesquisaCep(), 1, 3, 1, pgWordSearch);
    if (cep.isNull() || !cep.isValid())
        return;
    if (!EmEdicao())
        qryCliente.Edit();
    qryCliente.FieldByName(QStringLiteral("CEP_COBRANCA")).SetValue(cep);
    // Setting the field from code does not make the focus leave it, so the exit handler is called
    // directly. Edit has to come before, as dbeCEPExit does nothing outside an edit.
    dbeCEPExit(dbeCEP);
}

void TF_Entidade2_Cliente::btnMapsPrincipalClick() { abreMapa(dbeLatitude->text(), dbeLongitude->text()); }

void TF_Entidade2_Cliente::btnMapsCobrancaClick() { abreMapa(dbeLatitudeCobranca->text(), dbeLongitudeCobranca->text()); }

}  // namespace zelva
