/*
 * Checks the bar-code types of a bank and their field rows, as they are added, validated, deleted
 * and copied through the bank editor. The fixture opens bank 237 in edit, and a test for another
 * bank cancels that first. The type query's current row decides which type the editor's buttons
 * and the type form act on, so a test moves there before calling them. An action's outcome is
 * compared as error text, where an aborted one differs from one that ended normally, and the
 * tables are then counted to see what was really stored.
 */
#include "banking/U_TipoCodBar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "banking/BancoFixture.h"
#include "banking/U_Config_Boleto.h"
#include "banking/U_Copia_Config_Boleto.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "support/ErrorText.h"

namespace zelva {
namespace {

using zelva::test::kAbortado;
const QString kCampoInvalido = QStringLiteral("Nome de Campo Inválido!");

// Bradesco's demo types: 1 the default boleto with 14 field rows, 2 the
// utility bill with 2.
class TipoCodBar : public test::BancoFixture {
protected:
    // Every test starts with Bradesco open in the bank editor. Tests on bank 341 must cancel this
    // edit before they open their own.
    TipoCodBar() { abreBanco(237); }

    TQuery& tipos() { return editor().Q_TipoCodBar; }
    TF_TipoCodBar& tipo() { return *editor().F_TipoCodBar; }
    // A failed ASSERT inside a helper leaves only the helper: the test is marked as failed but
    // goes on with the row that was current.
    void vaiAoTipo(int id) { ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), {id})); }

    // The default flag of one type, as the type editor saves it.
    QString marcaPadrao(int id, int padrao)
    {
        vaiAoTipo(id);
        // Grava is called without showing the form, so the helper first hands it the type query as
        // its main table.
        tipo().MainTable = &tipos();
        tipos().Edit();
        tipos().FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(padrao);
        // Returns the error text and not a bool, so a caller can tell an abort from a normal save.
        return test::errorOf([&] { tipo().Grava(); });
    }
};

TEST_F(TipoCodBar, ASecondDefaultTypeOfTheBankIsRefused)
{
    responder.expectMessage(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                            mrOk, QStringLiteral(".:: Informação ::."));
    EXPECT_EQ(marcaPadrao(2, 1), kAbortado);
    // The refused row is still in edit with its flag at 1. Cancel discards it, so that the next
    // call starts from the stored values.
    tipos().Cancel();
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237 AND CODIGO_BARRA_PADRAO = 1")), 1);

    // The order matters: type 1 has to give up the flag before type 2 may take it, as one default
    // per bank is the rule.
    EXPECT_EQ(marcaPadrao(1, 0), test::kNoError);
    EXPECT_EQ(marcaPadrao(2, 1), test::kNoError) << "once the first is no longer the default";
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_TIPO_CODBAR FROM ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237 AND CODIGO_BARRA_PADRAO = 1")).toInt(), 2);
}

TEST_F(TipoCodBar, ANewTypeStartsAsNotTheDefault)
{
    tipos().Append();
    EXPECT_EQ(tipos().FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 237);
    // A new type gets an explicit 0, while a copied one has a null there, as the copy test shows.
    EXPECT_EQ(tipos().FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).AsInteger(), 0);
    EXPECT_GT(tipos().FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsInteger(), 2) << "after the demo's types";
    tipos().Cancel();
}

// A type added to a bank with changes pending saves the bank first, so
// the type refers to a stored bank, and leaves the bank in edit.
TEST_F(TipoCodBar, AddingATypeSavesThePendingBankFirst)
{
    // The fixture's edit of bank 237 is given up before another bank is opened.
    lista.Q_Banco.Cancel();
    abreBanco(341);
    lista.Q_Banco.FieldByName(QStringLiteral("LARGURA")).SetAsInteger(90);
    responder.expectForm(QStringLiteral("F_TipoCodBar"), [&](QDialog&) {
        // Read from the table while the type form is open: the 90 is already stored, although
        // nobody saved the bank by hand.
        EXPECT_EQ(valor(QStringLiteral("SELECT LARGURA FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = 341")).toInt(), 90);
        EXPECT_EQ(tipos().State(), dsInsert);
        tipos().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Boleto Itaú"));
        tipo().B_GravaClick();
        return mrOk;
    });
    editor().bt_AdicionaTpCodBarClick();
    // The save on the way ended the bank's edit, so the button has to start it again for the user
    // to go on.
    EXPECT_EQ(lista.Q_Banco.State(), dsEdit);
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO || '|' || CODIGO_BARRA_PADRAO FROM ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"))
                  .toString(),
              QStringLiteral("Boleto Itaú|0"));
}

