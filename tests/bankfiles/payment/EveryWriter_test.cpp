#include <gtest/gtest.h>

#include <QDir>

#include "bankfiles/payment/citibank/U_GeraPagamentoEletronicoCitiBank.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBrasil.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoHSBC.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoItau.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoReal.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoSantander.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradescoV2.h"
#include "bankfiles/payment/safra/U_GeraPagamentoEletronicoSafra.h"
#include "bankfiles/payment/unibanco/U_GeraPagamentoEletronicoUnibanco.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

// What every writer refuses before any file exists, whatever its layout:
// the same checks run for all twelve, each on the batch of its own tests.
namespace zelva {
namespace {

using zelva::test::s;

struct Escritor {
    const char* nome;
    test::EntradaRemessa entrada;
    const char* lote;
    double sequencial;
};

const Escritor kEscritores[] = {
    {"Pagfor", GeraPagamentoEletronicoBradesco, "lote_pagfor.sql", 8},
    {"Pagfor v2", GeraPagamentoEletronicoBradescoV2, "lote_pagfor.sql", 8},
    {"Safra", GeraPagamentoEletronicoSafra, "lote_safra.sql", 8},
    {"Citibank", GeraPagamentoEletronicoCitiBank, "lote_citibank.sql", 8},
    {"Unibanco", GeraPagamentoEletronicoUnibanco, "lote_unibanco.sql", 8},
    {"CNAB 240", GeraPagamentoEletronicoCNAB240, "lote_cnab240.sql", 7},
    {"Bradesco CNAB 240", GeraPagamentoEletronicoBradescoCNAB240, "lote_bradesco240.sql", 8},
    {"Brasil", GeraPagamentoEletronicoBrasil, "lote_brasil.sql", 6},
    {"HSBC", GeraPagamentoEletronicoHSBC, "lote_hsbc.sql", 16},
    {"Itaú", GeraPagamentoEletronicoItau, "lote_itau.sql", 10},
    {"Real", GeraPagamentoEletronicoReal, "lote_real.sql", 20},
    {"Santander", GeraPagamentoEletronicoSantander, "lote_santander.sql", 13},
};

// The distinct observations of the rejection log, each once.
QStringList distintas(const QString& observacoes)
{
    QStringList lista = observacoes.split(QStringLiteral(" / "));
    lista.removeDuplicates();
    return lista;
}

TEST(TodoEscritor, RefusesWhatTheBankRefusesBeforeAnyFileExists)
{
    struct Case {
        const char* name;
        const char* setup;
        QStringList log;  // the distinct rejections; empty: one that names an item and holds contem
        const char* contem = nullptr;
    } cases[] = {
        // The supplier's document is checked for every writer, when the
        // installation validates documents.
        {"the supplier's CNPJ with wrong digits",
         "DELETE FROM ZELVA.CONFIG_ZELVA;\n"
         "INSERT INTO ZELVA.CONFIG_ZELVA (ID_CONFIG, DESCRICAO, VALIDAR_CNPJ_CPF) VALUES (1, 'Instalação', 1);\n"
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CGC_FORNECEDOR = '11.222.333/0001-82' WHERE TIPO = 'D';",
         {"CNPJ 11.222.333/0001-82 está inválido!"}},
        // The company's, which every header carries, always.
        {"the company's CNPJ with wrong digits",
         "UPDATE ZELVA_FIN.TESTE_PARAMETRO_REMESSA SET CNPJ_EMPRESA = '12.345.678/0001-96';",
         {"O CNPJ da empresa 12.345.678/0001-96 está inválido no cadastro da empresa!"}},
        // An amount of more digits than its field (a boleto's would first
        // make a bar code too long): the field refuses it, so no file
        // carries another amount.
        {"an amount longer than its field",
         "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET VALOR_BRUTO = 99999999999999, VALOR_TOTAL = 99999999999999"
         " WHERE MODALIDADE_PAGAMENTO NOT IN ('30', '31');",
         {}, "não cabe em"},
    };
    for (const Escritor& e : kEscritores) {
        for (const Case& c : cases) {
            test::LoteRemessa lote(QString::fromLatin1(e.lote), e.sequencial);
            lote.tdb.connection().runScript(QString::fromUtf8(c.setup));
            lote.F.Q_Parametro.Close();  // opened on the rows before the change
            lote.F.Q_Parametro.Open();
            const QString log = lote.rodaRecusada(e.entrada);
            if (c.contem)
                EXPECT_TRUE(log.startsWith(QStringLiteral("Item D")) && log.contains(QString::fromUtf8(c.contem))
                            && !log.contains(QStringLiteral(" / ")))
                    << e.nome << ", " << c.name << ": " << s(log);
            else
                EXPECT_EQ(distintas(log), c.log) << e.nome << ", " << c.name << ": " << s(log);
            EXPECT_TRUE(QDir(lote.pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
                << e.nome << ", " << c.name;
            EXPECT_EQ(s(lote.valor(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO"))), "A")
                << e.nome << ", " << c.name;
        }
    }
}

}  // namespace
}  // namespace zelva
