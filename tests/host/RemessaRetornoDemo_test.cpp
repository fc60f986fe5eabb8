// The demo's Pagfor batch sent, answered by the bank and read back, as a
// user of scripts/demo would run it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "bankfiles/RetornoPagforBuilder.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"
#include "host/RemessaJob.h"
#include "host/RetornoJob.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/Ansi.h"
#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"
#include "support/Utf8.h"

namespace zelva::host {
namespace {

using zelva::test::s;

// Every item of batch 1 (Pagfor), the title paid by its tracking code
// "DDA010000000005" among them, comes back with its own key; the texts of
// Bradesco's codes show beside them.
TEST(RemessaRetornoDemo, EveryItemOfThePagforBatchComesBackWithItsOwnKey)
{
    test::TestDatabase db(QString(), true);
    TDatabase alias{QStringLiteral("Data_Base")};
    alias.SetHandle(&db.connection());
    // The clock is pinned so the run doesn't depend on today's date: 14 December gives the "1412"
    // in the file name PG141200.REM that the test expects and later opens.
    db.state().clock = [] { return EncodeDate(2026, 12, 14) + EncodeTime(10, 20, 30); };
    // Holds both the sent file and the bank's answer; Qt deletes the directory with its contents
    // when the test ends.
    QTemporaryDir pasta;
    ScriptedResponder responder;
    DialogResponderScope escopo(responder);
    // The expected message has to be registered before the batch runs, because the dialog comes up
    // during that call; verify() checks afterwards that it was met.
    responder.expectMessage(QStringLiteral("Arquivo ") + pasta.filePath(QStringLiteral("PG141200.REM"))
                                + QStringLiteral(" gerado !"),
                            mrOk, MessageDlgCaption(mtInformation));

    QString saida;
    QTextStream out(&saida);
    // The two handles are addresses passed as integers, but not of the same kind: the first points
    // to a variable holding the form pointer, hence the extra dereference, while the second is the
    // password form's own address.
    const ExportRemessa escritor = [](std::intptr_t form, std::intptr_t senha) {
        GeraPagamentoEletronicoBradesco(*reinterpret_cast<TF_Enviar_Pagamento_Banco**>(form),
                                        reinterpret_cast<TF_Enviar_Pagamento_Banco_Senha*>(senha));
    };
    // ASSERT rather than EXPECT, since everything below reads the file this call writes; the
    // captured output is printed on failure.
    ASSERT_EQ(executaRemessa({QStringLiteral("bradesco"), 1, pasta.path()}, escritor, out), 0) << s(saida);
    ASSERT_TRUE(responder.verify()) << s(responder.problems());
    QFile remessa(pasta.filePath(QStringLiteral("PG141200.REM")));
    ASSERT_TRUE(remessa.open(QIODevice::ReadOnly));
    const QStringList linhas = splitLines(fromWindows1252(remessa.readAll()));

    // The bank refuses item 3 and pays the rest.
    const QStringList retorno = test::retornoPagforDaRemessa(linhas, false, [](const QString& linha) {
        // Columns 120 to 135 of the line, counted from 1, hold the item's key padded with blanks,
        // so it is trimmed before the comparison. "D3" is answered with AG, any other key with BW.
        return test::RespostaPagfor{linha.mid(119, 16).trimmed() == QLatin1String("D3") ? QStringLiteral("AG")
                                                                                        : QStringLiteral("BW"),
                                    {}};
    });
    QFile arquivo(pasta.filePath(QStringLiteral("RETORNO.RET")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    for (const QString& l : retorno)
        arquivo.write(toWindows1252(l) + "\r\n");
    // Closing flushes the buffered lines to disk before the form opens the file by name.
    arquivo.close();

    TF_Processar_Retorno form;
    form.Edit2->setText(arquivo.fileName());
    TF_Processar_Retorno* variavel = &form;
    retorno::ProcessarRetornoBradesco(variavel);
    QStringList itens;
    TQuery& q = form.Q_Retorno;
    for (q.First(); !q.Eof(); q.Next())
        itens << q.FieldByName(QStringLiteral("TIPO")).AsString() + QLatin1Char(' ')
                     + q.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString() + QLatin1Char(' ')
                     + q.FieldByName(QStringLiteral("SITUACAO")).AsString();
    // Sorting makes the check independent of the order of the rows, so the expected list must
    // itself stay in sorted order. The type is part of the key: "D 1" and "T 1" share the number 1
    // and must both come back.
    itens.sort();
    EXPECT_EQ(s(itens.join(u'\n')), s(QStringList{"D 1 OK", "D 2 OK", "D 3 REJEITADO", "D 4 OK", "D 6 OK",
                                                   "D 7 OK", "T 1 OK", "X 5 OK"}
                                            .join(u'\n')));

    const QString mostrado = formataRetorno(form, alias);
    EXPECT_TRUE(mostrado.contains(QStringLiteral("IR1 BW: Pagamento efetuado"))) << s(mostrado);
    EXPECT_TRUE(mostrado.contains(QStringLiteral("IR1 AG: Agência/conta corrente/DV inválido"))) << s(mostrado);
    // The placeholder for a code with no text must not show up for any item.
    EXPECT_FALSE(mostrado.contains(QStringLiteral("(sem descrição)"))) << s(mostrado);
}

}  // namespace
}  // namespace zelva::host
