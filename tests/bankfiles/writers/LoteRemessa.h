#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "bankfiles/payment/PaymentRun.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/database/Database.h"
#include "support/TestDatabase.h"

namespace zelva::test {

// A text of tests/fixtures/bankfiles/payment, as UTF-8 (the SQL) or as the
// bytes it holds (the expected files, Windows-1252 with CR LF).
[[nodiscard]] QString textoFixture(const QString& nome);
[[nodiscard]] QByteArray bytesFixture(const QString& nome);

// "igual", or the first line and column where the two files differ, with
// both lines, for a golden file test's failure message.
[[nodiscard]] QString primeiraDiferenca(const QByteArray& esperado, const QByteArray& obtido);

// A test batch on its own embedded database: the items, lotes, batch and
// paying account of a fixture script, behind the host's sending form and
// dialog with queries over them, and today fixed on the session clock at
// 14/12/2026 10:20:30. The remittance folder is a temporary one.
class LoteRemessa {
public:
    explicit LoteRemessa(const QString& scriptLote, double sequencialPagamento);

    QTemporaryDir pasta;  // before the database, whose rows name it
    TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
    TF_Enviar_Pagamento_Banco F;
    TF_Enviar_Pagamento_Banco_Senha S;

    // The folder with its closing separator, as the parameter row keeps it.
    [[nodiscard]] QString diretorio() const { return pasta.path() + QLatin1Char('/'); }
    // Q_Arquivo opened on the batch's items, as the run opens it.
    void abreItens();
    // Only the writer's records, into a file of the folder; its bytes.
    [[nodiscard]] QByteArray gravaRegistros(const PaymentWriter& writer);
};

}  // namespace zelva::test
