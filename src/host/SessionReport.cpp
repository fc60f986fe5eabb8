/*
 * Gathers what the library took over from the host's session and renders it as text.
 * readAdoptedSession takes the connection parameters and the language from library objects found
 * by name, and asks the company and the server date through the host's database;
 * formatAdoptedSession then works from the struct alone, without queries. Masking happens while
 * gathering, so the formatter receives lines already masked.
 */
#include "host/SessionReport.h"

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Translation.h"

namespace zelva::host {

QStringList maskedParameters(const TStrings& parameters)
{
    QStringList lines;
    for (const QString& line : parameters.Lines()) {
        // Splits at the first '=', so a value holding another one does not shift the name:
        // "Password=a=b" has the name "Password" and its whole value is replaced. The test looks
        // at the name, not the value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? QString() : line.left(eq);
        if (name.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive)
            || name.contains(QLatin1String("SENHA"), Qt::CaseInsensitive))
            lines.append(name + QLatin1Char('=') + QLatin1String(kPasswordMask));
        else
            lines.append(line);
    }
    return lines;
}

AdoptedSession readAdoptedSession(TDatabase& hostDatabase)
{
    AdoptedSession session;
    const TDatabase* library = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!library)
        throw Exception(QStringLiteral("A biblioteca não tem o banco de dados 'Data_Base'."));
    session.parameters = maskedParameters(library->Params);

    // Unlike the database above, a missing dispatcher is no error; the language is simply not
    // filled in.
    if (const TsiLangDispatcher* dispatcher = TsiLangDispatcher::Find(QStringLiteral("siLangDispatcher_Main"))) {
        session.language = dispatcher->ActiveLanguage();
        session.languageName = dispatcher->ActiveLanguageName();
    }

    TQuery empresa(hostDatabase);
    empresa.SQL.Add(QStringLiteral("select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual"));
    empresa.Open();
    session.company = empresa.FieldByName(QStringLiteral("EMPRESA")).AsLargeInt();

    TQuery razao(hostDatabase);
    razao.SQL.Add(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa"));
    razao.ParamByName(QStringLiteral("empresa")).SetAsInteger(session.company);
    razao.Open();
    // The company may have no row in this table; the name then stays empty and is printed as "(não
    // cadastrada)".
    if (!razao.IsEmpty())
        session.razaoSocial = razao.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();

    TQuery data(hostDatabase);
    // The quotes keep the alias in mixed case; Oracle would return an unquoted one as DATA.
    data.SQL.Add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    data.Open();
    session.serverDate = data.FieldByName(QStringLiteral("Data")).AsDateTime();
    return session;
}

namespace {

// The dispatcher's languages as a Portuguese reader names them; another
// name as the dispatcher gives it.
QString nomeDoIdioma(const QString& nome)
{
    static const struct { const char* dispatcher; const char* portugues; } kNomes[] = {
        {"Portuguese", "Português"}, {"Spanish", "Espanhol"}, {"English", "Inglês"}};
    // The Portuguese names hold accented letters and need fromUtf8; the dispatcher's names are
    // plain ASCII, so a Latin-1 comparison is enough.
    for (const auto& n : kNomes)
        if (nome == QLatin1String(n.dispatcher))
            return QString::fromUtf8(n.portugues);
    return nome;
}

}  // namespace

QString formatAdoptedSession(const AdoptedSession& session)
{
    QString out = QStringLiteral("Parâmetros da sessão (Data_Base):\n");
    if (session.parameters.isEmpty())
        out += QStringLiteral("  (nenhum)\n");
    for (const QString& line : session.parameters)
        out += QStringLiteral("  ") + line + QLatin1Char('\n');
    out += QStringLiteral("Idioma: ");
    // A language number of 0 or less is taken to mean that no dispatcher was found.
    out += session.language > 0 ? QString::number(session.language) + QStringLiteral(" - ") + nomeDoIdioma(session.languageName)
                                : QStringLiteral("(a biblioteca não tem o despachante de idiomas)");
    out += QStringLiteral("\nEmpresa: ") + QString::number(session.company) + QStringLiteral(" - ");
    out += session.razaoSocial.isEmpty() ? QStringLiteral("(não cadastrada)") : session.razaoSocial;
    out += QStringLiteral("\nData do servidor: ")
           + toQDateTime(session.serverDate).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char('\n');
    return out;
}

}  // namespace zelva::host