TEST_F(TipoCodBar, ANewFieldRowIsABarCodeRowAfterTheTypesLast)
{
    vaiAoTipo(1);
    tipo().FormShow();
    TQuery& campos = tipo().Q_Config_Boleto;
    EXPECT_EQ(campos.RecordCount(), 14);
    campos.Append();
    EXPECT_EQ(campos.FieldByName(QStringLiteral("TIPO")).AsInteger(), 0);
    // The order is counted within the row's own kind: six bar-code rows make the new one 7, where
    // counting all 14 rows would give 15.
    EXPECT_EQ(campos.FieldByName(QStringLiteral("ORDEM")).AsInteger(), 7) << "six bar-code rows, eight of the line";
    EXPECT_EQ(campos.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsInteger(), 1);
    campos.Cancel();
}

// The name typed is checked as one name and bound: a text that would once
// have closed the quoted literal and matched every column is refused too.
TEST_F(TipoCodBar, OnlyAColumnOfTheModalityIsAFieldName)
{
    vaiAoTipo(2);
    tipo().FormShow();
    TQuery& campos = tipo().Q_Config_Boleto;
    // The last two cases mark the limits: a quote does not end the name, and a column's name in
    // small letters is not accepted.
    const std::pair<const char*, bool> casos[] = {
        {"CODIGO_BARRA", true}, {"NAO_EXISTE", false}, {"X' OR '1'='1", false}, {"codigo_barra", false}};
    for (const auto& [nome, valido] : casos) {
        EXPECT_EQ(EhCampoDaModalidade(QString::fromUtf8(nome)), valido) << nome;
        campos.Append();
        campos.FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(QString::fromUtf8(nome));
        // Position and size are filled in so that the name is the only thing left to decide the
        // Post.
        campos.FieldByName(QStringLiteral("POSICAO")).SetAsInteger(1);
        campos.FieldByName(QStringLiteral("TAMANHO")).SetAsInteger(44);
        if (!valido)
            responder.expectMessage(kCampoInvalido);
        EXPECT_EQ(test::errorOf([&] { campos.Post(); }), valido ? test::kNoError : kAbortado) << nome;
        // A refused row is still in insert and goes with Cancel. An accepted one is already among
        // the cached updates and goes with CancelUpdates. Both calls are needed for the next name
        // to start without leftovers.
        campos.Cancel();
        campos.CancelUpdates();
    }
}

