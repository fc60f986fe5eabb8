#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "boletos/layouts/zbBoletoImpressao.h"
#include "platform/office/PdfMerge.h"

// The floor of a boleto run: the same slips rendered by GerarPDF from one
// model and merged, nothing read or written in the database. The slips are
// discarded outside the timing.
inline void RenderizaEJuntaBoletos(benchmark::State& state, const zelva::boletos::TzbTitulo& modelo, int titulos,
                                   const QTemporaryDir& pdfs)
{
    using namespace zelva;
    using namespace zelva::boletos;
    for (auto _ : state) {
        QStringList arquivos;
        QStringList instrucoes;
        for (int i = 0; i < titulos; ++i) {
            TzbTitulo boleto = modelo;
            boleto.NossoNumero = QString::number(i + 1);
            arquivos << GerarPDF(boleto, QStringLiteral("X"), QStringLiteral("M"), instrucoes);
        }
        const QString juntado = pdfs.filePath(QStringLiteral("Merge-floor.pdf"));
        MergePdfFiles(arquivos, juntado);
        state.PauseTiming();
        for (const QString& a : arquivos)
            DescartaBoletoPDF(a);
        state.ResumeTiming();
        benchmark::DoNotOptimize(juntado);
    }
}
