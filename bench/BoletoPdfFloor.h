#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include <QDir>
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

// The run's slips, laid out by the run's code from one model.
inline std::vector<zelva::PreparedReport> PreparaBoletos(const zelva::boletos::TzbTitulo& modelo, int titulos)
{
    using namespace zelva::boletos;
    std::vector<zelva::PreparedReport> slips;
    for (int i = 0; i < titulos; ++i) {
        TzbTitulo boleto = modelo;
        boleto.NossoNumero = QString::number(i + 1);
        slips.push_back(PreparaLeiaute(boleto, EscolheLeiaute(boleto))->QuickRep.Prepare());
    }
    return slips;
}

// A PDF on A4 at the resolution the run's PDFs are drawn at.
inline void PreparaPdf(QPdfWriter& writer)
{
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// The pages of one slip after those already on the painter's PDF.
inline void DesenhaBoleto(QPainter& painter, QPdfWriter& writer, const zelva::PreparedReport& slip, bool& primeira)
{
    for (const zelva::ReportPage& page : slip.pages) {
        if (!primeira)
            writer.newPage();
        primeira = false;
        zelva::PaintReportPage(painter, page, writer.resolution());
    }
}

// The physical floor of the same slips: each slip's page, laid out before
// the timing, drawn with QPainter straight into one PDF, as the printer
// draws it; no file per slip, no merge.
inline void DesenhaBoletosNumPdf(benchmark::State& state, const zelva::boletos::TzbTitulo& modelo, int titulos,
                                 const QTemporaryDir& pdfs)
{
    const std::vector<zelva::PreparedReport> slips = PreparaBoletos(modelo, titulos);
    const QString juntado = pdfs.filePath(QStringLiteral("Desenho-floor.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(juntado);
        PreparaPdf(writer);
        QPainter painter(&writer);
        bool primeira = true;
        for (const zelva::PreparedReport& slip : slips)
            DesenhaBoleto(painter, writer, slip, primeira);
        painter.end();
    }
}

// The physical floor of the run's whole result, a PDF of each slip besides
// the one of them all: each slip, laid out before the timing, drawn with
// QPainter into its own PDF and into the one PDF of all. Each PDF carries
// its own fonts, as a PDF read alone must. The files are written once,
// without syncing them to the disk, and discarded outside the timing.
inline void DesenhaBoletosPorArquivo(benchmark::State& state, const zelva::boletos::TzbTitulo& modelo, int titulos,
                                     const QTemporaryDir& pdfs)
{
    const std::vector<zelva::PreparedReport> slips = PreparaBoletos(modelo, titulos);
    const QString juntado = pdfs.filePath(QStringLiteral("Desenho-arquivos-floor.pdf"));
    const QString pasta = pdfs.filePath(QStringLiteral("desenho-arquivos"));
    QDir().mkpath(pasta);
    for (auto _ : state) {
        QPdfWriter todos(juntado);
        PreparaPdf(todos);
        QPainter pintorTodos(&todos);
        bool primeira = true;
        for (std::size_t i = 0; i < slips.size(); ++i) {
            QPdfWriter proprio(QDir(pasta).filePath(QStringLiteral("%1.pdf").arg(i + 1)));
            PreparaPdf(proprio);
            QPainter pintorProprio(&proprio);
            bool primeiraPropria = true;
            DesenhaBoleto(pintorProprio, proprio, slips[i], primeiraPropria);
            pintorProprio.end();
            DesenhaBoleto(pintorTodos, todos, slips[i], primeira);
        }
        pintorTodos.end();
        state.PauseTiming();
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        state.ResumeTiming();
    }
}
