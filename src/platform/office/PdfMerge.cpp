#include "platform/office/PdfMerge.h"

#include <memory>
#include <vector>

#include <QFile>
#include <QSaveFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/core/Errors.h"

namespace zelva {
namespace {

std::unique_ptr<QPDF> readPdf(const QString& path)
{
    if (!QFile::exists(path))
        throw Exception(QStringLiteral("Arquivo PDF não encontrado: ") + path);
    auto pdf = std::make_unique<QPDF>();
    // qpdf reports damage it can repair as warnings; only what it cannot
    // read stops the merge.
    pdf->setSuppressWarnings(true);
    try {
        pdf->processFile(QFile::encodeName(path).constData());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível ler o PDF ") + path + QStringLiteral(": ")
                        + QString::fromLocal8Bit(e.what()));
    }
    return pdf;
}

}  // namespace

QString VersaoJuncaoPDF() { return QString::fromStdString(QPDF::QPDFVersion()); }

void MergePdfFiles(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty())
        throw Exception(QStringLiteral("Nenhum arquivo PDF para juntar em ") + output);
    // The pages copied into the merged document refer to their sources until
    // it is written, so every source stays open until then.
    std::vector<std::unique_ptr<QPDF>> sources;
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper mergedPages(merged);
    for (const QString& input : inputs) {
        sources.push_back(readPdf(input));
        try {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources.back()).getAllPages())
                mergedPages.addPage(page, false);
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Não foi possível juntar as páginas de ") + input + QStringLiteral(": ")
                            + QString::fromLocal8Bit(e.what()));
        }
    }

    QByteArray bytes;
    try {
        QPDFWriter writer(merged);
        writer.setOutputMemory();
        writer.write();
        std::unique_ptr<Buffer> buffer(writer.getBuffer());
        bytes = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível gerar o PDF ") + output + QStringLiteral(": ")
                        + QString::fromLocal8Bit(e.what()));
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o PDF ") + output + QStringLiteral(": ")
                        + file.errorString());
}

int PdfPageCount(const QString& path)
{
    const auto pdf = readPdf(path);
    return int(QPDFPageDocumentHelper(*pdf).getAllPages().size());
}

}  // namespace zelva
