/*
 * Checks the boleto rules as plain functions: values go in, and a text, a refusal or an empty
 * optional meaning "allowed" comes out, with no window or database needed. Messages are compared
 * in full, so a change of wording must be made here too. Where several rules could refuse the same
 * title, the tests change one condition at a time to fix which of them speaks first. The numbering
 * rule reaches titles only through callbacks, which lets a small map stand for the table.
 */
#include "receivables/boletos/BoletoTituloRegras.h"

#include <map>

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using namespace zelva;

TEST(BoletoTituloRegras, ConfirmationIsPluralFromTwoTitles)
{
    EXPECT_EQ(ConfirmacaoBoletos(1), QStringLiteral("Confirma a geração do boleto do Título selecionado?"));
    EXPECT_EQ(ConfirmacaoBoletos(2), QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"));
}

// A customer's name with a comma and quotes stays in its column; amounts
// keep two decimals; a null date is an empty field between separators.
TEST(BoletoTituloRegras, ExportLinesQuoteEveryField)
{
    // Cents become a number with a point and no thousands separator, as 24018.95 shows; an amount
    // below one unit keeps its leading zero and its sign.
    EXPECT_EQ(ValorCsv(Currency::fromCents(123450)), QStringLiteral("1234.50"));
    EXPECT_EQ(ValorCsv(Currency::fromCents(2401895)), QStringLiteral("24018.95"));
    EXPECT_EQ(ValorCsv(Currency::fromCents(-50)), QStringLiteral("-0.50"));
    // Quotes inside a field are doubled, and the null text gives an empty quoted field. The space
    // before "DM" belongs to the expected line.
    EXPECT_EQ(LinhaCsv({QStringLiteral("1"), QStringLiteral("Boa Carne, \"Filial\""), QString(), QStringLiteral("DM")}),
              QStringLiteral("\"1\",\"Boa Carne, \"\"Filial\"\"\",\"\", \"DM\""));
    EXPECT_TRUE(CabecalhoCsv().startsWith(QStringLiteral("Empresa ,Chave ,")));
    EXPECT_TRUE(CabecalhoCsv().endsWith(QStringLiteral("Tipo Baixa, Espécie Cobrança ")));
}

TEST(BoletoTituloRegras, JustificationNeedsTenCharacters)
{
    const TDateTime dia = EncodeDate(2026, 12, 17);
    // The limit is exact: 9 characters are refused, 10 pass.
    EXPECT_EQ(RecusaDataBaseJustificativa(dia, QStringLiteral("123456789"), false),
              QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    EXPECT_EQ(RecusaDataBaseJustificativa(dia, QStringLiteral("1234567890"), false), std::nullopt);
    // Date 0 counts as not given. It is refused here although the justification is long enough.
    EXPECT_EQ(RecusaDataBaseJustificativa(0, QStringLiteral("1234567890"), true),
              QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    // With the flag true the short justification has its own wording, not identical to the one
    // above, so the two texts can't share a constant.
    EXPECT_EQ(RecusaDataBaseJustificativa(dia, QString(), true),
              QStringLiteral("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
}

TEST(BoletoTituloRegras, BaseDateOfTheUpdatedValue)
{
    const TDateTime hoje = EncodeDate(2026, 12, 17);
    // The base date may be before neither the due date nor today, so the later of the two decides.
    // 09/01/2027 is after today but a day short of its due date; 16/12/2026 is past its due date
    // but a day before today. Equality passes both checks. Today is a parameter, which keeps the
    // cases independent of the real clock.
    const struct {
        TDateTime base, vencimento;
        std::optional<QString> recusa;
    } casos[] = {
        {EncodeDate(2027, 1, 9), EncodeDate(2027, 1, 10), QStringLiteral("A Data Base não pode ser menor que a data de vencimento!")},
        {EncodeDate(2027, 1, 10), EncodeDate(2027, 1, 10), std::nullopt},
        {hoje, hoje, std::nullopt},
        {EncodeDate(2026, 12, 16), EncodeDate(2026, 12, 1), QStringLiteral("A Data Base não pode ser menor que a data corrente!")},
        {hoje, EncodeDate(2026, 12, 1), std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaDataBase(c.base, c.vencimento, hoje), c.recusa) << DateToStr(c.base).toStdString();
}

TEST(BoletoTituloRegras, RemittanceKindsOfPlugBoleto)
{
    for (const char* k : {"PM", "PA", "PB"})
        EXPECT_TRUE(RemessaPlugBoleto(QString::fromLatin1(k))) << k;
    // The match is exact and minds case: "pm" is not "PM", and an account without a kind is no
    // PlugBoleto one.
    for (const char* k : {"", "CNAB400", "pm"})
        EXPECT_FALSE(RemessaPlugBoleto(QString::fromLatin1(k))) << k;
}

// The three issuing buttons: what refuses each, in the order of the checks.
TEST(BoletoTituloRegras, IssuingButtonsRefuseAsTheTitleIs)
{
    // The starting title has a boleto, the withdrawal instruction and 1500.00 still open, so both
    // substituting and updating are allowed. What follows changes this one object, and each check
    // relies on the values left by those before it.
    SituacaoBoletoTitulo s;
    s.possuiBoleto = true;
    s.possuiRetiradaBanco = 1;
    s.valorAtualizado = Currency::fromCents(150000);
    // This code is the one the texts below show in brackets.
    s.codigoInstrucaoCancelamento = QStringLiteral("8201");
    EXPECT_EQ(RecusaSubstituir(s), std::nullopt);
    EXPECT_EQ(RecusaAtualizar(s), std::nullopt);
    s.especiePlugBoleto = true;
    ASSERT_TRUE(RecusaAtualizar(s));
    EXPECT_TRUE(RecusaAtualizar(s)->aborta);
    s.possuiBoleto = false;
    EXPECT_EQ(RecusaAtualizar(s), std::nullopt) << "the first boleto of a PlugBoleto kind is allowed";
    EXPECT_EQ(RecusaSemBoleto(s)->texto,
              QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"));
    s.possuiBoleto = true;

    // Without a history of receipts the complement is refused and points to Substituir; once there
    // is one, further down, Substituir refuses and points back.
    EXPECT_EQ(RecusaComplementar(s)->texto, QStringLiteral("Operação não permitida porque o título não possui histórico de "
                                                           "recebimento! Por favor utilize a opção Substituir!"));
    s.valorAtualizado = Currency();
    EXPECT_EQ(RecusaSubstituir(s)->texto,
              QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"));
    // A negative updated value is said, not passed over in silence.
    s.valorAtualizado = Currency::fromCents(-1000);
    // Stops the test here if nothing was refused, since the next line reads through the optional.
    ASSERT_TRUE(RecusaSubstituir(s));
    EXPECT_EQ(RecusaSubstituir(s)->texto, QStringLiteral("Operação não permitida porque o valor atualizado do título é "
                                                         "negativo. Por favor verifique!"));
    // The value is still negative, yet the missing instruction is what gets reported: it is
    // checked before the value.
    s.possuiRetiradaBanco = 0;
    EXPECT_EQ(RecusaSubstituir(s)->texto, QStringLiteral("Operação não permitida! O título não possui a instrução (8201) de "
                                                         "retirada do banco. Por favor verifique!"));
    // The history of receipts comes before both, as the instruction is still missing and the value
    // still negative.
    s.possuiHistoricoBaixa = true;
    EXPECT_EQ(RecusaSubstituir(s)->texto, QStringLiteral("Operação não permitida porque o título já possui histórico de "
                                                         "recebimento. Por favor utilize a opção Complementar!"));
    // The complement now gets past its own history check and stops at the instruction.
    EXPECT_EQ(RecusaComplementar(s)->texto,
              QStringLiteral("Operação não permitida! O título não possui a instrução (8201) de retirada do banco, ou já "
                             "está baixado. Por favor verifique!"));
    s.originadoPorBoleto = true;
    EXPECT_EQ(RecusaSubstituir(s)->tipo, RecusaBoleto::Erro);
    EXPECT_EQ(RecusaComplementar(s)->tipo, RecusaBoleto::Erro);
}

TEST(BoletoTituloRegras, TitleNumbersSplitAtTheInstallment)
{
    // The installment is the number after the first separator, and "/" splits as well as the "-"
    // passed in. Without a separator the whole number is the installment and the prefix is empty.
    // In "A-2-X-Y" only the last piece becomes the suffix, and in "30103-" the missing installment
    // counts as 1.
    const struct {
        const char* numero;
        const char* prefixo;
        qint64 parcela;
        const char* sufixo;
    } casos[] = {
        {"30103-1", "30103", 1, ""},
        {"017001/12", "017001", 12, ""},
        {"12345", "", 12345, ""},
        {"A-2-X-Y", "A", 2, "Y"},
        {"30103-", "30103", 1, ""},
    };
    for (const auto& c : casos) {
        const NumeroTituloPartes p = SeparaNumeroTitulo(QString::fromLatin1(c.numero), QStringLiteral("-"));
        EXPECT_EQ(p.prefixo, QString::fromLatin1(c.prefixo)) << c.numero;
        EXPECT_EQ(p.parcela, c.parcela) << c.numero;
        EXPECT_EQ(p.sufixo, QString::fromLatin1(c.sufixo)) << c.numero;
    }
}

// A taken number leads to the title holding it, and its next installment
// is proposed; a number without separator is an installment as a whole.
TEST(BoletoTituloRegras, ComplementaryNumberSkipsTakenOnes)
{
    const std::map<double, QString> titulos{{1, QStringLiteral("30103-1")}, {2, QStringLiteral("30103-2")},
                                            {3, QStringLiteral("30103-3")}, {9, QStringLiteral("12345")}};
    // The three callbacks split a title's number, build a number from its parts and find who holds
    // it. formata must undo partes, so a number without prefix gets no separator.
    ProcuraNumeroComplementar procura;
    procura.partes = [&](double t) { return SeparaNumeroTitulo(titulos.at(t), QStringLiteral("-")); };
    procura.formata = [](const QString& prefixo, qint64 parcela) {
        return prefixo.isEmpty() ? QString::number(parcela) : prefixo + QLatin1Char('-') + QString::number(parcela);
    };
    procura.localiza = [&](const QString& numero) {
        for (const auto& [chave, n] : titulos)
            if (n == numero)
                return chave;
        // Zero means that no title holds the number, so 0 can't be used as a key in the map.
        return 0.0;
    };
    // From 30103-1 the search tries 30103-2, held by title 2, then 30103-3, held by title 3, and
    // stops at 30103-4, which is free.
    EXPECT_EQ(GeraNumeroTituloComplementar(1, procura), QStringLiteral("30103-4"));
    // 12345 has no prefix, so the whole number goes up by one.
    EXPECT_EQ(GeraNumeroTituloComplementar(9, procura), QStringLiteral("12346"));
}

TEST(BoletoTituloRegras, NoticeTagsInTheirOrder)
{
    const auto& tags = TagsNotificacaoBoleto();
    EXPECT_EQ(tags.front().variavel, QStringLiteral("<EMPRESA_CNPJ>"));
    // The place is part of the check: a tag inserted among the first six would move this one and
    // fail the test.
    EXPECT_EQ(tags[6].variavel, QStringLiteral("<LISTA_ANEXO>"));
    EXPECT_EQ(tags.back().variavel, QStringLiteral("<TITULO_DATA_VENCIMENTO>"));
}
