#include "platform/office/PdfMerge.h"

#include <memory>
#include <vector>

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/core/Errors.h"
#include "platform/core/WholeFile.h"

namespace zelva {
namespace {

// A PDF read whole into memory (the reader seeks and reads in small pieces:
// from a file, the system calls dominated a large merge), with the bytes its
// objects refer to.
struct PdfLido {
    QByteArray bytes;
    std::unique_ptr<QPDF> pdf;
};

PdfLido readPdf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw Exception(QStringLiteral("Arquivo PDF não encontrado: ") + path);
    PdfLido lido;
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o PDF ") + path + QStringLiteral(": ") + file.errorString());
    lido.bytes = file.readAll();
    lido.pdf = std::make_unique<QPDF>();
    // qpdf reports damage it can repair as warnings; only what it cannot
    // read stops the merge.
    lido.pdf->setSuppressWarnings(true);
    try {
        lido.pdf->processMemoryFile(QFile::encodeName(path).constData(), lido.bytes.constData(),
                                    size_t(lido.bytes.size()));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível ler o PDF ") + path + QStringLiteral(": ")
                        + QString::fromLocal8Bit(e.what()));
    }
    return lido;
}

}  // namespace

QString VersaoJuncaoPDF() { return QString::fromStdString(QPDF::QPDFVersion()); }

void MergePdfFiles(const QStringList& inputs, const QString& output)
{
    if (inputs.isEmpty())
        throw Exception(QStringLiteral("Nenhum arquivo PDF para juntar em ") + output);
    // The pages copied into the merged document refer to their sources until
    // it is written, so every source stays open until then.
    std::vector<PdfLido> sources;
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper mergedPages(merged);
    for (const QString& input : inputs) {
        sources.push_back(readPdf(input));
        try {
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*sources.back().pdf).getAllPages())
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
    WholeFile file(output);
    if (!file.open() || file.device().write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o PDF ") + output + QStringLiteral(": ")
                        + file.errorString());
}

int PdfPageCount(const QString& path)
{
    const PdfLido lido = readPdf(path);
    return int(QPDFPageDocumentHelper(*lido.pdf).getAllPages().size());
}

}  // namespace zelva
