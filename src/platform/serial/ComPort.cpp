/*
 * Drives a serial device through QSerialPort and spreads its events by signals. Bytes that arrive
 * go from readAvailable through received to the packet splitter, whose Framing cuts them up for
 * OnPacket, while opening and closing reach the lamp through connectionChanged. Whether the port
 * is open is asked of the QSerialPort itself, with no second flag to keep in step. The conversion
 * functions at the top turn the settings' enums into Qt's while the port is being opened.
 */
#include "platform/serial/ComPort.h"

#include <QPainter>
#include <QSerialPort>

#include "platform/core/Ansi.h"
#include "platform/core/Errors.h"

namespace zelva {
namespace {

// The last enumerator leaves the switch by break, so every path ends in a return; a number outside
// the enum, cast to it, also comes out as two stop bits.
QSerialPort::StopBits stopBits(TStopBits s)
{
    switch (s) {
    case TStopBits::sbOneStopBit: return QSerialPort::OneStop;
    case TStopBits::sbOne5StopBits: return QSerialPort::OneAndHalfStop;
    case TStopBits::sbTwoStopBits: break;
    }
    return QSerialPort::TwoStop;
}

QSerialPort::Parity parity(TParityBits p)
{
    switch (p) {
    case TParityBits::prNone: return QSerialPort::NoParity;
    case TParityBits::prOdd: return QSerialPort::OddParity;
    case TParityBits::prEven: return QSerialPort::EvenParity;
    case TParityBits::prMark: return QSerialPort::MarkParity;
    case TParityBits::prSpace: break;
    }
    return QSerialPort::SpaceParity;
}

QSerialPort::FlowControl flowControl(TFlowControl f)
{
    switch (f) {
    case TFlowControl::fcNone: return QSerialPort::NoFlowControl;
    case TFlowControl::fcHardware: return QSerialPort::HardwareControl;
    case TFlowControl::fcSoftware: break;
    }
    return QSerialPort::SoftwareControl;
}

}  // namespace

TComPort::TComPort(QObject* parent) : QObject(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &TComPort::readAvailable);
    // A device unplugged while open: the port closes and the lamps go off.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Errors of other kinds leave the port open here; a setting refused during Open is dealt
        // with by falha.
        if (e == QSerialPort::ResourceError && m_port->isOpen())
            Close();
    });
}

TComPort::~TComPort()
{
    // Closed quietly: the screen that owns the port is going away.
    OnAfterClose = nullptr;
    // The QSerialPort is closed directly, not through Close, so connectionChanged is not emitted
    // from an object half destroyed.
    if (m_port->isOpen())
        m_port->close();
}

void TComPort::Open()
{
    if (m_port->isOpen())
        return;
    const QString dispositivo = DispositivoSerial(Settings.Port);
    m_port->setPortName(dispositivo);
    // The reason is copied before closing, because closing a QIODevice resets its error string and
    // the message would lose it.
    const auto falha = [&](const QString& passo) {
        const QString motivo = m_port->errorString();
        if (m_port->isOpen())
            m_port->close();
        throw Exception(QStringLiteral("Porta serial %1 (%2): %3: %4").arg(Settings.Port, dispositivo, passo, motivo));
    };
    if (!m_port->open(QIODevice::ReadWrite))
        falha(QStringLiteral("não foi possível abrir"));
    // The settings follow the opening so that the device itself answers each one: a refusal then
    // names the step that failed. Set on a closed QSerialPort they would only be stored until it
    // opens.
    if (!m_port->setBaudRate(Settings.BaudRate))
        falha(QStringLiteral("velocidade %1 recusada").arg(Settings.BaudRate));
    // Qt's DataBits enumerators carry the numbers 5 to 8, so the setting converts by a plain cast.
    if (!m_port->setDataBits(QSerialPort::DataBits(Settings.DataBits)))
        falha(QStringLiteral("%1 bits de dados recusados").arg(Settings.DataBits));
    if (!m_port->setStopBits(stopBits(Settings.StopBits)))
        falha(QStringLiteral("bits de parada recusados"));
    if (!m_port->setParity(parity(Settings.Parity)))
        falha(QStringLiteral("paridade recusada"));
    if (!m_port->setFlowControl(flowControl(Settings.FlowControl)))
        falha(QStringLiteral("controle de fluxo recusado"));
    // The readers want DTR off; a device without modem lines (a USB
    // adapter of its own kind, a pseudo-terminal) has none to turn off.
    if (Settings.FlowControl != TFlowControl::fcHardware && !m_port->setDataTerminalReady(false))
        m_port->clearError();
    // Reached only when the device has accepted the settings above. Bound lamps hear of it before
    // OnAfterOpen, so that handler finds them already lit.
    emit connectionChanged(true);
    if (OnAfterOpen)
        OnAfterOpen(*this);
}

void TComPort::Close()
{
    if (!m_port->isOpen())
        return;
    // Closed before anyone is told, so a handler that asks Connected gets false. A second call
    // returns above without calling the handlers again.
    m_port->close();
    emit connectionChanged(false);
    if (OnAfterClose)
        OnAfterClose(*this);
}

bool TComPort::Connected() const { return m_port->isOpen(); }

void TComPort::readAvailable()
{
    // Takes whatever has arrived so far, which may be half a packet or several; received promises
    // no packet boundaries.
    const QByteArray bytes = m_port->readAll();
    if (!bytes.isEmpty())
        emit received(bytes);
}

TComDataPacket::TComDataPacket(QObject* parent) : QObject(parent) {}

void TComDataPacket::SetComPort(TComPort* port)
{
    // Without this, a splitter moved to another port would go on mixing the old port's bytes into
    // the same buffer. On the first binding the connection is an empty one and nothing happens.
    disconnect(m_connection);
    Framing.Clear();
    m_port = port;
    if (port == nullptr)
        return;
    m_connection = connect(port, &TComPort::received, this, [this](const QByteArray& bytes) {
        // The bytes go through Add even when OnPacket is unset; packets completed then are
        // dropped, not kept for a later handler.
        for (const QByteArray& pacote : Framing.Add(bytes))
            if (OnPacket)
                OnPacket(*this, fromWindows1252(pacote));
    });
    connect(port, &QObject::destroyed, this, [this] { m_port = nullptr; });
}

TComLed::TComLed(QWidget* parent) : QWidget(parent) {}

void TComLed::SetComPort(TComPort* port)
{
    disconnect(m_connection);
    if (port == nullptr) {
        setState(false);
        return;
    }
    m_connection = connect(port, &TComPort::connectionChanged, this, &TComLed::setState);
    // connectionChanged tells only of changes, so a port already open when the lamp is bound must
    // be asked once.
    setState(port->Connected());
}

void TComLed::setState(bool ligado)
{
    // Moving the lamp from one open port to another therefore neither repaints it nor calls
    // OnChange.
    if (ligado == m_ligado)
        return;
    m_ligado = ligado;
    update();
    if (OnChange)
        OnChange(*this, ligado);
}

QSize TComLed::sizeHint() const { return {14, 14}; }

void TComLed::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side less 2 pixels leaves room for the outline: at the 14 by 14 size hint the
    // circle is 12 wide and starts at 1, 1.
    const int lado = std::min(width(), height()) - 2;
    p.setPen(QColor(60, 60, 60));
    p.setBrush(m_ligado ? QColor(40, 190, 60) : QColor(70, 90, 70));
    p.drawEllipse((width() - lado) / 2, (height() - lado) / 2, lado, lado);
}

}  // namespace zelva
