/*
 * Checks the two stages of modality rules against records built in memory. Each test fills a
 * TelaModalidade, passes its context to VerificaFavorecidoModalidade or VerificaValoresModalidade,
 * and looks at the refusal that comes back. Where a stage also writes columns, its steps are
 * applied to the same record and the columns are read afterwards. The messages are compared in
 * full, so a change of wording in the rules must be made here too.
 */
#include "payables/RegrasModalidade.h"

#include <gtest/gtest.h>

#include "payables/TelaModalidade.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using teste::TelaModalidade;

using zelva::test::q;

// The row counts as an existing one in edit, the defaults of TelaModalidade; tests of a new row
// must set insercao themselves. Column names must be given in upper case, because they are stored
// as written but looked up in upper case.
TelaModalidade registro(int banco, const char* modalidade, std::initializer_list<std::pair<const char*, QVariant>> colunas)
{
    TelaModalidade t;
    t.registro[q("CODIGO_BANCO_MODALIDADE")] = banco;
    t.registro[q("MODALIDADE_PAGAMENTO")] = q(modalidade);
    for (const auto& [coluna, valor] : colunas)
        t.registro[q(coluna)] = valor;
    return t;
}

// An empty text stands for acceptance, so one comparison covers both outcomes. The control to
// focus is left out and has to be read from the stage itself.
QString recusa(const EtapaModalidade& e) { return e.recusa ? e.recusa->mensagem : QString(); }

