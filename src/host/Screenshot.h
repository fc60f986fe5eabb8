#pragma once

#include <optional>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "host/CommandLine.h"
#include "platform/ui/Dialogs.h"

namespace zelva::host {

// Answers the dialogs service while an export runs for a screenshot: the
// first form shown, modal or not, is shown off the screen (its show handler
// runs, as when a user opens it), rendered to the PNG file and answered with
// Cancel; forms its showing opens are answered with Cancel; messages are
// kept for the report and answered with OK, so nothing waits for a person.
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
    bool m_showing = false;
    QString m_formName;
    QStringList m_messages;
};

// screenshot <name> <file.png> [--registro KEY]: a screen or form export,
// as abrir opens it.
struct ScreenshotArgs {
    QString name;
    QString pngFile;
    std::optional<QString> registro;
};
[[nodiscard]] ScreenshotArgs parseScreenshot(CommandArguments& arguments);
// Opens it modally on the loaded library with a FormGrabber answering, so
// the image is taken without a display; the messages shown on the way are
// printed. A run that shows no form fails.
[[nodiscard]] int runScreenshot(const ScreenshotArgs& screenshot, const CommonOptions& common, QTextStream& out);

}  // namespace zelva::host
