#pragma once

#include <memory>

#include <QTemporaryDir>

#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

#include "DemoDatabase.h"

namespace zelva::bench {

// Every message a timed screen shows answered "OK", as a clerk who agrees.
class Silencioso : public DialogResponder {
public:
    TModalResult answer(const DialogRequest&) override { return mrOk; }
};

// What a bench of a screen stands on: the demo database made afresh in a
// folder of its own, the session's alias on it, its messages answered.
struct DemoSession {
    DemoSession() : connection(BaseDemo(dir)) { database.SetHandle(connection.get()); }

    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    Silencioso silencioso;
    DialogResponderScope scope{silencioso};
};

}  // namespace zelva::bench
