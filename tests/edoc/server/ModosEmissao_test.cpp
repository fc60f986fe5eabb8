/*
 * Checks how the emission modes of NF-e, CT-e and MDF-e pass between server text, combo items and
 * codes, using plain strings and values. Status answers are parsed into an item index, where -1
 * means that no item matches. Going the other way, an index and in NF-e also the item's text
 * become an emission type, which is then turned into the word sent to the server. The remaining
 * tests cover the disabling of items, the contingency reasons, and the text and colour of log
 * lines.
 */
#include "edoc/server/ModosEmissao.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace zelva::edoc {
namespace {

// An answer in which just the mode varies. The fields end in different ways, with a bar, a line
// break or a semicolon, so the parser has to cope with all three.
QString statusNFe(const QString& modo)
{
    return QStringLiteral(
               "[Status]\r\nAMBIENTE=Homologação|MODOATUAL=%1\r\nSCAN=Desativado;\r\nNORMAL=Em operação|\r\n"
               "[Estatística]\r\nEnviadas=3")
        .arg(modo);
}

TEST(ModosEmissao, NFeStatusWordsSelectTheirItems)
{
    const struct {
        const char* palavra;
        // Several words share an item: FSDA and FS give 1, SVCAN and SVCRS give 2. An unknown word
        // such as DPEC gives -1 but is still returned as the mode.
        int indice;
    } casos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"SVCAN", 2}, {"SVCRS", 2}, {"EPEC", 3}, {"DPEC", -1}};
    for (const auto& caso : casos) {
        const StatusServico status = lerStatusNFe(statusNFe(QString::fromLatin1(caso.palavra)));
        EXPECT_EQ(status.modo, QString::fromLatin1(caso.palavra));
        EXPECT_EQ(status.indice, caso.indice) << caso.palavra;
    }
}

