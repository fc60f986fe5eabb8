// The manager's emission modes: the server's mode shown in the combo and
// switched on request, the status query with its cool-down, and the watch
// over the NF-e left unauthorised in EPEC contingency.
#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "edoc/server/ContingenciaEdoc.h"
#include "edoc/server/U_eDoc.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EdocParametros.h"
#include "frame/text/UrlText.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {

namespace {

const QString kErroModo =
    QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r");
// A manifest's contingency names no mode: there is one.
const QString kContingenciaMDFe =
    QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.");

}  // namespace

void TF_eDoc::ligarModos()
{
    connect(TimerAtualizaStatus, &QTimer::timeout, this, &TF_eDoc::TimerAtualizaStatusTimer);
    connect(TimerStandBy, &QTimer::timeout, this, &TF_eDoc::TimerStandByTimer);
    connect(btnAtualizaStatus, &QPushButton::clicked, this, [this] {
        try {
            btnAtualizaStatusClick();
        } catch (const std::exception& e) {
            exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        }
    });
    connect(comboModo, &QComboBox::currentIndexChanged, this, &TF_eDoc::comboModoChange);
    connect(comboModo, &QComboBox::activated, this, [this] { comboModoCloseUp(); });
    listaModos.itens = comboModo->Items();
    listaModos.desabilitado = QList<bool>(listaModos.itens.size(), false);
}

void TF_eDoc::mostrarModos()
{
    if (verificarAbaCTeAtiva()) {
        carregarModosCTe();
        return;
    }
    if (verificarAbaMDFeAtiva()) {
        carregarModosMDFe();
        return;
    }
    carregarModosNFe();
    TrataIndicadoresContingencia(lerModoNFe());
    try {
        HabilitarControleContingenciaEPEC(true);
    } catch (const EAbort&) {
        // The warning told what is missing; the screen opens without the watch.
    }
}

void TF_eDoc::aplicarListaModos()
{
    const QSignalBlocker bloqueio(comboModo);
    comboModo->SetItems(listaModos.itens);
    comboModo->setCurrentIndex(listaModos.atual);
}

void TF_eDoc::carregarModosNFe()
{
    const double empresa = empresaAtiva();
    vPermiteContigenciaFSDA = verificarPermiteContingenciaFSDA(int(empresa));
    const auto parametros = LerParametrosEdocEmpresa(empresa);
    const int atual = comboModo->currentIndex();
    listaModos =
        edoc::carregarModosNFe(parametros ? parametros->svc : QStringLiteral("SVC-RS"), vPermiteContigenciaFSDA);
    listaModos.atual = std::max(0, atual);
    aplicarListaModos();
}

void TF_eDoc::carregarModosCTe()
{
    vPermiteContigenciaFSDA = verificarPermiteContingenciaFSDA(int(empresaAtiva()));
    const int atual = comboModo->currentIndex();
    listaModos = edoc::carregarModosCTe(vPermiteContigenciaFSDA);
    listaModos.atual = std::max(0, atual);
    aplicarListaModos();
}

void TF_eDoc::carregarModosMDFe()
{
    const int atual = comboModo->currentIndex();
    listaModos = edoc::carregarModosMDFe();
    listaModos.atual = std::clamp(atual, 0, 1);
    aplicarListaModos();
}

void TF_eDoc::carregarMotivosContingencia(double empresa)
{
    const auto parametros = LerParametrosEdocEmpresa(empresa);
    comboMotivoContingencia->clear();
    if (parametros)
        comboMotivoContingencia->addItems(edoc::carregarMotivosContingencia(parametros->motivosContingencia));
    comboMotivoContingencia->setCurrentIndex(-1);
}

TFormaEmissao TF_eDoc::lerModoNFe() const
{
    const int indice = comboModo->currentIndex();
    return edoc::lerModoNFe(
        indice, indice >= 0 && indice < listaModos.itens.size() ? listaModos.itens[indice] : comboModo->currentText());
}

TFormaEmissao TF_eDoc::lerModoCTe() const { return edoc::lerModoCTe(comboModo->currentIndex()); }

TFormaEmissao TF_eDoc::lerModoMDFe() const { return edoc::lerModoMDFe(comboModo->currentIndex()); }

