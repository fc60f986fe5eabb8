// A freight link resolves its goods note by number, supplier and the
// browser note's company, and stores that note's key; a number that
// matches no goods note is refused rather than saved pointing nowhere.
#include "purchasing/U_NotasEntradaFrete.h"

#include "SessaoNotas.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/DataControls.h"
#include "purchasing/NotasEntradaFreteSql.h"

namespace zelva {
namespace {

// Runs the freight link form over a real session, without showing it. The freight note 6002 is the
// browser's note, and its link row is the dataset the form edits through the data source. A test
// types a supplier and a number, calls the form's handlers directly, then posts or cancels the
// edit itself.
class FreteNota : public test::SessaoNotas {
protected:
    void SetUp() override
    {
        SessaoNotas::SetUp();
        nota.SQL.SetText(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA FROM ZELVA_MAT.NOTA_ENTRADA WHERE "
                           "SEQUENCIAL_NOTA_ENTRADA = 6002"));
        nota.Open();
        // Must come before the parameter is set: the query is given no SQL of its own here.
        PreparaFretesNota(fretes, atualiza);
        fretes.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).SetAsInteger(6002);
        fretes.Open();
        fonte.SetDataSet(&fretes);
        tela = std::make_unique<TF_NotasEntradaFrete>(fonte, nota);
    }
    void TearDown() override
    {
        // The form goes first, while the session and the queries it was built on are still up.
        tela.reset();
        SessaoNotas::TearDown();
    }
    // Leaves the link row in edit with nothing posted, so the caller must end the edit.
    void digita(const char* fornecedor, const char* numero)
    {
        fretes.Edit();
        fretes.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsString(QString::fromLatin1(fornecedor));
        fretes.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetAsString(QString::fromLatin1(numero));
    }

    TQuery nota{QStringLiteral("Data_Base")};
    TQuery fretes{QStringLiteral("Data_Base")};
    TUpdateSQL atualiza;
    TDataSource fonte;
    std::unique_ptr<TF_NotasEntradaFrete> tela;
};

TEST_F(FreteNota, LinkStoresTheGoodsNotesKey)
{
    // The row starts on goods note 6001, so finding 6003 at the end proves the key was replaced.
    ASSERT_EQ(fretes.RecordCount(), 1);
    EXPECT_EQ(fretes.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 6001);
    // The goods note 6003 ("000130") of supplier 2, typed without its zeros.
    sessao->runScript(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 6003;\n"));
    digita("2", "130");
    tela->DBEdit1Exit(tela->DBEdit1);
    EXPECT_FALSE(fretes.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().isEmpty());
    tela->ObtemSequencialNota();
    fretes.Post();
    // Read from the table, not the dataset, to show that the post stored the key.
    EXPECT_EQ(
        test::firstColumn(*sessao, QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELVA_MAT.FRETE_NOTA_ENTRADA "
                                                  "WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = 1")),
        QStringList{QStringLiteral("6003")});
}

TEST_F(FreteNota, UnknownSupplierLeavesTheNameEmpty)
{
    digita("98765", "7788");
    tela->DBEdit1Exit(tela->DBEdit1);
    EXPECT_TRUE(fretes.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().isEmpty());
    fretes.Cancel();
}

TEST_F(FreteNota, NumberWithoutGoodsNoteIsRefused)
{
    digita("1", "7789");
    // Queued before the call that raises it; the text repeats the typed number and supplier.
    responder.expectMessage(QStringLiteral("Nenhuma nota de entrada 7789 do fornecedor 1 nesta empresa! Verifique."));
    EXPECT_THROW(tela->ObtemSequencialNota(), EAbort);
    // The refusal leaves the earlier key, 6001, in the row.
    EXPECT_EQ(fretes.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 6001);
    // The letter in 77A8 raises a conversion error instead of the refusal, so no message is
    // queued.
    EXPECT_THROW(digita("1", "77A8"); tela->ObtemSequencialNota(), EConvertError);
    fretes.Cancel();
}

}  // namespace
}  // namespace zelva
