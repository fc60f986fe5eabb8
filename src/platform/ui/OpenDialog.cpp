#include "platform/ui/OpenDialog.h"

#include <QFileInfo>

#include "platform/ui/Dialogs.h"

namespace zelva {

bool TOpenDialog::Execute()
{
    const QString caption = Title.isEmpty() ? QStringLiteral("Abrir") : Title;
    const auto chosen = ChooseFile(caption, FileName, Filter, DefaultExt);
    if (!chosen)
        return false;
    QString path = *chosen;
    // A name typed without an extension gets the default one, as the
    // component did.
    if (!DefaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('.') + DefaultExt;
    FileName = path;
    return true;
}

}  // namespace zelva
