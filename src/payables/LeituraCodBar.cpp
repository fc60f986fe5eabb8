/*
 * Sets up the serial bar-code reader and routes each code read to an edit box of the screen. The
 * box is chosen by name from the bank, modality and layout, then looked up among the screen's
 * children, so the names in the bank table must match the object names. Each refusal gives a
 * message and returns false without touching a box.
 */
#include "payables/LeituraCodBar.h"

#include <QLineEdit>
#include <QWidget>

#include "frame/text/TextRoutines.h"
#include "payables/CodigoBarrasFebraban.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

TComSettings ConfiguracaoLeitorCodBar()
{
    TComSettings s;
    s.Port = QStringLiteral("COM2");
    s.BaudRate = 9600;
    s.DataBits = 8;
    s.StopBits = TStopBits::sbOneStopBit;
    s.Parity = TParityBits::prNone;
    s.FlowControl = TFlowControl::fcHardware;
    return s;
}

void ConfiguraLeitorCodBar(TComPort& porta, TComDataPacket& pacote,
                           const std::function<std::optional<ParametrosLeitor>()>& parametros)
{
    try {
        // Closed before the row is read, so that the early return and a failed read both leave the
        // port closed, and new settings are put on a closed port.
        porta.Close();
        const std::optional<ParametrosLeitor> linha = parametros();
        if (!linha)
            return;
        porta.Settings = AplicaParametrosLeitor(porta.Settings, *linha);
        pacote.Framing.StartString.clear();
        pacote.Framing.StopString = QByteArrayLiteral("\r\n");
        pacote.SetComPort(&porta);
        porta.Open();
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                                  "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   mtError, {mbOK});
    }
}

QString CaixaLeituraCodBar(int banco, const QString& modalidade, const QString& leiaute)
{
    const CaixasCodigoBanco* caixas = CaixasCodigoDoBanco(banco, leiaute);
    if (caixas == nullptr)
        return {};
    // A bank whose caixaArrecadacao is empty takes modality "11" in its boleto box too.
    if (modalidade == u"11" && *caixas->caixaArrecadacao != '\0')
        return QString::fromLatin1(caixas->caixaArrecadacao);
    return QString::fromLatin1(caixas->caixaBoleto);
}

bool EntregaLeituraCodBar(QWidget& tela, const QString& pacote, int banco, const QString& modalidade,
                          const QString& leiaute)
{
    const QString codigo = trimControls(pacote).toString();
    const QString nome = CaixaLeituraCodBar(banco, modalidade, leiaute);
    if (nome.isEmpty()) {
        MessageDlg(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), mtError, {mbOK});
        return false;
    }
    auto* caixa = tela.findChild<QLineEdit*>(nome);
    // isVisibleTo asks whether the box would show if tela itself were shown, so a box on a hidden
    // tab page is refused although findChild finds it.
    if (caixa == nullptr || !caixa->isVisibleTo(&tela)) {
        MessageDlg(QStringLiteral("Atenção!\rA Forma de Lançamento desta modalidade não recebe Código de Barras!\r"
                                  "O código lido foi descartado."),
                   mtWarning, {mbOK});
        return false;
    }
    caixa->setText(codigo);
    return true;
}

QString TextoLeitorCodBar(bool ligado)
{
    return ligado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
}

}  // namespace zelva
