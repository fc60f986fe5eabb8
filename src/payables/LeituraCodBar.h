#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "platform/serial/ParametrosLeitor.h"

class QWidget;

namespace zelva {

class TComDataPacket;
class TComPort;

// The serial bar-code reader of the payment-modality editor: the statement
// of its settings, how the port is set and opened from them, and where each
// code read goes. The editor holds the port, its packet splitter and the
// lamps; these are the steps its handlers run.

// What the editor's form sets on its port before any row is read: "COM2",
// 9600 baud, 8 data bits, one stop bit, no parity, hardware flow.
[[nodiscard]] TComSettings ConfiguracaoLeitorCodBar();

// ConfiguraLeitorCodBar: the port is closed and the settings row read
// (parametros, LeParametrosLeitor on the editor's query); with no row the
// port stays closed and nothing is said; with one, the row's settings go
// over the port's, the splitter cuts each code at CR LF and the port opens.
// A failure of the database or of the port shows "Problemas ao abrir conexão
// com o leitor de CodBar!..." and the editor goes on without the reader.
void ConfiguraLeitorCodBar(TComPort& porta, TComDataPacket& pacote,
                           const std::function<std::optional<ParametrosLeitor>()>& parametros);

// The field that takes a code read for the paying bank: the bills-and-taxes
// bar-code field for modality "11" where the bank has one, else the boleto
// field of the bank's tab (the CNAB 240 one for 237 with layout "CNAB 240",
// Safra's title tab for 422). Empty for a bank without such a tab.
[[nodiscard]] QString CaixaLeituraCodBar(int banco, const QString& modalidade, const QString& leiaute);

// The packet handler (ComDataPacketLeitorPacket) on the editor: the packet
// trimmed of blanks and control characters replaces the text of its field,
// whose exit rule checks it when the user leaves it. A paying bank without a
// field is told "Atenção!\rInforme o Banco da Modalidade para Ler o
// Codbar!"; a field the user cannot see (its page is not the modality's) is
// never written behind his back: he is told the code was not taken. Either
// way the packet is dropped. True when the code went into a field.
bool EntregaLeituraCodBar(QWidget& tela, const QString& pacote, int banco, const QString& modalidade,
                          const QString& leiaute);

// The status label beside a lamp.
[[nodiscard]] QString TextoLeitorCodBar(bool ligado);

}  // namespace zelva
