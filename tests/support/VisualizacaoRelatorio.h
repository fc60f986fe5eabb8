#pragma once

#include <functional>

#include <QByteArray>
#include <QFile>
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

}  // namespace zelva::test
