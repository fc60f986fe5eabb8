#pragma once

#include <QObject>
#include <QString>

#include "platform/database/Database.h"
#include "platform/ui/Translation.h"

namespace zelva {

// The library's one data module: the database object every query of the
// library reaches through its alias "Data_Base", the translation dispatcher
// of the screens and the component pack's localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);

    TDatabase Database1;
    TsiLangDispatcher siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // Loads the component texts from traducaodevexpress.ini beside the host
    // executable, when there is one.
    void DataModuleCreate();
    // The same from a given file: a missing file leaves the localizer
    // inactive; a malformed one raises.
    void CarregaTraducoes(const QString& fileName);

    // Runs when Database1 connects a session of its own (not when it
    // adopts the host's): the application role, NLS, the company.
    void Database1AfterConnect(TDatabase& Sender);

    // Makes the company the session's current one.
    void SetEmpresa(double codigo_empresa);

    // The folder of the host's executable, where the component pack's ini
    // files live.
    [[nodiscard]] static QString PastaExecutavel();
};

// "DEFAULT COMPANY" as a number: '.' or ',' as the decimal separator; 1 when
// absent or not a number.
[[nodiscard]] double EmpresaPadrao(const QString& value);

}  // namespace zelva