QString TF_eDoc::lerMotivoContingencia() const { return comboMotivoContingencia->currentText(); }

void TF_eDoc::comboModoChange(int indice)
{
    const int escolhido = escolherModo(listaModos, indice, vPermiteContigenciaFSDA);
    if (escolhido != indice && escolhido >= 0) {
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(escolhido);
    }
}

void TF_eDoc::comboModoCloseUp()
{
    // The manifests' second mode is their contingency, no FS-DA.
    if (!vPermiteContigenciaFSDA && comboModo->currentIndex() == 1 && !verificarAbaMDFeAtiva()) {
        comboModo->setCurrentIndex(0);
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), mtWarning, {mbOK});
        return;
    }
    // The server's mode is the whole company's: only who may change fiscal
    // documents switches it.
    if (!podeAlterarDocumentos()) {
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(indiceModoServidor);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mtConfirmation, {mbYes, mbNo})
        != mrYes)
        return;
    alterarModo();
}

void TF_eDoc::alterarModo()
{
    if (verificarAbaMDFeAtiva()) {
        alterarModoMDFe(comboModo->currentText());
        return;
    }
    const bool cte = verificarAbaCTeAtiva();
    const TFormaEmissao modo = cte ? lerModoCTe() : lerModoNFe();
    const QString nome = cte ? nomeModoServidorCTe(modo) : nomeModoServidorNFe(modo);
    const QString caminho =
        cte ? QStringLiteral("/ManagerAPIWeb/cte/modo?Modo=") : QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=");
    QString texto;
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), CorLog::Preto);
        const QString resposta = m_conexao.get(m_conexao.ServerURL() + caminho + nome);
        exibirLog(QStringLiteral("recuperando retorno ..."), CorLog::Preto);
        m_conexao.validaException(resposta);
        exibirLog(validarModo(resposta, m_conexao.delimitador()), CorLog::Preto);
        if (cte && comboModo->currentIndex() != 1)
            consultarStatusCTe();
        const bool contingencia = cte ? modo.descricao.toUpper() == u"FS-DA" : modo.descricao.toUpper() != u"NORMAL";
        GroupBoxMotivoContingencia->setVisible(contingencia);
        texto = contingencia ? QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ")
                                   + modo.descricao + QStringLiteral("\nInforme o Motivo da Contingência.")
                             : QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo.descricao;
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        MessageDlg(kErroModo + QString::fromUtf8(e.what()), mtError, {mbOK});
        if (!cte) {
            try {
                consultarStatusNFe();
            } catch (const std::exception& status) {
                exibirLog(QString::fromUtf8(status.what()), CorLog::Vermelho);
            }
        }
        return;
    }
    indiceModoServidor = comboModo->currentIndex();
    MessageDlg(texto, mtInformation, {mbOK});
    if (!cte)
        HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::alterarModoMDFe(const QString& modo)
{
    QString texto;
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), CorLog::Preto);
        const QString resposta =
            m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + CodificaURL(modo));
        exibirLog(QStringLiteral("recuperando retorno ..."), CorLog::Preto);
        m_conexao.validaException(resposta);
        exibirLog(validarModo(resposta, m_conexao.delimitador()), CorLog::Preto);
        const bool contingencia = modo.toUpper() != u"NORMAL";
        GroupBoxMotivoContingencia->setVisible(contingencia);
        texto = contingencia ? kContingenciaMDFe : QStringLiteral("Modo de Emissão alterado com sucesso para Normal");
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), CorLog::Vermelho);
        MessageDlg(kErroModo + QString::fromUtf8(e.what()), mtError, {mbOK});
        try {
            consultarStatusServicoMDFe();
        } catch (const std::exception& status) {
            exibirLog(QString::fromUtf8(status.what()), CorLog::Vermelho);
        }
        return;
    }
    indiceModoServidor = comboModo->currentIndex();
    MessageDlg(texto, mtInformation, {mbOK});
}

