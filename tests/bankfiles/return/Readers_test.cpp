// What every return reader shares, each reader on its own fixture files: a
// file as the banks and mail systems deliver it reads as the one written.
#include <gtest/gtest.h>

#include "bankfiles/return/ReaderRows.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "bankfiles/return/hsbc/U_ProcessarRetornoHSBC.h"
#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"
#include "bankfiles/return/safra/U_ProcessarRetornoSafra.h"
#include "bankfiles/return/unibanco/U_ProcessarRetornoUnibanco.h"

namespace zelva::test {
namespace {

using namespace zelva::retorno;

struct Leitor {
    const char* fixture;
    LeituraRetorno le;
};

const Leitor kLeitores[] = {
    {"cnab240/bradesco.ret", ProcessarRetornoBradescoCNAB240},
    {"cnab240/brasil.ret", ProcessarRetornoCNAB240},
    {"cnab240/brasil.ret", ProcessarRetornoBrasil},
    {"cnab240/itau.ret", ProcessarRetornoItau},
    {"cnab240/real.ret", ProcessarRetornoREAL},
    {"cnab240/santander.ret", ProcessarRetornoSantander},
    {"hsbc/pagamentos.ret", ProcessarRetornoHSBC},
    {"hsbc/consistencia.ret", ProcessarRetornoHSBC},
    {"pagfor/pagamentos.ret", ProcessarRetornoBradesco},
    {"pagfor/agendamento.ret", ProcessarRetornoBradesco},
    {"safra/retorno.ret", ProcessarRetornoSafra},
    {"unibanco/retorno.ret", ProcessarRetornoUnibanco},
};

// The reading of the bytes: every row, then the confirmation kind, the
// caption and the button.
QStringList leitura(LeituraRetorno le, const QByteArray& bytes)
{
    ReturnFixture f{QString::fromUtf8(kItensLeitores)};
    f.arquivo(bytes);
    TF_Processar_Retorno* form = f.form.get();
    le(form);
    QStringList out = f.rows();
    out << QString::number(form->TipoConfirmacao) << form->Label8->text()
        << (form->b_processa->isEnabled() ? QStringLiteral("habilitado") : QStringLiteral("desabilitado"));
    return out;
}

QByteArray windows1252(const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += toWindows1252(l) + "\r\n";
    return bytes;
}

std::string texto(const QStringList& linhas) { return linhas.join(u'\n').toStdString(); }

// Banks and mail systems trim the blanks that end a record.
TEST(Readers, ATrimmedFileReadsAsTheWholeOne)
{
    for (const Leitor& c : kLeitores) {
        const QStringList inteiras = linhasFixture(QString::fromLatin1(c.fixture));
        QStringList aparadas;
        for (QString l : inteiras) {
            while (l.endsWith(u' '))
                l.chop(1);
            aparadas << l;
        }
        EXPECT_EQ(texto(leitura(c.le, windows1252(aparadas))), texto(leitura(c.le, windows1252(inteiras))))
            << c.fixture;
    }
}

// An editor or a mail system saved the file as UTF-8, with an accented name
// on a refused record: read as Windows-1252 each accent took two positions,
// every later field moved, and the record was lost without a word.
TEST(Readers, AFileSavedAsUtf8ReadsAsTheBanksOwn)
{
    struct Case {
        const char* fixture;
        LeituraRetorno le;
        int linha;  // 0-based, a refused record
        int nome;   // where the payee's name starts
    } cases[] = {
        {"pagfor/pagamentos.ret", ProcessarRetornoBradesco, 2, 18},
        {"cnab240/bradesco.ret", ProcessarRetornoBradescoCNAB240, 5, 44},
    };
    for (const Case& c : cases) {
        QStringList linhas = linhasFixture(QString::fromLatin1(c.fixture));
        linhas[c.linha] = poe(linhas[c.linha], c.nome, QStringLiteral("PEÇAS IPÊ SÃO JOÃO"));
        QByteArray utf8;
        for (const QString& l : linhas)
            utf8 += l.toUtf8() + "\r\n";
        const QStringList lida = leitura(c.le, utf8);
        EXPECT_EQ(texto(lida), texto(leitura(c.le, windows1252(linhas)))) << c.fixture;
        EXPECT_TRUE(lida.join(u'\n').contains(QStringLiteral("REJEITADO"))) << c.fixture;
        EXPECT_TRUE(lida.join(u'\n').contains(QStringLiteral("PEÇAS IPÊ SÃO JOÃO"))) << c.fixture;
    }
}

// The due date only informs the row: one that is no date leaves
// DATA_VENCIMENTO empty, and the reading goes on.
TEST(Readers, ADueDateThatIsNoDateLeavesTheColumnEmpty)
{
    struct Case {
        const char* fixture;
        LeituraRetorno le;
        int linha;  // 0-based
        int posicao;
        const char* texto;
        int id;  // the row of that line
    } cases[] = {
        {"cnab240/bradesco.ret", ProcessarRetornoBradescoCNAB240, 2, 94, "00132025", 1},
        {"cnab240/brasil.ret", ProcessarRetornoCNAB240, 2, 94, "3103202A", 1},
        {"cnab240/brasil.ret", ProcessarRetornoBrasil, 2, 94, "31042025", 1},
        {"cnab240/itau.ret", ProcessarRetornoItau, 2, 94, "10/03/25", 1},
        {"cnab240/real.ret", ProcessarRetornoREAL, 2, 94, "99999999", 1},
        {"cnab240/santander.ret", ProcessarRetornoSantander, 2, 94, "29022025", 1},
        {"hsbc/pagamentos.ret", ProcessarRetornoHSBC, 7, 92, "2025-3-5", 5},
        {"pagfor/pagamentos.ret", ProcessarRetornoBradesco, 1, 166, "20251305", 1},
        {"safra/retorno.ret", ProcessarRetornoSafra, 1, 147, "4/3/25", 1},
        {"unibanco/retorno.ret", ProcessarRetornoUnibanco, 1, 399, "310225", 1},
    };
    constexpr int kVencimento = 14;  // DATA_VENCIMENTO in kColunasRetorno
    ASSERT_EQ(kColunasRetorno[kVencimento], QStringLiteral("DATA_VENCIMENTO"));
    for (const Case& c : cases) {
        QStringList linhas = linhasFixture(QString::fromLatin1(c.fixture));
        QStringList esperada = leitura(c.le, windows1252(linhas));
        bool achou = false;
        for (QString& row : esperada) {
            QStringList celulas = row.split(u'|');
            if (celulas.size() != kColunasRetorno.size() || celulas[0] != QString::number(c.id))
                continue;
            EXPECT_FALSE(celulas[kVencimento].isEmpty()) << c.fixture << ": the fixture's row has a due date";
            celulas[kVencimento].clear();
            row = celulas.join(u'|');
            achou = true;
        }
        ASSERT_TRUE(achou) << c.fixture << ": no row " << c.id;
        linhas[c.linha] = poe(linhas[c.linha], c.posicao, QString::fromLatin1(c.texto));
        EXPECT_EQ(texto(leitura(c.le, windows1252(linhas))), texto(esperada)) << c.fixture << " " << c.texto;
    }
}

// A refused record may carry anything where the bank writes the day it
// paid: that date is converted only for a row it settles.
TEST(Readers, ThePaymentDateOfARefusedRecordIsNotRead)
{
    struct Case {
        const char* fixture;
        LeituraRetorno le;
        int linha;  // 0-based, a refused record
        int posicao;
        const char* data;
    } cases[] = {
        {"cnab240/bradesco.ret", ProcessarRetornoBradescoCNAB240, 5, 155, "31022025"},
        {"cnab240/brasil.ret", ProcessarRetornoCNAB240, 5, 155, "3102202A"},
        {"cnab240/itau.ret", ProcessarRetornoItau, 3, 155, "31022025"},
        {"cnab240/real.ret", ProcessarRetornoREAL, 3, 155, "31022025"},
        {"cnab240/santander.ret", ProcessarRetornoSantander, 3, 155, "31022025"},
        {"hsbc/pagamentos.ret", ProcessarRetornoHSBC, 4, 155, "31022025"},
        {"pagfor/pagamentos.ret", ProcessarRetornoBradesco, 2, 266, "20250231"},
        {"safra/retorno.ret", ProcessarRetornoSafra, 2, 385, "310225"},
        {"unibanco/retorno.ret", ProcessarRetornoUnibanco, 2, 351, "310225"},
    };
    for (const Case& c : cases) {
        QStringList linhas = linhasFixture(QString::fromLatin1(c.fixture));
        const QStringList esperada = leitura(c.le, windows1252(linhas));
        linhas[c.linha] = poe(linhas[c.linha], c.posicao, QString::fromLatin1(c.data));
        QStringList lida;
        EXPECT_EQ(errorOf([&] { lida = leitura(c.le, windows1252(linhas)); }), kNoError) << c.fixture;
        EXPECT_EQ(texto(lida), texto(esperada)) << c.fixture;
    }
}

}  // namespace
}  // namespace zelva::test
