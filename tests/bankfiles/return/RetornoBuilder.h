#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// Turns a CNAB 240 payment remittance into the return its bank would send:
// the file header says "return" (143 "2"), each payment record gets the
// bank's occurrence codes (231-240) and, for segment A, the date and amount
// of the effective payment (155-162 and 163-177, taken from the requested
// 94-101 and 120-134). Segments J, O and N already carry their payment
// date and amount. Every other record passes unchanged.
namespace zelva::test {

struct RespostaBanco {
    QString ocorrencias = QStringLiteral("00");  // up to five codes of two
    QString dataPagamento;                       // DDMMAAAA; empty: the requested date
};

inline QString poeCampo(QString line, int position, const QString& text)
{
    line.replace(position - 1, text.size(), text);
    return line;
}

inline QStringList retornoDaRemessa(const QStringList& remessa,
                                    const std::function<RespostaBanco(const QString& linha)>& resposta = {})
{
    QStringList out;
    for (const QString& linha : remessa) {
        if (linha.size() < 240) {
            out << linha;
            continue;
        }
        const QChar tipo = linha[7];
        if (tipo == u'0') {
            out << poeCampo(linha, 143, QStringLiteral("2"));
            continue;
        }
        const QChar segmento = linha[13];
        const bool j52 = segmento == u'J' && linha.mid(17, 2) == QLatin1String("52");
        if (tipo != u'3' || !QStringLiteral("AJON").contains(segmento) || j52) {
            out << linha;
            continue;
        }
        const RespostaBanco r = resposta ? resposta(linha) : RespostaBanco{};
        QString l = poeCampo(linha, 231, r.ocorrencias.leftJustified(10, u' ', true));
        if (segmento == u'A') {
            l = poeCampo(l, 155, r.dataPagamento.isEmpty() ? linha.mid(93, 8) : r.dataPagamento);
            l = poeCampo(l, 163, linha.mid(119, 15));
        }
        out << l;
    }
    return out;
}

}  // namespace zelva::test
