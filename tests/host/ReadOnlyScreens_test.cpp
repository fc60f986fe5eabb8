#include <QRegularExpression>
#include <QStringList>

#include "host/DemoLibrary.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::host {
namespace {

// Answers as AnswersEverything does and keeps the text of every message.
class KeepsMessages : public AnswersEverything {
public:
    TModalResult answer(const DialogRequest& request) override
    {
        if (request.kind == DialogRequest::Message)
            texts << request.text;
        return AnswersEverything::answer(request);
    }
    QStringList texts;
};

// The demo's read-only user, in the application as the host opens it for
// him: without the application's role, with his own grants alone.
class ReadOnlyUser : public DemoLibrary {
protected:
    ReadOnlyUser() : DemoLibrary(1, QStringLiteral("CONSULTA"), QStringLiteral("consulta")) {}
};

// The tables and views of the database: what a refused SELECT may name
// that is a read (a sequence's SELECT draws a key, a write in all but name).
QStringList tablesAndViews(TDatabase& database)
{
    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT DISTINCT OWNER || '.' || TABLE_NAME FROM ALL_TAB_COLUMNS"));
    q.Open();
    QStringList names;
    for (; !q.Eof(); q.Next())
        names << q.Fields(0).AsString();
    return names;
}

// Reading is what the read-only user may do: every screen opens for him on
// the demo data without a table or view refused to its reads. A screen may
// still tell him what he cannot change; it never fails to show what he may
// see.
TEST_F(ReadOnlyUser, EveryScreenOpensWithoutAMissingSelect)
{
    const QStringList readable = tablesAndViews(m_session->database());
    ASSERT_TRUE(readable.contains(QStringLiteral("ZELVA_FIN.TITULO_RECEBER")));
    KeepsMessages responder;
    DialogResponderScope scope(responder);
    static const QRegularExpression selectRefused(QStringLiteral("SELECT em ([A-Z0-9_$#]+\\.[A-Z0-9_$#]+)"));
    QStringList refused;
    for (const RegisteredScreen& screen : ScreenRegistry::instance().screens()) {
        responder.texts.clear();
        try {
            (void)ScreenRegistry::instance().build(screen.name);
        } catch (const Exception& e) {
            responder.texts << e.Message();
        }
        for (const QString& text : responder.texts)
            if (const QRegularExpressionMatch m = selectRefused.match(text);
                m.hasMatch() && readable.contains(m.captured(1)))
                refused << screen.name + QStringLiteral(": ") + text;
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zelva::host
