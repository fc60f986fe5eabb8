#pragma once

#include <cstdio>

#include <QTextStream>

#include "platform/ui/Dialogs.h"

namespace zelva::host {

// Answers the dialogs of a run on a terminal: every message is printed as
// "Mensagem: ..." and taken with its OK (or Yes) button; a form is named and
// taken as confirmed; a file choice asks on the input for another file name,
// an empty line (or the end of the input) cancelling.
class TerminalResponder : public DialogResponder {
public:
    TerminalResponder(QTextStream& in, QTextStream& out) : m_in(in), m_out(out) {}
    TModalResult answer(const DialogRequest& request) override;

private:
    QTextStream& m_in;
    QTextStream& m_out;
};

// Runs a job with the terminal answering its dialogs; a file name it asks
// for comes from the standard input.
template <typename Run>
int onTerminal(QTextStream& out, Run&& run)
{
    QTextStream in(stdin);
    TerminalResponder responder(in, out);
    const DialogResponderScope scope(responder);
    return run();
}

}  // namespace zelva::host
