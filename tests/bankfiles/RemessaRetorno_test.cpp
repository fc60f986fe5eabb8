#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "bankfiles/records/RemittanceFile.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradescoV2.h"
#include "bankfiles/return/RetornoBuilder.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"
#include "bankfiles/RetornoPagforBuilder.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/core/Ansi.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/LoteRemessa.h"
#include "support/Utf8.h"

namespace zelva::test {
namespace {

using zelva::test::s;

// The rows behind the CNAB 240 fixture batch as the sending form built it:
// title item 1xx of title 50x and modality 71xx, and the transfer 202.
const char* const kItensCnab240 = R"(
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (101, 7, 501, 7101);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (102, 7, 502, 7102);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (103, 7, 503, 7103);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (104, 7, 504, 7104);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (105, 7, 505, 7105);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (106, 7, 506, 7106);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (107, 7, 507, 7107);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (108, 7, 508, 7108);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (109, 7, 509, 7109);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR) VALUES (202, 7, 4, 1000);
)";

// The rows behind the Pagfor fixture batch: title item 30x of title 60x and
// modality 83xx, the transfer 310, and the two titles paid by their bank
// tracking code (numeric codes, as the banks give them).
const char* const kItensPagfor = R"(
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (301, 8, 601, 8301);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (302, 8, 602, 8302);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (303, 8, 603, 8303);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (304, 8, 604, 8304);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (305, 8, 605, 8305);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (306, 8, 606, 8306);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (307, 8, 607, 8307);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (308, 8, 608, 8308);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (309, 8, 609, 8309);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR) VALUES (310, 8, 4, 1000);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR, CODIGO_RASTREAMENTO) VALUES (8305, 605, '30', 300, '1234567890123456');
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR, CODIGO_RASTREAMENTO) VALUES (8306, 606, '30', 120, '9876543210987654');
UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_RASTREAMENTO = '1234567890123456' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 305;
UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET CODIGO_RASTREAMENTO = '9876543210987654' WHERE SEQUENCIAL_ITEM_PAGAMENTO = 306;
)";

enum class Leiaute { Cnab240, Pagfor };

// The item's own number in a payment record, where the writer put it.
QString chaveDoRegistro(Leiaute leiaute, const QString& linha)
{
    if (leiaute == Leiaute::Pagfor)
        return linha.mid(119, 16).trimmed();
    switch (linha[13].unicode()) {
    case u'A': return linha.mid(73, 20).trimmed();
    case u'J': return linha.mid(182, 20).trimmed();
    case u'O': return linha.mid(122, 20).trimmed();
    case u'N': return linha.mid(17, 20).trimmed();
    default: return {};
    }
}

// The bank's answer: every record paid ("00" / "BW") but the one refused
// with a code that is no payment; the effective date, when given, in the
// layout's own form.
QStringList retornoDoBanco(Leiaute leiaute, const QStringList& remessa, const QString& recusado,
                           const QString& dataEfetiva)
{
    if (leiaute == Leiaute::Pagfor)
        return retornoPagforDaRemessa(remessa, false, [&](const QString& linha) {
            return RespostaPagfor{chaveDoRegistro(leiaute, linha) == recusado ? QStringLiteral("AG")
                                                                              : QStringLiteral("BW"),
                                  dataEfetiva};
        });
    return retornoDaRemessa(remessa, [&](const QString& linha) {
        return RespostaBanco{chaveDoRegistro(leiaute, linha) == recusado ? QStringLiteral("AG") : QStringLiteral("00"),
                             dataEfetiva};
    });
}

// Q_Retorno's rows: item number, kind, modality, paid amount, status and
// payment date.
QStringList linhasRetorno(TF_Processar_Retorno& form)
{
    QStringList out;
    TQuery& q = form.Q_Retorno;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        for (const char* c : {"NUMERO_PAGAMENTO", "TIPO", "ID_TITULO_PAGAR_MODALIDADE", "VALOR_PAGAMENTO", "SITUACAO",
                              "DATA_PAGAMENTO"})
            cells << q.FieldByName(QLatin1String(c)).AsString();
        out << cells.join(u'|');
    }
    return out;
}

using EscritorTela = void (*)(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*);
using LeitorTela = void (*)(TF_Processar_Retorno*&);

