#pragma once

#include <memory>
#include <optional>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include "bankfiles/payment/PaymentRun.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/RecordingConnection.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// How the test writer misbehaves.
struct TestWriterFaults {
    bool dropTrailer = false;     // the file ends without its trailer
    int throwAfterDetails = -1;   // raises after writing this many details
};

// A tiny 500-position writer of the Pagfor family (bank 237, "CNAB 500"), so
// that the post-write check runs its record checks: header "0", one detail
// "1" per item with its key and amount in cents, trailer "9"; every line
// numbered in 495-500. It adds to the counters without setting them first,
// as several real writers do.
[[nodiscard]] PaymentWriter testWriter(const TestWriterFaults& faults = {});

// One batch of the payment schema on a fresh database, the host's form and
// dialog over it, a scripted responder and a folder for the files.
class PaymentRunFixture {
public:
    PaymentRunFixture();
    ~PaymentRunFixture();

    // Runs one statement of the test's own (setting rows up).
    void exec(const QString& sql);
    [[nodiscard]] QString text(const QString& sql);
    [[nodiscard]] QStringList column(const QString& sql);

    // Selects the batch on the host's form, as the user does before sending.
    void abreLote(int sequencialPagamento = 1);
    // Sets the folder the parameter row of the batch's account names.
    void diretorio(const QString& value);

    enum Fim { Retornou, Abortou, Falhou };
    struct Resultado {
        Fim fim = Retornou;
        QString erro;
    };
    Resultado roda(const PaymentWriter& writer);

    // The remittance name of today for a remittance number.
    [[nodiscard]] static QString nomeDeHoje(const QString& remessa);
    [[nodiscard]] QString pasta() const { return dir.path() + QLatin1Char('/'); }
    // Every file of the folder, hidden ones included.
    [[nodiscard]] QStringList arquivos() const;
    [[nodiscard]] QByteArray conteudo(const QString& name) const;
    void criaArquivo(const QString& name, const QByteArray& bytes) const;
    [[nodiscard]] QString situacao(int sequencialPagamento = 1);
    [[nodiscard]] QString nomeArquivo(int sequencialPagamento = 1);
    [[nodiscard]] QStringList log();

    TestDatabase tdb;
    RecordingConnection session{tdb.connection()};
    TDatabase database{QStringLiteral("Data_Base")};
    QTemporaryDir dir;
    std::unique_ptr<TF_Enviar_Pagamento_Banco> F;
    std::unique_ptr<TF_Enviar_Pagamento_Banco_Senha> S;
    ScriptedResponder responder;
    std::unique_ptr<DialogResponderScope> scope;
};

}  // namespace zelva::test
