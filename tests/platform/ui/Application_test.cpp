/*
 * Checks where an exception ends up once a TApplication deals with it: in the OnException route,
 * in an error box, or nowhere when it is an abort. Each of these tests installs its own
 * ScriptedResponder through DialogResponderScope, scripts the boxes it expects before raising
 * anything, and asks verify() afterwards. Some call HandleException directly, others throw from
 * handlers joined with ConnectHandler. The last test covers how long forms made by CreateForm
 * live.
 */
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/core/Errors.h"
#include "platform/ui/ScriptedResponder.h"

namespace zelva {
namespace {

TEST(Application, HandleExceptionRoutes)
{
    struct Case {
        const char* name;
        bool abort;
        bool route;
        bool dialogExpected;
        bool routeExpected;
    };
    const Case cases[] = {
        {"no route: the error box", false, false, true, false},
        {"route set: only the route", false, true, false, true},
        {"abort without route: silent", true, false, false, false},
        {"abort with route: silent", true, true, false, false},
    };
    for (const Case& c : cases) {
        // Application, responder and scope are made anew for each row, so a route or a scripted
        // box of one row cannot decide the next.
        TApplication app;
        ScriptedResponder responder;
        DialogResponderScope scope(responder);
        QString routed;
        if (c.route)
            app.OnException = [&routed](const std::exception& e) { routed = QString::fromUtf8(e.what()); };
        if (c.dialogExpected)
            responder.expectMessage(QStringLiteral("Falhou a gravação"), mrOk, QString::fromUtf8(kCaptionErro));
        if (c.abort)
            app.HandleException(EAbort());
        else
            app.HandleException(Exception(QStringLiteral("Falhou a gravação")));
        // The captured text doubles as the sign that the route ran, which works because the
        // message thrown is not empty.
        EXPECT_EQ(!routed.isEmpty(), c.routeExpected) << c.name;
        if (c.routeExpected) {
            EXPECT_EQ(routed, QStringLiteral("Falhou a gravação")) << c.name;
        }
        EXPECT_TRUE(responder.verify()) << c.name << ": " << responder.problems().toStdString();
        // Read just where a box was expected: front() on an empty list of requests would be
        // undefined.
        if (c.dialogExpected) {
            EXPECT_EQ(responder.requests().front().type, mtError) << c.name;
        }
    }
}

TEST(Application, AFailingRouteStillShowsTheFirstError)
{
    TApplication app;
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    // The route's own exception must neither escape HandleException nor take the place of the
    // error being reported.
    app.OnException = [](const std::exception&) { throw Exception(QStringLiteral("a rota falhou")); };
    responder.expectMessage(QStringLiteral("primeiro erro"), mrOk, QString::fromUtf8(kCaptionErro));
    app.HandleException(Exception(QStringLiteral("primeiro erro")));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

class FormaHandlers : public QDialog {
public:
    FormaHandlers()
    {
        setObjectName(QStringLiteral("F_Handlers"));
        B_Grava = new QPushButton(this);
        E_Nome = new QLineEdit(this);
        ConnectHandler(B_Grava, &QPushButton::clicked, this, &FormaHandlers::B_GravaClick);
        ConnectHandler(E_Nome, &QLineEdit::textChanged, this, &FormaHandlers::E_NomeChange);
    }
    void B_GravaClick()
    {
        ++cliques;
        throw Exception(QStringLiteral("Atenção! Informe o nome."));
    }
    void E_NomeChange(const QString& text)
    {
        // Stored before the abort, so the handler's run is recorded either way; "abc" after "x"
        // shows that the signal still arrives after an abort.
        ultimo = text;
        if (text == QLatin1String("x"))
            Abort();
    }
    QPushButton* B_Grava;
    QLineEdit* E_Nome;
    int cliques = 0;
    QString ultimo;
};

TEST(Application, HandlerExceptionsReachTheApplicationObject)
{
    TApplication app;
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    QStringList routed;
    app.OnException = [&routed](const std::exception& e) { routed.append(QString::fromUtf8(e.what())); };
    FormaHandlers form;
    form.B_Grava->click();
    form.E_Nome->setText(QStringLiteral("x"));
    form.E_Nome->setText(QStringLiteral("abc"));
    EXPECT_EQ(form.cliques, 1);
    EXPECT_EQ(form.ultimo, QStringLiteral("abc"));
    // One entry from three events: the click's message. The abort raised for "x" adds nothing, and
    // "abc" raises nothing.
    EXPECT_EQ(routed, QStringList{QStringLiteral("Atenção! Informe o nome.")});
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST(Application, InPlaceHandlerIsGuardedToo)
{
    TApplication app;
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    responder.expectMessage(QStringLiteral("falhou"), mrOk, QString::fromUtf8(kCaptionErro));
    QPushButton button;
    ConnectHandler(&button, &QPushButton::clicked, &button, [] { throw Exception(QStringLiteral("falhou")); });
    button.click();
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST(Application, OwnedObjectsEndWithIt)
{
    QPointer<QDialog> kept;
    QPointer<QDialog> freedEarlier;
    {
        TApplication app;
        kept = app.CreateForm<QDialog>();
        freedEarlier = app.CreateForm<QDialog>();
        // Deleted ahead of the application, which must then not delete it a second time when it
        // ends.
        delete freedEarlier.data();
        EXPECT_FALSE(kept.isNull());
        // Without a Qt parent no widget tree frees the form, so its end below is the application's
        // doing.
        EXPECT_EQ(kept->parent(), nullptr);
    }
    EXPECT_TRUE(kept.isNull());
}

}  // namespace
}  // namespace zelva
