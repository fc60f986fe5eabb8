#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/report/Report.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScriptedResponder.h"

namespace zelva::test {

// The pages the report viewer gets when `imprime` shows one (a print
// button's click), the viewer closed with OK.
inline PreparedReport PaginasVisualizadas(ScriptedResponder& responder, const std::function<void()>& imprime)
{
    PreparedReport paginas;
    responder.expectForm(QStringLiteral("F_Preview"), [&paginas](QDialog& form) {
        paginas = dynamic_cast<TF_Preview&>(form).Pages();
        return mrOk;
    });
    imprime();
    return paginas;
}

// The file the report exports as PDF; empty when it could not be read back.
inline QByteArray PdfExportado(TQuickRep& relatorio)
{
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return {};
    const QString caminho = pasta.filePath(QStringLiteral("listagem.pdf"));
    relatorio.ExportToPdf(caminho);
    QFile pdf(caminho);
    return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
}

// The columns of a listing that a reader would see run together: on each
// line a print of a band makes, among the texts whose element names start
// with one of `colunas`, a text whose letters come nearer than `folga`
// report units (a little more than a space) to the next one's, or that is
// wider than its own box (and so cut through a letter). Empty when every
// column stands apart.
inline QStringList ColunasQueSeTocam(const ReportPage& pagina, const QStringList& colunas, double folga = 6)
{
    QImage dispositivo(1, 1, QImage::Format_RGB32);
    dispositivo.setDotsPerMeterX(qRound(96 / 0.0254));
    dispositivo.setDotsPerMeterY(qRound(96 / 0.0254));
    struct Tinta {
        double esquerda, direita;
        const ReportItem* item;
    };
    std::map<std::tuple<QString, double, double>, std::vector<Tinta>> linhas;
    QStringList problemas;
    const auto descreve = [](const ReportItem& i) { return i.element + QStringLiteral(" \"") + i.text + u'"'; };
    for (const ReportItem& i : pagina.items) {
        const bool coluna = std::any_of(colunas.begin(), colunas.end(), [&](const QString& c) { return i.element.startsWith(c); });
        if (i.kind != ReportItem::Text || !coluna || i.text.trimmed().isEmpty())
            continue;
        const double largura = QFontMetricsF(i.font, &dispositivo).horizontalAdvance(i.text);
        if (largura > i.rect.width() + 0.5 && !(i.flags & Qt::TextDontClip))
            problemas << descreve(i) + QStringLiteral(" não cabe");
        const double visivel = std::min(largura, i.rect.width());
        const double esquerda = (i.flags & Qt::AlignRight)     ? i.rect.right() - visivel
                                : (i.flags & Qt::AlignHCenter) ? i.rect.center().x() - visivel / 2
                                                               : i.rect.left();
        linhas[{i.band, i.bandTop, i.rect.top()}].push_back({esquerda, esquerda + visivel, &i});
    }
    for (auto& [linha, tintas] : linhas) {
        std::sort(tintas.begin(), tintas.end(), [](const Tinta& a, const Tinta& b) { return a.esquerda < b.esquerda; });
        for (std::size_t k = 1; k < tintas.size(); ++k)
            if (tintas[k - 1].direita + folga > tintas[k].esquerda)
                problemas << descreve(*tintas[k - 1].item) + QStringLiteral(" toca ") + descreve(*tintas[k].item);
    }
    return problemas;
}

}  // namespace zelva::test
