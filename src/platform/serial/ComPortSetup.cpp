// The port's own settings dialog, as the component kit offered it: the
// device, speed, data bits, stop bits, parity and flow control, chosen from
// lists; OK keeps them in the port's settings for its next Open.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSerialPortInfo>

#include "platform/serial/ComPort.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

// Makes a list the user can choose from but not type in, owned by pai. An atual of -1 leaves it
// without a choice. The order of itens matters to the caller, which turns the chosen index back
// into a value.
QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens, int atual)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(atual);
    return c;
}

}  // namespace

bool TComPort::ShowSetupDialog()
{
    // The widgets below are children of this local dialog and go with it, so the choices have to
    // be read before the method returns.
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("TComPortSetup"));
    dialogo.setWindowTitle(QStringLiteral("Configuração da porta serial"));
    auto* form = new QFormLayout(&dialogo);

    auto* porta = new QComboBox(&dialogo);
    porta->setObjectName(QStringLiteral("cbPorta"));
    // Editable, so that a name the system does not list can be typed, such as COM1, which
    // DispositivoSerial translates when the port opens.
    porta->setEditable(true);
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        porta->addItem(info.systemLocation());
    // An editable box shows this text even when no item matches it, so a stored COM name is not
    // lost from view.
    porta->setCurrentText(Settings.Port);

    QStringList velocidades;
    // Stays -1 when the current speed is not in kBaudRates; the list then opens with nothing
    // chosen.
    int velocidadeAtual = -1;
    for (const int v : kBaudRates) {
        // The size before the append is the index this speed is about to get: 9600 comes third and
        // gives 2.
        if (v == Settings.BaudRate)
            velocidadeAtual = int(velocidades.size());
        velocidades << QString::number(v);
    }
    auto* velocidade = lista(&dialogo, "cbVelocidade", velocidades, velocidadeAtual);
    // The index is the number of bits less 5, so 8 bits select index 3; the reading after OK adds
    // the 5 back.
    auto* dados = lista(&dialogo, "cbBitsDados", {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
                        Settings.DataBits - 5);
    // The items here and in the next two lists stand in the order of their enums' enumerators, as
    // the index is cast to and from the enum. Reordering one side alone would save a different
    // setting from the one shown.
    auto* parada = lista(&dialogo, "cbBitsParada", {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")},
                         int(Settings.StopBits));
    auto* paridade = lista(&dialogo, "cbParidade",
                           {QStringLiteral("Nenhum"), QStringLiteral("Ímpar"), QStringLiteral("Par"), QStringLiteral("Marca"),
                            QStringLiteral("Espaço")},
                           int(Settings.Parity));
    auto* fluxo = lista(&dialogo, "cbControleFluxo", {QStringLiteral("Nenhum"), QStringLiteral("Hardware"), QStringLiteral("Software")},
                        int(Settings.FlowControl));
    form->addRow(QStringLiteral("Porta"), porta);
    form->addRow(QStringLiteral("Bits por segundo"), velocidade);
    form->addRow(QStringLiteral("Bits de dados"), dados);
    form->addRow(QStringLiteral("Bits de parada"), parada);
    form->addRow(QStringLiteral("Paridade"), paridade);
    form->addRow(QStringLiteral("Controle de fluxo"), fluxo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    form->addRow(botoes);

    // Settings is written only below this point, so leaving the dialog any other way keeps it
    // unchanged.
    if (ShowModal(dialogo) != mrOk)
        return false;
    Settings.Port = porta->currentText().trimmed();
    // With no speed chosen the index is -1, which must not reach the array; the earlier speed,
    // though not in the list, is kept.
    if (velocidade->currentIndex() >= 0)
        Settings.BaudRate = kBaudRates[velocidade->currentIndex()];
    Settings.DataBits = dados->currentIndex() + 5;
    Settings.StopBits = TStopBits(parada->currentIndex());
    Settings.Parity = TParityBits(paridade->currentIndex());
    Settings.FlowControl = TFlowControl(fluxo->currentIndex());
    return true;
}

}  // namespace zelva