TEST(ModosEmissao, NFeStatusFillsTheLabelsWithoutSeparators)
{
    const StatusServico status = lerStatusNFe(statusNFe(QStringLiteral("Normal")));
    EXPECT_EQ(status.ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(status.scan, QStringLiteral("Desativado"));
    // Five characters after the marker's first letter, as always read.
    EXPECT_EQ(status.sefaz, QStringLiteral("L=Em operação"));
}

TEST(ModosEmissao, CTeStatusTakesTheWordByItsLengthAndCase)
{
    const struct {
        const char* resto;
        // The word must match in case, so "Normal" gives 0 and "NORMAL" gives -1. It may be
        // followed by a space, by a bar or by nothing, as with "SVCSP".
        int indice;
    } casos[] = {{"Normal SCAN=", 0}, {"FSDA|SCAN=", 1}, {"SVCRS|xx", 2}, {"SVCSP", 3}, {"NORMAL|", -1}, {"Outro", -1}};
    for (const auto& caso : casos) {
        const QString resposta = QStringLiteral("AMBIENTE=Produção MODOATUAL=") + QString::fromLatin1(caso.resto);
        const StatusServico status = lerStatusCTe(resposta);
        EXPECT_EQ(status.indice, caso.indice) << caso.resto;
        EXPECT_EQ(status.ambiente, QStringLiteral("Produção"));
    }
}

TEST(ModosEmissao, MDFeStatusTakesSixOrTwelveCharactersOfTheMode)
{
    const struct {
        const char* resto;
        const char* modo;
        // "Contingência SVC" is cut to its first twelve characters, "Contingência", and "SVC-AN"
        // with six blanks is trimmed back to the bare word. Here "NORMAL" in capitals counts as
        // contingency, whereas the CT-e reader finds no item for it.
        int indice;
    } casos[] = {{"Normal|SCAN", "Normal", 0},
                 {"NORMAL|x", "NORMAL", 1},
                 {"Contingência SVC|x", "Contingência", 1},
                 {"SVC-AN      |", "SVC-AN", 1}};
    for (const auto& caso : casos) {
        const QString resposta = QStringLiteral("AMBIENTE=Produção|MODOATUAL=") + QString::fromUtf8(caso.resto)
                                 + QStringLiteral(" NORMAL=0000 Em operação;[Estatística]x");
        const StatusServico status = lerStatusMDFe(resposta);
        EXPECT_EQ(status.modo, QString::fromUtf8(caso.modo)) << caso.resto;
        EXPECT_EQ(status.indice, caso.indice) << caso.resto;
        EXPECT_EQ(status.ambiente, QStringLiteral("Produção"));
        EXPECT_EQ(status.sefaz, QStringLiteral("Em operação"));
    }
    // An answer without the mode leaves the combo as it stands.
    EXPECT_EQ(lerStatusMDFe(QStringLiteral("AMBIENTE=Produção")).indice, -1);
}

TEST(ModosEmissao, MDFeModesAreNormalAndContingency)
{
    const ListaModos mdfe = carregarModosMDFe();
    EXPECT_EQ(mdfe.itens, QStringList({"Normal", "Contingência"}));
    EXPECT_EQ(mdfe.desabilitado, QList<bool>({false, false}));
    // Item 1 is code 2. The description is in capitals without an accent, unlike the combo text,
    // so the two cannot be compared directly. With nothing selected, index -1 falls back to normal
    // emission.
    EXPECT_EQ(lerModoMDFe(1).codigo, 2);
    EXPECT_EQ(lerModoMDFe(1).descricao, QStringLiteral("CONTINGENCIA"));
    EXPECT_EQ(lerModoMDFe(0).descricao, QStringLiteral("NORMAL"));
    EXPECT_EQ(lerModoMDFe(-1).codigo, 1);
}

TEST(ModosEmissao, TheReasonGroupShowsForNFeContingencyButForCTeOnlyFSDA)
{
    // SVC-RS: item 2 in both lists.
    EXPECT_TRUE(motivoVisivelNFe(2));
    EXPECT_FALSE(motivoVisivelCTe(2));
    EXPECT_TRUE(motivoVisivelCTe(1));
    EXPECT_FALSE(motivoVisivelNFe(0));
}

TEST(ModosEmissao, ComboItemsReadAsEmissionTypes)
{
    // The first argument names the contingency server offered as item 2.
    const ListaModos nfe = carregarModosNFe(QStringLiteral("SVC-AN"), true);
    ASSERT_EQ(nfe.itens, QStringList({"Normal", "FS-DA", "SVC-AN", "EPEC"}));
    // The codes do not follow the item order: EPEC is item 3 with code 4, and SVC-AN is item 2
    // with code 6.
    const short codigosNFe[] = {1, 5, 6, 4};
    for (int i = 0; i < nfe.itens.size(); ++i) {
        const TFormaEmissao modo = lerModoNFe(i, nfe.itens[i]);
        EXPECT_EQ(modo.codigo, codigosNFe[i]);
        EXPECT_EQ(modo.descricao, nfe.itens[i]);
    }
    // Item 2 alone is ambiguous in NF-e, so its text decides: SVC-AN gives 6 and SVC-RS gives 7.
    // An index of -1 gives the normal code.
    EXPECT_EQ(lerModoNFe(2, QStringLiteral("SVC-RS")).codigo, 7);
    EXPECT_EQ(lerModoNFe(-1, QString()).codigo, 1);

    // In CT-e the index is enough. The fifth entry checks that index 4, beyond the known modes,
    // falls back to code 1.
    const short codigosCTe[] = {1, 5, 7, 8, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lerModoCTe(i).codigo, codigosCTe[i]);
}

TEST(ModosEmissao, ServerWordsOfTheModeRequest)
{
    // The server words have no hyphen, so a description such as "SVC-AN" cannot be sent as it is.
    // The item text is left empty here because index 1 does not need it.
    EXPECT_EQ(nomeModoServidorNFe(lerModoNFe(1, {})), QStringLiteral("FSDA"));
    EXPECT_EQ(nomeModoServidorNFe(lerModoNFe(2, QStringLiteral("SVC-AN"))), QStringLiteral("SVCAN"));
    EXPECT_EQ(nomeModoServidorNFe(lerModoNFe(2, QStringLiteral("SVC-RS"))), QStringLiteral("SVCRS"));
    EXPECT_EQ(nomeModoServidorNFe(lerModoNFe(3, QStringLiteral("EPEC"))), QStringLiteral("EPEC"));
    EXPECT_EQ(nomeModoServidorCTe(lerModoCTe(3)), QStringLiteral("SVCSP"));
    EXPECT_EQ(nomeModoServidorCTe(lerModoCTe(1)), QStringLiteral("FSDA"));
}

TEST(ModosEmissao, FSDANotAllowedIsMarkedOnceAndCannotBeChosen)
{
    // The list arrives with FS-DA already marked. Disabling it once more must not add the suffix a
    // second time.
    ListaModos lista = carregarModosCTe(false);
    EXPECT_EQ(lista.itens[1], QStringLiteral("FS-DA (Desabilitado)"));
    desabilitarItemModo(lista, 1, true, false);
    EXPECT_EQ(lista.itens[1], QStringLiteral("FS-DA (Desabilitado)"));

    // An accepted choice is returned and kept in tag. Choosing the disabled item 1 afterwards
    // gives back 2, the last accepted one, so the combo can return to it.
    EXPECT_EQ(escolherModo(lista, 2, false), 2);
    EXPECT_EQ(lista.tag, 2);
    EXPECT_EQ(escolherModo(lista, 1, false), 2);

    ListaModos permitido = carregarModosNFe(QStringLiteral("SVC-RS"), true);
    EXPECT_EQ(permitido.itens[1], QStringLiteral("FS-DA"));
    EXPECT_EQ(escolherModo(permitido, 1, true), 1);
}

TEST(ModosEmissao, MarkingTheCurrentItemLeavesTheTagAtMinusOne)
{
    ListaModos lista;
    lista.itens = {"Normal", "FS-DA"};
    lista.desabilitado = {false, false};
    // The item about to be disabled is the selected one, so tag must not keep it as an accepted
    // choice and becomes -1.
    lista.atual = 1;
    desabilitarItemModo(lista, 1, true, false);
    EXPECT_EQ(lista.tag, -1);
    // An index past the end is ignored, and the list keeps its two items.
    desabilitarItemModo(lista, 5, true, false);
    EXPECT_EQ(lista.itens.size(), 2);
}

TEST(ModosEmissao, ReasonsAreTrimmedAndEmptyOnesSkipped)
{
    // Reasons are split at semicolons and also at line breaks. Blank pieces are dropped after
    // trimming, so the list has no empty entries.
    EXPECT_EQ(carregarMotivosContingencia(QStringLiteral(" Sefaz fora ;;Internet caiu; ; ")),
              QStringList({"Sefaz fora", "Internet caiu"}));
    EXPECT_TRUE(carregarMotivosContingencia(QString()).isEmpty());
    EXPECT_EQ(carregarMotivosContingencia(QStringLiteral("Sefaz fora\r\nInternet caiu;Energia")),
              QStringList({"Sefaz fora", "Internet caiu", "Energia"}));
}

TEST(ModosEmissao, ModeAnswerLosesItsHeadUpToTheFirstDelimiter)
{
    // The text up to and including the first delimiter is removed and the rest is trimmed; later
    // delimiters stay. An answer without a delimiter is kept whole, apart from the trimming.
    EXPECT_EQ(validarModo(QStringLiteral("OK| Modo alterado |x"), QStringLiteral("|")),
              QStringLiteral("Modo alterado |x"));
    EXPECT_EQ(validarModo(QStringLiteral(" sem delimitador "), QStringLiteral("|")), QStringLiteral("sem delimitador"));
}

TEST(ModosEmissao, ExpiredCertificateNoticeTakesFortyThreeCharacters)
{
    const QString resposta = QStringLiteral("Erro: Certificado vencido em 01/12/2026 10:00:00 - renove o certificado");
    const auto aviso = avisoCertificadoVencido(resposta);
    // Stops the test before the optional is dereferenced on the next line.
    ASSERT_TRUE(aviso);
    // "Erro: " takes six characters, so the cut starts at "Certificado". The sentence up to the
    // seconds has 42 characters, and the 43rd is the space after it, which stays in the notice.
    EXPECT_EQ(*aviso, QStringLiteral("Atenção! ") + resposta.mid(6, 43));
    EXPECT_FALSE(avisoCertificadoVencido(statusNFe(QStringLiteral("Normal"))));
}

TEST(ModosEmissao, DocumentAnswerLinesByTheirSituation)
{
    const struct {
        const char* situacao;
        const char* forma;
        const char* texto;
        CorLog cor;
    } casos[] = {
        {"P", "EPEC", "Envio: 190 : Lote em processamento", CorLog::Verde},
        {"P", "FS-DA", "Envio: 190 : Lote em processamento", CorLog::Verde},
        {"C", "Normal", "Envio: 190 : Lote em processamento", CorLog::Verde},
        {"A", "Normal", "Envio: 190 : Lote em processamento", CorLog::Verde},
        {"P", "Normal", "Envio: 190 : Código 105  Lote em processamento", CorLog::Vermelho},
        {"G", "Normal", "Envio: 190 : Código 105  Lote em processamento", CorLog::Vermelho},
        {"X", "Normal", "Envio: 190 : Código 105  Lote em processamento", CorLog::Preto},
    };
    for (const auto& caso : casos) {
        TRetornoManager ret;
        ret.situacao = QString::fromLatin1(caso.situacao);
        ret.descricaoFormaEmissao = QString::fromLatin1(caso.forma);
        ret.numero_documento = QStringLiteral("190");
        // The code comes with a space on each side; the expected line has one space before it and
        // two after it.
        ret.codigoRetorno = QStringLiteral(" 105 ");
        ret.descricaoRetorno = QStringLiteral("Lote em processamento");
        const LinhaLog linha = exibirRetornoDocumento(ret, QStringLiteral("Envio"));
        EXPECT_EQ(linha.texto, QString::fromUtf8(caso.texto)) << caso.situacao << caso.forma;
        EXPECT_EQ(linha.cor, caso.cor) << caso.situacao << caso.forma;
    }
}

}  // namespace
}  // namespace zelva::edoc
