/*
 * Turns the state of the check boxes under a widget into an ini text and back, and stores that
 * text per database user and key. Saving builds the text and updates or inserts the row; loading
 * reads the row, passes the text through a temporary file and applies it to the boxes. The object
 * name is the only link between a box and its section, so a renamed box no longer finds its stored
 * choice.
 */
#include "frame/UserPreferences.h"

#include <optional>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {
namespace {

// Sections and keys are matched without regard to case, as the platform's
// ini files did.
using IniSections = QHash<QString, QHash<QString, QString>>;

// Section and key names are stored in upper case, so lookups must use upper case too. "[chkAtivo]"
// followed by "Checked=True" becomes CHKATIVO, CHECKED, "True"; a repeated key keeps its last
// value.
IniSections parseIni(const QByteArray& bytes)
{
    IniSections sections;
    QString current;
    for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return that splitting at the line feed leaves behind.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2).trimmed().toUpper();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" (-1), lines with nothing before it (0) and keys that come before
        // a named section.
        if (eq <= 0 || current.isEmpty())
            continue;
        sections[current].insert(line.left(eq).trimmed().toUpper(), line.mid(eq + 1).trimmed());
    }
    return sections;
}

// The platform's text-to-Boolean: the words True and False in any case, or
// a whole number (0 is false).
std::optional<bool> booleanText(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Empty text, "abc" or "1.5" fail the conversion and give no value, whereas "-1" counts as
    // true.
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (ok)
        return n != 0;
    return std::nullopt;
}

}  // namespace

QByteArray GravaEstadoCheckBoxes(const QWidget* Grupo)
{
    QByteArray ini;
    if (!Grupo)
        return ini;
    // A box without an object name writes "[]", whose key parseIni drops, so its state is not
    // restored.
    for (const QCheckBox* box : Grupo->findChildren<QCheckBox*>()) {
        ini += '[' + box->objectName().toUtf8() + "]\r\n";
        ini += QByteArray("Checked=") + (box->isChecked() ? "True" : "False") + "\r\n\r\n";
    }
    return ini;
}

void LeEstadoCheckBoxes(const QByteArray& Ini, QWidget* Grupo)
{
    if (!Grupo)
        return;
    const IniSections sections = parseIni(Ini);
    for (QCheckBox* box : Grupo->findChildren<QCheckBox*>()) {
        const auto section = sections.constFind(box->objectName().toUpper());
        if (section == sections.constEnd())
            continue;
        const auto value = section->constFind(QStringLiteral("CHECKED"));
        if (value == section->constEnd())
            continue;
        // setChecked emits the box's signals when the state changes, so handlers connected to it
        // run during the load.
        if (const auto checked = booleanText(*value))
            box->setChecked(*checked);
    }
}

void GravaPreferenciaUsuario(const QString& Chave, QWidget* Grupo)
{
    TQuery q;
    // One block does both steps: the update is tried first, and the insert runs only when it
    // matched no row for this user and key.
    q.SQL.Add(QStringLiteral("BEGIN "));
    q.SQL.Add(QStringLiteral("  UPDATE ZELVA.PREFERENCIA_USUARIO "));
    q.SQL.Add(QStringLiteral("     SET PREFERENCIA = :PREFERENCIA "));
    q.SQL.Add(QStringLiteral("   WHERE USERNAME = USER "));
    q.SQL.Add(QStringLiteral("     AND FORM = :FORM; "));
    q.SQL.Add(QStringLiteral(" IF SQL%NOTFOUND THEN "));
    q.SQL.Add(QStringLiteral("  INSERT INTO ZELVA.PREFERENCIA_USUARIO "));
    q.SQL.Add(QStringLiteral("    (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) "));
    q.SQL.Add(QStringLiteral("  VALUES "));
    q.SQL.Add(QStringLiteral("    (ZELVA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA); "));
    q.SQL.Add(QStringLiteral(" END IF; "));
    q.SQL.Add(QStringLiteral("END; "));
    q.ParamByName(QStringLiteral("FORM")).SetAsString(Chave);
    // Bound as bytes, so the engine takes it as a binary large object.
    q.ParamByName(QStringLiteral("PREFERENCIA")).SetValue(GravaEstadoCheckBoxes(Grupo));
    q.ExecSQL();
}

void CarregaPreferenciaUsuario(const QString& Chave, QWidget* Grupo)
{
    QByteArray ini;
    {
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT PREFERENCIA FROM ZELVA.PREFERENCIA_USUARIO "));
        q.SQL.Add(QStringLiteral(" WHERE USERNAME = USER AND FORM = :FORM"));
        q.ParamByName(QStringLiteral("FORM")).SetAsString(Chave);
        q.Open();
        // Without a row the text stays empty; the file is still written, and no section matches a
        // box.
        if (!q.IsEmpty())
            ini = q.FieldByName(QStringLiteral("PREFERENCIA")).AsBytes();
    }
    // The choices pass through <temp>/<key>.INI, which stays in place and is
    // overwritten at the next load of the key.
    const QString path = QDir::temp().filePath(Chave + QStringLiteral(".INI"));
    // QSaveFile replaces the old file only at commit, so a failed write leaves the earlier one
    // intact. The exceptions here and below come before any box is touched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size() || !file.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ")
                        + file.errorString());
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo ") + path + QStringLiteral(": ")
                        + saved.errorString());
    LeEstadoCheckBoxes(saved.readAll(), Grupo);
}

}  // namespace zelva
