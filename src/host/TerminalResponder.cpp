/*
 * Stands in for the user when a dialog comes up in a terminal run: it prints what the dialog would
 * show and returns the button result the caller waits for. Only a file choice reads the input.
 */
#include "host/TerminalResponder.h"

#include <QStringList>

namespace zelva::host {

TModalResult TerminalResponder::answer(const DialogRequest& request)
{
    switch (request.kind) {
    case DialogRequest::ModalForm:
    case DialogRequest::ModelessForm:
        if (!request.text.isEmpty()) {
            // A warning: its words as the form shows them, a line each, without the blank ones.
            QStringList linhas;
            // Turning '\r' into '\n' makes "A\r\nB" split into "A", an empty line and "B"; the
            // blank test then drops the middle one.
            for (const QString& linha : QString(request.text).replace(u'\r', u'\n').split(u'\n'))
                if (!linha.trimmed().isEmpty())
                    linhas << linha.trimmed();
            m_out << "Aviso: " << linhas.join(QStringLiteral("\n       ")) << '\n';
        } else {
            m_out << "Formulário: " << (request.caption.isEmpty() ? request.formName : request.caption) << '\n';
        }
        m_out.flush();
        return request.kind == DialogRequest::ModalForm ? mrOk : mrNone;
    case DialogRequest::FileChoice: {
        m_out << "Outro nome de arquivo (linha vazia cancela) [" << request.fileName << "]: ";
        // Flushed before reading, or the prompt could stay in the buffer while the program waits.
        m_out.flush();
        const QString linha = m_in.readLine().trimmed();
        if (linha.isEmpty()) {
            m_out << "(cancelado)\n";
            return mrCancel;
        }
        if (request.chosenFile)
            *request.chosenFile = linha;
        return mrOk;
    }
    case DialogRequest::Message:
        break;
    }
    m_out << "Mensagem: " << QString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    m_out.flush();
    // OK wins over Yes when both are offered; a Yes/No question gets mrYes.
    if (request.buttons.Empty() || request.buttons.Contains(mbOK))
        return mrOk;
    return request.buttons.Contains(mbYes) ? mrYes : mrOk;
}

}  // namespace zelva::host
