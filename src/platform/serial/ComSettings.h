#pragma once

#include <optional>

#include <QString>
#include <QVariant>

// The settings of a serial port as the system's forms and its peripherals
// table give them, and how a row of that table changes them. Pure.
namespace zelva {

enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum class TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum class TFlowControl { fcNone, fcHardware, fcSoftware };

struct TComSettings {
    QString Port = QStringLiteral("COM1");
    int BaudRate = 9600;
    int DataBits = 8;
    TStopBits StopBits = TStopBits::sbOneStopBit;
    TParityBits Parity = TParityBits::prNone;
    TFlowControl FlowControl = TFlowControl::fcNone;
};

// The speeds a port is set to; other speeds are not offered.
inline constexpr int kBaudRates[] = {2400, 4800, 9600, 14400, 19200, 38400};

// The device a port name stands for here: the Windows names the rows were
// written with ("COM1", "COM2", ...) are the serial devices /dev/ttyS0,
// /dev/ttyS1, ...; any other name (ttyUSB0, /dev/pts/3) is the device itself.
[[nodiscard]] QString DispositivoSerial(const QString& porta);

// The reader columns of a row of ZELVA_PCP.PARAMETRO_BALANCA, the settings
// per company and workstation that the bar-code and cheque readers open
// their ports with.
struct ParametrosLeitor {
    QVariant porta;          // porta_leitor
    QVariant bitsSegundos;   // bits_segundos_leitor
    QVariant bitsDados;      // bits_dados_leitor
    QVariant bitsParada;     // Bits_Parada_leitor
    QVariant paridade;       // Paridade_leitor
    QVariant controleFluxo;  // Controle_Fluxo_leitor
};

// The settings after a row, in the system's order: the port name as it
// stands; a speed of kBaudRates and 5 to 8 data bits, else the setting
// stays; stop bits 1 one, 1.5 one and a half, any other value two; parity
// "Nenhum" none, "Par" even, "Ímpar" odd, "Marca" mark, any other text
// space; flow "Nenhum" none, "Hardware", "Software" (XON/XOFF), any other
// text keeps the setting.
[[nodiscard]] TComSettings AplicaParametrosLeitor(TComSettings atual, const ParametrosLeitor& linha);

}  // namespace zelva