// Stage 1: the favoured party's document where the paying bank checks it,
// and the PIX data of Itaú and Bradesco.
TEST(RegrasModalidade, FavouredPartyAndPixByPayingBank)
{
    const std::pair<const char*, QVariant> nome{"RAZAO_SOCIAL_FAVORECIDO", q("Embalagens Araucária S.A.")};
    // Person type J selects the CNPJ check. The cases that leave it out and still reach the check
    // are refused with the CPF message.
    const std::pair<const char*, QVariant> juridica{"TIPO_PESSOA_FAVORECIDO", q("J")};
    // Neighbouring cases differ in little, so that a failure points at one rule: the two CNPJs
    // differ only in the last check digit, 75 against 76, and the CPF/CNPJ key has 12 characters,
    // between the accepted 11 and 14.
    struct Caso {
        const char* caso;
        TelaModalidade t;
        // Passed on as the second argument; when false, even the one-digit document "1" goes
        // through.
        bool validar;
        const char* recusa;  // "" accepted
    } casos[] = {
        {"Itaú TED, a valid CNPJ", registro(341, "41", {nome, juridica, {"CNPJ_CPF_FAVORECIDO", q("45.678.901/0001-75")}}), true, ""},
        {"Itaú TED, a wrong CNPJ", registro(341, "41", {nome, juridica, {"CNPJ_CPF_FAVORECIDO", q("45.678.901/0001-76")}}), true,
         "CNPJ do Favorecido inválido !"},
        {"not asked by the configuration", registro(341, "41", {nome, juridica, {"CNPJ_CPF_FAVORECIDO", q("1")}}), false, ""},
        {"a wrong CPF", registro(1, "01", {nome, {"CNPJ_CPF_FAVORECIDO", q("987.654.321-01")}}), true,
         "CPF do Favorecido inválido !"},
        {"BB taxes name no favoured party", registro(1, "16", {nome, {"CNPJ_CPF_FAVORECIDO", q("1")}}), true, ""},
        {"nor Itaú's", registro(341, "17", {nome, {"CNPJ_CPF_FAVORECIDO", q("1")}}), true, ""},
        {"nor a party with no name and no document", registro(341, "41", {}), true, ""},
        {"another bank checks nothing here", registro(33, "41", {nome, {"CNPJ_CPF_FAVORECIDO", q("1")}}), true, ""},
        {"Itaú PIX, an e-mail without @", registro(341, "45", {{"TIPO_CHAVE", q("02")}, {"CHAVE_PIX", q("maria")},
                                                              {"FINALIDADE_DOC", 20}}),
         true, "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."},
        {"a key kind without its key", registro(341, "45", {{"TIPO_CHAVE", q("04")}, {"FINALIDADE_DOC", 20}}), true,
         "O tipo de chave está marcado, necessário informar a chave pix."},
        {"a CPF key of 12", registro(237, "45", {{"TIPO_CHAVE", q("03")}, {"CHAVE_PIX", q("123456789012")}}), true,
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."},
        {"Bradesco PIX without its service",
         registro(237, "45", {{"TIPO_CHAVE", q("02")}, {"CHAVE_PIX", q("Maria.Souza@exemplo.com.br")}}), true,
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\n"
         "Favor Verificar!"},
        {"Itaú QR code without the code", registro(341, "47", {{"FINALIDADE_DOC", 20}}), true,
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\nFavor Verificar!"},
        {"Itaú PIX complete", registro(341, "45", {{"TIPO_CHAVE", q("02")}, {"CHAVE_PIX", q("Maria.Souza@exemplo.com.br")},
                                                  {"FINALIDADE_DOC", 20}}),
         true, ""},
    };
    // An accepted case gives a null string and expects an empty one, which QString compares as
    // equal. The case name is printed to tell the rows apart.
    for (const Caso& c : casos)
        EXPECT_EQ(recusa(VerificaFavorecidoModalidade(c.t.contexto(), c.validar)), q(c.recusa)) << c.caso;

    // Itaú's account kind goes as the PIX layouts write it.
    TelaModalidade pix = registro(341, "45", {{"TIPO_CHAVE", q("04")}, {"CHAVE_PIX", q("7d9f0335-8dcc-4054-9bf9-0dbd61d36906")},
                                              {"FINALIDADE_DOC", 20}, {"TIPO_CONTA", q("1")}});
    // The stage only returns the steps; the record changes when they are applied, so the columns
    // must be read after aplica.
    const EtapaModalidade e = VerificaFavorecidoModalidade(pix.contexto(), true);
    pix.aplica(e.passos);
    // The record held "1" and the step rewrites it with two digits; the key must come through
    // unchanged.
    EXPECT_EQ(pix.campo("TIPO_CONTA").toString(), q("01"));
    EXPECT_EQ(pix.campo("CHAVE_PIX").toString(), q("7d9f0335-8dcc-4054-9bf9-0dbd61d36906"));
}

// Stage 2: the title's modalities may not pay more than the title, a
// boleto's value is the title's, and each paying bank's pairs of banks.
TEST(RegrasModalidade, ValuesAndBankPairs)
{
    // The other modalities hold 1000 - 400 = 600, which leaves exactly 400 for this row when it is
    // edited. A new row has no earlier value to take out, so the whole 1000 already counts against
    // it.
    TotaisModalidade totais;
    totais.valorTotal = 1000;      // the title's modalities, this row's 400 among them
    totais.valorAnterior = 400;
    totais.valorLiquido = 1000;
    totais.valorTitulo = 1000;
    totais.valorAberto = 800;
    totais.valorAtualizado = 1010.5;
    // The screen is taken by value, so setting insercao touches only this call's copy. Without
    // other totals the shared ones are used.
    const auto etapa = [&](TelaModalidade t, bool insercao = false, const TotaisModalidade* outros = nullptr) {
        t.insercao = insercao;
        return VerificaValoresModalidade(t.contexto(), outros ? *outros : totais);
    };
    const QString maior = q("O valor a pagar não pode ser maior que o valor do título!");
    EXPECT_EQ(recusa(etapa(registro(341, "41", {{"VALOR", 400}}))), QString());
    // 600 + 400.01 = 1000.01, one cent over the title.
    EXPECT_EQ(recusa(etapa(registro(341, "41", {{"VALOR", 400.01}}))), maior);
    // A refusal also names the control that should receive the focus.
    EXPECT_EQ(etapa(registro(341, "41", {{"VALOR", 400.01}})).recusa->foco, q("DBEdit1"));
    // 1000 + 0.004 rounds back to 1000.00, so the new row is still within the title.
    EXPECT_EQ(recusa(etapa(registro(341, "41", {{"VALOR", 0.004}}), true)), QString()) << "rounded to the cent";
    EXPECT_EQ(recusa(etapa(registro(341, "41", {{"VALOR", 1}}), true)), maior) << "a new row adds to the others";
    TotaisModalidade baixado = totais;
    // With 300 already settled, 1000 - 300 + 1 = 701 fits, although the same row was refused just
    // above.
    baixado.valorBaixado = 300;
    EXPECT_EQ(recusa(etapa(registro(341, "41", {{"VALOR", 1}}), true, &baixado)), QString()) << "what was paid is out";

    const QString boleto = q("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                             "Verifique!");
    // The document may match the title's value, the open value or the updated value; zero is
    // accepted as well. The 999 below matches none of them.
    for (double documento : {1000.0, 800.0, 1010.5, 0.0})
        EXPECT_EQ(recusa(etapa(registro(341, "31", {{"VALOR", 400}, {"VALOR_DOCUMENTO", documento}}))), QString())
            << documento;
    EXPECT_EQ(recusa(etapa(registro(341, "31", {{"VALOR", 400}, {"VALOR_DOCUMENTO", 999}}))), boleto);
    EXPECT_EQ(recusa(etapa(registro(341, "31", {{"VALOR", 400}, {"VALOR_DOCUMENTO", 999}, {"CODIGO_BANCO_FORNECEDOR", 33}}))),
              QString())
        << "a Santander boleto is not compared";

    // Built by hand because registro always sets a paying bank, and this case needs a record
    // without one.
    TelaModalidade semBanco;
    semBanco.registro[q("VALOR")] = 400;
    EXPECT_EQ(recusa(etapa(semBanco)), q("É necessário informar o Banco! "));
    // VALOR stays at 400 in the bank pair cases so that the limit on the title is met and the
    // refusal can come only from the pair.
    EXPECT_EQ(recusa(etapa(registro(409, "03", {{"VALOR", 400}, {"CODIGO_BANCO_FORNECEDOR", 237}}))),
              q("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
    EXPECT_EQ(recusa(etapa(registro(409, "03", {{"VALOR", 400}, {"CODIGO_BANCO_FORNECEDOR", 409}}))), QString());
    EXPECT_EQ(recusa(etapa(registro(399, "01", {{"VALOR", 400}, {"CODIGO_BANCO_FORNECEDOR", 237}}))),
              q("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
    // The same bank on both sides is what modality 01 asks for and what modality 31 refuses.
    EXPECT_EQ(recusa(etapa(registro(399, "31", {{"VALOR", 400}, {"CODIGO_BANCO_FORNECEDOR", 399}}))),
              q("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
}

// What stage 2 writes: Bradesco's account digits for its boletos, the
// payee bank of Bradesco CNAB 240 and Sicoob, Santander's code outside its
// code modalities, Sicoob's reference outside the DARF; and the codes the
// bills must have.
TEST(RegrasModalidade, WhatTheSecondStageWrites)
{
    // The row replaces itself, 400 - 400 + 400 = 400, so the limit on the title does not get in
    // the way of what this test looks at.
    TotaisModalidade totais;
    totais.valorTotal = 400;
    totais.valorAnterior = 400;
    totais.valorLiquido = 400;
    totais.valorTitulo = 400;
    const auto aplica = [&](TelaModalidade t, const char* leiaute = "") {
        TotaisModalidade tt = totais;
        // The layout reaches this stage through the totals, not through the screen's own leiaute.
        tt.leiaute = q(leiaute);
        const EtapaModalidade e = VerificaValoresModalidade(t.contexto(), tt);
        // Steps are applied whether or not the stage refused; the pair returns the changed copy
        // together with the refusal text, empty when accepted.
        t.aplica(e.passos);
        return std::pair{t, recusa(e)};
    };
    auto [bradesco, r1] = aplica(registro(237, "31", {{"VALOR", 400}, {"CODIGO_BANCO_FORNECEDOR", 237},
                                                      {"CODIGO_AGENCIA_FORNECEDOR", q("1234")},
                                                      {"CONTA_CORRENTE_FORNECEDOR", q("0099887")}}));
    EXPECT_EQ(r1, QString());
    // Only the presence of the digits is checked, not their value; the record had neither column
    // before, so they must come from the steps.
    EXPECT_FALSE(bradesco.campo("DIGITO_AGENCIA_FORNECEDOR").toString().isEmpty());
    EXPECT_FALSE(bradesco.campo("DIGITO_CONTA_FORNECEDOR").toString().isEmpty());
    // The same account with "-1" attached is refused, since the account column may hold no special
    // characters.
    EXPECT_EQ(aplica(registro(237, "31", {{"VALOR", 400}, {"CODIGO_BANCO_FORNECEDOR", 237},
                                          {"CONTA_CORRENTE_FORNECEDOR", q("0099887-1")}}))
                  .second,
              q("Atenção! A Conta Corrente informada(0099887-1) possui caracteres especiais. Verifique o cadastro de "
                "Entidades!"));

    auto [cnab240, r2] = aplica(registro(237, "41", {{"VALOR", 400}}), "CNAB 240");
    // The record did not set CODIGO_BANCO, so 237 can only have been written by a step.
    EXPECT_EQ(cnab240.campo("CODIGO_BANCO").toInt(), 237);
    EXPECT_EQ(aplica(registro(237, "11", {{"VALOR", 400}}), "CNAB 240").second,
              q("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    // A code is present here, if only "8", so the check for the bar code passes and the missing
    // due date is what gets refused.
    EXPECT_EQ(aplica(registro(756, "11", {{"VALOR", 400}, {"CODIGO_BARRA_BOLETO", q("8")}})).second,
              q("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));

    // The column is filled beforehand to show that the step clears it for modality 41; the boleto
    // modality 31 below keeps the same value.
    auto [santander, r3] = aplica(registro(33, "41", {{"VALOR", 400}, {"CODIGO_BARRA_BOLETO", q("0339")}}));
    EXPECT_TRUE(santander.campo("CODIGO_BARRA_BOLETO").isNull());
    auto [santanderBoleto, r4] = aplica(registro(33, "31", {{"VALOR", 400}, {"CODIGO_BARRA_BOLETO", q("0339")}}));
    EXPECT_EQ(santanderBoleto.campo("CODIGO_BARRA_BOLETO").toString(), q("0339"));

    // Modality 17 loses the reference while 16, the DARF, keeps it; the bank code is written in
    // the same pass.
    auto [sicoob, r5] = aplica(registro(756, "17", {{"VALOR", 400}, {"NUMERO_REFERENCIA_TRIBUTO", q("123")}}));
    EXPECT_TRUE(sicoob.campo("NUMERO_REFERENCIA_TRIBUTO").isNull());
    EXPECT_EQ(sicoob.campo("CODIGO_BANCO").toInt(), 756);
    auto [darf, r6] = aplica(registro(756, "16", {{"VALOR", 400}, {"NUMERO_REFERENCIA_TRIBUTO", q("123")}}));
    EXPECT_EQ(darf.campo("NUMERO_REFERENCIA_TRIBUTO").toString(), q("123"));
    // Both values lie on half a cent and must go up, though binary fractions cannot hold them
    // exactly.
    EXPECT_DOUBLE_EQ(ArredondaCentavos(10.005), 10.01);
    EXPECT_DOUBLE_EQ(ArredondaCentavos(1.005), 1.01) << "the decimal the number stands for, not 1.00499...";
}

}  // namespace
}  // namespace zelva
