#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "boletos/layouts/zbBoleto5.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "platform/office/PdfMerge.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPages.h"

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

// The physical floor of the same slips: each slip's page, laid out before
// the timing, drawn with QPainter straight into one PDF, as the printer
// draws it; no file per slip, no merge.
inline void DesenhaBoletosNumPdf(benchmark::State& state, const zelva::boletos::TzbTitulo& modelo, int titulos,
                                 const QTemporaryDir& pdfs)
{
    using namespace zelva;
    using namespace zelva::boletos;
    std::vector<PreparedReport> slips;
    for (int i = 0; i < titulos; ++i) {
        TzbTitulo boleto = modelo;
        boleto.NossoNumero = QString::number(i + 1);
        slips.push_back(PreparaLeiaute(boleto, EscolheLeiaute(boleto))->QuickRep.Prepare());
    }
    const QString juntado = pdfs.filePath(QStringLiteral("Desenho-floor.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(juntado);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        bool primeira = true;
        for (const PreparedReport& slip : slips)
            for (const ReportPage& page : slip.pages) {
                if (!primeira)
                    writer.newPage();
                primeira = false;
                PaintReportPage(painter, page, writer.resolution());
            }
        painter.end();
    }
}
