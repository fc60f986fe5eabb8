#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QWidget>

#include "platform/serial/ComSettings.h"
#include "platform/serial/PacketFraming.h"

class QSerialPort;

// Our layer in place of the serial-port component kit: a port, a packet
// splitter bound to it and a lamp that shows whether it is open, as the
// readers' screens use them, over QSerialPort. Everything runs on the
// thread that made them, the screens' thread, driven by its event loop.
namespace zelva {

class TComPort : public QObject {
    Q_OBJECT
public:
    explicit TComPort(QObject* parent = nullptr);
    ~TComPort() override;

    // Taken when the port opens; a change while it is open waits for the
    // next Open.
    TComSettings Settings;

    // Opens the device of Settings.Port (DispositivoSerial) with the
    // settings; a port already open is left as it is. A device that is
    // missing, busy or refuses a setting raises Exception naming the port
    // and the reason, and the port stays closed.
    void Open();
    void Close();
    [[nodiscard]] bool Connected() const;

    // The port's own settings dialog (through the dialogs service): OK
    // keeps what the user chose in Settings. True when the user pressed OK.
    bool ShowSetupDialog();

    std::function<void(TComPort& Sender)> OnAfterOpen;
    std::function<void(TComPort& Sender)> OnAfterClose;

signals:
    // For the components bound to the port.
    void connectionChanged(bool connected);
    void received(const QByteArray& bytes);

private:
    void readAvailable();

    QSerialPort* m_port;
};

// Cuts what a port receives into packets and hands each to OnPacket as text
// of the system's code page.
class TComDataPacket : public QObject {
    Q_OBJECT
public:
    explicit TComDataPacket(QObject* parent = nullptr);

    // Binds to a port (nullptr: to none); what waited from the old one is
    // dropped.
    void SetComPort(TComPort* port);
    [[nodiscard]] TComPort* ComPort() const { return m_port; }

    PacketFraming Framing;

    std::function<void(TComDataPacket& Sender, const QString& packet)> OnPacket;

private:
    TComPort* m_port = nullptr;
    QMetaObject::Connection m_connection;
};

// A lamp on a screen, lit while its port is open. OnChange follows every
// change, so a label beside it can tell the user.
class TComLed : public QWidget {
    Q_OBJECT
public:
    explicit TComLed(QWidget* parent = nullptr);

    void SetComPort(TComPort* port);
    [[nodiscard]] bool State() const { return m_ligado; }

    std::function<void(TComLed& Sender, bool state)> OnChange;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setState(bool ligado);

    bool m_ligado = false;
    QMetaObject::Connection m_connection;
};

}  // namespace zelva
