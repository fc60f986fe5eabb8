#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "bankfiles/return/RetornoBuilder.h"

// Turns a Bradesco Pagfor 500 payment remittance into the return the bank
// would send: the file header says "return" (106 "1") and which kind of
// confirmation it is (68: "1" schedulings, "2" payments), and each
// transaction record gets the bank's occurrence codes (279-288) and, when
// the bank paid on another day, its date of effective payment (266-273,
// where the remittance asked for the payment date). Its amounts, payee and
// payment number already stand where the return reads them. The trailer
// passes unchanged.
namespace zelva::test {

struct RespostaPagfor {
    QString ocorrencias = QStringLiteral("BW");  // up to five codes of two
    QString dataPagamento;                       // AAAAMMDD; empty: the requested date
};

inline QStringList retornoPagforDaRemessa(const QStringList& remessa, bool agendamento = false,
                                          const std::function<RespostaPagfor(const QString& linha)>& resposta = {})
{
    QStringList out;
    for (const QString& linha : remessa) {
        if (linha.size() < 500) {
            out << linha;
            continue;
        }
        if (linha.front() == u'0') {
            out << poeCampo(poeCampo(linha, 68, agendamento ? QStringLiteral("1") : QStringLiteral("2")), 106,
                            QStringLiteral("1"));
            continue;
        }
        if (linha.front() != u'1') {
            out << linha;
            continue;
        }
        const RespostaPagfor r = resposta ? resposta(linha) : RespostaPagfor{};
        QString l = poeCampo(linha, 279, r.ocorrencias.leftJustified(10, u' ', true));
        if (!r.dataPagamento.isEmpty())
            l = poeCampo(l, 266, r.dataPagamento);
        out << l;
    }
    return out;
}

}  // namespace zelva::test