TEST_F(TipoCodBar, AValidNameFillsAnEmptyDescriptionOfANewRow)
{
    vaiAoTipo(2);
    tipo().FormShow();
    TQuery& campos = tipo().Q_Config_Boleto;
    TF_Config_Boleto& campo = *tipo().F_Config_Boleto;
    campos.Append();
    campos.FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(QStringLiteral("NAO_EXISTE"));
    responder.expectMessage(kCampoInvalido);
    // Leaving the field with a bad name only warns, while posting such a row is aborted.
    campo.DBEdit2Exit(campo.DBEdit2);
    EXPECT_TRUE(campos.FieldByName(QStringLiteral("DESCRICAO")).IsNull()) << "only the message";
    campos.FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(QStringLiteral("NOSSO_NUMERO"));
    campo.DBEdit2Exit(campo.DBEdit2);
    EXPECT_EQ(campos.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("NOSSO_NUMERO"));
    campos.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Nosso número"));
    // The valid name is still there on this second exit, but a description already typed is not
    // overwritten.
    campo.DBEdit2Exit(campo.DBEdit2);
    EXPECT_EQ(campos.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Nosso número")) << "kept";
    campos.Cancel();
}

// Deleting a type with field rows asks twice; a No to either keeps the
// type and its rows, two Yes remove both in one transaction.
TEST_F(TipoCodBar, DeletingATypeWithFieldsAsksTwice)
{
    const QString pergunta = QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?");
    const QString confirma = QStringLiteral("Deseja excluir registro?");
    // The second answer is optional because a No to the first question ends the deletion before
    // the other is asked. The case that really deletes comes last, as the passes share the same
    // type 1.
    const struct {
        const char* what;
        TModalResult primeira;
        std::optional<TModalResult> segunda;
        int tiposFicam;
    } casos[] = {{"no to the field rows", mrNo, std::nullopt, 1},
                 {"no to the type", mrYes, mrNo, 1},
                 {"yes to both", mrYes, mrYes, 0}};
    for (const auto& c : casos) {
        vaiAoTipo(1);
        responder.expectMessage(pergunta, c.primeira, QStringLiteral(".:: Confirmação ::."));
        if (c.segunda)
            responder.expectMessage(confirma, *c.segunda);
        const QString erro = test::errorOf([&] { editor().bt_ExcluirTpCodBarClick(); });
        // The two refusals end differently: No to the field rows aborts, No to the type returns
        // normally.
        EXPECT_EQ(erro, c.segunda ? test::kNoError : kAbortado) << c.what;
        EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 1")), c.tiposFicam) << c.what;
        // Either all 14 field rows remain or none, 14 * 1 or 14 * 0, so a half-done deletion would
        // show.
        EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 1")), 14 * c.tiposFicam) << c.what;
    }
}

TEST_F(TipoCodBar, NothingToDeleteOrCopyIsSaid)
{
    lista.Q_Banco.Cancel();
    abreBanco(341);
    responder.expectMessage(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), mrOk,
                            QStringLiteral(".:: Advertência ::."));
    // With no type to work on the deletion warns and aborts, whereas the copy below only shows its
    // message and returns.
    EXPECT_EQ(test::errorOf([&] { editor().bt_ExcluirTpCodBarClick(); }), kAbortado);
    responder.expectMessage(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"));
    editor().b_copiaTpCodBarClick();
}

// The copy: a bank that does not exist keeps the dialog open; a valid one
// gets a non-default type with every field row; the same bank a second,
// identical type.
TEST_F(TipoCodBar, ATypeCopiesToAnotherBankWithItsFields)
{
    vaiAoTipo(1);
    // One run of the copy dialog; fica tells whether it should stay open after OK. If so, the
    // callback closes it with mrCancel, as the user would.
    const auto copiaPara = [&](const QString& destino, bool fica) {
        responder.expectForm(QStringLiteral("F_Copia_Config_Boleto"), [&, destino, fica](QDialog& form) {
            auto& copia = dynamic_cast<TF_Copia_Config_Boleto&>(form);
            EXPECT_EQ(copia.L_BancoOrigem->text(), QStringLiteral("237 - Banco Bradesco S.A."));
            EXPECT_EQ(copia.L_TipoCodBarOrigem->text(), QStringLiteral("1 - Boleto de cobrança"));
            copia.edtBanco->setText(destino);
            copia.edtBancoExit();
            if (fica)
                responder.expectMessage(QStringLiteral("Banco Destino informado (") + destino
                                            + QStringLiteral(") não encontrado !\rInforme um Banco válido!"),
                                        mrOk, QStringLiteral(".:: Advertência ::."));
            copia.B_OKClick();
            // mrNone means that OK did not close the dialog.
            EXPECT_EQ(copia.result(), fica ? mrNone : mrOk) << destino.toStdString();
            return fica ? mrCancel : mrOk;
        });
        editor().b_copiaTpCodBarClick();
    };
    copiaPara(QStringLiteral("999"), true);
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.TIPO_CODBAR")), 2) << "nothing copied";

    copiaPara(QStringLiteral("341"), false);
    const QVariant novo = valor(QStringLiteral("SELECT ID_TIPO_CODBAR FROM ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 341"));
    ASSERT_TRUE(novo.isValid());
    // NVL turns the missing flag into a visible word: the copy does not take over the default mark
    // of type 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO || '|' || NVL(TO_CHAR(CODIGO_BARRA_PADRAO), 'nulo') FROM ZELVA_FIN.TIPO_CODBAR "
                                   "WHERE CODIGO_BANCO = 341")).toString(),
              QStringLiteral("Boleto de cobrança|nulo"));
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = 341 AND ID_TIPO_CODBAR = ") + novo.toString()), 14);
    // Joins each copied row to the source row that agrees in kind, order, name, position and size.
    // A row lost or altered on the way would bring the count below 14.
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.CONFIG_BOLETO C, ZELVA_FIN.CONFIG_BOLETO O WHERE C.ID_TIPO_CODBAR = ")
                      + novo.toString()
                      + QStringLiteral(" AND O.ID_TIPO_CODBAR = 1 AND O.TIPO = C.TIPO AND O.ORDEM = C.ORDEM "
                                       "AND O.NOME_CAMPO = C.NOME_CAMPO AND O.POSICAO = C.POSICAO AND O.TAMANHO = C.TAMANHO")),
              14)
        << "each row as the source's";

    vaiAoTipo(1);
    copiaPara(QStringLiteral("237"), false);
    EXPECT_EQ(quantos(QStringLiteral("ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237 AND DESCRICAO = 'Boleto de cobrança'")), 2);
    // The two demo types and the new copy. The copy made for bank 341 is not in this bank's list.
    EXPECT_EQ(tipos().RecordCount(), 3) << "the list read again";
    EXPECT_EQ(tipos().FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsInteger(), 1) << "back on the copied type";
}

}  // namespace
}  // namespace zelva