// The transfer T202 comes back through the transfer look-up, of kind "T"
// and without a modality. Amounts are each item's VALOR_BRUTO; segment A takes the
// bank's effective date, J, O and N keep the date they asked for.
const QStringList kCnab240Pago{
    "101|D|7101|500|OK|15/12/2026",     "202|T|0|1000|OK|15/12/2026",      "102|D|7102|250.75|OK|15/12/2026", "103|D|7103|1234.56|REJEITADO|",
    "104|D|7104|89.9|OK|15/12/2026",    "105|D|7105|300|OK|15/12/2026",    "106|D|7106|1234.56|OK|15/12/2026",
    "107|D|7107|1500|OK|15/12/2026",    "108|D|7108|880|OK|15/12/2026",    "109|D|7109|425|OK|15/12/2026",
};
const QStringList kCnab240PagoDepois{
    "101|D|7101|500|OK|16/12/2026",     "202|T|0|1000|OK|16/12/2026",      "102|D|7102|250.75|OK|16/12/2026", "103|D|7103|1234.56|REJEITADO|",
    "104|D|7104|89.9|OK|15/12/2026",    "105|D|7105|300|OK|15/12/2026",    "106|D|7106|1234.56|OK|15/12/2026",
    "107|D|7107|1500|OK|15/12/2026",    "108|D|7108|880|OK|15/12/2026",    "109|D|7109|425|OK|15/12/2026",
};
// The tracked titles come back by their code, with the item number the host
// finds for their modality and no kind letter.
const QStringList kPagforPago{
    "301|D|8301|1015|OK|15/12/2026", "302|D|8302|1000|REJEITADO|",     "303|D|8303|500|OK|15/12/2026",
    "304|D|8304|250.5|OK|15/12/2026", "305|X|8305|300|OK|15/12/2026",  "306|X|8306|120|OK|15/12/2026",
    "307|D|8307|200|OK|15/12/2026",  "308|D|8308|480|OK|15/12/2026",   "309|D|8309|1150|OK|15/12/2026",
    "310|T|0|1000|OK|15/12/2026",
};
const QStringList kPagforPagoDepois{
    "301|D|8301|1015|OK|16/12/2026", "302|D|8302|1000|REJEITADO|",     "303|D|8303|500|OK|16/12/2026",
    "304|D|8304|250.5|OK|16/12/2026", "305|X|8305|300|OK|16/12/2026",  "306|X|8306|120|OK|16/12/2026",
    "307|D|8307|200|OK|16/12/2026",  "308|D|8308|480|OK|16/12/2026",   "309|D|8309|1150|OK|16/12/2026",
    "310|T|0|1000|OK|16/12/2026",
};

// Each writer's whole run on its fixture batch, the bank's return of the
// file it wrote, and the reader of that return on the host's form: every
// item of the batch comes back, matched to its own row.
TEST(RemessaRetorno, EveryItemOfTheBatchComesBackFromTheBank)
{
    struct Case {
        const char* name;
        const char* lote;
        double sequencial;
        const char* itens;
        EscritorTela escritor;
        LeitorTela leitor;
        Leiaute leiaute;
        const char* recusado;     // the item key the bank refuses
        const char* dataEfetiva;  // empty: paid on the day asked for
        int tipoConfirmacao;      // as the reader takes it: CNAB 240 sets 0, Pagfor reads 68
        const QStringList& esperado;
    } cases[] = {
        {"generic CNAB 240, paid on the day", "lote_cnab240.sql", 7, kItensCnab240, GeraPagamentoEletronicoCNAB240,
         retorno::ProcessarRetornoCNAB240, Leiaute::Cnab240, "D103", "", 0, kCnab240Pago},
        {"generic CNAB 240, credits paid a day later", "lote_cnab240.sql", 7, kItensCnab240,
         GeraPagamentoEletronicoCNAB240, retorno::ProcessarRetornoCNAB240, Leiaute::Cnab240, "D103", "16122026", 0,
         kCnab240PagoDepois},
        {"Pagfor naming the payee, paid on the day", "lote_pagfor.sql", 8, kItensPagfor,
         GeraPagamentoEletronicoBradesco, retorno::ProcessarRetornoBradesco, Leiaute::Pagfor, "D302", "", 2, kPagforPago},
        {"Pagfor naming the supplier, paid on the day", "lote_pagfor.sql", 8, kItensPagfor,
         GeraPagamentoEletronicoBradescoV2, retorno::ProcessarRetornoBradesco, Leiaute::Pagfor, "D302", "", 2,
         kPagforPago},
        {"Pagfor naming the supplier, paid a day later", "lote_pagfor.sql", 8, kItensPagfor,
         GeraPagamentoEletronicoBradescoV2, retorno::ProcessarRetornoBradesco, Leiaute::Pagfor, "D302", "20261216", 2,
         kPagforPagoDepois},
    };
    for (const Case& c : cases) {
        LoteRemessa lote(QString::fromLatin1(c.lote), c.sequencial);
        lote.tdb.connection().runScript(QString::fromLatin1(c.itens));

        // The name's day and month are those of the session clock that the
        // harness fixes, as the records' date of writing are.
        ASSERT_EQ(s(lote.rodaEntrada(c.escritor)), "") << c.name;
        const QString remessa = lote.caminhoDeHoje();

        RemittanceFile arquivo;
        arquivo.Assign(remessa);
        const QStringList retornoBanco = retornoDoBanco(c.leiaute, arquivo.ReadLines().toList(), QString::fromLatin1(c.recusado),
                                                        QString::fromLatin1(c.dataEfetiva));
        const QString caminhoRetorno = lote.pasta.filePath(QStringLiteral("RETORNO.RET"));
        {
            QFile f(caminhoRetorno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
            for (const QString& l : retornoBanco)
                f.write(toWindows1252(l) + "\r\n");
        }

        // The reading of a good return shows no message.
        ScriptedResponder leitura;
        DialogResponderScope escopo(leitura);
        TF_Processar_Retorno form;
        form.Edit2->setText(caminhoRetorno);
        TF_Processar_Retorno* P = &form;
        c.leitor(P);
        EXPECT_TRUE(leitura.verify()) << c.name << ": " << s(leitura.problems());
        EXPECT_EQ(s(linhasRetorno(form).join(u'\n')), s(c.esperado.join(u'\n'))) << c.name;
        EXPECT_EQ(form.TipoConfirmacao, c.tipoConfirmacao) << c.name;
        EXPECT_EQ(s(form.Label8->text()), "Confirmação de Pagamentos") << c.name;
        EXPECT_TRUE(form.b_processa->isEnabled()) << c.name;
    }
}

}  // namespace
}  // namespace zelva::test
