#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include "bankfiles/return/ReturnFixture.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "support/ErrorText.h"

namespace zelva::test {

// The items the HSBC, Pagfor, Unibanco and Safra fixture files carry: item
// 10xx belongs to title 50x and modality 90xx; item 1003 and transfer 2002
// were already returned ('O'). Modality 9030 is paid by tracking code with
// item 1030; modality 9031 has a tracking code and no item.
inline constexpr const char* kItensLeitores = R"(
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1001, 77, 501, 9001, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1002, 77, 502, 9002, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1003, 77, 503, 9003, 'O');
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1004, 77, 504, 9004, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1005, 77, 505, 9005, 'E');
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1006, 77, 506, 9006, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1030, 77, 530, 9030, NULL);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) VALUES (9030, 530, 100, '30', '2379000001234567');
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) VALUES (9031, 531, 50, '30', 'TRKSEMITEM');
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR, RETORNO) VALUES (2001, 77, 3, 5000, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO, VALOR, RETORNO) VALUES (2002, 77, 3, 10, 'O');
)";

// The lines of a fixture file under bankfiles/return/, without line ends.
inline QStringList linhasFixture(const QString& relative)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/return/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("fixture ausente: ") + relative);
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The line with the text written over it from the 1-based position on.
inline QString poe(QString linha, int posicao, const QString& texto)
{
    return linha.replace(posicao - 1, texto.size(), texto);
}

// A result row as expected: its ID, then "COLUNA=valor" for each column
// checked, the value as the dataset gives it as text; "COLUNA=" expects the
// column empty (unset).
struct LinhaEsperada {
    int id;
    std::vector<const char*> colunas;
};

// Every row of Q_Retorno against the expected ones, in order.
inline void confereLinhas(TQuery& q, const std::vector<LinhaEsperada>& esperadas, const std::string& caso)
{
    ASSERT_TRUE(q.Active()) << caso;
    ASSERT_EQ(q.RecordCount(), int(esperadas.size())) << caso;
    std::size_t i = 0;
    for (q.First(); !q.Eof() && i < esperadas.size(); q.Next(), ++i) {
        const LinhaEsperada& e = esperadas[i];
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID")).AsString().toStdString(), std::to_string(e.id))
            << caso << ", linha " << i + 1 << " de Q_Retorno";
        for (const char* c : e.colunas) {
            const QString par = QString::fromUtf8(c);
            const qsizetype igual = par.indexOf(QLatin1Char('='));
            ASSERT_GT(igual, 0) << "coluna mal escrita: " << c;
            const QString coluna = par.left(igual);
            EXPECT_EQ(q.FieldByName(coluna).AsString().toStdString(), par.mid(igual + 1).toStdString())
                << caso << ", ID " << e.id << ", " << coluna.toStdString();
        }
    }
}

// What a reading that must fail leaves: its message, no rows, and the
// button as it was when the form opened.
inline void confereFalha(ReturnFixture& fx, const std::function<void()>& leitura, const QString& mensagem,
                         const std::string& caso)
{
    EXPECT_EQ(errorOf(leitura).toStdString(), mensagem.toStdString()) << caso;
    EXPECT_TRUE(fx.form->Q_Retorno.IsEmpty()) << caso;
    EXPECT_FALSE(fx.form->b_processa->isEnabled()) << caso;
}

// A reader of the return files, as the form calls it.
using LeituraRetorno = void (*)(TF_Processar_Retorno*&);

// A change that spoils a good fixture file, and the message the reading of
// the spoilt file must stop with.
struct EntradaRuim {
    const char* name;
    std::function<void(QStringList&)> altera;
    const char* mensagem;
};

// Each change alone, on a fresh form over the fixture file: every reading
// fails as confereFalha wants.
inline void confereEntradasRuins(const QString& fixture, LeituraRetorno le, const std::vector<EntradaRuim>& cases)
{
    for (const EntradaRuim& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(fixture);
        c.altera(linhas);
        f.linhas(linhas);
        TF_Processar_Retorno* form = f.form.get();
        confereFalha(f, [&] { le(form); }, QString::fromUtf8(c.mensagem), c.name);
    }
}

// A file a reader refuses whole: the warning, the reading aborted, no rows,
// and the button off.
inline void confereRecusa(ReturnFixture& fx, LeituraRetorno le, const QString& aviso, const std::string& caso)
{
    fx.responder.expectMessage(aviso);
    TF_Processar_Retorno* form = fx.form.get();
    EXPECT_THROW(le(form), EAbort) << caso;
    EXPECT_TRUE(fx.responder.verify()) << caso << ": " << fx.responder.problems().toStdString();
    EXPECT_TRUE(form->Q_Retorno.IsEmpty()) << caso;
    EXPECT_FALSE(form->b_processa->isEnabled()) << caso;
}

// A company's own remittance given to a reader.
inline void confereRemessaRecusada(ReturnFixture& fx, LeituraRetorno le, const std::string& caso)
{
    confereRecusa(fx, le, QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"), caso);
}

// The warning of a file that is not whole, naming what is missing.
inline QString avisoIncompleto(const QString& falta)
{
    return QStringLiteral("Atenção! O arquivo de retorno está incompleto: ") + falta
           + QStringLiteral(". Nada foi lido; peça ao banco o arquivo inteiro.");
}

// The warning a reader shows for the records that match no payment
// awaiting its return, with the list it ends with ("9999 (linha 7)").
inline QString avisoNaoEncontrados(const char* lista)
{
    return QStringLiteral("Atenção! Registros do retorno sem pagamento a retornar no sistema, que não serão "
                          "processados: ")
           + QString::fromUtf8(lista) + u'.';
}

// A change that makes a good fixture file no whole file, and what the
// refusal says is missing.
struct EntradaIncompleta {
    const char* name;
    std::function<void(QStringList&)> altera;
    const char* falta;
};

// Each change alone, on a fresh form over the fixture file: the reading
// refuses the file (confereRecusa), though processing was enabled.
inline void confereIncompletos(const QString& fixture, LeituraRetorno le, const std::vector<EntradaIncompleta>& cases)
{
    for (const EntradaIncompleta& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(fixture);
        c.altera(linhas);
        f.linhas(linhas);
        f.form->b_processa->setEnabled(true);
        confereRecusa(f, le, avisoIncompleto(QString::fromUtf8(c.falta)), c.name);
    }
}

}  // namespace zelva::test
