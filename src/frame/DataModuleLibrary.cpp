/*
 * Sets up the library's database object and its component translations, and prepares each session
 * the database opens. The constructor fills the connection parameters, hooks AfterConnect and then
 * loads the translations. On connecting, the hook enables the role, sets the NLS parameters and
 * selects the default company, reading its inputs back from those same parameters. SetEmpresa
 * changes the company later in the session.
 */
#include "frame/DataModuleLibrary.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/core/Settings.h"
#include "platform/database/SessionRights.h"
#include "platform/database/Query.h"

namespace zelva {

double EmpresaPadrao(const QString& value)
{
    // "1,5" is read as 1.5. When a dot is present the commas stay, so "1.234,5" fails to parse and
    // gives 1.
    QString text = value.trimmed();
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 1.0;
}

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent),
      Database1(QStringLiteral("Data_Base")),
      siLangDispatcher_Main(QStringLiteral("siLangDispatcher_Main"),
                            {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}, this)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.DriverName = QStringLiteral("ORACLE");
    Database1.LoginPrompt = false;
    // The design-time list; DBSync replaces it whole by the host's lines.
    TStrings& p = Database1.Params;
    p.Add(QStringLiteral("SERVER NAME=") + Settings::developmentServer());
    p.Add(QStringLiteral("USER NAME=") + Settings::developmentUser());
    // The names left of "=" are keys: Database1AfterConnect looks up "SERVER NAME" and "DEFAULT
    // COMPANY" by that exact text.
    for (const char* line : {"NET PROTOCOL=TNS", "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8", "LANGDRIVER=BLLT1PT0",
                             "SQLQRYMODE=SERVER", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "SCHEMA CACHE TIME=-1",
                             "MAX ROWS=-1", "BATCH COUNT=200", "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=",
                             "ENABLE BCD=FALSE", "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE", "ROWSET SIZE=20",
                             "BLOBS TO CACHE=6144", "BLOB SIZE=8192", "DEFAULT COMPANY=1"})
        p.Add(QString::fromLatin1(line));
    p.Add(QStringLiteral("PASSWORD=") + Settings::developmentPassword());
    Database1.AfterConnect = [this](TDatabase& sender) { Database1AfterConnect(sender); };
    DataModuleCreate();
}

QString TDataModule_Library::PastaExecutavel()
{
    return QCoreApplication::applicationDirPath();
}

void TDataModule_Library::DataModuleCreate()
{
    CarregaTraducoes(QDir(PastaExecutavel()).filePath(QStringLiteral("traducaodevexpress.ini")));
}

void TDataModule_Library::CarregaTraducoes(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    cxLocalizer.LoadFromFile(fileName);
    // The second language the file defines; with fewer, the last one.
    cxLocalizer.SetLanguageIndex(std::min(1, cxLocalizer.LanguageCount() - 1));
    // Switched on last, so a file that raises while loading never reaches this line.
    cxLocalizer.Active = true;
}

void TDataModule_Library::Database1AfterConnect(TDatabase& Sender)
{
    // The role comes first, so that whatever rights it brings are in force for the two procedure
    // calls below.
    enableApplicationRole(Sender, Sender.Params.Values(QStringLiteral("SERVER NAME")));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("BEGIN ZELVA.SET_NLS_PARAMETERS; END;"));
    q.ExecSQL();
    // Add appends, so without the clear the second block would be joined to the first.
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(EmpresaPadrao(Sender.Params.Values(QStringLiteral("DEFAULT COMPANY"))));
    q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    // The choice lives in the session's package state; when Database1 connects again,
    // Database1AfterConnect sets the default company anew.
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo_empresa);
    q.ExecSQL();
}

}  // namespace zelva