void TF_eDoc::btnAtualizaStatusClick()
{
    if (PegaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
        return;
    if (verificarAbaMDFeAtiva())
        consultarStatusServicoMDFe();
    else if (verificarAbaCTeAtiva())
        consultarStatusCTe();
    else
        consultarStatusNFe();
}

std::optional<QString> TF_eDoc::pedirStatusServico(const QString& documento)
{
    if (!btnAtualizaStatus->isEnabled())
        return std::nullopt;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), CorLog::Preto);
    const QString resposta = m_conexao.get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/") + documento
                                           + QStringLiteral("/status"));
    if (const auto aviso = avisoCertificadoVencido(resposta)) {
        exibirFalhaComunicacao(true, *aviso);
        return std::nullopt;
    }
    exibirFalhaComunicacao(false);
    return resposta;
}

void TF_eDoc::mostrarStatusServico(const StatusServico& status)
{
    lblAmbiente->setText(status.ambiente);
    lblSefaz->setText(status.sefaz);
    if (status.indice >= 0) {
        const QSignalBlocker bloqueio(comboModo);
        comboModo->setCurrentIndex(status.indice);
        listaModos.atual = status.indice;
        indiceModoServidor = status.indice;
    }
}

void TF_eDoc::consultarStatusNFe()
{
    const short codigo = lerModoNFe().codigo;
    if (codigo == 5 || codigo == 4)
        return;
    const auto resposta = pedirStatusServico(QStringLiteral("nfe"));
    if (!resposta)
        return;
    carregarModosNFe();
    const StatusServico status = lerStatusNFe(*resposta);
    lblScan->setText(status.scan);
    mostrarStatusServico(status);
    GroupBoxMotivoContingencia->setVisible(motivoVisivelNFe(comboModo->currentIndex()));
    if (status.modo != u"EPEC") {
        m_conexao.validaException(*resposta);
        TimerAtualizaStatus->start();
    } else {
        TimerAtualizaStatus->stop();
    }
    RichProgresso->clear();
}

void TF_eDoc::consultarStatusCTe()
{
    const auto resposta = pedirStatusServico(QStringLiteral("cte"));
    if (!resposta)
        return;
    m_conexao.validaException(*resposta);
    const StatusServico status = lerStatusCTe(*resposta);
    lblScan->setText(status.scan);
    mostrarStatusServico(status);
    GroupBoxMotivoContingencia->setVisible(motivoVisivelCTe(comboModo->currentIndex()));
    RichProgresso->clear();
    TimerAtualizaStatus->start();
}

void TF_eDoc::consultarStatusServicoMDFe()
{
    const auto resposta = pedirStatusServico(QStringLiteral("mdfe"));
    if (!resposta)
        return;
    m_conexao.validaException(*resposta);
    const StatusServico status = lerStatusMDFe(*resposta);
    mostrarStatusServico(status);
    if (status.indice >= 0)
        GroupBoxMotivoContingencia->setVisible(status.indice == 1);
    RichProgresso->clear();
    TimerAtualizaStatus->start();
}

void TF_eDoc::TimerAtualizaStatusTimer()
{
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->stop();
}

void TF_eDoc::TimerStandByTimer() { TrataIndicadoresContingencia(lerModoNFe()); }

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& modo)
{
    const double empresa = empresaAtiva();
    const auto parametros = LerParametrosEdocEmpresa(empresa);
    const int pendentes =
        edoc::TrataIndicadoresContingencia(modo, parametros ? parametros->ativaControleEpec : 0, int(empresa));
    if (pendentes < 0)
        return;
    lblTextoDocumentosPendentes->setText(textoDocumentosPendentes(pendentes));
    pnlAlerta->setVisible(pendentes > 0);
    pnlAlerta->setEnabled(pendentes > 0);
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    const auto parametros = LerParametrosEdocEmpresa(empresaAtiva());
    const ControleEPEC controle = edoc::HabilitarControleContingenciaEPEC(
        Habilitar, parametros ? parametros->ativaControleEpec : 0, parametros ? parametros->controleEpecIntervalo : 0);
    if (controle.semIntervalo) {
        TimerStandBy->stop();
        MessageDlg(avisoIntervaloEPEC(), mtWarning, {mbOK});
        throw EAbort();
    }
    if (controle.intervaloMs > 0)
        TimerStandBy->setInterval(controle.intervaloMs);
    if (controle.ativo)
        TimerStandBy->start();
    else
        TimerStandBy->stop();
}

}  // namespace zelva::edoc
