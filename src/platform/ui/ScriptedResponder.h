#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/ui/Dialogs.h"

namespace zelva {

// The responder of the tests: answers from a queue of expected requests, in
// order, and records every request it sees. A request that is not the next
// one expected is recorded as a problem and answered mrCancel, so that no
// test ever waits on a dialog; verify() then fails. So does any request
// made while a database object's session has a transaction open: no
// session may wait while a user reads.
class ScriptedResponder : public DialogResponder {
public:
    // Acts on the shown form (sets values, presses a button) and gives the
    // form's result.
    using FormAction = std::function<TModalResult(QDialog&)>;

    ~ScriptedResponder() override;

    // A message with exactly this text (and this caption, when one is given).
    ScriptedResponder& expectMessage(const QString& text, TModalResult answer = mrOk,
                                     const QString& caption = QString());
    // The same, answered later: the action runs while the message is on
    // screen (what others do while the user reads it) and gives the answer.
    using MessageAction = std::function<TModalResult()>;
    ScriptedResponder& expectMessage(const QString& text, MessageAction action, const QString& caption = QString());
    // A modal or modeless form of this objectName. A modal form is shown
    // while the action runs (so its show handlers run) and hidden after.
    ScriptedResponder& expectForm(const QString& formName, TModalResult answer = mrOk);
    ScriptedResponder& expectForm(const QString& formName, FormAction action);

    // A file choice proposing exactly this path: answered with the chosen
    // path, or cancelled when there is none.
    ScriptedResponder& expectFileDialog(const QString& proposed, const std::optional<QString>& chosen);

    // For a test standing for a caller that holds its transaction open
    // around the code under test (the host's around an export): requests
    // made meanwhile are no problem of the code's.
    ScriptedResponder& allowOpenTransaction();

    TModalResult answer(const DialogRequest& request) override;

    // Every request in the order seen. Forms are recorded by name only: a
    // shown form may already be freed.
    [[nodiscard]] const std::vector<DialogRequest>& requests() const { return m_requests; }
    // True when every expectation was met and nothing unexpected came.
    [[nodiscard]] bool verify() const;
    // What went wrong, one line each, for the test's failure message.
    [[nodiscard]] QString problems() const;

private:
    struct Expectation {
        bool form = false;
        bool file = false;
        QString key;  // text, form name or proposed path
        QString caption;
        TModalResult answer = mrOk;
        FormAction action;
        std::optional<QString> chosen;  // file choices
        MessageAction whileShown;       // messages
    };
    [[nodiscard]] static QString describe(const DialogRequest& request);

    std::deque<Expectation> m_expected;
    std::vector<DialogRequest> m_requests;
    QStringList m_unexpected;
    mutable bool m_verified = false;
    bool m_allowOpenTransaction = false;
};

}  // namespace zelva
