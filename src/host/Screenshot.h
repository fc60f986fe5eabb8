#pragma once

#include <QString>
#include <QStringList>

#include "platform/ui/Dialogs.h"

namespace zelva::host {

// Answers the dialogs service while an export runs for a screenshot: the
// first form shown, modal or not, is rendered to the PNG file and answered
// with Cancel; messages are kept for the report and answered with OK, so
// nothing waits for a person.
class FormGrabber : public DialogResponder {
public:
    explicit FormGrabber(QString pngFile) : m_pngFile(std::move(pngFile)) {}
    TModalResult answer(const DialogRequest& request) override;

    [[nodiscard]] bool saved() const { return m_saved; }
    [[nodiscard]] const QString& formName() const { return m_formName; }
    [[nodiscard]] const QStringList& messages() const { return m_messages; }

private:
    QString m_pngFile;
    bool m_saved = false;
    QString m_formName;
    QStringList m_messages;
};

}  // namespace zelva::host
